// Tick marks: how many values get a tick, where the lines, images and texts
// go, and what a tick handler may change.
#include "controls/dropdown/appearance/color_mixing.h"
#include "controls/tests/trackbar/painting/painting_fixture.h"

namespace {

using namespace trackbar;

// Reads tick rows and pixels back from the painted bar. The row rectangles are asked from the bar
// on each call, so they follow its current bounds and settings, while the pixel scans only see
// what the last Paint() drew.
class TickPainting : public TrackBarPaintingFixture {
 protected:
  // On an upright bar this is the right-hand column, and TopRow() the left-hand one.
  TRect BottomRow() {
    TRect r;
    Bar->GetBottomRightTickRect(r);
    return r;
  }
  TRect TopRow() {
    TRect r;
    Bar->GetTopLeftTickRect(r);
    return r;
  }
  // The columns of row y, from x0 to x1 (exclusive), in colour.
  std::vector<int32_t> ColumnsIn(int32_t y, int32_t x0, int32_t x1, COLORREF colour) {
    // Columns come out in ascending order, so a test can compare them directly with a list built
    // from Min to Max. Only exact colour matches count.
    std::vector<int32_t> columns;
    for (int32_t x = x0; x < x1; ++x)
      if (At(x, y) == colour) columns.push_back(x);
    return columns;
  }
  // How many pixels of the box are in colour.
  int32_t Count(const TRect& box, COLORREF colour) {
    // Right and Bottom are exclusive, as in the bar's own rectangles.
    int32_t n = 0;
    for (int32_t y = box.Top; y < box.Bottom; ++y)
      for (int32_t x = box.Left; x < box.Right; ++x) n += At(x, y) == colour;
    return n;
  }
};

TEST_F(TickPainting, TheYearSliderHasFiftyOneTicksOverFourHundredSeventyTwoPixels) {
  MakeYearSlider();
  Bar->SetPosition(25);
  Paint();
  const TRect row = BottomRow();
  ASSERT_EQ(row.Right - row.Left, 472);
  std::vector<int32_t> expected;
  // Multiplying before dividing keeps the fraction: 3 * 472 / 50 is 28, where a whole step of 9
  // would give 27.
  for (int32_t i = 0; i <= 50; ++i) expected.push_back(row.Left + i * 472 / 50);
  EXPECT_EQ(std::vector<int32_t>(expected.begin(), expected.begin() + 4),
            (std::vector<int32_t>{row.Left, row.Left + 9, row.Left + 18, row.Left + 28}));
  // The scan covers the full bar width, so a stray black pixel outside the row fails too. The
  // lowest row is used because the thumb's point does not reach it.
  EXPECT_EQ(ColumnsIn(row.Bottom - 1, 0, Bar->Width(), 0), expected);
  // Seven pixels long (away from the thumb's point, which covers the top of its tick).
  EXPECT_EQ(At(row.Left + 9, row.Bottom - 7), 0u);
  EXPECT_EQ(At(row.Left + 9, row.Bottom - 8), kFormColor);
}

TEST_F(TickPainting, ABarWithMoreValuesThanRoomDrawsTicksTwoPixelsApart) {
  Bar->SetMax(1000);
  Paint();
  const TRect row = BottomRow();
  EXPECT_EQ(row, (TRect{8, 22, 198, 26}));
  const std::vector<int32_t> columns = ColumnsIn(25, 0, Bar->Width(), 0);
  // 190 pixels cannot hold 1001 separate ticks, so they stand at every second pixel: 190 / 2 + 1 =
  // 96. The last is at 8 + 190 = 198, on row.Right itself, although that edge is exclusive for the
  // rectangle.
  ASSERT_EQ(columns.size(), 96u);
  for (size_t i = 0; i < columns.size(); ++i) EXPECT_EQ(columns[i], 8 + 2 * int32_t(i));
}

TEST_F(TickPainting, TicksOnWholePixelsLandExactlyThereAndTheLastOneMeetsTheThumbAtMax) {
  // Travels and ranges whose ticks fall on whole pixels at some values: a
  // value's tick is at (value * travel) div range, never one pixel short.
  struct {
    // For width 118 and Max 21 the travel is 102, and value 7 falls exactly on 7 * 102 / 21 = 34.
    // A rounded floating-point step could land just below 34 and be cut to 33.
    int32_t Width, Max;
  } cases[] = {{118, 21}, {118, 42}, {122, 38}, {121, 47}};
  for (const auto& c : cases) {
    Bar->SetBounds(10, 10, c.Width, 26);
    Bar->SetMax(c.Max);
    Bar->SetPosition(c.Max);
    Paint();
    const TRect row = BottomRow();
    const int32_t travel = row.Right - row.Left;
    ASSERT_EQ(travel, c.Width - 16);
    std::vector<int32_t> expected;
    for (int32_t i = 0; i <= c.Max; ++i) expected.push_back(row.Left + i * travel / c.Max);
    EXPECT_EQ(ColumnsIn(row.Bottom - 1, 0, Bar->Width(), 0), expected) << c.Width << " / " << c.Max;
    const TRect thumb = Bar->ThumbRect();
    // At Max the thumb's middle, half its width rounded down, must stand on the column of the last
    // tick.
    EXPECT_EQ(thumb.Left + Bar->Thumb()->Width() / 2, expected.back()) << c.Width << " / " << c.Max;
  }
}

TEST_F(TickPainting, TheTickRowsFollowThePositionAndTheStyle) {
  struct Case {
    TTickStyle Style;
    TTickMark Position;
    bool Top, Bottom;
  } cases[] = {
      {tsAuto, tmBottomRight, false, true}, {tsAuto, tmTopLeft, true, false}, {tsAuto, tmBoth, true, true},
      {tsManual, tmBoth, false, false},
  };
  Bar->SetBounds(10, 10, 206, 60);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Style << "/" << c.Position);
    // The rows are measured under tsAuto before the tested style is set, so the manual case is
    // scanned exactly where automatic ticks would stand.
    Bar->TickMark()->SetStyle(tsAuto);
    Bar->TickMark()->SetPosition(c.Position);
    const TRect top = TopRow(), bottom = BottomRow();
    Bar->TickMark()->SetStyle(c.Style);
    Paint();
    if (c.Top || c.Style == tsManual) {
      // Eleven ticks are the values 0 to 10. The top row is read at its first line and the bottom
      // row at its last, the outer ends of the ticks, away from the thumb.
      EXPECT_EQ(ColumnsIn(top.Top, 0, 206, 0).size(), c.Top ? 11u : 0u);
    }
    if (c.Bottom || c.Style == tsManual) {
      EXPECT_EQ(ColumnsIn(bottom.Bottom - 1, 0, 206, 0).size(), c.Bottom ? 11u : 0u);
    }
  }
}

TEST_F(TickPainting, UprightTicksRunAcrossFromTheBottom) {
  Bar->SetOrientation(trVertical);
  Bar->SetBounds(10, 10, 40, 206);
  Bar->TickMark()->SetPosition(tmBoth);
  Bar->TickMark()->SetColor(kRed);
  Bar->SetPosition(10);  // the thumb at the top, away from the ticks of Min
  Paint();
  const TRect left = TopRow(), right = BottomRow();
  std::vector<int32_t> rows;
  for (int32_t y = 0; y < Bar->Height(); ++y)
    if (At(left.Left, y) == kRed) rows.push_back(y);
  ASSERT_EQ(rows.size(), 11u);
  // Rows were collected downwards, so the last one is Min. It lies on left.Bottom itself, just as
  // a level bar's last tick lies on row.Right.
  EXPECT_EQ(rows.back(), left.Bottom) << "Min at the bottom of the row";
  EXPECT_EQ(At(left.Left + 3, left.Bottom), kRed);
  EXPECT_NE(At(left.Left + 4, left.Bottom), kRed) << "four pixels long";
  // The right-hand ticks are measured from their outer edge inwards: Right - 1 to Right - 4 are
  // red, Right - 5 is not.
  EXPECT_EQ(At(right.Right - 1, right.Bottom), kRed);
  EXPECT_EQ(At(right.Right - 4, right.Bottom), kRed);
  EXPECT_NE(At(right.Right - 5, right.Bottom), kRed);
}

TEST_F(TickPainting, ThreeDTicksGetALightLineBeside) {
  Bar->TickMark()->SetColor(kBlue);
  Bar->TickMark()->SetLine3D(true);
  Paint();
  // The first tick is at x = 8 and y = 24 is inside its row. The light line takes one more column,
  // 9, and nothing is drawn at 10.
  EXPECT_EQ(At(8, 24), kBlue);
  EXPECT_EQ(At(9, 24), BlendColor(kBlue, clWhite, 10));
  EXPECT_EQ(At(10, 24), kFormColor);
}

TEST_F(TickPainting, ADisabledBarDrawsTicksInTheDisabledColour) {
  Bar->TickMark()->SetColor(kBlue);
  Bar->TickMark()->SetColorDisabled(kGreen);
  Bar->SetEnabled(false);
  Paint();
  // The normal colour is still blue, so green proves that the disabled colour wins.
  EXPECT_EQ(At(8, 24), kGreen);
}

TEST_F(TickPainting, ATickHandlerSeesEveryValueAndMayChangeItsTick) {
  std::vector<int32_t> seen;
  // The length, colour and draw arguments are references: what the handler writes there decides
  // how that one tick is painted.
  Bar->OnDrawTick = [&](TObject*, TCanvas*, const TPoint& at, int32_t value, TTickMark side, int32_t& length,
                        TColor& color, TColor&, String&, bool& draw) {
    seen.push_back(value);
    EXPECT_EQ(side, tmBottomRight);
    EXPECT_EQ(at.y, 22);
    if (value == 2) draw = false;
    if (value == 3) color = kRed;
    if (value == 4) length = 2;
  };
  // Showing the form can paint the ticks as well. It is done first and the list emptied, so that
  // seen holds the single pass of Paint() below.
  ShowForm();
  seen.clear();
  Paint();
  EXPECT_EQ(seen, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // A tick every 19 pixels from x = 8.
  EXPECT_EQ(At(8 + 19, 22), 0u);
  EXPECT_EQ(At(8 + 38, 22), kFormColor) << "left out by the handler";
  EXPECT_EQ(At(8 + 57, 22), kRed);
  // Value 4 is at x = 84. Shortened to two pixels it keeps rows 24 and 25, so a tick loses length
  // at its top.
  EXPECT_EQ(At(8 + 76, 24), 0u);
  EXPECT_EQ(At(8 + 76, 23), kFormColor) << "two pixels long, at the bottom of the row";
}

TEST_F(TickPainting, ImageStepsAndThumbOnlyPickTheValuesDrawn) {
  struct Case {
    const char* Name;
    int32_t Steps;
    bool ThumbOnly;
    std::vector<int32_t> Values;
  } cases[] = {
      {"every third", 3, false, {0, 3, 6, 9}},
      {"at the thumb", 1, true, {4}},
      // Both rules together: the thumb's value, when it is on a step.
      {"at the thumb on a step", 2, true, {4}},
      {"at the thumb between steps", 5, true, {}},
  };
  Bar->SetPosition(4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Both settings are written in every round, so no case inherits one from the case before. They
    // filter plain lines too, as no images are set here. With the thumb at 4, steps of 2 keep its
    // tick and steps of 5 drop it.
    Bar->TickMark()->SetShowImageAtSteps(c.Steps);
    Bar->TickMark()->SetShowImageAtThumbOnly(c.ThumbOnly);
    Paint();
    std::vector<int32_t> expected;
    for (int32_t v : c.Values) expected.push_back(8 + v * 19);
    EXPECT_EQ(ColumnsIn(25, 0, 206, 0), expected);
  }
}

// Tick images: values beyond the list show its first image.
TEST_F(TickPainting, TickImagesBeyondTheListShowTheFirstImage) {
  // Value 0 takes the red image and value 1 the green one. Values 2 to 4 have no image of their
  // own and fall back to red.
  TCustomImageList images(4, 4);
  for (TColor colour : {kRed, kGreen}) {
    TBitmap cell(4, 4);
    cell.Canvas()->Brush()->SetColor(colour);
    cell.Canvas()->FillRect({0, 0, 4, 4});
    images.Add(&cell, nullptr);
  }
  Bar->SetMax(4);
  Bar->SetTickImages(&images);
  Paint();
  const TRect row = BottomRow();
  const double step = (190.0 - 0) / 4;  // track 200 less the thumb, over 4 values
  const TColor expected[] = {kRed, kGreen, kRed, kRed, kRed};
  for (int32_t v = 0; v <= 4; ++v) {
    // The step is 47.5, cut down only after multiplying: value 1 is 47 pixels along and value 3 is
    // 142. The two pixels checked are opposite corners of the 4 x 4 image, which reaches from x -
    // 2 to x + 1.
    const int32_t x = row.Left + int32_t(v * step);
    EXPECT_EQ(At(x - 2, row.Top), COLORREF(expected[v])) << v;
    EXPECT_EQ(At(x + 1, row.Top + 3), COLORREF(expected[v])) << v;
  }
  EXPECT_EQ(ColumnsIn(row.Bottom - 1, 0, 206, 0).size(), 0u) << "images instead of lines";
  Bar->SetEnabled(false);
  Paint();
  EXPECT_NE(At(row.Left - 1, row.Top + 1), kRed) << "greyed when disabled";
  // The list is a local and the bar outlives it, so the bar must let go of it before the test
  // returns.
  Bar->SetTickImages(nullptr);
}

TEST_F(TickPainting, TickTextsGoOutsideTheLines) {
  Bar->SetBounds(10, 10, 206, 80);
  Bar->TickMark()->SetPosition(tmBoth);
  Bar->TickMark()->Font()->SetColor(kRed);
  Bar->TickMark()->SetShowText(true);
  // Only the text of 10 is replaced; the other values keep the number they came with.
  Bar->OnGetTickMarkText = [](TObject*, int32_t value, String& text) {
    if (value == 10) text = u"End";
  };
  Paint();
  const TRect top = TopRow(), bottom = BottomRow();
  const int32_t h = Bar->TextHeight();
  // The texts of 0 lie over the first tick, above the top row and below the bottom one.
  EXPECT_GT(Count({top.Left - 6, top.Top, top.Left + 6, top.Top + h}, kRed), 5);
  EXPECT_GT(Count({bottom.Left - 6, bottom.Bottom - h, bottom.Left + 6, bottom.Bottom}, kRed), 5);
  EXPECT_EQ(Count({top.Left - 6, top.Top + h, top.Left + 6, top.Bottom}, kRed), 0) << "lines only there";
  // "End" is wider than "9".
  const auto inkWidth = [&](int32_t x0, int32_t x1) {
    // Measures from the leftmost to the rightmost red column in the text band. Without any red the
    // result is -1 - INT32_MAX, which still fits and fails a "greater than" check.
    int32_t first = INT32_MAX, last = -1;
    for (int32_t x = x0; x < x1; ++x)
      for (int32_t y = bottom.Bottom - h; y < bottom.Bottom; ++y)
        if (At(x, y) == kRed) first = std::min(first, x), last = std::max(last, x);
    return last - first;
  };
  // The ticks are 19 pixels apart, so the windows reach 15 pixels either side of 10 and of 9. They
  // overlap by 11 columns, so the second can take in the start of "End"; its width is halved.
  EXPECT_GT(inkWidth(bottom.Right - 15, bottom.Right + 15), inkWidth(bottom.Right - 34, bottom.Right - 4) / 2 + 6);
}

TEST_F(TickPainting, UprightTickTextsAreTurned) {
  Bar->SetOrientation(trVertical);
  Bar->SetBounds(10, 10, 80, 206);
  Bar->TickMark()->SetPosition(tmTopLeft);
  Bar->TickMark()->Font()->SetColor(kRed);
  Bar->TickMark()->SetShowText(true);
  Bar->SetMax(1);
  Bar->OnGetTickMarkText = [](TObject*, int32_t, String& text) { text = u"WWWW"; };
  Paint();
  // The box starts inside out, so the first red pixel sets all four sides. Right stays -1 if none
  // is found.
  TRect ink{INT32_MAX, INT32_MAX, -1, -1};
  for (int32_t y = 0; y < Bar->Height(); ++y)
    for (int32_t x = 0; x < Bar->Width(); ++x)
      if (At(x, y) == kRed) {
        ink.Left = std::min(ink.Left, x), ink.Top = std::min(ink.Top, y);
        ink.Right = std::max(ink.Right, x), ink.Bottom = std::max(ink.Bottom, y);
      }
  ASSERT_GE(ink.Right, 0);
  EXPECT_GT(ink.Bottom - ink.Top, 2 * (ink.Right - ink.Left)) << "the words run up the bar";
  Bar->TickMark()->SetRotateFontVert(false);
  Paint();
  int32_t wide = 0;
  // TopRow().Bottom is the tick of Min, so this is one pixel row just above it. Letters side by
  // side cross it with many strokes, hence more than six red pixels.
  for (int32_t x = 0; x < Bar->Width(); ++x) wide += At(x, TopRow().Bottom - Bar->TextHeight() / 2 + 2) == kRed;
  EXPECT_GT(wide, 6) << "unturned, the words run across";
}

}  // namespace
