// A date-time picker whose fields take typed digits only when complete and
// keep the caret (FieldAdvance off), as an owner that moves the caret itself
// needs it.
#include <gtest/gtest.h>

#include "platform/rtl/clock.h"
#include "platform/rtl/date_time.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/dates/date_time_picker.h"

namespace {

class HeldDigitsTest : public ControlTest {
 protected:
  TDateTimePicker* AddPicker(const String& format, TDateTime value) {
    UseVirtualClock(EncodeDateTime(2024, 5, 17, 10, 0, 0, 0));
    auto* picker = Add<TDateTimePicker>({10, 10, 200, 31});
    picker->SetFieldAdvance(false);
    picker->SetFormat(format);
    picker->SetDateTime(value);
    picker->OnChange = [this, picker](TObject*) { Changes.push_back(picker->Text()); };
    ShowForm();
    picker->SetFocus();
    Driver.RunUntilIdle();
    return picker;
  }
  void Type(const String& text) {
    Driver.TypeText(text);
    Driver.RunUntilIdle();
  }
  void Press(UINT key) {
    Driver.PressKey(key);
    Driver.RunUntilIdle();
  }
  std::vector<String> Changes;
};

TEST_F(HeldDigitsTest, AFieldTakesItsDigitsWhenCompleteAndTheCaretStays) {
  TDateTimePicker* picker = AddPicker(u"dd.MM.yyyy", EncodeDate(2023, 1, 15));
  Type(u"2");
  EXPECT_EQ(picker->Text(), u"2.01.2023") << "the digit shows as typed";
  EXPECT_EQ(picker->Date(), EncodeDate(2023, 1, 15)) << "the value waits for the field";
  Type(u"9");
  EXPECT_EQ(picker->Date(), EncodeDate(2023, 1, 29));
  EXPECT_EQ(picker->CurrentField(), 0);
  // A digit no second one can follow completes the field at once.
  Press(VK_RIGHT);
  Type(u"4");
  EXPECT_EQ(picker->Date(), EncodeDate(2023, 4, 29));
  EXPECT_EQ(picker->CurrentField(), 2);
  Press(VK_RIGHT);
  Type(u"202");
  EXPECT_EQ(picker->Text(), u"29.04.202");
  Type(u"4");
  EXPECT_EQ(picker->Date(), EncodeDate(2024, 4, 29));
  EXPECT_EQ(Changes, (std::vector<String>{u"29.01.2023", u"29.04.2023", u"29.04.2024"}));
}

TEST_F(HeldDigitsTest, ACompleteFieldWithTheSameValueReportsNoChange) {
  TDateTimePicker* picker = AddPicker(u"dd.MM.yyyy", EncodeDate(2023, 1, 15));
  Type(u"15");
  EXPECT_EQ(picker->Date(), EncodeDate(2023, 1, 15));
  EXPECT_TRUE(Changes.empty());
}

TEST_F(HeldDigitsTest, LeavingAFieldTakesWhatWasTypedExceptAnIncompleteYear) {
  TDateTimePicker* picker = AddPicker(u"dd.MM.yyyy", EncodeDate(2023, 2, 15));
  Type(u"3");  // a 3 could start 30 or 31
  Press(VK_RIGHT);
  EXPECT_EQ(picker->Date(), EncodeDate(2023, 2, 3));
  Press(VK_RIGHT);
  Type(u"19");
  Press(VK_LEFT);
  EXPECT_EQ(picker->Date(), EncodeDate(2023, 2, 3)) << "a year counts only when complete";
  Press(VK_LEFT);
  Type(u"3");
  Press(VK_UP);  // a step starts from the digits taken
  EXPECT_EQ(picker->Date(), EncodeDate(2023, 2, 4));
  Type(u"31");  // February has no 31st: its last day
  EXPECT_EQ(picker->Date(), EncodeDate(2023, 2, 28));
}

TEST_F(HeldDigitsTest, TimeFieldsCompleteOnTwoDigitsOrADigitNoneCanFollow) {
  TDateTimePicker* picker = AddPicker(u"HH:mm:ss", EncodeDateTime(2024, 5, 17, 9, 30, 0, 0));
  picker->SetKind(dtkTime);
  Type(u"1");
  EXPECT_EQ(picker->Time(), EncodeTime(9, 30, 0, 0));
  Type(u"4");
  EXPECT_EQ(picker->Time(), EncodeTime(14, 30, 0, 0));
  Press(VK_RIGHT);
  Type(u"7");  // 7x is no minute
  EXPECT_EQ(picker->Time(), EncodeTime(14, 7, 0, 0));
  EXPECT_EQ(picker->CurrentField(), 2);
}

}  // namespace
