/*
 * Drives a form of real controls with simulated keys, pointer moves and clock steps, and checks
 * where Tab takes the focus and when hint windows come and go. ControlTest supplies the form, the
 * Add and At helpers and the Driver. The hint tests share one path: give the control a hint, show
 * the form, move the pointer, run the queue so that the move is handled, then advance the clock
 * and read Application()->HintWindow(), which is null while no hint is up. That order matters,
 * because the pause before a hint is counted from the move.
 */
#include <gtest/gtest.h>

#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/components/hint_window.h"
#include "platform/ui/controls/buttons/button.h"
#include "platform/ui/controls/buttons/check_box.h"
#include "platform/ui/controls/buttons/radio_button.h"
#include "platform/ui/controls/buttons/speed_button.h"
#include "platform/ui/controls/containers/group_box.h"
#include "platform/ui/controls/containers/panel.h"
#include "platform/ui/controls/containers/tab_set.h"
#include "platform/ui/controls/display/label.h"
#include "platform/ui/controls/lists/check_list_box.h"
#include "platform/ui/controls/lists/combo_box.h"
#include "platform/ui/controls/lists/list_box.h"
#include "platform/ui/controls/ranges/scroll_bar.h"
#include "platform/ui/components/screen.h"
#include "platform/ui/windowing/window.h"

// The radio button sits inside the panel yet is expected between the check box and the list, so
// the walk goes into a container at the container's own place in the order, without stopping on
// the container.
TEST_F(ControlTest, TabVisitsTheFocusableControlsInTabOrder) {
  auto* button = Add<TButton>({10, 10, 85, 35});
  Add<TLabel>({100, 10, 150, 25})->SetCaption(u"Label");
  auto* check = Add<TCheckBox>({10, 40, 110, 57});
  auto* panel = Add<TPanel>({200, 10, 390, 100});
  auto* radio = new TRadioButton(Form);
  radio->SetParent(panel);
  radio->SetBounds(5, 5, 100, 17);
  radio->SetChecked(true);
  auto* list = Add<TListBox>({10, 60, 110, 120});
  auto* combo = Add<TComboBox>({10, 130, 160, 151});
  auto* bar = Add<TScrollBar>({10, 160, 160, 177});
  auto* checkList = Add<TCheckListBox>({170, 110, 270, 170});
  auto* tabs = Add<TTabSet>({10, 200, 210, 221});
  // Set explicitly, so that the place of the tab set in the expected order does not hang on the
  // default of its class.
  tabs->SetTabStop(true);
  Add<TGroupBox>({280, 110, 390, 170});
  ShowForm();
  button->SetFocus();
  std::vector<TWinControl*> visited{button};
  // Seven presses lead from the check box to the tab set, and the eighth wraps round to the
  // button, which is why the button stands at both ends of the expected list. A further focusable
  // control on the form needs one more round here.
  for (int i = 0; i < 8; ++i) {
    Driver.PressKey(VK_TAB);
    Driver.RunUntilIdle();
    visited.push_back(Form->ActiveControl());
  }
  std::vector<TWinControl*> expected{button, check, radio, list, combo, bar, checkList, tabs, button};
  EXPECT_EQ(visited, expected) << "labels, panels and group boxes are passed over";
}

TEST_F(ControlTest, ControlsShowTheirHints) {
  auto* button = Add<TButton>({10, 10, 85, 35});
  auto* speed = Add<TSpeedButton>({100, 10, 123, 32});
  auto* label = Add<TLabel>({140, 10, 200, 25});
  label->SetCaption(u"Label");
  auto* list = Add<TListBox>({10, 60, 110, 120});
  auto* combo = Add<TComboBox>({10, 130, 160, 151});
  TControl* controls[] = {button, speed, label, list, combo};
  const char16_t* hints[] = {u"Run it", u"Tool", u"Caption", u"Pick one", u"Choose"};
  for (size_t i = 0; i < std::size(controls); ++i) {
    controls[i]->SetHint(hints[i]);
    controls[i]->SetShowHint(true);
  }
  ShowForm();
  for (size_t i = 0; i < std::size(controls); ++i) {
    // Takes down the hint of the previous round, so that the window found below belongs to the
    // control now under the pointer.
    Application()->CancelHint();
    Driver.MouseMove(At(controls[i], {3, 3}));
    Driver.RunUntilIdle();
    // A fixed step instead of HintPause(), so the test holds as long as the pause is not longer
    // than 600.
    Driver.AdvanceClock(600);
    ASSERT_NE(Application()->HintWindow(), nullptr) << i;
    EXPECT_EQ(Application()->HintWindow()->Caption(), hints[i]);
  }
}

TEST_F(ControlTest, AHintOverThePointerLetsTheMouseThroughToTheControlBeneath) {
  auto* list = Add<TListBox>({10, 60, 110, 120});
  list->SetHint(u"Pick one");
  list->SetShowHint(true);
  ShowForm();
  Driver.MouseMove(At(list, {3, 3}));
  Driver.RunUntilIdle();
  Driver.AdvanceClock(600);
  THintWindow* hint = Application()->HintWindow();
  ASSERT_NE(hint, nullptr);
  // The hint opens a little below the pointer, which is 3 below the top of a list 60 high. Even
  // with a gap of 32 the point tested lies at about 3 + 32 + 2 = 37, still over the list, so the
  // list is the window expected beneath it.
  const TPoint onHint{hint->Left() + 2, hint->Top() + 2};
  EXPECT_EQ(WindowFromPoint(onHint), list->Handle());
  Driver.MouseMove(At(list, {5, 5}));
  Driver.RunUntilIdle();
  EXPECT_NE(Application()->HintWindow(), nullptr) << "moving inside the control keeps its hint";
}

// A hint comes after the hint pause below and right of the pointer, in a
// popup window of its own, stays for the hint's time and then goes.
TEST_F(ControlTest, AHintStandsBelowThePointerForItsTime) {
  auto* button = Add<TButton>({10, 10, 110, 35});
  button->SetHint(u"Start the run");
  button->SetShowHint(true);
  ShowForm();
  const TPoint pointer = At(button, {20, 8});
  Driver.MouseMove(pointer);
  Driver.RunUntilIdle();
  // The two steps straddle the pause: the first ends 10 before it, the second 10 after it.
  Driver.AdvanceClock(Application()->HintPause() - 10);
  EXPECT_EQ(Application()->HintWindow(), nullptr) << "not before the pause";
  Driver.AdvanceClock(20);
  THintWindow* hint = Application()->HintWindow();
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->Left(), pointer.x);
  EXPECT_GT(hint->Top(), pointer.y);
  // The exact gap is left open: a top edge from 1 to 32 below the pointer passes.
  EXPECT_LE(hint->Top(), pointer.y + 32);
  const LONG_PTR style = GetWindowLong(hint->Handle(), GWL_STYLE);
  const LONG_PTR exStyle = GetWindowLong(hint->Handle(), GWL_EXSTYLE);
  EXPECT_TRUE(style & WS_POPUP);
  // WS_CAPTION is made of two bits, one of them WS_BORDER, so a window with a plain border gives a
  // nonzero result here. Comparing with the whole mask tells a caption from a border.
  EXPECT_NE(style & WS_CAPTION, LONG_PTR(WS_CAPTION)) << "no caption";
  EXPECT_TRUE(exStyle & WS_EX_NOACTIVATE);
  EXPECT_EQ(GetActiveWindow(), Form->Handle()) << "the hint takes no activation";
  // The clock already stands 10 past the pause, so this step ends 10 before the hint's time runs
  // out, and the 40 that follow end 30 after it.
  Driver.AdvanceClock(Application()->HintHidePause() - 20);
  EXPECT_NE(Application()->HintWindow(), nullptr) << "shown for the hint's time";
  Driver.AdvanceClock(40);
  EXPECT_EQ(Application()->HintWindow(), nullptr);
}

TEST_F(ControlTest, AHintNearTheScreensEdgeStaysOnTheScreen) {
  auto* button = Add<TButton>({10, 10, 110, 35});
  button->SetHint(u"A hint long enough to reach past the right edge of the screen");
  button->SetShowHint(true);
  // Puts the pointer close to the corner: the button starts 10 inside the form and the pointer 90
  // inside the button, so at most 30 remain to the right edge. A hint placed at the pointer's x,
  // as in the test above, would run off the screen.
  Form->SetBounds(Screen()->Width() - 130, Screen()->Height() - 60, 400, 300);
  ShowForm();
  Driver.MouseMove(At(button, {90, 20}));
  Driver.RunUntilIdle();
  Driver.AdvanceClock(Application()->HintPause() + 10);
  THintWindow* hint = Application()->HintWindow();
  ASSERT_NE(hint, nullptr);
  EXPECT_LE(hint->BoundsRect().Right, Screen()->Width());
  EXPECT_LE(hint->BoundsRect().Bottom, Screen()->Height());
  // Guards against a correction that pushes a long hint out at the left instead.
  EXPECT_GE(hint->Left(), 0);
}

// A pointer gone before the pause shows no hint, and one leaving the control
// takes its hint with it.
TEST_F(ControlTest, AHintGoesWithThePointerLeavingItsControl) {
  auto* button = Add<TButton>({10, 10, 110, 35});
  button->SetHint(u"Start the run");
  button->SetShowHint(true);
  Form->SetBounds(100, 100, 300, 200);
  ShowForm();
  const TPoint outside{700, 600};
  // The form covers 100 to 400 across and 100 to 300 down, so the point is clear of it. The check
  // makes sure that no other window lies there, since the test needs a pointer over nothing.
  ASSERT_EQ(WindowFromPoint(outside), nullptr);
  Driver.MouseMove(At(button));
  Driver.RunUntilIdle();
  Driver.MouseMove(outside);
  Driver.RunUntilIdle();
  Driver.AdvanceClock(Application()->HintPause() + 10);
  EXPECT_EQ(Application()->HintWindow(), nullptr) << "the pointer left during the pause";

  Driver.MouseMove(At(button));
  Driver.RunUntilIdle();
  Driver.AdvanceClock(Application()->HintPause() + 10);
  ASSERT_NE(Application()->HintWindow(), nullptr);
  // The clock stands still from here on, so the hint has to go because of the move itself and not
  // because its time is up.
  Driver.MouseMove(outside);
  Driver.RunUntilIdle();
  EXPECT_EQ(Application()->HintWindow(), nullptr) << "the pointer left the shown hint's control";
}

namespace {

// Adds nothing to its base. It exists so that a dynamic_cast can tell a window made by the
// control's own factory from the application's usual one.
class TOwnClassHintWindow : public THintWindow {
 public:
  using THintWindow::THintWindow;
};

class THintClassControl : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  // CM_HINTSHOW arrives before the hint window is made and carries a THintInfo in LParam that the
  // control may change. The message is answered here with 0, which lets the hint appear, and does
  // not go on to the base class; other messages do.
  void Dispatch(TMessage& Message) override {
    if (Message.Msg == CM_HINTSHOW) {
      auto* info = reinterpret_cast<THintInfo*>(Message.LParam);
      if (OwnClass) info->HintWindowClass = [](TComponent* owner) { return new TOwnClassHintWindow(owner); };
      Message.Result = 0;
      return;
    }
    TCustomControl::Dispatch(Message);
  }
  // Read anew for each CM_HINTSHOW, so a change takes effect with the next hint. When false,
  // HintWindowClass keeps the value the sender put there.
  bool OwnClass = true;
};

}  // namespace

TEST_F(ControlTest, AControlMayShowItsHintInAWindowOfItsOwnClass) {
  auto* control = Add<THintClassControl>({10, 10, 110, 60});
  control->SetHint(u"Own window");
  control->SetShowHint(true);
  ShowForm();
  // Cancels the current hint before asking for another, so a pointer returned earlier must not be
  // used after the next call. The two calls use different points, which makes the second a real
  // move within the same control.
  auto showHint = [&](TPoint at) {
    Application()->CancelHint();
    Driver.MouseMove(At(control, at));
    Driver.RunUntilIdle();
    Driver.AdvanceClock(600);
    return Application()->HintWindow();
  };
  THintWindow* own = showHint({3, 3});
  ASSERT_NE(own, nullptr);
  EXPECT_NE(dynamic_cast<TOwnClassHintWindow*>(own), nullptr);
  EXPECT_EQ(own->Caption(), u"Own window");
  control->OwnClass = false;
  THintWindow* plain = showHint({6, 6});
  // Has to come before the cast below, because dynamic_cast also gives null for a null pointer and
  // the check would then pass with no hint at all.
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(dynamic_cast<TOwnClassHintWindow*>(plain), nullptr) << "the next hint is the application's class again";
}
