/*
 * Writes and reads the stream's cell records as ready-made bytes, with the general component
 * streaming as the fallback. Writer and reader share the same name constants, so both follow one
 * layout: head, column, row, optional text, HasProp and two end bytes. A change to the layout has
 * to be made on both sides.
 */
#include "grid/exchange/bin_stream_cell_record.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "grid/exchange/bin_stream_record_cursor.h"
#include "grid/exchange/bin_stream_records.h"
#include "platform/rtl/streaming/value_bytes.h"
#include "platform/rtl/streaming/value_type.h"

namespace {

constexpr char16_t kRecordClass[] = u"TGridCellIO";

// The bytes up to the Col entry's value: signature, class name, empty
// component name, the entry's name.
const std::string& RecordHead() {
  // Each name has a length byte before it, so the head takes 4 + 12 + 1 + 4 = 21 bytes.
  static const std::string head =
      "TPF0" + ShortStringBytes(kRecordClass) + ShortStringBytes(String()) + ShortStringBytes(u"Col");
  return head;
}

const std::string& RowName() {
  static const std::string name = ShortStringBytes(u"Row");
  return name;
}

const std::string& CellName() {
  static const std::string name = ShortStringBytes(u"Cell");
  return name;
}

const std::string& HasPropName() {
  static const std::string name = ShortStringBytes(u"HasProp");
  return name;
}

// The record in the canonical form, or false.
bool ReadCanonicalRecord(TRecordCursor& cursor, TGridCellIO& Cell) {
  if (!cursor.Take(RecordHead())) return false;
  const std::optional<int32_t> col = cursor.Integer();
  if (!col || !cursor.Take(RowName())) return false;
  const std::optional<int32_t> row = cursor.Integer();
  if (!row) return false;
  std::optional<String> text;
  // The writer leaves an empty text out, so a missing entry is still canonical and Cell keeps the
  // text it had.
  if (cursor.Take(CellName())) {
    text = cursor.Text();
    if (!text) return false;
  }
  if (!cursor.Take(HasPropName())) return false;
  const std::optional<bool> hasProp = cursor.Boolean();
  // The property list's end and the (empty) child list's end.
  if (!hasProp || !cursor.Take(std::string_view("\0\0", 2))) return false;

  // Set only once the whole record has matched, so a refused record leaves Cell untouched for the
  // component reader.
  Cell.Col = *col;
  Cell.Row = *row;
  if (text) Cell.Cell = std::move(*text);
  Cell.HasProp = *hasProp;
  return true;
}

}  // namespace

void TCellRecordWriter::Write(TStream& Stream, TGridCellIO& Cell) {
  // RecordHead has an empty component name built in, so a named record needs the component writer.
  if (!Cell.Name().empty()) {
    WriteBinRecord(Stream, &Cell);
    return;
  }
  FBytes = RecordHead();
  AppendIntegerValue(FBytes, Cell.Col);
  FBytes += RowName();
  AppendIntegerValue(FBytes, Cell.Row);
  if (!Cell.Cell.empty()) {
    FBytes += CellName();
    AppendStringValue(FBytes, Cell.Cell);
  }
  FBytes += HasPropName();
  // The value type byte is itself the boolean; no data follows it.
  FBytes.push_back(static_cast<char>(Cell.HasProp ? vaTrue : vaFalse));
  FBytes.push_back(static_cast<char>(vaNull));
  FBytes.push_back(static_cast<char>(vaNull));
  Stream.WriteBuffer(FBytes.data(), static_cast<int64_t>(FBytes.size()));
}

void ReadCellRecord(TStream& Stream, TGridCellIO& Cell) {
  if (ReadRecordInPlace(Stream, [&Cell](TRecordCursor& cursor) { return ReadCanonicalRecord(cursor, Cell); })) return;
  ReadBinRecord(Stream, &Cell);
}
