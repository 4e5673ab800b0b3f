// Hosting of the in-place editor: when it may show, creating it once, placing
// it over the current cell, and writing its text back when it hides.
#include "platform/ui/grids/custom_grid.h"
#include "platform/ui/grids/inplace_edit.h"
#include "platform/ui/windowing/window.h"

bool TCustomGrid::CanEditShow() {
  return FOptions.Contains(goEditing) && !FOptions.Contains(goRowSelect) && FEditorMode &&
         !ComponentState().Contains(csDesigning) && HandleAllocated() &&
         (FOptions.Contains(goAlwaysShowEditor) || IsActiveControl());
}

TInplaceEdit* TCustomGrid::CreateEditor() { return new TInplaceEdit(this); }

void TCustomGrid::SetEditorMode(bool value) {
  if (!value) {
    HideEditor();
    return;
  }
  ShowEditor();
  if (FInplaceEdit) FInplaceEdit->Deselect();
}

void TCustomGrid::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomControl::Notification(AComponent, Operation);
  if (Operation != opRemove || AComponent != FInplaceEdit) return;
  FInplaceEdit = nullptr;
  FInplaceCol = FInplaceRow = -1;
  FEditorMode = false;
  // The focus the editor had, gone with its window, comes back to the grid.
  if (HandleAllocated() && !GetFocus() && IsActiveControl()) ::SetFocus(Handle());
}

void TCustomGrid::ShowEditor() {
  FEditorMode = true;
  UpdateEdit();
}

void TCustomGrid::HideEditor() {
  FEditorMode = false;
  HideEdit();
}

void TCustomGrid::ShowEditorChar(char16_t Ch) {
  ShowEditor();
  // Sent, not posted: the character must reach the editor before keys typed after it.
  if (FInplaceEdit && FInplaceEdit->Visible()) SendMessage(FInplaceEdit->Handle(), WM_CHAR, Ch, 0);
}

void TCustomGrid::HideEdit() {
  if (!FInplaceEdit) return;
  UpdateText();
  FInplaceCol = FInplaceRow = -1;
  FInplaceEdit->HideEditor();
}

void TCustomGrid::UpdateText() {
  if (FInplaceEdit && FInplaceCol != -1 && FInplaceRow != -1)
    SetEditText(FInplaceCol, FInplaceRow, FInplaceEdit->Text());
}

void TCustomGrid::UpdateEdit() {
  if (!CanEditShow()) return;
  auto loadEditor = [this] {
    FInplaceCol = Col();
    FInplaceRow = Row();
    FInplaceEdit->UpdateContents();
    FInplaceEdit->SelectAll();
  };
  if (!FInplaceEdit) {
    FInplaceEdit = CreateEditor();
    FInplaceEdit->SetGrid(this);
    FInplaceEdit->SetParent(this);
    loadEditor();
  } else if (Col() != FInplaceCol || Row() != FInplaceRow) {
    HideEdit();
    loadEditor();
  }
  if (CanEditShow()) FInplaceEdit->Move(CellRect(Col(), Row()));
}

void TCustomGrid::InvalidateEditor() {
  FInplaceCol = FInplaceRow = -1;
  UpdateEdit();
}
