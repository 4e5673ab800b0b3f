#include "controls/spin/spin_button.h"
#include "controls/tests/spin/spin_edit_fixture.h"
#include "platform/rtl/number_format.h"
#include "platform/system/platform_profile.h"
#include "platform/tests/streaming/published_round_trip.h"
#include "platform/ui/themes/theme_parts.h"
#include "platform/ui/themes/visual_styles.h"

namespace {

// A spin edit that counts the steps its halves ask for.
class TCountingSpinEdit : public TZezSpinEdit {
 public:
  using TZezSpinEdit::TZezSpinEdit;
  int32_t Ups = 0;
  void UpButtonClick(TObject* Sender) override {
    ++Ups;
    TZezSpinEdit::UpButtonClick(Sender);
  }
};

class SpinButtonFixture : public SpinEditFixture {
 protected:
  void SetUp() override {
    SpinEditFixture::SetUp();
    Counting = Add<TCountingSpinEdit>({10, 50, 120, 24});
    Driver.RunUntilIdle();
  }
  TPoint UpHalf() { return At(Counting->Button()->UpButton(), {5, 3}); }

  TCountingSpinEdit* Counting = nullptr;
};

struct HoldCase {
  uint64_t HeldMs;
  int32_t Steps;
};

class SpinButtonHoldTest : public SpinButtonFixture, public ::testing::WithParamInterface<HoldCase> {};

// The first repeat comes 400 ms after the press, then one every 100 ms, and
// the release over the half clicks once more.
TEST_P(SpinButtonHoldTest, HoldingAHalfRepeatsItsStep) {
  Driver.MouseDown(UpHalf());
  Driver.RunUntilIdle();
  Driver.AdvanceClock(GetParam().HeldMs);
  Driver.MouseUp(UpHalf());
  Driver.RunUntilIdle();
  EXPECT_EQ(Counting->Ups, GetParam().Steps);
  EXPECT_EQ(Counting->Text(), IntToStr(GetParam().Steps));
  EXPECT_TRUE(Counting->Focused());  // the press handed the focus to the edit
}

INSTANTIATE_TEST_SUITE_P(Holds, SpinButtonHoldTest,
                         ::testing::Values(HoldCase{0, 1}, HoldCase{399, 1}, HoldCase{400, 2}, HoldCase{1000, 8}));

TEST_F(SpinButtonFixture, ARightButtonPressArmsTheTimerWithoutClicking) {
  Driver.MouseDown(UpHalf(), MouseButton::Right);
  Driver.RunUntilIdle();
  ASSERT_NE(Counting->Button()->UpButton()->RepeatTimer(), nullptr);
  EXPECT_TRUE(Counting->Button()->UpButton()->RepeatTimer()->Enabled());
  EXPECT_TRUE(Edit->Focused());
  Driver.AdvanceClock(1000);
  Driver.MouseUp(UpHalf(), MouseButton::Right);
  Driver.PressKey(VK_ESCAPE);  // closes the edit's context menu
  Driver.RunUntilIdle();
  EXPECT_EQ(Counting->Ups, 0);
  EXPECT_FALSE(Counting->Button()->UpButton()->RepeatTimer()->Enabled());
}

TEST_F(SpinButtonFixture, KeyboardStepsDoNotGoThroughTheButtonClicks) {
  Counting->SetFocus();
  Press(VK_UP);
  EXPECT_EQ(Counting->Text(), u"1");
  EXPECT_EQ(Counting->Ups, 0);
}

struct WidthCase {
  TSpinDirection Direction;
  int32_t Asked, Width;
};

class SpinButtonWidthTest : public ControlTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(SpinButtonWidthTest, NarrowButtonsWidenToTheirMinimum) {
  auto* button = Add<TZezSpinButton>({0, 0, 30, 24});
  button->SetDirection(GetParam().Direction);
  button->SetBounds(0, 0, GetParam().Asked, 24);
  EXPECT_EQ(button->Width(), GetParam().Width);
  const TDazTimerSpeedButton* first = GetParam().Direction == spVertical ? button->UpButton() : button->DownButton();
  EXPECT_EQ(first->Left(), 0);
  EXPECT_EQ(first->Top(), 0);
}

INSTANTIATE_TEST_SUITE_P(Widths, SpinButtonWidthTest,
                         ::testing::Values(WidthCase{spVertical, 5, 15}, WidthCase{spVertical, 18, 18},
                                           WidthCase{spHorizontal, 15, 20}, WidthCase{spHorizontal, 30, 30}));

TEST_F(ControlTest, VerticalHalvesOverlapByOnePixel) {
  auto* button = Add<TZezSpinButton>({0, 0, 15, 25});
  EXPECT_EQ(button->UpButton()->BoundsRect(), (TRect{0, 0, 15, 12}));
  EXPECT_EQ(button->DownButton()->BoundsRect(), (TRect{0, 11, 15, 25}));
  button->SetDirection(spHorizontal);
  EXPECT_EQ(button->UpButton()->ButtonDirection(), bdRight);
  EXPECT_EQ(button->DownButton()->ButtonDirection(), bdLeft);
}

TEST_F(SpinButtonFixture, ColouredHalvesShowTheirStateColour) {
  TZezSpinButton* button = Counting->Button();
  button->SetButtonColor(clYellow);
  button->SetButtonColorHot(clLime);
  button->SetButtonColorDown(clRed);
  Driver.RunUntilIdle();
  const auto pixelOf = [&](TDazTimerSpeedButton* half, TPoint p) {
    const TPoint inButton{half->Left() + p.x, half->Top() + p.y};
    return TTestDriver::Pixel(button->Handle(), inButton);
  };
  EXPECT_EQ(pixelOf(button->DownButton(), {11, 5}), COLORREF(clYellow));
  EXPECT_EQ(pixelOf(button->DownButton(), {6, 3}), COLORREF(clBlack));  // the arrow
  Driver.MouseMove(At(button->DownButton(), {11, 5}));
  Driver.RunUntilIdle();
  EXPECT_EQ(pixelOf(button->DownButton(), {11, 5}), COLORREF(clLime));
  Driver.MouseDown(At(button->DownButton(), {11, 5}));
  Driver.RunUntilIdle();
  EXPECT_EQ(pixelOf(button->DownButton(), {11, 5}), COLORREF(clRed));
  EXPECT_EQ(pixelOf(button->UpButton(), {11, 5}), COLORREF(clYellow));
  Driver.MouseUp(At(button->DownButton(), {11, 5}));
  Driver.RunUntilIdle();
}

TEST_F(SpinButtonFixture, TextAndBorderColoursAreKeptButTheArrowStaysBlack) {
  TZezSpinButton* button = Counting->Button();
  EXPECT_EQ(button->ButtonTextColor(), clNone);
  EXPECT_EQ(button->ButtonTextColorHot(), clNone);
  EXPECT_EQ(button->ButtonTextColorDown(), clNone);
  EXPECT_EQ(button->ButtonBorderColor(), TColor(0));
  button->SetButtonColor(clYellow);
  button->SetButtonTextColor(clRed);
  button->SetButtonTextColorHot(clRed);
  button->SetButtonTextColorDown(clRed);
  button->SetButtonBorderColor(clRed);
  EXPECT_EQ(button->ButtonTextColor(), clRed);
  EXPECT_EQ(button->ButtonBorderColor(), clRed);
  button->DownButton()->Invalidate();
  Driver.RunUntilIdle();
  TDazTimerSpeedButton* half = button->DownButton();
  EXPECT_EQ(TTestDriver::Pixel(button->Handle(), {half->Left() + 6, half->Top() + 3}), COLORREF(clBlack));
}

}  // namespace

namespace {

class SpinButtonLookTest : public SpinButtonFixture {
 protected:
  COLORREF UpPixel(TPoint p) {
    TZezSpinButton* button = Counting->Button();
    button->UpButton()->Invalidate();
    Driver.RunUntilIdle();
    return TTestDriver::Pixel(button->Handle(), p);
  }
};

TEST_F(SpinButtonLookTest, HighContrastIsBlackWithAWhiteArrowWhateverTheColours) {
  Counting->Button()->SetButtonColor(clYellow);
  PlatformProfile().HighContrast = true;
  EXPECT_EQ(UpPixel({4, 1}), COLORREF(clBlack));
  EXPECT_EQ(UpPixel({8, 5}), COLORREF(clWhite));
}

TEST_F(SpinButtonLookTest, TheThemeFlagDrawsTheStylesSpinPartsWhenStylesAreOn) {
  const auto colors = ThemePartColors(u"spin", SPNP_UP, UPS_NORMAL);
  ASSERT_TRUE(colors.has_value());
  Counting->IsWinXP(true);
  EXPECT_NE(UpPixel({7, 0}), colors->Border);  // styles off: the classic face
  PlatformProfile().VisualStyles = true;
  EXPECT_EQ(UpPixel({7, 0}), colors->Border);
  Counting->IsWinXP(false);
  EXPECT_NE(UpPixel({7, 0}), colors->Border);
}

}  // namespace

namespace {

TEST_F(ControlTest, BuiltInGlyphsAreOliveBackedArrowsAndComeBackOnNil) {
  auto* button = Add<TZezSpinButton>({0, 0, 15, 25});
  for (TBitmap* glyph : {button->UpGlyph(), button->DownGlyph()}) {
    ASSERT_EQ(glyph->Width(), 9);
    ASSERT_EQ(glyph->Height(), 6);
  }
  // Up: the tip on row 1, the 7-pixel base on row 4; down: mirrored.
  EXPECT_EQ(button->UpGlyph()->Canvas()->Pixels(4, 1), clBlack);
  EXPECT_EQ(button->UpGlyph()->Canvas()->Pixels(1, 4), clBlack);
  EXPECT_EQ(button->UpGlyph()->Canvas()->Pixels(1, 3), clOlive);
  EXPECT_EQ(button->DownGlyph()->Canvas()->Pixels(4, 4), clBlack);
  EXPECT_EQ(button->DownGlyph()->Canvas()->Pixels(1, 1), clBlack);

  TBitmap own;
  own.SetWidth(20);
  own.SetHeight(6);
  button->SetDownGlyph(&own);
  button->SetDownNumGlyphs(2);
  button->SetUpNumGlyphs(3);
  button->SetDownGlyph(nullptr);
  EXPECT_EQ(button->DownGlyph()->Width(), 9);
  EXPECT_EQ(button->DownNumGlyphs(), 1);
  EXPECT_EQ(button->UpNumGlyphs(), 3);
}

}  // namespace

namespace {

// A spin button that counts the windows it was given.
class TWindowCountingSpinButton : public TZezSpinButton {
 public:
  using TZezSpinButton::TZezSpinButton;
  int32_t Windows = 0;

 protected:
  void CreateWnd() override {
    ++Windows;
    TZezSpinButton::CreateWnd();
  }
};

TEST_F(ControlTest, ChangingTheDirectionRecreatesTheWindow) {
  auto* button = Add<TWindowCountingSpinButton>({0, 0, 15, 25});
  ShowForm();
  ASSERT_EQ(button->Windows, 1);
  button->SetDirection(spHorizontal);
  EXPECT_EQ(button->Windows, 2);
  EXPECT_EQ(button->Width(), 20);
  button->SetDirection(spHorizontal);  // unchanged: nothing happens
  EXPECT_EQ(button->Windows, 2);
  button->SetDirection(spVertical);
  EXPECT_EQ(button->Windows, 3);
  EXPECT_EQ(button->Width(), 15);
}

// A press on a half and the keys reach the same click events, each naming
// the spin button; a held key repeats like a held mouse button, in both
// directions. Without a control to hand it to, a press takes the focus.
TEST_F(ControlTest, MouseAndKeysClickTheHalvesWithTheButtonAsSender) {
  for (TSpinDirection direction : {spVertical, spHorizontal}) {
    auto* button = Add<TZezSpinButton>({20, 20, 35, 45});
    button->SetDirection(direction);
    button->SetTabStop(true);
    std::vector<std::pair<char, TObject*>> clicks;
    button->OnUpClick = [&](TObject* sender) { clicks.push_back({'u', sender}); };
    button->OnDownClick = [&](TObject* sender) { clicks.push_back({'d', sender}); };
    ShowForm();
    const TPoint up = At(button->UpButton(), {4, 4}), down = At(button->DownButton(), {4, 4});
    Driver.Click(up);
    Driver.RunUntilIdle();
    EXPECT_TRUE(button->Focused()) << direction;
    Driver.MouseDown(down);
    Driver.RunUntilIdle();
    Driver.AdvanceClock(500);
    Driver.MouseUp(down);
    Driver.RunUntilIdle();
    Driver.KeyDown(VK_UP);
    Driver.KeyDown(VK_UP);
    Driver.KeyUp(VK_UP);
    Driver.PressKey(VK_SPACE);
    Driver.PressKey(VK_DOWN);
    Driver.RunUntilIdle();
    const std::vector<std::pair<char, TObject*>> expected = {{'u', button}, {'d', button}, {'d', button},
                                                             {'d', button}, {'u', button}, {'u', button},
                                                             {'u', button}, {'d', button}};
    EXPECT_EQ(clicks, expected) << direction;
    EXPECT_EQ(button->FocusedButton(), button->DownButton()) << direction;
    Form->Hide();
    delete button;
  }
}

// A side-by-side button wider than its minimum keeps its width through a
// form description.
TEST_F(ControlTest, AWideSideBySideButtonKeepsItsWidthThroughAFormStream) {
  auto* source = Add<TZezSpinButton>({0, 0, 15, 25});
  source->SetDirection(spHorizontal);
  source->SetBounds(0, 0, 40, 25);
  auto* target = Add<TZezSpinButton>({0, 50, 15, 25});
  published_round_trip::CopyThroughStream(*source, *target);
  EXPECT_EQ(target->Direction(), spHorizontal);
  EXPECT_EQ(target->Width(), 40);
  EXPECT_EQ(target->UpButton()->BoundsRect(), source->UpButton()->BoundsRect());
}

// A window sized from outside the control lays its halves out in the new
// size, widened to the minimum like any other bounds change.
TEST_F(ControlTest, ASizeMessageLaysTheHalvesOutAgain) {
  auto* button = Add<TZezSpinButton>({10, 10, 25, 35});
  ShowForm();
  SetWindowPos(button->Handle(), nullptr, 10, 10, 8, 40, SWP_NOZORDER | SWP_NOACTIVATE);
  Driver.RunUntilIdle();
  EXPECT_EQ(button->Width(), 15);
  EXPECT_EQ(button->Height(), 40);
  EXPECT_EQ(button->UpButton()->BoundsRect(), (TRect{0, 0, 15, 20}));
  EXPECT_EQ(button->DownButton()->BoundsRect(), (TRect{0, 19, 15, 40}));
}

// Size limits that cut the bounds asked for: the halves share the height the
// button takes, whichever comes first, the limit or the alignment, and
// whether or not the button was painted before.
TEST_F(ControlTest, TheHalvesShareTheHeightTheSizeLimitsLeave) {
  for (const bool shownFirst : {false, true}) {
    for (const bool limitFirst : {false, true}) {
      SCOPED_TRACE(testing::Message() << "shown first " << shownFirst << ", limit first " << limitFirst);
      auto* button = Add<TZezSpinButton>({10, 10, 25, 40});
      if (shownFirst && !Form->Visible()) ShowForm();
      Driver.RunUntilIdle();
      if (limitFirst) button->Constraints()->SetMaxHeight(9);
      button->SetAlign(alClient);
      if (!limitFirst) button->Constraints()->SetMaxHeight(9);
      if (!Form->Visible()) ShowForm();
      Driver.RunUntilIdle();
      ASSERT_EQ(button->Height(), 9);
      const int32_t width = button->Width();
      EXPECT_GT(width, 15);
      EXPECT_EQ(button->UpButton()->BoundsRect(), (TRect{0, 0, width, 4}));
      EXPECT_EQ(button->DownButton()->BoundsRect(), (TRect{0, 3, width, 9}));
      delete button;
    }
  }
}

class SpinButtonFocusMarkTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Button = Add<TZezSpinButton>({10, 10, 25, 40});
    Button->SetTabStop(true);
    Other = Add<TZezSpinButton>({60, 10, 75, 40});
    Other->SetTabStop(true);
    ShowForm();
  }
  // Pixels of the line three pixels inside a half's top edge that are not
  // the face colour: the dotted mark.
  int MarkDots(TDazTimerSpeedButton* half) {
    Button->Invalidate();
    Driver.RunUntilIdle();
    int dots = 0;
    for (int x = 4; x < half->Width() - 4; ++x)
      if (TTestDriver::Pixel(Button->Handle(), {half->Left() + x, half->Top() + 3}) != GetSysColor(COLOR_BTNFACE))
        ++dots;
    return dots;
  }

  TZezSpinButton* Button = nullptr;
  TZezSpinButton* Other = nullptr;
};

// The marked half shows a dotted mark while the button has the focus; Down
// moves the mark (and clicks), losing the focus takes it away.
TEST_F(SpinButtonFocusMarkTest, TheMarkedHalfShowsTheFocus) {
  int downs = 0;
  Button->OnDownClick = [&](TObject*) { ++downs; };
  Other->SetFocus();
  Driver.RunUntilIdle();
  EXPECT_EQ(MarkDots(Button->UpButton()), 0);
  Button->SetFocus();
  Driver.RunUntilIdle();
  EXPECT_GT(MarkDots(Button->UpButton()), 2);
  EXPECT_EQ(MarkDots(Button->DownButton()), 0);
  Driver.PressKey(VK_DOWN);
  Driver.RunUntilIdle();
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(Button->FocusedButton(), Button->DownButton());
  EXPECT_EQ(MarkDots(Button->UpButton()), 0);
  EXPECT_GT(MarkDots(Button->DownButton()), 2);
  Other->SetFocus();
  Driver.RunUntilIdle();
  EXPECT_EQ(MarkDots(Button->DownButton()), 0);
}

}  // namespace

namespace {

// Bounds set while loading are taken as they come; loading's end lays the
// halves out and widens the button to its minimum.
TEST_F(ControlTest, LoadingEndsWithTheHalvesLaidOut) {
  auto* button = Add<TZezSpinButton>({0, 0, 15, 25});
  button->BeginLoading();
  button->SetBounds(0, 0, 6, 30);
  EXPECT_EQ(button->Width(), 6);
  EXPECT_EQ(button->UpButton()->Height(), 12);  // still the layout of 15 x 25
  button->EndLoading();
  EXPECT_EQ(button->Width(), 15);
  EXPECT_EQ(button->UpButton()->BoundsRect(), (TRect{0, 0, 15, 15}));
  EXPECT_EQ(button->DownButton()->BoundsRect(), (TRect{0, 14, 15, 30}));
}

}  // namespace

namespace {

// The halves reach the steps through the button-click operations; the keys
// step directly, so an override sees the mouse steps only.
TEST_F(SpinButtonFixture, KeySteppingPassesByTheButtonClicks) {
  Counting->SetFocus();
  Driver.RunUntilIdle();
  for (UINT key : {VK_UP, VK_PRIOR}) Driver.PressKey(key);
  Driver.RunUntilIdle();
  EXPECT_EQ(Counting->Text(), u"2");
  EXPECT_EQ(Counting->Ups, 0);
}

// A click that brings the focus leaves the text unselected unless nothing can
// be typed; the keyboard's focus always selects it.
TEST_F(SpinButtonFixture, AClickSelectsAllOnEntryOnlyWhenTheEditorIsDisabled) {
  for (bool editorEnabled : {true, false}) {
    Counting->SetText(u"42");
    Counting->SetEditorEnabled(editorEnabled);
    Edit->SetFocus();
    Driver.RunUntilIdle();
    Counting->SetSelLength(0);
    Driver.AdvanceClock(1000);  // two clicks, not a double-click
    Driver.Click(At(Counting, {4, 6}));
    Driver.RunUntilIdle();
    ASSERT_TRUE(Counting->Focused()) << editorEnabled;
    EXPECT_EQ(Counting->SelLength(), editorEnabled ? 0 : 2) << editorEnabled;
  }
}

}  // namespace
