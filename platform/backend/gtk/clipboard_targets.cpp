/*
 * Converts clipboard data between the forms the layer keeps and the forms other desktop programs
 * exchange, with no state kept between calls. HTML gains or loses a header of byte offsets, RTF
 * moves between 8-bit and UTF-16 text, and the names of other formats become private targets and
 * back. The two name functions share one prefix and one percent escape, so each undoes the other
 * and they must change together.
 */
#include "platform/backend/gtk/clipboard_targets.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace {

constexpr std::string_view kPrivatePrefix = "application/x-velmora-format-";

// The number after "name:" on a header line; -1 when missing or not a number.
int64_t HeaderOffset(std::string_view header, std::string_view name) {
  size_t at = header.find(name);
  if (at == std::string_view::npos) return -1;
  const char* first = header.data() + at + name.size();
  const char* last = header.data() + header.size();
  int64_t value = -1;
  // Digits must follow the name at once: a space there, or a number too large for 64 bits, also
  // gives -1.
  if (std::from_chars(first, last, value).ec != std::errc()) return -1;
  return value;
}

// Pads to ten digits, so offsets below ten thousand million all take the same room;
// WrappedFragmentOfHtml needs this to measure its header before it knows the offsets.
std::string OffsetText(size_t value) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%010zu", value);
  return digits;
}

bool PlainTargetChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string HtmlOfWrappedFragment(std::span<const uint8_t> wrapped) {
  std::string_view bytes(reinterpret_cast<const char*>(wrapped.data()), wrapped.size());
  // The header ends where the mark-up begins.
  std::string_view header = bytes.substr(0, std::min(bytes.find('<'), bytes.size()));
  int64_t start = HeaderOffset(header, "StartHTML:"), end = HeaderOffset(header, "EndHTML:");
  if (start < 0 || end < 0) {
    start = HeaderOffset(header, "StartFragment:");
    end = HeaderOffset(header, "EndFragment:");
  }
  auto size = static_cast<int64_t>(bytes.size());
  // Once start is not negative and end lies between start and size, the substr below stays within
  // the bytes.
  if (start < 0 || end < start || end > size) {
    start = 0;
    end = size;
  }
  return std::string(bytes.substr(size_t(start), size_t(end - start)));
}

std::vector<uint8_t> WrappedFragmentOfHtml(std::string_view html) {
  const std::string document(html);
  // Where the body's content starts and ends, when the document has a body.
  size_t fragmentStart = 0, fragmentEnd = document.size();
  if (size_t body = document.find("<body"); body != std::string::npos) {
    size_t open = document.find('>', body);
    size_t close = document.rfind("</body");
    if (open != std::string::npos && close != std::string::npos && close > open) {
      fragmentStart = open + 1;
      fragmentEnd = close;
    }
  }
  auto header = [](size_t headerSize, size_t endHtml, size_t startFragment, size_t endFragment) {
    return "Version:0.9\r\nStartHTML:" + OffsetText(headerSize) + "\r\nEndHTML:" + OffsetText(endHtml) +
           "\r\nStartFragment:" + OffsetText(startFragment) + "\r\nEndFragment:" + OffsetText(endFragment) + "\r\n";
  };
  // The offsets count from the start of the header itself, so its length is measured first with
  // zeros in their place. It is 105 bytes: for "<body>Hi</body>" the fragment's 6 and 8 become 111
  // and 113, and EndHTML is 105 + 15 = 120.
  size_t headerSize = header(0, 0, 0, 0).size();
  std::string wrapped =
      header(headerSize, headerSize + document.size(), headerSize + fragmentStart, headerSize + fragmentEnd) + document;
  return {wrapped.begin(), wrapped.end()};
}

std::string EightBitRtf(std::u16string_view rtf) {
  std::string bytes;
  bytes.reserve(rtf.size());
  for (char16_t c : rtf) {
    if (c < 0x80) {
      bytes += static_cast<char>(c);
    } else {
      // RTF numbers its Unicode escapes as signed 16-bit values; '?' stands in
      // for readers without Unicode.
      bytes += "\\u" + std::to_string(static_cast<int16_t>(c)) + "?";
    }
  }
  return bytes;
}

// Widens each byte to one unit of the same value, up to the first zero: "{}" returns six bytes,
// two units and the terminating zero.
std::vector<uint8_t> LayerRtfOfEightBit(std::span<const uint8_t> rtf) {
  std::u16string text;
  for (uint8_t byte : rtf) {
    if (!byte) break;
    text += static_cast<char16_t>(byte);
  }
  text += u'\0';
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  return {bytes, bytes + text.size() * sizeof(char16_t)};
}

std::string PrivateTargetOfFormat(const String& name) {
  std::string target(kPrivatePrefix);
  for (char c : StringToUtf8(name)) {
    // '%' is not a plain character, so it is escaped too ("%25") and the way back stays
    // unambiguous.
    if (PlainTargetChar(c)) {
      target += c;
    } else {
      char escaped[4];
      // Without the unsigned cast a negative char would print as eight hex digits and be cut off.
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
      target += escaped;
    }
  }
  return target;
}

String FormatOfPrivateTarget(std::string_view target) {
  if (!target.starts_with(kPrivatePrefix) || target.size() == kPrivatePrefix.size()) return {};
  std::string name;
  for (size_t i = kPrivatePrefix.size(); i < target.size(); ++i) {
    if (target[i] != '%') {
      name += target[i];
      continue;
    }
    int high = i + 2 < target.size() ? HexValue(target[i + 1]) : -1;
    int low = high >= 0 ? HexValue(target[i + 2]) : -1;
    // One broken escape, such as "%4" at the end or "%G1", rejects the whole target rather than
    // giving a wrong name.
    if (low < 0) return {};
    name += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return Utf8ToString(name);
}
