// Every class the grid unit registers for form descriptions, the grid
// drop-down and the grid's glyph button keep their published settings through
// a form stream: each is made through its class reference (the editors with
// a grid as owner), each property its class publishes is set to another
// value, the object is written and read into a fresh one, and every property
// must come back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "grid/buttons/grid_button.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_unit.h"
#include "grid/dropdown/custom_grid_drop_down.h"
#include "grid/options/control_look.h"
#include "grid/options/navigation.h"
#include "grid/options/sort_settings.h"
#include "grid/settings/print_settings.h"
#include "platform/rtl/class_registry.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/streaming/text_form.h"
#include "platform/tests/streaming/published_round_trip.h"
#include "platform/tests/ui/control_test_support.h"

namespace {

using namespace published_round_trip;

struct TRegisteredClass {
  std::u16string ClassName;
  // The published properties the class must list.
  std::vector<std::u16string> Published;
  // Properties whose writes are ignored on purpose.
  std::vector<std::string> ReadOnly;
  // Properties left alone (the reason stands at the class's entry): views of
  // another property, limits and modes that override other settings.
  TSkipped Views;
  // Owned settings a style preset recolours at construction: they keep their
  // own class's defaults.
  TSkipped Restyled;
  // For a class the unit does not register: its class reference.
  TPersistentClass Unregistered = nullptr;
};

void PrintTo(const TRegisteredClass& value, std::ostream* os) { *os << StringToUtf8(value.ClassName); }

// What every control publishes.
const std::vector<std::u16string> kBounds = {u"Left", u"Top", u"Width", u"Height", u"Cursor", u"Hint", u"Tag"};

std::vector<std::u16string> Published(std::initializer_list<std::u16string> own) {
  std::vector<std::u16string> names = kBounds;
  names.insert(names.end(), own);
  return names;
}

const std::vector<std::u16string> kGridPublished = Published(
    {// Taken over from the class library's string grid.
     u"Align", u"Anchors", u"BiDiMode", u"BorderStyle", u"Color", u"Ctl3D", u"DefaultColWidth", u"DefaultDrawing",
     u"DragCursor", u"DragMode", u"Enabled", u"FixedColor", u"Font", u"GridLineWidth", u"Options", u"ParentBiDiMode",
     u"ParentColor", u"ParentFont", u"ParentShowHint", u"PopupMenu", u"ShowHint", u"TabOrder", u"TabStop", u"Visible",
     // Option objects.
     u"Balloon", u"Bands", u"BackGround", u"CellNode", u"ColumnSize", u"ControlLook", u"DragDropSettings",
     u"DragScrollOptions", u"Filter", u"FilterDropDown", u"FloatingFooter", u"FocusHelper", u"Grouping",
     u"HTMLSettings", u"MouseActions", u"Navigation", u"OfficeHint", u"PrintSettings", u"ProgressAppearance",
     u"SearchFooter", u"ShowModified", u"SizeWhileTyping", u"SortSettings", u"SyncGrid",
     // Referenced components.
     u"CellChecker", u"FixedDropDownMenu", u"GridImages", u"PictureContainer",
     // Dimensions.
     u"ColCount", u"RowCount", u"FixedCols", u"FixedRows", u"FixedFooters", u"FixedRightCols", u"FixedColWidth",
     u"FixedRowHeight", u"DefaultRowHeight", u"FixedRowAlways", u"FixedColAlways",
     // Colours.
     u"ActiveCellColor", u"ActiveCellColorTo", u"BorderColor", u"DisabledFontColor", u"HighlightColor",
     u"HighlightTextColor", u"HintColor", u"ScrollColor", u"SelectionColor", u"SelectionColorTo",
     u"SelectionMirrorColor", u"SelectionMirrorColorTo", u"SelectionTextColor", u"URLColor",
     // Fonts and pictures.
     u"ActiveCellFont", u"FixedFont", u"RowIndicator",
     // Look.
     u"Look", u"Flat", u"FixedAsButtons", u"HideFocusRect", u"Hovering", u"HoverFixedCells", u"ActiveCellShow",
     u"AutoThemeAdapt", u"SelectionColorMixer", u"SelectionColorMixerFactor", u"SelectionRectangle",
     u"SelectionResizer", u"ShowSelection", u"ShowDesignHelper", u"VAlignment", u"DefaultAlignment", u"WordWrap",
     u"Multilinecells", u"EnableBlink", u"EnableHTML", u"EnhTextSize", u"AutoNumAlign", u"AutoSize", u"IntegralHeight",
     u"SizeWithForm",
     // Editing.
     u"DefaultEditor", u"EditWithTags", u"MaxEditLength", u"MaxComboLength", u"ValidChars", u"OemConvert",
     u"ExcelStyleDecimalSeparator", u"SelectionRTFKeep", u"Lookup", u"LookupCaseSensitive", u"LookupHistory",
     u"LookupItems", u"InvalidEntryTitle", u"InvalidEntryText", u"InvalidEntryIcon", u"FloatFormat",
     // Scrolling.
     u"ScrollBars", u"ScrollBarAlways", u"ScrollType", u"ScrollWidth", u"ScrollProportional", u"ScrollSynch",
     u"ScrollHints", u"EnableWheel", u"IntelliPan", u"IntelliZoom",
     // Hints, links, filtering, headers and the rest.
     u"HintShowCells", u"HintShowLargeText", u"HintShowSizing", u"HTMLHint", u"AnchorHint", u"UseInternalHintClass",
     u"URLShow", u"URLShowInText", u"URLFull", u"URLEdit", u"URLUnderlineOnHover", u"FilterActive",
     u"FilterDropDownAuto", u"FilterDropDownCheck", u"FilterDropDownClear", u"FilterDropDownRow",
     u"FilterNormalCellsOnly", u"AutoFilterUpdate", u"ColumnHeaders", u"RowHeaders", u"EnhRowColMove", u"Version"});

const std::vector<std::u16string> kComboPublished = Published({u"Items", u"ItemIndex", u"Style", u"Text", u"Font"});
const std::vector<std::u16string> kEditBtnPublished =
    Published({u"ButtonCaption", u"EditorEnabled", u"Text", u"Font", u"StopEditAfterClick"});
const std::vector<std::u16string> kDropDownPublished =
    Published({u"DropDownWidth", u"DropDownHeight", u"DropDownHeader", u"DropDownFooter", u"Text"});
// Owned looks that the drop-downs' style preset recolours.
const TSkipped kDropDownRestyled = {"DropDownHeader", "DropDownFooter", "ButtonAppearance"};

std::vector<TRegisteredClass> RegisteredClasses() {
  return {
      // The version text is the grid's own. A grid that follows the colour
      // scheme takes its colours from the scheme when it finishes loading,
      // not from the form: AutoThemeAdapt is left off. A grid that saves its
      // column widths writes them into a file or the registry when it goes,
      // and a stretched column takes whatever room is left, whatever width it
      // is given: ColumnSize.Save and ColumnSize.Stretch are left off too.
      {u"TRevUvarorEvur", kGridPublished, {"Version"}, {"AutoThemeAdapt", "ColumnSize.Save", "ColumnSize.Stretch"}, {}},
      // A list box's settings.
      {u"TDropList",
       Published({u"Style",          u"Align",          u"Anchors",     u"BiDiMode",    u"BorderStyle",
                  u"Color",          u"Constraints",    u"Ctl3D",       u"DragCursor",  u"DragMode",
                  u"Enabled",        u"ExtendedSelect", u"Font",        u"ItemHeight",  u"Items",
                  u"MultiSelect",    u"ParentBiDiMode", u"ParentColor", u"ParentCtl3D", u"ParentFont",
                  u"ParentShowHint", u"PopupMenu",      u"ShowHint",    u"Sorted",      u"TabOrder",
                  u"TabStop",        u"Visible"}),
       {},
       {},
       {}},
      // The arrows start lime and hidden.
      {u"TArrowWindow", {u"Color", u"Visible"}, {}, {}, {}},
      // Only owner-drawn styles take an item height.
      {u"TGridCombo", kComboPublished, {"ItemHeight"}, {}, {}},
      // The spin type picked is sptFloat: its value is the one written.
      {u"TGridSpin",
       Published({u"MinValue", u"MaxValue", u"Increment", u"SpinType", u"EditorEnabled"}),
       {},
       {"Value", "DateValue", "TimeValue"},
       {}},
      {u"TGridTransEdit", kBounds, {}, {}, {}},
      {u"TGridTransCombo", kBounds, {}, {}, {}},
      {u"TGridCheckBox", Published({u"Caption", u"Checked", u"State", u"AllowGrayed", u"Alignment"}), {}, {}, {}},
      {u"TGridEditBtn", kEditBtnPublished, {}, {}, {}},
      // The date limits refuse the dates around them: the pickers' own tests
      // stream them.
      {u"TGridDateTimePicker", {u"Date", u"Time", u"Kind"}, {"Version"}, {"MinDate", "MaxDate"}, {}},
      {u"TGridUnitEditBtn", Published({u"ButtonCaption", u"UnitID", u"Units", u"UnitSpace"}), {}, {}, {}},
      // A numeric edit takes no precision.
      {u"TGridTrackbarDropDown", kDropDownPublished, {"Version", "Precision"}, {}, kDropDownRestyled},
      {u"TGridMemoDropDown", kDropDownPublished, {"Version"}, {}, kDropDownRestyled},
      {u"TGridCalculatorDropDown",
       kDropDownPublished,
       {"Version"},
       {},
       {"DropDownHeader", "DropDownFooter", "ButtonAppearance", "CalcButtonAppearance"}},
      {u"TGridTimepickerDropDown",
       kDropDownPublished,
       {"Version"},
       {},
       {"DropDownHeader", "DropDownFooter", "ButtonAppearance", "WatchAppearance"}},
      {u"TGridDetailPickerDropDown", kDropDownPublished, {"Version"}, {}, kDropDownRestyled},
      {u"TGridGridDropDown", kDropDownPublished, {"Version"}, {}, kDropDownRestyled},
      {u"TGridColorDropDown", kDropDownPublished, {"Version"}, {}, kDropDownRestyled},
      {u"TGridImageDropDown", kDropDownPublished, {"Version"}, {}, kDropDownRestyled},
      {u"TGridButton", {u"Text"}, {}, {}, {}},
      // Text shows Date and is not written.
      {u"TGridDatePicker",
       {u"Text", u"Weeknumbers", u"ShowToday", u"ShowTodayCircle"},
       {"Version"},
       {"MinDate", "MaxDate", "Text"},
       {}},
      {u"THeaderDragButton", kBounds, {}, {}, {}},
      {u"TControlEdit", kBounds, {}, {}, {}},
      {u"TControlCombo", kComboPublished, {"ItemHeight"}, {}, {}},
      {u"TScrollBar",
       Published({u"Kind", u"Min", u"Max", u"Position", u"PageSize", u"SmallChange", u"LargeChange", u"Align",
                  u"Enabled", u"Visible", u"TabStop", u"TabOrder"}),
       {},
       {},
       {}},
      {u"TDazRichEdit",
       Published({u"Lines", u"HideSelection", u"PlainText", u"ReadOnly", u"Align", u"Font", u"Enabled", u"Visible"}),
       {},
       {},
       {}},
      {u"TFooterPanel", kBounds, {}, {}, {}},
      {u"TSearchPanel", kBounds, {}, {}, {}},
      // The grid editor's base, a drop-down that hosts a grid.
      {u"TCustomDazGridDropDown",
       Published({u"Columns",
                  u"Items",
                  u"UseItems",
                  u"ItemIndex",
                  u"LookupColumn",
                  u"LookupMethod",
                  u"Style",
                  u"Sorting",
                  u"RowSelect",
                  u"GridEditable",
                  u"ColumnSizing",
                  u"ColumnMoving",
                  u"RowSizing",
                  u"RowMoving",
                  u"AutoSizeColumns",
                  u"AutoShowDropDown",
                  u"HoverRow",
                  u"HoverRowColor",
                  u"HoverRowColorTo",
                  u"GridImages",
                  u"Bands",
                  u"Navigation",
                  u"MouseActions",
                  u"SearchFooter",
                  u"HeaderHeight",
                  u"HeaderColor",
                  u"HeaderColorTo",
                  u"HeaderFont",
                  u"LineColor",
                  u"FixedLineColor",
                  u"SelectionTextColor",
                  u"DropDownAutoWidth",
                  u"ColumnSizeWithDropDown",
                  u"DropDownRowHeight",
                  u"CaseSensitive",
                  u"DropDownHeight"}),
       {"Version"},
       {},
       kDropDownRestyled,
       ClassOf<TCustomDazGridDropDown>()},
      // The glyph button placed on forms beside grids.
      {u"TDazGridButton",
       Published({u"Caption",        u"Glyph",        u"GlyphHot",       u"GlyphDown",      u"GlyphDisabled",
                  u"Color",          u"ColorTo",      u"ColorHot",       u"ColorHotTo",     u"ColorDown",
                  u"ColorDownTo",    u"ColorChecked", u"ColorCheckedTo", u"BorderColor",    u"BorderDownColor",
                  u"BorderHotColor", u"Style",        u"GroupIndex",     u"Down",           u"AllowAllUp",
                  u"Flat",           u"Layout",       u"Margin",         u"Spacing",        u"Shaded",
                  u"ShowCaption",    u"Rounded",      u"DropDownButton", u"AutoThemeAdapt", u"AutoXPStyle",
                  u"DropDownMenu",   u"Action",       u"Anchors",        u"BiDiMode",       u"Enabled",
                  u"Font",           u"ParentFont",   u"PopupMenu",      u"ShowHint",       u"Visible"}),
       {},
       {},
       {},
       ClassOf<TDazGridButton>()},
  };
}

// Each class is made through the registry: the grid itself on the form, the
// companions and editors owned by a grid on the form and parented to it.
class RegisteredClassRoundTrip : public ControlTest, public ::testing::WithParamInterface<TRegisteredClass> {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    GridUnitStartup();
    Other = MakeForm<TForm>(nullptr);
    Other->SetBounds(100, 100, 400, 300);
  }
  void TearDown() override {
    delete Other;
    ControlTest::TearDown();
    GridUnitShutdown();
  }
  TPersistentClass Class() const {
    return GetParam().Unregistered ? GetParam().Unregistered : GetClass(GetParam().ClassName);
  }
  bool IsGrid() const { return GetParam().ClassName == u"TRevUvarorEvur"; }
  // A fresh instance on form, after a sibling so that its tab order can
  // change; a grid's companions and editors are owned by a grid on the form
  // and parented to it. Unplaced: owned only.
  TControl* Make(TForm* form, bool placed = true) {
    auto* sibling = new TCustomControl(form);
    sibling->SetBounds(0, 250, 40, 20);
    sibling->SetParent(form);
    TComponent* owner = form;
    TWinControl* parent = form;
    if (!IsGrid()) {
      auto* host = new TRevUvarorEvur(form);
      host->SetParent(form);
      owner = host;
      parent = host;
    }
    auto* control = dynamic_cast<TControl*>(Class()->Create(owner));
    EXPECT_NE(control, nullptr);
    if (placed) {
      control->SetBounds(10, 10, 120, 40);
      control->SetParent(parent);
    }
    return control;
  }
  TForm* Other = nullptr;
};

TEST_P(RegisteredClassRoundTrip, TheClassListsEveryPublishedProperty) {
  ASSERT_NE(Class(), nullptr);
  TControl* control = Make(Form);
  for (const std::u16string& name : GetParam().Published)
    EXPECT_NE(GetPropInfo(*control, name), nullptr) << StringToUtf8(name);
}

TEST_P(RegisteredClassRoundTrip, AFreshInstanceHoldsEveryDeclaredDefault) {
  ASSERT_NE(Class(), nullptr);
  TControl* control = Make(Form, false);
  EXPECT_EQ(DefaultsNotHeld(*control, GetParam().Restyled), std::vector<std::string>());
}

TEST_P(RegisteredClassRoundTrip, EveryPropertyComesBackThroughAFormStream) {
  ASSERT_NE(Class(), nullptr);
  TControl* source = Make(Form);
  std::vector<std::string> unchanged = ChangeEveryProperty(*source, GetParam().Views);
  std::erase_if(unchanged, [](const std::string& path) {
    const auto& readOnly = GetParam().ReadOnly;
    return std::find(readOnly.begin(), readOnly.end(), path) != readOnly.end();
  });
  EXPECT_EQ(unchanged, std::vector<std::string>()) << "setters that kept their value";

  TControl* target = Make(Other);
  CopyThroughStream(*source, *target);
  EXPECT_EQ(PropertyDifferences(*source, *target, GetParam().Views), std::vector<std::string>());
  EXPECT_EQ(StoredBytes(*source), StoredBytes(*target));
}

// A grid written by hand in the text form of a form description.
constexpr char kSectionGridDescription[] = R"(object dazSG_Sections: TRevUvarorEvur
  Left = 8
  Top = 12
  Width = 320
  Height = 160
  Hint = 'Sections'
  Anchors = [akLeft, akTop, akRight]
  Color = clInfoBk
  FixedColor = 15790320
  ParentFont = False
  Font.Height = -12
  Font.Name = 'Tahoma'
  Font.Style = [fsBold]
  TabStop = False
  Navigation.AdvanceOnEnter = True
  SortSettings.Show = True
  ColCount = 12
  RowCount = 40
  FixedCols = 0
  DefaultRowHeight = 20
  Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goColSizing]
  Flat = True
  Ctl3D = True
  FloatFormat = '%.3f'
  ControlLook.ControlStyle = csClassic
  ColumnHeaders.Strings = (
    'Section'
    'Length')
end
)";

void ReadDescription(const char* text, TComponent* instance) {
  ReadComponentFromText(text, *instance);
}

using GridDescription = ControlTest;

TEST_F(GridDescription, AHandWrittenDescriptionReadsIntoTheGridBuiltInCode) {
  auto* built = new TRevUvarorEvur(Form);
  built->SetParent(Form);
  built->SetBounds(8, 12, 320, 160);
  built->SetHint(u"Sections");
  built->SetAnchors(TAnchors{akLeft, akTop, akRight});
  built->SetColor(clInfoBk);
  built->SetFixedColor(TColor(15790320));
  built->Font()->SetHeight(-12);
  built->Font()->SetName(u"Tahoma");
  built->Font()->SetStyle(TFontStyles{fsBold});
  built->SetTabStop(false);
  built->Navigation()->SetAdvanceOnEnter(true);
  built->SortSettings()->SetShow(true);
  built->SetColCount(12);
  built->SetRowCount(40);
  built->SetFixedCols(0);
  built->SetDefaultRowHeight(20);
  TGridOptions options = built->Options();
  options.Include(goColSizing);
  built->SetOptions(options);
  built->SetFlat(true);
  built->SetCtl3D(true);
  built->SetFloatFormat(u"%.3f");
  built->ControlLook()->SetControlStyle(gridlook::csClassic);
  built->ColumnHeaders()->Add(u"Section");
  built->ColumnHeaders()->Add(u"Length");

  auto* described = new TRevUvarorEvur(Form);
  described->SetParent(Form);
  ReadDescription(kSectionGridDescription, described);
  EXPECT_EQ(described->Name(), u"dazSG_Sections");
  EXPECT_EQ(described->Cells(1, 0), u"Length");
  EXPECT_TRUE(described->Flat());
  EXPECT_TRUE(described->Ctl3D());
  // Only the place in the form's tab order tells them apart.
  EXPECT_EQ(PropertyDifferences(*built, *described), std::vector<std::string>{"TabOrder: 0 != 1"});
}

// A look resets the fixed gradients, the border and the scroll type; the
// values set after it come back.
TEST_F(GridDescription, SettingsALookResetsComeBackThroughAFormStream) {
  TRevUvarorEvur source(nullptr), target(nullptr);
  source.SetLook(glListView);
  source.ControlLook()->SetFixedGradientFrom(0x00FF00);
  source.ControlLook()->SetFixedGradientTo(0xFFFFFF);
  source.SortSettings()->SetHeaderColor(0x0000FF);
  source.SetBorderColor(0x123456);
  source.SetScrollType(ssFlat);
  CopyThroughStream(source, target);
  EXPECT_EQ(target.Look(), glListView);
  EXPECT_EQ(target.ControlLook()->FixedGradientFrom(), TColor(0x00FF00));
  EXPECT_EQ(target.ControlLook()->FixedGradientTo(), TColor(0xFFFFFF));
  EXPECT_EQ(target.SortSettings()->HeaderColor(), TColor(0x0000FF));
  EXPECT_EQ(target.BorderColor(), TColor(0x123456));
  EXPECT_EQ(target.ScrollType(), ssFlat);
}

// The sort row may be any fixed row: one below the first comes back, although
// the sort settings are read before the grid's number of fixed rows.
TEST_F(GridDescription, ASortRowBelowTheFirstFixedRowComesBackThroughAFormStream) {
  TRevUvarorEvur source(nullptr), target(nullptr);
  source.SetFixedRows(2);
  source.SortSettings()->SetRow(1);
  CopyThroughStream(source, target);
  EXPECT_EQ(target.FixedRows(), 2);
  EXPECT_EQ(target.SortSettings()->Row(), 1);
}

// A setting that another one changes, set back afterwards to its declared
// default: advance on Enter turned off after the automatic advance turned it
// on, colours a preset look changed set back to their defaults, and the
// system scroll bars given back after the thin scroll type took them away,
// and a fixed column width given after the default width.
TEST_F(GridDescription, ASettingSetBackAfterAnotherChangedItComesBackThroughAFormStream) {
  TRevUvarorEvur source(nullptr), target(nullptr);
  source.Navigation()->SetAdvanceAuto(true);
  source.Navigation()->SetAdvanceOnEnter(false);
  source.SetLook(glVista);
  source.SetActiveCellColor(0x808080);
  source.SetSelectionColor(0xEACAB6);
  source.SetSelectionTextColor(clBlack);
  source.SetScrollType(ssMetro);
  source.SetScrollBars(ssBoth);
  source.SetDefaultColWidth(63);
  source.SetFixedColWidth(64);
  CopyThroughStream(source, target);
  EXPECT_TRUE(target.Navigation()->AdvanceAuto());
  EXPECT_FALSE(target.Navigation()->AdvanceOnEnter());
  EXPECT_EQ(target.Look(), glVista);
  EXPECT_EQ(target.ActiveCellColor(), TColor(0x808080));
  EXPECT_EQ(target.SelectionColor(), TColor(0xEACAB6));
  EXPECT_EQ(target.SelectionTextColor(), TColor(clBlack));
  EXPECT_EQ(target.ScrollType(), ssMetro);
  EXPECT_EQ(target.ScrollBars(), ssBoth);
  EXPECT_EQ(target.DefaultColWidth(), 63);
  EXPECT_EQ(target.ColWidths(0), 64);
  EXPECT_EQ(target.ColWidths(1), 63);
}

// Texts that start other than empty (the number format, the page number
// separator, the printed date's format) come back emptied, and as they start,
// through a form stream.
struct TEmptiedText {
  const char* Name;
  std::function<const String&(TRevUvarorEvur&)> Get;
  std::function<void(TRevUvarorEvur&, const String&)> Set;
};

TEST_F(GridDescription, EmptiedTextsComeBackEmptyThroughAFormStream) {
  const TEmptiedText texts[] = {
      {"FloatFormat", &TRevUvarorEvur::FloatFormat, &TRevUvarorEvur::SetFloatFormat},
      {"PrintSettings.PageNumSep", [](TRevUvarorEvur& g) -> const String& { return g.PrintSettings()->PageNumSep(); },
       [](TRevUvarorEvur& g, const String& v) { g.PrintSettings()->SetPageNumSep(v); }},
      {"PrintSettings.DateFormat", [](TRevUvarorEvur& g) -> const String& { return g.PrintSettings()->DateFormat(); },
       [](TRevUvarorEvur& g, const String& v) { g.PrintSettings()->SetDateFormat(v); }}};
  for (const TEmptiedText& text : texts) {
    TRevUvarorEvur fresh(nullptr);
    const String initial = text.Get(fresh);
    for (const String& value : {String(), initial, String(u"x")}) {
      TRevUvarorEvur source(nullptr), target(nullptr);
      text.Set(source, value);
      CopyThroughStream(source, target);
      EXPECT_EQ(text.Get(target), value) << text.Name << " '" << StringToUtf8(value) << "'";
    }
  }
}

// A look read from a form description leaves the grid as setting it in code
// does: its published settings and what the look sets without publishing it
// (the selection style, the component style, the grid lines). A look that
// follows a style preset sets all that from a text description that names
// only the look; the colours of the other looks are stored with them, as the
// binary road shows.
class GridLookDescription : public ControlTest, public ::testing::WithParamInterface<TGridLook> {
 protected:
  static std::vector<std::string> LookDifferences(TRevUvarorEvur& expected, TRevUvarorEvur& actual) {
    // Loading makes a themed control style classic without visual styles.
    std::vector<std::string> differences = PropertyDifferences(expected, actual, {"ControlLook.ControlStyle"});
    auto compare = [&](const char* name, int64_t a, int64_t b) {
      if (a != b) differences.push_back(std::string(name) + ": " + std::to_string(a) + " != " + std::to_string(b));
    };
    compare("SelectionStyle", expected.SelectionStyle(), actual.SelectionStyle());
    compare("ComponentStyle", expected.ComponentStyle(), actual.ComponentStyle());
    compare("GridLineColor", expected.GridLineColor(), actual.GridLineColor());
    compare("GridFixedLineColor", expected.GridFixedLineColor(), actual.GridFixedLineColor());
    return differences;
  }
};

TEST_P(GridLookDescription, ALookReadFromAFormStreamSetsWhatTheSetterSets) {
  const TGridLook look = GetParam();
  TRevUvarorEvur set(nullptr), binary(nullptr), text(nullptr);
  set.SetLook(look);
  CopyThroughStream(set, binary);
  EXPECT_EQ(LookDifferences(set, binary), std::vector<std::string>()) << "binary";
  if (look != glVista && look != glWin7 && look != glOffice2007) return;
  String name;
  set.LookName(look, name);
  ReadDescription(("object LookGrid: TRevUvarorEvur\n  Look = " + StringToUtf8(name) + "\nend\n").c_str(), &text);
  EXPECT_EQ(LookDifferences(set, text), std::vector<std::string>()) << "text";
}

INSTANTIATE_TEST_SUITE_P(Looks, GridLookDescription,
                         ::testing::Values(glStandard, glSoft, glClassic, glZUV, glListView, glVista, glWin7,
                                           glOffice2007),
                         [](const auto& info) {
                           String name;
                           TRevUvarorEvur::LookName(info.param, name);
                           return StringToUtf8(name);
                         });

// The list's navigation moves Home and End to the first and last row; set
// back to the columns it comes back so.
TEST_F(GridDescription, TheGridDropDownsHomeAndEndKeysComeBackThroughAFormStream) {
  TCustomDazGridDropDown source(nullptr), target(nullptr);
  EXPECT_EQ(source.Navigation()->HomeEndKey(), heFirstLastRow);
  source.Navigation()->SetHomeEndKey(heFirstLastColumn);
  CopyThroughStream(source, target);
  EXPECT_EQ(target.Navigation()->HomeEndKey(), heFirstLastColumn);
}

INSTANTIATE_TEST_SUITE_P(GridUnit, RegisteredClassRoundTrip, ::testing::ValuesIn(RegisteredClasses()),
                         [](const auto& info) { return StringToUtf8(info.param.ClassName); });

}  // namespace
