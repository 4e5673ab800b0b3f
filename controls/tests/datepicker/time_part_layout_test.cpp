// Where the attached time part goes, by the system the picker runs on.
#include "controls/datepicker/daz_date_time_picker.h"
#include "controls/datepicker/time_part_layout.h"
#include "controls/tests/datepicker/picker_fixture.h"
#include "rendering/styles/visual_style_binding.h"

namespace {

struct LayoutCase {
  const char* Name;
  TTimePartSurroundings On;
  TRect Bounds;  // for a 60-pixel text in a 250 x 24 picker: the part is 91 wide
};

class TimePartLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(TimePartLayout, FollowsTheTable) {
  EXPECT_EQ(TimePartBounds(GetParam().On, 60, {250, 24}), GetParam().Bounds) << GetParam().Name;
}

INSTANTIATE_TEST_SUITE_P(
    All, TimePartLayout,
    ::testing::Values(LayoutCase{"visual style, metro", {true, true, true, true, true}, Bounds(138, 1, 91, 22)},
                      LayoutCase{"visual style", {true, true, true, true, false}, Bounds(125, 1, 91, 22)},
                      LayoutCase{"no visual style", {true, true, true, false, true}, Bounds(138, 2, 91, 20)},
                      LayoutCase{"no theme functions", {true, true, false, false, false}, Bounds(136, -2, 91, 24)},
                      LayoutCase{"older common controls", {true, false, true, true, true}, Bounds(136, -2, 91, 24)},
                      LayoutCase{"before Vista", {false, true, true, true, true}, Bounds(138, -2, 91, 24)}));

using TimePartPlacement = PickerFixture;

TEST_F(TimePartPlacement, ThePlatformProfileChoosesTheRow) {
  struct Case {
    const char* Name;
    bool VisualStyles, Vista, Metro;
    int32_t RightGap, Top, HeightLess;
  } cases[] = {{"default profile", false, true, false, 21, 2, 4},
               {"visual styles", true, true, false, 34, 1, 2},
               {"visual styles, metro", true, true, true, 21, 1, 2},
               {"before Vista", false, false, false, 21, -2, 0}};
  for (const Case& c : cases) {
    PlatformProfile().VisualStyles = c.VisualStyles;
    SetFunctionAvailable(u"GetLocaleInfoEx", c.Vista);
    auto* picker = AddPicker<TDazDateTimePicker>(Bounds(20, 40, 250, 24));
    picker->SetMetroStyle(c.Metro);
    ShowForm();
    picker->SetBounds(20, 40, 260, 26);  // a size change lays the part out again
    TCustomDateTimePicker* timePart = picker->TimePicker();
    ASSERT_NE(timePart, nullptr) << c.Name;
    EXPECT_EQ(timePart->Left() + timePart->Width(), 260 - c.RightGap) << c.Name;
    EXPECT_EQ(timePart->Top(), c.Top) << c.Name;
    EXPECT_EQ(timePart->Height(), 26 - c.HeightLess) << c.Name;
    // Room for the text and the part's own buttons.
    EXPECT_GT(timePart->Width(), 31 + timePart->Canvas()->TextWidth(u"10:00")) << c.Name;
    delete picker;
  }
}

// The time part shows the picker's font: a font the picker takes from its
// parent after the first picture reaches the time part, laid out for it, as
// on a picker made with that font.
TEST_F(TimePartPlacement, TheTimePartFollowsTheFontAfterTheFirstPicture) {
  auto* shownFirst = AddPicker<TDazDateTimePicker>(Bounds(20, 40, 250, 24));
  ShowForm();
  Form->Font()->SetColor(clRed);
  Form->Font()->SetSize(14);
  Driver.RunUntilIdle();
  auto* madeAfter = AddPicker<TDazDateTimePicker>(Bounds(20, 80, 250, 24));
  Driver.RunUntilIdle();
  ASSERT_NE(shownFirst->TimePicker(), nullptr);
  ASSERT_NE(madeAfter->TimePicker(), nullptr);
  for (TDazDateTimePicker* picker : {shownFirst, madeAfter}) {
    EXPECT_EQ(picker->TimePicker()->Font()->Color(), clRed);
    EXPECT_EQ(picker->TimePicker()->Font()->Size(), 14);
  }
  EXPECT_EQ(shownFirst->TimePicker()->BoundsRect(), madeAfter->TimePicker()->BoundsRect());
}

// A new value after the first picture lays the time part out for its text,
// as on a picker made with that value.
TEST_F(TimePartPlacement, ANewValueAfterTheFirstPictureLaysTheTimePartOutAgain) {
  FormatSettings.LongTimeFormat = u"h:nn:ss";
  auto* shownFirst = AddPicker<TDazDateTimePicker>(Bounds(20, 40, 250, 24));
  ShowForm();
  const TRect before = shownFirst->TimePicker()->BoundsRect();
  const TDateTime sixInTheMorning = EncodeDateTime(2024, 5, 17, 6, 0, 0, 0);
  shownFirst->SetDateTime(sixInTheMorning);
  Driver.RunUntilIdle();
  auto* madeAfter = AddPicker<TDazDateTimePicker>(Bounds(20, 80, 250, 24));
  madeAfter->SetDateTime(sixInTheMorning);
  Driver.RunUntilIdle();
  ASSERT_NE(madeAfter->TimePicker(), nullptr);
  EXPECT_NE(madeAfter->TimePicker()->BoundsRect(), before) << "a shorter text, a narrower part";
  EXPECT_EQ(shownFirst->TimePicker()->BoundsRect(), madeAfter->TimePicker()->BoundsRect());
}

// Switching the metro look after the first picture moves the time part to
// where a picker made with that look has it: beside the own button, or clear
// of the system's wider one.
TEST_F(TimePartPlacement, ANewMetroStyleLaysTheTimePartOutAgain) {
  PlatformProfile().VisualStyles = true;
  auto* shownFirst = AddPicker<TDazDateTimePicker>(Bounds(20, 40, 250, 24));
  ShowForm();
  for (bool metro : {true, false}) {
    SCOPED_TRACE(metro);
    shownFirst->SetMetroStyle(metro);
    Driver.RunUntilIdle();
    auto* madeAfter = AddPicker<TDazDateTimePicker>(Bounds(20, 80, 250, 24));
    madeAfter->SetMetroStyle(metro);
    Driver.RunUntilIdle();
    ASSERT_NE(madeAfter->TimePicker(), nullptr);
    EXPECT_EQ(shownFirst->TimePicker()->BoundsRect(), madeAfter->TimePicker()->BoundsRect());
    delete madeAfter;
  }
}

}  // namespace
