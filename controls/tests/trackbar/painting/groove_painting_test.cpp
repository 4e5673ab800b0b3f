// The background, the parent's background behind a transparent bar, the
// groove with its completed part and border, and the focus rectangle.
#include "controls/dropdown/appearance/color_mixing.h"
#include "controls/tests/trackbar/painting/painting_fixture.h"

namespace {

using namespace trackbar;

// Paints the bar and samples its background, groove and focus rectangle pixel by pixel. Groove
// samples are taken relative to GetSliderRect, and many tests first move the thumb so that it does
// not cover them. Colours that must not appear are often set as well, so a wrong choice between
// enabled and disabled or first and second colour shows up as a wrong pixel. As painting happens
// only in Paint, settings come before it and reads after it.
constexpr TColor kGrooveBorder = 0xC29674;

using GroovePainting = TrackBarPaintingFixture;

TEST_F(GroovePainting, TheDefaultGrooveIsSunkenInTheBorderColourAndItsTenPercentBlend) {
  Paint();
  const TRect s = Bar->GetSliderRect();
  // The groove is only two rows high, so the frame is all there is of it: row 13 in the border
  // colour and row 14 in the light one.
  ASSERT_EQ(s, (TRect{3, 13, 203, 15}));
  // BlendColor takes the given percentage of its first colour, so this is 10 percent border colour
  // and 90 percent white.
  const TColor light = BlendColor(kGrooveBorder, clWhite, 10);
  // Away from the thumb at the start.
  for (int32_t x : {20, 50, s.Right - 4}) {
    EXPECT_EQ(At(x, s.Top), kGrooveBorder) << x;
    EXPECT_EQ(At(x + 1, s.Top + 1), light) << x;
  }
  EXPECT_EQ(At(s.Right - 1, s.Top), light) << "the inner right edge";
  // Right is exclusive, so column 203 already belongs to the background.
  EXPECT_EQ(At(s.Right, s.Top), kFormColor);
}

TEST_F(GroovePainting, TheCompletedPartRunsFromTheStartToTheThumbsMiddle) {
  MakeYearSlider();
  Bar->Slider()->SetColorCompleted(kRed);
  const TRect s = Bar->GetSliderRect();
  // The frame takes two rows at the top and two at the bottom of this 5-pixel groove, which leaves
  // just this one for the fill.
  const int32_t row = s.Top + 2;  // inside the frame
  struct Case {
    int32_t Position;
    bool StartCompleted, EndCompleted;
  } cases[] = {{0, false, false}, {25, true, false}, {50, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Position);
    Bar->SetPosition(c.Position);
    Paint();
    const TRect thumb = Bar->ThumbRect();
    // The boundary follows the middle of the thumb, not its edges, so it is computed from the
    // thumb's left side and half its width.
    const int32_t middle = thumb.Left + Bar->Thumb()->Width() / 2;
    // Comparing two truth values checks both directions: red has to be there when the part is
    // completed and absent when it is not.
    EXPECT_EQ(At(s.Left + 4, row) == kRed, c.StartCompleted);
    EXPECT_EQ(At(s.Right - 20, row) == kRed, c.EndCompleted);
    // Only the middle position has groove on both sides of the thumb, so the exact boundary is
    // tested there.
    if (c.Position == 25) {
      EXPECT_EQ(At(middle - 6, row), kRed);
      EXPECT_NE(At(middle + 6, row), kRed);
    }
  }
}

// Upright, values grow from the bottom to the top, so the completed part is the stretch under the
// thumb.
TEST_F(GroovePainting, UprightTheCompletedPartLiesBelowTheThumb) {
  Bar->SetOrientation(trVertical);
  Bar->SetBounds(10, 10, 40, 200);
  Bar->Slider()->SetSize(5);
  Bar->Slider()->SetColorCompleted(kRed);
  Bar->SetPosition(5);
  Paint();
  const TRect s = Bar->GetSliderRect(), thumb = Bar->ThumbRect();
  // Third of five columns, the only one between the frame's two left and two right columns.
  const int32_t column = s.Left + 2;
  EXPECT_EQ(At(column, thumb.Bottom + 10), kRed);
  EXPECT_NE(At(column, thumb.Top - 10), kRed);
}

// At 25 of 50 the left sample is in the completed part and the right one in the rest. The enabled
// completed colour is red and its disabled one green, so the first check fails if the enabled
// colour is used.
TEST_F(GroovePainting, ADisabledGrooveUsesTheDisabledColours) {
  MakeYearSlider();
  Bar->Slider()->SetColorCompleted(kRed);
  Bar->Slider()->SetColorCompletedDisabled(kGreen);
  Bar->Slider()->SetColorDisabled(kBlue);
  Bar->Slider()->SetColorDisabledTo(kBlue);
  Bar->Slider()->SetBorderColorDisabled(kRed);
  Bar->SetPosition(25);
  Bar->SetEnabled(false);
  Paint();
  const TRect s = Bar->GetSliderRect();
  EXPECT_EQ(At(s.Left + 4, s.Top + 2), kGreen);
  EXPECT_EQ(At(s.Right - 4, s.Top + 2), kBlue);
  EXPECT_EQ(At(s.Left + 4, s.Top), kRed);
  // The frame's lower edge is again a 10 percent blend, now made from the disabled border colour.
  EXPECT_EQ(At(s.Left + 4, s.Bottom - 1), BlendColor(kRed, clWhite, 10));
}

TEST_F(GroovePainting, TheBorderFollowsRoundedAndThreeD) {
  struct Case {
    bool Rounded, Border3D;
    TColor Corner, InnerBottom;  // at (Left, Top) and (middle, Bottom - 1)
  } cases[] = {
      {false, false, kGrooveBorder, kGrooveBorder},
      {false, true, kGrooveBorder, BlendColor(kGrooveBorder, clWhite, 10)},
      {true, false, TColor(kFormColor), kGrooveBorder},
      {true, true, TColor(kFormColor), kGrooveBorder},
  };
  // Nine rows leave space for an inner ring at Top + 1 and a plain fill at Top + 4, which the last
  // check compares.
  Bar->Slider()->SetSize(9);
  Bar->SetPosition(8);  // the thumb away from the samples
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rounded " << c.Rounded << ", 3D " << c.Border3D);
    Bar->Slider()->SetRounded(c.Rounded);
    Bar->Slider()->SetBorder3D(c.Border3D);
    Paint();
    const TRect s = Bar->GetSliderRect();
    EXPECT_EQ(At(s.Left, s.Top), c.Corner);
    EXPECT_EQ(At(50, s.Bottom - 1), c.InnerBottom);
    if (c.Rounded) {
      // Without 3D the row under the border has to equal the groove's own middle row, so the test
      // does not need to know the fill colour.
      EXPECT_EQ(At(50, s.Top + 1), c.Border3D ? COLORREF(clWhite) : COLORREF(At(50, s.Top + 4)))
          << "the white inner ring comes with 3D";
    }
  }
}

// Either colour alone fills the background solid, and both together make a gradient from left to
// right. The disabled row keeps red and blue as its enabled colours, but only the green disabled
// pair may show.
TEST_F(GroovePainting, AnOpaqueBackgroundTakesItsColoursAndBorder) {
  struct Case {
    const char* Name;
    bool Enabled;
    TColor Color, ColorTo;
    TColor Left, Right;
  } cases[] = {
      {"solid", true, kRed, clNone, kRed, kRed},
      {"the other colour alone", true, clNone, kBlue, kBlue, kBlue},
      {"gradient", true, kRed, kBlue, kRed, BlendColor(kBlue, kRed, 99)},
      {"disabled", false, kRed, kBlue, kGreen, kGreen},
  };
  // A transparent bar shows its parent instead, so none of these colours would be visible without
  // this.
  Bar->SetTransparent(false);
  Bar->SetColorDisabled(kGreen);
  Bar->SetColorDisabledTo(kGreen);
  Bar->SetBorderColor(kBlue);
  Bar->SetBorderColorDisabled(kRed);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Bar->SetEnabled(c.Enabled);
    Bar->SetColor(c.Color);
    Bar->SetColorTo(c.ColorTo);
    Paint();
    EXPECT_EQ(At(1, 5), c.Left);
    // Column 203 is just inside the right border, almost at the end of the gradient, so 99 percent
    // of the second colour is expected.
    EXPECT_TRUE(Near(At(203, 5), c.Right, 8)) << std::hex << At(203, 5);
    EXPECT_EQ(At(0, 5), c.Enabled ? kBlue : kRed) << "the border";
    EXPECT_EQ(At(205, 20), c.Enabled ? kBlue : kRed);
  }
}

TEST_F(GroovePainting, AGrooveWithOnlyItsSecondColourIsFilledWithIt) {
  // The second colour set alone fills the groove solid, as the background's does.
  Bar->Slider()->SetColor(clNone);
  Bar->Slider()->SetColorTo(kBlue);
  Bar->Slider()->SetSize(9);
  Bar->SetPosition(8);  // the thumb away from the samples
  Paint();
  const TRect s = Bar->GetSliderRect();
  // Top + 2 and Bottom - 3 are the first and last rows inside the two-pixel frame, so a fill that
  // misses an edge is noticed.
  for (int32_t x : {s.Left + 4, 50, 100})
    for (int32_t y : {s.Top + 2, s.Bottom - 3}) EXPECT_EQ(At(x, y), COLORREF(kBlue)) << x << "," << y;
}

// A graphic control on the form that paints itself red.
class TRedPatch : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  // A graphic control has no window of its own and is painted by its parent, so the patch is part
  // of what a transparent bar has to fetch from the form.
  void Paint() override {
    Canvas()->Brush()->SetColor(clRed);
    Canvas()->FillRect(ClientRect());
  }
};

// The bar sits at (10, 10), so the patch's columns 100 to 139 become 90 to 129. The samples on
// both sides of each edge, 89 and 90, 129 and 130, catch an offset that is wrong by one pixel.
TEST_F(GroovePainting, ATransparentBarShowsItsParentAndWhatThatPaints) {
  // The patch at (100, 0) of the form lies at (90, -10) of the bar.
  Add<TRedPatch>({100, 0, 140, 50});
  Paint();
  EXPECT_EQ(At(1, 2), kFormColor);
  EXPECT_EQ(At(89, 2), kFormColor);
  EXPECT_EQ(At(90, 2), COLORREF(ColorToRGB(clRed)));
  EXPECT_EQ(At(129, 2), COLORREF(ColorToRGB(clRed)));
  EXPECT_EQ(At(130, 2), kFormColor);
  Bar->SetTransparent(false);
  Bar->SetColor(kBlue);
  Paint();
  EXPECT_EQ(At(100, 2), kBlue) << "an opaque bar hides the parent";
}

TEST_F(GroovePainting, TheFocusRectangleIsDottedAlongTheEdge) {
  Bar->SetShowFocus(true);
  // Gives the focus another place to go, so the bar can be painted unfocused while the form is
  // shown.
  auto* other = Add<TLoggingControl>({300, 100, 350, 120}, "other");
  // A window can take the focus only once it is visible, so this comes before both SetFocus calls.
  ShowForm();
  other->SetFocus();
  // Paints again on every call, so each count reflects the focus and the ShowFocus setting at that
  // moment.
  auto dotsOnTopEdge = [this] {
    Paint();
    int dots = 0;
    for (int32_t x = 0; x < Bar->Width() - 1; ++x) dots += At(x, 0) == 0;
    return dots;
  };
  EXPECT_EQ(dotsOnTopEdge(), 0) << "unfocused";
  Bar->SetFocus();
  // Columns 0 to 204 are scanned, and the dots fall on the even ones: 0, 2, ... 204 makes 103.
  EXPECT_EQ(dotsOnTopEdge(), 103) << "every other pixel of the 205, both ends set";
  EXPECT_EQ(At(Bar->Width() - 1, 0) == 0 || At(Bar->Width() - 2, 0) == 0, true);
  Bar->SetShowFocus(false);
  EXPECT_EQ(dotsOnTopEdge(), 0) << "focused without ShowFocus";
}

}  // namespace
