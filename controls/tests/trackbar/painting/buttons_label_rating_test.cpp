// The min/max buttons, the track label, the rating cells, and the pictures
// that replace the background and the groove.
#include "controls/dropdown/appearance/color_mixing.h"
#include "controls/tests/trackbar/painting/painting_fixture.h"
#include "platform/graphics/bitmap.h"

namespace {

using namespace trackbar;

// Paints a track bar and reads single pixels back to see how its buttons, label, rating cells and
// pictures look. A test sets properties on the fixture's Bar, calls Paint and then samples with
// At, so a property changed later needs another Paint before the next sample. Sample points come
// from the bar's own rectangles or from fixed coordinates that hold only for the bounds set in
// that test. Ink serves the label tests, where the exact pixels of the text are not known in
// advance and only their extent is compared.
class ButtonsLabelRating : public TrackBarPaintingFixture {
 protected:
  // The smallest rectangle around the pixels of colour inside box.
  TRect Ink(const TRect& box, COLORREF colour) {
    // Starts inside out, so the first matching pixel sets all four sides. With no match Right
    // stays -1, which is why callers assert Right >= 0 before using the result.
    TRect ink{INT32_MAX, INT32_MAX, -1, -1};
    for (int32_t y = box.Top; y < box.Bottom; ++y)
      for (int32_t x = box.Left; x < box.Right; ++x)
        if (At(x, y) == colour) {
          ink.Left = std::min(ink.Left, x), ink.Top = std::min(ink.Top, y);
          // Right and Bottom are exclusive, as in the other rectangles: a single match at (4, 7)
          // gives (4, 7, 5, 8).
          ink.Right = std::max(ink.Right, x + 1), ink.Bottom = std::max(ink.Bottom, y + 1);
        }
    return ink;
  }
};

// Walks both buttons through their states. The two "down" rows expect the same colours although
// only the min row is also hot, so down wins over hot.
TEST_F(ButtonsLabelRating, ButtonFacesAndGlyphsFollowTheirState) {
  struct Case {
    const char* Name;
    bool Max, Hot, Down;
    // Upper and UpperTo are the two ends of the gradient in the face's upper part; Border colours
    // both the circle and the glyph.
    TColor Upper, UpperTo, Border;
  } cases[] = {
      {"min, normal", false, false, false, 0xEEDBC8, 0xF6DDC9, 0x8D572F},
      {"min, hot", false, true, false, 0xEBFDFF, 0xACECFF, 0x99CEDB},
      {"min, down", false, true, true, 0x76AFF1, 0x4190F3, 0x45667B},
      {"max, normal", true, false, false, 0xEEDBC8, 0xF6DDC9, 0x8D572F},
      {"max, down", true, false, true, 0x76AFF1, 0x4190F3, 0x45667B},
  };
  MakeYearSlider();
  Bar->SetPosition(25);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Bar->SetButtonState(c.Max, c.Hot, c.Down);
    Paint();
    // The round face of 20 pixels sits in the middle of the button's height:
    // (3, 14, 23, 34) and (509, 14, 529, 34); the glyph bar is (9, 23, 19, 27)
    // on the min button, 506 pixels further on the max button.
    const int32_t dx = c.Max ? 506 : 0;
    // Three pixels below the top of the face the gradient is part of the way along: 40 percent
    // UpperTo and 60 percent Upper, with a tolerance of 20.
    EXPECT_TRUE(Near(At(13 + dx, 17), BlendColor(c.UpperTo, c.Upper, 40), 20)) << std::hex << At(13 + dx, 17);
    EXPECT_EQ(At(10 + dx, 24), COLORREF(c.Border));
    EXPECT_EQ(At(17 + dx, 25), COLORREF(c.Border));
    // Column 9 is the first column of the glyph bar (9, 23, 19, 27) and row 26 its last row, so
    // both belong to the outline; (10, 24) and (17, 25) lie inside it.
    EXPECT_EQ(At(9 + dx, 24), COLORREF(c.Upper)) << "the glyph's outline in the face colour";
    EXPECT_EQ(At(10 + dx, 26), COLORREF(c.Upper));
    EXPECT_EQ(At(3 + dx, 14), kFormColor) << "outside the circle";
    // The topmost pixels of the circle are only partly covered by its anti-aliased line, hence the
    // blend with white and the wide tolerance.
    EXPECT_TRUE(Near(At(13 + dx, 14), BlendColor(c.Border, clWhite, 30), 60)) << std::hex << At(13 + dx, 14);
    // The max button's plus: the upright bar (518, 20, 522, 30) crosses it open.
    const COLORREF maxBorder = c.Max ? COLORREF(c.Border) : 0x8D572F;
    // These points have no dx: they are on the max button in the min rows too, where they must
    // keep the normal colours whatever the min button's state.
    EXPECT_EQ(At(519, 21), maxBorder);
    EXPECT_EQ(At(520, 28), maxBorder);
    EXPECT_EQ(At(519, 24), maxBorder);
    EXPECT_EQ(At(518, 21), c.Max ? COLORREF(c.Upper) : 0xEEDBC8);
    // Returns the button just tested to normal, so the next row starts with neither button hot or
    // down.
    Bar->SetButtonState(c.Max, false, false);
  }
}

// The upright bar has its min button at the lower end, with the 20-pixel face centred in the width
// of 49: (49 - 20) / 2 = 14. Turned, the minus runs up and down, so it covers (24, 234) and (25,
// 241) but not (21, 237) to its left. With RotateText off it lies flat and the hits swap.
TEST_F(ButtonsLabelRating, UprightMinusGlyphsTurnWithRotateText) {
  Bar->SetOrientation(trVertical);
  Bar->SetBounds(10, 10, 49, 250);
  Bar->Buttons()->SetVisible(true);
  Bar->Buttons()->SetSize(20);
  const COLORREF border = 0x8D572F;
  // The min button's face is (14, 227, 34, 247).
  Paint();
  EXPECT_EQ(At(24, 234), border);
  EXPECT_EQ(At(25, 241), border);
  EXPECT_NE(At(21, 237), border);
  Bar->Buttons()->SetRotateText(false);
  Paint();
  EXPECT_EQ(At(21, 237), border);
  EXPECT_EQ(At(28, 238), border);
  EXPECT_NE(At(24, 234), border);
}

// Starts with the plain rectangle, then lays pictures over the min button only, so the max button
// shows whether a picture or the hot state spreads to it.
TEST_F(ButtonsLabelRating, RectangleButtonsAndButtonPictures) {
  MakeYearSlider();
  Bar->Buttons()->SetShape(bsRectangle);
  Paint();
  EXPECT_EQ(At(3, 20), COLORREF(0x8D572F)) << "the rectangle's edge";
  // Row 5 is above the round face, which would begin at row 14, so a face colour here can only
  // come from the rectangle.
  EXPECT_TRUE(Near(At(13, 5), 0xEEDBC8, 12)) << "the face fills the button's whole height";
  const auto normal = SolidPicture(20, 43, kRed), hot = SolidPicture(20, 43, kGreen);
  Bar->Buttons()->SetMinPicture(normal.get());
  Bar->Buttons()->SetMinPictureHot(hot.get());
  Paint();
  EXPECT_EQ(At(13, 5), kRed);
  // The button ends at column 23 (exclusive), so column 24 must be untouched by the picture.
  EXPECT_EQ(At(24, 5), kFormColor) << "clipped to the button";
  Bar->SetButtonState(false, true, false);
  Paint();
  EXPECT_EQ(At(13, 5), kGreen);
  EXPECT_NE(At(513, 5), kGreen) << "the max button keeps its face";
}

// Upright, a button's size is measured along the height, so the 20-pixel min picture gives 20. The
// 26-pixel max picture is lined up with its button's bottom: from 3 to 23 for the button, the
// picture starts at 23 - 26 = -3 and its extra rows go off the top.
TEST_F(ButtonsLabelRating, AnUprightMaxPictureTallerThanTheButtonEndsAtItsBottom) {
  const auto min = SolidPicture(30, 20, kRed), max = SolidPicture(30, 26, kGreen);
  Bar->SetOrientation(trVertical);
  Bar->SetBounds(10, 10, 40, 200);
  Bar->Buttons()->SetVisible(true);
  Bar->Buttons()->SetMinPicture(min.get());
  Bar->Buttons()->SetMaxPicture(max.get());
  Paint();
  // Asserted first because the offsets below assume a button shorter than the max picture.
  ASSERT_EQ(Bar->Buttons()->Size(), 20) << "sized by the min picture";
  const TRect minButton = Bar->GetMinButtonRect(), maxButton = Bar->GetMaxButtonRect();
  EXPECT_EQ(At(minButton.Left + 5, minButton.Top), kRed);
  EXPECT_EQ(At(maxButton.Left + 5, maxButton.Bottom - 1), kGreen);
  EXPECT_EQ(At(maxButton.Left + 5, 0), kGreen) << "above the button (its top at -3)";
  EXPECT_NE(At(maxButton.Left + 5, maxButton.Bottom), kGreen);
}

TEST_F(ButtonsLabelRating, TheTrackLabelIsPlacedByItsPosition) {
  MakeYearSlider();
  Bar->SetPosition(25);
  struct Case {
    TLabelPosition Position;
    int32_t Column;  // -1 left, 0 centre, 1 right
  } cases[] = {{lpBottomCenter, 0}, {lpBottomLeft, -1}, {lpBottomRight, 1}, {lpTopCenter, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Position);
    Bar->TrackLabel()->SetPosition(c.Position);
    Paint();
    const TRect r = Bar->GetTrackLabelRect(false);
    // Black is the text's colour. Ink searches only inside r, so the gaps computed below cannot be
    // negative.
    const TRect text = Ink(r, 0);
    ASSERT_GE(text.Right, 0);
    // Measures the gap on the side the text should touch, or for a centred label the distance
    // between the two middles. Left + Right is twice a middle, so text 40 to 60 in a rectangle 20
    // to 82 gives |100 - 102| / 2 = 1.
    const int32_t expectedOffset = c.Column < 0   ? text.Left - r.Left
                                   : c.Column > 0 ? r.Right - text.Right
                                                  : std::abs((text.Left + text.Right) - (r.Left + r.Right)) / 2;
    EXPECT_LE(expectedOffset, 2);
    // The three bottom positions are checked by the gap under the text, the top one by its
    // vertical middle.
    const bool bottom = c.Position != lpTopCenter;
    EXPECT_LE(bottom ? r.Bottom - text.Bottom : std::abs((text.Top + text.Bottom) - (r.Top + r.Bottom)) / 2, 3)
        << (bottom ? "bottom-aligned" : "centred");
  }
}

TEST_F(ButtonsLabelRating, AnUprightLabelReadsUpwards) {
  Bar->SetOrientation(trVertical);
  Bar->SetBounds(10, 10, 60, 250);
  Bar->TrackLabel()->SetVisible(true);
  // Red sets the label apart from the rest of the bar, so Ink can search the whole control.
  Bar->TrackLabel()->Font()->SetColor(kRed);
  // A heavy letter first, then light dots: the heavy end is where the text starts.
  Bar->OnGetTrackLabelText = [](TObject*, int32_t, String& text) { text = u"WWW.........."; };
  Paint();
  const TRect ink = Ink({0, 0, Bar->Width(), Bar->Height()}, kRed);
  ASSERT_GE(ink.Right, 0);
  EXPECT_GT(ink.Bottom - ink.Top, 3 * (ink.Right - ink.Left)) << "the text runs along the bar";
  // Compares the red pixels in the lowest and highest quarters of the text's extent. With ink 200
  // high, that is 50 rows at either end; text reading downwards would put the heavy letters in the
  // upper quarter and fail.
  const int32_t quarter = (ink.Bottom - ink.Top) / 4;
  int32_t low = 0, high = 0;
  for (int32_t x = ink.Left; x < ink.Right; ++x) {
    for (int32_t y = ink.Top; y < ink.Top + quarter; ++y) high += At(x, y) == kRed;
    for (int32_t y = ink.Bottom - quarter; y < ink.Bottom; ++y) low += At(x, y) == kRed;
  }
  EXPECT_GT(low, 2 * high) << "the first letters at the bottom";
}

// Position 2 of 5 gives two active pictures followed by three inactive ones. The cell takes the
// larger width and the larger height of the two pictures, so value 3 starts at track.Left + 20.
TEST_F(ButtonsLabelRating, RatingModeShowsOnePicturePerValueInsteadOfTheBar) {
  const auto active = SolidPicture(10, 10, kRed), inactive = SolidPicture(8, 12, kGreen);
  Bar->SetMax(5);
  Bar->SetPosition(2);
  Bar->SetRateActive(active.get());
  Bar->SetRateInActive(inactive.get());
  Paint();
  const TRect track = Bar->GetTrackRect();
  const COLORREF expected[] = {kRed, kRed, kGreen, kGreen, kGreen};
  for (int32_t v = 1; v <= 5; ++v) {
    // Cells of 10 x 12 (the larger sizes) from the track's top-left corner.
    const int32_t x = track.Left + (v - 1) * 10;
    // The offset (4, 5) falls within both picture sizes, 10 x 10 and 8 x 12.
    EXPECT_EQ(At(x + 4, track.Top + 5), expected[v - 1]) << v;
  }
  // Five cells of 10 end at track.Left + 50, so this point is past the last picture, where only a
  // groove could show.
  EXPECT_EQ(At(track.Left + 70, track.Top + 1), kFormColor) << "no groove";
  EXPECT_EQ(At(Bar->ThumbRect().Left + 1, Bar->ThumbRect().Top + 5), kFormColor) << "no thumb";
}

// The rows cover the choice of picture: an enabled bar ignores the disabled pictures, a disabled
// bar uses them, and a disabled bar without them falls back to the enabled ones.
TEST_F(ButtonsLabelRating, DisabledPicturesReplaceTheirEnabledOnesWhereSet) {
  const auto red = SolidPicture(206, 26, kRed), green = SolidPicture(206, 26, kGreen);
  const auto grooveBlue = SolidPicture(50, 6, kBlue), grooveGreen = SolidPicture(50, 6, kGreen);
  struct Case {
    bool Enabled, DisabledPictures;
    COLORREF Background, Groove;
  } cases[] = {{true, true, kRed, kBlue}, {false, true, kGreen, kGreen}, {false, false, kRed, kBlue}};
  Bar->SetBackGround(red.get());
  Bar->Slider()->SetPicture(grooveBlue.get());
  Bar->SetPosition(8);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "enabled " << c.Enabled << ", disabled pictures " << c.DisabledPictures);
    // Passing nullptr takes away the picture set by the row before; otherwise the last row would
    // still find one.
    Bar->SetBackGroundDisabled(c.DisabledPictures ? green.get() : nullptr);
    Bar->Slider()->SetPictureDisabled(c.DisabledPictures ? grooveGreen.get() : nullptr);
    Bar->SetEnabled(c.Enabled);
    Paint();
    const TRect s = Bar->GetSliderRect();
    EXPECT_EQ(At(1, 1), c.Background);
    EXPECT_EQ(At(s.Left + 20, s.Top + 2), c.Groove);
    // The groove picture is 50 wide, so 60 pixels along the background must show through.
    EXPECT_EQ(At(s.Left + 60, s.Top + 2), c.Background) << "the groove picture at its own size";
  }
}

// Samples the same points before and after stretching: 10-pixel pictures reach neither (150, 20)
// nor 60 pixels along the groove until they are stretched.
TEST_F(ButtonsLabelRating, StretchedPicturesCoverTheirWholePart) {
  const auto small = SolidPicture(10, 10, kRed), groove = SolidPicture(10, 6, kBlue);
  Bar->SetBackGround(small.get());
  Bar->Slider()->SetPicture(groove.get());
  Bar->SetPosition(8);
  Paint();
  const TRect s = Bar->GetSliderRect();
  EXPECT_EQ(At(5, 5), kRed);
  EXPECT_EQ(At(150, 20), kFormColor) << "at its own size";
  EXPECT_EQ(At(s.Left + 60, s.Top + 2), kFormColor);
  Bar->SetBackGroundStretched(true);
  Bar->Slider()->SetPictureStretched(true);
  Paint();
  EXPECT_EQ(At(150, 20), kRed);
  // Both pictures now cover this point, and blue shows that the groove is painted over the
  // background.
  EXPECT_EQ(At(s.Left + 60, s.Top + 2), kBlue);
}

}  // namespace
