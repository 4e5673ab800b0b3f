/*
 * Drives actions the way a user and a form do: by short cut, by Execute and by the list's
 * UpdateActions, then looks at the controls or windows they changed. The first fixture puts an
 * action list on the form of EditTest and covers enabling, event order and the clipboard actions.
 * The second builds an MDI main form with children and covers the window actions and the icon
 * slots of minimized children. Enabled states are read after UpdateActions, which brings them up
 * to date with focus, selection and children.
 */
#include <gtest/gtest.h>

#include "platform/tests/ui/controls/edits/edit_test_support.h"
#include "platform/ui/actions/action_list.h"
#include "platform/ui/actions/edit_actions.h"
#include "platform/ui/actions/window_actions.h"
#include "platform/ui/controls/edits/memo.h"

namespace {

class ActionTest : public EditTest {
 protected:
  template <class T = TAction>
  T* AddAction(TShortCut shortCut = scNone) {
    auto* action = new T(Form);
    action->SetActionList(List);
    action->SetShortCut(shortCut);
    return action;
  }
  TActionList* List = nullptr;

  // EditTest::SetUp has to run first, because the list is built on the Form that comes from that
  // base.
  void SetUp() override {
    EditTest::SetUp();
    List = new TActionList(Form);
  }
};

TEST_F(ActionTest, AShortCutExecutesItsActionFromAnyControlOfTheForm) {
  TEdit* edit = AddEdit();
  Focus(edit);
  int32_t runs = 0;
  TAction* newFile = AddAction(ShortCut('N', {ssCtrl}));
  newFile->OnExecute = [&](TObject* sender) {
    EXPECT_EQ(sender, newFile);
    ++runs;
  };
  Press('N', {ssCtrl});
  EXPECT_EQ(runs, 1);
  // The modifiers must match exactly: plain N is typed into the edit as "n", and Ctrl+Shift+N runs
  // nothing.
  Press('N');
  Press('N', {ssCtrl, ssShift});
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(edit->Text(), u"n");
}

TEST_F(ActionTest, AnActionWithoutAHandlerIsDisabledAndLeavesItsKeyToTheControl) {
  TEdit* edit = AddEdit();
  edit->SetText(u"abc");
  Focus(edit);
  edit->SelectAll();
  // The action takes the edit's own copy key but has no handler, so the key must pass through to
  // the edit.
  TAction* save = AddAction(ShortCut('C', {ssCtrl}));
  List->UpdateActions();
  EXPECT_FALSE(save->Enabled());
  EXPECT_FALSE(save->Execute());
  Press('C', {ssCtrl});
  EXPECT_EQ(ClipboardText(), u"abc") << "the edit copied";

  save->OnExecute = [](TObject*) {};
  List->UpdateActions();
  EXPECT_TRUE(save->Enabled());

  // With DisableIfNoHandler off, a missing handler no longer disables the action.
  TAction* kept = AddAction();
  kept->SetDisableIfNoHandler(false);
  List->UpdateActions();
  EXPECT_TRUE(kept->Enabled());
}

TEST_F(ActionTest, OnUpdateDecidesAndTheListAnswersFirst) {
  TAction* action = AddAction();
  int32_t ran = 0;
  action->OnExecute = [&](TObject*) { ++ran; };
  // Execute updates the action before running it, so disabling it here keeps OnExecute from being
  // called and ran stays 0.
  action->OnUpdate = [&](TObject*) { action->SetEnabled(false); };
  EXPECT_FALSE(action->Execute());
  EXPECT_EQ(ran, 0);

  action->OnUpdate = nullptr;
  std::vector<std::string> order;
  // Leaving handled false lets the execution go on to the list's OnExecute. That one sets it to
  // true, which keeps the action's own handler from running although Execute still returns true.
  List->OnUpdate = [&](TBasicAction*, bool& handled) { order.push_back("list update"); handled = false; };
  List->OnExecute = [&](TBasicAction*, bool& handled) {
    order.push_back("list execute");
    handled = true;
  };
  EXPECT_TRUE(action->Execute());
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(order, (std::vector<std::string>{"list update", "list execute"}));
}

TEST_F(ActionTest, StandardEditActionsWorkOnTheFocusedEdit) {
  TEdit* edit = AddEdit();
  auto* cut = AddAction<TEditCut>(ShortCut('X', {ssCtrl}));
  auto* copy = AddAction<TEditCopy>();
  auto* paste = AddAction<TEditPaste>();
  auto* selectAll = AddAction<TEditSelectAll>();
  List->UpdateActions();
  EXPECT_FALSE(copy->Enabled()) << "no edit has the focus";

  edit->SetText(u"hello world");
  Focus(edit);
  EXPECT_TRUE(selectAll->Execute());
  EXPECT_EQ(edit->SelLength(), 11);
  edit->SetSelStart(0);
  // Six characters take in the blank, so the clipboard gets "hello " and the cut below leaves
  // "world".
  edit->SetSelLength(6);
  EXPECT_TRUE(copy->Execute());
  EXPECT_EQ(ClipboardText(), u"hello ");
  Press('X', {ssCtrl});
  EXPECT_EQ(edit->Text(), u"world");
  List->UpdateActions();
  // The cut left nothing selected, so there is nothing more to cut, while the clipboard now has
  // text to paste.
  EXPECT_FALSE(cut->Enabled());
  EXPECT_TRUE(paste->Enabled());
  // Position 5 is the end of "world", so the pasted text is appended.
  edit->SetSelStart(5);
  EXPECT_TRUE(paste->Execute());
  EXPECT_EQ(edit->Text(), u"worldhello ");

  edit->SetReadOnly(true);
  List->UpdateActions();
  EXPECT_FALSE(paste->Enabled());
}

class WindowActionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application()->CreateForm(Main);
    Main->SetFormStyle(fsMDIForm);
    Main->SetBounds(0, 0, 800, 600);
    Main->Show();
    List = new TActionList(Main);
  }
  // Only Main is deleted here; the list and the children were created with it as their owner.
  void TearDown() override { delete Main; }
  // The style is set before AfterConstruction, which is called by hand, and the messages this
  // causes are worked off before the child is returned. The newest child ends up active.
  TForm* AddChild() {
    auto* child = new TForm(Main);
    child->SetFormStyle(fsMDIChild);
    child->AfterConstruction();
    Driver.RunUntilIdle();
    return child;
  }
  template <class T>
  T* AddAction() {
    auto* action = new T(Main);
    action->SetActionList(List);
    return action;
  }
  TRect ClientArea() {
    TRect area;
    GetClientRect(Main->ClientHandle(), &area);
    return area;
  }

  TTestDriver Driver;
  TForm* Main = nullptr;
  TActionList* List = nullptr;
};

TEST_F(WindowActionTest, CascadeTileAndMinimizeTheChildren) {
  auto* cascade = AddAction<TWindowCascade>();
  auto* tile = AddAction<TWindowTileVertical>();
  auto* minimizeAll = AddAction<TWindowMinimizeAll>();
  auto* arrange = AddAction<TWindowArrange>();
  List->UpdateActions();
  EXPECT_FALSE(cascade->Enabled()) << "no children yet";

  TForm* first = AddChild();
  TForm* second = AddChild();
  TForm* third = AddChild();
  List->UpdateActions();
  EXPECT_TRUE(cascade->Enabled());

  EXPECT_TRUE(cascade->Execute());
  // Each cascaded child is moved by one caption plus one frame, so the captions of those behind
  // stay visible: lefts of 0, step and 2 * step.
  int32_t step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
  TRect area = ClientArea();
  // The active (last created) child is in front, lowest and furthest right.
  EXPECT_EQ(first->BoundsRect(), (TRect{0, 0, area.Width() * 3 / 4, area.Height() * 3 / 4}));
  EXPECT_EQ(second->Left(), step);
  EXPECT_EQ(third->Left(), 2 * step);
  EXPECT_EQ(third->Top(), 2 * step);

  EXPECT_TRUE(tile->Execute());
  // Three children: two columns, two rows, filling the area.
  std::vector<TRect> tiles = {third->BoundsRect(), second->BoundsRect(), first->BoundsRect()};
  // Tiling goes from the front child to the back one, the reverse of creation, so third gets the
  // top left corner.
  EXPECT_EQ(tiles[0], (TRect{0, 0, area.Width() / 2, area.Height() / 2}));
  EXPECT_EQ(tiles[1].Left, area.Width() / 2);
  EXPECT_EQ(tiles[2].Top, area.Height() / 2);

  EXPECT_TRUE(minimizeAll->Execute());
  for (TForm* child : {first, second, third}) EXPECT_EQ(child->WindowState(), wsMinimized);
  EXPECT_TRUE(arrange->Execute());
  // The icons stand side by side in one row that touches the bottom of the client area.
  EXPECT_EQ(first->Top(), second->Top());
  EXPECT_NE(first->Left(), second->Left());
  EXPECT_EQ(first->Top() + first->Height(), area.Bottom);
}

TEST_F(WindowActionTest, AMinimizedChildBecomesAnIconAndTheNextChildComesForward) {
  TForm* first = AddChild();
  TForm* second = AddChild();
  TForm* third = AddChild();
  // The bounds are set now so that the restore can be checked later: 300 x 200 at 20, 20 is the
  // rectangle 20, 20, 320, 220.
  for (TForm* child : {first, second, third}) child->SetBounds(20, 20, 300, 200);
  ASSERT_EQ(Main->ActiveMDIChild(), third);
  TRect area = ClientArea();
  // A caption and its two frames with no client area between them, which is why ClientHeight must
  // be 0.
  int32_t iconHeight = GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYFRAME);

  third->SetWindowState(wsMinimized);
  EXPECT_EQ(third->BoundsRect(), (TRect{0, area.Bottom - iconHeight, 160, area.Bottom})) << "the first icon slot";
  EXPECT_EQ(third->ClientHeight(), 0) << "an icon is a bare caption";
  EXPECT_EQ(Main->ActiveMDIChild(), second) << "the next child comes forward";

  // Minimizing by system command must take the same path as SetWindowState. Slots are 160 wide, so
  // the second icon covers 160 to 320.
  SendMessage(second->Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_EQ(second->BoundsRect(), (TRect{160, area.Bottom - iconHeight, 320, area.Bottom})) << "the next free slot";
  EXPECT_EQ(Main->ActiveMDIChild(), first);

  third->SetWindowState(wsNormal);
  EXPECT_EQ(third->BoundsRect(), (TRect{20, 20, 320, 220})) << "restored where it was";
  EXPECT_EQ(Main->ActiveMDIChild(), third) << "and in front again";
  // second still holds the slot at 160, so first can land at 0 only if restoring third gave that
  // slot back.
  first->SetWindowState(wsMinimized);
  EXPECT_EQ(first->Left(), 0) << "the slot the restored child left is free again";
}

TEST_F(WindowActionTest, CloseClosesTheActiveChild) {
  auto* close = AddAction<TWindowClose>();
  TForm* first = AddChild();
  TForm* second = AddChild();
  // caFree asks for the child to be destroyed on closing, so second must not be used after the
  // messages have run.
  second->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
  EXPECT_TRUE(close->Execute());
  Driver.RunUntilIdle();
  EXPECT_EQ(Main->MDIChildCount(), 1);
  EXPECT_EQ(Main->ActiveMDIChild(), first);
}

}  // namespace
