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

#include <functional>
#include <map>
#include <random>
#include <set>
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
#include "controls/trackbar/custom_track_bar.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/relations/place_on_screen.h"
#include "platform/tests/relations/relations.h"

namespace control_place_on_screen {

using place_on_screen::TPlace;

// What one road leaves behind.
struct TView {
  std::map<std::string, std::string> Values;
  std::vector<std::string> Events;
  std::vector<COLORREF> Pixels;
  int32_t Width = 0, Height = 0;
  std::multiset<std::string> Windows;
};

class TRoad;

// One control of the catalogue: how it is made on a road and what opens its
// window.
struct TSubject {
  std::string Name;
  TSize Size;
  std::function<TWinControl*(TRoad&, std::mt19937_64&)> Make;
  std::function<void(TRoad&, TWinControl*)> Open;
};

// A control placed as a road's place says, the events it fires logged.
class TRoad {
 public:
  TRoad(TTestDriver& driver, const TPlace& place, const TSubject& subject, std::mt19937_64& random)
      : Driver(driver), Placed(place, subject.Size) {
    Control = subject.Make(*this, random);
    Control->SetBounds(place.Control.x, place.Control.y, subject.Size.cx, subject.Size.cy);
    Placed.Form()->Show();
    Control->SetFocus();
    Park();
    Events.clear();
  }

  void Settle() {
    Driver.RunUntilIdle();
    Driver.AdvanceClock(1000);
    Driver.RunUntilIdle();
  }
  // The pointer rests beside the control, where it shows no hover look.
  void Park() {
    Driver.MouseMove(Control->ClientToScreen({Control->Width() + place_on_screen::kRoom / 2, Control->Height() + 5}));
    Settle();
  }
  void Log(TObject* sender, const std::string& event) {
    Events.push_back(event + (sender == Control ? "" : " from another Sender"));
  }

  // The view while the control's window is open.
  TView Take() {
    Settle();
    TView view;
    relations::Snapshot(*Control, "", view.Values);
    // The control's own place is where the road put it.
    view.Values.erase("Left");
    view.Values.erase("Top");
    view.Events = Events;
    view.Pixels = TTestDriver::Pixels(Control->Handle(), view.Width, view.Height);
    view.Windows = place_on_screen::OpenedWindows(Placed.Form()->Handle(), Control->Handle());
    return view;
  }

  // A control of class T on the road's innermost parent.
  template <class T>
  T* Add() {
    auto* control = new T(Placed.Form());
    control->SetParent(Placed.Host());
    return control;
  }

  TTestDriver& Driver;
  // Before the form: a popup closed as the form goes still logs its event.
  std::vector<std::string> Events;
  place_on_screen::TPlacedForm Placed;
  TWinControl* Control = nullptr;
};

// A drop-down of class T with its events logged.
template <class T>
TSubject DropDown(const std::string& name) {
  return {name,
          {160, 21},
          [](TRoad& road, std::mt19937_64& random) -> TWinControl* {
            auto* edit = road.template Add<T>();
            edit->SetText(random() % 2 ? u"Weir 3" : u"12");
            edit->OnBeforeDropDown = [&road](TObject* sender) { road.Log(sender, "BeforeDropDown"); };
            edit->OnDropDown = [&road](TObject* sender, bool&) { road.Log(sender, "DropDown"); };
            edit->OnDropUp = [&road](TObject* sender, bool cancelled) {
              road.Log(sender, "DropUp " + std::to_string(cancelled));
            };
            return edit;
          },
          [](TRoad& road, TWinControl*) {
            road.Driver.PressKey(VK_DOWN, TShiftState{ssAlt});
            road.Settle();
          }};
}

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

TView RunRoad(TTestDriver& driver, const TPlace& place, const TSubject& subject, std::mt19937_64 random) {
  TRoad road(driver, place, subject, random);
  subject.Open(road, road.Control);
  TView view = road.Take();
  // A drag ends before its form goes.
  road.Driver.MouseUp(road.Control->ClientToScreen({0, 0}));
  road.Settle();
  return view;
}

std::string Differences(const TView& home, const TView& other) {
  std::string text;
  for (const auto& [path, value] : home.Values) {
    const auto found = other.Values.find(path);
    const std::string otherValue = found == other.Values.end() ? "(missing)" : found->second;
    if (otherValue != value) text += "  " + path + " " + value + " != " + otherValue + "\n";
  }
  if (home.Events != other.Events) {
    text += "  events:";
    for (const std::string& e : home.Events) text += " [" + e + "]";
    text += "\n    !=";
    for (const std::string& e : other.Events) text += " [" + e + "]";
    text += "\n";
  }
  if (home.Width != other.Width || home.Height != other.Height || home.Pixels != other.Pixels)
    text += "  the control's pixels differ\n";
  text += place_on_screen::Unmatched(home.Windows, other.Windows, "only at home");
  text += place_on_screen::Unmatched(other.Windows, home.Windows, "only elsewhere");
  return text;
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
  relations::ForEachCase(1, [&](int32_t caseNumber) {
    std::mt19937_64 random = relations::CaseGenerator("control place on screen " + subject.Name, caseNumber);
    const TPlace place = place_on_screen::OtherPlace(random);
    // Both roads make the control from the same generator.
    const std::mt19937_64 making = random;
    const TView home = RunRoad(Driver, place_on_screen::HomePlace(), subject, making);
    const TView other = RunRoad(Driver, place, subject, making);
    const std::string reproducer =
        relations::Reproducer("place on the screen", subject.Name, caseNumber, "  " + place_on_screen::Describe(place));
    EXPECT_FALSE(home.Windows.empty()) << "the control opened no window\n" << reproducer;
    const std::string differences = Differences(home, other);
    EXPECT_TRUE(differences.empty()) << reproducer << "\n" << differences;
  });
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ControlPlaceOnScreenRelationsTest, ::testing::Range(size_t{0}, Subjects().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) { return Subjects()[info.param].Name; });

}  // namespace control_place_on_screen
