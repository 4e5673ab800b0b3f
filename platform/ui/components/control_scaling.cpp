// Scaling controls by M/D: the step a form takes when its controls were laid
// out for another text size. Edges are scaled, not sizes, so that controls
// that touched each other still touch.
#include "platform/graphics/font.h"
#include "platform/rtl/math.h"
#include "platform/ui/components/win_control.h"

void TControl::ScaleBy(int32_t M, int32_t D) {
  if (M <= 0 || D <= 0 || M == D) return;
  const int32_t left = FLeft, top = FTop;
  ChangeScale(M, D);
  SetBounds(left, top, FWidth, FHeight);
}

void TControl::ChangeScale(int32_t M, int32_t D) {
  const int32_t left = MulDiv(FLeft, M, D), top = MulDiv(FTop, M, D);
  SetBounds(left, top, MulDiv(FLeft + FWidth, M, D) - left, MulDiv(FTop + FHeight, M, D) - top);
  if (!FParentFont) FFont->SetSize(MulDiv(FFont->Size(), M, D));
}

void TWinControl::ChangeScale(int32_t M, int32_t D) {
  DisableAlign();
  for (int32_t i = 0; i < ControlCount(); ++i) Controls(i)->ChangeScale(M, D);
  TControl::ChangeScale(M, D);
  EnableAlign();
}
