// The records of a database query read into the grid through the database
// access objects ("ADODB.Connection", "ADODB.RecordSet").
#include "grid/control/core/grid_control.h"
#include "platform/automation/late_binding.h"
#include "platform/automation/ole_servers.h"

namespace {

// A table name as an SQL identifier: in double quotes, inner quotes doubled.
String QuotedIdentifier(const String& name) {
  String quoted = u"\"";
  for (const char16_t c : name) {
    quoted += c;
    if (c == u'"') quoted += c;
  }
  return quoted + u"\"";
}

}  // namespace

void TRevUvarorEvur::LoadFromMDBSQL(const String& FileName, const String& SQL) {
  const Variant connection = CreateOleObject(u"ADODB.Connection");
  OleCall(connection, u"Open", {Variant(u"Driver={Microsoft Access Driver (*.mdb)};DBQ=" + FileName)});
  const Variant records = CreateOleObject(u"ADODB.RecordSet");
  OlePut(records, u"ActiveConnection", connection);
  OleCall(records, u"Open", {Variant(SQL)});

  const int32_t count = OleGet(OleGet(records, u"Fields"), u"Count").AsInteger();
  SetColCount(count + FixedCols());
  if (FixedRows() > 0)
    for (int32_t i = 0; i < count; ++i)
      SetCells(RealColIndex(FixedCols() + i), FixedRows() - 1,
               OleGet(OleGet(records, u"Fields", {Variant(i)}), u"Name").AsString());
  const int32_t recordCount = OleGet(records, u"RecordCount").AsInteger();
  if (recordCount > 0) SetRowCount(FixedRows() + recordCount);

  // A record set that does not know its size (-1) grows the grid row by row.
  for (int32_t row = FixedRows(); !OleGet(records, u"Eof").AsBoolean(); ++row) {
    if (row >= RowCount()) SetRowCount(row + 1);
    for (int32_t i = 0; i < count; ++i) {
      const Variant field = OleGet(records, u"Fields", {Variant(i)});
      const bool hasValue = OleGet(field, u"ActualSize").AsInteger() > 0;
      // The fields fill the shown columns after the fixed ones.
      SetCellLoadText(RealColIndex(FixedCols() + i), row, hasValue ? VarToStr(OleGet(field, u"Value")) : String());
    }
    OleCall(records, u"MoveNext");
  }
  OleCall(records, u"Close");
  OleCall(connection, u"Close");
}

void TRevUvarorEvur::LoadFromMDBTable(const String& FileName, const String& Table) {
  LoadFromMDBSQL(FileName, u"SELECT * FROM " + QuotedIdentifier(Table));
}
