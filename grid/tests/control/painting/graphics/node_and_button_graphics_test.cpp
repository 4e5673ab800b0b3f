// The node expander of a tree row in each node type, and buttons in cells:
// the face at the button's place, its caption, the pressed shift, the
// colour-tone caption colours, the picture of a bit button and the chevron
// of the expand button.
#include <gtest/gtest.h>

#include "grid/settings/cell_node.h"
#include "grid/tests/control/painting/cell_paint_test_support.h"
#include "platform/graphics/colors.h"
#include "platform/rtl/variant.h"
#include "rendering/styles/style_interfaces.h"

namespace {

// Paints node expanders and cell buttons into a test bitmap and checks them by single pixels,
// colour counts and resource glyphs. A fixture's SetUp prepares the grid, the test sets the
// graphic's type or state, and PaintNode or PaintButton builds a new frame and draws into it. The
// state stays in the grid between paints, so a test that paints more than once clears the bitmap
// in between to keep old pixels out of its checks. Node positions are worked out from the cell and
// the row's indent, button positions are fixed numbers.
class CellNodeGraphicTest : public CellPaintTest {
 protected:
  void SetUp() override {
    CellPaintTest::SetUp();
    // Yellow fills the box and navy draws its outline and sign, so a pixel's colour tells which
    // part was painted.
    grid->CellNode()->SetColor(clYellow);
    grid->CellNode()->SetNodeColor(clNavy);
    grid->AddNode(1, 3);
  }
  // Column 0 of the node row painted into (10, 10, 60, 34).
  void PaintNode() {
    CellPaintFrame frame = GraphicFrame(0, 1, kNodeCell);
    // The checks outside the expander expect this white as the cell's background.
    frame.Canvas->Brush()->SetColor(clWhite);
    PaintGraphic(frame, vtaCenter);
  }
  // Where the expander box goes: 4 pixels right of the node's column of the
  // indent, vertically centred.
  TPoint BoxTopLeft() {
    const int32_t left = kNodeCell.Left + grid->GetRowIndent(1) - grid->CellNode()->NodeIndent() / 2 - 4;
    // For the 24-pixel-high cell the top is 10 + (24 - 8) / 2 = 18.
    return {left + 4, kNodeCell.Top + (kNodeCell.Height() - 8) / 2};
  }
  static constexpr TRect kNodeCell{10, 10, 60, 34};
};

TEST_F(CellNodeGraphicTest, AFlatNodeShowsAMinusWhenOpenAndAPlusWhenClosed) {
  grid->CellNode()->SetNodeType(cnFlat);
  ASSERT_GT(grid->GetRowIndent(1), 0);
  for (bool closed : {false, true}) {
    SCOPED_TRACE(closed);
    ClearBitmap(Bitmap);
    // The closed pass must come second: the loop relies on the node still being open from SetUp
    // and never expands it again.
    if (closed) grid->ContractNode(1);
    PaintNode();
    const TPoint box = BoxTopLeft();
    // The 8 x 8 box in the node colour, outlined one pixel outside.
    EXPECT_EQ(Pixel(box.x + 1, box.y + 1), clYellow);
    EXPECT_EQ(Pixel(box.x - 1, box.y - 1), clNavy);
    EXPECT_EQ(Pixel(box.x + 8, box.y + 8), clNavy);
    EXPECT_EQ(Pixel(box.x + 9, box.y + 9), clWhite);
    // The minus sign, and the plus sign's upright only when closed.
    EXPECT_EQ(CountIn({box.x, box.y + 4, box.x + 8, box.y + 5}, clNavy), 5);
    EXPECT_EQ(Pixel(box.x + 4, box.y + 2) == clNavy, closed);
    EXPECT_EQ(Pixel(box.x + 4, box.y + 6) == clNavy, closed);
  }
}

TEST_F(CellNodeGraphicTest, LeafAndSmallNodeTypesDrawTheirBitmaps) {
  // The same left edge as in BoxTopLeft before its 4 pixels are added: the leaf glyph starts right
  // here, the XP glyph 4 pixels further right. Each is centred by its own height, so the tops are
  // 10 + (24 - 12) / 2 = 16 and 10 + (24 - 10) / 2 = 17.
  const int32_t left = kNodeCell.Left + grid->GetRowIndent(1) - grid->CellNode()->NodeIndent() / 2 - 4;
  struct Case {
    TNodeType type;
    const char16_t* open;
    const char16_t* closed;
    TPoint at;
  };
  const Case cases[] = {
      {cnLeaf, u"DSGLEAFOPEN", u"DSGLEAFCLOSE", {left, kNodeCell.Top + (kNodeCell.Height() - 12) / 2}},
      {cnXP, u"XPNODEO", u"XPNODEC", {left + 4, kNodeCell.Top + (kNodeCell.Height() - 10) / 2}},
  };
  for (const Case& c : cases) {
    grid->CellNode()->SetNodeType(c.type);
    for (bool closed : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.type << " closed " << closed);
      ClearBitmap(Bitmap);
      // Both branches are needed because the first type leaves the node closed, and the second
      // type starts with the open picture.
      if (closed)
        grid->ContractNode(1);
      else
        grid->ExpandNode(1);
      PaintNode();
      EXPECT_TRUE(ResourceGlyphAt(closed ? c.closed : c.open, c.at.x, c.at.y));
    }
  }
}

TEST_F(CellNodeGraphicTest, AThreeDimensionalNodeFramesItsPartOfTheCell) {
  grid->CellNode()->SetNodeType(cn3D);
  PaintNode();
  const int32_t left = kNodeCell.Left + grid->GetRowIndent(1) - grid->CellNode()->NodeIndent() / 2 - 4;
  // The frame runs from the node's column to the cell's right edge: white on the left and top,
  // grey on the right and bottom, the yellow node colour inside. The pixel left of it keeps the
  // cell's background.
  EXPECT_EQ(Pixel(left, kNodeCell.Top + 2), clWhite);
  EXPECT_EQ(Pixel(left + 1, kNodeCell.Top), clWhite);
  EXPECT_EQ(Pixel(kNodeCell.Right - 1, kNodeCell.Top + 2), TColor(0x808080));
  EXPECT_EQ(Pixel(left + 2, kNodeCell.Bottom - 1), TColor(0x808080));
  EXPECT_EQ(Pixel(left + 2, kNodeCell.Top + 2), clYellow);
  EXPECT_EQ(Pixel(left - 1, kNodeCell.Top + 2), clWhite);
}

class CellButtonGraphicTest : public CellPaintTest {
 protected:
  void SetUp() override {
    CellPaintTest::SetUp();
    TGridOptions options = grid->Options();
    // A button paints as disabled while goEditing is off, which would change the caption colours
    // the tests look for.
    options.Include(goEditing);
    grid->SetOptions(options);
  }
  TRect PaintButton() {
    CellPaintFrame frame = GraphicFrame(1, 1);
    return PaintGraphic(frame);
  }
  // The caption's ink: the pixels of the font colour inside the face's edges.
  TRect CaptionInk(const TRect& face, TColor colour = clBlack) {
    // The bounds start inside out so that the first matching pixel sets all four sides. Without
    // any ink they stay that way, with Left greater than Right, so a caller must check that before
    // using them.
    TRect bounds{face.Right, face.Bottom, face.Left, face.Top};
    // Three pixels are left out on each side so that dark edge lines are not taken for text. For
    // the face (12, 12, 72, 32) this scans x from 15 to 68 and y from 15 to 28.
    for (int32_t y = face.Top + 3; y < face.Bottom - 3; ++y)
      for (int32_t x = face.Left + 3; x < face.Right - 3; ++x)
        if (Pixel(x, y) == colour) {
          bounds.Left = std::min(bounds.Left, x);
          bounds.Top = std::min(bounds.Top, y);
          bounds.Right = std::max(bounds.Right, x + 1);
          bounds.Bottom = std::max(bounds.Bottom, y + 1);
        }
    return bounds;
  }
  TBitmap Glyph;
};

TEST_F(CellButtonGraphicTest, AButtonDrawsItsFaceAndCaptionAtItsPlaceAndKeepsItForHitTesting) {
  grid->AddButton(1, 1, 60, 20, u"Go", haLeft, vaTop);
  const TRect placed = PaintButton();
  // The cell's corner (10, 10) plus the offset of 2, then the button's own 60 x 20.
  const TRect face{12, 12, 72, 32};
  EXPECT_EQ(placed.Left, face.Left);
  EXPECT_EQ(placed.Top, face.Top);
  EXPECT_EQ(placed.Right, face.Right);
  EXPECT_EQ(placed.Bottom, face.Bottom);
  // More than 600 of the 1200 pixels must have the face colour; the rest is left for edges and
  // caption.
  EXPECT_GT(CountIn(face, ColorToRGB(clBtnFace)), face.Width() * face.Height() / 2);
  // Equal counts mean that nothing was painted outside the face.
  EXPECT_EQ(InkIn({0, 0, 240, 120}) - InkIn(face), 0);
  // The caption is centred on the face.
  const TRect caption = CaptionInk(face);
  // Stops the test when no caption was found, since the centre of inside-out bounds would mean
  // nothing.
  ASSERT_LT(caption.Left, caption.Right);
  EXPECT_NEAR((caption.Left + caption.Right) / 2, (face.Left + face.Right) / 2, 2);
  EXPECT_NEAR((caption.Top + caption.Bottom) / 2, (face.Top + face.Bottom) / 2, 2);
  // The offset from the cell's corner: (dy shl 16) or dx.
  EXPECT_EQ(grid->GetCellGraphic(1, 1)->CellValue(), double((2 << 16) | 2));
  // The canvas brush comes back.
  EXPECT_EQ(Canvas()->Brush()->Color(), clWhite);
}

TEST_F(CellButtonGraphicTest, APressedButtonShiftsItsCaptionByOnePixel) {
  grid->AddButton(1, 1, 60, 20, u"Go", haLeft, vaTop);
  PaintButton();
  const TRect face{12, 12, 72, 32};
  const TRect up = CaptionInk(face);
  ClearBitmap(Bitmap);
  // The graphic's boolean holds the pressed state that the next paint reads.
  grid->GetCellGraphic(1, 1)->SetCellBoolean(true);
  PaintButton();
  const TRect down = CaptionInk(face);
  EXPECT_EQ(down.Left, up.Left + 1);
  EXPECT_EQ(down.Top, up.Top + 1);
  // An equal width shows that the caption moved as a whole and was neither stretched nor cut.
  EXPECT_EQ(down.Width(), up.Width());
}

TEST_F(CellButtonGraphicTest, ToneButtonsWriteInTheToneOfTheirState) {
  TColorTones tones;
  // The third colour of a tone is the one for text. Red for the normal state and blue for the
  // disabled one occur nowhere else in the tones, so finding them in the face proves which tone
  // was used.
  tones.Background = {0xF4F4F4, 0x909090, clRed};
  tones.Foreground = {0xE0E0E0, 0x909090, clBlack};
  tones.Selected = {0xC0C0C0, 0x808080, clWhite};
  tones.Hover = {0xD0D0D0, 0x808080, clBlack};
  tones.Disabled = {0xF0F0F0, 0xC0C0C0, clBlue};
  grid->SetColorTones(tones);
  TGridOptions options = grid->Options();
  options.Include(goEditing);
  grid->SetOptions(options);
  grid->AddButton(1, 1, 60, 20, u"Go", haLeft, vaTop);
  const TRect face{12, 12, 72, 32};
  PaintButton();
  EXPECT_GT(CountIn(face, clRed), 0);
  EXPECT_EQ(CountIn(face, clBlue), 0);

  // Without editing the button is disabled.
  ClearBitmap(Bitmap);
  options.Exclude(goEditing);
  grid->SetOptions(options);
  PaintButton();
  EXPECT_GT(CountIn(face, clBlue), 0);
  EXPECT_EQ(CountIn(face, clRed), 0);
}

TEST_F(CellButtonGraphicTest, ABitButtonShowsItsPictureBeforeTheCaption) {
  ClearBitmap(Glyph, 6, 6);
  Glyph.Canvas()->Brush()->SetColor(clLime);
  Glyph.Canvas()->FillRect({0, 0, 6, 6});
  // The bottom-left pixel sets the transparent colour. It is the only fuchsia one, so 36 - 1 = 35
  // lime pixels must arrive on the button.
  Glyph.Canvas()->SetPixels(0, 5, clFuchsia);
  grid->AddBitButton(1, 1, 60, 20, u"Go", &Glyph, haLeft, vaTop);
  PaintButton();
  // At the face's top-left + 1, without its transparent (bottom-left) colour.
  EXPECT_EQ(CountIn({13, 13, 19, 19}, clLime), 35);
  EXPECT_EQ(CountIn({0, 0, 240, 120}, clFuchsia), 0);
  // The same count over the whole bitmap shows that the picture was not drawn a second time or
  // beyond its place.
  EXPECT_EQ(CountIn({0, 0, 240, 120}, clLime), 35);
}

TEST_F(CellButtonGraphicTest, TheExpandButtonPointsItsChevronByTheExpandedState) {
  grid->AddExpand(1, 1, 60);
  // The room (11, 11, 129, 39): the 13-pixel button at its top-right corner.
  const int32_t right = 129, top = 11;
  for (bool expanded : {false, true}) {
    SCOPED_TRACE(expanded);
    ClearBitmap(Bitmap);
    // The expanded state travels in the graphic's variant value, so one AddExpand serves both
    // passes.
    grid->GetCellGraphic(1, 1)->SetCellVar(expanded);
    const TRect placed = PaintButton();
    EXPECT_EQ(placed.Left, right - 13);
    EXPECT_EQ(placed.Top, top);
    // The chevron's tip is at x = 122: at y = 19 when collapsed, pointing down, and at y = 16 when
    // expanded, pointing up. The end of its left arm, at x = 119, takes the opposite height.
    EXPECT_EQ(Pixel(right - 7, top + 8) == clBlack, !expanded);
    EXPECT_EQ(Pixel(right - 7, top + 5) == clBlack, expanded);
    EXPECT_EQ(Pixel(right - 10, expanded ? top + 8 : top + 5), clBlack);
    EXPECT_EQ(InkIn({0, 0, 240, 120}) - InkIn({right - 13, top, right, top + 13}), 0);
  }
}

}  // namespace
