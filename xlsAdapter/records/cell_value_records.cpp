/*
 * Reads and writes the values of blank, number, boolean or error, and RK cells, whose bodies hold
 * row, column and XF in bytes 0-5 and any value from byte 6 on. RK packs a number into 32 bits and
 * takes only those that survive the round trip. Neighbouring blank or RK cells can be saved as one
 * joined record: CanJoinNext tests each pair, then the first, middle and last methods write the
 * run in column order. The multiple-cell classes do the reverse, handing out one cell per call
 * while CurrentCol counts on.
 */
#include "xlsAdapter/records/cell_value_records.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <span>

#include "platform/rtl/messages.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/engine_utilities.h"
#include "xlsAdapter/xls_messages.h"

namespace {

struct TErrorCode {
  uint8_t Code;
  const char16_t* Text;
};

// #NULL! must stay first, because ErrorCodeToText falls back on entry 0 for a code it does not
// find.
constexpr std::array<TErrorCode, 7> ErrorCodes{{{0x00, u"#NULL!"},
                                                {0x07, u"#DIV/0!"},
                                                {0x0F, u"#VALUE!"},
                                                {0x17, u"#REF!"},
                                                {0x1D, u"#NAME?"},
                                                {0x24, u"#NUM!"},
                                                {0x2A, u"#N/A"}}};

double GetDouble(std::span<const uint8_t> data, size_t position) {
  uint64_t bits = GetLongWord(data, position) | (static_cast<uint64_t>(GetLongWord(data, position + 4)) << 32);
  return std::bit_cast<double>(bits);
}

void SetDouble(std::span<uint8_t> data, size_t position, double value) {
  uint64_t bits = std::bit_cast<uint64_t>(value);
  SetLongWord(data, position, static_cast<uint32_t>(bits));
  SetLongWord(data, position + 4, static_cast<uint32_t>(bits >> 32));
}

// The next record of a row continues a run when it is of the same kind and
// sits in the next column, within the columns being written.
template <class Cell>
bool JoinsNext(const Cell& cell, TCellRecord* next, int32_t maxCol) {
  if (!next || next->Kind() != cell.Kind()) return false;
  // The sum is an int, so column 65535 looks for 65536 and finds no neighbour instead of wrapping
  // to 0.
  return next->Column() == cell.Column() + 1 && next->Column() <= maxCol;
}

}  // namespace

double DecodeRK(uint32_t rk) {
  double value;
  // Bit 1 marks a signed 30-bit integer in the upper bits, and the signed cast keeps its sign:
  // 0xFFFFFFFE gives -1. Otherwise those 30 bits are the top of a double. Bit 0 divides by 100, so
  // 799967 is 199991 / 100 = 1999.91.
  if (rk & 2)
    value = static_cast<double>(static_cast<int32_t>(rk) >> 2);
  else
    value = std::bit_cast<double>(static_cast<uint64_t>(rk & 0xFFFFFFFCu) << 32);
  return (rk & 1) ? value / 100 : value;
}

// A form counts only when it reads back as the value itself: times 100 and
// rounded, a number one step off 1999.91 lands on the form of 1999.91, and
// storing it so would change the cell's value.
std::optional<uint32_t> TryEncodeRK(double value) {
  for (int factor : {1, 100}) {
    const double d = value * factor;
    const uint32_t hundred = factor == 100 ? 1 : 0;
    const uint64_t bits = std::bit_cast<uint64_t>(d);
    std::optional<uint32_t> rk;
    // The double form needs the low 34 bits to be zero, which leaves the two flag bits free: 1.5
    // gives 0x3FF80000, and 0.1 goes through 10.0 to 0x40240001. Failing that, a whole number that
    // fits 30 signed bits is shifted past the flags; its range is tested before the cast, which is
    // undefined for larger doubles.
    if ((bits & 0x3FFFFFFFFull) == 0)
      rk = static_cast<uint32_t>(bits >> 32) + hundred;
    else if (d == std::floor(d) && d >= -536870912.0 && d <= 536870911.0)
      rk = (static_cast<uint32_t>(static_cast<int32_t>(d)) << 2) + 2 + hundred;
    // NaN equals nothing, itself included, so it is refused here.
    if (rk && DecodeRK(*rk) == value) return rk;
  }
  return std::nullopt;
}

bool IsRKValue(double value) { return TryEncodeRK(value).has_value(); }

String ErrorCodeToText(uint8_t code) {
  for (const TErrorCode& e : ErrorCodes)
    if (e.Code == code) return e.Text;
  return ErrorCodes[0].Text;
}

std::optional<uint8_t> ErrorTextToCode(const String& text) {
  for (const TErrorCode& e : ErrorCodes)
    if (text == e.Text) return e.Code;
  return std::nullopt;
}

// ---- BLANK

std::unique_ptr<TBlankRecord> TBlankRecord::CreateFromData(uint16_t aRow, uint16_t aCol, uint16_t aXF) {
  return TCellRecord::CreateFromData<TBlankRecord>(xlr_BLANK, 6, aRow, aCol, aXF);
}

bool TBlankRecord::CanJoinNext(TCellRecord* NextRecord, int32_t MaxCol) { return JoinsNext(*this, NextRecord, MaxCol); }

void TBlankRecord::SaveFirstMul(TOle2File& Workbook, uint16_t JoinedRecordSize) {
  // JoinedRecordSize counts the 4 header bytes but the length in the header does not: three blanks
  // take 4 + 4 + 3 * 2 + 2 = 16 bytes and the header says 12.
  Workbook.WriteHeader(xlr_MULBLANK, static_cast<uint16_t>(JoinedRecordSize - 4));
  Workbook.Write16(Row());
  Workbook.Write16(Column());
  Workbook.Write16(XF());
}

void TBlankRecord::SaveMidMul(TOle2File& Workbook) { Workbook.Write16(XF()); }

// The last cell's column ends the record, so a run needs at least two cells: SaveFirstMul alone
// would leave that field out.
void TBlankRecord::SaveLastMul(TOle2File& Workbook) {
  Workbook.Write16(XF());
  Workbook.Write16(Column());
}

// ---- NUMBER

std::unique_ptr<TNumberRecord> TNumberRecord::CreateFromData(uint16_t aRow, uint16_t aCol, uint16_t aXF) {
  return TCellRecord::CreateFromData<TNumberRecord>(xlr_NUMBER, 14, aRow, aCol, aXF);
}

Variant TNumberRecord::GetValue() { return Variant(GetDouble(Data, 6)); }

void TNumberRecord::SetValue(const Variant& value) { SetDouble(Data, 6, value.AsDouble()); }

// ---- BOOLERR

std::unique_ptr<TBoolErrRecord> TBoolErrRecord::CreateFromData(uint16_t aRow, uint16_t aCol, uint16_t aXF) {
  return TCellRecord::CreateFromData<TBoolErrRecord>(xlr_BOOLERR, 8, aRow, aCol, aXF);
}

Variant TBoolErrRecord::GetValue() {
  // Byte 6 holds the value and byte 7 tells an error from a boolean: 0x012A is #N/A, 0x0001 is
  // true.
  const uint8_t value = GetWord(Data, 6) & 0xFF;
  const bool isError = GetWord(Data, 6) >> 8;
  if (isError) return Variant(ErrorCodeToText(value));
  return Variant(value != 0);
}

void TBoolErrRecord::SetValue(const Variant& value) {
  switch (value.VType()) {
    case varOleStr:
    case varString:
    case varUString: {
      const String text = value.AsString();
      std::optional<uint8_t> code = ErrorTextToCode(text);
      if (!code) throw Exception(XlsMessages::ErrInvalidErrorCode, {text});
      SetWord(Data, 6, *code | 0x100u);
      break;
    }
    case varBoolean:
      SetWord(Data, 6, value.AsBoolean() ? 1 : 0);
      break;
    default:
      throw Exception(XlsMessages::ErrInvalidCellValue, {VariantToText(value)});
  }
}

// ---- RK

std::unique_ptr<TRKRecord> TRKRecord::CreateFromData(uint16_t aRow, uint16_t aCol, uint16_t aXF) {
  return TCellRecord::CreateFromData<TRKRecord>(xlr_RK, 10, aRow, aCol, aXF);
}

Variant TRKRecord::GetValue() { return Variant(DecodeRK(RK())); }

void TRKRecord::SetValue(const Variant& value) {
  // Numbers with no exact RK form, such as 1/3, are refused rather than rounded, and the cell
  // keeps its old value; IsRKValue tells beforehand.
  std::optional<uint32_t> rk = TryEncodeRK(value.AsDouble());
  if (!rk) throw Exception(XlsMessages::ErrInvalidCellValue, {VariantToText(value)});
  SetLongWord(Data, 6, *rk);
}

bool TRKRecord::CanJoinNext(TCellRecord* NextRecord, int32_t MaxCol) { return JoinsNext(*this, NextRecord, MaxCol); }

void TRKRecord::SaveFirstMul(TOle2File& Workbook, uint16_t JoinedRecordSize) {
  Workbook.WriteHeader(xlr_MULRK, static_cast<uint16_t>(JoinedRecordSize - 4));
  Workbook.Write16(Row());
  Workbook.Write16(Column());
  SaveMidMul(Workbook);
}

void TRKRecord::SaveMidMul(TOle2File& Workbook) {
  Workbook.Write16(XF());
  Workbook.Write32(RK());
}

void TRKRecord::SaveLastMul(TOle2File& Workbook) {
  SaveMidMul(Workbook);
  Workbook.Write16(Column());
}

// ---- multiple-cell records

bool TMultipleValueRecord::Eof() { throw EAbstractError(Messages::SAbstractError); }

std::unique_ptr<TCellRecord> TMultipleValueRecord::ExtractOneRecord() { throw EAbstractError(Messages::SAbstractError); }

// The body stores the first cell's column, and CurrentCol is added to a copy of it: a run starting
// at column 3 gives 5 for its third cell.
uint16_t TMultipleValueRecord::Column() const {
  uint16_t column = GetWord(Data, 2);
  IncWordRef(column, CurrentCol, 0xFFFF);
  return column;
}

// The next cell would end at byte 2 * CurrentCol + 6, and a real one has the last-column field
// after it. Three cells make 12 bytes, so at CurrentCol 3 the sum reaches 12 and only that field
// is left.
bool TMulBlankRecord::Eof() { return 2 * static_cast<int64_t>(CurrentCol) + 6 >= static_cast<int64_t>(Data.size()); }

std::unique_ptr<TCellRecord> TMulBlankRecord::ExtractOneRecord() {
  // Column() and the XF offset both depend on CurrentCol, so it is raised only after the cell is
  // made.
  auto cell = TBlankRecord::CreateFromData(Row(), Column(), GetWord(Data, 4 + 2 * static_cast<size_t>(CurrentCol)));
  ++CurrentCol;
  return cell;
}

// The same rule with 6-byte cells: two make 18 bytes, so CurrentCol 1 gives 16 and goes on, while
// 2 gives 22 and stops.
bool TMulRKRecord::Eof() { return 6 * static_cast<int64_t>(CurrentCol) + 10 >= static_cast<int64_t>(Data.size()); }

std::unique_ptr<TCellRecord> TMulRKRecord::ExtractOneRecord() {
  const size_t at = 4 + 6 * static_cast<size_t>(CurrentCol);
  // The RK body: row and column, then the cell's XF and value as the run holds them.
  uint8_t body[10];
  SetWord(body, 0, Row());
  SetWord(body, 2, Column());
  // memcpy checks no bounds, so the range is tested first. XF and value are copied as raw bytes,
  // without decoding the number and encoding it again; the second cell takes bytes 10-15.
  CheckRecordRange(Data.size(), at, 6);
  std::memcpy(body + 4, Data.data() + at, 6);
  ++CurrentCol;
  return std::make_unique<TRKRecord>(xlr_RK, TRecordData(std::span<const uint8_t>(body)));
}
