/*
 * Applies window commands to the first target that is an MDI parent form. HandlesTarget must
 * accept the target first, because the other methods use the cast form unchecked.
 */
#include "platform/ui/actions/window_actions.h"

#include "platform/ui/components/form.h"

TCustomForm* TWindowAction::Form(TObject* Target) { return dynamic_cast<TCustomForm*>(Target); }

bool TWindowAction::HandlesTarget(TObject* Target) {
  TCustomForm* form = Form(Target);
  return form && form->FormStyle() == fsMDIForm;
}

void TWindowAction::UpdateTarget(TObject* Target) { SetEnabled(Form(Target)->MDIChildCount() > 0); }

void TWindowCascade::ExecuteTarget(TObject* Target) { Form(Target)->Cascade(); }

void TWindowTileVertical::ExecuteTarget(TObject* Target) { Form(Target)->Tile(); }

void TWindowArrange::ExecuteTarget(TObject* Target) { Form(Target)->ArrangeIcons(); }

void TWindowMinimizeAll::ExecuteTarget(TObject* Target) {
  TCustomForm* form = Form(Target);
  // Reads the count once and walks down to index 0.
  for (int32_t i = form->MDIChildCount() - 1; i >= 0; --i) form->MDIChildren(i)->SetWindowState(wsMinimized);
}

void TWindowClose::ExecuteTarget(TObject* Target) {
  // Without an active child nothing happens.
  if (TCustomForm* child = Form(Target)->ActiveMDIChild()) child->Close();
}
