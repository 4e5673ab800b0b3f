/*
 * Checks how the edit's button is painted by reading single pixels or the whole window back after
 * the pending messages have run. The tests change colours, flatness, caption, glyph or mouse
 * position through the edit or its button host and then look at the result. The host wraps an
 * inner speed button, which holds the flat and hot states. Pixel positions are relative to the
 * host's window.
 */
#include "controls/tests/editbutton/edit_btn_fixture.h"
#include "platform/system/platform_profile.h"

namespace {

class SpeedButtonFaceTest : public EditBtnFixture<TZezEditBtn> {
 protected:
  // Painting waits in the message queue, so the queue is emptied first; otherwise the pixel could
  // still show the face from before the change.
  COLORREF ButtonPixel(TPoint p) {
    Driver.RunUntilIdle();
    return TTestDriver::Pixel(Edit->Button()->Handle(), p);
  }
  TZezEditButton* Host() { return Edit->Button(); }
  static COLORREF Sys(int32_t index) { return GetSysColor(index); }
};

// Down wins over hot, and hot over normal. The values are in blue, green, red order, so 0x0000FF
// is red.
TEST_F(SpeedButtonFaceTest, TheColouredFaceFollowsHotAndDown) {
  Host()->SetButtonColor(0x00FF00);
  Host()->SetButtonColorHot(0x0000FF);
  Host()->SetButtonColorDown(0xFF0000);
  EXPECT_EQ(ButtonPixel({1, 1}), 0x00FF00u) << "normal";
  Driver.MouseMove(ButtonCentre());
  EXPECT_EQ(ButtonPixel({1, 1}), 0x0000FFu) << "hot";
  Driver.MouseDown(ButtonCentre());
  EXPECT_EQ(ButtonPixel({1, 1}), 0xFF0000u) << "down";
  Driver.MouseUp(ButtonCentre());
  Driver.MouseMove({3, 3});
  EXPECT_EQ(ButtonPixel({1, 1}), 0x00FF00u) << "left again";
}

TEST_F(SpeedButtonFaceTest, AButtonColourMakesTheSpeedButtonFlatForGood) {
  TSpeedButton* speed = Host()->Button();
  EXPECT_FALSE(speed->Flat());
  Host()->SetButtonColor(clYellow);
  // Called only to let the pending messages run; the colour it returns does not matter.
  ButtonPixel({0, 0});
  EXPECT_TRUE(speed->Flat());
  Host()->SetButtonColor(clNone);
  ButtonPixel({0, 0});
  EXPECT_TRUE(speed->Flat());
}

TEST_F(SpeedButtonFaceTest, ClassicSoftAndColouredFacesDiffer) {
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  // Classic push frame: the face inside, a frame around it.
  EXPECT_EQ(ButtonPixel({8, 8}), face);
  EXPECT_NE(ButtonPixel({0, 0}), face);
  // Soft flat edge: one raised ring, shadow at the bottom right; the face
  // is not filled, so the host's colour shows inside.
  Edit->Button()->SetFlat(true);
  EXPECT_TRUE(Host()->Button()->Flat());
  EXPECT_EQ(ButtonPixel({Host()->Width() - 1, Host()->Height() - 1}), Sys(COLOR_BTNSHADOW));
  EXPECT_EQ(ButtonPixel({1, 1}), ColorToRGB(Host()->Color()));
  EXPECT_NE(ButtonPixel({0, 0}), ColorToRGB(Host()->Color()));
}

TEST_F(SpeedButtonFaceTest, TheCaptionIsDrawnBlackInTheMiddle) {
  Host()->SetButtonColor(clWhite);
  Edit->SetButtonCaption(u"H");
  EXPECT_EQ(Edit->ButtonCaption(), u"H");
  Driver.RunUntilIdle();
  int32_t w = Host()->Width(), h = Host()->Height();
  // Starts inside out, so the first black pixel sets all four sides. If none is found, Right stays
  // at -1 and the assertion below stops the test.
  TRect ink{w, h, -1, -1};
  for (int32_t x = 0; x < w; ++x)
    for (int32_t y = 0; y < h; ++y)
      if (TTestDriver::Pixel(Host()->Handle(), {x, y}) == 0) {
        ink.Left = std::min(ink.Left, x), ink.Right = std::max(ink.Right, x);
        ink.Top = std::min(ink.Top, y), ink.Bottom = std::max(ink.Bottom, y);
      }
  ASSERT_GE(ink.Right, 0) << "black ink";
  // For centred ink the first and last columns add up to w - 1: in a width of 18, columns 5 to 12
  // give 17. A sum off by 2 means one pixel off centre.
  EXPECT_NEAR(ink.Left + ink.Right, w - 1, 2) << "centred across";
  EXPECT_NEAR(ink.Top + ink.Bottom, h - 1, 3) << "centred up and down";
}

}  // namespace

namespace {

TEST_F(SpeedButtonFaceTest, TheGlyphIsCentredAndItsCornerColourIsTransparent) {
  TBitmap glyph(6, 6);
  glyph.Canvas()->Brush()->SetColor(clLime);
  glyph.Canvas()->FillRect({0, 0, 6, 6});
  glyph.Canvas()->Brush()->SetColor(clRed);
  // FillRect leaves out the right and bottom edges, so red covers 1 to 4 and a lime ring one pixel
  // wide remains. The ring includes the corner whose colour is taken as transparent.
  glyph.Canvas()->FillRect({1, 1, 5, 5});
  Host()->SetButtonColor(clWhite);
  Edit->SetGlyph(&glyph);
  int32_t x = (Host()->Width() - 6) / 2, y = (Host()->Height() - 6) / 2;
  EXPECT_EQ(ButtonPixel({x + 1, y + 1}), 0x0000FFu);
  EXPECT_EQ(ButtonPixel({x + 4, y + 4}), 0x0000FFu);
  EXPECT_EQ(ButtonPixel({x, y}), 0xFFFFFFu) << "the lime ring is transparent";
  EXPECT_EQ(ButtonPixel({x + 5, y + 1}), 0xFFFFFFu);
}

TEST_F(SpeedButtonFaceTest, TheMouseOverTheButtonMakesItHot) {
  TDazSpeedButton* speed = Host()->Button();
  EXPECT_FALSE(speed->Hot());
  Driver.MouseMove(ButtonCentre());
  Driver.RunUntilIdle();
  EXPECT_TRUE(speed->Hot());
  Driver.MouseMove(At(Other));
  Driver.RunUntilIdle();
  EXPECT_FALSE(speed->Hot());
}

}  // namespace

namespace {

// The themed face needs both the edit's IsWinXP and the platform's visual styles. Each is missing
// once, and both times the classic face must appear.
TEST_F(SpeedButtonFaceTest, WithVisualStylesOnTheThemedPushButtonIsDrawn) {
  int32_t w = 0, h = 0;
  Edit->SetIsWinXP(true);
  Host()->Invalidate();
  Driver.RunUntilIdle();
  auto classic = TTestDriver::Pixels(Host()->Handle(), w, h);
  PlatformProfile().VisualStyles = true;
  Host()->Invalidate();
  Driver.RunUntilIdle();
  auto themed = TTestDriver::Pixels(Host()->Handle(), w, h);
  EXPECT_NE(themed, classic);
  Edit->SetIsWinXP(false);
  Host()->Invalidate();
  Driver.RunUntilIdle();
  EXPECT_EQ(TTestDriver::Pixels(Host()->Handle(), w, h), classic) << "without IsWinXP the classic face";
  // The profile is shared beyond this test, so visual styles left on would change the faces later
  // tests see.
  ResetPlatformProfile();
}

}  // namespace
