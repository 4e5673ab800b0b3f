/*
 * Strips one closing line break from a text whose first line feed is also its last character.
 */
#include "grid/editors/text/pasted_text.h"

String WithoutFinalLineBreak(const String& Text) {
  // The longer ending is tried first, or "a\r\n" would keep its carriage return.
  for (const String& ending : {String(u"\r\n"), String(u"\n")}) {
    if (Text.size() >= ending.size() && Text.compare(Text.size() - ending.size(), ending.size(), ending) == 0 &&
        Text.find(u'\n') == Text.size() - 1)
      return Text.substr(0, Text.size() - ending.size());
  }
  return Text;
}
