/*
 * Writes styled text as rich text format, in two passes over its runs. The first collects the
 * distinct faces and colours, because their tables must stand before the text. The second writes
 * each run with its full formatting, using positions in those tables as the font and colour
 * numbers.
 */
#include "platform/ui/richedit/rtf_writer.h"

#include <algorithm>
#include <vector>

namespace {

template <typename T>
size_t IndexOf(std::vector<T>& table, const T& value) {
  auto found = std::find(table.begin(), table.end(), value);
  if (found == table.end()) found = table.insert(table.end(), value);
  return static_cast<size_t>(found - table.begin());
}

void WriteEscapedText(AnsiString& out, const String& text) {
  static const char kHex[] = "0123456789abcdef";
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    if (c == u'\r' || c == u'\n') {
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      // The line feed ends the control word and is ignored on reading, so a space that follows in
      // the text is kept.
      out += "\\par\n";
    } else if (c == u'\t') {
      out += "\\tab ";
    } else if (c == u'\\' || c == u'{' || c == u'}') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      AnsiString ansi = StringToAnsi(String(1, c));
      if (ansi.size() == 1 && AnsiToString(ansi) == String(1, c)) {
        auto b = static_cast<unsigned char>(ansi[0]);
        out += "\\'";
        out += kHex[b >> 4];
        out += kHex[b & 15];
      } else {
        out += "\\u" + std::to_string(static_cast<int16_t>(c)) + "?";
      }
    }
  }
}

}  // namespace

AnsiString WriteRichText(const TRichText& text) {
  std::vector<TRichRun> runs = text.Runs();
  // Font 0 exists even for an empty text, as \deff0 refers to it.
  std::vector<String> fonts{text.FormatAt(0).FaceName};
  std::vector<TColor> colors;
  for (const TRichRun& run : runs) {
    IndexOf(fonts, run.Format->FaceName);
    if (run.Format->Color != clDefault) IndexOf(colors, run.Format->Color);
  }

  AnsiString out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
  for (size_t i = 0; i < fonts.size(); ++i) {
    out += "{\\f" + std::to_string(i) + "\\fnil ";
    WriteEscapedText(out, fonts[i]);
    out += ";}";
  }
  out += "}\n";
  if (!colors.empty()) {
    // The empty first entry is the automatic colour, so real colours count from 1.
    out += "{\\colortbl ;";
    for (TColor color : colors) {
      TColor c = ColorToRGB(color);
      out += "\\red" + std::to_string(GetRValue(c)) + "\\green" + std::to_string(GetGValue(c)) + "\\blue" +
             std::to_string(GetBValue(c)) + ";";
    }
    out += "}\n";
  }
  out += "\\pard";
  for (const TRichRun& run : runs) {
    const TRichCharFormat& f = *run.Format;
    // \plain clears what the previous run set, so only attributes that are on need writing.
    out += "\\plain\\f" + std::to_string(IndexOf(fonts, f.FaceName)) + "\\fs" + std::to_string(f.HalfPoints);
    if (f.Bold) out += "\\b";
    if (f.Italic) out += "\\i";
    if (f.Underline) out += "\\ul";
    if (f.StrikeOut) out += "\\strike";
    if (f.Color != clDefault) out += "\\cf" + std::to_string(IndexOf(colors, f.Color) + 1);
    if (f.Offset > 0) out += "\\up" + std::to_string(f.Offset / 10);
    if (f.Offset < 0) out += "\\dn" + std::to_string(-f.Offset / 10);
    // Ends the last control word, so the text can't be read as part of it.
    out += ' ';
    WriteEscapedText(out, text.Text().substr(static_cast<size_t>(run.Start), static_cast<size_t>(run.Length)));
  }
  out += "}";
  return out;
}
