#pragma once
// `TGridFocusWindow`: the translucent frame shown around the cell being
// edited when the focus helper is on. It starts empty (0 x 0) and red; its
// popup window and blurred mask come with the focus frame's painting.
#include "platform/ui/custom_control.h"

class TGridFocusWindow : public TCustomControl {
 public:
  explicit TGridFocusWindow(TComponent* AOwner);
};
