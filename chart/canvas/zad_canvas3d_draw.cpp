// The GDI chart canvas's device-context state and 2D primitives. A filled
// shape with a visible canvas gradient paints the gradient first, limited to
// the shape, then draws its outline with a clear brush.
#include "chart/canvas/canvas_utils.h"
#include "chart/canvas/smooth_shadow.h"
#include "chart/settings/zad_shadow.h"
#include "chart/canvas/system_entry_points.h"
#include "chart/canvas/zad_canvas3d.h"
#include "chart/settings/zad_gradient.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/gdi_shapes.h"
#include "platform/graphics/gdi_paths.h"

// Passes the chart's 2D drawing on to GDI. State such as text alignment goes straight to the
// canvas handle, while lines and shapes take their context from ShapeDC, which first has the
// canvas's pen and brush made ready. HasGradientFill decides for each closed shape whether GDI
// fills it or FillGradient does. The 3D pixel calls project their point and then reuse the 2D
// calls.
HDC TZadCanvas3D::Handle() { return FCanvas->Handle(); }
HDC TZadCanvas3D::ShapeDC() {
  HDC dc = FCanvas->PenAndBrushHandle();
  // The DC brush is selected after PenAndBrushHandle, so that it is the one in force for the shape
  // whatever brush that call selected.
  if (IDCBrushActive) SelectObject(dc, GetStockObject(DC_BRUSH));
  return dc;
}
TColor TZadCanvas3D::BackColor() { return static_cast<TColor>(GetBkColor(Handle())); }
// GDI takes plain RGB values, so a system colour has to be resolved first.
void TZadCanvas3D::SetBackColor(TColor Value) { SetBkColor(Handle(), static_cast<COLORREF>(ColorToRGB(Value))); }
TCanvasBackMode TZadCanvas3D::BackMode() { return static_cast<TCanvasBackMode>(GetBkMode(Handle())); }
void TZadCanvas3D::SetBackMode(TCanvasBackMode Value) { SetBkMode(Handle(), Value); }
int32_t TZadCanvas3D::TextAlign() { return static_cast<int32_t>(GetTextAlign(Handle())); }
// Without the :: the name would find this method itself, which hides the GDI function.
void TZadCanvas3D::SetTextAlign(int32_t Value) { ::SetTextAlign(Handle(), static_cast<uint32_t>(Value)); }
TColor TZadCanvas3D::GetPixel(int32_t x, int32_t y) { return FCanvas->Pixels(x, y); }
void TZadCanvas3D::SetPixel(int32_t X, int32_t Y, TColor Value) { FCanvas->SetPixels(X, Y, ColorToRGB(Value)); }
void TZadCanvas3D::MoveTo(int32_t X, int32_t Y) { MoveToEx(Handle(), X, Y, nullptr); }
void TZadCanvas3D::LineTo(int32_t X, int32_t Y) { ::LineTo(ShapeDC(), X, Y); }

// The context is fetched once here, so QuickLineTo can draw many segments without going through
// ShapeDC for each. Passing false clears it, and QuickLineTo then does nothing.
void TZadCanvas3D::SetQuickLines(bool Enable) { IFastLine = Enable ? ShapeDC() : nullptr; }

void TZadCanvas3D::QuickLineTo(int32_t X, int32_t Y) {
  if (IFastLine) ::LineTo(IFastLine, X, Y);
}

bool TZadCanvas3D::UseDCBrush() {
  // False tells the caller that the system has no such call and that nothing was changed. On
  // success the flag makes ShapeDC select the DC brush again for each later shape.
  if (!SetDCBrushColorEntry()) return false;
  SelectObject(Handle(), GetStockObject(DC_BRUSH));
  IDCBrushActive = true;
  return true;
}

void TZadCanvas3D::Draw(int32_t X, int32_t Y, TGraphic* Graphic) {
  if (Graphic && !Graphic->Empty()) FCanvas->Draw(X, Y, Graphic);
}

void TZadCanvas3D::StretchDraw(const TRect& Rect, TGraphic* Graphic) {
  if (Graphic) FCanvas->StretchDraw(Rect, Graphic);
}

TColor TZadCanvas3D::GetPixel3D(int32_t X, int32_t Y, int32_t Z) {
  const TPoint p = Calculate3DPosition(X, Y, Z);
  return GetPixel(p.x, p.y);
}

void TZadCanvas3D::PaintShadow(TZadShadow* Shadow, const TRect& Rect, bool IsEllipse, int32_t RoundSize,
                               const TPointArray& Points, int32_t DonutPercent, double Z) {
  // The smooth shadow needs the off-screen bitmap as its drawing target. In a metafile, or when
  // drawing goes straight to another canvas, the base class paints the shadow instead.
  if (Shadow->Smooth() && !FMetafiling && DrawingBitmap()) {
    DrawSmoothShadow(*Shadow, *this, {Rect, IsEllipse, RoundSize, Points, DonutPercent});
    return;
  }
  TCanvas3D::PaintShadow(Shadow, Rect, IsEllipse, RoundSize, Points, DonutPercent, Z);
}

void TZadCanvas3D::SetPixel3D(int32_t X, int32_t Y, int32_t Z, TColor Value) {
  const TPoint p = Calculate3DPosition(X, Y, Z);
  if (FPen->Width() == 1) {
    SetPixel(p.x, p.y, Value);
    return;
  }
  // A zero-length line: a dot in the pen's width and colour.
  MoveTo(p.x, p.y);
  LineTo(p.x, p.y);
}

// A clear brush switches off even a visible gradient, so hollow shapes stay hollow. FGradient may
// be null and is tested before it is used.
bool TZadCanvas3D::HasGradientFill() { return FBrush->Style() != bsClear && FGradient && FGradient->Visible(); }

void TZadCanvas3D::FillGradient(const TRect& Rect) { GradientFill(FGradient.get(), Rect); }

void TZadCanvas3D::Arc(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, int32_t StartX, int32_t StartY,
                       int32_t EndX, int32_t EndY) {
  ::Arc(ShapeDC(), Left, Top, Right, Bottom, StartX, StartY, EndX, EndY);
}

void TZadCanvas3D::Rectangle(int32_t X0, int32_t Y0, int32_t X1, int32_t Y1) {
  if (!HasGradientFill()) {
    ::Rectangle(ShapeDC(), X0, Y0, X1, Y1);
    return;
  }
  FillGradient({X0, Y0, X1, Y1});
  // ShapeDC is called inside the lambda so that the context is fetched once the brush is clear.
  // One fetched earlier could still hold the fill brush, which would cover the gradient.
  WithClearBrush([&] { ::Rectangle(ShapeDC(), X0, Y0, X1, Y1); });
}

void TZadCanvas3D::RoundRect(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3, int32_t Y3) {
  if (!HasGradientFill()) {
    ::RoundRect(ShapeDC(), X1, Y1, X2, Y2, X3, Y3);
    return;
  }
  // The clip box reaches one pixel further right and down than the gradient box. The clip must
  // come off before the outline is drawn, or it could cut into the border.
  ClipRectangle({X1, Y1, X2 + 1, Y2 + 1}, X3, Y3);
  FillGradient({X1, Y1, X2, Y2});
  UnClipRectangle();
  WithClearBrush([&] { ::RoundRect(ShapeDC(), X1, Y1, X2, Y2, X3, Y3); });
}

void TZadCanvas3D::Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
  if (!HasGradientFill()) {
    ::Ellipse(ShapeDC(), X1, Y1, X2, Y2);
    return;
  }
  ClipEllipse({X1, Y1, X2 + 1, Y2 + 1}, false);
  FillGradient({X1, Y1, X2, Y2});
  UnClipRectangle();
  WithClearBrush([&] { ::Ellipse(ShapeDC(), X1, Y1, X2, Y2); });
}

void TZadCanvas3D::Polygon(const TPointArray& Points) {
  if (!HasGradientFill()) {
    ::Polygon(ShapeDC(), Points.data(), static_cast<int32_t>(Points.size()));
    return;
  }
  ClipPolygon(Points, static_cast<int32_t>(Points.size()), false);
  TRect extent;
  // The gradient spans the polygon's bounding box, and the clip above trims it to the outline. The
  // value passed is the last index, 3 for four points, not the count.
  PolygonExtent(Points.data(), static_cast<int32_t>(Points.size()) - 1, extent);
  FillGradient(extent);
  UnClipRectangle();
  WithClearBrush([&] { ::Polygon(ShapeDC(), Points.data(), static_cast<int32_t>(Points.size())); });
}

void TZadCanvas3D::Polyline(const TPointArray& Points) {
  ::Polyline(ShapeDC(), Points.data(), static_cast<int32_t>(Points.size()));
}

void TZadCanvas3D::FillRect(const TRect& Rect) {
  if (HasGradientFill()) {
    // The gradient box is the shape itself, so no clip is needed, and unlike Rectangle there is no
    // outline to add.
    FillGradient(Rect);
    return;
  }
  ::FillRect(ShapeDC(), &Rect, FBrush->Handle());
}

// The corners are whatever IPoints holds at the moment, so it must be filled before the call.
// Going through Polygon gives them the gradient as well.
void TZadCanvas3D::DrawFourPoints() { Polygon(TPointArray(IPoints.begin(), IPoints.end())); }
