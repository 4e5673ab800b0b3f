/*
 * Ties each record class of the binary cell stream to a table of named properties, and writes or
 * reads a record as one component image through that table. On reading, an entry's name picks the
 * property and its setter stores the value in a field, or copies it into an object the record
 * owns. TBinStreamRecords holds one record per class for a whole pass, so an entry a record leaves
 * out keeps the value of the record before it. That is why the loading loops clear the cell text
 * before each cell.
 */
#include "grid/exchange/bin_stream_records.h"

#include <algorithm>

#include "grid/control/core/grid_control_types.h"
#include "grid/model/base_grid.h"
#include "grid/model/cell_type_names.h"
#include "platform/graphics/color_names.h"
#include "platform/rtl/number_parse.h"
#include "platform/rtl/streaming/reader.h"
#include "platform/rtl/streaming/writer.h"
#include "platform/ui/components/control.h"

namespace {

// The names must run exactly from 0 to ctExpand: were ctExpand 5, six names would be needed.
// Adding or dropping a name alone stops the build here.
static_assert(std::size(kCellTypeNames) == ctExpand + 1);

// Records publish only their own fields: an entry named like a component
// setting ("Name", "Tag") is an unknown property of a record.
const TPropertyTable kNoBase;

}  // namespace

// Most entries go through the model's own getters and setters. CellObject and Control are the
// exceptions: their setters drop what was read, yet both must stay listed, or a record that
// carries them would hold an unknown property.
const TPropertyTable& TStreamedCellProperties::PublishedProperties() const {
  using C = TStreamedCellProperties;
  using P = TPropertyOf<C>;
  // Built on the first call and shared by all objects of the class, so an accessor must work on
  // the object passed to it and capture nothing from this one.
  static const TPropertyTable table(
      kNoBase,
      {P::Boolean(u"IsBaseCell", &C::IsBaseCell, &C::SetIsBaseCell),
       P::Integer(u"CellSpanX", &C::CellSpanX, &C::SetCellSpanX),
       P::Integer(u"CellSpanY", &C::CellSpanY, &C::SetCellSpanY),
       P::Enumeration(u"Alignment", &C::Alignment, &C::SetAlignment, kCellAlignmentNames),
       ColorProperty<C>(u"BorderColor", &C::BorderColor, &C::SetBorderColor),
       P::Integer(u"BorderWidth", &C::BorderWidth, &C::SetBorderWidth),
       ColorProperty<C>(u"BrushColor", &C::BrushColor, &C::SetBrushColor),
       ColorProperty<C>(u"BrushColorTo", &C::BrushColorTo, &C::SetBrushColorTo),
       P::Enumeration(u"BrushStyle", &C::BrushStyle, &C::SetBrushStyle, BrushStyleNames()),
       P::Integer(u"CellObject", &C::StreamedObject, &C::IgnoreObject),
       ColorProperty<C>(u"FontColor", &C::FontColor, &C::SetFontColor),
       P::Text(u"FontName", &C::FontName, &C::SetFontName), P::Integer(u"FontSize", &C::FontSize, &C::SetFontSize),
       P::Set(u"FontStyle", &C::FontStyle, &C::SetFontStyle, FontStyleNames()),
       P::Enumeration(u"Editor", &C::Editor, &C::SetEditor, kCellEditorTypeNames),
       P::Enumeration(u"GradientDirection", &C::GradientDirection, &C::SetGradientDirection,
                      kCellGradientDirectionNames),
       P::Boolean(u"ReadOnly", &C::ReadOnly, &C::SetReadOnly),
       P::Enumeration(u"VAlignment", &C::VAlignment, &C::SetVAlignment, kCellVAlignmentNames),
       P::Boolean(u"WordWrap", &C::WordWrap, &C::SetWordWrap),
       P::Integer(u"NodeLevel", &C::NodeLevel, &C::SetNodeLevel),
       // The name of an in-cell control; a reader does not look it up.
       P::Component(u"Control", &C::Control, &C::IgnoreControl)});
  return table;
}

// Carries only plain values and text. Bitmaps, icons, pictures and string lists are not published
// here, as each has a record class of its own.
const TPropertyTable& TStreamedCellGraphic::PublishedProperties() const {
  using C = TStreamedCellGraphic;
  using P = TPropertyOf<C>;
  static const TPropertyTable table(
      kNoBase,
      {P::Enumeration(u"CellType", &C::CellType, &C::SetCellType, kCellTypeNames),
       P::Enumeration(u"CellVAlign", &C::CellVAlign, &C::SetCellVAlign, kCellVAlignNames),
       P::Enumeration(u"CellHAlign", &C::CellHAlign, &C::SetCellHAlign, kCellHAlignNames),
       P::Integer(u"CellIndex", &C::CellIndex, &C::SetCellIndex),
       P::Boolean(u"CellTransparent", &C::CellTransparent, &C::SetCellTransparent),
       P::Boolean(u"CellCreated", &C::CellCreated, &C::SetCellCreated),
       P::Boolean(u"CellBoolean", &C::CellBoolean, &C::SetCellBoolean),
       P::Enumeration(u"CellCheckBoxState", &C::CellCheckBoxState, &C::SetCellCheckBoxState, kCheckBoxStateNames),
       P::Integer(u"CellAngle", &C::CellAngle, &C::SetCellAngle),
       P::Float(u"CellValue", &C::CellValue, &C::SetCellValue),
       P::Integer(u"CellErrFrom", &C::CellErrFrom, &C::SetCellErrFrom),
       P::Integer(u"CellErrLen", &C::CellErrLen, &C::SetCellErrLen),
       P::Text(u"CellText", &C::CellText, &C::SetCellText)});
  return table;
}

// Setting the name only stores it; no file is opened while the record is read.
const TPropertyTable& TStreamedFilePicture::PublishedProperties() const {
  using C = TStreamedFilePicture;
  using P = TPropertyOf<C>;
  static const TPropertyTable table(
      kNoBase, {P::Text(
                   u"Filename", [](C& p) { return p.Filename; }, [](C& p, const String& v) { p.Filename = v; })});
  return table;
}

// The setters store what the stream says without a range check, so a count may arrive negative or
// huge and the lists stay unparsed text. LoadAtPointFromBinStream checks the counts of a full grid
// before it resizes anything.
const TPropertyTable& TGridPropIO::PublishedProperties() const {
  using C = TGridPropIO;
  using P = TPropertyOf<C>;
  static const TPropertyTable table(
      kNoBase,
      {P::Integer(
           u"ColCount", [](C& r) { return r.ColCount; }, [](C& r, int32_t v) { r.ColCount = v; }),
       P::Integer(
           u"RowCount", [](C& r) { return r.RowCount; }, [](C& r, int32_t v) { r.RowCount = v; }),
       P::Text(
           u"ColWidths", [](C& r) { return r.ColWidths; }, [](C& r, const String& v) { r.ColWidths = v; }),
       P::Text(
           u"RowHeights", [](C& r) { return r.RowHeights; }, [](C& r, const String& v) { r.RowHeights = v; }),
       P::Boolean(
           u"FullGrid", [](C& r) { return r.FullGrid; }, [](C& r, bool v) { r.FullGrid = v; }),
       P::Integer(
           u"ID", [](C& r) { return r.ID; }, [](C& r, int32_t v) { r.ID = v; }),
       P::Text(
           u"HiddenCols", [](C& r) { return r.HiddenCols; }, [](C& r, const String& v) { r.HiddenCols = v; })});
  return table;
}

// Repeated entries are kept. The loader calls this before it changes the grid, so a malformed
// entry raises while the old contents still stand.
std::vector<int32_t> TGridPropIO::HiddenColumns() const {
  TStringList entries;
  entries.SetCommaText(HiddenCols);
  std::vector<int32_t> columns;
  columns.reserve(static_cast<size_t>(entries.Count()));
  for (int32_t i = 0; i < entries.Count(); ++i) columns.push_back(StrToInt(entries.Strings(i)));
  // The loader searches this list with binary_search and lower_bound, which need ascending order.
  // With "7,2,5" sorted to 2, 5, 7 and a block starting at column 1, column 6 has two hidden
  // columns before it and lands 6 - 1 - 2 = 3 shown columns after the target point.
  std::sort(columns.begin(), columns.end());
  return columns;
}

// Parses the list anew on each call and can raise the same conversion error. Ten columns with
// "2,5" hidden give 8.
int32_t TGridPropIO::ShownColCount() const { return ColCount - static_cast<int32_t>(HiddenColumns().size()); }

// HasProp announces that a properties record follows this one. A reader must then consume that
// record even for a cell it passes over, or the next cell would be read from the wrong place.
const TPropertyTable& TGridCellIO::PublishedProperties() const {
  using C = TGridCellIO;
  using P = TPropertyOf<C>;
  static const TPropertyTable table(
      kNoBase, {P::Integer(
                    u"Col", [](C& r) { return r.Col; }, [](C& r, int32_t v) { r.Col = v; }),
                P::Integer(
                    u"Row", [](C& r) { return r.Row; }, [](C& r, int32_t v) { r.Row = v; }),
                P::Text(
                    u"Cell", [](C& r) { return r.Cell; }, [](C& r, const String& v) { r.Cell = v; }),
                P::Boolean(
                    u"HasProp", [](C& r) { return r.HasProp; }, [](C& r, bool v) { r.HasProp = v; })});
  return table;
}

TGridCellPropIO::TGridCellPropIO(TComponent* AOwner, TBaseGrid* Grid)
    : TComponent(AOwner), FCellProperties(std::make_unique<TStreamedCellProperties>(Grid, 0, 0)) {}

// HasGraphic announces a graphic record behind this one, as HasProp does for the properties. The
// object setter copies with Assign, so the pointer CellProperties() returns stays the same from
// record to record.
const TPropertyTable& TGridCellPropIO::PublishedProperties() const {
  using C = TGridCellPropIO;
  using P = TPropertyOf<C>;
  static const TPropertyTable table(
      kNoBase, {P::Object(u"CellProperties", &C::CellProperties,
                          [](C& r, TStreamedCellProperties* v) { r.FCellProperties->Assign(v); }),
                P::Boolean(
                    u"HasGraphic", [](C& r) { return r.HasGraphic; }, [](C& r, bool v) { r.HasGraphic = v; })});
  return table;
}

const TPropertyTable& TGridGraphicIO::PublishedProperties() const {
  static const TPropertyTable table(
      kNoBase, {TPropertyOf<TGridGraphicIO>::Object(
                   u"CellGraphic", &TGridGraphicIO::CellGraphic,
                   [](TGridGraphicIO& r, TStreamedCellGraphic* v) { r.FCellGraphic->Assign(v); })});
  return table;
}

const TPropertyTable& TGridBMPIO::PublishedProperties() const {
  static const TPropertyTable table(
      kNoBase, {TPropertyOf<TGridBMPIO>::Object(u"Bitmap", &TGridBMPIO::Bitmap,
                                                [](TGridBMPIO& r, TBitmap* v) { r.FBitmap->Assign(v); })});
  return table;
}

const TPropertyTable& TGridIconIO::PublishedProperties() const {
  static const TPropertyTable table(
      kNoBase, {TPropertyOf<TGridIconIO>::Object(u"Icon", &TGridIconIO::Icon,
                                                 [](TGridIconIO& r, TIcon* v) { r.FIcon->Assign(v); })});
  return table;
}

const TPropertyTable& TGridPicIO::PublishedProperties() const {
  static const TPropertyTable table(
      kNoBase, {TPropertyOf<TGridPicIO>::Object(u"Picture", &TGridPicIO::Picture,
                                                [](TGridPicIO& r, TPicture* v) { r.FPicture->Assign(v); })});
  return table;
}

// Copies the file name alone, which is all a TStreamedFilePicture holds.
const TPropertyTable& TGridFilePicIO::PublishedProperties() const {
  static const TPropertyTable table(
      kNoBase, {TPropertyOf<TGridFilePicIO>::Object(
                   u"Picture", &TGridFilePicIO::Picture,
                   [](TGridFilePicIO& r, TStreamedFilePicture* v) { r.FPicture->Filename = v->Filename; })});
  return table;
}

const TPropertyTable& TGridSLIO::PublishedProperties() const {
  static const TPropertyTable table(
      kNoBase, {TPropertyOf<TGridSLIO>::Object(u"Strings", &TGridSLIO::Strings,
                                               [](TGridSLIO& r, TStringList* v) { r.FStrings->Assign(v); })});
  return table;
}

// Grid owns every record as a component, so it must outlive this object; otherwise it would free
// the records before the destructor deletes them.
TBinStreamRecords::TBinStreamRecords(TBaseGrid* Grid)
    : Sizes(new TGridPropIO(Grid)),
      Cell(new TGridCellIO(Grid)),
      Props(new TGridCellPropIO(Grid, Grid)),
      Graphic(new TGridGraphicIO(Grid)),
      Bitmap(new TGridBMPIO(Grid)),
      Icon(new TGridIconIO(Grid)),
      Picture(new TGridPicIO(Grid)),
      FilePicture(new TGridFilePicIO(Grid)),
      Strings(new TGridSLIO(Grid)) {}

// Deletes the records in reverse order of their making, at the end of the pass rather than with
// the grid.
TBinStreamRecords::~TBinStreamRecords() {
  delete Strings;
  delete FilePicture;
  delete Picture;
  delete Icon;
  delete Bitmap;
  delete Graphic;
  delete Props;
  delete Cell;
  delete Sizes;
}

// Written as a root component, the record gets the signature, class name and component name that
// ReadBinRecord takes off again.
void WriteBinRecord(TStream& Stream, TComponent* Record) {
  TWriter writer(Stream);
  writer.WriteRootComponent(Record);
}

// Properties are stored as they are read, so an error midway leaves the earlier ones already
// changed in Record.
void ReadBinRecord(TStream& Stream, TComponent* Record) {
  TReader reader(Stream);
  reader.SetRoot(Record);
  // This and the two strings after it must be taken in this order, or the loop would take bytes of
  // the head for a property name.
  reader.ReadSignature();
  reader.ReadStr();  // the class name: the record is read into the object held for its place
  reader.ReadStr();  // the component name, always empty
  while (!reader.EndOfList()) reader.ReadProperty(Record);
  // EndOfList only looks at the end mark, so it is consumed here. The second call takes the mark
  // of the empty child list; without both, the next record would start on a leftover zero byte.
  reader.ReadListEnd();
  // A record has no child components.
  reader.ReadListEnd();
}
