/*
 * Builds the text pieces of an exported HTML table: escaped cell texts, links, style texts and the
 * style block. A look is turned into a style text, and equal style texts share one class number.
 * That number is both the index into FStyles and the N of the ".cN" rule, so StyleBlock has to be
 * called after the last ClassOf whose number the page uses.
 */
#include "grid/exchange/html/html_cell_text.h"

#include "platform/rtl/number_format.h"
#include "rendering/markup/markup_entities.h"
#include "rendering/text/small_helpers.h"

void AppendHtmlEscaped(String& Out, const String& text, bool NamedEntities) {
  if (NamedEntities) {
    Out += EncodeMarkupEntities(text);
    return;
  }
  for (const char16_t c : text) {
    switch (c) {
      case u'&': Out += u"&amp;"; break;
      case u'<': Out += u"&lt;"; break;
      case u'>': Out += u"&gt;"; break;
      default: Out.push_back(c);
    }
  }
}

String HtmlEscapeText(const String& text, bool NamedEntities) {
  String out;
  out.reserve(text.size());
  AppendHtmlEscaped(out, text, NamedEntities);
  return out;
}

String HtmlAttribute(const String& value) {
  String out(1, u'"');
  for (const char16_t c : value) {
    switch (c) {
      case u'&': out += u"&amp;"; break;
      case u'<': out += u"&lt;"; break;
      case u'>': out += u"&gt;"; break;
      case u'"': out += u"&quot;"; break;
      default: out.push_back(c);
    }
  }
  out.push_back(u'"');
  return out;
}

String HtmlLinkedText(const String& Raw, const String& Shown, bool Full, bool NamedEntities) {
  if (Raw.find(u"</") != String::npos) return Shown;
  const size_t mail = Raw.find(u"mailto:");
  const size_t web = Raw.find(u"://");
  if (mail == String::npos && web == String::npos) return Shown;
  String shown = Shown;
  if (mail != String::npos)
    shown = HtmlEscapeText(Raw.substr(mail + 7), NamedEntities);
  else if (!Full)
    shown = HtmlEscapeText(Raw.substr(web + 3), NamedEntities);
  // The whole of Raw becomes the target and is escaped here, so it must arrive unescaped, while
  // Shown must arrive escaped.
  return u"<a href=" + HtmlAttribute(Raw) + u">" + shown + u"</a>";
}

String HtmlStyleText(const THtmlCellLook& look) {
  std::vector<String> parts;
  if (look.HasBackground) parts.push_back(u"background-color: #" + ColorToHtmlHex(look.Background));
  if (look.HasColor) parts.push_back(u"color: #" + ColorToHtmlHex(look.Color));
  if (look.WithFont) {
    parts.push_back(u"font-size:" + IntToStr(look.FontSize) + u"pt");
    if (look.Italic) parts.push_back(u"font-style: italic");
    if (look.Bold) parts.push_back(u"font-weight: bold");
    parts.push_back(u"font-family: " + look.FontName);
  }
  if (look.HAlign == 'r') parts.push_back(u"text-align: right");
  if (look.HAlign == 'c') parts.push_back(u"text-align: center");
  // This part is written for every look, so the style text is never empty; any VAlign other than
  // 'm' or 'b' counts as top.
  parts.push_back(look.VAlign == 'm'   ? u"vertical-align: middle"
                  : look.VAlign == 'b' ? u"vertical-align: bottom"
                                       : u"vertical-align: top");
  String text;
  for (size_t i = 0; i < parts.size(); ++i) text += (i ? u";" : u"") + parts[i];
  return text;
}

size_t THtmlCellLookHash::operator()(const THtmlCellLook& look) const {
  size_t hash = std::hash<String>()(look.FontName);
  const auto mix = [&hash](uint64_t value) {
    hash ^= std::hash<uint64_t>()(value) + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
  };
  // Bit 32 lies above the 32-bit colour and marks it as set, so a black background (0x100000000)
  // hashes differently from none (0).
  mix(look.HasBackground ? look.Background | 0x100000000ull : 0);
  mix(look.HasColor ? look.Color | 0x100000000ull : 0);
  mix(static_cast<uint32_t>(look.FontSize));
  // Flags take bits 0 to 2, HAlign bits 8 to 15 and VAlign bits 16 to 23: bold with font, 'l' and
  // 't' gives 0x746C05.
  mix(uint64_t(look.WithFont) | uint64_t(look.Italic) << 1 | uint64_t(look.Bold) << 2 |
      uint64_t(static_cast<uint8_t>(look.HAlign)) << 8 | uint64_t(static_cast<uint8_t>(look.VAlign)) << 16);
  return hash;
}

int32_t THtmlStyleClasses::ClassOf(const THtmlCellLook& look) {
  if (const auto found = FLooks.find(look); found != FLooks.end()) return found->second;
  // Unequal looks can still share a number: with WithFont off, two looks differing only in
  // FontSize give the same text.
  const int32_t number = ClassOf(HtmlStyleText(look));
  FLooks.emplace(look, number);
  return number;
}

int32_t THtmlStyleClasses::ClassOf(const String& style) {
  // The size is taken before the new style is pushed, so the first style gets 0; a known style
  // keeps its number.
  const auto [it, added] = FNumbers.try_emplace(style, static_cast<int32_t>(FStyles.size()));
  // Pointers to the map's keys stay valid when it rehashes, so each style text is stored once.
  if (added) FStyles.push_back(&it->first);
  return it->second;
}

String THtmlStyleClasses::StyleBlock() const {
  String block = u"<style>\r\n";
  for (size_t i = 0; i < FStyles.size(); ++i)
    block += u".c" + IntToStr(static_cast<int32_t>(i)) + u" {" + *FStyles[i] + u"}\r\n";
  return block + u"</style>\r\n";
}
