#include "rendering/text/text_kind.h"

int32_t DetectTextKind(const String& text, bool allowHtml) {
  if (text.empty()) return tkPlain;
  if (text[0] == u'=') return tkFormula;
  if (text.starts_with(u"|\\")) {
    // The first packed code unit's low byte is "=" and the second's high byte is zero.
    return text.size() >= 5 && text[3] == u'=' && text[4] == 0 ? tkFormula : tkPackedWide;
  }
  if (text.starts_with(u"{\\")) return tkRichText;
  if (allowHtml && HoldsTagOpening(text, u"/BIC")) return tkMarkup;
  return tkPlain;
}

bool HoldsTagOpening(const String& text, std::u16string_view nextChars) {
  for (size_t at = text.find(u'<'); at != String::npos && at + 1 < text.size(); at = text.find(u'<', at + 1))
    if (nextChars.find(text[at + 1]) != std::u16string_view::npos) return true;
  return false;
}
