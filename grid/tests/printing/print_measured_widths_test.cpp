// Measured column widths follow every change made between two print runs:
// cell texts, fonts (the print fonts, the display font and a cell's own),
// fixed, hidden and moved columns, handlers and the width settings; undoing
// the change gives the first widths back. A run of plain cells keeps its
// widths for the next; a run that reads handlers keeps none.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "grid/model/cell_properties.h"
#include "grid/printing/print_width_memory.h"
#include "grid/tests/printing/print_page_test_support.h"

namespace {

class PrintMeasuredWidthsTest : public PrintPageTest {
 protected:
  void SetUp() override {
    PrintPageTest::SetUp();
    Settings().SetNoAutoSize(false);
    Settings().FixedFont()->SetSize(20);
    grid->Font()->SetSize(8);
    for (int32_t r = 0; r < grid->RowCount(); ++r) {
      grid->SetCells(0, r, u"No.");
      grid->SetCells(1, r, u"Middling text");
      grid->SetCells(2, r, u"short");
      grid->SetCells(3, r, u"x");
    }
  }
  std::array<int32_t, 4> MeasuredWidths() {
    PreviewPage(1, 2400, 1200);
    return {grid->MaxWidths[0], grid->MaxWidths[1], grid->MaxWidths[2], grid->MaxWidths[3]};
  }
};

enum class PrintWidthChange { Wider, Narrower, Exactly };

struct PrintWidthCase {
  const char* Name;
  std::function<void(TRevUvarorEvur&)> Change, Undo;
  PrintWidthChange Expected;
  int32_t Width;  // with Exactly
};

TEST_F(PrintMeasuredWidthsTest, AChangeBetweenTwoRunsGivesTheNewWidths) {
  const PrintWidthCase cases[] = {
      {"longer text in one cell",
       [](TRevUvarorEvur& g) { g.SetCells(1, 3, u"A much longer text than the rest of the column"); },
       [](TRevUvarorEvur& g) { g.SetCells(1, 3, u"Middling text"); }, PrintWidthChange::Wider, 0},
      {"bigger print font", [](TRevUvarorEvur& g) { g.PrintSettings()->Font()->SetSize(20); },
       [](TRevUvarorEvur& g) { g.PrintSettings()->Font()->SetSize(8); }, PrintWidthChange::Wider, 0},
      {"as many letters, but wider ones", [](TRevUvarorEvur& g) { g.SetCells(1, 5, u"WWWWWWWWWWWWW"); },
       [](TRevUvarorEvur& g) { g.SetCells(1, 5, u"Middling text"); }, PrintWidthChange::Wider, 0},
      {"column made fixed: the bigger fixed font", [](TRevUvarorEvur& g) { g.SetFixedCols(2); },
       [](TRevUvarorEvur& g) { g.SetFixedCols(0); }, PrintWidthChange::Wider, 0},
      {"the display font used and made bigger",
       [](TRevUvarorEvur& g) {
         g.PrintSettings()->SetUseDisplayFont(true);
         g.Font()->SetSize(24);
       },
       [](TRevUvarorEvur& g) {
         g.PrintSettings()->SetUseDisplayFont(false);
         g.Font()->SetSize(8);
       },
       PrintWidthChange::Wider, 0},
      {"a handler lengthening the shown text",
       [](TRevUvarorEvur& g) {
         g.OnGetDisplText = [](TObject*, int32_t, int32_t, String& text) { text += u" and more"; };
       },
       [](TRevUvarorEvur& g) { g.OnGetDisplText = nullptr; }, PrintWidthChange::Wider, 0},
      {"column moved: a shorter one in its place", [](TRevUvarorEvur& g) { g.MoveColumn(1, 3); },
       [](TRevUvarorEvur& g) { g.MoveColumn(3, 1); }, PrintWidthChange::Narrower, 0},
      {"column hidden: the next column moves in", [](TRevUvarorEvur& g) { g.HideColumn(1); },
       [](TRevUvarorEvur& g) { g.UnHideColumn(1); }, PrintWidthChange::Narrower, 0},
      {"fixed width setting",
       [](TRevUvarorEvur& g) {
         g.PrintSettings()->SetUseFixedWidth(true);
         g.PrintSettings()->SetFixedWidth(123);
       },
       [](TRevUvarorEvur& g) { g.PrintSettings()->SetUseFixedWidth(false); }, PrintWidthChange::Exactly, 123},
      {"screen widths setting", [](TRevUvarorEvur& g) { g.PrintSettings()->SetNoAutoSize(true); },
       [](TRevUvarorEvur& g) { g.PrintSettings()->SetNoAutoSize(false); }, PrintWidthChange::Exactly, kColumnWidth},
      // Last: the cell records these make stay in the grid.
      {"a cell's own font made bigger in place", [](TRevUvarorEvur& g) { g.CellProperties(1, 2)->SetFontSize(24); },
       [](TRevUvarorEvur& g) { g.CellProperties(1, 2)->SetFontSize(0); }, PrintWidthChange::Wider, 0},
      {"bold cell font in place", [](TRevUvarorEvur& g) { g.CellProperties(1, 4)->SetFontStyle({fsBold}); },
       [](TRevUvarorEvur& g) { g.CellProperties(1, 4)->SetFontStyle({}); }, PrintWidthChange::Wider, 0},
  };
  ASSERT_EQ(Settings().Font()->Size(), 8);
  const std::array<int32_t, 4> first = MeasuredWidths();
  ASSERT_GT(first[1], first[2]);
  for (const PrintWidthCase& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Change(*grid);
    const int32_t changed = MeasuredWidths()[1];
    switch (c.Expected) {
      case PrintWidthChange::Wider: EXPECT_GT(changed, first[1]); break;
      case PrintWidthChange::Narrower: EXPECT_LT(changed, first[1]); break;
      case PrintWidthChange::Exactly: EXPECT_EQ(changed, c.Width); break;
    }
    c.Undo(*grid);
    EXPECT_EQ(MeasuredWidths(), first);
  }
}

TEST_F(PrintMeasuredWidthsTest, PlainCellsKeepTheirWidthsForTheNextRunCellsReadThroughHandlersNot) {
  MeasuredWidths();
  EXPECT_TRUE(TPrintWidthMemory::Of(*grid).Holds());
  grid->OnGetDisplText = [](TObject*, int32_t, int32_t, String&) {};
  MeasuredWidths();
  EXPECT_FALSE(TPrintWidthMemory::Of(*grid).Holds());
  grid->OnGetDisplText = nullptr;
  grid->SetCells(2, 2, u"=1+2");  // a formula is worked out anew on every run
  MeasuredWidths();
  EXPECT_FALSE(TPrintWidthMemory::Of(*grid).Holds());
  grid->SetCells(2, 2, u"short");
  grid->SetObjects(3, 1, grid);  // an object in a cell
  MeasuredWidths();
  EXPECT_FALSE(TPrintWidthMemory::Of(*grid).Holds());
}

}  // namespace
