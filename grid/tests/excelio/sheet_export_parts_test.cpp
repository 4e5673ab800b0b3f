// The pieces of the spreadsheet export on their own: cell texts, the border
// carry-over, picture offsets and the palette matches.
#include <gtest/gtest.h>

#include "grid/excelio/sheet_border_carry.h"
#include "grid/excelio/sheet_cell_pictures.h"
#include "grid/excelio/sheet_cell_text.h"
#include "grid/excelio/sheet_palette.h"
#include "xlsAdapter/interface/xls_file.h"

namespace {

// Feeds small inputs to the export helpers and compares the results with literals. The text and
// offset tests are tables of independent cases. The border and palette tests are sequences
// instead: the carry and the palette keep state between calls, so each expectation rests on the
// calls before it and their order matters.
TEST(SheetCellTextTest, LineBreaksBecomeLineFeedsAndRichTextItsText) {
  struct Case {
    const char16_t* Text;
    // True passes RTF source through untouched; false reduces it to its text, where \par becomes a
    // line feed.
    bool KeepRawRtf;
    const char16_t* Expected;
  } cases[] = {
      {u"a\r\nb\rc\nd", false, u"a\nb\nc\nd"},
      {u"plain", false, u"plain"},
      {u"{\\rtf1\\ansi plain \\b bold\\b0\\par}", false, u"plain bold\n"},
      {u"{\\rtf1\\ansi x}", true, u"{\\rtf1\\ansi x}"},
  };
  // CR LF counts as one break and gives a single line feed, as a lone CR or LF does.
  for (const Case& c : cases) EXPECT_EQ(SheetCellText(c.Text, c.KeepRawRtf), c.Expected) << StringToUtf8(c.Text);
}

TEST(SheetCellTextTest, MarkupTurnsIntoVisibleText) {
  EXPECT_EQ(BreakTagsToLineFeeds(u"one<br>two<BR>three"), u"one\ntwo\nthree");
  struct Case {
    const char16_t* Text;
    const char16_t* Expected;
  } cases[] = {
      {u"<b>bold</b> text", u"bold text"},
      {u"a&NBSP;b &amp; &Quot;c&quot;", u"a b & \"c\""},
      {u"1 < 2", u"1 < 2"},
  };
  // Entity names match in any case, and a "<" that opens no tag stays as it is.
  for (const Case& c : cases) EXPECT_EQ(MarkupToSheetText(c.Text), c.Expected) << StringToUtf8(c.Text);
}

TEST(BorderCarryTest, BottomAndRightSidesShowOnTheNextCells) {
  TBorderCarry carry;
  // The calls below stay within columns 0 to 3.
  carry.Reset(4);
  TCellSides sides;
  sides.Bottom = sides.Right = true;
  sides.BottomColor = 10;
  sides.RightColor = 11;
  TRazBorders first;
  carry.Apply(0, 2, sides, first);  // a cell two columns wide
  EXPECT_EQ(first.Bottom, (TRazOneBorder{fbs_Thin, 10}));
  EXPECT_EQ(first.Right, (TRazOneBorder{fbs_Thin, 11}));
  EXPECT_EQ(first.Top.Style, fbs_None);

  TRazBorders right;
  // Column 2 directly follows the cell spanning columns 0 and 1, so that cell's right side becomes
  // this one's left.
  carry.Apply(2, 1, TCellSides{}, right);
  EXPECT_EQ(right.Left, (TRazOneBorder{fbs_Thin, 11}));
  TRazBorders below[2];
  // Apply is given no row: going back to column 0 stands for the next row. Both columns under the
  // wide cell must get its bottom side, not just the first.
  for (int32_t x = 0; x < 2; ++x) {
    carry.Apply(x, 1, TCellSides{}, below[x]);
    EXPECT_EQ(below[x].Top, (TRazOneBorder{fbs_Thin, 10})) << x;
  }
  // The row below had no bottom sides: nothing is carried further.
  TRazBorders third;
  carry.Apply(0, 1, TCellSides{}, third);
  EXPECT_EQ(third.Top.Style, fbs_None);
  // A cell's own top side wins over a carried one.
  TCellSides own;
  own.Bottom = true;
  own.BottomColor = 3;
  // Leaves a bottom side of colour 3 for the next cell in column 3, whose own top has colour 4.
  carry.Apply(3, 1, own, third);
  TCellSides top;
  top.Top = true;
  top.TopColor = 4;
  TRazBorders fourth;
  carry.Apply(3, 1, top, fourth);
  EXPECT_EQ(fourth.Top, (TRazOneBorder{fbs_Thin, 4}));
}

TEST(PictureOffsetTest, PicturesSitOnePixelInOrAtTheEndOrCentred) {
  struct Case {
    // At the end, 64 - 20 gives 44; centred, half of that gives 22. A picture as wide as the cell
    // still sits at 1 when centred, and one of 80 at the end is held at 0 instead of -16.
    int32_t Cell, Picture;
    bool AtEnd, Centred;
    int32_t Expected;
  } cases[] = {
      {64, 20, false, false, 1}, {64, 20, true, false, 44}, {64, 20, false, true, 22},
      {64, 64, true, false, 0},  {64, 64, false, true, 1},  {64, 80, true, false, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PictureOffset(c.Cell, c.Picture, c.AtEnd, c.Centred), c.Expected)
        << c.Cell << " " << c.Picture << " " << c.AtEnd << c.Centred;
}

class SheetPaletteTest : public ::testing::Test {
 protected:
  // A new file for each test keeps palette entries changed by one test out of the next.
  void SetUp() override {
    File.Connect();
    File.NewFile(1);
  }
  void TearDown() override { File.Disconnect(); }
  TXLSFile File;
};

TEST_F(SheetPaletteTest, AnExactColourTakesItsEntryAndTheStandardPaletteStays) {
  TSheetPalette palette(File, true);
  const uint32_t red = File.GetColorPalette(3);
  EXPECT_EQ(palette.IndexOf(static_cast<TColor>(red)), 3);
  // No entry holds 0x0000FE, so the nearest one is returned and must still read 0x0000FF
  // afterwards.
  const int32_t near = palette.IndexOf(0x0000FE);
  EXPECT_EQ(File.GetColorPalette(near), 0x0000FFu);
}

TEST_F(SheetPaletteTest, OwnColoursTakeFreeEntriesUntilNoneIsLeft) {
  TSheetPalette palette(File, false);
  const int32_t first = palette.IndexOf(0x010203);
  EXPECT_EQ(File.GetColorPalette(first), 0x010203u);
  EXPECT_EQ(palette.IndexOf(0x010203), first);
  // One step away from the first colour is still a different colour: it gets its own entry and
  // leaves the first alone.
  const int32_t second = palette.IndexOf(0x010204);
  EXPECT_NE(second, first);
  EXPECT_EQ(File.GetColorPalette(second), 0x010204u);
  EXPECT_EQ(File.GetColorPalette(first), 0x010203u);
  // With the two colours above, 60 more exceed the 56 entries of an xls palette. They lie far from
  // 0x010205, so its nearest entry is 0x010204, one step off.
  for (int32_t i = 0; i < 60; ++i) palette.IndexOf(0x100000 + i * 0x10);
  // Every entry is taken now: a new colour gets the nearest one unchanged.
  const int32_t last = palette.IndexOf(0x010205);
  EXPECT_EQ(File.GetColorPalette(last), 0x010204u);
}

}  // namespace
