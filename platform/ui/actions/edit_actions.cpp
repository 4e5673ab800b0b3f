/*
 * Carries out editing commands on the focused edit and enables each action by that edit's state.
 * TBasicAction calls HandlesTarget first; the other target methods rely on its answer and use the
 * cast result without a null test.
 */
#include "platform/ui/actions/edit_actions.h"

#include "platform/ui/controls/edits/custom_edit.h"
#include "platform/ui/windowing/clipboard.h"

TCustomEdit* TEditAction::Edit(TObject* Target) { return dynamic_cast<TCustomEdit*>(Target); }

// Forms among the targets fail the cast and are passed over.
bool TEditAction::HandlesTarget(TObject* Target) {
  TCustomEdit* edit = Edit(Target);
  return edit && edit->Focused();
}

void TEditCut::ExecuteTarget(TObject* Target) { Edit(Target)->CutToClipboard(); }
void TEditCut::UpdateTarget(TObject* Target) {
  SetEnabled(Edit(Target)->SelLength() > 0 && !Edit(Target)->ReadOnly());
}

void TEditCopy::ExecuteTarget(TObject* Target) { Edit(Target)->CopyToClipboard(); }
void TEditCopy::UpdateTarget(TObject* Target) { SetEnabled(Edit(Target)->SelLength() > 0); }

void TEditPaste::ExecuteTarget(TObject* Target) { Edit(Target)->PasteFromClipboard(); }
void TEditPaste::UpdateTarget(TObject* Target) {
  // Either text format is enough to enable pasting.
  bool text = IsClipboardFormatAvailable(CF_UNICODETEXT) || IsClipboardFormatAvailable(CF_TEXT);
  SetEnabled(text && !Edit(Target)->ReadOnly());
}

void TEditSelectAll::ExecuteTarget(TObject* Target) { Edit(Target)->SelectAll(); }
// Looks at the text, not the selection, so it stays enabled when everything is already selected.
void TEditSelectAll::UpdateTarget(TObject* Target) { SetEnabled(!Edit(Target)->Text().empty()); }

void TEditUndo::ExecuteTarget(TObject* Target) { Edit(Target)->Undo(); }
void TEditUndo::UpdateTarget(TObject* Target) { SetEnabled(Edit(Target)->CanUndo()); }

void TEditDelete::ExecuteTarget(TObject* Target) { Edit(Target)->ClearSelection(); }
void TEditDelete::UpdateTarget(TObject* Target) {
  SetEnabled(Edit(Target)->SelLength() > 0 && !Edit(Target)->ReadOnly());
}
