// Style presets: what every preset resets, and the colours each one loads.
#include <tuple>

#include "controls/tests/trackbar/painting/painting_fixture.h"
#include "platform/ui/windowing/painting.h"

namespace {

using namespace trackbar;

using TrackBarStyles = TrackBarPaintingFixture;

TEST_F(TrackBarStyles, CustomResetsPicturesAndLayoutButKeepsEveryColour) {
  const auto picture = SolidPicture(24, 12, 0x00FF00);
  // The settings written here fall into two groups: pictures and layout, which the preset has to
  // put back (offset 3 to 10, button spacing 7 to 2), and colours with the gradient, which it must
  // leave alone.
  Bar->Slider()->SetPictureCompleted(picture.get());
  Bar->Slider()->SetPictureDisabled(picture.get());
  Bar->Slider()->SetPictureStretched(true);
  Bar->Slider()->SetOffset(3);
  Bar->Slider()->SetBorderColor(0x123456);
  Bar->TickMark()->SetPicture(picture.get());
  Bar->TickMark()->SetPosition(tmBoth);
  Bar->TickMark()->SetColor(0x654321);
  Bar->Thumb()->SetPictureHot(picture.get());
  Bar->Thumb()->SetShape(tsRound);
  Bar->Thumb()->SetColor(0x010203);
  Bar->Thumb()->SetColorMirrorHot(0x040506);
  Bar->Thumb()->SetGradientMirror(ggRadial);
  Bar->Buttons()->SetSpacing(7);
  Bar->Buttons()->SetColorTo(0x070809);

  Bar->SetComponentStyle(tsCustom);

  // The list also holds pictures that were not set above; the reset must leave those empty as
  // well.
  for (TGDIPPicture* p : {Bar->Slider()->Picture(), Bar->Slider()->PictureCompleted(), Bar->Slider()->PictureDisabled(),
                          Bar->Slider()->PictureCompletedDisabled(), Bar->TickMark()->Picture(),
                          Bar->TickMark()->PictureDisabled(), Bar->Thumb()->Picture(), Bar->Thumb()->PictureHot(),
                          Bar->Thumb()->PictureDown(), Bar->Thumb()->PictureDisabled()})
    EXPECT_TRUE(p->Empty());
  EXPECT_FALSE(Bar->Slider()->PictureStretched());
  EXPECT_EQ(Bar->Slider()->Offset(), 10);
  EXPECT_EQ(Bar->TickMark()->Position(), tmBottomRight);
  EXPECT_EQ(Bar->Thumb()->Shape(), tsPointer);
  EXPECT_EQ(Bar->Buttons()->Spacing(), 2);
  EXPECT_EQ(Bar->Slider()->BorderColor(), TColor(0x123456));
  EXPECT_EQ(Bar->TickMark()->Color(), TColor(0x654321));
  EXPECT_EQ(Bar->Thumb()->Color(), TColor(0x010203));
  EXPECT_EQ(Bar->Thumb()->ColorMirrorHot(), TColor(0x040506));
  // The presets with colours of their own turn this gradient to ggVertical; tsCustom does not
  // touch it.
  EXPECT_EQ(Bar->Thumb()->GradientMirror(), ggRadial);
  EXPECT_EQ(Bar->Buttons()->ColorTo(), TColor(0x070809));
}

TEST_F(TrackBarStyles, EachPresetLoadsItsColours) {
  constexpr TColor A = 0xCCF4FF, B = 0xEBFDFF;  // the hot faces of the two orange sets
  // One row per preset. The hot and down columns are checked on thumb and buttons alike, and the
  // last colour on both the groove's border and the ticks. A TColor keeps red in its lowest byte:
  // 0xCCF4FF is red FF, green F4 and blue CC, a pale orange.
  struct {
    TZUVStyle Style;
    TColor ThumbColor, ThumbMirror, ThumbBorder;
    TColor ButtonColor, ButtonMirrorTo, ButtonBorder;
    TColor ColorHot, ColorMirrorHotTo, BorderColorDown;
    TColor Slider;
  } cases[] = {
      {tsOffice2003Blue, 0xEEDBC8, 0xEDD4C0, 0xE0B99B, 0xFEECDD, 0xE2A981, 0x9C613B, A, 0x91D0FF, 0x45667B, 0xC29674},
      {tsOffice2003Silver, 0xEDD4C0, 0xEDD4C0, 0x927476, 0xEDD4C0, 0xC8B2B3, 0x927476, A, 0x91D0FF, 0x45667B, 0x927476},
      {tsOffice2003Olive, 0xCFF0EA, 0xCFF0EA, 0x8CC0B1, 0xCFF0EA, 0x8CC0B1, 0x8CC0B1, A, 0x91D0FF, 0x45667B, 0x8CC0B1},
      {tsOffice2003Classic, 0xFFFFFF, 0xFFFFFF, 0x000000, 0xFFFFFF, 0xC9D1D5, 0x000000, B, 0xA4E9FF, 0x45667B,
       0x927476},
      {tsOffice2007Luna, 0xEEDBC8, 0xEDD4C0, 0xE0B99B, 0xEEDBC8, 0xF7E1D0, 0xE0B99B, B, 0xA4E9FF, 0x45667B, 0xC29674},
      {tsOffice2007Obsidian, 0xDFDED6, 0xD7D5CE, 0xC0BCB2, 0xDFDED6, 0xE7E5E0, 0xC0BCB2, B, 0xA4E9FF, 0x45667B,
       0xC0BCB2},
      {tsWindowsXP, 0xFFFFFF, 0xB9D8DC, 0xB9D8DC, 0xFFFFFF, 0xB9D8DC, 0xB9D8DC, 0xEFD3C6, 0xEFD3C6, clHighlight,
       0x927476},
      {tsWhidbey, 0xFFFFFF, 0xDFEDF0, 0x99A8AC, 0xFFFFFF, 0xDFEDF0, 0x99A8AC, A, 0x91D0FF, 0x45667B, 0x927476},
      {tsOffice2007Silver, 0xF3F3F1, 0xEEEAE7, 0xCCCAC9, 0xF3F3F1, 0xF8F7F6, 0xCCCAC9, B, 0xA4E9FF, 0x45667B, 0xCCCAC9},
      {tsWindowsVista, 0xFFFDF9, clNone, 0xFEDF9A, 0xFFFDF9, 0xFDF0D7, 0xFEDF9A, 0xFFFDF9, clNone, 0xFEDF9A, 0xFEDF9A},
      {tsWindows7, 0xFCEBDC, clNone, 0xCEA27D, 0xFCEBDC, 0xFCDBC1, 0xCEA27D, 0xFDFBFA, clNone, 0xCEA27D, 0xCEA27D},
      {tsTerminal, clBtnFace, clNone, 0x000000, clBtnFace, clBtnFace, 0x000000, 0xC0C0C0, clNone, 0x000000, 0x000000},
      {tsOffice2010Blue, 0xFEFCF9, clNone, 0x998373, 0xFEFCF9, 0xEAD9CD, 0x998373, 0xDFF7FD, 0xDFF7FD, 0x2C78C2,
       0x998373},
      {tsOffice2010Silver, 0xFDFCFA, clNone, 0x94897F, 0xFDFCFA, 0xFDFCFA, 0x94897F, 0xDFF7FD, 0xDFF7FD, 0x2C78C2,
       0x94897F},
      {tsOffice2010Black, 0xC9C9C9, clNone, 0x262626, 0xC9C9C9, 0x808080, 0x262626, 0xDFF7FD, 0xDFF7FD, 0x2C78C2,
       0x262626},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Style);
    // A new bar for each row, so no colour left by the preset before can make a row pass.
    TDazTrackBar bar(nullptr);
    // These settings are moved away from what the presets load, so the checks below fail if a
    // preset skips them.
    bar.Thumb()->SetGradientMirror(ggRadial);
    bar.Buttons()->SetGradient(ggDiagonalForward);
    bar.TickMark()->SetColor(0x654321);
    bar.SetComponentStyle(c.Style);
    TTrackBarThumb* thumb = bar.Thumb();
    TTrackBarButtons* buttons = bar.Buttons();
    // System colours are compared as constants: the tsTerminal row expects clBtnFace itself and
    // not the shade it stands for at the moment, so a preset has to store it unresolved.
    EXPECT_EQ(thumb->Color(), c.ThumbColor);
    EXPECT_EQ(thumb->ColorMirror(), c.ThumbMirror);
    EXPECT_EQ(thumb->BorderColor(), c.ThumbBorder);
    EXPECT_EQ(buttons->Color(), c.ButtonColor);
    EXPECT_EQ(buttons->ColorMirrorTo(), c.ButtonMirrorTo);
    EXPECT_EQ(buttons->BorderColor(), c.ButtonBorder);
    // Thumb and buttons are read into tuples of the same shape, so one set of checks covers the
    // hot and pressed colours they share.
    for (const auto& [hot, mirrorHotTo, borderDown] :
         {std::tuple{thumb->ColorHot(), thumb->ColorMirrorHotTo(), thumb->BorderColorDown()},
          std::tuple{buttons->ColorHot(), buttons->ColorMirrorHotTo(), buttons->BorderColorDown()}}) {
      EXPECT_EQ(hot, c.ColorHot);
      EXPECT_EQ(mirrorHotTo, c.ColorMirrorHotTo);
      EXPECT_EQ(borderDown, c.BorderColorDown);
    }
    for (TGDIPGradient g : {thumb->Gradient(), thumb->GradientMirror(), buttons->Gradient(), buttons->GradientMirror()})
      EXPECT_EQ(g, ggVertical);
    EXPECT_EQ(bar.Slider()->BorderColor(), c.Slider);
    EXPECT_EQ(bar.TickMark()->Color(), c.Slider) << "the ticks take the groove's border colour";
  }
}

TEST_F(TrackBarStyles, APicturedThumbBecomesAPointerOfThePicturesSize) {
  const auto picture = SolidPicture(24, 12, 0x00FF00);
  Bar->Thumb()->SetShape(tsTriangle);
  Bar->Thumb()->SetPicture(picture.get());
  // The picture must have set both measures before the preset runs, or the checks after it would
  // prove nothing.
  ASSERT_EQ(Bar->Thumb()->Size(), 12);
  ASSERT_EQ(Bar->Thumb()->Width(), 24);
  Bar->SetComponentStyle(tsOffice2007Luna);
  EXPECT_TRUE(Bar->Thumb()->Picture()->Empty());
  EXPECT_EQ(Bar->Thumb()->Shape(), tsPointer);
  // The picture is gone but its measures stay. A fall back to a new bar's values would give Size
  // 15 and Width 10.
  EXPECT_EQ(Bar->Thumb()->Size(), 12);
  EXPECT_EQ(Bar->Thumb()->Width(), 24);
  Bar->Thumb()->SetSize(15);
  EXPECT_EQ(Bar->Thumb()->Size(), 15) << "without its picture the thumb is sized freely again";
}

TEST_F(TrackBarStyles, TheBarRepaintsInThePresetsColours) {
  MakeYearSlider();
  Bar->SetPosition(25);
  Paint();
  // The bar has to be fully painted here; otherwise a repaint still waiting would be taken for the
  // preset's.
  ASSERT_FALSE(GetUpdateRect(Bar->Handle(), nullptr, FALSE));
  Bar->SetComponentStyle(tsOffice2010Black);
  EXPECT_TRUE(GetUpdateRect(Bar->Handle(), nullptr, FALSE));
  // The pixel below is read from the painted surface, so the waiting repaint has to run first.
  Driver.RunUntilIdle();
  // The pointer's border one pixel inside its left edge.
  const TRect r = Bar->ThumbRect();
  // 0x262626 is the thumb border that the table above lists for tsOffice2010Black.
  EXPECT_EQ(At(r.Left + 1, r.Top + 5), COLORREF(0x262626));
}

}  // namespace
