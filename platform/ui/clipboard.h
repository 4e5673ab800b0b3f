#pragma once
// Global memory blocks and the clipboard. The clipboard lives in the process;
// a display backend offers its text to other programs and brings theirs in
// when it is opened. Registered formats share numbers with
// registered window messages (0xC000 and up). CF_TEXT and CF_UNICODETEXT are
// each made from the other on demand, as the system does.
#include <vector>

#include "platform/rtl/strings.h"
#include "platform/ui/win_types.h"

using HGLOBAL = void*;
enum : UINT { GMEM_FIXED = 0, GMEM_MOVEABLE = 2, GMEM_ZEROINIT = 0x40, GHND = 0x42 };
// Blocks larger than this are refused (nullptr), as an allocation failure.
inline constexpr size_t kMaxGlobalBlock = size_t(1) << 30;
HGLOBAL GlobalAlloc(UINT flags, size_t bytes);
void* GlobalLock(HGLOBAL memory);
BOOL GlobalUnlock(HGLOBAL memory);
size_t GlobalSize(HGLOBAL memory);
// Answers nullptr on success, the handle when it is not a live block.
HGLOBAL GlobalFree(HGLOBAL memory);

enum : UINT {
  CF_TEXT = 1, CF_BITMAP = 2, CF_METAFILEPICT = 3, CF_DIB = 8, CF_UNICODETEXT = 13, CF_ENHMETAFILE = 14,
  CF_HDROP = 15, CF_LOCALE = 16
};

BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
// Frees what the clipboard holds; the clipboard must be open.
BOOL EmptyClipboard();
// The clipboard takes the handle (a global block; an HBITMAP for CF_BITMAP).
HANDLE SetClipboardData(UINT format, HANDLE data);
// The clipboard keeps owning what it answers.
HANDLE GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);
// Formats in the order they were set; 0 after the last.
UINT EnumClipboardFormats(UINT format);
int32_t CountClipboardFormats();
UINT RegisterClipboardFormat(const String& name);
String GetClipboardFormatName(UINT format);
HWND GetClipboardOwner();
// For a display backend, with the clipboard open: what another program
// offers (formats with their data, taken as SetClipboardData takes them)
// replaces what the clipboard holds, without being offered back out.
struct TClipboardItem {
  UINT Format;
  HANDLE Data;
};
void TakeOutsideClipboard(const std::vector<TClipboardItem>& items);
