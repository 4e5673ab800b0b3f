// What the extended chart panel draws: the panel frame (shadow, emboss,
// background, back picture, border and bevels) and the zoom rectangle.
#include "chart/canvas/canvas3d.h"
#include "chart/panel/custom_zad_panel_extended.h"
#include "chart/settings/zad_shadow.h"
#include "platform/graphics/colors.h"

void TCustomZadPanelExtended::FillPanelRect(const TRect& Rect, TColor Color, int32_t RoundSize) {
  if ((FPrinting && !DrawPanelWhenPrinting) || Color == clNone) return;
  TCanvas3D* canvas = Canvas();
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(Color);
  canvas->Pen()->SetStyle(psClear);
  if (FGradient && FGradient->Visible()) {
    // Drawing the gradient copies it into the canvas's gradient. The copy
    // itself cannot be drawn: its overlay is copied over it in turn.
    FGradient->Draw(canvas, Rect, RoundSize);
    return;
  }
  canvas->Gradient()->SetVisible(false);
  // A round size below 0 is no rounding, as for the window's shape and the
  // border: the whole rectangle is filled.
  if (RoundSize > 0)
    canvas->RoundRect(Rect, RoundSize, RoundSize);
  else
    canvas->EraseBackground(Rect);
}

void TCustomZadPanelExtended::FillPanelBackground(const TRect& Rect) {
  Canvas()->FrontPlaneBegin();
  FillPanelRect(Rect, Color(), FBorderRound);
  Canvas()->FrontPlaneEnd();
}

void TCustomZadPanelExtended::DrawBackImage(const TRect& Rect, int32_t Z) {
  if (HasBackImage()) FBackImage->Draw(this, Rect, Z);
}

void TCustomZadPanelExtended::DrawPanelShadow(TZadShadow* ShadowObject, bool IsEmboss, TRect& R) {
  if (!ShadowObject->Visible() || ShadowObject->Size() == 0) return;
  FillPanelRect(R, Parent() ? Parent()->Color() : Color(), 0);
  const int32_t h = ShadowObject->HorizSize();
  const int32_t v = ShadowObject->VertSize();
  // The shadow takes its room on the right (bottom) for positive sizes, else
  // on the left (top); the emboss on the opposite edges. Either edge moves by
  // -(2 * size + 1).
  const bool rightEdge = IsEmboss ? h <= 0 : h > 0;
  const bool bottomEdge = IsEmboss ? v <= 0 : v > 0;
  (rightEdge ? R.Right : R.Left) -= 2 * h + 1;
  (bottomEdge ? R.Bottom : R.Top) -= 2 * v + 1;
  ShadowObject->Draw(Canvas(), R, 0, FBorderRound, 0);
  // One pixel back on the side that changed.
  if (IsEmboss) {
    (h > 0 ? ++R.Left : --R.Right);
    (v > 0 ? ++R.Top : --R.Bottom);
  } else {
    (h > 0 ? ++R.Right : --R.Left);
    (v > 0 ? ++R.Bottom : --R.Top);
  }
}

void TCustomZadPanelExtended::DrawPanelFrame(const TRect& Rect) {
  TCanvas3D* canvas = Canvas();
  canvas->BeginGroup(u"Panel", nullptr);
  canvas->FrontPlaneBegin();
  TRect r = Rect;
  DrawPanelShadow(FShadow.get(), false, r);
  DrawPanelShadow(FEmboss.get(), true, r);
  FillPanelBackground(r);
  if (HasBackImage() && !FBackImage->Inside()) DrawBackImage(r, 0);
  DrawPanelBevels(r);
  canvas->FrontPlaneEnd();
  canvas->EndGroup();
}

void TCustomZadPanelExtended::DrawZoomRectangle() {
  TCanvas3D* canvas = Canvas();
  const TColor back = ColorToRGB(GetPanelBackColor()) & 0xFFFFFF;
  const TColor inverse = 0xFFFFFF - back;
  TZadZoomBrush* brush = FZoom->HasBrush() ? FZoom->Brush() : nullptr;
  if (brush)
    SetBrushCanvas(inverse ^ (ColorToRGB(brush->Color()) & 0xFFFFFF), brush, back);
  else
    canvas->Brush()->SetStyle(bsClear);
  TZadZoomPen* pen = FZoom->Pen();
  pen->SetMode(pmNotXor);
  canvas->AssignVisiblePenColor(pen, inverse ^ (ColorToRGB(pen->Color()) & 0xFFFFFF));
  if (!brush || brush->Style() == bsClear) canvas->SetBackMode(cbmTransparent);
  canvas->Rectangle(FZoom->X0, FZoom->Y0, FZoom->X1, FZoom->Y1);
  // Drawn on the window during a drag, the rectangle is not in the kept
  // picture (or an older one is): showing that picture again would hide the
  // rectangle, and the next inverting draw would leave one behind. The next
  // paint draws the chart afresh instead, with the rectangle while the drag
  // is on. Within a paint the shown image becomes the kept one again.
  canvas->Invalidate();
}
