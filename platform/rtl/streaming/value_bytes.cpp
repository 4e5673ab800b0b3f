/*
 * Builds the byte forms of integers and texts at the end of a caller's buffer. A value starts with
 * its type code, and numbers and lengths follow low byte first through one shared helper. A text
 * is tried as ASCII, then as UTF-8, and last as UTF-16, while a short string has no code, just a
 * length byte.
 */
#include "platform/rtl/streaming/value_bytes.h"

#include <cstdint>

#include "platform/rtl/streaming/value_type.h"

namespace {

bool IsAscii(const String& text) {
  for (char16_t c : text)
    if (c >= 0x80) return false;
  return true;
}

// A lone surrogate has no UTF-8 form; such a text keeps its UTF-16 form.
bool HasLoneSurrogate(const String& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    // A high half followed by a low half is a valid pair, and the extra step passes over its
    // second unit. D83D DE00 is accepted; either unit alone ends in the branch below.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      return true;
    }
  }
  return false;
}

void AppendLittleEndian(std::string& out, uint64_t value, int bytes) {
  // The cast keeps the low 8 bits of the shifted value, so 300 in two bytes becomes 2C 01.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
}

void AppendLength(std::string& out, size_t length) { AppendLittleEndian(out, length, 4); }

}  // namespace

void AppendIntegerValue(std::string& out, int64_t value) {
  // The ranges are signed: -2 fits one byte as FE, but 200 needs the 16-bit form C8 00.
  if (value >= INT8_MIN && value <= INT8_MAX) {
    out.push_back(static_cast<char>(vaInt8));
    AppendLittleEndian(out, static_cast<uint64_t>(value), 1);
  } else if (value >= INT16_MIN && value <= INT16_MAX) {
    out.push_back(static_cast<char>(vaInt16));
    AppendLittleEndian(out, static_cast<uint64_t>(value), 2);
  } else if (value >= INT32_MIN && value <= INT32_MAX) {
    out.push_back(static_cast<char>(vaInt32));
    AppendLittleEndian(out, static_cast<uint64_t>(value), 4);
  } else {
    out.push_back(static_cast<char>(vaInt64));
    AppendLittleEndian(out, static_cast<uint64_t>(value), 8);
  }
}

void AppendStringValue(std::string& out, const String& value) {
  if (IsAscii(value)) {
    if (value.size() <= 255) {
      out.push_back(static_cast<char>(vaString));
      out.push_back(static_cast<char>(value.size()));
    } else {
      out.push_back(static_cast<char>(vaLString));
      AppendLength(out, value.size());
    }
    out.append(value.begin(), value.end());
    return;
  }
  const std::string utf8 = StringToUtf8(value);
  // UTF-16 takes two bytes a unit. A lone é needs two bytes either way and stays UTF-16; aé takes
  // three against four and becomes UTF-8.
  if (!HasLoneSurrogate(value) && utf8.size() < 2 * value.size()) {
    out.push_back(static_cast<char>(vaUTF8String));
    AppendLength(out, utf8.size());
    out += utf8;
    return;
  }
  out.push_back(static_cast<char>(vaWString));
  // Counts UTF-16 units, so twice as many bytes follow.
  AppendLength(out, value.size());
  for (char16_t unit : value) AppendLittleEndian(out, unit, 2);
}

void AppendShortString(std::string& out, const String& value) {
  if (IsAscii(value)) {
    const size_t length = value.size() < 255 ? value.size() : 255;
    out.push_back(static_cast<char>(length));
    out.append(value.begin(), value.begin() + static_cast<std::ptrdiff_t>(length));
    return;
  }
  std::string utf8 = StringToUtf8(value);
  // Cut at a character's start: half a character would read back as another.
  if (utf8.size() > 255) {
    // Index 255 is the first byte dropped. If a three-byte character starts at 254, that byte is a
    // continuation and the cut moves back to 254.
    size_t cut = 255;
    while (cut > 0 && (static_cast<uint8_t>(utf8[cut]) & 0xC0) == 0x80) --cut;
    utf8.resize(cut);
  }
  out.push_back(static_cast<char>(utf8.size()));
  out += utf8;
}

std::string ShortStringBytes(const String& value) {
  std::string bytes;
  AppendShortString(bytes, value);
  return bytes;
}
