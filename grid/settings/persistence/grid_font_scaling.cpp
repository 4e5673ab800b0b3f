// The grid scaled with its form: besides what every windowed control scales,
// the fonts of the fixed cells and of the active cell, which are the grid's
// own and follow no parent.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "platform/graphics/font.h"
#include "platform/rtl/math.h"

void TRevUvarorEvur::ChangeScale(int32_t M, int32_t D) {
  TBaseGrid::ChangeScale(M, D);
  if (M == D || IsDesigning()) return;
  Priv->FFixedFont->SetSize(MulDiv(Priv->FFixedFont->Size(), M, D));
  Priv->FActiveCellFont->SetSize(MulDiv(Priv->FActiveCellFont->Size(), M, D));
}
