#include "grid/companions/focus_window.h"

TGridFocusWindow::TGridFocusWindow(TComponent* AOwner) : TCustomControl(AOwner) {
  SetBounds(Left(), Top(), 0, 0);
  SetColor(clRed);
}
