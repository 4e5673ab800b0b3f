/*
 * Reads a graphic record in one pass when its bytes have the component writer's form, and through
 * the component reader otherwise. The entries are first matched against names prepared once and
 * collected in a plain struct. The cell graphic is set from that struct after the record has
 * matched to its end, so a mismatch halfway leaves it unchanged.
 */
#include "grid/exchange/bin_stream_graphic_record.h"

#include <optional>
#include <string>

#include "grid/exchange/bin_stream_record_cursor.h"
#include "grid/exchange/bin_stream_records.h"
#include "grid/model/cell_type_names.h"
#include "platform/rtl/streaming/name_bytes.h"

namespace {

// The record's entries in the order the component writer writes them.
enum TGraphicEntry {
  geCellType,
  geCellVAlign,
  geCellHAlign,
  geCellIndex,
  geCellTransparent,
  geCellCreated,
  geCellBoolean,
  geCellCheckBoxState,
  geCellAngle,
  geCellValue,
  geCellErrFrom,
  geCellErrLen,
  geCellText,
  geCount
};

// Indexed by TGraphicEntry, so both lists must keep the same order.
constexpr const char16_t* kGraphicEntryNames[] = {
    u"CellGraphic.CellType",    u"CellGraphic.CellVAlign",        u"CellGraphic.CellHAlign",
    u"CellGraphic.CellIndex",   u"CellGraphic.CellTransparent",   u"CellGraphic.CellCreated",
    u"CellGraphic.CellBoolean", u"CellGraphic.CellCheckBoxState", u"CellGraphic.CellAngle",
    u"CellGraphic.CellValue",   u"CellGraphic.CellErrFrom",       u"CellGraphic.CellErrLen",
    u"CellGraphic.CellText"};
// Catches an entry added to one list and not to the other, now 13 in each; two swapped names would
// pass unnoticed.
static_assert(std::size(kGraphicEntryNames) == geCount);

// The record's fixed bytes and the names of its entries and values, made once.
struct TGraphicRecordForm : TRecordNames<geCount> {
  // These tables turn the name of an enumeration value into its number, which ApplyGraphicRecord
  // casts back to the enumeration.
  TNameBytes CellTypes{kCellTypeNames};
  TNameBytes VAligns{kCellVAlignNames};
  TNameBytes HAligns{kCellHAlignNames};
  TNameBytes CheckBoxStates{kCheckBoxStateNames};

  TGraphicRecordForm() : TRecordNames(u"TGridGraphicIO", kGraphicEntryNames) {}
};

const TGraphicRecordForm& GraphicForm() {
  // Built on the first call and shared by all later reads, so the name bytes are not made again
  // for each record.
  static const TGraphicRecordForm form;
  return form;
}

// The entries of a graphic record read in one step.
struct TGraphicRecordValues {
  int32_t CellType = 0, CellVAlign = 0, CellHAlign = 0;
  int32_t CellIndex = 0;
  bool CellTransparent = false, CellCreated = false, CellBoolean = false;
  int32_t CellCheckBoxState = 0;
  int32_t CellAngle = 0;
  std::optional<long double> CellValue;  // absent: the graphic keeps its own
  int32_t CellErrFrom = 0, CellErrLen = 0;
  std::optional<String> CellText;  // absent: the graphic keeps its own
};

bool ReadCanonicalGraphicEntries(TRecordCursor& cursor, TGraphicRecordValues& v) {
  const TGraphicRecordForm& form = GraphicForm();
  TEntryCursor entries(cursor, form);
  // The chain of && fixes the order of the reads and stops at the first entry that does not match.
  // By then v may be partly filled, so a caller must drop it when this returns false.
  return entries.Head() && entries.Enumeration(geCellType, form.CellTypes, v.CellType) &&
         entries.Enumeration(geCellVAlign, form.VAligns, v.CellVAlign) &&
         entries.Enumeration(geCellHAlign, form.HAligns, v.CellHAlign) && entries.Integer(geCellIndex, v.CellIndex) &&
         entries.Boolean(geCellTransparent, v.CellTransparent) && entries.Boolean(geCellCreated, v.CellCreated) &&
         entries.Boolean(geCellBoolean, v.CellBoolean) &&
         entries.Enumeration(geCellCheckBoxState, form.CheckBoxStates, v.CellCheckBoxState) &&
         entries.Integer(geCellAngle, v.CellAngle) && entries.OptionalFloat(geCellValue, v.CellValue) &&
         entries.Integer(geCellErrFrom, v.CellErrFrom) && entries.Integer(geCellErrLen, v.CellErrLen) &&
         entries.OptionalText(geCellText, v.CellText) && entries.End();
}

// Sets the entries on Graphic in the record's order through the setters the
// component reader calls.
void ApplyGraphicRecord(const TGraphicRecordValues& Values, TCellGraphic& Graphic) {
  Graphic.SetCellType(static_cast<TCellType>(Values.CellType));
  Graphic.SetCellVAlign(static_cast<TCellVAlign>(Values.CellVAlign));
  Graphic.SetCellHAlign(static_cast<TCellHAlign>(Values.CellHAlign));
  Graphic.SetCellIndex(Values.CellIndex);
  Graphic.SetCellTransparent(Values.CellTransparent);
  Graphic.SetCellCreated(Values.CellCreated);
  Graphic.SetCellBoolean(Values.CellBoolean);
  Graphic.SetCellCheckBoxState(static_cast<TCheckBoxState>(Values.CellCheckBoxState));
  Graphic.SetCellAngle(Values.CellAngle);
  // The stream's extended value is narrowed to the double the graphic holds. When the entry is
  // absent the old value stays, which is why ReadBinCellGraphic sets it to zero before reading.
  if (Values.CellValue) Graphic.SetCellValue(static_cast<double>(*Values.CellValue));
  Graphic.SetCellErrFrom(Values.CellErrFrom);
  Graphic.SetCellErrLen(Values.CellErrLen);
  if (Values.CellText) Graphic.SetCellText(*Values.CellText);
}

}  // namespace

bool ReadCanonicalGraphicRecord(TStream& Stream, TGridGraphicIO& Record) {
  TGraphicRecordValues values;
  // The values are gathered in a local struct, so returning false here has changed nothing in
  // Record.
  if (!ReadRecordInPlace(Stream,
                         [&values](TRecordCursor& cursor) { return ReadCanonicalGraphicEntries(cursor, values); }))
    return false;
  // The setters run after the stream has moved past the record, so an exception from one of them
  // does not bring the component reader into play.
  ApplyGraphicRecord(values, *Record.CellGraphic());
  return true;
}

void ReadGraphicRecord(TStream& Stream, TGridGraphicIO& Record) {
  // The fallback relies on the failed attempt having left the stream at the record's start; the
  // component reader then reads the record anew and reports damaged bytes.
  if (!ReadCanonicalGraphicRecord(Stream, Record)) ReadBinRecord(Stream, &Record);
}
