/*
 * Follows a key from the window message through the form's preview and the control's dispatch
 * methods to its events, and checks how focus moves by Tab, arrows and direct calls. Logging
 * controls append "name.step" entries to one shared EventLog, so a comparison of the whole log
 * proves both the order and the absence of extra steps. Showing the form gives the focus to a
 * control, so the log is cleared after ShowForm and before the keys under test.
 */
#include <gtest/gtest.h>

#include "platform/tests/ui/control_test_support.h"

using Log = std::vector<std::string>;

TEST_F(ControlTest, KeyPressRunsHandlersThenDispatchMethodsThenEvents) {
  auto* edit = Add<TLoggingControl>(Bounds(10, 10, 80, 20), "edit");
  ShowForm();
  ASSERT_TRUE(edit->Focused());
  EventLog().clear();
  Driver.PressKey('A');
  Driver.RunUntilIdle();
  EXPECT_EQ(EventLog(), (Log{"edit.WM_KEYDOWN", "edit.KeyDown", "edit.OnKeyDown", "edit.WM_CHAR", "edit.KeyPress",
                             "edit.OnKeyPress", "edit.WM_KEYUP", "edit.KeyUp", "edit.OnKeyUp"}));
}

TEST_F(ControlTest, KeyPreviewLetsTheFormSeeKeysFirstAndSwallowThem) {
  auto* edit = Add<TLoggingControl>(Bounds(10, 10, 80, 20), "edit");
  // The handler captures this by reference, so setting it later changes what the form swallows. At
  // 0 it lets every real key through.
  WORD swallow = 0;
  Form->SetKeyPreview(true);
  Form->OnKeyDown = [&](TObject*, WORD& key, TShiftState) {
    LogEvent("form", "OnKeyDown");
    // The key comes by reference; clearing it tells the caller that the form has used it up.
    if (key == swallow) key = 0;
  };
  Form->OnKeyPress = [&](TObject*, char16_t&) { LogEvent("form", "OnKeyPress"); };
  ShowForm();
  ASSERT_TRUE(edit->Focused());

  EventLog().clear();
  Driver.PressKey('B');
  Driver.RunUntilIdle();
  // The form's entries come after the window message but before the control's own methods. No form
  // handler is set for the release, so WM_KEYUP shows none.
  EXPECT_EQ(EventLog(), (Log{"edit.WM_KEYDOWN", "form.OnKeyDown", "edit.KeyDown", "edit.OnKeyDown", "edit.WM_CHAR",
                             "form.OnKeyPress", "edit.KeyPress", "edit.OnKeyPress", "edit.WM_KEYUP", "edit.KeyUp",
                             "edit.OnKeyUp"}));

  swallow = 'C';
  EventLog().clear();
  // Only the press is sent, so the compared log holds no release. The key is let go after the
  // check, which keeps it from staying down.
  Driver.KeyDown('C');
  Driver.RunUntilIdle();
  // Clearing the key skips KeyDown and OnKeyDown, but the character still arrives as a message of
  // its own.
  EXPECT_EQ(EventLog(), (Log{"edit.WM_KEYDOWN", "form.OnKeyDown", "edit.WM_CHAR", "form.OnKeyPress", "edit.KeyPress",
                             "edit.OnKeyPress"}));
  Driver.KeyUp('C');
  Driver.RunUntilIdle();
}

TEST_F(ControlTest, KeyPressHandlerClearingTheCharacterStopsIt) {
  auto* edit = Add<TLoggingControl>(Bounds(10, 10, 80, 20), "edit");
  char16_t seen = 0;
  edit->OnKeyPress = [&](TObject*, char16_t& key) {
    seen = key;
    key = 0;
  };
  TMessage m = MakeMessage(WM_CHAR, u'x', 0);
  ShowForm();
  // The message goes straight to the window procedure instead of through the queue, so the test
  // can read the same structure afterwards and see the cleared character written back to it.
  edit->WindowProc(m);
  EXPECT_EQ(seen, u'x');
  EXPECT_EQ(TWMKey(m).CharCode(), 0);
}

TEST_F(ControlTest, TabMovesTheFocusInTabOrderSkippingControlsThatCannotTakeIt) {
  auto* a = Add<TLoggingControl>(Bounds(10, 10, 50, 20), "a");
  auto* b = Add<TLoggingControl>(Bounds(10, 40, 50, 20), "b");
  auto* c = Add<TLoggingControl>(Bounds(10, 70, 50, 20), "c");
  auto* d = Add<TLoggingControl>(Bounds(10, 100, 50, 20), "d");
  c->SetTabOrder(0);  // c, a, b, d
  b->SetTabStop(false);
  d->SetEnabled(false);
  ShowForm();
  EXPECT_EQ(Form->ActiveControl(), c);
  EXPECT_TRUE(c->Focused());

  EventLog().clear();
  Driver.PressKey(VK_TAB);
  Driver.RunUntilIdle();
  EXPECT_TRUE(a->Focused());
  // The press of Tab is used for navigation and never reaches c as a key message. The focus has
  // already moved when Tab is released, so the release is logged by a.
  EXPECT_EQ(EventLog(), (Log{"c.CM_EXIT", "c.OnExit", "a.CM_ENTER", "a.OnEnter", "a.WM_KEYUP", "a.KeyUp", "a.OnKeyUp"}));

  Driver.PressKey(VK_TAB);
  Driver.RunUntilIdle();
  EXPECT_TRUE(c->Focused()) << "b has no tab stop and d is disabled: the order wraps";
  // Going back from c wraps to the end: d is disabled and b has no tab stop, so a is next.
  Driver.PressKey(VK_TAB, {ssShift});
  Driver.RunUntilIdle();
  EXPECT_TRUE(a->Focused());
  EXPECT_EQ(Screen()->ActiveControl(), a);
}

TEST_F(ControlTest, ATabOrderGivenBeforeTheParentIsTakenWhenTheControlJoinsIt) {
  // Two siblings are already there when the third joins, so 0, 1 and 2 are valid places and are
  // kept. Both 7, past the end, and -1 put the control last, at 2.
  struct Case {
    int32_t given;
    int32_t taken;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {7, 2}, {-1, 2}};
  for (const Case& c : cases) {
    auto* first = Add<TLoggingControl>(Bounds(10, 10, 50, 20), "first");
    auto* second = Add<TLoggingControl>(Bounds(10, 40, 50, 20), "second");
    auto* joining = new TLoggingControl(Form, "joining");
    // The order of these two calls is the point of the test: without a parent there are no
    // siblings to be placed among, so the wish has to be kept until the control joins.
    joining->SetTabOrder(c.given);
    joining->SetParent(Form);
    EXPECT_EQ(joining->TabOrder(), c.taken) << c.given;
    std::vector<TWinControl*> order;
    Form->GetTabOrderList(order);
    std::vector<TWinControl*> expected = {first, second};
    expected.insert(expected.begin() + c.taken, joining);
    EXPECT_EQ(order, expected) << c.given;
    // Clears the form so that the next case again starts with exactly two siblings.
    for (TWinControl* control : expected) delete control;
  }
}

TEST_F(ControlTest, AControlAskingForTabsGetsTheKeyInsteadOfTheDialogManager) {
  auto* a = Add<TLoggingControl>(Bounds(10, 10, 50, 20), "a");
  auto* b = Add<TLoggingControl>(Bounds(10, 40, 50, 20), "b");
  a->DialogCode = DLGC_WANTTAB;
  ShowForm();
  ASSERT_TRUE(a->Focused());
  EventLog().clear();
  Driver.KeyDown(VK_TAB);
  Driver.RunUntilIdle();
  EXPECT_TRUE(a->Focused());
  EXPECT_FALSE(b->Focused());
  // The answer to the dialog code turns Tab into an ordinary key, complete with a character
  // message.
  EXPECT_EQ(EventLog(), (Log{"a.WM_KEYDOWN", "a.KeyDown", "a.OnKeyDown", "a.WM_CHAR", "a.KeyPress", "a.OnKeyPress"}));
  Driver.KeyUp(VK_TAB);
  Driver.RunUntilIdle();
}

TEST_F(ControlTest, ArrowKeysMoveAmongSiblingsIgnoringTabStops) {
  auto* a = Add<TLoggingControl>(Bounds(10, 10, 50, 20), "a");
  auto* b = Add<TLoggingControl>(Bounds(10, 40, 50, 20), "b");
  b->SetTabStop(false);
  ShowForm();
  // Down goes to the next sibling and Up to the previous one; b is reached although Tab would pass
  // it by.
  Driver.PressKey(VK_DOWN);
  Driver.RunUntilIdle();
  EXPECT_TRUE(b->Focused());
  Driver.PressKey(VK_UP);
  Driver.RunUntilIdle();
  EXPECT_TRUE(a->Focused());
}

TEST_F(ControlTest, EnterAndExitFollowTheControlTreeWhenFocusMovesBetweenContainers) {
  auto* left = Add<TLoggingControl>(Bounds(0, 0, 100, 100), "left");
  auto* right = Add<TLoggingControl>(Bounds(100, 0, 100, 100), "right");
  // Without tab stops the containers are passed over, so the first focus falls on inner1.
  left->SetTabStop(false);
  right->SetTabStop(false);
  auto* inner1 = new TLoggingControl(Form, "inner1");
  inner1->SetParent(left);
  auto* inner2 = new TLoggingControl(Form, "inner2");
  inner2->SetParent(right);
  ShowForm();
  ASSERT_TRUE(inner1->Focused());
  EventLog().clear();
  inner2->SetFocus();
  // Exits run from the innermost control outwards and enters from the outermost inwards. They stop
  // below the form, which contains both controls and so is neither left nor entered.
  EXPECT_EQ(EventLog(), (Log{"inner1.CM_EXIT", "inner1.OnExit", "left.CM_EXIT", "left.OnExit", "right.CM_ENTER",
                             "right.OnEnter", "inner2.CM_ENTER", "inner2.OnEnter"}));
  EXPECT_EQ(Form->ActiveControl(), inner2);
}

TEST_F(ControlTest, FocusingAHiddenControlIsRefused) {
  auto* a = Add<TLoggingControl>(Bounds(10, 10, 50, 20), "a");
  auto* b = Add<TLoggingControl>(Bounds(10, 40, 50, 20), "b");
  b->SetVisible(false);
  ShowForm();
  EXPECT_THROW(b->SetFocus(), EInvalidOperation);
  EXPECT_TRUE(a->Focused());
  a->SetVisible(false);
  EXPECT_EQ(Form->ActiveControl(), nullptr) << "hiding the active control takes it out of the form";
}
