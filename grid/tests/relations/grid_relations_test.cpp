// The relations every control of the grid library placed on forms keeps,
// over generated recipes of its published settings: other roads (setters,
// form streams, Assign), window timing and kept pictures. The classes are the
// ones the grid unit registers for form descriptions, made through the
// registry, and the grid's controls placed on forms beside them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "controls/tests/relations/combo_rules.h"
#include "controls/tests/relations/drop_down_copies.h"
#include "controls/tests/relations/edit_rules.h"
#include "controls/tests/relations/stream_order_rules.h"
#include "grid/buttons/grid_button.h"
#include "grid/control/core/grid_control.h"
#include "grid/dropdown/custom_grid_drop_down.h"
#include "grid/options/cell_checker.h"
#include "grid/workbook/grid_workbook.h"
#include "platform/rtl/class_registry.h"
#include "rendering/html/picture_container.h"
#include "platform/tests/relations/component_relations.h"
#include "platform/tests/relations/control_rules.h"
#include "platform/ui/controls/dates/date_time_picker.h"
#include "platform/ui/controls/ranges/scroll_bar.h"

namespace {

using namespace relations;

// A picker starts at the time it is made, which moves on between roads: the
// pickers are made at one moment of a fixed day. (The time drop-down starts
// at midnight.)
void StartAtOneMoment(TControl& control) {
  if (!dynamic_cast<TDateTimePicker*>(&control)) return;
  for (const auto& [name, value] : {std::pair{u"Date", 45352.0L}, std::pair{u"Time", 0.5L}})
    if (const TPropInfo* info = GetPropInfo(control, name); info && info->Kind == tkFloat && info->HasSetter())
      info->SetFloat(control, value);
}

// Made through the registry; the grid's editors and companions, which take
// their grid from their owner, owned by a grid of their own that stays off
// the form.
TSubject Registered(const std::string& className) {
  return {className,
          [className](TComponent* owner) {
            TPersistentClass registered = GetClass(Utf8ToString(className));
            assert(registered);
            if (className != "TRevUvarorEvur") owner = new TRevUvarorEvur(owner);
            auto* control = dynamic_cast<TControl*>(registered->Create(owner));
            StartAtOneMoment(*control);
            return control;
          },
          nullptr};
}

std::vector<TSubject> Subjects() {
  std::vector<TSubject> subjects;
  for (const char* className : {"TRevUvarorEvur",
                                "TDropList",
                                "TArrowWindow",
                                "TGridCombo",
                                "TGridSpin",
                                "TGridTransEdit",
                                "TGridTransCombo",
                                "TGridCheckBox",
                                "TGridEditBtn",
                                "TGridDateTimePicker",
                                "TGridUnitEditBtn",
                                "TGridTrackbarDropDown",
                                "TGridMemoDropDown",
                                "TGridCalculatorDropDown",
                                "TGridTimepickerDropDown",
                                "TGridDetailPickerDropDown",
                                "TGridGridDropDown",
                                "TGridColorDropDown",
                                "TGridImageDropDown",
                                "TGridButton",
                                "TGridDatePicker",
                                "THeaderDragButton",
                                "TControlEdit",
                                "TControlCombo",
                                "TScrollBar",
                                "TDazRichEdit",
                                "TFooterPanel",
                                "TSearchPanel"})
    subjects.push_back(Registered(className));
  subjects.push_back(SubjectOf<TDazGridWorkbook>("TDazGridWorkbook"));
  subjects.push_back(SubjectOf<TCustomDazGridDropDown>("TCustomDazGridDropDown"));
  subjects.push_back(SubjectOf<TDazGridButton>("TDazGridButton"));
  return subjects;
}

// The classes that host grids take seconds a case: they run only when the
// number of cases is given (scripts/relations.sh).
bool Heavy(const std::string& className) {
  return className == "TRevUvarorEvur" || className == "TCustomDazGridDropDown" || className == "TDazGridWorkbook" ||
         className == "TGridGridDropDown" || className == "TGridDetailPickerDropDown";
}

const TAllowList kSpinViews = SpinValueViews("TGridSpin");
const TAllowed kThemedStyle = {"TRevUvarorEvur", "ControlLook.ControlStyle",
                               "loading makes a themed control style classic where visual styles are off"};

const TAllowed kFooterStripHeight = {
    "TRevUvarorEvur", "FloatingFooter.Visible",
    "the footer strip is as high as the footer when its window is made while the footer shows, one pixel lower when "
    "the footer is shown afterwards"};

const TAllowList kOtherRoadsAllowed = Joined(
    Joined(kSpinViews, SpinRangeOnLoading("TGridSpin")),
    {kThemedStyle,
     kDefaultColourLeftOut,
     FlatComboShowsItsLoadedColour("TControlCombo"),
     FlatComboShowsItsLoadedColour("TGridCombo"),
     {"TRevUvarorEvur", "AutoSize",
      "switched on, automatic sizing pads the columns by 10 pixels; at the end of loading it gives them 4"},
     {"TRevUvarorEvur", "Look",
      "a look that follows no style preset sets its colours only outside loading: read from a form, the colours "
      "are the ones the form names"},
     {"TRevUvarorEvur", "ColumnSize.StretchColumn",
      "naming the stretch column only stores it: set after stretching went on, the column stretched stays the one "
      "named then, while a grid read from a form names it before it is sized and stretched"},
     {"TRevUvarorEvur", "ColumnSize.SynchWithGrid",
      "the column widths the grid's width scales are recorded only when loading ends: a grid set up by its setters "
      "has none and keeps its widths when sized, one read from a form scales them from its width at the end of "
      "loading"},
     {"TRevUvarorEvur", "FixedRows",
      "with FixedRowAlways a grid whose class library keeps no fixed row reads one fixed row, and a form stream writes "
      "the count as it reads: the default one is left out, so that a grid read from the stream keeps its first row "
      "fixed and its current cell below it",
      0},
     {"TRevUvarorEvur", "FixedCols",
      "with FixedColAlways a grid whose class library keeps no fixed column reads one fixed column, and a form stream "
      "writes the count as it reads: the default one is left out, so that a grid read from the stream keeps its first "
      "column fixed",
      0},
     {"TRevUvarorEvur", "DefaultRowHeight",
      "a form stream leaves out a default row height equal to its declared default: set after a fixed row height it "
      "gives every row, the fixed ones too, that height, while a grid read from the form gives the fixed rows the "
      "fixed row height it names",
      22},
     {"TRevUvarorEvur", "FloatingFooter.Visible",
      "the footer strip is as high as the footer when its window is made while the footer shows, one pixel lower when "
      "the footer is shown afterwards: switching stretching on in a grid with a parent measures its client width and "
      "so makes its window, while a grid read from a form stretches and makes its window once the footer shows",
      1},
     {"TDazGridWorkbook", "Visible",
      "writing the active sheet reads the grid, which makes the window of a workbook with a parent outside loading, "
      "and "
      "alignment places shown controls only: aligned by its setters while shown the workbook keeps that place when "
      "hidden, while one read hidden from a form keeps its own bounds until it is shown",
      0},
     {"TGridMemoDropDown", "Prefix", "the memo's first line becomes the whole edit text, without prefix and suffix"},
     {"TGridMemoDropDown", "Suffix", "the memo's first line becomes the whole edit text, without prefix and suffix"},
     kButtonLookFontNotCopied});

// A program sets its settings in an order of its own; the form stream writes
// the state they leave and reads it in the order of the tables. Looks are
// set here too: a look read from the stream sets only what reading leaves
// to it, and the colours written after it come back.
const TAllowList kStreamOrderAllowed = Joined(
    Joined(Joined(Without(kOtherRoadsAllowed, "TRevUvarorEvur", "Look"),
                  TrackBarTextFollowsThePosition("TGridTrackbarDropDown")),
           TimePickerTextFollowsTheTime("TGridTimepickerDropDown")),
    {HexTypeFormatsLaterTexts("TGridMemoDropDown"),
     kEditHeight,
     TimeFormatOfTheTimeKind("TGridDateTimePicker"),
     {"TRevUvarorEvur", "AutoThemeAdapt",
      "a grid that follows the colour scheme takes the scheme's colours when loading ends: colours given after the "
      "switch give way to the scheme's once the grid is read"},
     {"TDazGridButton", "AutoThemeAdapt",
      "a button that follows the colour scheme takes the scheme's colours when loading ends: colours given after the "
      "switch give way to the scheme's once the button is read"},
     {"TRevUvarorEvur", "FixedRowHeight",
      "a default row height gives every row its height, the fixed rows too, and leaves the fixed row height as it "
      "was: a program that sets the default height after the fixed one has fixed rows of the default height and a "
      "fixed row height of another, one that sets it before has fixed rows of the fixed height; a form, which names "
      "the fixed height before the default one, gives the first"},
     {"TScrollBar", "Kind",
      "a bar turned to vertical lies along its kind, also when a form turns it: a form names the size before the "
      "kind, so a vertical bar a program made wider than high comes back turned",
      sbVertical}});

const TAllowed kStretchColumnBeyondTheColumns = {
    "TRevUvarorEvur", "ColumnSize.StretchColumn",
    "a changed row or column count stretches the stretch column only when the grid has a parent, and stretching a "
    "column beyond the last one raises \"Stretch column index out of range\""};

const TAllowList kWindowTimingAllowed =
    Joined(kSpinViews, {kEditAutoSize, kEditBorderHeight, kEditHeight, kFontBeforeParent, kParentFontBeforeParent,
                        FlatComboTakesOnlyAPresentParentsColour("TControlCombo"),
                        FlatComboTakesOnlyAPresentParentsColour("TGridCombo"), kFooterStripHeight,
                        kHiddenControlsAreNotAligned, kParentColorBeforeParent, kStretchColumnBeyondTheColumns});

const TAllowList kKeptPicturesAllowed = Joined(
    kSpinViews, {kEditHeight,
                 kEditBorderHeight,
                 kFooterStripHeight,
                 kHiddenControlsAreNotAligned,
                 kParentWithoutColour,
                 MinimumHeightAtSizeChanges("TGridEditBtn"),
                 MinimumHeightAtSizeChanges("TGridUnitEditBtn"),
                 {"TRevUvarorEvur", "Ctl3D",
                  "the border frame's inner line is drawn one pixel inside the window's edge, which a single-line "
                  "border leaves in the client area: the cells painted there cover it until the frame is drawn "
                  "again, so what shows depends on whether the frame or the cells were drawn last",
                  0}});

// A grid copies its font, its option objects, its dimensions and sizes, its
// options and the active cell's look; its place, its look preset and its
// control look stay.
const std::vector<std::string> kGridCopies = {"Font",
                                              "ActiveCellColor",
                                              "ActiveCellColorTo",
                                              "ActiveCellFont",
                                              "ActiveCellShow",
                                              "Align",
                                              "FilterDropDown",
                                              "AnchorHint",
                                              "AutoNumAlign",
                                              "AutoThemeAdapt",
                                              "AutoFilterUpdate",
                                              "MouseActions",
                                              "Navigation",
                                              "Grouping",
                                              "SearchFooter",
                                              "PrintSettings",
                                              "Filter",
                                              "HTMLSettings",
                                              "Bands",
                                              "CellNode",
                                              "SortSettings",
                                              "DragScrollOptions",
                                              "DragDropSettings",
                                              "ProgressAppearance",
                                              "ColumnSize",
                                              "SyncGrid",
                                              "FocusHelper",
                                              "OfficeHint",
                                              "FixedRowAlways",
                                              "ColCount",
                                              "RowCount",
                                              "FixedRows",
                                              "FixedCols",
                                              "DefaultColWidth",
                                              "DefaultRowHeight",
                                              "FixedRowHeight",
                                              "FixedColWidth",
                                              "InvalidEntryTitle",
                                              "InvalidEntryIcon",
                                              "InvalidEntryText",
                                              "Options"};

// The sort settings' copy leaves the case rule and the displayed-text rule,
// the print settings' copy leaves the fixed cells' always printing, the
// grouping's copy its summary switch and its lines' colours and widths, the
// filter drop-down's copy its automatic size, the search footer's copy its
// automatic search, its fixed-cell search and its theme following, the
// navigation's copy its scroll keeping on sort, the mouse actions' copy the
// double-click-only editing, the hotmail row selection and the fixed row
// sizing, the HTML settings' copy the cell pictures' export.
const std::vector<std::string> kGridSettingsLeave = {
    "SortSettings.IgnoreCase",        "SortSettings.SortOnVirtualCells",
    "PrintSettings.FixedCellsAlways", "Grouping.Summary",
    "Grouping.HeaderLineColor",       "Grouping.HeaderLineWidth",
    "Grouping.SummaryLineColor",      "Grouping.SummaryLineWidth",
    "FilterDropDown.AutoSize",        "SearchFooter.AutoSearch",
    "SearchFooter.SearchFixedCells",  "SearchFooter.AutoThemeAdapt",
    "Navigation.KeepScrollOnSort",    "MouseActions.EditOnDblClickOnly",
    "MouseActions.HotmailRowSelect",  "MouseActions.SizeFixedRow",
    "HTMLSettings.ExportImages"};

const TAssignCopiesList kAssignCopies = {{"TRevUvarorEvur", kGridCopies, kGridSettingsLeave},
                                         {"TGridTrackbarDropDown", kDropDownCopies},
                                         {"TGridMemoDropDown", kDropDownCopies},
                                         {"TGridCalculatorDropDown", kDropDownCopies},
                                         {"TGridTimepickerDropDown", kDropDownCopies},
                                         {"TGridDetailPickerDropDown", kDropDownCopies},
                                         {"TGridGridDropDown", kDropDownCopies},
                                         {"TGridColorDropDown", kDropDownCopies},
                                         {"TGridImageDropDown", kDropDownCopies},
                                         {"TCustomDazGridDropDown", kDropDownCopies}};

class GridRelations : public testing::TestWithParam<TSubject> {
 protected:
  // Without a number of cases given, one case per class and relation: each
  // costs about half a second.
  void SetUp() override {
    if (std::getenv("VLM_RELATIONS_CASES")) return;
    if (Heavy(GetParam().ClassName)) GTEST_SKIP() << "a class hosting grids: run with VLM_RELATIONS_CASES set";
    setenv("VLM_RELATIONS_CASES", "1", 0);
    FCasesSetHere = true;
  }
  void TearDown() override {
    if (FCasesSetHere) unsetenv("VLM_RELATIONS_CASES");
  }
  TTestDriver Driver;

 private:
  bool FCasesSetHere = false;
};

TEST_P(GridRelations, OtherRoadsGiveOneStateAndOnePicture) {
  EXPECT_EQ(CheckOtherRoads(GetParam(), Driver, kOtherRoadsAllowed, kAssignCopies), "");
}

TEST_P(GridRelations, SettingsBeforeTheWindowEqualSettingsAfterIt) {
  EXPECT_EQ(CheckWindowTiming(GetParam(), Driver, kWindowTimingAllowed), "");
}

TEST_P(GridRelations, APictureDrawnBeforeAChangeEqualsAFreshOne) {
  EXPECT_EQ(CheckKeptPictures(GetParam(), Driver, kKeptPicturesAllowed), "");
}

std::vector<TPartnerMaker> GridPartners() {
  std::vector<TPartnerMaker> makers = ControlPartners();
  makers.push_back([](TComponent& owner, TComponent&) -> TComponent* { return new TRevUvarorEvurCheck(&owner); });
  makers.push_back([](TComponent& owner, TComponent&) -> TComponent* { return new TPictureContainer(&owner); });
  // Companions link to a grid.
  makers.push_back([](TComponent& owner, TComponent&) -> TComponent* { return new TRevUvarorEvur(&owner); });
  return makers;
}

TEST_P(GridRelations, AFreedPartnerLeavesTheControlAsUnlinkingItDoes) {
  EXPECT_EQ(CheckFreedPartners(GetParam(), Driver, GridPartners(), kOtherRoadsAllowed), "");
}

TEST_P(GridRelations, SettingsInTheProgramsOrderComeBackThroughAFormStream) {
  EXPECT_EQ(CheckStreamOrder(GetParam(), Driver, kStreamOrderAllowed), "");
}

INSTANTIATE_TEST_SUITE_P(Grid, GridRelations, testing::ValuesIn(Subjects()),
                         [](const auto& info) { return info.param.ClassName; });

// A look that follows a style preset sets what it does not publish (the
// selection style, the component style, the grid-line colours) on every road:
// a form stream that names only the look must give the picture the setter
// gives. The other looks set only published colours, and only outside
// loading: read from a form, the colours are the ones the form names.
class GridLookRelations : public testing::TestWithParam<TGridLook> {
 protected:
  TTestDriver Driver;
};

TEST_P(GridLookRelations, APresetLookGivesOneStateAndOnePictureOnEveryRoad) {
  TSetting look;
  look.Path = "Look", look.Kind = tkEnumeration, look.Ord = GetParam();
  EXPECT_EQ(OtherRoadsDiffer(Registered("TRevUvarorEvur"), Driver, {kThemedStyle}, kAssignCopies, {look}), "");
}

INSTANTIATE_TEST_SUITE_P(Looks, GridLookRelations, testing::Values(glVista, glWin7, glOffice2007),
                         [](const auto& info) {
                           String name;
                           TRevUvarorEvur::LookName(info.param, name);
                           return StringToUtf8(name);
                         });

}  // namespace
