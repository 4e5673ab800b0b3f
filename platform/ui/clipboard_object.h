#pragma once
// `TClipboard`: the class library's clipboard object over the clipboard API.
// Open and Close nest; every other member opens the clipboard for itself.
#include "platform/rtl/persistent.h"
#include "platform/ui/clipboard.h"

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

 private:
  int32_t FOpenRefCount = 0;
  bool FEmptied = false;
};

// The one clipboard object.
TClipboard* Clipboard();
