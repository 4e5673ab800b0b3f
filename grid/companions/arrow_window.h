#pragma once
// `TArrowWindow`: one of the four small lime arrows that mark where a moved
// column or row will land. It is created hidden, parented to the grid; the
// arrow-shaped window region comes with column moving.
#include "platform/ui/controls/containers/panel.h"

enum TArrowDirection : uint8_t { arrUp, arrDown, arrLeft, arrRight };

class TArrowWindow : public TPanel {
 public:
  // The streaming constructor: an arrow pointing up, without parent.
  explicit TArrowWindow(TComponent* AOwner) : TArrowWindow(AOwner, arrUp) {}
  // Parents the window to AOwner when that is a windowed control.
  TArrowWindow(TComponent* AOwner, TArrowDirection Direction);
  TArrowDirection Direction() const { return FDirection; }

 private:
  TArrowDirection FDirection;
};
