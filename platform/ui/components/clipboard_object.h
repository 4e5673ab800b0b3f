#pragma once
// `TClipboard`: the class library's clipboard object over the clipboard API.
// Open and Close nest; every other member opens the clipboard for itself.
// Pictures go in with Assign and come out by assigning the clipboard to a
// graphic: a bitmap as CF_BITMAP (a copy of its picture), a metafile as
// CF_ENHMETAFILE (a global block holding the metafile's bytes).
#include "platform/rtl/persistent.h"
#include "platform/ui/windowing/clipboard.h"

class TClipboard : public TPersistent {
 public:
  ~TClipboard() override;
  void Open();
  void Close();
  void Clear();
  bool HasFormat(UINT format);
  int32_t FormatCount();
  UINT Formats(int32_t index);
  // Unicode text; empty when the clipboard holds none.
  String AsText();
  void SetAsText(const String& value);
  // The clipboard keeps owning the handle it answers; it takes the one it is given.
  HANDLE GetAsHandle(UINT format);
  void SetAsHandle(UINT format, HANDLE value);
  // Raw bytes under a format (registered ones included).
  void SetBuffer(UINT format, const void* data, size_t size);
  // Takes a bitmap, a metafile or the graphic of a picture, replacing what
  // the clipboard held; other sources raise the cannot-assign error.
  void Assign(TPersistent* source) override;

 protected:
  // Gives a bitmap the clipboard's CF_BITMAP picture, a metafile its
  // CF_ENHMETAFILE bytes (empty when the clipboard holds none).
  void AssignTo(TPersistent* dest) override;

 private:
  int32_t FOpenRefCount = 0;
  bool FEmptied = false;
};

// The one clipboard object.
TClipboard* Clipboard();
