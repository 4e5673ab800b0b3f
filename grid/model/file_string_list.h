#pragma once
// `TFileStringList`: a string list read line by line through a line pointer
// and written piecewise: Write collects text, WriteLn ends the line.
#include "platform/rtl/string_list.h"

class TFileStringList : public TStringList {
 public:
  void Reset();
  bool Eof() const { return FLinePointer >= Count(); }
  // The line at the pointer, then the pointer moves on; at Eof the list's
  // index error is raised.
  void ReadLn(String& s);
  void Write(const String& s) { FPending += s; }
  void WriteLn(const String& s);

 private:
  int32_t FLinePointer = 0;
  String FPending;
};
