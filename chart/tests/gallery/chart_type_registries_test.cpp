#include <gtest/gtest.h>

#include "chart/functions/smoothing_function.h"
#include "chart/gallery/series_types.h"
#include "chart/series/chart_series.h"
#include "platform/rtl/exceptions.h"

namespace {

class TRegistryTestSeries : public TChartSeries {
 public:
  using TChartSeries::TChartSeries;
};
class TRegistryTestFunction : public TZadFunction {
 public:
  using TZadFunction::TZadFunction;
};

// The entries of the test classes are removed again afterwards.
class ChartTypeRegistryTest : public testing::Test {
 protected:
  void TearDown() override {
    RemoveTypeEntries(true, ClassOf<TRegistryTestSeries>());
    RemoveTypeEntries(false, ClassOf<TRegistryTestFunction>());
    UnRegisterClasses({ClassOf<TRegistryTestSeries>(), ClassOf<TRegistryTestFunction>()});
  }
  static int CountOf(TPersistentClass SeriesClass, TPersistentClass FunctionClass) {
    int count = 0;
    for (int32_t i = 0; i < SeriesTypeRegistry().Count(); ++i) {
      const TZadSeriesType* entry = SeriesTypeRegistry().Get(i);
      if (entry->SeriesClass == SeriesClass && entry->FunctionClass == FunctionClass) ++count;
    }
    return count;
  }
};

TEST_F(ChartTypeRegistryTest, AMainTypeIsKeptOnceAndSubTypesMayRepeat) {
  struct TCase {
    int32_t SubIndex;
    int Entries;
  };
  for (const TCase& c : {TCase{0, 1}, TCase{1, 2}}) {
    for (int i = 0; i < 2; ++i)
      AddSeriesTypeEntry(ClassOf<TRegistryTestSeries>(), nullptr, cmStandard, c.SubIndex, 1, cmStandard);
    EXPECT_EQ(CountOf(ClassOf<TRegistryTestSeries>(), nullptr), c.Entries) << c.SubIndex;
    RemoveTypeEntries(true, ClassOf<TRegistryTestSeries>());
    EXPECT_EQ(CountOf(ClassOf<TRegistryTestSeries>(), nullptr), 0);
  }
}

TEST_F(ChartTypeRegistryTest, RegisteringMakesTheClassesKnownToFormData) {
  AddSeriesTypeEntry(ClassOf<TRegistryTestSeries>(), ClassOf<TRegistryTestFunction>(), cmSmoothing, 0, 2, cmStandard);
  EXPECT_EQ(GetClass(ClassOf<TRegistryTestSeries>()->Name), ClassOf<TRegistryTestSeries>());
  EXPECT_EQ(GetClass(ClassOf<TRegistryTestFunction>()->Name), ClassOf<TRegistryTestFunction>());
  const TZadSeriesType* entry = SeriesTypeRegistry().Get(SeriesTypeRegistry().Count() - 1);
  EXPECT_EQ(entry->NumGallerySeries, 2);
  EXPECT_EQ(ChartMessage(entry->Description), u"Smoothing");
}

TEST_F(ChartTypeRegistryTest, FindIgnoresEntriesThatPairTheSeriesWithAFunction) {
  AddSeriesTypeEntry(ClassOf<TRegistryTestSeries>(), ClassOf<TRegistryTestFunction>(), cmStandard, 0, 1, cmStandard);
  EXPECT_EQ(SeriesTypeRegistry().Find(ClassOf<TRegistryTestSeries>()), nullptr);
  AddSeriesTypeEntry(ClassOf<TRegistryTestSeries>(), nullptr, cmStandard, 0, 1, cmStandard);
  const TZadSeriesType* plain = SeriesTypeRegistry().Find(ClassOf<TRegistryTestSeries>());
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->FunctionClass, nullptr);
}

TEST_F(ChartTypeRegistryTest, RemovingFunctionTypesLeavesTheSeriesEntries) {
  AddSeriesTypeEntry(ClassOf<TRegistryTestSeries>(), nullptr, cmStandard, 0, 1, cmStandard);
  AddFunctionTypeEntry(ClassOf<TRegistryTestFunction>(), cmStandard, cmStandard, 1);
  EXPECT_EQ(CountOf(nullptr, ClassOf<TRegistryTestFunction>()), 1);
  RemoveFunctionTypes({ClassOf<TRegistryTestFunction>()});
  EXPECT_EQ(CountOf(nullptr, ClassOf<TRegistryTestFunction>()), 0);
  EXPECT_EQ(CountOf(ClassOf<TRegistryTestSeries>(), nullptr), 1);
}

TEST_F(ChartTypeRegistryTest, TheSmoothingFunctionIsRegisteredAtStartUp) {
  const int32_t count = SeriesTypeRegistry().Count();
  int found = 0;
  for (int32_t i = 0; i < count; ++i) {
    const TZadSeriesType* entry = SeriesTypeRegistry().Get(i);
    if (entry->FunctionClass != ClassOf<TSmoothingFunction>()) continue;
    ++found;
    EXPECT_EQ(entry->SeriesClass, nullptr);
    EXPECT_EQ(ChartMessage(entry->Description), u"Smoothing");
    EXPECT_EQ(ChartMessage(entry->GalleryPage), u"Standard");
    EXPECT_EQ(entry->NumGallerySeries, 1);
    EXPECT_EQ(entry->SubIndex, 0);
  }
  EXPECT_EQ(found, 1);
  EXPECT_NE(GetClass(u"TSmoothingFunction"), nullptr);
}

TEST_F(ChartTypeRegistryTest, ABadIndexRaisesTheListError) {
  EXPECT_THROW(SeriesTypeRegistry().Get(-1), EListError);
  EXPECT_THROW(SeriesTypeRegistry().Get(SeriesTypeRegistry().Count()), EListError);
  TZadToolTypes tools;
  tools.Add(ClassOf<TRegistryTestSeries>());
  EXPECT_EQ(tools.Get(0), ClassOf<TRegistryTestSeries>());
  EXPECT_THROW(tools.Get(1), EListError);
  tools.Remove(ClassOf<TRegistryTestSeries>());
  EXPECT_EQ(tools.Count(), 0);
}

}  // namespace
