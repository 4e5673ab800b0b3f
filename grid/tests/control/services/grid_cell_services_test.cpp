// Small grid services: a click on a cell made by code, and the picture of a
// cell range on a floating form.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/editors/buttons/grid_edit_btn.h"
#include "grid/editors/buttons/grid_unit_edit_btn.h"
#include "grid/options/bands.h"
#include "grid/options/show_modified.h"
#include "grid/tests/control/painting/pending_repaint.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/display/image.h"

namespace {

// Calls grid services from code on a shown grid and checks the current cell, the events, the
// picture of a range and the pending repaint. SetUp fills 5 columns by 6 rows before the form is
// shown, each cell with its column times 10 plus its row, so column 3, row 2 reads 32 and no two
// cells look alike. One cell is yellow, as a landmark for the picture test. The repaint test runs
// its cases one after another on this same grid, so a case starts from the settings the earlier
// ones left.
class GridCellServicesTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    grid = Add<TRevUvarorEvur>({0, 0, 380, 220});
    grid->SetColCount(5);
    grid->SetRowCount(6);
    for (int32_t c = 0; c < 5; ++c)
      for (int32_t r = 0; r < 6; ++r) grid->SetCells(c, r, IntToStr(c * 10 + r));
    grid->SetColors(2, 2, clYellow);
    ShowForm();
  }
  // Finds the first image among the form's direct controls and returns its bitmap, or null if
  // there is none. The form must outlive the use of the result.
  static TBitmap* PictureOf(TForm* form) {
    for (int32_t i = 0; i < form->ControlCount(); ++i)
      if (auto* image = dynamic_cast<TImage*>(form->Controls(i))) return image->Picture()->Bitmap();
    return nullptr;
  }

  TRevUvarorEvur* grid = nullptr;
};

// The cell changes as with a real click, but neither mouse handler is called. Both must still be
// assigned afterwards, or later real clicks would go unreported.
TEST_F(GridCellServicesTest, ASimulatedClickMovesToTheCellWithoutTheMouseEvents) {
  int32_t mouseEvents = 0;
  grid->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int32_t, int32_t) { ++mouseEvents; };
  grid->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int32_t, int32_t) { ++mouseEvents; };
  grid->SimulateCellClick(3, 4);
  EXPECT_EQ(grid->Col(), 3);
  EXPECT_EQ(grid->Row(), 4);
  EXPECT_EQ(mouseEvents, 0);
  EXPECT_TRUE(grid->OnMouseDown);
  EXPECT_TRUE(grid->OnMouseUp);
}

TEST_F(GridCellServicesTest, ASimulatedClickThatRaisesGivesTheMouseEventsBack) {
  grid->OnMouseDown = [](TObject*, TMouseButton, TShiftState, int32_t, int32_t) {};
  grid->OnMouseUp = [](TObject*, TMouseButton, TShiftState, int32_t, int32_t) {};
  // The exception comes out of the middle of the click, so the mouse handlers have to be given
  // back on the way out too, not only after a normal return.
  grid->OnSelectionChanged = [](TObject*, int32_t, int32_t, int32_t, int32_t) { throw Exception(u"refused"); };
  EXPECT_THROW(grid->SimulateCellClick(3, 4), Exception);
  EXPECT_TRUE(grid->OnMouseDown);
  EXPECT_TRUE(grid->OnMouseUp);
  // With the raising handler removed, a second click must work, which shows that the failed one
  // left the grid usable.
  grid->OnSelectionChanged = nullptr;
  grid->SimulateCellClick(3, 4);
  EXPECT_EQ(grid->Col(), 3);
}

TEST_F(GridCellServicesTest, TheVersionTextSpellsTheVersionNumberByteByByte) {
  // Each byte is one part of the version, the highest first: 06, 00, 04, 02 reads 6.0.4.2.
  EXPECT_EQ(grid->GetVersionNr(), 0x06000402u);
  EXPECT_EQ(grid->GetVersionString(), u"6.0.4.2 Feb, 2012");
  EXPECT_EQ(grid->Version(), u"6.0.4.2") << "the published text carries no date";
}

TEST_F(GridCellServicesTest, SelectRunsTheSelectionTestOfTheCurrentCell) {
  std::vector<TPoint> asked;
  grid->OnSelectCell = [&](TObject*, int32_t ACol, int32_t ARow, bool&) { asked.push_back({ACol, ARow}); };
  grid->SetCol(2);
  grid->SetRow(3);
  // Moving the current cell may run the selection test as well, so what it recorded is dropped and
  // only the call to Select counts.
  asked.clear();
  grid->Select();
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back(), (TPoint{2, 3}));
}

// Beside a hidden column the current column has two numbers: the ellipsis
// click names the real one, the unit change the displayed one.
TEST_F(GridCellServicesTest, EditorRelaysNameTheCurrentColumnBesideAHiddenOne) {
  grid->HideColumn(1);
  grid->SetCol(3);
  grid->SetRow(2);
  ASSERT_EQ(grid->RealColIndex(3), 4);
  std::vector<int32_t> ellipsisColumns;
  grid->OnEllipsClick = [&](TObject*, int32_t ACol, int32_t, String& S) {
    ellipsisColumns.push_back(ACol);
    S += u"!";
  };
  grid->EditBtn()->ButtonClicked(grid->EditBtn());
  grid->UnitEditBtn()->ButtonClicked(grid->UnitEditBtn());
  // Both buttons end in the same event, so the real column 4 is recorded twice, once for each
  // click.
  EXPECT_EQ(ellipsisColumns, (std::vector<int32_t>{4, 4}));
  int32_t unitColumn = -1;
  grid->OnUnitChanged = [&](TObject*, int32_t ACol, int32_t, const String&) { unitColumn = ACol; };
  grid->UnitEditBtn()->OnUnitChanged(grid->UnitEditBtn(), u"kg");
  EXPECT_EQ(unitColumn, 3);
}

// The rectangle holds cell numbers, not pixels, and its corners may come in either order. The grid
// owns both forms, but the unique_ptrs free them when the test body ends, while the grid is still
// alive.
TEST_F(GridCellServicesTest, SelectionToFormGivesTheSamePictureForEitherCornerFirst) {
  std::unique_ptr<TForm> forward(grid->SelectionToForm(TRect{1, 1, 3, 3}));
  std::unique_ptr<TForm> backward(grid->SelectionToForm(TRect{3, 3, 1, 1}));
  const TRect first = grid->CellRect(1, 1), last = grid->CellRect(3, 3);
  const int32_t width = last.Right - first.Left + 1, height = last.Bottom - first.Top + 1;
  EXPECT_EQ(forward->Owner(), grid);
  EXPECT_FALSE(forward->Visible());
  EXPECT_EQ(forward->BorderStyle(), bsNone);
  EXPECT_EQ(forward->FormStyle(), fsStayOnTop);
  EXPECT_TRUE(forward->AlphaBlend());
  EXPECT_EQ(forward->AlphaBlendValue(), 192);
  EXPECT_EQ(forward->ClientWidth(), width);
  EXPECT_EQ(forward->ClientHeight(), height);
  TBitmap* a = PictureOf(forward.get());
  TBitmap* b = PictureOf(backward.get());
  ASSERT_TRUE(a && b);
  // The sizes are asserted before the loop so that every x and y below lies inside both bitmaps.
  ASSERT_EQ(a->Width(), width);
  ASSERT_EQ(a->Height(), height);
  ASSERT_EQ(b->Width(), width);
  ASSERT_EQ(b->Height(), height);
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) ASSERT_EQ(a->Canvas()->Pixels(x, y), b->Canvas()->Pixels(x, y)) << x << "," << y;
  // The yellow cell (2, 2) lies inside the picture where it lies in the grid.
  const TRect yellow = grid->CellRect(2, 2);
  // The cell's position in the grid becomes one in the picture by subtracting the left and top of
  // the first cell. The point is 5 pixels in from the yellow cell's right and bottom edges, away
  // from its border.
  EXPECT_EQ(a->Canvas()->Pixels(yellow.Right - 4 - first.Left - 1, yellow.Bottom - 4 - first.Top - 1), clYellow);
}

}  // namespace

namespace {

// Change is run on the shown grid, and Repaints says whether the cell at column 0, row 2 must then
// be waiting to be painted. Name marks the case in a failure message.
struct RelayRepaintCase {
  const char* Name;
  std::function<void(TRevUvarorEvur&)> Change;
  bool Repaints;
};

}  // namespace

// The kept picture of the cells goes stale when a band or the modified
// marker's colour changes: the grid repaints (the first column at least).
// Band colours of inactive bands change nothing on screen.
TEST_F(GridCellServicesTest, BandAndModifiedMarkerChangesRepaintTheCellsTheyColour) {
  // The order matters: the bands switched on by the first case are still active for the colour and
  // length cases, and they are off again before the marker case, whose repaint therefore comes
  // from the marker alone.
  const RelayRepaintCase cases[] = {
      {"bands on", [](TRevUvarorEvur& g) { g.Bands()->SetActive(true); }, true},
      {"band colour", [](TRevUvarorEvur& g) { g.Bands()->SetPrimaryColor(0x00AA00); }, true},
      {"band length", [](TRevUvarorEvur& g) { g.Bands()->SetSecondaryLength(3); }, true},
      {"inactive band colour",
       [](TRevUvarorEvur& g) {
         g.Bands()->SetActive(false);
         // Switching the bands off may ask for a repaint itself. Clearing it here leaves only what
         // the colour change asks for.
         ValidateRect(g.Handle(), nullptr);
         g.Bands()->SetPrimaryColor(0x0000AA);
       },
       false},
      {"marker colour", [](TRevUvarorEvur& g) { g.ShowModified()->SetColor(0x0000FF); }, true},
  };
  for (const RelayRepaintCase& c : cases) {
    Driver.RunUntilIdle();
    // Whatever is still pending from the case before is cleared, so the check below sees the
    // repaint of this change only.
    ValidateRect(grid->Handle(), nullptr);
    c.Change(*grid);
    EXPECT_EQ(RepaintCovers(grid, 0, 2), c.Repaints) << c.Name;
  }
}
