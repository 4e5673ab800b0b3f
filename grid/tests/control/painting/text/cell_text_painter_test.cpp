// The text layer of a cell: formulas shown as the grid evaluates them,
// passwords, line breaks cut in single-line cells, the filter button kept
// clear of text, the sort marker kept inside a header, links and rich text
// in the selection's colour on screen only.
#include <gtest/gtest.h>

#include "grid/control/painting/cell_paint_frame.h"
#include "grid/editors/richtext/daz_rich_edit.h"
#include "grid/model/sort_index_list.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/background.h"
#include "grid/options/sort_settings.h"
#include "grid/tests/control/painting/cell_paint_test_support.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/draw_text.h"
#include "platform/graphics/font.h"
#include "platform/ui/richedit/rich_edit_messages.h"

namespace {

// Paints the text of single cells into the fixture's off-screen bitmap and checks the pixels. A
// test sets up the grid, builds a frame with FrameFor and hands it to PaintCellText; rich text
// cells go straight to RenderRichTextCell without a frame. The result is compared with a reference
// drawing such as PlainText gives, or counted by colour, and some tests also read back what the
// painter wrote into the frame or left on the canvas. Grid, canvas and bitmap are shared within a
// test, so a second paint needs a cleared bitmap first, or leftovers of the first one are counted
// too.
class CellTextPainterTest : public CellPaintTest {
 protected:
  // The base set-up runs first because the lines below already use its grid and canvas. The
  // columns get the 120 pixels of the default cell rectangle (10 to 130), and the canvas takes the
  // grid's font so that widths measured on it match the drawn text.
  void SetUp() override {
    CellPaintTest::SetUp();
    grid->SetColWidths(1, 120);
    grid->SetColWidths(2, 120);
    Canvas()->Font()->Assign(grid->Font());
  }
  // The frame points at the canvas's own font and notes that font's colour at this moment. A test
  // that wants another starting colour must set it before the call, and a colour left by an
  // earlier paint is taken over as well.
  CellPaintFrame FrameFor(int32_t col, int32_t row, TRect r = {10, 10, 130, 40}) {
    CellPaintFrame frame = CellFrame(col, row, r);
    frame.Font = Canvas()->Font();
    frame.SavedFontColor = Canvas()->Font()->Color();
    Canvas()->Brush()->SetColor(clWhite);
    return frame;
  }
  // Paints the cell's text as the layer would for a plain left-aligned cell.
  void PaintText(int32_t col, int32_t row, TRect r = {10, 10, 130, 40}) {
    CellPaintFrame frame = FrameFor(col, row, r);
    grid->PaintCellText(frame);
  }
  // What plain text drawn at the text rectangle of r looks like.
  std::function<void(TCanvas*)> PlainText(const String& text, TRect r = {10, 10, 130, 40}) {
    // Text and rectangle are captured by value, so the returned function does not depend on the
    // caller's arguments when it is run later.
    return [this, text, r](TCanvas* c) {
      c->Font()->Assign(grid->Font());
      // The inset is 2 pixels at the left, top and right, but none at the bottom: {10, 10, 130,
      // 40} becomes {12, 12, 128, 40}.
      TRect tr{r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom};
      HDC dc = c->RealizedHandle();
      // With an opaque background GDI would fill a box behind the letters, and the comparison
      // would see that box as well as the text.
      SetBkMode(dc, TRANSPARENT);
      DrawText(dc, text, &tr, DT_SINGLELINE | DT_EXPANDTABS | DT_NOPREFIX);
    };
  }
};

TEST_F(CellTextPainterTest, PlainTextIsDrawnInsideTheOffsets) {
  grid->SetCells(1, 1, u"salmon");
  PaintText(1, 1);
  // A matching pair of blank drawings would satisfy the comparison below, so this makes sure that
  // something was painted.
  EXPECT_GT(InkIn({10, 10, 130, 40}), 0);
  EXPECT_TRUE(SameAs(PlainText(u"salmon")));
}

// This grid hands the formula back as its own text, so the expected drawing is the formula and not
// a sum.
TEST_F(CellTextPainterTest, AFormulaShowsWhatTheGridEvaluates) {
  grid->SetCells(1, 1, u"=A1+B1");
  PaintText(1, 1);
  EXPECT_TRUE(SameAs(PlainText(u"=A1+B1")));
}

TEST_F(CellTextPainterTest, PasswordCellsShowOnePasswordCharacterPerCharacter) {
  // The handler ignores the cell it is asked about, so the whole grid counts as password cells.
  // The five letters of the text must come out as five asterisks.
  grid->OnIsPasswordCell = [](TObject*, int32_t, int32_t, bool& IsPassword) { IsPassword = true; };
  grid->SetCells(1, 1, u"trout");
  PaintText(1, 1);
  EXPECT_TRUE(SameAs(PlainText(u"*****")));
}

TEST_F(CellTextPainterTest, ASingleLineCellIsCutAtItsFirstLineBreak) {
  grid->SetCells(1, 1, u"pike\r\nperch");
  // The rectangle is 60 pixels high instead of 30. A second line would have room to show, so a
  // missing cut cannot hide behind the cell's lower edge.
  PaintText(1, 1, {10, 10, 130, 70});
  EXPECT_TRUE(SameAs(PlainText(u"pike", {10, 10, 130, 70})));
}

TEST_F(CellTextPainterTest, TextNeverRunsUnderTheFilterButton) {
  const String text = u"a long river name that runs on and on and on";
  // First pass: a cell without text but with the filter button gives the reference for the
  // button's pixels.
  grid->SetCells(1, 1, u"");
  CellPaintFrame empty = FrameFor(1, 1);
  empty.FilterHasValues = true;
  grid->PaintCellText(empty);
  TBitmap buttonOnly;
  // The copy has to be taken before the bitmap is cleared for the second pass, which draws the
  // same button next to a long text.
  buttonOnly.Assign(&Bitmap);
  ClearBitmap(Bitmap);
  grid->SetCells(1, 1, text);
  CellPaintFrame full = FrameFor(1, 1);
  full.FilterHasValues = true;
  grid->PaintCellText(full);
  // The button's 16 pixels look as without text; the text itself is there.
  for (int32_t y = 10; y < 40; ++y)
    for (int32_t x = 130 - 16; x < 130; ++x) ASSERT_EQ(Pixel(x, y), buttonOnly.Canvas()->Pixels(x, y)) << x << "," << y;
  EXPECT_GT(InkIn({12, 10, 100, 40}), 0);
  // Two missing buttons would also compare equal above, so the button itself must have left ink.
  EXPECT_GT(InkIn({130 - 16, 10, 130, 40}), 0);
}

TEST_F(CellTextPainterTest, TheSortGlyphOfALeftAlignedHeaderStaysInsideTheCell) {
  grid->SetFixedRows(1);
  grid->SortSettings()->SetShow(true);
  grid->SortSettings()->SetRow(0);
  grid->SortSettings()->SetColumn(1);
  grid->SortSettings()->SetDirection(sdAscending);
  const TRect r{10, 10, 130, 40};
  struct Case {
    const char16_t* text;
    bool longText;
  };
  for (const Case& c : {Case{u"pike", false}, Case{u"a long river name that runs on and on and on", true}}) {
    SCOPED_TRACE(c.longText);
    ClearBitmap(Bitmap);
    // The paint of the previous case may have changed the canvas font, and the text width below is
    // measured with it.
    Canvas()->Font()->Assign(grid->Font());
    grid->SetCells(1, 0, c.text);
    CellPaintFrame frame = FrameFor(1, 0, r);
    frame.IsFixedCell = true;
    grid->PaintCellText(frame);
    const int32_t width = Canvas()->TextWidth(c.text);
    // The text's room stops 16 pixels before the cell's right edge, here at 120 - 16 = 104. The
    // long text reaches that limit, which puts the marker's centre at 10 + 104 + 10 = 124. Its
    // tested points are then 121 and 127, both left of the edge at 130. The short text puts the
    // marker 10 pixels behind its own end.
    const int32_t room = std::min(r.Width() - 16, width);
    const int32_t x = r.Left + room + 10, y = r.Top + 8;
    if (c.longText) {
      EXPECT_EQ(x, r.Right - 16 + 10);
    }
    // The glyph's white base line.
    EXPECT_EQ(Pixel(x - 3, y + 4), clWhite);
    EXPECT_EQ(Pixel(x + 3, y + 4), clWhite);
  }
}

TEST_F(CellTextPainterTest, LinksAreUnderlinedInTheLinkColourWithoutTheirScheme) {
  grid->SetURLShow(true);
  grid->SetURLColor(clRed);
  grid->SetCells(1, 1, u"http://river.org");
  CellPaintFrame frame = FrameFor(1, 1);
  grid->PaintCellText(frame);
  EXPECT_EQ(frame.LinkColor, clRed);
  EXPECT_TRUE(SameAs([this](TCanvas* c) {
    c->Font()->Assign(grid->Font());
    c->Font()->SetColor(clRed);
    c->Font()->SetStyle(TFontStyles{fsUnderline});
    TRect tr{12, 12, 128, 40};
    HDC dc = c->RealizedHandle();
    SetBkMode(dc, TRANSPARENT);
    DrawText(dc, u"river.org", &tr, DT_SINGLELINE | DT_EXPANDTABS | DT_NOPREFIX);
  }));
  // An underline left on the shared canvas font would carry over into whatever is drawn with it
  // next.
  EXPECT_FALSE(Canvas()->Font()->Style().Contains(fsUnderline));
}

TEST_F(CellTextPainterTest, SelectedCellsTakeTheSelectionTextColour) {
  grid->SetSelectionTextColor(clRed);
  grid->SetSelectionColor(clNone);
  grid->SetCells(1, 1, u"WWWW");
  CellPaintFrame frame = FrameFor(1, 1);
  // The painter learns of the selected state from the frame; the test sets no selection on the
  // grid.
  frame.AState.Include(gdSelected);
  grid->PaintCellText(frame);
  EXPECT_EQ(Canvas()->Font()->Color(), clRed);
  EXPECT_EQ(frame.LinkColor, clRed);
}

TEST_F(CellTextPainterTest, TheLayerReportsTheTextWidthForTheGraphic) {
  grid->AddCheckBox(1, 1, true, false);
  grid->SetCells(1, 1, u"trout");
  CellPaintFrame frame = FrameFor(1, 1);
  frame.Graphic = grid->GetCellGraphic(1, 1);
  grid->PaintCellText(frame);
  // The reported extent is the word's width plus 2 pixels. The line height is that of "hg", a pair
  // with an ascender and a descender.
  EXPECT_EQ(frame.TextExtentX, Canvas()->TextWidth(u"trout") + 2);
  EXPECT_EQ(frame.TextLineHeight, Canvas()->TextHeight(u"hg"));
}

TEST_F(CellTextPainterTest, NoTextWhereTheGraphicLeavesNoRoom) {
  grid->SetCells(1, 1, u"trout");
  CellPaintFrame frame = FrameFor(1, 1);
  frame.TextAllowed = false;
  grid->PaintCellText(frame);
  // The whole bitmap is checked, so text that lands outside the cell would fail too.
  EXPECT_EQ(InkIn({0, 0, 240, 120}), 0);
}

TEST_F(CellTextPainterTest, ASelectedRichTextCellTakesTheSelectionColourOnScreenOnly) {
  grid->SetSelectionTextColor(clRed);
  // The colour table's first entry after the empty default is number 1, so \cf1 makes the text
  // blue. Red pixels can then come from the selection's text colour alone.
  grid->SetCells(2, 2, u"{\\rtf1{\\colortbl;\\red0\\green0\\blue255;}\\cf1 WWWW}");
  grid->SetSelection({1, 1, 3, 3});
  auto redAndBlue = [this](int32_t& red, int32_t& blue) {
    // Both counts start again at zero, so the helper can be reused after each paint. Pixels that
    // match a colour exactly are counted; blended letter edges are not.
    red = blue = 0;
    for (int32_t y = 0; y < 120; ++y)
      for (int32_t x = 0; x < 240; ++x) {
        const TColor c = Pixel(x, y);
        if (c == clRed) ++red;
        if (c == clBlue) ++blue;
      }
  };
  int32_t red = 0, blue = 0;
  grid->RenderRichTextCell(2, 2, Canvas(), {10, 10, 130, 40});
  redAndBlue(red, blue);
  EXPECT_GT(red, 0);
  EXPECT_EQ(blue, 0);

  ClearBitmap(Bitmap);
  // With this option on, the cell lies in the same selection but keeps its own blue.
  grid->SetSelectionRTFKeep(true);
  grid->RenderRichTextCell(2, 2, Canvas(), {10, 10, 130, 40});
  redAndBlue(red, blue);
  EXPECT_EQ(red, 0);
  EXPECT_GT(blue, 0);

  // A printer's mapping (not one unit per pixel) keeps the cell's colours.
  ClearBitmap(Bitmap);
  // The option is switched off again, so that the mapping alone can explain why the blue stays.
  grid->SetSelectionRTFKeep(false);
  HDC dc = Canvas()->Handle();
  // The anisotropic mode must be set before the extents, which have no effect in MM_TEXT. Two
  // logical units now make one pixel, so {20, 20, 260, 80} covers the same pixels as {10, 10, 130,
  // 40} before.
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExtEx(dc, 2, 2, nullptr);
  SetViewportExtEx(dc, 1, 1, nullptr);
  grid->RenderRichTextCell(2, 2, Canvas(), {20, 20, 260, 80});
  // One unit is one pixel again before the bitmap is read by pixel coordinates.
  SetMapMode(dc, MM_TEXT);
  redAndBlue(red, blue);
  EXPECT_EQ(red, 0);
  EXPECT_GT(blue, 0);
}

// The rich edit's target in twips rounds halves to the even neighbour: at
// 192 dots per inch a pixel is 7.5 twips.
TEST_F(CellTextPainterTest, RichTextTwipsRoundHalvesToEven) {
  grid->SetCells(2, 2, u"{\\rtf1 WWWW}");
  grid->SetXYOffset({2, 2});
  TDazRichEdit* rich = grid->RichEdit();
  TRect target;
  const TWndMethod original = rich->WindowProc;
  // The hook notes the target rectangle of a format request and passes the message on, so the edit
  // still does its work. A request without a range, which frees the edit's cached formatting, has
  // no rectangle to read.
  rich->WindowProc = [&](TMessage& m) {
    if (m.Msg == EM_FORMATRANGE && m.LParam != 0) target = reinterpret_cast<FORMATRANGE*>(m.LParam)->rc;
    original(m);
  };
  Canvas()->Handle()->Dpi = 192;
  // The inset is 4 pixels at that resolution.
  grid->RenderRichTextCell(2, 2, Canvas(), {11, 13, 130, 40});
  // The hook refers to local variables of this test, so it must be gone before they are.
  rich->WindowProc = original;
  Canvas()->Handle()->Dpi = 96;
  EXPECT_EQ(target.Left, 112);                 // 15 pixels: 112.5
  EXPECT_EQ(target.Top, 128);                  // 17 pixels: 127.5
  // Width and height are rounded by themselves, not taken from rounded edges. The right edge at
  // pixel 126 would give 945 twips, and 945 - 112 is 833, not 832.
  EXPECT_EQ(target.Right - target.Left, 832);  // 111 pixels: 832.5
  EXPECT_EQ(target.Bottom - target.Top, 142);  // 19 pixels: 142.5
}

TEST_F(CellTextPainterTest, ARichTextCellFollowsTheDisjunctRowAndColumnSelections) {
  grid->SetSelectionTextColor(clRed);
  grid->SetCells(2, 2, u"{\\rtf1{\\colortbl;\\red0\\green0\\blue255;}\\cf1 WWWW}");
  grid->SetSelection({1, 1, 3, 3});
  auto reds = [this] {
    // The bitmap is cleared on each call, so a count belongs to one paint.
    ClearBitmap(Bitmap);
    grid->RenderRichTextCell(2, 2, Canvas(), {10, 10, 130, 40});
    int32_t red = 0;
    for (int32_t y = 0; y < 120; ++y)
      for (int32_t x = 0; x < 240; ++x) red += Pixel(x, y) == clRed;
    return red;
  };
  grid->MouseActions()->SetDisjunctRowSelect(true);
  EXPECT_EQ(reds(), 0) << "inside the selection but its row is not selected";
  grid->SetRowSelect(2, true);
  EXPECT_GT(reds(), 0) << "a selected row";
  grid->MouseActions()->SetDisjunctRowSelect(false);
  grid->SetSelection({3, 3, 3, 3});
  grid->MouseActions()->SetDisjunctColSelect(true);
  // The cell is outside the selection and its column is not yet selected. Row 2, selected above,
  // no longer counts once row selection is off.
  EXPECT_EQ(reds(), 0);
  grid->SetColSelect(2, true);
  EXPECT_GT(reds(), 0) << "a selected column";
}

// The column selection holds displayed columns; the painters ask it so
// behind a hidden column too.
TEST_F(CellTextPainterTest, BehindAHiddenColumnTheTextFollowsTheSelectedShownColumn) {
  grid->SetColCount(6);
  grid->HideColumn(1);
  grid->MouseActions()->SetDisjunctColSelect(true);
  grid->SetColSelect(2, true);  // real column 3
  grid->SetCells(3, 2, u"WWWW");
  // The selection's text colour that the cell's looks gave stays.
  Canvas()->Font()->SetColor(clRed);
  CellPaintFrame frame = FrameFor(2, 2);
  frame.RCol = 3;
  grid->PaintCellText(frame);
  EXPECT_GT(CountIn({10, 10, 130, 40}, clRed), 0);

  grid->SetSelectionTextColor(clRed);
  grid->SetCells(3, 2, u"{\\rtf1{\\colortbl;\\red0\\green0\\blue255;}\\cf1 WWWW}");
  ClearBitmap(Bitmap);
  grid->RenderRichTextCell(3, 2, Canvas(), {10, 10, 130, 40});
  EXPECT_GT(CountIn({0, 0, 240, 120}, clRed), 0) << "a rich text cell in the selected column";
  grid->SetColSelect(2, false);
  grid->SetColSelect(3, true);  // real column 4
  ClearBitmap(Bitmap);
  grid->RenderRichTextCell(3, 2, Canvas(), {10, 10, 130, 40});
  // Displayed column 3 is selected now, while the cell is real column 3 and shows as column 2. A
  // painter that compared the real index with the selection would wrongly colour it red.
  EXPECT_EQ(CountIn({0, 0, 240, 120}, clRed), 0);
}

TEST_F(CellTextPainterTest, TheSelectionFrameRunsAlongTheSelectionsOuterEdges) {
  grid->SetSelectionRectangle(true);
  grid->SetSelectionRectangleColor(clRed);
  grid->SetSelection({1, 1, 2, 2});
  PaintText(1, 1);
  // The top-left cell of the selection: its left and top edges only.
  EXPECT_EQ(Pixel(10, 25), clRed);
  EXPECT_EQ(Pixel(60, 10), clRed);
  // The cell's right and bottom neighbours belong to the selection too, so no frame runs along
  // these two sides.
  EXPECT_NE(Pixel(128, 25), clRed);
  EXPECT_NE(Pixel(60, 39), clRed);
  EXPECT_EQ(Canvas()->Pen()->Width(), 1);
}

TEST_F(CellTextPainterTest, ABackgroundGradientShowsInCellsWithoutAColourOfTheirOwn) {
  grid->BackGround()->SetDisplay(bdGradientVert);
  grid->BackGround()->SetColor(clRed);
  grid->BackGround()->SetColorTo(clBlue);
  PaintText(1, 1);
  const TColor top = Pixel(60, 12);
  EXPECT_NE(top, clWhite);
  // The gradient runs downwards from red to blue, so near the cell's top red must still outweigh
  // blue.
  EXPECT_GT(GetRValue(top), GetBValue(top));
  ClearBitmap(Bitmap);
  grid->SetColors(1, 1, clYellow);
  PaintText(1, 1);
  // The text layer leaves out the gradient here and does not fill in the yellow itself, so the
  // bitmap stays blank.
  EXPECT_EQ(InkIn({0, 0, 240, 120}), 0);
}

}  // namespace
