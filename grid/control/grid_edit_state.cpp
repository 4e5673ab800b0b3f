// Starting and ending an edit of the current cell in the text editor, with
// the bookkeeping validation reads: the edit is running (Editing) from its
// start until its value is validated, and the editor is shown (EditMode)
// until the edit ends.
#include "grid/control/grid_control.h"

void TRevUvarorEvur::ShowInplaceEdit() {
  if (Row() < TopRow()) SetTopRow(Row());
  if (Col() < LeftCol()) SetLeftCol(Col());
  FEditMode = true;
  FEditing = true;
  FEntered = true;
  RememberOldCell(Col(), Row());
  ShowEditor();
}

void TRevUvarorEvur::HideInplaceEdit() {
  if (!FEditMode) return;
  HideEditor();
  FEditMode = false;
}
