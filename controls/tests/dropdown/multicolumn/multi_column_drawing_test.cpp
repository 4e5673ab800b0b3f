// The multi-column drop-down's list drawn headless: header gradient,
// selection face, the list's own lines, images, wrapped rows, style presets
// and the cell events.
#include <algorithm>
#include <string>
#include <vector>

#include "controls/tests/dropdown/multicolumn/multi_column_fixture.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/colors.h"
#include "platform/tests/support/middle_east_scope.h"

namespace {

// A TColor keeps red in its lowest byte and blue in its third, the reverse of the usual RRGGBB
// notation.
constexpr TColor kRed = 0x0000FF, kBlue = 0xFF0000;

class MultiColumnDrawing : public MultiColumnFixture {
 protected:
  void SetUp() override {
    MultiColumnFixture::SetUp();
    AddColumns(2);
    Drop->Columns()->Items(0)->SetHeader(u"Fish");
    // Row 0 of the list is the header, so item i stands in list row i + 1: Apricot, item 1, is in
    // row 2.
    AddItems({{u"Apple", u"red"}, {u"Apricot", u"orange"}, {u"Banana", u"yellow"}, {u"Barbel", u"grey"}});
  }
  // A pixel of the open list, after the pending painting.
  COLORREF ListPixel(int32_t x, int32_t y) {
    Driver.RunUntilIdle();
    return TTestDriver::Pixel(List()->Handle(), {x, y});
  }
  // A point near the right end of a cell, away from its text and lines.
  TPoint Blank(int32_t col, int32_t row) {
    const TRect cell = List()->CellRect(col, row);
    return {cell.Right - 6, (cell.Top + cell.Bottom) / 2};
  }
  COLORREF BlankPixel(int32_t col, int32_t row) {
    const TPoint p = Blank(col, row);
    return ListPixel(p.x, p.y);
  }
};

TEST_F(MultiColumnDrawing, TheHeaderIsAVerticalGradientOrAPlainFill) {
  Drop->SetHeaderColor(kRed);
  Drop->SetHeaderColorTo(kBlue);
  Open();
  const TRect header = List()->CellRect(0, 0);
  // More bands than pixels: the top pixel takes one of the first bands.
  const COLORREF high = ListPixel(10, header.Top);
  EXPECT_GT(GetRValue(high), 240);
  EXPECT_LT(GetBValue(high), 15);
  // Three pixels up is clear of the header's line. In a header 25 high this is row 22, so blue is
  // near 255 * 22 / 25 = 224 and red near 31, which the limits allow for.
  const COLORREF low = ListPixel(10, header.Bottom - 3);
  EXPECT_GT(GetBValue(low), 200);
  EXPECT_LT(GetRValue(low), 60);
  // The header's own lines are in FixedLineColor.
  EXPECT_EQ(ListPixel(10, header.Bottom - 1), static_cast<COLORREF>(Drop->FixedLineColor()));
  Drop->HideDropDown(true);
  // With clNone as the second colour the header is filled with HeaderColor alone.
  Drop->SetHeaderColorTo(clNone);
  Open();
  EXPECT_EQ(ListPixel(10, header.Bottom - 3), RGB(255, 0, 0));
}

// The selection covers the whole row, including column 1 with its own colour; the row below shows
// each column's colour. As a TColor, 0x6CD0FF is red FF, green D0 and blue 6C.
TEST_F(MultiColumnDrawing, TheSelectedRowTakesTheSelectionFaceAndOthersTheColumnColour) {
  Drop->SetSelectionColorStyle(scCustom);
  Drop->SetSelectionColor(0x6CD0FF);
  Drop->Columns()->Items(1)->SetColor(0xE0E0E0);
  Drop->SetItemIndex(1);
  Open();
  EXPECT_EQ(BlankPixel(0, 2), RGB(0xFF, 0xD0, 0x6C));
  EXPECT_EQ(BlankPixel(1, 2), RGB(0xFF, 0xD0, 0x6C));
  EXPECT_EQ(BlankPixel(0, 3), RGB(255, 255, 255));
  EXPECT_EQ(BlankPixel(1, 3), RGB(0xE0, 0xE0, 0xE0));
}

TEST_F(MultiColumnDrawing, TheListDrawsItsOwnLinesInTheirWidth) {
  struct Case {
    int32_t width;
    int32_t lineRows;  // rows of line pixels above a data cell's bottom
  };
  for (const Case& c : {Case{1, 1}, Case{3, 3}}) {
    SCOPED_TRACE(c.width);
    Drop->SetLineColor(kRed);
    List()->SetGridLineWidth(c.width);
    // The qualified call reads the base grid's own width. It stays 0, so the base class draws no
    // lines and the list draws them inside its cells.
    EXPECT_EQ(List()->TStringGrid::GridLineWidth(), 0);
    Open();
    const TRect cell = List()->CellRect(0, 3);
    // At width 3 the pixel rows Bottom - 1 to Bottom - 3 are line, and Bottom - 4 is the cell's
    // white again.
    for (int32_t i = 1; i <= c.lineRows; ++i) EXPECT_EQ(ListPixel(20, cell.Bottom - i), RGB(255, 0, 0)) << i;
    EXPECT_EQ(ListPixel(20, cell.Bottom - c.lineRows - 1), RGB(255, 255, 255));
    EXPECT_EQ(ListPixel(cell.Right - 1, cell.Top + 8), RGB(255, 0, 0));
    Drop->HideDropDown(true);
  }
}

TEST_F(MultiColumnDrawing, ARightToLeftListDrawsTheColumnLineOnTheMirroredCellsLeftEdge) {
  MiddleEastScope hebrew;
  Drop->SetLineColor(kRed);
  List()->SetBiDiMode(bdRightToLeft);
  Open();
  const TRect cell = List()->CellRect(0, 3);
  EXPECT_EQ(cell.Right, List()->ClientWidth());  // column 0 stands at the right
  // Left to right, the column line is at Right - 1; mirrored, it has to be at Left, and the right
  // end stays free of it.
  EXPECT_EQ(ListPixel(cell.Left, cell.Top + 8), RGB(255, 0, 0));
  EXPECT_EQ(ListPixel(cell.Left + 1, cell.Top + 8), RGB(255, 255, 255));
  EXPECT_EQ(ListPixel(cell.Right - 1, cell.Top + 8), RGB(255, 255, 255));
}

// Read right to left, the selected row's face is the mirror image of the one
// read left to right: its ends, with their edge and corner pixels, change
// sides and keep their pixels; a plain selection colour as well.
TEST_F(MultiColumnDrawing, ARightToLeftListShowsTheSelectedRowsFaceMirrored) {
  MiddleEastScope hebrew;
  Drop->SetItemIndex(1);
  for (const TSelectionColorStyle style : {scOffice2007, scCustom}) {
    SCOPED_TRACE(style);
    Drop->SetSelectionColorStyle(style);
    // The second style comes after a right-to-left pass, so the direction has to be set back
    // before the reference pixels are taken.
    List()->SetBiDiMode(bdLeftToRight);
    Open();
    const int32_t width = List()->ClientWidth();
    const TRect first = List()->CellRect(0, 2), last = List()->CellRect(1, 2);
    // Three columns of pixels at each end of the row, clear of the texts.
    const std::vector<int32_t> ends = {first.Left,     first.Left + 1, first.Left + 2,
                                       last.Right - 3, last.Right - 2, last.Right - 1};
    // Holds the left-to-right pixels row by row, six to a row. The comparison below walks in the
    // same order, so a running index is enough to pair them.
    std::vector<COLORREF> plain;
    for (int32_t y = first.Top; y < first.Bottom; ++y)
      for (int32_t x : ends) plain.push_back(ListPixel(x, y));
    Drop->HideDropDown(true);
    List()->SetBiDiMode(bdRightToLeft);
    Open();
    // The mirrored column of x is width - 1 - x, which holds only if both lists have the same
    // width.
    ASSERT_EQ(List()->ClientWidth(), width);
    size_t i = 0;
    for (int32_t y = first.Top; y < first.Bottom; ++y)
      for (int32_t x : ends) EXPECT_EQ(ListPixel(width - 1 - x, y), plain[i++]) << "at (" << x << ", " << y << ")";
    Drop->HideDropDown(true);
  }
}

TEST_F(MultiColumnDrawing, AnImageCellDrawsTheImageBeforeTheText) {
  TBitmap red(16, 16);
  red.Canvas()->Brush()->SetColor(clRed);
  red.Canvas()->FillRect({0, 0, 16, 16});
  TCustomImageList images(16, 16);
  images.Add(&red, nullptr);
  Drop->SetImages(&images);
  Drop->Columns()->Items(0)->SetColumnType(multicolumn::ctImage);
  // Item 2 is in list row 3; the other items keep no image.
  Drop->Items()->Items(2)->SetImageIndex(0);
  Open();
  const TRect cell = List()->CellRect(0, 3);
  // Inside the line width, 2 pixels in, centred in the 20 pixels left of the row's 22.
  const int32_t left = cell.Left + 1 + 2, top = cell.Top + 1 + 2;
  EXPECT_EQ(ListPixel(left, top), RGB(255, 0, 0));
  // The last pixel of the 16 x 16 image; together with the pixels just outside its top left corner
  // this pins down its position.
  EXPECT_EQ(ListPixel(left + 15, top + 15), RGB(255, 0, 0));
  EXPECT_NE(ListPixel(left - 1, top), RGB(255, 0, 0));
  EXPECT_NE(ListPixel(left, top - 1), RGB(255, 0, 0));
  // The row without an image index shows none.
  EXPECT_NE(ListPixel(left, List()->CellRect(0, 4).Top + 3), RGB(255, 0, 0));
  Drop->HideDropDown(true);
  // The image list is a local and ends before the fixture's form does, so the drop-down has to let
  // go of it first.
  Drop->SetImages(nullptr);
}

TEST_F(MultiColumnDrawing, WrappedRowsGrowToTheirTextAndAtLeast24) {
  multicolumn::TDropDownColumn* wrapped = Drop->Columns()->Items(1);
  wrapped->SetWordwrap(true);
  wrapped->SetWidth(60);
  Drop->Items()->Items(3)->Text()->SetStrings(1, u"grey and long enough to wrap onto several lines");
  // Otherwise the columns would be fitted to the drop-down, and the width of 60 that forces the
  // wrapping might not last.
  Drop->SetColumnSizeWithDropDown(false);
  Open();
  // One wrapping column raises even rows with short texts from the usual 22 to 24, while the
  // header keeps its 25.
  EXPECT_EQ(List()->RowHeights(1), 24);
  EXPECT_EQ(List()->RowHeights(0), 25);
  TBitmap measure(1, 1);
  measure.Canvas()->SetFont(wrapped->Font());
  const int32_t lineHeight = measure.Canvas()->TextHeight(u"Ag");
  // At 60 pixels the long text needs at least three lines. Measuring with the column's own font
  // keeps the limit right for whatever font is installed.
  EXPECT_GE(List()->RowHeights(4), 3 * lineHeight + 6);
}

TEST_F(MultiColumnDrawing, StylePresetsSetTheListColours) {
  struct Case {
    TZUVStyle style;
    TColor header;
    TColor selection;
    TColor selectionText;
    TColor line, fixedLine;
  };
  for (const Case& c : {Case{tsWindowsXP, clBtnFace, clHighlight, clHighlightText, 0xC0C0C0, clBlack},
                        Case{tsOffice2010Blue, 0xEDDBCD, 0x6CD0FF, clBlack, 0xEEDDCF, 0xEEDDCF}}) {
    SCOPED_TRACE(static_cast<int>(c.style));
    Drop->SetComponentStyle(c.style);
    // A preset brings its own selection colours, so the style always becomes custom, also when it
    // was scOffice2007 before.
    EXPECT_EQ(Drop->SelectionColorStyle(), scCustom);
    EXPECT_EQ(Drop->SelectionTextColor(), c.selectionText);
    EXPECT_EQ(Drop->LineColor(), c.line);
    EXPECT_EQ(Drop->FixedLineColor(), c.fixedLine);
    Drop->SetItemIndex(0);
    Open();
    // Near the top the header still shows its first colour. ColorToRGB turns system colours such
    // as clBtnFace into the values that are really painted.
    EXPECT_EQ(ListPixel(10, 2), static_cast<COLORREF>(ColorToRGB(c.header)));
    EXPECT_EQ(BlankPixel(1, 1), static_cast<COLORREF>(ColorToRGB(c.selection)));
    EXPECT_EQ(ListPixel(20, List()->CellRect(0, 2).Bottom - 1), static_cast<COLORREF>(ColorToRGB(c.line)));
    Drop->HideDropDown(true);
  }
  Drop->SetComponentStyle(tsOffice2003Blue);
  EXPECT_EQ(Drop->HeaderFont()->Color(), clWhite);
  EXPECT_EQ(Drop->HeaderColorTo(), 0x933803);
  Drop->SetComponentStyle(tsOffice2003Silver);
  EXPECT_EQ(Drop->HeaderFont()->Color(), clWhite);  // unchanged
  Drop->SetComponentStyle(tsCustom);
  EXPECT_EQ(Drop->HeaderColor(), 0xBDA4A5);
  // Choosing a selection style also replaces the two line colours, not just the selected row's
  // look.
  Drop->SetSelectionColorStyle(scWindows7);
  EXPECT_EQ(Drop->LineColor(), 0xECECF0);
  EXPECT_EQ(Drop->FixedLineColor(), 0xD4D2D1);
}

// Both events work on the same text in turn: the drop-down's handler gets Apricot and changes it,
// and the list's handler then gets Zander.
TEST_F(MultiColumnDrawing, TextEventsFireTheDropDownsFirstThenTheLists) {
  std::vector<std::string> calls;
  Drop->OnDropDownGetItemText = [&](TObject* sender, int32_t col, int32_t row, String& text) {
    EXPECT_EQ(sender, Drop);
    if (col == 0 && row == 2) {
      calls.push_back("drop-down " + StringToUtf8(text));
      text = u"Zander";
    }
  };
  List()->OnGetCellText = [&](TObject* sender, int32_t col, int32_t row, String& text) {
    EXPECT_EQ(sender, List());
    if (col == 0 && row == 2) calls.push_back("list " + StringToUtf8(text));
  };
  Open();
  // Painting may ask for a cell more than once, so only the first two calls are compared.
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[0], "drop-down Apricot");
  EXPECT_EQ(calls[1], "list Zander");
}

TEST_F(MultiColumnDrawing, ThePropEventsGetTheCellFontAndColoursAndAColorToFillsAGradient) {
  Drop->Columns()->Items(1)->Font()->SetSize(13);
  Drop->Columns()->Items(1)->SetColor(kBlue);
  int propCalls = 0;
  std::vector<std::string> order;
  Drop->OnDropDownGetItemProp = [&](TObject*, int32_t col, int32_t row, TFont* font, TColor& color, TColor& colorTo) {
    if (col != 1 || row != 3) return;
    ++propCalls;
    order.push_back("drop-down");
    EXPECT_EQ(font->Size(), 13);
    EXPECT_EQ(color, kBlue);
    EXPECT_EQ(colorTo, clNone);
    // A second colour turns the plain blue cell into a gradient down to red. The list's handler,
    // called next, already sees it.
    colorTo = kRed;
  };
  List()->OnGetCellProp = [&](TObject*, int32_t col, int32_t row, TFont*, TColor&, TColor& colorTo) {
    if (col == 1 && row == 3) {
      order.push_back("list");
      EXPECT_EQ(colorTo, kRed);
    }
  };
  Open();
  EXPECT_GE(propCalls, 1);
  ASSERT_GE(order.size(), 2u);
  EXPECT_EQ(order[0], "drop-down");
  EXPECT_EQ(order[1], "list");
  const TRect cell = List()->CellRect(1, 3);
  const COLORREF high = ListPixel(cell.Right - 6, cell.Top);
  EXPECT_GT(GetBValue(high), 240);
  EXPECT_LT(GetRValue(high), 15);
  // In a row 22 high this is pixel row 19, so red is near 255 * 19 / 22 = 220 and blue near 35,
  // inside the limits.
  const COLORREF low = ListPixel(cell.Right - 6, cell.Bottom - 3);
  EXPECT_GT(GetRValue(low), 200);
  EXPECT_LT(GetBValue(low), 60);
  // The column's font stays as it was.
  EXPECT_EQ(Drop->Columns()->Items(1)->Color(), kBlue);
}

// A draw handler takes over the cell's painting. When both are set, the drop-down's handler runs
// and the list's is not called at all.
TEST_F(MultiColumnDrawing, TheListsDrawEventDrawsUnlessTheDropDownHasOne) {
  std::vector<std::string> drawn;
  List()->OnDrawCell = [&](TObject* sender, int32_t, int32_t, TCanvas* canvas, TRect rect) {
    EXPECT_EQ(sender, List());
    drawn.push_back("list");
    canvas->Brush()->SetColor(kRed);
    canvas->FillRect(rect);
  };
  Open();
  EXPECT_FALSE(drawn.empty());
  EXPECT_EQ(BlankPixel(1, 3), RGB(255, 0, 0));
  Drop->HideDropDown(true);
  // The first opening's entries have to go, or the count of "list" below would include them.
  drawn.clear();
  Drop->OnDropDownDrawItem = [&](TObject* sender, int32_t, int32_t, TCanvas* canvas, TRect rect) {
    EXPECT_EQ(sender, Drop);
    drawn.push_back("drop-down");
    canvas->Brush()->SetColor(kBlue);
    canvas->FillRect(rect);
  };
  Open();
  // A count of zero would also hold if nothing had been drawn, so this makes sure that painting
  // took place.
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(std::count(drawn.begin(), drawn.end(), std::string("list")), 0);
  EXPECT_EQ(BlankPixel(1, 3), RGB(0, 0, 255));
}

}  // namespace
