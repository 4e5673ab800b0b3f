/*
 * Checks speed buttons in groups, under the mouse and as painted, with and without the flat look.
 * A speed button has no window of its own: the form captures the mouse for it, and its pixels are
 * read from the form's window in the form's coordinates. Hence a button at 10, 10 shows its corner
 * at 10, 10 of the form. As elsewhere, input and changes of state take effect in the checks after
 * the driver has run until idle.
 */
#include <gtest/gtest.h>

#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/buttons/speed_button.h"

TEST_F(ControlTest, SpeedButtonsOfAGroupAreExclusiveAndAllowAllUpLetsTheLastOneUp) {
  TSpeedButton* buttons[3];
  for (int i = 0; i < 3; ++i) {
    buttons[i] = Add<TSpeedButton>({10 + 30 * i, 10, 33 + 30 * i, 32});
    // The same index other than zero is what joins the three into one group.
    buttons[i]->SetGroupIndex(1);
  }
  ShowForm();
  Driver.Click(At(buttons[0]));
  Driver.RunUntilIdle();
  EXPECT_TRUE(buttons[0]->Down());
  Driver.Click(At(buttons[1]));
  Driver.RunUntilIdle();
  EXPECT_FALSE(buttons[0]->Down());
  EXPECT_TRUE(buttons[1]->Down());
  EXPECT_EQ(buttons[1]->State(), bsExclusive);
  Driver.Click(At(buttons[1]));
  Driver.RunUntilIdle();
  EXPECT_TRUE(buttons[1]->Down()) << "without AllowAllUp one button stays down";
  buttons[2]->SetAllowAllUp(true);
  EXPECT_TRUE(buttons[1]->AllowAllUp()) << "the group shares AllowAllUp";
  // The same click that changed nothing before now lets the button up and leaves the group with
  // none down.
  Driver.Click(At(buttons[1]));
  Driver.RunUntilIdle();
  EXPECT_FALSE(buttons[1]->Down());
}

TEST_F(ControlTest, SpeedButtonClicksOnReleaseOverItButReportsEveryRelease) {
  auto* button = Add<TSpeedButton>({10, 10, 33, 32});
  std::vector<std::string> events;
  button->OnClick = [&](TObject*) { events.push_back("click"); };
  button->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int32_t x, int32_t) {
    // The x handed over counts from the button's left edge. The button is 33 - 10 = 23 wide, so 5
    // is inside and 100 outside.
    events.push_back(x < 23 ? "up inside" : "up outside");
  };
  ShowForm();
  Driver.MouseDown(At(button));
  Driver.RunUntilIdle();
  EXPECT_EQ(button->State(), bsDown);
  EXPECT_EQ(GetCapture(), Form->Handle()) << "the press captures the mouse";
  Driver.MouseMove(At(button, {100, 5}));
  Driver.RunUntilIdle();
  EXPECT_EQ(button->State(), bsUp) << "the face rises while the mouse is away";
  Driver.MouseUp(At(button, {100, 5}));
  Driver.Click(At(button));
  Driver.RunUntilIdle();
  // The release outside reports only itself. The later full click reports its release first and
  // the click after it.
  EXPECT_EQ(events, (std::vector<std::string>{"up outside", "up inside", "click"}));
}

TEST_F(ControlTest, DisabledSpeedButtonEmbossesItsGlyph) {
  auto* button = Add<TSpeedButton>({10, 10, 34, 34});
  TBitmap glyph(8, 8);
  glyph.Canvas()->Brush()->SetColor(clFuchsia);
  glyph.Canvas()->FillRect({0, 0, 8, 8});
  glyph.Canvas()->Brush()->SetColor(clNavy);
  // The right and bottom edges are left out, so the navy square covers pixels 2 and 3 each way on
  // a fuchsia ground.
  glyph.Canvas()->FillRect({2, 2, 4, 4});
  button->SetGlyph(&glyph);
  ShowForm();
  // The glyph is centred: (24 - 8) / 2 = 8 from the button's corner.
  TPoint ink{10 + 8 + 2, 10 + 8 + 2};
  // A COLORREF keeps blue in its highest colour byte, so navy reads 0x800000.
  EXPECT_EQ(TTestDriver::Pixel(Form->Handle(), ink), COLORREF(0x800000));
  EXPECT_EQ(TTestDriver::Pixel(Form->Handle(), {ink.x - 1, ink.y - 1}), GetSysColor(COLOR_BTNFACE))
      << "the glyph's transparent colour shows the face";
  button->SetEnabled(false);
  Driver.RunUntilIdle();
  EXPECT_EQ(TTestDriver::Pixel(Form->Handle(), ink), GetSysColor(COLOR_BTNSHADOW));
  // Disabled, the square is drawn in shadow at 20 and 21, with a highlight copy one pixel further
  // down and right at 21 and 22. Only the copy reaches (22, 22).
  EXPECT_EQ(TTestDriver::Pixel(Form->Handle(), {ink.x + 2, ink.y + 2}), GetSysColor(COLOR_BTNHIGHLIGHT));
}

TEST_F(ControlTest, FlatSpeedButtonShowsItsEdgeOnlyUnderTheMouse) {
  Form->SetColor(clWhite);
  auto* button = Add<TSpeedButton>({10, 10, 33, 32});
  button->SetFlat(true);
  ShowForm();
  EXPECT_EQ(TTestDriver::Pixel(Form->Handle(), {10, 10}), COLORREF(0xFFFFFF));
  Driver.MouseMove(At(button));
  Driver.RunUntilIdle();
  EXPECT_EQ(TTestDriver::Pixel(Form->Handle(), {10, 10}), GetSysColor(COLOR_BTNHIGHLIGHT));
  // The button spans 10 to 33 and 10 to 32 with the far edges left out, so its last pixel is (32,
  // 31).
  EXPECT_EQ(TTestDriver::Pixel(Form->Handle(), {32, 31}), GetSysColor(COLOR_BTNSHADOW));
}

// A flat button's background: the parent's pixels while transparent, its own
// colour once opaque.
TEST_F(ControlTest, FlatSpeedButtonFillsItselfOnlyWhenOpaque) {
  Form->SetColor(clWhite);
  auto* button = Add<TSpeedButton>({10, 10, 33, 32});
  button->SetColor(clYellow);
  button->SetFlat(true);
  ShowForm();
  EXPECT_TRUE(button->Transparent());
  EXPECT_FALSE(button->ControlStyle().Contains(csOpaque));
  // Two pixels in from the corner is clear of the edge, so this point shows the background alone:
  // the form's white, although the button's own colour is yellow.
  EXPECT_EQ(TTestDriver::Pixel(Form->Handle(), {12, 12}), COLORREF(0xFFFFFF));
  button->SetTransparent(false);
  Driver.RunUntilIdle();
  EXPECT_TRUE(button->ControlStyle().Contains(csOpaque));
  EXPECT_EQ(TTestDriver::Pixel(Form->Handle(), {12, 12}), COLORREF(clYellow));
  // Under the mouse the edge is drawn over the fill.
  Driver.MouseMove(At(button));
  Driver.RunUntilIdle();
  EXPECT_EQ(TTestDriver::Pixel(Form->Handle(), {10, 10}), GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(TTestDriver::Pixel(Form->Handle(), {12, 12}), COLORREF(clYellow));
}
