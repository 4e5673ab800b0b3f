// The published settings of the grid's small settings objects (node rows,
// growing while typing, column widths, HTML export, printing), in field
// order, each with the value its constructor sets as the declared default.
#include "grid/settings/cell_node.h"
#include "grid/settings/column_size.h"
#include "grid/settings/html_settings.h"
#include "grid/settings/print_settings.h"
#include "grid/settings/size_while_typing.h"
#include "platform/graphics/color_names.h"

namespace {
// The name arrays carry no values, so a name's index is all that ties it to its enum value: cnFlat
// stands at 0 and cnXP at 4. Reordering an array or its enum alone would give values the wrong
// names.
constexpr const char16_t* kCellNodeTypeNames[] = {u"cnFlat", u"cn3D", u"cnGlyph", u"cnLeaf", u"cnXP"};
// Two names, with clRegistry, the declared default of Location, at index 0.
constexpr const char16_t* kColumnSizeLocationNames[] = {u"clRegistry", u"clIniFile"};
// The declared default of Rows, arAll, stands at index 0.
constexpr const char16_t* kColumnSizeRowsNames[] = {u"arAll", u"arNormal", u"arFixed"};
// Follows TPrintPosition in print_settings.h and is shared by four properties: Time, Date, PageNr
// and Title. A value of 3 is named ppTopCenter, since the right corner comes before the centre in
// both lists.
constexpr const char16_t* kPrintPositionNames[] = {u"ppNone",       u"ppTopLeft",     u"ppTopRight",    u"ppTopCenter",
                                                   u"ppBottomLeft", u"ppBottomRight", u"ppBottomCenter"};
// Follows TPrintBorders, with pbNoborder at 0, pbAround at 5 and pbCustom at 8.
constexpr const char16_t* kPrintBordersNames[] = {u"pbNoborder",       u"pbSingle",           u"pbDouble",
                                                  u"pbVertical",       u"pbHorizontal",       u"pbAround",
                                                  u"pbAroundVertical", u"pbAroundHorizontal", u"pbCustom"};
// Names for TPenStyle, which belongs to the graphics objects and not to the print settings, so a
// change to that enum has to be carried over here. Solid is at 0 and clear at 5.
constexpr const char16_t* kPrintPenStyleNames[] = {u"psSolid",       u"psDash",       u"psDot",
                                                   u"psDashDot",     u"psDashDotDot", u"psClear",
                                                   u"psInsideFrame", u"psUserStyle",  u"psAlternate"};
// Names for the printer's orientation type, also declared outside the settings; poPortrait is the
// default used below.
constexpr const char16_t* kPrintOrientationNames[] = {u"poPortrait", u"poLandscape"};
// Follows TFitToPage, so fpShrink, for instance, is 2 in both.
constexpr const char16_t* kFitToPageNames[] = {u"fpNever", u"fpGrow", u"fpShrink", u"fpAlways", u"fpCustom"};
}  // namespace

// One table serves every instance: it is a local static built on the first call, and it holds
// pointers to member functions instead of values, so the object is named only when a property is
// read or written. The other functions here follow the same pattern.
const TPropertyTable& TCellNode::PublishedProperties() const {
  using N = TCellNode;
  using P = TPropertyOf<N>;
  // The base class's table goes in first, so inherited properties come with this one. A declared
  // default describes the value a new object already has and does not set it, which is why it must
  // match the constructor: a NodeIndent of 12 here has to be 12 there too. The two glyphs are
  // objects and have no default to compare with.
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {ColorProperty<N>(u"Color", &N::Color, &N::SetColor, {.Default = 0xC0C0C0}),
       P::Enumeration(u"NodeType", &N::NodeType, &N::SetNodeType, kCellNodeTypeNames, {.Default = cnXP}),
       ColorProperty<N>(u"NodeColor", &N::NodeColor, &N::SetNodeColor, {.Default = 0}),
       P::Object(u"ExpandGlyph", &N::ExpandGlyph, &N::SetExpandGlyph),
       P::Boolean(u"ExpandOne", &N::ExpandOne, &N::SetExpandOne, {.Default = false}),
       P::Object(u"ContractGlyph", &N::ContractGlyph, &N::SetContractGlyph),
       P::Boolean(u"ShowTree", &N::ShowTree, &N::SetShowTree, {.Default = true}),
       P::Boolean(u"ShowTreeFull", &N::ShowTreeFull, &N::SetShowTreeFull, {.Default = true}),
       P::Integer(u"NodeIndent", &N::NodeIndent, &N::SetNodeIndent, {.Default = 12}),
       ColorProperty<N>(u"TreeColor", &N::TreeColor, &N::SetTreeColor, {.Default = 0x808080})});
  return table;
}

// Both properties are plain flags, so there is no name array and no object to copy.
const TPropertyTable& TSizeWhileTyping::PublishedProperties() const {
  using S = TSizeWhileTyping;
  using P = TPropertyOf<S>;
  // False matches the initialisers of FHeight and FWidth in the class; a change to either must be
  // made in both places.
  static const TPropertyTable table(TPersistent::PublishedProperties(),
                                    {P::Boolean(u"Height", &S::Height, &S::SetHeight, {.Default = false}),
                                     P::Boolean(u"Width", &S::Width, &S::SetWidth, {.Default = false})});
  return table;
}

// Mixes flags, texts, a number and two enumerations; each enumeration entry must be given the name
// array of its own type, as the arrays are all of the same kind of element.
const TPropertyTable& TColumnSize::PublishedProperties() const {
  using C = TColumnSize;
  using P = TPropertyOf<C>;
  // Key and Section are given neither a default nor a rule for when they are stored, unlike
  // PageNumSep and DateFormat of the print settings, which start with a text of their own.
  // StretchColumn declares -1 and not 0, so a setting of column 0 differs from the default.
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {P::Boolean(u"Save", &C::Save, &C::SetSave, {.Default = false}), P::Text(u"Key", &C::Key, &C::SetKey),
       P::Text(u"Section", &C::Section, &C::SetSection),
       P::Boolean(u"Stretch", &C::Stretch, &C::SetStretch, {.Default = false}),
       P::Integer(u"StretchColumn", &C::StretchColumn, &C::SetStretchColumn, {.Default = -1}),
       P::Boolean(u"SynchWithGrid", &C::SynchWithGrid, &C::SetSynchWithGrid, {.Default = false}),
       P::Boolean(u"SynchNormalCellsOnly", &C::SynchNormalCellsOnly, &C::SetSynchNormalCellsOnly, {.Default = false}),
       P::Enumeration(u"Location", &C::Location, &C::SetLocation, kColumnSizeLocationNames, {.Default = clRegistry}),
       P::Enumeration(u"Rows", &C::Rows, &C::SetRows, kColumnSizeRowsNames, {.Default = arAll})});
  return table;
}

// The column widths of the last export are worked out by the export; they are
// not part of the settings a form keeps.
const TPropertyTable& THTMLSettings::PublishedProperties() const {
  using H = THTMLSettings;
  using P = TPropertyOf<H>;
  // Three flags are declared true: SaveColor, SaveFonts and ExportImages. The other four are
  // false. Among the numbers, BorderSize is 1 and Width is 100, while the cell spacing and padding
  // are 0. These have to follow the constructor of the HTML settings if it changes. The six text
  // properties are listed without a default.
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {P::Boolean(u"AutoPreview", &H::AutoPreview, &H::SetAutoPreview, {.Default = false}),
       P::Boolean(u"ConvertSpecialChars", &H::ConvertSpecialChars, &H::SetConvertSpecialChars, {.Default = false}),
       P::Boolean(u"NonBreakingText", &H::NonBreakingText, &H::SetNonBreakingText, {.Default = false}),
       P::Boolean(u"SaveColor", &H::SaveColor, &H::SetSaveColor, {.Default = true}),
       P::Boolean(u"SaveFonts", &H::SaveFonts, &H::SetSaveFonts, {.Default = true}),
       P::Text(u"FooterFile", &H::FooterFile, &H::SetFooterFile),
       P::Text(u"HeaderFile", &H::HeaderFile, &H::SetHeaderFile),
       P::Integer(u"BorderSize", &H::BorderSize, &H::SetBorderSize, {.Default = 1}),
       P::Integer(u"CellSpacing", &H::CellSpacing, &H::SetCellSpacing, {.Default = 0}),
       P::Integer(u"CellPadding", &H::CellPadding, &H::SetCellPadding, {.Default = 0}),
       P::Text(u"TableStyle", &H::TableStyle, &H::SetTableStyle),
       P::Text(u"PrefixTag", &H::PrefixTag, &H::SetPrefixTag), P::Text(u"SuffixTag", &H::SuffixTag, &H::SetSuffixTag),
       P::Text(u"Summary", &H::Summary, &H::SetSummary),
       P::Integer(u"Width", &H::Width, &H::SetWidth, {.Default = 100}),
       P::Boolean(u"XHTML", &H::XHTML, &H::SetXHTML, {.Default = false}),
       P::Boolean(u"ExportImages", &H::ExportImages, &H::SetExportImages, {.Default = true})});
  return table;
}

// Every setter named here either stores a value or copies into an owned object, and none looks at
// another setting. The properties can therefore be applied in the listed order, or any other, with
// the same result.
const TPropertyTable& TPrintSettings::PublishedProperties() const {
  using S = TPrintSettings;
  using P = TPropertyOf<S>;
  // The defaults repeat the initialisers in print_settings.h: pbSingle for Borders, true for
  // Centered and UseDisplayFont. The separator and the date format need their own tests because
  // new settings do not start with them empty. If a cleared separator were left out, settings
  // created anew would come back with "/" instead of nothing. FixedCellsAlways is published like
  // the rest, although Assign passes it over, so the two lists are not interchangeable.
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {P::Enumeration(u"Time", &S::Time, &S::SetTime, kPrintPositionNames, {.Default = ppNone}),
       P::Enumeration(u"Date", &S::Date, &S::SetDate, kPrintPositionNames, {.Default = ppNone}),
       P::Enumeration(u"PageNr", &S::PageNr, &S::SetPageNr, kPrintPositionNames, {.Default = ppNone}),
       // Both written whenever they are not the initial ones, empty ones too.
       P::Text(u"PageNumSep", &S::PageNumSep, &S::SetPageNumSep,
               {.Stored = [](S& settings) { return settings.PageNumSep() != S::kInitialPageNumSep; }}),
       P::Text(u"DateFormat", &S::DateFormat, &S::SetDateFormat,
               {.Stored = [](S& settings) { return settings.DateFormat() != S::kInitialDateFormat; }}),
       P::Enumeration(u"Title", &S::Title, &S::SetTitle, kPrintPositionNames, {.Default = ppNone}),
       P::Object(u"Font", &S::Font, &S::SetFont), P::Object(u"HeaderFont", &S::HeaderFont, &S::SetHeaderFont),
       P::Object(u"FooterFont", &S::FooterFont, &S::SetFooterFont),
       P::Enumeration(u"Borders", &S::Borders, &S::SetBorders, kPrintBordersNames, {.Default = pbSingle}),
       P::Enumeration(u"BorderStyle", &S::BorderStyle, &S::SetBorderStyle, kPrintPenStyleNames, {.Default = psSolid}),
       P::Text(u"TitleText", &S::TitleText, &S::SetTitleText),
       P::Object(u"TitleLines", &S::TitleLines, &S::SetTitleLines),
       P::Boolean(u"Centered", &S::Centered, &S::SetCentered, {.Default = true}),
       P::Boolean(u"RepeatFixedRows", &S::RepeatFixedRows, &S::SetRepeatFixedRows, {.Default = false}),
       P::Boolean(u"RepeatFixedCols", &S::RepeatFixedCols, &S::SetRepeatFixedCols, {.Default = false}),
       P::Integer(u"FooterSize", &S::FooterSize, &S::SetFooterSize, {.Default = 0}),
       P::Integer(u"HeaderSize", &S::HeaderSize, &S::SetHeaderSize, {.Default = 0}),
       P::Integer(u"LeftSize", &S::LeftSize, &S::SetLeftSize, {.Default = 0}),
       P::Integer(u"RightSize", &S::RightSize, &S::SetRightSize, {.Default = 0}),
       P::Integer(u"ColumnSpacing", &S::ColumnSpacing, &S::SetColumnSpacing, {.Default = 0}),
       P::Integer(u"RowSpacing", &S::RowSpacing, &S::SetRowSpacing, {.Default = 0}),
       P::Integer(u"TitleSpacing", &S::TitleSpacing, &S::SetTitleSpacing, {.Default = 0}),
       P::Enumeration(u"Orientation", &S::Orientation, &S::SetOrientation, kPrintOrientationNames,
                      {.Default = poPortrait}),
       P::Text(u"PagePrefix", &S::PagePrefix, &S::SetPagePrefix),
       P::Text(u"PageSuffix", &S::PageSuffix, &S::SetPageSuffix),
       P::Integer(u"FixedHeight", &S::FixedHeight, &S::SetFixedHeight, {.Default = 0}),
       P::Boolean(u"UseFixedHeight", &S::UseFixedHeight, &S::SetUseFixedHeight, {.Default = false}),
       P::Integer(u"FixedWidth", &S::FixedWidth, &S::SetFixedWidth, {.Default = 0}),
       P::Boolean(u"UseFixedWidth", &S::UseFixedWidth, &S::SetUseFixedWidth, {.Default = false}),
       P::Enumeration(u"FitToPage", &S::FitToPage, &S::SetFitToPage, kFitToPageNames, {.Default = fpNever}),
       P::Boolean(u"NoAutoSize", &S::NoAutoSize, &S::SetNoAutoSize, {.Default = false}),
       P::Boolean(u"PrintGraphics", &S::PrintGraphics, &S::SetPrintGraphics, {.Default = false}),
       P::Text(u"JobName", &S::JobName, &S::SetJobName),
       P::Boolean(u"NoAutoSizeRow", &S::NoAutoSizeRow, &S::SetNoAutoSizeRow, {.Default = false}),
       P::Integer(u"PageNumberOffset", &S::PageNumberOffset, &S::SetPageNumberOffset, {.Default = 0}),
       P::Integer(u"MaxPagesOffset", &S::MaxPagesOffset, &S::SetMaxPagesOffset, {.Default = 0}),
       P::Object(u"FixedFont", &S::FixedFont, &S::SetFixedFont),
       P::Boolean(u"UseDisplayFont", &S::UseDisplayFont, &S::SetUseDisplayFont, {.Default = true}),
       P::Boolean(u"UseDefaultOrientation", &S::UseDefaultOrientation, &S::SetUseDefaultOrientation,
                  {.Default = false}),
       P::Boolean(u"FixedCellsAlways", &S::FixedCellsAlways, &S::SetFixedCellsAlways, {.Default = false}),
       ColorProperty<S>(u"BorderColor", &S::BorderColor, &S::SetBorderColor, {.Default = 0})});
  // The table lives until the program ends, so a caller may keep the reference beyond the life of
  // the settings object it asked.
  return table;
}
