/*
 * Links chart series to their sources of points, other series or loaders, and checks what each
 * link accepts, copies and clears. A link can be made from the series, through SetDataSource or
 * its DataSources list, or from the loader, through SetSeries, and both ends have to agree
 * afterwards. Points reach a fed series when the link is made and again when the source changes.
 * Refusals arrive as a ChartException whose text is compared, and the tests then look at the list
 * to see that nothing was left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/messages/chart_exceptions.h"
#include "chart/messages/chart_messages.h"
#include "chart/series/zad_series_source.h"
#include "chart/tests/series/test_series.h"

namespace {

// A loader that adds one point per load and writes down what it is asked.
class TRecordingLoader : public TZadSeriesSource {
 public:
  using TZadSeriesSource::TZadSeriesSource;
  // The loader is gone by the time a test looks, so its end is reported through a flag that has to
  // outlive it. Null, the default, reports nothing.
  ~TRecordingLoader() override {
    if (Freed) *Freed = true;
  }
  // The current count serves as the x value, so a load appends and keeps what is there: two loads
  // leave two points. The log tells a load during opening from a later refresh by what Active()
  // reads at that moment.
  void Load() override {
    Log.push_back(Active() ? "load while active" : "load");
    Series()->AddXY(Series()->Count(), 5);
  }
  void Close() override {
    // Logged before the base class runs, because the base Close is what clears the series.
    Log.push_back("close");
    TZadSeriesSource::Close();
  }
  std::vector<std::string> Log;
  bool* Freed = nullptr;
};

class SeriesSourcesTest : public testing::Test {
 protected:
  void SetUp() override {
    InitChartMessages();
    // Null sources and loaders are validated through the parent chart, so a series without one
    // would fail with a different message.
    A.SetParentChart(&Chart);
    B.SetParentChart(&Chart);
    C.SetParentChart(&Chart);
  }
  // The message of the ChartException that Action raises; empty when none.
  static String ChartError(const std::function<void()>& Action) {
    // Only ChartException is turned into text. Another exception type passes through and fails the
    // test.
    try {
      Action();
    } catch (const ChartException& e) {
      return e.Message();
    }
    return String();
  }

  // Members are destroyed in reverse order, so the series go before their chart and the chart
  // before the driver.
  TTestDriver Driver;
  TCountingChart Chart{nullptr};
  TChartSeries A{nullptr}, B{nullptr}, C{nullptr};
};

TEST_F(SeriesSourcesTest, ASeriesIsRefusedAsItsOwnSourceByNameOrClassName) {
  // A has no name yet, so the message falls back to the class name.
  EXPECT_EQ(ChartError([&] { A.SetDataSource(&A); }), u"No valid DataSource: TChartSeries");
  A.SetName(u"Trout");
  EXPECT_EQ(ChartError([&] { A.SetDataSource(&A); }), u"No valid DataSource: Trout");
  EXPECT_FALSE(A.HasDataSources());
}

// No source at all is refused on both roads, in a chart with an empty name.
TEST_F(SeriesSourcesTest, NoSourceAddedToTheListIsRefused) {
  A.DataSources()->Add(&B);
  EXPECT_EQ(ChartError([&] { A.DataSources()->Add(nullptr); }), u"No valid DataSource: ");
  // With no chart to judge it, a null source is reported as a missing ParentChart and not as an
  // invalid source.
  TChartSeries loose(nullptr);
  EXPECT_EQ(ChartError([&] { loose.DataSources()->Add(nullptr); }), u"No ParentChart to validate DataSource");
  EXPECT_EQ(A.DataSources()->Items(), (std::vector<TComponent*>{&B}));
  EXPECT_FALSE(loose.HasDataSources());
}

// A feeds B and B feeds C, so taking C as a source of A would close the ring. Both ways of adding
// must throw before they touch the list.
TEST_F(SeriesSourcesTest, AThreeSeriesCycleIsRefusedWithTheListUnchanged) {
  B.SetDataSource(&A);
  C.SetDataSource(&B);
  EXPECT_EQ(ChartError([&] { A.SetDataSource(&C); }), u"Circular Series dependences are not allowed");
  EXPECT_FALSE(A.HasDataSources());
  EXPECT_EQ(ChartError([&] { A.DataSources()->Add(&C); }), u"Circular Series dependences are not allowed");
  EXPECT_FALSE(A.HasDataSources());
  // A source already listed is turned down quietly: Add returns -1 and raises nothing.
  EXPECT_EQ(B.DataSources()->Add(&A), -1) << "a duplicate";
  EXPECT_EQ(B.DataSources()->Count(), 1);
}

TEST_F(SeriesSourcesTest, ACycleThroughALaterSourceIsRefused) {
  // Each case closes a cycle through a source that is not the first one;
  // accepted, the first refresh would copy points round the cycle for ever.
  TChartSeries D{nullptr};
  D.SetParentChart(&Chart);
  TChartSeries loose{nullptr}, alsoLoose{nullptr};
  // C stands first so that the way back to A lies at index 1, where a check that follows only
  // first sources would miss it.
  B.DataSources()->Add(&C);
  B.DataSources()->Add(&A);
  EXPECT_EQ(ChartError([&] { A.SetDataSource(&B); }), u"Circular Series dependences are not allowed");
  EXPECT_FALSE(A.HasDataSources());
  EXPECT_EQ(ChartError([&] { A.DataSources()->Add(&B); }), u"Circular Series dependences are not allowed");
  EXPECT_FALSE(A.HasDataSources());

  D.DataSources()->Add(&C);
  D.DataSources()->Add(&B);  // D <- B <- A, two steps down a later source
  EXPECT_EQ(ChartError([&] { A.SetDataSource(&D); }), u"Circular Series dependences are not allowed");
  EXPECT_FALSE(A.HasDataSources());
  // A now reaches B directly and also through C. Meeting a series twice on different paths is
  // allowed; only a path back to the start is refused.
  EXPECT_NO_THROW(C.SetDataSource(&A)) << "no cycle: A feeds B and C, both feed D";

  // A series is accepted as a source here although loose has no ParentChart, so the search for
  // cycles cannot depend on a chart.
  loose.DataSources()->Add(&A);
  loose.DataSources()->Add(&alsoLoose);
  EXPECT_EQ(ChartError([&] { alsoLoose.SetDataSource(&loose); }), u"Circular Series dependences are not allowed")
      << "series outside a chart feed each other the same way";
  EXPECT_FALSE(alsoLoose.HasDataSources());
}

TEST_F(SeriesSourcesTest, ASeriesFedByAnotherFollowsInsertionsClearingAndItsEnd) {
  auto* fish = new TChartSeries(nullptr);
  fish->SetParentChart(&Chart);
  // The link is made while fish is still empty, so the points B gets later can only come from
  // notifications.
  B.SetDataSource(fish);
  fish->AddXY(1, 10);
  fish->AddXY(2, 20);
  EXPECT_EQ(ValuesOf(*B.YValues()), (std::vector<double>{10, 20})) << "inserted";
  fish->Clear();
  EXPECT_EQ(B.Count(), 0) << "cleared";
  fish->AddXY(3, 30);
  delete fish;
  EXPECT_FALSE(B.HasDataSources()) << "a destroyed source leaves the list";
}

TEST_F(SeriesSourcesTest, DroppingTheSourceClearsOnlyASeriesWithoutManualData) {
  for (bool manual : {false, true}) {
    A.Clear();
    A.AddXY(1, 1);
    B.SetDataSource(&A);
    // Set after the link, when the point of A has been copied. B therefore holds one point in both
    // rounds, and the flag alone decides whether dropping the source removes it.
    B.ManualData = manual;
    B.SetDataSource(nullptr);
    EXPECT_EQ(B.Count(), manual ? 1 : 0) << manual;
    EXPECT_FALSE(B.HasDataSources());
  }
}

TEST_F(SeriesSourcesTest, NoSourceGivenToASeriesWithoutOneKeepsItsPoints) {
  // Points added by hand leave ManualData off; with no source to drop there
  // is nothing to clear.
  B.AddXY(1, 10);
  B.AddXY(2, 20);
  ASSERT_FALSE(B.ManualData);
  B.SetDataSource(nullptr);
  EXPECT_EQ(ValuesOf(*B.YValues()), (std::vector<double>{10, 20}));
  EXPECT_FALSE(B.HasDataSources());
}

TEST_F(SeriesSourcesTest, AFreedLoaderClearsItsSeriesOnlyWithoutManualData) {
  for (bool manual : {false, true}) {
    SCOPED_TRACE(manual ? "manual data" : "loaded data");
    for (bool active : {true, false}) {
      SCOPED_TRACE(active ? "active" : "closed");
      A.Clear();
      auto* loader = new TRecordingLoader(nullptr);
      loader->SetSeries(&A);
      loader->Open();
      if (!active) loader->Close();
      A.AddXY(7, 7);
      A.ManualData = manual;
      delete loader;
      EXPECT_FALSE(A.HasDataSources());
      // Opening loads one point and (7, 7) is added by hand. With manual data an active loader
      // leaves both, while a closed one had already cleared its own point and leaves 1. Without
      // manual data the deletion empties the series.
      EXPECT_EQ(A.Count(), manual ? (active ? 2 : 1) : 0);
    }
  }
}

TEST_F(SeriesSourcesTest, ARemovedSourceStopsFeedingAndThePointsComeFromThoseLeft) {
  A.AddXY(1, 10);
  B.AddXY(1, 20);
  B.AddXY(2, 30);
  auto* fed = new TChartSeries(nullptr);
  fed->SetParentChart(&Chart);
  fed->DataSources()->Add(&A);
  fed->DataSources()->Add(&B);
  // The second source is listed but its points are not appended on linking: the result is 10, not
  // 10, 20, 30.
  EXPECT_EQ(ValuesOf(*fed->YValues()), (std::vector<double>{10})) << "the first source fills it";

  fed->RemoveDataSource(&A);
  EXPECT_EQ(fed->DataSource(), &B);
  EXPECT_EQ(ValuesOf(*fed->YValues()), (std::vector<double>{20, 30})) << "taken again from the source left";
  A.AddXY(3, 40);
  EXPECT_EQ(fed->Count(), 2) << "the removed source feeds nothing";

  fed->RemoveDataSource(&B);
  EXPECT_FALSE(fed->HasDataSources());
  EXPECT_EQ(fed->Count(), 0) << "without sources and manual data no points stay";
  B.AddXY(4, 50);
  EXPECT_EQ(fed->Count(), 0);

  // One source is unlinked by hand and the other is still linked when fed is deleted, so both ways
  // of parting must leave no pointer to it in A or B.
  fed->DataSources()->Add(&A);
  fed->DataSources()->Add(&B);
  fed->RemoveDataSource(&B);
  delete fed;
  B.AddXY(5, 60);  // no series freed a moment ago hears of it
  A.AddXY(6, 70);
  EXPECT_EQ(B.Count(), 4);
}

TEST_F(SeriesSourcesTest, TheChartsHandlerMayRefuseASource) {
  bool asked = false;
  // The handler is called with Valid already true and can turn it to false. The message then names
  // the refused source, not the series that asked for it.
  Chart.OnValidDataSource = [&](TCustomAxisPanel*, TChartSeries* Series, TComponent* Source, bool& Valid) {
    asked = Series == &B && Source == &A && Valid;
    Valid = false;
  };
  A.SetName(u"Perch");
  EXPECT_EQ(ChartError([&] { B.SetDataSource(&A); }), u"No valid DataSource: Perch");
  EXPECT_TRUE(asked);
  EXPECT_FALSE(B.HasDataSources());
}

TEST_F(SeriesSourcesTest, ALoaderLoadsWhenOpenedAndClearsByItsLoadMode) {
  const struct {
    TSourceLoadMode mode;
    int32_t countAfterClose;
  } cases[] = {{lmClear, 0}, {lmAppend, 1}};
  for (const auto& c : cases) {
    TRecordingLoader loader(nullptr);
    loader.SetLoadMode(c.mode);
    loader.SetSeries(&A);
    EXPECT_EQ(A.DataSource(), &loader);
    EXPECT_TRUE(loader.HasSeries(&A));
    loader.Open();
    EXPECT_TRUE(loader.Active());
    EXPECT_EQ(loader.Log, (std::vector<std::string>{"close", "load"})) << "Load runs before Active reads True";
    EXPECT_EQ(A.Count(), 1);
    // Refreshing does not clear first, even under lmClear: the count goes from 1 to 2. The load
    // mode takes effect in Close.
    loader.Refresh();
    EXPECT_EQ(A.Count(), 2) << "refreshing loads again";
    loader.Close();
    EXPECT_FALSE(loader.Active());
    EXPECT_EQ(A.Count(), c.mode == lmClear ? 0 : 2) << c.mode;
    // The loader is released before it goes out of scope, and the points that lmAppend kept are
    // cleared so that the next round counts from zero.
    loader.SetSeries(nullptr);
    EXPECT_FALSE(A.HasDataSources());
    A.Clear();
  }
}

TEST_F(SeriesSourcesTest, ALoaderReadFromAFormLoadsWhenLoadingEnds) {
  TRecordingLoader loader(nullptr);
  loader.SetSeries(&A);
  loader.BeginLoading();
  // While loading, the request to become active is only remembered; EndLoading carries it out.
  loader.SetActive(true);
  EXPECT_EQ(A.Count(), 0) << "not while loading";
  loader.EndLoading();
  EXPECT_EQ(A.Count(), 1);
}

TEST_F(SeriesSourcesTest, ALoaderMovedToAnotherSeriesIsClosedAndReopened) {
  auto* loader = new TRecordingLoader(&A);
  loader->SetSeries(&A);
  loader->Open();
  // Forget the first opening, so the log shows only what the move causes.
  loader->Log.clear();
  B.SetDataSource(loader);
  EXPECT_EQ(loader->Series(), &B);
  EXPECT_TRUE(loader->Active());
  EXPECT_EQ(loader->Log, (std::vector<std::string>{"close", "load", "load while active"}))
      << "closed, opened again, then refreshed by the chart";
  EXPECT_EQ(loader->Owner(), &B) << "the ownership moves along";
  EXPECT_FALSE(A.HasDataSources()) << "the old series keeps no reference";
  EXPECT_EQ(A.Count(), 0) << "closing cleared the old series";
  // Reopening on B loads one point and the refresh that follows loads another.
  EXPECT_EQ(B.Count(), 2);

  // The same move started from the loader's side has to leave the same links as SetDataSource.
  loader->SetSeries(&C);
  EXPECT_EQ(C.DataSource(), loader);
  EXPECT_FALSE(B.HasDataSources());
  delete loader;
  EXPECT_FALSE(C.HasDataSources()) << "a freed loader leaves its series";
}

// The loader's pointer to its series must be reset both when the series is destroyed and when it
// merely drops its source. The loader stays usable: it serves A after doomed is gone.
TEST_F(SeriesSourcesTest, ALoaderForgetsASeriesThatGoesAwayOrDropsIt) {
  TRecordingLoader loader(nullptr);
  auto* doomed = new TChartSeries(nullptr);
  doomed->SetParentChart(&Chart);
  loader.SetSeries(doomed);
  loader.Open();
  delete doomed;
  EXPECT_EQ(loader.Series(), nullptr);
  EXPECT_FALSE(loader.Active());

  loader.SetSeries(&A);
  A.SetDataSource(nullptr);
  EXPECT_EQ(loader.Series(), nullptr) << "the chart releases the loader";
  EXPECT_FALSE(loader.HasSeries(&A));
}

TEST_F(SeriesSourcesTest, ALoaderForASeriesOutsideAChartIsRefusedAndServesNothing) {
  TChartSeries loose(nullptr);
  TRecordingLoader loader(nullptr);
  // The refusal must come before either end is linked, or the loader would point at a series that
  // does not list it.
  EXPECT_EQ(ChartError([&] { loader.SetSeries(&loose); }), u"No ParentChart to validate DataSource");
  EXPECT_EQ(loader.Series(), nullptr);
  EXPECT_FALSE(loose.HasDataSources());
}

TEST_F(SeriesSourcesTest, ALoaderOwnedByItsSeriesGoesWithIt) {
  auto* owner = new TChartSeries(nullptr);
  owner->SetParentChart(&Chart);
  // The loader is owned by the series and is also its active source, so deleting the series has to
  // release it in both roles.
  auto* loader = new TRecordingLoader(owner);
  bool freed = false;
  loader->Freed = &freed;
  loader->SetSeries(owner);
  loader->Open();
  delete owner;
  EXPECT_TRUE(freed);
  // The three series of the fixture remain; the deleted one has left the chart.
  EXPECT_EQ(Chart.SeriesCount(), 3);
}

// Copying takes the sources without the checks of adding one, but a source
// that takes its points from the copy, or is the copy, would make the points
// run round in a circle: such a source is left out.
TEST_F(SeriesSourcesTest, ACopyTakesNoSourceThatIsFedByTheCopy) {
  TChartSeries D(nullptr);
  D.SetParentChart(&Chart);
  B.SetDataSource(&A);  // A feeds B, and C feeds B too
  B.DataSources()->Add(&C);
  D.SetDataSource(&A);  // A feeds D: D would feed A through itself
  TChartSeries E(nullptr);
  E.SetParentChart(&Chart);
  E.SetDataSource(&D);
  E.DataSources()->Add(&C);

  // Assigning replaces the list. B lists A and C, and A drops out, which leaves C. E lists D and
  // C, and D drops out because A feeds it.
  A.Assign(&B);
  EXPECT_EQ(A.DataSources()->Items(), (std::vector<TComponent*>{&C})) << "A itself is left out";
  A.Assign(&E);
  EXPECT_EQ(A.DataSources()->Items(), (std::vector<TComponent*>{&C})) << "D, fed by A, is left out";
  // The one point goes from C to A, which passes it on to B, and from C straight to B, so B holds
  // it twice.
  C.AddXY(1, 10);
  EXPECT_EQ(ValuesOf(*A.YValues()), (std::vector<double>{10}));
  EXPECT_EQ(ValuesOf(*B.YValues()), (std::vector<double>{10, 10})) << "from A and from C";
}

// A loader serves one series: copying the series it serves moves it over,
// and the source's list it leaves is not the list being copied from.
TEST_F(SeriesSourcesTest, ACopyTakesTheLoaderOfTheSeriesCopiedAndTheOtherSourcesAfterIt) {
  TChartSeries D(nullptr);
  D.SetParentChart(&Chart);
  auto* loader = new TRecordingLoader(&A);
  loader->SetSeries(&A);
  // Two sources stand behind the loader because its move shifts them down: a walk over the live
  // list would find D at index 1 and skip C. C and D can feed several series, so A keeps them.
  A.DataSources()->Add(&C);
  A.DataSources()->Add(&D);
  B.Assign(&A);
  EXPECT_EQ(loader->Series(), &B);
  EXPECT_EQ(B.DataSources()->Items(), (std::vector<TComponent*>{loader, &C, &D}));
  EXPECT_EQ(A.DataSources()->Items(), (std::vector<TComponent*>{&C, &D}));
}

}  // namespace
