/*
 * Exercises TExcelString both ways: decoding it from the bytes of a record chain, and building it
 * from text to be serialised and compared. The reading tests pass byte pieces through Chain, hand
 * the constructor a record pointer and an offset that it advances, and then check either the
 * decoded fields and end position or the error message. The remaining tests need no records: they
 * construct strings directly and check their bytes, size limits and sort order.
 */
#include <gtest/gtest.h>

#include "xlsAdapter/strings/excel_string.h"
#include "xlsAdapter/records/record_stream.h"
#include "xlsAdapter/tests/storage/compound_document_builder.h"
#include "platform/tests/support/message_of.h"

namespace {

// A record whose body is the first piece, continued by the others.
std::unique_ptr<TBaseRecord> Chain(const std::vector<std::vector<uint8_t>>& pieces) {
  // The first piece is read unconditionally, so pieces must not be empty.
  auto record = std::make_unique<TBaseRecord>(0x00FC, pieces[0]);
  TBaseRecord* tail = record.get();
  for (size_t i = 1; i < pieces.size(); ++i) {
    tail->AddContinue(std::make_unique<TContinueRecord>(xlr_CONTINUE, pieces[i]));
    // Moving on to the record just added makes each continuation hang from the one before it. The
    // tail pointer only borrows; ownership runs from the first record down through Continue.
    tail = tail->Continue.get();
  }
  return record;
}

// In the widening case, the header gives count 3 and option 0, so 'a' and 0xE9 are single bytes.
// The continuation opens with its own option byte 1, making 0x3A, 0x04 one character, U+043A. Bit
// 0 therefore ends up set although the header had it clear.
struct SplitCase {
  const char* name;
  std::vector<std::vector<uint8_t>> pieces;
  String text;
  uint8_t options;  // after reading
  // Four bytes per run: a run count of 2 gives eight bytes, three from the first record and five
  // from the next.
  std::vector<uint8_t> runs;
  std::vector<uint8_t> farEast;
};

TEST(ExcelString, ReadsStringsSplitAtEveryBoundaryKind) {
  const std::vector<SplitCase> cases{
      {"8-bit split inside the characters", {{3, 0, 0, 'a', 'b'}, {0, 'c'}}, u"abc", 0, {}, {}},
      {"split between header and characters", {{2, 0, 0}, {0, 'x', 'y'}}, u"xy", 0, {}, {}},
      {"8-bit then 16-bit: widened", {{3, 0, 0, 'a', 0xE9}, {1, 0x3A, 0x04}}, u"a\u00E9\u043A", 1, {}, {}},
      {"16-bit then 8-bit piece", {{3, 0, 1, 0x3A, 0x04}, {0, 'b', 'c'}}, u"\u043Abc", 1, {}, {}},
      {"header then a 16-bit piece", {{1, 0, 0}, {1, 0xAC, 0x20}}, u"\u20AC", 1, {}, {}},
      {"three pieces, width changing twice", {{4, 0, 0, 'a'}, {1, 0x3A, 0x04}, {0, 'b', 'c'}}, u"a\u043Abc", 1, {}, {}},
      {"runs cross the record end without an option byte",
       {{2, 0, 8, 2, 0, 'h', 'i', 0, 0, 1}, {0, 1, 0, 2, 0}},
       u"hi",
       8,
       {0, 0, 1, 0, 1, 0, 2, 0},
       {}},
      {"far-east data crosses the record end",
       {{1, 0, 4, 3, 0, 0, 0, 'z', 0xF1}, {0xF2, 0xF3}},
       u"z",
       4,
       {},
       {0xF1, 0xF2, 0xF3}},
      {"count split from the option byte", {{2}, {0, 0, 'o', 'k'}}, u"ok", 0, {}, {}},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<TBaseRecord> record = Chain(c.pieces);
    const TBaseRecord* at = record.get();
    size_t offset = 0;
    TExcelString s(2, at, offset);
    EXPECT_EQ(s.Value(), c.text);
    EXPECT_EQ(s.StrLen, c.text.size());
    EXPECT_EQ(s.OptionFlags, c.options);
    EXPECT_EQ(s.RichTextFormats, c.runs);
    EXPECT_EQ(s.FarEastData, c.farEast);
    // Bit 0 tells which buffer holds the characters; the other must stay empty.
    EXPECT_TRUE((s.OptionFlags & 1) ? s.ShortData.empty() : s.WideData.empty());
    // the chain position ends right after the string
    const TBaseRecord* last = record.get();
    while (last->Continue) last = last->Continue.get();
    EXPECT_EQ(at, last);
    EXPECT_EQ(offset, last->Data.size());
  }
}

TEST(ExcelString, DamagedStringsRaiseTheReadErrorWithoutReadingPastTheChain) {
  // With 0xFFFF runs, 262,140 bytes are needed but only two follow the character.
  const std::vector<std::vector<std::vector<uint8_t>>> damaged{
      {{5, 0, 0, 'a', 'b'}},                      // count beyond the record
      {{5, 0, 0, 'a', 'b'}, {0, 'c'}},            // count beyond the chain
      {{2, 0, 1, 0x41}},                          // half a character
      {{1, 0, 0}, {}},                            // empty continuation
      {{1, 0, 4, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}},   // far-east size far beyond the chain
      {{1, 0, 8, 0xFF, 0xFF, 'a', 0, 0}},         // runs beyond the chain
      {{1}},                                      // header cut
  };
  for (const auto& pieces : damaged) {
    std::unique_ptr<TBaseRecord> record = Chain(pieces);
    const TBaseRecord* at = record.get();
    size_t offset = 0;
    EXPECT_EQ(MessageOf([&] { TExcelString s(2, at, offset); }), u"Error reading record");
  }
}

TEST(ExcelString, BuiltFromTextForWriting) {
  // U+00E9 fits in one byte, so the text stays 8-bit: 1 count byte, 1 option byte and 6 characters
  // make 8.
  TExcelString narrow(1, u"Sheet\u00E9", false);
  EXPECT_EQ(narrow.Bytes(), (TRecordData{6, 0, 'S', 'h', 'e', 'e', 't', 0xE9}));
  EXPECT_EQ(narrow.TotalSize(), 8);
  EXPECT_EQ(narrow.Bytes(false), (TRecordData{0, 'S', 'h', 'e', 'e', 't', 0xE9}));

  // One character above 0xFF widens them all, so 'a' takes two bytes as well.
  TExcelString wide(2, u"a\u20AC", false);
  EXPECT_EQ(wide.Bytes(), (TRecordData{2, 0, 1, 'a', 0, 0xAC, 0x20}));
  EXPECT_EQ(wide.Value(), u"a\u20AC");
  TExcelString forced(2, u"ab", true);
  EXPECT_EQ(forced.OptionFlags, 1);
  EXPECT_EQ(forced.TotalSize(), 7);

  // The count must fit its field: 255 is the most one byte can hold, and 65536 is one too many for
  // two.
  EXPECT_EQ(TExcelString(1, String(255, u'x'), false).StrLen, 255);
  EXPECT_EQ(MessageOf([] { TExcelString(1, String(256, u'x'), false); }), u"Invalid String record");
  EXPECT_EQ(MessageOf([] { TExcelString(2, String(65536, u'x'), false); }), u"Invalid String record");

  TExcelString odd(2, u"x", false);
  odd.StrLenLength = 3;
  EXPECT_EQ(MessageOf([&] { odd.Bytes(); }), u"StrLenLength should be 1 or 2");
  // The bad length matters only when the count is written; without it, the option byte and 'x'
  // remain.
  EXPECT_EQ(odd.Bytes(false).size(), 2u);

  std::vector<uint8_t> target(10, 0xEE);
  narrow.CopyToPtr(target, 2);
  EXPECT_EQ(target, (std::vector<uint8_t>{0xEE, 0xEE, 6, 0, 'S', 'h', 'e', 'e', 't', 0xE9}));
  // Eight bytes from index 3 would need 11, one more than the target has.
  EXPECT_EQ(MessageOf([&] { narrow.CopyToPtr(target, 3); }), u"Error reading record");
}

TEST(ExcelString, ComparesWidthThenOptionsThenCharacters) {
  auto cmp = [](const TExcelString& a, const TExcelString& b) { return a.Compare(b); };
  // The size of the count field decides first, even though "b" sorts after "a".
  EXPECT_EQ(cmp(TExcelString(1, u"b", false), TExcelString(2, u"a", false)), -1);
  EXPECT_EQ(cmp(TExcelString(2, u"zz", false), TExcelString(2, u"a", true)), -1);
  EXPECT_EQ(cmp(TExcelString(2, u"b", false), TExcelString(2, u"aa", false)), -1);  // 8-bit: shorter first
  // As a signed byte 0xE9 would be negative and sort before 'e'.
  EXPECT_EQ(cmp(TExcelString(2, u"\u00E9", false), TExcelString(2, u"e", false)), 1);  // unsigned bytes
  EXPECT_EQ(cmp(TExcelString(2, u"b", true), TExcelString(2, u"aa", true)), 1);       // 16-bit: ordinal
  EXPECT_EQ(cmp(TExcelString(2, u"same", false), TExcelString(2, u"same", false)), 0);
}

}  // namespace
