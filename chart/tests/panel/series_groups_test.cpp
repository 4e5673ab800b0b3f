/*
 * Checks series groups: their naming, their common active state, searching, copying, streaming,
 * and above all that a group never keeps a pointer to a series that has been freed or has left the
 * chart. Groups hold pointers to series they do not own. Some tests build a TSeriesGroups of their
 * own with the chart as owner, others use the groups kept by the chart's series list. In a stream,
 * series are stored as positions, which turn into pointers only when ResolveStoredSeries is called
 * with the chart's list.
 */
#include <gtest/gtest.h>

#include "chart/panel/series_groups.h"
#include "chart/tests/series/test_series.h"
#include "chart/tests/settings/stream_record.h"

namespace {

class SeriesGroupsTest : public testing::Test {
 protected:
  void SetUp() override {
    // This order fixes the positions in the chart: Trout 0, Pike 1 and Perch 2.
    Trout.SetParentChart(&Chart);
    Pike.SetParentChart(&Chart);
    Perch.SetParentChart(&Chart);
  }
  TTestDriver Driver;
  // Members are destroyed in reverse order, so the series go first and can still take leave of a
  // living chart; the driver goes last.
  TCountingChart Chart{nullptr};
  TChartSeries Trout{nullptr}, Pike{nullptr}, Perch{nullptr};
};

TEST_F(SeriesGroupsTest, NewGroupsAreNumberedByTheirCount) {
  TSeriesGroups groups(&Chart);
  auto* first = static_cast<TSeriesGroup*>(groups.Add());
  auto* second = static_cast<TSeriesGroup*>(groups.Add());
  // The number is the count after adding, so the first group gets 1.
  EXPECT_EQ(first->Name, u"Group1");
  EXPECT_EQ(second->Name, u"Group2");
  EXPECT_EQ(first->Series().Owner(), &Chart);
  EXPECT_EQ(groups.GetOwner(), &Chart);
}

TEST_F(SeriesGroupsTest, ActiveTellsAndSwitchesTheGroupsSeries) {
  const struct {
    bool trout, pike;
    // Mixed states give gaSome, whichever of the two series is off.
    TSeriesGroupActive state;
  } cases[] = {{true, true, gaYes}, {false, false, gaNo}, {true, false, gaSome}, {false, true, gaSome}};
  TSeriesGroups groups(&Chart);
  auto* group = static_cast<TSeriesGroup*>(groups.Add());
  EXPECT_EQ(group->Active(), gaYes) << "an empty group";
  group->Add(&Trout);
  group->Add(&Pike);
  for (const auto& c : cases) {
    Trout.SetActive(c.trout);
    Pike.SetActive(c.pike);
    EXPECT_EQ(group->Active(), c.state) << c.trout << c.pike;
    // gaSome can be read but names no state to set, so writing it must leave each series as it
    // was.
    group->SetActive(gaSome);
    EXPECT_EQ(Trout.Active(), c.trout) << "writing gaSome changes nothing";
    EXPECT_EQ(Pike.Active(), c.pike);
  }
  group->Show();
  EXPECT_TRUE(Trout.Active() && Pike.Active());
  group->Hide();
  EXPECT_FALSE(Trout.Active() || Pike.Active());
  EXPECT_TRUE(Perch.Active()) << "series outside the group stay";
}

TEST_F(SeriesGroupsTest, ASeriesThatLeavesTheChartOrIsFreedLeavesItsGroups) {
  TSeriesGroup* group = Chart.SeriesList().AddGroup(u"Salmonids");
  auto* grayling = new TChartSeries(nullptr);
  grayling->SetParentChart(&Chart);
  group->Add(&Trout);
  group->Add(grayling);
  group->Add(&Pike);
  using TMembers = std::vector<TCustomChartSeries*>;
  // Copies the group's list afresh at each call, so every check sees the members as they are then.
  const auto members = [group] { return TMembers(group->Series().begin(), group->Series().end()); };
  delete grayling;
  // The freed series stood in the middle; the two around it keep their order.
  EXPECT_EQ(members(), (TMembers{&Trout, &Pike}));
  // Hide goes through the members, so a pointer left behind by the freed series would be followed
  // here.
  group->Hide();  // switches only series that still exist
  EXPECT_EQ(group->Active(), gaNo);
  // Removing by index takes the series out of chart and groups without freeing it; Trout is a
  // member of the fixture and lives on.
  Chart.RemoveSeries(Chart.IndexOfSeries(&Trout));
  EXPECT_EQ(members(), (TMembers{&Pike}));
  EXPECT_EQ(Chart.SeriesList().Groups()->Contains(&Trout), -1);
}

TEST_F(SeriesGroupsTest, AFreedSeriesOfAnotherChartLeavesTheGroupsHoldingIt) {
  TCountingChart other(nullptr);
  auto* eel = new TChartSeries(nullptr);
  auto* carp = new TChartSeries(nullptr);
  eel->SetParentChart(&other);
  carp->SetParentChart(&other);
  // This one has no chart at all, so its groups cannot be found by way of its chart. The three
  // series come into groups of Chart by three ways: Add, SetSeries and copying another chart's
  // groups.
  auto* loose = new TChartSeries(nullptr);
  other.SeriesList().AddGroup(u"Theirs")->Add(carp);
  // After this carp is held twice, by the other chart's group and by the copy here, and freeing it
  // must clear both.
  Chart.SeriesList().SetGroups(other.SeriesList().Groups());
  TSeriesGroup* added = Chart.SeriesList().AddGroup(u"Added");
  added->Add(eel);
  added->Add(&Trout);
  TSeriesGroup* assigned = Chart.SeriesList().AddGroup(u"Assigned");
  TCustomSeriesList list;
  list.push_back(loose);
  assigned->SetSeries(list);

  delete eel;
  delete loose;
  delete carp;
  EXPECT_EQ(added->Series().Count(), 1);
  EXPECT_EQ(added->Series().First(), &Trout);
  EXPECT_TRUE(assigned->Series().empty());
  TSeriesGroup* theirs = Chart.SeriesList().Groups()->FindByName(u"Theirs");
  ASSERT_NE(theirs, nullptr);
  EXPECT_TRUE(theirs->Series().empty()) << "groups copied from another chart";
  added->Hide();  // switches only series that still exist
  EXPECT_EQ(added->Active(), gaNo);
}

TEST_F(SeriesGroupsTest, GroupsAreFoundByNameAndBySeries) {
  TSeriesGroups groups(&Chart);
  auto* first = static_cast<TSeriesGroup*>(groups.Add());
  auto* second = static_cast<TSeriesGroup*>(groups.Add());
  second->Add(&Pike);
  // The second argument asks for matching case: "group1" finds Group1 without it and nothing with
  // it.
  EXPECT_EQ(groups.FindByName(u"group1", false), first);
  EXPECT_EQ(groups.FindByName(u"group1", true), nullptr);
  EXPECT_EQ(groups.FindByName(u"Group2", true), second);
  EXPECT_EQ(groups.FindByName(u"Group3"), nullptr);
  // Contains answers the index of the group that holds the series, not a yes or no: 1 for the
  // second group and -1 for none.
  EXPECT_EQ(groups.Contains(&Pike), 1);
  EXPECT_EQ(groups.Contains(&Trout), -1);

  TSeriesGroups copy(&Chart);
  copy.Assign(&groups);
  ASSERT_EQ(copy.Count(), 2);
  EXPECT_EQ(copy.Items(1)->Name, u"Group2");
  // The copy has groups of its own, but they point to the same series.
  EXPECT_EQ(copy.Items(1)->Series().First(), &Pike);
}

TEST_F(SeriesGroupsTest, GroupsStoreTheirSeriesByPositionForTheChartToResolve) {
  TSettingsRecord<TSeriesGroups> stored(&Chart);
  auto* fished = static_cast<TSeriesGroup*>(stored.Settings.Add());
  fished->Name = u"Fished";
  // Perch, at position 2, is added before Trout, at position 0, so the result shows whether the
  // group's own order survives or the chart's replaces it.
  fished->Add(&Perch);
  fished->Add(&Trout);
  stored.Settings.Add();
  const std::string bytes = StreamBytes(&stored);
  EXPECT_NE(bytes.find("Series"), std::string::npos);

  TSettingsRecord<TSeriesGroups> read(&Chart);
  ReadStreamBytes(bytes, &read);
  ASSERT_EQ(read.Settings.Count(), 2);
  EXPECT_EQ(read.Settings.Items(0)->Name, u"Fished");
  EXPECT_TRUE(read.Settings.Items(0)->Series().empty()) << "positions wait for the chart";
  // Resolving comes after reading because the positions mean something only once the chart's list
  // is complete.
  read.Settings.ResolveStoredSeries(Chart.SeriesList());
  const TCustomSeriesList& resolved = read.Settings.Items(0)->Series();
  EXPECT_EQ(std::vector<TCustomChartSeries*>(resolved.begin(), resolved.end()),
            (std::vector<TCustomChartSeries*>{&Perch, &Trout}));
  EXPECT_TRUE(read.Settings.Items(1)->Series().empty()) << "a group without series stores none";

  // Emptying the group first makes a second use of the positions visible: they would bring both
  // series back.
  read.Settings.Items(0)->Series().clear();
  read.Settings.ResolveStoredSeries(Chart.SeriesList());
  EXPECT_TRUE(read.Settings.Items(0)->Series().empty()) << "the positions are used once";
}

TEST_F(SeriesGroupsTest, ASeriesLeavingTheChartLeavesItsGroups) {
  TSeriesGroup* fished = Chart.SeriesList().AddGroup(u"Fished");
  fished->Add(&Trout);
  fished->Add(&Pike);
  TSeriesGroup* kept = Chart.SeriesList().AddGroup(u"Kept");
  kept->Add(&Pike);
  kept->Add(&Perch);
  auto* roach = new TChartSeries(nullptr);
  roach->SetParentChart(&Chart);
  fished->Add(roach);

  // Taking away the parent chart counts as leaving, and Pike must go from both groups that hold
  // it.
  Pike.SetParentChart(nullptr);
  EXPECT_EQ(std::vector<TCustomChartSeries*>(fished->Series().begin(), fished->Series().end()),
            (std::vector<TCustomChartSeries*>{&Trout, roach}));
  EXPECT_EQ(kept->Series().First(), &Perch);
  EXPECT_EQ(kept->Series().Count(), 1);
  delete roach;  // a freed series leaves no trace in a group
  EXPECT_EQ(fished->Series().Count(), 1);
  EXPECT_EQ(fished->Series().First(), &Trout);
  Trout.SetActive(false);
  EXPECT_EQ(fished->Active(), gaNo);
  Chart.RemoveSeries(&Perch);
  EXPECT_TRUE(kept->Series().empty());
  // The chart had four series with roach; Pike, roach and Perch are gone, which leaves Trout.
  EXPECT_EQ(Chart.SeriesCount(), 1);
}

}  // namespace
