#pragma once
// `TGridFocusWindow`: the translucent frame shown around the cell being
// edited when the focus helper is on. It is a disabled, topmost tool window
// owned by its grid's form that never takes the activation; it starts empty
// (0 x 0) in red, and the focus frame gives it its picture as a layered
// window.
#include "platform/ui/components/custom_control.h"

class TGridFocusWindow : public TCustomControl {
 public:
  explicit TGridFocusWindow(TComponent* AOwner);

 protected:
  void CreateParams(TCreateParams& Params) override;
  // Once layered, the window shows the picture it was given whole: erasing
  // and painting leave it alone.
  void Dispatch(TMessage& Message) override;
};
