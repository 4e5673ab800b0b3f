/*
 * Implements a fixed-width window and the speed button that fills it. The inner button finds its
 * host through its Owner and the drop-down through the host's Owner, and reads colours, font and
 * enabled state from them while painting. Paint tries the push-button face, the host's colours, a
 * glyph and finally a themed or classic arrow, and the first that applies ends the search. Mouse
 * releases travel the other way, from the inner button to the host's OnClick. SetBounds enforces
 * the width on both controls, except during loading, when Loaded catches up.
 */
#include "controls/dropdown/popup/drop_down_edit_button.h"

#include "controls/dropdown/edit/daz_custom_drop_down.h"
#include "controls/dropdown/appearance/image_drawing.h"
#include "controls/xp_style_parts.h"
#include "platform/graphics/draw_text.h"
#include "platform/graphics/frame_controls.h"
#include "platform/graphics/gdi_blits.h"
#include "platform/ui/controls/standard_messages.h"
#include "rendering/styles/office_theme.h"

namespace {

// The combo-box arrow of the drop-down button.
const std::vector<TPoint> kArrow{{5, 7}, {11, 7}, {8, 10}};

}  // namespace

TDazDropDownSpeedButton::TDazDropDownSpeedButton(TComponent* AOwner)
    : TSpeedButton(AOwner), FIsWinXP(IsComCtlVersion6()) {}

void TDazDropDownSpeedButton::SetButtonStyle(TButtonStyle value) {
  FButtonStyle = value;
  Invalidate();
}

void TDazDropDownSpeedButton::SetEtched(bool value) {
  if (value == FEtched) return;
  FEtched = value;
  Invalidate();
}

void TDazDropDownSpeedButton::SetFocused(bool value) {
  if (value == FFocused) return;
  FFocused = value;
  Invalidate();
}

// The base class handles the message first, so its own state is current when the new hot flag is
// painted.
void TDazDropDownSpeedButton::Dispatch(TMessage& Message) {
  TSpeedButton::Dispatch(Message);
  if (Message.Msg != CM_MOUSEENTER && Message.Msg != CM_MOUSELEAVE) return;
  FHot = Message.Msg == CM_MOUSEENTER;
  Invalidate();
}

// Null when the button was created with another kind of owner; the painting code then does without
// the host's colours and state.
TDropDownEditButton* TDazDropDownSpeedButton::Host() const { return dynamic_cast<TDropDownEditButton*>(Owner()); }

TDazCustomDropDown* TDazDropDownSpeedButton::DropDown() const {
  TDropDownEditButton* host = Host();
  return host ? dynamic_cast<TDazCustomDropDown*>(host->Owner()) : nullptr;
}

// Once SetUp has been called this stays false whatever the button state, so the arrow is no longer
// drawn pressed.
bool TDazDropDownSpeedButton::Pressed() const { return (State() == bsDown || State() == bsExclusive) && !FUp; }

void TDazDropDownSpeedButton::Paint() {
  if (FButtonStyle == bsButton) {
    PaintPushButton();
    return;
  }
  if (PaintColouredArrow()) return;
  TCanvas* canvas = Canvas();
  if (TBitmap* glyph = Glyph(); glyph && !glyph->Empty()) {
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(clBtnFace);
    canvas->Pen()->SetStyle(psSolid);
    canvas->Pen()->SetColor(clGray);
    canvas->Rectangle(ClientRect());
    // ColorToRGB resolves system colours, and the mask keeps just the three colour bytes that the
    // blit compares: 0x02FF00FF would be passed as 0x00FF00FF.
    const COLORREF transparent = static_cast<COLORREF>(ColorToRGB(glyph->TransparentColor())) & 0xFFFFFF;
    TransparentBlt(canvas->Handle(), 0, 0, glyph->Width(), glyph->Height(), glyph->Canvas()->Handle(), 0, 0,
                   glyph->Width(), glyph->Height(), transparent);
    return;
  }
  // The arrow is live while the drop-down takes input; a button without one follows its host.
  if (TDazCustomDropDown* dropDown = DropDown())
    SetEnabled(dropDown->Enabled() && !dropDown->ReadOnly());
  else if (TDropDownEditButton* host = Host())
    SetEnabled(host->Enabled());
  if (FIsWinXP && XPStyleActive(DropDownXPVS()))
    PaintThemedArrow();
  else
    PaintClassicArrow();
}

bool TDazDropDownSpeedButton::PaintColouredArrow() {
  TDropDownEditButton* host = Host();
  // A face colour of clNone means the host has no colours of its own, and false sends Paint on to
  // the glyph or the arrow.
  if (!host || host->ButtonColor() == clNone) return false;
  const bool pressed = Pressed();
  TColor face = host->ButtonColor(), arrow = host->ButtonTextColor();
  // Pressed is tested after hot and so overrides it. The hot and pressed colours are not checked
  // for clNone, their initial value, so a host that sets ButtonColor needs to set them as well.
  if (FHot) face = host->ButtonColorHot(), arrow = host->ButtonTextColorHot();
  if (pressed) face = host->ButtonColorDown(), arrow = host->ButtonTextColorDown();
  TCanvas* canvas = Canvas();
  const TRect r = ClientRect();
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(face);
  canvas->FillRect(r);
  canvas->Pen()->SetStyle(psSolid);
  canvas->Pen()->SetWidth(1);
  // The separator takes the drop-down's frame colour; a drop-down without one
  // (clNone) gets none, instead of a line in the low bytes of clNone (white).
  TDazCustomDropDown* dropDown = DropDown();
  if (dropDown && dropDown->BorderColor() != clNone) {
    canvas->Pen()->SetColor(dropDown->BorderColor());
    canvas->MoveTo(r.Left, r.Top);
    canvas->LineTo(r.Left, r.Bottom);
  }
  canvas->Pen()->SetColor(arrow);
  canvas->Brush()->SetColor(arrow);
  // The points are fixed, x from 5 to 11 and y from 7 to 10. That centres the arrow on x = 8 in a
  // button of the initial 16 pixels, but it does not move with another width or height.
  canvas->Polygon(kArrow);
  return true;
}

void TDazDropDownSpeedButton::PaintThemedArrow() {
  TRect r = ClientRect();
  // The two branches place the part differently. For a 16 by 21 button the first gives left 1, top
  // 0, right 16, bottom 21; the second gives 1, -1, 17, 22, pushing the part's top, right and
  // bottom edges out of view.
  if (KernelHasLocaleInfoEx()) {
    r.Left += 1;
  } else {
    InflateRect(r, 1, 1);
    r.Left += 2;
  }
  // Theme states of the combo-box button: 1 normal, 2 hot, 3 pressed, 4 disabled. Disabled is
  // tested first, so a disabled button never looks hot.
  const int32_t state = !Enabled() ? 4 : Pressed() ? 3 : FHot ? 2 : 1;
  DrawXPStylePart(Parent() ? Parent()->Handle() : nullptr, Canvas()->Handle(), u"combobox", 1, state, r,
                  DropDownXPVS());
}

void TDazDropDownSpeedButton::PaintClassicArrow() {
  // The base class paints the whole button first; the lines below then recolour its top and left
  // edges, the outer one in the face colour and the inner one in white. In the reverse order they
  // would be painted over.
  TSpeedButton::Paint();
  TCanvas* canvas = Canvas();
  canvas->Pen()->SetStyle(psSolid);
  canvas->Pen()->SetWidth(1);
  canvas->Pen()->SetColor(clBtnFace);
  canvas->MoveTo(Width() - 2, 0);
  canvas->LineTo(0, 0);
  canvas->LineTo(0, Height() - 1);
  canvas->Pen()->SetColor(clWhite);
  canvas->MoveTo(Width() - 3, 1);
  canvas->LineTo(1, 1);
  canvas->LineTo(1, Height() - 2);
  canvas->Pen()->SetColor(clBlack);
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(clBlack);
  canvas->Polygon(kArrow);
}

void TDazDropDownSpeedButton::PaintPushButton() {
  TCanvas* canvas = Canvas();
  if (TDazCustomDropDown* dropDown = DropDown()) canvas->SetFont(dropDown->Font());
  const bool down = State() == bsDown;
  if (FIsWinXP && XPStyleActive(DropDownXPVS())) {
    const int32_t state = !Enabled() ? 4 : Pressed() ? 3 : FHot ? 2 : 1;
    DrawXPStylePart(Parent() ? Parent()->Handle() : nullptr, canvas->Handle(), u"button", 1, state,
                    {0, 0, Width() + 1, Height() + 1}, DropDownXPVS());
    TRect area = ClientRect();
    InflateRect(area, -2, -2);
    TBitmap* glyph = Glyph();
    const bool hasGlyph = glyph && !glyph->Empty();
    TRect text = ClientRect();
    InflateRect(text, -3, -1);
    if (hasGlyph) {
      // A glyph alone is centred; with a caption it stands at the left. In a 40-pixel button the
      // area runs from 2 to 38, so a 16-pixel glyph starts at 12 alone, or at 4 with the caption's
      // rectangle starting at 22.
      int32_t x = Caption().empty() ? area.Left + (area.Width() - glyph->Width()) / 2 : area.Left + 2;
      int32_t y = area.Top + (area.Height() - glyph->Height()) / 2;
      if (down) ++x, ++y;
      const COLORREF transparent = static_cast<COLORREF>(ColorToRGB(glyph->TransparentColor())) & 0xFFFFFF;
      TransparentBlt(canvas->Handle(), x, y, glyph->Width(), glyph->Height(), glyph->Canvas()->Handle(), 0, 0,
                     glyph->Width(), glyph->Height(), transparent);
      text = {x + glyph->Width() + 2, area.Top - 1, area.Right, area.Bottom};
    } else if (down) {
      OffsetRect(text, 1, 1);
    }
    canvas->Brush()->SetStyle(bsClear);
    DrawText(canvas->Handle(), Caption(), &text,
             DT_SINGLELINE | DT_VCENTER | (hasGlyph ? UINT{DT_LEFT} : UINT{DT_CENTER}));
    return;
  }
  if (!Flat()) {
    TSpeedButton::Paint();
    return;
  }
  TRect r = ClientRect();
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(clBtnFace);
  canvas->FillRect(r);
  // One pixel larger to the right and below, so the outermost edge line on those sides falls
  // outside the client area and is not seen.
  TRect edge{r.Left, r.Top, r.Right + 1, r.Bottom + 1};
  DrawEdge(canvas->Handle(), &edge, FEtched ? EDGE_ETCHED : EDGE_RAISED, BF_RECT | (down ? UINT{BF_FLAT} : 0u));
  TRect inner = r;
  InflateRect(inner, -3, -3);
  if (down) OffsetRect(inner, 1, 1);
  if (TBitmap* glyph = Glyph(); glyph && !glyph->Empty()) DrawTransparentBitmap(canvas, glyph, clBtnFace, inner);
  TRect text = r;
  InflateRect(text, -3, -1);
  if (down) OffsetRect(text, 1, 1);
  canvas->Brush()->SetStyle(bsClear);
  DrawText(canvas->Handle(), Caption(), &text, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
}

// The button window.

TDropDownEditButton::TDropDownEditButton(TComponent* AOwner) : TWinControl(AOwner) {
  TControlStyle style = ControlStyle();
  style.Exclude(csAcceptsControls);
  style.Exclude(csSetCaption);
  style.Include(csOpaque);
  SetControlStyle(style);
  // The host must be the owner and not just the parent, because Host() looks at Owner.
  FButton = new TDazDropDownSpeedButton(this);
  FButton->SetParent(this);
  FButton->SetVisible(true);
  FButton->SetEnabled(Enabled());
  FButton->SetCaption(u"");
  FButton->OnClick = [](TObject*) {};
  // The host's OnClick is raised from the release, not from the inner button's click, whose
  // handler is left empty. The position is ignored, and other mouse buttons do nothing.
  FButton->OnMouseUp = [this](TObject*, TMouseButton button, TShiftState, int32_t, int32_t) {
    if (button == mbLeft && OnClick) OnClick(this);
  };
  FButton->SetButtonStyle(bsDropDown);
  SetBounds(0, 0, FBWidth, 25);
}

void TDropDownEditButton::SetFocusControl(TWinControl* value) {
  if (value == FFocusControl) return;
  if (FFocusControl) RemoveFreeNotification(FFocusControl);
  FFocusControl = value;
  if (value) FreeNotification(value);
}

void TDropDownEditButton::Notification(TComponent* AComponent, TOperation Operation) {
  TWinControl::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FFocusControl) FFocusControl = nullptr;
}

void TDropDownEditButton::SetButtonWidth(int32_t value) {
  FBWidth = value;
  AdjustBounds();
}

void TDropDownEditButton::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  if (!ComponentState().Contains(csLoading)) {
    // The requested width is discarded: SetBounds(10, 0, 50, 21) with a kept width of 16 makes
    // both controls 16 by 21. While loading, the bounds pass unchanged and Loaded applies the
    // width afterwards.
    AWidth = FBWidth;
    if (FButton) FButton->SetBounds(0, 0, FBWidth, AHeight);
  }
  // The inner button is sized first, so a WM_SIZE raised by this call finds it already matching.
  TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TDropDownEditButton::AdjustBounds() { SetBounds(Left(), Top(), Width(), Height()); }

void TDropDownEditButton::Loaded() {
  TWinControl::Loaded();
  AdjustBounds();
}

void TDropDownEditButton::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_SIZE:
      TWinControl::Dispatch(Message);
      // Adjusting only on a mismatch ends the recursion, since AdjustBounds can itself cause
      // another WM_SIZE.
      if (!ComponentState().Contains(csLoading) &&
          (Width() != FBWidth || FButton->Width() != FBWidth || FButton->Height() != Height()))
        AdjustBounds();
      Message.Result = 0;
      return;
    case CM_ENABLEDCHANGED:
      TWinControl::Dispatch(Message);
      // The inner button keeps an enabled flag of its own, so the host's change has to be passed
      // on.
      FButton->SetEnabled(Enabled());
      return;
    default: TWinControl::Dispatch(Message);
  }
}
