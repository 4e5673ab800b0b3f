// The grid's window procedure: every message passes here before the class
// library's processing. It tidies up when the window goes, reports finished
// edits, ends column and row moving on cancel mode, keeps proportional
// thumbs current, follows colour-scheme changes, turns child notifications
// into grid events and live cell updates, pans with the middle button and
// steps the grid on the wheel.
#include "grid/companions/header_drag_button.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/core/grid_unit.h"
#include "grid/control/editing/grid_editor_kinds.h"
#include "grid/editors/buttons/grid_edit_btn.h"
#include "grid/editors/buttons/grid_spin.h"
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
  if (Message.Msg == WM_DESTROY) TRevUvarorEvurSteps(*this).WindowDestroyed();
  if (ComponentState().Contains(csDestroying)) {
    TBaseGrid::WndProc(Message);
    return;
  }
  const bool designing = ComponentState().Contains(csDesigning);
  if (GridEditDoneMessage != 0 && Message.Msg == GridEditDoneMessage) {
    if (OnEditCellDone)
      OnEditCellDone(this, static_cast<int32_t>(Message.WParam), static_cast<int32_t>(Message.LParam));
    if (Priv->FMouseActions->EditOnDblClickOnly()) {
      HideInplaceEdit();
      Priv->FEditMode = false;
      ClearEditingOption();
    }
  }
  switch (Message.Msg) {
    case WM_CANCELMODE: TRevUvarorEvurSteps(*this).CancelRowColMove(); break;
    case WM_PAINT:
      if (Priv->FPaintCount == 0 && Priv->FScrollProportional && !designing) {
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
      if (Priv->FAutoThemeAdapt) FollowOfficeTheme();
      break;
    case WM_COMMAND:
      if (TRevUvarorEvurSteps(*this).ChildCommand(Message)) return;
      break;
    default: break;
  }
  if (TRevUvarorEvurSteps(*this).PanMessage(Message)) return;
  if (Priv->FWheelMessage != 0 && Message.Msg == Priv->FWheelMessage && !Priv->FWheelPanning) {
    if (!TRevUvarorEvurSteps(*this).GridWheelStep(Message)) return;
    const LRESULT own = Message.Result;
    TBaseGrid::WndProc(Message);
    Priv->FWheelStepTaken = false;
    if (own != 0) Message.Result = own;
    return;
  }
  TBaseGrid::WndProc(Message);
}

void TRevUvarorEvurSteps::WindowDestroyed() {
  if (Priv->FAutoThemeAdapt && !G.ComponentState().Contains(csDesigning)) ListenToThemeChanges(false);
  if (Priv->FDragDropSettings) Priv->FDragDropSettings->RevokeDropTarget();
  if (Priv->FTimerRunning && G.HandleAllocated()) KillTimer(G.Handle(), GridTimerID);
  Priv->FTimerRunning = false;
}

void TRevUvarorEvurSteps::CancelRowColMove() {
  // A move over a vetoed target shows the no-drop cursor: it is cancelled
  // the same way, or it would go on after the cancel.
  const TCursor cursor = Screen()->Cursor();
  if ((cursor != crDrag && cursor != crNoDrop) || (G.FGridState != gsRowMoving && G.FGridState != gsColMoving) ||
      !Priv->FEnhRowColMove)
    return;
  Screen()->SetCursor(crDefault);
  if (Priv->FHeaderDragButton) {
    Priv->FHeaderDragButton->SetEnabled(false);
    Priv->FHeaderDragButton->SetVisible(false);
  }
  // Nothing of the move stays on the screen.
  Priv->FMoveFeedback.HideArrows();
  G.FreeDragImage();
  if (Priv->FMoveFeedback.EndDrag()) G.DoDragEnd();
  if (G.HandleAllocated()) KillTimer(G.Handle(), kMoveTimer);
  G.FGridState = gsNormal;
}

bool TRevUvarorEvurSteps::ChildCommand(TMessage& Message) {
  const TWMCommand command(Message);
  const WORD code = command.NotifyCode();
  const HWND from = command.Ctl();
  const bool fromCombo = Priv->FCombobox && Priv->FCombobox->HandleAllocated() && from == Priv->FCombobox->Handle();
  if (code == EN_CHANGE && Priv->FShowEditProcess) {
    // The notification reaches its control once, by the class library's
    // reflection; the running edit then shows in the cell as it is typed.
    // Filling an editor as it opens (within a press or not) sets its text
    // from outside, which the editors do not report: only typing comes here.
    G.TBaseGrid::WndProc(Message);
    TDazInplaceEdit* edit = G.NormalEdit();
    const bool redraw = edit && edit->HandleAllocated();
    if (redraw) SendMessage(edit->Handle(), WM_SETREDRAW, 0, 0);
    if (Priv->FEditMode) {
      if (IsTextEditorKind(Priv->FEditControl) && edit)
        G.SetEditText(G.Col(), G.Row(), edit->Text());
      else if (IsSpinEditorKind(Priv->FEditControl) && Priv->FSpinEdit)
        G.SetEditText(G.Col(), G.Row(), Priv->FSpinEdit->Text());
      else if (IsEditButtonKind(Priv->FEditControl) && Priv->FEditBtn)
        G.SetEditText(G.Col(), G.Row(), Priv->FEditBtn->Text());
    }
    if (redraw) SendMessage(edit->Handle(), WM_SETREDRAW, 1, 0);
    return true;
  }
  bool comboReported = false;
  if ((code == CBN_SELCHANGE || code == CBN_EDITCHANGE) && fromCombo && Priv->FEditMode) {
    ComboChanged(Priv->FCombobox->ItemIndex());
    comboReported = true;
  }
  if ((code == CBN_SELCHANGE || code == CBN_EDITCHANGE) && !fromCombo && LinkComboChanged(from)) comboReported = true;
  if (code == CBN_CLOSEUP && fromCombo) ComboClosedUp();
  if (code == CBN_DROPDOWN && fromCombo) G.DoComboDropDown(G.Col(), G.Row());
  // A typed change the combo editor or the link's combo reported above is not told twice.
  if (code == CBN_EDITCHANGE && !comboReported && G.OnComboChange && Priv->FCombobox)
    G.OnComboChange(&G, G.Col(), G.Row(), -1, Priv->FCombobox->Text());
  return false;
}

void TRevUvarorEvurSteps::ComboChanged(int32_t ItemIndex) {
  TStrings* items = Priv->FCombobox->Items();
  const bool listed = ItemIndex >= 0 && ItemIndex < items->Count();
  const String selection = listed ? items->Strings(ItemIndex) : Priv->FCombobox->Text();
  const int32_t realCol = G.RealCol();
  if (G.OnComboChange) G.OnComboChange(&G, realCol, G.Row(), ItemIndex, selection);
  if (G.OnComboObjectChange)
    G.OnComboObjectChange(&G, realCol, G.Row(), ItemIndex, selection, listed ? items->Objects(ItemIndex) : nullptr);
}

bool TRevUvarorEvurSteps::LinkComboChanged(HWND From) {
  TWinControl* control = Priv->FEditLink ? Priv->FEditLink->GetEditControl() : nullptr;
  if (!G.OnComboChange || !control || !control->HandleAllocated() || control->Handle() != From) return false;
  const auto index = static_cast<int32_t>(SendMessage(From, CB_GETCURSEL, 0, 0));
  String text;
  if (index != -1) SendMessage(From, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text));
  G.OnComboChange(&G, G.Col(), G.Row(), index, text);
  return true;
}

void TRevUvarorEvurSteps::ComboClosedUp() {
  if (Priv->FMouseActions->DirectComboClose()) {
    const int32_t index = Priv->FCombobox->ItemIndex();
    if (index >= 0 && index < Priv->FCombobox->Items()->Count())
      Priv->FCombobox->SetText(Priv->FCombobox->Items()->Strings(index));
    ComboChanged(index);
    Priv->FEditControl = edComboEdit;
    Priv->FEditMode = true;
    const bool directEdit = Priv->FMouseActions->DirectEdit();
    Priv->FMouseActions->SetDirectEdit(false);
    G.HideInplaceEdit();
    if (G.CanFocus()) G.SetFocus();
    Priv->FMouseActions->SetDirectEdit(directEdit);
  }
  G.DoComboCloseUp(G.Col(), G.Row());
}
