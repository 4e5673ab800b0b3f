/*
 * Checks the axis objects of a chart as a data model: defaults, setter rules, automatic ranges,
 * value-to-pixel mapping, ownership and which series an axis serves. Tests work on the fixture's
 * Chart, whose repaint counters show whether a change reached the panel. A typical path is to add
 * series, set the ends or let them be automatic, call AdjustMaxMin, and then read IMinimum,
 * IMaximum or a pixel. Code that writes IMinimum or IMaximum directly has to call RecalcRanges
 * before it maps values. Custom axes belong to their chart, so several tests delete axes or charts
 * and look for pointers left behind.
 */
#include <cmath>
#include <functional>
#include <memory>

#include "chart/axes/chart_axis.h"
#include "chart/messages/chart_exceptions.h"
#include "chart/tests/axes/test_axes.h"
#include "platform/rtl/streaming/property_table.h"

namespace {

using AxisModelTest = AxisTest;

// Pins the index of each standard axis in the chart's list as well as its identity, so reordering
// the creation of the axes shows up here. The right axis and its grid start at depth 100, at the
// far end of the depth scale from the left axis.
TEST_F(AxisModelTest, APanelHasSixStandardAxesInOrder) {
  const TChartAxes& axes = *Chart.Axes();
  ASSERT_EQ(axes.Count(), 6);
  EXPECT_EQ(axes.Items(0), Chart.BottomAxis());
  EXPECT_EQ(axes.Items(1), Chart.TopAxis());
  EXPECT_EQ(axes.Items(2), Chart.LeftAxis());
  EXPECT_EQ(axes.Items(3), Chart.RightAxis());
  EXPECT_EQ(axes.Items(4), Chart.DepthAxis());
  EXPECT_EQ(axes.Items(5), Chart.DepthTopAxis());
  EXPECT_EQ(Chart.CustomAxes()->Count(), 0) << "standard axes are no custom axes";
  EXPECT_TRUE(Chart.BottomAxis()->Horizontal());
  EXPECT_TRUE(Chart.TopAxis()->Horizontal());
  EXPECT_FALSE(Chart.LeftAxis()->Horizontal());
  EXPECT_TRUE(Chart.TopAxis()->OtherSide());
  EXPECT_EQ(Chart.RightAxis()->ZPosition(), 100);
  EXPECT_EQ(Chart.RightAxis()->Grid()->ZPosition(), 100);
  EXPECT_FALSE(Chart.DepthAxis()->Visible());
  EXPECT_TRUE(Chart.DepthAxis()->IsDepthAxis());
  EXPECT_TRUE(Chart.DepthAxis()->OtherSide());
  EXPECT_FALSE(Chart.DepthTopAxis()->OtherSide());

  // Constructing an axis with a chart enters it in two lists: the custom axes go from 0 to 1 and
  // the full list from 6 to 7. Deleting it takes it out of both, so no separate add or remove call
  // is needed.
  auto* custom = new TChartAxis(&Chart);
  EXPECT_EQ(Chart.CustomAxes()->Count(), 1);
  EXPECT_EQ(axes.Count(), 7);
  EXPECT_TRUE(custom->IsCustom());
  delete custom;
  EXPECT_EQ(axes.Count(), 6);
  EXPECT_EQ(Chart.CustomAxes()->Count(), 0);
}

// Covers two ways out of a chart: being given another parent, and being removed by the chart. Both
// must drop the custom axes at once, because those axes are destroyed with the old chart and the
// series lives on.
TEST_F(AxisModelTest, ASeriesThatLeavesItsChartLeavesTheChartsCustomAxes) {
  auto other = std::make_unique<TCountingChart>(nullptr);
  auto* across = new TChartAxis(other.get());
  auto* upright = new TChartAxis(other.get());
  TChartSeries moved(nullptr), removed(nullptr);
  for (TChartSeries* series : {&moved, &removed}) {
    series->SetParentChart(other.get());
    series->SetCustomHorizAxis(across);
    series->SetCustomVertAxis(upright);
  }
  moved.SetParentChart(&Chart);
  other->RemoveSeries(&removed);
  other.reset();  // its custom axes go with it
  for (TChartSeries* series : {&moved, &removed}) {
    EXPECT_EQ(series->CustomHorizAxis(), nullptr);
    EXPECT_EQ(series->CustomVertAxis(), nullptr);
  }
  // With the custom axes gone, the series resolves to the standard axes of its present chart. The
  // removed series gets them as well once it is given a parent.
  EXPECT_EQ(moved.GetHorizAxis(), Chart.BottomAxis());
  EXPECT_EQ(moved.GetVertAxis(), Chart.LeftAxis());
  removed.SetParentChart(&Chart);
  EXPECT_EQ(removed.GetHorizAxis(), Chart.BottomAxis());
  // Both series are locals and end before the fixture's Chart does, so they leave it here while
  // both sides still exist.
  moved.SetParentChart(nullptr);
  removed.SetParentChart(nullptr);
}

// HasTitle is asked before Title() is touched, because Title() hands out a usable object even when
// HasTitle() has just said false. Setting a null title afterwards brings the axis back to having
// none.
TEST_F(AxisModelTest, DefaultsAreTheConstructorsValues) {
  TChartAxis& axis = *Chart.LeftAxis();
  EXPECT_TRUE(axis.Automatic());
  EXPECT_TRUE(axis.AutomaticMaximum());
  EXPECT_TRUE(axis.AutomaticMinimum());
  EXPECT_EQ(axis.Axis()->Width(), 2);
  EXPECT_EQ(axis.AxisValuesFormat(), u"#,##0.###");
  EXPECT_TRUE(axis.ExactDateTime());
  EXPECT_EQ(axis.Grid()->Style(), psDot);
  EXPECT_TRUE(axis.Labels());
  EXPECT_TRUE(axis.LabelsOnAxis());
  EXPECT_EQ(axis.LabelsSeparation(), 10);
  EXPECT_EQ(axis.LabelStyle(), talAuto);
  EXPECT_EQ(axis.LogarithmicBase(), 10);
  EXPECT_FALSE(axis.MinorGrid()->Visible());
  EXPECT_EQ(axis.MinorTickCount(), 3);
  EXPECT_EQ(axis.MinorTickLength(), 2);
  EXPECT_EQ(axis.EndPosition(), 100);
  EXPECT_TRUE(axis.RoundFirstLabel());
  EXPECT_EQ(axis.TickLength(), 4);
  EXPECT_TRUE(axis.TickOnLabelsOnly());
  EXPECT_TRUE(axis.Visible());
  EXPECT_TRUE(axis.Items()->Automatic);
  EXPECT_TRUE(axis.Items()->Format()->Transparent());
  EXPECT_FALSE(axis.HasTitle());
  EXPECT_EQ(axis.Title()->Angle(), 90) << "the left title stands upright";
  EXPECT_EQ(Chart.RightAxis()->Title()->Angle(), 270);
  EXPECT_EQ(Chart.BottomAxis()->Title()->Angle(), 0);
  axis.SetTitle(nullptr);
  EXPECT_FALSE(axis.HasTitle());
}

// Each refused setting raises its text and keeps the old value.
struct RefusedSetting {
  const char* what;
  std::function<void(TChartAxis&)> set;
  TChartMessage message;
  std::function<bool(TChartAxis&)> unchanged;
};

TEST_F(AxisModelTest, SettersRefuseBadValuesWithAxisException) {
  // The rows rely on a fresh axis with separation 10, increment 0, base 10 and range 0 to 0. That
  // is why a minimum of 1 already lies above the maximum and a maximum of -1 below the minimum.
  // NaN has its own row because it compares false with everything, so a plain test for less than 0
  // would let it through.
  const RefusedSetting cases[] = {
      {"separation -1", [](TChartAxis& a) { a.SetLabelsSeparation(-1); }, cmLabelsSeparationMustBeGreaterThan,
       [](TChartAxis& a) { return a.LabelsSeparation() == 10; }},
      {"increment -1", [](TChartAxis& a) { a.SetIncrement(-1); }, cmAxisIncrementMustBe0,
       [](TChartAxis& a) { return a.Increment() == 0; }},
      {"increment NaN", [](TChartAxis& a) { a.SetIncrement(std::nan("")); }, cmAxisIncrementMustBe0,
       [](TChartAxis& a) { return a.Increment() == 0; }},
      {"log base 1", [](TChartAxis& a) { a.SetLogarithmicBase(1); }, cmAxisLogarithmicBaseShouldBe1,
       [](TChartAxis& a) { return a.LogarithmicBase() == 10; }},
      {"log base 0", [](TChartAxis& a) { a.SetLogarithmicBase(0); }, cmAxisLogarithmicBaseShouldBe1,
       [](TChartAxis& a) { return a.LogarithmicBase() == 10; }},
      {"log base -2", [](TChartAxis& a) { a.SetLogarithmicBase(-2); }, cmAxisLogarithmicBaseShouldBe1,
       [](TChartAxis& a) { return a.LogarithmicBase() == 10; }},
      {"minimum above maximum", [](TChartAxis& a) { a.SetMinimum(1); }, cmAxisMinimumValueMustBeMaximum,
       [](TChartAxis& a) { return a.Minimum() == 0; }},
      {"maximum below minimum", [](TChartAxis& a) { a.SetMaximum(-1); }, cmAxisMaximumValueMustBeMinimum,
       [](TChartAxis& a) { return a.Maximum() == 0; }},
  };
  for (const RefusedSetting& c : cases) {
    TChartAxis& axis = *Chart.LeftAxis();
    try {
      c.set(axis);
      // This failure does not end the test, so the check of the old value below still runs and the
      // remaining rows are tried too. An exception of another type is not caught here and fails
      // the test.
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const AxisException& e) {
      EXPECT_EQ(String(e.Message()), ChartMessage(c.message)) << c.what;
    }
    EXPECT_TRUE(c.unchanged(axis)) << c.what;
  }
  // The loop compares a message with the same table it came from. This line pins one text
  // literally, so a table that returned blanks would not pass.
  EXPECT_EQ(ChartMessage(cmLabelsSeparationMustBeGreaterThan), u"Labels Separation % must be greater than 0");
}

TEST_F(AxisModelTest, SettersStoreTheirRules) {
  TChartAxis& axis = *Chart.BottomAxis();
  axis.SetLabelsSeparation(0);
  EXPECT_EQ(axis.LabelsSeparation(), 0) << "0 is accepted";
  // Angles are reduced by the remainder of 360, which in C++ takes the sign of the dividend: 450
  // becomes 90, while -90 stays -90 and does not turn into 270.
  axis.SetLabelsAngle(450);
  EXPECT_EQ(axis.LabelsAngle(), 90);
  axis.SetLabelsAngle(-90);
  EXPECT_EQ(axis.LabelsAngle(), -90) << "the remainder keeps the sign";
  // A depth of 0 is stored as 0.01, so reading the property back does not give 0. Other values
  // such as 40 are kept as they are.
  axis.SetZPosition(0);
  EXPECT_DOUBLE_EQ(axis.ZPosition(), 0.01);
  axis.SetZPosition(40);
  EXPECT_EQ(axis.ZPosition(), 40);
  // Bases between 0 and 1 are allowed; the refused ones are 1 itself, 0 and negative numbers.
  axis.SetLogarithmicBase(0.5);
  EXPECT_EQ(axis.LogarithmicBase(), 0.5);

  // The counter is read after the setters above, so their repaints do not count. Writing the
  // present tick length leaves it alone, and a real change adds exactly one.
  const int repaints = Chart.Repaints;
  axis.SetTickLength(axis.TickLength());
  EXPECT_EQ(Chart.Repaints, repaints) << "an unchanged value does not repaint";
  axis.SetTickLength(7);
  EXPECT_EQ(Chart.Repaints, repaints + 1);
}

TEST_F(AxisModelTest, EveryRoadToAChangedSettingRepaintsTheChart) {
  struct Change {
    const char* what;
    std::function<void(TChartAxis&)> change;
  };
  TChartAxis& other = *Chart.RightAxis();
  // The rows run in order on one axis and build on each other. The custom label rows need the item
  // added before them, and Clear comes last of these. The range 1 to 9, scrolled to 2 to 10, is
  // positive, so the logarithmic row is accepted. Setting the range turns automatic off, which
  // makes the later automatic row a real change, and that in turn gives the automatic maximum
  // something to switch off.
  const Change changes[] = {
      {"grid centred", [](TChartAxis& a) { a.SetGridCentered(true); }},
      {"grid every", [](TChartAxis& a) { a.Grid()->SetDrawEvery(2); }},
      {"grid depth", [](TChartAxis& a) { a.Grid()->SetZPosition(50); }},
      {"grid colour", [](TChartAxis& a) { a.Grid()->SetColor(clRed); }},
      {"line mode", [](TChartAxis& a) { a.Axis()->SetLineMode(lmCylinder); }},
      {"line width", [](TChartAxis& a) { a.Axis()->SetWidth(3); }},
      {"ticks", [](TChartAxis& a) { a.Ticks()->SetColor(clRed); }},
      {"minor grid", [](TChartAxis& a) { a.MinorGrid()->SetVisible(true); }},
      {"labels", [](TChartAxis& a) { a.SetLabels(false); }},
      {"labels font", [](TChartAxis& a) { a.LabelsFont()->SetSize(20); }},
      {"labels align", [](TChartAxis& a) { a.SetLabelsAlign(alOpposite); }},
      {"label style", [](TChartAxis& a) { a.SetLabelStyle(talValue); }},
      {"labels angle", [](TChartAxis& a) { a.SetLabelsAngle(90); }},
      {"position units", [](TChartAxis& a) { a.SetPositionUnits(muPixels); }},
      {"partner", [&other](TChartAxis& a) { a.SetPartnerAxis(&other); }},
      {"title caption", [](TChartAxis& a) { a.Title()->SetCaption(u"Fish"); }},
      {"title angle", [](TChartAxis& a) { a.Title()->SetAngle(45); }},
      {"no title", [](TChartAxis& a) { a.SetTitle(nullptr); }},
      {"custom label", [](TChartAxis& a) { a.Items()->Add(3, u"three"); }},
      {"custom label text", [](TChartAxis& a) { a.Items()->Items(0)->SetText(u"3"); }},
      {"custom label value", [](TChartAxis& a) { a.Items()->Items(0)->SetValue(4); }},
      {"no custom labels", [](TChartAxis& a) { a.Items()->Clear(); }},
      {"range", [](TChartAxis& a) { a.SetMinMax(1, 9); }},
      {"scroll", [](TChartAxis& a) { a.Scroll(1); }},
      {"inverted", [](TChartAxis& a) { a.SetInverted(true); }},
      {"logarithmic", [](TChartAxis& a) { a.SetLogarithmic(true); }},
      {"automatic", [](TChartAxis& a) { a.SetAutomatic(true); }},
      {"no automatic maximum", [](TChartAxis& a) { a.SetAutomaticMaximum(false); }},
      {"z position", [](TChartAxis& a) { a.SetZPosition(0); }},
  };
  TChartAxis& axis = *Chart.LeftAxis();
  for (const Change& c : changes) {
    // The count is taken afresh for each row, so a row cannot pass on the repaint of an earlier
    // one. Greater-than is enough, since one change may repaint more than once.
    const int repaints = Chart.Repaints;
    c.change(axis);
    EXPECT_GT(Chart.Repaints, repaints) << c.what;
  }
  // The series is added before the counter is read, so only the switch to dates can raise it. The
  // value list belongs to the series, not to the axis, yet its change must still reach the chart.
  TChartSeries& series = AddSeries({1, 2});
  const int repaints = Chart.Repaints;
  series.YValues()->SetDateTime(true);
  EXPECT_GT(Chart.Repaints, repaints) << "a value list turning to dates";
}

TEST_F(AxisModelTest, WritingASettingsObjectRepaintsTheChart) {
  // The source axis gets non-default settings first, so that copying them changes the target.
  // These writes repaint too, but the loop reads its counter later.
  TChartAxis& source = *Chart.RightAxis();
  source.Title()->SetCaption(u"Fish");
  source.LabelsFont()->SetSize(20);
  source.Ticks()->SetColor(clRed);
  source.Grid()->SetColor(clRed);
  source.Axis()->SetColor(clRed);
  source.Items()->Add(3, u"three");
  struct Change {
    const char* what;
    std::function<void(TChartAxis&)> change;
  };
  // Order matters here: the items row gives the target the label that the three item look rows
  // then address as Items(0).
  const Change changes[] = {
      {"title", [&](TChartAxis& a) { a.SetTitle(source.Title()); }},
      {"labels font", [&](TChartAxis& a) { a.SetLabelsFont(source.LabelsFont()); }},
      {"ticks", [&](TChartAxis& a) { a.SetTicks(source.Ticks()); }},
      {"grid", [&](TChartAxis& a) { a.SetGrid(source.Grid()); }},
      {"axis pen", [&](TChartAxis& a) { a.SetAxis(source.Axis()); }},
      {"items", [&](TChartAxis& a) { a.SetItems(source.Items()); }},
      {"item look", [](TChartAxis& a) { a.Items()->Items(0)->Format()->SetColor(clRed); }},
      {"no item look", [](TChartAxis& a) { a.Items()->Items(0)->SetFormat(nullptr); }},
      {"item look copied", [&](TChartAxis& a) { a.Items()->Items(0)->SetFormat(source.Items()->Format()); }},
  };
  TChartAxis& axis = *Chart.LeftAxis();
  for (const Change& c : changes) {
    const int repaints = Chart.Repaints;
    c.change(axis);
    EXPECT_GT(Chart.Repaints, repaints) << c.what;
  }
}

// Outside loading, Automatic acts as both halves together: setting it sets the two, and it reads
// true only while both are on. Turning one half off clears it but leaves the other half alone.
TEST_F(AxisModelTest, AutomaticCouplesItsHalvesExceptWhileLoading) {
  TChartAxis& axis = *Chart.LeftAxis();
  axis.SetAutomatic(false);
  EXPECT_FALSE(axis.AutomaticMinimum());
  EXPECT_FALSE(axis.AutomaticMaximum());
  axis.SetAutomaticMinimum(true);
  EXPECT_FALSE(axis.Automatic()) << "the other half is still off";
  axis.SetAutomaticMaximum(true);
  EXPECT_TRUE(axis.Automatic());
  axis.SetAutomaticMaximum(false);
  EXPECT_FALSE(axis.Automatic());
  EXPECT_TRUE(axis.AutomaticMinimum());

  axis.SetAutomatic(true);
  // While loading, the three flags are written independently, as stored properties arrive one by
  // one. The last call here would otherwise switch the automatic maximum back on and lose the
  // value set for it.
  Chart.BeginLoading();
  axis.SetAutomaticMaximum(false);
  axis.SetAutomatic(false);
  axis.SetAutomaticMinimum(true);
  axis.SetAutomatic(true);
  EXPECT_TRUE(axis.AutomaticMinimum()) << "loading leaves the halves as streamed";
  EXPECT_FALSE(axis.AutomaticMaximum());
  // Reading a form takes the ends in any order.
  axis.SetMinimum(10);
  // A maximum of 5 below the minimum of 10 is accepted during loading, as the matching end may
  // still be on its way. After EndLoading the order is enforced again, so a minimum of 20 above 5
  // throws.
  axis.SetMaximum(5);
  EXPECT_EQ(axis.Minimum(), 10);
  Chart.EndLoading();
  EXPECT_THROW(axis.SetMinimum(20), AxisException);
}

TEST_F(AxisModelTest, SetMinMaxOrdersAndWidensTheRange) {
  // Equal ends are pulled apart by 1e-10, so 5 and 5 give 5 to 5.0000000001 and the range is never
  // empty. Ends in the wrong order are swapped: 10 and 2 give 2 to 10.
  struct Case {
    double a, b, min, max;
  } const cases[] = {{5, 5, 5, 5 + 1e-10}, {10, 2, 2, 10}, {-3, 4, -3, 4}};
  for (const Case& c : cases) {
    TChartAxis& axis = *Chart.LeftAxis();
    // Automatic is switched on again for each case, otherwise the three flag checks below would
    // pass on what the previous case left behind.
    axis.SetAutomatic(true);
    axis.SetMinMax(c.a, c.b);
    EXPECT_EQ(axis.Minimum(), c.min) << c.a << ", " << c.b;
    EXPECT_EQ(axis.Maximum(), c.max) << c.a << ", " << c.b;
    EXPECT_FALSE(axis.Automatic());
    EXPECT_FALSE(axis.AutomaticMinimum());
    EXPECT_FALSE(axis.AutomaticMaximum());
  }
}

// Setting the range of a master axis writes it into the custom axes that name it as master. A
// custom axis without that link keeps its own range.
TEST_F(AxisModelTest, CustomAxesFollowTheirMasterAxis) {
  auto* follower = new TChartAxis(&Chart);
  auto* other = new TChartAxis(&Chart);
  follower->SetMasterAxis(Chart.LeftAxis());
  other->SetMinMax(1, 2);
  Chart.LeftAxis()->SetMinMax(-5, 15);
  EXPECT_EQ(follower->Minimum(), -5);
  EXPECT_EQ(follower->Maximum(), 15);
  EXPECT_EQ(other->Minimum(), 1) << "other custom axes keep theirs";
  // The axis is reached through the left axis's parent chart, and deleting it takes it off the
  // list, which leaves one of the two.
  delete Chart.LeftAxis()->ParentChart()->CustomAxes()->Items(0);
  EXPECT_EQ(Chart.CustomAxes()->Count(), 1);
}

// The links run from third to second to first. Making first follow either of the others would
// close a ring, round which a range could be passed on without end, so the check has to walk the
// whole chain and not just look at the direct master.
TEST_F(AxisModelTest, AMasterAxisThatWouldCloseACycleIsRefused) {
  auto* first = new TChartAxis(&Chart);
  auto* second = new TChartAxis(&Chart);
  auto* third = new TChartAxis(&Chart);
  EXPECT_THROW(first->SetMasterAxis(first), AxisException);
  second->SetMasterAxis(first);
  third->SetMasterAxis(second);
  EXPECT_THROW(first->SetMasterAxis(second), AxisException) << "each other's master";
  EXPECT_THROW(first->SetMasterAxis(third), AxisException) << "a longer cycle";
  EXPECT_EQ(first->MasterAxis(), nullptr) << "a refused master leaves the old one";

  first->SetMinMax(3, 7);
  EXPECT_EQ(third->Minimum(), 3) << "the chain still passes the range on";
  EXPECT_EQ(third->Maximum(), 7);
  // Cutting third loose makes it the head: second follows first, and first may now follow third
  // without a ring.
  third->SetMasterAxis(nullptr);
  first->SetMasterAxis(third);
  EXPECT_EQ(first->MasterAxis(), third) << "no cycle once the chain is cut";
}

TEST_F(AxisModelTest, TheAutomaticRangeComesFromTheSeriesOfTheAxis) {
  // The axis is given the range 0 to 0 and then made automatic, so that with no series to measure
  // the computed maximum stays 0.
  Scale(*Chart.LeftAxis(), 0, 0);
  Chart.LeftAxis()->SetAutomatic(true);
  Chart.LeftAxis()->AdjustMaxMin();
  EXPECT_EQ(Chart.LeftAxis()->IMaximum, 0) << "no series: 0";

  // The left axis takes the lowest and highest value over its two series, -4 and 47. The 500 must
  // not count there, as its series is moved to the right axis before the range is computed.
  AddSeries({3, 47, 12});
  AddSeries({-4, 8});
  TChartSeries& right = AddSeries({500});
  right.SetVertAxis(aRightAxis);
  TChartAxis& left = *Chart.LeftAxis();
  left.AdjustMaxMin();
  EXPECT_EQ(left.IMinimum, -4);
  EXPECT_EQ(left.IMaximum, 47);
  EXPECT_EQ(left.Minimum(), -4) << "the computed ends are the properties too";
  TChartAxis& bottom = *Chart.BottomAxis();
  bottom.AdjustMaxMin();
  // The horizontal range comes from the X values, here the point indexes: the longest series has
  // three points, so it runs from 0 to 2.
  EXPECT_EQ(bottom.IMinimum, 0);
  EXPECT_EQ(bottom.IMaximum, 2);
  Chart.RightAxis()->AdjustMaxMin();
  EXPECT_EQ(Chart.RightAxis()->IMaximum, 500);

  left.SetAutomaticMaximum(false);
  left.SetMaximum(60);
  left.AdjustMaxMin();
  EXPECT_EQ(left.IMaximum, 60) << "a fixed end stays";
  EXPECT_EQ(left.IMinimum, -4);
}

TEST_F(AxisModelTest, ValuesMapToPixelsAndBack) {
  TChartAxis& bottom = *Chart.BottomAxis();  // pixels 0 .. 300
  TChartAxis& left = *Chart.LeftAxis();      // pixels 0 .. 200
  Scale(bottom, 0, 100);
  Scale(left, 0, 100);
  // Vertical pixels count downwards, so 25 of 100 lies at 75 across but at 200 - 50 = 150 down.
  // Inverting mirrors both, giving 225 and 50. CalcPosPoint must lead back to the same value.
  struct Case {
    double value;
    int32_t x, xInverted, y, yInverted;
  } const cases[] = {{0, 0, 300, 200, 0}, {50, 150, 150, 100, 100}, {25, 75, 225, 150, 50}, {100, 300, 0, 0, 200}};
  for (const Case& c : cases) {
    bottom.SetInverted(false);
    left.SetInverted(false);
    EXPECT_EQ(bottom.CalcPosValue(c.value), c.x) << c.value;
    EXPECT_EQ(left.CalcPosValue(c.value), c.y) << c.value;
    EXPECT_DOUBLE_EQ(bottom.CalcPosPoint(c.x), c.value);
    EXPECT_DOUBLE_EQ(left.CalcPosPoint(c.y), c.value);
    bottom.SetInverted(true);
    left.SetInverted(true);
    EXPECT_EQ(bottom.CalcPosValue(c.value), c.xInverted) << c.value;
    EXPECT_EQ(left.CalcPosValue(c.value), c.yInverted) << c.value;
    EXPECT_DOUBLE_EQ(bottom.CalcPosPoint(c.xInverted), c.value);
  }
  // A size is a length without the start position: 10 units at 3 pixels each are 30. A negative
  // size gives 0.
  EXPECT_EQ(bottom.CalcSizeValue(10), 30);
  EXPECT_EQ(bottom.CalcSizeValue(-1), 0);

  // A zero range maps every value to the centre and every pixel to the minimum.
  bottom.SetInverted(false);
  // The ends are written straight into the fields, past the setters, so RecalcRanges has to follow
  // to refresh what the mapping derives from them. With equal ends there is no scale to divide by,
  // and even 1e300 must land on the centre at 150.
  bottom.IMinimum = bottom.IMaximum = 7;
  bottom.RecalcRanges();
  EXPECT_EQ(bottom.CalcPosValue(7), 150);
  EXPECT_EQ(bottom.CalcPosValue(1e300), 150);
  EXPECT_EQ(bottom.CalcPosPoint(20), 7 + 0.0);
}

TEST_F(AxisModelTest, PixelHalvesGoToTheEvenNeighbour) {
  TChartAxis& bottom = *Chart.BottomAxis();  // pixels 0 .. 300: 1.5 pixels a unit
  TChartAxis& left = *Chart.LeftAxis();      // pixels 0 .. 200: 2.5 pixels a unit
  Scale(bottom, 0, 200);
  Scale(left, 0, 80);
  // Halves round to the even pixel, also when inverted. Value 3 lies 4.5 pixels across and lands
  // on 4, where rounding half up would give 5; inverted it lies at 295.5 and lands on 296.
  // Downwards it is 7.5 pixels from the bottom, so 192.5 becomes 192.
  struct Case {
    double value;
    int32_t x, xInverted, y, yInverted, size;
  } const cases[] = {
      {1, 2, 298, 198, 2, 2},     // 1.5 and 2.5
      {3, 4, 296, 192, 8, 4},     // 4.5 and 7.5
      {5, 8, 292, 188, 12, 8},    // 7.5 and 12.5
      {7, 10, 290, 182, 18, 10},  // 10.5 and 17.5
  };
  for (const Case& c : cases) {
    bottom.SetInverted(false);
    left.SetInverted(false);
    EXPECT_EQ(bottom.CalcPosValue(c.value), c.x) << c.value;
    EXPECT_EQ(left.CalcPosValue(c.value), c.y) << c.value;
    EXPECT_EQ(bottom.CalcSizeValue(c.value), c.size) << c.value;
    bottom.SetInverted(true);
    left.SetInverted(true);
    EXPECT_EQ(bottom.CalcPosValue(c.value), c.xInverted) << c.value;
    EXPECT_EQ(left.CalcPosValue(c.value), c.yInverted) << c.value;
  }
  // The centre of an axis that starts left of 0 drops the fraction towards 0.
  bottom.SetStartPosition(-1);  // -3
  bottom.SetEndPosition(0);
  bottom.RecalcPositions();
  bottom.SetInverted(false);
  bottom.IMinimum = bottom.IMaximum = 7;
  bottom.RecalcRanges();
  // The middle of -3 and 0 is -1.5, which becomes -1. The even-neighbour rule used for values
  // would give -2, so the two roundings must not be merged.
  EXPECT_EQ(bottom.ICenterPos, -1);
  EXPECT_EQ(bottom.CalcPosValue(7), -1);
}

TEST_F(AxisModelTest, FarValuesClampOnlyWhenAsked) {
  TChartAxis& bottom = *Chart.BottomAxis();
  Scale(bottom, 0, 1);
  // With 300 pixels for one unit, 1e6 would lie at 300 million and is cut to 32767. Without the
  // flag, 1000 units keep their true 300000, and only positions too large for the result are held
  // at FarPixelPos.
  bottom.IUseZadMaxPixelPos = true;
  EXPECT_EQ(bottom.CalcPosValue(1e6), 32767);
  EXPECT_EQ(bottom.CalcPosValue(-1e6), -32767);
  bottom.IUseZadMaxPixelPos = false;
  EXPECT_EQ(bottom.CalcPosValue(1000), 300000);
  EXPECT_EQ(bottom.CalcPosValue(1e300), FarPixelPos) << "no overflow";
  // The axis now starts at pixel 10. Adding that start to an already limited position must not
  // push it past the limit.
  PlaceChart({10, 10, 310, 210});
  EXPECT_EQ(bottom.CalcPosValue(1e300), FarPixelPos) << "no overflow past the start";
  EXPECT_EQ(bottom.CalcPosValue(-1e300), -FarPixelPos);
  // On a vertical axis a very low value lies far below the bottom, and as pixels grow downwards
  // the limit is positive there.
  Scale(*Chart.LeftAxis(), 0, 1);
  EXPECT_EQ(Chart.LeftAxis()->CalcPosValue(-1e300), FarPixelPos) << "below the bottom";
}

TEST_F(AxisModelTest, LogarithmicAxesMapTheLogarithm) {
  AddSeries({1, 10, 1000});
  TChartAxis& left = *Chart.LeftAxis();
  left.SetLogarithmic(true);
  left.AdjustMaxMin();  // 1 .. 1000 on 200 pixels
  TChartAxis& bottom = *Chart.BottomAxis();
  // The horizontal axis gets its range by hand, since the X values of the three points would give
  // 0 to 2 and no decades to map.
  bottom.SetMinMax(1, 1000);
  bottom.SetLogarithmic(true);
  bottom.AdjustMaxMin();  // 1 .. 1000 on 300 pixels
  // From 1 to 1000 there are three decades, so 10 lies a third of the way: 100 of 300 across, and
  // 200 - 66.7, rounded to 133, down. 0 and -5 have no logarithm and go to the pixel of the
  // minimum.
  struct Case {
    double value;
    int32_t x, y;
  } const cases[] = {{1, 0, 200}, {10, 100, 133}, {1000, 300, 0}, {0, 0, 200}, {-5, 0, 200}};
  for (const Case& c : cases) {
    EXPECT_EQ(bottom.CalcPosValue(c.value), c.x) << c.value;
    EXPECT_EQ(left.CalcPosValue(c.value), c.y) << c.value;
  }
  left.SetInverted(true);
  EXPECT_EQ(left.CalcPosValue(0), 0) << "inverted: the start pixel";
  EXPECT_EQ(left.CalcPosPoint(0), 1) << "inverted: the minimum at the top";
  EXPECT_EQ(left.CalcPosPoint(200), 1000);
  EXPECT_EQ(bottom.CalcPosPoint(0), 1) << "the ends give the exact values";
  EXPECT_EQ(bottom.CalcPosPoint(300), 1000);
  // Inner points go through a logarithm and back, so a small tolerance is allowed. The two ends
  // are compared exactly.
  EXPECT_NEAR(bottom.CalcPosPoint(100), 10, 1e-9);
}

TEST_F(AxisModelTest, LogarithmicIsRefusedForDatesAndNegativeRanges) {
  // The -3 puts the automatic left range below 0, which a logarithmic axis cannot show. The
  // refusal must leave the flag off.
  TChartSeries& series = AddSeries({-3, 5});
  EXPECT_THROW(Chart.LeftAxis()->SetLogarithmic(true), AxisException);
  EXPECT_FALSE(Chart.LeftAxis()->Logarithmic());
  // Dates are marked on the X values, so the horizontal axis becomes a date axis while the
  // vertical one does not.
  series.XValues()->SetDateTime(true);
  EXPECT_TRUE(Chart.BottomAxis()->IsDateTime());
  EXPECT_FALSE(Chart.LeftAxis()->IsDateTime());
  try {
    Chart.BottomAxis()->SetLogarithmic(true);
    ADD_FAILURE();
  } catch (const AxisException& e) {
    EXPECT_EQ(String(e.Message()), u"DateTime Axis cannot be Logarithmic");
  }
}

TEST_F(AxisModelTest, ADepthAxisKeepsTheRangeItWasScaledToWhenItsEndsAreFixed) {
  AddSeries({3, 5});
  TChartAxis& depth = *Chart.DepthAxis();
  // With fixed ends the check looks at the stored range, which is still 0 to 0 here and has no
  // negative part. The flag is taken back afterwards so that the later refusal starts from a
  // linear axis.
  depth.SetAutomatic(false);
  EXPECT_NO_THROW(depth.SetLogarithmic(true)) << "an axis never scaled has the range 0 to 0";
  depth.SetLogarithmic(false);
  // Scaling before a drawing writes the automatic range into the axis.
  depth.SetAutomatic(true);
  depth.AdjustMaxMin();
  EXPECT_EQ(depth.Minimum(), -0.5);
  // Switching automatic off does not reset the ends: the -0.5 written by the scaling stays, and
  // being negative it now blocks the logarithmic setting.
  depth.SetAutomatic(false);
  EXPECT_EQ(depth.Minimum(), -0.5) << "fixing the ends keeps the range";
  EXPECT_THROW(depth.SetLogarithmic(true), AxisException);
  EXPECT_FALSE(depth.Logarithmic());
}

TEST_F(AxisModelTest, RoundingTheAutomaticEnds) {
  // With an increment of 10 the maximum goes up from 47 to 50 and the minimum down from 3 to 0.
  // Each end has its own switch, and rounding applies to automatic ends alone, so the fixed 47
  // stays.
  AddSeries({3, 47});
  TChartAxis& left = *Chart.LeftAxis();
  left.SetIncrement(10);
  left.SetMaximumRound(true);
  left.AdjustMaxMin();
  EXPECT_EQ(left.IMaximum, 50) << "47 rounds up to the step of 10";
  EXPECT_EQ(left.IMinimum, 3) << "the minimum is not asked to round";
  left.SetMinimumRound(true);
  left.AdjustMaxMin();
  EXPECT_EQ(left.IMinimum, 0);
  left.SetAutomaticMaximum(false);
  left.SetMaximum(47);
  left.AdjustMaxMin();
  EXPECT_EQ(left.IMaximum, 47) << "a fixed maximum is not rounded";
}

TEST_F(AxisModelTest, RoundingLargeValuesNeedsNoIntegerQuotient) {
  // The quotients 1e10 and above lie far beyond 32-bit integers.
  AddSeries({1e11 + 3, 1e11 + 97});
  TChartAxis& left = *Chart.LeftAxis();
  left.SetIncrement(10);
  left.SetMaximumRound(true);
  left.SetMinimumRound(true);
  left.AdjustMaxMin();
  EXPECT_EQ(left.IMinimum, 1e11);
  EXPECT_EQ(left.IMaximum, 1e11 + 100);
}

TEST_F(AxisModelTest, MarginsWidenTheRange) {
  TChartAxis& bottom = *Chart.BottomAxis();  // 300 pixels
  Scale(bottom, 0, 100);
  // The pixel span stays 0 to 300 and the value range grows instead. The old 100 units now take
  // the inner 240 pixels, so the whole axis covers 125 units, from -12.5 to 112.5.
  bottom.AdjustMaxMinRect({30, 0, 30, 0});
  EXPECT_EQ(bottom.IStartPos, 0);
  EXPECT_EQ(bottom.IEndPos, 300);
  EXPECT_EQ(bottom.CalcPosValue(0), 30) << "the old minimum lies 30 pixels inside";
  EXPECT_EQ(bottom.CalcPosValue(100), 270);
}

// With the limit on, a scroll is dropped when no series value lies beyond the end it moves
// towards. The values reach from 0 to 10, so the range 0 to 20 moves in neither direction, while 2
// to 8 can go up to 3 to 9.
TEST_F(AxisModelTest, ScrollingWithAndWithoutLimits) {
  AddSeries({0, 10});
  TChartAxis& left = *Chart.LeftAxis();
  left.SetMinMax(0, 20);
  left.Scroll(1, true);
  EXPECT_EQ(left.Maximum(), 20) << "no value lies above the maximum";
  left.Scroll(-1, true);
  EXPECT_EQ(left.Minimum(), 0) << "no value lies below the minimum";
  left.Scroll(0, true);
  left.SetMinMax(2, 8);
  left.Scroll(1, true);
  EXPECT_EQ(left.Minimum(), 3);
  EXPECT_EQ(left.Maximum(), 9);
  left.Scroll(-2.5, true);
  EXPECT_EQ(left.Minimum(), 0.5);
  // Turning automatic on does not recompute the range by itself, so the scroll starts from 0.5 to
  // 6.5. Without the limit it may pass the highest value of 10 and reach 11.5, and it switches
  // automatic off again.
  left.SetAutomatic(true);
  left.Scroll(5);
  EXPECT_EQ(left.Maximum(), 11.5);
  EXPECT_FALSE(left.Automatic());
}

TEST_F(AxisModelTest, DestroyingACustomAxisMovesItsSeriesBack) {
  auto* horizontal = new TChartAxis(&Chart);
  horizontal->SetHorizontal(true);
  auto* vertical = new TChartAxis(&Chart);
  TChartSeries& series = AddSeries({1, 2});
  series.SetCustomHorizAxis(horizontal);
  series.SetCustomVertAxis(vertical);
  // Giving a series a custom axis also changes its axis choice to the custom kind. Deleting the
  // axis has to undo both, the pointer and the choice.
  EXPECT_EQ(series.HorizAxis(), aCustomHorizAxis);
  EXPECT_EQ(series.GetHorizAxis(), horizontal);
  EXPECT_EQ(series.GetVertAxis(), vertical);
  EXPECT_TRUE(series.AssociatedToAxis(horizontal));
  EXPECT_FALSE(series.AssociatedToAxis(Chart.BottomAxis()));
  // The partner link is another pointer to the custom axis, held by an axis and not by a series,
  // and it must be cleared on deletion as well.
  Chart.LeftAxis()->SetPartnerAxis(vertical);
  delete horizontal;
  EXPECT_EQ(series.HorizAxis(), aBottomAxis);
  EXPECT_EQ(series.CustomHorizAxis(), nullptr);
  EXPECT_EQ(series.GetHorizAxis(), Chart.BottomAxis());
  delete vertical;
  EXPECT_EQ(series.VertAxis(), aLeftAxis);
  EXPECT_EQ(series.GetVertAxis(), Chart.LeftAxis());
  EXPECT_EQ(Chart.LeftAxis()->PartnerAxis(), nullptr);
}

TEST_F(AxisModelTest, SeriesBindToTheAxesTheyChoose) {
  TChartSeries& series = AddSeries({1});
  EXPECT_EQ(series.GetHorizAxis(), Chart.BottomAxis());
  EXPECT_EQ(series.GetVertAxis(), Chart.LeftAxis());
  series.SetHorizAxis(aTopAxis);
  series.SetVertAxis(aRightAxis);
  EXPECT_EQ(series.GetHorizAxis(), Chart.TopAxis());
  EXPECT_EQ(series.MandatoryAxis(), Chart.RightAxis());
  // A series on both vertical axes is associated with each of them and offers its Y values to
  // either. The bottom axis gets no list, because the series was moved to the top axis above.
  series.SetVertAxis(aBothVertAxis);
  EXPECT_TRUE(series.AssociatedToAxis(Chart.LeftAxis()));
  EXPECT_TRUE(series.AssociatedToAxis(Chart.RightAxis()));
  EXPECT_EQ(series.ValueListOfAxis(Chart.RightAxis()), series.YValues());
  EXPECT_EQ(series.ValueListOfAxis(Chart.BottomAxis()), nullptr);
  // Axes are looked up through the parent chart, so a series without one has none.
  series.SetParentChart(nullptr);
  EXPECT_EQ(series.GetHorizAxis(), nullptr);
}

// The two depth axes share their direction, so the test sets it once from each side.
TEST_F(AxisModelTest, InvertingOneDepthAxisInvertsBoth) {
  Chart.DepthAxis()->SetInverted(true);
  EXPECT_TRUE(Chart.DepthTopAxis()->Inverted());
  Chart.DepthTopAxis()->SetInverted(false);
  EXPECT_FALSE(Chart.DepthAxis()->Inverted());
}

// Separation and minor tick count are set to 0 on purpose, so that a copy which took 0 as not set
// would fail. The target starts with a title of its own, which must be replaced, and later freed
// when the source has none.
TEST_F(AxisModelTest, AssignCopiesTheSettings) {
  TChartAxis& source = *Chart.LeftAxis();
  source.SetAxisValuesFormat(u"0");
  source.SetLabelsSeparation(0);
  source.SetMinorTickCount(0);
  source.SetMinMax(0, 200);
  source.SetLogarithmicBase(2);
  source.Title()->SetCaption(u"Fish");
  TChartAxis& target = *Chart.RightAxis();
  target.Title()->SetCaption(u"old");
  const int repaints = Chart.EffectiveRepaints;
  target.Assign(&source);
  EXPECT_EQ(Chart.EffectiveRepaints, repaints) << "copying does not repaint";
  EXPECT_EQ(target.AxisValuesFormat(), u"0");
  EXPECT_EQ(target.LabelsSeparation(), 0);
  EXPECT_EQ(target.MinorTickCount(), 0);
  EXPECT_EQ(target.Maximum(), 200);
  EXPECT_FALSE(target.Automatic());
  EXPECT_EQ(target.LogarithmicBase(), 2);
  EXPECT_EQ(target.Title()->Caption(), u"Fish");
  EXPECT_FALSE(target.Horizontal());
  Chart.BottomAxis()->Assign(Chart.TopAxis());
  EXPECT_TRUE(Chart.BottomAxis()->OtherSide()) << "the side is copied too";
  source.SetTitle(nullptr);
  target.Assign(&source);
  EXPECT_FALSE(target.HasTitle()) << "a source without title frees the title";
}

TEST_F(AxisModelTest, AnAssignedAxisMapsItsValuesAsItsSourceDoes) {
  TChartAxis& source = *Chart.LeftAxis();
  source.SetMinMax(1, 1000);
  source.SetLogarithmic(true);
  source.SetInverted(true);
  TChartAxis& target = *Chart.RightAxis();
  target.Assign(&source);
  // The copied range, logarithm and direction take effect in the mapping through this call.
  // Inverted, the minimum is at the top, so 10 lies a third of the way down: 66.7 rounds to 67.
  target.AdjustMaxMin();  // 1 .. 1000 on 200 pixels, inverted
  EXPECT_EQ(target.CalcPosValue(1), 0);
  EXPECT_EQ(target.CalcPosValue(10), 67);
  EXPECT_EQ(target.CalcPosValue(1000), 200);
  Chart.BottomAxis()->Assign(&source);
  EXPECT_FALSE(Chart.BottomAxis()->Horizontal()) << "the orientation is copied too";
}

TEST_F(AxisModelTest, FormDataStoresOnlyWhatDiffersFromTheDefaults) {
  TChartAxis& left = *Chart.LeftAxis();
  // Looks a published property up by name and asks whether it would be written for this axis. The
  // name must be a published one, as the result of Find is used directly.
  auto stored = [](TChartAxis& axis, const char16_t* name) {
    return axis.PublishedProperties().Find(name)->IsStored(axis);
  };
  EXPECT_FALSE(stored(left, u"Maximum"));
  EXPECT_FALSE(stored(left, u"AxisValuesFormat"));
  EXPECT_FALSE(stored(left, u"LogarithmicBase"));
  EXPECT_FALSE(stored(left, u"EndPosition"));
  EXPECT_FALSE(stored(left, u"Horizontal"));
  EXPECT_FALSE(stored(left, u"ZPosition"));
  // An end is stored when its automatic half is off, so the minimum is stored here without having
  // been set. Making it automatic again drops it.
  left.SetAutomatic(false);
  left.SetMaximum(50);
  left.SetAxisValuesFormat(u"0");
  left.SetEndPosition(90);
  left.SetZPosition(0.01);
  EXPECT_TRUE(stored(left, u"Maximum"));
  EXPECT_TRUE(stored(left, u"Minimum"));
  EXPECT_TRUE(stored(left, u"AxisValuesFormat"));
  EXPECT_TRUE(stored(left, u"EndPosition"));
  EXPECT_FALSE(stored(left, u"ZPosition")) << "0.01 stands for 0";
  left.SetAutomaticMinimum(true);
  EXPECT_FALSE(stored(left, u"Minimum"));
  // The default depth depends on the axis: 100 is the right axis's own default and need not be
  // written, while the left axis compares with 0.
  EXPECT_FALSE(stored(*Chart.RightAxis(), u"ZPosition")) << "100 on the other side";
  EXPECT_FALSE(stored(*Chart.DepthAxis(), u"ZPosition"));
  // This axis is a local and is destroyed before the chart it belongs to. Unlike the left axis, a
  // custom one has its orientation written.
  TChartAxis custom(&Chart);
  EXPECT_TRUE(stored(custom, u"Horizontal"));
}

}  // namespace

namespace {

// The series is declared outside the inner block, so the chart and its custom axis are destroyed
// first while the series still points to them. This is a plain TEST, so the driver and the
// messages are set up by hand.
TEST(AxisPanelLifetimeTest, AChartFreedBeforeItsSeriesLeavesThemWithoutAxes) {
  TTestDriver driver;
  InitChartMessages();
  TChartSeries series(nullptr);
  {
    TCountingChart chart(nullptr);
    // The test does not delete this axis; the chart does so when it ends.
    auto* custom = new TChartAxis(&chart);
    series.AddXY(1, 2);
    series.SetParentChart(&chart);
    series.SetCustomVertAxis(custom);
  }
  EXPECT_EQ(series.CustomVertAxis(), nullptr);
  EXPECT_EQ(series.GetVertAxis(), nullptr);
  EXPECT_EQ(series.GetHorizAxis(), nullptr);
}

}  // namespace

namespace {

// A copy in another chart cannot use the custom axes of the copied series'
// chart: it stays on its own chart's standard axes.
TEST_F(AxisModelTest, ACopyInAnotherChartKeepsToItsOwnChartsAxes) {
  auto other = std::make_unique<TCountingChart>(nullptr);
  auto* across = new TChartAxis(other.get());
  auto* upright = new TChartAxis(other.get());
  across->SetHorizontal(true);
  TChartSeries source(nullptr);
  source.SetParentChart(other.get());
  source.SetCustomHorizAxis(across);
  source.SetCustomVertAxis(upright);
  source.AddXY(1, 2);
  TChartSeries& copy = AddSeries({});
  copy.Assign(&source);
  EXPECT_EQ(copy.CustomHorizAxis(), nullptr);
  EXPECT_EQ(copy.CustomVertAxis(), nullptr);
  EXPECT_EQ(copy.GetHorizAxis(), Chart.BottomAxis());
  EXPECT_EQ(copy.GetVertAxis(), Chart.LeftAxis());
  // The source leaves before its chart is destroyed. The copy has no tie to that chart, so the
  // reset must not affect its axes.
  source.SetParentChart(nullptr);
  other.reset();  // its custom axes go with it
  EXPECT_EQ(copy.GetHorizAxis(), Chart.BottomAxis());
  // The copied point is (1, 2), so an automatic bottom axis that counts the copy ends at 1.
  Chart.BottomAxis()->AdjustMaxMin();
  EXPECT_EQ(Chart.BottomAxis()->Maximum(), 1) << "the copy's points count on the chart's own axis";

  // Within one chart the copy shares the custom axes.
  auto* mine = new TChartAxis(&Chart);
  TChartSeries& inChart = AddSeries({3});
  inChart.SetCustomVertAxis(mine);
  TChartSeries& twin = AddSeries({});
  // Both series have the same parent, so the axis will live as long as either needs it and the
  // pointer can be shared.
  twin.Assign(&inChart);
  EXPECT_EQ(twin.CustomVertAxis(), mine);
  EXPECT_EQ(twin.GetVertAxis(), mine);
}

}  // namespace
