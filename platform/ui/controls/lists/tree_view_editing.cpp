// Editing a node's text in place.
#include "platform/system/platform_profile.h"
#include "platform/ui/components/timer_component.h"
#include "platform/ui/controls/edits/custom_edit.h"
#include "platform/ui/controls/lists/tree_view.h"

// Turning read-only on also drops a pending slow click, so a timer still running finds no node in
// SlowClickElapsed, and cancels an edit in progress.
void TTreeView::SetReadOnly(bool value) {
  FReadOnly = value;
  if (FReadOnly) {
    FSlowClickNode = nullptr;
    if (FEditNode) EndEditing(true);
  }
}

bool TTreeView::StartEditing(TTreeNode* node) {
  if (FReadOnly || !node || node->Owner() != FItems.get() || !node->IsVisible()) return false;
  // The earlier edit is committed before OnEditing is asked about the new node, so it ends even
  // when the new one is refused.
  if (FEditNode) EndEditing(false);
  bool allow = true;
  if (OnEditing) OnEditing(this, node, allow);
  if (!allow || !HandleAllocated()) return false;
  ScrollIntoView(node);
  if (!FEditor) {
    FEditor = std::make_unique<TEdit>(nullptr);
    FEditor->OnKeyDown = [this](TObject*, WORD& key, TShiftState) {
      if (key != VK_RETURN && key != VK_ESCAPE) return;
      bool cancel = key == VK_ESCAPE;
      // Zeroed before EndEditing so the key counts as handled.
      key = 0;
      EndEditing(cancel);
    };
    FEditor->OnExit = [this](TObject*) {
      // After Enter or Escape, FEditNode is already nil when focus leaves, so the text is not
      // taken twice.
      if (FEditNode) EndEditing(false);
    };
  }
  FEditNode = node;
  TRect text = TextRect(node);
  FEditor->SetParent(this);
  FEditor->SetFont(Font());
  // Leaves room to type: a text 100 wide gets an edit of 140, one 12 wide gets the minimum of 60.
  FEditor->SetBounds(text.Left, text.Top, std::max(text.Width() + 40, 60), text.Height() + 2);
  FEditor->SetText(node->Text());
  FEditor->SetVisible(true);
  FEditor->SetFocus();
  FEditor->SelectAll();
  return true;
}

void TTreeView::EndEditing(bool Cancel) {
  TTreeNode* node = FEditNode;
  if (!node) return;
  // Cleared first: hiding the edit and taking the focus back end up here again.
  FEditNode = nullptr;
  String text = FEditor->Text();
  FEditor->SetVisible(false);
  if (CanFocus()) SetFocus();
  if (Cancel) return;
  // Cleared when OnEdited deletes the node.
  FCommitNode = node;
  if (OnEdited) OnEdited(this, node, text);
  if (FCommitNode) FCommitNode->SetText(text);
  FCommitNode = nullptr;
}

void TTreeView::ArmSlowClickEdit(TTreeNode* node) {
  if (FReadOnly) return;
  if (!FSlowClickTimer) {
    FSlowClickTimer = std::make_unique<TTimer>(nullptr);
    FSlowClickTimer->OnTimer = [this](TObject*) { SlowClickElapsed(); };
  }
  FSlowClickNode = node;
  // Off and on again, so the wait counts from the latest click.
  FSlowClickTimer->SetEnabled(false);
  FSlowClickTimer->SetInterval(PlatformProfile().DoubleClickTime);
  FSlowClickTimer->SetEnabled(true);
}

void TTreeView::SlowClickElapsed() {
  FSlowClickTimer->SetEnabled(false);
  TTreeNode* node = FSlowClickNode;
  FSlowClickNode = nullptr;
  // A selection that moved during the wait means no edit starts.
  if (node && node == FSelected) StartEditing(node);
}
