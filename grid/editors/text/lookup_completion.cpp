/*
 * Completes a typed prefix from a list: the text before the caret is matched against the lookup
 * items, and the first match supplies the rest, left selected so that further typing replaces it.
 */
#include "grid/editors/text/lookup_completion.h"

#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "platform/rtl/string_list.h"
#include "platform/ui/controls/edits/custom_edit.h"
#include "platform/rtl/string_utils.h"

int32_t FindCompletion(TStrings* Items, const String& Typed, bool CaseSensitive) {
  const String prefix = CaseSensitive ? Typed : WideUpperCase(Typed);
  for (int32_t i = 0; i < Items->Count(); ++i) {
    const String item = Items->Strings(i);
    const String compared = CaseSensitive ? item : WideUpperCase(item);
    // An item shorter than the prefix never matches, as compare then sees only the shorter text.
    if (compared.compare(0, prefix.size(), prefix) == 0) return i;
  }
  return -1;
}

// "ab" and "Abcde" give "abcde"; Item must be at least as long as Typed, or substr throws.
String CompletedText(const String& Typed, const String& Item) { return Typed + Item.substr(Typed.size(), 255); }

void CompleteEditFromLookup(TCustomEdit* Edit, TRevUvarorEvur* Grid) {
  if (Edit->SelLength() != 0 || !Grid->Lookup() || Grid->LookupItems()->Count() == 0) return;
  const String text = Edit->Text();
  const String typed =
      text.substr(0, std::min<size_t>(static_cast<size_t>(std::max(Edit->SelStart(), 0)), text.size()));
  if (typed.empty()) return;
  TStringList* items = Grid->LookupItems();
  const int32_t match = FindCompletion(items, typed, Grid->LookupCaseSensitive());
  if (match < 0) return;
  const String completed = CompletedText(typed, items->Strings(match));
  // The text goes in first, because the selection counts in the new text: for "abcde" from "ab",
  // three characters from position 2.
  Edit->SetText(completed);
  Edit->SetSelStart(static_cast<int32_t>(typed.size()));
  Edit->SetSelLength(static_cast<int32_t>(completed.size() - typed.size()));
}
