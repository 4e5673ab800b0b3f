#pragma once
// Actions: commands shared by menu items, buttons and shortcut keys.
//
// Execute first updates the action and does nothing when it is disabled.
// Then the first of these takes it: the action list's OnExecute, the
// action's own OnExecute, and a target the action handles (the focused
// control, the active form, the main form) — the standard actions act on
// their target. Update asks the same way (OnUpdate of the list, of the
// action, the target); when nobody answers and DisableIfNoHandler is on (the
// default), the action is enabled exactly when it has an OnExecute.
#include "platform/rtl/component.h"
#include "platform/ui/components/popup_menu.h"

class TCustomActionList;

class TBasicAction : public TComponent {
 public:
  explicit TBasicAction(TComponent* AOwner) : TComponent(AOwner) {}

  // True when someone took the action.
  virtual bool Execute();
  virtual bool Update();
  // Whether the action can act on a target, and acting on it.
  virtual bool HandlesTarget(TObject* Target);
  virtual void ExecuteTarget(TObject* Target);
  virtual void UpdateTarget(TObject* Target);

  TNotifyEvent OnExecute;
  TNotifyEvent OnUpdate;
};

class TContainedAction : public TBasicAction {
 public:
  explicit TContainedAction(TComponent* AOwner) : TBasicAction(AOwner) {}
  ~TContainedAction() override;

  TCustomActionList* ActionList() const { return FActionList; }
  // Moves the action into a list (nullptr takes it out).
  void SetActionList(TCustomActionList* value);
  const String& Category() const { return FCategory; }
  void SetCategory(const String& value) { FCategory = value; }
  int32_t Index() const;

  bool Execute() override;
  bool Update() override;

  // Streaming writes an action under its list and reads it into the list it
  // was written under.
  TComponent* GetParentComponent() const override;
  bool HasParent() const override { return FActionList != nullptr; }

 protected:
  void SetParentComponent(TComponent* AParent) override;

 private:
  TCustomActionList* FActionList = nullptr;
  String FCategory;
};

class TCustomAction : public TContainedAction {
 public:
  explicit TCustomAction(TComponent* AOwner) : TContainedAction(AOwner) {}

  const String& Caption() const { return FCaption; }
  void SetCaption(const String& value) { FCaption = value; }
  bool Checked() const { return FChecked; }
  void SetChecked(bool value) { FChecked = value; }
  // Checked actions of one group other than 0 are exclusive in their clients.
  int32_t GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int32_t value) { FGroupIndex = value; }
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool value) { FEnabled = value; }
  bool Visible() const { return FVisible; }
  void SetVisible(bool value) { FVisible = value; }
  const String& Hint() const { return FHint; }
  void SetHint(const String& value) { FHint = value; }
  int32_t ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int32_t value) { FImageIndex = value; }
  TShortCut ShortCut() const { return FShortCut; }
  void SetShortCut(TShortCut value) { FShortCut = value; }
  bool DisableIfNoHandler() const { return FDisableIfNoHandler; }
  void SetDisableIfNoHandler(bool value) { FDisableIfNoHandler = value; }

  bool Execute() override;
  bool Update() override;

 private:
  String FCaption;
  String FHint;
  bool FChecked = false;
  bool FEnabled = true;
  bool FVisible = true;
  int32_t FImageIndex = -1;
  int32_t FGroupIndex = 0;
  TShortCut FShortCut = scNone;
  bool FDisableIfNoHandler = true;
};

class TAction : public TCustomAction {
 public:
  explicit TAction(TComponent* AOwner) : TCustomAction(AOwner) {}

  const TPropertyTable& PublishedProperties() const override;
};
