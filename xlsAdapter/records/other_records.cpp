/*
 * Builds and edits small workbook records directly in their byte bodies, at fixed offsets. Setters
 * that replace a string prepare the new bytes first and touch Data last, so a failure leaves the
 * old body in place. New records start from an empty or zero-filled body and then go through the
 * same setters as loaded ones.
 */
#include "xlsAdapter/records/other_records.h"

#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/strings/excel_string.h"
#include "xlsAdapter/xls_messages.h"

namespace {

constexpr uint16_t BiffVersion8 = 0x0600;
constexpr size_t BoundSheetNamePos = 6;

// A string of the given count width, 8-bit when every character fits.
TRecordData StringBytes(TStrLenLength countWidth, const String& text) {
  return TExcelString(countWidth, text, false).Bytes();
}

}  // namespace

TBOFRecord::TBOFRecord(uint16_t aId, TRecordData aData) : TRecordClass(aId, std::move(aData)) {
  if (GetWord(Data, 0) != BiffVersion8) throw Exception(XlsMessages::ErrInvalidVersion);
  GetWord(Data, 2);  // the type must be there too
}

void TTemplateRecord::SaveNewRecord(TOle2File& Workbook) { Workbook.WriteHeader(xlr_TEMPLATE, 0); }

// The stream offset in bytes 0-3 stays 0 until SetOffsetBOF is called.
std::unique_ptr<TBoundSheetRecord> TBoundSheetRecord::CreateNew(uint16_t OptionFlags, const String& aName) {
  auto record = std::make_unique<TBoundSheetRecord>(xlr_BOUNDSHEET, TRecordData(BoundSheetNamePos, 0));
  record->SetOptionFlags(OptionFlags);
  record->SetSheetName(aName);
  return record;
}

TXlsSheetVisible TBoundSheetRecord::SheetVisible() const {
  switch (OptionFlags() & 3) {
    case 1: return sv_Hidden;
    case 2: return sv_VeryHidden;
    // The value 3 also reads as visible.
    default: return sv_Visible;
  }
}

void TBoundSheetRecord::SetSheetVisible(TXlsSheetVisible value) {
  const uint16_t bits = value == sv_Hidden ? 1 : value == sv_VeryHidden ? 2 : 0;
  // Replaces the two visibility bits and keeps the other flags: 0x0105 set to very hidden becomes
  // 0x0106.
  SetOptionFlags(static_cast<uint16_t>((OptionFlags() & ~3) | bits));
}

String TBoundSheetRecord::SheetName() const {
  String name;
  ReadStr(false, Data, BoundSheetNamePos, false, 0, name);
  return name;
}

void TBoundSheetRecord::SetSheetName(const String& value) {
  TRecordData name = StringBytes(1, value);
  GetWord(Data, 4);  // a damaged body keeps its bytes
  // Cuts the old name off, so the new one replaces it instead of following it.
  Data.resize(BoundSheetNamePos);
  Data.insert(Data.end(), name.begin(), name.end());
}

std::unique_ptr<TCodeNameRecord> TCodeNameRecord::CreateNew(const String& aName) {
  auto record = std::make_unique<TCodeNameRecord>(xlr_CODENAME, TRecordData());
  record->SetSheetName(aName);
  return record;
}

String TCodeNameRecord::SheetName() const {
  String name;
  ReadStr(true, Data, 0, false, 0, name);
  return name;
}

// The name has no CONTINUE records: it fits one record or is refused.
void TCodeNameRecord::SetSheetName(const String& value) {
  TRecordData body = StringBytes(2, value);
  // Checked before the assignment, so a name that is refused leaves the old one.
  CheckRecordDataSize(body.size());
  Data = std::move(body);
}

TObjRecord::TObjRecord(uint16_t aId, TRecordData aData) : TRecordClass(aId, std::move(aData)) {
  ObjId = GetWord(Data, 0);
  CmoId = ObjId == ftCmo ? GetWord(Data, 4) : 0;
}

std::unique_ptr<TTXORecord> TTXORecord::CreateFromData() {
  auto record = std::make_unique<TTXORecord>(xlr_TXO, TRecordData(18, 0));
  SetWord(record->Data, 0, 0x0212);
  return record;
}

std::unique_ptr<TBaseRecord> TGutsRecord::DoCopyTo() const {
  std::unique_ptr<TBaseRecord> copy = TRecordClass::DoCopyTo();
  // The flag lives outside the body bytes and is therefore carried over separately.
  static_cast<TGutsRecord&>(*copy).RecalcNeeded = RecalcNeeded;
  return copy;
}

// Levels above 7 count as 7, and 0 or less clears both words. Two levels give width 29 + 24 = 53
// and level word 3; nine give 113 and 8.
void TGutsRecord::SetLevel(size_t widthPos, size_t levelPos, int32_t Value) {
  uint16_t width = 0, level = 0;
  if (Value > 0) {
    const int32_t n = Value > 7 ? 7 : Value;
    width = static_cast<uint16_t>(29 + 12 * n);
    level = static_cast<uint16_t>(n + 1);
  }
  GetWord(Data, levelPos);  // both fields or neither
  SetWord(Data, widthPos, width);
  SetWord(Data, levelPos, level);
}

// The bottom right pane needs both splits, the top right a column split and the bottom left a row
// split. With only a column split, pane 0 becomes 1; with no split, panes 0, 1 and 2 become 3,
// which exists in every layout.
void TPaneRecord::EnsureSelectedVisible() {
  const bool cols = ColSplit() > 0, rows = RowSplit() > 0;
  switch (ActivePane()) {
    case 0:
      if (!(cols && rows)) SetActivePane(cols ? 1 : rows ? 2 : 3);
      break;
    case 1:
      if (!cols) SetActivePane(3);
      break;
    case 2:
      if (!rows) SetActivePane(3);
      break;
    default: break;
  }
}
