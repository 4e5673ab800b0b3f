/*
 * Keeps the lines in FMemoText and lets the popup's memo work on a copy. BeforeDropDown fills the
 * memo, DropDownFormHidden copies it back, and the list's OnChange then runs MemoTextChanged,
 * which puts a one-line form into the edit. In the other direction, typing into the edit reaches
 * Change, which replaces the lines. FInternalUpdate tells the two directions apart: while it is
 * set, a new edit text is for display only and must not overwrite the lines.
 */
#include "controls/dropdown/editors/memo_drop_down.h"

#include <utility>

#include "controls/dropdown/appearance/text_measuring.h"
#include "controls/dropdown/popup/drop_down_form.h"
#include "platform/graphics/bitmap.h"
#include "platform/rtl/scoped_value.h"
#include "platform/ui/controls/edits/edit_messages.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/components/popup_menu.h"
#include "platform/ui/windowing/window.h"

namespace {

constexpr int32_t kMemoHeight = 100;
constexpr char16_t kEllipsis[] = u"...";
constexpr char16_t kEscapeChar = 27;

// Typing, Enter and the arrows stay in the memo; the keys that close the popup reach the edit.
bool PassesToTheEdit(WORD key, TShiftState shift) { return shift.Contains(ssAlt) || key == VK_ESCAPE || key == VK_F4; }

}  // namespace

TDazMemoDropDown::TDazMemoDropDown(TComponent* AOwner)
    : TDazCustomDropDown(AOwner), FMemoText(std::make_unique<TStringList>()) {
  // Changes made from outside through MemoText() arrive here as well, so the edit follows them
  // without a further call.
  FMemoText->OnChange = [this](TObject*) { MemoTextChanged(); };
  CompleteCreation();
}

void TDazMemoDropDown::CreateDropDownForm() {
  TDazCustomDropDown::CreateDropDownForm();
  CreateMemo();
}

void TDazMemoDropDown::CreateMemo() {
  // A second call keeps the existing memo, so its handler and its place in the popup stay as they
  // are.
  if (FMemo) return;
  FMemo = new TMemo(this);
  FMemo->SetParent(DropDownForm());
  FMemo->SetBounds(0, 0, FMemo->Width(), kMemoHeight);
  FMemo->SetBorderStyle(bsNone);
  FMemo->OnChange = [this](TObject*) {
    if (OnMemoChange) OnMemoChange(this);
  };
  SetDropDownControl(FMemo);
}

void TDazMemoDropDown::SetMemoReadOnly(bool value) {
  FMemoReadOnly = value;
  // With the popup closed, storing the value is enough, since BeforeDropDown hands it over at the
  // next opening.
  if (DroppedDown() && FMemo) FMemo->SetReadOnly(value);
}

void TDazMemoDropDown::SetMemoPopup(TPopupMenu* value) {
  if (value == FMemoPopup) return;
  // The old menu is released before the field is overwritten. The registration for the new one
  // makes its destruction reach Notification, even when another component owns it.
  if (FMemoPopup) RemoveFreeNotification(FMemoPopup);
  FMemoPopup = value;
  if (FMemoPopup) FreeNotification(FMemoPopup);
}

void TDazMemoDropDown::Notification(TComponent* AComponent, TOperation Operation) {
  TDazCustomDropDown::Notification(AComponent, Operation);
  // Without this the next BeforeDropDown would hand the memo a destroyed menu.
  if (Operation == opRemove && AComponent == FMemoPopup) FMemoPopup = nullptr;
}

void TDazMemoDropDown::BeforeDropDown() {
  TDazCustomDropDown::BeforeDropDown();
  if (!FMemo) return;
  // Losing activation then does not count as cancelling, so the edited lines are kept when the
  // popup hides.
  DropDownForm()->SetCancelOnDeActivate(false);
  FMemo->Lines()->SetText(FMemoText->Text());
  FMemo->SetPopupMenu(FMemoPopup);
  FMemo->SetMaxLength(MaxLength());
  FMemo->SetScrollBars(FMemoScrollBars);
  FMemo->SetReadOnly(FMemoReadOnly);
}

void TDazMemoDropDown::CloseDropDownForm(bool CancelChanges) {
  // The focus coming back to the edit must not open the popup again.
  TScopedValue<bool> noAutoDrop(FAutoDrop, false);
  // DropDownFormHidden copies the memo into the lines, so on cancel the memo must hold the old
  // lines before the popup is closed.
  if (CancelChanges && FMemo) FMemo->Lines()->SetText(FMemoText->Text());
  {
    // Cancelling writes back the edit's last assigned text, which must not
    // become the lines: the lines were restored above and are shown again.
    TScopedValue<bool> internal(FInternalUpdate, true);
    TDazCustomDropDown::CloseDropDownForm(CancelChanges);
  }
  if (CancelChanges) MemoTextChanged();
}

void TDazMemoDropDown::DropDownFormHidden() {
  TDazCustomDropDown::DropDownFormHidden();
  // Runs for a cancelled popup too, where the memo has the old lines back by now. Setting the
  // list's text fires its OnChange, which renews the edit's text.
  if (FMemo) FMemoText->SetText(FMemo->Lines()->Text());
}

void TDazMemoDropDown::MemoTextChanged() {
  // The form data holds the edit's text itself, read before the lines.
  if (ComponentState().Contains(csLoading)) return;
  String shown = FMemoText->Count() > 0 ? FMemoText->Strings(0) : String();
  // The small bitmap only supplies a canvas to measure on, so no window handle is needed for it.
  TBitmap measure(1, 1);
  TCanvas* canvas = measure.Canvas();
  canvas->SetFont(Font());
  const int32_t width = EditTextWidth();
  // Lines "alpha" and "beta" show as "alpha..." when "alpha" is narrower than the edit; "alpha"
  // alone stays as it is. A first line exactly as wide as the edit already goes to ShortenText.
  if (GetTextSize(canvas, shown).cx < width) {
    if (FMemoText->Count() > 1) shown += kEllipsis;
  } else {
    shown = ShortenText(canvas, shown, width, true);
  }
  // Assigning the text leads to Change. Without the flag, the shown "alpha..." would become the
  // only line and "beta" would be lost.
  TScopedValue<bool> internal(FInternalUpdate, true);
  AssignEditText(shown);
}

int32_t TDazMemoDropDown::EditTextWidth() {
  // Without a window there is nothing to answer EM_GETRECT, so the width is estimated: a client
  // width of 121 and a button of 17 give 100.
  if (!HandleAllocated()) return ClientWidth() - DropDownButtonWidth() - 4;
  TRect rect{};
  SendMessage(Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
  return rect.Width();
}

void TDazMemoDropDown::Change() {
  if (!FInternalUpdate) {
    // The handler is taken off while the lines are replaced; otherwise MemoTextChanged would write
    // a shortened text into the edit while the user types. The lines are set before the inherited
    // Change, so whatever it notifies finds them up to date.
    const TNotifyEvent changed = std::exchange(FMemoText->OnChange, nullptr);
    FMemoText->SetText(Text());
    FMemoText->OnChange = changed;
  }
  TDazCustomDropDown::Change();
}

void TDazMemoDropDown::DoEnter() {
  TDazCustomDropDown::DoEnter();
  if (FAutoDrop) OpenDropDownForm();
}

void TDazMemoDropDown::DropDownControlKeyDown(WORD& Key, TShiftState Shift) {
  if (PassesToTheEdit(Key, Shift)) TDazCustomDropDown::DropDownControlKeyDown(Key, Shift);
  // Ctrl+A is tested apart from the filter above, which holds it back from the edit unless Alt is
  // down too.
  if (FMemo && Shift.Contains(ssCtrl) && (Key == u'A' || Key == u'a')) FMemo->SelectAll();
}

void TDazMemoDropDown::DropDownControlKeyUp(WORD& Key, TShiftState Shift) {
  if (PassesToTheEdit(Key, Shift)) TDazCustomDropDown::DropDownControlKeyUp(Key, Shift);
}

void TDazMemoDropDown::DropDownControlKeyPress(char16_t& Key) {
  // A key press brings a character but no shift state, so Alt is read from the keyboard; a
  // negative GetKeyState means the key is down.
  if (GetKeyState(VK_MENU) < 0 || Key == kEscapeChar) TDazCustomDropDown::DropDownControlKeyPress(Key);
}
