// The colour of the column-move arrows. A grid in design mode has no arrows:
// it answers clNone and keeps no colour.
#include "grid/companions/arrow_window.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"

TColor TRevUvarorEvur::ArrowColor() const {
  const TArrowWindow* up = Priv->FMoveFeedback.Arrow(arrUp);
  return up ? up->Color() : clNone;
}

void TRevUvarorEvur::SetArrowColor(TColor value) {
  for (TArrowDirection direction : {arrUp, arrDown, arrLeft, arrRight})
    if (TArrowWindow* arrow = Priv->FMoveFeedback.Arrow(direction)) arrow->SetColor(value);
}
