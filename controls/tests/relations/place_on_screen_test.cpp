// Place on the screen over the controls: a control that opens a window
// outside itself gives the same published values, the same events and the
// same pixels whether its form stands at the usual place or elsewhere on
// the screen with the control nested in panels, and every window it opens
// lies at the same place relative to the control.
//
// The catalogue: each drop-down kind's popup, the date picker's calendar
// and the styled combo box's list, each opened by Alt+Down, and the track
// bar's hint while its thumb is dragged (taken with the button still down).
//
// The seed, the number of cases and a single case come from the relations
// harness (VLM_RELATIONS_SEED, VLM_RELATIONS_CASES, VLM_RELATIONS_CASE).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "controls/combo/custom_combo.h"
#include "controls/datepicker/zez_date_time_picker.h"
#include "controls/dropdown/calculator/calculator_drop_down.h"
#include "controls/dropdown/colorpicker/daz_color_picker_drop_down.h"
#include "controls/dropdown/detail/daz_detail_drop_down.h"
#include "controls/dropdown/editors/memo_drop_down.h"
#include "controls/dropdown/editors/track_bar_drop_down.h"
#include "controls/dropdown/imagepicker/daz_image_picker_drop_down.h"
#include "controls/dropdown/multicolumn/multi_column_drop_down.h"
#include "controls/dropdown/timepicker/daz_time_picker_drop_down.h"
#include "controls/tests/relations/control_place_on_screen.h"
#include "controls/trackbar/custom_track_bar.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/relations/relations.h"

namespace control_place_on_screen {

std::vector<TSubject> MakeSubjects() {
  std::vector<TSubject> list = {DropDown<TDazColorPickerDropDown>("TDazColorPickerDropDown"),
                                DropDown<TDazTrackBarDropDown>("TDazTrackBarDropDown"),
                                DropDown<TDazCalculatorDropdown>("TDazCalculatorDropdown"),
                                DropDown<TDazDetailDropDown>("TDazDetailDropDown"),
                                DropDown<TDazImagePickerDropDown>("TDazImagePickerDropDown"),
                                DropDown<TDazTimePickerDropDown>("TDazTimePickerDropDown"),
                                DropDown<TDazMultiColumnDropDown>("TDazMultiColumnDropDown"),
                                DropDown<TDazMemoDropDown>("TDazMemoDropDown")};
  auto altDown = [](TRoad& road, TWinControl*) {
    road.Driver.PressKey(VK_DOWN, TShiftState{ssAlt});
    road.Settle();
  };
  list.push_back({"TZezDateTimePicker",
                  {150, 22},
                  [](TRoad& road, std::mt19937_64& random) -> TWinControl* {
                    auto* picker = road.Add<TZezDateTimePicker>();
                    // A time of its own: the clock runs on between the roads.
                    picker->SetDateTime(TDateTime(45000.25 + static_cast<double>(random() % 400)));
                    picker->OnDropDown = [&road](TObject* sender) { road.Log(sender, "DropDown"); };
                    picker->OnCloseUp = [&road](TObject* sender) { road.Log(sender, "CloseUp"); };
                    picker->OnChange = [&road](TObject* sender) { road.Log(sender, "Change"); };
                    return picker;
                  },
                  altDown});
  list.push_back({"TZezComboBox",
                  {150, 22},
                  [](TRoad& road, std::mt19937_64& random) -> TWinControl* {
                    auto* combo = road.Add<TZezComboBox>();
                    combo->SetStyle(random() % 2 ? csDropDownList : csDropDown);
                    const int32_t count = 3 + static_cast<int32_t>(random() % 6);
                    for (int32_t i = 0; i < count; ++i) combo->Items()->Add(u"item " + IntToStr(i));
                    combo->SetItemIndex(static_cast<int32_t>(random() % static_cast<uint64_t>(count)));
                    combo->OnDropDown = [&road](TObject* sender) { road.Log(sender, "DropDown"); };
                    combo->OnCloseUp = [&road](TObject* sender) { road.Log(sender, "CloseUp"); };
                    combo->OnChange = [&road](TObject* sender) { road.Log(sender, "Change"); };
                    return combo;
                  },
                  altDown});
  list.push_back({"TDazTrackBar",
                  {240, 40},
                  [](TRoad& road, std::mt19937_64& random) -> TWinControl* {
                    auto* bar = road.Add<TDazTrackBar>();
                    bar->SetMax(10 + static_cast<int32_t>(random() % 30));
                    bar->SetPosition(static_cast<int32_t>(random() % 5));
                    bar->SetTrackHint(true);
                    bar->OnChange = [&road, bar](TObject* sender) {
                      road.Log(sender, "Change " + std::to_string(bar->Position()));
                    };
                    return bar;
                  },
                  [](TRoad& road, TWinControl* control) {
                    auto* bar = static_cast<TDazTrackBar*>(control);
                    const TRect thumb = bar->ThumbRect();
                    const TPoint start{(thumb.Left + thumb.Right) / 2, (thumb.Top + thumb.Bottom) / 2};
                    road.Driver.AdvanceClock(600);
                    road.Driver.MouseDown(bar->ClientToScreen(start));
                    road.Driver.MouseMove(bar->ClientToScreen({start.x + 60, start.y}));
                    road.Settle();
                  }});
  return list;
}

const std::vector<TSubject>& Subjects() {
  static const std::vector<TSubject> list = MakeSubjects();
  return list;
}

class ControlPlaceOnScreenRelationsTest : public ::testing::TestWithParam<size_t> {
 protected:
  TTestDriver Driver;
};

// A plain test run takes one case of every entry; VLM_RELATIONS_CASES asks
// for that many cases of each (scripts/relations.sh), VLM_RELATIONS_CASE
// for one.
TEST_P(ControlPlaceOnScreenRelationsTest, AControlElsewhereOnTheScreenOpensItsWindowsAtTheSamePlaces) {
  const TSubject& subject = Subjects()[GetParam()];
  relations::ForEachCase(1, [&](int32_t caseNumber) { CheckCase(Driver, subject, caseNumber); });
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ControlPlaceOnScreenRelationsTest, ::testing::Range(size_t{0}, Subjects().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) { return Subjects()[info.param].Name; });

}  // namespace control_place_on_screen
