/*
 * Makes a drawing translucent after the fact: the pixels under a rectangle are copied first, the
 * caller draws opaquely, and the copy is then mixed back over the result. SetRectangle has to run
 * before the drawing and DoBlend after it. Both find the pixels through PixelsDC, and the mixing
 * uses the system's AlphaBlend or, without it, a loop over the rows.
 */
#include "chart/canvas/zad_blend.h"

#include <algorithm>

#include "chart/canvas/canvas_utils.h"
#include "chart/canvas/system_entry_points.h"
#include "chart/canvas/zad_canvas3d.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/gdi_blits.h"
#include "platform/rtl/math.h"

namespace {

// Where the canvas's pixels are: its off-screen bitmap while it draws into
// it, otherwise the canvas it draws on.
HDC PixelsDC(TZadCanvas* canvas) {
  auto* gdi = dynamic_cast<TZadCanvas3D*>(canvas);
  if (gdi && gdi->DrawingBitmap()) return gdi->DrawingBitmap()->Canvas()->Handle();
  return canvas->ReferenceCanvas()->Handle();
}

// Each channel of the destination moves towards the copy by alpha / 255 of
// the difference, on 24-bit rows.
void MixPerPixel(HDC dc, const TRect& r, TBitmap& copy, uint8_t alpha) {
  const int32_t width = r.Right - r.Left;
  const int32_t height = r.Bottom - r.Top;
  TBitmap work(width, height);
  BitBlt(work.Canvas()->Handle(), 0, 0, width, height, dc, r.Left, r.Top, SRCCOPY);
  // Both bitmaps need three bytes per pixel, because the loop below walks the rows as plain
  // channel bytes.
  work.SetPixelFormat(pf24bit);
  copy.SetPixelFormat(pf24bit);
  for (int32_t y = 0; y < height; ++y) {
    auto* target = static_cast<uint8_t*>(work.ScanLine(y));
    const auto* old = static_cast<const uint8_t*>(copy.ScanLine(y));
    // With a new value of 200, an old one of 100 and alpha 128, the step is -100 * 128 / 255 =
    // -50, giving 150. Alpha 255 gives exactly the old value and 0 keeps the new one.
    for (int32_t i = 0; i < width * 3; ++i)
      target[i] = static_cast<uint8_t>(target[i] + (old[i] - target[i]) * alpha / 255);
  }
  BitBlt(dc, r.Left, r.Top, width, height, work.Canvas()->Handle(), 0, 0, SRCCOPY);
}

}  // namespace

TZadBlend::TZadBlend(TZadCanvas* ACanvas, const TRect& R) : FCanvas(ACanvas) {
  if (FCanvas) SetRectangle(R);
}

TZadBlend::~TZadBlend() = default;

void TZadBlend::SetRectangle(const TRect& R) {
  TRect r = OrderedRect(R);
  r.Left = std::max(r.Left, 0);
  r.Top = std::max(r.Top, 0);
  r.Right = std::max(r.Right, 0);
  r.Bottom = std::max(r.Bottom, 0);
  // Widening comes before the limit to the bounds, so a rectangle outside the canvas stays
  // invalid: 500..600 on a canvas 400 wide becomes 500..400.
  if (r.Right == r.Left) ++r.Right;
  if (r.Bottom == r.Top) ++r.Bottom;
  r.Right = std::min(r.Right, FCanvas->Bounds().Right);
  r.Bottom = std::min(r.Bottom, FCanvas->Bounds().Bottom);
  FRect = r;
  IValidSize = r.Right - r.Left > 0 && r.Bottom - r.Top > 0;
  if (!IValidSize) return;
  FBitmap = std::make_unique<TBitmap>(r.Right - r.Left, r.Bottom - r.Top);
  FBitmap->SetPixelFormat(pf24bit);
  BitBlt(FBitmap->Canvas()->Handle(), 0, 0, FBitmap->Width(), FBitmap->Height(), PixelsDC(FCanvas), r.Left, r.Top,
         SRCCOPY);
}

void TZadBlend::DoBlend(TZadTransparency Transparency) {
  // A blend without a canvas never took a rectangle: nothing to mix.
  if (!IValidSize || FCanvas->Metafiling()) return;
  const int32_t savedAlign = FCanvas->TextAlign();
  // Alpha is the weight of the old pixels, since the copy is the source of the mix: Transparency
  // 40 gives 255 - 153 = 102, which is 40 percent of 255.
  const auto alpha = static_cast<uint8_t>(255 - Round((100 - Transparency) * 2.55));
  HDC dc = PixelsDC(FCanvas);
  if (const TAlphaBlendFunction alphaBlend = AlphaBlendEntry()) {
    BLENDFUNCTION blend;
    blend.SourceConstantAlpha = alpha;
    alphaBlend(dc, FRect.Left, FRect.Top, FBitmap->Width(), FBitmap->Height(), FBitmap->Canvas()->Handle(), 0, 0,
               FBitmap->Width(), FBitmap->Height(), blend);
  } else {
    MixPerPixel(dc, FRect, *FBitmap, alpha);
  }
  // AssignFont also sets the character spacing on the device context again, and the alignment
  // follows it.
  if (FCanvas->TextAlign() != savedAlign) {
    if (FCanvas->AppliedFont()) FCanvas->AssignFont(FCanvas->AppliedFont());
    FCanvas->SetTextAlign(savedAlign);
  }
}
