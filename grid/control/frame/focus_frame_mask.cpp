/*
 * Blurs a rounded ring into one bitmap, fills another with the frame colour and merges the two
 * into the mask.
 */
#include "grid/control/frame/focus_frame_mask.h"

#include <algorithm>

#include "grid/companions/mask_blur.h"

namespace {

constexpr int32_t kPenWidth = 4;
constexpr int32_t kCorner = 5;
constexpr float kBlurRadius = 3.0f;

}  // namespace

void DrawFocusFrameMask(TGridAlphaMask& Mask, int32_t Width, int32_t Height) {
  Mask.Opacity = FocusFrameOpacity;
  // Negative sizes count as zero, and an empty frame only resizes the mask, with nothing drawn or
  // merged.
  Width = std::max(Width, 0), Height = std::max(Height, 0);
  if (Width == 0 || Height == 0) {
    Mask.SetSize(Width, Height);
    return;
  }
  TBitmap ring;
  DrawRoundRectMask(ring, Width, Height, kBlurRadius, kCorner, kPenWidth);
  TBitmap colour;
  colour.SetPixelFormat(pf24bit);
  colour.SetSize(Width, Height);
  colour.Canvas()->Brush()->SetColor(FocusFrameColor);
  colour.Canvas()->FillRect({0, 0, Width, Height});
  Mask.MergeMask(ring, colour, 0xFFFF);
}
