// Measured column widths follow every change made between two print runs:
// cell texts, fonts (the print fonts, the display font and a cell's own),
// fixed, hidden and moved columns, handlers and the width settings; undoing
// the change gives the first widths back. Plain cells measured straight
// from the cell store measure as cells looked up one by one.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>

#include "grid/model/cell_properties.h"
#include "grid/tests/printing/print_page_test_support.h"

namespace {

// Sets up a grid whose four columns differ clearly in text length, then reads back the column
// widths that a preview run leaves in the grid. One test applies a change, measures, undoes it and
// measures again, all on the same grid, so each case depends on the one before having been undone
// completely. The parameterised test gets a fresh grid for each layout and compares a run without
// a colour handler to a run with one.
class PrintMeasuredWidthsTest : public PrintPageTest {
 protected:
  void SetUp() override {
    PrintPageTest::SetUp();
    // The base set-up turned automatic sizing off, so without this line the widths would come from
    // the screen columns and not from the texts.
    Settings().SetNoAutoSize(false);
    // Far bigger than the 8 of the other fonts, so a column that becomes fixed measures visibly
    // wider.
    Settings().FixedFont()->SetSize(20);
    grid->Font()->SetSize(8);
    for (int32_t r = 0; r < grid->RowCount(); ++r) {
      grid->SetCells(0, r, u"No.");
      grid->SetCells(1, r, u"Middling text");
      grid->SetCells(2, r, u"short");
      grid->SetCells(3, r, u"x");
    }
  }
  // The widths are a by-product of drawing, so each call draws page 1 afresh before reading them.
  // They are indexed by shown position: after a move or a hide, index 1 belongs to another column.
  std::array<int32_t, 4> MeasuredWidths() {
    PreviewPage(1, 2400, 1200);
    return {grid->MaxWidths[0], grid->MaxWidths[1], grid->MaxWidths[2], grid->MaxWidths[3]};
  }
};

// How the width at position 1 must compare with its width before the change.
enum class PrintWidthChange { Wider, Narrower, Exactly };

struct PrintWidthCase {
  const char* Name;
  // Undo must restore everything Change touched that affects a width, since the next case starts
  // from the same grid.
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
         // The flag alone would swap one font of size 8 for another of size 8; the new size is
         // what makes the column surely wider.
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
         // Undoing clears only the flag. The 123 stays stored, and the widths measured after the
         // undo show that it no longer counts.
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
  // The undo of the print font case sets size 8, which restores the first state only if the font
  // starts at 8.
  ASSERT_EQ(Settings().Font()->Size(), 8);
  const std::array<int32_t, 4> first = MeasuredWidths();
  // The move and hide cases bring "short" to position 1 in place of "Middling text", so they can
  // expect Narrower only if column 2 starts out narrower.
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
    // All four widths are compared, not just position 1, so a leftover in another column shows up
    // here too. This run also makes the next change fall between two print runs.
    EXPECT_EQ(MeasuredWidths(), first);
  }
}

// Plain cells are measured straight from the cell store unless a handler
// may change their look; a handler that changes nothing must leave every
// width as it was, whatever the cells hold.
struct PlainWidthGrid {
  const char* Name;
  // Runs once on a grid fresh from SetUp, so it needs no undo.
  std::function<void(TPrintSettings&, TRevUvarorEvur&)> Make;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PlainWidthGrid. Without it a failure would show the parameter as raw bytes.
void PrintTo(const PlainWidthGrid& Grid, std::ostream* Out) { *Out << Grid.Name; }

// The base is already a test fixture, so only the parameter interface is added, not TestWithParam,
// which would bring in a second testing::Test.
class PrintPlainCellWidthsTest : public PrintMeasuredWidthsTest, public testing::WithParamInterface<PlainWidthGrid> {};

TEST_P(PrintPlainCellWidthsTest, PlainCellsMeasureAsCellsLookedUpOneByOne) {
  SCOPED_TRACE(GetParam().Name);
  GetParam().Make(Settings(), *grid);
  const std::array<int32_t, 4> direct = MeasuredWidths();
  // An empty handler is enough: its presence alone makes the engine look cells up one by one. It
  // must be set after the first run, or both runs would measure the same way.
  grid->OnGetCellPrintColor = [](TObject*, int32_t, int32_t, TGridDrawState, TBrush*, TFont*) {};
  EXPECT_EQ(MeasuredWidths(), direct);
}

const PlainWidthGrid kPlainWidthGrids[] = {
    {"plain texts", [](TPrintSettings&, TRevUvarorEvur&) {}},
    {"empty cells and lines",
     [](TPrintSettings&, TRevUvarorEvur& g) {
       g.SetCells(2, 1, u"");
       // The other cells of column 3 hold just "x", so this text decides the column's width.
       g.SetCells(3, 2, u"one\r\na longer second line\nthird");
     }},
    {"fixed row and column in the bigger fixed font",
     [](TPrintSettings&, TRevUvarorEvur& g) {
       g.SetFixedRows(1);
       g.SetFixedCols(1);
       // Sits in the fixed row above cells that read "short", so the fixed font decides the width
       // of column 2.
       g.SetCells(2, 0, u"A heading wider than the rest");
     }},
    {"display fonts",
     [](TPrintSettings& s, TRevUvarorEvur& g) {
       s.SetUseDisplayFont(true);
       g.SetFixedCols(1);
       g.Font()->SetSize(14);
       g.FixedFont()->SetStyle({fsBold});
     }},
    {"link schemes left out",
     [](TPrintSettings&, TRevUvarorEvur& g) {
       g.SetURLShow(true);
       g.SetURLFull(false);
       g.SetCells(2, 3, u"http://www.example.com/a/rather/long/path");
     }},
    {"moved and hidden columns",
     [](TPrintSettings&, TRevUvarorEvur& g) {
       g.MoveColumn(1, 3);
       g.HideColumn(0);
     }},
    {"mark-up, a formula and cell records among plain cells",
     [](TPrintSettings&, TRevUvarorEvur& g) {
       g.SetEnableHTML(true);
       g.SetCells(1, 1, u"<B>bold mark-up</B> text");
       g.SetCells(2, 2, u"=1+2");
       // The cell records share columns 1 and 2 with plain cells, so one column's width has to
       // combine both kinds.
       g.CellProperties(1, 3)->SetFontStyle({fsBold});
       g.CellProperties(2, 4)->SetFontSize(16);
     }},
};
// Tests are numbered by position in the array, "plain texts" being 0, so inserting an entry in the
// middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Grids, PrintPlainCellWidthsTest, testing::ValuesIn(kPlainWidthGrids));

}  // namespace
