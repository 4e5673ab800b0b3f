// How the clock draws itself: the dial (fill, border, marks, numbers and the
// AM/PM box) is kept in a background bitmap, redrawn only when something on
// it changed, and the hands are drawn over a copy of it on every paint, so
// that the running clock and the hand animation redraw only the hands.
#include <algorithm>
#include <cmath>
#include <memory>

#include "controls/dropdown/appearance/text_measuring.h"
#include "controls/watch/daz_watch.h"
#include "controls/watch/gdip_picture_drawing.h"
#include "controls/watch/gdip_text_drawing.h"
#include "platform/graphics/bitmap.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/number_format.h"
#include "rendering/gdiplus/gdip_base.h"
#include "rendering/gdiplus/gdip_brushes.h"
#include "rendering/gdiplus/gdip_graphics.h"
#include "rendering/gdiplus/gdip_path.h"
#include "rendering/gdiplus/gdip_pen.h"
#include "rendering/gdiplus/gdip_round_rect.h"

namespace {

// std::sin and std::cos take radians, while every angle in this file is held in degrees;
// multiplying by this factor converts at the point of use.
constexpr double kDegree = M_PI / 180;
// Used by both the fill and the border, so that the two follow the same corners.
constexpr float kCornerRadius = 8;

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int32_t Round(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// A hand shadow: the shadow colour (system colours resolved) at alpha 80.
ARGB ShadowArgb(TColor color) {
  // A TColor holds red in its lowest byte, so the bytes are picked out one by one for the ARGB
  // value. ColorToRGB must come first: a system colour such as clBtnShadow is an index, not a
  // mixture of red, green and blue.
  const uint32_t rgb = static_cast<uint32_t>(ColorToRGB(color));
  return ComposeArgb(80, uint8_t(rgb), uint8_t(rgb >> 8), uint8_t(rgb >> 16));
}

}  // namespace

// Builds the whole picture in an off-screen bitmap and copies it to the canvas in one step, so no
// half-drawn clock shows. The cached dial itself is never drawn on here: the roll and the hands go
// onto the copy, which leaves the cache good for the next paint.
void TDazWatch::Paint() {
  GdiplusUnitStartup();
  if (!DialIsCurrent()) PaintDial();
  const TRect client = ClientRect();
  TBitmap frame;
  frame.SetSize(client.Width(), client.Height());
  frame.Canvas()->Draw(0, 0, FBKGCache.get());
  // A negative frame means no roll is running. The roll covers the box already in the dial copy,
  // and comes before the hands so that they stay on top of it.
  if (RollFrame() >= 0) DrawAMPMRoll(frame.Canvas());
  {
    // The block ends the GDI+ graphics before the bitmap is copied with GDI, so that all its
    // output has reached the bitmap by then.
    TGPGraphics graphics(frame.Canvas()->Handle());
    graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    DrawPointers(graphics);
  }
  Canvas()->Draw(client.Left, client.Top, &frame);
}

// The cache is good while nobody has cleared FDialValid and the client size is unchanged. The two
// AM/PM colours are compared with those of the last painting because their setters send no change
// notice. FAM is not compared although the cached box shows it, so code that changes it has to
// clear FDialValid for the box to follow.
bool TDazWatch::DialIsCurrent() {
  const TRect client = ClientRect();
  return FDialValid && FBKGCache->Width() == client.Width() && FBKGCache->Height() == client.Height() &&
         FDialAMPMColor == FAppearance->AMPMColor() && FDialAMPMBorderColor == FAppearance->AMPMBorderColor();
}

// Works from back to front: control colour, dial, marks, numbers, AM/PM box. The control colour
// covers the full bitmap first, since a round dial leaves the corners free and the bitmap is
// reused. The GDI+ graphics is closed before the canvas draws the numbers, and the state that
// DialIsCurrent compares is recorded last.
void TDazWatch::PaintDial() {
  const TRect client = ClientRect();
  FBKGCache->SetSize(client.Width(), client.Height());
  TCanvas* canvas = FBKGCache->Canvas();
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(Color());
  canvas->FillRect(TRect{0, 0, client.Width(), client.Height()});
  {
    TGPGraphics graphics(canvas->Handle());
    graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    DrawBackground(graphics, client);
    DrawTickMarks(graphics);
  }
  DrawNumbers(canvas);
  DrawAMPM(canvas);
  FDialValid = true;
  FDialAMPMColor = FAppearance->AMPMColor();
  FDialAMPMBorderColor = FAppearance->AMPMBorderColor();
}

void TDazWatch::DrawBackground(TGPGraphics& graphics, const TRect& rect) {
  const TWatchAppearance& a = *FAppearance;
  // A picture replaces the fill.
  if (!a.Picture()->Empty()) {
    // The picture is given the whole client rectangle, while the fill keeps to the dial's shape.
    // The border follows in either case, so it lies over the picture too.
    DrawGDIPPicture(&graphics, FBKGCache->Canvas(), rect, true, true, a.Picture()->Graphic());
  } else {
    FillDial(graphics);
  }
  DrawBorder(graphics);
}

// Makes the dial's outline as a path and fills it with a gradient brush. A plain fill has no
// branch of its own: with BackgroundColorTo at clNone both ends get the same colour and the
// gradient comes out even.
void TDazWatch::FillDial(TGPGraphics& graphics) {
  const TWatchAppearance& a = *FAppearance;
  const TRect rect = ClientRect();
  const TRect dial = GetWatchRect();
  const TPoint c = GetCenter();
  const float R = static_cast<float>(GetRadius());
  const float x = float(dial.Left), y = float(dial.Top), w = float(dial.Width()), h = float(dial.Height());
  const ARGB from = OpaqueArgbFromColor(a.BackgroundColor());
  const ARGB to = OpaqueArgbFromColor(a.BackgroundColorTo() == clNone ? a.BackgroundColor() : a.BackgroundColorTo());
  std::unique_ptr<TGPGraphicsPath> shape;
  switch (a.Shape()) {
    case wsCircle:
      shape = std::make_unique<TGPGraphicsPath>();
      shape->AddEllipse(c.x - R, c.y - R, 2 * R, 2 * R);
      break;
    case wsRect: shape = CreateRectPath(x, y, w, h); break;
    case wsRoundRect: shape = CreateRoundRectPath(x, y, w, h, kCornerRadius); break;
  }
  // The start colour sits at the centre and the end colour on the outline; a single surround
  // colour serves for the entire path.
  if (a.BackgroundGradient() == wgRadial) {
    TGPPathGradientBrush brush(shape.get());
    brush.SetCenterColor(from);
    brush.SetCenterPoint(TGPPointF{float(c.x), float(c.y)});
    INT count = 1;
    brush.SetSurroundColors(&to, count);
    graphics.FillPath(&brush, shape.get());
  } else {
    // wgRadial is dealt with above, so the last alternative stands for wgDiagonalBackward.
    const LinearGradientMode mode = a.BackgroundGradient() == wgVertical          ? LinearGradientModeVertical
                                    : a.BackgroundGradient() == wgDiagonalForward ? LinearGradientModeForwardDiagonal
                                                                                  : LinearGradientModeBackwardDiagonal;
    // The gradient spans the client area, not the dial. In a client 200 high with the dial from 50
    // to 150, a vertical gradient shows only its middle half, from 25 to 75 percent.
    TGPLinearGradientBrush brush(GPRectFOf(float(rect.Left), float(rect.Top), float(rect.Width()),
                                           float(rect.Height())),
                                 from, to, mode);
    graphics.FillPath(&brush, shape.get());
  }
}

// GDI+ centres a pen on the outline, so half the border falls inside the radius; the marks and
// numbers therefore start from the radius less half the border width. The straight shapes are one
// pixel smaller than the fill because an outline of width w would reach column x + w, one past the
// last filled one.
void TDazWatch::DrawBorder(TGPGraphics& graphics) {
  const TWatchAppearance& a = *FAppearance;
  const TRect dial = GetWatchRect();
  const TPoint c = GetCenter();
  const float R = static_cast<float>(GetRadius());
  const float x = float(dial.Left), y = float(dial.Top), w = float(dial.Width()), h = float(dial.Height());
  // No border below width 1, nor in no colour.
  if (a.BorderWidth() < 1 || a.BorderColor() == clNone) return;
  TGPPen pen(OpaqueArgbFromColor(a.BorderColor()), float(a.BorderWidth()));
  switch (a.Shape()) {
    case wsCircle: graphics.DrawEllipse(&pen, c.x - R, c.y - R, 2 * R, 2 * R); break;
    case wsRect: graphics.DrawRectangle(&pen, x, y, w - 1, h - 1); break;
    case wsRoundRect: DrawRoundRectPath(&graphics, &pen, x, y, w - 1, h - 1, kCornerRadius); break;
  }
}

// Draws in stages and returns once the chosen set is complete: the quarters, then the other eight
// hours, then the 48 remaining minutes. The marks run inwards from the inner edge of the border.
// With radius 100 and border 4, ro is 98, so default hour marks start at 88.2 and default minute
// marks at 93.1.
void TDazWatch::DrawTickMarks(TGPGraphics& graphics) {
  const TWatchAppearance& a = *FAppearance;
  if (a.TickMarks() == tmNone) return;
  const TPoint c = GetCenter();
  const double ro = GetRadius() - a.BorderWidth() / 2;
  // A point at angle theta clockwise from three o'clock.
  auto at = [&](double theta, double rho) {
    return TGPPointF{float(c.x + std::cos(theta * kDegree) * rho), float(c.y + std::sin(theta * kDegree) * rho)};
  };
  auto line = [&](const TGPPen& pen, double theta, double inner, float dx, float dy) {
    const TGPPointF p1 = at(theta, inner), p2 = at(theta, ro);
    graphics.DrawLine(&pen, p1.X + dx, p1.Y + dy, p2.X + dx, p2.Y + dy);
  };
  const double hourInner = a.HourMarkLength() > 0 ? ro - a.HourMarkLength() : ro * 0.9;
  TGPPen hourPen(OpaqueArgbFromColor(a.HourColor()), float(a.HourMarkWidth()));
  for (int quarter = 0; quarter < 4; ++quarter) {
    const double theta = 90.0 * quarter;
    // The doubled style affects only the quarters. The lines at three and nine o'clock lie flat
    // and are moved up and down by 2, those at six and twelve left and right, which puts each pair
    // 4 pixels apart.
    if (a.HourMarkStyle() == hmsLine) {
      line(hourPen, theta, hourInner, 0, 0);
    } else {
      // Doubled: apart across the mark's direction.
      const bool horizontal = quarter % 2 == 0;
      line(hourPen, theta, hourInner, horizontal ? 0 : -2, horizontal ? -2 : 0);
      line(hourPen, theta, hourInner, horizontal ? 0 : 2, horizontal ? 2 : 0);
    }
  }
  if (a.TickMarks() == tmQuartHours) return;
  // Multiples of three are the quarters, already drawn; drawing them again would put a single line
  // between a doubled pair. The minute loop likewise skips multiples of five, where the hour marks
  // are.
  for (int hour = 0; hour < 12; ++hour)
    if (hour % 3 != 0) line(hourPen, 30.0 * hour, hourInner, 0, 0);
  if (a.TickMarks() != tmAll) return;
  const double minuteInner = a.MinuteMarkLength() > 0 ? ro - a.MinuteMarkLength() : ro * 0.95;
  TGPPen minutePen(OpaqueArgbFromColor(a.MinuteColor()), float(a.MinuteMarkWidth()));
  for (int minute = 0; minute < 60; ++minute)
    if (minute % 5 != 0) line(minutePen, 6.0 * minute, minuteInner, 0, 0);
}

// Centres each number on a circle inside the hour marks. Numbers appear with tmAll, and with
// tmQuartHours for 3, 6, 9 and 12 only.
void TDazWatch::DrawNumbers(TCanvas* canvas) {
  const TWatchAppearance& a = *FAppearance;
  if (!canvas || !FShowNumbers || a.TickMarks() == tmNone || a.TickMarks() == tmHours) return;
  const TPoint c = GetCenter();
  const double ro = GetRadius() - a.BorderWidth() / 2;
  // The depth of the hour marks: the set length, or a tenth of the radius plus 2. For ro 98 that
  // is 10 + 2 = 12.
  const int32_t b = a.HourMarkLength() > 0 ? a.HourMarkLength() : Round(ro - ro * 0.9) + 2;
  canvas->SetFont(a.HourFont());
  // With a solid brush TextOut would paint a box behind each number.
  canvas->Brush()->SetStyle(bsClear);
  for (int i = 1; i <= 12; ++i) {
    if (a.TickMarks() == tmQuartHours && i % 3 != 0) continue;
    const String text = IntToStr(i);
    const TSize size = GetTextSize(canvas, text);
    // 10 and 11 are wide and sit at the upper left, so they are pulled inwards by a part of the
    // text height.
    const int32_t d = i == 10 ? Round(0.2 * size.cy) : i == 11 ? Round(0.15 * size.cy) : 0;
    // With ro 98 and b 12 this gives 98 - 14 - 12 + 6 = 78; for 10 in a text 20 high, d is 4 and
    // the radius 74.
    const double rho = ro - (b + 2) - b - d + b / 2;
    const double alpha = 30.0 * i * kDegree;
    const int32_t xc = c.x + 1 + Round(std::sin(alpha) * rho), yc = c.y + 1 - Round(std::cos(alpha) * rho);
    canvas->TextOut(xc - size.cx / 2 - 1, yc - size.cy / 2 - 1, text);
  }
}

// Fill and frame can each be left out with clNone; with both at clNone only the text remains.
void TDazWatch::DrawAMPM(TCanvas* canvas) {
  const TWatchAppearance& a = *FAppearance;
  if (!canvas || !FShowAMPM) return;
  const TRect box = GetAMPMRect();
  if (a.AMPMColor() != clNone || a.AMPMBorderColor() != clNone) {
    canvas->Brush()->SetStyle(a.AMPMColor() == clNone ? bsClear : bsSolid);
    if (a.AMPMColor() != clNone) canvas->Brush()->SetColor(a.AMPMColor());
    canvas->Pen()->SetStyle(a.AMPMBorderColor() == clNone ? psClear : psSolid);
    if (a.AMPMBorderColor() != clNone) canvas->Pen()->SetColor(a.AMPMBorderColor());
    if (a.AMPMFrame() == apRect)
      canvas->Rectangle(box);
    else
      canvas->RoundRect(box.Left, box.Top, box.Right, box.Bottom, 5, 5);
  }
  canvas->Brush()->SetStyle(bsClear);
  DrawGDIPText(canvas, nullptr, taCenter, box, tqAntiAlias, true, true, a.AMPMFont(), FAM ? u"AM" : u"PM");
}

void TDazWatch::DrawAMPMRoll(TCanvas* canvas) {
  const TWatchAppearance& a = *FAppearance;
  const TRect box = GetAMPMRect();
  // One pixel on each side is kept for the frame, so the moving text never runs over it.
  const int32_t w = box.Width() - 2, h = box.Height() - 2;
  // A strip twice the box's inner height: "AM" above, "PM" below.
  TBitmap strip;
  strip.SetSize(w, 2 * h);
  TCanvas* stripCanvas = strip.Canvas();
  stripCanvas->Brush()->SetStyle(bsSolid);
  stripCanvas->Brush()->SetColor(a.AMPMColor());
  stripCanvas->FillRect(TRect{0, 0, w, 2 * h});
  for (int half = 0; half < 2; ++half)
    DrawGDIPText(stripCanvas, nullptr, taCenter, TRect{0, half * h, w, (half + 1) * h}, tqAntiAlias, true, true,
                 a.AMPMFont(), half == 0 ? u"AM" : u"PM");
  // Towards AM the window rises from the lower half, towards PM it sinks from the top.
  const int32_t top = FAM ? h - FRollFrame : FRollFrame;
  // The copied window is h high, so FRollFrame has to stay within 0 to h to keep it on the strip.
  // With h 20, frame 5 towards AM takes rows 15 to 35, mostly "PM"; frame 20 takes rows 0 to 20,
  // "AM" alone.
  const TRect inner{box.Left + 1, box.Top + 1, box.Right - 1, box.Bottom - 1};
  canvas->CopyRect(inner, stripCanvas, TRect{0, top, w, top + h});
  // The frame is drawn after the copy, with a clear brush so that it doesn't wipe out the text.
  canvas->Brush()->SetStyle(bsClear);
  canvas->Pen()->SetStyle(a.AMPMBorderColor() == clNone ? psClear : psSolid);
  if (a.AMPMBorderColor() != clNone) canvas->Pen()->SetColor(a.AMPMBorderColor());
  if (a.AMPMFrame() == apRect)
    canvas->Rectangle(box);
  else
    canvas->RoundRect(box.Left, box.Top, box.Right, box.Bottom, 5, 5);
}

// Lengths are fractions of the radius, so the hands scale with the dial, while line widths and
// shadow offsets are in pixels. The drawing order sets what covers what: hour hand, minute hand,
// second hand, centre point, with each shadow just before its own hand.
void TDazWatch::DrawPointers(TGPGraphics& graphics) {
  const TWatchAppearance& a = *FAppearance;
  uint16_t hour, minute, second, msec;
  DecodeTime(GetDisplayTime(), hour, minute, second, msec);
  const TPoint c = GetCenter();
  const double R = GetRadius();
  // The point at angle alpha clockwise from twelve o'clock and k radii out.
  auto at = [&](double alpha, double k) {
    return TGPPointF{float(c.x + std::sin(alpha * kDegree) * k * R), float(c.y - std::cos(alpha * kDegree) * k * R)};
  };
  // The hour hand moves on half a degree a minute: at 3:40 it stands at 90 + 20 = 110 degrees. The
  // minute hand ignores the seconds and jumps 6 degrees at a time.
  const double hourAngle = 30.0 * (hour % 12) + minute / 12.0 * 6;
  const double minuteAngle = 6.0 * minute;

  auto lineHand = [&](ARGB color, uint8_t width, double alpha, double length, float dx, float dy) {
    TGPPen pen(color, float(width));
    // The negative factor puts the start on the far side of the centre, giving the hand a short
    // tail.
    const TGPPointF p1 = at(alpha, -0.1), p2 = at(alpha, length);
    graphics.DrawLine(&pen, p1.X + dx, p1.Y + dy, p2.X + dx, p2.Y + dy);
  };
  // A filled triangle at the tip of a line hand.
  auto arrowHead = [&](ARGB color, uint8_t width, double alpha, double length, float dx, float dy) {
    TGPSolidBrush brush(color);
    // The head reaches past the end of the line and its base overlaps it, leaving no gap. The base
    // runs along (cos, sin), at right angles to the hand. For length 0.5, radius 100 and width 4
    // the head is 14 pixels long and 14 wide.
    const TGPPointF tip = at(alpha, length + 0.08), base = at(alpha, length - 0.06);
    const float spread = float(width) + 3;
    const float px = float(std::cos(alpha * kDegree)) * spread, py = float(std::sin(alpha * kDegree)) * spread;
    const TGPPointF points[3] = {{tip.X + dx, tip.Y + dy}, {base.X + px + dx, base.Y + py + dy},
                                 {base.X - px + dx, base.Y - py + dy}};
    graphics.FillPolygon(&brush, points, 3);
  };
  auto pointerHand = [&](ARGB color, double alpha, double tip, float dx, float dy) {
    TGPSolidBrush brush(color);
    // A kite: tail, left, tip, right. Going round in this order keeps the sides from crossing. Its
    // width comes from the radius, so the pointer sizes have no effect in this style.
    const TGPPointF corners[4] = {at(alpha, -0.1), at(alpha - 90, 0.05), at(alpha, tip), at(alpha + 90, 0.05)};
    TGPPointF moved[4];
    for (int i = 0; i < 4; ++i) moved[i] = {corners[i].X + dx, corners[i].Y + dy};
    graphics.FillPolygon(&brush, moved, 4);
  };

  const bool hourShadow = a.HourPointerShadow() != clNone, minuteShadow = a.MinutePointerShadow() != clNone;
  switch (a.PointerStyle()) {
    case psPointer:
      if (hourShadow) pointerHand(ShadowArgb(a.HourPointerShadow()), hourAngle, 0.5, 1, 3);
      pointerHand(OpaqueArgbFromColor(a.HourPointer()), hourAngle, 0.5, 0, 0);
      if (minuteShadow) pointerHand(ShadowArgb(a.MinutePointerShadow()), minuteAngle, 0.7, 1, 3);
      pointerHand(OpaqueArgbFromColor(a.MinutePointer()), minuteAngle, 0.7, 0, 0);
      break;
    case psLine:
    case psShortLine:
    case psLineArrow: {
      const bool shortHands = a.PointerStyle() == psShortLine;
      const double hourLength = shortHands ? 0.35 : 0.5, minuteLength = shortHands ? 0.5 : 0.7;
      if (hourShadow)
        lineHand(ShadowArgb(a.HourPointerShadow()), a.HourPointerSize(), hourAngle, hourLength - 0.04, -1, 3);
      lineHand(OpaqueArgbFromColor(a.HourPointer()), a.HourPointerSize(), hourAngle, hourLength, 0, 0);
      if (minuteShadow)
        lineHand(ShadowArgb(a.MinutePointerShadow()), a.MinutePointerSize(), minuteAngle, minuteLength - 0.05, 0, 3);
      lineHand(OpaqueArgbFromColor(a.MinutePointer()), a.MinutePointerSize(), minuteAngle, minuteLength, 0, 0);
      // The heads come after both lines, so the hour hand's head lies above the minute hand's
      // line.
      if (a.PointerStyle() == psLineArrow) {
        arrowHead(OpaqueArgbFromColor(a.HourPointer()), a.HourPointerSize(), hourAngle, hourLength, 0, 0);
        arrowHead(OpaqueArgbFromColor(a.MinutePointer()), a.MinutePointerSize(), minuteAngle, minuteLength, 0, 0);
      }
      break;
    }
  }
  if (FSettings->Auto() && FSettings->Second()) {
    TGPPen pen(OpaqueArgbFromColor(a.SecondPointer()), float(a.SecondPointerSize()));
    const TGPPointF p1 = at(6.0 * second, -0.2), p2 = at(6.0 * second, 0.9);
    graphics.DrawLine(&pen, p1.X, p1.Y, p2.X, p2.Y);
  }
  DrawCenterPoint(graphics);
}

// With size 20 the outer ring is 4 wide, centred on the edge, and the inner ring is 2 wide on a
// circle of diameter 16. Without an outer ring the inner one moves out to the full diameter. The
// widths are rounded: for size 4 they come to 1 and 0.
void TDazWatch::DrawCenterPoint(TGPGraphics& graphics) {
  const TWatchAppearance& a = *FAppearance;
  const int32_t s = a.CenterPointSize();
  if (s <= 0) return;
  const TPoint c = GetCenter();
  const float half = s / 2.0f;
  if (a.CenterPointColor() != clNone) {
    TGPSolidBrush brush(OpaqueArgbFromColor(a.CenterPointColor()));
    graphics.FillEllipse(&brush, c.x - half, c.y - half, float(s), float(s));
  }
  int32_t outerWidth = 0;
  if (a.CenterPointOuterBorderColor() != clNone) {
    outerWidth = Round(0.2 * s);
    TGPPen pen(OpaqueArgbFromColor(a.CenterPointOuterBorderColor()), float(outerWidth));
    graphics.DrawEllipse(&pen, c.x - half, c.y - half, float(s), float(s));
  }
  if (a.CenterPointBorderColor() != clNone) {
    const float inner = float(s - outerWidth);
    TGPPen pen(OpaqueArgbFromColor(a.CenterPointBorderColor()), float(Round(0.1 * s)));
    graphics.DrawEllipse(&pen, c.x - inner / 2, c.y - inner / 2, inner, inner);
  }
}
