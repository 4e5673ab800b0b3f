#pragma once
// What a text cell editor lets through, by its editor kind: the characters
// typed into it and the text a paste would leave in it.
#include "grid/control/core/grid_control_types.h"
#include "grid/model/cell_types.h"
#include "platform/rtl/strings.h"

// The editor's state when a character arrives.
struct TEditCharContext {
  String Text;
  int32_t SelStart = 0;
  int32_t SelLength = 0;
  bool CtrlHeld = false;
  // edValidChars: the characters taken besides Backspace and Enter; while
  // it is empty, the 8-bit characters of ValidCharSet.
  String ValidChars;
  TValidCharSet ValidCharSet;
};

// The character the editor inserts for a typed one (case kinds convert it),
// or 0 when the kind refuses it (the caller beeps).
char16_t FilterEditChar(TEditorType Kind, char16_t Ch, const TEditCharContext& Context);

// Whether a text that a paste would leave in the editor suits the kind; for
// edValidChars every character must be one typing takes.
bool PastedTextSuitsKind(TEditorType Kind, const String& Text, const String& ValidChars,
                         const TValidCharSet& ValidCharSet);

// The text as the case kinds store it (upper, lower or name case); other
// kinds keep it as it is.
String ApplyCaseOfKind(TEditorType Kind, const String& Text);
