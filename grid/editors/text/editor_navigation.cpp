/*
 * Ends an in-place edit and moves the grid on, in small steps that cell editors combine.
 * CommitText answers whether the value was accepted, so that the caller can decide about leaving.
 * AdvanceFromEdit and TabFromEdit both go through ReturnToGrid first, so the editor is hidden
 * before the grid moves to another cell.
 */
#include "grid/editors/text/editor_navigation.h"

#include "grid/control/core/grid_control.h"
#include "grid/options/navigation.h"
#include "platform/ui/windowing/message_queue.h"
#include "platform/ui/windowing/window.h"

namespace grid_editor {

bool IsNavigationKey(WORD Key) {
  switch (Key) {
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_UP:
    case VK_DOWN: return true;
    default: return false;
  }
}

bool CommitText(TRevUvarorEvur* Grid, const String& Text) {
  // Stored first, so that the validation runs after the grid has been given the new text.
  Grid->SetCurrentCell(Text);
  return Grid->ValidateCell(Text);
}

void ReturnToGrid(TRevUvarorEvur* Grid) {
  Grid->HideInplaceEdit();
  if (Grid->CanFocus()) Grid->SetFocus();
}

void AdvanceFromEdit(TRevUvarorEvur* Grid) {
  ReturnToGrid(Grid);
  Grid->AdvanceCell(Grid->Col(), Grid->Row(), true, false, true, true, false);
}

void TabFromEdit(TRevUvarorEvur* Grid) {
  ReturnToGrid(Grid);
  Grid->TabAdvance(KeyboardShiftState().Contains(ssShift));
}

bool PassTabToGrid(TRevUvarorEvur* Grid) {
  if (Grid->Options().Contains(goTabs)) {
    TabFromEdit(Grid);
    return true;
  }
  // Posted rather than sent: the key waits in the queue while the caller finishes ending the edit.
  PostMessage(Grid->Handle(), WM_KEYDOWN, VK_TAB, 0);
  return false;
}

void LeaveWithKey(TRevUvarorEvur* Grid, WORD Key, TShiftState Shift) {
  Grid->DoneInplaceEdit(Key, Shift);
  TNavigation* navigation = Grid->Navigation();
  if (navigation->AdvanceOnEnter() && navigation->AdvanceAutoEdit()) Grid->ShowInplaceEdit();
}

void KeepTextAfterEscape(TRevUvarorEvur* Grid, const String& Original) {
  // The comparison spares the grid a write when the text is already back.
  if (Grid->CurrentCell() != Original) Grid->SetCurrentCell(Original);
}

bool WantsSpecialKey(TRevUvarorEvur* Grid, WORD Key, bool TabOnlyWithGoTabs) {
  if (Key == VK_RETURN || Key == VK_ESCAPE) return true;
  if (Key != VK_TAB) return false;
  return TabOnlyWithGoTabs ? Grid->Options().Contains(goTabs) : Grid->EditorWantsTab();
}

}  // namespace grid_editor
