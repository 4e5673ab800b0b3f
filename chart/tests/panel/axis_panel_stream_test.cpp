/*
 * Tests how a chart panel's settings, axes, series and series groups pass through a form stream or
 * through Assign. The usual path is to change a source panel, turn it into bytes, read those into
 * a second panel and compare the two. Some tests search the bytes for names instead, to show what
 * was left out. One panel subclass writes an older layout, to show that it can still be read.
 */
#include <gtest/gtest.h>

#include "chart/panel/series_groups.h"
#include "chart/tests/axes/test_axes.h"
#include "chart/tests/settings/stream_record.h"
#include "platform/rtl/class_registry.h"
#include "platform/rtl/streaming/writer.h"

namespace {

// Writes the page settings as older forms kept them, on the panel itself.
class TOlderAxisPanel : public TCustomAxisPanel {
 public:
  using TCustomAxisPanel::TCustomAxisPanel;
  // Reports the base class's name, so the stream looks as if a plain TCustomAxisPanel had written
  // it.
  String ClassName() const override { return u"TCustomAxisPanel"; }
  // Falls back to the bare component's table, which keeps the panel's present properties out of
  // the stream; the page settings then come from DefineProperties alone.
  const TPropertyTable& PublishedProperties() const override { return TComponent::PublishedProperties(); }

 protected:
  void DefineProperties(TFiler& Filer) override {
    // The null reader is enough because this class is written and not read back; the closing true
    // says there is data to write.
    Filer.DefineProperty(
        u"MaxPointsPerPage", nullptr, [](TWriter& writer) { writer.WriteInteger(12); }, true);
    Filer.DefineProperty(
        u"Page", nullptr, [](TWriter& writer) { writer.WriteInteger(3); }, true);
    Filer.DefineProperty(
        u"ScaleLastPage", nullptr, [](TWriter& writer) { writer.WriteBoolean(false); }, true);
  }
};

}  // namespace

TEST(AxisPanelStreamTest, ADefaultChartWritesNoneOfItsDrawingSwitches) {
  TTestDriver driver;
  TCustomAxisPanel chart(nullptr);
  // Property names stand as plain text in the stream, so a search for the name shows whether the
  // property was written.
  const std::string bytes = StreamBytes(&chart);
  for (const char* name :
       {"Chart3DPercent", "AxisVisible", "AxisBehind", "ClipPoints", "View3DWalls", "Pages.", "CustomAxes"})
    EXPECT_EQ(bytes.find(name), std::string::npos) << name;
}

TEST(AxisPanelStreamTest, DrawingSwitchesAndPagesTravelThroughAFormStream) {
  TTestDriver driver;
  TCustomAxisPanel source(nullptr);
  // A setting left at its default would pass the checks below without having travelled, so the
  // switches are moved away from what a new chart has.
  source.SetChart3DPercent(40);
  source.SetAxisVisible(false);
  source.SetAxisBehind(false);
  source.SetClipPoints(false);
  source.SetView3DWalls(false);
  source.SetMaxPointsPerPage(7);
  source.SetScaleLastPage(false);
  source.Pages()->SetAutoScale(true);
  TCustomAxisPanel target(nullptr);
  ReadStreamBytes(StreamBytes(&source), &target);
  EXPECT_EQ(target.Chart3DPercent(), 40);
  EXPECT_FALSE(target.AxisVisible());
  EXPECT_FALSE(target.AxisBehind());
  EXPECT_FALSE(target.ClipPoints());
  EXPECT_FALSE(target.View3DWalls());
  EXPECT_EQ(target.MaxPointsPerPage(), 7);
  EXPECT_FALSE(target.ScaleLastPage());
  EXPECT_TRUE(target.Pages()->AutoScale());
}

TEST(AxisPanelStreamTest, OlderFormsKeepTheirPageSettingsOnThePanel) {
  TTestDriver driver;
  TOlderAxisPanel older(nullptr);
  TCustomAxisPanel target(nullptr);
  ReadStreamBytes(StreamBytes(&older), &target);
  EXPECT_EQ(target.MaxPointsPerPage(), 12);
  EXPECT_EQ(target.Page(), 3) << "kept while the series are still to come";
  EXPECT_FALSE(target.ScaleLastPage());
}

TEST(AxisPanelStreamTest, AssignCopiesSettingsAndAxesButNoSeries) {
  TTestDriver driver;
  TCustomAxisPanel source(nullptr);
  source.SetChart3DPercent(33);
  source.SetCustomWidth3D(true);
  source.LeftAxis()->SetInverted(true);
  source.ColorPalette = {clRed, clBlue};
  TChartSeries series(nullptr);
  source.AddSeries(&series);
  TCustomAxisPanel target(nullptr);
  target.Assign(&source);
  EXPECT_EQ(target.Chart3DPercent(), 33);
  EXPECT_TRUE(target.CustomWidth3D());
  EXPECT_TRUE(target.LeftAxis()->Inverted());
  EXPECT_EQ(target.ColorPalette, source.ColorPalette);
  EXPECT_EQ(target.SeriesCount(), 0);
  // The series is declared after the source and is destroyed before it, so it is taken out while
  // both still exist.
  source.RemoveSeries(&series);
}

TEST(AxisPanelStreamTest, TheAxesListSwitchesTheChartsAxesAndClearsCustomAxes) {
  TTestDriver driver;
  TCustomAxisPanel chart(nullptr);
  chart.Axes()->SetVisible(false);
  EXPECT_FALSE(chart.AxisVisible());
  EXPECT_FALSE(chart.Axes()->Visible());
  new TChartAxis(chart.CustomAxes());
  EXPECT_EQ(chart.Axes()->Count(), 7);
  // One call empties both lists: the seven entries counted above include the custom axis, and the
  // custom list ends at 0 too.
  chart.Axes()->Clear();
  EXPECT_EQ(chart.Axes()->Count(), 0);
  EXPECT_EQ(chart.CustomAxes()->Count(), 0);
  EXPECT_NE(chart.LeftAxis(), nullptr) << "the standard axes stay with the chart";
}

TEST(AxisPanelStreamTest, SeriesAreWrittenAsTheChartsChildrenUnlessMarkedNotTo) {
  TTestDriver driver;
  TCustomAxisPanel chart(nullptr);
  chart.SetName(u"River");
  // Both series get the chart as their owner, which frees them, so the test deletes nothing.
  auto* kept = new TChartSeries(&chart);
  kept->SetName(u"Adults");
  auto* skipped = new TChartSeries(&chart);
  skipped->SetName(u"Scratch");
  skipped->DontSerialize = true;
  chart.AddSeries(kept);
  chart.AddSeries(skipped);
  const std::string bytes = StreamBytes(&chart);
  EXPECT_NE(bytes.find("Adults"), std::string::npos);
  EXPECT_EQ(bytes.find("Scratch"), std::string::npos);
}

TEST(AxisPanelStreamTest, ReadGroupsFindTheirSeriesOnceTheChartIsLoaded) {
  TTestDriver driver;
  // The reader makes each series from the class name in the stream, which needs the class
  // registered. The registry outlives this test, so the class is taken out again after reading.
  RegisterClasses({ClassOf<TChartSeries>()});
  TCustomAxisPanel source(nullptr);
  source.SetName(u"River");
  for (const char16_t* name : {u"Perch", u"Pike", u"Trout"}) {
    auto* series = new TChartSeries(&source);
    series->SetName(name);
    source.AddSeries(series);
  }
  TSeriesGroup* fished = source.SeriesList().AddGroup(u"Fished");
  // The members are the first and third series. Leaving out the middle one shows that the group
  // finds its series by identity and does not just take the first two.
  fished->Add(source.Series(0));
  fished->Add(source.Series(2));
  const std::string bytes = StreamBytes(&source);

  TCustomAxisPanel target(nullptr);
  ReadStreamBytes(bytes, &target);
  UnRegisterClasses({ClassOf<TChartSeries>()});
  // The counts are asserted, not just expected, because the lines below index into both lists.
  ASSERT_EQ(target.SeriesCount(), 3);
  ASSERT_EQ(target.SeriesGroups()->Count(), 1);
  const TCustomSeriesList& members = target.SeriesGroups()->Items(0)->Series();
  // Compares pointers: the group must refer to the series created for the target, not to those of
  // the source.
  EXPECT_EQ(std::vector<TCustomChartSeries*>(members.begin(), members.end()),
            (std::vector<TCustomChartSeries*>{target.Series(0), target.Series(2)}));
  EXPECT_EQ(target.Series(2)->Name(), u"Trout");
}
