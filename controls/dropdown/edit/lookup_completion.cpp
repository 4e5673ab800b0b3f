/*
 * Completes a typed start from the first entry, in list order, that begins with it, and gives the
 * range of the added part for the caller to select.
 */
#include "controls/dropdown/edit/lookup_completion.h"

#include <algorithm>

#include "platform/rtl/string_list.h"
#include "platform/rtl/string_utils.h"

namespace dropdown {

std::optional<TLookupCompletion> CompleteFromLookup(const TStrings& Entries, const String& Typed, bool MatchCase) {
  const String key = MatchCase ? Typed : AnsiUpperCase(Typed);
  if (key.empty()) return std::nullopt;
  for (int32_t i = 0; i < Entries.Count(); ++i) {
    const String entry = Entries.Strings(i);
    const String folded = MatchCase ? entry : AnsiUpperCase(entry);
    if (folded.compare(0, key.size(), key) != 0) continue;
    TLookupCompletion completion;
    completion.Index = i;
    // Upper-casing may change a text's length: the rest is cut where the typed part ends.
    const size_t typedLength = std::min(Typed.size(), entry.size());
    // Typed "ber" against the entry "Berlin", case ignored, gives "berlin" with SelStart 3 and
    // SelLength 3: the typed letters keep their case.
    completion.Text = Typed + entry.substr(typedLength);
    completion.SelStart = static_cast<int32_t>(key.size());
    completion.SelLength = static_cast<int32_t>(entry.size() - typedLength);
    return completion;
  }
  return std::nullopt;
}

}  // namespace dropdown
