/*
 * Builds the name one character at a time, with upperNext carrying over whether the next letter is
 * due a capital.
 */
#include "rendering/text/name_case.h"

#include "platform/rtl/string_utils.h"

bool IsNameDelimiter(char16_t c) { return c == u' ' || c == u'\'' || c == u',' || c == u'-' || c == u'.'; }

String ToNameCase(const String& text) {
  String result;
  result.reserve(text.size());
  bool upperNext = true, seenBlankMc = false;
  const size_t n = text.size();
  for (size_t i = 0; i < n; ++i) {
    const char16_t c = text[i];
    if (IsNameDelimiter(c)) {
      upperNext = true;
      result.push_back(c);
    } else {
      result.push_back(upperNext ? WideUpperChar(c) : WideLowerChar(c));
      upperNext = false;
    }
    // Only the first " Mc" of the text (not at its very start) begins a new word part.
    if (!seenBlankMc && result.size() >= 3 && result.ends_with(u" Mc")) {
      seenBlankMc = true;
      if (result.size() > 3) upperNext = true;
    }
    if (result == u"Mc") upperNext = true;
    // The limit to the last three characters keeps "anna ivers" from becoming "Anna IVers".
    if (i + 3 >= n && (result.ends_with(u" I") || result.ends_with(u" II"))) upperNext = true;
  }
  return result;
}
