// The selection listener: one counted reference, told of each move of the
// current cell by the selection test.
#include "grid/control/core/grid_control.h"

void TRevUvarorEvur::RegisterSelListener(ITRevUvarorEvurSelect* AListener) { FSelListener = AListener; }

void TRevUvarorEvur::UnRegisterSelListener(ITRevUvarorEvurSelect* /*AListener*/) { FSelListener.Reset(); }
