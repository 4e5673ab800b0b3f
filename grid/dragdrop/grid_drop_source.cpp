#include "grid/dragdrop/grid_drop_source.h"

#include "grid/companions/header_drag_button.h"
#include "grid/control/core/grid_control.h"
#include "platform/ui/input.h"

void TGridDropSource::CurrentEffect(DROPEFFECT dwEffect) {
  if (dwEffect & (DROPEFFECT_COPY | DROPEFFECT_MOVE)) FLastEffect = dwEffect & (DROPEFFECT_COPY | DROPEFFECT_MOVE);
}

void TGridDropSource::QueryDrag() {
  THeaderDragButton* button = FGrid->HeaderDragButton();
  if (!button || !button->Visible()) return;
  // The button hangs with its bottom-left corner at the cursor.
  TPoint cursor;
  GetCursorPos(&cursor);
  const TPoint at = button->Parent() ? button->Parent()->ScreenToClient(cursor) : cursor;
  button->SetBounds(at.x, at.y - button->Height(), button->Width(), button->Height());
}
