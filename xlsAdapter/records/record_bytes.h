#pragma once
// Shared types and routines of the record classes: little-endian fields at a
// byte position of a record body, bounded counters, BIFF8 strings measured and
// read in place, and 8-bit / 16-bit text conversions (code for code, no code page).
//
// Every field access checks the position against the body and raises
// "Error reading record" when it lies outside, so a damaged body can never be
// read or written out of bounds.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/string_utils.h"
#include "platform/rtl/strings.h"
#include "xlsAdapter/records/record_data.h"

class TFormulaNameList;  // formula_names.h

// Raised by nothing: the engine raises `Exception` itself with its own texts.
class EExcelException : public Exception {
 public:
  using Exception::Exception;
};

// The 4-byte header in front of every BIFF record.
struct TRecordHeader {
  uint16_t Id = 0;
  uint16_t Size = 0;
};


// Maps a formula's external-sheet reference to a sheet index, or back.
using TGetSheet = std::function<int32_t(uint16_t)>;

// What records and formulas need to know when rows, columns or sheets move.
struct TSheetInfo {
  int32_t InsSheet = -1;
  int32_t FormulaSheet = -1;
  TGetSheet GetSheet;
  TGetSheet SetSheet;
  TFormulaNameList* Names = nullptr;
};

// Raises "Error reading record" unless count bytes from position lie inside
// a body of size bytes.
[[noreturn]] void RaiseErrorReadingRecord();
inline void CheckRecordRange(size_t size, size_t position, size_t count) {
  if (position > size || count > size - position) RaiseErrorReadingRecord();
}

// The field readers and writers run for every cell: they are inline.
inline uint16_t GetWord(std::span<const uint8_t> data, size_t position) {
  CheckRecordRange(data.size(), position, 2);
  return static_cast<uint16_t>(data[position] | (data[position + 1] << 8));
}
inline uint32_t GetLongWord(std::span<const uint8_t> data, size_t position) {
  CheckRecordRange(data.size(), position, 4);
  return static_cast<uint32_t>(data[position]) | (static_cast<uint32_t>(data[position + 1]) << 8) |
         (static_cast<uint32_t>(data[position + 2]) << 16) | (static_cast<uint32_t>(data[position + 3]) << 24);
}
inline void SetWord(std::span<uint8_t> data, size_t position, uint32_t value) {
  CheckRecordRange(data.size(), position, 2);
  data[position] = static_cast<uint8_t>(value);
  data[position + 1] = static_cast<uint8_t>(value >> 8);
}
inline void SetLongWord(std::span<uint8_t> data, size_t position, uint32_t value) {
  CheckRecordRange(data.size(), position, 4);
  for (int i = 0; i < 4; ++i) data[position + i] = static_cast<uint8_t>(value >> (8 * i));
}

// Add delta to a field, refusing a result outside 0..maximum with
// "Too many entries ..."; the field is then left unchanged.
void IncWord(std::span<uint8_t> data, size_t position, int32_t delta, int32_t maximum);
void IncByte(std::span<uint8_t> data, size_t position, int32_t delta, int32_t maximum);
void IncWordRef(uint16_t& value, int32_t delta, int32_t maximum);
// Adds delta to the 32-bit field without any check (wraps).
void IncLongWord(std::span<uint8_t> data, size_t position, int32_t delta);
// Adds delta and clamps the sum to minimum..maximum.
void IncWordClamped(uint16_t& value, int32_t delta, int32_t maximum, int32_t minimum);

// Total bytes of the BIFF8 string at position: count (1 or 2 bytes, unless the
// count is given), option byte, run count and far-east size when flagged,
// characters, runs and far-east data. Raises "Error reading record" when its
// fixed fields lie outside the body.
int64_t GetStrLen(bool twoByteCount, std::span<const uint8_t> data, size_t position, bool countGiven,
                  uint32_t givenCount);
// Reads the characters of that string (runs and far-east data are skipped) and
// returns the same size as GetStrLen. Raises "Error reading record" when the
// string does not lie wholly inside the body.
int64_t ReadStr(bool twoByteCount, std::span<const uint8_t> data, size_t position, bool countGiven,
                uint32_t givenCount, String& text);

// WideToByteString and ByteToWideString (code for code) come from the runtime.
bool IsWide(const String& text);
// One byte per character from position on; characters above 255 become '?'.
void WideToCompressed(const String& text, std::span<uint8_t> destination, size_t position);
