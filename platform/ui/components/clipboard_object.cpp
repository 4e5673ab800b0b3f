/*
 * Puts text, raw blocks and pictures on the system clipboard and reads them back. Access to the
 * data runs inside a TClipboardScope, whose Open and Close only count while an outer Open is in
 * force, so a caller can hold the clipboard over several calls. SetBuffer, SetAsText and Assign
 * store through SetAsHandle, which empties the clipboard once per outermost opening. Several
 * formats set between one Open and its Close therefore stand side by side.
 */
#include "platform/ui/components/clipboard_object.h"

#include <cstring>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/gdi_blits.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/picture.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/messages.h"

namespace {

// Opens the clipboard for the length of one member call.
class TClipboardScope {
 public:
  explicit TClipboardScope(TClipboard* clipboard) : FClipboard(clipboard) { FClipboard->Open(); }
  ~TClipboardScope() { FClipboard->Close(); }
  TClipboardScope(const TClipboardScope&) = delete;
  TClipboardScope& operator=(const TClipboardScope&) = delete;

 private:
  TClipboard* FClipboard;
};

}  // namespace

TClipboard::~TClipboard() {
  // One system call is enough however deep the count, as only the outermost Open reached the
  // system.
  if (FOpenRefCount > 0) CloseClipboard();
}

void TClipboard::Open() {
  if (FOpenRefCount++ > 0) return;
  if (!OpenClipboard(nullptr)) {
    // Put back to 0 so that a later Open tries again instead of only counting.
    FOpenRefCount = 0;
    throw Exception(Messages::SCannotOpenClipboard);
  }
  FEmptied = false;
}

void TClipboard::Close() {
  // A Close without an Open is ignored, which keeps the count from going below zero.
  if (FOpenRefCount == 0 || --FOpenRefCount > 0) return;
  CloseClipboard();
}

void TClipboard::Clear() {
  TClipboardScope scope(this);
  EmptyClipboard();
  FEmptied = true;
}

bool TClipboard::HasFormat(UINT format) { return IsClipboardFormatAvailable(format) != FALSE; }

int32_t TClipboard::FormatCount() { return CountClipboardFormats(); }

// The system lists formats only one after another, so index 2 takes three steps from 0. Reaching
// the end early raises EListError.
UINT TClipboard::Formats(int32_t index) {
  TClipboardScope scope(this);
  UINT format = 0;
  for (int32_t i = 0; i <= index; ++i) {
    format = EnumClipboardFormats(format);
    if (format == 0) throw EListError(Messages::SListIndexError, {index});
  }
  return format;
}

String TClipboard::AsText() {
  TClipboardScope scope(this);
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  if (!data) return String();
  auto* chars = static_cast<const char16_t*>(GlobalLock(data));
  // The block may be larger than its text, so the copy stops at the first zero or at the block's
  // end.
  size_t units = GlobalSize(data) / sizeof(char16_t);
  String text;
  if (chars) {
    size_t n = 0;
    while (n < units && chars[n]) ++n;
    text.assign(chars, n);
  }
  GlobalUnlock(data);
  return text;
}

void TClipboard::SetAsText(const String& value) {
  // One unit more than the text, for the closing zero: "abc" takes 4 * 2 = 8 bytes.
  SetBuffer(CF_UNICODETEXT, value.c_str(), (value.size() + 1) * sizeof(char16_t));
}

HANDLE TClipboard::GetAsHandle(UINT format) {
  TClipboardScope scope(this);
  return GetClipboardData(format);
}

void TClipboard::SetAsHandle(UINT format, HANDLE value) {
  TClipboardScope scope(this);
  // Only the first handle of an opening clears the old contents; clearing again would drop formats
  // just set.
  if (!FEmptied) {
    EmptyClipboard();
    FEmptied = true;
  }
  SetClipboardData(format, value);
}

void TClipboard::SetBuffer(UINT format, const void* data, size_t size) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
  if (!block) throw EOutOfMemory(Messages::SOutOfMemory);
  // An empty buffer has no memory to lock: nothing to copy.
  if (size > 0) {
    std::memcpy(GlobalLock(block), data, size);
    GlobalUnlock(block);
  }
  SetAsHandle(format, block);
}

void TClipboard::Assign(TPersistent* source) {
  if (auto* picture = dynamic_cast<TPicture*>(source)) source = picture->Graphic();
  if (auto* bitmap = dynamic_cast<TBitmap*>(source)) {
    // The clipboard takes over the handle it gets, so a copy gives up its own and the source keeps
    // its picture.
    TBitmap copy;
    copy.Assign(bitmap);
    HBITMAP handle = copy.ReleaseHandle();
    SetAsHandle(CF_BITMAP, handle);
    return;
  }
  if (auto* metafile = dynamic_cast<TMetafile*>(source)) {
    TMemoryStream bytes;
    metafile->SaveToStream(bytes);
    SetBuffer(CF_ENHMETAFILE, bytes.Memory(), static_cast<size_t>(bytes.Size()));
    return;
  }
  TPersistent::Assign(source);
}

void TClipboard::AssignTo(TPersistent* dest) {
  if (auto* bitmap = dynamic_cast<TBitmap*>(dest)) {
    TClipboardScope scope(this);
    auto handle = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
    BITMAP info;
    if (!handle || !GetObject(handle, sizeof info, &info)) return bitmap->Assign(nullptr);
    // The handle still belongs to the clipboard, so its pixels are copied into the target's own
    // bitmap.
    bitmap->SetSize(info.bmWidth, info.bmHeight);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, handle);
    BitBlt(bitmap->Canvas()->Handle(), 0, 0, info.bmWidth, info.bmHeight, dc, 0, 0, SRCCOPY);
    // The bitmap must be out of the device context before that is deleted.
    SelectObject(dc, old);
    DeleteDC(dc);
    return;
  }
  if (auto* metafile = dynamic_cast<TMetafile*>(dest)) {
    TClipboardScope scope(this);
    HANDLE data = GetClipboardData(CF_ENHMETAFILE);
    if (!data) return metafile->Clear();
    TMemoryStream bytes;
    bytes.Write(GlobalLock(data), static_cast<int64_t>(GlobalSize(data)));
    GlobalUnlock(data);
    // Writing left the position at the end, and loading reads from the current position.
    bytes.Seek(0, soBeginning);
    metafile->LoadFromStream(bytes);
    return;
  }
  TPersistent::AssignTo(dest);
}

TClipboard* Clipboard() {
  static TClipboard* clipboard = new TClipboard();
  return clipboard;
}
