/*
 * Exercises what a series does as an element of a chart: joining and leaving it, reporting
 * changes, copying settings, comparing classes and streaming. The fixture attaches one series to a
 * chart that counts repaints, with a listener that logs series events and a designer that counts
 * refreshes. A test changes the series and then compares these three records, since a setter may
 * repaint, broadcast, do both or do neither. SetUp clears the records after attaching, so every
 * test starts from zero.
 */
#include <gtest/gtest.h>

#include "chart/tests/panel/test_panel.h"
#include "chart/tests/series/test_series.h"
#include "chart/tests/settings/stream_record.h"
#include "platform/rtl/class_registry.h"
#include "platform/rtl/streaming/writer.h"

namespace {

// Writes down the series events the chart sends.
class TSeriesEventLog : public IZadEventListener {
 public:
  // Events of other kinds fail the cast and are dropped, so the log holds series events alone, in
  // the order they were sent.
  void ReceiveChartEvent(TZadEvent* AEvent) override {
    if (auto* event = dynamic_cast<TZadSeriesEvent*>(AEvent)) Events.push_back({event->Event, event->Series});
  }
  std::vector<std::pair<TChartSeriesEvent, TCustomChartSeries*>> Events;
};

// The count lives outside the designer because the chart takes ownership of the designer, while
// the test still needs to read and reset the number.
class TCountingDesigner : public TZadCustomDesigner {
 public:
  explicit TCountingDesigner(int* refreshes) : Refreshes(refreshes) {}
  void Refresh() override { ++*Refreshes; }
  int* Refreshes;
};

class SeriesBaseTest : public testing::Test {
 protected:
  // Attaching the series itself sends events, so the counters are reset last; resetting earlier
  // would shift the counts the tests expect.
  void SetUp() override {
    Chart.Listeners().Add(&Log);
    Chart.Designer = std::make_unique<TCountingDesigner>(&Refreshes);
    Chart.AttachSeries(&Series);
    Log.Events.clear();
    Chart.Repaints = 0;
    Refreshes = 0;
  }
  // Log is declared after Series and Chart and is therefore destroyed before them. It has to be
  // unhooked here, or the series leaving the chart during destruction could send events to a dead
  // listener.
  void TearDown() override { Chart.Listeners().Remove(&Log); }

  TTestDriver Driver;
  TCountingChart Chart{nullptr};
  TRecordingSeries Series{nullptr};
  TSeriesEventLog Log;
  int Refreshes = 0;
};

}  // namespace

// A series class of its own, registered so that derivation is known.
class TDerivedTestSeries : public TRecordingSeries {
 public:
  using TRecordingSeries::TRecordingSeries;
};

TEST_F(SeriesBaseTest, ANewElementIsActiveWithBrushPenAndNoChart) {
  TRecordingSeries series(nullptr);
  EXPECT_TRUE(series.Active());
  EXPECT_TRUE(series.Visible());
  EXPECT_TRUE(series.ShowInEditor());
  EXPECT_TRUE(series.ShowInLegend());
  EXPECT_FALSE(series.DontSerialize);
  EXPECT_FALSE(series.IInternalUse);
  EXPECT_NE(series.Brush(), nullptr);
  EXPECT_NE(series.Pen(), nullptr);
  EXPECT_EQ(series.ParentChart(), nullptr);
  EXPECT_EQ(series.SeriesIndex(), -1);
  EXPECT_EQ(series.EditorClass(), u"");
  EXPECT_TRUE(series.HasParent());
  // Both margins start at 9 so that a sum of 0 shows that the call wrote them, not that they were
  // left untouched.
  int32_t a = 9, b = 9;
  series.MeasureHorizMargins(a, b);
  EXPECT_EQ(a + b, 0);
  a = b = 9;
  series.MeasureVertMargins(a, b);
  EXPECT_EQ(a + b, 0);
}

TEST_F(SeriesBaseTest, AChartListsItsSeriesAndTellsItsListeners) {
  TRecordingSeries second(nullptr);
  Chart.AttachSeries(&second);
  // The repeated attach is ignored: the log still holds two events, the colour change and the add
  // from the first call.
  Chart.AttachSeries(&second);
  EXPECT_EQ(Series.SeriesIndex(), 0);
  EXPECT_EQ(second.SeriesIndex(), 1);
  EXPECT_EQ(second.ParentChart(), &Chart);
  EXPECT_EQ(second.GetParentComponent(), &Chart);
  EXPECT_EQ(Log.Events.size(), 2u) << "a series already in the chart is not added again";
  // Removal closes the gap in the list, so the index of the second series drops from 1 to 0.
  Chart.RemoveSeries(&Series);
  EXPECT_EQ(Series.ParentChart(), nullptr);
  EXPECT_EQ(Series.SeriesIndex(), -1);
  EXPECT_EQ(second.SeriesIndex(), 0);
  // An index of -1 removes nothing and sends nothing, which the exact list of four events below
  // confirms.
  Chart.RemoveSeries(-1);
  std::vector<TChartSeriesEvent> kinds;
  for (const auto& event : Log.Events) kinds.push_back(event.first);
  EXPECT_EQ(kinds, (std::vector<TChartSeriesEvent>{seChangeColor, seAdd, seRemove, seAfterRemove}))
      << "the series takes its palette colour before it is listed";
  // The series is attached again with broadcasting off, so the log stays at four events instead of
  // gaining a colour change and an add.
  Chart.DoNotBroadcast = true;
  Chart.AttachSeries(&Series);
  EXPECT_EQ(Log.Events.size(), 4u);
}

TEST_F(SeriesBaseTest, AnUnchangedActiveIsSilentAChangedOneRepaintsAndBroadcasts) {
  Series.SetActive(true);
  EXPECT_EQ(Chart.Repaints, 0);
  EXPECT_TRUE(Log.Events.empty());
  EXPECT_EQ(Refreshes, 0);
  // SetVisible and Active share one state, so hiding the series also makes it inactive and is
  // reported as seChangeActive.
  Series.SetVisible(false);
  EXPECT_FALSE(Series.Active());
  EXPECT_EQ(Chart.Repaints, 1);
  ASSERT_EQ(Log.Events.size(), 1u);
  EXPECT_EQ(Log.Events[0].first, seChangeActive);
  EXPECT_EQ(Log.Events[0].second, &Series);
  EXPECT_EQ(Refreshes, 1);
}

// The repaint depends on the title being different, while the event and the designer refresh do
// not. Two calls with the same text therefore give one repaint, two events and two refreshes.
TEST_F(SeriesBaseTest, AnUnchangedTitleDoesNotRepaintButStillBroadcasts) {
  Series.SetTitle(u"Trout");
  EXPECT_EQ(Chart.Repaints, 1);
  Series.SetTitle(u"Trout");
  EXPECT_EQ(Chart.Repaints, 1);
  ASSERT_EQ(Log.Events.size(), 2u);
  EXPECT_EQ(Log.Events[1].first, seChangeTitle);
  EXPECT_EQ(Refreshes, 2);
}

TEST_F(SeriesBaseTest, SettersAndStyleChangesRepaintTheChartOnlyWhenChanged) {
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"LegendTitle", [&] { Series.SetLegendTitle(u"Legend"); }},
      {"ShowInLegend", [&] { Series.SetShowInLegend(false); }},
      {"Brush", [&] { Series.Brush()->SetColor(clRed); }},
      {"Pen", [&] { Series.Pen()->SetWidth(3); }},
  };
  // Each change is applied twice: the first call must repaint once and the second, which sets the
  // same value, must add nothing. Four entries thus leave the repaint count at 4, the number
  // expected again after the two plain fields are set.
  for (const auto& [name, change] : changes) {
    const int before = Chart.Repaints;
    change();
    change();
    EXPECT_EQ(Chart.Repaints, before + 1) << name;
  }
  Series.SetIdentifier(u"id");
  Series.SetStyle(TChartSeriesStyle{tssDenyDelete});
  EXPECT_EQ(Chart.Repaints, 4) << "identifier and style are plain fields";
}

TEST_F(SeriesBaseTest, ChangeOperationsStoreAndRepaintOnlyDifferentValues) {
  bool flag = false;
  TColor color = clRed;
  double real = 1.5;
  int32_t integer = 3;
  String text = u"a";
  // The operations take the variable by reference and compare it with the new value first. Five
  // equal values cause no repaint; the five different ones below are stored and repaint once each,
  // giving 5.
  Series.ChangeFlagValue(flag, false);
  Series.ChangeColorValue(color, clRed);
  Series.ChangeRealValue(real, 1.5);
  Series.ChangeIntValue(integer, 3);
  Series.ChangeTextValue(text, u"a");
  EXPECT_EQ(Chart.Repaints, 0);
  Series.ChangeFlagValue(flag, true);
  Series.ChangeColorValue(color, clBlue);
  Series.ChangeRealValue(real, 2.5);
  Series.ChangeIntValue(integer, 4);
  Series.ChangeTextValue(text, u"b");
  EXPECT_EQ(Chart.Repaints, 5);
  EXPECT_TRUE(flag);
  EXPECT_EQ(color, clBlue);
  EXPECT_EQ(real, 2.5);
  EXPECT_EQ(integer, 4);
  EXPECT_EQ(text, u"b");
}

TEST_F(SeriesBaseTest, AssignCopiesTheSeriesTextsStyleAndElementSettings) {
  TRecordingSeries source(nullptr);
  source.SetIdentifier(u"id7");
  source.SetLegendTitle(u"Legend");
  source.SetShowInLegend(false);
  source.SetStyle(TChartSeriesStyle{tssIsTemplate, tssHideDataSource});
  source.SetTitle(u"Pike");
  source.SetActive(false);
  source.Brush()->SetColor(clLime);
  source.Pen()->SetColor(clRed);
  source.SetTag(42);
  // Title and Active both change here, yet neither seChangeTitle nor seChangeActive reaches the
  // log, so Assign does not announce settings one by one as the separate setters do.
  Series.Assign(&source);
  EXPECT_EQ(Series.Identifier(), u"id7");
  EXPECT_EQ(Series.LegendTitle(), u"Legend");
  EXPECT_FALSE(Series.ShowInLegend());
  EXPECT_EQ(Series.Style(), (TChartSeriesStyle{tssIsTemplate, tssHideDataSource}));
  EXPECT_EQ(Series.Title(), u"Pike");
  EXPECT_FALSE(Series.Active());
  EXPECT_EQ(Series.Brush()->Color(), clLime);
  EXPECT_EQ(Series.Pen()->Color(), clRed);
  EXPECT_EQ(Series.Tag(), 42);
  ASSERT_EQ(Log.Events.size(), 1u) << "copying the (empty) points is the one broadcast";
  EXPECT_EQ(Log.Events[0].first, seDataChanged);

  // A pen is no series, so the assignment has to fail with a conversion error instead of being
  // silently ignored.
  TChartPen pen;
  EXPECT_THROW(Series.Assign(&pen), EConvertError);
}

TEST_F(SeriesBaseTest, SameClassAcceptsEitherSideDerivingFromTheOther) {
  // SameClass relies on the class registry to know which class derives from which, so both classes
  // are registered first. They are taken out again at the end to keep the registry unchanged for
  // other tests.
  RegisterClasses({ClassOf<TRecordingSeries>(), ClassOf<TDerivedTestSeries>()});
  TDerivedTestSeries derived(nullptr);
  TRecordingSeries other(nullptr);
  TChartSeries base(nullptr);
  EXPECT_TRUE(Series.SameClass(&other));
  EXPECT_TRUE(Series.SameClass(&derived));
  EXPECT_TRUE(derived.SameClass(&Series));
  EXPECT_FALSE(derived.SameClass(&base)) << "TChartSeries is not registered";
  UnRegisterClasses({ClassOf<TRecordingSeries>(), ClassOf<TDerivedTestSeries>()});
}

TEST_F(SeriesBaseTest, SeriesAndChartForgetEachOtherWhenEitherIsFreed) {
  {
    // The series dies at the end of the block while the chart lives on, so its destructor has to
    // take it off the chart's list; otherwise the chart would keep a dangling pointer.
    TRecordingSeries temporary(nullptr);
    Chart.AttachSeries(&temporary);
    EXPECT_EQ(Chart.SeriesCount(), 2);
  }
  EXPECT_EQ(Chart.SeriesCount(), 1) << "a freed series leaves its chart";
  TRecordingSeries survivor(nullptr);
  {
    // The opposite order: the chart dies first and has to clear the series' ParentChart, because
    // the later SetTitle would otherwise try to repaint through it.
    auto chart = std::make_unique<TCountingChart>(nullptr);
    chart->AttachSeries(&survivor);
  }
  EXPECT_EQ(survivor.ParentChart(), nullptr) << "a freed chart lets its series go";
  survivor.SetTitle(u"after");  // must not reach the freed chart

  // Series the chart owns go with it.
  auto* owner = new TCountingChart(nullptr);
  // The series is both owned by the chart and listed in it, so deleting the chart must free it
  // exactly once. There is no expectation here; the test passes when the deletion runs through.
  auto* owned = new TRecordingSeries(owner);
  owner->AttachSeries(owned);
  owned->YValues()->AddValue(1);
  delete owner;
}

TEST_F(SeriesBaseTest, ApplyChartView3DSetsTheChartsSwitch) {
  Series.ApplyChartView3D(false);
  EXPECT_FALSE(Chart.View3D());
  Series.ApplyChartView3D(true);
  EXPECT_TRUE(Chart.View3D());
}

namespace {

// Writes "Style" with bits above the six flags, as a damaged form might.
class TOlderSeries : public TRecordingSeries {
 public:
  using TRecordingSeries::TRecordingSeries;
  // The stream carries the name of the class that will read it, so the reader meets an ordinary
  // TRecordingSeries.
  String ClassName() const override { return u"TRecordingSeries"; }

 protected:
  // The inherited method is not called, so the stream holds this Style alone and not a second one
  // from the series itself. There is no reader because the class is only ever written.
  void DefineProperties(TFiler& Filer) override {
    Filer.DefineProperty(
        u"Style", nullptr, [](TWriter& writer) { writer.WriteInteger(0x7FC5); }, true);
  }
};

}  // namespace

TEST_F(SeriesBaseTest, IdentifierAndStyleTravelAsStreamPropertiesWhenSet) {
  TRecordingSeries plain(nullptr);
  // Properties at their defaults are left out of the stream, so even their names must be absent
  // from its bytes.
  const std::string empty = StreamBytes(&plain);
  EXPECT_EQ(empty.find("Identifier"), std::string::npos);
  EXPECT_EQ(empty.find("Style"), std::string::npos);

  TRecordingSeries source(nullptr);
  source.SetIdentifier(u"Section 3");
  source.SetStyle(TChartSeriesStyle{tssDenyChangeType, tssIsPersistent});
  source.SetTitle(u"Grayling");
  source.SetShowInLegend(false);
  TRecordingSeries target(nullptr);
  ReadStreamBytes(StreamBytes(&source), &target);
  EXPECT_EQ(target.Identifier(), u"Section 3");
  EXPECT_EQ(target.Style(), (TChartSeriesStyle{tssDenyChangeType, tssIsPersistent}));
  EXPECT_EQ(target.Title(), u"Grayling");
  EXPECT_FALSE(target.ShowInLegend());

  TOlderSeries older(nullptr);
  TRecordingSeries reader(nullptr);
  ReadStreamBytes(StreamBytes(&older), &reader);
  // 0x7FC5: bits 0, 2, 6 and up; only the six low flags count.
  EXPECT_EQ(reader.Style(), (TChartSeriesStyle{tssIsTemplate, tssDenyDelete}));
}
