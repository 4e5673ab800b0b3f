// Where the track bar places its elements, and which value a pixel stands for.
#include "controls/tests/trackbar/track_bar_fixture.h"

namespace {

using namespace trackbar;

class TrackBarLayout : public TrackBarFixture {};

// The upright rectangles are the lying ones with x and y exchanged and the long axis reversed: a
// lying x becomes y = 532 - x. The thumb at Min spans 25 to 35 lying down and hence 497 to 507
// upright.
TEST_F(TrackBarLayout, TheYearSliderPlacesEveryElement) {
  struct {
    TTrackBarOrientation Orientation;
    TRect Inner, MinButton, MaxButton, Track, Groove, BottomTicks, ThumbAtMin, ThumbAtMax;
    // Where the label band begins across the bar, one pixel past the tick row that ends at 26. It
    // is read as Top when lying and as Left when upright.
    int32_t LabelStart;
  } cases[] = {
      {trHorizontal,
       {3, 3, 529, 46},
       {3, 3, 23, 46},
       {509, 3, 529, 46},
       {25, 10, 507, 46},
       {25, 10, 507, 15},
       {30, 19, 502, 26},
       {25, 5, 35, 20},
       {497, 5, 507, 20},
       27},
      // Turned: the min button at the bottom, Min at the bottom of the track.
      {trVertical,
       {3, 3, 46, 529},
       {3, 509, 46, 529},
       {3, 3, 46, 23},
       {10, 25, 46, 507},
       {10, 25, 15, 507},
       {19, 30, 26, 502},
       {5, 497, 20, 507},
       {5, 25, 20, 35},
       27},
  };
  MakeYearSlider();
  ShowForm();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Orientation);
    Bar->SetOrientation(c.Orientation);
    // The pass before leaves the bar at 50, and the first thumb rectangle is the one at Min.
    Bar->SetPosition(0);
    EXPECT_EQ(Bar->GetInnerRect(), c.Inner);
    EXPECT_EQ(Bar->GetMinButtonRect(), c.MinButton);
    EXPECT_EQ(Bar->GetMaxButtonRect(), c.MaxButton);
    EXPECT_EQ(Bar->GetTrackRect(), c.Track);
    EXPECT_EQ(Bar->GetSliderRect(), c.Groove);
    TRect ticks;
    Bar->GetBottomRightTickRect(ticks);
    EXPECT_EQ(ticks, c.BottomTicks);
    Bar->GetTopLeftTickRect(ticks);
    // This bar has ticks on one side, so the other side reports the empty rectangle and not a row
    // of zero height in place.
    EXPECT_EQ(ticks, kNoneRect);
    EXPECT_EQ(Bar->ThumbRect(), c.ThumbAtMin);
    Bar->SetPosition(50);
    EXPECT_EQ(Bar->ThumbRect(), c.ThumbAtMax);
    const TRect label = Bar->GetTrackLabelRect(false);
    EXPECT_EQ(c.Orientation == trVertical ? label.Left : label.Top, c.LabelStart);
  }
}

TEST_F(TrackBarLayout, TheAlignedLabelHugsItsText) {
  Bar->SetBounds(10, 10, 200, 60);
  Bar->TrackLabel()->SetVisible(true);
  ShowForm();
  struct {
    TLabelPosition Position;
    TTrackBarOrientation Orientation;
  } cases[] = {{lpTopLeft, trHorizontal},  {lpTopCenter, trHorizontal}, {lpBottomRight, trHorizontal},
               {lpBottomLeft, trVertical}, {lpTopCenter, trVertical},   {lpTopRight, trVertical}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Position);
    Bar->SetOrientation(c.Orientation);
    Bar->TrackLabel()->SetPosition(c.Position);
    // The first rectangle is the full band reserved for the label, the second the part its text
    // takes up within that band.
    const TRect band = Bar->GetTrackLabelRect(false), text = Bar->GetTrackLabelRect(true);
    if (c.Orientation == trHorizontal) {
      const int32_t width = text.Right - text.Left;
      // The aligned width includes five pixels beyond the text, so a wider result shows that text
      // was measured.
      EXPECT_GT(width, 5);
      if (c.Position == lpTopLeft) {
        EXPECT_EQ(text.Left, band.Left);
      }
      if (c.Position == lpBottomRight) {
        EXPECT_EQ(text.Right, band.Right);
      }
      if (c.Position == lpTopCenter) {
        // The five extra pixels are left out: the text alone has equal space on both sides, give
        // or take one pixel for an odd remainder.
        EXPECT_NEAR(text.Left - band.Left, band.Right - text.Left - (width - 5), 1);
      }
      EXPECT_EQ(text.Top, band.Top);
    } else {
      // The text reads upward: its start (Top) lies below its end (Bottom).
      EXPECT_GT(text.Top, text.Bottom);
      if (c.Position == lpBottomLeft) {
        EXPECT_EQ(text.Top, band.Bottom);
      }
      if (c.Position == lpTopRight) {
        EXPECT_EQ(text.Bottom, band.Top);
      }
      EXPECT_EQ(text.Left, band.Left);
    }
  }
}

TEST_F(TrackBarLayout, TheYearSliderThumbTravelsWithPosition) {
  MakeYearSlider();
  ShowForm();
  // 25 + Round(472 * Position / 50), halves to even.
  struct {
    int32_t Position, Left;
  } cases[] = {{0, 25}, {1, 34}, {25, 261}, {49, 488}, {50, 497}};
  // Value 1 is 9.44 pixels and so 9, giving 34; value 49 is 462.56 and so 463, giving 488. The
  // size and the place across the track must not change along the way.
  for (const auto& c : cases) {
    Bar->SetPosition(c.Position);
    TRect thumb = Bar->ThumbRect();
    EXPECT_EQ(thumb.Left, c.Left) << c.Position;
    EXPECT_EQ(thumb.Right - thumb.Left, 10);
    EXPECT_EQ(thumb.Top, 5);
    EXPECT_EQ(thumb.Bottom, 20);
  }
}

// 100 pixels of travel over 40 values: 2.5 pixels a value, so every odd
// value lies halfway and its thumb goes to the even pixel, lying and upright.
TEST_F(TrackBarLayout, AThumbHalfwayBetweenTwoPixelsTakesTheEvenOne) {
  // A width of 116 leaves a track of 110 pixels and, with a thumb of 10, the 100 pixels of travel.
  Bar->SetBounds(10, 10, 116, 26);
  Bar->SetMax(40);
  struct {
    // Pixels from the end where Min lies: the left end lying down, the bottom upright. Value 1 is
    // 2.5 and goes to 2, value 3 is 7.5 and goes to 8.
    int32_t Position, Offset;
  } cases[] = {{1, 2}, {3, 8}, {5, 12}, {7, 18}, {39, 98}, {40, 100}};
  for (TTrackBarOrientation orientation : {trHorizontal, trVertical}) {
    Bar->SetOrientation(orientation);
    const TRect track = Bar->GetTrackRect();
    for (const auto& c : cases) {
      Bar->SetPosition(c.Position);
      const TRect thumb = Bar->ThumbRect();
      EXPECT_EQ(orientation == trVertical ? track.Bottom - thumb.Bottom : thumb.Left - track.Left, c.Offset)
          << orientation << " " << c.Position;
    }
  }
}

TEST_F(TrackBarLayout, PixelsMapBackToTheValuesTheThumbShows) {
  MakeYearSlider();
  ShowForm();
  for (int32_t value : {0, 1, 7, 25, 49, 50}) {
    Bar->SetPosition(value);
    // Across: the thumb's point (its centre, by the tick inset) lies on its value.
    EXPECT_EQ(Bar->ValueFromPixel({Bar->ThumbRect().Left + 5, 30}), value);
  }
  // Pixels beyond either end are clamped to the nearest bound. Upright the ends change places, so
  // a large y gives Min.
  EXPECT_EQ(Bar->ValueFromPixel({-100, 30}), 0);
  EXPECT_EQ(Bar->ValueFromPixel({1000, 30}), 50);
  Bar->SetOrientation(trVertical);
  for (int32_t value : {0, 1, 7, 25, 49, 50}) {
    Bar->SetPosition(value);
    // Upright too the thumb's point (its centre) lies on its value.
    EXPECT_EQ(Bar->ValueFromPixel({30, Bar->ThumbRect().Bottom - 5}), value);
  }
  EXPECT_EQ(Bar->ValueFromPixel({30, 1000}), 0);
  EXPECT_EQ(Bar->ValueFromPixel({30, -100}), 50);
}

// With Min equal to Max there is no range to divide the travel by, and the thumb must rest at the
// Min end. Zero plays no special part, as the rows at 5 and -3 show.
TEST_F(TrackBarLayout, EqualBoundsKeepTheThumbAtTheStart) {
  struct {
    TTrackBarOrientation Orientation;
    int32_t Position;
  } cases[] = {{trHorizontal, 5}, {trVertical, 5}, {trHorizontal, -3}};
  for (const auto& c : cases) {
    Bar->SetOrientation(c.Orientation);
    Bar->SetMin(c.Position);
    Bar->SetMax(c.Position);
    Bar->SetPosition(c.Position);
    const TRect track = Bar->GetTrackRect(), thumb = Bar->ThumbRect();
    if (c.Orientation == trVertical)
      EXPECT_EQ(thumb.Bottom, track.Bottom);
    else
      EXPECT_EQ(thumb.Left, track.Left);
    Bar->SetMin(0);
    Bar->SetMax(10);
  }
}

TEST_F(TrackBarLayout, TurningTheBarExchangesWidthAndHeight) {
  Bar->SetBounds(10, 10, 150, 26);
  // Both dimensions are exchanged, so the 150 x 26 bar becomes 26 x 150.
  Bar->SetOrientation(trVertical);
  EXPECT_EQ(Bar->Width(), 26);
  EXPECT_EQ(Bar->Height(), 150);
  // Min lies at the bottom, Max at the top.
  Bar->SetPosition(0);
  EXPECT_EQ(Bar->ThumbRect().Bottom, Bar->GetTrackRect().Bottom);
  Bar->SetPosition(10);
  EXPECT_EQ(Bar->ThumbRect().Top, Bar->GetTrackRect().Top);
  Bar->SetOrientation(trVertical);
  EXPECT_EQ(Bar->Width(), 26) << "no change, no turn";
  // While the bar is loading, its size is read from the stream as well and already fits the
  // orientation. Exchanging the sides then would undo it, so the width stays 26 although the bar
  // now lies down.
  Bar->BeginLoading();
  Bar->SetOrientation(trHorizontal);
  Bar->EndLoading();
  EXPECT_EQ(Bar->Width(), 26) << "a streamed orientation keeps the streamed size";
}

TEST_F(TrackBarLayout, ATrackAsLongAsTheThumbLeavesPositionAlone) {
  // Inner 3..13: a track of 10 pixels, the thumb's width.
  Bar->SetBounds(10, 10, 16, 40);
  Bar->SetPosition(4);
  ShowAndFocus();
  // The points lie before, on and after the track. With no travel to divide by, the current
  // position comes back for all of them.
  for (int32_t x : {0, 3, 8, 13, 15}) EXPECT_EQ(Bar->ValueFromPixel({x, 20}), 4) << x;
  Bar->SetMoveOnClick(mcMoveSlide);
  // Pressed just right of the thumb, which ends at 13, so mcMoveSlide would jump and then drag if
  // there were any travel.
  MouseDown({14, 30});
  MouseMove({2, 30});
  MouseUp({2, 30});
  EXPECT_EQ(Bar->Position(), 4);
  EXPECT_TRUE(Changes.empty());
}

// The parts are stacked from the top: label, upper ticks, groove, lower ticks. Each expected place
// is derived from the part above it, because the label's height depends on the font.
TEST_F(TrackBarLayout, TopTicksAndTopLabelPushTheGrooveDown) {
  Bar->SetBounds(10, 10, 200, 60);
  Bar->TickMark()->SetPosition(tmBoth);
  Bar->TrackLabel()->SetVisible(true);
  Bar->TrackLabel()->SetPosition(lpTopLeft);
  ShowForm();
  const TRect label = Bar->GetTrackLabelRect(false);
  const TRect track = Bar->GetTrackRect();
  EXPECT_EQ(label.Top, 3 + 10);
  EXPECT_EQ(track.Top, 3 + 10 + label.Height() + 1);
  TRect top, bottom;
  Bar->GetTopLeftTickRect(top);
  Bar->GetBottomRightTickRect(bottom);
  EXPECT_EQ(top, (TRect{track.Left + 5, track.Top, track.Right - 5, track.Top + 4}));
  const TRect groove = Bar->GetSliderRect();
  EXPECT_EQ(groove.Top, top.Bottom + 8);
  EXPECT_EQ(groove.Bottom, groove.Top + 2);
  // Bottom is exclusive, so the groove's last row is Bottom - 1. The lower ticks start eight
  // pixels from that row, just as the groove starts eight below the upper ticks.
  EXPECT_EQ(bottom.Top, groove.Bottom - 1 + 8);
  // The aligned label hugs its text at the left.
  const TRect aligned = Bar->GetTrackLabelRect(true);
  EXPECT_EQ(aligned.Left, label.Left);
  EXPECT_LT(aligned.Right, label.Right);
}

TEST_F(TrackBarLayout, TickInsetFollowsTheThumbPointer) {
  struct {
    TThumbPointer Pointer;
    // The inset is how far the pointer lies from the thumb's leading edge: nothing, half the width
    // or the full width. Half of 7 is cut to 3.
    int32_t Width, Inset;
  } cases[] = {{tpLeft, 10, 0}, {tpCenter, 10, 5}, {tpCenter, 7, 3}, {tpRight, 10, 10}, {tpRight, 0, 0}};
  for (const auto& c : cases) {
    Bar->Thumb()->SetThumbPointer(c.Pointer);
    Bar->Thumb()->SetWidth(c.Width);
    EXPECT_EQ(Bar->GetTickInset(), c.Inset) << c.Pointer << " " << c.Width;
  }
}

TEST_F(TrackBarLayout, RatingCellsRunInRowsAndAnswerClicks) {
  // Track (3, 13)-(147, 23): 144 pixels give five cells of 25 x 6 per row;
  // a row may start at the track's bottom edge but not below it.
  Bar->SetMax(12);
  const TSize cell{25, 6};
  const TRect track = Bar->GetTrackRect();
  ASSERT_EQ(track, (TRect{3, 13, 147, 23}));
  struct {
    int32_t Value;
    TRect Cell;
  } cases[] = {{0, kNoneRect},       {1, {3, 13, 28, 19}},     {5, {103, 13, 128, 19}},
               {6, {3, 19, 28, 25}}, {10, {103, 19, 128, 25}}, {11, kNoneRect}};
  // Value 6 opens the second row, which starts at 19 and may run past the track's bottom at 23. A
  // third row would start at 25, so 11 gets none, and 0 has no cell by definition.
  for (const auto& c : cases) EXPECT_EQ(Bar->RatingCellRect(c.Value, cell), c.Cell) << c.Value;
  EXPECT_EQ(Bar->RatingCellRect(13, cell), kNoneRect) << "beyond Max";
  // Column (60 - 3) / 25 = 2 in the first row is the third cell. For the next point, (20 - 13) / 6
  // = 1 selects the second row, whose first cell is 6.
  EXPECT_EQ(Bar->RatingValueAt(60, 15, cell), 3);
  EXPECT_EQ(Bar->RatingValueAt(10, 20, cell), 6);
  EXPECT_EQ(Bar->RatingValueAt(1, 15, cell), std::nullopt);
  // A cell without width would mean dividing by zero, so no value is returned.
  EXPECT_EQ(Bar->RatingValueAt(60, 15, {0, 6}), std::nullopt);
}

}  // namespace
