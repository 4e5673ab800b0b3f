/*
 * Holds pointers to actions it does not own, in the order they joined, and gives its own handlers
 * the first say. Actions join and leave through TContainedAction::SetActionList, which calls back
 * into the private add and remove methods. Shortcut keys and updates walk the same entries.
 */
#include "platform/ui/actions/action_list.h"

#include <algorithm>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"

// Each SetActionList(nullptr) calls back into RemoveAction, which shrinks FActions and so ends the
// loop.
TCustomActionList::~TCustomActionList() {
  // The actions stay with their owners; they only leave the list.
  while (!FActions.empty()) FActions.back()->SetActionList(nullptr);
}

TContainedAction* TCustomActionList::Actions(int32_t Index) const {
  if (Index < 0 || Index >= ActionCount()) throw EListError(Messages::SListIndexError, {Index});
  return FActions[static_cast<size_t>(Index)];
}

int32_t TCustomActionList::IndexOf(const TContainedAction* Action) const {
  auto found = std::find(FActions.begin(), FActions.end(), Action);
  return found == FActions.end() ? -1 : static_cast<int32_t>(found - FActions.begin());
}

void TCustomActionList::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
  for (TContainedAction* action : FActions)
    if (action->Owner() == Root) Proc(action);
}

void TCustomActionList::RemoveAction(TContainedAction* Action) { std::erase(FActions, Action); }

bool TCustomActionList::ExecuteAction(TBasicAction* Action) {
  // Stays false without a handler, so the action goes on to its own handling.
  bool handled = false;
  if (OnExecute) OnExecute(Action, handled);
  return handled;
}

bool TCustomActionList::UpdateAction(TBasicAction* Action) {
  bool handled = false;
  if (OnUpdate) OnUpdate(Action, handled);
  return handled;
}

bool TCustomActionList::IsShortCut(WORD Key, TShiftState Shift) {
  TShortCut shortCut = ::ShortCut(Key, Shift);
  // Actions without a shortcut hold scNone and would otherwise match.
  if (shortCut == scNone) return false;
  // A copy: an action may change the list.
  std::vector<TContainedAction*> actions = FActions;
  for (TContainedAction* action : actions) {
    auto* custom = dynamic_cast<TCustomAction*>(action);
    // The first match decides: if it is disabled, later actions with the same shortcut are not
    // tried.
    if (custom && custom->ShortCut() == shortCut) return custom->Execute();
  }
  return false;
}

void TCustomActionList::UpdateActions() {
  // A copy, because an update handler that changes the list would invalidate the loop's iterators.
  std::vector<TContainedAction*> actions = FActions;
  for (TContainedAction* action : actions) action->Update();
}
