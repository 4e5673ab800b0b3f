#include "grid/exchange/bin_stream_props_record.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <string_view>

#include "grid/exchange/bin_stream_record_cursor.h"
#include "grid/exchange/bin_stream_records.h"
#include "grid/exchange/bin_stream_transfer.h"
#include "grid/model/base_grid.h"
#include "grid/model/cell_type_names.h"
#include "platform/graphics/color_names.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/streaming/name_bytes.h"
#include "platform/rtl/streaming/value_bytes.h"
#include "platform/rtl/streaming/value_type.h"

namespace {

// The record's entries in the order the component writer writes them.
enum TPropsEntry {
  peIsBaseCell,
  peCellSpanX,
  peCellSpanY,
  peAlignment,
  peBorderColor,
  peBorderWidth,
  peBrushColor,
  peBrushColorTo,
  peBrushStyle,
  peCellObject,
  peFontColor,
  peFontName,
  peFontSize,
  peFontStyle,
  peEditor,
  peGradientDirection,
  peReadOnly,
  peVAlignment,
  peWordWrap,
  peNodeLevel,
  peHasGraphic,
  peCount
};

constexpr const char16_t* kEntryNames[] = {
    u"CellProperties.IsBaseCell",        u"CellProperties.CellSpanX",    u"CellProperties.CellSpanY",
    u"CellProperties.Alignment",         u"CellProperties.BorderColor",  u"CellProperties.BorderWidth",
    u"CellProperties.BrushColor",        u"CellProperties.BrushColorTo", u"CellProperties.BrushStyle",
    u"CellProperties.CellObject",        u"CellProperties.FontColor",    u"CellProperties.FontName",
    u"CellProperties.FontSize",          u"CellProperties.FontStyle",    u"CellProperties.Editor",
    u"CellProperties.GradientDirection", u"CellProperties.ReadOnly",     u"CellProperties.VAlignment",
    u"CellProperties.WordWrap",          u"CellProperties.NodeLevel",    u"HasGraphic"};
static_assert(std::size(kEntryNames) == peCount && peCount == kPropsRecordEntries);

// The record's fixed bytes and the names of its entries and values, made once.
struct TPropsRecordForm : TRecordNames<peCount> {
  TNameBytes Alignments{kCellAlignmentNames};
  TNameBytes Colors{ColorIdentMap()};
  TNameBytes BrushStyles{BrushStyleNames()};
  TNameBytes FontStyles{FontStyleNames()};
  TNameBytes Editors{kCellEditorTypeNames};
  TNameBytes GradientDirections{kCellGradientDirectionNames};
  TNameBytes VAlignments{kCellVAlignmentNames};

  TPropsRecordForm() : TRecordNames(u"TGridCellPropIO", kEntryNames) {}
};

const TPropsRecordForm& Form() {
  static const TPropsRecordForm form;
  return form;
}

// Appends the entries of the record's form, each its name and its value.
class TEntryAppender {
 public:
  explicit TEntryAppender(std::string& bytes) : FBytes(bytes), FForm(Form()) { FBytes = FForm.Head; }

  void Boolean(TPropsEntry entry, bool value) {
    Name(entry);
    FBytes.push_back(static_cast<char>(value ? vaTrue : vaFalse));
  }
  void Integer(TPropsEntry entry, int64_t value) {
    Name(entry);
    AppendIntegerValue(FBytes, value);
  }
  // An enumeration or a colour: its name, else its number.
  void Named(TPropsEntry entry, const TNameBytes& names, int64_t value) {
    Name(entry);
    if (const std::string* name = names.NameOf(value)) {
      FBytes.push_back(static_cast<char>(vaIdent));
      FBytes += *name;
    } else {
      AppendIntegerValue(FBytes, value);
    }
  }
  void Text(TPropsEntry entry, const String& value) {
    if (value.empty()) return;
    Name(entry);
    AppendStringValue(FBytes, value);
  }
  void FontStyles(TPropsEntry entry, const TNameBytes& names, const TFontStyles& styles) {
    Name(entry);
    FBytes.push_back(static_cast<char>(vaSet));
    for (size_t member = 0; member < FontStyleNames().size(); ++member)
      if (styles.Contains(static_cast<TFontStyle>(member))) {
        const std::string* name = names.NameOf(static_cast<int64_t>(member));
        assert(name && "every font style has a name");
        FBytes += *name;
      }
    FBytes.push_back(0);  // the empty name that ends the set
  }
  // The property list's end and the (empty) child list's end.
  void End() { FBytes.append(2, static_cast<char>(vaNull)); }

 private:
  void Name(TPropsEntry entry) { FBytes += FForm.EntryNames[entry]; }

  std::string& FBytes;
  const TPropsRecordForm& FForm;
};

// The record's entries, with its colours and its set of font styles.
class TPropsEntryCursor : public TEntryCursor<TPropsRecordForm> {
 public:
  TPropsEntryCursor(TRecordCursor& cursor, TNamePlaces<TPropsRecordForm>& places)
      : TEntryCursor(cursor, Form(), &places) {}

  // A colour by its name or its number.
  bool Color(TPropsEntry entry, int32_t& value) {
    if (!Present(entry)) return false;
    if (const std::optional<std::string_view> name = FCursor.Ident())
      return Assign(ValueOf(entry, FForm.Colors, *name), value);
    return Assign(FCursor.Integer(), value);
  }
  bool FontStyles(TPropsEntry entry, const TNameBytes& names, TFontStyles& styles) {
    const char setCode = vaSet;
    if (!Present(entry) || !FCursor.Take(std::string_view(&setCode, 1))) return false;
    styles = TFontStyles();
    for (;;) {
      const std::optional<std::string_view> name = FCursor.ShortString();
      if (!name) return false;
      if (name->size() == 1) return true;  // the empty name that ends the set
      const std::optional<int32_t> member = names.ValueOf(*name);
      if (!member) return false;
      styles.Include(static_cast<TFontStyle>(*member));
    }
  }
};

bool ReadCanonicalPropsEntries(TRecordCursor& cursor, TNamePlaces<TPropsRecordForm>& places, TPropsRecordValues& v) {
  const TPropsRecordForm& form = Form();
  TPropsEntryCursor entries(cursor, places);
  int32_t object = 0;  // read and ignored, as the record ignores it
  return entries.Head() && entries.Boolean(peIsBaseCell, v.IsBaseCell) && entries.Integer(peCellSpanX, v.CellSpanX) &&
         entries.Integer(peCellSpanY, v.CellSpanY) && entries.Enumeration(peAlignment, form.Alignments, v.Alignment) &&
         entries.Color(peBorderColor, v.BorderColor) && entries.Integer(peBorderWidth, v.BorderWidth) &&
         entries.Color(peBrushColor, v.BrushColor) && entries.Color(peBrushColorTo, v.BrushColorTo) &&
         entries.Enumeration(peBrushStyle, form.BrushStyles, v.BrushStyle) && entries.Integer(peCellObject, object) &&
         entries.Color(peFontColor, v.FontColor) && entries.OptionalText(peFontName, v.FontName) &&
         entries.Integer(peFontSize, v.FontSize) && entries.FontStyles(peFontStyle, form.FontStyles, v.FontStyle) &&
         entries.Enumeration(peEditor, form.Editors, v.Editor) &&
         entries.Enumeration(peGradientDirection, form.GradientDirections, v.GradientDirection) &&
         entries.Boolean(peReadOnly, v.ReadOnly) && entries.Enumeration(peVAlignment, form.VAlignments, v.VAlignment) &&
         entries.Boolean(peWordWrap, v.WordWrap) && entries.Integer(peNodeLevel, v.NodeLevel) &&
         entries.Boolean(peHasGraphic, v.HasGraphic) && entries.End();
}

// Sets the entries on Props in the record's order through the setters the
// component reader calls.
void ApplyPropsRecord(const TPropsRecordValues& Values, TCellProperties& Props) {
  Props.SetIsBaseCell(Values.IsBaseCell);
  Props.SetCellSpanX(Values.CellSpanX);
  Props.SetCellSpanY(Values.CellSpanY);
  Props.SetAlignment(static_cast<TAlignment>(Values.Alignment));
  Props.SetBorderColor(Values.BorderColor);
  Props.SetBorderWidth(Values.BorderWidth);
  Props.SetBrushColor(Values.BrushColor);
  Props.SetBrushColorTo(Values.BrushColorTo);
  Props.SetBrushStyle(static_cast<TBrushStyle>(Values.BrushStyle));
  Props.SetFontColor(Values.FontColor);
  if (Values.FontName) Props.SetFontName(*Values.FontName);
  Props.SetFontSize(Values.FontSize);
  Props.SetFontStyle(Values.FontStyle);
  Props.SetEditor(static_cast<TEditorType>(Values.Editor));
  Props.SetGradientDirection(static_cast<TCellGradientDirection>(Values.GradientDirection));
  Props.SetReadOnly(Values.ReadOnly);
  Props.SetVAlignment(static_cast<TVAlignment>(Values.VAlignment));
  Props.SetWordWrap(Values.WordWrap);
  Props.SetNodeLevel(Values.NodeLevel);
}

// The deepest node level and the widest span a stream can carry: its cell
// records address columns and rows 0 to 65535 only.
constexpr int32_t kMaxStreamedReach = 65535;

// A node level below 0 or a span below -1 (not merged), or either beyond
// what a stream can carry, is a damaged record: refused before a cell takes
// it, so that no indent, extent or loop over them runs past 32 bits.
void RefuseDamagedReach(int32_t NodeLevel, int32_t SpanX, int32_t SpanY) {
  const auto within = [](int32_t value, int32_t lowest) { return value >= lowest && value <= kMaxStreamedReach; };
  if (!within(NodeLevel, 0) || !within(SpanX, -1) || !within(SpanY, -1))
    throw EReadError(Messages::SInvalidPropertyValue);
}

// A merged cell that lands near the grid's edge ends at its last column and
// row; a cell of a merged area, which names its base by how far back it lies
// (as TCellProperties::GetBaseCell reads it), finds the base inside the grid.
void KeepMergeInGrid(TCellProperties& Props, TPoint Target, const TBaseGrid& Grid) {
  const bool pointsBack = !Props.IsBaseCell() && Props.CellSpanX() != -1 && Props.CellSpanY() != -1;
  const int32_t lastX = pointsBack ? Target.x : Grid.TotalColCount() - 1 - Target.x;
  const int32_t lastY = pointsBack ? Target.y : Grid.RowCount() - 1 - Target.y;
  assert(lastX >= 0 && lastY >= 0 && "the target lies inside the grid");
  Props.SetCellSpanX(std::min(Props.CellSpanX(), lastX));
  Props.SetCellSpanY(std::min(Props.CellSpanY(), lastY));
}

}  // namespace

void TPropsRecordWriter::Write(TStream& Stream, TGridCellPropIO& Record, TCellProperties& Props) {
  if (!Record.Name().empty() || Props.Control() != nullptr) {
    CopyStreamedCellProperties(&Props, Record.CellProperties());
    WriteBinRecord(Stream, &Record);
    return;
  }
  const TPropsRecordForm& form = Form();
  TEntryAppender entries(FBytes);
  entries.Boolean(peIsBaseCell, Props.IsBaseCell());
  entries.Integer(peCellSpanX, Props.CellSpanX());
  entries.Integer(peCellSpanY, Props.CellSpanY());
  entries.Named(peAlignment, form.Alignments, Props.Alignment());
  entries.Named(peBorderColor, form.Colors, Props.BorderColor());
  entries.Integer(peBorderWidth, Props.BorderWidth());
  entries.Named(peBrushColor, form.Colors, Props.BrushColor());
  entries.Named(peBrushColorTo, form.Colors, Props.BrushColorTo());
  entries.Named(peBrushStyle, form.BrushStyles, Props.BrushStyle());
  entries.Integer(peCellObject, 0);  // a pointer of this process is no object of another
  entries.Named(peFontColor, form.Colors, Props.FontColor());
  entries.Text(peFontName, Props.FontName());
  entries.Integer(peFontSize, Props.FontSize());
  entries.FontStyles(peFontStyle, form.FontStyles, Props.FontStyle());
  entries.Named(peEditor, form.Editors, Props.Editor());
  entries.Named(peGradientDirection, form.GradientDirections, Props.GradientDirection());
  entries.Boolean(peReadOnly, Props.ReadOnly());
  entries.Named(peVAlignment, form.VAlignments, Props.VAlignment());
  entries.Boolean(peWordWrap, Props.WordWrap());
  entries.Integer(peNodeLevel, Props.NodeLevel());
  entries.Boolean(peHasGraphic, Record.HasGraphic);
  entries.End();
  Stream.WriteBuffer(FBytes.data(), static_cast<int64_t>(FBytes.size()));
}

std::optional<TPropsRecordValues> TPropsRecordReader::ReadCanonical(TStream& Stream) {
  TPropsRecordValues values;
  if (!ReadRecordInPlace(Stream, [this, &values](TRecordCursor& cursor) {
        return ReadCanonicalPropsEntries(cursor, FPlaces, values);
      }))
    return std::nullopt;
  return values;
}

void TPropsRecordReader::Read(TStream& Stream, TGridCellPropIO& Record, TBaseGrid& Grid, std::optional<TPoint> Target) {
  if (const std::optional<TPropsRecordValues> values = ReadCanonical(Stream)) {
    RefuseDamagedReach(values->NodeLevel, values->CellSpanX, values->CellSpanY);
    Record.HasGraphic = values->HasGraphic;
    if (!Target) return;
    TCellProperties* props = Grid.CellProperties(Target->x, Target->y);
    props->SetOwnerCol(Target->x);
    props->SetOwnerRow(Target->y);
    ApplyPropsRecord(*values, *props);
    KeepMergeInGrid(*props, *Target, Grid);
    return;
  }
  TStreamedCellProperties* props = Record.CellProperties();
  if (Target) CopyStreamedCellProperties(Grid.CellProperties(Target->x, Target->y), props);
  ReadBinRecord(Stream, &Record);
  RefuseDamagedReach(props->NodeLevel(), props->CellSpanX(), props->CellSpanY());
  if (!Target) return;
  props->SetOwnerCol(Target->x);
  props->SetOwnerRow(Target->y);
  KeepMergeInGrid(*props, *Target, Grid);
  CopyStreamedCellProperties(props, Grid.CellProperties(Target->x, Target->y));
}
