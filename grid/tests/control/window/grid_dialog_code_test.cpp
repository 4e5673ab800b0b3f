// The grid wants typed characters when it does not edit (for the incremental
// search) and when the incremental search of a sorted grid is on.
#include <gtest/gtest.h>

#include "grid/control/core/grid_control.h"
#include "grid/options/navigation.h"
#include "platform/graphics/bitmap.h"
#include "platform/tests/ui/control_test_support.h"

namespace {

class GridDialogCodeTest : public ControlTest {};

TEST_F(GridDialogCodeTest, CharactersAreWantedUnlessTheGridEditsWithoutSortedSearch) {
  struct Case {
    bool editing, autoGotoWhenSorted, wantsChars;
  };
  const Case cases[] = {{false, false, true}, {true, false, false}, {true, true, true}, {false, true, true}};
  for (const Case& c : cases) {
    auto* grid = Add<TRevUvarorEvur>({0, 0, 200, 100});
    // In row-select mode the base grid wants no characters at all.
    TGridOptions options = grid->Options() + TGridOptions{goRowSelect};
    if (c.editing)
      options.Include(goEditing);
    else
      options.Exclude(goEditing);
    grid->SetOptions(options);
    grid->Navigation()->SetAutoGotoWhenSorted(c.autoGotoWhenSorted);
    const LRESULT code = grid->Perform(WM_GETDLGCODE, 0, 0);
    EXPECT_EQ((code & DLGC_WANTCHARS) != 0, c.wantsChars) << c.editing << c.autoGotoWhenSorted;
    EXPECT_NE(code & DLGC_WANTARROWS, 0);
    delete grid;
  }
}

TEST_F(GridDialogCodeTest, EraseBackgroundLeavesThePixelsAndAnswersZero) {
  auto* grid = Add<TRevUvarorEvur>({0, 0, 200, 100});
  ShowForm();
  TBitmap bitmap;
  bitmap.SetSize(20, 20);
  bitmap.Canvas()->SetPixels(5, 5, clRed);
  EXPECT_EQ(grid->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(bitmap.Canvas()->Handle()), 0), 0);
  EXPECT_EQ(bitmap.Canvas()->Pixels(5, 5), clRed);
}

}  // namespace
