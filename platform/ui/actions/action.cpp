/*
 * Passes a command along a chain of classes until someone takes it. TCustomAction refreshes the
 * enabled state, TContainedAction asks the list, and TBasicAction tries its own handler and then
 * the targets. Update takes the same path as Execute, and true ends the search at each stage.
 * SetActionList keeps the action's pointer and the list's entries in step.
 */
#include "platform/ui/actions/action.h"

#include "platform/ui/actions/action_list.h"
#include "platform/ui/components/application.h"
#include "platform/ui/components/screen.h"

namespace {

// Where a standard action looks for something to act on, nearest first.
std::vector<TObject*> Targets() {
  // The active form may also be the main form and then appears twice; callers stop at the first
  // match.
  std::vector<TObject*> targets;
  if (TWinControl* focused = Screen()->ActiveControl()) targets.push_back(focused);
  if (TCustomForm* active = Screen()->ActiveForm()) targets.push_back(active);
  if (TCustomForm* main = Application()->MainForm()) targets.push_back(main);
  return targets;
}

}  // namespace

bool TBasicAction::Execute() {
  // An assigned handler counts as taking the action whatever it does, so targets are not asked.
  if (OnExecute) {
    OnExecute(this);
    return true;
  }
  for (TObject* target : Targets())
    if (HandlesTarget(target)) {
      ExecuteTarget(target);
      return true;
    }
  return false;
}

bool TBasicAction::Update() {
  if (OnUpdate) {
    OnUpdate(this);
    return true;
  }
  for (TObject* target : Targets())
    if (HandlesTarget(target)) {
      UpdateTarget(target);
      return true;
    }
  return false;
}

// No target is accepted by default, so a subclass must override this before its target methods are
// reached.
bool TBasicAction::HandlesTarget(TObject*) { return false; }
void TBasicAction::ExecuteTarget(TObject*) {}
void TBasicAction::UpdateTarget(TObject*) {}

// Leaves the list first, which would otherwise keep a dangling pointer.
TContainedAction::~TContainedAction() { SetActionList(nullptr); }

void TContainedAction::SetActionList(TCustomActionList* value) {
  // Setting the same list again keeps the action's position; removing and adding would move it to
  // the end.
  if (FActionList == value) return;
  if (FActionList) FActionList->RemoveAction(this);
  FActionList = value;
  if (FActionList) FActionList->AddAction(this);
}

TComponent* TContainedAction::GetParentComponent() const { return FActionList; }

void TContainedAction::SetParentComponent(TComponent* AParent) {
  if (auto* list = dynamic_cast<TCustomActionList*>(AParent)) SetActionList(list);
}

int32_t TContainedAction::Index() const { return FActionList ? FActionList->IndexOf(this) : -1; }

bool TContainedAction::Execute() {
  if (FActionList && FActionList->ExecuteAction(this)) return true;
  return TBasicAction::Execute();
}

bool TContainedAction::Update() {
  if (FActionList && FActionList->UpdateAction(this)) return true;
  return TBasicAction::Update();
}

bool TCustomAction::Execute() {
  // Must come before the check, since updating can change FEnabled.
  Update();
  return FEnabled && TContainedAction::Execute();
}

bool TCustomAction::Update() {
  bool handled = TContainedAction::Update();
  if (!handled && FDisableIfNoHandler) FEnabled = static_cast<bool>(OnExecute);
  return handled;
}
