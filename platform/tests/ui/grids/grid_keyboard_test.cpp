// Keyboard navigation, its hooks, the wheel and scrolling through a large grid.
#include <string>
#include <vector>

#include "platform/rtl/math.h"
#include "platform/tests/ui/grids/grid_test_support.h"
#include "platform/ui/windowing/scroll_bars.h"

namespace {
// One row of a key table. The test puts the current cell on start, sends key with shift and
// compares the cell it lands on with expected, both given as column, then row. Hidden lines and
// wrapping are written into expected by hand. The row-select table further down uses only the Y
// values, since it neither sets nor compares a column.
struct KeyCase {
  const char* name;
  TGridCoord start;
  UINT key;
  TShiftState shift;
  TGridCoord expected;
};
}  // namespace

using GridKeyboard = GridTest;

// Row 0 and column 0 are fixed, so the reachable cells run from 1,1 to 8,9 once column 9 is
// hidden. Tab walks them in reading order: from 8,2 it goes on to 1,3, and from the last cell 8,9
// round to 1,1.
TEST_F(GridKeyboard, KeysMoveTheCurrentCellStopAtTheEndsAndPassOverHiddenColumns) {
  // Column 3 and the last column are hidden (width 0), and so is row 5.
  const KeyCase cases[] = {
      {"right skips hidden", {2, 2}, VK_RIGHT, {}, {4, 2}},
      {"left skips hidden", {4, 2}, VK_LEFT, {}, {2, 2}},
      {"left at first", {1, 2}, VK_LEFT, {}, {1, 2}},
      {"up at first", {2, 1}, VK_UP, {}, {2, 1}},
      {"down at last", {2, 9}, VK_DOWN, {}, {2, 9}},
      {"right at last", {8, 2}, VK_RIGHT, {}, {8, 2}},
      {"home", {6, 4}, VK_HOME, {}, {1, 4}},
      {"end", {2, 4}, VK_END, {}, {8, 4}},
      {"ctrl home", {6, 4}, VK_HOME, {ssCtrl}, {1, 1}},
      {"ctrl end", {2, 4}, VK_END, {ssCtrl}, {8, 9}},
      {"tab wraps to next row", {8, 2}, VK_TAB, {}, {1, 3}},
      {"tab skips hidden", {2, 2}, VK_TAB, {}, {4, 2}},
      {"shift tab wraps back", {1, 3}, VK_TAB, {ssShift}, {8, 2}},
      {"tab at last cell", {8, 9}, VK_TAB, {}, {1, 1}},
      {"shift tab at first cell", {1, 1}, VK_TAB, {ssShift}, {8, 9}},
      {"down skips hidden row", {2, 4}, VK_DOWN, {}, {2, 6}},
      {"up skips hidden row", {2, 6}, VK_UP, {}, {2, 4}},
  };
  auto* grid = MakeGrid(10, 10);
  grid->SetColWidths(3, 0);
  grid->SetColWidths(9, 0);
  grid->SetRowHeights(5, 0);
  // Without goTabs the grid does not ask for the Tab key, and the Tab rows of the table could not
  // be tested.
  grid->SetOptions(grid->Options() + TGridOptions{goTabs});
  for (const KeyCase& c : cases) {
    // Each case sets both coordinates first, so the shared grid carries no position from one case
    // to the next.
    grid->SetCol(c.start.X);
    grid->SetRow(c.start.Y);
    Driver.PressKey(c.key, c.shift);
    Driver.RunUntilIdle();
    EXPECT_EQ(grid->Col(), c.expected.X) << c.name;
    EXPECT_EQ(grid->Row(), c.expected.Y) << c.name;
    // The selection must shrink to the new cell as well. This matters for Shift+Tab, where Shift
    // means backwards and must not stretch a range.
    EXPECT_EQ(grid->Selection(), GridRect(c.expected, c.expected)) << c.name;
  }
}

// The anchor stays at 2,2 while the current cell is the moving end: one step right and two down
// give columns 2 to 3 and rows 2 to 4. With goRangeSelect off, the same Shift+Right is a plain
// move from 3,4 to 4,4.
TEST_F(GridKeyboard, ShiftExtendsTheRangeFromTheAnchor) {
  auto* grid = MakeGrid(10, 10);
  grid->SetCol(2);
  grid->SetRow(2);
  Driver.PressKey(VK_RIGHT, {ssShift});
  Driver.PressKey(VK_DOWN, {ssShift});
  Driver.PressKey(VK_DOWN, {ssShift});
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->Selection(), (TGridRect{2, 2, 3, 4}));
  EXPECT_EQ(grid->Col(), 3);
  EXPECT_EQ(grid->Row(), 4);
  grid->SetOptions(grid->Options() - TGridOptions{goRangeSelect});
  Driver.PressKey(VK_RIGHT, {ssShift});
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->Selection(), (TGridRect{4, 4, 4, 4}));
}

// No Tab is pressed here. The answer to WM_GETDLGCODE tells the dialog keyboard handling which
// keys the control wants for itself, so it decides whether Tab leaves the grid. Row selection
// overrules goTabs and goEditing: with all three added, only the arrows are asked for.
TEST_F(GridKeyboard, TabLeavesTheGridWithoutGoTabsAndDialogCodeFollowsTheOptions) {
  auto* grid = MakeGrid(10, 10);
  EXPECT_EQ(SendMessage(grid->Handle(), WM_GETDLGCODE, 0, 0), LRESULT(DLGC_WANTARROWS));
  grid->SetOptions(grid->Options() + TGridOptions{goTabs, goEditing});
  EXPECT_EQ(SendMessage(grid->Handle(), WM_GETDLGCODE, 0, 0),
            LRESULT(DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTCHARS));
  grid->SetOptions(grid->Options() + TGridOptions{goRowSelect});
  EXPECT_EQ(SendMessage(grid->Handle(), WM_GETDLGCODE, 0, 0), LRESULT(DLGC_WANTARROWS));
}

TEST_F(GridKeyboard, HooksRunInOrderWhenNavigationScrolls) {
  struct Logging : TStringGrid {
    explicit Logging(TComponent* owner) : TStringGrid(owner) {
      OnClick = [this](TObject*) { log.push_back("Click"); };
    }
    std::vector<std::string> log;
    // The top row at the time of the question goes into the log, to prove that nothing has
    // scrolled before the cell is accepted.
    bool SelectCell(int32_t col, int32_t row) override {
      log.push_back("SelectCell " + std::to_string(col) + "," + std::to_string(row) + " top " +
                    std::to_string(TopRow()));
      return TStringGrid::SelectCell(col, row);
    }
    // Logging the current row here shows that it has already changed when the scroll is reported.
    void TopLeftChanged() override {
      log.push_back("TopLeftChanged " + std::to_string(TopRow()) + " row " + std::to_string(Row()));
      TStringGrid::TopLeftChanged();
    }
  };
  auto* grid = MakeGrid<Logging>(5, 30);
  // The last row that is visible without scrolling, so that one more Down has to scroll by exactly
  // one row. With top row 1 and 7 visible rows it would be 7, and the next row 8.
  int32_t lastVisible = grid->TopRow() + grid->VisibleRowCount() - 1;
  grid->SetRow(lastVisible);
  grid->log.clear();
  Driver.PressKey(VK_DOWN);
  Driver.RunUntilIdle();
  int32_t next = lastVisible + 1;
  // The expected order is question, move, scroll report, click: the question still sees top row 1,
  // the report sees top row 2 and the new current row.
  EXPECT_EQ(grid->log, (std::vector<std::string>{"SelectCell 1," + std::to_string(next) + " top 1",
                                                 "TopLeftChanged 2 row " + std::to_string(next), "Click"}));
  // A refused cell: nothing moves and nothing scrolls; the click still comes.
  grid->OnSelectCell = [](TObject*, int32_t, int32_t, bool& can) { can = false; };
  grid->log.clear();
  Driver.PressKey(VK_DOWN);
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->log, (std::vector<std::string>{"SelectCell 1," + std::to_string(next + 1) + " top 2", "Click"}));
  EXPECT_EQ(grid->Row(), next);
}

// A handler of OnSelectCell may change the grid's size: the move it was
// asked about is then left out where the cell no longer lies in the grid.
TEST_F(GridKeyboard, AMoveToACellAHandlerCutAwayIsLeftOut) {
  // Row 4 is asked about while the handler cuts the grid to rows 0 to 2. The handler leaves its
  // bool alone, so the move is not refused; it must be dropped because its target is gone. The
  // second half does the same with column 2 of a grid cut to columns 0 and 1. Only a position
  // inside the grid is required, not a particular cell.
  auto* grid = MakeGrid(5, 10);
  grid->SetRow(3);
  grid->OnSelectCell = [grid](TObject*, int32_t, int32_t, bool&) { grid->SetRowCount(3); };
  Driver.PressKey(VK_DOWN);
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->RowCount(), 3);
  EXPECT_LT(grid->Row(), 3);
  grid->OnSelectCell = [grid](TObject*, int32_t, int32_t, bool&) { grid->SetColCount(2); };
  Driver.PressKey(VK_RIGHT);
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->ColCount(), 2);
  EXPECT_LT(grid->Col(), 2);
}

TEST_F(GridKeyboard, PageKeysMoveByAPageAndScroll) {
  auto* grid = MakeGrid(5, 100);
  int32_t page = grid->VisibleRowCount();
  // With a page of one row, a page key could not be told from an arrow key.
  ASSERT_GT(page, 2);
  Driver.PressKey(VK_NEXT);
  Driver.RunUntilIdle();
  // Row and top row move by the same amount: with 8 visible rows both go from 1 to 9, and Page Up
  // brings both back.
  EXPECT_EQ(grid->Row(), 1 + page);
  EXPECT_EQ(grid->TopRow(), 1 + page);
  Driver.PressKey(VK_PRIOR);
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_EQ(grid->TopRow(), 1);
}

TEST_F(GridKeyboard, WheelMovesTheCurrentRowOneAStep) {
  auto* grid = MakeGrid(5, 10);
  Driver.Wheel(-2, CellCenter(grid, 1, 1));
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->Row(), 3);
  // Five steps up from row 3 would pass the fixed row; the move stops at row 1, the first that can
  // be current.
  Driver.Wheel(5, CellCenter(grid, 1, 1));
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->Row(), 1);
}

TEST_F(GridKeyboard, AMillionRowGridScrollsToItsLastRowAndMapsTheThumbTo127Steps) {
  auto* grid = MakeGrid(10, 1000000);
  for (int32_t c = 0; c < 10; ++c) grid->SetCells(c, 999999, u"last " + String(1, char16_t(u'0' + c)));
  Driver.PressKey(VK_END, {ssCtrl});
  Driver.RunUntilIdle();
  int32_t visible = grid->VisibleRowCount();
  EXPECT_EQ(grid->Row(), 999999);
  // The last page is filled completely: the top row is the one that puts row 999999 on the last
  // visible line, not row 999999 itself.
  EXPECT_EQ(grid->TopRow(), 1000000 - visible);
  TRect last = grid->CellRect(9, 999999);
  EXPECT_FALSE(IsRectEmpty(last));
  EXPECT_LE(last.Bottom, grid->ClientHeight());
  EXPECT_EQ(GetScrollPos(grid->Handle(), SB_VERT), 127);
  int32_t minPos = -1, maxPos = -1;
  GetScrollRange(grid->Handle(), SB_VERT, &minPos, &maxPos);
  EXPECT_EQ(maxPos, 127);

  struct ThumbCase {
    int32_t code, pos;
    bool tracking;
    int32_t expectedTop;  // -1: unchanged
  };
  // The largest top row. Thumb positions 0 to 127 are spread over the top rows 1 to maxTop, so one
  // step covers thousands of rows. With 8 visible rows maxTop is 999992, and position 64 gives 1 +
  // MulDiv(64, 999991, 127) = 503933.
  int32_t maxTop = 1000000 - visible;
  const ThumbCase cases[] = {
      {SB_THUMBPOSITION, 0, false, 1},
      {SB_THUMBPOSITION, 64, false, 1 + MulDiv(64, maxTop - 1, 127)},
      {SB_THUMBTRACK, 127, false, -1},
      {SB_THUMBTRACK, 127, true, maxTop},
      {SB_LINEUP, 0, false, maxTop - 1},
      {SB_TOP, 0, false, 1},
      {SB_BOTTOM, 0, false, maxTop},
  };
  // The order of the cases matters, as each starts from the top row the one before left. The
  // untracked thumb move must leave the middle position standing, and SB_LINEUP expects maxTop - 1
  // because the tracked move has just reached maxTop.
  for (const ThumbCase& c : cases) {
    TGridOptions options = grid->Options();
    grid->SetOptions(c.tracking ? options + TGridOptions{goThumbTracking} : options - TGridOptions{goThumbTracking});
    int32_t before = grid->TopRow();
    SendMessage(grid->Handle(), WM_VSCROLL, MAKEWPARAM(c.code, c.pos), 0);
    EXPECT_EQ(grid->TopRow(), c.expectedTop < 0 ? before : c.expectedTop) << c.code << " " << c.pos;
  }
  EXPECT_EQ(grid->Row(), 999999);  // scrolling leaves the current cell alone
}

TEST_F(GridKeyboard, ScrollBarsShowOnlyWhenTheCellsDoNotFit) {
  auto* grid = MakeGrid(3, 3);
  // Reads the style anew at each call, so it reports what the window has now and not what the grid
  // believes.
  auto styleHas = [&](DWORD bit) { return (GetWindowLong(grid->Handle(), GWL_STYLE) & bit) != 0; };
  EXPECT_FALSE(styleHas(WS_VSCROLL));
  EXPECT_FALSE(styleHas(WS_HSCROLL));
  grid->SetRowCount(50);
  EXPECT_TRUE(styleHas(WS_VSCROLL));
  EXPECT_FALSE(styleHas(WS_HSCROLL));
  grid->SetColCount(20);
  EXPECT_TRUE(styleHas(WS_HSCROLL));
  // ssNone wins over the need to scroll: 50 rows and 20 columns still do not fit.
  grid->SetScrollBars(ssNone);
  EXPECT_FALSE(styleHas(WS_VSCROLL));
  EXPECT_FALSE(styleHas(WS_HSCROLL));
}

// The bars follow the cells at every range update, also after the window's
// owner showed or hid one itself.
TEST_F(GridKeyboard, ABarShownOrHiddenFromOutsideFollowsTheCellsAtTheNextUpdate) {
  auto* grid = MakeGrid(3, 50);
  auto styleHas = [&](DWORD bit) { return (GetWindowLong(grid->Handle(), GWL_STYLE) & bit) != 0; };
  ASSERT_TRUE(styleHas(WS_VSCROLL));
  ASSERT_FALSE(styleHas(WS_HSCROLL));
  // Both bars are put in the wrong state behind the grid's back: a horizontal one that three
  // columns do not need, and no vertical one for 50 rows.
  ShowScrollBar(grid->Handle(), SB_HORZ, TRUE);
  ShowScrollBar(grid->Handle(), SB_VERT, FALSE);
  // One pixel more changes nothing about what fits; it only makes the grid update its scroll
  // ranges.
  grid->SetColWidths(0, grid->ColWidths(0) + 1);
  EXPECT_FALSE(styleHas(WS_HSCROLL));
  EXPECT_TRUE(styleHas(WS_VSCROLL));
}

TEST_F(GridKeyboard, RowSelectSelectsWholeRowsAndSideKeysMoveBetweenRows) {
  auto* grid = MakeGrid(6, 10);
  grid->SetOptions(grid->Options() + TGridOptions{goRowSelect});
  // The range covers columns 1 to 5 as soon as the option is set; the fixed column stays outside.
  EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 5, 1}));
  const KeyCase cases[] = {
      {"right moves down", {1, 3}, VK_RIGHT, {}, {1, 4}},
      {"left moves up", {1, 3}, VK_LEFT, {}, {1, 2}},
      {"home goes to the first row", {1, 6}, VK_HOME, {}, {1, 1}},
      {"end goes to the last row", {1, 2}, VK_END, {}, {1, 9}},
  };
  for (const KeyCase& c : cases) {
    grid->SetRow(c.start.Y);
    Driver.PressKey(c.key, c.shift);
    Driver.RunUntilIdle();
    EXPECT_EQ(grid->Row(), c.expected.Y) << c.name;
    EXPECT_EQ(grid->Selection(), (TGridRect{1, c.expected.Y, 5, c.expected.Y})) << c.name;
  }
  // The whole row is highlighted, the current cell too.
  grid->SetRow(2);
  Driver.RunUntilIdle();
  TRect first = grid->CellRect(1, 2), last = grid->CellRect(4, 2);
  for (int32_t x : {first.Left + 3, first.Right - 3, last.Left + 3, last.Right - 3})
    EXPECT_EQ(TTestDriver::Pixel(grid->Handle(), {x, first.Top + 5}), ColorToRGB(clHighlight)) << x;
}

TEST_F(GridKeyboard, TheScrollBarsArrowAndThumbScrollTheRows) {
  auto* grid = MakeGrid(4, 1000);
  TRect window;
  GetWindowRect(grid->Handle(), &window);
  int32_t barX = window.Right - 2 - 8;  // inside the client edge, the middle of the bar
  // The arrow button is taken as 16 pixels high, so its middle lies 8 above the 2 pixel edge.
  Driver.Click({barX, window.Bottom - 2 - 8});  // the down arrow
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->TopRow(), 2);
  EXPECT_EQ(grid->Row(), 1);
  // Past the edge and the upper arrow, 4 pixels into the thumb. Top row 2 of 1000 still rounds to
  // thumb position 0, so the thumb has not left the upper end.
  TPoint thumb{barX, window.Top + 2 + 16 + 4};
  Driver.MouseDown(thumb);
  // Dragging beyond the window's bottom must stop at the last thumb position, which maps to the
  // last full page.
  Driver.MouseMove({barX, window.Bottom + 50});
  Driver.MouseUp({barX, window.Bottom + 50});
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->TopRow(), 1000 - grid->VisibleRowCount());
  EXPECT_EQ(GetScrollPos(grid->Handle(), SB_VERT), 127);
}
