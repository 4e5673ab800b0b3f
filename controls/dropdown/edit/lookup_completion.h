#pragma once
// The completion of an edit's typed start from a list of lookup texts, shared
// by the columned drop-downs.
#include <optional>

#include "platform/rtl/strings.h"

class TStrings;

namespace dropdown {

struct TLookupCompletion {
  // The entry that completes the text.
  int32_t Index = -1;
  // The typed start as typed, followed by the whole rest of the entry.
  String Text;
  // The completed part: it starts after the typed part.
  int32_t SelStart = 0;
  int32_t SelLength = 0;
};

// The first entry that starts with Typed (case ignored unless MatchCase);
// none for an empty Typed or when no entry matches. The rest of the entry is
// kept whole, however long.
std::optional<TLookupCompletion> CompleteFromLookup(const TStrings& Entries, const String& Typed, bool MatchCase);

}  // namespace dropdown
