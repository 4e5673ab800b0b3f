// The colour of the column-move arrows. A grid in design mode has no arrows:
// it answers clNone and keeps no colour.
#include "grid/companions/arrow_window.h"
#include "grid/control/core/grid_control.h"

TColor TRevUvarorEvur::ArrowColor() const { return FArrows[arrUp] ? FArrows[arrUp]->Color() : clNone; }

void TRevUvarorEvur::SetArrowColor(TColor value) {
  for (TArrowWindow* arrow : FArrows)
    if (arrow) arrow->SetColor(value);
}
