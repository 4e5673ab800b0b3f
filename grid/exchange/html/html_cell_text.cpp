#include "grid/exchange/html/html_cell_text.h"

#include "platform/rtl/number_format.h"
#include "rendering/markup/markup_entities.h"
#include "rendering/text/small_helpers.h"

String HtmlEscapeText(const String& text, bool NamedEntities) {
  if (NamedEntities) return EncodeMarkupEntities(text);
  String out;
  out.reserve(text.size());
  for (const char16_t c : text) {
    switch (c) {
      case u'&': out += u"&amp;"; break;
      case u'<': out += u"&lt;"; break;
      case u'>': out += u"&gt;"; break;
      default: out.push_back(c);
    }
  }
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
  parts.push_back(look.VAlign == 'm'   ? u"vertical-align: middle"
                  : look.VAlign == 'b' ? u"vertical-align: bottom"
                                       : u"vertical-align: top");
  String text;
  for (size_t i = 0; i < parts.size(); ++i) text += (i ? u";" : u"") + parts[i];
  return text;
}

int32_t THtmlStyleClasses::ClassOf(const String& style) {
  const auto [it, added] = FNumbers.try_emplace(style, static_cast<int32_t>(FStyles.size()));
  if (added) FStyles.push_back(&it->first);
  return it->second;
}

String THtmlStyleClasses::StyleBlock() const {
  String block = u"<style>\r\n";
  for (size_t i = 0; i < FStyles.size(); ++i)
    block += u".c" + IntToStr(static_cast<int32_t>(i)) + u" {" + *FStyles[i] + u"}\r\n";
  return block + u"</style>\r\n";
}
