// Hosting of the in-place editor: when it may show, and the edit mode.
#include "platform/ui/grids/custom_grid.h"

bool TCustomGrid::CanEditShow() {
  return FOptions.Contains(goEditing) && !FOptions.Contains(goRowSelect) && FEditorMode &&
         !ComponentState().Contains(csDesigning) && HandleAllocated() &&
         (FOptions.Contains(goAlwaysShowEditor) || IsActiveControl());
}

TInplaceEdit* TCustomGrid::CreateEditor() { return nullptr; }

void TCustomGrid::SetEditorMode(bool value) {
  if (value)
    ShowEditor();
  else
    HideEditor();
}

void TCustomGrid::ShowEditor() {
  FEditorMode = true;
  UpdateEdit();
}

void TCustomGrid::HideEditor() { FEditorMode = false; }

void TCustomGrid::ShowEditorChar(char16_t) { ShowEditor(); }

void TCustomGrid::UpdateText() {}

void TCustomGrid::UpdateEdit() {}

void TCustomGrid::InvalidateEditor() {}
