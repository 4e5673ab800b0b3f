#pragma once
// `TDazCustomColorSelectorPanel`: the base of the colour panels a colour
// picker hosts. The cube and the spectrum report every mouse release through
// OnShouldHide, so that a host may close around them.
#include "platform/ui/components/custom_control.h"

class TDazCustomColorSelectorPanel : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;

  TNotifyEvent OnShouldHide;

 protected:
  void DoShouldHide() {
    if (OnShouldHide) OnShouldHide(this);
  }
};
