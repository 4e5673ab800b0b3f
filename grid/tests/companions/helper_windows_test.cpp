// The grid's arrow windows, its focus window and the non-activating form.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "grid/companions/arrow_window.h"
#include "grid/companions/control_editors.h"
#include "grid/companions/drop_lists.h"
#include "grid/companions/focus_window.h"
#include "grid/companions/header_drag_button.h"
#include "grid/companions/html_hint_window.h"
#include "grid/companions/no_active_form.h"
#include "grid/companions/scroll_control.h"
#include "grid/companions/trans_editors.h"
#include "grid/control/core/grid_control.h"
#include "platform/graphics/gdi_objects.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/windowing/layered_window.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_messages.h"
#include "platform/ui/windowing/window_styles.h"

namespace {

// Checks the arrow, focus and hint-like windows around a grid on a real form, partly by reading
// pixels back from the screen. The arrow test runs once per direction and compares the window
// region with the composed picture at the same points, so shape and paint have to agree. The focus
// window and the non-activating form are shown with SWP_NOACTIVATE, and the form must stay the
// active window. The last test needs no form: it deletes companions behind a grid's back and lets
// the grid carry on.
struct ArrowWindowCase {
  const char* Name;
  TArrowDirection Direction;
  std::vector<TPoint> Inside, Outside;
};

class GridArrowWindowShape : public ControlTest, public ::testing::WithParamInterface<ArrowWindowCase> {};

TEST_P(GridArrowWindowShape, IsTheLimeArrowOfItsDirection) {
  const ArrowWindowCase& c = GetParam();
  auto* grid = Add<TRevUvarorEvur>({10, 10, 300, 200});
  ShowForm();
  TArrowWindow* arrow = grid->ArrowWindow(c.Direction);
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->Direction(), c.Direction);
  EXPECT_EQ(arrow->Color(), clLime);
  EXPECT_FALSE(arrow->Visible());
  // The points of a case are relative to the arrow window; added to this origin they give screen
  // points, so {5, 2} is read at (705, 502).
  const TPoint origin{700, 500};
  arrow->SetBounds(origin.x, origin.y, 11, 11);
  arrow->Show();
  Driver.RunUntilIdle();
  // Show has set WS_VISIBLE, so that bit is masked out. The rest must equal WS_POPUP exactly,
  // which also rules out border and caption bits.
  EXPECT_EQ(GetWindowLong(arrow->Handle(), GWL_STYLE) & ~DWORD(WS_VISIBLE), DWORD(WS_POPUP));

  // GetWindowRgn copies into a region that must already exist, so an empty one is made first. It
  // returns 0 for a window without a region. The copy belongs to the test, hence the DeleteObject
  // at the end.
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(GetWindowRgn(arrow->Handle(), region), 0);
  for (TPoint p : c.Inside) {
    EXPECT_TRUE(PtInRegion(region, p.x, p.y)) << p.x << "," << p.y;
    EXPECT_EQ(ComposedScreenPixel({origin.x + p.x, origin.y + p.y}), COLORREF(0x00FF00)) << p.x << "," << p.y;
  }
  for (TPoint p : c.Outside) {
    EXPECT_FALSE(PtInRegion(region, p.x, p.y)) << p.x << "," << p.y;
    // Outside the region whatever lies beneath shows through; it only has to differ from lime.
    EXPECT_NE(ComposedScreenPixel({origin.x + p.x, origin.y + p.y}), COLORREF(0x00FF00)) << p.x << "," << p.y;
  }
  DeleteObject(region);
}

// The names say where the arrow sits: arrLeft points right, arrRight left.
INSTANTIATE_TEST_SUITE_P(
    Directions, GridArrowWindowShape,
    ::testing::Values(
        ArrowWindowCase{"Up", arrUp, {{5, 2}, {4, 7}, {2, 4}}, {{1, 8}, {9, 8}, {1, 1}, {5, 10}}},
        ArrowWindowCase{"Down", arrDown, {{5, 2}, {5, 6}, {7, 4}}, {{1, 1}, {8, 1}, {1, 7}, {5, 9}}},
        ArrowWindowCase{"LeftPointsRight", arrLeft, {{1, 5}, {6, 5}, {5, 2}, {5, 8}}, {{1, 1}, {1, 8}, {8, 1}, {9, 5}}},
        ArrowWindowCase{"RightPointsLeft", arrRight, {{2, 5}, {6, 5}, {3, 2}}, {{7, 1}, {7, 8}, {0, 1}, {9, 5}}}),
    [](const auto& info) { return info.param.Name; });

// The two outlines list their points in different orders: the tip is element 4 of the left one and
// element 0 of the right one. Reordering the points breaks this test even if the drawn shape stays
// the same.
TEST(GridArrowOutline, LeftAndRightMirrorEachOther) {
  const auto& left = ArrowOutline(arrLeft);
  const auto& right = ArrowOutline(arrRight);
  // The tip of arrLeft is the right-most point, that of arrRight the left-most.
  EXPECT_EQ(left[4], (TPoint{8, 5}));
  EXPECT_EQ(right[0], (TPoint{0, 5}));
  for (const TPoint& p : left) EXPECT_LE(p.x, 8);
}

class GridFocusWindowTest : public ControlTest {};

TEST_F(GridFocusWindowTest, IsADisabledTopmostToolPopupInRed) {
  auto* grid = Add<TRevUvarorEvur>({10, 10, 300, 200});
  ShowForm();
  TGridFocusWindow* window = grid->FocusWindow();
  EXPECT_EQ(window->Width(), 0);
  EXPECT_EQ(window->Height(), 0);
  EXPECT_EQ(window->Color(), clRed);
  const DWORD style = GetWindowLong(window->Handle(), GWL_STYLE);
  EXPECT_TRUE(style & WS_POPUP);
  EXPECT_TRUE(style & WS_DISABLED);
  EXPECT_FALSE(style & WS_CHILD);
  const DWORD exStyle = GetWindowLong(window->Handle(), GWL_EXSTYLE);
  EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
  EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW);

  // Shown without a layered picture it shows its colour.
  window->SetBounds(600, 400, 20, 10);
  // SWP_NOACTIVATE is what lets the last check expect the form to be active still.
  SetWindowPos(window->Handle(), HWND_TOPMOST, 600, 400, 20, 10, SWP_SHOWWINDOW | SWP_NOACTIVATE);
  Driver.RunUntilIdle();
  // (610, 405) is the middle of the 20 by 10 window at (600, 400). Red is the low byte of a
  // COLORREF, so 0x0000FF is clRed.
  EXPECT_EQ(ComposedScreenPixel({610, 405}), COLORREF(0x0000FF));
  EXPECT_EQ(GetActiveWindow(), Form->Handle());
}

class NoActiveFormTest : public ControlTest {};

TEST_F(NoActiveFormTest, AClickLeavesTheActiveFormActive) {
  ShowForm();
  auto* popup = new TNoActiveForm(Form);
  popup->SetBounds(600, 400, 80, 40);
  const DWORD style = GetWindowLong(popup->Handle(), GWL_STYLE);
  EXPECT_EQ(style & ~DWORD(WS_VISIBLE), DWORD(WS_POPUP | WS_DISABLED | WS_BORDER));
  SetWindowPos(popup->Handle(), HWND_TOP, 600, 400, 80, 40, SWP_SHOWWINDOW | SWP_NOACTIVATE);
  Driver.RunUntilIdle();
  ASSERT_EQ(GetActiveWindow(), Form->Handle());
  // A disabled window gets no mouse input of its own, so the click below does not by itself prove
  // this answer; the message is sent by hand.
  EXPECT_EQ(popup->Perform(WM_MOUSEACTIVATE, 0, 0), LRESULT(MA_NOACTIVATE));
  Driver.Click({620, 420});
  Driver.RunUntilIdle();
  EXPECT_EQ(GetActiveWindow(), Form->Handle());
  EXPECT_EQ(popup->Perform(WM_ACTIVATE, WA_INACTIVE, 0), 1);
}

// A companion control freed by the application from outside: the grid
// forgets it, goes on without it and frees nothing twice.
TEST(GridCompanionRemoval, AGridForgetsACompanionFreedFromOutside) {
  struct Case {
    const char* Name;
    std::function<TControl*(TRevUvarorEvur&)> Companion;
  };
  const Case cases[] = {
      {"drop list", [](TRevUvarorEvur& g) -> TControl* { return g.DropList(); }},
      {"drop check list", [](TRevUvarorEvur& g) -> TControl* { return g.DropCheckList(); }},
      {"scroll hint window", [](TRevUvarorEvur& g) -> TControl* { return g.ScrollHintWindow(); }},
      {"fixed-cell edit", [](TRevUvarorEvur& g) -> TControl* { return g.TransEdit(); }},
      {"fixed-cell combo", [](TRevUvarorEvur& g) -> TControl* { return g.TransCombo(); }},
      {"header drag button", [](TRevUvarorEvur& g) -> TControl* { return g.HeaderDragButton(); }},
      {"form-control edit", [](TRevUvarorEvur& g) -> TControl* { return g.ControlEdit(); }},
      {"form-control combo", [](TRevUvarorEvur& g) -> TControl* { return g.ControlCombo(); }},
      {"vertical scroll control",
       [](TRevUvarorEvur& g) -> TControl* {
         // The getter alone makes no scroll control, so this call must come first, also on the
         // second round after the delete.
         g.CreateScrollControls();
         return g.VertScrollControl();
       }},
      {"horizontal scroll control",
       [](TRevUvarorEvur& g) -> TControl* {
         g.CreateScrollControls();
         return g.HorzScrollControl();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // A fresh grid without an owner for each case, so that reset() below is what destroys it.
    auto grid = std::make_unique<TRevUvarorEvur>(nullptr);
    TControl* companion = c.Companion(*grid);
    ASSERT_NE(companion, nullptr);
    // The grid must have dropped its pointer by the time this returns. Nothing is compared
    // afterwards; a stale pointer would show as a crash or a heap error.
    delete companion;
    c.Companion(*grid);       // reaches no freed control
    grid->HideFilterLists();  // nor does the grid's own work
    grid.reset();             // and the grid frees nothing twice
  }
}

}  // namespace
