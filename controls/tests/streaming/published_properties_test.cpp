// Every control of this library placed on forms keeps its published settings
// through a form stream: each property its class publishes is set to another
// value, the control is written and read into a fresh one on the same form,
// and every property must come back.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/combo/custom_combo.h"
#include "controls/dropdown/calculator/calculator_drop_down.h"
#include "controls/dropdown/colorpicker/daz_color_picker_drop_down.h"
#include "controls/dropdown/detail/daz_detail_drop_down.h"
#include "controls/dropdown/imagepicker/daz_image_picker_drop_down.h"
#include "controls/dropdown/multicolumn/multi_column_drop_down.h"
#include "controls/dropdown/popup/drop_down_edit_button.h"
#include "controls/dropdown/popup/popup_strips.h"
#include "controls/dropdown/timepicker/daz_time_picker_drop_down.h"
#include "controls/dropdown/editors/memo_drop_down.h"
#include "controls/dropdown/editors/track_bar_drop_down.h"
#include "controls/editbutton/daz_speed_button.h"
#include "controls/editbutton/edit_btn.h"
#include "controls/editbutton/edit_button.h"
#include "controls/editbutton/unit_edit_btn.h"
#include "controls/spin/spin_button.h"
#include "controls/spin/spin_edit.h"
#include "controls/trackbar/custom_track_bar.h"
#include "controls/watch/daz_watch.h"
#include "platform/tests/streaming/published_round_trip.h"
#include "platform/tests/support/middle_east_scope.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/windowing/window.h"

namespace {

using namespace published_round_trip;

// One row of the table behind the three parameterised tests. Published feeds the lookup test,
// Restyled the test of defaults, and ReadOnly and Views the stream test. Rows are filled by
// position, and Views and Restyled share a type, so exchanging those two members or their braces
// would still compile while skipping the wrong names in both tests.
struct TStreamedControl {
  std::string ClassName;
  // Place passes a form as owner. The two tests that keep the control in a unique_ptr pass
  // nullptr, since an owner besides the pointer would leave two parties to delete it.
  std::function<TControl*(TComponent* owner)> Create;
  // The published properties the class must list.
  std::vector<std::u16string> Published;
  // Properties whose writes are ignored on purpose.
  std::vector<std::string> ReadOnly;
  // Views of another property, left alone.
  TSkipped Views;
  // Owned settings a style preset recolours at construction: they keep their
  // own class's defaults.
  TSkipped Restyled;
};

// Hides the concrete class behind one signature, so that the table can hold controls of different
// classes. T needs a constructor that takes the owner and must derive from TControl, because the
// lambda returns the new object through that base.
template <class T>
std::function<TControl*(TComponent*)> Maker() {
  return [](TComponent* owner) -> TControl* { return new T(owner); };
}

// These names are only looked up in the class, one at a time, so their order carries no meaning
// and a misspelt one fails the lookup. Left, Top, Width, Height and Tag, which come last here, are
// absent from the combo box list; such a gap narrows the lookup but not the stream test, whose
// helpers are not given the list.
const std::vector<std::u16string> kTrackBarPublished = {u"Min",
                                                        u"Max",
                                                        u"Position",
                                                        u"PageSize",
                                                        u"Orientation",
                                                        u"Direction",
                                                        u"Color",
                                                        u"ColorTo",
                                                        u"BorderColor",
                                                        u"ColorDisabled",
                                                        u"ColorDisabledTo",
                                                        u"BorderColorDisabled",
                                                        u"BackGround",
                                                        u"BackGroundDisabled",
                                                        u"BackGroundStretched",
                                                        u"Transparent",
                                                        u"Slider",
                                                        u"Thumb",
                                                        u"TickMark",
                                                        u"Buttons",
                                                        u"TrackLabel",
                                                        u"TickImages",
                                                        u"RateActive",
                                                        u"RateInActive",
                                                        u"TrackHint",
                                                        u"ShowFocus",
                                                        u"MoveOnClick",
                                                        u"Version",
                                                        u"Align",
                                                        u"Anchors",
                                                        u"Constraints",
                                                        u"Ctl3D",
                                                        u"ParentCtl3D",
                                                        u"DragCursor",
                                                        u"DragKind",
                                                        u"DragMode",
                                                        u"Enabled",
                                                        u"Hint",
                                                        u"ShowHint",
                                                        u"ParentShowHint",
                                                        u"PopupMenu",
                                                        u"TabOrder",
                                                        u"TabStop",
                                                        u"Visible",
                                                        u"Left",
                                                        u"Top",
                                                        u"Width",
                                                        u"Height",
                                                        u"Tag"};

// ItemHeight belongs here although the combo's row also names it as read-only: the lookup asks
// only whether the property exists, while the stream test would otherwise report its setter for
// keeping the old value.
const std::vector<std::u16string> kComboPublished = {u"Align",
                                                     u"AutoFocus",
                                                     u"BorderColor",
                                                     u"ButtonWidth",
                                                     u"DisabledBorder",
                                                     u"Style",
                                                     u"Flat",
                                                     u"FlatLineColor",
                                                     u"FlatParentColor",
                                                     u"Etched",
                                                     u"FocusBorder",
                                                     u"FocusBorderColor",
                                                     u"FocusColor",
                                                     u"FocusLabel",
                                                     u"CharCase",
                                                     u"Color",
                                                     u"Ctl3D",
                                                     u"DragCursor",
                                                     u"DragKind",
                                                     u"DragMode",
                                                     u"DropDownCount",
                                                     u"DropWidth",
                                                     u"Enabled",
                                                     u"Font",
                                                     u"ImeMode",
                                                     u"ImeName",
                                                     u"ItemIndex",
                                                     u"ItemHeight",
                                                     u"Items",
                                                     u"LabelCaption",
                                                     u"LabelPosition",
                                                     u"LabelMargin",
                                                     u"LabelTransparent",
                                                     u"LabelAlwaysEnabled",
                                                     u"LabelFont",
                                                     u"MaxLength",
                                                     u"ParentColor",
                                                     u"ParentCtl3D",
                                                     u"ParentFont",
                                                     u"ParentShowHint",
                                                     u"PopupMenu",
                                                     u"ShowHint",
                                                     u"Sorted",
                                                     u"TabOrder",
                                                     u"TabStop",
                                                     u"Text",
                                                     u"Visible",
                                                     u"Anchors",
                                                     u"BiDiMode",
                                                     u"Constraints",
                                                     u"ParentBiDiMode",
                                                     u"BevelKind",
                                                     u"BevelInner",
                                                     u"BevelOuter",
                                                     u"BevelEdges",
                                                     u"AutoComplete"};

// The row that uses this list has nothing read-only, viewed or restyled, so each property the
// helpers find must hold its default, take a changed value and come back. A property added to the
// class whose setter ignores the written value fails the stream test until it is entered under
// ReadOnly.
const std::vector<std::u16string> kSpinButtonPublished = {u"Direction",
                                                          u"UpGlyph",
                                                          u"DownGlyph",
                                                          u"UpNumGlyphs",
                                                          u"DownNumGlyphs",
                                                          u"FocusControl",
                                                          u"ButtonColor",
                                                          u"ButtonColorHot",
                                                          u"ButtonColorDown",
                                                          u"ButtonTextColor",
                                                          u"ButtonTextColorHot",
                                                          u"ButtonTextColorDown",
                                                          u"ButtonBorderColor",
                                                          u"Align",
                                                          u"Anchors",
                                                          u"Constraints",
                                                          u"Ctl3D",
                                                          u"DragCursor",
                                                          u"DragKind",
                                                          u"DragMode",
                                                          u"Enabled",
                                                          u"ParentCtl3D",
                                                          u"ParentShowHint",
                                                          u"PopupMenu",
                                                          u"ShowHint",
                                                          u"TabOrder",
                                                          u"TabStop",
                                                          u"Visible"};

// DateValue and TimeValue are looked up through this list, but the stream test neither changes nor
// compares them, because the row also names them as views. Value is a view too, yet it is not
// listed here. They all read the editor's one text, so writing them in turn would leave the text
// in the last writer's form and the other readers on their fallbacks.
const std::vector<std::u16string> kSpinEditPublished = {u"MinValue",
                                                        u"MaxValue",
                                                        u"MinFloatValue",
                                                        u"MaxFloatValue",
                                                        u"MinDateValue",
                                                        u"MaxDateValue",
                                                        u"DateValue",
                                                        u"TimeValue",
                                                        u"Increment",
                                                        u"IncrementFloat",
                                                        u"IncrementFloatPage",
                                                        u"IncrementHours",
                                                        u"IncrementMinutes",
                                                        u"IncrementSeconds",
                                                        u"EditorEnabled",
                                                        u"Direction",
                                                        u"SpinType",
                                                        u"Precision",
                                                        u"ReturnIsTab",
                                                        u"ExcelStyleDecimalSeparator",
                                                        u"ShowSeconds",
                                                        u"EditAlign",
                                                        u"SpinFlat",
                                                        u"SpinTransparent",
                                                        u"AllowEmptyValue",
                                                        u"Anchors",
                                                        u"AutoSelect",
                                                        u"AutoSize",
                                                        u"BorderStyle",
                                                        u"Color",
                                                        u"Constraints",
                                                        u"Ctl3D",
                                                        u"DragCursor",
                                                        u"DragMode",
                                                        u"Enabled",
                                                        u"Font",
                                                        u"MaxLength",
                                                        u"ParentColor",
                                                        u"ParentCtl3D",
                                                        u"ParentFont",
                                                        u"ParentShowHint",
                                                        u"PopupMenu",
                                                        u"ReadOnly",
                                                        u"ShowHint",
                                                        u"TabOrder",
                                                        u"TabStop",
                                                        u"Visible"};

// The seven colours from ButtonColor to ButtonBorderColor are repeated from the spin button's
// list, not shared with it, so a colour renamed in both classes has to be renamed in both lists.
const std::vector<std::u16string> kEditButtonPublished = {u"FocusControl",
                                                          u"Flat",
                                                          u"ButtonColor",
                                                          u"ButtonColorHot",
                                                          u"ButtonColorDown",
                                                          u"ButtonTextColor",
                                                          u"ButtonTextColorHot",
                                                          u"ButtonTextColorDown",
                                                          u"ButtonBorderColor",
                                                          u"Glyph",
                                                          u"NumGlyphs",
                                                          u"ButtonCaption",
                                                          u"Align",
                                                          u"Ctl3D",
                                                          u"DragCursor",
                                                          u"DragMode",
                                                          u"Enabled",
                                                          u"ParentCtl3D",
                                                          u"ParentShowHint",
                                                          u"PopupMenu",
                                                          u"ShowHint",
                                                          u"TabOrder",
                                                          u"TabStop",
                                                          u"Visible"};

// This is also the base for UnitEditBtnPublished, so a name added here is demanded of
// TZezUnitEditBtn as well. Height and Width are asked for, Left and Top are not.
const std::vector<std::u16string> kEditBtnPublished = {
    u"RightAlign", u"EditorEnabled",  u"ButtonWidth", u"IsWinXP",   u"Glyph",       u"ButtonCaption",
    u"AutoSelect", u"AutoSize",       u"BorderStyle", u"Color",     u"Ctl3D",       u"DragCursor",
    u"DragMode",   u"Enabled",        u"Font",        u"MaxLength", u"ParentColor", u"ParentCtl3D",
    u"ParentFont", u"ParentShowHint", u"PopupMenu",   u"ReadOnly",  u"ShowHint",    u"TabOrder",
    u"TabStop",    u"Text",           u"Visible",     u"Height",    u"Width"};

// Works on a copy so that kEditBtnPublished stays as the row for TZezEditBtn needs it: 29 names
// there, 32 here. Appended to the shared list instead, the three unit names would be demanded of
// TZezEditBtn too.
std::vector<std::u16string> UnitEditBtnPublished() {
  std::vector<std::u16string> names = kEditBtnPublished;
  names.insert(names.end(), {u"UnitID", u"Units", u"UnitSpace"});
  return names;
}

// What every drop-down edit publishes.
const std::vector<std::u16string> kDropDownPublished = {u"DropDownWidth",
                                                        u"DropDownHeight",
                                                        u"DropDownColor",
                                                        u"DropDownColorTo",
                                                        u"DropDownGradient",
                                                        u"DropDownBorderColor",
                                                        u"DropDownBorderWidth",
                                                        u"DropDownShadow",
                                                        u"DropDownSizeable",
                                                        u"DropPosition",
                                                        u"DropDownEnabled",
                                                        u"ForceShadow",
                                                        u"DropDownHeader",
                                                        u"DropDownFooter",
                                                        u"ButtonAppearance",
                                                        u"Images",
                                                        u"DropDownButtonWidth",
                                                        u"DropDownButtonHint",
                                                        u"DropDownButtonGlyph",
                                                        u"DropDownButtonCaption",
                                                        u"EditorEnabled",
                                                        u"BorderColor",
                                                        u"FocusBorderColor",
                                                        u"DisabledBorder",
                                                        u"Flat",
                                                        u"FocusDraw",
                                                        u"FocusControl",
                                                        u"SelectionColor",
                                                        u"SelectionColorTo",
                                                        u"LabelCaption",
                                                        u"LabelPosition",
                                                        u"LabelMargin",
                                                        u"LabelTransparent",
                                                        u"LabelAlwaysEnabled",
                                                        u"LabelFont",
                                                        u"Version",
                                                        u"EditType",
                                                        u"Precision",
                                                        u"Prefix",
                                                        u"Suffix",
                                                        u"Signed",
                                                        u"LengthLimit",
                                                        u"ValidChars",
                                                        u"ReturnIsTab",
                                                        u"AllowNumericNullValue",
                                                        u"DefaultHandling",
                                                        u"CanUndo",
                                                        u"ExcelStyleDecimalSeparator",
                                                        u"AutoThousandSeparator",
                                                        u"Text",
                                                        u"Enabled",
                                                        u"Visible"};

// Joins the shared drop-down names with those one class adds, again on a copy, so a call for one
// class does not affect the next. For TDazTrackBarDropDown, 52 shared names and five of its own
// make 57. Duplicates are not removed; a name given twice is merely looked up twice.
std::vector<std::u16string> DropDownPublished(std::initializer_list<std::u16string> own) {
  std::vector<std::u16string> names = kDropDownPublished;
  names.insert(names.end(), own);
  return names;
}

// What the popup's header and footer strips publish.
// What every speed button publishes, in front of its own settings.
std::vector<std::u16string> SpeedButtonPublished(std::initializer_list<std::u16string> own) {
  // Built anew on each call: these 27 names plus three make 30 for TDazDropDownSpeedButton, plus
  // one 28 for TDazSpeedButton. A name belongs here only if both classes publish it; one that a
  // single class has goes into that caller's argument, or the other class fails its lookup.
  std::vector<std::u16string> names = {
      u"Align",    u"AllowAllUp", u"Anchors",     u"BiDiMode",       u"Constraints",    u"GroupIndex",
      u"Down",     u"Caption",    u"Enabled",     u"Flat",           u"Font",           u"Glyph",
      u"Layout",   u"NumGlyphs",  u"ParentFont",  u"ParentShowHint", u"ParentBiDiMode", u"PopupMenu",
      u"ShowHint", u"Spacing",    u"Transparent", u"Visible",        u"Left",           u"Top",
      u"Width",    u"Height",     u"Tag"};
  names.insert(names.end(), own);
  return names;
}

// Header and footer use this one list, so it may hold only names that both classes publish.
// Appearance is among them and is not exempted under Restyled in either row: a strip made on its
// own has to hold its declared appearance defaults, whereas the strips inside a drop-down edit are
// excused.
const std::vector<std::u16string> kPopupStripPublished = {
    u"Appearance",  u"Images",         u"Buttons",   u"Align",    u"Anchors",     u"BevelEdges",
    u"BevelInner",  u"BevelOuter",     u"BevelKind", u"BiDiMode", u"BorderWidth", u"Constraints",
    u"Ctl3D",       u"DragCursor",     u"DragKind",  u"DragMode", u"Enabled",     u"ParentBiDiMode",
    u"ParentCtl3D", u"ParentShowHint", u"PopupMenu", u"ShowHint", u"TabOrder",    u"TabStop",
    u"Visible",     u"Left",           u"Top",       u"Width",    u"Height",      u"Tag"};

// googletest calls this while InitGoogleTest runs, when the lists above have long been built, so
// they can be copied into the rows. Each row gets its own copy of the names and shares nothing
// with the next. A new control needs a row here and its header included; the three tests then run
// for it unchanged.
std::vector<TStreamedControl> StreamedControls() {
  // Each row whose names include Version also has it under ReadOnly. Restyled concerns defaults
  // only: the eight drop-down rows excuse DropDownHeader, DropDownFooter and ButtonAppearance, and
  // the calculator and the time picker one more appearance each, but the stream test is not told
  // to skip them. The rows for TDazHeader, TDazFooter and TDazWatch excuse nothing, so those
  // classes are held to their defaults when they stand alone.
  return {
      {"TDazTrackBar", Maker<TDazTrackBar>(), kTrackBarPublished, {"Version"}, {}, {}},
      // Only owner-drawn styles take an item height.
      {"TZezComboBox", Maker<TZezComboBox>(), kComboPublished, {"ItemHeight"}, {}, {}},
      {"TZezSpinButton", Maker<TZezSpinButton>(), kSpinButtonPublished, {}, {}, {}},
      // The spin type picked is sptFloat: its value is the one written.
      {"TZezSpinEdit", Maker<TZezSpinEdit>(), kSpinEditPublished, {}, {"Value", "DateValue", "TimeValue"}, {}},
      {"TZezEditButton", Maker<TZezEditButton>(), kEditButtonPublished, {}, {}, {}},
      {"TZezEditBtn", Maker<TZezEditBtn>(), kEditBtnPublished, {}, {}, {}},
      {"TZezUnitEditBtn", Maker<TZezUnitEditBtn>(), UnitEditBtnPublished(), {}, {}, {}},
      {"TDazColorPickerDropDown",
       Maker<TDazColorPickerDropDown>(),
       DropDownPublished({u"Colors", u"ItemIndex", u"ColorSelectionStyle", u"ColorValueText", u"Columns", u"Layout",
                          u"ColorBoxWidth", u"ColorBoxHeight", u"ItemAppearance", u"ShowText"}),
       {"Version"},
       {},
       {"DropDownHeader", "DropDownFooter", "ButtonAppearance"}},
      {"TDazTrackBarDropDown",
       Maker<TDazTrackBarDropDown>(),
       DropDownPublished({u"Min", u"Max", u"Position", u"Frequency", u"PageSize"}),
       // A numeric edit takes no precision.
       {"Version", "Precision"},
       {},
       {"DropDownHeader", "DropDownFooter", "ButtonAppearance"}},
      {"TDazCalculatorDropdown",
       Maker<TDazCalculatorDropdown>(),
       DropDownPublished({u"ShowThousandSeparator", u"CalcButtonAppearance"}),
       {"Version"},
       {},
       {"DropDownHeader", "DropDownFooter", "ButtonAppearance", "CalcButtonAppearance"}},
      {"TDazDetailDropDown",
       Maker<TDazDetailDropDown>(),
       DropDownPublished(
           {u"Layout", u"Items", u"ItemIndex", u"ItemAppearance", u"ItemHeight", u"CaptionFont", u"NotesFont"}),
       {"Version"},
       {},
       {"DropDownHeader", "DropDownFooter", "ButtonAppearance"}},
      {"TDazImagePickerDropDown",
       Maker<TDazImagePickerDropDown>(),
       DropDownPublished({u"Items", u"ItemIndex", u"Columns", u"Layout", u"ItemAppearance"}),
       {"Version"},
       {},
       {"DropDownHeader", "DropDownFooter", "ButtonAppearance"}},
      {"TDazTimePickerDropDown",
       Maker<TDazTimePickerDropDown>(),
       DropDownPublished({u"Time", u"ShowSeconds", u"ShowTimePicker", u"WatchAppearance", u"WatchSettings",
                          u"ShowWatchAMPM", u"ShowWatchNumbers", u"Animation", u"AnimationFactor"}),
       {"Version"},
       {},
       {"DropDownHeader", "DropDownFooter", "ButtonAppearance", "WatchAppearance"}},
      {"TDazWatch",
       Maker<TDazWatch>(),
       {u"Appearance", u"Settings", u"Time", u"Style", u"ShowAMPM", u"ShowNumbers", u"Animation", u"AnimationFactor",
        u"Align", u"Enabled", u"Visible"},
       {},
       {},
       {}},
      {"TDazMultiColumnDropDown",
       Maker<TDazMultiColumnDropDown>(),
       DropDownPublished({u"Columns", u"Items", u"ItemIndex", u"LookupColumn", u"HeaderColor", u"HeaderColorTo",
                          u"HeaderHeight", u"HeaderFont", u"LineColor", u"FixedLineColor", u"SelectionTextColor",
                          u"ColumnSizing", u"ColumnSizeWithDropDown", u"DropDownAutoWidth", u"DropDownRowHeight",
                          u"CaseSensitive"}),
       {"Version"},
       {},
       {"DropDownHeader", "DropDownFooter", "ButtonAppearance"}},
      {"TDazMemoDropDown",
       Maker<TDazMemoDropDown>(),
       DropDownPublished({u"MemoText", u"MemoReadOnly", u"MemoScrollBars", u"MemoPopup", u"AutoDrop"}),
       {"Version"},
       {},
       {"DropDownHeader", "DropDownFooter", "ButtonAppearance"}},
      {"TDazHeader", Maker<TDazHeader>(), kPopupStripPublished, {}, {}, {}},
      {"TDazFooter", Maker<TDazFooter>(), kPopupStripPublished, {}, {}, {}},
      // The arrow button always keeps its width.
      {"TDropDownEditButton",
       Maker<TDropDownEditButton>(),
       {u"Glyph",        u"NumGlyphs",   u"ButtonCaption",  u"Align",
        u"Ctl3D",        u"DragCursor",  u"DragMode",       u"Enabled",
        u"FocusControl", u"ParentCtl3D", u"ParentShowHint", u"PopupMenu",
        u"ShowHint",     u"TabOrder",    u"TabStop",        u"Visible",
        u"Left",         u"Top",         u"Width",          u"Height",
        u"Tag"},
       {"Width"},
       {},
       {}},
      {"TDazDropDownSpeedButton",
       Maker<TDazDropDownSpeedButton>(),
       SpeedButtonPublished({u"Etched", u"Focused", u"ButtonStyle"}),
       {},
       {},
       {}},
      {"TDazSpeedButton", Maker<TDazSpeedButton>(), SpeedButtonPublished({u"IsWinXP"}), {}, {}, {}},
  };
}

// Source and copy sit on forms of their own, each after a sibling, so that
// alignment and tab order place them alike.
class PublishedProperties : public ControlTest, public ::testing::WithParamInterface<TStreamedControl> {
 protected:
  // The base set-up goes first and the base tear-down last, so the second form exists only while
  // the base fixture is up.
  void SetUp() override {
    ControlTest::SetUp();
    // Made without an owner, so TearDown has to delete it. On one shared form the second control
    // would find the first one and its sibling already there, and its tab order and any alignment
    // would come out differently.
    Other = MakeForm<TForm>(nullptr);
    Other->SetBounds(100, 100, 400, 300);
  }
  void TearDown() override {
    // Being the owner of what Place created on it, the form takes the sibling and the target
    // along, so the test bodies delete neither.
    delete Other;
    ControlTest::TearDown();
  }
  // Both forms go through these same steps in the same order, which is what makes the later
  // comparison fair. Bounds or a parent set differently for one of the two would show up as
  // property differences that have nothing to do with streaming.
  TControl* Place(TForm* form) {
    // The sibling is parented first and so takes the first place in the tab order, leaving the
    // second to a windowed control under test. Alone on the form, that control would have just one
    // possible place, and its TabOrder could not be changed.
    auto* sibling = new TCustomControl(form);
    sibling->SetBounds(0, 250, 40, 20);
    sibling->SetParent(form);
    TControl* control = GetParam().Create(form);
    // At 10 to 50 from the top the control stays clear of the sibling, which covers 250 to 270.
    // The same starting bounds on both forms mean that a later difference in position or size
    // comes from the changes or the stream.
    control->SetBounds(10, 10, 160, 40);
    control->SetParent(form);
    return control;
  }
  // Null until SetUp has made the form; deleting null does nothing, so TearDown also works if the
  // form was not made.
  TForm* Other = nullptr;
};

// The check runs one way: a listed name that the class lacks fails, but a property published
// beyond the list goes unnoticed here. The stream test reaches further, since its helpers start
// from the control and not from this list.
TEST_P(PublishedProperties, TheClassListsEveryPublishedProperty) {
  std::unique_ptr<TControl> control(GetParam().Create(nullptr));
  // EXPECT_NE carries on after a failure, so one run names all the listed properties the class
  // lacks and not just the first.
  for (const std::u16string& name : GetParam().Published)
    EXPECT_NE(GetPropInfo(*control, name), nullptr) << StringToUtf8(name);
}

// A form stream leaves out a property whose value equals its declared default, so the declaration
// must match what the constructor really sets. If a class declared 2 but began at 3, a control set
// to 2 would be written without that property and come back as 3.
TEST_P(PublishedProperties, AFreshControlHoldsEveryDeclaredDefault) {
  // Made without a parent, so that no font or colour taken over from a form can hide what the
  // constructor set.
  std::unique_ptr<TControl> control(GetParam().Create(nullptr));
  EXPECT_EQ(DefaultsNotHeld(*control, GetParam().Restyled), std::vector<std::string>());
}

// Three checks build on each other: the setters took their changed values, the copy shows the same
// values, and both controls store the same bytes. The first gives the others weight, for a
// property still at its default would be equal in source and copy even if it had never gone
// through the stream.
TEST_P(PublishedProperties, EveryPropertyComesBackThroughAFormStream) {
  TControl* source = Place(Form);
  // What comes back are the paths whose value stayed the same after the write. Views are held
  // back, because writing one would overwrite the property it is another side of.
  std::vector<std::string> unchanged = ChangeEveryProperty(*source, GetParam().Views);
  // Only whole paths match, so the entry Version excuses that property and not a longer path
  // containing the word. The list merely excuses: a name in it whose setter does take the value
  // causes no failure. The lambda needs no capture because GetParam is a static member.
  std::erase_if(unchanged, [](const std::string& path) {
    const auto& readOnly = GetParam().ReadOnly;
    return std::find(readOnly.begin(), readOnly.end(), path) != readOnly.end();
  });
  EXPECT_EQ(unchanged, std::vector<std::string>()) << "setters that kept their value";

  // The target gets no changes of its own, so where it matches a changed value of the source, that
  // value must have come through the stream.
  TControl* target = Place(Other);
  CopyThroughStream(*source, *target);
  EXPECT_EQ(PropertyDifferences(*source, *target, GetParam().Views), std::vector<std::string>());
  // StoredBytes is given no skip list, so this comparison also covers whatever the controls store
  // for the views that the line above leaves out.
  EXPECT_EQ(StoredBytes(*source), StoredBytes(*target));
}

// A strip's look is a copy it takes over when the popup opens; read from a
// form description, the strip keeps the visibility and height written for it.
using PopupStripStreaming = ControlTest;

// The strip and its appearance get opposite settings, visible against hidden and height 30 against
// 40, so that a value taken from the wrong one shows. If reading applied the appearance to the
// strip, the target would end up hidden and 40 high.
TEST_F(PopupStripStreaming, AStripReadFromAFormStreamKeepsItsOwnVisibilityAndHeight) {
  auto* source = Add<TDazFooter>({0, 0, 200, 30});
  source->Appearance()->SetVisible(false);
  source->Appearance()->SetHeight(40);
  // Set after the appearance, so that the strip's own values stand even if an appearance setter
  // touches the strip.
  source->SetVisible(true);
  source->SetHeight(30);
  // It starts at 22, a height that neither the strip nor its appearance has in the source, so the
  // 30 expected below has to come from the stream.
  auto* target = Add<TDazFooter>({0, 50, 200, 22});
  CopyThroughStream(*source, *target);
  EXPECT_FALSE(target->Appearance()->Visible());
  EXPECT_EQ(target->Appearance()->Height(), 40);
  EXPECT_TRUE(target->Visible());
  EXPECT_EQ(target->Height(), 30);
}

// Read from a form description with a right-to-left mode of its own, a strip
// is laid out right to left on a Middle-East system.
TEST_F(PopupStripStreaming, AStripReadRightToLeftIsMirrored) {
  // Declared first so that it is in force while both strips are made, streamed and shown; it ends
  // with the test body.
  MiddleEastScope hebrew;
  auto* source = Add<TDazHeader>({0, 0, 200, 22});
  source->SetBiDiMode(bdRightToLeft);
  auto* target = Add<TDazHeader>({0, 50, 200, 22});
  CopyThroughStream(*source, *target);
  EXPECT_EQ(target->BiDiMode(), bdRightToLeft);
  // Following the parent must be off as well, or the strip would take the form's mode in place of
  // the one it has read.
  EXPECT_FALSE(target->ParentBiDiMode());
  EXPECT_TRUE(target->UseRightToLeftAlignment());
  ShowForm();
  const LONG_PTR mirrored = WS_EX_RTLREADING | WS_EX_LEFTSCROLLBAR | WS_EX_RIGHT;
  // All three bits are required, which is why the masked value is compared with the whole mask:
  // 0x2000, 0x4000 and 0x1000 make 0x7000. A mere test for non-zero would pass with a single one
  // of them set.
  EXPECT_EQ(GetWindowLong(target->Handle(), GWL_EXSTYLE) & mirrored, mirrored);
}

// The 21 rows run three tests each, 63 in all. ClassName becomes the end of the test's name, as in
// Controls/PublishedProperties.AFreshControlHoldsEveryDeclaredDefault/TDazWatch. googletest
// requires these endings to be unique and made of letters, digits and underscores, so a second row
// for the same class would need a different ClassName.
INSTANTIATE_TEST_SUITE_P(Controls, PublishedProperties, ::testing::ValuesIn(StreamedControls()),
                         [](const auto& info) { return info.param.ClassName; });

}  // namespace
