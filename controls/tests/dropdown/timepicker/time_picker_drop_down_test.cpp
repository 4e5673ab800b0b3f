// The time picker drop-down: the masked time text under the locale's
// separator, stepping the part under the caret, reading typed times back,
// and the popup's clock and time picker.
#include <gtest/gtest.h>

#include "controls/dropdown/popup/drop_down_form.h"
#include "controls/dropdown/timepicker/daz_time_picker_drop_down.h"
#include "controls/dropdown/timepicker/time_text.h"
#include "platform/rtl/date_time.h"
#include "platform/tests/support/locale_scope.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/components/timer_component.h"
#include "platform/ui/controls/containers/panel.h"
#include "platform/ui/controls/dates/date_time_picker.h"

namespace {

// Reaches the popup's key operations the popup's controls call.
class TTimePickerDropDownProbe : public TDazTimePickerDropDown {
 public:
  using TDazTimePickerDropDown::DropDownControlKeyDown;
  using TDazTimePickerDropDown::DropDownControlKeyPress;
  using TDazTimePickerDropDown::DropDownFormKeyDown;
  using TDazTimePickerDropDown::TDazTimePickerDropDown;
};

// The milliseconds are 0, so a time decoded to hours, minutes and seconds loses nothing. The value
// is a fraction of a day: TimeOf(12, 0, 0) is 0.5.
TDateTime TimeOf(uint16_t h, uint16_t m, uint16_t s) { return EncodeTime(h, m, s, 0); }

// Replaces ':' in a text written with colons by the separator in use.
String WithSeparator(String text, char16_t separator) {
  // The text came in by value, so changing it in place leaves the caller's string alone.
  for (char16_t& ch : text)
    if (ch == u':') ch = separator;
  return text;
}

// Runs each test once per separator. Expected texts are written with colons and go through T(), so
// one table of cases serves both runs.
class TimePickerDropDownTest : public ControlTest, public ::testing::WithParamInterface<char16_t> {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Locale.Use(kEnglish);
    // Set before the picker is created, because a new picker already builds its first text and
    // mask with the separator in use.
    FormatSettings.TimeSeparator = GetParam();
    Picker = Add<TTimePickerDropDownProbe>(Bounds(20, 20, 150, 21));
    Picker->OnTimeChange = [this](TObject*) { ++TimeChanges; };
  }
  String T(const char16_t* text) const { return WithSeparator(text, GetParam()); }
  void Focus() {
    ShowForm();
    Picker->SetFocus();
    Driver.RunUntilIdle();
  }
  void Open() {
    ShowForm();
    Picker->ShowDropDown();
    Driver.RunUntilIdle();
  }
  // Clicks the open clock halfway from its centre towards 3 o'clock; gives the
  // hour that point stands for.
  int32_t ClickIntoTheDial() {
    TDazWatch* clock = Picker->Watch();
    const TPoint center = clock->GetCenter();
    const TPoint inDial{center.x + static_cast<int32_t>(clock->GetRadius() / 2), center.y};
    const int32_t hour = clock->HourFromPoint(inDial.x, inDial.y);
    Driver.Click(TTestDriver::ScreenPoint(clock->Handle(), inDial));
    return hour;
  }
  // Changes the edit's text as typing would.
  void Type(const String& text) {
    // The cast looks SetText up in the mask edit's class instead of the picker's own.
    static_cast<TCustomMaskEdit*>(Picker)->SetText(text);
    Driver.RunUntilIdle();
  }

  LocaleScope Locale;
  TTimePickerDropDownProbe* Picker = nullptr;
  int TimeChanges = 0;
};

TEST_P(TimePickerDropDownTest, ANewOneShowsMidnight) {
  EXPECT_EQ(Picker->Text(), T(u"00:00:00"));
  EXPECT_EQ(Picker->Time(), 0.0);
  EXPECT_TRUE(Picker->ShowSeconds());
  EXPECT_FALSE(Picker->EditorEnabled());
  EXPECT_TRUE(Picker->DropDownEnabled());
  // The separators are part of the mask, and the 1 keeps them in Text(). The leading 9 lets the
  // first hour digit stay blank, while each 0 demands a digit.
  EXPECT_EQ(Picker->EditMask(), T(u"!90:00:00;1; "));
}

// The text is assigned, and every assigned text change reaches the edit's
// change handling: OnChange fires once; the time's own event does not.
TEST_P(TimePickerDropDownTest, TimeRewritesTheTextWithoutATimeChangeEvent) {
  int changes = 0;
  Picker->OnChange = [&](TObject*) { ++changes; };
  Picker->SetTime(TimeOf(8, 5, 3));
  EXPECT_EQ(Picker->Text(), T(u"08:05:03"));
  EXPECT_EQ(TimeChanges, 0);
  EXPECT_EQ(changes, 1);
  Picker->SetTime(TimeOf(8, 5, 3));  // the same time: nothing is written
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Picker->FormatTimeText(7, 45, 9), T(u"07:45:09"));
}

// Hiding the seconds changes the text only. The 56 seconds stay in Time() while the edit shows
// 12:34, and come back when the seconds are shown again.
TEST_P(TimePickerDropDownTest, ShowSecondsRemasksAndKeepsTheTime) {
  Picker->SetTime(TimeOf(12, 34, 56));
  Picker->SetShowSeconds(false);
  EXPECT_EQ(Picker->Text(), T(u"12:34"));
  EXPECT_EQ(Picker->EditMask(), T(u"!90:00;1; "));
  EXPECT_DOUBLE_EQ(Picker->Time(), TimeOf(12, 34, 56));
  Picker->SetShowSeconds(true);
  EXPECT_EQ(Picker->Text(), T(u"12:34:56"));
  EXPECT_DOUBLE_EQ(Picker->Time(), TimeOf(12, 34, 56));
}

// The mask holds the time alone: a prefix and a suffix stay out of the text,
// so the time shows whole, and its text written back shows the same time.
TEST_P(TimePickerDropDownTest, PrefixAndSuffixLeaveTheTimeTextWhole) {
  Picker->SetTime(TimeOf(12, 34, 56));
  Picker->SetPrefix(u"12");
  Picker->SetSuffix(u"Ab");
  EXPECT_EQ(Picker->Text(), T(u"12:34:56"));
  Picker->SetText(Picker->Text());
  EXPECT_EQ(Picker->Text(), T(u"12:34:56"));
  EXPECT_DOUBLE_EQ(Picker->Time(), TimeOf(12, 34, 56));
}

TEST_P(TimePickerDropDownTest, PartSettersIgnoreValuesOutOfRange) {
  Picker->SetTime(TimeOf(12, 34, 56));
  // 24, 60 and 60 are each the first value past the end of their range. Together with the hour
  // that is already set, they must leave the time alone and raise no event.
  Picker->SetHourPart(24);
  Picker->SetMinutePart(60);
  Picker->SetSecondPart(60);
  Picker->SetHourPart(12);
  EXPECT_EQ(TimeChanges, 0);
  // The lower bound is valid. Unlike SetTime, a part setter that changes the time raises
  // OnTimeChange.
  Picker->SetSecondPart(0);
  EXPECT_EQ(Picker->Text(), T(u"12:34:00"));
  EXPECT_EQ(TimeChanges, 1);
}

struct TimeStepCase {
  const char16_t* start;
  int32_t caret;
  UINT key;
  const char16_t* expected;
};

// Up lowers the part and Down raises it. A part wraps on its own without carrying: Up on the
// minutes of 12:00:30 gives 12:59:30, with the hour still 12. The editor is off here, as on a new
// picker, and stepping works all the same.
TEST_P(TimePickerDropDownTest, UpAndDownStepThePartUnderTheCaretWithWrapAround) {
  const TimeStepCase cases[] = {
      {u"12:00:30", 3, VK_UP, u"12:59:30"},   {u"12:34:59", 7, VK_DOWN, u"12:34:00"},
      {u"00:10:00", 0, VK_UP, u"23:10:00"},   {u"23:10:00", 2, VK_DOWN, u"00:10:00"},
      {u"12:34:56", 5, VK_DOWN, u"12:35:56"}, {u"12:34:56", 6, VK_UP, u"12:34:55"},
  };
  Focus();
  for (const TimeStepCase& c : cases) {
    SCOPED_TRACE(&c - cases);
    Type(T(c.start));
    // Cleared after the start text is in place, so that only the key press is counted.
    TimeChanges = 0;
    Picker->SetSelStart(c.caret);
    Driver.PressKey(c.key);
    Driver.RunUntilIdle();
    EXPECT_EQ(Picker->Text(), T(c.expected));
    EXPECT_EQ(TimeChanges, 1);
    // The step rewrites the whole text, yet the caret must stay put, or a second press could step
    // another part.
    EXPECT_EQ(Picker->SelStart(), c.caret);
  }
}

TEST_P(TimePickerDropDownTest, TheCaretPositionSelectsHoursMinutesOrSeconds) {
  // Indexed by caret position. A caret just behind two digits still belongs to them, so 0 to 2
  // step the hours, 3 to 5 the minutes and 6 to 8 the seconds.
  const char16_t* expected[] = {u"13:34:56", u"13:34:56", u"13:34:56", u"12:35:56", u"12:35:56",
                                u"12:35:56", u"12:34:57", u"12:34:57", u"12:34:57"};
  Focus();
  for (int32_t caret = 0; caret <= 8; ++caret) {
    SCOPED_TRACE(caret);
    // Starts each position from the same time; otherwise the steps would add up over the loop.
    Picker->SetTime(TimeOf(12, 34, 56));
    Picker->SetSelStart(caret);
    Driver.PressKey(VK_DOWN);
    Driver.RunUntilIdle();
    EXPECT_EQ(Picker->Text(), T(expected[caret]));
  }
}

TEST_P(TimePickerDropDownTest, StepsWithTheEditorOnAndNotWithCtrl) {
  Picker->SetEditorEnabled(true);
  Focus();
  Picker->SetTime(TimeOf(10, 0, 0));
  Picker->SetSelStart(0);
  Driver.PressKey(VK_DOWN);
  Driver.RunUntilIdle();
  EXPECT_EQ(Picker->Text(), T(u"11:00:00"));
  // With Ctrl held the key must not step: the text stays at 11 and the count below stays at the
  // one change from the plain press.
  Driver.PressKey(VK_DOWN, {ssCtrl});
  Driver.RunUntilIdle();
  EXPECT_EQ(Picker->Text(), T(u"11:00:00"));
  EXPECT_EQ(TimeChanges, 1);
}

// The text shown afterwards is kept apart from the typed one because reading may rewrite it: "1
// :00" ends up as "10:00".
struct ParseCase {
  bool seconds;
  const char16_t* typed;
  bool read;
  TDateTime time;
  const char16_t* shown;
};

// A text that cannot be read leaves the old time in place but stays in the edit as typed. Blanks
// are not treated alike: without seconds "12: 5" reads as 12:05 and keeps its blank, while with
// seconds " 9:00:00" and "08:15:3 " are not read.
TEST_P(TimePickerDropDownTest, TypedTextIsReadOnceCompleteAndValid) {
  // Differs from the time of each readable case, so a refused text can be told from an accepted
  // one. Its 3 seconds also show that "07:45" sets the seconds to 0 instead of keeping the old
  // ones.
  const TDateTime before = TimeOf(3, 3, 3);
  const ParseCase cases[] = {
      {false, u"07:45", true, TimeOf(7, 45, 0), u"07:45"}, {false, u"25:00", false, before, u"25:00"},
      {false, u"12:61", false, before, u"12:61"},          {false, u"1 :00", true, TimeOf(10, 0, 0), u"10:00"},
      {false, u"12: 5", true, TimeOf(12, 5, 0), u"12: 5"}, {true, u"08:15:30", true, TimeOf(8, 15, 30), u"08:15:30"},
      {true, u"08:15:3 ", false, before, u"08:15:3 "},     {true, u"23:59:60", false, before, u"23:59:60"},
      {true, u" 9:00:00", false, before, u" 9:00:00"},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(&c - cases);
    // The mask has to fit the typed text before it arrives, and the time left by the previous case
    // has to be replaced.
    Picker->SetShowSeconds(c.seconds);
    Picker->SetTime(before);
    TimeChanges = 0;
    Type(T(c.typed));
    EXPECT_DOUBLE_EQ(Picker->Time(), c.read ? c.time : before);
    EXPECT_EQ(Picker->Text(), T(c.shown));
    EXPECT_EQ(TimeChanges, 0);
  }
}

TEST_P(TimePickerDropDownTest, TypedDigitsFillTheMask) {
  Picker->SetEditorEnabled(true);
  Picker->SetShowSeconds(false);
  Focus();
  Picker->SetSelStart(0);
  // Only the digits are typed. The caret passes over the separator, so 0745 lands as 07 and 45.
  Driver.TypeText(u"0745");
  Driver.RunUntilIdle();
  EXPECT_EQ(Picker->Text(), T(u"07:45"));
  EXPECT_DOUBLE_EQ(Picker->Time(), TimeOf(7, 45, 0));
  EXPECT_EQ(TimeChanges, 0);
}

// The clock works on its own copy of the time: opening loads it from the picker, and closing with
// false writes it back. Closing with true drops it.
TEST_P(TimePickerDropDownTest, OpeningSetsTheClockAndClosingCopiesItsTime) {
  Picker->SetTime(TimeOf(9, 30, 0));
  Picker->SetAnimation(false);
  Open();
  ASSERT_TRUE(Picker->DroppedDown());
  TDazWatch* clock = Picker->Watch();
  EXPECT_DOUBLE_EQ(clock->Time(), TimeOf(9, 30, 0));
  EXPECT_FALSE(clock->Animation());
  EXPECT_EQ(Picker->DropDownForm()->Width(), 170);
  // Without the popup's time picker the panel is exactly as high as it is wide, with the clock
  // alone in it.
  EXPECT_EQ(Picker->PanelCtrl()->Height(), 170);
  EXPECT_FALSE(Picker->DropDownForm()->CancelOnDeActivate());
  clock->SetTime(TimeOf(14, 20, 0));
  Picker->HideDropDown(false);
  EXPECT_DOUBLE_EQ(Picker->Time(), TimeOf(14, 20, 0));
  EXPECT_EQ(Picker->Text(), T(u"14:20:00"));
}

TEST_P(TimePickerDropDownTest, AnAutomaticClockIsLeftAloneOnOpening) {
  // The running clock shows the test clock's 09:00.
  Picker->WatchSettings()->SetAuto(true);
  // Far from 09:00, so the checks would notice if opening pushed the picker's time into the
  // running clock.
  Picker->SetTime(TimeOf(14, 30, 0));
  Open();
  // TimeOfDay drops the date that a running clock's time may carry, leaving the fraction to
  // compare.
  EXPECT_DOUBLE_EQ(TimeOfDay(Picker->Watch()->Time()), TimeOf(9, 0, 0));
  Picker->HideDropDown(false);
  EXPECT_DOUBLE_EQ(Picker->Time(), TimeOf(9, 0, 0));
}

TEST_P(TimePickerDropDownTest, CancellingRestoresTimeTextAndClock) {
  Picker->SetTime(TimeOf(9, 30, 15));
  Open();
  Picker->Watch()->SetTime(TimeOf(14, 20, 0));
  Picker->HideDropDown(true);
  EXPECT_DOUBLE_EQ(Picker->Time(), TimeOf(9, 30, 15));
  EXPECT_EQ(Picker->Text(), T(u"09:30:15"));
  // The clock is put back as well, not just the edit, so it does not keep the rejected 14:20.
  EXPECT_DOUBLE_EQ(Picker->Watch()->Time(), TimeOf(9, 30, 15));
}

TEST_P(TimePickerDropDownTest, AClickOnTheClockChangesTheTextWhenTheHandArrives) {
  Picker->SetTime(TimeOf(9, 30, 0));
  Open();
  const int32_t hour = ClickIntoTheDial();
  // Had the click hit the hour already shown, the text would be right without any change and the
  // test would prove nothing.
  ASSERT_NE(hour, 9);
  // Moves the test clock on far enough for the hand to finish. The click changes the hour alone,
  // so the minute stays at 30.
  Driver.AdvanceClock(5000);
  EXPECT_TRUE(Picker->DroppedDown());
  EXPECT_EQ(Picker->Text(), T(u"") + FormatTimeText(hour, 30, 0, true, GetParam()));
}

// Closing in the middle of the animation must take the target, not the hand's position at that
// moment. Cancelling must bring back the start time and raise no OnTimeChange.
TEST_P(TimePickerDropDownTest, ClosingWhileTheHandMovesKeepsTheTimeItIsMovingTo) {
  struct Case {
    const char* Name;
    TDateTime Start;
    WORD Key;  // 0: a click into the dial
    bool Cancel;
  };
  for (const Case& c : {Case{"click", TimeOf(9, 30, 0), 0, false},
                        // The minute going to the full hour takes the hour on.
                        Case{"End", TimeOf(9, 50, 0), VK_END, false}, Case{"cancelled", TimeOf(9, 30, 0), 0, true}}) {
    SCOPED_TRACE(c.Name);
    Picker->SetTime(c.Start);
    Open();
    TimeChanges = 0;
    TDateTime target;
    if (c.Key == 0) {
      target = TimeOf(static_cast<uint16_t>(ClickIntoTheDial()), 30, 0);
    } else {
      WORD key = c.Key;
      Picker->DropDownFormKeyDown(key, {});
      target = TimeOf(10, 0, 0);
    }
    // One millisecond gets the animation going without finishing it. The check on the timer makes
    // sure the popup really closes during the move.
    Driver.AdvanceClock(1);
    ASSERT_TRUE(Picker->Watch()->AnimationTimer()->Enabled()) << "the hand is on its way";
    Picker->HideDropDown(c.Cancel);
    const TDateTime expected = c.Cancel ? c.Start : target;
    EXPECT_DOUBLE_EQ(Picker->Time(), expected);
    uint16_t hour, minute, second, msec;
    DecodeTime(expected, hour, minute, second, msec);
    EXPECT_EQ(Picker->Text(), FormatTimeText(hour, minute, second, true, GetParam()));
    // Nothing moves on once the popup is gone.
    Driver.AdvanceClock(5000);
    EXPECT_DOUBLE_EQ(Picker->Time(), expected);
    EXPECT_DOUBLE_EQ(TimeOfDay(Picker->Watch()->Time()), expected);
    if (c.Cancel) EXPECT_EQ(TimeChanges, 0);
  }
}

TEST_P(TimePickerDropDownTest, WithoutAnimationTheTextFollowsEachClickAndKeyAtOnce) {
  Picker->SetAnimation(false);
  Picker->SetTime(TimeOf(9, 30, 0));
  Open();
  const int32_t hour = ClickIntoTheDial();
  ASSERT_NE(hour, 9);
  // The test clock is not advanced: without animation, handling the pending messages has to be
  // enough.
  Driver.RunUntilIdle();
  EXPECT_EQ(Picker->Text(), T(u"") + FormatTimeText(hour, 30, 0, true, GetParam()));
  WORD key = VK_HOME;
  Picker->DropDownFormKeyDown(key, {});
  Driver.RunUntilIdle();
  // Home moves the hour to 12 and keeps the minute at 30.
  EXPECT_EQ(Picker->Text(), T(u"") + FormatTimeText(12, 30, 0, true, GetParam()));
  EXPECT_TRUE(Picker->DroppedDown());
}

TEST_P(TimePickerDropDownTest, ThePopupTimePickerMovesTheClock) {
  Picker->SetShowTimePicker(true);
  Picker->SetTime(TimeOf(9, 30, 0));
  Open();
  TDateTimePicker* timePicker = Picker->TimePicker();
  ASSERT_NE(timePicker, nullptr);
  EXPECT_EQ(timePicker->Kind(), dtkTime);
  EXPECT_EQ(timePicker->Format(), u"HH:mm:ss");
  EXPECT_DOUBLE_EQ(timePicker->Time(), TimeOf(9, 30, 0));
  EXPECT_EQ(Picker->PanelCtrl()->Height(), 170 + timePicker->Height());
  timePicker->SetFocus();
  Driver.RunUntilIdle();
  Driver.PressKey(VK_UP);
  Driver.RunUntilIdle();
  EXPECT_NE(Picker->Watch()->Time(), TimeOf(9, 30, 0));
  // The two controls must agree after the key. The size and direction of the step are left to the
  // time picker.
  EXPECT_DOUBLE_EQ(Picker->Watch()->Time(), timePicker->Time());
  Picker->HideDropDown(false);
  EXPECT_DOUBLE_EQ(Picker->Time(), timePicker->Time());
  // Without ShowTimePicker the next opening hides it.
  Picker->SetShowTimePicker(false);
  Open();
  // The control made for the first opening is still there and is only hidden, so the pointer taken
  // earlier can be used here.
  EXPECT_FALSE(timePicker->Visible());
}

TEST_P(TimePickerDropDownTest, ThePopupPassesTypedCharactersButNotNavigationKeys) {
  std::vector<char16_t> chars;
  std::vector<WORD> keys;
  Picker->OnKeyPress = [&](TObject*, char16_t& key) { chars.push_back(key); };
  Picker->OnKeyDown = [&](TObject*, WORD& key, TShiftState) { keys.push_back(key); };
  Picker->SetEditorEnabled(true);
  Open();
  // These characters share their codes with navigation keys: '!' is 0x21 like VK_PRIOR, '"' 0x22
  // like VK_NEXT, '&' 0x26 like VK_UP and '(' 0x28 like VK_DOWN. A filter meant for key codes
  // would swallow them if it were applied to characters too.
  for (char16_t ch : {u'!', u'"', u'&', u'('}) Picker->DropDownControlKeyPress(ch);
  EXPECT_EQ(chars, (std::vector<char16_t>{u'!', u'"', u'&', u'('}));
  for (WORD key : {WORD(VK_UP), WORD(VK_DOWN), WORD(VK_PRIOR), WORD(VK_NEXT), WORD(VK_HOME)})
    Picker->DropDownControlKeyDown(key, {});
  // Up, Down, Page Up and Page Down are held back from the picker's OnKeyDown, while Home still
  // reaches it.
  EXPECT_EQ(keys, std::vector<WORD>{VK_HOME});
}

TEST_P(TimePickerDropDownTest, PopupKeysGoToTheClock) {
  Picker->SetAnimation(false);
  Picker->SetTime(TimeOf(9, 30, 0));
  Open();
  WORD key = VK_HOME;
  Picker->DropDownFormKeyDown(key, {});
  Driver.RunUntilIdle();
  uint16_t h, m, s, ms;
  // Reads the clock itself, not the edit's text, to show where the key arrived.
  DecodeTime(Picker->Watch()->Time(), h, m, s, ms);
  EXPECT_EQ(h, 12);
}

TEST_P(TimePickerDropDownTest, TheComponentStyleColoursTheClock) {
  Picker->SetComponentStyle(tsOffice2007Obsidian);
  EXPECT_EQ(Picker->WatchAppearance()->HourFont()->Color(), TColor(0xF2F1F0));
  // Filled by the same style function, so the pointer colour is compared with the style and not
  // with a copied number.
  TWatchAppearance expected;
  ApplyWatchComponentStyle(expected, tsOffice2007Obsidian);
  EXPECT_EQ(Picker->WatchAppearance()->HourPointer(), expected.HourPointer());
  // Never given a style, so it shows that a new picker starts with the Luna colours.
  TTimePickerDropDownProbe fresh(Form);
  TWatchAppearance luna;
  ApplyWatchComponentStyle(luna, tsOffice2007Luna);
  EXPECT_EQ(fresh.WatchAppearance()->BackgroundColor(), luna.BackgroundColor());
}

// The second separator catches code that writes or expects a fixed ':'.
INSTANTIATE_TEST_SUITE_P(Separators, TimePickerDropDownTest, ::testing::Values(u':', u'.'));

}  // namespace
