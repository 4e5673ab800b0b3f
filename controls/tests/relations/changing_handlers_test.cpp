// Handlers that change their control: for every event the controls' key and
// mouse relation logs, a handler that changes the control that fired it (its
// items, buttons and text, its popup closed and freed, the control disabled
// and hidden, or the control freed) runs without a read of freed memory (the
// sanitizer build aborts on one), and afterwards the form is still usable:
// it paints, a key and a click reach it, and a control that is left takes
// the focus again.
//
// Each entry is one event of one control class and one change. The event is
// fired by roads of the relation's catalogue (key_and_mouse_test.cpp): each
// case makes the road's control, attaches the change to the logged handler
// of the event and runs those roads; a road that no longer fires its event
// fails the case, and a check compares the events named here with those the
// relation's roads log.
//
// The seed, the number of cases and a single case come from the relations
// harness (VLM_RELATIONS_SEED, VLM_RELATIONS_CASES, VLM_RELATIONS_CASE).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "controls/datepicker/zez_date_time_picker.h"
#include "controls/dropdown/appearance/footer_appearance.h"
#include "controls/dropdown/appearance/header_appearance.h"
#include "controls/dropdown/edit/daz_custom_drop_down.h"
#include "controls/dropdown/itemselector/daz_custom_item_selector.h"
#include "controls/dropdown/itemselector/item_selector_drop_down.h"
#include "controls/dropdown/multicolumn/multi_column_drop_down.h"
#include "controls/dropdown/popup/drop_down_form.h"
#include "controls/tests/relations/key_and_mouse_roads.h"
#include "platform/tests/relations/relations.h"
#include "platform/tests/support/file_bytes.h"
#include "platform/ui/controls/lists/combo_box.h"

namespace control_changing_handlers {

using control_key_and_mouse::Pairs;
using control_key_and_mouse::TPair;
using control_key_and_mouse::TRoad;
using control_key_and_mouse::TRoads;

// A change a handler makes to the control that fired it; Frees when it frees
// the control.
struct TChange {
  const char* Name;
  std::function<void(TControl&)> Apply;
  bool Frees = false;
};

const std::vector<TChange>& Changes() {
  static const std::vector<TChange> list = {
      {"items, buttons and text changed",
       [](TControl& control) {
         if (auto* combo = dynamic_cast<TCustomComboBox*>(&control)) combo->Items()->Clear();
         if (auto* picker = dynamic_cast<TItemSelectorDropDown*>(&control))
           if (picker->ItemSelector()) picker->ItemSelector()->Items()->Clear();
         if (auto* multi = dynamic_cast<TDazMultiColumnDropDown*>(&control)) multi->Items()->Clear();
         if (auto* drop = dynamic_cast<TDazCustomDropDown*>(&control)) {
           drop->DropDownHeader()->Buttons()->Clear();
           drop->DropDownFooter()->Buttons()->Clear();
         }
         control.SetText(u"changed");
       }},
      {"popup closed and freed",
       [](TControl& control) {
         if (auto* combo = dynamic_cast<TCustomComboBox*>(&control)) combo->SetDroppedDown(false);
         if (auto* picker = dynamic_cast<TDateTimePicker*>(&control)) picker->CloseUp();
         if (auto* drop = dynamic_cast<TDazCustomDropDown*>(&control)) {
           drop->HideDropDown(false);
           delete drop->DropDownForm();
         }
       }},
      {"disabled and hidden",
       [](TControl& control) {
         control.SetEnabled(false);
         control.SetVisible(false);
       }},
      {"freed", [](TControl& control) { delete &control; }, true},
  };
  return list;
}

// A road of the catalogue: a pair and which of its roads.
struct TRoadOf {
  const char* Pair;
  bool Keys = true;
};

// The events the relation's roads log, by control class, each with roads
// of the catalogue that fire it (the first that does in the case is run).
struct TFiring {
  const char* Class;
  const char* Event;
  std::vector<TRoadOf> Roads;
  std::string Name() const { return std::string(Class) + " " + Event; }
};

const std::vector<TFiring>& Firings() {
  static const std::vector<TFiring> list = {
      {"TButton", "Click", {{"button: Space / click"}, {"button: Space / click", false}}},
      {"TCheckBox", "Click", {{"check box: Space / click"}, {"check box: Space / click", false}}},
      {"TDazCalculatorDropdown", "Change", {{"calculator: typed sum / clicks on the key pad"}}},
      {"TDazCalculatorDropdown", "DropUp", {{"calculator: typed sum and Enter / clicks and a click outside"}}},
      {"TDazColorPickerDropDown",
       "Select",
       {{"colour palette: Down / wheel toward the user"}, {"colour palette: Up / wheel away"}}},
      {"TDazColorPickerDropDown", "DropUp", {{"colour palette: Enter / click on the box under the pointer"}}},
      {"TDazCustomDropDown", "BeforeDropDown", {{"drop-down: F4 / button"}}},
      {"TDazCustomDropDown", "DropDown", {{"drop-down: F4 / button"}}},
      {"TDazCustomDropDown", "DropUp", {{"drop-down: F4 / click outside"}}},
      {"TDazCustomDropDown", "HeaderButtonClick", {{"popup header button: Enter / click"}}},
      {"TDazCustomDropDown", "FooterButtonClick", {{"popup footer button: Enter / click"}}},
      {"TDazDetailDropDown",
       "Change",
       {{"detail drop-down: Down / wheel toward the user"}, {"detail drop-down: Up / wheel away"}}},
      {"TDazDetailDropDown",
       "Select",
       {{"detail drop-down: Down / wheel toward the user"}, {"detail drop-down: Up / wheel away"}}},
      {"TDazDetailDropDown", "DropUp", {{"detail drop-down: Escape / click outside after a move"}}},
      {"TDazImagePickerDropDown",
       "Change",
       {{"image picker: Down / wheel toward the user"}, {"image picker: Up / wheel away"}}},
      {"TDazImagePickerDropDown",
       "Select",
       {{"image picker: Down / wheel toward the user"}, {"image picker: Up / wheel away"}}},
      {"TDazImagePickerDropDown", "DropUp", {{"image picker: Enter / click on the item under the pointer"}}},
      {"TDazMemoDropDown", "Change", {{"memo drop-down: F4 / click outside"}}},
      {"TDazMemoDropDown", "DropUp", {{"memo drop-down: F4 / click outside"}}},
      {"TDazMultiColumnDropDown",
       "Change",
       {{"multi-column drop-down: Down / wheel toward the user"}, {"multi-column drop-down: Up / wheel away"}}},
      {"TDazMultiColumnDropDown", "Select", {{"multi-column drop-down: Down and Enter / click on the next row"}}},
      {"TDazTimePickerDropDown", "Change", {{"time picker clock: Page Up / click on the next hour"}}},
      {"TDazTrackBar",
       "Change",
       {{"track bar: Left / wheel toward the user"}, {"track bar: Left / wheel toward the user", false}}},
      {"TZezComboBox", "Click", {{"combo box: Down and Enter / click on the next item"}}},
      {"TZezComboBox", "Select", {{"combo box: Down and Enter / click on the next item"}}},
      {"TZezComboBox", "DropDown", {{"combo box: F4 / button"}}},
      {"TZezComboBox", "CloseUp", {{"combo box: Escape / click outside"}}},
      {"TZezDateTimePicker", "DropDown", {{"date picker: F4 / button"}}},
      {"TZezSpinButton", "UpClick", {{"spin button: Up / up half"}}},
      {"TZezSpinButton", "DownClick", {{"spin button: Down / down half"}}},
      {"TZezSpinEdit", "Change", {{"spin editor: Up / upper half"}, {"spin editor: Down / lower half"}}},
  };
  return list;
}

// Events the relation's roads log that no road of the catalogue fires, each
// with the reason.
const std::vector<std::pair<const char*, const char*>> kNotFired = {
    {"TimeChange",
     "the time picker reports a time set part by part or by its own time field; the catalogue's clock roads "
     "report OnChange"},
};

// Entries whose handler still makes the control read freed memory: faults
// found and not mended yet ("open: ..."), each skipped until it is.
const std::vector<std::pair<std::string, const char*>> kOpen = {
    {"TDazCalculatorDropdown Change, freed",
     "open: controls/dropdown/edit/drop_down_edit_text.cpp reads the control the handler freed"},
    {"TDazColorPickerDropDown DropUp, freed",
     "open: controls/dropdown/itemselector/item_selector_drop_down.cpp reads the control the handler freed"},
    {"TDazColorPickerDropDown Select, freed",
     "open: controls/dropdown/colorpicker/daz_color_picker_drop_down.cpp reads the control the handler freed"},
    {"TDazDetailDropDown Change, freed",
     "open: controls/dropdown/detail/daz_detail_drop_down.cpp reads the control the handler freed"},
    {"TDazDetailDropDown Change, popup closed and freed",
     "open: controls/dropdown/detail/daz_detail_drop_down.cpp reads the popup the handler freed"},
    {"TDazDetailDropDown DropUp, freed",
     "open: controls/dropdown/detail/daz_detail_drop_down.cpp reads the control the handler freed"},
    {"TDazDetailDropDown Select, freed",
     "open: controls/dropdown/itemselector/item_selector_drop_down.cpp reads the control the handler freed"},
    {"TDazImagePickerDropDown Change, freed",
     "open: controls/dropdown/imagepicker/daz_image_picker_drop_down.cpp reads the control the handler freed"},
    {"TDazImagePickerDropDown DropUp, freed",
     "open: controls/dropdown/itemselector/daz_custom_item_selector.cpp reads the control the handler freed"},
    {"TDazImagePickerDropDown DropUp, popup closed and freed",
     "open: controls/dropdown/itemselector/daz_custom_item_selector.cpp reads the popup the handler freed"},
    {"TDazMemoDropDown Change, freed", "open: platform/rtl/scoped_value.h reads the control the handler freed"},
    {"TDazMemoDropDown Change, popup closed and freed",
     "open: platform/ui/components/form.cpp reads the popup the handler freed"},
    {"TDazMemoDropDown DropUp, freed", "open: platform/rtl/scoped_value.h reads the control the handler freed"},
    {"TDazMemoDropDown DropUp, popup closed and freed",
     "open: controls/dropdown/editors/memo_drop_down.cpp reads the popup the handler freed"},
    {"TDazMultiColumnDropDown Change, freed",
     "open: controls/dropdown/columnlist/column_list_completion.h reads the control the handler freed"},
    {"TDazMultiColumnDropDown Change, popup closed and freed",
     "open: controls/dropdown/columnlist/column_list_setup.h reads the popup the handler freed"},
    {"TDazMultiColumnDropDown Select, popup closed and freed",
     "open: controls/dropdown/columnlist/column_list_setup.h reads the popup the handler freed"},
    {"TDazTimePickerDropDown Change, freed",
     "open: controls/dropdown/timepicker/daz_time_picker_drop_down.cpp reads the control the handler freed"},
    {"TDazTimePickerDropDown Change, popup closed and freed",
     "open: controls/watch/daz_watch.cpp reads the popup the handler freed"},
    {"TZezComboBox Click, freed", "open: platform/ui/controls/lists/combo_box.cpp reads the control the handler freed"},
    {"TZezComboBox CloseUp, freed", "open: controls/combo/custom_combo.cpp reads the control the handler freed"},
    {"TZezComboBox DropDown, freed", "open: controls/combo/custom_combo.cpp reads the control the handler freed"},
    {"TZezDateTimePicker DropDown, freed",
     "open: platform/ui/controls/dates/date_time_picker.cpp reads the control the handler freed"},
    {"TZezSpinButton DownClick, freed", "open: controls/spin/spin_button.cpp reads the control the handler freed"},
    {"TZezSpinButton UpClick, freed", "open: controls/spin/spin_button.cpp reads the control the handler freed"},
    {"TZezSpinEdit Change, freed", "open: controls/spin/spin_edit_values.cpp reads the control the handler freed"},
};

std::string EventOf(const std::string& line) { return line.substr(0, line.find(' ')); }

const TPair* PairNamed(const std::string& name) {
  const auto found = std::ranges::find(Pairs(), name, &TPair::Name);
  return found == Pairs().end() ? nullptr : &*found;
}

// The events the relation's roads log, as their sources name them.
std::set<std::string> EventsTheLogsKnow() {
  std::set<std::string> events;
  const std::regex logged(R"(road\.Log\(sender, \w+, \"(\w+))");
  for (const auto& file :
       std::filesystem::directory_iterator(std::string(VLM_SOURCE_DIR) + "/controls/tests/relations")) {
    const std::string source = ReadBytes(file.path());
    for (auto it = std::sregex_iterator(source.begin(), source.end(), logged); it != std::sregex_iterator(); ++it)
      events.insert((*it)[1].str());
  }
  return events;
}

// One entry: an event of a class and a change.
struct TEntry {
  const TFiring* Firing;
  const TChange* Change;
  std::string Name() const { return Firing->Name() + ", " + Change->Name; }
};

const std::vector<TEntry>& Entries() {
  static const std::vector<TEntry> list = [] {
    std::vector<TEntry> entries;
    for (const TFiring& firing : Firings())
      for (const TChange& change : Changes()) entries.push_back({&firing, &change});
    return entries;
  }();
  return list;
}

// Plain input after the handler's change: the form paints, a key and a
// click reach it, and the control, when it is left, shown and enabled again
// takes the focus; a freed one is no longer the form's active control. What
// went wrong, one line each; empty when the form is usable.
std::string Unusable(TRoad& road, TWinControl* control) {
  std::string faults;
  if (control) {
    control->SetVisible(true);
    control->SetEnabled(true);
    road.Settle();
    control->SetFocus();
    road.Settle();
    if (!control->Focused() && !control->ContainsControl(road.Form->ActiveControl()))
      faults += "  the control shown and enabled again does not take the focus\n";
    road.Key(VK_ESCAPE);
    road.Click(control, {control->Width() / 2, control->Height() / 2});
    road.Key(VK_ESCAPE);
  } else {
    if (road.Form->ActiveControl() && road.Form->ActiveControl() != road.Other)
      faults += "  the form's active control is not one it holds\n";
    road.Key(VK_TAB);
    road.Click(road.Other, {5, 5});
  }
  int32_t width = 0, height = 0;
  TTestDriver::Pixels(road.Form->Handle(), width, height);
  if (width != road.Form->Width() || height != road.Form->Height()) faults += "  the form did not paint\n";
  return faults;
}

TEST(ControlChangingHandlersCatalogueTest, EveryEventTheRoadsLogHasRoadsThatFireIt) {
  std::set<std::string> named;
  for (const TFiring& firing : Firings()) {
    named.insert(firing.Event);
    for (const TRoadOf& road : firing.Roads) {
      const TPair* pair = PairNamed(road.Pair);
      EXPECT_NE(pair, nullptr) << firing.Name() << ": no pair \"" << road.Pair << "\"";
      if (pair && !road.Keys) EXPECT_EQ(pair->Roads, TRoads::Both) << road.Pair << " has no mouse road";
    }
  }
  for (const auto& [event, reason] : kNotFired) named.insert(event);
  const std::set<std::string> known = EventsTheLogsKnow();
  EXPECT_FALSE(known.empty());
  for (const std::string& event : known)
    EXPECT_TRUE(named.contains(event)) << event << " is logged but no road here fires it";
  for (const std::string& event : named)
    EXPECT_TRUE(known.contains(event)) << event << " is named here but the roads do not log it";
}

class ControlChangingHandlersRelationsTest : public ::testing::TestWithParam<size_t> {
 protected:
  TTestDriver Driver;
};

// How many generated controls a case tries for one whose road fires the
// event (a step at the end of the items fires nothing).
constexpr int32_t kControlsTried = 4;

// A plain test run takes one case of every entry; VLM_RELATIONS_CASES asks
// for that many cases of each (scripts/relations.sh), VLM_RELATIONS_CASE
// for one.
TEST_P(ControlChangingHandlersRelationsTest, TheControlOutlivesAHandlerThatChangesIt) {
  const TEntry& entry = Entries()[GetParam()];
  if (const auto open = std::ranges::find(kOpen, entry.Name(), &std::pair<std::string, const char*>::first);
      open != kOpen.end())
    GTEST_SKIP() << open->second;
  relations::ForEachCase(1, [&](int32_t caseNumber) {
    std::string faults = "  no road fired the event on " + std::to_string(kControlsTried) + " controls\n";
    for (int32_t tried = 0; tried < kControlsTried && faults.starts_with("  no road"); ++tried) {
      for (const TRoadOf& roadOf : entry.Firing->Roads) {
        const TPair& pair = *PairNamed(roadOf.Pair);
        std::mt19937_64 random =
            relations::CaseGenerator("changing handlers " + entry.Name(), caseNumber * kControlsTried + tried);
        TRoad road(Driver);
        TWinControl* changed = nullptr;
        bool changing = false, freed = false;
        road.OnLogged = [&](TObject* control, const std::string& line) {
          if (changing || freed || EventOf(line) != entry.Firing->Event ||
              StringToUtf8(control->ClassName()) != entry.Firing->Class)
            return;
          changing = true;
          changed = dynamic_cast<TWinControl*>(control);
          entry.Change->Apply(*changed);
          freed = entry.Change->Frees;
          changing = false;
        };
        const TPair::TSubject subject = pair.Make(road, random);
        (roadOf.Keys ? subject.Keys : subject.Mouse)(road);
        road.Settle();
        road.OnLogged = nullptr;
        if (!changed) continue;
        faults = Unusable(road, freed ? nullptr : changed);
        if (!faults.empty())
          faults = std::string("  after the ") + (roadOf.Keys ? "key" : "mouse") + " road of \"" + pair.Name + "\":\n" +
                   faults;
        break;
      }
    }
    EXPECT_TRUE(faults.empty()) << relations::Reproducer("changing handlers", entry.Name(), caseNumber, "") << faults;
  });
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ControlChangingHandlersRelationsTest, ::testing::Range(size_t{0}, Entries().size()),
                         [](const auto& info) { return relations::TestName(Entries()[info.param].Name()); });

}  // namespace control_changing_handlers
