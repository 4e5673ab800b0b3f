/*
 * Keeps a styled combo box's colour, frame, drop-down button and attached label in step with
 * focus, mouse, enabled state and form loading. Window messages enter through Dispatch, which
 * passes them to the base class and to this class's handlers; these update flags such as FHasFocus
 * and FButtonHover and then repaint. Two colours are remembered besides the current one:
 * FLoadedColor, taken while the form loads, and FNormalColor, put back when the focus leaves. The
 * label is a sibling window element under the combo's own parent, so a change of bounds, parent,
 * font or visibility has to be carried over to it, mostly by PlaceLabel.
 */
#include "controls/combo/custom_combo.h"

#include "platform/graphics/draw_text.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/components/screen.h"
#include "platform/ui/controls/standard_messages.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/painting.h"

TZezCustomCombo::TZezCustomCombo(TComponent* AOwner)
    : TCustomComboBox(AOwner),
      FButtonWidth(GetSystemMetrics(SM_CXVSCROLL) + 2),
      FIsThemed(PlatformProfile().CommonControlsMajor > 5),
      FLabelFont(std::make_unique<TFont>()),
      FNormalColor(Color()) {
  FLabelFont->OnChange = [this](TObject*) { LabelFontChanged(); };
}

TZezCustomCombo::~TZezCustomCombo() {
  FLabelFont.reset();
  delete FLabel;
  FLabel = nullptr;
}

void TZezCustomCombo::SetButtonWidth(int32_t value) {
  // A width out of range is ignored, not clamped: 40 leaves the old width in place. The starting
  // width from the constructor does not pass this check.
  if (value < 14 || value > 32) return;
  FButtonWidth = value;
  Invalidate();
}

void TZezCustomCombo::SetFlat(bool value) {
  if (value != FFlat) {
    FFlat = value;
    SetCtl3D(!value);
    if (FFlatParentColor && FFlat) {
      // The base setter is called directly because the own SetColor would record the parent's
      // colour in FLoadedColor during loading. Without a parent the colour stays as it is.
      if (Parent()) TCustomComboBox::SetColor(Parent()->Brush()->Color());
    } else {
      // Reached when flat is turned off, or turned on with FlatParentColor off. FLoadedColor is
      // clWindow unless a colour was set while loading.
      TCustomComboBox::SetColor(FLoadedColor);
    }
  }
  Invalidate();
  // The flat frame lies on the window's edge, which a client repaint leaves as it is.
  if (HandleAllocated()) RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
}

void TZezCustomCombo::SetEtched(bool value) {
  if (value == FEtched) return;
  FEtched = value;
  Invalidate();
}

void TZezCustomCombo::SetFlatLineColor(TColor value) {
  FFlatLineColor = value;
  Invalidate();
}

void TZezCustomCombo::SetFlatParentColor(bool value) {
  FFlatParentColor = value;
  Invalidate();
}

void TZezCustomCombo::SetBorderColor(TColor value) {
  if (value == FBorderColor) return;
  FBorderColor = value;
  // The message comes back through Dispatch, where the base class paints its edge first and the
  // own frame is drawn over it.
  if (HandleAllocated()) SendMessage(Handle(), WM_NCPAINT, 0, 0);
}

void TZezCustomCombo::SetDropWidth(int32_t value) {
  FDropWidth = value;
  // Straight to the control: a combo that has no parent yet (and so no
  // window) takes the width as well.
  if (value > 0) Perform(CB_SETDROPPEDWIDTH, value, 0);
}

void TZezCustomCombo::SetColor(TColor value) {
  if (Loading()) FLoadedColor = value;
  TCustomComboBox::SetColor(value);
}

void TZezCustomCombo::SetEnabled(bool value) {
  bool was = Enabled();
  TCustomComboBox::SetEnabled(value);
  // Loaded brings the label up to date itself, so nothing is passed on while loading.
  if (Loading() || Designing() || was == value) return;
  if (FLabel && !FLabelAlwaysEnabled) {
    FLabel->SetEnabled(value);
    PlaceLabel();
  }
}

void TZezCustomCombo::SetVisible(bool value) {
  TCustomComboBox::SetVisible(value);
  if (FLabel) FLabel->SetVisible(value);
}

void TZezCustomCombo::Init() { FNormalColor = Color(); }

void TZezCustomCombo::Loaded() {
  TCustomComboBox::Loaded();
  if (FDropWidth > 0) SetDropWidth(FDropWidth);
  // HandleEnabledChange does nothing while loading, so a flat combo loaded as disabled has saved
  // no colour. The loaded one is what it gets when it is enabled.
  FOldColor = FLoadedColor;
  // A combo that takes its parent's colour loaded none of its own to show.
  if ((!FFlatParentColor || FFlat) && !ParentColor()) SetColor(FLoadedColor);
  if (FLabel && !FLabelAlwaysEnabled) FLabel->SetEnabled(Enabled());
  if (FLabel && ParentFont()) FLabel->SetFont(Font());
  PlaceLabel();
  // Comes last so that FNormalColor takes the colour that the steps above settled on.
  Init();
}

void TZezCustomCombo::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  TCustomComboBox::SetBounds(ALeft, ATop, AWidth, AHeight);
  if (!ComponentState().Contains(csDestroying)) PlaceLabel();
}

void TZezCustomCombo::SetParent(TWinControl* AParent) {
  TCustomComboBox::SetParent(AParent);
  if (!FLabel) return;
  // The label shares the combo's parent, so BoundsRect and the label's position are in the same
  // coordinates.
  FLabel->SetParent(AParent);
  PlaceLabel();
}

// Focus.

void TZezCustomCombo::SetLabelBold(bool bold) {
  if (!FLabel) return;
  TFontStyles style = FLabel->Font()->Style();
  if (bold)
    style.Include(fsBold);
  else
    style.Exclude(fsBold);
  FLabel->Font()->SetStyle(style);
}

void TZezCustomCombo::RestoreNormalColor() {
  // With no FocusColor the focus did not recolour the control, so there is nothing to put back.
  // DoExit and WM_KILLFOCUS can both get here for one loss of focus; the second call sets the same
  // colour again.
  if (FFocusColor != clNone && FNormalColor != clNone) SetColor(FNormalColor);
}

void TZezCustomCombo::HandleSetFocusMessage(TMessage& Message) {
  TCustomComboBox::Dispatch(Message);
  if (FFocusBorderColor != clNone) Invalidate();
  if (FFocusColor != clNone) SetColor(FFocusColor);
  if (FFocusLabel) SetLabelBold(true);
}

void TZezCustomCombo::DoEnter() {
  TCustomComboBox::DoEnter();
  if (Designing()) return;
  // Must be set before SetColor below: the CM_COLORCHANGED case stores a colour given outside the
  // focus as FNormalColor, and the focus colour would then stay after the focus has gone.
  FHasFocus = true;
  DrawBorders();
  if (FFocusColor != clNone) SetColor(FFocusColor);
  if (FFocusLabel) SetLabelBold(true);
}

void TZezCustomCombo::DoExit() {
  TCustomComboBox::DoExit();
  if (Designing()) return;
  FHasFocus = false;
  DrawBorders();
  RestoreNormalColor();
  SetLabelBold(false);
}

// Mouse.

void TZezCustomCombo::HandleMouseEnter() {
  if (!FMouseInControl && Enabled()) {
    FMouseInControl = true;
    DrawBorders();
  }
  if (FAutoFocus && !Designing()) {
    TCustomForm* form = GetParentForm(this);
    // Hovering takes the focus only inside the active window, so moving the mouse across a form in
    // the background does not pull the focus to it.
    if (!form || GetActiveWindow() == form->Handle()) {
      if (CanFocus()) SetFocus();
    }
  }
  if (FIsWinXP) Invalidate();
}

void TZezCustomCombo::HandleMouseLeave() {
  if (FMouseInControl && Enabled()) {
    FMouseInControl = false;
    DrawBorders();
  }
  FButtonHover = false;
  if (FIsWinXP) Invalidate();
}

void TZezCustomCombo::MouseMove(TShiftState Shift, int32_t X, int32_t Y) {
  TCustomComboBox::MouseMove(Shift, X, Y);
  // Both bounds are exclusive: with a width of 100 and a button of 18, X from 83 to 99 counts as
  // over the button. A repaint follows only when the mouse crosses this border.
  bool over = Width() - FButtonWidth < X && X < Width();
  if (over == FButtonHover) return;
  FButtonHover = over;
  Invalidate();
}

void TZezCustomCombo::HandleEnabledChange() {
  if (!FFlat || Loading()) return;
  if (Enabled()) {
    // The colour goes back before the ParentColor flag, because setting a colour turns that flag
    // off.
    TCustomComboBox::SetColor(FOldColor);
    SetParentColor(FOldParentColor);
  } else {
    // Flag and colour are saved before SetParentColor(true) replaces them both.
    FOldParentColor = ParentColor();
    FOldColor = Color();
    SetParentColor(true);
  }
}

// Drop-down.

void TZezCustomCombo::InvalidateButton() {
  if (!HandleAllocated()) return;
  TRect client = ClientRect();
  // The button fills the right end of the client area: 200 wide with a button of 18 gives 182 to
  // 200. Only this strip is repainted, without erasing its background.
  TRect button{client.Right - FButtonWidth, client.Top, client.Right, client.Bottom};
  InvalidateRect(Handle(), &button, FALSE);
}

void TZezCustomCombo::DropDown() {
  TCustomComboBox::DropDown();
  InvalidateButton();
}

void TZezCustomCombo::CloseUp() {
  TCustomComboBox::CloseUp();
  InvalidateButton();
  if (OnDropUp) OnDropUp(this);
}

void TZezCustomCombo::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_SETFOCUS: HandleSetFocusMessage(Message); return;
    case WM_KILLFOCUS:
      // DoExit does not run when another application takes the focus, so the colour and the bold
      // label are taken back here as well. FHasFocus stays set in that case, and WM_SETFOCUS
      // applies both again on return.
      TCustomComboBox::Dispatch(Message);
      RestoreNormalColor();
      SetLabelBold(false);
      Invalidate();
      return;
    case CM_MOUSEENTER:
      TCustomComboBox::Dispatch(Message);
      HandleMouseEnter();
      return;
    case CM_MOUSELEAVE:
      TCustomComboBox::Dispatch(Message);
      HandleMouseLeave();
      return;
    case CM_ENABLEDCHANGED:
      HandleEnabledChange();
      TCustomComboBox::Dispatch(Message);
      return;
    case CM_COLORCHANGED:
      TCustomComboBox::Dispatch(Message);
      // The colour to come back to when the focus leaves: any colour given
      // while the control does not have the focus.
      if (!FHasFocus && !Focused()) FNormalColor = Color();
      return;
    case CM_FONTCHANGED:
      // At run time a font set on the combo alone does not reach the label here; a change coming
      // from the parent does, through CM_PARENTFONTCHANGED.
      if (FLabel && ParentFont() && (Designing() || Loading())) FLabel->SetFont(Font());
      TCustomComboBox::Dispatch(Message);
      return;
    case CM_PARENTFONTCHANGED:
      TCustomComboBox::Dispatch(Message);
      if (FLabel && ParentFont()) {
        FLabel->SetFont(Font());
        PlaceLabel();
      }
      return;
    case WM_NCPAINT:
      TCustomComboBox::Dispatch(Message);
      if (FFlat || DisabledThemedFrame()) DrawBorders();
      if ((FFocusBorderColor != clNone && Focused()) || FBorderColor != clNone) DrawBorders();
      return;
    default: TCustomComboBox::Dispatch(Message);
  }
}

// Label.

String TZezCustomCombo::LabelCaption() { return FLabel ? FLabel->Caption() : String(); }

void TZezCustomCombo::SetLabelCaption(const String& value) {
  if (!FLabel) {
    FLabel = new TLabel(this);
    FLabel->SetParent(Parent());
    FLabel->SetFocusControl(this);
    // The font is given before ParentFont, which replaces it with the parent's font when it is on.
    FLabel->SetFont(FLabelFont.get());
    FLabel->SetParentFont(ParentFont());
  }
  FLabel->SetCaption(value);
  PlaceLabel();
}

void TZezCustomCombo::SetLabelFont(TFont* value) {
  // Assign copies into the existing object, so the OnChange handler set in the constructor stays
  // attached and the caller keeps its own font.
  if (!ParentFont()) FLabelFont->Assign(value);
  if (FLabel) PlaceLabel();
}

void TZezCustomCombo::LabelFontChanged() {
  PlaceLabel();
  // PlaceLabel hands FLabelFont to the label only while ParentFont is off, so editing the label
  // font in the designer turns it off. Fonts read from a form must not do that.
  if (Designing() && !Loading()) SetParentFont(false);
}

void TZezCustomCombo::SetLabelMargin(int32_t value) {
  FLabelMargin = value;
  PlaceLabel();
}

void TZezCustomCombo::SetLabelPosition(combo::TLabelPosition value) {
  FLabelPosition = value;
  PlaceLabel();
}

void TZezCustomCombo::SetLabelTransparent(bool value) {
  FLabelTransparent = value;
  PlaceLabel();
}

void TZezCustomCombo::SetLabelAlwaysEnabled(bool value) {
  FLabelAlwaysEnabled = value;
  PlaceLabel();
}

// Applies the label settings in a fixed order: the font, then bold, then the measuring, since both
// change the caption's width.
void TZezCustomCombo::PlaceLabel() {
  if (!FLabel) return;
  FLabel->SetTransparent(FLabelTransparent);
  if (!ParentFont()) FLabel->SetFont(FLabelFont.get());
  // A fresh copy of the font would drop the bold a focused combo gives its label.
  if (FFocusLabel && FHasFocus) SetLabelBold(true);
  TCanvas* canvas = FLabel->Canvas();
  canvas->SetFont(FLabel->Font());
  TRect measured{0, 0, 1000, 255};
  // DT_CALCRECT draws nothing and sets the rectangle to the size of the text; with DT_HIDEPREFIX
  // an accelerator's ampersand adds no width.
  DrawText(canvas->RealizedHandle(), FLabel->Caption(), &measured, DT_CALCRECT | DT_HIDEPREFIX);
  TPoint at = combo::LabelOrigin(FLabelPosition, BoundsRect(), measured.Width(), {FLabel->Width(), FLabel->Height()},
                                 FLabelMargin);
  FLabel->SetBounds(at.x, at.y, FLabel->Width(), FLabel->Height());
  FLabel->SetVisible(Visible());
}
