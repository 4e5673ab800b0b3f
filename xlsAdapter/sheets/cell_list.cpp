/*
 * Turns positions and values into cell records and back, and keeps the row records in step with
 * the cells. Values, blank formats and formulas are first built as a complete record, then handed
 * to ReplaceCell, which clears the old cell, trims the end of the sheet and inserts the new one. A
 * null record therefore means "clear the cell". Formula bodies are reached through one token walk
 * that serves both the changing and the checking passes. The row and column lists are shared with
 * the owner, and the globals may be null, so each use of them tests for that.
 */
#include "xlsAdapter/sheets/cell_list.h"

#include <cassert>

#include "platform/rtl/exceptions.h"
#include "xlsAdapter/records/cell_value_records.h"
#include "xlsAdapter/records/column_info_record.h"
#include "xlsAdapter/engine_utilities.h"
#include "xlsAdapter/formulas/external_references.h"
#include "xlsAdapter/formulas/formula_decoder.h"
#include "xlsAdapter/formulas/formula_parser.h"
#include "xlsAdapter/formulas/formula_records.h"
#include "xlsAdapter/sheets/sheet_globals.h"
#include "xlsAdapter/sheets/sheet_messages.h"
#include "xlsAdapter/records/sheet_records.h"
#include "xlsAdapter/strings/string_records.h"
#include "xlsAdapter/formulas/token_array.h"
#include "xlsAdapter/xls_messages.h"

namespace {

constexpr int32_t MaxRow = 65535;
constexpr int32_t MaxCol = 255;
// The inline test in CheckRowAndCol uses WholeSheetRange while RaiseInvalidPlace uses these two
// constants. If they differed, a place could fail the test and then match neither error.
static_assert(WholeSheetRange.Bottom == MaxRow && WholeSheetRange.Right == MaxCol);
constexpr int32_t DefaultXF = 15;
// Days between the 1900 and 1904 date systems: 1 January 2008 is 39448 in the first and 39448 -
// 1462 = 37986 in the second.
constexpr double Dates1904Offset = 1462;

// Empty and None both carry no value, but Empty can still leave a blank record that holds a
// format, while None clears the cell whatever its format.
enum class TValueKind { Empty, Number, Text, Boolean, None };

TValueKind KindOf(uint16_t type) {
  switch (type) {
    case varEmpty:
    case varNull: return TValueKind::Empty;
    case varSmallint:
    case varInteger:
    case varSingle:
    case varDouble:
    case varCurrency:
    case varDate:
    case varShortInt:
    case varByte:
    case varWord:
    case varLongWord:
    case varInt64: return TValueKind::Number;
    case varOleStr:
    case varStrArg:
    case varString:
    case varUString: return TValueKind::Text;
    case varBoolean: return TValueKind::Boolean;
    // Type codes not listed above count as numbers from 0x010F to 0x0FFF inclusive; the rest
    // become None.
    default: return type >= 0x010F && type <= 0x0FFF ? TValueKind::Number : TValueKind::None;
  }
}

}  // namespace

TCellList::TCellList(TSheetGlobals* aGlobals, TRowRecordList* aRowRecordList, TColInfoList* aColInfoList)
    : TBaseRowColList([] { return std::make_unique<TCellRecordList>(); }),
      FGlobals(aGlobals),
      FRowRecordList(aRowRecordList),
      FColInfoList(aColInfoList) {}

// Called only once CheckRowAndCol has failed, so a good row means the column is at fault, which
// the assert confirms. With both out of range the row is reported.
void TCellList::RaiseInvalidPlace(int32_t Row, int32_t Col) {
  if (Row < 0 || Row > MaxRow) throw Exception(SheetMessages::ErrInvalidRow, {Row});
  assert(Col < 0 || Col > MaxCol);
  throw Exception(SheetMessages::ErrInvalidColumn, {Col});
}

TCellRecord* TCellList::FindCell(int32_t Row, int32_t Col) const {
  // The list reaches only as far as the last stored row, so a valid sheet row beyond it simply has
  // no cell. Nothing is thrown here, even for a negative row.
  if (Row < 0 || Row >= Count()) return nullptr;
  TCellRecordList* rowList = Items(Row);
  int32_t index = 0;
  return rowList->Find(Col, index) ? rowList->Items(index) : nullptr;
}

void TCellList::GetValueX2(int32_t Row, int32_t Col, TXlsCellValue& V, TRTFRunList& RTFRuns) {
  CheckRowAndCol(Row, Col);
  RTFRuns.clear();
  // Both outputs are reset before the lookup, so an absent cell gives the default value and no
  // runs instead of what the caller's variables held before.
  V = TXlsCellValue();
  TCellRecord* cell = FindCell(Row, Col);
  if (!cell) return;
  V.XF = cell->XF();
  V.IsFormula = RecordAs<TFormulaRecord>(cell) != nullptr;
  TRichString text;
  // These two record types can carry formatting runs, so their text is read as a rich string.
  // Other records return early with RTFRuns still empty.
  if (auto* label = RecordAs<TLabelSSTRecord>(cell))
    text = label->AsRichString();
  else if (auto* rich = RecordAs<TRStringRecord>(cell))
    text = rich->AsRichString();
  else {
    V.Value = cell->GetValue();
    return;
  }
  V.Value = text.Value;
  RTFRuns = text.RTFRuns;
}

Variant TCellList::CellValue(int32_t Row, int32_t Col) const {
  CheckRowAndCol(Row, Col);
  TCellRecord* cell = FindCell(Row, Col);
  return cell ? cell->GetValue() : Variant();
}

TXlsCellValue TCellList::Value(int32_t Row, int32_t Col) {
  TXlsCellValue value;
  TRTFRunList runs;
  GetValueX2(Row, Col, value, runs);
  return value;
}

int32_t TCellList::DefaultFormat(int32_t Row, int32_t Col) const {
  // A row's XF counts only when the row is marked as formatted; otherwise the search goes on to
  // the column, even though the row record exists.
  if (FRowRecordList->HasRow(Row) && FRowRecordList->Items(Row)->IsFormatted()) return FRowRecordList->Items(Row)->XF();
  int32_t index = 0;
  if (FColInfoList && FColInfoList->Find(Col, index)) return FColInfoList->Items(index)->XF;
  return DefaultXF;
}

void TCellList::SetValueX2(int32_t Row, int32_t Col, const TXlsCellValue& Value, const TRTFRunList& RTFRuns,
                           bool Options1904) {
  CheckRowAndCol(Row, Col);
  const int32_t defaultXF = DefaultFormat(Row, Col);
  const TCellRecord* existing = FindCell(Row, Col);
  // A negative XF means "not given": the old cell's format is kept, or the default for the
  // position is used. With an old cell in format 20, XF -1 gives 20 and XF 0 gives 0.
  const int32_t xf = Value.XF >= 0 ? Value.XF : existing ? existing->XF() : defaultXF;
  const uint16_t row = static_cast<uint16_t>(Row), col = static_cast<uint16_t>(Col), format = static_cast<uint16_t>(xf);

  TValueKind kind = KindOf(Value.Value.VType());
  String text;
  if (kind == TValueKind::Text) {
    text = Value.Value.AsString();
    // Empty text is stored as no value, so it never reaches the string table.
    if (text.empty()) kind = TValueKind::Empty;
  }

  std::unique_ptr<TCellRecord> record;
  switch (kind) {
    case TValueKind::Empty:
      // A blank is needed only to hold a format that the row or column would not supply. With a
      // default of 15, XF 20 makes a blank, while XF 15 leaves the record null and ReplaceCell
      // clears the cell.
      if (xf != defaultXF) record = TBlankRecord::CreateFromData(row, col, format);
      break;
    case TValueKind::Number: {
      double number = Value.Value.AsDouble();
      if (Value.Value.VType() == varDate && Options1904) number -= Dates1904Offset;
      // Numbers that fit the RK encoding get the shorter record. Either type is created without
      // its number, which SetValue fills in below.
      if (IsRKValue(number))
        record = TRKRecord::CreateFromData(row, col, format);
      else
        record = TNumberRecord::CreateFromData(row, col, format);
      record->SetValue(Variant(number));
      break;
    }
    case TValueKind::Text: {
      TSST* sst = FGlobals ? FGlobals->SST() : nullptr;
      // Thrown before ReplaceCell runs, so the old cell is still in place.
      if (!sst) throw EAssertionFailed(XlsMessages::AssertNoSST);
      auto label = TLabelSSTRecord::CreateFromData(row, col, format, sst);
      if (RTFRuns.empty())
        label->SetAsString(text);
      else
        label->SetAsRichString({text, RTFRuns});
      record = std::move(label);
      break;
    }
    case TValueKind::Boolean:
      record = TBoolErrRecord::CreateFromData(row, col, format);
      record->SetValue(Variant(Value.Value.AsBoolean()));
      break;
    case TValueKind::None: break;
  }
  ReplaceCell(Row, Col, std::move(record));
}

void TCellList::SetFormat(int32_t Row, int32_t Col, int32_t XF) {
  CheckRowAndCol(Row, Col);
  if (FRowRecordList->HasRow(Row))
    if (TCellRecord* cell = FindCell(Row, Col)) {
      // An existing cell keeps its record and value; only the format index changes.
      cell->SetXF(static_cast<uint16_t>(XF));
      return;
    }
  TXlsCellValue value;
  // Null maps to the Empty kind, so SetValueX2 writes at most a blank record, and only if XF
  // differs from the default for the position.
  value.Value = Variant::Null();
  value.XF = XF;
  SetValueX2(Row, Col, value, {}, false);
}

void TCellList::ReplaceCell(int32_t Row, int32_t Col, std::unique_ptr<TCellRecord> NewRecord) {
  // The row record must exist before its pointer is taken, even for a clearing; TrimTrailingRows
  // can drop it again if it ends up unused at the end.
  FRowRecordList->AddRow(Row);
  TRowRecord* rowRecord = FRowRecordList->Items(Row);

  // A damaged file may give a cell twice: every one at the position goes, so
  // none of them shows through the new value or the clearing.
  bool removed = false;
  if (Row < Count()) {
    TCellRecordList* rowList = Items(Row);
    // Find sets index anew on each pass, so the loop ends when no cell with this column is left.
    // The flag is set after each deletion.
    for (int32_t index = 0; rowList->Find(Col, index); removed = true) rowList->Delete(index);
  }

  // Only a clearing can shrink the bounds. MaxCol is one past the last cell: with cells left in
  // columns 2 and 5, the bounds become 2 and 6.
  if (removed && !NewRecord) {
    const TCellRecordList* rowList = Items(Row);
    if (rowList->Count() > 0) {
      rowRecord->SetMinCol(rowList->Items(0)->Column());
      rowRecord->SetMaxCol(rowList->Items(rowList->Count() - 1)->Column() + 1);
    } else if (rowRecord->IsModified()) {
      rowRecord->SetMinCol(0);
      rowRecord->SetMaxCol(0);
    } else {
      // rowRecord must not be used after this. It isn't, because NewRecord is null on this path
      // and the method returns before the bounds are touched again.
      FRowRecordList->SetItems(Row, nullptr);
    }
  }

  // Runs before the insertion, so it has to be told that a record is coming; otherwise it could
  // remove the row that is about to be filled.
  TrimTrailingRows(Row, NewRecord != nullptr);
  if (!NewRecord) return;

  if (rowRecord->MaxCol() < Col + 1) rowRecord->SetMaxCol(static_cast<uint16_t>(Col + 1));
  if (Col < rowRecord->MinCol()) rowRecord->SetMinCol(static_cast<uint16_t>(Col));
  TCellRecordList& rowList = RowCells(Row);
  int32_t index = 0;
  // The column is absent by now, so Find serves to give the insertion position that keeps the row
  // sorted.
  rowList.Find(Col, index);
  // A row filled from left to right gets its cells appended.
  if (index == rowList.Count())
    rowList.AppendCell(std::move(NewRecord));
  else
    rowList.Insert(index, std::move(NewRecord));
}

void TCellList::TrimTrailingRows(int32_t Row, bool HasNewRecord) {
  // Works back from the last row and stops at the first one that is modified or has cells. With a
  // new record it also stops at Row. If row 4 holds the last cell and nothing is modified,
  // clearing row 7 of 0..9 drops rows 9 to 5, while filling row 7 drops only 9 and 8.
  for (int32_t i = FRowRecordList->Count() - 1; i >= 0 && (i > Row || !HasNewRecord); --i) {
    if (FRowRecordList->HasRow(i) && FRowRecordList->Items(i)->IsModified()) break;
    if (i < Count() && Items(i)->Count() > 0) break;
    FRowRecordList->Delete(i);
    // The cell list may be shorter than the row list, so it loses a row only when its own last row
    // is the one being dropped.
    if (i == Count() - 1) Delete(i);
  }
}

void TCellList::AssignFormulaX(int32_t Row, int32_t Col, const String& Formula, const Variant& Value,
                               bool Options1904) {
  CheckRowAndCol(Row, Col);
  const TCellRecord* existing = FindCell(Row, Col);
  const int32_t xf = existing ? existing->XF() : DefaultFormat(Row, Col);
  std::unique_ptr<TFormulaRecord> record;
  // Parsing comes before ReplaceCell, so a formula that fails to parse leaves the old cell alone.
  // Empty text leaves the record null, which clears the cell.
  if (!Formula.empty()) {
    TParseString parser(Formula, this, fmValue);
    parser.Parse();
    // The parser's bytes follow 20 bytes of fixed fields and begin with the token length word, so
    // tokens start at 22. A TotalSize of 7 gives a body of 27 bytes.
    record = TFormulaRecord::CreateFromData(xlr_FORMULA, static_cast<uint16_t>(20 + parser.TotalSize()),
                                            static_cast<uint16_t>(Row), static_cast<uint16_t>(Col),
                                            static_cast<uint16_t>(xf), Value, Options1904);
    parser.CopyToPtr(record->Data, 20);
  }
  ReplaceCell(Row, Col, std::move(record));
}

String TCellList::Formula(int32_t Row, int32_t Col) {
  CheckRowAndCol(Row, Col);
  auto* formula = RecordAs<TFormulaRecord>(FindCell(Row, Col));
  return formula ? FormulaToText(formula->Data, 22, this) : String();
}

void TCellList::FixFormulas(TShrFmlaRecordList& ShrFmlas) {
  // Without shared formulas no cell has anything to take: the walk over
  // every cell is skipped.
  if (ShrFmlas.Count() == 0) return;
  for (int32_t r = 0; r < Count(); ++r) {
    TCellRecordList* rowList = Items(r);
    for (int32_t i = 0; i < rowList->Count(); ++i) {
      auto* formula = RecordAs<TFormulaRecord>(rowList->Items(i));
      uint32_t key = 0;
      int32_t index = 0;
      // A formula whose key has no match in the list is left as it was.
      if (formula && formula->IsExp(key) && ShrFmlas.Find(key, index)) formula->MixShared(ShrFmlas.Items(index)->Data);
    }
  }
}

// The message names the cell counted from 1, as the sheet shows it and as a
// formula record names its own cell in the same message.
const TRecordData& TCellList::ArrayFormula(int32_t Row, int32_t Col) {
  TFormulaRecord* formula = MasterFormula(Row, Col);
  // The returned reference points into the record attached to the cell, so it must not be kept
  // across a change to that cell.
  if (!formula->ArrayRecord()) throw Exception(XlsMessages::ErrBadFormula, {Row + 1, Col + 1, 0x01});
  return formula->ArrayRecord()->Data;
}

const TRecordData& TCellList::TableFormula(int32_t Row, int32_t Col) {
  TFormulaRecord* formula = MasterFormula(Row, Col);
  if (!formula->TableRecord()) throw Exception(XlsMessages::ErrBadFormula, {Row + 1, Col + 1, 0x02});
  return formula->TableRecord()->Data;
}

TFormulaRecord* TCellList::MasterFormula(int32_t Row, int32_t Col) {
  // Tests against the stored rows, not the sheet limit: a valid row past the last stored one also
  // raises the invalid-row error.
  if (Row < 0 || Row >= Count()) throw Exception(SheetMessages::ErrInvalidRow, {Row});
  auto* formula = RecordAs<TFormulaRecord>(FindCell(Row, Col));
  if (!formula) throw Exception(SheetMessages::ErrShrFmlaNotFound);
  return formula;
}

template <class Walk>
void TCellList::WalkFormulaTokens(Walk&& walk) const {
  for (int32_t r = 0; r < Count(); ++r) {
    TCellRecordList* rowList = Items(r);
    for (int32_t i = 0; i < rowList->Count(); ++i) {
      auto* formula = RecordAs<TFormulaRecord>(rowList->Items(i));
      if (!formula) continue;
      auto walkBody = [&walk](TRecordData& data, size_t first) {
        // The word just before the first token gives the token length. For a cell formula, a
        // length of 11 at offset 20 gives the range 22 to 33, end excluded. The end is tested
        // against the body so that a wrong length cannot send the walk past the data.
        const size_t end = first + size_t{GetWord(data, first - 2)};
        if (end > data.size()) throw Exception(XlsMessages::ErrReadingRecord);
        walk(data, first, end);
      };
      walkBody(formula->Data, 22);
      // An array formula keeps its tokens in the attached record, with the length word at 12 and
      // the tokens from 14.
      if (formula->ArrayRecord()) walkBody(formula->ArrayRecord()->Data, 14);
    }
  }
}

void TCellList::ArrangeInsertSheet(const TSheetInfo& SheetInfo) {
  WalkFormulaTokens(
      [&](TRecordData& data, size_t first, size_t end) { ArrangeTokensCopySheet(data, first, end, SheetInfo); });
}

void TCellList::CheckArrangeInsertSheet(const TSheetInfo& SheetInfo) const {
  // ArrangeInsertSheet changes bodies as it goes, so an error midway leaves earlier formulas
  // already changed. This pass visits the same bodies in the same order through const data, so it
  // can be run beforehand.
  WalkFormulaTokens(
      [&](const TRecordData& data, size_t first, size_t end) { CheckTokensCopySheet(data, first, end, SheetInfo); });
}

void TCellList::CheckArrangeInsert(int32_t InsRowPos, int32_t InsRowCount, int32_t InsColPos, int32_t InsColCount,
                                   const TSheetInfo& SheetInfo, const TXlsCellRange* Removed) const {
  // All four edges of Removed are inclusive, and a null Removed leaves no formula out.
  auto removed = [Removed](const TCellRecord& cell) {
    return Removed && cell.Row() >= Removed->Top && cell.Row() <= Removed->Bottom && cell.Column() >= Removed->Left &&
           cell.Column() <= Removed->Right;
  };
  for (int32_t r = 0; r < Count(); ++r) {
    const TCellRecordList* rowList = Items(r);
    for (int32_t i = 0; i < rowList->Count(); ++i)
      if (const auto* formula = RecordAs<TFormulaRecord>(rowList->Items(i)); formula && !removed(*formula))
        formula->CheckArrangeInsert(InsRowPos, InsRowCount, InsColPos, InsColCount, SheetInfo);
  }
}

int64_t TCellList::FixTotalSize(bool NeedsRecalc) {
  int64_t size = 0;
  for (int32_t r = 0; r < Count(); ++r) {
    PrefetchAhead(r);
    size += Items(r)->FixTotalSize(NeedsRecalc);
  }
  return size;
}

int32_t TCellList::SaveRowsToStream(TOle2File& DataStream, const TXlsCellRange& CellRange, int32_t FirstRow,
                                    int32_t LastRow, bool NeedsRecalc) {
  int32_t maxCol = 0;
  // LastRow may lie past the stored rows, because the row list can be longer; such rows add
  // nothing.
  for (int32_t r = FirstRow; r <= LastRow && r < Count(); ++r) {
    PrefetchAhead(r);
    TCellRecordList* cells = Items(r);
    cells->SaveRangeToStream(DataStream, CellRange, NeedsRecalc);
    // Takes the row's whole extent, not just the columns in CellRange, since TCells::SaveToStream
    // completes the used range from it.
    maxCol = std::max(maxCol, cells->MaxCol());
  }
  return maxCol;
}

bool TCellList::FindSheet(const String& SheetName, int32_t& SheetIndex) {
  SheetIndex = -1;
  if (!FGlobals) return false;
  const String name = UpperCaseUnicode(SheetName);
  for (int32_t i = 0; i < FGlobals->SheetCount(); ++i)
    if (UpperCaseUnicode(FGlobals->SheetName(i)) == name) {
      SheetIndex = i;
      return true;
    }
  return false;
}

int32_t TCellList::FindSheet(const String& name) {
  int32_t index = -1;
  FindSheet(name, index);
  return index;
}

namespace {
TSheetGlobals& Required(TSheetGlobals* globals) {
  // The reference services cannot work without globals, so a list created without them raises an
  // error here instead of following a null pointer.
  if (!globals) throw EAssertionFailed(XlsMessages::ErrInternal);
  return *globals;
}
}  // namespace

int32_t TCellList::AddExternSheet(int32_t FirstSheet, int32_t LastSheet) {
  TSheetGlobals& globals = Required(FGlobals);
  return globals.References().AddSheet(globals.SheetCount(), FirstSheet, LastSheet);
}

String TCellList::GetName(int32_t externSheet, int32_t nameIndex) {
  TSheetGlobals& globals = Required(FGlobals);
  return globals.References().GetName(externSheet, nameIndex, globals);
}

String TCellList::GetSheetName(int32_t externSheet) {
  TSheetGlobals& globals = Required(FGlobals);
  return globals.References().GetSheetName(externSheet, globals);
}

TReferencesState TCellList::ReferencesState() { return Required(FGlobals).References().State(); }

void TCellList::RestoreReferences(const TReferencesState& state) { Required(FGlobals).References().Restore(state); }

void TCellList::InsertAndCopyCols(int32_t FirstCol, int32_t LastCol, int32_t DestCol, int32_t aCount,
                                  const TSheetInfo& SheetInfo, bool OnlyFormulas) {
  TBaseRowColList::InsertAndCopyCols(FirstCol, LastCol, DestCol, aCount, SheetInfo, OnlyFormulas);
  const int32_t width = LastCol - FirstCol + 1;
  if (!FColInfoList || width <= 0 || aCount <= 0) return;
  // Columns inserted at or before the source push it to the right, so its infos are read from the
  // new place. Copying columns 3..4 twice to column 1 gives width 2 and moved 4, so the source is
  // now 7..8.
  const int32_t moved = DestCol <= FirstCol ? width * aCount : 0;
  FColInfoList->CopyCols(FirstCol + moved, LastCol + moved, DestCol, aCount, SheetInfo);
}

void TCellList::ArrangeInsertRowsAndCols(int32_t InsRowPos, int32_t InsRowCount, int32_t InsColPos,
                                         int32_t InsColCount, const TSheetInfo& SheetInfo) {
  TBaseRowColList::ArrangeInsertRowsAndCols(InsRowPos, InsRowCount, InsColPos, InsColCount, SheetInfo);
  // A change to rows alone comes with a column count of 0 and leaves the column infos where they
  // are.
  if (FColInfoList && InsColCount != 0) FColInfoList->ArrangeInsertCols(InsColPos, InsColCount, SheetInfo);
}
