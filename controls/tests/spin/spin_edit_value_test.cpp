/*
 * Checks how a spin editor turns its text into values and values into text. The integer, float,
 * date and time readers all parse the same text, each with its own fallback, while the writers
 * clamp to the range of their kind before showing the result. The remaining tests cover precision,
 * the switch to dates, times without seconds and the clamp on losing focus.
 */
#include "controls/tests/spin/spin_edit_fixture.h"
#include "platform/rtl/date_time.h"

namespace {

struct ReadCase {
  const char16_t* Text;
  int32_t Value;
  double FloatValue;
  TDateTime TimeValue;
};

class SpinEditReadTest : public SpinEditFixture, public ::testing::WithParamInterface<ReadCase> {};

// Fallbacks are the range minimums; an unparsable text reads as the float
// range's minimum, not the integer one.
TEST_P(SpinEditReadTest, ReadersFallBackToTheirKindsMinimum) {
  Edit->SetMinValue(-5);
  Edit->SetMinFloatValue(-2.5);
  Edit->SetText(GetParam().Text);
  EXPECT_EQ(Edit->Value(), GetParam().Value);
  EXPECT_DOUBLE_EQ(Edit->FloatValue(), GetParam().FloatValue);
  EXPECT_NEAR(Edit->TimeValue(), GetParam().TimeValue, 1e-9);
}

// Empty text reads as integer 0 although the minimum is -5, whereas 12abc and 3,5 are no integers
// and read as -5. The 12:30 row expects 12.5 hours as a fraction of a day.
INSTANTIATE_TEST_SUITE_P(Texts, SpinEditReadTest,
                         ::testing::Values(ReadCase{u"", 0, -2.5, 0}, ReadCase{u"12abc", -5, -2.5, 0},
                                           ReadCase{u" 42 ", 42, 42, 0}, ReadCase{u"3,5", -5, 3.5, 0},
                                           ReadCase{u"12:30", -5, -2.5, 12.5 / 24}));

TEST_F(SpinEditFixture, DateReaderTakesEmptyAndZeroAsNowAndGarbageAsTheMinimum) {
  Edit->SetMinDateValue(EncodeDate(2000, 1, 1));
  for (const char16_t* text : {u"", u"0"}) {
    Edit->SetText(text);
    // The range takes one character, which for the empty text is its terminator, so it stays in
    // bounds.
    EXPECT_DOUBLE_EQ(Edit->DateValue(), Now()) << std::string(text, text + 1);
  }
  Edit->SetText(u"31.02.xx");
  EXPECT_DOUBLE_EQ(Edit->DateValue(), EncodeDate(2000, 1, 1));
}

TEST_F(SpinEditFixture, WritersClampUnlessTheRangeIsEmpty) {
  Edit->SetValue(150);
  EXPECT_EQ(Edit->Text(), u"100");
  Edit->SetValue(-3);
  EXPECT_EQ(Edit->Text(), u"0");
  // Minimum and maximum are now both 0, which counts as no range, so 500 passes.
  Edit->SetMaxValue(0);
  Edit->SetValue(500);
  EXPECT_EQ(Edit->Text(), u"500");

  Edit->SetFloatValue(100.5);
  EXPECT_EQ(Edit->Text(), u"100");
  Edit->SetMaxFloatValue(0);
  Edit->SetFloatValue(250.25);
  EXPECT_EQ(Edit->Text(), u"250,25");

  Edit->SetDateValue(EncodeDate(1950, 6, 1));  // the default date range 0..0 clamps nothing
  EXPECT_EQ(Edit->Text(), u"01.06.1950");
  Edit->SetMinDateValue(EncodeDate(2000, 1, 1));
  Edit->SetMaxDateValue(EncodeDate(2000, 12, 31));
  Edit->SetDateValue(EncodeDate(1950, 6, 1));
  EXPECT_EQ(Edit->Text(), u"01.01.2000");
}

TEST_F(SpinEditFixture, PrecisionShowsFixedDecimals) {
  Edit->SetSpinType(sptFloat);
  Edit->SetFloatValue(1.5);
  EXPECT_EQ(Edit->Text(), u"1,5");
  Edit->SetPrecision(2);
  EXPECT_EQ(Edit->Text(), u"1,50");
}

TEST_F(SpinEditFixture, ANewEditorSwitchedToDatesShowsToday) {
  // The starting 0 matters: the date reader takes it as now.
  ASSERT_EQ(Edit->Text(), u"0");
  Edit->SetSpinType(sptDate);
  EXPECT_EQ(Edit->Text(), u"01.03.2024");
}

TEST_F(SpinEditFixture, TimeWithoutSecondsUsesHoursAndMinutes) {
  Edit->SetShowSeconds(false);
  Edit->SetTimeValue(EncodeTime(7, 5, 9, 0));
  EXPECT_EQ(Edit->Text(), u"7:05");
}

TEST_F(SpinEditFixture, LeavingTheEditorClampsTheTypedValue) {
  auto* other = Add<TZezSpinEdit>({10, 50, 120, 24});
  Edit->SetText(u"250");
  other->SetFocus();
  Driver.RunUntilIdle();
  EXPECT_EQ(Edit->Text(), u"100");
}

}  // namespace
