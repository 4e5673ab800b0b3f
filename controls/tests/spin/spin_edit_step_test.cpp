/*
 * Drives a spin editor with single key presses and compares the text it then shows. A case picks
 * the spin type, puts a text and a caret position into the fixture's Edit, presses one key and
 * reads the text back; in dates and times the caret decides which part steps. One table covers
 * integers, floats, dates and times, another large and negative time increments. Separate tests
 * cover the value after midnight, the read-only editor, the key event and the caret after a step.
 */
#include "controls/tests/spin/spin_edit_fixture.h"

namespace {

struct StepCase {
  TZezSpinType Type;
  const char16_t* DateFormat;
  const char16_t* Text;
  int32_t Caret;
  UINT Key;
  const char16_t* Shown;
};

class SpinEditStepTest : public SpinEditFixture, public ::testing::WithParamInterface<StepCase> {};

TEST_P(SpinEditStepTest, KeyStepsThePartUnderTheCaret) {
  const StepCase& c = GetParam();
  FormatSettings.ShortDateFormat = c.DateFormat;
  // The third character decides: it is the dot in dd.mm.yyyy, so the dot becomes the separator,
  // and a y in yyyy-mm-dd, so the hyphen does. Both settings precede Show, so the case's text is
  // in the format in force when the key is pressed.
  FormatSettings.DateSeparator = c.DateFormat[2] == u'.' ? u'.' : u'-';
  Edit->SetSpinType(c.Type);
  Show(c.Text, c.Caret);
  Press(c.Key);
  EXPECT_EQ(Edit->Text(), String(c.Shown));
}

constexpr const char16_t* kDayFirst = u"dd.mm.yyyy";
constexpr const char16_t* kYearFirst = u"yyyy-mm-dd";

// A month or year step lowers the day if the new month lacks it: 31.01.2024 plus a month gives
// 29.02.2024, and 29.02.2012 plus a year gives 28.02.2013. A time step moves the whole time and
// wraps at midnight, so 00:00:00 less a minute is 23:59:00, with the hour changed too.
INSTANTIATE_TEST_SUITE_P(
    Steps, SpinEditStepTest,
    ::testing::Values(
        // Integers: Page Up is Up; the maximum holds.
        StepCase{sptNormal, kDayFirst, u"10", 0, VK_UP, u"11"},
        StepCase{sptNormal, kDayFirst, u"10", 0, VK_PRIOR, u"11"},
        StepCase{sptNormal, kDayFirst, u"10", 0, VK_NEXT, u"9"},
        StepCase{sptNormal, kDayFirst, u"100", 0, VK_UP, u"100"},
        StepCase{sptNormal, kDayFirst, u"0", 0, VK_DOWN, u"0"},
        // Floats: a page is a whole unit.
        StepCase{sptFloat, kDayFirst, u"1,5", 0, VK_UP, u"1,6"},
        StepCase{sptFloat, kDayFirst, u"1,5", 0, VK_PRIOR, u"2,5"},
        StepCase{sptFloat, kDayFirst, u"1,5", 0, VK_NEXT, u"0,5"},
        // Day-first dates: day, month, year.
        StepCase{sptDate, kDayFirst, u"15.05.2024", 0, VK_UP, u"16.05.2024"},
        StepCase{sptDate, kDayFirst, u"15.05.2024", 3, VK_UP, u"15.06.2024"},
        StepCase{sptDate, kDayFirst, u"15.05.2024", 6, VK_DOWN, u"15.05.2023"},
        StepCase{sptDate, kDayFirst, u"31.01.2024", 3, VK_UP, u"29.02.2024"},
        StepCase{sptDate, kDayFirst, u"29.02.2012", 6, VK_UP, u"28.02.2013"},
        StepCase{sptDate, kDayFirst, u"29.02.2012", 6, VK_DOWN, u"28.02.2011"},
        // Year-first dates: the month stands before the day.
        StepCase{sptDate, kYearFirst, u"2024-05-15", 0, VK_UP, u"2024-06-15"},
        StepCase{sptDate, kYearFirst, u"2024-05-15", 5, VK_UP, u"2024-05-16"},
        StepCase{sptDate, kYearFirst, u"2024-05-15", 8, VK_UP, u"2025-05-15"},
        // Times: with one separator every place after it steps the seconds.
        StepCase{sptTime, kDayFirst, u"12:30", 4, VK_UP, u"12:30:01"},
        StepCase{sptTime, kDayFirst, u"12:30:15", 3, VK_UP, u"12:31:15"},
        StepCase{sptTime, kDayFirst, u"12:30:15", 6, VK_DOWN, u"12:30:14"},
        StepCase{sptTime, kDayFirst, u"00:30:00", 0, VK_DOWN, u"23:30:00"},
        StepCase{sptTime, kDayFirst, u"23:30:00", 0, VK_UP, u"00:30:00"},
        StepCase{sptTime, kDayFirst, u"00:00:00", 3, VK_DOWN, u"23:59:00"}));

struct TimeIncrementCase {
  int32_t Hours, Minutes;
  int32_t Caret;
  UINT Key;
  const char16_t* Shown;
};

class SpinEditTimeIncrementTest : public SpinEditFixture, public ::testing::WithParamInterface<TimeIncrementCase> {};

// Large and negative increments are added as a span of time.
TEST_P(SpinEditTimeIncrementTest, IncrementIsAddedAsASpan) {
  const auto& c = GetParam();
  Edit->SetSpinType(sptTime);
  Edit->SetIncrementHours(c.Hours);
  Edit->SetIncrementMinutes(c.Minutes);
  Show(u"10:00:00", c.Caret);
  Press(c.Key);
  EXPECT_EQ(Edit->Text(), String(c.Shown));
}

// Ten o'clock plus 30 hours is 40, which wraps to 16:00; 10 - 30 is -20, which wraps to 04:00. A
// negative increment makes Up go back.
INSTANTIATE_TEST_SUITE_P(Increments, SpinEditTimeIncrementTest,
                         ::testing::Values(TimeIncrementCase{1, 90, 3, VK_UP, u"11:30:00"},
                                           TimeIncrementCase{1, 90, 3, VK_DOWN, u"08:30:00"},
                                           TimeIncrementCase{-2, 1, 0, VK_UP, u"08:00:00"},
                                           TimeIncrementCase{30, 1, 0, VK_UP, u"16:00:00"},
                                           TimeIncrementCase{30, 1, 0, VK_DOWN, u"04:00:00"}));

TEST_F(SpinEditFixture, AnHourUpFromLateEveningReadsBackAsPastMidnight) {
  Edit->SetSpinType(sptTime);
  Show(u"23:30:00", 0);
  Press(VK_UP);
  // Half an hour as a fraction of a day; a day carried over from the wrap would give about 1.0208
  // instead.
  EXPECT_NEAR(Edit->TimeValue(), 0.5 / 24, 1e-9);
}

TEST_F(SpinEditFixture, AReadOnlyEditorBeepsInsteadOfStepping) {
  Edit->SetReadOnly(true);
  Show(u"5");
  Press(VK_UP);
  EXPECT_EQ(Edit->Text(), u"5");
  EXPECT_EQ(BeepCount(), 1);
}

TEST_F(SpinEditFixture, StepKeysNeverReachOnKeyDown) {
  std::vector<WORD> seen;
  Edit->OnKeyDown = [&](TObject*, WORD& key, TShiftState) { seen.push_back(key); };
  // VK_LEFT is the control: its arrival shows that the handler is attached, so the absence of the
  // other four means something.
  for (UINT key : {VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT, VK_LEFT}) Press(key);
  EXPECT_EQ(seen, std::vector<WORD>{VK_LEFT});
}

}  // namespace

namespace {

// A date or time step shows the new value with the caret where it was.
TEST_F(SpinEditFixture, AStepKeepsTheCaretInItsPart) {
  Edit->SetSpinType(sptDate);
  Show(u"15.03.2012", 4);
  Press(VK_UP);
  EXPECT_EQ(Edit->Text(), u"15.04.2012");
  EXPECT_EQ(Edit->SelStart(), 4);
  Edit->SetSpinType(sptTime);
  Show(u"10:20:30", 4);
  Press(VK_DOWN);
  EXPECT_EQ(Edit->Text(), u"10:19:30");
  EXPECT_EQ(Edit->SelStart(), 4);
}

}  // namespace
