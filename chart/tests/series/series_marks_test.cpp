/*
 * Checks how the marks of a chart series are placed, drawn, clicked, copied and stored. The
 * drawing tests put points on fixed axis scales, repaint the chart into a bitmap, then read the
 * places left in Positions() and probe pixels of the image. Others write positions by hand and
 * call Clicked, UsePosition or AntiOverlap without drawing. Positions and items share the index of
 * the point, so slot 2 of either belongs to point 2. The rest cover margins, streaming, repaint
 * requests and the zoomed font.
 */
#include "chart/canvas/canvas3d.h"
#include "chart/canvas/view3d_options.h"
#include "chart/series/series_marks.h"
#include "chart/settings/zad_font.h"
#include "chart/settings/zad_gradient.h"
#include "chart/settings/zad_shadow.h"
#include "chart/tests/axes/test_axes.h"
#include "chart/tests/settings/stream_record.h"
#include "chart/utils/chart_text.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/color_names.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/streaming/text_form.h"
#include "platform/rtl/streaming/value_type.h"

namespace {

// A mark at LeftTop with Width × Height.
TSeriesMarkPosition MarkAt(int32_t Left, int32_t Top, int32_t Width = 40, int32_t Height = 20) {
  TSeriesMarkPosition position;
  position.LeftTop = {Left, Top};
  // The arrow ends in the middle of the box's last row: MarkAt(20, 20) with the default size gives
  // (40, 39).
  position.ArrowTo = {Left + Width / 2, Top + Height - 1};
  position.Width = Width;
  position.Height = Height;
  return position;
}

class SeriesMarksTest : public AxisTest {
 protected:
  void SetUp() override {
    AxisTest::SetUp();
    // With a flat view and fixed scales a point's pixel can be worked out by hand: X = 2, Y = 50
    // lands at (150, 100).
    Chart.SetView3D(false);
    Scale(*Chart.BottomAxis(), 0, 4);  // x = 75 × X
    Scale(*Chart.LeftAxis(), 0, 100);  // y = 200 - 2 × Y
  }
  // A series with yellow visible marks at X = 1, 2, 3 ... (x = 75, 150,
  // 225 ...) and the given Ys.
  TChartSeries& MarkedSeries(std::vector<double> Ys) {
    // The size has to be read while Ys still holds its values, because they are moved into
    // AddSeries below. An empty list gives a series without points, for the tests that write
    // positions by hand.
    std::vector<double> xs(Ys.size());
    for (size_t i = 0; i < xs.size(); ++i) xs[i] = double(i + 1);
    TChartSeries& series = AddSeries(std::move(Ys), std::move(xs));
    // Marks of a new series are hidden. Yellow sets them apart from the white ground and from the
    // black of text and frame.
    series.Marks()->SetVisible(true);
    series.Marks()->SetColor(clYellow);
    return series;
  }
  // Draws the marks of every point on white.
  std::unique_ptr<TBitmap> DrawMarks(TChartSeries& Series) {
    // PaintMarks is called from the content handler so that it runs inside Chart.Draw, on the
    // canvas used for this bitmap. The white fill comes first, so a white pixel later means that
    // no mark covers it.
    Chart.OnDrawContent = [&](const TRect& Rect) {
      Chart.Canvas()->Brush()->SetStyle(bsSolid);
      Chart.Canvas()->Brush()->SetColor(clWhite);
      Chart.Canvas()->FillRect(Rect);
      Series.PaintMarks(0, Series.Count() - 1);
    };
    auto bitmap = std::make_unique<TBitmap>(Chart.Width(), Chart.Height());
    Chart.Draw(bitmap->Canvas(), {0, 0, Chart.Width(), Chart.Height()});
    return bitmap;
  }
  // The colour inside the mark's box, left of its text.
  static TColor InsideMark(TBitmap& Bitmap, const TSeriesMarkPosition& Position) {
    return Bitmap.Canvas()->Pixels(Position.LeftTop.x + 2, Position.LeftTop.y + Position.Height / 2);
  }
};

TEST_F(SeriesMarksTest, MarksOfANewSeriesAreHiddenLabelsCentredInTheTooltipColour) {
  TChartSeries series(nullptr);
  TSeriesMarks* marks = series.Marks();
  EXPECT_FALSE(marks->Visible());
  EXPECT_EQ(marks->Style(), smsLabel);
  EXPECT_EQ(marks->TextAlign(), taCenter);
  EXPECT_EQ(marks->Color(), clInfoBk);
  EXPECT_EQ(marks->DrawEvery(), 1);
  EXPECT_EQ(marks->Margins()->Left(), 20);
  EXPECT_EQ(marks->Margins()->Top(), 5);
  EXPECT_EQ(marks->Shadow()->Color(), TColor(0x808080));
  EXPECT_EQ(marks->Shadow()->Size(), 3);
  EXPECT_EQ(marks->ParentSeries(), &series);
  EXPECT_EQ(marks->Gradient()->Direction(), gdRightLeft);
  EXPECT_EQ(marks->Gradient()->StartColor(), TColor(0xC0C0C0));
  EXPECT_EQ(marks->Gradient()->IDefEnd, clWhite) << "remembered as the default";
  // Asked before Symbol() is called, because that call hands out a symbol although none existed a
  // moment earlier.
  EXPECT_FALSE(marks->HasSymbol());
  EXPECT_FALSE(marks->Symbol()->ShouldDraw()) << "a symbol starts hidden";
}

TEST_F(SeriesMarksTest, MarginsBecomePixelsByTheirUnits) {
  TMargins margins(nullptr);
  margins.SetLeft(20);
  margins.SetTop(50);
  // In the starting units a margin is a percentage of twice the font size, here 8 × 2 = 16, so a
  // top of 50 gives 8 pixels.
  margins.Calculate(200, 40, 8);
  EXPECT_EQ(margins.Size().Left, 3) << "20 % of 8 × 2 is 3.2";
  EXPECT_EQ(margins.Size().Top, 8);
  EXPECT_EQ(margins.HorizSize(), 3 + 2) << "right: 10 × 0.16 = 1.6";
  margins.SetUnits(maPercentSize);
  // Now left and right are percentages of the width, top and bottom of the height: 20 % and 10 %
  // of 200 give 40 and 20, 50 % and 5 % of 40 give 20 and 2.
  margins.Calculate(200, 40, 8);
  EXPECT_EQ(margins.Size(), (TRect{40, 20, 20, 2}));
  margins.SetUnits(maPixels);
  // In pixels the values count as they are: 50 at the top and the untouched 5 at the bottom make
  // 55.
  margins.Calculate(200, 40, 8);
  EXPECT_EQ(margins.VertSize(), 55);
}

TEST_F(SeriesMarksTest, MarginsOnAnExactHalfRoundToTheEvenPixel) {
  // The rows mix halves whose even neighbour lies below (10.5, 54.5) with one whose even neighbour
  // lies above (1.5). Rounding halves up would fail the first kind, cutting off the fraction the
  // second.
  struct TCase {
    const char* Name;
    TMarginUnits Units;
    int32_t Value, Width, Height, FontSize, Expected;
  } const cases[] = {
      {"15 % of 35 x 2 is 10.5", maPercentFont, 15, 0, 0, 35, 10},
      {"25 % of 3 x 2 is 1.5", maPercentFont, 25, 0, 0, 3, 2},
      {"15 % of 70 is 10.5", maPercentSize, 15, 70, 70, 0, 10},
      {"25 % of 218 is 54.5", maPercentSize, 25, 218, 218, 0, 54},
  };
  for (const TCase& c : cases) {
    TMargins margins(nullptr);
    margins.SetUnits(c.Units);
    margins.SetLeft(c.Value);
    margins.SetTop(c.Value);
    // Width and height are equal within a row, so the left and top margins must come out the same.
    margins.Calculate(c.Width, c.Height, c.FontSize);
    EXPECT_EQ(margins.Size().Left, c.Expected) << c.Name;
    EXPECT_EQ(margins.Size().Top, c.Expected) << c.Name;
  }
}

TEST_F(SeriesMarksTest, WritingAPositionPastTheEndFillsEmptySlots) {
  TChartSeries series(nullptr);
  TSeriesMarksPositions& positions = series.Marks()->Positions();
  // Writing at index 5 of an empty list makes six slots, with null in the first five. The written
  // position counts as custom although MarkAt leaves that flag alone.
  positions.SetPosition(5, MarkAt(10, 10));
  EXPECT_EQ(positions.Count(), 6);
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(positions.Position(i), nullptr) << i;
  EXPECT_TRUE(positions.Position(5)->Custom);
  // An index past the end reads as null, the same answer as for an empty slot; Count() tells the
  // two apart.
  EXPECT_EQ(positions.Position(6), nullptr);
  EXPECT_TRUE(positions.ExistCustom());
  series.Marks()->ResetPositions();
  EXPECT_FALSE(positions.ExistCustom());
  EXPECT_NE(positions.Position(5), nullptr) << "the position stays, only not custom";
}

TEST_F(SeriesMarksTest, MarksAreDrawnAboveTheirPointsInTheMarksColour) {
  TChartSeries& series = MarkedSeries({50, 50, 50});
  auto bitmap = DrawMarks(series);
  for (int32_t i = 0; i < 3; ++i) {
    const TSeriesMarkPosition* position = series.Marks()->Positions().Position(i);
    ASSERT_NE(position, nullptr) << i;
    EXPECT_FALSE(position->Custom);
    // Y = 50 lies at 200 - 2 × 50 = 100, and points 0, 1 and 2 at x = 75, 150 and 225.
    EXPECT_EQ(position->ArrowTo, (TPoint{75 * (i + 1), 100}));
    // The last row of a box is LeftTop.y + Height - 1, so a mark 20 pixels high that ends at y =
    // 100 starts at 81.
    EXPECT_EQ(position->LeftTop.y, 100 - position->Height + 1) << "the bottom edge at the point";
    EXPECT_EQ(InsideMark(*bitmap, *position), clYellow) << i;
  }
}

TEST_F(SeriesMarksTest, WithDrawEveryTwoOnlyEvenPointsGetMarks) {
  TChartSeries& series = MarkedSeries({50, 50, 50, 50});
  // With a step of two, points 0 and 2 are drawn, while 1 and 3 leave null slots behind.
  series.Marks()->SetDrawEvery(2);
  auto bitmap = DrawMarks(series);
  TSeriesMarksPositions& positions = series.Marks()->Positions();
  EXPECT_EQ(InsideMark(*bitmap, *positions.Position(2)), clYellow);
  EXPECT_EQ(positions.Position(1), nullptr);
  EXPECT_EQ(positions.Position(3), nullptr);
  // A mark ends at its point's y of 100, so a drawn one would cover the row five pixels above it.
  EXPECT_EQ(bitmap->Canvas()->Pixels(150, 95), clWhite) << "nothing above point 1";
  EXPECT_EQ(bitmap->Canvas()->Pixels(300, 95), clWhite) << "nothing above point 3";
}

TEST_F(SeriesMarksTest, DrawEveryBelowOneDrawsEveryMark) {
  TChartSeries& series = MarkedSeries({50, 50, 50});
  // A step of 0 has to work like a step of 1, in drawing and in Clicked alike. Both are checked at
  // point 1, which a step of two or more would leave out.
  series.Marks()->SetDrawEvery(0);
  auto bitmap = DrawMarks(series);
  EXPECT_EQ(InsideMark(*bitmap, *series.Marks()->Positions().Position(1)), clYellow);
  EXPECT_EQ(series.Marks()->Clicked(150, 95), 1);
}

TEST_F(SeriesMarksTest, NullPointsHiddenItemsAndEmptyTextsGetNoMark) {
  TChartSeries& series = MarkedSeries({50, 50, 50, 50});
  // Points 1 to 3 have one reason each to show no mark: a null value, a hidden item and a text
  // emptied by the handler. Point 0 has none of these and proves that marks were drawn at all.
  series.SetNull(1);
  series.Marks()->Item(2)->SetVisible(false);
  series.OnGetMarkText = [](TChartSeries*, int32_t ValueIndex, String& Text) {
    if (ValueIndex == 3) Text.clear();
  };
  auto bitmap = DrawMarks(series);
  TSeriesMarksPositions& positions = series.Marks()->Positions();
  EXPECT_NE(positions.Position(0), nullptr);
  for (int32_t i = 1; i < 4; ++i) EXPECT_EQ(positions.Position(i), nullptr) << i;
  EXPECT_EQ(bitmap->Canvas()->Pixels(225, 95), clWhite);
  EXPECT_EQ(bitmap->Canvas()->Pixels(300, 95), clWhite);
}

TEST_F(SeriesMarksTest, AMarkNoLongerDrawnIsNoLongerHit) {
  TChartSeries& series = MarkedSeries({50, 50, 50, 50});
  // This first drawing stores the automatic positions that the dragged copy and the clicks below
  // rely on.
  DrawMarks(series);
  TSeriesMarksPositions& positions = series.Marks()->Positions();
  TSeriesMarkPosition dragged = *positions.Position(3);
  dragged.LeftTop.y -= 40;
  // Writing the position back makes it custom. That is why slot 3 outlives the second drawing when
  // its point is null, while the places of points 1 and 2 stop being hit.
  positions.SetPosition(3, dragged);
  // These hits before the change show that the probes are right, so a later -1 comes from the
  // missing marks.
  ASSERT_EQ(series.Marks()->Clicked(150, 95), 1);
  ASSERT_EQ(series.Marks()->Clicked(225, 95), 2);
  series.SetNull(1);
  series.Marks()->Item(2)->SetVisible(false);
  series.SetNull(3);
  auto bitmap = DrawMarks(series);
  EXPECT_EQ(bitmap->Canvas()->Pixels(150, 95), clWhite);
  EXPECT_EQ(series.Marks()->Clicked(150, 95), -1) << "a null point shows no mark to click";
  EXPECT_EQ(series.Marks()->Clicked(225, 95), -1) << "nor does a hidden item";
  EXPECT_EQ(series.Marks()->Clicked(75, 95), 0);
  ASSERT_NE(positions.Position(3), nullptr) << "a dragged place is kept for when the point returns";
  EXPECT_TRUE(positions.Position(3)->Custom);
}

TEST_F(SeriesMarksTest, AnItemDrawsTheMarkOfItsPointInItsOwnLook) {
  TChartSeries& series = MarkedSeries({50, 50});
  // Item(1) makes the item when it is first asked for. From then on MarkShape(1) returns it in
  // place of the marks, while point 0, with no item of its own, still takes its look from the
  // marks.
  TMarksItem* item = series.Marks()->Item(1);
  EXPECT_EQ(item->Color(), clInfoBk) << "new items start in the tooltip colour";
  item->SetColor(clAqua);
  EXPECT_EQ(series.Marks()->MarkShape(1), item);
  EXPECT_EQ(series.Marks()->MarkShape(0), series.Marks());
  auto bitmap = DrawMarks(series);
  EXPECT_EQ(InsideMark(*bitmap, *series.Marks()->Positions().Position(0)), clYellow);
  EXPECT_EQ(InsideMark(*bitmap, *series.Marks()->Positions().Position(1)), clAqua);
}

TEST_F(SeriesMarksTest, ADraggedMarkStaysUntilItIsMadeAutomaticAgain) {
  TChartSeries& series = MarkedSeries({50, 50, 50});
  DrawMarks(series);
  TSeriesMarksPositions& positions = series.Marks()->Positions();
  // A copy is changed and written back, because SetPosition is the step that makes the place
  // custom.
  TSeriesMarkPosition dragged = *positions.Position(1);
  dragged.LeftTop = {200, 20};
  positions.SetPosition(1, dragged);

  // Y = 80 moves the point to y = 200 - 160 = 40, so an automatic mark would now end there and
  // cover (150, 35).
  series.SetYValue(1, 80);
  auto bitmap = DrawMarks(series);
  const TRect& bounds = Chart.ChartBounds();
  EXPECT_TRUE(positions.Position(1)->Custom);
  EXPECT_EQ(positions.Position(1)->LeftTop, (TPoint{200, 20}));
  // The probe adds the corner of the chart bounds to the dragged place; the 2 and the half height
  // are the offsets that InsideMark uses.
  EXPECT_EQ(bitmap->Canvas()->Pixels(bounds.Left + 202, bounds.Top + 20 + dragged.Height / 2), clYellow);
  EXPECT_EQ(bitmap->Canvas()->Pixels(150, 35), clWhite) << "nothing at the computed place";

  // Automatic hands the mark back to the layout. The drawing after it works out the new place,
  // with the arrow at the moved point.
  positions.Automatic(1);
  bitmap = DrawMarks(series);
  EXPECT_FALSE(positions.Position(1)->Custom);
  EXPECT_EQ(positions.Position(1)->ArrowTo, (TPoint{150, 40}));
  EXPECT_EQ(InsideMark(*bitmap, *positions.Position(1)), clYellow);
}

TEST_F(SeriesMarksTest, AFixedArrowStartStaysAtTheComputedPoint) {
  TChartSeries series(nullptr);
  TSeriesMarks* marks = series.Marks();
  TSeriesMarkPosition stored = MarkAt(100, 100);
  // The stored flag is set for both calls, so the two results differ by the flag of the position
  // handed in.
  stored.ArrowFix = true;
  marks->Positions().SetPosition(0, stored);
  TSeriesMarkPosition computed = MarkAt(10, 10);
  computed.ArrowFrom = {3, 4};
  marks->UsePosition(0, computed);
  EXPECT_EQ(computed.LeftTop, (TPoint{100, 100})) << "not fixed: the stored start too";
  EXPECT_EQ(computed.ArrowFrom, stored.ArrowFrom);
  // The first call overwrote computed with the stored place, so it is built anew. With its own
  // flag set it still takes the stored box but keeps its arrow start (3, 4).
  computed = MarkAt(10, 10);
  computed.ArrowFrom = {3, 4};
  computed.ArrowFix = true;
  marks->UsePosition(0, computed);
  EXPECT_EQ(computed.LeftTop, (TPoint{100, 100}));
  EXPECT_EQ(computed.ArrowFrom, (TPoint{3, 4}));
}

TEST_F(SeriesMarksTest, OverlappingMarksAreHitByTheHigherIndex) {
  TChartSeries& series = MarkedSeries({});
  TSeriesMarks* marks = series.Marks();
  // The boxes span (10, 10) to (50, 30) and (30, 15) to (70, 35). The series has no points:
  // Clicked works from the stored positions.
  marks->Positions().SetPosition(0, MarkAt(10, 10));
  marks->Positions().SetPosition(1, MarkAt(30, 15));
  // The far edges belong to a box, so (70, 35) hits mark 1 and (71, 35) misses by a pixel. With a
  // step of 2 mark 1 is not shown: (35, 20) falls through to mark 0, and (60, 32), outside mark 0,
  // hits nothing.
  struct Case {
    TPoint p;
    int32_t every, hit;
  } const cases[] = {{{35, 20}, 1, 1}, {{15, 12}, 1, 0},  {{10, 10}, 1, 0}, {{50, 30}, 1, 1},
                     {{70, 35}, 1, 1}, {{71, 35}, 1, -1}, {{35, 20}, 2, 0}, {{60, 32}, 2, -1}};
  for (const Case& c : cases) {
    marks->SetDrawEvery(c.every);
    EXPECT_EQ(marks->Clicked(c.p), c.hit) << c.p.x << "," << c.p.y << " every " << c.every;
  }
}

TEST_F(SeriesMarksTest, ATurnedMarkIsHitInsideItsTurnedBox) {
  TChartSeries& series = MarkedSeries({});
  TSeriesMarks* marks = series.Marks();
  // The box turns about its centre (130, 105), so at 90 degrees it spans roughly x = 125 to 135
  // and y = 75 to 135. That loses (155, 105) and gains (130, 125).
  marks->Positions().SetPosition(0, MarkAt(100, 100, 60, 10));
  EXPECT_EQ(marks->Clicked(155, 105), 0);
  marks->SetAngle(90);
  EXPECT_EQ(marks->Clicked(155, 105), -1) << "the long side now stands upright";
  EXPECT_EQ(marks->Clicked(130, 125), 0);
}

TEST_F(SeriesMarksTest, AMarkMovesOffTheMarksItCovers) {
  TChartSeries& series = MarkedSeries({});
  TSeriesMarks* marks = series.Marks();
  // With the shadow off, the areas compared below are the boxes and their pen, one pixel beyond
  // the plain size at the right and bottom.
  marks->Shadow()->SetVisible(false);
  marks->Positions().SetPosition(0, MarkAt(10, 10));  // with its pen: 10, 10 .. 51, 31

  TSeriesMarkPosition below = MarkAt(20, 20);  // 20, 20 .. 61, 41
  // With HasMid set the bend of the arrow travels with the mark: top, arrow end and bend all move
  // by 31 - 20 = 11 pixels.
  below.HasMid = true;
  below.MidPoint = {5, 25};
  // The two numbers are a range of earlier marks whose end is not included: 0, 1 compares with
  // mark 0, and 1, 1 with none.
  marks->AntiOverlap(0, 1, below);
  EXPECT_EQ(below.LeftTop.y, 31) << "off the mark above it";
  EXPECT_EQ(below.ArrowTo.y, 39 + 11);
  EXPECT_EQ(below.MidPoint.y, 36);

  // The stored mark now lies lower, so the new one moves up: its bottom goes from 41 to 30 and its
  // top from 20 to 9.
  marks->Positions().SetPosition(0, MarkAt(10, 30));  // 10, 30 .. 51, 51
  TSeriesMarkPosition above = MarkAt(20, 20);
  marks->AntiOverlap(0, 1, above);
  EXPECT_EQ(above.LeftTop.y, 9) << "off the mark below it";

  TSeriesMarkPosition apart = MarkAt(100, 100);
  marks->AntiOverlap(0, 1, apart);
  EXPECT_EQ(apart.LeftTop.y, 100);
  marks->AntiOverlap(1, 1, above);
  EXPECT_EQ(above.LeftTop.y, 9) << "an empty range does nothing";
}

TEST_F(SeriesMarksTest, AMarkLeftOutByDrawEveryDoesNotPushTheNextOne) {
  TChartSeries& series = MarkedSeries({});
  TSeriesMarks* marks = series.Marks();
  marks->Shadow()->SetVisible(false);
  // Where an earlier drawing put the mark of point 1.
  marks->Positions().SetPosition(1, MarkAt(10, 10));
  // The old position of point 1 is still stored and overlaps, yet a step of 2 hides that mark and
  // AntiOverlap has to pass over it. Back at a step of 1 the same position pushes the mark from 20
  // to 31.
  marks->SetDrawEvery(2);
  TSeriesMarkPosition next = MarkAt(20, 20);
  marks->AntiOverlap(0, 2, next);
  EXPECT_EQ(next.LeftTop.y, 20) << "point 1 shows no mark";
  marks->SetDrawEvery(1);
  marks->AntiOverlap(0, 2, next);
  EXPECT_EQ(next.LeftTop.y, 31);
}

TEST_F(SeriesMarksTest, ATwoLineMarkIsAsWideAsItsLongestLine) {
  TChartSeries& series = MarkedSeries({50, 50});
  // The separator splits the label into two lines, "A" and "BB", and the longer one decides the
  // width.
  series.SetXLabel(0, String(u"A") + LabelLineSeparator + u"BB");
  series.SetXLabel(1, u"BB");
  TCanvas3D* canvas = Chart.Canvas();
  // Text widths depend on the font the canvas holds, so the marks' font has to be on it before
  // anything is measured.
  canvas->AssignFont(series.Marks()->Font());
  EXPECT_EQ(series.Marks()->MarkTextWidth(0), canvas->TextWidth(u"BB"));
  EXPECT_EQ(series.MaxMarkWidth(), canvas->TextWidth(u"BB"));
  TSeriesMarkPosition twoLines, oneLine;
  series.PlaceMark(series.Marks(), series.GetMarkText(0), 100, 100, twoLines);
  series.PlaceMark(series.Marks(), series.GetMarkText(1), 100, 100, oneLine);
  EXPECT_EQ(twoLines.Width, oneLine.Width);
  EXPECT_EQ(twoLines.Height - oneLine.Height, canvas->FontHeight());
  // Hiding item 0 takes the two-line label out of the maximum, which leaves the "W" of point 1.
  series.Marks()->Item(0)->SetVisible(false);
  series.SetXLabel(1, u"W");
  EXPECT_EQ(series.MaxMarkWidth(), canvas->TextWidth(u"W")) << "hidden marks take no room";
}

TEST_F(SeriesMarksTest, MarksAndTheirItemsSurviveAFormStream) {
  TChartSeries source(nullptr);
  source.SetName(u"Source");
  source.Marks()->SetVisible(true);
  source.Marks()->SetDrawEvery(3);
  source.Marks()->SetStyle(smsValue);
  source.Marks()->Margins()->SetLeft(7);
  // Slots 0 and 1 get no item here. The stream stores a whole run of items, so the copy has three,
  // with the default look in slot 0.
  source.Marks()->Item(2)->SetColor(clRed);
  source.Marks()->Item(2)->Text()->Add(u"two");
  const std::string bytes = StreamBytes(&source);

  TChartSeries copy(nullptr);
  ReadStreamBytes(bytes, &copy);
  TSeriesMarks* marks = copy.Marks();
  EXPECT_TRUE(marks->Visible());
  EXPECT_EQ(marks->DrawEvery(), 3);
  EXPECT_EQ(marks->Style(), smsValue);
  EXPECT_EQ(marks->Margins()->Left(), 7);
  EXPECT_EQ(marks->Margins()->Right(), 20);
  ASSERT_EQ(marks->Items().Count(), 3);
  EXPECT_EQ(marks->Items().Existing(0)->Color(), clInfoBk) << "a missing item is stored as a new one";
  EXPECT_EQ(marks->Items().Existing(2)->Color(), clRed);
  // Text() ends its last line with a break too, so one added line reads back with LineBreak behind
  // it.
  EXPECT_EQ(marks->Items().Existing(2)->Text()->Text(), u"two" + marks->Items().Existing(2)->Text()->LineBreak());

  TChartSeries plain(nullptr);
  EXPECT_EQ(StreamBytes(&plain).find("Items"), std::string::npos) << "no items, no property";
}

TEST_F(SeriesMarksTest, TheBackColorOfTheMarksIsAFormProperty) {
  TChartSeries source(nullptr);
  source.SetName(u"Source");
  source.Marks()->SetBackColor(clYellow);
  const std::string bytes = StreamBytes(&source);
  EXPECT_NE(bytes.find("Marks.BackColor"), std::string::npos);
  TChartSeries copy(nullptr);
  ReadStreamBytes(bytes, &copy);
  EXPECT_EQ(copy.Marks()->BackColor(), clYellow);

  TChartSeries described(nullptr);
  // 65280 is 0x00FF00. It is written under the name BackColor and read through Color(), so both
  // names lead to one value.
  ReadComponentFromText("object Described: TChartSeries\n  Marks.BackColor = 65280\nend\n", described);
  EXPECT_EQ(described.Marks()->Color(), 65280);
}

TEST_F(SeriesMarksTest, ClearingThePointsFreesTheirMarkItemsOnceAFormIsRead) {
  TChartSeries source(nullptr);
  source.SetName(u"Source");
  source.AddXY(1, 10);
  source.AddXY(2, 20);
  source.Marks()->Item(1)->SetColor(clRed);
  // An empty position fills one slot, so that the count of 0 after Clear proves something.
  source.Marks()->Positions().SetPosition(0, TSeriesMarkPosition{});
  source.Clear();
  EXPECT_EQ(source.Marks()->Items().Count(), 0) << "no look left for points that are gone";
  EXPECT_EQ(source.Marks()->Positions().Count(), 0);

  source.AddXY(1, 10);
  source.AddXY(2, 20);
  source.Marks()->Item(1)->SetColor(clRed);
  // This puts the points into the stream, behind the items. Reading them must not drop the items
  // just read, although Clear does so at other times, as the end of the test confirms.
  source.ForceSaveData = true;
  const std::string bytes = StreamBytes(&source);
  ASSERT_NE(bytes.find("Data"), std::string::npos) << "the points are stored after the items";
  TChartSeries copy(nullptr);
  ReadStreamBytes(bytes, &copy);
  EXPECT_EQ(copy.Count(), 2);
  ASSERT_EQ(copy.Marks()->Items().Count(), 2) << "reading the points kept the items read before them";
  EXPECT_EQ(copy.Marks()->Items().Existing(1)->Color(), clRed);
  copy.Clear();
  EXPECT_EQ(copy.Marks()->Items().Count(), 0);
}

TEST_F(SeriesMarksTest, AssignCopiesTheSettingsAndEveryItem) {
  TChartSeries source(nullptr);
  source.Marks()->SetAngle(90);
  source.Marks()->SetMultiLine(true);
  source.Marks()->Item(1)->SetColor(clLime);
  TChartSeries target(nullptr);
  // Item(4) gives the target five slots against the source's two, so items that survived Assign
  // would show in the count.
  target.Marks()->Item(4);
  target.Marks()->Assign(source.Marks());
  EXPECT_EQ(target.Marks()->Angle(), 90);
  EXPECT_TRUE(target.Marks()->MultiLine());
  EXPECT_EQ(target.Marks()->Items().Count(), 2) << "the old items went";
  EXPECT_EQ(target.Marks()->Items().Existing(1)->Color(), clLime);
}

// Whether Color is somewhere inside Rect.
bool HasColourIn(TBitmap& Bitmap, const TRect& Rect, TColor Color) {
  // The right and bottom edges are left out. The comparison is exact, so a blended shade of the
  // colour does not count.
  for (int32_t y = Rect.Top; y < Rect.Bottom; ++y)
    for (int32_t x = Rect.Left; x < Rect.Right; ++x)
      if (Bitmap.Canvas()->Pixels(x, y) == Color) return true;
  return false;
}

TEST_F(SeriesMarksTest, ATurnedMarkStandsUpright) {
  TChartSeries& series = MarkedSeries({50, 50});
  // The long label makes the mark much wider than high; otherwise the flat and the upright box
  // would nearly coincide and the probes could not tell them apart.
  series.SetXLabel(1, u"WWWWWW");
  series.Marks()->SetAngle(90);
  auto bitmap = DrawMarks(series);
  const TSeriesMarkPosition& mark = *series.Marks()->Positions().Position(1);
  ASSERT_GT(mark.Width, mark.Height + 10);
  // Width and Height keep their unturned values and the box turns about its centre, so on screen
  // it reaches Width / 2 up and down and Height / 2 to the sides.
  const TPoint centre{mark.LeftTop.x + mark.Width / 2, mark.LeftTop.y + mark.Height / 2};
  // For a mark of 80 × 20 this probe lies 36 pixels above the centre, outside a flat box. The next
  // lies 37 pixels to the left, outside the upright one.
  EXPECT_EQ(bitmap->Canvas()->Pixels(centre.x - 2, centre.y - mark.Width / 2 + 4), clYellow) << "tall";
  EXPECT_EQ(bitmap->Canvas()->Pixels(centre.x - mark.Width / 2 + 3, centre.y), clWhite) << "not wide";
  EXPECT_TRUE(HasColourIn(
      *bitmap,
      {centre.x - mark.Height / 2, centre.y - mark.Width / 2, centre.x + mark.Height / 2, centre.y + mark.Width / 2},
      clBlack))
      << "the text and frame are inside the upright box";
}

TEST_F(SeriesMarksTest, TheSymbolAndTheFontTakeThePointColour) {
  TChartSeries& series = MarkedSeries({50, 50});
  series.SetValueColor(1, clRed);
  series.SetXLabel(1, u"WW");
  TSeriesMarkPosition plain;
  // Measured before the symbol is switched on, so plain is the width of the same text without room
  // for it.
  series.PlaceMark(series.Marks(), u"WW", 150, 100, plain);
  series.Marks()->Symbol()->SetVisible(true);
  series.Marks()->SetFontSeriesColor(true);
  auto bitmap = DrawMarks(series);
  const TSeriesMarkPosition& mark = *series.Marks()->Positions().Position(1);
  const int32_t h = Chart.Canvas()->FontHeight();
  EXPECT_EQ(mark.Width, plain.Width + h - 4) << "room for the symbol";
  // With a font height of 13 this is 4 + 6 - 1 = 9 pixels right of the mark's corner and 3 + 6 - 1
  // = 8 below it, within the symbol.
  EXPECT_EQ(bitmap->Canvas()->Pixels(mark.LeftTop.x + 4 + h / 2 - 1, mark.LeftTop.y + 3 + h / 2 - 1), clRed)
      << "the symbol";
  // The rectangle starts to the right of the symbol, which is red as well, so red found in it
  // comes from the text.
  const TRect text{mark.LeftTop.x + h + 2, mark.LeftTop.y, mark.LeftTop.x + mark.Width, mark.LeftTop.y + mark.Height};
  EXPECT_TRUE(HasColourIn(*bitmap, text, clRed)) << "the text in the point colour";
}

TEST_F(SeriesMarksTest, StoredItemsWithoutPropertiesAreAcceptedAndDamagedOnesRefused) {
  TMemoryStream block;
  const int32_t count = 2;
  block.WriteBuffer(&count, sizeof count);
  // Behind the 32-bit count comes one property list per item, opened by vaList and closed by
  // vaNull: these four bytes are two items without properties.
  const uint8_t emptyItems[] = {vaList, vaNull, vaList, vaNull};
  block.WriteBuffer(emptyItems, sizeof emptyItems);
  // Writing left the stream at its end, and ReadItems reads from the current position.
  block.SetPosition(0);
  TChartSeries series(nullptr);
  series.Marks()->ReadItems(block);
  EXPECT_EQ(series.Marks()->Items().Count(), 2);
  EXPECT_TRUE(series.Marks()->Items().ILoadingCustom);

  // Cut down to the count and one vaList, the block promises two items and ends inside the first.
  // That item was already made when the read failed, so it remains.
  block.SetSize(sizeof count + 1);
  block.SetPosition(0);
  TChartSeries damaged(nullptr);
  EXPECT_THROW(damaged.Marks()->ReadItems(block), EReadError);
  EXPECT_EQ(damaged.Marks()->Items().Count(), 1) << "the items read so far stay";
}

}  // namespace

namespace {

// The look of a point's mark made before the series joined its chart, or in
// another chart, repaints the chart the series is in.
TEST_F(SeriesMarksTest, MarkItemsRepaintTheChartTheSeriesIsIn) {
  // Declared ahead of series and therefore destroyed after it.
  TCountingChart other{nullptr};
  TChartSeries series(nullptr);
  series.AddXY(1, 10);
  // One item is made without a chart and one in the other chart. Both have to reach Chart later,
  // so an item must not hold on to the chart it was made under.
  TMarksItem* before = series.Marks()->Item(0);
  series.SetParentChart(&other);
  TMarksItem* made = series.Marks()->Item(1);
  series.SetParentChart(&Chart);
  for (TMarksItem* item : {before, made}) {
    Chart.Repaints = 0;
    // The new colour differs from the current one, so there is a real change to report, and the
    // counter was just set to 0, so it counts this change alone.
    item->SetColor(item->Color() == clRed ? clBlue : clRed);
    EXPECT_GT(Chart.Repaints, 0) << "a new colour";
    Chart.Repaints = 0;
    item->Text()->Add(u"text");
    EXPECT_GT(Chart.Repaints, 0) << "a new text";
  }
  // The series ends with this test while Chart belongs to the fixture, so it leaves the chart
  // first.
  series.SetParentChart(nullptr);
}

}  // namespace

namespace {

// A zoomed 3-D chart whose canvas draws no 3-D text scales the mark font; a
// size on a half goes to the even neighbour.
TEST_F(SeriesMarksTest, AZoomedMarkFontSizeRoundsHalvesToEven) {
  TChartSeries& series = MarkedSeries({50});
  Chart.SetView3D(true);
  Chart.View3DOptions()->SetZoom(150);
  Chart.View3DOptions()->SetZoomText(ztAuto);
  ASSERT_FALSE(Chart.Canvas()->Supports3DText());
  // At 150 % size 7 becomes 10.5 and goes down to 10, 9 becomes 13.5 and goes up to 14, and 8 is
  // exactly 12.
  const struct { int32_t size, zoomed; } cases[] = {{7, 10}, {9, 14}, {8, 12}};
  for (const auto& c : cases) {
    series.Marks()->Font()->SetSize(c.size);
    TSeriesMarkPosition position;
    series.PlaceMark(series.Marks(), u"W", 100, 100, position);
    // PlaceMark leaves the font it measured with on the canvas, which is where the zoomed size can
    // be read.
    EXPECT_EQ(Chart.Canvas()->Font()->Size(), c.zoomed) << c.size;
  }
  Chart.View3DOptions()->SetZoomText(ztNo);
  series.Marks()->Font()->SetSize(9);
  TSeriesMarkPosition position;
  series.PlaceMark(series.Marks(), u"W", 100, 100, position);
  EXPECT_EQ(Chart.Canvas()->Font()->Size(), 9) << "text that does not zoom";
}

}  // namespace
