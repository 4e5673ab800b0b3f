/*
 * Finds the first list entry that continues a typed text and completes the text from it.
 */
#include "grid/editors/lookup_completion.h"

#include "platform/rtl/string_list.h"
#include "platform/rtl/string_utils.h"

int32_t FindCompletion(TStrings* Items, const String& Typed, bool CaseSensitive) {
  const String prefix = CaseSensitive ? Typed : WideUpperCase(Typed);
  for (int32_t i = 0; i < Items->Count(); ++i) {
    const String item = Items->Strings(i);
    const String compared = CaseSensitive ? item : WideUpperCase(item);
    // Strictly longer, so an item equal to the typed text is no match.
    if (compared.size() > prefix.size() && compared.compare(0, prefix.size(), prefix) == 0) return i;
  }
  return -1;
}

String CompletedText(const String& Typed, const String& Item) { return Typed + Item.substr(Typed.size(), 255); }
