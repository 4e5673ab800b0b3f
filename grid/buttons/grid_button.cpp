// The grid button's settings, grouping, mouse and message handling.
#include "grid/buttons/grid_button.h"

#include "platform/graphics/color_names.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/actions/action.h"
#include "platform/ui/components/accelerators.h"
#include "platform/ui/components/control_properties.h"
#include "platform/ui/components/control_messages.h"
#include "platform/ui/components/popup_menu.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/window_messages.h"
#include "rendering/styles/office_theme.h"

namespace {

// The drop-down part's width at the right of the button.
constexpr int32_t kDropDownWidth = 12;

}  // namespace

// Starts as a flat 22 by 23 button in the system face colour. The five bitmaps exist from here on,
// empty at first, so setters and painting test for emptiness and not for null.
TDazGridButton::TDazGridButton(TComponent* AOwner)
    : TGraphicControl(AOwner),
      FGlyph(std::make_unique<TBitmap>()),
      FGlyphHot(std::make_unique<TBitmap>()),
      FGlyphDown(std::make_unique<TBitmap>()),
      FGlyphDisabled(std::make_unique<TBitmap>()),
      FShade(std::make_unique<TBitmap>()) {
  // Clicks come from the button's own mouse handling.
  FControlStyle = TControlStyle{csCaptureMouse, csDoubleClicks};
  FWidth = 22;
  FHeight = 23;
  SetParentColor(false);
  SetColor(clBtnFace);
  FIsComCtl6 = IsComCtlVersion6();
  // Repaints also when the bitmap handed out by Glyph() is edited in place. GlyphChanged does no
  // more than that; deriving the grey glyph is SetGlyph's work.
  FGlyph->OnChange = [this](TObject* Sender) { GlyphChanged(Sender); };
}

TDazGridButton::~TDazGridButton() = default;

void TDazGridButton::GlyphChanged(TObject* /*Sender*/) { Invalidate(); }

// Null clears the glyph. The bitmap object stays the same and only its content is replaced, so the
// OnChange handler from the constructor remains attached.
void TDazGridButton::SetGlyph(TBitmap* value) {
  TBitmap empty;
  FGlyph->Assign(value ? value : &empty);
  if (FGlyphDisabled->Empty() && !FGlyph->Empty()) DeriveDisabledGlyph();
  // The shade follows the new glyph; the old glyph's shade would show under it.
  if (FShaded && !ComponentState().Contains(csLoading)) BuildShadeGlyph();
  Invalidate();
}

// Null is ignored here and in the down and disabled setters, whereas SetGlyph takes it as a
// request to clear.
void TDazGridButton::SetGlyphHot(TBitmap* value) {
  if (value) FGlyphHot->Assign(value);
}

void TDazGridButton::SetGlyphDown(TBitmap* value) {
  if (value) FGlyphDown->Assign(value);
}

void TDazGridButton::SetGlyphDisabled(TBitmap* value) {
  if (value) FGlyphDisabled->Assign(value);
}

void TDazGridButton::SetColorTo(TColor value) {
  FColorTo = value;
  Invalidate();
}

void TDazGridButton::SetColorChecked(TColor value) {
  FColorChecked = value;
  Invalidate();
}

void TDazGridButton::SetColorCheckedTo(TColor value) {
  FColorCheckedTo = value;
  Invalidate();
}

void TDazGridButton::SetBorderColor(TColor value) {
  FBorderColor = value;
  Invalidate();
}

void TDazGridButton::SetStyle(TDazGridButtonStyle value) {
  FStyle = value;
  Invalidate();
}

// Joining a group is announced at once: if this button is down, a member that is down goes up, and
// the members take over this button's AllowAllUp.
void TDazGridButton::SetGroupIndex(int32_t value) {
  if (FGroupIndex == value) return;
  FGroupIndex = value;
  UpdateExclusive();
}

void TDazGridButton::SetAllowAllUp(bool value) {
  if (FAllowAllUp == value) return;
  FAllowAllUp = value;
  UpdateExclusive();
}

// Sets the down state under the group's rules. With AllowAllUp off, a group member that is down
// refuses false; it goes up when another member goes down and ButtonPressed runs.
void TDazGridButton::SetDown(bool value) {
  // Only a grouped or toggle button can be down.
  if (FGroupIndex == 0 && FStyle != tasCheck) value = false;
  // A toggle button skips the group rules and sends no broadcast.
  if (FStyle == tasCheck) {
    FDown = value;
    Invalidate();
    return;
  }
  if (value == FDown || (FDown && !FAllowAllUp)) return;
  FDown = value;
  if (value) {
    // Coming from the pressed state 2, no repaint is asked for here; MouseUp and PressByKey
    // invalidate after the call.
    if (FState == 0) Invalidate();
    FState = 3;
    // FDown has to be set by now, because ButtonPressed reads the sender's Down() to decide
    // whether to go up.
    UpdateExclusive();
  } else {
    FState = 0;
    Invalidate();
  }
}

void TDazGridButton::SetFlat(bool value) {
  if (FFlat == value) return;
  FFlat = value;
  Invalidate();
}

void TDazGridButton::SetLayout(TButtonLayout value) {
  if (FLayout == value) return;
  FLayout = value;
  Invalidate();
}

void TDazGridButton::SetMargin(int32_t value) {
  if (FMargin == value || value < -1) return;
  FMargin = value;
  Invalidate();
}

// A spacing of -1 asks PaintContent to work out the gap from the free space.
void TDazGridButton::SetSpacing(int32_t value) {
  if (FSpacing == value) return;
  FSpacing = value;
  Invalidate();
}

void TDazGridButton::SetShaded(bool value) {
  FShaded = value;
  if (value && !ComponentState().Contains(csLoading)) BuildShadeGlyph();
}

void TDazGridButton::SetShowCaption(bool value) {
  if (FShowCaption == value) return;
  FShowCaption = value;
  Invalidate();
}

void TDazGridButton::SetRounded(bool value) {
  FRounded = value;
  Invalidate();
}

void TDazGridButton::SetDropDownButton(bool value) {
  FDropDownButton = value;
  Invalidate();
}

void TDazGridButton::SetDropDownMenu(TPopupMenu* value) {
  FDropDownMenu = value;
  // Asks to be told when the menu is destroyed, so that Notification can clear the pointer before
  // MouseDown uses it again.
  if (value) value->FreeNotification(this);
}

void TDazGridButton::SetAutoThemeAdapt(bool value) {
  FAutoThemeAdapt = value;
  if (value) ThemeAdapt();
}

void TDazGridButton::Loaded() {
  TGraphicControl::Loaded();
  // SetGlyph and SetShaded hold back while csLoading is set, so the shade is built here, after the
  // inherited call has ended loading.
  if (FShaded) BuildShadeGlyph();
  if (FAutoThemeAdapt) ThemeAdapt();
}

void TDazGridButton::ThemeAdapt() {
  // The scheme is 0 unless the visual style is active on a system that has them.
  switch (DetectXPColorScheme()) {
    case 1: SetLook(2); break;
    case 2: SetLook(3); break;
    case 3: SetLook(4); break;
    default: SetLook(1); break;
  }
}

void TDazGridButton::Notification(TComponent* AComponent, TOperation Operation) {
  TGraphicControl::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  if (AComponent == FDropDownMenu) FDropDownMenu = nullptr;
  // The link holds a bare pointer to its action, so the whole link goes when the action does.
  if (FActionLink && AComponent == FActionLink->Action()) FActionLink.reset();
}

// ---- grouping -------------------------------------------------------------

void TDazGridButton::UpdateExclusive() {
  if (FGroupIndex == 0 || !FParent) return;
  // WParam names the group, LParam the button that changed.
  TMessage message = MakeMessage(CM_BUTTONPRESSED, static_cast<WPARAM>(FGroupIndex), reinterpret_cast<LPARAM>(this));
  FParent->Broadcast(message);
}

// Runs on the other members after the sender changed. A member goes up only if both are down; a
// sender that is up merely passes on its AllowAllUp.
void TDazGridButton::ButtonPressed(TDazGridButton* Sender) {
  if (Sender->Down() && FDown) {
    FDown = false;
    FState = 0;
    if (FActionLink && FActionLink->Action()) FActionLink->Action()->SetChecked(false);
    Invalidate();
  }
  // Written to the field directly, since SetAllowAllUp would start another broadcast.
  FAllowAllUp = Sender->AllowAllUp();
}

// ---- mouse ------------------------------------------------------------------

void TDazGridButton::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TGraphicControl::MouseDown(Button, Shift, X, Y);
  if (Button != mbLeft || !Enabled()) return;
  // At the default width of 22 the drop-down part starts at X 10. FDragging stays false on this
  // path, so MouseUp returns early and no Click follows.
  if (FDropDownButton && X >= Width() - kDropDownWidth) {
    FState = 0;
    // The handler may destroy the button; the expired token then ends the method before it touches
    // a member.
    const std::weak_ptr<const bool> life = LifeToken();
    if (OnDropDown) OnDropDown(this);
    if (life.expired()) return;
    if (FDropDownMenu) {
      const TPoint at = ClientToScreen({0, Height()});
      FDropDownMenu->Popup(at.x, at.y);
    }
    return;
  }
  if (!FDown) {
    FState = 2;
    Invalidate();
  }
  if (FStyle == tasCheck) FState = 2;
  FDragging = true;
}

void TDazGridButton::MouseMove(TShiftState Shift, int32_t X, int32_t Y) {
  TGraphicControl::MouseMove(Shift, X, Y);
  if (!FDragging) {
    // Catches up when the mouse is over the button but no hover was recorded, for example because
    // the capture was held elsewhere when it entered.
    if (!FMouseInControl) SyncHoverWithCursor();
    return;
  }
  const bool outside = X < 0 || X > Width() - 1 || Y < 0 || Y > Height();
  // During a press the button looks released while the mouse is dragged outside and pressed again
  // when it returns; a button that is down keeps its down state throughout.
  int32_t state = FDown ? 3 : (outside ? 0 : 2);
  if (FStyle == tasCheck && FDown) state = 2;
  if (state == FState) return;
  FState = state;
  Invalidate();
}

void TDazGridButton::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TGraphicControl::MouseUp(Button, Shift, X, Y);
  if (!FDragging) return;
  // Cleared before the hover is synchronised below, because MouseLeft keeps the hover while
  // FDragging is set.
  FDragging = false;
  const bool inside = X >= 0 && X < Width() && Y >= 0 && Y <= Height();
  if (FGroupIndex == 0) {
    // Paint moves a toggle that is now down back to 2, so 0 serves both outcomes of the flip.
    FState = 0;
    if (FStyle == tasCheck) FDown = !FDown;
    if (inside) Invalidate();
  } else if (inside) {
    SetDown(!FDown);
    // SetDown asks for no repaint when it starts from the pressed state 2, nor when it refuses to
    // let the button up.
    if (FDown) Invalidate();
  } else if (FDown) {
    // Released outside. MouseMove has already put a button that is up back to 0, so only a down
    // one is restored here.
    FState = 3;
    Invalidate();
  }
  const std::weak_ptr<const bool> life = LifeToken();
  if (inside) Click();
  if (!life.expired()) SyncHoverWithCursor();
}

void TDazGridButton::PressByKey() {
  if (FGroupIndex != 0) {
    SetDown(!FDown);
  } else if (FStyle == tasCheck) {
    FDown = !FDown;
    FState = 0;
  }
  Invalidate();
}

void TDazGridButton::DblClick() {
  if (FDown) TGraphicControl::DblClick();
}

void TDazGridButton::MouseEntered() {
  // No hover starts while the mouse capture is held, as in a drag begun elsewhere. The event below
  // fires all the same.
  if (!FMouseInControl && Enabled() && GetCapture() == nullptr) {
    FMouseInControl = true;
    Invalidate();
  }
  if (OnMouseEnter) OnMouseEnter(this);
}

void TDazGridButton::MouseLeft() {
  // The hover look outlasts a drag out of the button; MouseUp ends the drag and then checks the
  // cursor.
  if (FMouseInControl && Enabled() && !FDragging) {
    FMouseInControl = false;
    Invalidate();
  }
  if (OnMouseLeave) OnMouseLeave(this);
}

void TDazGridButton::SyncHoverWithCursor() {
  if (!FFlat || !Enabled() || !FParent) return;
  const TPoint cursor = FParent->ScreenToClient(GetCursorPosition());
  const bool over = Visible() && PtInRect(BoundsRect(), cursor);
  if (over != FMouseInControl) over ? MouseEntered() : MouseLeft();
}

void TDazGridButton::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case CM_BUTTONPRESSED: {
      auto* sender = dynamic_cast<TDazGridButton*>(reinterpret_cast<TObject*>(Message.LParam));
      // The cast gives null for a sender of another class. The group is compared here because the
      // broadcast goes to the parent's controls without regard to groups.
      if (sender && sender != this && static_cast<int32_t>(Message.WParam) == FGroupIndex) ButtonPressed(sender);
      return;
    }
    case CM_DIALOGCHAR:
      if (IsAccel(TWMKey(Message).CharCode(), Caption()) && Enabled() && Visible() && FParent && FParent->Showing()) {
        // The accelerator presses the button as a click inside it does, so
        // that the click handler of a toggle or grouped button (the find
        // bar's highlight button) sees the new state, not the old one.
        PressByKey();
        Click();
        Message.Result = 1;
        return;
      }
      break;
    case CM_MOUSEENTER:
      TGraphicControl::Dispatch(Message);
      MouseEntered();
      return;
    case CM_MOUSELEAVE:
      TGraphicControl::Dispatch(Message);
      MouseLeft();
      return;
    case CM_ENABLEDCHANGED:
      TGraphicControl::Dispatch(Message);
      // The hover flag is not updated while the button is disabled, so on enabling it is read
      // afresh from the cursor.
      SyncHoverWithCursor();
      Invalidate();
      return;
    case CM_FONTCHANGED:
    case CM_TEXTCHANGED:
    // System colours such as clBtnFace are turned into RGB values during painting, so a repaint is
    // enough to pick up new ones.
    case CM_SYSCOLORCHANGE:
      TGraphicControl::Dispatch(Message);
      Invalidate();
      return;
    case WM_THEMECHANGED:
    case CM_SYSFONTCHANGED:
      TGraphicControl::Dispatch(Message);
      if (FAutoThemeAdapt) ThemeAdapt();
      return;
    default: break;
  }
  TGraphicControl::Dispatch(Message);
}

// The style, the group and AllowAllUp before Down, which they decide.
const TPropertyTable& TDazGridButton::PublishedProperties() const {
  using B = TDazGridButton;
  using P = TPropertyOf<B>;
  namespace cp = control_properties;
  // The names stand in the order of the enumerators, so a new style has to take the same place in
  // both lists.
  static constexpr const char16_t* kGridButtonStyleNames[] = {u"tasButton", u"tasCheck"};
  static constexpr const char16_t* kGridButtonLayoutNames[] = {u"blGlyphLeft", u"blGlyphRight", u"blGlyphTop",
                                                               u"blGlyphBottom"};
  // Built on the first call and then shared by all grid buttons. Each Default repeats the value a
  // new button starts with, from the header's initialisers or the constructor, so a changed
  // initial value has to be changed here too.
  static const TPropertyTable table(
      ControlProperties(*this),
      {P::Component(u"Action", &B::Action, &B::SetAction),
       cp::Anchors(),
       cp::BiDiMode(),
       cp::Caption(),
       cp::Enabled(),
       cp::Font(),
       cp::ParentFont(),
       cp::PopupMenu(),
       cp::ShowHint(),
       cp::Visible(),
       cp::ParentBiDiMode(),
       cp::ParentShowHint(),
       P::Object(u"Glyph", &B::Glyph, &B::SetGlyph),
       P::Object(u"GlyphHot", &B::GlyphHot, &B::SetGlyphHot),
       P::Object(u"GlyphDown", &B::GlyphDown, &B::SetGlyphDown),
       P::Object(u"GlyphDisabled", &B::GlyphDisabled, &B::SetGlyphDisabled),
       ColorProperty<B>(u"Color", &B::Color, &B::SetColor, {.Default = clBtnFace}),
       ColorProperty<B>(u"ColorTo", &B::ColorTo, &B::SetColorTo, {.Default = clNone}),
       ColorProperty<B>(u"ColorHot", &B::ColorHot, &B::SetColorHot, {.Default = 0xCAC7C7}),
       ColorProperty<B>(u"ColorHotTo", &B::ColorHotTo, &B::SetColorHotTo, {.Default = clNone}),
       ColorProperty<B>(u"ColorDown", &B::ColorDown, &B::SetColorDown, {.Default = 0xD8D3D2}),
       ColorProperty<B>(u"ColorDownTo", &B::ColorDownTo, &B::SetColorDownTo, {.Default = clNone}),
       ColorProperty<B>(u"ColorChecked", &B::ColorChecked, &B::SetColorChecked, {.Default = 0x808080}),
       ColorProperty<B>(u"ColorCheckedTo", &B::ColorCheckedTo, &B::SetColorCheckedTo, {.Default = clNone}),
       ColorProperty<B>(u"BorderColor", &B::BorderColor, &B::SetBorderColor, {.Default = clNone}),
       ColorProperty<B>(u"BorderDownColor", &B::BorderDownColor, &B::SetBorderDownColor, {.Default = clNone}),
       ColorProperty<B>(u"BorderHotColor", &B::BorderHotColor, &B::SetBorderHotColor, {.Default = clNone}),
       P::Enumeration(u"Style", &B::Style, &B::SetStyle, kGridButtonStyleNames, {.Default = tasButton}),
       P::Integer(u"GroupIndex", &B::GroupIndex, &B::SetGroupIndex, {.Default = 0}),
       P::Boolean(u"AllowAllUp", &B::AllowAllUp, &B::SetAllowAllUp, {.Default = false}),
       P::Boolean(u"Down", &B::Down, &B::SetDown, {.Default = false}),
       P::Boolean(u"Flat", &B::Flat, &B::SetFlat, {.Default = true}),
       P::Enumeration(u"Layout", &B::Layout, &B::SetLayout, kGridButtonLayoutNames, {.Default = blGlyphLeft}),
       P::Integer(u"Margin", &B::Margin, &B::SetMargin, {.Default = -1}),
       P::Integer(u"Spacing", &B::Spacing, &B::SetSpacing, {.Default = 4}),
       P::Boolean(u"Shaded", &B::Shaded, &B::SetShaded, {.Default = true}),
       P::Boolean(u"ShowCaption", &B::ShowCaption, &B::SetShowCaption, {.Default = true}),
       P::Boolean(u"Rounded", &B::Rounded, &B::SetRounded, {.Default = false}),
       P::Boolean(u"DropDownButton", &B::DropDownButton, &B::SetDropDownButton, {.Default = false}),
       P::Component(u"DropDownMenu", &B::DropDownMenu, &B::SetDropDownMenu),
       P::Boolean(u"AutoThemeAdapt", &B::AutoThemeAdapt, &B::SetAutoThemeAdapt, {.Default = false}),
       P::Boolean(u"AutoXPStyle", &B::AutoXPStyle, &B::SetAutoXPStyle, {.Default = false})});
  return table;
}
