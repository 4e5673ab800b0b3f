// A chart's series, tools and animations are written into a form description
// as the chart's children and come back into the chart's lists, in their
// order, with their settings; a series group finds its series again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/control/chart_control.h"
#include "chart/panel/chart_tools.h"
#include "chart/panel/series_groups.h"
#include "chart/series/bars/bar_series.h"
#include "chart/series/lines/line_series.h"
#include "platform/rtl/class_registry.h"
#include "platform/rtl/memory_stream.h"
#include "platform/tests/streaming/published_round_trip.h"
#include "platform/tests/ui/control_test_support.h"

namespace {

using namespace published_round_trip;

// The chart brings no tool or animation of its own; these stand for the ones
// a program adds.
class TListedChartTool : public TZadCustomTool {
 public:
  using TZadCustomTool::TZadCustomTool;
};

class TListedChartAnimation : public TZadCustomAnimation {
 public:
  using TZadCustomAnimation::TZadCustomAnimation;

 protected:
  void ClickedPartAt(int32_t, int32_t) override {}
};

class ChartListsStreaming : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    RegisterClasses({ClassOf<TChart>(), ClassOf<TListedChartTool>(), ClassOf<TListedChartAnimation>()});
    Form->SetName(u"Counts");
    Chart = Add<TChart>({0, 0, 300, 200});
    Chart->SetName(u"Chart1");
  }
  void TearDown() override {
    delete Copy;
    ControlTest::TearDown();
    UnRegisterClasses({ClassOf<TListedChartTool>(), ClassOf<TListedChartAnimation>()});
  }
  // The chart as read back from the form written into a stream.
  TChart* ChartReadBack() {
    TMemoryStream stream;
    stream.WriteComponent(Form);
    stream.SetPosition(0);
    Copy = MakeForm<TForm>(nullptr);
    stream.ReadComponent(Copy);
    return dynamic_cast<TChart*>(Copy->FindComponent(u"Chart1"));
  }
  template <class T>
  T* Element(const char16_t* name) {
    auto* element = new T(Form);
    element->SetName(name);
    return element;
  }

  TChart* Chart = nullptr;
  TForm* Copy = nullptr;
};

TEST_F(ChartListsStreaming, SeriesComeBackInTheirOrderWithTheirGroups) {
  auto* adults = Element<TBarSeries>(u"Adults");
  adults->SetTitle(u"Adults");
  auto* juveniles = Element<TLineSeries>(u"Juveniles");
  juveniles->SetActive(false);
  auto* eggs = Element<TLineSeries>(u"Eggs");
  Chart->AddSeries({adults, juveniles, eggs});
  TSeriesGroup* young = Chart->SeriesList().AddGroup(u"Young");
  young->Add(eggs);
  young->Add(juveniles);

  TChart* read = ChartReadBack();
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->SeriesCount(), 3);
  std::vector<String> names;
  for (int32_t i = 0; i < read->SeriesCount(); ++i) {
    EXPECT_EQ(read->Series(i)->ParentChart(), read);
    EXPECT_EQ(read->Series(i)->ClassName(), Chart->Series(i)->ClassName());
    EXPECT_EQ(PropertyDifferences(*Chart->Series(i), *read->Series(i)), std::vector<std::string>()) << i;
    names.push_back(read->Series(i)->Name());
  }
  EXPECT_EQ(names, (std::vector<String>{u"Adults", u"Juveniles", u"Eggs"}));
  ASSERT_EQ(read->SeriesGroups()->Count(), 1);
  const TSeriesGroup* group = read->SeriesGroups()->Items(0);
  EXPECT_EQ(group->Name, u"Young");
  ASSERT_EQ(group->Series().size(), 2u);
  EXPECT_EQ(group->Series()[0], read->Series(2));
  EXPECT_EQ(group->Series()[1], read->Series(1));
}

// A group's name comes back as it was given, an emptied one too (a new group
// is named after its place).
TEST_F(ChartListsStreaming, SeriesGroupNamesComeBackAsGiven) {
  const std::vector<String> names = {u"Young", u"", u"Group1", u""};
  for (const String& name : names) Chart->SeriesList().AddGroup(u"Spare")->Name = name;

  TChart* read = ChartReadBack();
  ASSERT_NE(read, nullptr);
  std::vector<String> readNames;
  for (int32_t i = 0; i < read->SeriesGroups()->Count(); ++i) readNames.push_back(read->SeriesGroups()->Items(i)->Name);
  EXPECT_EQ(readNames, names);
}

TEST_F(ChartListsStreaming, ToolsAndAnimationsComeBackIntoTheirOwnLists) {
  auto* marker = Element<TListedChartTool>(u"Marker");
  marker->SetActive(false);
  auto* ruler = Element<TListedChartTool>(u"Ruler");
  auto* pulse = Element<TListedChartAnimation>(u"Pulse");
  pulse->SetSpeed(25);
  pulse->SetTarget(cpLegend);
  pulse->SetTrigger(atMouseClick);
  Chart->Tools().Add(marker);
  Chart->Tools().Add(ruler);
  Chart->Animations().Add(pulse);

  TChart* read = ChartReadBack();
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->Tools().Count(), 2);
  EXPECT_EQ(read->Tools().Items(0)->Name(), u"Marker");
  EXPECT_FALSE(read->Tools().Items(0)->Active());
  EXPECT_EQ(read->Tools().Items(1)->Name(), u"Ruler");
  EXPECT_TRUE(read->Tools().Items(1)->Active());
  ASSERT_EQ(read->Animations().Count(), 1);
  TZadCustomAnimation* animation = read->Animations().Items(0);
  EXPECT_EQ(animation->Name(), u"Pulse");
  EXPECT_EQ(animation->ParentChart(), read);
  EXPECT_EQ(animation->Speed(), 25);
  EXPECT_EQ(animation->Target(), cpLegend);
  EXPECT_EQ(animation->Trigger(), atMouseClick);
}

// Every setting an animation publishes comes back, and a fresh one holds the
// defaults it declares.
TEST_F(ChartListsStreaming, AnAnimationKeepsEveryPublishedSetting) {
  TListedChartAnimation fresh(nullptr), source(nullptr), target(nullptr);
  EXPECT_EQ(DefaultsNotHeld(fresh), std::vector<std::string>());
  EXPECT_EQ(ChangeEveryProperty(source), std::vector<std::string>());
  CopyThroughStream(source, target);
  EXPECT_EQ(PropertyDifferences(source, target), std::vector<std::string>());
  EXPECT_EQ(StoredBytes(source), StoredBytes(target));
}

}  // namespace
