/*
 * Checks that TTextBuffer gives back exactly what was appended, both when the text outgrows its
 * stack buffer and when numbers are padded with zeros. The expected text is built separately by
 * plain String concatenation.
 */
#include "platform/rtl/text_buffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Text far past the stack buffer keeps every character in order, whichever
// way it was appended.
TEST(TextBufferTest, TextLongerThanTheBufferIsKeptWhole) {
  TTextBuffer buffer;
  String expected;
  for (int i = 0; i < 300; ++i) {
    const char16_t letter = static_cast<char16_t>(u'a' + i % 26);
    buffer.Append(letter);
    expected += letter;
    if (i % 7 == 0) {
      buffer.Append(u"seven");
      expected += u"seven";
    }
    // Padding to four digits turns 50 into "0050". The subtraction below can't wrap, since i has
    // at most three digits.
    if (i % 50 == 0) {
      buffer.AppendNumber(static_cast<uint64_t>(i), 4);
      const String number = Utf8ToString(std::to_string(i));
      expected += String(4 - number.size(), u'0') + number;
    }
  }
  EXPECT_GT(expected.size(), 500u);  // twice the stack buffer
  EXPECT_EQ(buffer.Str(), expected);
}

TEST(TextBufferTest, NumbersWithLeadingZeros) {
  struct Case {
    uint64_t value;
    int minDigits;
    const char16_t* text;
  };
  // minDigits is a minimum, never a cut: 12345 with 2 keeps all its digits, and 0 still prints a
  // digit.
  const Case cases[] = {
      {0, 1, u"0"}, {7, 3, u"007"}, {12345, 2, u"12345"}, {100, 3, u"100"}, {UINT64_MAX, 1, u"18446744073709551615"},
      {5, 0, u"5"},
  };
  for (const Case& c : cases) {
    TTextBuffer buffer;
    buffer.AppendNumber(c.value, c.minDigits);
    EXPECT_EQ(buffer.Str(), c.text) << c.value;
  }
}

}  // namespace
