#pragma once
// What the edit-button and unit cell editors let through of a typed
// character: plain kinds everything, numeric kinds digits and a leading
// minus, floating-point kinds also one decimal separator of the locale.
#include "grid/editors/text/grid_edit_char_filter.h"

enum class TCharVerdict { Pass, Drop, Beep };

// The verdict for a character typed into an editor of Kind (an edit-button or
// unit kind); kinds of other editors take nothing.
TCharVerdict EditButtonCharVerdict(TEditorType Kind, char16_t Ch, const TEditCharContext& Context);

class TCustomEdit;

// Applies the verdict for a character typed into Editor: true when it goes
// on; a refusal beeps where the kind asks for it.
bool EditButtonTakesChar(TCustomEdit* Editor, TEditorType Kind, char16_t Ch);
