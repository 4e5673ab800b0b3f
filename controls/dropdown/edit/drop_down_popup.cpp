// The popup protocol of the drop-down edit: creating, sizing, placing,
// showing and closing the popup, and the key, wheel and focus traffic
// between the edit, the popup and the hosted control.
#include "controls/dropdown/edit/daz_custom_drop_down.h"
#include "controls/dropdown/popup/drop_down_edit_button.h"
#include "controls/dropdown/popup/drop_down_form.h"
#include "platform/rtl/clock.h"
#include "platform/ui/components/application.h"
#include "platform/ui/components/control_messages.h"
#include "platform/ui/components/form.h"
#include "platform/ui/components/screen.h"
#include "platform/ui/controls/edits/edit_messages.h"
#include "platform/ui/windowing/caret.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/message_queue.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_styles.h"

namespace {

// Smallest popup size in pixels, given to the form as constraints at each opening.
constexpr int32_t kPopupMinWidth = 80, kPopupMinHeight = 50;
// A click on the button within this time after the popup lost the
// activation is the click that closed it.
constexpr uint32_t kReopenGuardMs = 250;

}  // namespace

// Does nothing when the popup exists, so it can be called again. The handlers capture this edit by
// pointer and are valid only while it lives.
void TDazCustomDropDown::CreateDropDownForm() {
  if (FDropDownForm) return;
  FDropDownForm = MakeForm<TDropDownForm>(this, 0);
  FDropDownForm->SetDazDropDown(this);
  FDropDownForm->SetBorderStyle(bsNone);
  FDropDownForm->SetVisible(false);
  FDropDownForm->SetBounds(FDropDownForm->Left(), FDropDownForm->Top(), FDropDownWidth, FDropDownHeight);
  // Nothing is done on close: the edit learns from OnHide that the popup is gone, whichever way it
  // was hidden.
  FDropDownForm->OnClose = [](TObject*, TCloseAction&) {};
  FDropDownForm->OnHide = [this](TObject*) { DropDownFormHidden(); };
  FDropDownForm->OnKeyPress = [this](TObject*, char16_t& key) { DropDownFormKeyPress(key); };
  FDropDownForm->OnKeyDown = [this](TObject*, WORD& key, TShiftState shift) { DropDownFormKeyDown(key, shift); };
  FDropDownForm->OnKeyUp = [this](TObject*, WORD& key, TShiftState shift) { DropDownFormKeyUp(key, shift); };
  // The popup takes the wheel: left unhandled, the notch would reach the
  // popup a second time through the hosted control's default handling.
  FDropDownForm->OnMouseWheelDown = [this](TObject*, TShiftState, TPoint, bool& handled) {
    DropDownFormWheelDown();
    handled = true;
  };
  FDropDownForm->OnMouseWheelUp = [this](TObject*, TShiftState, TPoint, bool& handled) {
    DropDownFormWheelUp();
    handled = true;
  };
  FDropDownForm->OnDestroy = [this](TObject*) { DropDownFormDestroyed(); };
  FDropDownForm->OnSizing = [this](TObject*) { DropDownFormSizing(); };
  FDropDownForm->SetDoubleBuffered(true);
}

// The button is created once but sized at every call. Its click goes through ClickDropDown and not
// straight to OpenDropDownForm, so that the reopen guard applies.
void TDazCustomDropDown::CreateDropDownButton() {
  if (!FButton) {
    FButton = new TDropDownEditButton(this);
    FButton->SetParent(this);
    FButton->OnClick = [this](TObject*) { ClickDropDown(); };
    if (Designing()) FButton->SetColor(clBtnFace);
  }
  SizeDropDownButton();
}

void TDazCustomDropDown::SizeDropDownButton() {
  FButton->SetButtonWidth(FDropDownButtonWidth);
  // The height of 17 is provisional: AdjustEditSize fits the button to the edit's real height.
  FButton->SetBounds(FButton->Left(), FButton->Top(), FDropDownButtonWidth, 17);
  FButton->SetVisible(true);
  FButton->SetFocusControl(this);
}

// The old control's free notification is withdrawn before the new one is registered. The size must
// be taken before PlaceDropDownControl aligns the control to the popup, since from then on its own
// width and height are the popup's. At design time the control stays where it is.
void TDazCustomDropDown::SetDropDownControl(TControl* value) {
  if (value == FControl) return;
  if (FControl) RemoveFreeNotification(FControl);
  FControl = value;
  if (!FControl) return;
  FreeNotification(FControl);
  FControlSize = {FControl->Width(), FControl->Height()};
  if (!Designing()) PlaceDropDownControl();
}

void TDazCustomDropDown::AppearanceChanged(TObject*) {
  // A closed popup needs no update here, as OpenDropDownForm refreshes it before showing it.
  if (FDroppedDown && FDropDownForm) FDropDownForm->InitializeAndUpdate();
}

void TDazCustomDropDown::BeforeDropDown() {
  if (OnBeforeDropDown) OnBeforeDropDown(this);
}

void TDazCustomDropDown::MoveFocusToFocusControl() {
  if (FFocusControl && FFocusControl->TabStop() && FFocusControl->CanFocus() && !FFocusControl->Focused())
    FFocusControl->SetFocus();
}

void TDazCustomDropDown::PlaceDropDownControl() {
  // Popup and control may arrive in either order: whichever is missing, the call does nothing, and
  // OpenDropDownForm calls it again.
  if (!FDropDownForm || !FControl) return;
  FControl->SetParent(FDropDownForm);
  const TDazHeader* header = FDropDownForm->Header();
  // A visible header 20 pixels high puts the control at 22; without one it starts below the
  // border.
  FControl->SetTop(header && header->Visible() ? header->Height() + 2 : FDropDownBorderWidth);
  FControl->SetAlign(alClient);
}

TSize TDazCustomDropDown::HostedControlSize() const {
  // Aligned to the popup's client area the control measures the popup, not
  // itself: the popup is sized from what it measured when handed over.
  if (FControl->Align() == alClient && FControl->Parent() == FDropDownForm) return FControlSize;
  // A control that is not yet placed, or is aligned in another way, still has a size of its own.
  return {FControl->Width(), FControl->Height()};
}

// A width or height of zero or less means "measure it". With a border of 1, a header of 20, a
// footer of 18 and a control 100 high, the height is 2 + 20 + 18 + 100 = 140. A missing or hidden
// control counts as no height, and the width then falls back to the edit's own.
void TDazCustomDropDown::SizeDropDownForm() {
  if (!FDropDownForm) return;
  const bool controlShown = FControl && FControl->Visible();
  const TSize control = controlShown ? HostedControlSize() : TSize{};
  int32_t width = FDropDownWidth, height = FDropDownHeight;
  if (width <= 0) width = controlShown ? control.cx : Width();
  if (height <= 0) {
    const TDazHeader* header = FDropDownForm->Header();
    const TDazFooter* footer = FDropDownForm->Footer();
    height = 2 * FDropDownBorderWidth + (header && header->Visible() ? header->Height() : 0) +
             (footer && footer->Visible() ? footer->Height() : 0) + control.cy;
  }
  FDropDownForm->SetBounds(FDropDownForm->Left(), FDropDownForm->Top(), width, height);
}

// Prepares the hidden popup in full, then shows it: appearance, computed size, hosted control, the
// size kept from the last closing, vertical place, the OnDropDown handler, horizontal place. A
// handler may refuse the opening or destroy objects, so the life token and the form pointer are
// checked again after each of the two handlers.
void TDazCustomDropDown::OpenDropDownForm() {
  if (Designing() || !FDropDownForm || FDropDownForm->Visible() || !Enabled() || ReadOnly()) return;
  // The handlers below may free this control or its popup.
  const std::weak_ptr<const bool> life = LifeToken();
  BeforeDropDown();
  if (life.expired() || !FDropDownForm) return;
  FDropDownForm->SetShadow(FDropDownShadow);
  FDropDownForm->InitializeAndUpdate();
  HWND popup = FDropDownForm->Handle();
  // The shadow is a window class style, shared by all windows of that class, so it is set or
  // cleared anew at each opening. The other class style bits are kept.
  const uint32_t classStyle = GetClassLong(popup, GCL_STYLE);
  SetClassLong(popup, GCL_STYLE, FDropDownForm->Shadow() ? classStyle | CS_DROPSHADOW : classStyle & ~CS_DROPSHADOW);
  FDropDownForm->SetBounds(Left(), Top(), FDropDownForm->Width(), FDropDownForm->Height());
  // Sized before the control is placed, so that a control not yet aligned to the popup is still
  // measured by its own bounds.
  SizeDropDownForm();
  PlaceDropDownControl();
  FDropDownForm->Constraints()->SetMinWidth(kPopupMinWidth);
  FDropDownForm->Constraints()->SetMinHeight(kPopupMinHeight);
  // Only a windowed control receives keys. Its three key handlers are replaced at each opening, so
  // handlers set on it earlier do not survive.
  if (auto* windowed = dynamic_cast<TWinControl*>(FControl)) {
    windowed->OnKeyDown = [this](TObject*, WORD& key, TShiftState shift) { DropDownControlKeyDown(key, shift); };
    windowed->OnKeyUp = [this](TObject*, WORD& key, TShiftState shift) { DropDownControlKeyUp(key, shift); };
    windowed->OnKeyPress = [this](TObject*, char16_t& key) { DropDownControlKeyPress(key); };
  }
  // The size the user left the popup at counts for the placement: a popup
  // placed by its computed size would overlap the edit or leave the work area.
  if (FUserDropDownWidth != -1 && FUserDropDownHeight != -1)
    FDropDownForm->SetBounds(FDropDownForm->Left(), FDropDownForm->Top(), FUserDropDownWidth, FUserDropDownHeight);
  // Left and Top are relative to the parent, hence the parent's conversion to screen coordinates.
  // An edit without a parent uses its own client origin.
  const TPoint anchor = Parent() ? Parent()->ClientToScreen({Left(), Top()}) : ClientOrigin();
  // The nearest monitor's work area keeps the popup on the screen that shows the edit, and clear
  // of the taskbar.
  TMonitor* monitor = Screen()->MonitorFromPoint(anchor, mdNearest);
  const TRect workArea = monitor ? monitor->WorkareaRect() : Screen()->WorkAreaRect();
  const int32_t top = dropdown::PopupTop(FDropPosition, anchor, Height(), FDropDownForm->Height(), workArea);
  FDropDownForm->SetBounds(anchor.x, top, FDropDownForm->Width(), FDropDownForm->Height());
  // The handler runs when the popup has its size and vertical place but is not yet visible. Left,
  // top and size are read from the form again afterwards, so changes the handler makes to them
  // count. A refusal leaves the popup hidden and FDroppedDown unset.
  bool accept = true;
  if (OnDropDown) OnDropDown(this, accept);
  if (life.expired() || !FDropDownForm || !accept) return;
  const int32_t left = dropdown::PopupLeft(FDropDownForm->Left(), FDropDownForm->Width(), workArea);
  const TRect place = Bounds(left, FDropDownForm->Top(), FDropDownForm->Width(), FDropDownForm->Height());
  // Shown at no size first, so that nothing flashes before the final placement.
  FDropDownForm->SetBounds(place.Left, place.Top, 0, 0);
  FDropDownForm->Show();
  if (FDropDownShadow && FForceShadow) {
    FDropDownForm->Hide();
    FDropDownForm->SetBounds(place.Left, place.Top, 1, 1);
    FDropDownForm->Show();
  }
  // Must follow the forced shadow's Hide above, whose OnHide handler clears this flag.
  FDroppedDown = true;
  // Gives the popup its real bounds after the showing at no size. With no flags set, the call
  // moves, resizes, raises and activates the window in one step.
  SetWindowPos(popup, HWND_TOPMOST, place.Left, place.Top, place.Width(), place.Height(), 0);
  // Comes last because a control can take the focus only once its form is showing.
  MoveFocusToFocusControl();
}

// The size is recorded at each close, resized by the user or not, and OpenDropDownForm then
// prefers it to the computed one. Hide runs DropDownFormHidden, so by the time OnDropUp is called
// FDroppedDown is already false and a cancelled text has been put back.
void TDazCustomDropDown::CloseDropDownForm(bool CancelChanges) {
  if (Designing() || !FDropDownForm || !FDropDownForm->Visible()) return;
  if (OnBeforeDropUp) OnBeforeDropUp(this);
  FUserDropDownWidth = FDropDownForm->Width();
  FUserDropDownHeight = FDropDownForm->Height();
  FDropDownForm->Hide();
  Application()->CancelHint();
  if (CancelChanges) SetText(FOldText);
  if (OnDropUp) OnDropUp(this, CancelChanges);
}

void TDazCustomDropDown::DropDownFormHidden() {
  FDroppedDown = false;
  // Hands the focus back to the edit, except while it is being destroyed, when it must not be
  // focused any more.
  if (TabStop() && CanFocus() && !Focused() && !ComponentState().Contains(csDestroying)) SetFocus();
}

void TDazCustomDropDown::ClickDropDown() {
  if (Designing() || !FDropDownForm || FDropDownForm->Visible()) return;
  // Pressing the button while the popup is open first deactivates the popup. If that happened at
  // tick 10000, a click handled at 10100 is ignored and one at 10300 opens the popup again.
  if (GetTickCount() - FDropDownForm->DeActivateTime() > kReopenGuardMs) OpenDropDownForm();
}

void TDazCustomDropDown::TogglePopup() {
  if (FDroppedDown)
    CloseDropDownForm(false);
  else
    OpenDropDownForm();
}

// Keys.

void TDazCustomDropDown::SendKeyToEdit(UINT Msg, WPARAM Key) {
  // The message passes through Dispatch, so a forwarded key is treated like one typed into the
  // edit. The zero lParam carries no repeat count, scan code or Alt flag.
  if (HandleAllocated()) SendMessage(Handle(), Msg, Key, 0);
}

// These six handlers leave Key as it is, so the popup or hosted control still acts on the key
// after the edit has seen it.
void TDazCustomDropDown::DropDownFormKeyPress(char16_t& Key) { SendKeyToEdit(WM_CHAR, Key); }
void TDazCustomDropDown::DropDownFormKeyDown(WORD& Key, TShiftState) { SendKeyToEdit(WM_KEYDOWN, Key); }
void TDazCustomDropDown::DropDownFormKeyUp(WORD& Key, TShiftState) { SendKeyToEdit(WM_KEYUP, Key); }
void TDazCustomDropDown::DropDownControlKeyDown(WORD& Key, TShiftState) { SendKeyToEdit(WM_KEYDOWN, Key); }
void TDazCustomDropDown::DropDownControlKeyUp(WORD& Key, TShiftState) { SendKeyToEdit(WM_KEYUP, Key); }
void TDazCustomDropDown::DropDownControlKeyPress(char16_t& Key) { SendKeyToEdit(WM_CHAR, Key); }

void TDazCustomDropDown::KeyDown(WORD& Key, TShiftState Shift) { HandleKeyDown(Key, Shift); }

void TDazCustomDropDown::HandleKeyDown(WORD& Key, TShiftState Shift) {
  TCustomMaskEdit::KeyDown(Key, Shift);
  // Alt with an arrow typed into the edit arrives as WM_SYSKEYDOWN, which Dispatch leaves to the
  // inherited handling that ends here. The same keys forwarded from the popup arrive as WM_KEYDOWN
  // without the Alt flag and are toggled in HandleKeyDownMessage instead, so one press does not
  // toggle twice.
  if (Shift.Contains(ssAlt) && (Key == VK_UP || Key == VK_DOWN)) TogglePopup();
}

void TDazCustomDropDown::KeyPress(char16_t& Key) { HandleKeyPress(Key); }

void TDazCustomDropDown::HandleKeyPress(char16_t& Key) {
  TCustomMaskEdit::KeyPress(Key);
  // Clearing the character keeps the single-line edit from beeping at Enter.
  if (Key == u'\r') Key = 0;
}

void TDazCustomDropDown::HandleKeyDownMessage(TMessage& Message) {
  if (Designing()) return;
  const WORD key = static_cast<WORD>(Message.WParam);
  // Key-downs sent on by the popup and the hosted control carry no Alt flag.
  if (GetKeyState(VK_MENU) < 0 && (key == VK_UP || key == VK_DOWN)) TogglePopup();
  // Without an editor, only the popup keys work: Enter closes keeping the text, Escape closes
  // restoring it, F4 toggles. Just Enter and Escape go on to the inherited handling; other keys
  // stop here, so Delete, for one, cannot change the text.
  if (!FEditorEnabled && Enabled()) {
    if (!ReadOnly()) {
      if (key == VK_RETURN) CloseDropDownForm(false);
      if (key == VK_ESCAPE) CloseDropDownForm(true);
      if (key == VK_F4) TogglePopup();
    }
    if (key == VK_RETURN || key == VK_ESCAPE) TCustomMaskEdit::Dispatch(Message);
    return;
  }
  // Ctrl+Tab and Ctrl+Enter skip the Enter-as-Tab conversion, the guards and the closing of the
  // popup.
  const bool ctrl = GetKeyState(VK_CONTROL) < 0;
  if (ctrl && (key == VK_TAB || key == VK_RETURN)) {
    TCustomMaskEdit::Dispatch(Message);
    return;
  }
  if (key == VK_RETURN && FEditSettings.ReturnIsTab) {
    Message.WParam = VK_TAB;
    if (Visible() && HandleAllocated()) PostMessage(Handle(), WM_KEYDOWN, VK_TAB, 0);
  }
  // The guards judge the key as pressed, not the Tab it may have become. A key they hold back ends
  // here, so it does not close the popup either.
  if (KeyDownGuards(key)) {
    Message.WParam = 0;
    Message.Result = 0;
    return;
  }
  TCustomMaskEdit::Dispatch(Message);
  // Both corrections need the text and caret as the inherited handling left them. With a
  // two-character prefix, a caret that Home moved to 0 is put back at 2.
  if (key == VK_DELETE && FEditSettings.EditType == etMoney) FormatMoneyText();
  if (PrefixLength() > 0 && SelStart() < PrefixLength()) SetSelStart(PrefixLength());
  // The key as pressed: an Enter that goes on as Tab still closes the popup
  // keeping the text, rather than leaving it open for the focus change to
  // close it by deactivation, which would cancel what the user chose.
  switch (key) {
    case VK_RETURN: CloseDropDownForm(false); break;
    case VK_ESCAPE: CloseDropDownForm(true); break;
    case VK_F4: TogglePopup(); break;
    default: break;
  }
}

void TDazCustomDropDown::HandleWantSpecialKey(TMessage& Message) {
  TCustomForm* form = GetParentForm(this);
  if (!form) return;
  const bool preview = form->KeyPreview();
  // Kept aside because the Escape branch clears the message's own copy before the inherited call.
  const WPARAM key = Message.WParam;
  if (key == VK_ESCAPE && FEditSettings.CanUndo && !preview) {
    SelectAll();
    SetModified(false);
    FIsModified = false;
    Message.WParam = 0;
    Message.Result = 0;
    if (Parent() && FEditSettings.DefaultHandling) {
      // Down and up are posted as a pair, so the parent gets a complete key press after this
      // message is done.
      PostMessage(Parent()->Handle(), WM_KEYDOWN, VK_ESCAPE, 0);
      PostMessage(Parent()->Handle(), WM_KEYUP, VK_ESCAPE, 0);
    }
  }
  if (key == VK_RETURN && FEditSettings.DefaultHandling && !preview && Parent() && Parent()->Focused()) {
    PostMessage(Parent()->Handle(), WM_KEYDOWN, VK_RETURN, 0);
    PostMessage(Parent()->Handle(), WM_KEYUP, VK_RETURN, 0);
  }
  TCustomMaskEdit::Dispatch(Message);
  // A result of 1 claims Escape for the edit, so that it closes the popup instead of pressing the
  // form's cancel button. It is set after the inherited call, which could overwrite it.
  if (Message.WParam == VK_ESCAPE && FDroppedDown) Message.Result = 1;
}

void TDazCustomDropDown::HandleWindowMessage(TMessage& Message) {
  TCustomMaskEdit::Dispatch(Message);
  if (Message.Msg == EM_SETREADONLY && FButton) FButton->Button()->Invalidate();
}

// Wheel and focus.

bool TDazCustomDropDown::DoMouseWheelDown(TShiftState Shift, TPoint MousePos) {
  // The step is taken whether or not the inherited method handled the notch; the return value
  // reports only the inherited answer.
  const bool handled = TCustomMaskEdit::DoMouseWheelDown(Shift, MousePos);
  WheelStepDown();
  return handled;
}

bool TDazCustomDropDown::DoMouseWheelUp(TShiftState Shift, TPoint MousePos) {
  const bool handled = TCustomMaskEdit::DoMouseWheelUp(Shift, MousePos);
  WheelStepUp();
  return handled;
}

// Messages with a handler of their own go to it whole. The others pass through HandleWindowMessage
// first and the edit's additions follow, an order that matters most for painting: the frame must
// be drawn over what the inherited handling has just painted.
void TDazCustomDropDown::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_KEYDOWN: HandleKeyDownMessage(Message); return;
    case WM_CHAR: HandleCharMessage(Message); return;
    case WM_CUT: HandleCut(Message); return;
    case WM_COPY: HandleCopy(Message); return;
    case WM_PASTE: HandlePaste(Message); return;
    case CM_WANTSPECIALKEY: HandleWantSpecialKey(Message); return;
    case WM_LBUTTONDOWN:
      // A press inside the selection keeps it, so that it can be dragged off.
      if (!HandleMouseDown(Message)) HandleWindowMessage(Message);
      // Without an editor the whole text area works like the button, reopen guard included.
      if (!FEditorEnabled) ClickDropDown();
      return;
    case WM_LBUTTONUP: HandleMouseUp(Message); return;
    // Goes straight to TWinControl and so bypasses the mask edit's own double-click handling.
    case WM_LBUTTONDBLCLK: TWinControl::Dispatch(Message); return;
    case WM_SIZE:
      HandleWindowMessage(Message);
      AdjustEditSize();
      return;
    case WM_SETFOCUS: HandleSetFocusMessage(Message); return;
    case WM_KILLFOCUS: HandleKillFocus(Message); return;
    case WM_NCPAINT:
      HandleWindowMessage(Message);
      RedrawBorder();
      return;
    case WM_PAINT:
      HandleWindowMessage(Message);
      RedrawBorder();
      // The highlight comes last, as it covers the text the edit has drawn itself.
      DrawReadOnlyFocus();
      return;
    case CM_ENTER:
    case CM_EXIT:
      HandleWindowMessage(Message);
      RedrawBorder();
      return;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE: {
      HandleWindowMessage(Message);
      const bool inside = Message.Msg == CM_MOUSEENTER;
      // Repaints only on a real change, so a repeated enter or leave message causes no flicker.
      if (Enabled() && inside != FMouseInControl) {
        FMouseInControl = inside;
        RedrawBorder();
      }
      return;
    }
    case CM_ENABLEDCHANGED:
      HandleWindowMessage(Message);
      if (FButton) FButton->SetEnabled(Enabled());
      return;
    case CM_VISIBLECHANGED:
      HandleWindowMessage(Message);
      // A label without a caption is left alone.
      if (FLabel && !FLabel->Caption().empty()) FLabel->SetVisible(Visible());
      return;
    case CM_PARENTFONTCHANGED:
      HandleWindowMessage(Message);
      if (FLabel && ParentFont()) FLabel->SetFont(Font());
      UpdateLabel();
      return;
    case CM_FONTCHANGED:
      HandleWindowMessage(Message);
      if (HandleAllocated()) UpdateEditRect();
      return;
    default: HandleWindowMessage(Message); return;
  }
}
