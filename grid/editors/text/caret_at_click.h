#pragma once
// An editor that a left click on its cell opened places its caret at the
// character under the mouse pointer instead of selecting its text.
#include "platform/ui/windowing/window.h"

class TRevUvarorEvur;
class TWinControl;

namespace grid_editor {

// When the grid noted that a left click opened the edit and the mouse
// pointer lies on Editor: the caret of EditWindow (the editor's edit part)
// goes to the character under the pointer with nothing selected, and the
// grid's note is cleared. Otherwise nothing changes.
void PlaceCaretAtClick(TRevUvarorEvur* Grid, TWinControl* Editor, HWND EditWindow);

}  // namespace grid_editor
