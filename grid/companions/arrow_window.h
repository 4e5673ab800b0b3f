#pragma once
// `TArrowWindow`: one of the four small lime arrows that mark where a moved
// column or row will land. It is a popup window, created hidden and parented
// to the grid, whose window region is the arrow's outline.
#include <array>

#include "platform/ui/controls/containers/panel.h"

enum TArrowDirection : uint8_t { arrUp, arrDown, arrLeft, arrRight };

// The seven outline points (window coordinates) of an arrow window. The
// names say which edge the window sits at: arrLeft points right, arrRight
// points left.
const std::array<TPoint, 7>& ArrowOutline(TArrowDirection Direction);

class TArrowWindow : public TPanel {
 public:
  // The streaming constructor: an arrow pointing up, without parent.
  explicit TArrowWindow(TComponent* AOwner) : TArrowWindow(AOwner, arrUp) {}
  // Parents the window to AOwner when that is a windowed control.
  TArrowWindow(TComponent* AOwner, TArrowDirection Direction);
  TArrowDirection Direction() const { return FDirection; }
  // The panel's settings with the arrow's own starting colour and visibility.
  const TPropertyTable& PublishedProperties() const override;

 protected:
  // The popup style alone.
  void CreateParams(TCreateParams& Params) override;
  // Shapes the new window as the arrow (winding fill).
  void CreateWnd() override;
  // The whole client area in the window's colour.
  void Paint() override;

 private:
  TArrowDirection FDirection;
};
