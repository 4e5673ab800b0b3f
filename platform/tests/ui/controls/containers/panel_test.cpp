/*
 * Checks how panels, group boxes and images lay out and paint themselves, by reading back pixels
 * and rectangles. The tests that need a window place controls on the fixture's form with Add, set
 * their properties, call ShowForm and only then sample pixels in the coordinates of the window
 * they read. Pixel values are COLORREFs, with red in the lowest byte, so yellow reads 0x00FFFF and
 * red 0x0000FF. The DestRect test needs no form, since it compares computed rectangles alone.
 */
#include <gtest/gtest.h>

#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/containers/group_box.h"
#include "platform/ui/controls/display/image.h"
#include "platform/ui/controls/containers/panel.h"

namespace {

COLORREF Sys(int32_t index) { return GetSysColor(index); }

}  // namespace

TEST_F(ControlTest, PanelDrawsOuterBevelBorderAndInnerBevelAndAlignsChildrenInside) {
  // The panel is 100 by 60. From each edge inwards come the outer bevel (pixels 0 and 1), the
  // border (2 to 4) and the inner bevel (5 and 6), so the client area starts at 7 and ends at 100
  // - 7 = 93 and 60 - 7 = 53.
  auto* panel = Add<TPanel>({10, 10, 110, 70});
  panel->SetBevelOuter(bvRaised);
  panel->SetBevelInner(bvLowered);
  panel->SetBevelWidth(2);
  panel->SetBorderWidth(3);
  panel->SetColor(clYellow);
  auto* child = new TPanel(Form);
  child->SetParent(panel);
  child->SetAlign(alClient);
  ShowForm();
  EXPECT_EQ(child->BoundsRect(), (TRect{7, 7, 93, 53})) << "bevels 2 + 2 and border 3 inset the client area";
  // The child fills the client area, so it has to be hidden before the panel's own face can be
  // sampled at {50, 30}.
  child->SetVisible(false);
  Driver.RunUntilIdle();
  HWND h = panel->Handle();
  // Points are relative to the panel's window. The two corner cases fix who paints last where
  // light and dark edges meet: the shadow wins at {99, 0} and at {0, 59}.
  struct Case {
    const char* what;
    TPoint at;
    COLORREF colour;
  } cases[] = {
      {"outer ring, top left", {0, 0}, Sys(COLOR_BTNHIGHLIGHT)},
      {"outer second ring", {1, 1}, Sys(COLOR_BTNHIGHLIGHT)},
      {"outer right owns the top right corner", {99, 0}, Sys(COLOR_BTNSHADOW)},
      {"outer bottom owns the bottom left corner", {0, 59}, Sys(COLOR_BTNSHADOW)},
      {"border in the panel colour", {3, 30}, 0x00FFFF},
      {"inner lowered ring, top", {5, 5}, Sys(COLOR_BTNSHADOW)},
      {"inner lowered ring, bottom right", {94, 54}, Sys(COLOR_BTNHIGHLIGHT)},
      {"face", {50, 30}, 0x00FFFF},
  };
  for (const Case& c : cases) EXPECT_EQ(TTestDriver::Pixel(h, c.at), c.colour) << c.what;
}

TEST_F(ControlTest, PanelCaptionFollowsItsAlignment) {
  const TAlignment alignments[] = {taLeftJustify, taCenter, taRightJustify};
  TPanel* panels[3];
  for (int i = 0; i < 3; ++i) {
    panels[i] = Add<TPanel>({10, 10 + 40 * i, 310, 40 + 40 * i});
    panels[i]->SetCaption(u"Caption");
    panels[i]->SetAlignment(alignments[i]);
  }
  ShowForm();
  // Finds the first and last columns that hold a pure black pixel, which is taken as caption text.
  // The top and bottom two rows are left out to keep clear of the bevel. The break ends only the
  // scan of one column, so last keeps moving right; both stay -1 when no black is found.
  auto inkColumns = [](TPanel* panel, int32_t& first, int32_t& last) {
    first = last = -1;
    for (int32_t x = 0; x < panel->Width(); ++x)
      for (int32_t y = 2; y < panel->Height() - 2; ++y)
        if (TTestDriver::Pixel(panel->Handle(), {x, y}) == 0) {
          if (first < 0) first = x;
          last = x;
          break;
        }
  };
  int32_t first[3], last[3];
  for (int i = 0; i < 3; ++i) inkColumns(panels[i], first[i], last[i]);
  EXPECT_LT(first[0], 10);
  // The panels are 300 wide, so a centred caption has its middle near 150; the tolerance of 4
  // allows for uneven glyph edges.
  EXPECT_NEAR((first[1] + last[1]) / 2, 150, 4);
  EXPECT_GT(last[2], 290);
}

TEST_F(ControlTest, GroupBoxFramesItsChildrenAndItsAcceleratorEntersTheGroup) {
  auto* outside = Add<TLoggingControl>({250, 10, 300, 30}, "outside");
  auto* group = Add<TGroupBox>({10, 10, 210, 110});
  group->SetCaption(u"&Options");
  auto* inner = new TLoggingControl(Form, "inner");
  inner->SetParent(group);
  inner->SetAlign(alTop);
  ShowForm();
  EXPECT_GT(inner->Top(), 10) << "children sit below the caption";
  int32_t frameTop = inner->Top() / 2;
  bool etched = false;
  // Column 2 lies near the left edge, and the scan stops above the first child. The exact row of
  // the frame depends on the caption's height, so any shadow row directly over a highlight row
  // will do.
  for (int32_t y = 0; y < inner->Top(); ++y)
    if (TTestDriver::Pixel(group->Handle(), {2, y}) == Sys(COLOR_BTNSHADOW) &&
        TTestDriver::Pixel(group->Handle(), {2, y + 1}) == Sys(COLOR_BTNHIGHLIGHT))
      etched = true;
  EXPECT_TRUE(etched) << "an etched line (shadow over highlight) near row " << frameTop;
  // Focus starts outside the group, so finding it on inner afterwards shows that Alt+O moved it
  // there.
  outside->SetFocus();
  Driver.PressKey('O', {ssAlt});
  Driver.RunUntilIdle();
  EXPECT_TRUE(inner->Focused());
}

TEST(ImageTest, DestRectStretchesKeepsProportionsAndCentres) {
  TTestDriver driver;
  TImage image(nullptr);
  image.SetBounds(0, 0, 100, 50);
  TBitmap bitmap(40, 40);
  image.Picture()->SetGraphic(&bitmap);
  // The image is 100 by 50 and the picture 40 by 40. Centring gives (100 - 40) / 2 = 30 and (50 -
  // 40) / 2 = 5. A proportional stretch takes the smaller factor, 50 / 40 = 1.25, hence 50 by 50,
  // and centred it starts at 25. Proportional without stretch does not enlarge.
  struct Case {
    bool stretch, proportional, centre;
    TRect expected;
  } cases[] = {
      {false, false, false, {0, 0, 40, 40}},  {false, false, true, {30, 5, 70, 45}},
      {true, false, false, {0, 0, 100, 50}},  {true, true, false, {0, 0, 50, 50}},
      {true, true, true, {25, 0, 75, 50}},    {false, true, false, {0, 0, 40, 40}},
  };
  for (const Case& c : cases) {
    image.SetStretch(c.stretch);
    image.SetProportional(c.proportional);
    image.SetCenter(c.centre);
    EXPECT_EQ(image.DestRect(), c.expected) << c.stretch << c.proportional << c.centre;
  }
  // Proportional is still on from the last case. The height decides the factor, 50 / 200 = 0.25,
  // so the width becomes 20 * 0.25 = 5.
  TBitmap tall(20, 200);
  image.Picture()->SetGraphic(&tall);
  image.SetStretch(false);
  image.SetCenter(false);
  EXPECT_EQ(image.DestRect(), (TRect{0, 0, 5, 50})) << "proportional shrinks a picture too large";
}

TEST_F(ControlTest, ImageAutoSizesAndDrawsTransparently) {
  Form->SetColor(clWhite);
  auto* image = Add<TImage>({10, 10, 110, 110});
  image->SetAutoSize(true);
  TBitmap bitmap(4, 4);
  bitmap.Canvas()->Brush()->SetColor(clLime);
  bitmap.Canvas()->FillRect({0, 0, 4, 4});
  // The one red pixel stays visible while the lime around it, corners included, is to drop out.
  // With the image at {10, 10} it lands on the form at {11, 11}.
  bitmap.Canvas()->SetPixels(1, 1, clRed);
  image->Picture()->SetGraphic(&bitmap);
  EXPECT_EQ(image->Width(), 4);
  EXPECT_EQ(image->Height(), 4);
  image->SetTransparent(true);
  ShowForm();
  EXPECT_EQ(TTestDriver::Pixel(Form->Handle(), {11, 11}), COLORREF(0x0000FF));
  EXPECT_EQ(TTestDriver::Pixel(Form->Handle(), {10, 10}), COLORREF(0xFFFFFF)) << "the lime corner colour is transparent";
}
