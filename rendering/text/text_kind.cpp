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
    // Mark-up: a closing tag or a <B, <I or <C anywhere.
    for (size_t at = text.find(u'<'); at != String::npos && at + 1 < text.size(); at = text.find(u'<', at + 1)) {
      const char16_t next = text[at + 1];
      if (next == u'/' || next == u'B' || next == u'I' || next == u'C') return tkMarkup;
    }
  }
  return tkPlain;
}
