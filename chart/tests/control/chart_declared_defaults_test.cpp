// A setting at the default its class declares is not written to a form, so
// it reads back as whatever a new object starts with. Every setting reached
// from a new chart and from new series, set to its declared default, must
// therefore read back as that value.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "chart/control/chart_control.h"
#include "chart/series/bars/bar_series.h"
#include "chart/series/lines/line_series.h"
#include "chart/series/lines/point_series.h"
#include "chart/tests/settings/stream_record.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/rtl/streaming/property_table.h"

namespace {

using TPath = std::vector<String>;

struct TDeclaredDefault {
  TPath Path;  // the owned objects' property names, then the setting's
  int64_t Value;
};

std::string Describe(const TPath& path) {
  std::string text;
  for (const String& name : path) text += (text.empty() ? "" : ".") + std::string(name.begin(), name.end());
  return text;
}

// Sets every writable ordinal setting under object that differs from its
// declared default to that default, noting where it was.
void SetToDeclaredDefaults(TPersistent& object, TPath path, std::set<TPersistent*>& seen,
                           std::vector<TDeclaredDefault>& changed) {
  if (!seen.insert(&object).second) return;
  for (const TPropInfo& property : object.PublishedProperties().Properties()) {
    TPath here = path;
    here.push_back(property.Name);
    if (property.Kind == tkClass && property.GetObject) {
      if (TPersistent* owned = property.GetObject(object)) SetToDeclaredDefaults(*owned, here, seen, changed);
    } else if (property.Default && property.GetOrd && property.SetOrd && property.GetOrd(object) != *property.Default) {
      property.SetOrd(object, *property.Default);
      if (property.GetOrd(object) == *property.Default) changed.push_back({here, *property.Default});
    }
  }
}

// The value at path under object.
int64_t ValueAt(TPersistent& object, const TPath& path) {
  TPersistent* current = &object;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const TPropInfo* owned = current->PublishedProperties().Find(path[i]);
    current = owned->GetObject(*current);
  }
  return current->PublishedProperties().Find(path.back())->GetOrd(*current);
}

template <class T>
void ExpectDeclaredDefaultsTravel(const char* name) {
  T written(nullptr);
  std::set<TPersistent*> seen;
  std::vector<TDeclaredDefault> changed;
  SetToDeclaredDefaults(written, {}, seen, changed);
  T read(nullptr);
  ReadStreamBytes(StreamBytes(&written), &read);
  for (const TDeclaredDefault& setting : changed)
    EXPECT_EQ(ValueAt(read, setting.Path), setting.Value) << name << " " << Describe(setting.Path);
}

TEST(ChartDeclaredDefaults, SettingsAtTheirDeclaredDefaultsReadBackAsThem) {
  TTestDriver driver;
  ExpectDeclaredDefaultsTravel<TChart>("chart");
  ExpectDeclaredDefaultsTravel<TBarSeries>("bar series");
  ExpectDeclaredDefaultsTravel<TLineSeries>("line series");
  ExpectDeclaredDefaultsTravel<TPointSeries>("point series");
}

// Settings whose start differs between axes or between kinds of series are
// stored when they leave that start, and a new object writes none of them.
TEST(ChartDeclaredDefaults, SettingsLeavingTheirPerObjectStartTravel) {
  TTestDriver driver;
  TChart chart(nullptr);
  TBarSeries bars(nullptr);
  TPointSeries points(nullptr);
  for (const std::string& bytes : {StreamBytes(&chart), StreamBytes(&bars), StreamBytes(&points)})
    for (const char* name :
         {"OtherSide", "DepthAxis.Visible", "DepthTopAxis.Visible", "Marks.Visible", "ClickableLine"})
      EXPECT_EQ(bytes.find(name), std::string::npos) << name;

  chart.RightAxis()->SetOtherSide(false);
  chart.BottomAxis()->SetOtherSide(true);
  chart.DepthAxis()->SetOtherSide(false);
  chart.DepthAxis()->SetVisible(true);
  bars.Marks()->SetVisible(false);
  points.SetClickableLine(true);
  TChart chartRead(nullptr);
  TBarSeries barsRead(nullptr);
  TPointSeries pointsRead(nullptr);
  ReadStreamBytes(StreamBytes(&chart), &chartRead);
  ReadStreamBytes(StreamBytes(&bars), &barsRead);
  ReadStreamBytes(StreamBytes(&points), &pointsRead);
  EXPECT_FALSE(chartRead.RightAxis()->OtherSide());
  EXPECT_TRUE(chartRead.TopAxis()->OtherSide());
  EXPECT_TRUE(chartRead.BottomAxis()->OtherSide());
  EXPECT_FALSE(chartRead.DepthAxis()->OtherSide());
  EXPECT_TRUE(chartRead.DepthAxis()->Visible());
  EXPECT_FALSE(chartRead.DepthTopAxis()->Visible());
  EXPECT_FALSE(barsRead.Marks()->Visible());
  EXPECT_TRUE(pointsRead.GetClickableLine());
}

}  // namespace
