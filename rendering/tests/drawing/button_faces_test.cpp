/*
 * Checks the button face routines by drawing on a bitmap and examining it in two ways. Faces
 * coloured by tones are probed at single pixels, inside and just outside their expected edges.
 * Classic, flat and visual-style faces are compared as whole bitmaps with a reference drawn by
 * direct system calls, which pins down the rectangle, part and state at once.
 */
#include "platform/graphics/frame_controls.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/themes/visual_styles.h"
#include "rendering/drawing/button_faces.h"
#include "rendering/tests/drawing/drawing_test_support.h"

namespace {

// The brush colours all differ, so one pixel tells which tone was used. Foreground is left at
// clNone.
TColorTones Tones() {
  TColorTones tones;
  tones.Background = {RGB(200, 0, 0), RGB(1, 1, 1), RGB(0, 0, 90)};
  tones.Hover = {RGB(0, 200, 0), RGB(2, 2, 2), RGB(0, 0, 91)};
  tones.Selected = {RGB(0, 0, 200), RGB(3, 3, 3), RGB(0, 0, 92)};
  tones.Disabled = {RGB(90, 90, 90), RGB(4, 4, 4), RGB(0, 0, 93)};
  return tones;
}

class ButtonFacesTest : public DrawingTest {
 protected:
  void TearDown() override {
    // A test may switch visual styles on in the shared profile; the reset keeps that from reaching
    // the next test.
    ResetPlatformProfile();
    ResetVisualStyleState();
  }
  // Whether the bitmap equals another drawn by `reference`.
  template <typename Draw>
  bool SameAs(Draw reference) {
    // The reference starts on a fresh surface, so the tested bitmap has to be cleared between
    // comparisons, or earlier faces would remain in it.
    TDrawingSurface other;
    reference(other.Canvas());
    return TDrawingSurface::SameAs(other);
  }
};

TEST_F(ButtonFacesTest, ToneFacesTakeTheToneOfTheirState) {
  const TColorTones tones = Tones();
  // Indexed by state, so the order has to follow the values from bfsNormal to bfsDisabled.
  const TColor brushes[] = {tones.Background.BrushColor, tones.Hover.BrushColor, tones.Selected.BrushColor,
                            tones.Disabled.BrushColor};
  for (uint8_t state = bfsNormal; state <= bfsDisabled; ++state) {
    Clear(60, 40);
    DrawPlainButtonFace(Canvas(), nullptr, {10, 10, 30, 20}, bfkTones, state, tones);
    EXPECT_EQ(Pixel(20, 15), brushes[state]) << int(state);
    EXPECT_NE(Pixel(10, 10), brushes[state]) << int(state);  // the border tone
    // Column 9 lies one pixel left of the rectangle and must stay untouched.
    EXPECT_EQ(Pixel(9, 10), clWhite);

    Clear(60, 40);
    DrawComboArrowButton(Canvas(), nullptr, {0, 0, 50, 20}, bfkTones, state, tones);
    // The face spans 34 .. 48 (17 pixels moved 2 left, 3 taken off the left).
    EXPECT_EQ(Pixel(36, 3), brushes[state]) << int(state);
    EXPECT_EQ(Pixel(47, 3), brushes[state]) << int(state);
    EXPECT_EQ(Pixel(33, 3), clWhite);
    EXPECT_EQ(Pixel(48, 3), clWhite);
    // On the combo button just the brush follows the state; the border and the arrow are expected
    // in the Background tone throughout.
    EXPECT_EQ(Pixel(35, 3), tones.Background.BorderColor);
    EXPECT_EQ(Pixel(42, 9), tones.Background.TextColor);  // the arrow
  }
}

TEST_F(ButtonFacesTest, ToneSpinButtonsAreTwoHalvesWithBlackArrows) {
  DrawUpDownButtons(Canvas(), nullptr, {0, 1, 40, 21}, bfkTones, bfsHot, Tones());
  // 15 pixels at the right moved one pixel left and up: 24 .. 38, rows 0 .. 19.
  const TColor hover = Tones().Hover.BrushColor;
  EXPECT_EQ(Pixel(25, 1), hover);
  EXPECT_EQ(Pixel(25, 12), hover);
  EXPECT_EQ(Pixel(25, 10), clWhite);  // between the halves
  EXPECT_EQ(Pixel(39, 5), clWhite);
  // The hover tone's text colour is RGB(0, 0, 91), so black here shows that the arrows do not take
  // it.
  EXPECT_EQ(Pixel(31, 4), clBlack);   // upper arrow
  EXPECT_EQ(Pixel(31, 12), clBlack);  // lower arrow
}

TEST_F(ButtonFacesTest, ClassicAndFlatFacesAreFrameControlsInTheirArea) {
  const TRect rect{0, 0, 50, 22};
  for (uint8_t kind : {bfkClassic, bfkFlat}) {
    const uint32_t flat = kind == bfkFlat ? uint32_t(DFCS_FLAT) : 0u;
    Clear(60, 40);
    DrawComboArrowButton(Canvas(), nullptr, rect, kind, bfsDisabled, {});
    EXPECT_TRUE(SameAs([&](TCanvas* c) {
      // The rightmost 17 pixels, 33 to 50, move 2 left to 31 to 48, and a row is dropped at top
      // and bottom, so 0 to 22 becomes 1 to 21.
      TRect area{31, 1, 48, 21};
      DrawFrameControl(c->Handle(), &area, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | DFCS_INACTIVE | flat);
    })) << int(kind);
    Clear(60, 40);
    DrawPlainButtonFace(Canvas(), nullptr, rect, kind, bfsDown, {});
    EXPECT_TRUE(SameAs([&](TCanvas* c) {
      TRect area = rect;
      DrawFrameControl(c->Handle(), &area, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED | flat);
    })) << int(kind);
    Clear(60, 40);
    DrawUpDownButtons(Canvas(), nullptr, rect, kind, bfsNormal, {});
    EXPECT_TRUE(SameAs([&](TCanvas* c) {
      // The rightmost 15 pixels move one left and up, giving columns 34 to 49 and rows -1 to 21.
      // The upper half takes 11 rows and ends before row 10, which stays free; the lower half
      // starts at 11.
      TRect up{34, -1, 49, 10}, down{34, 11, 49, 21};
      DrawFrameControl(c->Handle(), &up, DFC_SCROLL, DFCS_SCROLLUP | flat);
      DrawFrameControl(c->Handle(), &down, DFC_SCROLL, DFCS_SCROLLDOWN | flat);
    })) << int(kind);
  }
}

TEST_F(ButtonFacesTest, VisualStyleFacesAreTheStylesParts) {
  PlatformProfile().VisualStyles = true;
  const TRect rect{0, 0, 50, 22};
  DrawPlainButtonFace(Canvas(), nullptr, rect, bfkVisualStyle, bfsHot, {});
  // Without this check, two blank bitmaps would compare equal and the test would pass with nothing
  // drawn.
  EXPECT_GT(InkIn(rect), 0);
  EXPECT_TRUE(SameAs([&](TCanvas* c) {
    HTHEME theme = OpenThemeData(nullptr, u"button");
    DrawThemeBackground(theme, c->Handle(), 1, 2, &rect, nullptr);
    CloseThemeData(theme);
  }));
  Clear(60, 40);
  DrawUpDownButtons(Canvas(), nullptr, rect, bfkVisualStyle, bfsDisabled, {});
  EXPECT_TRUE(SameAs([&](TCanvas* c) {
    HTHEME theme = OpenThemeData(nullptr, u"spin");
    // Here the halves meet: the lower one starts at row 10, where the classic pair leaves a gap.
    const TRect up{34, -1, 49, 10}, down{34, 10, 49, 21};
    DrawThemeBackground(theme, c->Handle(), 1, 4, &up, nullptr);
    DrawThemeBackground(theme, c->Handle(), 2, 4, &down, nullptr);
    CloseThemeData(theme);
  }));
}

TEST_F(ButtonFacesTest, UnknownKindsDrawNothing) {
  DrawComboArrowButton(Canvas(), nullptr, {0, 0, 50, 20}, 4, bfsNormal, Tones());
  DrawPlainButtonFace(Canvas(), nullptr, {0, 0, 50, 20}, 9, bfsNormal, Tones());
  DrawUpDownButtons(Canvas(), nullptr, {0, 0, 50, 20}, 200, bfsNormal, Tones());
  // One check serves the three calls, since ink left by an earlier call would still be there. An
  // unknown kind must not fall back to some default face.
  EXPECT_EQ(InkIn({0, 0, 60, 40}), 0);
}

}  // namespace
