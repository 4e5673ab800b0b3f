#pragma once
// CF_HDROP blocks: the list of files a drag or the clipboard carries. The
// block starts with a DROPFILES header; the names follow at its list offset,
// each zero-terminated (UTF-16 when the wide flag is set, else bytes of the
// ANSI code page), and an empty name ends the list.
#include <vector>

#include "platform/rtl/strings.h"
#include "platform/ui/windowing/clipboard.h"

using HDROP = HGLOBAL;

struct DROPFILES {
  DWORD pFiles = 0;  // offset of the file list from the block's start
  int32_t ptX = 0, ptY = 0;
  BOOL fNC = FALSE;
  BOOL fWide = FALSE;
};
static_assert(sizeof(DROPFILES) == 20);

// A new block listing the files (wide names); nullptr when memory runs out.
HGLOBAL CreateDropFilesBlock(const std::vector<String>& files, bool wide = true);
// The names of a block. A damaged block gives the names that lie wholly
// inside it; a header that does not fit, or an offset beyond the block, gives none.
std::vector<String> DropFileNames(const void* block, size_t size);
std::vector<String> DropFileNames(HGLOBAL block);

// The system's query: with index 0xFFFFFFFF the number of files; otherwise
// the file's name into *name (when given) and the length of that name, 0 for
// an index beyond the list.
UINT DragQueryFile(HDROP drop, UINT index, String* name);
