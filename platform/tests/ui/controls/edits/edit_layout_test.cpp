#include "platform/ui/controls/edits/edit_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every character 10 pixels wide.
void FixedWidth(const char16_t*, int32_t count, int32_t* ends) {
  // The ends are running totals from the start of the run, not single widths: three characters
  // give 10, 20, 30.
  for (int32_t i = 0; i < count; ++i) ends[i] = (i + 1) * 10;
}

struct WrapCase {
  const char* name;
  const char16_t* text;
  bool multiLine, wordWrap;
  int32_t width;
  // The length leaves out the break: after "ab\r\n" the first line is {0, 2}, and the next one
  // starts at 4.
  std::vector<std::pair<int32_t, int32_t>> lines;  // start and shown length
};

class EditLayoutLines : public ::testing::TestWithParam<WrapCase> {};

TEST_P(EditLayoutLines, BreakWhereTheTextSaysOrTheLineIsFull) {
  const WrapCase& c = GetParam();
  TEditLayout layout;
  layout.Build(c.text, c.multiLine, c.wordWrap, c.width, 80, 16, FixedWidth);
  // A wrong count ends the test here, so the loop does not ask for a line the layout lacks.
  ASSERT_EQ(layout.LineCount(), static_cast<int32_t>(c.lines.size()));
  for (size_t i = 0; i < c.lines.size(); ++i) {
    EXPECT_EQ(layout.Line(static_cast<int32_t>(i)).Start, c.lines[i].first) << "line " << i;
    EXPECT_EQ(layout.Line(static_cast<int32_t>(i)).Length, c.lines[i].second) << "line " << i;
  }
}

// At width 65 "aaa bbb" would need 70, so the line ends after "aaa" and the next starts at 4. At
// 75 it fits, and the blank from 70 to 80 may hang over.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditLayoutLines,
    ::testing::Values(
        WrapCase{"SingleLineIgnoresBreaks", u"ab\r\ncd", false, false, 0, {{0, 6}}},
        WrapCase{"CrLfLfAndCr", u"ab\r\ncd\nef\rg", true, false, 0, {{0, 2}, {4, 2}, {7, 2}, {10, 1}}},
        WrapCase{"FinalBreakOpensAnEmptyLine", u"ab\r\n", true, false, 0, {{0, 2}, {4, 0}}},
        WrapCase{"EmptyText", u"", true, true, 50, {{0, 0}}},
        WrapCase{"WrapAfterTheLastBlankThatFits", u"aaa bbb ccc", true, true, 65, {{0, 3}, {4, 3}, {8, 3}}},
        WrapCase{"WrapAtABlankJustPastTheEdge", u"aaa bbb ccc", true, true, 75, {{0, 7}, {8, 3}}},
        WrapCase{"BlanksHangOverTheEdge", u"aaa    bbb", true, true, 50, {{0, 3}, {7, 3}}},
        WrapCase{"LongWordBrokenInside", u"abcdefghij", true, true, 40, {{0, 4}, {4, 4}, {8, 2}}},
        WrapCase{"NoWrapWithoutWordWrap", u"aaa bbb ccc", true, false, 30, {{0, 11}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EditLayout, MapsCharactersAndPointsBothWays) {
  TEditLayout layout;
  layout.Build(u"ab\tc", false, false, 0, 80, 16, FixedWidth);
  EXPECT_EQ(layout.XOfChar(0, 0), 0);
  EXPECT_EQ(layout.XOfChar(0, 2), 20);
  EXPECT_EQ(layout.XOfChar(0, 3), 80);  // the tab reaches the tab stop
  EXPECT_EQ(layout.XOfChar(0, 4), 90);
  EXPECT_EQ(layout.CharFromX(0, 4), 0);
  EXPECT_EQ(layout.CharFromX(0, 6), 1);  // nearer the boundary after 'a'
  // Character 3 spans 80 to 90 and 84 is nearer its left side. Beyond either end x is held to the
  // first or last boundary.
  EXPECT_EQ(layout.CharFromX(0, 84), 3);
  EXPECT_EQ(layout.CharFromX(0, 500), 4);
  EXPECT_EQ(layout.CharFromX(0, -5), 0);
  EXPECT_EQ(layout.MaxWidth(), 90);
}

TEST(EditLayout, LineFromCharPutsABoundaryOnTheNextLine) {
  TEditLayout layout;
  layout.Build(u"aaa bbb", true, true, 45, 80, 16, FixedWidth);
  ASSERT_EQ(layout.LineCount(), 2);
  // Index 3 is the blank at the wrap, which stays with the line before it; an index past the text
  // gives the last line.
  EXPECT_EQ(layout.LineFromChar(3), 0);
  EXPECT_EQ(layout.LineFromChar(4), 1);
  EXPECT_EQ(layout.LineFromChar(100), 1);
}

TEST(EditLayout, LinesOfTheirOwnHeightsMapToPointsByTheirTops) {
  TEditLayout layout;
  layout.Build(u"a\nb", true, false, 0, 80, 16, FixedWidth);
  EXPECT_EQ(layout.Line(1).Top, 16);
  EXPECT_EQ(layout.TopOf(3), 48);  // past the last line, at its height
  std::vector<TEditLine> lines(3);
  for (int32_t i = 0; i < 3; ++i) lines[size_t(i)].Start = lines[size_t(i)].Next = i;
  lines[0].Height = 10, lines[1].Top = 10, lines[1].Height = 30, lines[2].Top = 40, lines[2].Height = 20;
  layout.SetLines(lines);
  // The lines cover 0 to 10, 10 to 40 and 40 to 60, each with its top but not its bottom, so 9 and
  // 10 fall on different lines.
  EXPECT_EQ(layout.LineFromY(-5), 0);
  EXPECT_EQ(layout.LineFromY(9), 0);
  EXPECT_EQ(layout.LineFromY(10), 1);
  EXPECT_EQ(layout.LineFromY(39), 1);
  EXPECT_EQ(layout.LineFromY(500), 2);
  // The three lines end at 60, and one more line of the last height, 20, gives 80.
  EXPECT_EQ(layout.TopOf(4), 80);
}

}  // namespace
