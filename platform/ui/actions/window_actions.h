#pragma once
// The standard window actions: they act on an MDI parent form (the active
// form or the main form) and are enabled while it has MDI children.
#include "platform/ui/actions/action.h"

class TCustomForm;

class TWindowAction : public TAction {
 public:
  explicit TWindowAction(TComponent* AOwner) : TAction(AOwner) {}
  bool HandlesTarget(TObject* Target) override;
  void UpdateTarget(TObject* Target) override;

 protected:
  static TCustomForm* Form(TObject* Target);
};

// Overlapping children, each one caption lower and further right.
class TWindowCascade : public TWindowAction {
 public:
  using TWindowAction::TWindowAction;
  void ExecuteTarget(TObject* Target) override;
};

// The children side by side, filling the client area.
class TWindowTileVertical : public TWindowAction {
 public:
  using TWindowAction::TWindowAction;
  void ExecuteTarget(TObject* Target) override;
};

// The minimized children in a row along the bottom.
class TWindowArrange : public TWindowAction {
 public:
  using TWindowAction::TWindowAction;
  void ExecuteTarget(TObject* Target) override;
};

class TWindowMinimizeAll : public TWindowAction {
 public:
  using TWindowAction::TWindowAction;
  void ExecuteTarget(TObject* Target) override;
};

// Closes the active child.
class TWindowClose : public TWindowAction {
 public:
  using TWindowAction::TWindowAction;
  void ExecuteTarget(TObject* Target) override;
};
