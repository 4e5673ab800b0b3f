#include "grid/companions/arrow_window.h"

TArrowWindow::TArrowWindow(TComponent* AOwner, TArrowDirection Direction) : TPanel(AOwner), FDirection(Direction) {
  SetColor(clLime);
  SetVisible(false);
  if (auto* parent = dynamic_cast<TWinControl*>(AOwner)) SetParent(parent);
}
