/*
 * Keeps the clipboard as a list of formats and handles, behind an open flag that setting, emptying
 * and reading data check. SetClipboardData takes ownership of a handle, and GetClipboardData lends
 * it out, first making a missing text form from the other one if it can. Changed records whether
 * the content was altered since opening, so CloseClipboard notifies the backend only then. The
 * open flag is set before the backend hears of the opening, because TakeOutsideClipboard does
 * nothing on a closed clipboard.
 */
#include "platform/ui/windowing/clipboard.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/graphics/gdi_objects.h"
#include "platform/ui/windowing/message_queue.h"

namespace {

struct Entry {
  UINT Format;
  HANDLE Data;
};

struct ClipboardState {
  bool Open = false;
  bool Changed = false;  // emptied or given data since it was opened
  HWND Owner = nullptr;
  std::vector<Entry> Entries;
} gClipboard;

// Bitmaps are GDI objects and the other formats global blocks, the same split SetClipboardData
// checks before accepting a handle.
void Release(const Entry& e) {
  if (e.Format == CF_BITMAP) DeleteObject(static_cast<HGDIOBJ>(e.Data));
  else GlobalFree(e.Data);
}

// The pointer leads into the vector, so it must not be used after an entry is added or erased.
Entry* Find(UINT format) {
  auto it = std::find_if(gClipboard.Entries.begin(), gClipboard.Entries.end(), [&](const Entry& e) { return e.Format == format; });
  return it == gClipboard.Entries.end() ? nullptr : &*it;
}

HGLOBAL BlockOf(const void* data, size_t bytes) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (h) std::memcpy(GlobalLock(h), data, bytes);
  GlobalUnlock(h);
  return h;
}

// Text up to its terminating zero (or the block's end).
template <typename Char>
std::basic_string<Char> TextOf(HGLOBAL h) {
  // Rounds down to whole characters, so a 7-byte block holds at most 3 char16_t and the search for
  // the zero stays within the block.
  size_t count = GlobalSize(h) / sizeof(Char);
  const Char* p = static_cast<const Char*>(GlobalLock(h));
  std::basic_string<Char> text(p, std::find(p, p + count, Char(0)));
  GlobalUnlock(h);
  return text;
}

// CF_TEXT from CF_UNICODETEXT and back, made when first asked for.
HANDLE Synthesize(UINT format) {
  if (format == CF_UNICODETEXT) {
    Entry* ansi = Find(CF_TEXT);
    if (!ansi) return nullptr;
    String text = AnsiToString(TextOf<char>(ansi->Data));
    // The extra character copies the terminating zero: "abc" takes 8 bytes.
    HGLOBAL h = BlockOf(text.c_str(), (text.size() + 1) * sizeof(char16_t));
    // Stored so that the clipboard owns and later frees it, and placed after its source, an order
    // SetClipboardData relies on. Changed is left alone, since the content is the same.
    if (h) gClipboard.Entries.push_back({CF_UNICODETEXT, h});
    return h;
  }
  if (format == CF_TEXT) {
    Entry* wide = Find(CF_UNICODETEXT);
    if (!wide) return nullptr;
    AnsiString text = StringToAnsi(TextOf<char16_t>(wide->Data));
    HGLOBAL h = BlockOf(text.c_str(), text.size() + 1);
    if (h) gClipboard.Entries.push_back({CF_TEXT, h});
    return h;
  }
  return nullptr;
}

}  // namespace

BOOL OpenClipboard(HWND owner) {
  if (gClipboard.Open) return FALSE;
  gClipboard.Open = true;
  gClipboard.Changed = false;
  gClipboard.Owner = owner;
  Backend().ClipboardOpened();
  return TRUE;
}

BOOL CloseClipboard() {
  if (!gClipboard.Open) return FALSE;
  // Told while the clipboard is still open, so the backend can read the data with
  // GetClipboardData.
  if (gClipboard.Changed) Backend().ClipboardChanged();
  gClipboard.Open = false;
  return TRUE;
}

BOOL EmptyClipboard() {
  if (!gClipboard.Open) return FALSE;
  for (const Entry& e : gClipboard.Entries) Release(e);
  gClipboard.Entries.clear();
  gClipboard.Changed = true;
  return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
  if (!gClipboard.Open || !format) return nullptr;
  bool valid = format == CF_BITMAP ? IsGdiObject(static_cast<HGDIOBJ>(data)) : IsGlobalBlock(data);
  // A refused handle still belongs to the caller.
  if (!valid) return nullptr;
  if (Entry* old = Find(format)) {
    Release(*old);
    old->Data = data;
  } else {
    gClipboard.Entries.push_back({format, data});
  }
  gClipboard.Changed = true;
  // A new text replaces the other text form made from the old one.
  if (format == CF_TEXT || format == CF_UNICODETEXT) {
    UINT other = format == CF_TEXT ? CF_UNICODETEXT : CF_TEXT;
    auto& entries = gClipboard.Entries;
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.Format == other; });
    // Only a form listed after the one being set is dropped. With CF_TEXT first and CF_UNICODETEXT
    // second, setting CF_TEXT removes the second; a format just appended is last, so nothing
    // follows it.
    if (it != entries.end() && std::find_if(entries.begin(), it, [&](const Entry& e) { return e.Format == format; }) < it) {
      Release(*it);
      entries.erase(it);
    }
  }
  return data;
}

HANDLE GetClipboardData(UINT format) {
  if (!gClipboard.Open) return nullptr;
  if (Entry* e = Find(format)) return e->Data;
  return Synthesize(format);
}

BOOL IsClipboardFormatAvailable(UINT format) {
  if (Find(format)) return TRUE;
  return ((format == CF_TEXT && Find(CF_UNICODETEXT)) || (format == CF_UNICODETEXT && Find(CF_TEXT))) ? TRUE : FALSE;
}

UINT EnumClipboardFormats(UINT format) {
  if (!gClipboard.Open) return 0;
  auto& entries = gClipboard.Entries;
  if (format == 0) return entries.empty() ? 0 : entries.front().Format;
  auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.Format == format; });
  // An unknown format ends the enumeration like the last one does. Entries 13 and 1 are answered
  // as 13, 1, 0.
  return it == entries.end() || it + 1 == entries.end() ? 0 : (it + 1)->Format;
}

int32_t CountClipboardFormats() { return static_cast<int32_t>(gClipboard.Entries.size()); }

UINT RegisterClipboardFormat(const String& name) { return RegisterWindowMessage(name); }

String GetClipboardFormatName(UINT format) { return format >= 0xC000 ? RegisteredName(format) : String(); }

HWND GetClipboardOwner() { return gClipboard.Owner; }

void TakeOutsideClipboard(const std::vector<TClipboardItem>& items) {
  if (!gClipboard.Open) return;
  bool changed = gClipboard.Changed;
  EmptyClipboard();
  for (const TClipboardItem& item : items) SetClipboardData(item.Format, item.Data);
  // Emptying and setting both raise Changed, so the earlier value is put back.
  gClipboard.Changed = changed;
}
