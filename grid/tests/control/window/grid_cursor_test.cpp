// The pointer over the grid: the selection cursors of the program's
// resources while a press would select, and the selection mode forgotten
// when the cursor is changed from outside.
#include <gtest/gtest.h>

#include "grid/control/core/grid_control.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/windowing/cursors.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/window_messages.h"

namespace {

// Makes the mode members public, so that a test can set a selection mode directly instead of
// producing it with presses, and takes over the constructors.
class TSelectingGrid : public TRevUvarorEvur {
 public:
  using TRevUvarorEvur::MouseSelectMode;
  using TRevUvarorEvur::SetCellSelectorMode;
  using TRevUvarorEvur::SetMouseSelectMode;
  using TRevUvarorEvur::TRevUvarorEvur;
};

class GridCursorTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    grid = Add<TSelectingGrid>({0, 0, 300, 200});
    ShowForm();
    // The pointer stays at this point for the whole test; the cell cursor test relies on it when
    // it compares with MouseCoord(150, 100).
    Driver.MouseMove(grid->ClientToScreen({150, 100}));
  }
  void SetCursorMessage() {
    // The message names the window in wParam, and the hit test and the mouse message in the two
    // halves of lParam. Performing it directly asks for the cursor without moving the mouse.
    grid->Perform(WM_SETCURSOR, reinterpret_cast<WPARAM>(grid->Handle()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  }

  TSelectingGrid* grid = nullptr;
};

TEST_F(GridCursorTest, EachSelectionModeShowsItsCursor) {
  struct TCase {
    TMouseSelectMode Mode;
    intptr_t Resource;
  } cases[] = {{msColumn, 8011}, {msRow, 8010}, {msAll, 8012}, {msResize, 8012}};
  for (const TCase& c : cases) {
    ::SetCursor(LoadCursor(nullptr, IDC_ARROW));
    // Each pass starts from the arrow, so a mode that sets nothing fails. Otherwise msResize could
    // pass on the 8012 left behind by msAll.
    grid->SetMouseSelectMode(c.Mode);
    SetCursorMessage();
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, c.Resource)) << int(c.Mode);
    // Had the resource failed to load, both sides above would be null and equal; this catches
    // that.
    EXPECT_NE(GetCursor(), HCURSOR{});
  }
}

TEST_F(GridCursorTest, ALinkKeepsTheCurrentCursorAndTheCellSelectorHasItsOwn) {
  const HCURSOR hand = LoadCursor(nullptr, IDC_HAND);
  ::SetCursor(hand);
  grid->SetMouseSelectMode(msURL);
  SetCursorMessage();
  EXPECT_EQ(GetCursor(), hand);
  // Back to normal first, so that 8014 can only come from the cell selector.
  grid->SetMouseSelectMode(msNormal);
  grid->SetCellSelectorMode(true);
  SetCursorMessage();
  EXPECT_EQ(GetCursor(), LoadCursor(nullptr, 8014));
}

TEST_F(GridCursorTest, TheCellCursorEventChoosesTheCursorOfTheCellUnderTheMouse) {
  // No cell has the index -1, so a handler that is never called fails the comparison.
  int32_t askedCol = -1, askedRow = -1;
  grid->OnGetCellCursor = [&](TObject*, int32_t ACol, int32_t ARow, int32_t, int32_t, TCursor& ACursor) {
    askedCol = ACol;
    askedRow = ARow;
    ACursor = crHandPoint;
  };
  SetCursorMessage();
  const TGridCoord cell = grid->MouseCoord(150, 100);
  EXPECT_EQ(askedCol, cell.X);
  EXPECT_EQ(askedRow, cell.Y);
  EXPECT_EQ(grid->Cursor(), crHandPoint);
}

TEST_F(GridCursorTest, ACursorChangedFromOutsideEndsTheSelectionMode) {
  grid->SetMouseSelectMode(msColumn);
  // Setting the control's cursor property, unlike the system cursor set in the tests above, drops
  // msColumn.
  grid->SetCursor(crCross);
  EXPECT_EQ(grid->MouseSelectMode(), msNormal);
}

}  // namespace
