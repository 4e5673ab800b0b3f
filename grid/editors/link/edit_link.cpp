/*
 * Links an editor control to a grid, either in place over the cell or in a popup form. The editor
 * hooks here, such as GetEditControl and GetEditorValue, are empty, so a derived link has to
 * supply the control and its value. BeginEdit sets the grid and cell; an edit then ends through
 * EditKeyDown for a navigation key or through FormExit when the popup loses activation. Both store
 * the value by way of SetCellValue. FGrid becomes null when the grid is destroyed, so methods
 * check it before use.
 */
#include "grid/editors/link/edit_link.h"

#include "grid/control/core/grid_control.h"
#include "grid/editors/text/grid_inplace_edit.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/ui/components/form.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/message_queue.h"
#include "platform/ui/windowing/window.h"

namespace {

// Lists the keys that can end the edit. The WantKey flags may keep some of them for the editor in
// KeepsKey, but none covers Tab.
bool IsLinkNavigationKey(WORD Key) {
  switch (Key) {
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: return true;
    default: return false;
  }
}

constexpr const char16_t* kEditStyleNames[] = {u"esInplace", u"esPopup"};

}  // namespace

TEditLink::TEditLink(TComponent* AOwner) : TComponent(AOwner) {}

TEditLink::~TEditLink() {
  // The popup form goes with the link, after this body: its deactivation
  // then must not reach the link's own handler any more.
  if (FPopupForm) FPopupForm->OnDeactivate = nullptr;
}

void TEditLink::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  if (AComponent == FGrid) {
    FGrid = nullptr;
    // The hook on the control went with the grid. Left set, the flag would make SetFocus skip the
    // hook for the next grid.
    FSubclassed = false;
  }
  if (AComponent == FPopupForm) FPopupForm = nullptr;
}

void TEditLink::BeginEdit(TRevUvarorEvur* AGrid, TPoint ACell) {
  if (FGrid != AGrid) {
    // The free notification moves along with the pointer, so Notification hears of the current
    // grid's end. Editing again in the same grid changes only the cell.
    if (FGrid) FGrid->RemoveFreeNotification(this);
    FGrid = AGrid;
    if (FGrid) FGrid->FreeNotification(this);
  }
  FEditCell = ACell;
}

void TEditLink::OpenPopupForm(TPoint ScreenPos) {
  // The form is made once and owned by the link; closing only hides it, and the next popup uses it
  // again.
  if (!FPopupForm) {
    FPopupForm = MakeForm<TForm>(this);
    FPopupForm->SetName(u"gridform");
  }
  TForm* form = FPopupForm;
  form->SetBounds(ScreenPos.x, ScreenPos.y, 0, 0);
  form->OnDeactivate = [this](TObject* Sender) { FormExit(Sender); };
  form->SetFormStyle(fsStayOnTop);
  form->SetBorderStyle(bsNone);
  form->Show();
  form->SetBounds(ScreenPos.x, ScreenPos.y, form->Width(), form->Height());
  // The client size is set last, so FPopupWidth and FPopupHeight measure the inside of the form.
  form->SetClientWidth(FPopupWidth);
  form->SetClientHeight(FPopupHeight);
}

bool TEditLink::KeepsKey(WORD Key) const {
  switch (Key) {
    case VK_UP:
    case VK_DOWN: return FWantKeyUpDown;
    case VK_LEFT:
    case VK_RIGHT: return FWantKeyLeftRight;
    case VK_HOME:
    case VK_END: return FWantKeyHomeEnd;
    case VK_PRIOR:
    case VK_NEXT: return FWantKeyPriorNext;
    case VK_RETURN: return FWantKeyReturn;
    case VK_ESCAPE: return FWantKeyEscape;
    default: return false;
  }
}

// Moving the focus can deactivate the popup and so call FormExit. The flag tells it to store the
// value only, because EditKeyDown closes the popup itself.
void TEditLink::FocusGridForced() {
  FForcedExit = true;
  if (FGrid && FGrid->CanFocus()) FGrid->SetFocus();
  FForcedExit = false;
}

void TEditLink::EditKeyDown(TObject* /*Sender*/, WORD& Key, TShiftState Shift) {
  if (!FGrid || !IsLinkNavigationKey(Key) || KeepsKey(Key)) return;
  TRevUvarorEvur* grid = FGrid;
  // Read before Escape replaces the editor's value and before EditExit destroys a popup editor.
  const String text = GetEditorValue();
  // Escape puts the text the cell had when the edit began back into the
  // editor, so that ending the edit stores that text again.
  if (Key == VK_ESCAPE) SetEditorValue(grid->CellCache());
  FocusGridForced();
  grid->HideEditorControl(grid->Col(), grid->Row());
  if (FEditStyle == esPopup) {
    EditExit(this);
    // After Escape, text still holds what was typed, and storing it would undo the restored value.
    if (Key != VK_ESCAPE) SetCellValue(text);
  }
  grid->LinkEditEnded();
  if (Key == VK_RETURN && grid->LastValidation()) {
    grid->AdvanceCell(grid->Col(), grid->Row(), true, false, !Shift.Contains(ssShift), true, false);
    // The advance has used up Enter, so the control must not act on it as well.
    Key = 0;
    return;
  }
  if (!grid->LastValidation()) {
    // A refused value has re-opened the edit on its cell already.
    grid->SetLastValidation(true);
    if (!grid->EditMode()) grid->ShowInplaceEdit();
    return;
  }
  if (Key == VK_ESCAPE) {
    Key = 0;
    return;
  }
  if (Key == VK_TAB || (Key >= VK_LEFT && Key <= VK_DOWN)) {
    // The grid gets a copy, since it may change the key and Key is compared with Tab below. Page
    // Up, Page Down, Home and End end the edit without being passed on.
    WORD gridKey = Key;
    grid->KeyDown(gridKey, Shift);
  }
  // A disabled control cannot take the focus back; SetFocus enables it again for the next edit.
  if (TWinControl* control = GetEditControl()) control->SetEnabled(false);
  FocusGridForced();
  // F2 is posted rather than sent, so the grid gets it after the present key has been handled.
  if (Key == VK_TAB && grid->Options().Contains(goTabs) && grid->HandleAllocated())
    PostMessage(grid->Handle(), WM_KEYDOWN, VK_F2, 0);
}

TWinControl* TEditLink::GetEditControl() { return nullptr; }

void TEditLink::CreateEditor(TWinControl* /*AParent*/) {}

void TEditLink::DestroyEditor() {}

void TEditLink::SetFocus(bool Value) {
  TWinControl* control = GetEditControl();
  if (!control) return;
  // A hidden or disabled control cannot take the focus, so both states are put right before
  // CanFocus is asked.
  if (Value) {
    if (!control->Visible()) control->SetVisible(true);
    if (!control->Enabled()) control->SetEnabled(true);
  }
  // An in-place control is hooked once; the flag stays set until RestoreWinProc or the removal of
  // the grid clears it.
  if (FEditStyle == esInplace && !FSubclassed && FGrid) {
    FGrid->SubclassLinkControl(control);
    FSubclassed = true;
  }
  if (Value) {
    if (control->CanFocus()) control->SetFocus();
  } else if (FGrid && FGrid->CanFocus()) {
    FGrid->SetFocus();
  }
}

void TEditLink::SetRect(TRect r) {
  TWinControl* control = GetEditControl();
  if (!control) return;
  const int32_t lineWidth = FGrid ? FGrid->GridLineWidth() : 0;
  // The grid line's width is taken off the right and bottom: a cell from 10 to 110 with a line of
  // 1 gives a control 99 wide.
  control->SetBounds(r.Left, r.Top, r.Right - r.Left - lineWidth, r.Bottom - r.Top - lineWidth);
}

void TEditLink::SetVisible(bool Value) {
  if (TWinControl* control = GetEditControl()) control->SetVisible(Value);
}

void TEditLink::SetProperties() {}

void TEditLink::SetCellProps(TColor /*AColor*/, TFont* /*AFont*/) {}

String TEditLink::GetEditorValue() { return String(); }

void TEditLink::SetEditorValue(const String& /*s*/) {}

void TEditLink::EditExit(TObject* /*Sender*/) {
  // This stores the value, so it must come before DestroyEditor.
  HideEditor();
  if (FEditStyle == esPopup && FPopupForm) {
    DestroyEditor();
    FPopupForm->Hide();
  }
}

void TEditLink::FormExit(TObject* Sender) {
  if (!FGrid) return;
  if (TDazInplaceEdit* editor = FGrid->NormalEdit()) editor->SetText(GetEditorValue());
  if (FForcedExit) {
    SetCellValue(GetEditorValue());
    return;
  }
  // The focus coming back to the grid from the closing popup is the grid's
  // own move, not a new entry; the grid hears focus changes again after it.
  TRevUvarorEvur* grid = FGrid;
  // The earlier state is saved rather than assumed false, so a call made while the flag is already
  // set leaves it set.
  const bool invoked = grid->InvokingFocusChange();
  grid->SetInvokedFocusChange(true);
  EditExit(Sender);
  grid->SetInvokedFocusChange(invoked);
}

String TEditLink::GetCellValue() {
  if (!FGrid) return String();
  return FGrid->Cells(FGrid->RealCol(), FGrid->Row());
}

void TEditLink::SetCellValue(const String& s) {
  if (FGrid) FGrid->SetEditValue(FGrid->RealCol(), FGrid->Row(), s);
}

TWinControl* TEditLink::GetParent() {
  // Null until OpenPopupForm has made the form.
  if (FEditStyle == esPopup) return FPopupForm;
  return FGrid;
}

void TEditLink::HideEditor() {
  if (!FGrid) return;
  // The value is stored while the edit is still open; the hook on the control is removed last.
  SetCellValue(GetEditorValue());
  FGrid->HideInplaceEdit();
  RestoreWinProc();
}

void TEditLink::RestoreWinProc() {
  TWinControl* control = GetEditControl();
  // Only a hooked in-place control has anything to undo, so a second call does nothing.
  if (!control || FEditStyle != esInplace || !FSubclassed) return;
  if (FGrid) FGrid->RestoreLinkControl();
  FSubclassed = false;
  if (control->HandleAllocated()) control->SetVisible(false);
}

const TPropertyTable& TEditLink::PublishedProperties() const {
  using P = TPropertyOf<TEditLink>;
  using L = TEditLink;
  // Built on the first call and shared by all links, which works because it holds member pointers
  // and no object's values.
  static const TPropertyTable table(
      TComponent::PublishedProperties(),
      {P::Boolean(u"WantKeyLeftRight", &L::WantKeyLeftRight, &L::SetWantKeyLeftRight),
       P::Boolean(u"WantKeyUpDown", &L::WantKeyUpDown, &L::SetWantKeyUpDown),
       P::Boolean(u"WantKeyHomeEnd", &L::WantKeyHomeEnd, &L::SetWantKeyHomeEnd),
       P::Boolean(u"WantKeyPriorNext", &L::WantKeyPriorNext, &L::SetWantKeyPriorNext),
       P::Boolean(u"WantKeyReturn", &L::WantKeyReturn, &L::SetWantKeyReturn),
       P::Boolean(u"WantKeyEscape", &L::WantKeyEscape, &L::SetWantKeyEscape),
       P::Enumeration(u"EditStyle", &L::EditStyle, &L::SetEditStyle, kEditStyleNames),
       P::Integer(u"PopupWidth", &L::PopupWidth, &L::SetPopupWidth),
       P::Integer(u"PopupHeight", &L::PopupHeight, &L::SetPopupHeight),
       P::Boolean(u"AutoPopupWidth", &L::AutoPopupWidth, &L::SetAutoPopupWidth),
       P::Integer(u"PopupLeft", &L::PopupLeft, &L::SetPopupLeft, {.Default = -1}),
       P::Integer(u"PopupTop", &L::PopupTop, &L::SetPopupTop, {.Default = -1})});
  return table;
}
