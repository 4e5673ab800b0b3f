/*
 * Writing appends at the list's end and leaves the read pointer alone; Reset drops unfinished text
 * but keeps the lines.
 */
#include "grid/model/file_string_list.h"

void TFileStringList::Reset() {
  FLinePointer = 0;
  FPending.clear();
}

void TFileStringList::ReadLn(String& s) {
  s = Strings(FLinePointer);
  ++FLinePointer;
}

void TFileStringList::WriteLn(const String& s) {
  Add(FPending + s);
  FPending.clear();
}
