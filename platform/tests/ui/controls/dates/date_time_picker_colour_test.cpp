// A date-time picker on a form of another colour keeps the window colour.
#include <gtest/gtest.h>

#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/dates/date_time_picker.h"

namespace {

using DateTimePickerColourTest = ControlTest;

TEST_F(DateTimePickerColourTest, APickerKeepsTheWindowColourOnAColouredForm) {
  Form->SetColor(clMoneyGreen);
  auto* picker = Add<TDateTimePicker>({10, 10, 200, 31});
  ShowForm();
  EXPECT_FALSE(picker->ParentColor());
  EXPECT_EQ(TTestDriver::Pixel(picker->Handle(), {60, 3}), static_cast<COLORREF>(ColorToRGB(clWindow)));
}

}  // namespace
