// One repaint of the chart panel: the canvas's window, the chart rectangle
// inside margins, frame, shadow and emboss, the content hook and the image;
// the border line and the bevels.
#include <cstdlib>

#include "chart/canvas/view3d_options.h"
#include "chart/canvas/zad_canvas3d.h"
#include "chart/panel/custom_zad_panel.h"
#include "chart/settings/chart_brush.h"
#include "chart/settings/chart_pen.h"
#include "chart/settings/zad_shadow.h"
#include "chart/utils/debug_paint.h"
#include "platform/graphics/device_context.h"
#include "platform/rtl/scope_exit.h"
#include "platform/ui/windowing/input.h"

// Repaints the panel, either by showing the canvas's stored image again or, when ReDrawBitmap
// returns false, by a full drawing. The full drawing passes its results on through members:
// InitWindow yields FChartBounds, the margins turn that into ChartRect, and ReCalcWidthHeight
// repairs ChartRect and derives the size and centre from it. Each step reads what the one before
// it stored, so their order is fixed and all of them precede DrawChartContent. The bevel code
// works separately on its own copy of a rectangle, moving inwards from the border line.
void TCustomZadPanel::Paint() {
  // PrintPartialCanvas sets FPrinting while InternalCanvas draws for the printer, so a paint that
  // arrives then is dropped. PrintRect invalidates the panel afterwards.
  if (FPrinting) return;
  if (!InternalCanvas->ReDrawBitmap()) Draw();
}

void TCustomZadPanel::Draw() { Draw(WindowCanvas(), GetRectangle()); }

// Without a parent the stored Width and Height are used, from 0,0, so exports still have a size to
// work with.
TRect TCustomZadPanel::GetRectangle() { return Parent() ? ClientRect() : TRect{0, 0, Width(), Height()}; }

void TCustomZadPanel::Draw(TCanvas* UserCanvas, const TRect& UserRect) {
  // ApplyChartMargins overwrites ChartRect in every drawing, so a custom rectangle is saved here
  // first. It is taken only while the cache is empty; later drawings reuse the cached one.
  if (FCustomChartRect && IsRectEmpty(ICachedChartRect)) ICachedChartRect = ChartRect;
  FChartBounds = InternalCanvas->InitWindow(UserCanvas, FView3DOptions.get(), Color(), FView3D, UserRect);
  ApplyChartMargins();
  if (FCustomChartRect) {
    ChartRect = ICachedChartRect;
    // On a page the bounds need not start at 0,0. The cached rectangle is moved by their corner
    // but not scaled.
    if (FPrinting) OffsetRect(ChartRect, FChartBounds.Left, FChartBounds.Top);
  }
  ReCalcWidthHeight();
  {
    // A drawing that fails part way leaves the canvas at its defaults, as a
    // finished one does: the fonts it applied may go before the next one.
    const TScopeExit resetOnFailure([this] { InternalCanvas->ResetState(); }, TScopeEnd::OnFailure);
    DrawChartContent(FChartBounds);
  }
  if (DebugPaint) DebugPaint->Draw(InternalCanvas);
  InternalCanvas->ShowImage(UserCanvas, RestingCanvas(), UserRect);
}

// Pixels taken from each side before the margins: with a border width of 2, two bevels of 1 and a
// visible border pen of 3, the result is 7.
int32_t TCustomZadPanel::FrameWidth() const {
  int32_t width = FBorderWidth;
  if (BevelInner() != bvNone) width += BevelWidth();
  if (BevelOuter() != bvNone) width += BevelWidth();
  if (FBorder->Visible()) width += FBorder->Width();
  return width;
}

int32_t TCustomZadPanel::MarginToPixels(int32_t Margin, int32_t Extent) const {
  if (FMarginUnits == muPixels) return Margin;
  // A percentage of the extent, truncated: 3 of 640 gives 1920 / 100 = 19. The product is formed
  // in 64 bits so that a large extent cannot overflow it.
  return static_cast<int32_t>(static_cast<int64_t>(Margin) * Extent / 100);
}

// With bounds 0 to 400, a frame of 2 and margins of 3 percent, Left becomes 0 + 2 + 12 = 14 and
// Right 400 - 2 - 12 = 386. Large margins can leave the edges crossed; ReCalcWidthHeight deals
// with that afterwards.
void TCustomZadPanel::ApplyChartMargins() {
  const TRect& b = FChartBounds;
  const int32_t frame = FrameWidth();
  const int32_t width = b.Right - b.Left;
  const int32_t height = b.Bottom - b.Top;
  ChartRect = {b.Left + frame + MarginToPixels(FMargins.Left, width),
               b.Top + frame + MarginToPixels(FMargins.Top, height),
               b.Right - frame - MarginToPixels(FMargins.Right, width),
               b.Bottom - frame - MarginToPixels(FMargins.Bottom, height)};
  // Room for the panel's shadow on the side it falls to.
  if (FShadow->Visible()) {
    // The sign picks the side: a size of 3 takes 6 pixels off the right, -3 takes 6 off the left,
    // and 0 falls into the else branch and changes nothing.
    const int32_t h = FShadow->HorizSize(), v = FShadow->VertSize();
    if (h > 0)
      ChartRect.Right -= 2 * h;
    else
      ChartRect.Left += 2 * std::abs(h);
    if (v > 0)
      ChartRect.Bottom -= 2 * v;
    else
      ChartRect.Top += 2 * std::abs(v);
  }
  // The emboss acts on the opposite edges.
  if (FEmboss->Visible()) {
    const int32_t h = FEmboss->HorizSize(), v = FEmboss->VertSize();
    if (h > 0)
      ChartRect.Left -= 2 * h;
    else
      ChartRect.Right += 2 * std::abs(h);
    if (v > 0)
      ChartRect.Top -= 2 * v;
    else
      ChartRect.Bottom += 2 * std::abs(v);
  }
}

// Left and Top are corrected first because Right and Bottom are compared with them. Crossed edges
// such as Left 50 and Right 40 become 50 and 51, a width of 1; equal edges stay as they are and
// give 0.
void TCustomZadPanel::ReCalcWidthHeight() {
  if (ChartRect.Left < FChartBounds.Left) ChartRect.Left = FChartBounds.Left;
  if (ChartRect.Top < FChartBounds.Top) ChartRect.Top = FChartBounds.Top;
  if (ChartRect.Right < ChartRect.Left) ChartRect.Right = ChartRect.Left + 1;
  if (ChartRect.Bottom < ChartRect.Top) ChartRect.Bottom = ChartRect.Top + 1;
  FChartWidth = ChartRect.Right - ChartRect.Left;
  FChartHeight = ChartRect.Bottom - ChartRect.Top;
  FChartXCenter = (ChartRect.Left + ChartRect.Right) / 2;
  FChartYCenter = (ChartRect.Top + ChartRect.Bottom) / 2;
}

void TCustomZadPanel::DrawBevel(TCanvas3D* ACanvas, TPanelBevel Bevel, TRect& R, int32_t RoundSize, int32_t Width) {
  if (Bevel == bvNone) return;
  // No bevel is wider than half the rectangle: a request for 5 in a rectangle 6 high gives 3.
  Width = std::min({Width, (R.Bottom - R.Top) / 2, (R.Right - R.Left) / 2, BevelWidth()});
  const TColor shadow = clBtnShadow, highlight = clBtnHighlight;
  // Lowered puts the shadow at the top left, raised at the bottom right; other bevels get the
  // highlight on both sides. The rounded branch below uses topLeft alone.
  const TColor topLeft = Bevel == bvLowered ? shadow : highlight;
  const TColor bottomRight = Bevel == bvRaised ? shadow : highlight;
  if (RoundSize <= 0) {
    ACanvas->Frame3D(R, topLeft, bottomRight, Width);
    return;
  }
  ACanvas->Pen()->SetColor(topLeft);
  InflateRect(R, -1, -1);
  ACanvas->RoundRect(R, RoundSize, RoundSize);
  // R is the caller's rectangle, so what is drawn next nests inside. With the 1 taken above, each
  // side has moved in by Width + 1.
  InflateRect(R, -Width, -Width);
}

void TCustomZadPanel::DrawPanelBevels(TRect Rect) {
  TCanvas3D* canvas = InternalCanvas;
  canvas->FrontPlaneBegin();
  canvas->Brush()->SetStyle(bsClear);
  if (FBorder->Visible()) {
    int32_t inset = 0;
    if (FBorder->SmallDots()) {
      inset = 1;
    } else if (FBorder->Width() > 1) {
      // A wide pen straddles its line, so the line moves in to keep the stroke inside Rect. Width
      // 4 gives half 1 and odd 1: left and top move by 2, right and bottom by 1. Width 5 moves all
      // four by 2.
      const int32_t half = (FBorder->Width() - 1) / 2;
      const int32_t odd = (FBorder->Width() - 1) % 2;
      Rect.Left += half + odd;
      Rect.Top += half + odd;
      Rect.Right -= half;
      Rect.Bottom -= half;
      inset = half;
    }
    canvas->AssignVisiblePenColor(FBorder.get(), FBorder->Color());
    if (FBorderRound <= 0) {
      canvas->Rectangle(Rect);
      if (!FBorder->SmallDots()) ++inset;
    } else {
      --Rect.Right;
      --Rect.Bottom;
      canvas->RoundRect(Rect, FBorderRound, FBorderRound);
    }
    InflateRect(Rect, -inset, -inset);
  }
  // Only the bevels and the band between them depend on this switch; the border line above is
  // printed either way.
  if (!FPrinting || DrawPanelWhenPrinting) {
    // The border may have left a wide or dotted pen selected, which the rounded bevel would
    // otherwise inherit.
    canvas->Pen()->SetStyle(psSolid);
    canvas->Pen()->SetWidth(1);
    canvas->Pen()->SetMode(pmCopy);
    DrawBevel(canvas, BevelOuter(), Rect, FBorderRound, BevelWidth());
    if (FBorderWidth > 0) canvas->Frame3D(Rect, Color(), Color(), FBorderWidth);
    DrawBevel(canvas, BevelInner(), Rect, FBorderRound, BevelWidth());
  }
  canvas->FrontPlaneEnd();
}

TPoint TCustomZadPanel::GetCursorPos() { return ScreenToClient(GetCursorPosition()); }

void TCustomZadPanel::SetBrushCanvas(TColor AColor, TChartBrush* ABrush, TColor ABackColor) {
  // A pattern in the colour of its own background would not show, so it turns black, or white on
  // black.
  if (ABrush->Style() != bsSolid && AColor == ABackColor) AColor = ABackColor == clBlack ? clWhite : clBlack;
  InternalCanvas->AssignBrush(ABrush, AColor, ABackColor);
}

bool TCustomZadPanel::IsScreenHighColor() {
  if (InternalCanvas->SupportsFullRotation()) return true;
  HDC dc = InternalCanvas->Handle();
  // Bits per pixel times planes: 16 x 1 passes, 8 x 1 does not.
  return GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES) > 14;
}

// On the screen clipping is allowed unless the canvas supports full rotation. Printing also sets
// the metafiling flag, and then either of the two switches is enough.
bool TCustomZadPanel::CanClip() {
  if (InternalCanvas->SupportsFullRotation()) return false;
  const bool metafiling = InternalCanvas->Metafiling();
  if (!FPrinting && !metafiling) return true;
  return (FPrinting && ClipWhenPrinting) || (metafiling && ClipWhenMetafiling);
}
