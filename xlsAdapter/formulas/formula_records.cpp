/*
 * Keeps the bodies of formula records right while cells move, results change and the workbook is
 * saved. A TFormulaRecord leads: it shifts the references in its own tokens and hands the change
 * on to the array or table record attached to it, turning token errors into a message that names
 * the cell. The cached result lives both in bytes 6 to 13 of the body and in FResult, so the two
 * must change together. A text result goes out as a separate record at saving, which the size
 * methods have to count.
 */
#include "xlsAdapter/formulas/formula_records.h"

#include <algorithm>
#include <cstring>

#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/strings/excel_string.h"
#include "xlsAdapter/formulas/formula_tokens.h"
#include "xlsAdapter/records/record_stream.h"
#include "xlsAdapter/formulas/token_array.h"
#include "xlsAdapter/xls_messages.h"

namespace {

// Where the tokens start in a FORMULA and an ARRAY body. The 16-bit token count stands two bytes
// earlier, at 20 and 12.
constexpr size_t FormulaTokensPos = 22;
constexpr size_t ArrayTokensPos = 14;
constexpr uint16_t NoRow = 0xFFFF;
constexpr uint8_t NoCol = 0xFF;
// Bytes of a STRING record's body, and of a CONTINUE record's after its option byte.
constexpr int64_t MaxStringPiece = 8219;
constexpr int64_t MaxContinuePiece = 8218;
// Cached result types (byte 6 when bytes 12-13 hold 0xFFFF).
constexpr uint8_t resultText = 0;
constexpr uint8_t resultBoolean = 1;
constexpr uint8_t resultError = 2;
constexpr uint8_t resultEmpty = 3;

template <class Record>
std::unique_ptr<Record> CopyAttached(const Record* record) {
  return record ? std::unique_ptr<Record>(static_cast<Record*>(record->DoCopyTo().release())) : nullptr;
}

int64_t AttachedSize(TBaseRecord* record, bool withHeaders) {
  if (!record) return 0;
  return withHeaders ? record->TotalSize() : record->TotalSizeNoHeaders();
}

// value + delta, refused outside 0..maximum.
int32_t CheckedMove(int32_t value, int32_t delta, int32_t maximum) {
  const int32_t moved = value + delta;
  if (moved < 0 || moved > maximum) throw Exception(XlsMessages::ErrTooManyEntries, {moved, maximum});
  return moved;
}

// Token positions of a body whose token count is at countPos.
std::pair<size_t, size_t> TokenRange(const TRecordData& data, size_t countPos) {
  // The end is one past the last token: a count of 5 at position 20 gives 22 and 27.
  const size_t first = countPos + 2;
  return {first, first + GetWord(data, countPos)};
}

// The copy offsets see no sheet: only offsets move references.
const TSheetInfo& CopySheetInfo() {
  static const TSheetInfo info{};
  return info;
}

}  // namespace

// TRangedFormulaRecord

void TRangedFormulaRecord::MoveRange(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount) {
  // All four ends are worked out before any is stored, so a refused move leaves the range as it
  // was. An insertion inside the range stretches it: with rows 2 to 5, three rows inserted at 4
  // give 2 to 8.
  int32_t rows[2] = {FirstRow(), LastRow()};
  int32_t cols[2] = {FirstCol(), LastCol()};
  for (int32_t& row : rows)
    if (row != NoRow && row >= aRowPos) row = CheckedMove(row, aRowCount, MaxFormulaRow);
  for (int32_t& col : cols)
    if (col != NoCol && col >= aColPos) col = CheckedMove(col, aColCount, MaxFormulaCol);
  SetWord(Data, 0, static_cast<uint32_t>(rows[0]));
  SetWord(Data, 2, static_cast<uint32_t>(rows[1]));
  SetWord(Data, 4, static_cast<uint32_t>(cols[0] | (cols[1] << 8)));
}

// TArrayRecord

void TArrayRecord::ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                            const TSheetInfo& SheetInfo) {
  const auto [first, end] = TokenRange(Data, ArrayTokensPos - 2);
  ArrangeTokensInsert(Data, first, end, aRowPos, aRowCount, 0, aColPos, aColCount, 0, SheetInfo, true);
  if (SheetInfo.FormulaSheet == SheetInfo.InsSheet) MoveRange(aRowPos, aRowCount, aColPos, aColCount);
}

void TArrayRecord::CheckArrangeInsert(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                      const TSheetInfo& SheetInfo) const {
  const auto [first, end] = TokenRange(Data, ArrayTokensPos - 2);
  CheckTokensInsert(Data, first, end, aRowPos, aRowCount, aColPos, aColCount, SheetInfo, true);
}

void TArrayRecord::ArrangeCopyRowsAndCols(int32_t RowOffset, int32_t ColOffset) {
  const auto [first, end] = TokenRange(Data, ArrayTokensPos - 2);
  ArrangeTokensInsert(Data, first, end, 0, 0, RowOffset, 0, 0, ColOffset, CopySheetInfo(), true);
  // Position 0 with the offset as count moves the whole range, and a negative offset moves it
  // back.
  MoveRange(0, RowOffset, 0, ColOffset);
}

// TTableRecord

TTableRecord::TTableRecord(uint16_t aId, TRecordData aData) : TRecordClass(aId, std::move(aData)) {
  // Byte 6 holds calculation flags, right behind the six bytes of the range; a body too short to
  // have it is kept as it is.
  if (Data.size() > 6) Data[6] |= fmlaAlwaysCalc | fmlaCalcOnOpen;
}

// The two input cells lie at 8 and 12, each a row word and a column word. Unlike MoveRange this
// refuses no move: a cell pushed off the sheet, say row 3 moved by -5, gets 0xFFFF in both words.
void TTableRecord::MoveInputCells(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount) {
  for (size_t rowPos : {size_t{8}, size_t{12}}) {
    const size_t colPos = rowPos + 2;
    int32_t row = GetWord(Data, rowPos);
    int32_t col = GetWord(Data, colPos) & 0xFF;
    if (row != NoRow && row >= aRowPos) row += aRowCount;
    if (col != NoCol && col >= aColPos) col += aColCount;
    const bool offSheet = (row < 0 || row > MaxFormulaRow) || (col < 0 || col > MaxFormulaCol);
    if (offSheet) {
      SetWord(Data, rowPos, NoRow);
      SetWord(Data, colPos, NoRow);
    } else {
      SetWord(Data, rowPos, static_cast<uint32_t>(row));
      // Only the low byte is the column; the high byte keeps its value, so a column word of 0xFFFF
      // stays one.
      Data[colPos] = static_cast<uint8_t>(col);
    }
  }
}

// The sheet is not looked at, so the caller must make sure that the insertion is on the table's
// own sheet, as TFormulaRecord does.
void TTableRecord::ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                            const TSheetInfo&) {
  GetWord(Data, 14);  // a short body changes nothing
  MoveRange(aRowPos, aRowCount, aColPos, aColCount);
  MoveInputCells(aRowPos, aRowCount, aColPos, aColCount);
}

void TTableRecord::ArrangeCopyRowsAndCols(int32_t RowOffset, int32_t ColOffset) {
  GetWord(Data, 14);
  MoveRange(0, RowOffset, 0, ColOffset);
  MoveInputCells(0, RowOffset, 0, ColOffset);
}

// TShrFmlaRecord

std::unique_ptr<TBaseRecord> TShrFmlaRecord::DoCopyTo() const {
  std::unique_ptr<TBaseRecord> copy = TRecordClass::DoCopyTo();
  static_cast<TShrFmlaRecord*>(copy.get())->Key = Key;
  return copy;
}

// TFormulaRecord

namespace {

// The result a FORMULA body holds; a body too short for its tokens raises
// "Record with ID 0x%x is invalid".
TFormulaResult CachedFormulaResult(uint16_t aId, const TRecordData& Data) {
  if (Data.size() < FormulaTokensPos) throw Exception(XlsMessages::ErrInvalidRecordId, {static_cast<int32_t>(aId)});
  TFormulaResult result;
  // 0xFFFF in the top two bytes would be a NaN as a double, so it can mark the other result types
  // without hiding a real number.
  if (GetWord(Data, 12) != 0xFFFF) {
    double value;
    std::memcpy(&value, Data.data() + 6, sizeof value);  // little-endian IEEE double
    result.SetNumber(value);
    return result;
  }
  switch (Data[6]) {
    case resultText: result.SetEmptyText(); break;
    case resultBoolean: result.SetBoolean(Data[8] == 1); break;
    case resultError:
      if (KnownErrorCodeText(Data[8])) result.SetError(Data[8]);
      break;
    default: break;
  }
  return result;
}

}  // namespace

// The result is made in place rather than assigned over an empty one.
TFormulaRecord::TFormulaRecord(uint16_t aId, TRecordData aData)
    : TRecordClass(aId, std::move(aData)), FResult(CachedFormulaResult(Id, Data)) {
  // Byte 14 is there, because the initialiser above has refused shorter bodies; that one reads
  // Data, since aData has been moved from.
  Data[14] |= fmlaCalcOnOpen;
}

std::unique_ptr<TFormulaRecord> TFormulaRecord::CreateFromData(uint16_t aId, uint16_t aDataSize, uint16_t aRow,
                                                               uint16_t aCol, uint16_t aXF, const Variant& Value,
                                                               bool Options1904) {
  std::unique_ptr<TFormulaRecord> formula = TCellRecord::CreateFromData<TFormulaRecord>(aId, aDataSize, aRow, aCol, aXF);
  // The constructor has read the zero bytes of the new body as the number 0, which must not stay
  // as a result.
  formula->FResult.Clear();
  TRecordData& data = formula->Data;
  auto setTyped = [&data](uint8_t type, uint8_t value) {
    data[6] = type;
    data[7] = 0;
    data[8] = value;
    SetWord(data, 12, 0xFFFF);
  };
  switch (VarType(Value)) {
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
    case varInt64:
    case varUInt64: {
      double number = Value.AsDouble();
      // 1462 days lie between the 1900 and the 1904 date systems: serial 1462, 1 January 1904,
      // becomes 0.
      if (VarType(Value) == varDate && Options1904) number -= 1462;
      std::memcpy(data.data() + 6, &number, sizeof number);
      formula->FResult.SetNumber(number);
      break;
    }
    case varOleStr:
    case varStrArg:
    case varString:
    case varUString: {
      // Error results are held as their texts, so those texts go back as the errors.
      const String text = Value.AsString();
      formula->FResult.Set(Variant(text));
      uint8_t code;
      if (FindErrorCode(text, code))
        setTyped(resultError, code);
      else
        setTyped(resultText, 0);
      break;
    }
    case varBoolean:
      formula->FResult.SetBoolean(Value.AsBoolean());
      setTyped(resultBoolean, Value.AsBoolean() ? 1 : 0);
      break;
    default:
      // No result: read back as empty, never as the number 0 of zero bytes.
      setTyped(resultEmpty, 0);
      break;
  }
  // Set so that FixTotalSize does not throw away a result the caller supplied.
  formula->FResultGiven = !formula->FResult.IsEmpty();
  return formula;
}

// An error also has a text in FResult, but byte 6 then says error and no STRING record is due.
bool TFormulaRecord::HasTextResult() const {
  return GetWord(Data, 12) == 0xFFFF && Data[6] == resultText && !FResult.IsEmpty();
}

// With the type set to error no STRING record is written any more. The flags at 14 and 15 keep
// their value, while bytes 16 to 19, before the token count, are cleared.
void TFormulaRecord::ResetCachedValue() {
  FResultGiven = false;
  std::fill(Data.begin() + 6, Data.begin() + 14, 0);
  Data[6] = resultError;
  SetWord(Data, 12, 0xFFFF);
  std::fill(Data.begin() + 16, Data.begin() + 20, 0);
  FResult.Clear();
}

// True only when the tokens are a single tkArrayMaster of five bytes: 22 + 5 = 27. The key has the
// column in the high word and the row in the low one, so row 4, column 2 gives 0x00020004.
bool TFormulaRecord::IsExp(uint32_t& Key) const {
  if (Data.size() != 27 || GetWord(Data, 20) != 5 || Data[FormulaTokensPos] != tkArrayMaster) return false;
  Key = (uint32_t{GetWord(Data, 25)} << 16) | GetWord(Data, 23);
  return true;
}

// The first 20 bytes, with position, result and flags, stay the cell's own. From byte 8 the shared
// body supplies the token count and the tokens, so it needs at least 10 bytes. The work is done on
// a copy, so that an exception leaves Data unchanged.
void TFormulaRecord::MixShared(std::span<const uint8_t> SharedData) {
  if (SharedData.size() < 10) throw Exception(XlsMessages::ErrReadingRecord);
  TRecordData mixed(Data.begin(), Data.begin() + 20);
  mixed.insert(mixed.end(), SharedData.begin() + 8, SharedData.end());
  if (mixed.size() > 0xFFFF) throw Exception(XlsMessages::ErrTooManyEntries, {static_cast<int64_t>(mixed.size()), 0xFFFF});
  const auto range = TokenRange(mixed, 20);  // no structured binding: lambdas cannot capture one under clang 14
  const auto first = range.first, end = range.second;
  const int32_t row = Row(), col = Column();
  ArrangeFormulaTokens([&] { ArrangeTokensShared(mixed, first, end, row, col); });
  Data = std::move(mixed);
}

template <class Walk>
void TFormulaRecord::ArrangeFormulaTokens(Walk&& walk) const {
  try {
    walk();
  } catch (const ETokenException& e) {
    throw Exception(XlsMessages::ErrBadFormula, {Row() + 1, Column() + 1, e.Token});
  }
}

void TFormulaRecord::ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                              const TSheetInfo& SheetInfo) {
  TRecordClass::ArrangeInsertRowsAndCols(aRowPos, aRowCount, aColPos, aColCount, SheetInfo);
  ArrangeFormulaTokens([&] {
    const auto [first, end] = TokenRange(Data, 20);
    ArrangeTokensInsert(Data, first, end, aRowPos, aRowCount, 0, aColPos, aColCount, 0, SheetInfo, true);
    if (FTableRecord && SheetInfo.FormulaSheet == SheetInfo.InsSheet)
      FTableRecord->ArrangeInsertRowsAndCols(aRowPos, aRowCount, aColPos, aColCount, SheetInfo);
    // The array formula's tokens live in its ARRAY record and may point at
    // the changed sheet from another one; the record moves its range itself
    // only on its own sheet.
    if (FArrayRecord) FArrayRecord->ArrangeInsertRowsAndCols(aRowPos, aRowCount, aColPos, aColCount, SheetInfo);
  });
}

// Only reads the tokens, here and in the array record, so a formula that cannot take the insertion
// raises before anything is changed.
void TFormulaRecord::CheckArrangeInsert(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                        const TSheetInfo& SheetInfo) const {
  ArrangeFormulaTokens([&] {
    const auto [first, end] = TokenRange(Data, 20);
    CheckTokensInsert(Data, first, end, aRowPos, aRowCount, aColPos, aColCount, SheetInfo, true);
    if (FArrayRecord) FArrayRecord->CheckArrangeInsert(aRowPos, aRowCount, aColPos, aColCount, SheetInfo);
  });
}

void TFormulaRecord::ArrangeCopyRowsAndCols(int32_t RowOffset, int32_t ColOffset) {
  ArrangeFormulaTokens([&] {
    const auto [first, end] = TokenRange(Data, 20);
    ArrangeTokensInsert(Data, first, end, 0, 0, RowOffset, 0, 0, ColOffset, CopySheetInfo(), true);
    if (FTableRecord) FTableRecord->ArrangeCopyRowsAndCols(RowOffset, ColOffset);
    if (FArrayRecord) FArrayRecord->ArrangeCopyRowsAndCols(RowOffset, ColOffset);
  });
  TRecordClass::ArrangeCopyRowsAndCols(RowOffset, ColOffset);
}

std::unique_ptr<TBaseRecord> TFormulaRecord::DoCopyTo() const {
  std::unique_ptr<TBaseRecord> copy = TRecordClass::DoCopyTo();
  auto* formula = static_cast<TFormulaRecord*>(copy.get());
  // The copy gets table and array records of its own, so that moving it leaves the source alone.
  // It starts without a result, and so without a STRING record.
  formula->SetTableRecord(CopyAttached(TableRecord()));
  formula->SetArrayRecord(CopyAttached(ArrayRecord()));
  formula->ResetCachedValue();
  return copy;
}

// Given nullptr it only counts, by the same steps as it writes, so size and output agree. A text
// of 20000 bytes goes out in pieces of 8219, 8218 and 3563; two option bytes and three headers of
// 4 bytes make it 20014.
int64_t TFormulaRecord::WriteStringRecord(TOle2File* Workbook, bool WithHeaders) const {
  if (!HasTextResult()) return 0;
  const TRecordData text = TExcelString(2, VarToStr(FResult.Value()), false).Bytes();
  const int64_t total = static_cast<int64_t>(text.size());
  int64_t piece = std::min(total, MaxStringPiece);
  int64_t size = piece + (WithHeaders ? 4 : 0);
  if (Workbook) {
    Workbook->WriteHeader(xlr_STRING, static_cast<uint16_t>(piece));
    Workbook->Write(text, 0, piece);
  }
  // The first piece has three bytes of length and options and 8216 of text, a full later one 8218
  // of text. Both are even, so no two-byte character is cut.
  for (int64_t done = piece; done < total; done += piece) {
    piece = std::min(total - done, MaxContinuePiece);
    size += piece + 1 + (WithHeaders ? 4 : 0);
    if (Workbook) {
      Workbook->WriteHeader(xlr_CONTINUE, static_cast<uint16_t>(piece + 1));
      Workbook->Write(text, 2, 1);  // the option byte
      Workbook->Write(text, done, piece);
    }
  }
  return size;
}

void TFormulaRecord::SaveToStream(TOle2File& Workbook) {
  TRecordClass::SaveToStream(Workbook);
  // BIFF expects the attached records right behind their formula and the text of the result last.
  if (FArrayRecord) FArrayRecord->SaveToStream(Workbook);
  if (FTableRecord) FTableRecord->SaveToStream(Workbook);
  WriteStringRecord(&Workbook, true);
}

int64_t TFormulaRecord::FixTotalSize(bool NeedsRecalc) {
  // Comes before the sum, because dropping an old text result also drops its STRING record and so
  // changes the size.
  if (NeedsRecalc && !FResultGiven) ResetCachedValue();
  return TBaseRecord::TotalSize() + AttachedSize(FTableRecord.get(), true) + AttachedSize(FArrayRecord.get(), true) +
         WriteStringRecord(nullptr, true);
}

int64_t TFormulaRecord::TotalSizeNoHeaders() {
  return TBaseRecord::TotalSizeNoHeaders() + AttachedSize(FTableRecord.get(), false) +
         AttachedSize(FArrayRecord.get(), false) + WriteStringRecord(nullptr, false);
}
