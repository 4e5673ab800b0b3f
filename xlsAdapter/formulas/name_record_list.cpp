/*
 * Decides which names are acceptable, finds a name by its sheet and upper-cased text, and passes
 * sheet, row and column changes on to the records it holds. New definitions are validated first,
 * then built from the range and either put in the place of their namesake or appended. Position
 * matters as well as content, because name tokens in formulas hold a 1-based index into this list.
 * Structural edits change records one after another, so the matching check methods have to run
 * beforehand if a refusal must leave the list untouched.
 */
#include "xlsAdapter/formulas/name_record_list.h"

#include <algorithm>

#include "xlsAdapter/engine_utilities.h"
#include "xlsAdapter/xls_messages.h"

namespace {

constexpr int32_t MaxNameLength = 254;

bool IsAsciiLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

// Digits, the question mark, the backslash and the underscore pass; everything up to the slash,
// including space, dollar sign and full stop, does not. In the range 0x7F to 0xBF only 0xB5 is let
// through.
bool IsForbidden(char16_t c) {
  if (c <= 0x2F) return true;
  switch (c) {
    case u':':
    case u';':
    case u'<':
    case u'=':
    case u'>':
    case u'@':
    case u'[':
    case u']':
    case u'{':
    case u'}':
    case u'~': return true;
    default: return c >= 0x7F && c <= 0xBF && c != 0xB5;
  }
}

// True for an empty rest as well, so callers deal with names that end at first before asking.
bool AllDigitsFrom(const String& text, size_t first) {
  return std::all_of(text.begin() + static_cast<ptrdiff_t>(first), text.end(),
                     [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

bool TNameRecordList::IsValidRangeName(const String& Name, int32_t& OptionFlags) {
  if (Name.empty() || Name.size() > MaxNameLength || Name == u"R" || Name == u"r") return false;
  // Must come before the character test, which would refuse these control codes. The flag is only
  // ever added; other names leave OptionFlags as it was.
  if (Name.size() == 1 && Name[0] <= 13) {
    OptionFlags |= BuiltInNameFlag;
    return true;
  }
  if (std::any_of(Name.begin(), Name.end(), IsForbidden)) return false;
  // After the test above, only digits and the question mark are still below A, so this bars them
  // as a first character.
  if (Name[0] < u'A') return false;
  if (!IsAsciiLetter(Name[0]) || Name.size() == 1) return true;
  // A letter, then a letter and digits (AB12) or digits (A1) is a cell address.
  if (IsAsciiLetter(Name[1])) return Name.size() == 2 || !AllDigitsFrom(Name, 2);
  // The test is on form, not on sheet limits: A1 and ZZ99999 are refused, while A1B and ABC1 are
  // accepted.
  return !AllDigitsFrom(Name, 1);
}

bool TNameRecordList::AddName(TXlsNamedRange& Range, const TFormulaWorkbook& Globals, TFormulaParseContext* CellList) {
  // A name is checked before it may replace another one.
  if (!IsValidRangeName(Range.Name, Range.OptionFlags)) throw Exception(XlsMessages::ErrInvalidNamedRange, {Range.Name});
  const String upperName = UpperCaseUnicode(Range.Name);
  for (int32_t i = 0; i < Count(); ++i) {
    const TNameRecord* name = Items(i);
    if (name->RangeSheet() == Range.NameSheetIndex && UpperCaseUnicode(name->Name()) == upperName) {
      // The new record is complete before the old one is released, so a parser error keeps the old
      // definition. Replacing in place keeps the index that formulas use.
      SetItems(i, TNameRecord::CreateFromData(Range, Globals, CellList));
      return false;
    }
  }
  Add(TNameRecord::CreateFromData(Range, Globals, CellList));
  return true;
}

TNameRecord* TNameRecordList::GetName(int32_t Sheet, const String& aName) const {
  const String upperName = UpperCaseUnicode(aName);
  for (int32_t i = Count() - 1; i >= 0; --i) {
    TNameRecord* name = Items(i);
    if (name->RangeSheet() == Sheet && UpperCaseUnicode(name->Name()) == upperName) return name;
  }
  return nullptr;
}

void TNameRecordList::CheckInternalNames(int32_t OptionFlags, TBaseRecordList& GlobalRecords) {
  if (OptionFlags & BuiltInNameFlag) DeleteCountry(GlobalRecords);
}

void TNameRecordList::DeleteCountry(TBaseRecordList& GlobalRecords) {
  for (int32_t i = GlobalRecords.Count() - 1; i >= 0; --i) {
    const TBaseRecord* record = GlobalRecords.Items(i);
    if (record && record->Id == xlr_COUNTRY) {
      GlobalRecords.Delete(i);
      return;
    }
  }
}

void TNameRecordList::ArrangeInsertRowsAndCols(int32_t InsRow, int32_t aRowCount, int32_t InsCol, int32_t aColCount,
                                               const TSheetInfo& SheetInfo) {
  for (int32_t i = 0; i < Count(); ++i) Items(i)->ArrangeInsertRowsAndCols(InsRow, aRowCount, InsCol, aColCount, SheetInfo);
}

void TNameRecordList::CheckArrangeInsert(int32_t InsRow, int32_t aRowCount, int32_t InsCol, int32_t aColCount,
                                         const TSheetInfo& SheetInfo) const {
  for (int32_t i = 0; i < Count(); ++i) Items(i)->CheckArrangeInsert(InsRow, aRowCount, InsCol, aColCount, SheetInfo);
}

void TNameRecordList::DeleteRowsAndCols(int32_t aRow, int32_t aRowCount, int32_t aCol, int32_t aColCount,
                                        const TSheetInfo& SheetInfo) {
  // Removing 3 rows at row 5 is passed on as an insertion of -3 rows at 5.
  ArrangeInsertRowsAndCols(aRow, -aRowCount, aCol, -aColCount, SheetInfo);
}

void TNameRecordList::InsertAndCopyRowsAndCols(int32_t FirstRow, int32_t LastRow, int32_t DestRow, int32_t aRowCount,
                                               int32_t FirstCol, int32_t LastCol, int32_t DestCol, int32_t aColCount,
                                               const TSheetInfo& SheetInfo) {
  // The counts are numbers of copies, so they are multiplied by the block size: rows 2 to 4 copied
  // twice insert 6 rows. Names themselves are not duplicated here.
  ArrangeInsertRowsAndCols(DestRow, (LastRow - FirstRow + 1) * aRowCount, DestCol, (LastCol - FirstCol + 1) * aColCount,
                           SheetInfo);
}

void TNameRecordList::DeleteSheets(int32_t SheetIndex, int32_t SheetCount) {
  // Runs backwards so that a deletion does not shift names still to be visited.
  for (int32_t i = Count() - 1; i >= 0; --i) {
    TNameRecord* name = Items(i);
    const int32_t sheet = name->RangeSheet();
    // Names inside the block must go rather than move: with sheets 1 and 2 deleted, a name of
    // sheet 2 would land on sheet 0. A name of sheet 3 correctly becomes one of sheet 1.
    if (sheet >= SheetIndex && sheet < SheetIndex + SheetCount)
      Delete(i);
    else
      name->ArrangeInsertSheets(SheetIndex, -SheetCount);
  }
}

bool TNameRecordList::CopiedWithSheet(const TNameRecord& Name, int32_t CopyFrom, const TSheetInfo& SheetInfo) {
  const int32_t sheet = Name.RangeSheet();
  // Both sign tests guard against -1 matching -1: a negative CopyFrom would equal the sheet of
  // every workbook name, and a negative FormulaSheet would equal the result for a definition that
  // does not start with a 3-D reference.
  return CopyFrom >= 0 && (sheet == CopyFrom || (sheet == -1 && SheetInfo.FormulaSheet >= 0 &&
                                                 Name.RefersToSheet(SheetInfo.GetSheet) == SheetInfo.FormulaSheet));
}

void TNameRecordList::CheckInsertSheets(int32_t CopyFrom, const TSheetInfo& SheetInfo) const {
  for (int32_t i = 0; i < Count(); ++i)
    if (const TNameRecord* name = Items(i); CopiedWithSheet(*name, CopyFrom, SheetInfo))
      name->CheckArrangeCopySheet(SheetInfo);
}

void TNameRecordList::InsertSheets(int32_t CopyFrom, int32_t BeforeSheet, int32_t SheetCount, TSheetInfo SheetInfo) {
  // Fixed before the loop, as the copies appended below already carry their final sheet and must
  // be neither copied nor moved again.
  const int32_t originalCount = Count();
  for (int32_t i = 0; i < originalCount; ++i) {
    TNameRecord* name = Items(i);
    if (CopiedWithSheet(*name, CopyFrom, SheetInfo)) {
      for (int32_t k = 0; k < SheetCount; ++k) {
        SheetInfo.InsSheet = BeforeSheet + k;
        std::unique_ptr<TBaseRecord> copy = name->DoCopyTo();
        static_cast<TNameRecord*>(copy.get())->ArrangeCopySheet(SheetInfo);
        Add(std::move(copy));
      }
    }
    // Comes after copying, which needs the old sheet number. Copying sheet 1 twice before sheet 1
    // gives copies on sheets 1 and 2, and the original moves to 3.
    name->ArrangeInsertSheets(BeforeSheet, SheetCount);
  }
}
