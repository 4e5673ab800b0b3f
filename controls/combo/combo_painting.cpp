// Painting of the styled combo box: the client area with the drop-down
// button, and the frame on the whole window.
#include "controls/combo/custom_combo.h"
#include "controls/solid_painting.h"
#include "controls/xp_style_parts.h"
#include "platform/graphics/frame_controls.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/graphics/gdi_shapes.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/components/screen.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/painting.h"

namespace {

// The frame of a disabled control under visual styles.
constexpr TColor kDisabledThemedFrame = 0xB99D7F;

}  // namespace

bool TZezCustomCombo::ThemeActive() const { return FIsThemed && XPStyleActive(); }

// The themed frame for a disabled box applies only while FDisabledBorder is off; turning that on
// leaves the frame to the other rules.
bool TZezCustomCombo::DisabledThemedFrame() const { return !Enabled() && ThemeActive() && !FDisabledBorder; }

bool TZezCustomCombo::ActiveOrMouseInside() { return FMouseInControl || Screen()->ActiveControl() == this; }

bool TZezCustomCombo::FocusLit() { return !Designing() && ActiveOrMouseInside() && FFocusBorder; }

// At design time pointer and focus do not count, so an enabled box shows as hot and a disabled one
// does not.
bool TZezCustomCombo::Hot() { return Designing() ? Enabled() : ActiveOrMouseInside(); }

bool TZezCustomCombo::UsesOwnPainting() {
  // This test comes first, so with FIsVista set and no button colour even FFlat or a border colour
  // leaves the client area to the inherited painting.
  if (FIsVista && FButtonColor == clNone) return false;
  return FFlat || FButtonColor != clNone || FBorderColor != clNone || (FFocusBorderColor != clNone && Focused()) ||
         DisabledThemedFrame();
}

void TZezCustomCombo::PaintWindow(HDC DC) {
  if (!UsesOwnPainting()) {
    TCustomComboBox::PaintWindow(DC);
    return;
  }
  // A csSimple box has no drop-down button, so nothing is filled or clipped before the inherited
  // call.
  if (Style() != csSimple) {
    auto* canvas = static_cast<TControlCanvas*>(Canvas());
    canvas->PaintOn(DC, [&] {
      canvas->Brush()->Assign(Brush());
      canvas->FillRect(ClientRect());
      DrawButton(canvas);
    });
  }
  // The content goes around the button, whose strip is clipped out by now.
  TCustomComboBox::PaintWindow(DC);
  DrawBorders();
}

void TZezCustomCombo::DrawColouredButton(TCanvas* canvas, TRect r) {
  bool down = MouseButtonDown();
  // The pressed face needs FButtonHover as well; without it the face stays FButtonColor, while the
  // arrow below takes its pressed colour from the mouse button alone.
  TColor face = FButtonHover ? (down ? FButtonColorDown : FButtonColorHot) : FButtonColor;
  r.Left -= 1;
  r.Top += 1;
  r.Right -= 1;
  r.Bottom -= 1;
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(face);
  canvas->Pen()->SetStyle(psSolid);
  canvas->Pen()->SetColor(face);
  canvas->Rectangle(r);
  canvas->Pen()->SetColor(FButtonBorderColor);
  canvas->MoveTo(r.Left, r.Top);
  canvas->LineTo(r.Left, r.Bottom);
  TColor arrow = down ? FButtonTextColorDown : FButtonTextColor;
  canvas->Brush()->SetColor(arrow);
  canvas->Pen()->SetColor(arrow);
  // The arrow points down: with r.Left 100 and r.Top 2 its corners are (104, 9), (110, 9) and
  // (107, 12).
  canvas->Polygon({{r.Left + 4, r.Top + 7}, {r.Left + 10, r.Top + 7}, {r.Left + 7, r.Top + 10}});
}

void TZezCustomCombo::DrawButton(TCanvas* canvas) {
  TRect client = ClientRect();
  TRect r{0, 0, Width(), Height()};
  r.Left += client.Width() - FButtonWidth + 2;
  InflateRect(r, -1, -1);
  HDC dc = canvas->Handle();
  if (FButtonColor != clNone) {
    DrawColouredButton(canvas, r);
  } else if (ThemeActive()) {
    bool down = MouseButtonDown();
    // Disabled gives 4, pressed with the list open 3, and hover alone 2. A press without the list,
    // an open list without a press, and no hover give 1.
    int32_t state = !Enabled() ? 4 : down && DroppedDown() ? 3 : down || !FButtonHover || DroppedDown() ? 1 : 2;
    DrawXPStylePart(Handle(), dc, u"combobox", 1, state, r);
  } else {
    r.Left -= 4;
    r.Top += 1;
    r.Bottom -= 1;
    DrawFrameControl(dc, &r, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | (Enabled() ? DFCS_FLAT : DFCS_INACTIVE));
  }
  // With a client width of 145 and a button width of 17 this clips out x from 124 up to 147, so
  // the inherited painting cannot cover the button just drawn.
  ExcludeClipRect(dc, client.Width() - FButtonWidth - 4, 0, client.Width() + 2, client.Height());
}

void TZezCustomCombo::DrawBorders() {
  if (!HandleAllocated()) return;
  HDC dc = GetWindowDC(Handle());
  DrawFrame(dc);
  ReleaseDC(Handle(), dc);
}

void TZezCustomCombo::DrawFrame(HDC dc) {
  if (Enabled() && !FFlat && FBorderColor == clNone && FFocusBorderColor == clNone) return;
  if (FIsVista && FBorderColor == clNone) return;
  TRect w{0, 0, Width(), Height()};
  // From here the first matching rule wins: the disabled themed frame, then the border colour
  // unless a focus colour replaces it, then the focus colour. With a focus colour alone, an
  // unfocused box gets no frame here.
  if (DisabledThemedFrame()) {
    FrameSolid(dc, w, kDisabledThemedFrame);
    return;
  }
  bool focused = Focused();
  if (FBorderColor != clNone && !(focused && FFocusBorderColor != clNone)) {
    FrameSolid(dc, w, FBorderColor);
    return;
  }
  if (FFocusBorderColor != clNone) {
    if (focused) FrameSolid(dc, w, FFocusBorderColor);
    return;
  }
  TColor outer = FocusLit() ? clBtnFace : Parent() ? Parent()->Brush()->Color() : clBtnFace;
  TColor inner = Color();
  if (FocusLit()) {
    // BF_ADJUST shrinks w to the inside of the edge, so the next frame lands within it.
    DrawEdge(dc, &w, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    FrameSolid(dc, w, outer);
    InflateRect(w, -1, -1);
    FrameSolid(dc, w, inner);
  } else {
    FrameSolid(dc, w, outer);
    InflateRect(w, -1, -1);
    // The inner frames stop short of the button. The width is given back afterwards because
    // PrepareButtonArea takes the button's right side from w.
    w.Right -= FButtonWidth;
    FrameSolid(dc, w, outer);
    InflateRect(w, -1, -1);
    FrameSolid(dc, w, inner);
    w.Right += FButtonWidth;
  }
  if (FFlat && FFlatLineColor != clNone) {
    HPEN pen = CreatePen(PS_SOLID, 1, ColorToRGB(FFlatLineColor));
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, 0, Height() - 1, nullptr);
    LineTo(dc, Width() - FButtonWidth - 3, Height() - 1);
    // The old pen goes back first, since a pen still selected into a device context must not be
    // deleted.
    SelectObject(dc, old);
    DeleteObject(pen);
  }
  PrepareButtonArea(dc, w);
}

void TZezCustomCombo::PrepareButtonArea(HDC dc, TRect w) {
  if (Style() == csSimple || (FIsWinXP && ThemeActive())) return;
  TRect client = ClientRect();
  ExcludeClipRect(dc, client.Width() - FButtonWidth + 4, 4, client.Width() - 4, client.Height() - 4);
  TRect b = w;
  b.Left += client.Width() - FButtonWidth - 2;
  InflateRect(b, -2, -2);
  // A box that is not hot gets a plain button face one pixel smaller at the top, right and bottom.
  if (!Hot()) {
    b.Top += 1;
    b.Bottom -= 1;
    b.Right -= 1;
    FillSolid(dc, b, clBtnFace);
  }
  ExcludeClipRect(dc, b.Left, b.Top, b.Right, b.Bottom);
}
