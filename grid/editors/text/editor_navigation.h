#pragma once
// The steps every special cell editor shares when a navigation key leaves
// it: the typed value stored into the current cell and validated, the edit
// ended with the focus back on the grid, and the grid moving on (advance
// after Enter, Tab movement, or the key replayed to the grid).
#include "platform/rtl/strings.h"
#include "platform/ui/windowing/keyboard.h"

class TRevUvarorEvur;

namespace grid_editor {

// Enter, Tab, Escape, Page Up, Page Down, End, Up or Down.
bool IsNavigationKey(WORD Key);
// Completion follows typing unless the key deletes.
inline bool KeyKeepsWorkMode(WORD Key) { return Key != VK_BACK && Key != VK_DELETE; }
// Stores Text into the grid's current cell and validates it; the answer of
// the validation. A refusal leaves the validated text in NewCellText.
bool CommitText(TRevUvarorEvur* Grid, const String& Text);
// Ends the edit and gives the grid the focus.
void ReturnToGrid(TRevUvarorEvur* Grid);
// Ends the edit, gives the grid the focus and advances to the next cell,
// opening its editor.
void AdvanceFromEdit(TRevUvarorEvur* Grid);
// Ends the edit, gives the grid the focus and moves on by Tab with the
// Shift key as it is held now.
void TabFromEdit(TRevUvarorEvur* Grid);
// After a committed Tab: a grid that tabs between cells moves on and the
// key is used up (true); otherwise Tab is posted to the grid and the caller
// goes on ending the edit (false).
bool PassTabToGrid(TRevUvarorEvur* Grid);
// Ends the edit for a navigation key (Tab and the arrows replayed to the
// grid, Enter advancing); with AdvanceOnEnter and AdvanceAutoEdit the editor
// of the cell moved to opens.
void LeaveWithKey(TRevUvarorEvur* Grid, WORD Key, TShiftState Shift);
// After Escape ended an edit: the cell gets back the text it held when the
// edit began. Ending writes the editor's value, which differs from that text
// where the editor could not show it (a date cell holding no date).
void KeepTextAfterEscape(TRevUvarorEvur* Grid, const String& Original);
// The special keys an editor claims from the dialog: Enter and Escape, and
// Tab when the grid keeps it for itself (with TabOnlyWithGoTabs only when it
// tabs between cells).
bool WantsSpecialKey(TRevUvarorEvur* Grid, WORD Key, bool TabOnlyWithGoTabs);

}  // namespace grid_editor
