// The selection listener: one counted reference, told of each move of the
// current cell by the selection test.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"

void TRevUvarorEvur::RegisterSelListener(ITRevUvarorEvurSelect* AListener) { Priv->FSelListener = AListener; }

void TRevUvarorEvur::UnRegisterSelListener(ITRevUvarorEvurSelect* /*AListener*/) { Priv->FSelListener.Reset(); }
