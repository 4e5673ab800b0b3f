// The grid's balloon tooltip window: made when balloons are switched on
// (after loading when switched on while loading), with the delays and the
// transparency of the settings, and taken down when switched off.
#include <gtest/gtest.h>

#include "grid/control/core/grid_control.h"
#include "grid/options/balloon_settings.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/display/tooltip.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_styles.h"

namespace {

class GridBalloonTooltipTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    grid = Add<TRevUvarorEvur>({0, 0, 300, 200});
    ShowForm();
  }
  bool Layered(HWND window) { return (GetWindowLong(window, GWL_EXSTYLE) & WS_EX_LAYERED) != 0; }

  TRevUvarorEvur* grid = nullptr;
};

TEST_F(GridBalloonTooltipTest, EnablingMakesOneBalloonTooltipWithItsDelays) {
  grid->Balloon()->SetInitialDelay(100);
  grid->Balloon()->SetAutoHideDelay(4000);
  grid->Balloon()->SetEnable(true);
  const HWND tip = grid->ToolTipWindow();
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(IsWindow(tip));
  EXPECT_EQ(GetClassName(tip), TOOLTIPS_CLASS);
  EXPECT_EQ(GetWindowLong(tip, GWL_STYLE) & (TTS_ALWAYSTIP | TTS_NOPREFIX | TTS_BALLOON), 0x43);
  EXPECT_EQ(SendMessage(tip, TTM_GETTOOLCOUNT, 0, 0), 1);
  EXPECT_EQ(SendMessage(tip, TTM_GETDELAYTIME, TTDT_INITIAL, 0), 100);
  EXPECT_EQ(SendMessage(tip, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), 4000);
  // Enabling again keeps the tooltip that is set up.
  grid->Balloon()->SetEnable(true);
  EXPECT_EQ(grid->ToolTipWindow(), tip);
}

TEST_F(GridBalloonTooltipTest, SwitchingOffDestroysTheTooltipAndOnMakesAFreshOne) {
  grid->Balloon()->SetEnable(true);
  const HWND first = grid->ToolTipWindow();
  grid->Balloon()->SetEnable(false);
  EXPECT_FALSE(IsWindow(first));
  EXPECT_FALSE(grid->Balloon()->ToolTipCreated());
  grid->Balloon()->SetEnable(true);
  EXPECT_TRUE(IsWindow(grid->ToolTipWindow()));
  EXPECT_TRUE(grid->Balloon()->ToolTipCreated());
}

// Settings assigned to the grid set the tooltip up from what they hold, or
// take it down when they switch balloons off.
TEST_F(GridBalloonTooltipTest, AssignedSettingsSetTheTooltipUpOrTakeItDown) {
  TBalloonSettings on;
  on.SetInitialDelay(100);
  on.SetEnable(true);
  grid->SetBalloon(&on);
  const HWND tip = grid->ToolTipWindow();
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(IsWindow(tip));
  EXPECT_TRUE(grid->Balloon()->ToolTipCreated());
  EXPECT_EQ(SendMessage(tip, TTM_GETDELAYTIME, TTDT_INITIAL, 0), 100);

  TBalloonSettings off;
  grid->SetBalloon(&off);
  EXPECT_FALSE(grid->Balloon()->Enable());
  EXPECT_FALSE(IsWindow(tip));
  EXPECT_FALSE(grid->Balloon()->ToolTipCreated());
}

// A tooltip that is set up takes the delays of settings assigned to it.
TEST_F(GridBalloonTooltipTest, AssignedSettingsReplaceTheDelaysOfATooltipSetUp) {
  grid->Balloon()->SetInitialDelay(100);
  grid->Balloon()->SetEnable(true);
  TBalloonSettings slower;
  slower.SetInitialDelay(700);
  slower.SetEnable(true);
  grid->SetBalloon(&slower);
  ASSERT_TRUE(IsWindow(grid->ToolTipWindow()));
  EXPECT_EQ(SendMessage(grid->ToolTipWindow(), TTM_GETDELAYTIME, TTDT_INITIAL, 0), 700);
  EXPECT_EQ(SendMessage(grid->ToolTipWindow(), TTM_GETTOOLCOUNT, 0, 0), 1);
}

struct TransparencyCase {
  uint8_t Transparency;
  bool Layered;
  uint8_t Alpha;
};

class GridBalloonTransparencyTest : public GridBalloonTooltipTest,
                                    public ::testing::WithParamInterface<TransparencyCase> {};

TEST_P(GridBalloonTransparencyTest, TransparencyBecomesTheTooltipsAlpha) {
  const TransparencyCase c = GetParam();
  grid->Balloon()->SetTransparency(c.Transparency);
  grid->Balloon()->SetEnable(true);
  const HWND tip = grid->ToolTipWindow();
  EXPECT_EQ(Layered(tip), c.Layered);
  if (!c.Layered) return;
  uint8_t alpha = 0;
  DWORD flags = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(tip, nullptr, &alpha, &flags));
  EXPECT_EQ(alpha, c.Alpha);
  EXPECT_EQ(flags & LWA_ALPHA, DWORD{LWA_ALPHA});
}

INSTANTIATE_TEST_SUITE_P(Values, GridBalloonTransparencyTest,
                         ::testing::Values(TransparencyCase{0, false, 0}, TransparencyCase{64, true, 191},
                                           TransparencyCase{255, true, 0}));

TEST_F(GridBalloonTooltipTest, EnablingWhileLoadingWaitsForTheEndOfLoading) {
  grid->BeginLoading();
  grid->Balloon()->SetEnable(true);
  EXPECT_EQ(grid->ToolTipWindow(), nullptr);
  grid->EndLoading();
  EXPECT_TRUE(IsWindow(grid->ToolTipWindow()));
}

// Switched on before the grid has a parent or a window, the balloon is set up
// when the window comes, as if switched on afterwards: a tooltip owned by the
// grid's window with its one tool and its delays.
TEST(GridBalloonTooltipBeforeTheWindow, TheWindowSetsUpTheBalloonSwitchedOnBefore) {
  TTestDriver driver;
  TForm* form = MakeForm<TForm>(nullptr);
  auto* early = new TRevUvarorEvur(form);
  early->Balloon()->SetInitialDelay(100);
  early->Balloon()->SetEnable(true);
  EXPECT_EQ(early->ToolTipWindow(), nullptr);
  early->SetParent(form);
  auto* late = new TRevUvarorEvur(form);
  late->SetParent(form);
  late->SetTop(220);
  form->Show();
  late->Balloon()->SetInitialDelay(100);
  late->Balloon()->SetEnable(true);
  ASSERT_TRUE(IsWindow(late->ToolTipWindow()));
  const HWND owner = GetWindow(late->ToolTipWindow(), GW_OWNER);
  ASSERT_NE(owner, nullptr);
  for (TRevUvarorEvur* grid : {early, late}) {
    const HWND tip = grid->ToolTipWindow();
    ASSERT_TRUE(IsWindow(tip));
    EXPECT_EQ(GetWindow(tip, GW_OWNER), owner) << "the window of the grid's form";
    EXPECT_EQ(SendMessage(tip, TTM_GETTOOLCOUNT, 0, 0), 1);
    EXPECT_EQ(SendMessage(tip, TTM_GETDELAYTIME, TTDT_INITIAL, 0), 100);
    EXPECT_TRUE(grid->Balloon()->ToolTipCreated());
  }
  delete form;
}

TEST(GridBalloonTooltipLifetime, TheTooltipGoesWithTheGrid) {
  TTestDriver driver;
  TForm* form = MakeForm<TForm>(nullptr);
  auto* grid = new TRevUvarorEvur(form);
  grid->SetParent(form);
  form->Show();
  grid->Balloon()->SetEnable(true);
  const HWND tip = grid->ToolTipWindow();
  ASSERT_TRUE(IsWindow(tip));
  delete grid;
  EXPECT_FALSE(IsWindow(tip));
  delete form;
}

}  // namespace
