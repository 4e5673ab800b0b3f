/*
 * Builds the body of a NAME record from a named range and edits it in place when rows, columns or
 * sheets change. The body is a fixed head, a character-width flag at byte 14, the name's
 * characters and then the tokens, so each access to a token first works out where the name ends.
 * Bounds can be read or set only while the formula begins with a 3-D cell or area reference. Token
 * shifts and their checks share one wrapper that reports a failing token together with the name.
 */
#include "xlsAdapter/formulas/name_record.h"

#include "platform/rtl/string_utils.h"
#include "xlsAdapter/strings/excel_string.h"
#include "xlsAdapter/formulas/formula_names.h"
#include "xlsAdapter/formulas/formula_parser.h"
#include "xlsAdapter/formulas/formula_tokens.h"
#include "xlsAdapter/formulas/token_array.h"
#include "xlsAdapter/xls_messages.h"

namespace {

constexpr size_t NameTextPos = 15;
constexpr int32_t MaxNameSheetNumber = 65001;

}  // namespace

std::unique_ptr<TNameRecord> TNameRecord::CreateFromData(const TXlsNamedRange& Range, const TFormulaWorkbook& Globals,
                                                         TFormulaParseContext* CellList) {
  const TRecordData name = TExcelString(1, Range.Name, false).Bytes(false);
  TRecordData tokens;
  if (!Trim(Range.RangeFormula).empty()) {
    // A name without a sheet of its own (negative index) is parsed as seen from the first sheet.
    const int32_t sheet = Range.NameSheetIndex >= 0 ? Range.NameSheetIndex : 0;
    if (sheet >= Globals.SheetCount()) throw Exception(XlsMessages::ErrInvalidNamedRange, {Range.Name});
    TParseString parser(Range.RangeFormula, CellList, true, Globals.SheetName(sheet), fmRef);
    parser.Parse();
    // The two bytes taken off are the length word, which CopyToPtrNoLen leaves out; a NAME record
    // keeps that count in its head, at byte 4.
    tokens.resize(static_cast<size_t>(parser.TotalSize() - 2));
    parser.CopyToPtrNoLen(tokens, 0);
  }
  // One byte short of NameTextPos, because the name's bytes begin with the width flag that belongs
  // at byte 14.
  TRecordData data(NameTextPos - 1, 0);
  data.insert(data.end(), name.begin(), name.end());
  data.insert(data.end(), tokens.begin(), tokens.end());
  SetWord(data, 0, static_cast<uint32_t>(Range.OptionFlags) & 0xFFFF);
  data[3] = static_cast<uint8_t>(Range.Name.size());
  SetWord(data, 4, static_cast<uint32_t>(tokens.size()));
  if (Range.NameSheetIndex >= 0) {
    // Sheets are stored counting from 1, so index 0 is written as 1 and a 0 left here means no
    // sheet.
    SetWord(data, 6, static_cast<uint32_t>(Range.NameSheetIndex + 1));
    SetWord(data, 8, static_cast<uint32_t>(Range.NameSheetIndex + 1));
  }
  return std::make_unique<TNameRecord>(xlr_NAME, std::move(data));
}

size_t TNameRecord::TokenStart() const {
  if (Data.size() < NameTextPos) throw Exception(XlsMessages::ErrReadingRecord);
  // Byte 3 counts characters, not bytes: a wide name of 5 characters puts the tokens at 15 + 2 * 5
  // = 25.
  const size_t charSize = (Data[14] & 1) ? 2 : 1;
  return NameTextPos + charSize * Data[3];
}

String TNameRecord::Name() const {
  const size_t end = TokenStart();
  if (end > Data.size()) throw Exception(XlsMessages::ErrReadingRecord);
  String text;
  const bool wide = Data[14] & 1;
  for (size_t p = NameTextPos; p < end; p += wide ? 2 : 1)
    text.push_back(wide ? static_cast<char16_t>(GetWord(Data, p)) : Data[p]);
  return text;
}

bool TNameRecord::FirstTokenIs(uint8_t baseId) const {
  if (TokenCount() == 0) return false;
  const size_t t = TokenStart();
  if (t >= Data.size()) throw Exception(XlsMessages::ErrReadingRecord);
  // BaseTokenId drops bit 7, so without the first test 0xBA would pass for tkRef3d (0x3A).
  return Data[t] < 0x80 && BaseTokenId(Data[t]) == baseId;
}

int32_t TNameRecord::RefersToSheet(const TGetSheet& GetSheet) const {
  if (!(FirstTokenIs(tkArea3d) || FirstTokenIs(tkRef3d)) || !GetSheet) return -1;
  return GetSheet(GetWord(Data, TokenStart() + 1));
}

// The offsets count from the token's id byte and differ because an area holds two rows and two
// columns where a cell holds one of each; -1 means the formula starts with neither.
int32_t TNameRecord::Bound(size_t areaOffset, size_t cellOffset) const {
  if (FirstTokenIs(tkArea3d)) return GetWord(Data, TokenStart() + areaOffset);
  if (FirstTokenIs(tkRef3d)) return GetWord(Data, TokenStart() + cellOffset);
  return -1;
}

void TNameRecord::SetBound(size_t areaOffset, uint16_t value) {
  // A single cell has no separate last row or column, so it becomes an area first and the next
  // test then finds it as one.
  if (FirstTokenIs(tkRef3d)) WidenRefToArea();
  if (FirstTokenIs(tkArea3d)) SetWord(Data, TokenStart() + areaOffset, value);
}

void TNameRecord::WidenRefToArea() {
  const size_t t = TokenStart();
  // Both words are read before the insertion, since the last row will overwrite the place of the
  // old column.
  const uint16_t row = GetWord(Data, t + 3);
  const uint16_t column = GetWord(Data, t + 5);
  Data.insert(Data.begin() + static_cast<ptrdiff_t>(t + 7), 4, 0);
  // Adding 1 turns the cell id into the area id of the same class, such as 0x5A into 0x5B. The
  // token grows from 7 to 11 bytes, hence 4 more in the token count.
  Data[t] += 1;
  SetWord(Data, 4, TokenCount() + 4u);
  SetWord(Data, t + 5, row);
  SetWord(Data, t + 7, column);
  SetWord(Data, t + 9, column);
}

template <class Walk>
void TNameRecord::ArrangeNameTokens(Walk&& walk) const {
  const size_t t = TokenStart();
  try {
    walk(t, t + TokenCount());
  } catch (const ETokenException& e) {
    throw Exception(XlsMessages::ErrBadName, {Name(), e.Token});
  }
}

void TNameRecord::ArrangeInsertRowsAndCols(int32_t InsRow, int32_t aRowCount, int32_t InsCol, int32_t aColCount,
                                           const TSheetInfo& SheetInfo) {
  ArrangeNameTokens([&](size_t first, size_t end) {
    ArrangeTokensInsert(Data, first, end, InsRow, aRowCount, 0, InsCol, aColCount, 0, SheetInfo, true);
  });
}

void TNameRecord::CheckArrangeInsert(int32_t InsRow, int32_t aRowCount, int32_t InsCol, int32_t aColCount,
                                     const TSheetInfo& SheetInfo) const {
  ArrangeNameTokens([&](size_t first, size_t end) {
    CheckTokensInsert(Data, first, end, InsRow, aRowCount, InsCol, aColCount, SheetInfo, true);
  });
}

void TNameRecord::ArrangeInsertSheets(int32_t FirstSheet, int32_t SheetCount) {
  // Names with a negative RangeSheet() stay as they are, even if FirstSheet is negative too.
  if (RangeSheet() >= 0 && RangeSheet() >= FirstSheet) IncWord(Data, 8, SheetCount, MaxNameSheetNumber);
}

void TNameRecord::CheckArrangeCopySheet(const TSheetInfo& SheetInfo) const {
  ArrangeNameTokens([&](size_t first, size_t end) { CheckTokensCopySheet(Data, first, end, SheetInfo); });
}

TNameRecord* TNameRecord::ArrangeCopySheet(const TSheetInfo& SheetInfo) {
  ArrangeNameTokens([&](size_t first, size_t end) { ArrangeTokensCopySheet(Data, first, end, SheetInfo); });
  // The copy belongs to the sheet at InsSheet, stored counting from 1: 3 is written as 4, and -1
  // gives 0, no sheet.
  const int32_t sheetNumber = SheetInfo.InsSheet + 1;
  if (sheetNumber < 0 || sheetNumber > MaxNameSheetNumber)
    throw Exception(XlsMessages::ErrTooManyEntries, {sheetNumber, MaxNameSheetNumber});
  SetWord(Data, 8, static_cast<uint32_t>(sheetNumber));
  return this;
}
