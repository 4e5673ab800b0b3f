// The date-and-time picker's events across its two parts and its check box.
#include "controls/datepicker/daz_date_time_picker.h"
#include "controls/tests/datepicker/picker_fixture.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/ui/controls/containers/panel.h"
#include "platform/ui/controls/dates/month_calendar.h"

namespace {

// A picker whose key-down handling takes Enter away, as a grid editor does.
class TKeyTakingPicker : public TDazDateTimePicker {
 public:
  using TDazDateTimePicker::TDazDateTimePicker;
  std::vector<WORD> Seen;
  void KeyDown(WORD& Key, TShiftState Shift) override {
    Seen.push_back(Key);
    if (Key == VK_RETURN || Key == VK_NEXT) {
      Key = 0;
      return;
    }
    TDazDateTimePicker::KeyDown(Key, Shift);
  }
};

class DazEvents : public PickerFixture {
 protected:
  template <class T = TDazDateTimePicker>
  T* Picker() {
    auto* picker = AddPicker<T>(Bounds(60, 40, 250, 24));
    picker->SetFormat(u"dd.MM.yyyy");
    picker->SetTimeFormat(u"HH:mm:ss");
    picker->SetDateTime(EncodeDateTime(2024, 5, 17, 14, 30, 15, 0));
    picker->OnChange = [](TObject* sender) { LogEvent(Name(sender), "OnChange"); };
    picker->OnTimeChange = [](TObject* sender) { LogEvent(Name(sender), "OnTimeChange"); };
    picker->OnClick = [](TObject* sender) { LogEvent(Name(sender), "OnClick"); };
    picker->OnDropDown = [](TObject* sender) { LogEvent(Name(sender), "OnDropDown"); };
    picker->OnCloseUp = [](TObject* sender) { LogEvent(Name(sender), "OnCloseUp"); };
    picker->OnKeyDown = [](TObject* sender, WORD& key, TShiftState) {
      LogEvent(Name(sender), "OnKeyDown " + std::to_string(key));
    };
    ShowForm();
    Focus(picker);
    EventLog().clear();
    return picker;
  }
  // Events name their sender: only the picker itself may appear.
  static std::string Name(TObject* sender) { return dynamic_cast<TDazDateTimePicker*>(sender) ? "picker" : "other"; }
  static std::vector<std::string> Log(std::initializer_list<const char*> events) {
    return std::vector<std::string>(events.begin(), events.end());
  }
};

TEST_F(DazEvents, AChangeOfTheTimePartFiresOnChangeThenOnTimeChange) {
  TDazDateTimePicker* picker = Picker();
  Press(VK_UP);  // the day
  EXPECT_EQ(EventLog(), Log({"picker.OnKeyDown 38", "picker.OnChange"}));
  EventLog().clear();
  Focus(picker->TimePicker());
  Press(VK_UP);  // the hour
  EXPECT_EQ(EventLog(), Log({"picker.OnKeyDown 38", "picker.OnChange", "picker.OnTimeChange"}));
  EXPECT_EQ(picker->DateTime(), EncodeDateTime(2024, 5, 18, 15, 30, 15, 0));
}

TEST_F(DazEvents, KeysInTheTimePartReachTheKeyDownHandlingWithoutMovingTheDate) {
  auto* picker = Picker<TKeyTakingPicker>();
  Focus(picker->TimePicker());
  Press(VK_RIGHT);
  Press(VK_DOWN);  // the minute
  Press(VK_RETURN);
  Press(VK_NEXT);
  EXPECT_EQ(picker->Seen, (std::vector<WORD>{VK_RIGHT, VK_DOWN, VK_RETURN, VK_NEXT}));
  EXPECT_EQ(picker->DateTime(), EncodeDateTime(2024, 5, 17, 14, 29, 15, 0));
  EXPECT_EQ(picker->CurrentField(), 0) << "the date part's caret stays";
  EXPECT_EQ(picker->TimePicker()->CurrentField(), 2);
}

TEST_F(DazEvents, AClickInTheTimePartIsThePickersClick) {
  TDazDateTimePicker* picker = Picker();
  Driver.Click(At(picker->TimePicker(), {10, 5}));
  Driver.RunUntilIdle();
  EXPECT_EQ(EventLog(), Log({"picker.OnClick"}));
  EXPECT_TRUE(picker->TimePicker()->Focused());
}

TEST_F(DazEvents, TheCheckBoxEnablesTheTimePart) {
  TDazDateTimePicker* picker = Picker();
  picker->SetShowCheckbox(true);
  TCustomDateTimePicker* timePart = picker->TimePicker();
  ASSERT_NE(timePart, nullptr);
  picker->SetChecked(false);
  EXPECT_FALSE(timePart->Enabled()) << "cleared by code";
  Driver.Click(At(picker, {picker->CheckBoxRect().Left + 3, picker->CheckBoxRect().Top + 3}));
  Driver.RunUntilIdle();
  EXPECT_TRUE(picker->Checked());
  EXPECT_TRUE(timePart->Enabled()) << "ticked by the user";
  Press(VK_SPACE);  // the box has the caret since the click
  EXPECT_FALSE(picker->Checked());
  EXPECT_FALSE(timePart->Enabled()) << "cleared by the user";
  // Disabling and enabling the picker keeps a cleared box's time part off.
  picker->SetEnabled(false);
  picker->SetEnabled(true);
  EXPECT_FALSE(timePart->Enabled());
  SYSTEMTIME st{2025, 6, 0, 7, 12, 0, 0, 0};
  picker->Perform(DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st));
  EXPECT_TRUE(timePart->Enabled()) << "a date set by message";
  picker->Perform(DTM_SETSYSTEMTIME, GDT_NONE, 0);
  EXPECT_FALSE(timePart->Enabled()) << "no date set by message";
  // The calendar still drops down and closes with its events.
  EventLog().clear();
  Focus(picker);
  Press(VK_F4);
  Press(VK_ESCAPE);
  EXPECT_EQ(EventLog(), Log({"picker.OnKeyDown 115", "picker.OnDropDown", "picker.OnKeyDown 27", "picker.OnCloseUp"}));
}

// The check box's published settings, as a form designer or an inspector
// writes them into a picker whose time part is shown, rule the time part as
// the picker's own setters do.
TEST_F(DazEvents, TheCheckBoxSetThroughItsPublishedSettingsRulesTheTimePart) {
  TDazDateTimePicker* picker = Picker();
  TCustomDateTimePicker* timePart = picker->TimePicker();
  ASSERT_NE(timePart, nullptr);
  const auto set = [picker](const char16_t* name, bool value) { GetPropInfo(*picker, name)->SetOrd(*picker, value); };
  set(u"ShowCheckbox", true);
  set(u"Checked", false);
  EXPECT_FALSE(timePart->Enabled()) << "the box cleared";
  set(u"Checked", true);
  EXPECT_TRUE(timePart->Enabled()) << "the box ticked";
  // A box cleared while hidden rules the time part once it shows.
  set(u"ShowCheckbox", false);
  set(u"Checked", false);
  EXPECT_TRUE(timePart->Enabled()) << "no box";
  set(u"ShowCheckbox", true);
  EXPECT_FALSE(timePart->Enabled()) << "the cleared box shown";
  set(u"ShowCheckbox", false);
  EXPECT_TRUE(timePart->Enabled()) << "the box hidden again";
}

TEST_F(DazEvents, DisablingThePickerDisablesTheTimePart) {
  TDazDateTimePicker* picker = Picker();
  picker->SetEnabled(false);
  EXPECT_FALSE(picker->TimePicker()->Enabled());
  picker->SetEnabled(true);
  EXPECT_TRUE(picker->TimePicker()->Enabled());
}

// On the day of a limit, the time part cannot be edited past it: what it
// shows is the value the picker gives.
TEST_F(DazEvents, TheTimePartKeepsWithinTheRangeOnTheLimitsDay) {
  TDazDateTimePicker* picker = Picker();
  picker->SetMinDate(EncodeDateTime(2024, 5, 17, 14, 0, 0, 0));
  picker->SetMaxDate(EncodeDateTime(2024, 5, 17, 15, 0, 0, 0));
  Focus(picker->TimePicker());
  Press(VK_DOWN);  // the hour: 13 is before the minimum
  EXPECT_EQ(picker->DateTime(), EncodeDateTime(2024, 5, 17, 14, 0, 0, 0));
  EXPECT_EQ(picker->TimePicker()->Text(), u"14:00:00");
  picker->SetDateTime(EncodeDateTime(2024, 5, 17, 14, 30, 15, 0));
  Press(VK_UP);  // 15:30 is past the maximum
  EXPECT_EQ(picker->DateTime(), EncodeDateTime(2024, 5, 17, 15, 0, 0, 0));
  EXPECT_EQ(picker->TimePicker()->Text(), u"15:00:00");
}

// The calendar drops down under the date part in screen coordinates, from a
// picker on a panel of a form away from the screen's origin, and stays on
// the work area near its bottom and right edges.
TEST_F(DazEvents, TheCalendarOpensUnderThePickerAndStaysOnTheWorkArea) {
  PlatformProfile().WorkArea = {0, 0, 1920, 1040};
  auto* panel = Add<TPanel>(Bounds(30, 20, 400, 300));
  auto* picker = new TDazDateTimePicker(Form);
  picker->SetParent(panel);
  picker->SetBounds(15, 25, 250, 24);
  ShowForm();
  const struct {
    const char* Name;
    TPoint FormAt;
  } cases[] = {{"away from the origin", {300, 200}}, {"near the bottom right", {1700, 900}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Form->SetBounds(c.FormAt.x, c.FormAt.y, Form->Width(), Form->Height());
    Driver.RunUntilIdle();
    Focus(picker);
    Press(VK_F4);
    ASSERT_TRUE(picker->DroppedDown());
    TRect calendar{}, edit{};
    GetWindowRect(picker->Calendar()->Handle(), &calendar);
    GetWindowRect(picker->Handle(), &edit);
    EXPECT_TRUE(calendar.Top == edit.Bottom || calendar.Bottom == edit.Top)
        << "under or over the picker: " << calendar.Top << "-" << calendar.Bottom << " against " << edit.Top << "-"
        << edit.Bottom;
    EXPECT_GE(calendar.Left, 0);
    EXPECT_LE(calendar.Right, 1920);
    EXPECT_LE(calendar.Bottom, 1040);
    EXPECT_TRUE(calendar.Left == edit.Left || calendar.Right == 1920) << calendar.Left << " against " << edit.Left;
    Press(VK_ESCAPE);
  }
}

}  // namespace
