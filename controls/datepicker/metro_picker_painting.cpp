// Painting of the metro look: the strip and the drop-down button after the
// picker's own painting, the frame with the classic button area, and the thin
// border of a picker without the 3-D edge.
#include "controls/datepicker/metro_picker.h"
#include "controls/solid_painting.h"
#include "controls/xp_style_parts.h"
#include "platform/graphics/frame_controls.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/graphics/gdi_shapes.h"
#include "platform/ui/components/screen.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/painting.h"
#include "rendering/styles/office_theme.h"

namespace {

// The frame of a disabled picker with the themed common controls.
constexpr TColor kDisabledThemedFrame = 0xB99D7F;

// Lines through the points in a one-pixel pen of the colour.
void Lines(HDC dc, TColor color, std::initializer_list<TPoint> points) {
  // ColorToRGB is needed because a TColor may name a system colour, which GDI does not accept.
  HPEN pen = CreatePen(PS_SOLID, 1, ColorToRGB(color));
  HGDIOBJ old = SelectObject(dc, pen);
  Polyline(dc, points.begin(), static_cast<int32_t>(points.size()));
  // The old pen goes back before the deletion, since GDI cannot delete an object that is still
  // selected.
  SelectObject(dc, old);
  DeleteObject(pen);
}

// The outline around a window of the size.
void Outline(HDC dc, TColor color, int32_t w, int32_t h) {
  // Polyline leaves out its last point. For 100 by 20 the path ends at (0, 19), a pixel the first
  // line, down the left edge, has already drawn.
  Lines(dc, color, {{0, h}, {0, 0}, {w - 1, 0}, {w - 1, h - 1}, {0, h - 1}});
}

// A rectangle or triangle filled and outlined in one colour.
template <class Draw>
void Solid(HDC dc, TColor color, Draw draw) {
  HPEN pen = CreatePen(PS_SOLID, 1, ColorToRGB(color));
  HBRUSH brush = CreateSolidBrush(ColorToRGB(color));
  HGDIOBJ oldPen = SelectObject(dc, pen), oldBrush = SelectObject(dc, brush);
  draw();
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(pen);
  DeleteObject(brush);
}

TColor ParentBrushColor(TControl* control) {
  return control->Parent() ? control->Parent()->Brush()->Color() : TColor(clBtnFace);
}

}  // namespace

// The library version was fixed at construction, but the style is asked for each time, so
// switching themes while running takes effect.
bool TMetroDateTimePicker::ThemeActive() const { return FIsThemed && XPStyleActive(); }

bool TMetroDateTimePicker::Hot() {
  if (Designing()) return Enabled();
  return FMouseInControl || Screen()->ActiveControl() == this;
}

void TMetroDateTimePicker::PaintOwnParts() {
  bool metro = MetroLook();
  if ((Ctl3D() && !metro) || !KernelHasLocaleInfoEx()) return;
  // Coordinates count from the window's corner, borders included, not from the client area's.
  HDC dc = GetWindowDC(Handle());
  if (metro && Kind() != dtkTime) {
    // The strip reaches under the button, so it must be filled before the button is drawn.
    if (IsComCtlVersion6()) FillStripBeforeButton(dc);
    DrawButton(dc);
  }
  if (FRules.OutlineAfterButton && !Ctl3D()) DrawOutlineAfterButton(dc);
  ReleaseDC(Handle(), dc);
  // The frame comes last, over the edges of the strip and button, and takes a DC of its own.
  DrawBorders();
}

void TMetroDateTimePicker::FillStripBeforeButton(HDC dc) {
  TRect client = ClientRect();
  // With a client width of 196, a button width of 19 and an inset of 3, the themed strip starts at
  // 174 and runs to 196. Without a visual style it covers 175 to 194 and stays 4 pixels clear of
  // top and bottom.
  TRect strip = XPStyleActive()
                    ? TRect{client.Right - FButtonWidth - FRules.ThemedStripInset, 1, client.Right, Height()}
                    : TRect{client.Right - FButtonWidth - 2, 4, client.Right - 2, Height() - 4};
  FillSolid(dc, strip, Brush()->Color());
}

void TMetroDateTimePicker::DrawColouredButton(HDC dc, TRect r) {
  bool down = MouseButtonDown();
  // The pressed colour needs the pointer over the button; a press in the date fields leaves the
  // face in its normal colour.
  TColor face = FButtonHover ? (down ? FButtonColorDown : FButtonColorHot) : FButtonColor;
  // Starts two pixels in, leaving room for the separating line at r.Left and a gap of one pixel.
  Solid(dc, face, [&] { Rectangle(dc, r.Left + 2, r.Top, r.Right, r.Bottom); });
  Lines(dc, FButtonBorderColor, {{r.Left, r.Top}, {r.Left, r.Bottom}});
  TColor arrow = down ? FButtonTextColorDown : FButtonTextColor;
  // Points down, at fixed offsets from the corner. With r.Left 180 and r.Top 1 the corners are
  // (185, 8), (191, 8) and (188, 11).
  const TPoint triangle[] = {{r.Left + 5, r.Top + 7}, {r.Left + 11, r.Top + 7}, {r.Left + 8, r.Top + 10}};
  Solid(dc, arrow, [&] { Polygon(dc, triangle, 3); });
}

void TMetroDateTimePicker::DrawButton(HDC dc) {
  TRect r{0, 0, Width(), Height()};
  // For a 200 by 20 window with a client width of 196 and a button width of 19, the left edge is
  // 179; after the inset the button covers 180 to 199 across and 1 to 19 down.
  r.Left += ClientWidth() - FButtonWidth + 2;
  InflateRect(r, -1, -1);
  // A chosen button colour wins over the visual style, and the classic scroll arrow is the last
  // resort.
  if (FButtonColor != clNone) {
    DrawColouredButton(dc, r);
  } else if (ThemeActive()) {
    bool down = MouseButtonDown();
    // State 3 needs both a press and an open calendar. State 2 needs the pointer over the button
    // with no press and the calendar closed. The other enabled cases give 1.
    int32_t state = !Enabled() ? 4 : down && DroppedDown() ? 3 : down || !FButtonHover || DroppedDown() ? 1 : 2;
    DrawXPStylePart(Handle(), dc, u"combobox", 1, state, r);
  } else {
    DrawFrameControl(dc, &r, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | (Enabled() ? DFCS_FLAT : DFCS_INACTIVE));
  }
}

void TMetroDateTimePicker::DrawBorders() {
  if (!HandleAllocated()) return;
  HDC dc = GetWindowDC(Handle());
  DrawFrame(dc);
  ReleaseDC(Handle(), dc);
}

void TMetroDateTimePicker::DrawFrame(HDC dc) {
  // An enabled picker without a border colour gets no frame, so the last branch below is reached
  // just by a disabled one without themed common controls.
  if (!MetroLook() || (Enabled() && FBorderColor == clNone)) return;
  TRect w{0, 0, Width(), Height()};
  if (!Enabled() && FIsThemed) {
    FrameSolid(dc, w, kDisabledThemedFrame);
  } else if (FBorderColor != clNone) {
    FrameSolid(dc, w, FBorderColor);
  } else {
    TColor outer = ParentBrushColor(this);
    FrameSolid(dc, w, outer);
    InflateRect(w, -1, -1);
    // The two inner frames stop short of the button. For 200 by 24 and a button width of 19, the
    // second one spans 1 to 180 and the third 2 to 179.
    w.Right -= FButtonWidth;
    FrameSolid(dc, w, outer);
    InflateRect(w, -1, -1);
    FrameSolid(dc, w, Color());
    // Gives the button's width back, 179 to 198 in that example, because PrepareButtonArea
    // measures from the full rectangle.
    w.Right += FButtonWidth;
  }
  if (!FIsWinXP || !ThemeActive()) PrepareButtonArea(dc, w);
}

void TMetroDateTimePicker::PrepareButtonArea(HDC dc, TRect w) {
  TRect client = ClientRect();
  // Must precede the drawing below: it shields the inside of the arrow button, so that just its
  // rim is painted. A client width of 196 and a button width of 19 shield 181 to 192.
  ExcludeClipRect(dc, client.Width() - FButtonWidth + 4, 4, client.Width() - 4, client.Height() - 4);
  TRect b = w;
  b.Left += client.Width() - FButtonWidth - 2;
  InflateRect(b, -2, -2);
  // A hot button gets a raised edge, flat while the calendar is open; otherwise the rim is filled
  // with the button face colour and vanishes.
  if (Hot()) {
    DrawEdge(dc, &b, EDGE_RAISED, BF_RECT | (DroppedDown() ? BF_FLAT : 0u));
  } else {
    b.Top += 1;
    b.Bottom -= 1;
    b.Right -= 1;
    FillSolid(dc, b, clBtnFace);
  }
}

TColor TMetroDateTimePicker::ThinBorderColor() {
  // Without a border style the line takes the parent's colour and so blends into the background.
  if (FBorderStyle == bsNone && Parent()) return Parent()->Brush()->Color();
  return FIsThemed ? kDisabledThemedFrame : FBorderColor;
}

void TMetroDateTimePicker::DrawThinBorder(HDC dc) {
  if (Ctl3D() || (FRules.ThinBorderNeedsBorderColor && FBorderColor == clNone)) return;
  const int32_t w = Width(), h = Height();
  Outline(dc, ThinBorderColor(), w, h);
  if (!Parent()) return;
  // With bsSingle the outer line shows and this inner one blends into the parent; with bsNone both
  // have the parent's colour. It runs along the left and top sides only.
  TColor inner = FBorderStyle == bsSingle ? Parent()->Brush()->Color() : ThinBorderColor();
  Lines(dc, inner, {{1, h - 2}, {1, 1}, {w - 1, 1}});
}

void TMetroDateTimePicker::DrawOutlineAfterButton(HDC dc) {
  const int32_t w = Width(), h = Height();
  TColor pen = ThinBorderColor();
  Outline(dc, pen, w, h);
  // Without a visual style, a second line one pixel further in makes the outline two pixels thick.
  if (!XPStyleActive()) Lines(dc, pen, {{1, h}, {1, 1}, {w - 2, 1}, {w - 2, h - 2}, {0, h - 2}});
}
