#include "rendering/text/text_kind.h"

int32_t DetectTextKind(const String& text, bool allowHtml) {
  if (text.empty()) return tkPlain;
  if (text[0] == u'=') return tkFormula;
  if (text.starts_with(u"|\\")) {
    // The first packed code unit's low byte is "=" and the second's high byte is zero.
    return text.size() >= 5 && text[3] == u'=' && text[4] == 0 ? tkFormula : tkPackedWide;
  }
  if (text.starts_with(u"{\\")) return tkRichText;
  if (allowHtml) {
    for (const char16_t* tag : {u"</", u"<B", u"<I", u"<C"})
      if (text.find(tag) != String::npos) return tkMarkup;
  }
  return tkPlain;
}
