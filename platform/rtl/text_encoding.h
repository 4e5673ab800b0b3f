#pragma once
// `TEncoding`: the text encodings of files and streams, with their byte-order
// marks. The instances are shared singletons; compare them by address.
#include <cstdint>
#include <vector>

#include "platform/rtl/object.h"

using TBytes = std::vector<uint8_t>;

class TEncoding : public TObject {
 public:
  // Windows-1252, the ANSI code page; no byte-order mark.
  static const TEncoding* ANSI();
  // 7-bit ASCII; other characters become '?'.
  static const TEncoding* ASCII();
  static const TEncoding* UTF8();
  // UTF-16 little endian.
  static const TEncoding* Unicode();
  static const TEncoding* BigEndianUnicode();
  // The encoding assumed for text without a byte-order mark: ANSI.
  static const TEncoding* Default() { return ANSI(); }

  // Finds the byte-order mark at the start of bytes. When encoding is null it
  // is set from the mark (or to Default() without one); returns the length of
  // the mark of the resulting encoding found at the start (0 when absent).
  static size_t GetBufferEncoding(const uint8_t* bytes, size_t size, const TEncoding*& encoding);

  virtual TBytes GetPreamble() const = 0;
  virtual TBytes GetBytes(const String& text) const = 0;
  virtual String GetString(const uint8_t* bytes, size_t size) const = 0;
  String GetString(const TBytes& bytes) const { return GetString(bytes.data(), bytes.size()); }
};
