// The switches that keep the grid's own text out of a cell: an application
// that draws cells itself, and cells that show their graphic alone. The
// graphic is drawn in every case.
#include "grid/tests/control/painting/cell_paint_test_support.h"

namespace {

class CellLayerSwitchesTest : public CellPaintTest {
 protected:
  // The ink a painted cell (1, 1) holding Text and a check box leaves.
  int32_t InkOfCheckBoxCellWith(const String& Text) {
    grid->SetCells(1, 1, Text);
    ClearBitmap(Bitmap);
    grid->PaintCellContent(Canvas(), 1, 1, {0, 0, 240, 40}, {});
    return InkIn({0, 0, 240, 40});
  }
};

TEST_F(CellLayerSwitchesTest, TextIsLeftOutOnlyWhereTheApplicationDrawsOrTheGraphicStandsAlone) {
  struct Case {
    const char* Name;
    bool DrawEvent;
    bool NoDefaultDraw;
    bool NoImageAndText;
    bool TextShown;
  };
  const Case cases[] = {
      {"the grid draws", false, false, false, true},
      {"a draw event alone", true, false, false, true},
      {"NoDefaultDraw without a draw event", false, true, false, true},
      {"the application draws", true, true, false, false},
      {"the graphic alone", false, false, true, false},
  };
  grid->SetColWidths(1, 240);
  grid->AddCheckBox(1, 1, true, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    int32_t drawn = 0;
    grid->OnDrawCell = nullptr;
    if (c.DrawEvent) grid->OnDrawCell = [&](TObject*, int32_t, int32_t, TRect, TGridDrawState) { ++drawn; };
    grid->SetNoDefaultDraw(c.NoDefaultDraw);
    grid->SetNoImageAndText(c.NoImageAndText);
    const int32_t graphicAlone = InkOfCheckBoxCellWith(u"");
    const int32_t withText = InkOfCheckBoxCellWith(u"WWWWWWWW");
    EXPECT_GT(graphicAlone, 0) << "the check box is drawn";
    EXPECT_EQ(withText > graphicAlone, c.TextShown);
    if (c.DrawEvent) {
      EXPECT_EQ(drawn, 2);
    }
  }
}

}  // namespace
