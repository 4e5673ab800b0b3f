/*
 * Writes zero-padded decimal numbers and moves the text to the heap once the buffer is too small.
 */
#include "platform/rtl/text_buffer.h"

#include <algorithm>

#include "platform/rtl/decimal_digits.h"

void TTextBuffer::AppendNumber(uint64_t value, int minDigits) {
  constexpr int kMaxDigits = 20;
  const int count = DecimalDigitCount(value);
  if (minDigits > count) Append(static_cast<size_t>(minDigits - count), u'0');
  char16_t digits[kMaxDigits];
  WriteDecimalDigits(value, count, digits + count);
  Append(std::u16string_view(digits, count));
}

void TTextBuffer::AppendSpilled(std::u16string_view text) {
  if (!FSpilled) {
    FText.assign(FBuffer, FSize);
    FSpilled = true;
    // Marking the buffer full sends later non-empty appends here too, which keeps the text in
    // order.
    FSize = Capacity;
  }
  FText += text;
}
