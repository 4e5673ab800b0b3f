#include "grid/exchange/clipboard/clipboard_formats.h"

#include "platform/ui/windowing/clipboard.h"

// Windows returns the same number for a name already registered, so repeated calls agree.
UINT GridCellsClipboardFormat() { return RegisterClipboardFormat(u"TRevUvarorEvur Cells"); }

UINT RichTextClipboardFormat() { return RegisterClipboardFormat(u"Rich Text Format"); }

UINT HtmlClipboardFormat() { return RegisterClipboardFormat(u"HTML Format"); }

std::string RichTextClipboardBytes(const String& rtf) {
  std::string bytes;
  bytes.reserve(rtf.size());
  for (const char16_t c : rtf) {
    if (c < 256) {
      bytes.push_back(static_cast<char>(c));
    } else {
      // RTF reads the number as a signed 16-bit value.
      bytes += "\\u" + std::to_string(static_cast<int16_t>(c)) + "?";
    }
  }
  return bytes;
}

String RichTextFromClipboardBytes(const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  String text;
  // UTF-16 rich text starts with "{" followed by a zero byte.
  if (size >= 2 && bytes[0] == '{' && bytes[1] == 0) {
    // An odd last byte is dropped.
    for (size_t i = 0; i + 1 < size; i += 2) {
      const char16_t c = static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
      if (c == 0) break;
      text.push_back(c);
    }
    return text;
  }
  for (size_t i = 0; i < size && bytes[i]; ++i) text.push_back(bytes[i]);
  return text;
}
