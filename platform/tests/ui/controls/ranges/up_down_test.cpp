// The up-down with an associated edit: keys in the edit, clicks and held
// buttons, bounds, wrapping, the thousands separator and the text the edit
// shows once it loses the focus.
#include <gtest/gtest.h>

#include "platform/rtl/format_settings.h"
#include "platform/tests/ui/controls/edits/edit_test_support.h"
#include "platform/ui/controls/ranges/up_down.h"

namespace {

// A form with an edit and its up-down. The edit has the focus when a test begins, so pressed keys
// reach the up-down through the edit.
class UpDownTest : public EditTest {
 protected:
  void SetUp() override {
    EditTest::SetUp();
    Edit = Add<TEdit>({10, 10, 80, 31});
    UpDown = new TUpDown(Form);
    UpDown->SetAssociate(Edit);
    UpDown->OnClick = [this](TObject*, TUDBtnType button) { Clicks.push_back(button); };
    ShowForm();
    Focus(Edit);
  }
  // Clicks the middle of the button through the driver, so the step comes from real mouse messages
  // and not from a call to the control.
  void ClickButton(TUDBtnType button) {
    TRect r = UpDown->ButtonRect(button);
    Driver.Click(UpDown->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}));
    Driver.RunUntilIdle();
  }

  TEdit* Edit = nullptr;
  TUpDown* UpDown = nullptr;
  std::vector<TUDBtnType> Clicks;
};

// By default the up-down stands against the edit's right side. udLeft moves it so that its right
// edge meets the edit's left.
TEST_F(UpDownTest, StandsBesideItsEditAndShowsThePosition) {
  EXPECT_EQ(UpDown->Parent(), Form);
  EXPECT_EQ(UpDown->Left(), Edit->Left() + Edit->Width());
  EXPECT_EQ(UpDown->Top(), Edit->Top());
  EXPECT_EQ(UpDown->Height(), Edit->Height());
  EXPECT_EQ(Edit->Text(), u"0");
  UpDown->SetAlignButton(udLeft);
  EXPECT_EQ(UpDown->Left() + UpDown->Width(), Edit->Left());
}

// Upward the steps go 1, 4, 7, and the next, to 10, is cut to 7. Downward they go 4, 1, -2, and
// the fourth press stays at the minimum.
TEST_F(UpDownTest, ArrowKeysInTheEditStepWithinTheBounds) {
  UpDown->SetMin(-2);
  UpDown->SetMax(7);
  UpDown->SetIncrement(3);
  UpDown->SetPosition(1);
  Press(VK_UP);
  EXPECT_EQ(Edit->Text(), u"4");
  Press(VK_UP);
  Press(VK_UP);  // stops at the maximum
  EXPECT_EQ(UpDown->Position(), 7);
  Press(VK_DOWN);
  Press(VK_DOWN);
  Press(VK_DOWN);
  Press(VK_DOWN);
  EXPECT_EQ(UpDown->Position(), -2);
  // With the arrow keys off, the same key in the edit no longer steps.
  UpDown->SetArrowKeys(false);
  Press(VK_UP);
  EXPECT_EQ(UpDown->Position(), -2);
}

// With an increment of 2, one notch up goes from 4 to 6 and two notches down from 6 to 2. Another
// edit keeps the focus throughout, so only the pointer's place can choose the up-down.
TEST_F(UpDownTest, TheWheelOverTheButtonsOrTheEditStepsWithoutTheFocus) {
  auto* other = Add<TEdit>({10, 60, 80, 31});
  Focus(other);
  UpDown->SetMax(10);
  UpDown->SetIncrement(2);
  UpDown->SetPosition(4);
  Driver.Wheel(1, UpDown->ClientToScreen({2, 2}));
  Driver.RunUntilIdle();
  EXPECT_EQ(UpDown->Position(), 6) << "a notch away from the user steps up";
  Driver.Wheel(-2, Edit->ClientToScreen({5, 5}));
  Driver.RunUntilIdle();
  EXPECT_EQ(UpDown->Position(), 2) << "over the edit, a step a notch";
  EXPECT_EQ(Edit->Text(), u"2");
  EXPECT_TRUE(other->Focused());
  UpDown->SetEnabled(false);
  Driver.Wheel(1, Edit->ClientToScreen({5, 5}));
  Driver.RunUntilIdle();
  EXPECT_EQ(UpDown->Position(), 2) << "a disabled up-down takes no step";
}

TEST_F(UpDownTest, WrapGoesPastOneEndToTheOther) {
  UpDown->SetMax(10);
  UpDown->SetWrap(true);
  UpDown->SetIncrement(4);
  UpDown->SetPosition(8);
  // A step that would pass the end stops on it first: 8 + 4 becomes 10, not 0. Only a step
  // starting from 10 goes round to 0.
  const int32_t expected[] = {10, 0, 4, 8, 10};
  for (int32_t value : expected) {
    Press(VK_UP);
    EXPECT_EQ(UpDown->Position(), value);
  }
  UpDown->SetPosition(0);
  Press(VK_DOWN);
  EXPECT_EQ(UpDown->Position(), 10);
}

TEST_F(UpDownTest, ClicksStepAndAHeldButtonRepeats) {
  UpDown->SetMax(5);
  ClickButton(btNext);
  ClickButton(btNext);
  ClickButton(btPrev);
  EXPECT_EQ(UpDown->Position(), 1);
  EXPECT_EQ(Clicks, (std::vector<TUDBtnType>{btNext, btNext, btPrev}));
  // Clicking the buttons leaves the focus in the edit.
  EXPECT_TRUE(Edit->Focused());
  TRect r = UpDown->ButtonRect(btNext);
  TPoint at = UpDown->ClientToScreen({r.Left + 2, r.Top + 2});
  Driver.MouseDown(at);
  Driver.RunUntilIdle();
  EXPECT_EQ(UpDown->Position(), 2);
  // The press steps at once, and the first repeat comes after 400 milliseconds, so at 399 nothing
  // more has happened.
  Driver.AdvanceClock(399);
  EXPECT_EQ(UpDown->Position(), 2);
  // The missing millisecond and another thousand leave time for more than the three steps from 2
  // to 5.
  Driver.AdvanceClock(1 + 100 * 10);
  EXPECT_EQ(UpDown->Position(), 5);  // held past the maximum: stays there
  Driver.MouseUp(at);
  Driver.AdvanceClock(1000);
  EXPECT_EQ(UpDown->Position(), 5);
}

TEST_F(UpDownTest, PositionIsReadBackFromTheEditWithThousands) {
  UpDown->SetMax(100000);
  UpDown->SetPosition(12345);
  String separated = String(u"12") + FormatSettings.ThousandSeparator + u"345";
  // A zero separator means that no digits are grouped, so the plain number is expected then.
  EXPECT_EQ(Edit->Text(), FormatSettings.ThousandSeparator ? separated : String(u"12345"));
  Edit->SetText(String(u"2") + FormatSettings.ThousandSeparator + u"000");
  // The step starts from the text in the edit, read with its separator: 2000 + 1, not 12345 + 1.
  Press(VK_UP);
  EXPECT_EQ(UpDown->Position(), 2001);
  // The edit's text is rewritten at once, without waiting for the next step.
  UpDown->SetThousands(false);
  EXPECT_EQ(Edit->Text(), u"2001");
  Edit->SetText(u"999999");  // beyond the maximum: clamped
  EXPECT_EQ(UpDown->Position(), 100000);
  Edit->SetText(u"abc");  // no number: the last position stays
  EXPECT_EQ(UpDown->Position(), 100000);
}

// Leaving the edit shows the value the position holds: the last valid one
// for a text that is no number, the nearest bound for one out of range.
TEST_F(UpDownTest, LeavingTheEditShowsThePositionItHolds) {
  auto* other = Add<TEdit>({10, 50, 80, 71});
  UpDown->SetMax(100);
  UpDown->SetPosition(20);
  // The cases build on each other and must keep their order: the empty text falls back to the 20
  // set above, and "x" to the 35 of the case before it.
  const struct {
    const char16_t* Typed;
    const char16_t* Shown;
    int32_t Position;
  } cases[] = {{u"", u"20", 20}, {u"250", u"100", 100}, {u"-3", u"0", 0}, {u"35", u"35", 35}, {u"x", u"35", 35}};
  for (const auto& c : cases) {
    SCOPED_TRACE(StringToAnsi(c.Typed));
    Focus(Edit);
    Edit->SetText(c.Typed);
    // Moving the focus away is what makes the edit rewrite its text.
    Focus(other);
    EXPECT_EQ(Edit->Text(), c.Shown);
    EXPECT_EQ(UpDown->Position(), c.Position);
  }
}

// A refused step leaves the position alone and calls no OnClick either.
TEST_F(UpDownTest, OnChangingMayRefuseAStep) {
  UpDown->OnChanging = [](TObject*, bool& allow) { allow = false; };
  Press(VK_UP);
  EXPECT_EQ(UpDown->Position(), 0);
  EXPECT_TRUE(Clicks.empty());
}

TEST_F(UpDownTest, AFreedEditIsForgotten) {
  delete Edit;
  EXPECT_EQ(UpDown->Associate(), nullptr);
  // Setting a position normally writes to the edit, so this also checks that the freed one is no
  // longer reached.
  UpDown->SetPosition(3);
  EXPECT_EQ(UpDown->Position(), 3);
}

// Leaving the owner the two share, the edit is forgotten as when it is freed,
// and it lives on with its own message handling.
TEST_F(UpDownTest, AnEditLeavingTheOwnerIsForgottenAndWorksOnItsOwn) {
  UpDown->SetPosition(2);
  Form->RemoveComponent(Edit);
  EXPECT_EQ(UpDown->Associate(), nullptr);
  EXPECT_EQ(Edit->Text(), u"2");
  // The edit still has the focus, but its keys no longer reach the up-down.
  Press(VK_UP);
  EXPECT_EQ(UpDown->Position(), 2);
  Form->InsertComponent(Edit);
  UpDown->SetAssociate(Edit);
  Press(VK_UP);
  // One press gives one step, from 2 to 3, so associating the edit again has not doubled its key
  // handling.
  EXPECT_EQ(UpDown->Position(), 3);
  EXPECT_EQ(Edit->Text(), u"3");
}

}  // namespace
