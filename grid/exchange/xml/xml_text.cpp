/*
 * Turns grid text into XML-safe text and then into bytes. Cell text is escaped first, and the
 * assembled document is encoded afterwards: the character references added while encoding contain
 * "&", which a later escape would spoil. The preamble and the bytes both take their charset from
 * the same name lookup, so they agree for a given name.
 */
#include "grid/exchange/xml/xml_text.h"

#include <cstdint>

#include "platform/rtl/number_format.h"
#include "platform/rtl/string_utils.h"

namespace {

bool IsXmlCharacter(char16_t c) { return c >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r'; }

enum class TXmlCharset { Utf8, Utf16, Latin1, Ansi, Ascii };

TXmlCharset CharsetNamed(const String& name) {
  const String upper = UpperCase(Trim(name));
  if (upper == u"UTF-8" || upper == u"UTF8") return TXmlCharset::Utf8;
  if (upper == u"UTF-16" || upper == u"UTF16") return TXmlCharset::Utf16;
  if (upper == u"ISO-8859-1" || upper == u"ISO8859-1" || upper == u"ISO_8859-1" || upper == u"LATIN1" ||
      upper == u"LATIN-1")
    return TXmlCharset::Latin1;
  if (upper == u"WINDOWS-1252" || upper == u"CP1252") return TXmlCharset::Ansi;
  return TXmlCharset::Ascii;
}

// Whether the ANSI code page holds the character.
bool AnsiHolds(char16_t c) {
  // A lossy conversion can also give a single byte, such as a substitute character, so only the
  // round trip back to the same character proves that the code page holds it.
  const TBytes bytes = TEncoding::ANSI()->GetBytes(String(1, c));
  return bytes.size() == 1 && TEncoding::ANSI()->GetString(bytes) == String(1, c);
}

bool Holds(TXmlCharset charset, char16_t c) {
  if (c < 0x80) return true;
  switch (charset) {
    case TXmlCharset::Latin1: return c < 0x100;
    case TXmlCharset::Ansi: return AnsiHolds(c);
    default: return false;
  }
}

void AppendReference(String& out, uint32_t codePoint) {
  out += u"&#";
  out += IntToStr(static_cast<int64_t>(codePoint));
  out += u';';
}

}  // namespace

String XmlEscapedText(const String& text) {
  String out;
  out.reserve(text.size());
  for (const char16_t c : text) {
    switch (c) {
      case u'&': out += u"&amp;"; break;
      case u'>': out += u"&gt;"; break;
      case u'<': out += u"&lt;"; break;
      case u'"': out += u"&quot;"; break;
      case u'\r': out += u"&#13;"; break;
      default:
        if (IsXmlCharacter(c)) out.push_back(c);
        break;
    }
  }
  return out;
}

String XmlCellText(String parsed) {
  if (parsed.find(u"$amp;") == String::npos) return parsed;
  // The result is not decoded again: "$amp;lt;" becomes the literal text "&lt;", not "<".
  return StringReplace(parsed, u"$amp;", u"&", TReplaceFlags{rfReplaceAll});
}

TBytes XmlDocumentBytes(const String& text, const String& encodingName) {
  const TXmlCharset charset = CharsetNamed(encodingName);
  if (charset == TXmlCharset::Utf8) return TEncoding::UTF8()->GetBytes(text);
  if (charset == TXmlCharset::Utf16) return TEncoding::Unicode()->GetBytes(text);
  String held;
  held.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (Holds(charset, c)) {
      held.push_back(c);
    } else if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
      // Joins a surrogate pair into one code point, as XML allows no reference to half a pair:
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600, written "&#128512;".
      AppendReference(held, 0x10000 + ((uint32_t{c} - 0xD800) << 10) + (uint32_t{text[i + 1]} - 0xDC00));
      ++i;
    } else if (c < 0xD800 || c >= 0xE000) {
      // An unpaired surrogate fails this test too and is dropped.
      AppendReference(held, c);
    }
  }
  if (charset == TXmlCharset::Ansi) return TEncoding::ANSI()->GetBytes(held);
  TBytes bytes(held.size());
  // The cast loses nothing: Holds let through only characters below 0x100 for Latin1 and below
  // 0x80 for Ascii, and references are plain ASCII.
  for (size_t i = 0; i < held.size(); ++i) bytes[i] = static_cast<uint8_t>(held[i]);
  return bytes;
}

TBytes XmlDocumentPreamble(const String& encodingName) {
  return CharsetNamed(encodingName) == TXmlCharset::Utf16 ? TEncoding::Unicode()->GetPreamble() : TBytes();
}
