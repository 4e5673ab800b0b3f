#include <cmath>
#include <limits>

#include "chart/messages/chart_exceptions.h"
#include "chart/series/series_marks.h"
#include "chart/settings/zad_font.h"
#include "chart/tests/functions/test_functions.h"
#include "chart/tests/settings/stream_record.h"
#include "platform/rtl/class_registry.h"

namespace {

TEST(ZadFunctionTest, ANewFunctionHasTheDefaults) {
  TZadFunction function(nullptr);
  EXPECT_TRUE(function.IncludeNulls());
  EXPECT_FALSE(function.CalcByValue());
  EXPECT_EQ(function.Period(), 0);
  EXPECT_EQ(function.PeriodStyle(), psNumPoints);
  EXPECT_EQ(function.PeriodAlign(), paCenter);
  EXPECT_EQ(function.ParentSeries(), nullptr);
  EXPECT_TRUE(function.CanUsePeriod());
  EXPECT_FALSE(function.NoSourceRequired());
  EXPECT_FALSE(function.SingleSource());
  EXPECT_FALSE(function.HideSourceList());
  EXPECT_EQ(function.EditorClassName(), u"TZadFunctionEditor");
  EXPECT_TRUE(function.HasParent());
}

TEST(ZadFunctionTest, AssignCopiesTheFiveSettingsFromAnotherFunctionOnly) {
  TZadFunction source(nullptr);
  source.SetCalcByValue(true);
  source.SetIncludeNulls(false);
  source.SetPeriod(2.5);
  source.SetPeriodStyle(psRange);
  source.SetPeriodAlign(paLast);
  TZadFunction target(nullptr);
  target.Assign(&source);
  EXPECT_TRUE(target.CalcByValue());
  EXPECT_FALSE(target.IncludeNulls());
  EXPECT_EQ(target.Period(), 2.5);
  EXPECT_EQ(target.PeriodStyle(), psRange);
  EXPECT_EQ(target.PeriodAlign(), paLast);

  TComponent other(nullptr);
  TZadFunction untouched(nullptr);
  untouched.Assign(&other);
  EXPECT_EQ(untouched.Period(), 0);
}

TEST_F(FunctionTest, APeriodBelowZeroRaisesAndTheOldPeriodStays) {
  TZadFunction function(nullptr);
  function.SetPeriod(2);
  for (double bad : {-1.0, -0.001, std::numeric_limits<double>::quiet_NaN()}) {
    try {
      function.SetPeriod(bad);
      ADD_FAILURE() << bad;
    } catch (const ChartException& e) {
      EXPECT_EQ(e.Message(), u"Function Period should be >= 0");
    }
    EXPECT_EQ(function.Period(), 2);
  }
  function.SetPeriod(0);
  EXPECT_EQ(function.Period(), 0) << "0 is one value for all points";
}

TEST_F(FunctionTest, EachChangedSettingRecalculatesAndABracketOnlyOnce) {
  FillSource({0, 1, 2, 3}, {1, 2, 3, 4});
  TSumFunction* function = SumOfSource();
  const int before = function->Calculations;
  function->SetPeriod(2);
  function->SetPeriod(2);
  EXPECT_EQ(function->Calculations, before + 1) << "an unchanged value does nothing";

  function->BeginUpdate();
  function->SetPeriodAlign(paFirst);
  function->SetIncludeNulls(false);
  EXPECT_EQ(function->Calculations, before + 1) << "nothing inside the bracket";
  function->EndUpdate();
  EXPECT_EQ(function->Calculations, before + 2) << "one recalculation after two changes";
  EXPECT_EQ(ValuesOf(*Computed.XValues()), (std::vector<double>{0, 2}));
  function->EndUpdate();
  EXPECT_EQ(function->Calculations, before + 2) << "a closed bracket recalculates no more";
}

TEST_F(FunctionTest, AFunctionMovesBetweenSeriesAndIsTheirChildInStreams) {
  auto* function = new TSumFunction(nullptr);
  Source.SetFunction(function);
  EXPECT_EQ(function->GetParentComponent(), &Source);
  function->SetParentSeries(&Computed);
  EXPECT_EQ(Source.FunctionType(), nullptr) << "the old parent forgets it";
  EXPECT_EQ(Computed.FunctionType(), function);
  EXPECT_FALSE(Computed.ManualData);
  TComponent notASeries(nullptr);
  function->SetParentComponent(&notASeries);
  EXPECT_EQ(function->ParentSeries(), &Computed);
}

// Sets a flag when it is freed.
class TWatchedFunction : public TZadFunction {
 public:
  TWatchedFunction(bool& Freed) : TZadFunction(nullptr), FFreed(Freed) {}
  ~TWatchedFunction() override { FFreed = true; }

 private:
  bool& FFreed;
};

TEST_F(FunctionTest, TheFunctionWriterFreesTheOldFunctionAndKeepsTheSameOne) {
  bool firstFreed = false;
  auto* first = new TWatchedFunction(firstFreed);
  Computed.ManualData = true;
  Computed.SetFunction(first);
  EXPECT_FALSE(Computed.ManualData);
  Computed.SetFunction(first);
  EXPECT_FALSE(firstFreed) << "the same function: nothing";
  Computed.SetFunction(new TSumFunction(nullptr));
  EXPECT_TRUE(firstFreed);
  Computed.SetFunction(nullptr);
  EXPECT_EQ(Computed.FunctionType(), nullptr);
}

TEST_F(FunctionTest, AFunctionIsStoredInsideItsSeriesAndReadBack) {
  RegisterClass(ClassOf<TSumFunction>());
  TChartSeries series(nullptr);
  auto* function = new TSumFunction(nullptr);
  function->SetPeriod(2);
  function->SetPeriodStyle(psRange);
  function->SetCalcByValue(true);
  series.SetFunction(function);
  const std::string bytes = StreamBytes(&series);
  EXPECT_NE(bytes.find("TSumFunction"), std::string::npos);

  TChartSeries back(nullptr);
  ReadStreamBytes(bytes, &back);
  auto* read = dynamic_cast<TSumFunction*>(back.FunctionType());
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->ParentSeries(), &back);
  EXPECT_EQ(read->Period(), 2);
  EXPECT_EQ(read->PeriodStyle(), psRange);
  EXPECT_TRUE(read->CalcByValue());
  EXPECT_TRUE(read->IncludeNulls());
  UnRegisterClass(ClassOf<TSumFunction>());
}

TEST_F(FunctionTest, PrepareForGalleryGivesEverySeriesItsPreviewLook) {
  TZadFunction function(nullptr);
  function.PrepareForGallery(&Chart);
  for (TChartSeries* series : {&Source, &Computed}) {
    EXPECT_EQ(series->Count(), 4);
    EXPECT_TRUE(series->ColorEachPoint());
    EXPECT_FALSE(series->Marks()->Visible());
    EXPECT_EQ(series->Marks()->DrawEvery(), 2);
    EXPECT_EQ(series->Marks()->Font()->Size(), 7);
    EXPECT_EQ(series->Marks()->ArrowLength(), 4);
  }
  EXPECT_EQ(Source.SeriesColor(), Chart.GetDefaultColor(0)) << "the first series";
  EXPECT_EQ(Computed.SeriesColor(), Chart.GetDefaultColor(3));
  Source.PrepareForPreview(false);
  EXPECT_EQ(Source.SeriesColor(), TColor(0xC0C0C0)) << "grey when not enabled";
}

}  // namespace
