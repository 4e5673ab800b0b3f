// Pictures that size the track bar's parts, and the rating mode they make.
#include "controls/tests/trackbar/track_bar_fixture.h"
#include "platform/graphics/bitmap.h"
#include "platform/ui/windowing/painting.h"

namespace {

using namespace trackbar;

// A picture of the given pixel size.
std::unique_ptr<TGDIPPicture> PictureOf(int32_t width, int32_t height) {
  TBitmap bitmap(width, height);
  auto picture = std::make_unique<TGDIPPicture>();
  picture->Assign(&bitmap);
  return picture;
}

class TrackBarPictures : public TrackBarFixture {};

TEST_F(TrackBarPictures, PicturesSizeThePartsTheyReplace) {
  const auto picture = PictureOf(24, 12);
  struct {
    TTrackBarOrientation Orientation;
    // The thumb's and the groove's Size run across the bar, the thumb's Width and the buttons'
    // Size along it. The 24 x 12 picture is therefore read as 12 across and 24 along on a
    // horizontal bar, and the other way round on a vertical one.
    int32_t ThumbSize, ThumbWidth, GrooveSize, ButtonSize;
  } cases[] = {{trHorizontal, 12, 24, 12, 24}, {trVertical, 24, 12, 24, 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Orientation);
    TDazTrackBar bar(nullptr);
    bar.SetOrientation(c.Orientation);
    bar.Thumb()->SetPicture(picture.get());
    bar.Slider()->SetPicture(picture.get());
    bar.Buttons()->SetMaxPicture(picture.get());
    EXPECT_EQ(bar.Thumb()->Size(), c.ThumbSize);
    EXPECT_EQ(bar.Thumb()->Width(), c.ThumbWidth);
    EXPECT_EQ(bar.Slider()->Size(), c.GrooveSize);
    EXPECT_EQ(bar.Slider()->BorderColor(), clNone) << "a pictured groove has no border";
    EXPECT_EQ(bar.Buttons()->Size(), c.ButtonSize);
    // Sizes stay with the pictures.
    bar.Thumb()->SetSize(3);
    bar.Thumb()->SetWidth(3);
    bar.Buttons()->SetSize(3);
    EXPECT_EQ(bar.Thumb()->Size(), c.ThumbSize);
    EXPECT_EQ(bar.Thumb()->Width(), c.ThumbWidth);
    EXPECT_EQ(bar.Buttons()->Size(), c.ButtonSize);
    // Without them the sizes are free again.
    bar.Thumb()->SetPicture(nullptr);
    bar.Buttons()->SetMaxPicture(nullptr);
    bar.Thumb()->SetWidth(3);
    bar.Buttons()->SetSize(3);
    EXPECT_EQ(bar.Thumb()->Width(), 3);
    EXPECT_EQ(bar.Buttons()->Size(), 3);
  }
}

TEST_F(TrackBarPictures, TurningTheBarTurnsTheSizesItsPicturesGave) {
  const auto picture = PictureOf(24, 12);
  Bar->Thumb()->SetPicture(picture.get());
  Bar->Slider()->SetPicture(picture.get());
  Bar->Buttons()->SetMinPicture(picture.get());
  // Setting the groove's picture cleared the border, so the colour is written afterwards. The turn
  // has to take the sizes from the pictures again without clearing the border a second time.
  Bar->Slider()->SetBorderColor(0x123456);
  Bar->SetOrientation(trVertical);
  EXPECT_EQ(Bar->Thumb()->Size(), 24);
  EXPECT_EQ(Bar->Thumb()->Width(), 12);
  EXPECT_EQ(Bar->Slider()->Size(), 24);
  EXPECT_EQ(Bar->Buttons()->Size(), 12);
  EXPECT_EQ(Bar->Slider()->BorderColor(), TColor(0x123456)) << "a border set after the picture stays";
  const TRect thumb = Bar->ThumbRect();
  EXPECT_EQ(thumb.Width(), 24);
  EXPECT_EQ(thumb.Height(), 12);
  Bar->SetOrientation(trHorizontal);
  EXPECT_EQ(Bar->Thumb()->Size(), 12);
  EXPECT_EQ(Bar->Thumb()->Width(), 24);
  EXPECT_EQ(Bar->Slider()->Size(), 12);
  EXPECT_EQ(Bar->Buttons()->Size(), 24);
}

TEST_F(TrackBarPictures, TheMinPictureSizesTheButtonsBeforeTheMaxPicture) {
  // The widths differ and the heights agree, so the button size on this horizontal bar tells which
  // picture gave it.
  const auto narrow = PictureOf(16, 16), wide = PictureOf(30, 16);
  Bar->Buttons()->SetMaxPicture(wide.get());
  EXPECT_EQ(Bar->Buttons()->Size(), 30);
  Bar->Buttons()->SetMinPicture(narrow.get());
  EXPECT_EQ(Bar->Buttons()->Size(), 16);
  int32_t announced = 0;
  Bar->Buttons()->OnChange = [&](TObject*) { ++announced; };
  Bar->Buttons()->SetMinPictureHot(wide.get());
  Bar->Buttons()->SetMaxPictureDown(wide.get());
  EXPECT_EQ(announced, 0) << "only the min and max pictures announce changes";
  Bar->Buttons()->SetMaxPicture(nullptr);
  EXPECT_EQ(announced, 1);
}

TEST_F(TrackBarPictures, LoadingTakesSizesFromStreamedPicturesForTheStreamedOrientation) {
  const auto picture = PictureOf(24, 12);
  // In a stream the pictures can come before the orientation. Read for a horizontal bar, the
  // picture would give the thumb Width 24 and Size 12; once loading ends the sizes must fit the
  // vertical bar, 12 and 24.
  Bar->BeginLoading();
  Bar->Thumb()->SetPicture(picture.get());
  Bar->Buttons()->SetMinPicture(picture.get());
  Bar->SetOrientation(trVertical);
  Bar->EndLoading();
  EXPECT_EQ(Bar->Thumb()->Width(), 12);
  EXPECT_EQ(Bar->Thumb()->Size(), 24);
  EXPECT_EQ(Bar->Buttons()->Size(), 12);
}

TEST_F(TrackBarPictures, AssignCopiesThePictures) {
  const auto picture = PictureOf(24, 12);
  TDazTrackBar other(nullptr);
  other.Thumb()->SetPictureHot(picture.get());
  other.Thumb()->SetPicture(picture.get());
  other.Slider()->SetPictureCompleted(picture.get());
  other.TickMark()->SetPicture(picture.get());
  other.Buttons()->SetMaxPictureDown(picture.get());
  Bar->SetThumb(other.Thumb());
  Bar->SetSlider(other.Slider());
  Bar->SetTickMark(other.TickMark());
  Bar->SetButtons(other.Buttons());
  EXPECT_FALSE(Bar->Thumb()->Picture()->Empty());
  EXPECT_FALSE(Bar->Thumb()->PictureHot()->Empty());
  EXPECT_EQ(Bar->Thumb()->Width(), 24);
  EXPECT_FALSE(Bar->Slider()->PictureCompleted()->Empty());
  EXPECT_TRUE(Bar->Slider()->HasCompletedPart());
  EXPECT_FALSE(Bar->TickMark()->Picture()->Empty());
  EXPECT_FALSE(Bar->Buttons()->MaxPictureDown()->Empty());
}

TEST_F(TrackBarPictures, BarPicturesRepaint) {
  ShowForm();
  const auto picture = PictureOf(8, 8);
  Bar->SetBackGround(picture.get());
  EXPECT_TRUE(GetUpdateRect(Bar->Handle(), nullptr, FALSE));
  // A background picture is not enough for rating mode; the fixture below reaches it with
  // SetRateActive and SetRateInActive.
  EXPECT_FALSE(Bar->IsRatingMode());
}

class TrackBarRating : public TrackBarFixture {
 protected:
  void SetUp() override {
    TrackBarFixture::SetUp();
    // Cells of 18 x 16 (the larger of each size); the track (3, 13)-(147, 23)
    // holds one row of eight.
    const auto active = PictureOf(16, 16), inactive = PictureOf(18, 14);
    // Both pictures are locals of this method and die at its end, so the bar has to keep copies of
    // them.
    Bar->SetRateActive(active.get());
    Bar->SetRateInActive(inactive.get());
    ShowAndFocus();
  }
};

TEST_F(TrackBarRating, CellsComeFromThePictures) {
  ASSERT_TRUE(Bar->IsRatingMode());
  EXPECT_EQ(Bar->GetRatingCellSize(), (TSize{18, 16}));
  EXPECT_EQ(Bar->RatingCellRect(1), (TRect{3, 13, 21, 29}));
  // Cell 8 starts at 3 + 7 * 18 = 129 and ends at 147, just where the track ends, so a ninth finds
  // no room and gets kNoneRect. Downwards the cells pass the track: 13 + 16 = 29 against 23.
  EXPECT_EQ(Bar->RatingCellRect(8), (TRect{129, 13, 147, 29}));
  EXPECT_EQ(Bar->RatingCellRect(9), kNoneRect);
}

TEST_F(TrackBarRating, ClicksPickTheValueOfThePicture) {
  // The third cell spans 39 to 57 and is hit at 44. The click at 1 lies two pixels left of the
  // first cell, which still counts as clearing; -2 lies outside the bar. The click at height 25 is
  // below the track but inside the cell, which reaches down to 29.
  struct {
    int32_t Start;
    TPoint Click;
    int32_t Result;
  } cases[] = {
      {0, {3 + 2 * 18 + 5, 15}, 3},  // the third picture
      {5, {1, 15}, 0},               // just left of the first clears the rating
      {5, {-2, 15}, 5},              // further left: nothing
      {5, {3 + 7 * 18 + 2, 25}, 8},
      {5, {100, 8}, 5},  // above the cells
  };
  for (const auto& c : cases) {
    Bar->SetPosition(c.Start);
    Driver.Click(Screen(c.Click));
    Driver.RunUntilIdle();
    EXPECT_EQ(Bar->Position(), c.Result) << c.Click.x << "," << c.Click.y;
  }
}

TEST_F(TrackBarRating, ARangeBelowZeroPicksItsNegativeValues) {
  // Min -5: the cells stand for -4 .. 3, and -1 is a value like any other.
  Bar->SetMin(-5);
  Bar->SetMax(3);
  // Cell n stands for Min + n: the first for -5 + 1 = -4, the fourth for -5 + 4 = -1. Clearing
  // gives Min itself, here -5.
  struct {
    int32_t Start;
    TPoint Click;
    int32_t Result;
  } cases[] = {
      {3, {3 + 5, 15}, -4},           // the first picture
      {3, {3 + 3 * 18 + 5, 15}, -1},  // the fourth
      {-1, {1, 15}, -5},              // just left of the first clears the rating
      {0, {100, 8}, 0},               // above the cells
  };
  for (const auto& c : cases) {
    Bar->SetPosition(c.Start);
    Driver.Click(Screen(c.Click));
    Driver.RunUntilIdle();
    EXPECT_EQ(Bar->Position(), c.Result) << c.Click.x << "," << c.Click.y;
  }
  EXPECT_EQ(Bar->RatingValueAt(3 + 3 * 18 + 5, 15), -1);
  // A point on no cell is told by an empty optional, because -1 is a real value in this range.
  EXPECT_EQ(Bar->RatingValueAt(100, 8), std::nullopt);
}

TEST_F(TrackBarRating, PressesNeitherDragNorPage) {
  Bar->SetPosition(2);
  // The press falls into cell 6 (93 to 111) and the release into cell 8 (129 to 147). The value
  // comes from the release, so 2 goes straight to 8.
  MouseDown({3 + 5 * 18 + 5, 15});
  EXPECT_FALSE(Bar->SliderButtonDown());
  EXPECT_FALSE(Bar->Sliding());
  MouseMove({3 + 7 * 18 + 5, 15});
  EXPECT_EQ(Bar->Position(), 2) << "values change at the release";
  MouseUp({3 + 7 * 18 + 5, 15});
  EXPECT_EQ(Bar->Position(), 8);
}

TEST_F(TrackBarRating, APositionChangeRepaintsTheCellsBetween) {
  Bar->SetPosition(1);
  Driver.RunUntilIdle();
  Bar->SetPosition(4);
  TRect update;
  ASSERT_TRUE(GetUpdateRect(Bar->Handle(), &update, FALSE));
  // Four cells of 18 from 3 end at 75, and the first cell is included though position 1 had
  // covered it already. Their bottom at 29 is cut to the client height of 26.
  EXPECT_EQ(update, (TRect{3, 13, 75, 26})) << "cells 1 to 4, within the client area";
}

}  // namespace
