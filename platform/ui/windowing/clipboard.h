#pragma once
// The clipboard, which lives in the process;
// a display backend offers its content to other programs and brings theirs in
// when it is opened. Registered formats share numbers with
// registered window messages (0xC000 and up). CF_TEXT and CF_UNICODETEXT are
// each made from the other on demand, as the system does.
#include <vector>

#include "platform/rtl/global_memory.h"
#include "platform/rtl/strings.h"
#include "platform/ui/windowing/win_types.h"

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
