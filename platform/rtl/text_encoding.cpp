/*
 * Converts between UTF-16 strings and bytes through encoding classes that callers reach only as
 * const TEncoding pointers. Each static accessor builds its one object on first use and returns
 * the same pointer from then on, so callers must not delete it. When reading, GetBufferEncoding
 * comes first: it settles the encoding and returns how many leading bytes to skip before the rest
 * goes to GetString.
 */
#include "platform/rtl/text_encoding.h"

#include <algorithm>

namespace {

class TAnsiEncoding : public TEncoding {
 public:
  TBytes GetPreamble() const override { return {}; }
  TBytes GetBytes(const String& text) const override {
    const AnsiString ansi = StringToAnsi(text);
    return TBytes(ansi.begin(), ansi.end());
  }
  String GetString(const uint8_t* bytes, size_t size) const override {
    return AnsiToString(std::string_view(reinterpret_cast<const char*>(bytes), size));
  }
};

class TAsciiEncoding : public TEncoding {
 public:
  TBytes GetPreamble() const override { return {}; }
  TBytes GetBytes(const String& text) const override {
    TBytes out(text.size());
    // Each UTF-16 unit gives one byte, so a surrogate pair turns into two question marks.
    std::transform(text.begin(), text.end(), out.begin(), [](char16_t c) { return c < 0x80 ? uint8_t(c) : uint8_t('?'); });
    return out;
  }
  String GetString(const uint8_t* bytes, size_t size) const override {
    String out(size, u'\0');
    std::transform(bytes, bytes + size, out.begin(), [](uint8_t b) { return b < 0x80 ? char16_t(b) : u'?'; });
    return out;
  }
};

class TUtf8Encoding : public TEncoding {
 public:
  TBytes GetPreamble() const override { return {0xEF, 0xBB, 0xBF}; }
  TBytes GetBytes(const String& text) const override {
    const std::string utf8 = StringToUtf8(text);
    return TBytes(utf8.begin(), utf8.end());
  }
  String GetString(const uint8_t* bytes, size_t size) const override {
    return Utf8ToString(std::string_view(reinterpret_cast<const char*>(bytes), size));
  }
};

class TUtf16Encoding : public TEncoding {
 public:
  explicit TUtf16Encoding(bool bigEndian) : FBigEndian(bigEndian) {}
  TBytes GetPreamble() const override { return FBigEndian ? TBytes{0xFE, 0xFF} : TBytes{0xFF, 0xFE}; }
  TBytes GetBytes(const String& text) const override {
    TBytes out;
    out.reserve(text.size() * 2);
    for (char16_t c : text) {
      const uint8_t low = c & 0xFF, high = c >> 8;
      out.push_back(FBigEndian ? high : low);
      out.push_back(FBigEndian ? low : high);
    }
    return out;
  }
  // A trailing odd byte is dropped.
  String GetString(const uint8_t* bytes, size_t size) const override {
    String out(size / 2, u'\0');
    for (size_t i = 0; i < out.size(); ++i) {
      const uint8_t first = bytes[2 * i], second = bytes[2 * i + 1];
      // The bytes 41 00 give 0x0041 in little-endian order and 0x4100 in big-endian order.
      out[i] = FBigEndian ? char16_t(first << 8 | second) : char16_t(second << 8 | first);
    }
    return out;
  }

 private:
  bool FBigEndian;
};

bool StartsWith(const uint8_t* bytes, size_t size, const TBytes& prefix) {
  // An empty prefix would match any input, so it counts as no match. The size test must come
  // before std::equal, which would otherwise read past a short buffer.
  return !prefix.empty() && size >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes);
}

}  // namespace

const TEncoding* TEncoding::ANSI() {
  static const TAnsiEncoding encoding;
  return &encoding;
}

const TEncoding* TEncoding::ASCII() {
  static const TAsciiEncoding encoding;
  return &encoding;
}

const TEncoding* TEncoding::UTF8() {
  static const TUtf8Encoding encoding;
  return &encoding;
}

const TEncoding* TEncoding::Unicode() {
  static const TUtf16Encoding encoding(false);
  return &encoding;
}

const TEncoding* TEncoding::BigEndianUnicode() {
  static const TUtf16Encoding encoding(true);
  return &encoding;
}

size_t TEncoding::GetBufferEncoding(const uint8_t* bytes, size_t size, const TEncoding*& encoding) {
  // encoding is both input and output: null asks for detection and is always replaced, while a
  // given encoding is kept.
  if (encoding == nullptr) {
    // The order of the candidates doesn't matter, because their preambles differ in the first
    // byte.
    for (const TEncoding* candidate : {UTF8(), Unicode(), BigEndianUnicode()}) {
      if (StartsWith(bytes, size, candidate->GetPreamble())) {
        encoding = candidate;
        return candidate->GetPreamble().size();
      }
    }
    encoding = Default();
    return 0;
  }
  // Only the given encoding's own preamble is skipped: input starting FF FE returns 2 with
  // Unicode() but 0 with UTF8(), which leaves those bytes in the text to decode.
  const TBytes preamble = encoding->GetPreamble();
  return StartsWith(bytes, size, preamble) ? preamble.size() : 0;
}
