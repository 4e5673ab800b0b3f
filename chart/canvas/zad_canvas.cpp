#include "chart/canvas/zad_canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/graphics/font.h"
#include "platform/graphics/fonts.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/math.h"
#include "platform/rtl/messages.h"

namespace {
constexpr double kDegreesToRadians = std::numbers::pi / 180;

int32_t RoundInt(double value) { return static_cast<int32_t>(Round(value)); }
}  // namespace

void TZadCanvas::AbstractCall() { throw EAbstractError(Messages::SAbstractError); }

void TZadCanvas::QuickLineTo(int32_t X, int32_t Y) { LineTo(X, Y); }
TColor TZadCanvas::BackColor() { AbstractCall(); }
TCanvasBackMode TZadCanvas::BackMode() { AbstractCall(); }
HDC TZadCanvas::Handle() { AbstractCall(); }
bool TZadCanvas::IsNoBMPGrid() { AbstractCall(); }
bool TZadCanvas::Monochrome() { AbstractCall(); }
TColor TZadCanvas::GetPixel(int32_t, int32_t) { AbstractCall(); }
bool TZadCanvas::SupportsFullRotation() { AbstractCall(); }
bool TZadCanvas::SupportsXORMode() { AbstractCall(); }
int32_t TZadCanvas::TextAlign() { AbstractCall(); }
bool TZadCanvas::UseBuffer() { AbstractCall(); }
void TZadCanvas::SetBackColor(TColor) { AbstractCall(); }
void TZadCanvas::SetBackMode(TCanvasBackMode) { AbstractCall(); }
void TZadCanvas::SetQuickLines(bool) { AbstractCall(); }

void TZadCanvas::SetCharSpacing(int32_t Spacing) {
  HDC dc = Handle();
  if (GetTextCharacterExtra(dc) != Spacing) SetTextCharacterExtra(dc, Spacing);
}

void TZadCanvas::SetMonochrome(bool) { AbstractCall(); }
void TZadCanvas::SetPixel(int32_t, int32_t, TColor) { AbstractCall(); }
void TZadCanvas::SetTextAlign(int32_t) { AbstractCall(); }
void TZadCanvas::SetUseBuffer(bool) { AbstractCall(); }

void TZadCanvas::AssignVisiblePenColor(TPen* APen, TColor AColor) {
  if (Monochrome()) AColor = clBlack;
  FPen->Assign(APen);
  FPen->SetColor(AColor);
}

void TZadCanvas::Arc(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) { AbstractCall(); }

void TZadCanvas::Arc(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, double StartAngle, double EndAngle) {
  const int32_t hw = (Right - Left) / 2;
  const int32_t hh = (Bottom - Top) / 2;
  const int32_t cx = Left + hw;
  const int32_t cy = Top + hh;
  auto pointAt = [&](double degrees) {
    const double a = degrees * kDegreesToRadians;
    return TPoint{cx + RoundInt(hw * std::cos(a)), cy - RoundInt(hh * std::sin(a))};
  };
  const TPoint start = pointAt(StartAngle);
  const TPoint end = pointAt(EndAngle);
  Arc(Left, Top, Right, Bottom, start.x, start.y, end.x, end.y);
}

void TZadCanvas::Donut(int32_t, int32_t, int32_t, int32_t, double, double, double) { AbstractCall(); }
void TZadCanvas::Draw(int32_t, int32_t, TGraphic*) { AbstractCall(); }
void TZadCanvas::Ellipse(int32_t, int32_t, int32_t, int32_t) { AbstractCall(); }
void TZadCanvas::FillRect(const TRect&) { AbstractCall(); }

void TZadCanvas::Frame3D(TRect& Rect, TColor TopColor, TColor BottomColor, int32_t Width) {
  FPen->SetWidth(1);
  FPen->SetStyle(psSolid);
  --Rect.Bottom;
  --Rect.Right;
  for (; Width > 0; --Width) {
    FPen->SetColor(TopColor);
    MoveTo(Rect.Left, Rect.Bottom);
    LineTo(Rect.Left, Rect.Top);
    LineTo(Rect.Right, Rect.Top);
    FPen->SetColor(BottomColor);
    LineTo(Rect.Right, Rect.Bottom);
    LineTo(Rect.Left - 1, Rect.Bottom);
    InflateRect(Rect, -1, -1);
  }
  ++Rect.Bottom;
  ++Rect.Right;
}

void TZadCanvas::LineTo(int32_t, int32_t) { AbstractCall(); }
void TZadCanvas::MoveTo(int32_t, int32_t) { AbstractCall(); }
void TZadCanvas::Pie(const TRect&, double, double) { AbstractCall(); }
void TZadCanvas::Pie(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) { AbstractCall(); }
void TZadCanvas::Rectangle(int32_t, int32_t, int32_t, int32_t) { AbstractCall(); }
void TZadCanvas::RoundRect(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) { AbstractCall(); }
void TZadCanvas::StretchDraw(const TRect&, TGraphic*) { AbstractCall(); }
void TZadCanvas::TextOut(int32_t, int32_t, const String&) { AbstractCall(); }

int32_t TZadCanvas::TextWidth(const String& St) { return FCanvas->TextExtent(St).cx; }
int32_t TZadCanvas::TextHeight(const String& St) { return FCanvas->TextExtent(St).cy; }

int32_t TZadCanvas::WideTextWidth(const String& St) {
  TSize size;
  GetTextExtentPoint32(Handle(), St, &size);
  return size.cx;
}

int32_t TZadCanvas::WideTextHeight(const String& St) {
  TSize size;
  GetTextExtentPoint32(Handle(), St, &size);
  return size.cy;
}

void TZadCanvas::ClipRectangle(const TRect&) { AbstractCall(); }

void TZadCanvas::DoHorizLine(int32_t X0, int32_t X1, int32_t Y) {
  MoveTo(X0, Y);
  LineTo(X1, Y);
}

void TZadCanvas::DoVertLine(int32_t X, int32_t Y0, int32_t Y1) {
  MoveTo(X, Y0);
  LineTo(X, Y1);
}

void TZadCanvas::EraseBackground(const TRect&) { AbstractCall(); }
void TZadCanvas::GradientFill(const TRect&, TColor, TColor, TGradientDirection, int32_t, int32_t, int32_t) {
  AbstractCall();
}
void TZadCanvas::Invalidate() { AbstractCall(); }

void TZadCanvas::Line(int32_t X0, int32_t Y0, int32_t X1, int32_t Y1) {
  MoveTo(X0, Y0);
  LineTo(X1, Y1);
}

void TZadCanvas::Polyline(const TPointArray&) { AbstractCall(); }
void TZadCanvas::Polygon(const TPointArray&) { AbstractCall(); }
void TZadCanvas::RotateLabel(int32_t, int32_t, const String&, double) { AbstractCall(); }
void TZadCanvas::UnClipRectangle() { AbstractCall(); }

void TZadCanvas::SetReferenceCanvas(TCanvas* C) {
  FCanvas = C;
  FPen = C ? C->Pen() : nullptr;
  FFont = C ? C->Font() : nullptr;
  FBrush = C ? C->Brush() : nullptr;
}

void TZadCanvas::ResetState() {
  FPen->SetColor(clBlack);
  FPen->SetWidth(1);
  FPen->SetStyle(psSolid);
  FBrush->SetColor(clWhite);
  FBrush->SetStyle(bsSolid);
  FFont->SetColor(clBlack);
  FFont->SetStyle({});
  FFont->SetCharset(DEFAULT_CHARSET);
  ITransp = 0;
  IFont = nullptr;
  SetBackColor(clWhite);
  SetBackMode(cbmTransparent);
  SetTextAlign(0);
}

TPointArray TZadCanvas::GetArrowPoints(double ArrowPercent, TPoint FromPoint, TPoint ToPoint, int32_t ArrowWidth,
                                       int32_t ArrowHeight) {
  const double dx = ToPoint.x - FromPoint.x;
  const double dy = FromPoint.y - ToPoint.y;
  const double d = std::sqrt(dx * dx + dy * dy);
  if (d == 0) return {};
  const double headLength = std::min<double>(ArrowHeight, Round(d));
  const double s = dy / d;
  const double c = dx / d;
  // In the turned frame the arrow runs along u; v is across it.
  const double u0 = ToPoint.x * c - ToPoint.y * s;
  const double v0 = ToPoint.x * s + ToPoint.y * c;
  const double uTail = FromPoint.x * c - FromPoint.y * s;
  const double uBase = u0 - headLength;
  const double w = ArrowWidth * ArrowPercent * 0.005;
  const double half = ArrowWidth / 2.0;
  auto back = [&](double u, double v) { return TPoint{RoundInt(u * c + v * s), RoundInt(-u * s + v * c)}; };
  return {back(uTail, v0 + w), back(uTail, v0 - w), back(uBase, v0 - w), back(uBase, v0 - half),
          ToPoint,             back(uBase, v0 + half), back(uBase, v0 + w)};
}

void TZadCanvas::Arrow(bool Filled, double ArrowPercent, TPoint FromPoint, TPoint ToPoint, int32_t ArrowWidth,
                       int32_t ArrowHeight) {
  const TPointArray points = GetArrowPoints(ArrowPercent, FromPoint, ToPoint, ArrowWidth, ArrowHeight);
  if (points.empty()) return;
  if (Filled) {
    Polygon(points);
    return;
  }
  MoveTo(FromPoint);
  LineTo(ToPoint);
  LineTo(points[5]);
  Line(ToPoint, points[3]);
}
