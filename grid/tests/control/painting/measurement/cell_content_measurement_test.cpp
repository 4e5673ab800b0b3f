// How much room a cell's content takes: plain lines, line breaks with and
// without multi-line cells, word wrap at the cell's width with and without
// room for the in-cell scroll bar, rotated text, mark-up, the trailing line
// feed of a cell being typed, and formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "grid/control/core/grid_control.h"
#include "grid/control/painting/graphics/rotated_text_geometry.h"
#include "grid/model/cell_properties.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/draw_text.h"
#include "platform/graphics/font.h"
#include "platform/tests/ui/control_test_support.h"
#include "rendering/html/draw_markup_text.h"

namespace {

// Fixture with one grid on the test form and a separate bitmap canvas carrying the same font.
// Expected sizes are worked out on that canvas instead of being written as pixel constants, so the
// cases hold for other font metrics. Most tests measure cell (1, 1), which is 80 pixels wide.
class CellMeasurementTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    grid = Add<TRevUvarorEvur>({0, 0, 380, 220});
    grid->SetColCount(4);
    grid->SetRowCount(5);
    grid->SetColWidths(1, 80);
    grid->SetRowHeights(1, 200);
    // The bitmap only supplies a canvas to measure on. Nothing is drawn, so text may be wider than
    // its 16 pixels.
    Reference.SetSize(16, 16);
    // This takes the font as it is now. A test that zooms the grid or gives a cell its own font
    // size must set the size here again.
    Reference.Canvas()->Font()->Assign(grid->Font());
  }
  // Writes the text into cell (1, 1) and leaves it there, so a later direct GetCellTextSize(1, 1,
  // ...) measures the same text. With vs the text wraps at the cell's width; sb also keeps room
  // for the scroll bar.
  TSize Measure(const String& text, bool vs = false, bool sb = false) {
    grid->SetCells(1, 1, text);
    return grid->GetCellTextSize(1, 1, vs, sb);
  }
  int32_t LineHeight() { return Reference.Canvas()->TextHeight(u"gh"); }
  int32_t Width(const String& text) { return Reference.Canvas()->TextWidth(text); }
  // The size the formatted-text measurement gives text wrapped to width.
  TSize Wrapped(const String& text, int32_t width) {
    TRect r{0, 0, width, 10000};
    // DT_CALCRECT draws nothing and rewrites r, so the width must be read from r afterwards. It is
    // that of the widest wrapped line and can be less than the width passed in.
    const int32_t height = DrawText(Reference.Canvas()->RealizedHandle(), text, &r,
                                    DT_EDITCONTROL | DT_NOPREFIX | DT_CALCRECT | DT_EXPANDTABS | DT_WORDBREAK);
    return {r.Right - r.Left, height};
  }
  TRevUvarorEvur* grid = nullptr;
  TBitmap Reference;
};

TEST_F(CellMeasurementTest, PlainTextMeasuresLineByLine) {
  struct Case {
    const char16_t* text;
    bool multiline;
    const char16_t* widest;
    int32_t lines;
  };
  // Without multi-line cells only the text before the first break counts, so the third case is as
  // wide as "ab" and one line high. A lone carriage return breaks a line too: the last case has
  // three.
  const Case cases[] = {
      {u"", false, u"", 1},
      {u"salmon", false, u"salmon", 1},
      {u"ab\r\nbrown trout", false, u"ab", 1},
      {u"ab\r\nbrown trout", true, u"brown trout", 2},
      {u"one\rtwo\rthree", true, u"three", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)).c_str());
    grid->SetMultilinecells(c.multiline);
    const TSize size = Measure(c.text);
    EXPECT_EQ(size.cx, Width(c.widest));
    EXPECT_EQ(size.cy, LineHeight() * c.lines);
  }
}

TEST_F(CellMeasurementTest, AnEmptyCellIsOneLineHighAndNothingWide) {
  const TSize size = Measure(u"");
  EXPECT_EQ(size.cx, 0);
  // Checked apart from the equality below, which would also hold if both heights were zero.
  EXPECT_GT(size.cy, 0);
  EXPECT_EQ(size.cy, LineHeight());
}

TEST_F(CellMeasurementTest, AGridMeasuresBeforeItHasAWindow) {
  TRevUvarorEvur unparented(nullptr);
  unparented.SetColCount(3);
  unparented.SetRowCount(3);
  unparented.SetCells(1, 1, u"ab\r\nbrown trout");
  unparented.SetMultilinecells(true);
  const TSize size = unparented.GetCellTextSize(1, 1, false, false);
  // The reference font comes from the fixture's grid, so this relies on both grids starting with
  // the same font.
  EXPECT_EQ(size.cx, Width(u"brown trout"));
  EXPECT_EQ(size.cy, 2 * LineHeight());
  // Rich text measures by its plain text until the rich edit can lay it out.
  unparented.SetCells(1, 1, u"{\\rtf1 grayling}");
  EXPECT_EQ(unparented.GetCellTextSize(1, 1, false, false).cx, Width(u"grayling"));
}

TEST_F(CellMeasurementTest, UrlsMeasureWithoutTheirSchemeUnlessShownInFull) {
  grid->SetURLShow(true);
  EXPECT_EQ(Measure(u"http://river.org").cx, Width(u"river.org"));
  grid->SetURLFull(true);
  EXPECT_EQ(Measure(u"http://river.org").cx, Width(u"http://river.org"));
}

TEST_F(CellMeasurementTest, WrappedTextTakesTheCellWidthLessTheOffsets) {
  const String text = u"the brown trout swims upstream in spring to spawn";
  const int32_t room = 80 - 2 * grid->XYOffset().x - 4;
  const TSize size = Measure(text, true);
  const TSize expected = Wrapped(text, room);
  EXPECT_EQ(size.cx, expected.cx);
  EXPECT_EQ(size.cy, expected.cy);
  EXPECT_LE(size.cx, room);
  // Makes sure the sample really wraps; a text that fitted on one line would not test the width.
  EXPECT_GT(size.cy, LineHeight());
}

// Real column 2 shows as column 1 while column 1 is hidden: the cell is
// measured in its own font and at the width of the column it shows in.
TEST_F(CellMeasurementTest, BesideAHiddenColumnACellMeasuresInItsOwnFontAtItsShownWidth) {
  const String text = u"the brown trout swims upstream in spring to spawn";
  grid->SetColWidths(2, 120);
  grid->SetCells(2, 1, text);
  // The small font belongs to the hidden column. Reading properties or width by shown column 1
  // would give size 6 and 80 pixels instead of 14 and 120.
  grid->CellProperties(1, 1)->SetFontSize(6);
  grid->CellProperties(2, 1)->SetFontSize(14);
  const TSize shown = grid->GetCellTextSize(2, 1, true, false);
  const TSize oneLine = grid->GetCellTextSize(2, 1, false, false);
  grid->HideColumn(1);
  ASSERT_EQ(grid->RealToDisplCol(2), 1);
  EXPECT_EQ(grid->GetCellTextSize(2, 1, false, false).cy, oneLine.cy);
  EXPECT_EQ(grid->GetCellTextSize(2, 1, false, false).cx, oneLine.cx);
  EXPECT_EQ(grid->GetCellTextSize(2, 1, true, false).cy, shown.cy) << "wrapped at its own column's width";
  // Ties the first measurement to size 14. The comparisons above would also pass if both
  // measurements had used the same wrong font.
  Reference.Canvas()->Font()->SetSize(14);
  EXPECT_EQ(oneLine.cx, Width(text));
}

TEST_F(CellMeasurementTest, RoomForTheScrollBarIsSeventeenPixels) {
  const String text = u"the brown trout swims upstream in spring to spawn";
  const int32_t room = 80 - 2 * grid->XYOffset().x - 4;
  const TSize size = Measure(text, true, true);
  const TSize expected = Wrapped(text, room - 17);
  EXPECT_EQ(size.cx, expected.cx);
  EXPECT_EQ(size.cy, expected.cy);
  // The text is long enough for the 17 pixels to cost at least one more line.
  EXPECT_GT(size.cy, Measure(text, true, false).cy);
}

TEST_F(CellMeasurementTest, OffsetsAtTheTopLeftOnlyLeaveMoreRoom) {
  const String text = u"the brown trout swims upstream in spring to spawn";
  grid->SetXYOffsetTopLeftOnly(true);
  // The offset is taken off once instead of twice: an offset of 2 leaves 74 pixels, not 72.
  const TSize expected = Wrapped(text, 80 - grid->XYOffset().x - 4);
  EXPECT_EQ(Measure(text, true).cy, expected.cy);
  EXPECT_EQ(Measure(text, true).cx, expected.cx);
}

TEST_F(CellMeasurementTest, RotatedTextMeasuresByItsProjectedSides) {
  const String text = u"grayling";
  const TSize plain{Width(text), LineHeight()};
  struct Case {
    int32_t angle;
    TSize expected;
  };
  const double diagonal = std::sqrt(0.5);
  // Each projection is truncated before adding. For text 50 wide and 14 high, 9.90 and 35.36
  // become 9 and 35, giving 44; truncating the sum would give 45.
  const int32_t slantedW = static_cast<int32_t>(plain.cy * diagonal) + static_cast<int32_t>(plain.cx * diagonal);
  const Case cases[] = {
      {0, {plain.cx + 12, plain.cy + 12}},
      {90, {plain.cy + 12, plain.cx + 12}},
      // The sum of the projections: a slanted label is wider than either side.
      {45, {slantedW + 12, slantedW + 12}},
      {180, {plain.cx + 12, plain.cy + 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    // AddRotated sets the cell's content itself. Measure would write plain text over it, so the
    // size is asked for directly.
    grid->AddRotated(1, 1, c.angle, text);
    const TSize size = grid->GetCellTextSize(1, 1, false, false);
    EXPECT_EQ(size.cx, c.expected.cx);
    EXPECT_EQ(size.cy, c.expected.cy);
  }
  // The difference of the projections would leave a slanted label hardly any room.
  const int32_t differenceRule =
      std::abs(static_cast<int32_t>(plain.cy * diagonal) - static_cast<int32_t>(plain.cx * diagonal));
  // Both figures are computed here, so this shows that the 45 degree case can tell the two rules
  // apart. With 50 by 14 they are 44 and 26.
  EXPECT_GT(slantedW, differenceRule + plain.cy / 2);
}

TEST_F(CellMeasurementTest, MarkupMeasuresAsTheRendererLaysItOut) {
  for (const String& text : {String(u"<b>pike</b>"), String(u"<b>pike</b><br>zander and perch")}) {
    TMarkupCall call;
    call.Canvas = Reference.Canvas();
    // The rectangle is so large that word wrap never breaks these short texts; only the br tag
    // starts a new line.
    call.Rect = {0, 0, 65535, 65535};
    call.ShadowOffset = 1;
    call.MeasureOnly = true;
    call.WordWrap = true;
    TMarkupResults results;
    DrawMarkupText(call, text, results);
    const TSize size = Measure(text);
    // The grid adds 2 pixels to the renderer's figure in each direction.
    EXPECT_EQ(size.cx, results.MeasuredWidth + 2);
    EXPECT_EQ(size.cy, results.MeasuredHeight + 2);
  }
  EXPECT_GT(Measure(u"<b>pike</b><br>zander").cy, Measure(u"<b>pike</b>").cy);
}

TEST_F(CellMeasurementTest, MarkupIsPlainTextWithoutEnableHTML) {
  grid->SetEnableHTML(false);
  EXPECT_EQ(Measure(u"<b>pike</b>").cx, Width(u"<b>pike</b>"));
}

// No formula engine is attached, so the formula evaluates to its own text.
TEST_F(CellMeasurementTest, AFormulaMeasuresAsItsEvaluatedText) { EXPECT_EQ(Measure(u"=A1+B1").cx, Width(u"=A1+B1")); }

TEST_F(CellMeasurementTest, TheZoomFactorGrowsTheFont) {
  const TSize normal = Measure(u"bream");
  grid->Zoom(4);
  // Zooming leaves the grid's font size alone and adds the factor when measuring: size 8 with
  // factor 4 measures as 12.
  Reference.Canvas()->Font()->SetSize(grid->Font()->Size() + grid->ZoomFactor());
  const TSize zoomed = grid->GetCellTextSize(1, 1, false, false);
  EXPECT_EQ(zoomed.cx, Width(u"bream"));
  EXPECT_GT(zoomed.cx, normal.cx);
}

TEST_F(CellMeasurementTest, ATrailingLineFeedCountsWhileTheCellIsBeingEdited) {
  TGridOptions options = grid->Options();
  options.Include(goEditing);
  grid->SetOptions(options);
  ShowForm();
  grid->SetFocus();
  grid->SetCol(1);
  grid->SetRow(1);
  const String text = u"roach\r\n";
  // Must be taken before the editor opens, because Measure writes the cell.
  const int32_t resting = Measure(text, true).cy;
  grid->ShowInplaceEdit();
  Driver.RunUntilIdle();
  ASSERT_TRUE(grid->EditMode());
  // The empty line after the line feed is measured as a line being typed.
  const int32_t room = 80 - 2 * grid->XYOffset().x - 4;
  const int32_t editing = grid->GetCellTextSize(1, 1, true, false).cy;
  // The added letter gives the empty last line something to measure, so the reference counts two
  // lines.
  EXPECT_EQ(editing, Wrapped(u"roach\r\nw", room).cy);
  EXPECT_EQ(editing, 2 * LineHeight());
  EXPECT_LE(resting, editing);
}

}  // namespace
