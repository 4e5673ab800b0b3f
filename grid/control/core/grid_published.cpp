// The grid's published settings in streaming order, each with its default.
#include "grid/control/core/grid_control.h"
#include "grid/model/cell_type_names.h"
#include "grid/options/background.h"
#include "grid/options/balloon_settings.h"
#include "grid/options/bands.h"
#include "grid/options/cell_checker.h"
#include "grid/options/control_look.h"
#include "grid/options/drag_drop_settings.h"
#include "grid/options/drag_scroll_options.h"
#include "grid/options/filter.h"
#include "grid/options/filter_dropdown.h"
#include "grid/options/floating_footer.h"
#include "grid/options/focus_helper.h"
#include "grid/options/grouping.h"
#include "grid/options/hint_info.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "grid/options/progress_appearance.h"
#include "grid/options/search_footer.h"
#include "grid/options/show_modified.h"
#include "grid/options/sort_settings.h"
#include "grid/options/sync_grid.h"
#include "grid/settings/cell_node.h"
#include "grid/settings/column_size.h"
#include "grid/settings/html_settings.h"
#include "grid/settings/print_settings.h"
#include "grid/settings/size_while_typing.h"
#include "platform/graphics/color_names.h"
#include "platform/graphics/image_list.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/ui/components/control_properties.h"
#include "platform/ui/components/popup_menu.h"

namespace {

// Names by value of TGridLook: the position in the array is the number of the look, so glXP stands
// at index 4. The first nine must keep the order of kLookTexts in grid_look.cpp, which is indexed
// by the same value; this array has one entry more, since glCustom can be stored as well though it
// has no caption. A look inserted in the enumeration needs an entry at the same place in both.
constexpr const char16_t* kLookNames[] = {u"glStandard", u"glSoft",  u"glClassic", u"glZUV",        u"glXP",
                                          u"glListView", u"glVista", u"glWin7",    u"glOffice2007", u"glCustom"};
// As in the other name arrays here, the position is the value of the enumerator, so entries may
// not be sorted or regrouped. Index 0, hfNone, is also the declared default.
constexpr const char16_t* kHoverFixedCellsNames[] = {u"hfNone", u"hfAll", u"hfFixedRows", u"hfFixedColumns"};
// The declared default is ieWarning, index 2, not the first entry. A grid whose icon is ieNone
// therefore differs from the default and has the property written.
constexpr const char16_t* kInvalidEntryIconNames[] = {u"ieNone", u"ieInfo", u"ieWarning", u"ieError"};
// Vertical comes before horizontal here, at index 1, while kScrollStyleNames has horizontal at
// index 1. The two properties describe the same bars, but their numeric values cannot be
// exchanged.
constexpr const char16_t* kScrollBarAlwaysNames[] = {u"saNone", u"saVert", u"saHorz", u"saBoth"};
// These share the ss prefix with kScrollStyleNames but belong to another enumeration. ssMetro,
// index 3, matters beyond its own property: with it the expected value of ScrollBars changes from
// ssBoth to ssNone, so ScrollType has to be known before ScrollBars is judged.
constexpr const char16_t* kScrollTypeNames[] = {u"ssNormal", u"ssFlat", u"ssEncarta", u"ssMetro"};
// Vertical precedes horizontal, as in kScrollBarAlwaysNames. shNone at index 0 is the declared
// default, so hints that are switched off are not written.
constexpr const char16_t* kScrollHintNames[] = {u"shNone", u"shVertical", u"shHorizontal", u"shBoth"};
// Unlike in the neighbouring arrays, the entry for none stands last, at index 3, and index 0 is
// ipVertical, the declared default. Code that takes zero to mean switched off would be wrong for
// this property.
constexpr const char16_t* kIntelliPanNames[] = {u"ipVertical", u"ipHorizontal", u"ipBoth", u"ipNone"};
// For a set the position is the bit number: goFixedVertLine is bit 0 and goEditing bit 10. The
// default 0x1F is 1 + 2 + 4 + 8 + 16, the first five names; with goEditing added it becomes 0x41F.
// goAlwaysShowEditor keeps its place at bit 13 although SetOptions takes it out, both to keep
// goThumbTracking at bit 14 and so that a stored set naming it can be read and turned into the
// AlwaysEdit setting.
constexpr const char16_t* kGridOptionNames[] = {
    u"goFixedVertLine",     u"goFixedHorzLine", u"goVertLine",  u"goHorzLine",         u"goRangeSelect",
    u"goDrawFocusSelected", u"goRowSizing",     u"goColSizing", u"goRowMoving",        u"goColMoving",
    u"goEditing",           u"goTabs",          u"goRowSelect", u"goAlwaysShowEditor", u"goThumbTracking"};
// goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect.
constexpr int64_t kDefaultGridOptions = 0x1F;
// Names for ScrollBars, with ssBoth at index 3 as the plain default. Under ssMetro the expected
// value is ssNone at index 0 instead: such a grid without bars writes nothing, and one with ssBoth
// has it written, although that is the plain default.
constexpr const char16_t* kScrollStyleNames[] = {u"ssNone", u"ssHorizontal", u"ssVertical", u"ssBoth"};
// bsSingle, the declared default, is also what SetLook sets for every look, so a grid with that
// border needs no entry. bsNone is written and, being read after Look, takes the place of the
// border the look has set.
constexpr const char16_t* kGridBorderStyleNames[] = {u"bsNone", u"bsSingle"};

// A colour a preset look sets, also while the grid is read: written when it
// differs from what reading the grid's look leaves, so that one set back
// after the look, to its declared default too, comes back.
template <class Get, class Setter>
TPropInfo LookColorProperty(String name, Get get, Setter set, int64_t declared) {
  // Works out the colour a freshly read grid would have once its Look entry has been read, which
  // is the value the current colour is compared with. The getter and the declared default are
  // captured by value, because the lambda is kept in the static property table and is called long
  // after this function has returned; capturing by reference would leave it with dead parameters.
  const auto leftByLook = [get, declared](TRevUvarorEvur& grid) -> int64_t {
    // This also spares the common case the cost of the lines below. For other looks a whole grid
    // is constructed for each of the five colours declared through LookColorProperty whenever its
    // default is asked for.
    if (grid.Look() == glXP) return declared;  // the look's default: not written, not read
    // A scratch grid without an owner plays the part of the grid being read: it starts from the
    // constructor's values, as that one does. It is a local object and is destroyed on return, and
    // the grid being written is not changed by the trial.
    TRevUvarorEvur read(nullptr);
    // Must come before SetLook, which then leaves out the colours it would set on a running grid.
    // For glListView those include clHighlight as SelectionColor. Without the loading state that
    // colour would count as left by the look and go unwritten, although reading does not make that
    // call, and the grid could come back with another colour. Loading is not ended, since the
    // scratch grid is dropped right afterwards.
    read.BeginLoading();
    // If the look is the one the constructor has already set, SetLook returns at once and the
    // constructor's colours are the answer. For glVista, glWin7 and glOffice2007 the style and
    // selection presets are applied even while loading, so the answer is what those presets leave.
    read.SetLook(grid.Look());
    // Calls the same getter the property is read with, so both sides of the comparison come from
    // one accessor. The parentheses are needed because a call binds more tightly than the
    // member-pointer operator.
    return (read.*get)();
  };
  // The worked-out default holds only if Look has been read by then, so an entry made with this
  // function must stand after Look in the table. Take glWin7 with SelectionColor put back to
  // 0xEACAB6: where the preset leaves another colour, the two differ and the entry is written,
  // though 0xEACAB6 is the declared default.
  return ColorProperty<TRevUvarorEvur>(std::move(name), get, set,
                                       {.Default = declared, .DefaultAfterEarlierEntries = leftByLook});
}

}  // namespace

// The table is built on the first call, from the grid that makes it, and then shared by all grids.
// The entries listed here must therefore not depend on that one grid: they name accessors by
// member pointer, and their lambdas capture nothing and take the grid as argument. Entries with a
// computed default must follow the entry they look at. With DefaultColWidth 80, a FixedColWidth of
// 80 is left out and one of 64 is written, although 64 is its plain default. Likewise Ctl3D
// follows Flat: with Flat false, Ctl3D true is left out and false is written.
const TPropertyTable& TRevUvarorEvur::PublishedProperties() const {
  using P = TPropertyOf<TRevUvarorEvur>;
  using G = TRevUvarorEvur;
  namespace cp = control_properties;
  // The control's bounds come first, then Look: a look resets the fixed
  // gradients, the sort header colour, the border and the scroll type, also
  // while the grid is read, so those are read after it. Then the settings the
  // grid takes over from the class library's string grid.
  static const TPropertyTable table(
      ControlProperties(*this),
      {P::Enumeration(u"Look", &G::Look, &G::SetLook, kLookNames, {.Default = glXP}), cp::Align(), cp::Anchors(),
       cp::BiDiMode(),
       P::Enumeration(u"BorderStyle", &G::BorderStyle, &G::SetBorderStyle, kGridBorderStyleNames,
                      {.Default = bsSingle}),
       cp::Color(clWindow),
       P::Boolean(u"DefaultDrawing", &G::DefaultDrawing, &G::SetDefaultDrawing, {.Default = false}), cp::DragCursor(),
       cp::DragMode(), cp::Enabled(),
       ColorProperty<G>(u"FixedColor", &G::FixedColor, &G::SetFixedColor, {.Default = clBtnFace}), cp::Font(),
       P::Integer(u"GridLineWidth", &G::GridLineWidth, &G::SetGridLineWidth, {.Default = 1}), cp::ParentBiDiMode(),
       cp::ParentColor(false), cp::ParentFont(), cp::ParentShowHint(), cp::PopupMenu(), cp::ShowHint(), cp::TabOrder(),
       cp::TabStop(true), cp::Visible(), P::Object(u"Balloon", &G::Balloon, &G::SetBalloon),
       P::Object(u"Bands", &G::Bands, &G::SetBands), P::Object(u"BackGround", &G::BackGround, &G::SetBackGround),
       P::Object(u"CellNode", &G::CellNode, &G::SetCellNode),
       P::Object(u"ColumnSize", &G::ColumnSize, &G::SetColumnSize),
       P::Object(u"ControlLook", &G::ControlLook, &G::SetControlLook),
       P::Object(u"DragDropSettings", &G::DragDropSettings, &G::SetDragDropSettings),
       P::Object(u"DragScrollOptions", &G::DragScrollOptions, &G::SetDragScrollOptions),
       P::Object(u"Filter", &G::Filter, &G::SetFilter),
       P::Object(u"FilterDropDown", &G::FilterDropDown, &G::SetFilterDropDown),
       P::Object(u"FloatingFooter", &G::FloatingFooter, &G::SetFloatingFooter),
       P::Object(u"FocusHelper", &G::FocusHelper, &G::SetFocusHelper),
       P::Object(u"Grouping", &G::Grouping, &G::SetGrouping),
       P::Object(u"HTMLSettings", &G::HTMLSettings, &G::SetHTMLSettings),
       P::Object(u"MouseActions", &G::MouseActions, &G::SetMouseActions),
       P::Object(u"Navigation", &G::Navigation, &G::SetNavigation),
       P::Object(u"OfficeHint", &G::OfficeHint, &G::SetOfficeHint),
       P::Object(u"PrintSettings", &G::PrintSettings, &G::SetPrintSettings),
       P::Object(u"ProgressAppearance", &G::ProgressAppearance, &G::SetProgressAppearance),
       P::Object(u"SearchFooter", &G::SearchFooter, &G::SetSearchFooter),
       P::Object(u"ShowModified", &G::ShowModified, &G::SetShowModified),
       P::Object(u"SizeWhileTyping", &G::SizeWhileTyping, &G::SetSizeWhileTyping),
       P::Object(u"SortSettings", &G::SortSettings, &G::SetSortSettings),
       P::Object(u"SyncGrid", &G::SyncGrid, &G::SetSyncGrid),
       P::Component(u"CellChecker", &G::CellChecker, &G::SetCellChecker),
       P::Component(u"FixedDropDownMenu", &G::FixedDropDownMenu, &G::SetFixedDropDownMenu),
       P::Component(u"GridImages", &G::GridImages, &G::SetGridImages),
       P::Component(u"PictureContainer", &G::PictureContainer, &G::SetPictureContainer),
       P::Integer(u"ColCount", &G::ColCount, &G::SetColCount, {.Default = 5}),
       P::Integer(u"RowCount", &G::RowCount, &G::SetRowCount, {.Default = 10}),
       P::Integer(u"FixedCols", &G::FixedCols, &G::SetFixedCols, {.Default = 1}),
       P::Integer(u"FixedRows", &G::FixedRows, &G::SetFixedRows, {.Default = 1}),
       P::Integer(u"FixedFooters", &G::FixedFooters, &G::SetFixedFooters, {.Default = 0}),
       P::Integer(u"FixedRightCols", &G::FixedRightCols, &G::SetFixedRightCols, {.Default = 0}),
       // A default width gives every column its width, the fixed ones too: it
       // comes first, and the fixed width, the width of column 0, is written
       // whenever it differs from it.
       P::Integer(u"DefaultColWidth", &G::DefaultColWidth, &G::SetDefaultColWidth, {.Default = 64}),
       P::Integer(
           u"FixedColWidth", &G::FixedColWidth, &G::SetFixedColWidth,
           {.Default = 64, .DefaultAfterEarlierEntries = [](G& grid) -> int64_t { return grid.DefaultColWidth(); }}),
       // The constructor makes it DefaultRowHeight (22): with 21 declared a
       // fixed row height of 21 would not be written and read back as 22.
       P::Integer(u"FixedRowHeight", &G::FixedRowHeight, &G::SetFixedRowHeight, {.Default = 22}),
       P::Integer(u"DefaultRowHeight", &G::DefaultRowHeight, &G::SetDefaultRowHeight, {.Default = 22}),
       P::Set(u"Options", &G::Options, &G::SetOptions, kGridOptionNames, {.Default = kDefaultGridOptions}),
       P::Boolean(u"FixedRowAlways", &G::FixedRowAlways, &G::SetFixedRowAlways, {.Default = false}),
       P::Boolean(u"FixedColAlways", &G::FixedColAlways, &G::SetFixedColAlways, {.Default = false}),
       LookColorProperty(u"ActiveCellColor", &G::ActiveCellColor, &G::SetActiveCellColor, 0x808080),
       LookColorProperty(u"ActiveCellColorTo", &G::ActiveCellColorTo, &G::SetActiveCellColorTo, clNone),
       ColorProperty<G>(u"BorderColor", &G::BorderColor, &G::SetBorderColor, {.Default = 0xB99D7F}),
       ColorProperty<G>(u"DisabledFontColor", &G::DisabledFontColor, &G::SetDisabledFontColor, {.Default = 0xC0C0C0}),
       ColorProperty<G>(u"HighlightColor", &G::HighlightColor, &G::SetHighlightColor, {.Default = clHighlight}),
       ColorProperty<G>(u"HighlightTextColor", &G::HighlightTextColor, &G::SetHighlightTextColor,
                        {.Default = clHighlightText}),
       ColorProperty<G>(u"HintColor", &G::HintColor, &G::SetHintColor, {.Default = clInfoBk}),
       ColorProperty<G>(u"ScrollColor", &G::ScrollColor, &G::SetScrollColor, {.Default = clNone}),
       LookColorProperty(u"SelectionColor", &G::SelectionColor, &G::SetSelectionColor, 0xEACAB6),
       LookColorProperty(u"SelectionColorTo", &G::SelectionColorTo, &G::SetSelectionColorTo, clNone),
       ColorProperty<G>(u"SelectionMirrorColor", &G::SelectionMirrorColor, &G::SetSelectionMirrorColor,
                        {.Default = clNone}),
       ColorProperty<G>(u"SelectionMirrorColorTo", &G::SelectionMirrorColorTo, &G::SetSelectionMirrorColorTo,
                        {.Default = clNone}),
       LookColorProperty(u"SelectionTextColor", &G::SelectionTextColor, &G::SetSelectionTextColor, 0),
       ColorProperty<G>(u"URLColor", &G::URLColor, &G::SetURLColor, {.Default = 0xFF0000}),
       P::Object(u"ActiveCellFont", &G::ActiveCellFont, &G::SetActiveCellFont),
       P::Object(u"FixedFont", &G::FixedFont, &G::SetFixedFont),
       P::Object(u"RowIndicator", &G::RowIndicator, &G::SetRowIndicator),
       P::Boolean(u"Flat", &G::Flat, &G::SetFlat, {.Default = false}),
       // Flat sets the opposite: written when it differs from what Flat gives.
       P::Boolean(u"Ctl3D", &G::Ctl3D, &G::SetCtl3D, {.Stored = [](G& grid) { return grid.Ctl3D() == grid.Flat(); }}),
       P::Boolean(u"FixedAsButtons", &G::FixedAsButtons, &G::SetFixedAsButtons, {.Default = false}),
       P::Boolean(u"HideFocusRect", &G::HideFocusRect, &G::SetHideFocusRect, {.Default = false}),
       P::Boolean(u"Hovering", &G::Hovering, &G::SetHovering, {.Default = false}),
       P::Enumeration(u"HoverFixedCells", &G::HoverFixedCells, &G::SetHoverFixedCells, kHoverFixedCellsNames,
                      {.Default = hfNone}),
       P::Boolean(u"ActiveCellShow", &G::ActiveCellShow, &G::SetActiveCellShow, {.Default = false}),
       P::Boolean(u"AutoThemeAdapt", &G::AutoThemeAdapt, &G::SetAutoThemeAdapt, {.Default = false}),
       P::Boolean(u"SelectionColorMixer", &G::SelectionColorMixer, &G::SetSelectionColorMixer, {.Default = false}),
       P::Integer(u"SelectionColorMixerFactor", &G::SelectionColorMixerFactor, &G::SetSelectionColorMixerFactor,
                  {.Default = 50}),
       P::Boolean(u"SelectionRectangle", &G::SelectionRectangle, &G::SetSelectionRectangle, {.Default = false}),
       P::Boolean(u"SelectionResizer", &G::SelectionResizer, &G::SetSelectionResizer, {.Default = false}),
       P::Boolean(u"ShowSelection", &G::ShowSelection, &G::SetShowSelection, {.Default = true}),
       P::Boolean(u"ShowDesignHelper", &G::ShowDesignHelper, &G::SetShowDesignHelper, {.Default = true}),
       P::Enumeration(u"VAlignment", &G::VAlignment, &G::SetVAlignment, kCellVAlignmentNames, {.Default = vtaTop}),
       P::Enumeration(u"DefaultAlignment", &G::DefaultAlignment, &G::SetDefaultAlignment, kCellAlignmentNames,
                      {.Default = taLeftJustify}),
       P::Boolean(u"WordWrap", &G::WordWrap, &G::SetWordWrap, {.Default = true}),
       P::Boolean(u"Multilinecells", &G::Multilinecells, &G::SetMultilinecells, {.Default = false}),
       P::Boolean(u"EnableBlink", &G::EnableBlink, &G::SetEnableBlink, {.Default = false}),
       P::Boolean(u"EnableHTML", &G::EnableHTML, &G::SetEnableHTML, {.Default = true}),
       P::Boolean(u"EnhTextSize", &G::EnhTextSize, &G::SetEnhTextSize, {.Default = false}),
       P::Boolean(u"AutoNumAlign", &G::AutoNumAlign, &G::SetAutoNumAlign, {.Default = false}),
       P::Boolean(u"AutoSize", &G::AutoSize, &G::SetAutoSize, {.Default = false}),
       P::Boolean(u"IntegralHeight", &G::IntegralHeight, &G::SetIntegralHeight, {.Default = false}),
       P::Boolean(u"SizeWithForm", &G::SizeWithForm, &G::SetSizeWithForm, {.Default = false}),
       P::Enumeration(u"DefaultEditor", &G::DefaultEditor, &G::SetDefaultEditor, kCellEditorTypeNames,
                      {.Default = edNormal}),
       P::Boolean(u"EditWithTags", &G::EditWithTags, &G::SetEditWithTags, {.Default = false}),
       P::Integer(u"MaxEditLength", &G::MaxEditLength, &G::SetMaxEditLength, {.Default = 0}),
       P::Integer(u"MaxComboLength", &G::MaxComboLength, &G::SetMaxComboLength, {.Default = 0}),
       P::Text(u"ValidChars", &G::ValidChars, &G::SetValidChars),
       P::Boolean(u"OemConvert", &G::OemConvert, &G::SetOemConvert, {.Default = false}),
       P::Boolean(u"ExcelStyleDecimalSeparator", &G::ExcelStyleDecimalSeparator, &G::SetExcelStyleDecimalSeparator,
                  {.Default = false}),
       P::Boolean(u"SelectionRTFKeep", &G::SelectionRTFKeep, &G::SetSelectionRTFKeep, {.Default = false}),
       P::Boolean(u"Lookup", &G::Lookup, &G::SetLookup, {.Default = false}),
       P::Boolean(u"LookupCaseSensitive", &G::LookupCaseSensitive, &G::SetLookupCaseSensitive, {.Default = false}),
       P::Boolean(u"LookupHistory", &G::LookupHistory, &G::SetLookupHistory, {.Default = false}),
       P::Object(u"LookupItems", &G::LookupItems, &G::SetLookupItems),
       P::Text(u"InvalidEntryTitle", &G::InvalidEntryTitle, &G::SetInvalidEntryTitle),
       P::Text(u"InvalidEntryText", &G::InvalidEntryText, &G::SetInvalidEntryText),
       P::Enumeration(u"InvalidEntryIcon", &G::InvalidEntryIcon, &G::SetInvalidEntryIcon, kInvalidEntryIconNames,
                      {.Default = ieWarning}),
       // Written whenever it is not the initial format, an empty one too.
       P::Text(u"FloatFormat", &G::FloatFormat, &G::SetFloatFormat,
               {.Stored = [](G& grid) { return grid.FloatFormat() != G::kInitialFloatFormat; }}),
       P::Boolean(u"AlwaysValidate", &G::AlwaysValidate, &G::SetAlwaysValidate, {.Default = false}),
       P::Boolean(u"Modified", &G::Modified, &G::SetModified, {.Default = false}),
       // The thin scroll type takes the system bars away: it comes first, so
       // that bars given back after it are written and read after it.
       P::Enumeration(u"ScrollType", &G::ScrollType, &G::SetScrollType, kScrollTypeNames, {.Default = ssNormal}),
       P::Enumeration(u"ScrollBars", &G::ScrollBars, &G::SetScrollBars, kScrollStyleNames,
                      {.Default = ssBoth,
                       .DefaultAfterEarlierEntries =
                           [](G& grid) -> int64_t { return grid.ScrollType() == ssMetro ? ssNone : ssBoth; }}),
       P::Enumeration(u"ScrollBarAlways", &G::ScrollBarAlways, &G::SetScrollBarAlways, kScrollBarAlwaysNames,
                      {.Default = saNone}),
       // Always written: its first value is the system's scroll bar width.
       P::Integer(u"ScrollWidth", &G::ScrollWidth, &G::SetScrollWidth),
       P::Boolean(u"ScrollProportional", &G::ScrollProportional, &G::SetScrollProportional, {.Default = false}),
       P::Boolean(u"ScrollSynch", &G::ScrollSynch, &G::SetScrollSynch, {.Default = false}),
       P::Enumeration(u"ScrollHints", &G::ScrollHints, &G::SetScrollHints, kScrollHintNames, {.Default = shNone}),
       P::Boolean(u"EnableWheel", &G::EnableWheel, &G::SetEnableWheel, {.Default = true}),
       P::Enumeration(u"IntelliPan", &G::IntelliPan, &G::SetIntelliPan, kIntelliPanNames, {.Default = ipVertical}),
       P::Boolean(u"IntelliZoom", &G::IntelliZoom, &G::SetIntelliZoom, {.Default = true}),
       P::Boolean(u"HintShowCells", &G::HintShowCells, &G::SetHintShowCells, {.Default = false}),
       P::Boolean(u"HintShowLargeText", &G::HintShowLargeText, &G::SetHintShowLargeText, {.Default = false}),
       P::Boolean(u"HintShowSizing", &G::HintShowSizing, &G::SetHintShowSizing, {.Default = false}),
       P::Boolean(u"HTMLHint", &G::HTMLHint, &G::SetHTMLHint, {.Default = false}),
       P::Boolean(u"AnchorHint", &G::AnchorHint, &G::SetAnchorHint, {.Default = false}),
       P::Boolean(u"UseInternalHintClass", &G::UseInternalHintClass, &G::SetUseInternalHintClass, {.Default = true}),
       P::Boolean(u"URLShow", &G::URLShow, &G::SetURLShow, {.Default = false}),
       P::Boolean(u"URLShowInText", &G::URLShowInText, &G::SetURLShowInText, {.Default = false}),
       P::Boolean(u"URLFull", &G::URLFull, &G::SetURLFull, {.Default = false}),
       P::Boolean(u"URLEdit", &G::URLEdit, &G::SetURLEdit, {.Default = false}),
       P::Boolean(u"URLUnderlineOnHover", &G::URLUnderlineOnHover, &G::SetURLUnderlineOnHover, {.Default = false}),
       P::Boolean(u"FilterActive", &G::FilterActive, &G::SetFilterActive, {.Default = false}),
       P::Boolean(u"FilterDropDownAuto", &G::FilterDropDownAuto, &G::SetFilterDropDownAuto, {.Default = false}),
       P::Boolean(u"FilterDropDownCheck", &G::FilterDropDownCheck, &G::SetFilterDropDownCheck, {.Default = false}),
       // Written whenever it is not the initial one, an empty one too.
       P::Text(u"FilterDropDownClear", &G::FilterDropDownClear, &G::SetFilterDropDownClear,
               {.Stored = [](G& grid) { return grid.FilterDropDownClear() != G::kInitialFilterDropDownClear; }}),
       P::Integer(u"FilterDropDownRow", &G::FilterDropDownRow, &G::SetFilterDropDownRow, {.Default = 0}),
       P::Boolean(u"FilterNormalCellsOnly", &G::FilterNormalCellsOnly, &G::SetFilterNormalCellsOnly, {.Default = true}),
       P::Boolean(u"AutoFilterUpdate", &G::AutoFilterUpdate, &G::SetAutoFilterUpdate, {.Default = true}),
       P::Object(u"ColumnHeaders", &G::ColumnHeaders, &G::SetColumnHeaders),
       P::Object(u"RowHeaders", &G::RowHeaders, &G::SetRowHeaders),
       P::Boolean(u"EnhRowColMove", &G::EnhRowColMove, &G::SetEnhRowColMove, {.Default = true}),
       P::Text(u"Version", &G::Version, &G::SetVersion)});
  // The reference stays valid after the call because the table is static. When adding an entry,
  // mind what its setter needs from earlier ones. ColumnHeaders and RowHeaders stand behind the
  // column, row and fixed counts, as ShowColumnHeaders and ShowRowHeaders fill no more cells than
  // the grid has at that moment: seven headers shown on the default five columns would lose two.
  // Options stands behind Navigation, so a stored goAlwaysShowEditor switches AlwaysEdit on after
  // the Navigation settings have been read.
  return table;
}
