// Small properties of the grid beside its cells: the cursor it goes back to,
// the application's hint window class, and the style gradient colours.
#include "grid/companions/html_hint_window.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "platform/ui/components/application.h"

void TRevUvarorEvur::SetCursor(TCursor value) {
  TBaseGrid::SetCursor(value);
  Priv->FOldCursor = value;
}

void TRevUvarorEvur::SetUseHTMLHints(bool value) {
  Priv->FUseHTMLHints = value;
  // Every hint of the application is shown in the window this makes.
  if (value)
    Application()->SetHintWindowClass([](TComponent* owner) -> THintWindow* { return new THTMLHintWindow(owner); });
  else
    Application()->SetHintWindowClass([](TComponent* owner) { return new THintWindow(owner); });
}

void TRevUvarorEvur::SetZUVGradient(TFixedGradientColor Which, TColor Value) {
  Priv->FFixedGradientColors[Which] = ColorToRGB(Value);
  Invalidate();
}
