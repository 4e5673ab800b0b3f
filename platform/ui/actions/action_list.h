#pragma once
// `TCustomActionList` and `TActionList`: the actions of a form. A list owned
// by a form takes the form's shortcut keys: the first action with that
// shortcut is executed, and the key counts as taken when the action ran (a
// disabled action leaves the key to the focused control). Visible forms
// update their lists' actions whenever the program idles.
#include <vector>

#include "platform/ui/actions/action.h"
#include "platform/ui/components/form.h"

using TActionEvent = std::function<void(TBasicAction* Action, bool& Handled)>;

class TCustomActionList : public TComponent, public TFormActions {
 public:
  explicit TCustomActionList(TComponent* AOwner) : TComponent(AOwner) {}
  ~TCustomActionList() override;

  int32_t ActionCount() const { return static_cast<int32_t>(FActions.size()); }
  TContainedAction* Actions(int32_t Index) const;
  int32_t IndexOf(const TContainedAction* Action) const;

  // The list's own handling of an action; true when OnExecute/OnUpdate took it.
  bool ExecuteAction(TBasicAction* Action);
  bool UpdateAction(TBasicAction* Action);

  bool IsShortCut(WORD Key, TShiftState Shift) override;
  void UpdateActions() override;

  // Streaming: the actions that root owns, in the list's order.
  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;

  TActionEvent OnExecute;
  TActionEvent OnUpdate;

 private:
  friend class TContainedAction;
  void AddAction(TContainedAction* Action) { FActions.push_back(Action); }
  void RemoveAction(TContainedAction* Action);

  std::vector<TContainedAction*> FActions;
};

class TActionList : public TCustomActionList {
 public:
  explicit TActionList(TComponent* AOwner) : TCustomActionList(AOwner) {}
};
