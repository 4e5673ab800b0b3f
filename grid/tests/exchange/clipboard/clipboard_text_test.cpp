// The tab-separated clipboard text: how one cell becomes a field, how a
// pasted text falls apart into lines and fields, and how a block measures.
#include <gtest/gtest.h>

#include "grid/exchange/clipboard/clipboard_text.h"

namespace {

// One cell text and the field it must become. The excel flag picks the spreadsheet form, in which
// a CR LF inside the quotes goes out as the single character 11; without it the CR LF is kept.
struct ClipboardFieldCase {
  const char* name;
  String text;
  bool excel;
  String field;
};

class ClipboardFieldTest : public ::testing::TestWithParam<ClipboardFieldCase> {};

TEST_P(ClipboardFieldTest, WritesTheField) {
  EXPECT_EQ(ClipboardCellField(GetParam().text, GetParam().excel), GetParam().field);
}

// A field is put in quotes only when its text holds a tab or a line break or begins with a quote,
// and then each inner quote is doubled. 5" nail has its quote further in and stays bare. The
// literals with \x0b are split because a hex escape takes in every hex digit after it, and the b
// would be one.
INSTANTIATE_TEST_SUITE_P(
    Cells, ClipboardFieldTest,
    ::testing::Values(ClipboardFieldCase{"Plain", u"abc", false, u"abc"}, ClipboardFieldCase{"Empty", u"", false, u""},
                      ClipboardFieldCase{"InnerQuoteStays", u"5\" nail", false, u"5\" nail"},
                      ClipboardFieldCase{"MultiLineQuotedWithCrLf", u"a\r\n\"b\"", false, u"\"a\r\n\"\"b\"\"\""},
                      ClipboardFieldCase{"SpreadsheetLineBreaks", u"a\r\nb", true,
                                         u"\"a\x0b"
                                         u"b\""},
                      ClipboardFieldCase{"TabQuoted", u"a\tb", false, u"\"a\tb\""},
                      ClipboardFieldCase{"LeadingQuoteQuoted", u"\"x\"", false, u"\"\"\"x\"\"\""}),
    [](const auto& info) { return info.param.name; });

struct ClipboardReadCase {
  const char* name;
  String text;
  std::vector<std::vector<String>> lines;
};

class ClipboardReadTest : public ::testing::TestWithParam<ClipboardReadCase> {};

TEST_P(ClipboardReadTest, SplitsLinesAndFields) {
  TClipboardTextReader reader(GetParam().text);
  // One line object serves every call of Next, so the loop keeps a copy of its fields before the
  // next call refills them.
  TClipboardLine line;
  std::vector<std::vector<String>> lines;
  while (reader.Next(line)) lines.push_back(line.Fields);
  EXPECT_EQ(lines, GetParam().lines);
}

// A break at the very end opens one more line with a single empty field, and an empty text gives
// just such a line. Within quotes a lone line feed and character 11 both come back as CR LF. An
// opening quote that is never closed counts as text, so the tab and the break after it split as
// usual.
INSTANTIATE_TEST_SUITE_P(
    Texts, ClipboardReadTest,
    ::testing::Values(ClipboardReadCase{"TwoByTwo", u"a\tb\r\nc\td\r\n", {{u"a", u"b"}, {u"c", u"d"}, {u""}}},
                      ClipboardReadCase{"OneRow", u"a\tb", {{u"a", u"b"}}}, ClipboardReadCase{"Empty", u"", {{u""}}},
                      ClipboardReadCase{"LoneLineFeeds", u"a\nb", {{u"a"}, {u"b"}}},
                      ClipboardReadCase{"LoneCarriageReturns", u"a\rb", {{u"a"}, {u"b"}}},
                      ClipboardReadCase{"QuotedLineBreak", u"\"x\r\ny\"\tz\r\n", {{u"x\r\ny", u"z"}, {u""}}},
                      ClipboardReadCase{"QuotedLoneLineFeed", u"\"x\ny\"", {{u"x\r\ny"}}},
                      ClipboardReadCase{"DoubledQuotes", u"\"say \"\"hi\"\"\"", {{u"say \"hi\""}}},
                      ClipboardReadCase{"SpreadsheetBreak",
                                        u"\"a\x0b"
                                        u"b\"",
                                        {{u"a\r\nb"}}},
                      ClipboardReadCase{"UnclosedQuoteIsText", u"\"open\tx\r\ny", {{u"\"open", u"x"}, {u"y"}}},
                      ClipboardReadCase{"QuoteInsideFieldIsText", u"5\" nail\t2", {{u"5\" nail", u"2"}}},
                      ClipboardReadCase{"LoneQuoteInsideQuotes", u"\"a\"b\"\tc", {{u"a\"b", u"c"}}},
                      ClipboardReadCase{"EmptyFields", u"\t\t", {{u"", u"", u""}}}),
    [](const auto& info) { return info.param.name; });

// In these cases rows is one less than the number of lines holding text: two lines give 1, a
// single line gives 0, and the empty line between a and b adds nothing. cols is the width of the
// widest line, 3 for the ragged block.
struct MeasureCase {
  const char* name;
  String text;
  int32_t cols;
  int32_t rows;
};

class ClipboardMeasureTest : public ::testing::TestWithParam<MeasureCase> {};

TEST_P(ClipboardMeasureTest, CountsColumnsAndRows) {
  // Both start at -1 because 0 is a valid row result, so a count left unset cannot pass for it.
  int32_t cols = -1, rows = -1;
  MeasureClipboardText(GetParam().text, cols, rows);
  EXPECT_EQ(cols, GetParam().cols);
  EXPECT_EQ(rows, GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Blocks, ClipboardMeasureTest,
                         ::testing::Values(MeasureCase{"TwoByTwo", u"a\tb\r\nc\td\r\n", 2, 1},
                                           MeasureCase{"OneRow", u"a\tb\tc", 3, 0},
                                           MeasureCase{"NoFinalBreak", u"a\r\nb", 1, 1},
                                           MeasureCase{"EmptyLineInside", u"a\r\n\r\nb\r\n", 1, 1},
                                           MeasureCase{"RaggedLines", u"a\r\nb\tc\td\r\n", 3, 1}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
