// The grid's window procedure: every message passes here before the class
// library's processing. It tidies up when the window goes, reports finished
// edits, ends column and row moving on cancel mode, keeps proportional
// thumbs current, follows colour-scheme changes, turns child notifications
// into grid events and live cell updates, pans with the middle button and
// steps the grid on the wheel.
#include "grid/companions/header_drag_button.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_unit.h"
#include "grid/control/editing/grid_editor_kinds.h"
#include "grid/editors/buttons/grid_edit_btn.h"
#include "grid/editors/dropdowns/grid_combo.h"
#include "grid/editors/link/edit_link.h"
#include "grid/editors/text/grid_inplace_edit.h"
#include "grid/options/drag_drop_settings.h"
#include "grid/options/mouse_actions.h"
#include "platform/ui/components/control_messages.h"
#include "platform/ui/components/screen.h"
#include "platform/ui/controls/edits/edit_messages.h"
#include "platform/ui/controls/standard_messages.h"
#include "platform/ui/windowing/timers.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_messages.h"

namespace {

// The colour-scheme notifier's message.
constexpr UINT kColorSchemeChanged = 0x0BB1;
// The class library's message after its scroll bars changed.
constexpr UINT kScrollBarsChanged = 0xB029;
// The class library's drag timer while columns or rows are moved.
constexpr uintptr_t kMoveTimer = 1;

}  // namespace

void TRevUvarorEvur::WndProc(TMessage& Message) {
  if (Message.Msg == WM_DESTROY) WindowDestroyed();
  if (ComponentState().Contains(csDestroying)) {
    TBaseGrid::WndProc(Message);
    return;
  }
  const bool designing = ComponentState().Contains(csDesigning);
  if (GridEditDoneMessage != 0 && Message.Msg == GridEditDoneMessage) {
    if (OnEditCellDone)
      OnEditCellDone(this, static_cast<int32_t>(Message.WParam), static_cast<int32_t>(Message.LParam));
    if (FMouseActions->EditOnDblClickOnly()) {
      HideInplaceEdit();
      FEditMode = false;
      ClearEditingOption();
    }
  }
  switch (Message.Msg) {
    case WM_CANCELMODE: CancelRowColMove(); break;
    case WM_PAINT:
      if (FPaintCount == 0 && FScrollProportional && !designing) {
        UpdateVertProportional();
        UpdateHorzProportional();
      }
      break;
    case WM_SIZE:
    case WM_LBUTTONUP:
    case kScrollBarsChanged:
      if (!designing) {
        UpdateVertProportional();
        UpdateHorzProportional();
      }
      break;
    case WM_THEMECHANGED:
    case kColorSchemeChanged:
      if (FAutoThemeAdapt) FollowOfficeTheme();
      break;
    case WM_COMMAND:
      if (ChildCommand(Message)) return;
      break;
    default: break;
  }
  if (PanMessage(Message)) return;
  if (FWheelMessage != 0 && Message.Msg == FWheelMessage && !FWheelPanning) {
    if (!GridWheelStep(Message)) return;
    const LRESULT own = Message.Result;
    TBaseGrid::WndProc(Message);
    FWheelStepTaken = false;
    if (own != 0) Message.Result = own;
    return;
  }
  TBaseGrid::WndProc(Message);
}

void TRevUvarorEvur::WindowDestroyed() {
  if (FAutoThemeAdapt && !ComponentState().Contains(csDesigning)) ListenToThemeChanges(false);
  if (FDragDropSettings) FDragDropSettings->RevokeDropTarget();
  if (FTimerRunning && HandleAllocated()) KillTimer(Handle(), GridTimerID);
  FTimerRunning = false;
}

void TRevUvarorEvur::CancelRowColMove() {
  const TCursor cursor = Screen()->Cursor();
  if ((cursor != crDrag && cursor != crNoDrop) || (FGridState != gsRowMoving && FGridState != gsColMoving) ||
      !FEnhRowColMove)
    return;
  Screen()->SetCursor(crDefault);
  if (FHeaderDragButton) {
    FHeaderDragButton->SetEnabled(false);
    FHeaderDragButton->SetVisible(false);
  }
  // Nothing of the move stays on the screen.
  HideMoveArrows();
  FreeDragImage();
  DoDragEnd();
  if (HandleAllocated()) KillTimer(Handle(), kMoveTimer);
  FGridState = gsNormal;
}

bool TRevUvarorEvur::ChildCommand(TMessage& Message) {
  const TWMCommand command(Message);
  const WORD code = command.NotifyCode();
  const HWND from = command.Ctl();
  const bool fromCombo = FCombobox && FCombobox->HandleAllocated() && from == FCombobox->Handle();
  if (code == EN_CHANGE && FShowEditProcess) {
    // The notification reaches its control once, by the class library's
    // reflection; the running edit then shows in the cell as it is typed.
    TBaseGrid::WndProc(Message);
    TDazInplaceEdit* edit = NormalEdit();
    const bool redraw = edit && edit->HandleAllocated();
    if (redraw) SendMessage(edit->Handle(), WM_SETREDRAW, 0, 0);
    if (FEditMode) {
      if (IsTextEditorKind(FEditControl) && edit)
        SetEditText(Col(), Row(), edit->Text());
      else if ((FEditControl == edEditBtn || FEditControl == edNumericEditBtn || FEditControl == edFloatEditBtn) &&
               FEditBtn)
        SetEditText(Col(), Row(), FEditBtn->Text());
    }
    if (redraw) SendMessage(edit->Handle(), WM_SETREDRAW, 1, 0);
    return true;
  }
  bool comboReported = false;
  if ((code == CBN_SELCHANGE || code == CBN_EDITCHANGE) && fromCombo && FEditMode) {
    ComboChanged(FCombobox->ItemIndex());
    comboReported = true;
  }
  if ((code == CBN_SELCHANGE || code == CBN_EDITCHANGE) && !fromCombo && LinkComboChanged(from)) comboReported = true;
  if (code == CBN_CLOSEUP && fromCombo) ComboClosedUp();
  if (code == CBN_DROPDOWN && fromCombo) DoComboDropDown(Col(), Row());
  // A typed change the combo editor or the link's combo reported above is not told twice.
  if (code == CBN_EDITCHANGE && !comboReported && OnComboChange && FCombobox)
    OnComboChange(this, Col(), Row(), -1, FCombobox->Text());
  return false;
}

void TRevUvarorEvur::ComboChanged(int32_t ItemIndex) {
  TStrings* items = FCombobox->Items();
  const bool listed = ItemIndex >= 0 && ItemIndex < items->Count();
  const String selection = listed ? items->Strings(ItemIndex) : FCombobox->Text();
  const int32_t realCol = RealCol();
  if (OnComboChange) OnComboChange(this, realCol, Row(), ItemIndex, selection);
  if (OnComboObjectChange)
    OnComboObjectChange(this, realCol, Row(), ItemIndex, selection, listed ? items->Objects(ItemIndex) : nullptr);
}

bool TRevUvarorEvur::LinkComboChanged(HWND From) {
  TWinControl* control = FEditLink ? FEditLink->GetEditControl() : nullptr;
  if (!OnComboChange || !control || !control->HandleAllocated() || control->Handle() != From) return false;
  const auto index = static_cast<int32_t>(SendMessage(From, CB_GETCURSEL, 0, 0));
  String text;
  if (index != -1) SendMessage(From, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text));
  OnComboChange(this, Col(), Row(), index, text);
  return true;
}

void TRevUvarorEvur::ComboClosedUp() {
  if (FMouseActions->DirectComboClose()) {
    const int32_t index = FCombobox->ItemIndex();
    if (index >= 0 && index < FCombobox->Items()->Count()) FCombobox->SetText(FCombobox->Items()->Strings(index));
    ComboChanged(index);
    FEditControl = edComboEdit;
    FEditMode = true;
    const bool directEdit = FMouseActions->DirectEdit();
    FMouseActions->SetDirectEdit(false);
    HideInplaceEdit();
    if (CanFocus()) SetFocus();
    FMouseActions->SetDirectEdit(directEdit);
  }
  DoComboCloseUp(Col(), Row());
}
