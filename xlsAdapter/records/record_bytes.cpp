/*
 * Implements the bounded counters, the BIFF8 string measuring and reading, and the narrowing of
 * text to bytes. The checked counters share CheckedSum, which raises before anything is stored.
 * GetStrLen and ReadStr share MeasureStr, so both derive the same size from the same header
 * fields.
 */
#include "xlsAdapter/records/record_bytes.h"

#include <algorithm>

#include "xlsAdapter/xls_messages.h"

namespace {

// The sum is taken in 64 bits, so it cannot wrap before the test: 250 + 10 against a maximum of
// 255 is seen as 260 and raises.
int64_t CheckedSum(int64_t value, int32_t delta, int32_t maximum) {
  int64_t sum = value + delta;
  if (sum < 0 || sum > maximum) throw Exception(XlsMessages::ErrTooManyEntries, {sum, maximum});
  return sum;
}

struct TStrLayout {
  uint32_t count;
  uint8_t options;
  size_t firstChar;  // offset of the first character from the string's start
  int64_t total;
};

// Walks the header fields with p and computes the total without comparing it with the body. For a
// two-byte count of 3, options 0x09 and 2 runs, firstChar is 2 + 1 + 2 = 5 and the total is 5 + 6
// + 4 * 2 = 19.
TStrLayout MeasureStr(bool twoByteCount, std::span<const uint8_t> data, size_t position, bool countGiven,
                      uint32_t givenCount) {
  TStrLayout layout{};
  size_t p = position;
  if (countGiven) {
    layout.count = givenCount;
  } else if (twoByteCount) {
    layout.count = GetWord(data, p);
    p += 2;
  } else {
    CheckRecordRange(data.size(), p, 1);
    layout.count = data[p];
    p += 1;
  }
  CheckRecordRange(data.size(), p, 1);
  layout.options = data[p];
  p += 1;
  uint32_t runs = 0;
  uint32_t farEast = 0;
  // The run count comes before the far-east size, and both precede the characters, so these two
  // steps must keep their order.
  if (layout.options & 0x08) {
    runs = GetWord(data, p);
    p += 2;
  }
  if (layout.options & 0x04) {
    farEast = GetLongWord(data, p);
    p += 4;
  }
  layout.firstChar = p - position;
  // Widened to 64 bits because a given count may use all 32 bits, and doubling it would overflow.
  int64_t charBytes = static_cast<int64_t>(layout.count) * ((layout.options & 0x01) ? 2 : 1);
  layout.total = static_cast<int64_t>(layout.firstChar) + charBytes + 4 * static_cast<int64_t>(runs) + farEast;
  return layout;
}

}  // namespace

void RaiseErrorReadingRecord() { throw Exception(XlsMessages::ErrReadingRecord); }

void IncWord(std::span<uint8_t> data, size_t position, int32_t delta, int32_t maximum) {
  SetWord(data, position, static_cast<uint32_t>(CheckedSum(GetWord(data, position), delta, maximum)));
}

void IncByte(std::span<uint8_t> data, size_t position, int32_t delta, int32_t maximum) {
  CheckRecordRange(data.size(), position, 1);
  data[position] = static_cast<uint8_t>(CheckedSum(data[position], delta, maximum));
}

void IncWordRef(uint16_t& value, int32_t delta, int32_t maximum) {
  value = static_cast<uint16_t>(CheckedSum(value, delta, maximum));
}

void IncLongWord(std::span<uint8_t> data, size_t position, int32_t delta) {
  // A negative delta works through unsigned wrap-around: -1 becomes 0xFFFFFFFF, and adding that
  // subtracts 1.
  SetLongWord(data, position, GetLongWord(data, position) + static_cast<uint32_t>(delta));
}

// Both bounds must fit 0..65535, or the final cast would cut them. The minimum is applied last and
// so wins if the bounds cross.
void IncWordClamped(uint16_t& value, int32_t delta, int32_t maximum, int32_t minimum) {
  int64_t sum = static_cast<int64_t>(value) + delta;
  if (sum > maximum) sum = maximum;
  if (sum < minimum) sum = minimum;
  value = static_cast<uint16_t>(sum);
}

int64_t GetStrLen(bool twoByteCount, std::span<const uint8_t> data, size_t position, bool countGiven,
                  uint32_t givenCount) {
  return MeasureStr(twoByteCount, data, position, countGiven, givenCount).total;
}

int64_t ReadStr(bool twoByteCount, std::span<const uint8_t> data, size_t position, bool countGiven,
                uint32_t givenCount, String& text) {
  TStrLayout layout = MeasureStr(twoByteCount, data, position, countGiven, givenCount);
  size_t first = position + layout.firstChar;
  bool wide = layout.options & 0x01;
  // The loop and the copy below read through a raw pointer without checks, so the characters'
  // range is tested here, while text is still unchanged.
  CheckRecordRange(data.size(), first, static_cast<size_t>(layout.count) * (wide ? 2 : 1));
  const uint8_t* chars = data.data() + first;
  if (wide) {
    text.resize(layout.count);
    for (uint32_t i = 0; i < layout.count; ++i) text[i] = static_cast<char16_t>(chars[2 * i] | (chars[2 * i + 1] << 8));
  } else {
    // Made from the bytes at once: no zero-filled buffer to overwrite.
    text = String(chars, chars + layout.count);
  }
  return layout.total;
}

bool IsWide(const String& text) {
  for (char16_t c : text)
    if (c > 255) return true;
  return false;
}

void WideToCompressed(const String& text, std::span<uint8_t> destination, size_t position) {
  // The whole length is tested first, so a destination that is too short is left unwritten.
  CheckRecordRange(destination.size(), position, text.size());
  for (size_t i = 0; i < text.size(); ++i)
    destination[position + i] = text[i] > 255 ? uint8_t('?') : static_cast<uint8_t>(text[i]);
}
