/*
 * Builds the frame of a drop-down edit: a button inside the edit, a borderless popup form, and the
 * steps that open, size, place and close that popup. The button's click goes through ClickDropDown
 * to OpenDropDownForm, which prepares and measures the hidden form before showing it. Closing runs
 * the other way: CloseDropDownForm hides the form, and the form's OnHide calls DropDownFormHidden,
 * which clears FDroppedDown and may return the focus. The size at closing is kept in
 * FUserDropDownWidth and FUserDropDownHeight, where -1 means that none is remembered.
 */
#include "controls/dropdown/daz_custom_drop_down.h"

#include "controls/dropdown/drop_down_edit_button.h"
#include "controls/dropdown/drop_down_form.h"
#include "platform/rtl/clock.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/application.h"
#include "platform/ui/window.h"
#include "platform/ui/window_styles.h"

TDazCustomDropDown::TDazCustomDropDown(TComponent* AOwner)
    : TCustomMaskEdit(AOwner),
      FDropDownHeader(std::make_unique<THeaderAppearance>(this)),
      FDropDownFooter(std::make_unique<TFooterAppearance>(this)),
      FButtonAppearance(std::make_unique<TDazButtonAppearance>()) {
  // The size is set before the button exists. AdjustEditSize returns early without a button, and
  // CreateDropDownButton calls it again to place the new one.
  SetBounds(Left(), Top(), 200, 21);
  CreateDropDownForm();
  CreateDropDownButton();
  TControlStyle style = ControlStyle();
  style.Exclude(csSetCaption);
  SetControlStyle(style);
  const TNotifyEvent reinitialise = [this](TObject* sender) { AppearanceChanged(sender); };
  FDropDownHeader->OnChange = reinitialise;
  FDropDownHeader->OnButtonsChanged = reinitialise;
  FDropDownFooter->OnChange = reinitialise;
  FDropDownFooter->OnButtonsChanged = reinitialise;
}

TDazCustomDropDown::~TDazCustomDropDown() {
  // The popup goes first: hiding it must not reach a drop-down half gone.
  if (FDropDownForm) FDropDownForm->SetDazDropDown(nullptr);
  // The destructor body runs before the members are destroyed, so the header, footer and button
  // appearances still exist while the popup is deleted.
  delete FDropDownForm;
  FDropDownForm = nullptr;
}

void TDazCustomDropDown::CreateDropDownForm() {
  if (FDropDownForm) return;
  FDropDownForm = MakeForm<TDropDownForm>(this, 0);
  FDropDownForm->SetDazDropDown(this);
  FDropDownForm->SetBorderStyle(bsNone);
  FDropDownForm->SetVisible(false);
  FDropDownForm->SetBounds(FDropDownForm->Left(), FDropDownForm->Top(), FDropDownWidth, FDropDownHeight);
  // The drop-down learns through this handler that the popup is gone, also when something other
  // than CloseDropDownForm hides it.
  FDropDownForm->OnHide = [this](TObject*) { DropDownFormHidden(); };
  FDropDownForm->SetDoubleBuffered(true);
}

void TDazCustomDropDown::CreateDropDownButton() {
  if (FButton) return;
  FButton = new TDropDownEditButton(this);
  FButton->SetParent(this);
  FButton->OnClick = [this](TObject*) { ClickDropDown(); };
  FButton->SetButtonWidth(FDropDownButtonWidth);
  FButton->SetFocusControl(this);
  AdjustEditSize();
}

void TDazCustomDropDown::AdjustEditSize() {
  if (!FButton) return;
  // Inside the sunken frame, two pixels on each side.
  const int32_t inset = 4;
  // A 200 by 21 edit with a 17-pixel button places it at x = 200 - 17 - 4 = 179, 17 pixels wide
  // and 21 - 4 = 17 high.
  FButton->SetBounds(Width() - FDropDownButtonWidth - inset, 0, FDropDownButtonWidth, Height() - inset);
}

void TDazCustomDropDown::SetDropDownWidth(int32_t value) {
  if (value == FDropDownWidth) return;
  FDropDownWidth = value;
  // Both values go even though one dimension changed, because OpenDropDownForm uses the remembered
  // size only as a pair.
  FUserDropDownWidth = FUserDropDownHeight = -1;
}

void TDazCustomDropDown::SetDropDownHeight(int32_t value) {
  if (value == FDropDownHeight) return;
  FDropDownHeight = value;
  FUserDropDownWidth = FUserDropDownHeight = -1;
}

void TDazCustomDropDown::SetBorderColor(TColor value) {
  FBorderColor = value;
  Invalidate();
  if (FButton) FButton->Button()->Invalidate();
}

void TDazCustomDropDown::SetImages(TCustomImageList* value) {
  if (value == FImages) return;
  // The list belongs to someone else. The free notification lets Notification clear the pointer
  // when the list is destroyed first, so the old list is unsubscribed before the new one is
  // stored.
  if (FImages) RemoveFreeNotification(FImages);
  FImages = value;
  if (FImages) FreeNotification(FImages);
}

void TDazCustomDropDown::SetDropDownButtonWidth(int32_t value) {
  FDropDownButtonWidth = value;
  if (!FButton) return;
  FButton->SetButtonWidth(value);
  AdjustEditSize();
}

void TDazCustomDropDown::SetDropDownControl(TControl* value) {
  if (value == FControl) return;
  if (FControl) RemoveFreeNotification(FControl);
  FControl = value;
  if (FControl) FreeNotification(FControl);
  PlaceDropDownControl();
}

void TDazCustomDropDown::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomMaskEdit::Notification(AComponent, Operation);
  // While this control is itself being destroyed, the pointers are left alone and no repaint is
  // asked for.
  if (Operation != opRemove || ComponentState().Contains(csDestroying)) return;
  if (AComponent == FImages) {
    FImages = nullptr;
    Invalidate();
  }
  if (AComponent == FControl) FControl = nullptr;
}

void TDazCustomDropDown::SetText(const String& value) {
  // Typing does not pass through here, so FOldText stays at the last text set by code, and
  // CloseDropDownForm can go back to it on cancel.
  FOldText = value;
  TCustomMaskEdit::SetText(value);
}

void TDazCustomDropDown::AppearanceChanged(TObject*) {
  // A closed popup needs nothing, as OpenDropDownForm initialises the strips again before showing
  // it.
  if (FDroppedDown && FDropDownForm) FDropDownForm->InitializeAndUpdate();
}

void TDazCustomDropDown::BeforeDropDown() {
  if (OnBeforeDropDown) OnBeforeDropDown(this);
}

void TDazCustomDropDown::PlaceDropDownControl() {
  if (!FDropDownForm || !FControl) return;
  FControl->SetParent(FDropDownForm);
  const TDazHeader* header = FDropDownForm->Header();
  FControl->SetTop(header && header->Visible() ? header->Height() + 2 : FDropDownBorderWidth);
  FControl->SetAlign(alClient);
}

void TDazCustomDropDown::SizeDropDownForm() {
  if (!FDropDownForm) return;
  int32_t width = FDropDownWidth, height = FDropDownHeight;
  const bool controlShown = FControl && FControl->Visible();
  // A hosted control counts only while it is visible; otherwise the popup takes the width of the
  // edit.
  if (width <= 0) width = controlShown ? FControl->Width() : Width();
  if (height <= 0) {
    const TDazHeader* header = FDropDownForm->Header();
    const TDazFooter* footer = FDropDownForm->Footer();
    // With a 1-pixel border, a 25-pixel header, a 20-pixel footer and a control 100 high, the
    // height is 2 + 25 + 20 + 100 = 147.
    height = 2 * FDropDownBorderWidth + (header && header->Visible() ? header->Height() : 0) +
             (footer && footer->Visible() ? footer->Height() : 0) + (controlShown ? FControl->Height() : 0);
  }
  FDropDownForm->SetBounds(FDropDownForm->Left(), FDropDownForm->Top(), width, height);
}

void TDazCustomDropDown::OpenDropDownForm() {
  if (!FDropDownForm || FDropDownForm->Visible() || !Enabled() || ReadOnly()) return;
  BeforeDropDown();
  FDropDownForm->SetShadow(FDropDownShadow);
  FDropDownForm->InitializeAndUpdate();
  HWND popup = FDropDownForm->Handle();
  const uint32_t classStyle = GetClassLong(popup, GCL_STYLE);
  // The drop shadow is a window class style, not a style of the single window, so it is set or
  // cleared on the class before the popup is shown.
  SetClassLong(popup, GCL_STYLE, FDropDownForm->Shadow() ? classStyle | CS_DROPSHADOW : classStyle & ~CS_DROPSHADOW);
  FDropDownForm->SetBounds(Left(), Top(), FDropDownForm->Width(), FDropDownForm->Height());
  SizeDropDownForm();
  PlaceDropDownControl();
  FDropDownForm->Constraints()->MinWidth = 80;
  FDropDownForm->Constraints()->MinHeight = 50;
  const TPoint anchor = Parent() ? Parent()->ClientToScreen({Left(), Top()}) : ClientOrigin();
  const int32_t height = FDropDownForm->Height();
  // For an edit 21 high at y = 300 and a popup 147 high on a 1080-pixel screen, 447 < 1080 gives
  // top 320, one pixel over the edit's lower edge. At y = 1000 the sum is 1147, so the popup goes
  // above, at 853.
  int32_t top = height + anchor.y < GetSystemMetrics(SM_CYSCREEN) ? anchor.y + Height() - 1 : anchor.y - height;
  FDropDownForm->SetBounds(anchor.x, top, FDropDownForm->Width(), height);
  bool accept = true;
  if (OnDropDown) OnDropDown(this, accept);
  // A refusal comes after OnBeforeDropDown has fired and the form has been sized, but before it is
  // shown, so FDroppedDown stays false.
  if (!accept) return;
  if (FUserDropDownWidth != -1 && FUserDropDownHeight != -1)
    FDropDownForm->SetBounds(anchor.x, top, FUserDropDownWidth, FUserDropDownHeight);
  // The bounds are taken before Show, so that SetWindowPos puts the window at exactly this place
  // while making it topmost.
  const TRect place = FDropDownForm->BoundsRect();
  FDropDownForm->Show();
  FDroppedDown = true;
  SetWindowPos(popup, HWND_TOPMOST, place.Left, place.Top, place.Width(), place.Height(), 0);
}

void TDazCustomDropDown::CloseDropDownForm(bool CancelChanges) {
  if (!FDropDownForm || !FDropDownForm->Visible()) return;
  if (OnBeforeDropUp) OnBeforeDropUp(this);
  // Read while the form still shows, for the next opening to use.
  FUserDropDownWidth = FDropDownForm->Width();
  FUserDropDownHeight = FDropDownForm->Height();
  // Hiding runs DropDownFormHidden, so DroppedDown() is already false and the text already
  // restored when OnDropUp fires.
  FDropDownForm->Hide();
  Application()->CancelHint();
  if (CancelChanges) SetText(FOldText);
  if (OnDropUp) OnDropUp(this, CancelChanges);
}

void TDazCustomDropDown::DropDownFormHidden() {
  FDroppedDown = false;
  if (TabStop() && CanFocus() && !Focused() && !ComponentState().Contains(csDestroying)) SetFocus();
}

void TDazCustomDropDown::ClickDropDown() {
  if (!FDropDownForm || FDropDownForm->Visible()) return;
  // A click on the button while the popup is open first deactivates and closes it. A click 100 ms
  // after that must not open it again; one after 300 ms does.
  if (GetTickCount() - FDropDownForm->DeActivateTime() > 250) OpenDropDownForm();
}

void TDazCustomDropDown::CreateParams(TCreateParams& Params) {
  TCustomMaskEdit::CreateParams(Params);
  // Keeps the edit's own painting from drawing over the button, which is its child.
  Params.Style |= WS_CLIPCHILDREN;
}

void TDazCustomDropDown::Dispatch(TMessage& Message) {
  TCustomMaskEdit::Dispatch(Message);
  // The base handles the message first, so the button is placed from the new size.
  if (Message.Msg == WM_SIZE) AdjustEditSize();
}
