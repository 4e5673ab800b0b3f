/*
 * Turns the current mouse position into a caret position in an edit window, and uses up the grid's
 * click note in doing so.
 */
#include "grid/editors/text/caret_at_click.h"

#include "grid/control/core/grid_control.h"
#include "platform/system/geometry.h"
#include "platform/ui/controls/edits/edit_messages.h"
#include "platform/ui/windowing/input.h"

namespace grid_editor {

void PlaceCaretAtClick(TRevUvarorEvur* Grid, TWinControl* Editor, HWND EditWindow) {
  if (!Grid->LButFlg() || !EditWindow) return;
  const TPoint mouse = GetCursorPosition();
  if (!PtInRect(Editor->ClientRect(), Editor->ScreenToClient(mouse))) return;
  TPoint at = mouse;
  ScreenToClient(EditWindow, &at);
  // For an edit control the low word of the answer is the character index; the high word holds the
  // line.
  const auto index = static_cast<WPARAM>(LOWORD(SendMessage(EditWindow, EM_CHARFROMPOS, 0, MAKELPARAM(at.x, at.y))));
  SendMessage(EditWindow, EM_SETSEL, index, static_cast<LPARAM>(index));
  Grid->SetLButFlg(false);
}

}  // namespace grid_editor
