#pragma once
// `TGridFocusWindow`: the translucent frame shown around the cell being
// edited when the focus helper is on. It is a never-activated top-level
// window owned by its grid's form; it starts empty (0 x 0), and the focus
// frame gives it its picture as a layered window.
#include "platform/ui/custom_control.h"

class TGridFocusWindow : public TCustomControl {
 public:
  explicit TGridFocusWindow(TComponent* AOwner);

 protected:
  void CreateParams(TCreateParams& Params) override;
  // The picture comes whole from the layered-window update: the window
  // itself paints nothing over it.
  void Dispatch(TMessage& Message) override;
};
