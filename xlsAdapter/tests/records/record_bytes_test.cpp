/*
 * Exercises the byte-level helpers for record bodies: fixed-width fields, increments with
 * different overflow rules, and strings with their optional blocks. Offsets are checked against
 * the body, and a failed change must leave the value as it was. For strings, GetStrLen works out
 * the stored length from the string's header while ReadStr also needs the characters to be
 * present, so a cut string can be measured but not read.
 */
#include <gtest/gtest.h>

#include "xlsAdapter/records/record_bytes.h"
#include "platform/tests/support/message_of.h"

namespace {

TEST(RecordBytes, BoundedIncrements) {
  struct Case {
    uint16_t stored;
    int32_t delta, maximum;
    const char16_t* message;  // nullptr: stored + delta is kept
  } cases[] = {
      {65530, 5, 65535, nullptr},
      {65530, 6, 65535, u"Too many entries for this kind of record (65536 out of a maximum of 65535)"},
      {3, -4, 65535, u"Too many entries for this kind of record (-1 out of a maximum of 65535)"},
      {3, -3, 255, nullptr},
      {250, 6, 255, u"Too many entries for this kind of record (256 out of a maximum of 255)"},
  };
  for (const Case& c : cases) {
    // The word sits at the odd offset 1, so no alignment is assumed, and the 0xEE before it
    // reveals a write that starts too early.
    TRecordData data{0xEE, 0, 0};
    SetWord(data, 1, c.stored);
    String message = MessageOf([&] { IncWord(data, 1, c.delta, c.maximum); });
    uint16_t value = c.stored;
    // The variant for a plain variable must follow the same limits and give the same message as
    // the one for a body.
    String refMessage = MessageOf([&] { IncWordRef(value, c.delta, c.maximum); });
    EXPECT_EQ(message, refMessage);
    if (c.message) {
      EXPECT_EQ(message, c.message);
      EXPECT_EQ(GetWord(data, 1), c.stored);  // unchanged
      EXPECT_EQ(value, c.stored);
    } else {
      EXPECT_EQ(GetWord(data, 1), c.stored + c.delta);
      EXPECT_EQ(value, c.stored + c.delta);
    }
    EXPECT_EQ(data[0], 0xEE);
  }
  TRecordData bytes{200};
  // 200 + 56 = 256 no longer fits in a byte and is refused rather than wrapped to 0; 55 reaches
  // the limit exactly and is kept.
  EXPECT_EQ(MessageOf([&] { IncByte(bytes, 0, 56, 255); }),
            u"Too many entries for this kind of record (256 out of a maximum of 255)");
  EXPECT_EQ(bytes[0], 200);
  IncByte(bytes, 0, 55, 255);
  EXPECT_EQ(bytes[0], 255);
}

TEST(RecordBytes, ClampedAndUncheckedIncrements) {
  uint16_t value = 10;
  // The maximum comes before the minimum in the arguments: 10 - 20 stops at 0, then 0 + 500 stops
  // at 100, neither raising an error.
  IncWordClamped(value, -20, 100, 0);
  EXPECT_EQ(value, 0);
  IncWordClamped(value, 500, 100, 0);
  EXPECT_EQ(value, 100);
  TRecordData data(4, 0);
  SetLongWord(data, 0, 0xFFFFFFFF);
  // The four-byte increment has no limit and wraps around: 0xFFFFFFFF + 2 gives 1.
  IncLongWord(data, 0, 2);
  EXPECT_EQ(GetLongWord(data, 0), 1u);
}

TEST(RecordBytes, FieldsOutsideTheBodyRaise) {
  TRecordData data(5, 0);
  EXPECT_EQ(MessageOf([&] { GetWord(data, 4); }), u"Error reading record");
  EXPECT_EQ(MessageOf([&] { GetLongWord(data, 2); }), u"Error reading record");
  EXPECT_EQ(MessageOf([&] { SetWord(data, 5, 1); }), u"Error reading record");
  // Adding the field width to this offset wraps around to 3, so a bounds check made on the sum
  // would wrongly accept it.
  EXPECT_EQ(MessageOf([&] { SetLongWord(data, size_t(-1), 1); }), u"Error reading record");
  SetLongWord(data, 1, 0x04030201);
  EXPECT_EQ(data, (TRecordData{0, 1, 2, 3, 4}));
}

TEST(RecordBytes, MeasuresAndReadsStrings) {
  // Count 3 (2 bytes), options 0x09 (16-bit, runs), 2 runs.
  TRecordData rich{3, 0, 0x09, 2, 0, 'a', 0, 0x3A9 & 0xFF, 0x3A9 >> 8, 'c', 0, 1, 2, 3, 4, 5, 6, 7, 8};
  // 2 count bytes, 1 option byte, 2 for the run count, 3 * 2 for characters and 2 * 4 for runs
  // make 19. ReadStr returns this full length too, not just the part up to the last character.
  EXPECT_EQ(GetStrLen(true, rich, 0, false, 0), 19);
  String text;
  EXPECT_EQ(ReadStr(true, rich, 0, false, 0, text), 19);
  EXPECT_EQ(text, u"a\u03A9c");

  // 1-byte count, far-east block of 3 bytes after the characters.
  TRecordData farEast{2, 0x04, 3, 0, 0, 0, 'h', 'i', 9, 9, 9};
  // 1 count byte, 1 option byte, 4 for the block size, 2 characters and the block of 3 make 11.
  EXPECT_EQ(GetStrLen(false, farEast, 0, false, 0), 11);
  EXPECT_EQ(ReadStr(false, farEast, 0, false, 0, text), 11);
  EXPECT_EQ(text, u"hi");

  // Count given by the record; 8-bit characters above 127 keep their code.
  TRecordData given{0xFF, 0x00, 0xE9, 'x'};
  // With the count supplied as 2, reading starts at the option byte at offset 1, and the result of
  // 3 covers that byte and the characters.
  EXPECT_EQ(ReadStr(false, given, 1, true, 2, text), 3);
  EXPECT_EQ(text, u"\u00E9x");

  TRecordData cut{5, 0, 0, 'a', 'b'};
  // The header promises 2 + 1 + 5 = 8 bytes although the body has 5.
  EXPECT_EQ(GetStrLen(true, cut, 0, false, 0), 8);
  EXPECT_EQ(MessageOf([&] { ReadStr(true, cut, 0, false, 0, text); }), u"Error reading record");
  // A single byte remains at offset 4, too little for the two-byte count, so here even measuring
  // fails.
  EXPECT_EQ(MessageOf([&] { GetStrLen(true, cut, 4, false, 0); }), u"Error reading record");
}

// 16-bit characters need two bytes each: a body that ends inside a character
// holds too little, whatever the count's own size. Measuring does not read
// the characters and so does not fail.
TEST(RecordBytes, SixteenBitStringCutInsideACharacterRaises) {
  struct Case {
    TRecordData body;
    bool twoByteCount, countGiven;
    int64_t size;
  } cases[] = {
      {{2, 0, 0x01, 'a', 0, 'b'}, true, false, 7},
      {{1, 0x01, 'a'}, false, false, 4},
      {{0x01, 'a', 0, 'b'}, false, true, 5},  // count 2 given by the record
  };
  for (const Case& c : cases) {
    String text;
    // The final 2 is the supplied count and matters only where countGiven is set; the second case
    // has its own count of 1 and measures 1 + 1 + 2 = 4.
    EXPECT_EQ(GetStrLen(c.twoByteCount, c.body, 0, c.countGiven, 2), c.size);
    EXPECT_EQ(MessageOf([&] { ReadStr(c.twoByteCount, c.body, 0, c.countGiven, 2, text); }), u"Error reading record");
  }
  // The last byte of the body ends the last character: read.
  TRecordData exact{1, 0x01, 0xA9, 0x03};
  String text;
  EXPECT_EQ(ReadStr(false, exact, 0, false, 0, text), 4);
  EXPECT_EQ(text, u"\u03A9");
}

TEST(RecordBytes, TextConversions) {
  const String text = u"A\u00E9\u0141";
  EXPECT_TRUE(IsWide(text));
  EXPECT_FALSE(IsWide(u""));
  EXPECT_FALSE(IsWide(u"\u00FF"));
  TRecordData out(5, 0);
  // Characters above 0xFF have no one-byte form here and become '?'. The bytes before and after
  // the three written ones stay 0.
  WideToCompressed(text, out, 1);
  EXPECT_EQ(out, (TRecordData{0, 'A', 0xE9, '?', 0}));
  // This conversion keeps the low byte instead: U+0141 turns into 0x41, which reads as 'A'.
  EXPECT_EQ(WideToByteString(text), std::string("A\xE9\x41"));
  EXPECT_EQ(ByteToWideString("A\xE9"), u"A\u00E9");
  // Three characters from offset 3 would need six bytes, one more than the body has.
  EXPECT_EQ(MessageOf([&] { WideToCompressed(text, out, 3); }), u"Error reading record");
}

}  // namespace
