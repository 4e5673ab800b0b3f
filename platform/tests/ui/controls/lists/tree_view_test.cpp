// The tree view: building and deleting nodes, absolute indexes, keyboard
// and mouse navigation, expanding, the selection events, the selection's
// colour with and without the focus, and label editing.
#include <gtest/gtest.h>

#include "platform/system/platform_profile.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/edits/custom_edit.h"
#include "platform/ui/controls/lists/tree_view.h"

namespace {

// Drives a live tree on a shown form with simulated keys, clicks and clock steps, and checks the
// result through node state, the shared event log and pixels read from the window. The fixture
// builds the same seven nodes for each test, logs OnChange and gives the tree the focus, so a test
// starts with the roots collapsed and nothing selected. Press and ClickAt run the driver until it
// is idle, so an expectation after them sees the settled state; a test that calls the driver
// directly has to do that itself.
std::string Narrow(const String& s) { return std::string(s.begin(), s.end()); }

class TreeViewTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Tree = Add<TTreeView>({10, 10, 210, 250});
    // A
    //   A1
    //     A1a
    //   A2
    // B
    // C
    //   C1
    TTreeNodes* items = Tree->Items();
    A = items->Add(nullptr, u"A");
    A1 = items->AddChild(A, u"A1");
    A1a = items->AddChild(A1, u"A1a");
    A2 = items->AddChild(A, u"A2");
    // Add takes a node of the wanted level, not a parent: passing A puts B at the root after A,
    // just as nullptr does for C.
    B = items->Add(A, u"B");
    C = items->Add(nullptr, u"C");
    C1 = items->AddChild(C, u"C1");
    // The node is null when the selection goes away, as after Clear, so the handler logs "nil"
    // instead of reading a text.
    Tree->OnChange = [](TObject*, TTreeNode* node) { LogEvent("tree", "OnChange:" + (node ? Narrow(node->Text()) : "nil")); };
    ShowForm();
    Tree->SetFocus();
    Driver.RunUntilIdle();
  }
  void Press(UINT key) {
    Driver.PressKey(key);
    Driver.RunUntilIdle();
  }
  // Takes a rectangle in the tree's client coordinates and clicks its middle: {10, 20, 30, 36} is
  // clicked at (20, 28). Read the rectangle after the last expand or collapse, since rows move.
  void ClickAt(TRect r) {
    Driver.Click(Tree->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}));
    Driver.RunUntilIdle();
  }
  std::vector<std::string> Texts(const std::vector<TTreeNode*>& nodes) {
    std::vector<std::string> out;
    for (TTreeNode* n : nodes) out.push_back(Narrow(n->Text()));
    return out;
  }
  std::string SelectedText() { return Tree->Selected() ? Narrow(Tree->Selected()->Text()) : "nil"; }

  TTreeView* Tree = nullptr;
  // Set by SetUp, with no value before it. Deleting a node takes those below it along, so after
  // A->Delete() the pointers A1, A1a and A2 must not be used either.
  TTreeNode *A, *A1, *A1a, *A2, *B, *C, *C1;
};

// Index counts among siblings, Level counts from 0 at the root, and Absolute counts depth first
// through collapsed nodes too. A2 is the second child of A, so its index is 1 and its level 1; A,
// A1 and A1a come before it, so its absolute index is 3.
TEST_F(TreeViewTest, NodesKnowTheirPlace) {
  struct {
    TTreeNode* Node;
    int32_t Index, Level, Absolute;
    TTreeNode* Parent;
  } cases[] = {{A, 0, 0, 0, nullptr}, {A1, 0, 1, 1, A}, {A1a, 0, 2, 2, A1}, {A2, 1, 1, 3, A},
               {B, 1, 0, 4, nullptr}, {C, 2, 0, 5, nullptr}, {C1, 0, 1, 6, C}};
  for (auto& c : cases) {
    EXPECT_EQ(c.Node->Index(), c.Index) << Narrow(c.Node->Text());
    EXPECT_EQ(c.Node->Level(), c.Level) << Narrow(c.Node->Text());
    EXPECT_EQ(c.Node->AbsoluteIndex(), c.Absolute) << Narrow(c.Node->Text());
    EXPECT_EQ(c.Node->Parent(), c.Parent) << Narrow(c.Node->Text());
    EXPECT_EQ(Tree->Items()->Item(c.Absolute), c.Node);
  }
  EXPECT_EQ(Tree->Items()->Count(), 7);
  // One past the last node answers null, so a caller can probe an index without checking Count
  // first.
  EXPECT_EQ(Tree->Items()->Item(7), nullptr);
  EXPECT_EQ(A->Count(), 2);
  // GetPrev steps back in absolute order, not among siblings: before A2 comes A1a, the last node
  // under A1, even while A1 is collapsed.
  EXPECT_EQ(A2->GetPrev(), A1a);
  EXPECT_EQ(B->GetPrev(), A2);
}

TEST_F(TreeViewTest, InsertAndAddFirstPlaceNodesAndShiftIndexes) {
  // Insert places the new node right before B, while AddFirst below uses B just to name the level
  // and puts its node ahead of A.
  TTreeNode* before = Tree->Items()->Insert(B, u"AB");
  TTreeNode* first = Tree->Items()->AddChildFirst(C, u"C0");
  TTreeNode* top = Tree->Items()->AddFirst(B, u"Top");
  EXPECT_EQ(top->AbsoluteIndex(), 0);
  EXPECT_EQ(before->Index(), 2);
  EXPECT_EQ(B->Index(), 3);
  EXPECT_EQ(first->Index(), 0);
  EXPECT_EQ(C1->Index(), 1);
  // The order is now Top, A, A1, A1a, A2, AB, B, C, C0, C1, so C1 has moved from 6 to 9 and C from
  // 5 to 7.
  EXPECT_EQ(C1->AbsoluteIndex(), 9);
  C->SetText(u"Cee");
  EXPECT_EQ(Tree->Items()->Item(7)->Text(), u"Cee");
}

TEST_F(TreeViewTest, KeysWalkTheVisibleRowsAndExpandAndCollapse) {
  EXPECT_EQ(Texts(Tree->VisibleNodes()), (std::vector<std::string>{"A", "B", "C"}));
  // With nothing selected yet, Down picks the first row instead of stepping past it.
  Press(VK_DOWN);
  EXPECT_EQ(SelectedText(), "A");
  Press(VK_RIGHT);  // expands
  EXPECT_TRUE(A->Expanded());
  EXPECT_EQ(SelectedText(), "A");
  Press(VK_RIGHT);  // to the first child
  EXPECT_EQ(SelectedText(), "A1");
  Press(VK_DOWN);
  EXPECT_EQ(SelectedText(), "A2");  // A1 is collapsed: A1a is not a row
  Press(VK_UP);
  // Up has just gone back to A1, so the star opens that node and A1a becomes a row between A1 and
  // A2.
  Driver.TypeText(u"*");
  Driver.RunUntilIdle();
  EXPECT_TRUE(A1->Expanded());
  EXPECT_EQ(Texts(Tree->VisibleNodes()), (std::vector<std::string>{"A", "A1", "A1a", "A2", "B", "C"}));
  Press(VK_END);
  EXPECT_EQ(SelectedText(), "C");
  Press(VK_LEFT);  // a collapsed root: stays
  EXPECT_EQ(SelectedText(), "C");
  Press(VK_HOME);
  Press(VK_LEFT);  // collapses A
  EXPECT_FALSE(A->Expanded());
  Press(VK_DOWN);
  EXPECT_EQ(SelectedText(), "B");
  Press(VK_UP);
  Press(VK_UP);  // already at the top
  EXPECT_EQ(SelectedText(), "A");
  // One entry stands for each real change of selection. Expanding, collapsing, Left on the
  // collapsed C and the second Up at the top add none.
  EXPECT_EQ(EventLog(), (std::vector<std::string>{"tree.OnChange:A", "tree.OnChange:A1", "tree.OnChange:A2",
                                                  "tree.OnChange:A1", "tree.OnChange:C", "tree.OnChange:A",
                                                  "tree.OnChange:B", "tree.OnChange:A"}));
}

TEST_F(TreeViewTest, CollapsingAboveTheSelectionSelectsTheCollapsedNode) {
  Tree->SetSelected(A1a);
  EXPECT_TRUE(A->Expanded() && A1->Expanded()) << "selecting shows the node";
  // A1a lies two levels below A, so the selection has to climb past A1, whose row disappears as
  // well.
  A->Collapse(false);
  EXPECT_EQ(Tree->Selected(), A);
}

TEST_F(TreeViewTest, MouseSelectsOnTextOrRowAndButtonsToggle) {
  ClickAt(Tree->ButtonRect(A));
  EXPECT_TRUE(A->Expanded());
  EXPECT_EQ(Tree->Selected(), nullptr);
  // A2 has a row because the click on the button has just expanded A. The point 5 pixels from the
  // row's right edge lies well past the short label.
  TRect row = Tree->RowRect(A2);
  Driver.Click(Tree->ClientToScreen({row.Right - 5, row.Top + 2}));
  Driver.RunUntilIdle();
  EXPECT_EQ(Tree->Selected(), nullptr) << "beside the text without RowSelect";
  ClickAt(Tree->TextRect(A2));
  EXPECT_EQ(Tree->Selected(), A2);
  Tree->SetRowSelect(true);
  Driver.Click(Tree->ClientToScreen({row.Right - 5, Tree->RowRect(B).Top + 2}));
  Driver.RunUntilIdle();
  EXPECT_EQ(Tree->Selected(), B);
  TRect text = Tree->TextRect(C);
  Driver.DoubleClick(Tree->ClientToScreen({text.Left + 4, text.Top + 2}));
  Driver.RunUntilIdle();
  EXPECT_TRUE(C->Expanded());
}

TEST_F(TreeViewTest, OnChangingMayKeepTheSelection) {
  Tree->SetSelected(A);
  Tree->OnChanging = [](TObject*, TTreeNode* node, bool& allow) { allow = node->Text() != u"B"; };
  // A is collapsed, so Down leads straight to B, the one node the handler refuses.
  Press(VK_DOWN);
  EXPECT_EQ(Tree->Selected(), A);
}

TEST_F(TreeViewTest, DeletingMovesTheSelectionAndClearEmptiesAll) {
  Tree->SetSelected(A2);
  A->Delete();
  // The selected A2 goes with its parent A, and the selection passes to the node after the deleted
  // branch. Four of the seven nodes are gone, which leaves three.
  EXPECT_EQ(Tree->Selected(), B);
  EXPECT_EQ(Tree->Items()->Count(), 3);
  EXPECT_EQ(B->AbsoluteIndex(), 0);
  Tree->SetSelected(C1);
  C1->Delete();
  // C1 has no sibling to take over, so the selection falls back to its parent.
  EXPECT_EQ(Tree->Selected(), C);
  EXPECT_FALSE(C->HasChildren());
  Tree->Items()->Clear();
  EXPECT_EQ(Tree->Selected(), nullptr);
  EXPECT_EQ(Tree->Items()->Count(), 0);
  EXPECT_EQ(EventLog().back(), "tree.OnChange:nil");
  Press(VK_DOWN);  // nothing to walk
}

// The selected row is in the highlight colour while the tree has the focus
// and in the button face without it: the tree repaints as the focus goes
// and comes.
TEST_F(TreeViewTest, TheSelectionColourFollowsTheFocus) {
  Tree->SetSelected(B);
  // Counts the client pixels of one colour after pending paints are done. ColorToRGB turns a
  // system colour such as clHighlight into the RGB value that a pixel can be compared with.
  auto count = [&](TColor colour) {
    Driver.RunUntilIdle();
    int32_t n = 0;
    for (int32_t y = 0; y < Tree->ClientHeight(); ++y)
      for (int32_t x = 0; x < Tree->ClientWidth(); ++x)
        n += TTestDriver::Pixel(Tree->Handle(), {x, y}) == static_cast<COLORREF>(ColorToRGB(colour));
    return n;
  };
  EXPECT_GT(count(clHighlight), 50);
  auto* other = Add<TEdit>({220, 10, 300, 31});
  other->SetFocus();
  EXPECT_EQ(count(clHighlight), 0);
  EXPECT_GT(count(clBtnFace), 50);
  Tree->SetFocus();
  EXPECT_GT(count(clHighlight), 50);
}

TEST_F(TreeViewTest, HotTrackFollowsTheMouse) {
  Tree->SetHotTrack(true);
  TRect text = Tree->TextRect(B);
  Driver.MouseMove(Tree->ClientToScreen({text.Left + 3, text.Top + 2}));
  Driver.RunUntilIdle();
  EXPECT_EQ(Tree->HotNode(), B);
  // Given in screen coordinates, away from the label: the hot node must go back to null and not
  // stay at B.
  Driver.MouseMove({5, 5});
  Driver.RunUntilIdle();
  EXPECT_EQ(Tree->HotNode(), nullptr);
}

TEST_F(TreeViewTest, LabelEditingTakesEnterAndLeavingAndCancelsOnEscape) {
  Tree->SetSelected(B);
  Tree->OnEditing = [](TObject*, TTreeNode* node, bool&) { LogEvent("tree", "OnEditing:" + Narrow(node->Text())); };
  // The text comes by reference, so what the handler appends ends up in the node: "Beta" is logged
  // as typed and stored as "Beta!".
  Tree->OnEdited = [](TObject*, TTreeNode*, String& text) {
    LogEvent("tree", "OnEdited:" + Narrow(text));
    text += u"!";
  };
  EventLog().clear();
  Press(VK_F2);
  ASSERT_TRUE(Tree->IsEditing());
  EXPECT_EQ(Tree->EditingNode(), B);
  EXPECT_TRUE(Tree->Editor()->Focused());
  // Typing replaces the old label, as the edit opens with its text selected; otherwise the log
  // would show "BBeta" or "BetaB".
  Driver.TypeText(u"Beta");
  Press(VK_RETURN);
  EXPECT_FALSE(Tree->IsEditing());
  EXPECT_EQ(B->Text(), u"Beta!");
  EXPECT_TRUE(Tree->Focused());
  EXPECT_EQ(EventLog(), (std::vector<std::string>{"tree.OnEditing:B", "tree.OnEdited:Beta"}));

  // Escape keeps the old text and fires nothing more.
  EventLog().clear();
  ASSERT_TRUE(B->EditText());
  Driver.TypeText(u"lost");
  Press(VK_ESCAPE);
  EXPECT_EQ(B->Text(), u"Beta!");
  EXPECT_EQ(EventLog(), (std::vector<std::string>{"tree.OnEditing:Beta!"}));

  // Leaving the edit for the tree takes the text.
  ASSERT_TRUE(B->EditText());
  Driver.TypeText(u"kept");
  // One click does two things: it takes the focus from the editor, which commits the text, and it
  // selects A.
  ClickAt(Tree->TextRect(A));
  EXPECT_FALSE(Tree->IsEditing());
  EXPECT_EQ(B->Text(), u"kept!");
  EXPECT_EQ(Tree->Selected(), A);
}

TEST_F(TreeViewTest, ReadOnlyOrOnEditingRefuseEditing) {
  Tree->SetSelected(A);
  Tree->SetReadOnly(true);
  Press(VK_F2);
  EXPECT_FALSE(Tree->IsEditing());
  EXPECT_FALSE(A->EditText());
  Tree->SetReadOnly(false);
  Tree->OnEditing = [this](TObject*, TTreeNode* node, bool& allow) { allow = node != A; };
  EXPECT_FALSE(A->EditText());
  EXPECT_TRUE(C->EditText());
  // Turning ReadOnly on while editing cancels it.
  Driver.TypeText(u"x");
  // Lets the typed letter reach the editor, so the unchanged "C" below shows that it was thrown
  // away and not just late.
  Driver.RunUntilIdle();
  Tree->SetReadOnly(true);
  EXPECT_FALSE(Tree->IsEditing());
  EXPECT_EQ(C->Text(), u"C");
}

TEST_F(TreeViewTest, ASlowSecondClickEditsADoubleClickDoesNot) {
  // One past the double-click time, so a step of this length ends the wait in which a second click
  // would still make a double-click.
  const uint32_t wait = PlatformProfile().DoubleClickTime + 1;
  ClickAt(Tree->TextRect(B));
  Driver.AdvanceClock(wait);
  EXPECT_FALSE(Tree->IsEditing()) << "the first click only selects";
  ClickAt(Tree->TextRect(B));
  EXPECT_FALSE(Tree->IsEditing()) << "not before the double-click time";
  Driver.AdvanceClock(wait);
  ASSERT_TRUE(Tree->IsEditing());
  EXPECT_EQ(Tree->EditingNode(), B);
  Press(VK_ESCAPE);

  TRect text = Tree->TextRect(C);
  Driver.DoubleClick(Tree->ClientToScreen({text.Left + 4, text.Top + 2}));
  Driver.RunUntilIdle();
  // Gives an edit left waiting by the double-click time to start, so the check below would catch
  // it.
  Driver.AdvanceClock(wait);
  EXPECT_FALSE(Tree->IsEditing());
  EXPECT_TRUE(C->Expanded());
}

TEST_F(TreeViewTest, NodesDeletedWhileEditedEndTheEditSafely) {
  C->Expand(false);
  ASSERT_TRUE(C1->EditText());
  // The edited node is C1, which goes because its parent does.
  C->Delete();
  EXPECT_FALSE(Tree->IsEditing());
  // The handler deletes the very node whose edit is being committed, so the tree must not write
  // the text to it afterwards.
  Tree->OnEdited = [](TObject*, TTreeNode* node, String&) { node->Delete(); };
  ASSERT_TRUE(B->EditText());
  Driver.TypeText(u"gone");
  Press(VK_RETURN);
  EXPECT_FALSE(Tree->IsEditing());
  // C and C1 went first and B followed, leaving A, A1, A1a and A2.
  EXPECT_EQ(Tree->Items()->Count(), 4);
}

}  // namespace

TEST_F(TreeViewTest, ASelectedWholeRowStillShowsItsExpandButton) {
  Tree->SetRowSelect(true);
  Tree->SetSelected(C);
  Driver.RunUntilIdle();
  ASSERT_TRUE(Tree->Focused());
  COLORREF highlight = static_cast<COLORREF>(ColorToRGB(clHighlight));
  TRect row = Tree->RowRect(C);
  // Three pixels from the right edge is past the label, so this shows that the highlight covers
  // the whole row.
  EXPECT_EQ(TTestDriver::Pixel(Tree->Handle(), {row.Right - 3, (row.Top + row.Bottom) / 2}), highlight);
  // The button keeps its own face and its plus inside the highlighted row.
  TRect button = Tree->ButtonRect(C);
  ASSERT_FALSE(IsRectEmpty(button));
  int32_t buttonPixels = 0;
  for (int32_t y = button.Top; y < button.Bottom; ++y)
    for (int32_t x = button.Left; x < button.Right; ++x)
      if (TTestDriver::Pixel(Tree->Handle(), {x, y}) != highlight) ++buttonPixels;
  // More than half of the button must differ from the highlight: for a 9 by 9 button, 81 / 2 is
  // 40, so at least 41 pixels.
  EXPECT_GT(buttonPixels, button.Width() * button.Height() / 2);
}

TEST_F(TreeViewTest, ATreeKeepsItsWindowColourOnAWindowColouredParent) {
  // The form takes the tree's own colour before the tree is made, so equal colours must not be
  // read as following the parent. Changing the form afterwards would reveal it.
  Form->SetColor(clWindow);
  auto* tree = Add<TTreeView>({220, 10, 100, 100});
  EXPECT_FALSE(tree->ParentColor());
  Form->SetColor(clBtnFace);
  EXPECT_EQ(tree->Color(), clWindow);
}
