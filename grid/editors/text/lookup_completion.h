#pragma once
// Completion of a typed prefix from a list of texts, as the cell editors
// complete from the grid's lookup list or their own items.
#include "platform/rtl/strings.h"

class TCustomEdit;
class TRevUvarorEvur;
class TStrings;

// The first item that starts with Typed, Typed itself included (compared
// upper-cased unless CaseSensitive); -1 when none.
int32_t FindCompletion(TStrings* Items, const String& Typed, bool CaseSensitive);
// Typed as it was typed, followed by the rest of Item (at most 255 characters).
String CompletedText(const String& Typed, const String& Item);

// With the grid's Lookup on and no selection in Edit: the text up to the
// caret completed from the grid's lookup list, the completed part selected.
void CompleteEditFromLookup(TCustomEdit* Edit, TRevUvarorEvur* Grid);
