// The colour of the column-move arrows. A grid in design mode has no arrows:
// it answers clNone and keeps no colour.
#include "grid/companions/arrow_window.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"

TColor TRevUvarorEvur::ArrowColor() const { return Priv->FArrows[arrUp] ? Priv->FArrows[arrUp]->Color() : clNone; }

void TRevUvarorEvur::SetArrowColor(TColor value) {
  for (TArrowWindow* arrow : Priv->FArrows)
    if (arrow) arrow->SetColor(value);
}
