/*
 * Keeps no decoded copy of a field: getters read the record's body bytes at fixed offsets on each
 * call, and setters patch those bytes, which SaveToStream later writes. Some saves first correct
 * or narrow a field, and only the ROW range save puts the old values back. Page-setup fields also
 * depend on a shared flag in the options word, which decides whether stored values or defaults are
 * returned. Printer driver data is the one value here that is split over a chain of CONTINUE
 * records and joined again on reading.
 */
#include "xlsAdapter/records/sheet_records.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/rtl/math.h"
#include "platform/rtl/scope_exit.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/strings/excel_string.h"
#include "xlsAdapter/xls_messages.h"

namespace {

// The low half comes first: 1.0, with bits 0x3FF0000000000000, is stored as the words 0 and
// 0x3FF00000. The high half is widened before the shift, because shifting a 32-bit value by 32 is
// undefined.
double GetDouble(const TRecordData& data, size_t position) {
  uint64_t bits = GetLongWord(data, position) | (static_cast<uint64_t>(GetLongWord(data, position + 4)) << 32);
  return std::bit_cast<double>(bits);
}

void SetDouble(TRecordData& data, size_t position, double value) {
  uint64_t bits = std::bit_cast<uint64_t>(value);
  SetLongWord(data, position, static_cast<uint32_t>(bits));
  SetLongWord(data, position + 4, static_cast<uint32_t>(bits >> 32));
}

}  // namespace

TRowRecord::TRowRecord(uint16_t aId, TRecordData aData) : TRecordClass(aId, std::move(aData)) {
  SetWord(Data, 8, 0);
}

std::unique_ptr<TRowRecord> TRowRecord::CreateStandard(uint16_t Row) {
  TRecordData data(16, 0);
  SetWord(data, 0, Row);
  SetWord(data, 6, 255);
  // 0x0100 is the value IsModified takes as untouched, and it leaves the 0x80 format flag clear,
  // so XF() gives 15 for a new row.
  SetWord(data, 12, 0x0100);
  SetWord(data, 14, 0x000F);
  return std::make_unique<TRowRecord>(0x0208, std::move(data));
}

// The stored word counts only when the 0x80 flag is set, and its top four bits are masked off:
// 0x1015 gives 0x015, that is 21.
uint16_t TRowRecord::XF() const { return IsFormatted() ? (GetWord(Data, 14) & 0x0FFF) : 15; }

void TRowRecord::SetXF(uint16_t value) {
  // Without the 0x80 flag XF() would ignore the word written next. A standard row goes from 0x0100
  // to 0x0180 and so counts as modified afterwards.
  SetOptions(Options() | 0x0180);
  SetWord(Data, 14, value);
}

void TRowRecord::SaveRangeToStream(TOle2File& DataStream, uint16_t aMinCol, uint16_t aMaxCol) {
  const uint16_t minCol = MinCol(), maxCol = MaxCol();
  // MaxCol is one past the last column, hence the + 1 below. A row holding 2 and 10, saved for
  // columns 4..6, is written with 4 and 7 and then gets 2 and 10 back.
  if (minCol < aMinCol) SetMinCol(aMinCol);
  if (maxCol > aMaxCol + 1) SetMaxCol(static_cast<uint16_t>(aMaxCol + 1));
  // The guard runs when the scope is left, so the full range also returns if the write throws.
  const TScopeExit restore([&] {
    SetMinCol(minCol);
    SetMaxCol(maxCol);
  });
  SaveToStream(DataStream);
}

TDimensionsRec TDimensionsRecord::Dim() const {
  return {GetLongWord(Data, 0), GetLongWord(Data, 4), GetWord(Data, 8), GetWord(Data, 10), GetWord(Data, 12)};
}

// A long text goes on in the CONTINUE records that follow, each starting with
// its own option byte.
String TStringRecord::Value() const {
  const TBaseRecord* record = this;
  size_t position = 0;
  return TExcelString(2, record, position).Value();
}

void TStringRecord::SaveToStream(TOle2File&) {}

void TWindow1Record::SetActiveSheet(uint16_t value) {
  SetWord(Data, 10, value);
  SetWord(Data, 12, 0);
  SetWord(Data, 14, 1);
}

// The 1 is put into the record itself, not just the stream, so it stays there after the save.
void TWindow1Record::SaveToStream(TOle2File& Workbook) {
  // A body a file gave too short for the size is written back as read: a
  // workbook that loaded must still save.
  for (size_t position : {4, 6})
    if (Data.size() >= position + 2 && GetWord(Data, position) == 0) SetWord(Data, position, 1);
  TRecordClass::SaveToStream(Workbook);
}

void TWindow2Record::SetSheetZoom(int32_t value) {
  // Clamping comes before the cast, which would otherwise wrap: 70000 becomes 400, not 4464.
  SetWord(Data, 12, static_cast<uint16_t>(std::clamp(value, 10, 400)));
}

std::unique_ptr<TBaseRecord> TWindow2Record::DoCopyTo() const {
  std::unique_ptr<TBaseRecord> copy = TRecordClass::DoCopyTo();
  // Clears the flags in the copy alone. If they were carried over, the original and its copy would
  // both be selected in the workbook.
  static_cast<TWindow2Record*>(copy.get())->SetSelected(false);
  return copy;
}

std::unique_ptr<TSCLRecord> TSCLRecord::CreateFromData(int32_t aZoom) {
  auto record = std::make_unique<TSCLRecord>(0x00A0, TRecordData(4, 0));
  record->SetZoom(aZoom);
  return record;
}

int32_t TSCLRecord::Zoom() const {
  uint16_t denominator = GetWord(Data, 2);
  if (denominator == 0) return 100;
  // 3 over 4 gives 75, and 1 over 8 is 12.5 and gives 12. The result is not clamped, so a file's 5
  // over 1 reads as 500.
  return static_cast<int32_t>(Round(static_cast<long double>(GetWord(Data, 0)) * 100 / denominator));
}

void TSCLRecord::SetZoom(int32_t value) {
  SetWord(Data, 0, static_cast<uint16_t>(std::clamp(value, 10, 400)));
  SetWord(Data, 2, 100);
}

void TDefColWidthRecord::SaveToStream(TOle2File& Workbook) {
  // As for WINDOW1: a body without the width is written back as read.
  if (Data.size() >= 2 && Width() >= 256) SetWidth(255);
  TRecordClass::SaveToStream(Workbook);
}

String TPageHeaderFooterRecord::Text() const {
  String text;
  // An empty body means no text and is not parsed, as it has no length word to read.
  if (!Data.empty()) ReadStr(true, Data, 0, false, 0, text);
  return text;
}

void TPageHeaderFooterRecord::SetText(const String& value) {
  const bool wide = IsWide(value);
  // Two bytes of character count, one option byte, then the characters: two narrow characters take
  // 5 bytes, two wide ones 7.
  const size_t size = 3 + value.size() * (wide ? 2 : 1);
  // The text has no CONTINUE records: it fits one record or is refused.
  CheckRecordDataSize(size);
  TRecordData data(size, 0);
  SetWord(data, 0, static_cast<uint32_t>(value.size()));
  data[2] = wide ? 1 : 0;
  if (wide) {
    for (size_t i = 0; i < value.size(); ++i) SetWord(data, 3 + 2 * i, value[i]);
  } else {
    WideToCompressed(value, data, 3);
  }
  // The new body is built apart and moved in last, so a refused text leaves the old one in place.
  Data = std::move(data);
}

double TMarginRecord::Value() const { return GetDouble(Data, 0); }

void TMarginRecord::SetValue(double value) {
  if (Data.size() != 8) throw EAssertionFailed(XlsMessages::AssertMarginRecord);
  SetDouble(Data, 0, value);
}

TSetupRec TSetupRecord::Value() const {
  return {GetWord(Data, 0),        GetWord(Data, 2),        GetWord(Data, 4),  GetWord(Data, 6),
          GetWord(Data, 8),        GetWord(Data, 10),       GetWord(Data, 12), GetWord(Data, 14),
          GetDouble(Data, 16),     GetDouble(Data, 24),     GetWord(Data, 32)};
}

void TSetupRecord::SetValue(const TSetupRec& value) {
  // 34 bytes are eight words, two doubles and the copies word: 16 + 16 + 2. Any other length
  // throws before a byte is changed.
  if (Data.size() != 34) throw EAssertionFailed(XlsMessages::AssertSetupRecord);
  // The array follows the body's order, since word i lands at offset 2 * i. GrBit is sixth and
  // goes to offset 10 with all its 16 bits, unlike in SetPrintOptions.
  const uint16_t words[] = {value.PaperSize, value.Scale,     value.PageStart,  value.FitWidth,
                            value.FitHeight, value.GrBit,     value.Resolution, value.VResolution};
  for (size_t i = 0; i < std::size(words); ++i) SetWord(Data, 2 * i, words[i]);
  SetDouble(Data, 16, value.HeaderMargin);
  SetDouble(Data, 24, value.FooterMargin);
  SetWord(Data, 32, value.Copies);
}

void TSetupRecord::SetPrinterField(size_t position, uint16_t value) {
  // While bit 0x04 is set the getters return defaults and would hide the new value. The one bit
  // covers all five printer fields, so clearing it makes the other four return their stored words
  // too.
  SetPrintOptions(PrintOptions() & ~0x04);
  SetWord(Data, position, value);
}

uint16_t TSetupRecord::Scale() const { return NoPrinterData() ? 100 : GetWord(Data, 2); }
void TSetupRecord::SetScale(uint16_t value) { SetPrinterField(2, value); }
uint16_t TSetupRecord::PrintPaperSize() const { return NoPrinterData() ? 0 : GetWord(Data, 0); }
void TSetupRecord::SetPrintPaperSize(uint16_t value) { SetPrinterField(0, value); }
uint16_t TSetupRecord::PrintCopies() const { return NoPrinterData() ? 1 : GetWord(Data, 32); }
void TSetupRecord::SetPrintCopies(uint16_t value) { SetPrinterField(32, value); }
uint16_t TSetupRecord::PrintXResolution() const { return NoPrinterData() ? 100 : GetWord(Data, 12); }
void TSetupRecord::SetPrintXResolution(uint16_t value) { SetPrinterField(12, value); }
uint16_t TSetupRecord::PrintYResolution() const { return NoPrinterData() ? 100 : GetWord(Data, 14); }
void TSetupRecord::SetPrintYResolution(uint16_t value) { SetPrinterField(14, value); }
// The margins do not depend on the printer-data flag, and setting one leaves it alone.
double TSetupRecord::HeaderMargin() const { return GetDouble(Data, 16); }
void TSetupRecord::SetHeaderMargin(double value) { SetDouble(Data, 16, value); }
double TSetupRecord::FooterMargin() const { return GetDouble(Data, 24); }
void TSetupRecord::SetFooterMargin(double value) { SetDouble(Data, 24, value); }

std::unique_ptr<TPlsRecord> TPlsRecord::CreateFromData(const TPrinterDriverSettings& aPrinterData) {
  auto record = std::make_unique<TPlsRecord>(0x004D, TRecordData(2, 0));
  record->SetPrinterData(aPrinterData);
  return record;
}

// Driver data longer than one record goes on in the CONTINUE records after
// it, as files hold it.
TPrinterDriverSettings TPlsRecord::PrinterData() const {
  TPrinterDriverSettings settings;
  settings.OperatingEnviroment = GetWord(Data, 0);
  settings.Data.assign(Data.begin() + 2, Data.end());
  for (const TContinueRecord* c = Continue.get(); c; c = c->Continue.get())
    settings.Data.insert(settings.Data.end(), c->Data.begin(), c->Data.end());
  return settings;
}

void TPlsRecord::SetPrinterData(const TPrinterDriverSettings& value) {
  // The limit includes the leading word, so 65533 data bytes pass and 65534 are refused, before
  // the record is touched.
  if (value.Data.size() + 2 > 0xFFFF)
    throw Exception(XlsMessages::ErrTooManyEntries, {static_cast<int64_t>(value.Data.size() + 2), 0xFFFF});
  TRecordData body(2 + value.Data.size());
  SetWord(body, 0, value.OperatingEnviroment);
  std::copy(value.Data.begin(), value.Data.end(), body.begin() + 2);
  // Cuts the body from start up to the record limit or the end. With a limit of L, a body of 2L +
  // 10 bytes gives pieces of L, L and 10, and only the first holds the leading word.
  const auto piece = [&body](size_t start) {
    return TRecordData(body.begin() + start, body.begin() + std::min(start + MaxRecordDataSize, body.size()));
  };
  Data = piece(0);
  // The old chain must go first, or PrinterData would append its leftover bytes to the new data.
  Continue.reset();
  TBaseRecord* tail = this;
  for (size_t start = MaxRecordDataSize; start < body.size(); start += MaxRecordDataSize) {
    tail->AddContinue(std::make_unique<TContinueRecord>(xlr_CONTINUE, piece(start)));
    // Each piece hangs on the one before it, which is the order PrinterData follows.
    tail = tail->Continue.get();
  }
}
