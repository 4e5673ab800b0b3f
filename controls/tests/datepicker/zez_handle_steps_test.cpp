// What a grid editor built on the pickers relies on: the themed date
// picker's Handle... steps as its inherited handling, and the registered
// message it shares with the grid.
#include "controls/datepicker/daz_date_time_picker.h"
#include "controls/datepicker/shift_focus_message.h"
#include "controls/datepicker/zez_date_time_picker.h"
#include "controls/tests/datepicker/picker_fixture.h"
#include "platform/ui/windowing/message_queue.h"

namespace {

// A date editor the way a grid builds one: its own steps, then the picker's.
class TEditorLikePicker : public TZezDateTimePicker {
 public:
  using TZezDateTimePicker::TZezDateTimePicker;
  int NcPaints = 0, Messages = 0;
  std::u16string Keys;
  void KeyPress(char16_t& Key) override {
    Keys += Key;
    HandleKeyPress(Key);
  }
  void Dispatch(TMessage& Message) override {
    if (Message.Msg == WM_NCPAINT) {
      ++NcPaints;
      HandleNcPaintMessage(Message);
      return;
    }
    TZezDateTimePicker::Dispatch(Message);
  }

 protected:
  void WndProc(TMessage& Message) override {
    ++Messages;
    HandleWindowMessage(Message);
  }
};

using HandleSteps = PickerFixture;

TEST_F(HandleSteps, AnEditorBuiltOnTheThemedPickerKeepsItsBehaviour) {
  auto* picker = AddPicker<TEditorLikePicker>();
  picker->SetFormat(u"dd.MM.yyyy");
  picker->SetDateTime(EncodeDate(2024, 1, 15));
  picker->SetMetroStyle(true);
  picker->SetBorderColor(clRed);
  ShowForm();
  Focus(picker);
  Type(u"29");
  EXPECT_EQ(picker->Keys, u"29");
  EXPECT_EQ(picker->DateTime(), EncodeDate(2024, 1, 29));
  EXPECT_GT(picker->Messages, 0);
  picker->Invalidate();
  Driver.RunUntilIdle();
  EXPECT_EQ(SendMessage(picker->Handle(), WM_NCPAINT, 0, 0), 0);
  EXPECT_GT(picker->NcPaints, 0);
  EXPECT_EQ(Whole(picker, {0, 12}), RGBOf(clRed));
}

TEST_F(HandleSteps, TheFocusMakesTheButtonAreaHotAsTheMouseDoes) {
  auto* picker = AddPicker<TZezDateTimePicker>();
  picker->SetMetroStyle(true);
  picker->SetBorderColor(clRed);
  ShowForm();
  Focus(Other);
  EXPECT_EQ(Whole(picker, {178, 12}), Sys(COLOR_BTNFACE));
  Focus(picker);
  EXPECT_EQ(Whole(picker, {178, 12}), Sys(COLOR_3DLIGHT)) << "a raised edge around the button area";
  Focus(Other);
  EXPECT_EQ(Whole(picker, {178, 12}), Sys(COLOR_BTNFACE));
}

TEST(ShiftFocusMessage, IsTheRegisteredNumberInSixteenBits) {
  const UINT registered = RegisterWindowMessage(u"DTPShiftFocus");
  EXPECT_GE(registered, 0xC000u);
  EXPECT_EQ(DTPShiftFocusMessage(), registered);
  EXPECT_EQ(RegisteredName(DTPShiftFocusMessage()), u"DTPShiftFocus");
}

}  // namespace
