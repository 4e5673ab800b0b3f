// The relations every control of this library placed on forms keeps, over
// generated recipes of its published settings: other roads (setters, form
// streams, Assign), window timing and kept pictures.
#include <gtest/gtest.h>

#include "controls/combo/custom_combo.h"
#include "controls/dropdown/calculator/calculator_drop_down.h"
#include "controls/dropdown/colorpicker/daz_color_picker_drop_down.h"
#include "controls/dropdown/detail/daz_detail_drop_down.h"
#include "controls/dropdown/editors/memo_drop_down.h"
#include "controls/dropdown/editors/track_bar_drop_down.h"
#include "controls/dropdown/imagepicker/daz_image_picker_drop_down.h"
#include "controls/dropdown/multicolumn/multi_column_drop_down.h"
#include "controls/dropdown/popup/drop_down_edit_button.h"
#include "controls/dropdown/popup/popup_strips.h"
#include "controls/dropdown/timepicker/daz_time_picker_drop_down.h"
#include "controls/editbutton/daz_speed_button.h"
#include "controls/editbutton/edit_btn.h"
#include "controls/editbutton/edit_button.h"
#include "controls/editbutton/unit_edit_btn.h"
#include "controls/spin/spin_button.h"
#include "controls/spin/spin_edit.h"
#include "controls/tests/relations/combo_rules.h"
#include "controls/tests/relations/drop_down_copies.h"
#include "controls/tests/relations/edit_rules.h"
#include "controls/tests/relations/stream_order_rules.h"
#include "controls/trackbar/custom_track_bar.h"
#include "controls/watch/daz_watch.h"
#include "platform/tests/relations/component_relations.h"
#include "platform/tests/relations/control_rules.h"

namespace {

using namespace relations;

std::vector<TSubject> Subjects() {
  return {SubjectOf<TDazTrackBar>("TDazTrackBar"),
          SubjectOf<TZezComboBox>("TZezComboBox"),
          SubjectOf<TZezSpinButton>("TZezSpinButton"),
          SubjectOf<TZezSpinEdit>("TZezSpinEdit"),
          SubjectOf<TZezEditButton>("TZezEditButton"),
          SubjectOf<TZezEditBtn>("TZezEditBtn"),
          SubjectOf<TZezUnitEditBtn>("TZezUnitEditBtn"),
          SubjectOf<TDazColorPickerDropDown>("TDazColorPickerDropDown"),
          SubjectOf<TDazTrackBarDropDown>("TDazTrackBarDropDown"),
          SubjectOf<TDazCalculatorDropdown>("TDazCalculatorDropdown"),
          SubjectOf<TDazDetailDropDown>("TDazDetailDropDown"),
          SubjectOf<TDazImagePickerDropDown>("TDazImagePickerDropDown"),
          SubjectOf<TDazTimePickerDropDown>("TDazTimePickerDropDown"),
          SubjectOf<TDazWatch>("TDazWatch"),
          SubjectOf<TDazMultiColumnDropDown>("TDazMultiColumnDropDown"),
          SubjectOf<TDazMemoDropDown>("TDazMemoDropDown"),
          SubjectOf<TDazHeader>("TDazHeader"),
          SubjectOf<TDazFooter>("TDazFooter"),
          SubjectOf<TDropDownEditButton>("TDropDownEditButton"),
          SubjectOf<TDazDropDownSpeedButton>("TDazDropDownSpeedButton"),
          SubjectOf<TDazSpeedButton>("TDazSpeedButton")};
}

// Where a relation does not hold by the controls' own rules.
const TAllowList kSpinViews = SpinValueViews("TZezSpinEdit");

// In automatic mode a clock shows the time of day, which moves on between two roads.
const TAllowed kAutomaticClock = {"TDazWatch", "Settings.Auto",
                                  "in automatic mode the clock shows the time of day, which moves on between roads"};

// A sized style preset measures the clock when the style is set, and a parent
// aligns its controls only once it has a window: before that an aligned clock
// keeps the size it had.
const TAllowed kSizedStylesMeasureTheClockWhenSet = {
    "TDazWatch", "Align",
    "a style's preset sizes the marks and centre point from the clock's size at the moment the style is set, and "
    "a parent aligns its controls only once it has a window"};

// Turning a track bar exchanges its width and height as they are at that
// moment, and a parent aligns its controls only once it has a window: an
// aligned bar turned before that turns its own size.
const TAllowed kTurnedBarsExchangeTheSizeOfTheMoment = {
    "TDazTrackBar", "Align",
    "turning a track bar exchanges its width and height as they are at that moment, and a parent aligns its controls "
    "only once it has a window"};

// A popup strip read from a form keeps the visibility and height the form
// gives the strip itself; its look's take over when it is attached to its
// drop-down, each time the popup is prepared.
TAllowed StripKeepsItsOwn(const char* className, const char* setting) {
  return {className, setting,
          "a strip read from a form keeps its own visibility and height; its look's take over when the popup "
          "attaches it"};
}

const TAllowList kOtherRoadsAllowed = Joined(
    Joined(kSpinViews, SpinRangeOnLoading("TZezSpinEdit")),
    {FlatComboShowsItsLoadedColour("TZezComboBox"),
     kAutomaticClock,
     kDefaultColourLeftOut,
     {"TDazMemoDropDown", "Prefix", "the memo's first line becomes the whole edit text, without prefix and suffix"},
     {"TDazMemoDropDown", "Suffix", "the memo's first line becomes the whole edit text, without prefix and suffix"},
     kButtonLookFontNotCopied,
     {"TDazTrackBar", "Orientation",
      "a turned track bar exchanges its width and height unless it is loading: a form names its size itself"},
     {"TZezSpinButton", "Direction",
      "a change of direction sets the spin button's width (side by side 20, upright 15) unless it is loading: a "
      "form names its width itself"},
     StripKeepsItsOwn("TDazHeader", "Appearance.Visible"),
     StripKeepsItsOwn("TDazHeader", "Appearance.Height"),
     StripKeepsItsOwn("TDazFooter", "Appearance.Visible"),
     StripKeepsItsOwn("TDazFooter", "Appearance.Height")});

// A program sets its settings in an order of its own; a form stream writes
// the state they leave and reads it in the order of the tables.
const TAllowList kStreamOrderAllowed =
    Joined(Joined(Joined(kOtherRoadsAllowed, TrackBarTextFollowsThePosition("TDazTrackBarDropDown")),
                  TimePickerTextFollowsTheTime("TDazTimePickerDropDown")),
           {HexTypeFormatsLaterTexts("TDazMemoDropDown"), kEditHeight});

std::vector<std::string> MultiColumnCopies() {
  std::vector<std::string> paths = kDropDownCopies;
  paths.insert(paths.end(), {"CaseSensitive", "DropDownAutoWidth", "DropDownRowHeight", "LineColor", "FixedLineColor",
                             "ColumnSizing", "ColumnSizeWithDropDown", "Columns", "HeaderColor", "HeaderColorTo",
                             "HeaderHeight", "HeaderFont", "LookupColumn", "SelectionTextColor", "Items", "ItemIndex"});
  return paths;
}

const TAssignCopiesList kAssignCopies = {
    {"TDazColorPickerDropDown", kDropDownCopies},     {"TDazTrackBarDropDown", kDropDownCopies},
    {"TDazCalculatorDropdown", kDropDownCopies},      {"TDazDetailDropDown", kDropDownCopies},
    {"TDazImagePickerDropDown", kDropDownCopies},     {"TDazTimePickerDropDown", kDropDownCopies},
    {"TDazMultiColumnDropDown", MultiColumnCopies()}, {"TDazMemoDropDown", kDropDownCopies}};
const TAllowList kWindowTimingAllowed =
    Joined(kSpinViews, {kEditAutoSize, kEditBorderHeight, kEditHeight, kFontBeforeParent, kParentFontBeforeParent,
                        FlatComboTakesOnlyAPresentParentsColour("TZezComboBox"), kAutomaticClock,
                        kSizedStylesMeasureTheClockWhenSet, kTurnedBarsExchangeTheSizeOfTheMoment,
                        kHiddenControlsAreNotAligned, kParentColorBeforeParent});
const TAllowList kKeptPicturesAllowed =
    Joined(kSpinViews, {kEditHeight, kEditBorderHeight, MinimumHeightAtSizeChanges("TZezSpinEdit"),
                        MinimumHeightAtSizeChanges("TZezEditBtn"), MinimumHeightAtSizeChanges("TZezUnitEditBtn"),
                        kAutomaticClock, kSizedStylesMeasureTheClockWhenSet, kTurnedBarsExchangeTheSizeOfTheMoment,
                        kHiddenControlsAreNotAligned, kParentWithoutColour});

class ControlRelations : public testing::TestWithParam<TSubject> {
 protected:
  TTestDriver Driver;
};

TEST_P(ControlRelations, OtherRoadsGiveOneStateAndOnePicture) {
  EXPECT_EQ(CheckOtherRoads(GetParam(), Driver, kOtherRoadsAllowed, kAssignCopies), "");
}

TEST_P(ControlRelations, SettingsBeforeTheWindowEqualSettingsAfterIt) {
  EXPECT_EQ(CheckWindowTiming(GetParam(), Driver, kWindowTimingAllowed), "");
}

TEST_P(ControlRelations, APictureDrawnBeforeAChangeEqualsAFreshOne) {
  EXPECT_EQ(CheckKeptPictures(GetParam(), Driver, kKeptPicturesAllowed), "");
}

TEST_P(ControlRelations, AFreedPartnerLeavesTheControlAsUnlinkingItDoes) {
  EXPECT_EQ(CheckFreedPartners(GetParam(), Driver, ControlPartners(), kOtherRoadsAllowed), "");
}

TEST_P(ControlRelations, SettingsInTheProgramsOrderComeBackThroughAFormStream) {
  EXPECT_EQ(CheckStreamOrder(GetParam(), Driver, kStreamOrderAllowed), "");
}

INSTANTIATE_TEST_SUITE_P(Controls, ControlRelations, testing::ValuesIn(Subjects()),
                         [](const auto& info) { return info.param.ClassName; });

}  // namespace
