#include "grid/dragdrop/grid_drop_source.h"

#include "grid/companions/header_drag_button.h"
#include "grid/control/core/grid_control.h"
#include "platform/ui/windowing/input.h"

namespace {
// How far the picture of the cells stays right of and below the cursor.
constexpr int32_t kDragImageOffset = 4;
}  // namespace

void TGridDropSource::CurrentEffect(DROPEFFECT dwEffect) {
  if (dwEffect & (DROPEFFECT_COPY | DROPEFFECT_MOVE)) FLastEffect = dwEffect & (DROPEFFECT_COPY | DROPEFFECT_MOVE);
}

void TGridDropSource::DragDropStop() { FGrid->FreeDragImage(); }

void TGridDropSource::QueryDrag() {
  TPoint cursor;
  GetCursorPos(&cursor);
  if (FGrid->DragImageForm()) {
    FGrid->MoveDragImage({cursor.x + kDragImageOffset, cursor.y + kDragImageOffset});
    return;
  }
  THeaderDragButton* button = FGrid->HeaderDragButton();
  if (!button || !button->Visible()) return;
  // The button hangs with its bottom-left corner at the cursor; it is a
  // pop-up window, placed on the screen.
  button->SetBounds(cursor.x, cursor.y - button->Height(), button->Width(), button->Height());
}
