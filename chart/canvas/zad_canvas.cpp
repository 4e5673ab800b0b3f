/*
 * Gives chart canvases their common behaviour on top of a reference canvas, whose pen, font and
 * brush are borrowed in SetReferenceCanvas. Primitive operations raise an abstract error here and
 * are for derived classes to replace; composed ones, such as frames, arrows and arcs given by
 * angles, end in those primitives. The Assign methods turn chart settings into the borrowed
 * objects and also leave a gradient and a current font behind, which later calls read. ResetState
 * puts the defaults back.
 */
#include "chart/canvas/zad_canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "chart/canvas/color_helpers.h"
#include "chart/canvas/system_entry_points.h"
#include "chart/canvas/zad_blend.h"
#include "chart/markup/chart_markup.h"
#include "chart/settings/chart_brush.h"
#include "chart/settings/chart_pen.h"
#include "chart/settings/zad_font.h"
#include "chart/settings/zad_gradient.h"
#include "chart/settings/zad_shadow.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/font.h"
#include "platform/graphics/picture.h"
#include "platform/rtl/thread_locale.h"
#include "platform/graphics/fonts.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/math.h"
#include "platform/rtl/messages.h"

namespace {
constexpr double kDegreesToRadians = std::numbers::pi / 180;

int32_t RoundInt(double value) { return static_cast<int32_t>(Round(value)); }

// The effect's size across the axis when it is drawn at all.
int32_t VisibleEffectSize(const TZadShadow& effect, bool horizontal) {
  if (!effect.Visible()) return 0;
  return std::abs(horizontal ? effect.HorizSize() : effect.VertSize());
}
}  // namespace

TZadCanvas::TZadCanvas() = default;
// The brush belongs to the reference canvas and can outlive this object, so it must let go of the
// pattern bitmap before that is destroyed.
TZadCanvas::~TZadCanvas() { ReleaseBrushPattern(); }

void TZadCanvas::SetBrushPattern(TBitmap* Pattern) {
  // A changed picture behind the same pointer needs a new brush handle too.
  FBrush->SetBitmap(nullptr);
  if (!Pattern) return;
  if (!FBrushPattern) FBrushPattern = std::make_unique<TBitmap>();
  // The brush gets the canvas's own copy, so it does not depend on how long the caller's bitmap
  // lives.
  FBrushPattern->Assign(Pattern);
  FBrush->SetBitmap(FBrushPattern.get());
}

void TZadCanvas::ReleaseBrushPattern() {
  // Only a canvas that ever had a pattern looks at its brush: a reference
  // canvas freed before this one is then never touched.
  if (FBrushPattern && FBrush && FBrush->Bitmap() == FBrushPattern.get()) FBrush->SetBitmap(nullptr);
}

TZadGradient* TZadCanvas::Gradient() {
  if (!FGradient) FGradient = std::make_unique<TZadGradient>();
  return FGradient.get();
}

// Ends in an exception and never returns, which is why the value-returning defaults below have no
// return statement.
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

void TZadCanvas::ApplyPenMix(TChartPen* APen) {
  // The mix mode is set on the device context itself, and only for pens wider than one pixel whose
  // ends are not round; for other pens this leaves the context alone.
  if (APen->Width() > 1 && APen->EndStyle() != esRound) SetROP2(Handle(), PenModeToRop2(APen->Mode()));
}

void TZadCanvas::AssignBrush(TChartBrush* ABrush, TColor AColor, TColor ABackColor) {
  if (Monochrome()) AColor = clWhite;
  TBitmap* pattern = nullptr;
  // An image wins over the brush's own bitmap, but only once it holds a graphic; an empty image
  // falls through to the bitmap.
  if (ABrush->HasImage() && ABrush->Image()->Graphic())
    pattern = ABrush->Image()->Bitmap();
  else
    pattern = ABrush->Bitmap();
  if (pattern) {
    FBrush->SetStyle(bsClear);
    // GDI paints a monochrome pattern in the text colour and the background colour of the device
    // context, so AColor and ABackColor are set there and not on the brush.
    SetBrushPattern(pattern);
    ::SetTextColor(Handle(), static_cast<COLORREF>(ColorToRGB(AColor)));
    SetBackMode(cbmOpaque);
    SetBackColor(ABackColor);
  } else {
    // Removes a pattern left by an earlier AssignBrush before the plain colour and style go in.
    FBrush->SetBitmap(nullptr);
    FBrush->SetColor(AColor);
    FBrush->SetStyle(ABrush->Style());
    if (ABackColor == clNone) {
      SetBackMode(cbmTransparent);
    } else if (FBrush->Style() != bsSolid) {
      // Hatched styles show the back colour between their lines. A solid brush has no gaps, so for
      // it the back mode and back colour stay as they were.
      SetBackMode(cbmOpaque);
      SetBackColor(ABackColor);
    }
  }
  // Brush and font share the canvas's one gradient, so the last assignment decides; without a
  // gradient of its own, a brush must hide the one left there before.
  if (ABrush->HasGradient())
    Gradient()->Assign(ABrush->Gradient());
  else
    Gradient()->SetVisible(false);
}

void TZadCanvas::TextOut(int32_t X, int32_t Y, const String& Text, bool AllowHtml) {
  if (AllowHtml)
    ChartMarkupTextOut(this, X, Y, Text);
  else
    TextOut(X, Y, Text);
}

// The caller receives ownership and hands it back through EndBlending, which deletes the blend.
// The transparency is kept on the canvas, not in the blend, so one pair of calls has to end before
// the next begins.
TZadBlend* TZadCanvas::BeginBlending(const TRect& R, TZadTransparency Transparency) {
  // Keeps the low seven bits, which hold 0 to 100 unchanged.
  ITransp = Transparency & 0x7F;
  return new TZadBlend(this, R);
}

void TZadCanvas::EndBlending(TZadBlend* Blend) {
  if (Blend) {
    std::unique_ptr<TZadBlend> owned(Blend);
    owned->DoBlend(ITransp);
  }
  ITransp = 0;
}

// An invisible chart pen only clears the style. A visible one becomes a geometric pen where the
// system is of the NT family and the canvas lacks full rotation. The rest, including a plain TPen,
// is copied.
void TZadCanvas::AssignVisiblePenColor(TPen* APen, TColor AColor) {
  if (Monochrome()) AColor = clBlack;
  auto* chartPen = dynamic_cast<TChartPen*>(APen);
  if (chartPen && !chartPen->Visible()) {
    if (FPen->Style() != psClear) FPen->SetStyle(psClear);
  } else if (chartPen && IsNTFamily() && !SupportsFullRotation()) {
    MakeGeometricPen(FPen, chartPen, AColor);
    ApplyPenMix(chartPen);
  } else {
    FPen->Assign(APen);
    // Has to follow the Assign, which would otherwise bring back the pen's own colour.
    FPen->SetColor(AColor);
  }
}

void TZadCanvas::AssignFont(TZadFont* AFont) {
  // This changes the caller's font: it takes over the canvas's pixels per inch before it is
  // copied.
  AFont->SetPixelsPerInch(FFont->PixelsPerInch());
  FFont->Assign(static_cast<TFont*>(AFont));
  // Size 10 at a FontZoom of 150 becomes 15. The size was copied from AFont just above, so
  // repeated calls do not multiply the zoom.
  if (IZoomText && FontZoom != 100) FFont->SetSize(RoundInt(FFont->Size() * FontZoom * 0.01));
  if (Monochrome()) FFont->SetColor(clBlack);
  SetCharSpacing(AFont->InterCharSize());
  if (AFont->HasGradient())
    Gradient()->Assign(AFont->Gradient());
  else
    Gradient()->SetVisible(false);
  // Only the pointer is kept, and EffectExtent reads the shadow and emboss through it, so the font
  // has to live until another is assigned or ResetState clears it.
  IFont = AFont;
  AFont->ICanvas = this;
}

// The extra room that shadow and emboss need beside the text. Sizes count without their sign: a
// visible shadow of -3 and a visible emboss of 2 across the same axis add 5. Without a current
// font it is 0.
int32_t TZadCanvas::EffectExtent(bool Horizontal) const {
  if (!IFont) return 0;
  int32_t extent = 0;
  if (IFont->HasShadow()) extent += VisibleEffectSize(*IFont->Shadow(), Horizontal);
  if (IFont->HasEmboss()) extent += VisibleEffectSize(*IFont->Emboss(), Horizontal);
  return extent;
}

void TZadCanvas::Arc(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) { AbstractCall(); }

// Turns the angles into points on the ellipse for the overload with eight integers. Angles run
// counter-clockwise from the right, hence the minus for y, which grows downwards. In the box 0, 0,
// 100, 50 the centre is (50, 25), 0 degrees gives (100, 25) and 90 degrees gives (50, 0).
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

// Rect is also a result: it comes back shrunk by Width on each side, ready for the inside of the
// frame. From 0, 0, 10, 10 a Width of 2 leaves 2, 2, 8, 8.
void TZadCanvas::Frame3D(TRect& Rect, TColor TopColor, TColor BottomColor, int32_t Width) {
  FPen->SetWidth(1);
  FPen->SetStyle(psSolid);
  // Right and bottom become the last pixels inside while the lines are drawn, and are put back
  // after the loop.
  --Rect.Bottom;
  --Rect.Right;
  for (; Width > 0; --Width) {
    FPen->SetColor(TopColor);
    MoveTo(Rect.Left, Rect.Bottom);
    LineTo(Rect.Left, Rect.Top);
    LineTo(Rect.Right, Rect.Top);
    FPen->SetColor(BottomColor);
    LineTo(Rect.Right, Rect.Bottom);
    // A GDI line leaves out its end point, so it aims one pixel further to colour the lower left
    // corner.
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

int32_t TZadCanvas::TextWidth(const String& St) { return FCanvas->TextExtent(St).cx + EffectExtent(true); }
int32_t TZadCanvas::TextHeight(const String& St) { return FCanvas->TextExtent(St).cy + EffectExtent(false); }

// Measures on the handle of this canvas, where TextWidth asks the reference canvas; the room for
// the effects is added alike.
int32_t TZadCanvas::WideTextWidth(const String& St) {
  TSize size;
  GetTextExtentPoint32(Handle(), St, &size);
  return size.cx + EffectExtent(true);
}

int32_t TZadCanvas::WideTextHeight(const String& St) {
  TSize size;
  GetTextExtentPoint32(Handle(), St, &size);
  return size.cy + EffectExtent(false);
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
  // Must come before FBrush is replaced, since it is the old brush that still refers to the
  // pattern.
  ReleaseBrushPattern();
  FCanvas = C;
  // A null canvas leaves pen, font and brush null, so the methods that use them need a canvas set
  // first.
  FPen = C ? C->Pen() : nullptr;
  FFont = C ? C->Font() : nullptr;
  FBrush = C ? C->Brush() : nullptr;
  Gradient()->SetVisible(false);
}

// A brush that is not solid keeps its own colour, and the back colour gets the darker shade
// instead.
void TZadCanvas::SetDarkFill(TColor Color, uint8_t Amount) {
  const TColor dark = DarkerColor(Color, Amount);
  if (FBrush->Style() == bsSolid)
    FBrush->SetColor(dark);
  else
    SetBackColor(dark);
}

void TZadCanvas::ResetState() {
  // The settings go back on copies, which are then assigned: an assignment
  // always lets go of the handle the drawing made, also when the drawing ended
  // with the default settings, so a finished drawing holds no pen, brush or
  // font of its own.
  TPen pen;
  // Starting from a copy keeps the settings that are not reset below.
  pen.Assign(FPen);
  pen.SetColor(clBlack);
  pen.SetWidth(1);
  pen.SetStyle(psSolid);
  FPen->Assign(&pen);
  TBrush brush;  // white, solid, no pattern
  FBrush->Assign(&brush);
  TFont font;
  font.Assign(FFont);
  font.SetColor(clBlack);
  font.SetStyle({});
  font.SetCharset(DEFAULT_CHARSET);
  font.SetName(ChartFontDefaultName());
  font.SetSize(ChartFontDefaultSize());
  if (PRIMARYLANGID(GetThreadLocale()) == LANG_JAPANESE) {
    const TFont classDefault;  // its height at the screen's pixels per inch
    // Turns a height in pixels into a size in points: a height of -12 at 96 pixels per inch gives
    // 9.
    font.SetSize(-MulDiv(classDefault.Height(), 72, classDefault.PixelsPerInch()));
  }
  FFont->Assign(&font);
  TZadGradient defaults;
  Gradient()->Assign(&defaults);
  ITransp = 0;
  IFont = nullptr;
  // These three setters raise the abstract error in this class, so ResetState works only on a
  // canvas that replaces them.
  SetBackColor(clWhite);
  SetBackMode(cbmTransparent);
  SetTextAlign(0);
}

// Gives the outline as seven points: two at the tail, one where the shaft meets the head, a head
// corner, the tip, the other corner and the shaft again. Arrow picks 3 and 5 as the head corners,
// so the order matters. Equal end points have no direction and give an empty array.
TPointArray TZadCanvas::GetArrowPoints(double ArrowPercent, TPoint FromPoint, TPoint ToPoint, int32_t ArrowWidth,
                                       int32_t ArrowHeight) {
  const double dx = ToPoint.x - FromPoint.x;
  const double dy = FromPoint.y - ToPoint.y;
  const double d = std::sqrt(dx * dx + dy * dy);
  if (d == 0) return {};
  // The head is never longer than the whole arrow: with a length of 5 and an ArrowHeight of 10 it
  // is 5.
  const double headLength = std::min<double>(ArrowHeight, Round(d));
  const double s = dy / d;
  const double c = dx / d;
  // In the turned frame the arrow runs along u; v is across it.
  const double u0 = ToPoint.x * c - ToPoint.y * s;
  const double v0 = ToPoint.x * s + ToPoint.y * c;
  const double uTail = FromPoint.x * c - FromPoint.y * s;
  const double uBase = u0 - headLength;
  // Half the shaft's thickness, the 0.005 being one hundredth for the percentage and one half: a
  // width of 20 at 50 percent gives 5, against 10 for half the head.
  const double w = ArrowWidth * ArrowPercent * 0.005;
  const double half = ArrowWidth / 2.0;
  auto back = [&](double u, double v) { return TPoint{RoundInt(u * c + v * s), RoundInt(-u * s + v * c)}; };
  // From (0, 0) to (100, 0) with width 20, height 30 and 50 percent, this gives (0, 5), (0, -5),
  // (70, -5), (70, -10), (100, 0), (70, 10), (70, 5).
  return {back(uTail, v0 + w),    back(uTail, v0 - w), back(uBase, v0 - w), back(uBase, v0 - half), ToPoint,
          back(uBase, v0 + half), back(uBase, v0 + w)};
}

void TZadCanvas::Arrow(bool Filled, double ArrowPercent, TPoint FromPoint, TPoint ToPoint, int32_t ArrowWidth,
                       int32_t ArrowHeight) {
  const TPointArray points = GetArrowPoints(ArrowPercent, FromPoint, ToPoint, ArrowWidth, ArrowHeight);
  if (points.empty()) return;
  if (Filled) {
    Polygon(points);
    return;
  }
  // The unfilled arrow is a single line with two strokes from the tip to the head corners, so
  // ArrowPercent has no effect on it.
  MoveTo(FromPoint);
  LineTo(ToPoint);
  LineTo(points[5]);
  Line(ToPoint, points[3]);
}
