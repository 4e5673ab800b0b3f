// The room a cell's graphic takes in the painter's layout and whether the
// cell's text still shows beside it, by kind.
#include <gtest/gtest.h>

#include <functional>

#include "grid/control/core/grid_control.h"
#include "grid/model/cell_graphic.h"
#include "grid/model/grid_cell_object.h"
#include "grid/options/control_look.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/image_list.h"

namespace {

// Asks the grid how much room a cell's graphic takes, whether text may stand beside it and how it
// is aligned, without painting anything. LayoutGrid fixes the row height and the check and radio
// sizes that the expected numbers rest on. A test adds a graphic to a cell, and LayoutOf gathers
// the output parameters of GetCellGraphicLayout into one TLayout to compare. The table of kinds
// runs each entry on a fresh grid, so cell (1, 1) never holds a graphic from an earlier entry.
class LayoutGrid : public TRevUvarorEvur {
 public:
  LayoutGrid() : TRevUvarorEvur(nullptr) {
    SetColCount(4);
    SetRowCount(4);
    SetDefaultRowHeight(24);
    ControlLook()->SetCheckSize(15);
    ControlLook()->SetRadioSize(10);
  }
};

struct TLayout {
  TCellGraphic* Graphic;
  int32_t Width, Height;
  bool TextAllowed;
  TCellHAlign HAlign;
  TCellVAlign VAlign;
};

TLayout LayoutOf(LayoutGrid& grid, int32_t col, int32_t row) {
  // The start values are ones the tests do not expect, such as -1 for the sizes, so an output that
  // is left unwritten shows up as a failure.
  TLayout layout{nullptr, -1, -1, false, haFull, vaFull};
  layout.Graphic = grid.GetCellGraphicLayout(col, row, layout.Width, layout.Height, layout.TextAllowed, layout.HAlign,
                                             layout.VAlign);
  return layout;
}

// An application object drawn in an interfaced cell.
class LayoutCellObject : public TObject, public IGridCellObject {
 public:
  // Stays empty because these tests ask for the layout and never paint; the sizes below are what
  // reaches the result.
  void Draw(TCanvas*, const TRect&, TObject*, bool, int32_t, int32_t) override {}
  int32_t GetWidth() override { return 33; }
  int32_t GetHeight() override { return 11; }
  bool DrawUnderText() override { return false; }
};

struct LayoutCase {
  const char* Kind;
  std::function<void(LayoutGrid&)> Add;
  int32_t Width, Height;
  bool TextAllowed;
};

}  // namespace

TEST(CellGraphicLayoutTest, ACellWithoutGraphicTakesNoRoomAndAllowsText) {
  LayoutGrid grid;
  const TLayout layout = LayoutOf(grid, 1, 1);
  EXPECT_EQ(layout.Graphic, nullptr);
  EXPECT_EQ(layout.Width, 0);
  EXPECT_EQ(layout.Height, 0);
  EXPECT_TRUE(layout.TextAllowed);
}

TEST(CellGraphicLayoutTest, EachKindTakesItsOwnRoom) {
  // Static, so that the captureless lambdas in the table can name them and they outlive the grids
  // that are handed their addresses.
  static TBitmap bitmap(7, 9);
  static LayoutCellObject object;
  const LayoutCase cases[] = {
      {"bitmap", [](LayoutGrid& g) { g.AddBitmap(1, 1, &bitmap, false, haLeft, vaTop); }, 7, 9, true},
      {"check box", [](LayoutGrid& g) { g.AddCheckBox(1, 1, true, false); }, 15, 15, true},
      {"data check box", [](LayoutGrid& g) { g.AddCheckBox(1, 1, true, true); }, 15, 15, false},
      {"radio button", [](LayoutGrid& g) { g.AddRadioButton(1, 1, true); }, 14, 14, true},
      {"progress", [](LayoutGrid& g) { g.AddProgress(1, 1, clRed, clWhite); }, 0, 0, false},
      {"rotated", [](LayoutGrid& g) { g.AddRotated(1, 1, 90, u"up"); }, 0, 0, false},
      {"progress pie", [](LayoutGrid& g) { g.AddProgressPie(1, 1, clRed, 40); }, 20, 20, true},
      {"button", [](LayoutGrid& g) { g.AddButton(1, 1, 40, 18, u"Go", haLeft, vaTop); }, 40, 18, true},
      {"rating", [](LayoutGrid& g) { g.AddRating(1, 1, 5, clYellow, clGray); }, 90, 16, false},
      {"shape", [](LayoutGrid& g) { g.AddShape(1, 1, csCircle, clRed, clBlack, haLeft, vaTop); }, 24 - 2 * 2,
       24 - 2 * 2, true},
      {"interfaced object", [](LayoutGrid& g) { g.AddInterfacedCell(1, 1, &object); }, 33, 11, true},
  };
  for (const LayoutCase& c : cases) {
    LayoutGrid grid;
    // The shape entry rests on this offset: a row height of 24 less 2 above and 2 below leaves 20
    // pixels each way.
    grid.SetXYOffset({2, 2});
    c.Add(grid);
    const TLayout layout = LayoutOf(grid, 1, 1);
    // An ASSERT leaves the whole test, so a missing graphic also ends the remaining kinds.
    ASSERT_NE(layout.Graphic, nullptr) << c.Kind;
    EXPECT_EQ(layout.Width, c.Width) << c.Kind;
    EXPECT_EQ(layout.Height, c.Height) << c.Kind;
    EXPECT_EQ(layout.TextAllowed, c.TextAllowed) << c.Kind;
  }
}

TEST(CellGraphicLayoutTest, AlignmentsComeFromTheGraphic) {
  LayoutGrid grid;
  TBitmap bitmap(5, 5);
  // Neither alignment equals the haFull and vaFull that LayoutOf starts with, so a match must come
  // from the stored graphic.
  grid.AddBitmap(2, 2, &bitmap, false, haAfterText, vaCenter);
  const TLayout layout = LayoutOf(grid, 2, 2);
  EXPECT_EQ(layout.HAlign, haAfterText);
  EXPECT_EQ(layout.VAlign, vaCenter);
}

TEST(CellGraphicLayoutTest, ImageListKindsTakeTheListsImageSizeAndDataImagesHideTheText) {
  LayoutGrid grid;
  // Width and height differ, so an exchange of the two would be noticed.
  TCustomImageList images(12, 10);
  grid.SetGridImages(&images);
  grid.AddImageIdx(1, 1, 0, haLeft, vaTop);
  grid.AddDataImage(2, 1, 0, haLeft, vaTop);
  const TLayout index = LayoutOf(grid, 1, 1);
  const TLayout data = LayoutOf(grid, 2, 1);
  EXPECT_EQ(index.Width, 12);
  EXPECT_EQ(index.Height, 10);
  EXPECT_TRUE(index.TextAllowed);
  EXPECT_EQ(data.Width, 12);
  EXPECT_FALSE(data.TextAllowed);
  // The image list is declared after the grid and is destroyed first; detaching it here keeps the
  // grid from holding a pointer to a dead list.
  grid.SetGridImages(nullptr);
}
