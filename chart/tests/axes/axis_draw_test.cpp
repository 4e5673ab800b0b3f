/*
 * Draws one axis at a time into a bitmap and checks the result by reading pixels back, by the
 * positions the axis keeps after drawing, or by what its label event was given. Most drawings run
 * inside the chart's OnDrawContent handler, which places the chart, scales the axis, reserves its
 * room and then draws it; Chart.Draw triggers the handler. Other tests call only the reservation
 * or click methods and need no bitmap. Handlers stay installed on the fixture's chart after a
 * drawing, so the locals they refer to must outlive the last call.
 */
#include <set>
#include <string>

#include "chart/axes/chart_axis.h"
#include "chart/canvas/canvas3d.h"
#include "chart/messages/chart_exceptions.h"
#include "chart/settings/zad_font.h"
#include "chart/tests/axes/test_axes.h"
#include "chart/tests/control/test_chart.h"
#include "platform/graphics/bitmap.h"

namespace {

// The colour in which the grid is expected by default; with the grid hidden the tests find the
// ticks by it too.
constexpr TColor kGridGray = 0x808080;
// The chart rectangle of the drawings: the bottom axis maps 0 .. 160 to x 20 .. 180.
constexpr TRect kAxisChartRect{20, 20, 180, 120};

// The helpers rely on a scale of one pixel per unit on the horizontal axes: 160 units over x 20 to
// 180, so value 40 stands at x 60.
class AxisDrawTest : public AxisTest {
 protected:
  // Flat drawing keeps canvas and bitmap coordinates equal; tests of the projection switch 3D on
  // again themselves.
  void SetUp() override {
    AxisTest::SetUp();
    Chart.SetView3D(false);
  }
  // Paints the drawing area white.
  void Clear(const TRect& Rect) {
    // The tests look for exact colours and take everything that is not white as ink, so the
    // background must be plain.
    TCanvas3D* canvas = Chart.Canvas();
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(clWhite);
    canvas->FillRect(Rect);
  }
  // Draws Axis with value labels on white over 0 .. 160 in steps of 40
  // (ticks 40 pixels apart).
  std::unique_ptr<TBitmap> DrawAxis(TChartAxis& Axis, double Max = 160, double Step = 40, double Min = 0) {
    Axis.SetLabelStyle(talValue);
    // Min, Max and Step are captured by value because the handler stays on the chart after this
    // function has returned.
    Chart.OnDrawContent = [&, Min, Max, Step](const TRect& Rect) {
      Clear(Rect);
      PlaceChart(kAxisChartRect);
      Axis.SetIncrement(Step);
      Scale(Axis, Min, Max);
      TRect rect = kAxisChartRect;
      // Sets the positions of line, labels and title, which Draw uses. With false the rectangle is
      // not reduced and the axis stands on its edge.
      Axis.ReserveAxisSpace(rect, false);
      Axis.Draw(true);
    };
    auto bitmap = std::make_unique<TBitmap>(Chart.Width(), Chart.Height());
    Chart.Draw(bitmap->Canvas(), {0, 0, Chart.Width(), Chart.Height()});
    return bitmap;
  }
  // The x positions in 0 .. 199 whose column holds Color between y0 and y1.
  static std::set<int32_t> ColumnsWith(TBitmap& Bitmap, TColor Color, int32_t y0, int32_t y1) {
    // One hit settles a column, so a vertical line counts once however long it is. The set is
    // sorted, which lets tests compare it with a plain list of positions.
    std::set<int32_t> columns;
    for (int32_t x = 0; x < 200; ++x)
      for (int32_t y = y0; y <= y1; ++y)
        if (Bitmap.Canvas()->Pixels(x, y) == Color) {
          columns.insert(x);
          break;
        }
    return columns;
  }
  // The rectangle of the pixels that are not white (empty: Left > Right).
  static TRect Ink(TBitmap& Bitmap, const TRect& Area) {
    // Starts inside out so that the first ink pixel sets all four edges. Area excludes its right
    // and bottom edge while the result includes them: a blank {0, 126, 200, 160} comes back as
    // {200, 160, -1, 125}.
    TRect ink{Area.Right, Area.Bottom, Area.Left - 1, Area.Top - 1};
    for (int32_t y = Area.Top; y < Area.Bottom; ++y)
      for (int32_t x = Area.Left; x < Area.Right; ++x)
        if (Bitmap.Canvas()->Pixels(x, y) != clWhite) {
          ink.Left = std::min(ink.Left, x);
          ink.Right = std::max(ink.Right, x);
          ink.Top = std::min(ink.Top, y);
          ink.Bottom = std::max(ink.Bottom, y);
        }
    return ink;
  }
  // The bottom axis with a solid grid and nothing but the grid inside the chart.
  TChartAxis& GridAxis() {
    TChartAxis& bottom = *Chart.BottomAxis();
    bottom.Grid()->SetStyle(psSolid);
    return bottom;
  }
};

TEST_F(AxisDrawTest, TheGridRunsAtTheTicksButNeverOnTheAxisEnds) {
  TChartAxis& bottom = GridAxis();
  auto bitmap = DrawAxis(bottom);
  // Ticks are kept from the highest value down: 160 stands at 180 and 0 at 20. The rows 30 to 110
  // searched next lie inside the chart, away from the axis line, ticks and labels.
  ASSERT_EQ(bottom.Tick, (std::vector<int32_t>{180, 140, 100, 60, 20}));
  EXPECT_EQ(ColumnsWith(*bitmap, kGridGray, 30, 110), (std::set<int32_t>{60, 100, 140}))
      << "the lines at the start (20) and the end (180) are left out";
}

TEST_F(AxisDrawTest, ACentredGridLiesBetweenTicksAndDrawEverySkipsLines) {
  struct Case {
    int32_t drawEvery;
    // Ticks 20, 60, 100, 140 and 180 have their middles at 40, 80, 120 and 160. Drawing every
    // second line leaves 40 and 120, and 0 behaves like 1.
    std::set<int32_t> columns;
  } const cases[] = {{1, {40, 80, 120, 160}}, {2, {40, 120}}, {0, {40, 80, 120, 160}}};
  for (const Case& c : cases) {
    TChartAxis& bottom = GridAxis();
    bottom.Grid()->SetCentered(true);
    bottom.Grid()->SetDrawEvery(c.drawEvery);
    auto bitmap = DrawAxis(bottom);
    EXPECT_EQ(ColumnsWith(*bitmap, kGridGray, 30, 110), c.columns) << "DrawEvery " << c.drawEvery;
  }
}

TEST_F(AxisDrawTest, TheDefaultGridColourIsDrawnGrey) {
  // clDefault has to give the same pixels as the explicit grey. The red run afterwards shows that
  // a chosen colour is still honoured and that no grey line remains.
  for (TColor color : {TColor(kGridGray), TColor(clDefault)}) {
    TChartAxis& bottom = *Chart.BottomAxis();
    bottom.Grid()->SetColor(color);
    auto bitmap = DrawAxis(bottom);
    EXPECT_EQ(ColumnsWith(*bitmap, kGridGray, 30, 110), (std::set<int32_t>{60, 100, 140})) << color;
  }
  Chart.BottomAxis()->Grid()->SetColor(clRed);
  auto bitmap = DrawAxis(*Chart.BottomAxis());
  EXPECT_EQ(ColumnsWith(*bitmap, clRed, 30, 110), (std::set<int32_t>{60, 100, 140}));
  EXPECT_TRUE(ColumnsWith(*bitmap, kGridGray, 30, 110).empty());
}

TEST_F(AxisDrawTest, MinorTicksDivideTheTickSpacing) {
  TChartAxis& bottom = *Chart.BottomAxis();
  // The grid has the same grey as the ticks and is hidden to keep it out of the search.
  bottom.Grid()->Hide();
  bottom.SetMinorTickLength(2);
  auto bitmap = DrawAxis(bottom);
  // Outer ticks reach 4 pixels below the line's pixel row, minor ticks 2.
  const int32_t minorRow = bottom.PosAxis + 2;
  const int32_t tickRow = bottom.PosAxis + 4;
  std::set<int32_t> minor;
  // Three minor ticks split each gap of 40 pixels into four parts of 10: after 20 they stand at
  // 30, 40 and 50. Nothing is expected after the last tick at 180.
  for (int32_t tick : {20, 60, 100, 140})
    for (int32_t d : {10, 20, 30}) minor.insert(tick + d);
  std::set<int32_t> ticks{20, 60, 100, 140, 180};
  std::set<int32_t> both = minor;
  both.insert(ticks.begin(), ticks.end());
  // Two rows tell the ticks apart: two pixels below the line both kinds show, four pixels below
  // only the longer outer ones.
  EXPECT_EQ(ColumnsWith(*bitmap, kGridGray, minorRow, minorRow), both);
  EXPECT_EQ(ColumnsWith(*bitmap, kGridGray, tickRow, tickRow), ticks);

  bottom.MinorTicks()->Hide();
  bitmap = DrawAxis(bottom);
  EXPECT_EQ(ColumnsWith(*bitmap, kGridGray, minorRow, minorRow), ticks) << "hidden minor ticks";
}

TEST_F(AxisDrawTest, MinorGridLinesFallBetweenTheTicks) {
  TChartAxis& bottom = *Chart.BottomAxis();
  bottom.Grid()->Hide();
  bottom.MinorGrid()->Show();
  bottom.MinorGrid()->SetColor(clRed);
  // One minor line per gap falls in its middle, so x 40 between the ticks at 20 and 60. The
  // ordinary grid is hidden and the minor one is red, so only minor lines can match.
  bottom.SetMinorTickCount(1);
  auto bitmap = DrawAxis(bottom);
  EXPECT_EQ(ColumnsWith(*bitmap, clRed, 30, 110), (std::set<int32_t>{40, 80, 120, 160}));
}

TEST_F(AxisDrawTest, AlternateLabelsTakeTwoRows) {
  TChartAxis& bottom = *Chart.BottomAxis();
  bottom.Grid()->Hide();
  bottom.SetLabelsAlternate(true);
  std::vector<TPoint> anchors;
  // The handler records where each label is about to be written. Labels come in the order of Tick,
  // so the first anchor belongs to x 180.
  bottom.OnDrawLabel = [&](TChartAxis*, int32_t& X, int32_t& Y, int32_t&, String&, bool&) {
    anchors.push_back({X, Y});
  };
  auto bitmap = DrawAxis(bottom, 160, 80);  // two rows halve the step to 40
  ASSERT_EQ(anchors.size(), 5u);
  Chart.Canvas()->AssignFont(bottom.LabelsFont());
  const int32_t h = Chart.Canvas()->FontHeight();
  for (size_t i = 0; i < anchors.size(); ++i) {
    EXPECT_EQ(anchors[i].x, bottom.Tick[i]);
    // The Y given to the event lies one font height above the row the text fills. Even indexes
    // therefore expect PosLabels - h for the inner row and odd ones PosLabels for the outer row.
    EXPECT_EQ(anchors[i].y, bottom.PosLabels - h + (i % 2 == 0 ? 0 : h)) << "label " << i + 1;
  }
  // Ink: labels 1, 3 and 5 (x 180, 100, 20) on the inner row, 2 and 4 (x 140, 60) below it.
  auto inkAt = [&](int32_t x, int32_t row) {
    // The window is 16 pixels wide, well below the 40 pixels between labels, and as high as one
    // row.
    const TRect ink = Ink(*bitmap, {x - 8, row, x + 8, row + h});
    return ink.Left <= ink.Right;
  };
  const int32_t inner = bottom.PosLabels, outer = bottom.PosLabels + h;
  for (int32_t x : {100, 20}) {
    EXPECT_TRUE(inkAt(x, inner)) << x;
    EXPECT_FALSE(inkAt(x, outer)) << x;
  }
  for (int32_t x : {140, 60}) {
    EXPECT_FALSE(inkAt(x, inner)) << x;
    EXPECT_TRUE(inkAt(x, outer)) << x;
  }
}

TEST_F(AxisDrawTest, AlternateLabelsOnAVerticalAxisKeepTheirOwnFont) {
  TChartAxis& right = *Chart.RightAxis();
  right.Grid()->Hide();
  right.SetLabelsAlternate(true);
  // Labels added by hand replace the calculated ones here, and only this one gets a red font. Red
  // pixels can therefore come only from its own format.
  TAxisItem* own = right.Items()->Add(50, u"WW");
  own->Format()->Font()->SetColor(clRed);
  right.Items()->Add(20, u"WW");
  auto bitmap = DrawAxis(right, 100, 20);
  // The first label of a vertical axis stands on the outer row, which the
  // widest label decides.
  int32_t red = 0;
  // Counts over the whole bitmap, so the test does not depend on where the label ends up.
  for (int32_t y = 0; y < Chart.Height(); ++y)
    for (int32_t x = 0; x < Chart.Width(); ++x) red += bitmap->Canvas()->Pixels(x, y) == clRed;
  EXPECT_GT(red, 0) << "the label with a look of its own";
}

TEST_F(AxisDrawTest, OppositeLabelsKeepTheirOwnFont) {
  TChartAxis& right = *Chart.RightAxis();
  right.Grid()->Hide();
  // The two texts differ in width, so aligning them to the opposite side places them differently.
  // As in the test before, a red pixel anywhere proves that the label's own font was used.
  right.SetLabelsAlign(alOpposite);
  TAxisItem* own = right.Items()->Add(50, u"WW");
  own->Format()->Font()->SetColor(clRed);
  right.Items()->Add(20, u"WWWW");
  auto bitmap = DrawAxis(right, 100, 20);
  int32_t red = 0;
  for (int32_t y = 0; y < Chart.Height(); ++y)
    for (int32_t x = 0; x < Chart.Width(); ++x) red += bitmap->Canvas()->Pixels(x, y) == clRed;
  EXPECT_GT(red, 0) << "the label with a look of its own";
}

TEST_F(AxisDrawTest, TheLabelEventSuppressesTheTextButNotItsFrame) {
  TChartAxis& bottom = *Chart.BottomAxis();
  bottom.Grid()->Hide();
  bottom.Ticks()->Hide();
  TAxisItem* item = bottom.Items()->Add(80, u"WWWW");
  // The frame is yellow and the text blue so that each can be looked for on its own. Ticks and
  // grid are hidden.
  item->Format()->SetTransparent(false);
  item->Format()->SetColor(clYellow);
  item->Format()->Font()->SetColor(clBlue);
  bool allow = true;
  String seen;
  // The handler reads allow by reference, so changing the variable between the two drawings is
  // enough to suppress the text.
  bottom.OnDrawLabel = [&](TChartAxis*, int32_t&, int32_t&, int32_t&, String& Text, bool& DrawLabel) {
    seen = Text;
    DrawLabel = allow;
  };
  // Starts two pixels below the axis line at y 120. Only its top and bottom are used, as the rows
  // to search.
  const TRect labels{0, 122, 200, 160};
  auto drawn = DrawAxis(bottom);
  EXPECT_EQ(seen, u"WWWW");
  EXPECT_FALSE(ColumnsWith(*drawn, clYellow, labels.Top, labels.Bottom).empty()) << "the frame";
  EXPECT_FALSE(ColumnsWith(*drawn, clBlue, labels.Top, labels.Bottom).empty()) << "the text";
  // The second drawing differs from the first only in this switch: yellow must still be found and
  // blue must be gone.
  allow = false;
  auto suppressed = DrawAxis(bottom);
  EXPECT_FALSE(ColumnsWith(*suppressed, clYellow, labels.Top, labels.Bottom).empty()) << "the frame stays";
  EXPECT_TRUE(ColumnsWith(*suppressed, clBlue, labels.Top, labels.Bottom).empty()) << "no text";
}

TEST_F(AxisDrawTest, TheLabelEventMovesAndChangesTheText) {
  TChartAxis& bottom = *Chart.BottomAxis();
  bottom.Grid()->Hide();
  bottom.Items()->Add(80, u"W");
  // The value 80 would normally be centred at x 100. The handler moves it to 150 and swaps the
  // single letter for three; both changes must reach the canvas.
  bottom.OnDrawLabel = [&](TChartAxis*, int32_t& X, int32_t&, int32_t&, String& Text, bool&) {
    X = 150;
    Text = u"WWW";
  };
  auto bitmap = DrawAxis(bottom);
  // Starts at 126 because the ticks below the line at 120 end at 124.
  const TRect ink = Ink(*bitmap, {0, 126, 200, 160});
  EXPECT_GT(ink.Left, 120) << "centred at 150";
  // More than two letters' width cannot come from the original single W.
  EXPECT_GT(ink.Right - ink.Left, 2 * Chart.Canvas()->TextWidth(u"W")) << "three letters";
}

TEST_F(AxisDrawTest, TheExponentIsRaisedInASmallerFont) {
  // Both spellings of the exponent sign have to be recognised.
  for (const char16_t* text : {u"15E3", u"15e3"}) {
    TChartAxis& bottom = *Chart.BottomAxis();
    bottom.Grid()->Hide();
    bottom.Items()->Clear();
    bottom.Items()->Add(80, text);
    const TRect area{0, 126, 200, 160};
    bottom.SetLabelsExponent(false);
    // The plain drawing is the yardstick for the raised one. The temporary bitmap lives until the
    // end of the statement, long enough for Ink to read it.
    const TRect plain = Ink(*DrawAxis(bottom), area);
    bottom.SetLabelsExponent(true);
    const TRect exponent = Ink(*DrawAxis(bottom), area);
    ASSERT_LE(plain.Left, plain.Right);
    ASSERT_LE(exponent.Left, exponent.Right);
    // A smaller y is higher up. The top edge must rise while the bottom edge, set by the mantissa,
    // stays; the width shrinks because the E is left out.
    EXPECT_LT(exponent.Top, plain.Top) << "the exponent stands higher";
    EXPECT_EQ(exponent.Bottom, plain.Bottom) << "the mantissa keeps its line";
    EXPECT_LT(exponent.Right - exponent.Left, plain.Right - plain.Left) << "no E, a smaller 3";
  }
  Chart.BottomAxis()->Items()->Clear();
  Chart.BottomAxis()->Items()->Add(80, u"153");
  const TRect area{0, 126, 200, 160};
  // The exponent setting is still on from the last pass of the loop. Drawing the same text with it
  // off must give the same ink rectangle.
  const TRect withoutE = Ink(*DrawAxis(*Chart.BottomAxis()), area);
  Chart.BottomAxis()->SetLabelsExponent(false);
  EXPECT_EQ(Ink(*DrawAxis(*Chart.BottomAxis()), area), withoutE) << "a text without E is written plainly";
}

TEST_F(AxisDrawTest, TheAxisLineAndTitleAreDrawn) {
  TChartAxis& left = *Chart.LeftAxis();
  left.Grid()->Hide();
  left.Axis()->SetColor(clRed);
  left.Title()->SetCaption(u"Fish");
  auto bitmap = DrawAxis(left, 100, 20);
  EXPECT_EQ(left.PosAxis, kAxisChartRect.Left);
  EXPECT_EQ(bitmap->Canvas()->Pixels(left.PosAxis, 70), clRed);
  // Five pixels inside the chart is clear of the line, and the grid is hidden, so white shows that
  // the red pixel belongs to a thin line and not to a filled area.
  EXPECT_EQ(bitmap->Canvas()->Pixels(left.PosAxis + 5, 70), clWhite);
  const TRect title = Ink(*bitmap, {0, 20, left.PosTitle + 2, 120});
  EXPECT_LE(title.Left, title.Right) << "the title's ink left of the labels";
  // The bounds are those left by the drawing just made, so the click test has to come after it.
  // The centre must hit, and a point 50 pixels inside the chart must miss.
  const TRect& bounds = left.Title()->ShapeBounds;
  EXPECT_TRUE(left.Title()->Clicked((bounds.Left + bounds.Right) / 2, (bounds.Top + bounds.Bottom) / 2));
  EXPECT_FALSE(left.Title()->Clicked(left.PosAxis + 50, 70));
}

TEST_F(AxisDrawTest, CustomDrawRestoresTheAxisRange) {
  TChartAxis& bottom = *Chart.BottomAxis();
  bottom.SetLabelStyle(talValue);
  Chart.OnDrawContent = [&](const TRect& Rect) {
    Clear(Rect);
    PlaceChart(kAxisChartRect);
    Scale(bottom, 0, 10);
    // Draws at a line position of 140 with a range of 0 to 160 in steps of 40, although the axis
    // was just scaled to 0 to 10.
    bottom.CustomDrawMinMax(150, 170, 140, true, 0, 160, 40);
  };
  auto bitmap = std::make_unique<TBitmap>(Chart.Width(), Chart.Height());
  Chart.Draw(bitmap->Canvas(), {0, 0, Chart.Width(), Chart.Height()});
  // Tick and PosAxis still show the special drawing: 0, 40, 80, 120 and 160 make five ticks. The
  // range, the increment and the grid's visibility checked below must be those from before the
  // call.
  EXPECT_EQ(bottom.Tick.size(), 5u) << "drawn over 0 .. 160 by 40";
  EXPECT_EQ(bottom.PosAxis, 140);
  EXPECT_DOUBLE_EQ(bottom.Minimum(), 0);
  EXPECT_DOUBLE_EQ(bottom.Maximum(), 10);
  EXPECT_DOUBLE_EQ(bottom.IMaximum, 10);
  EXPECT_DOUBLE_EQ(bottom.Increment(), 0);
  EXPECT_FALSE(bottom.Automatic());
  EXPECT_TRUE(bottom.Grid()->Visible());
}

TEST_F(AxisDrawTest, CustomDrawRestoresEverythingWhenDrawingFails) {
  TChartAxis& bottom = *Chart.BottomAxis();
  bottom.SetLabelStyle(talValue);
  // Sets a minimum while the axis stays automatic, giving values that a careless restore would
  // lose.
  bottom.SetMinimum(-5);
  // Throws at the first label, when the temporary range and the hidden grid are already in force.
  bottom.OnDrawLabel = [](TChartAxis*, int32_t&, int32_t&, int32_t&, String&, bool&) {
    throw ChartException(u"label refused");
  };
  bool failed = false;
  int repaints = 0;
  Chart.OnDrawContent = [&](const TRect& Rect) {
    Clear(Rect);
    PlaceChart(kAxisChartRect);
    repaints = Chart.Repaints;
    // Caught inside the handler so that the chart finishes its own drawing and the repaint counter
    // can be compared right after the failed call.
    try {
      bottom.CustomDrawMinMax(150, 170, 140, false, 0, 160, 40);
    } catch (const ChartException&) {
      failed = true;
    }
    EXPECT_EQ(Chart.Repaints, repaints) << "the grid's visibility changes quietly";
  };
  auto bitmap = std::make_unique<TBitmap>(Chart.Width(), Chart.Height());
  Chart.Draw(bitmap->Canvas(), {0, 0, Chart.Width(), Chart.Height()});
  ASSERT_TRUE(failed);
  EXPECT_TRUE(bottom.Automatic());
  EXPECT_DOUBLE_EQ(bottom.Minimum(), -5);
  EXPECT_DOUBLE_EQ(bottom.Maximum(), 0);
  EXPECT_DOUBLE_EQ(bottom.Increment(), 0);
  EXPECT_TRUE(bottom.Grid()->Visible());
  const int before = Chart.Repaints;
  // Proves that the grid's change handler is back in place: a handler left detached would leave
  // the counter unchanged.
  bottom.Grid()->SetColor(clRed);
  EXPECT_GT(Chart.Repaints, before) << "the grid tells the chart of changes again";
}

TEST_F(AxisDrawTest, EachStandardAxisDrawsInAGroupNamedByItsIdentifier) {
  // The test keeps this pointer and reads Groups after the drawing, so the canvas must still exist
  // then; the test itself does not delete it.
  auto* canvas = new TGroupRecordingCanvas;
  Chart.SetInternalCanvas(canvas);
  Chart.OnDrawContent = [&](const TRect&) {
    PlaceChart(kAxisChartRect);
    for (TChartAxis* axis : Chart.Axes()->List()) {
      Scale(*axis, 0, 10);
      axis->Draw(true);
    }
  };
  auto bitmap = std::make_unique<TBitmap>(Chart.Width(), Chart.Height());
  Chart.Draw(bitmap->Canvas(), {0, 0, Chart.Width(), Chart.Height()});
  // Keeps only axis names from all recorded groups. The three names for other axes are in the
  // filter so that a standard axis wrongly opening one of them makes the comparison fail.
  const std::set<std::string> axisGroups{"Bottom",   "Top",       "Left",     "Right",    "Depth",
                                         "DepthTop", "HorizAxis", "VertAxis", "DepthAxis"};
  std::vector<std::string> opened;
  for (const std::string& group : canvas->Groups)
    if (axisGroups.count(group)) opened.push_back(group);
  // A vector, not a set: each group has to appear once and in the order of the axis list.
  EXPECT_EQ(opened, (std::vector<std::string>{"Bottom", "Top", "Left", "Right", "Depth", "DepthTop"}));
}

// ---- room

TEST_F(AxisDrawTest, AFixedLabelsSizeTakesItsRoomWhateverTheTexts) {
  TChartAxis& left = *Chart.LeftAxis();
  // Nine-digit values would need far more than the 40 pixels given next, so a measured width could
  // not pass unnoticed.
  Scale(left, 0, 123456789);
  left.SetLabelsSize(40);
  TRect rect = kAxisChartRect;
  left.ReserveAxisSpace(rect, true);
  EXPECT_EQ(left.TicksAndLineSize(), 2 + 1 + 4) << "line width + 1 + tick length";
  // The left edge moves from 20 to 67: 40 for the labels and 7 for line and ticks. The labels
  // begin at 60, next to the ticks.
  EXPECT_EQ(rect.Left, kAxisChartRect.Left + 40 + 7);
  EXPECT_EQ(left.PosLabels, kAxisChartRect.Left + 40);
  EXPECT_EQ(left.LabelsSpace(), 40);
  left.SetLabelsAlternate(true);
  EXPECT_EQ(left.LabelsSpace(), 80) << "two rows";
  left.SetLabelsAlternate(false);
  // Zero means no fixed size and returns to measuring.
  left.SetLabelsSize(0);
  EXPECT_EQ(left.LabelsSpace(), left.MaxLabelsWidth()) << "the widest label without a fixed size";
}

TEST_F(AxisDrawTest, OnlyLevelTextsOnAHorizontalAxisAndUprightOnesOnAVerticalAxisTakeTheirHeight) {
  TCanvas3D* canvas = Chart.Canvas();
  struct Case {
    TChartAxis* axis;
    int32_t angle;
    bool height;
  };
  for (const Case& c :
       {Case{Chart.BottomAxis(), 0, true}, Case{Chart.BottomAxis(), 180, true}, Case{Chart.BottomAxis(), 45, false},
        Case{Chart.BottomAxis(), 90, false}, Case{Chart.BottomAxis(), -30, false}, Case{Chart.LeftAxis(), 90, true},
        Case{Chart.LeftAxis(), 270, true}, Case{Chart.LeftAxis(), 0, false}, Case{Chart.LeftAxis(), 45, false}}) {
    TChartAxis& axis = *c.axis;
    axis.SetLabelStyle(talValue);
    // Values up to 16,000 make the labels wider than the font is high; the assertion below makes
    // sure that the two possible results can be told apart.
    Scale(axis, 0, 16000);
    axis.SetLabelsAngle(c.angle);
    const int32_t widest = axis.MaxLabelsWidth();
    canvas->AssignFont(axis.LabelsFont());
    ASSERT_GT(widest, canvas->FontHeight());
    // Turned labels get no intermediate size: at 45 degrees the room is the full text width, just
    // as at 90 degrees on the bottom axis.
    EXPECT_EQ(axis.LabelsSpace(), c.height ? canvas->FontHeight() : widest) << c.angle;

    // A title turned the same way takes its room by the same rule.
    axis.SetLabels(false);
    axis.Title()->SetCaption(u"Adults per section");
    axis.Title()->SetAngle(c.angle);
    TRect rect = kAxisChartRect;
    axis.ReserveAxisSpace(rect, true);
    canvas->AssignFont(axis.Title()->Font());
    int32_t lines = 0;
    const int32_t across = c.height ? canvas->FontHeight() : Chart.MultiLineTextWidth(u"Adults per section", lines);
    // Measured at the edge the axis stands on: the bottom for horizontal axes and the left for
    // vertical ones. The table holds no top or right axis.
    const int32_t taken = axis.Horizontal() ? kAxisChartRect.Bottom - rect.Bottom : rect.Left - kAxisChartRect.Left;
    EXPECT_EQ(taken, across + axis.TicksAndLineSize()) << c.angle;
    axis.SetLabels(true);
    // The same axes return with other angles, so the labels are switched on again and the title is
    // dropped before the next case.
    axis.SetTitle(nullptr);
  }
}

TEST_F(AxisDrawTest, ReservingRoomShrinksTheRectangleOnTheAxisSide) {
  struct Case {
    TChartAxis* axis;
    // A pointer to the edge of TRect and a direction let one body check all four sides. The sign
    // points into the chart: minus for bottom and right, plus for top and left.
    int32_t TRect::*edge;
    int32_t sign;
  } const cases[] = {{Chart.BottomAxis(), &TRect::Bottom, -1},
                     {Chart.TopAxis(), &TRect::Top, 1},
                     {Chart.LeftAxis(), &TRect::Left, 1},
                     {Chart.RightAxis(), &TRect::Right, -1}};
  for (const Case& c : cases) {
    c.axis->SetLabelsSize(30);
    c.axis->SetTitleSize(12);
    c.axis->Title()->SetCaption(u"T");
    TRect rect = kAxisChartRect;
    c.axis->ReserveAxisSpace(rect, true);
    // The room is 12 + 30 + 7 = 49, so the bottom edge goes from 120 to 71 and the left one from
    // 20 to 69.
    EXPECT_EQ(rect.*c.edge, kAxisChartRect.*c.edge + c.sign * (12 + 30 + 7));
    // The title keeps to the outside: on the bottom axis PosTitle is 108 and PosLabels 78, one
    // label size of 30 further in.
    EXPECT_EQ(c.axis->PosTitle, kAxisChartRect.*c.edge + c.sign * 12);
    EXPECT_EQ(c.axis->MoveOutwards(c.axis->PosLabels, 30), c.axis->PosTitle);
    // Without TakeRoom the axis stands on the edge, labels and title outside it.
    rect = kAxisChartRect;
    c.axis->ReserveAxisSpace(rect, false);
    EXPECT_EQ(rect, kAxisChartRect);
    EXPECT_EQ(c.axis->PosAxis, kAxisChartRect.*c.edge);
    // The 7 pixels of line and ticks now lie outside: on the bottom axis the labels start at 127.
    EXPECT_EQ(c.axis->PosLabels, c.axis->MoveOutwards(c.axis->PosAxis, 7));
  }
}

TEST_F(AxisDrawTest, PositionPercentMovesTheAxisInwards) {
  TChartAxis& left = *Chart.LeftAxis();
  left.SetPositionPercent(10);
  TRect rect = kAxisChartRect;  // 160 wide
  left.ReserveAxisSpace(rect, false);
  // Ten percent of 160 pixels is 16, which puts the line at 36. In pixel units the same 10 puts it
  // at 30. The rectangle can be used twice because the call with false leaves it alone.
  EXPECT_EQ(left.PosAxis, kAxisChartRect.Left + 16);
  left.SetPositionUnits(muPixels);
  left.ReserveAxisSpace(rect, false);
  EXPECT_EQ(left.PosAxis, kAxisChartRect.Left + 10);
}

TEST_F(AxisDrawTest, AMinorTickLongerThanLineAndTicksDecidesTheirRoom) {
  TChartAxis& left = *Chart.LeftAxis();
  left.MinorTicks()->Show();
  left.SetMinorTickLength(12);
  // Line and ticks together need 2 + 1 + 4 = 7 pixels, so the longer minor tick of 12 decides.
  // With all three hidden no room is left.
  EXPECT_EQ(left.TicksAndLineSize(), 12);
  left.Axis()->Hide();
  left.Ticks()->Hide();
  left.MinorTicks()->Hide();
  EXPECT_EQ(left.TicksAndLineSize(), 0);
}

TEST_F(AxisDrawTest, ClicksHitTheAxisBetweenLineAndLabels) {
  TChartAxis& left = *Chart.LeftAxis();
  PlaceChart(kAxisChartRect);
  TRect rect = kAxisChartRect;
  left.ReserveAxisSpace(rect, false);  // line at 20, labels at 13
  struct Case {
    TPoint p;
    bool hit;
  } const cases[] = {{{20, 70}, true},  {{13, 70}, true}, {{23, 70}, true},  {{24, 70}, false},
                     {{12, 70}, false}, {{20, 20}, true}, {{20, 120}, true}, {{20, 121}, false}};
  for (const Case& c : cases) EXPECT_EQ(left.Clicked(c.p), c.hit) << c.p.x << "," << c.p.y;
  left.SetLabels(false);
  EXPECT_FALSE(left.Clicked(19, 70)) << "only the line without labels";
  EXPECT_TRUE(left.Clicked(20, 70));
  // A click needs the axis to have been shown: the point that just hit must now miss.
  left.IsVisible = false;
  EXPECT_FALSE(left.Clicked(20, 70)) << "an axis the last drawing did not show";
}

}  // namespace

namespace {

TEST_F(AxisDrawTest, InnerTicksPointIntoTheChart) {
  TChartAxis& bottom = *Chart.BottomAxis();
  bottom.Grid()->Hide();
  bottom.SetTickInnerLength(5);
  bottom.TicksInner()->SetColor(clRed);
  auto bitmap = DrawAxis(bottom);
  // The line is two pixels thick from its row up; inner ticks start one pixel above it.
  EXPECT_EQ(ColumnsWith(*bitmap, clRed, bottom.PosAxis - 4, bottom.PosAxis - 2),
            (std::set<int32_t>{20, 60, 100, 140, 180}));
  // With the line at 120 the five pixels fill rows 118 down to 114, so the rows from 113 upwards
  // must be free of red.
  EXPECT_TRUE(ColumnsWith(*bitmap, clRed, bottom.PosAxis - 12, bottom.PosAxis - 7).empty()) << "5 pixels long";
}

TEST_F(AxisDrawTest, OuterTicksStartOnePixelOffTheLineOnEverySide) {
  struct Case {
    const char* side;
    TChartAxis* axis;
    TRect ink;  // inclusive
  } const cases[] = {
      {"bottom", Chart.BottomAxis(), {20, 121, 180, 124}},
      {"top", Chart.TopAxis(), {20, 16, 180, 19}},
      {"left", Chart.LeftAxis(), {16, 20, 19, 120}},
      {"right", Chart.RightAxis(), {181, 20, 184, 120}},
  };
  for (const Case& c : cases) {
    TChartAxis& axis = *c.axis;
    axis.Grid()->Hide();
    // The line is hidden to show that the ticks keep their distance even without it.
    axis.Axis()->Hide();
    axis.SetLabels(false);
    // There are no labels here, so ticks must not depend on them.
    axis.SetTickOnLabelsOnly(false);
    axis.Ticks()->SetColor(clRed);
    // Steps of 25 over 0 to 100 put ticks on both ends of the axis, so the ink spans the whole
    // side.
    auto bitmap = DrawAxis(axis, 100, 25);
    TRect ink{1000, 1000, -1, -1};
    for (int32_t y = 0; y < 200; ++y)
      for (int32_t x = 0; x < 200; ++x)
        if (bitmap->Canvas()->Pixels(x, y) == clRed)
          ink = {std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x), std::max(ink.Bottom, y)};
    EXPECT_EQ(ink, c.ink) << c.side;
    axis.Hide();
  }
}

TEST_F(AxisDrawTest, LabelsBehindArePaintedInTheLabelPass) {
  TChartAxis& bottom = *Chart.BottomAxis();
  bottom.Grid()->Hide();
  const TRect labels{0, 127, 200, 160};
  // Taken before the switch, as the picture the second drawing must match.
  const TRect usual = Ink(*DrawAxis(bottom), labels);
  EXPECT_EQ(bottom.Items()->Count(), 5);
  bottom.SetLabelsBehind(true);
  int painted = 0;
  // With no items left to count, the event is the only way to count the labels. It is installed
  // after the first drawing and so counts the second one alone.
  bottom.OnDrawLabel = [&](TChartAxis*, int32_t&, int32_t&, int32_t&, String&, bool&) { ++painted; };
  const TRect behind = Ink(*DrawAxis(bottom), labels);
  EXPECT_EQ(bottom.Items()->Count(), 0) << "no items are kept";
  EXPECT_EQ(painted, 5);
  EXPECT_EQ(behind, usual) << "the same labels";
}

TEST_F(AxisDrawTest, LogarithmicMinorTicksFillEachDecade) {
  TChartAxis& bottom = *Chart.BottomAxis();
  bottom.Grid()->Hide();
  bottom.SetLogarithmic(true);
  // Eight minor ticks fit the multiples 2 to 9 between two powers of ten.
  bottom.SetMinorTickCount(8);
  bottom.MinorTicks()->SetColor(clRed);
  bottom.Ticks()->Hide();
  // The axis covers 1 to 100, two decades of 80 pixels each. The value 2 therefore stands near x
  // 44 and 20 near x 124.
  auto bitmap = DrawAxis(bottom, 100, 0, 1);
  std::set<int32_t> expected;
  for (double decade : {1.0, 10.0})
    for (int32_t j = 2; j <= 9; ++j) expected.insert(bottom.CalcPosValue(decade * j));
  // The outer ticks are hidden and the minor ones are red, so the rows just below the line show
  // minor ticks only.
  EXPECT_EQ(ColumnsWith(*bitmap, clRed, bottom.PosAxis + 1, bottom.PosAxis + 2), expected)
      << "2 .. 9 and 20 .. 90 between the powers of ten";
}

TEST_F(AxisDrawTest, APartnerAxisLimitsTheGridLines) {
  TChartAxis& bottom = GridAxis();
  TChartAxis& left = *Chart.LeftAxis();
  bottom.SetPartnerAxis(&left);
  bottom.SetUsePartnerAxis(true);
  left.SetMinMax(0, 100);
  Chart.OnDrawContent = [&](const TRect& Rect) {
    Clear(Rect);
    PlaceChart(kAxisChartRect);
    Scale(left, 0, 100);
    Scale(bottom, 0, 160);
    bottom.SetIncrement(40);
    bottom.SetLabelStyle(talValue);
    // The partner's range as properties: 25 .. 75 maps to y 95 .. 45.
    left.SetMinMax(25, 75);
    bottom.Draw(true);
  };
  auto bitmap = std::make_unique<TBitmap>(Chart.Width(), Chart.Height());
  Chart.Draw(bitmap->Canvas(), {0, 0, Chart.Width(), Chart.Height()});
  const int32_t top = left.CalcPosValue(75), bottomEnd = left.CalcPosValue(25);
  // Column 60 is the grid line of value 40. It must be grey just inside the partner's range, at y
  // 47 and 93, and white just outside it, at y 42 and 98.
  EXPECT_EQ(bitmap->Canvas()->Pixels(60, top + 2), kGridGray);
  EXPECT_EQ(bitmap->Canvas()->Pixels(60, bottomEnd - 2), kGridGray);
  EXPECT_EQ(bitmap->Canvas()->Pixels(60, top - 3), clWhite) << "not above the partner's maximum";
  EXPECT_EQ(bitmap->Canvas()->Pixels(60, bottomEnd + 3), clWhite) << "not below its minimum";
}

TEST_F(AxisDrawTest, InThreeDTheLineAndGridFollowTheProjection) {
  Chart.SetView3D(true);
  Chart.SetWidth3D(20);
  TChartAxis& bottom = *Chart.BottomAxis();
  bottom.Axis()->SetColor(clRed);
  bottom.Grid()->SetColor(clBlue);
  bottom.Grid()->SetStyle(psSolid);
  TPoint line, back;
  Chart.OnDrawContent = [&](const TRect& Rect) {
    Clear(Rect);
    TCanvas3D* canvas = Chart.Canvas();
    // Must come before the drawing, since every position drawn afterwards goes through the
    // projection.
    canvas->Projection(20, Rect, kAxisChartRect);
    PlaceChart(kAxisChartRect);
    bottom.SetLabelStyle(talValue);
    bottom.SetIncrement(40);
    Scale(bottom, 0, 160);
    TRect rect = kAxisChartRect;
    bottom.ReserveAxisSpace(rect, false);
    bottom.Draw(true);
    // Both points are worked out here, while this drawing's projection is in force. On the line, x
    // 110 avoids the ticks; for the grid, x 100 is a tick and the full depth is the back wall.
    line = canvas->Calculate3DPosition(110, bottom.PosAxis, bottom.IZPos);
    back = canvas->Calculate3DPosition(100, 70, Chart.Width3D());
  };
  auto bitmap = std::make_unique<TBitmap>(Chart.Width(), Chart.Height());
  Chart.Draw(bitmap->Canvas(), {0, 0, Chart.Width(), Chart.Height()});
  EXPECT_EQ(bitmap->Canvas()->Pixels(line.x, line.y), clRed) << "the line at its depth";
  EXPECT_EQ(bitmap->Canvas()->Pixels(back.x, back.y), clBlue) << "the grid on the back wall";
  // The handler is still installed, so the second drawing repeats the first with only this setting
  // changed.
  Chart.SetAxisBehind(false);
  bitmap = std::make_unique<TBitmap>(Chart.Width(), Chart.Height());
  Chart.Draw(bitmap->Canvas(), {0, 0, Chart.Width(), Chart.Height()});
  EXPECT_NE(bitmap->Canvas()->Pixels(back.x, back.y), clBlue) << "the grid at the front instead";
}

TEST_F(AxisDrawTest, ADepthAxisDrawsItsLabelsAlongTheDepth) {
  Chart.SetView3D(true);
  Chart.SetWidth3D(40);
  TChartAxis& depth = *Chart.DepthAxis();
  depth.SetVisible(true);
  depth.Title()->SetCaption(u"Depth");
  std::vector<int32_t> depths;
  // Z is the argument of interest on a depth axis; X and Y are ignored here.
  depth.OnDrawLabel = [&](TChartAxis*, int32_t&, int32_t&, int32_t& Z, String&, bool&) { depths.push_back(Z); };
  Chart.OnDrawContent = [&](const TRect& Rect) {
    Clear(Rect);
    TCanvas3D* canvas = Chart.Canvas();
    canvas->Projection(40, Rect, kAxisChartRect);
    PlaceChart(kAxisChartRect);
    depth.SetLabelStyle(talValue);
    depth.SetIncrement(1);
    Scale(depth, 0, 2);
    TRect rect = kAxisChartRect;
    depth.ReserveAxisSpace(rect, true);
    depth.Draw(true);
  };
  auto bitmap = std::make_unique<TBitmap>(Chart.Width(), Chart.Height());
  Chart.Draw(bitmap->Canvas(), {0, 0, Chart.Width(), Chart.Height()});
  ASSERT_EQ(depths.size(), depth.Tick.size());
  ASSERT_FALSE(depths.empty());
  // Only a lower limit: a label may lie deeper than its tick but not in front of it.
  for (size_t i = 0; i < depths.size(); ++i) EXPECT_GE(depths[i], depth.Tick[i]) << "labels at their depth";
  EXPECT_NE(Ink(*bitmap, {0, 0, Chart.Width(), Chart.Height()}).Left, Chart.Width()) << "something drawn";
}

TEST_F(AxisDrawTest, ADepthLabelEmptiedByTheLabelEventStaysEmptyOnBothRoads) {
  Chart.SetView3D(true);
  Chart.SetWidth3D(40);
  // Two series give the depth axis two texts to show, and the highest Z order of 1 allows for the
  // layers 0 and 1.
  AddSeries({1}).SetTitle(u"Rhine");
  AddSeries({2}).SetTitle(u"Main");
  Chart.SetMaxZOrder(1);
  TChartAxis& depth = *Chart.DepthAxis();
  depth.SetVisible(true);
  // Empties the text of the first label only. The other one shows that the event does not affect
  // its neighbours.
  Chart.OnGetAxisLabel = [&](TChartAxis* Sender, TChartSeries*, int32_t Index, String& Text) {
    if (Sender == &depth && Index == 0) Text.clear();
  };
  std::vector<String> texts;
  depth.OnDrawLabel = [&](TChartAxis*, int32_t&, int32_t&, int32_t&, String& Text, bool&) { texts.push_back(Text); };
  Chart.OnDrawContent = [&](const TRect& Rect) {
    Clear(Rect);
    Chart.Canvas()->Projection(40, Rect, kAxisChartRect);
    PlaceChart(kAxisChartRect);
    depth.SetLabelStyle(talText);
    depth.AdjustMaxMin();
    depth.RecalcPositions();
    TRect rect = kAxisChartRect;
    depth.ReserveAxisSpace(rect, true);
    depth.Draw(true);
  };
  // Labels can be prepared as items or painted in their own pass. Both must still pass the emptied
  // text to OnDrawLabel and not put the series title back. The list is cleared so that each pass
  // is judged alone.
  for (bool behind : {false, true}) {
    texts.clear();
    depth.SetLabelsBehind(behind);
    auto bitmap = std::make_unique<TBitmap>(Chart.Width(), Chart.Height());
    Chart.Draw(bitmap->Canvas(), {0, 0, Chart.Width(), Chart.Height()});
    EXPECT_EQ(texts, (std::vector<String>{u"", u"Main"})) << (behind ? "behind" : "in front");
  }
}

}  // namespace

namespace {

TEST_F(AxisDrawTest, UprightLabelsHangFromTheHorizontalAxisAndTakeTheirLength) {
  TChartAxis& bottom = *Chart.BottomAxis();
  bottom.Grid()->Hide();
  bottom.SetLabelsAngle(90);
  // Steps of 4000 up to 16000 make the last label 16,000, whose width is then used as the length.
  auto bitmap = DrawAxis(bottom, 16000, 4000);
  Chart.Canvas()->AssignFont(bottom.LabelsFont());
  const int32_t length = Chart.Canvas()->TextWidth(u"16,000");
  EXPECT_EQ(bottom.LabelsSpace(), bottom.MaxLabelsWidth());
  EXPECT_GE(bottom.LabelsSpace(), length) << "the length of the texts, not their height";
  EXPECT_GT(bottom.LabelsSpace(), Chart.Canvas()->FontHeight());
  const TRect above = Ink(*bitmap, {0, 0, 200, bottom.PosAxis - 2});
  // Left beyond Right is how Ink reports an area without ink.
  EXPECT_GT(above.Left, above.Right) << "nothing above the line";
  const TRect below = Ink(*bitmap, {0, bottom.PosLabels, 200, 300});
  // Two pixels are allowed for blank space at the ends of the text.
  EXPECT_GE(below.Bottom - bottom.PosLabels + 2, length) << "the texts run down from the labels' row";
}

}  // namespace

namespace {

TEST_F(AxisDrawTest, LabelsAlignByAxisSideAndAngle) {
  struct Case {
    // Each row names an axis, an angle and the requested side, followed by the canvas alignment
    // expected while the label is written. Turning a label can change its alignment: on the bottom
    // axis 90 degrees gives right and 270 left, where level text is centred.
    TChartAxis* axis;
    int32_t angle;
    TAxisLabelAlign labelsAlign;
    uint32_t align;
  } const cases[] = {
      {Chart.LeftAxis(), 0, alDefault, TA_RIGHT},    {Chart.LeftAxis(), 0, alOpposite, TA_LEFT},
      {Chart.RightAxis(), 0, alDefault, TA_LEFT},    {Chart.RightAxis(), 0, alOpposite, TA_RIGHT},
      {Chart.BottomAxis(), 0, alDefault, TA_CENTER}, {Chart.TopAxis(), 0, alDefault, TA_CENTER | TA_BOTTOM},
      {Chart.BottomAxis(), 90, alDefault, TA_RIGHT}, {Chart.BottomAxis(), 270, alDefault, TA_LEFT},
      {Chart.TopAxis(), 270, alDefault, TA_RIGHT},   {Chart.LeftAxis(), 90, alDefault, TA_CENTER | TA_BOTTOM},
      {Chart.RightAxis(), 90, alDefault, TA_CENTER}, {Chart.BottomAxis(), 180, alDefault, TA_CENTER | TA_BOTTOM},
      {Chart.LeftAxis(), 45, alDefault, TA_LEFT},
  };
  for (const Case& c : cases) {
    TChartAxis& axis = *c.axis;
    axis.Grid()->Hide();
    axis.Items()->Clear();
    axis.Items()->Add(80, u"W");
    axis.SetLabelsAngle(c.angle);
    axis.SetLabelsAlign(c.labelsAlign);
    int32_t seenAlign = -1;
    TPoint anchor;
    axis.OnDrawLabel = [&](TChartAxis*, int32_t& X, int32_t& Y, int32_t&, String&, bool&) {
      // Read inside the event because the alignment matters only at the moment the label is
      // written; later drawing may change it.
      seenAlign = Chart.Canvas()->TextAlign();
      anchor = {X, Y};
    };
    DrawAxis(axis);
    const std::string where =
        "angle " + std::to_string(c.angle) + " on axis " + std::to_string(Chart.Axes()->IndexOf(&axis));
    EXPECT_EQ(seenAlign, static_cast<int32_t>(c.align)) << where;
    Chart.Canvas()->AssignFont(axis.LabelsFont());
    const int32_t h = Chart.Canvas()->FontHeight();
    if (c.angle == 0 && !axis.Horizontal()) {
      // By default the text starts at the labels' position next to the axis. On the opposite side
      // it is anchored at the outer edge of the room reserved for labels.
      const int32_t x =
          c.labelsAlign == alDefault ? axis.PosLabels : axis.MoveOutwards(axis.PosLabels, axis.LabelsSpace());
      EXPECT_EQ(anchor.x, x) << where;
      // Value 80 on the left axis lies at y 70. With a font 12 high the anchor is 70 - 6 - 12 =
      // 52: half a height for centring and one full height that the event's Y lies above the text.
      EXPECT_EQ(anchor.y, axis.CalcPosValue(80) - h / 2 - h) << where << ": centred on the value";
    }
    if (c.angle == 0 && axis.Horizontal()) {
      EXPECT_EQ(anchor.y, axis.PosLabels - h) << where;
    }
    // The handler refers to locals of this pass and must be gone before they are.
    axis.OnDrawLabel = nullptr;
    axis.Items()->Clear();
  }
}

}  // namespace

namespace {

// The depth axis stands on the other side, at the chart's bottom, and its
// ticks and labels stand with its line; the top depth axis runs along the top.
TEST_F(AxisDrawTest, DepthAxisLabelsStandAtTheSideOfTheirLine) {
  Chart.SetView3D(true);
  Chart.SetWidth3D(40);
  for (TChartAxis* depth : {Chart.DepthAxis(), Chart.DepthTopAxis()}) {
    depth->SetVisible(true);
    std::vector<int32_t> ys;
    // Y decides here: it shows on which side of the chart each label stands.
    depth->OnDrawLabel = [&](TChartAxis*, int32_t&, int32_t& Y, int32_t&, String&, bool&) { ys.push_back(Y); };
    Chart.OnDrawContent = [&](const TRect& Rect) {
      Clear(Rect);
      Chart.Canvas()->Projection(40, Rect, kAxisChartRect);
      PlaceChart(kAxisChartRect);
      depth->SetLabelStyle(talValue);
      depth->SetIncrement(1);
      Scale(*depth, 0, 2);
      TRect rect = kAxisChartRect;
      depth->ReserveAxisSpace(rect, true);
      depth->Draw(true);
    };
    auto bitmap = std::make_unique<TBitmap>(Chart.Width(), Chart.Height());
    Chart.Draw(bitmap->Canvas(), {0, 0, Chart.Width(), Chart.Height()});
    ASSERT_FALSE(ys.empty());
    // Halfway between 20 and 120, so y 70 separates the two sides.
    const int32_t middle = (kAxisChartRect.Top + kAxisChartRect.Bottom) / 2;
    for (int32_t y : ys) {
      if (depth == Chart.DepthAxis())
        EXPECT_GT(y, middle) << "the depth axis' labels at the bottom";
      else
        EXPECT_LT(y, middle) << "the top depth axis' labels at the top";
    }
    // The handler refers to the list of this pass, which is about to end. Hiding the axis gives
    // the second one the same start.
    depth->OnDrawLabel = nullptr;
    depth->SetVisible(false);
  }
}

}  // namespace
