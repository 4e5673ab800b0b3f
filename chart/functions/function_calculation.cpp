// Gathering the source values and computing the parent's points from one or
// several sources.
#include <algorithm>
#include <map>

#include "chart/functions/zad_function.h"
#include "chart/series/chart_series.h"

namespace {
// Appends Value through the function's StoreValue.
void Gather(TZadFunction& Function, TChartValues& Values, double Value) {
  // The slot is added first because StoreValue writes to an element that must already exist. An
  // override of StoreValue may put something other than the plain value there, so it must not be
  // bypassed by pushing Value directly.
  Values.push_back(0);
  Function.StoreValue(Values, static_cast<int32_t>(Values.size()) - 1, Value);
}
}  // namespace

void TZadFunction::StoreValue(TChartValues& Values, int32_t Index, double Value) {
  Values[static_cast<size_t>(Index)] = Value;
}

double TZadFunction::CalculateValues(const TChartValues&) { return 0; }

TChartValueList* TZadFunction::ValueList(TChartSeries* Source) const {
  const String& name = FParent->MandatoryValueList()->ValueSource();
  return name.empty() ? Source->MandatoryValueList() : Source->GetYValueList(name);
}

void TZadFunction::AddFunctionXY(bool YMandatorySource, double APos, double Value) {
  if (YMandatorySource)
    FParent->AddXY(APos, Value);
  else
    FParent->AddXY(Value, APos);
}

double TZadFunction::Calculate(TChartSeries* SourceSeries, int32_t First, int32_t Last) {
  // Only First is tested: with -1 the range becomes the whole source, whatever Last holds. An
  // empty source then gives 0 .. -1, so CalculateValues receives an empty array.
  if (First == -1) {
    First = 0;
    Last = SourceSeries->Count() - 1;
  }
  const TChartValueList* list = ValueList(SourceSeries);
  TChartValues values;
  if (FIncludeNulls) {
    // Here every point has a fixed slot: for points 3 .. 5 there are three slots and point 4 goes
    // to slot 1. The lower limit of 0 matters when Last lies further below First, as a negative
    // count would turn into a huge size.
    values.resize(static_cast<size_t>(std::max(0, Last - First + 1)));
    for (int32_t i = First; i <= Last; ++i) StoreValue(values, i - First, list->GetValue(i));
  } else {
    // Null points leave no gap, so the array can be shorter than the range, even empty, and a slot
    // number no longer tells which point it came from.
    for (int32_t i = First; i <= Last; ++i)
      if (!SourceSeries->IsNull(i)) Gather(*this, values, list->GetValue(i));
  }
  return CalculateValues(values);
}

double TZadFunction::CalculateMany(const std::vector<TComponent*>& SourceSeriesList, int32_t ValueIndex) {
  TChartValues values;
  for (TComponent* entry : SourceSeriesList) {
    auto* source = dynamic_cast<TChartSeries*>(entry);
    if (!source) continue;
    const TChartValueList* list = ValueList(source);
    // A source that ends before ValueIndex adds nothing, not a zero, so the formula may get fewer
    // values than there are sources. The count is tested first to keep IsNull and GetValue within
    // the list.
    if (list->Count() > ValueIndex && (FIncludeNulls || !source->IsNull(ValueIndex)))
      Gather(*this, values, list->GetValue(ValueIndex));
  }
  return CalculateValues(values);
}

double TZadFunction::CalculateManyByValue(const std::vector<TComponent*>& SourceSeriesList, double Value) {
  TChartValues values;
  for (TComponent* entry : SourceSeriesList) {
    auto* source = dynamic_cast<TChartSeries*>(entry);
    if (!source) continue;
    // The same X can sit at a different index in each source, so it is looked up anew. With X
    // values 1, 2, 3 and 2, 3, 4, the value 2 is point 1 of the first source and point 0 of the
    // second.
    const int32_t index = source->NotMandatoryValueList()->Locate(Value);
    if (index >= 0 && (FIncludeNulls || !source->IsNull(index)))
      Gather(*this, values, ValueList(source)->GetValue(index));
  }
  return CalculateValues(values);
}

void TZadFunction::AddPoints(TChartSeries* Source) {
  if (IUpdating || !Source || !FParent) return;
  // With several data sources the values are combined across them and the period plays no part;
  // only the single-source branch reaches DoCalculation, which looks at the period.
  if (FParent->HasDataSources() && FParent->DataSources()->Count() > 1) {
    if (FCalcByValue)
      CalculateByXValue();
    else
      CalculateByIndex(Source);
  } else if (Source->Count() > 0) {
    DoCalculation(Source, Source->NotMandatoryValueList());
  }
}

void TZadFunction::CalculateByIndex(TChartSeries* Source) {
  const std::vector<TComponent*>& sources = FParent->DataSources()->Items();
  // Only a strictly longer series takes over, so on equal counts Source, or the earlier one in the
  // list, keeps supplying the positions and labels.
  TChartSeries* reference = Source;
  for (TComponent* entry : sources)
    if (auto* series = dynamic_cast<TChartSeries*>(entry); series && series->Count() > reference->Count())
      reference = series;
  for (int32_t i = 0; i < reference->Count(); ++i) {
    double x = reference->NotMandatoryValueList()->GetValue(i);
    double y = CalculateMany(sources, i);
    // AddXY takes the horizontal value first. For a reference with horizontal values the position
    // belongs on the vertical axis, hence the exchange.
    if (!reference->YMandatory()) std::swap(x, y);
    FParent->AddXY(x, y, reference->XLabel(i));
  }
}

void TZadFunction::CalculateByXValue() {
  // The list may change while points are added (a source that feeds on the
  // parent is refused, but the copy costs little).
  const std::vector<TComponent*> sources = FParent->DataSources()->Items();
  std::vector<TChartSeries*> series;
  for (TComponent* entry : sources)
    if (auto* source = dynamic_cast<TChartSeries*>(entry)) series.push_back(source);
  int32_t most = 0;
  for (TChartSeries* source : series) most = std::max(most, source->Count());
  for (int32_t i = 0; i < most; ++i) {
    // Each round takes point i of every source. With X values 1, 2, 3 and 2, 3, 4 the rounds bring
    // 1 and 2, then 2 and 3, then 3 and 4; the points 2 and 3 are computed, while 1 and 4 become
    // nulls or are left out.
    std::vector<double> xs;
    // The label of an X value: that of the first source whose point i has one.
    std::map<double, String> labels;
    for (TChartSeries* source : series) {
      if (source->Count() <= i) continue;
      const double x = source->NotMandatoryValueList()->GetValue(i);
      xs.push_back(x);
      // emplace leaves an existing entry alone, which is what lets the first source win.
      if (const String label = source->XLabel(i); !label.empty()) labels.emplace(x, label);
    }
    for (double x : xs) {
      // An X already added, by an earlier round or by another source in this one, is not added
      // twice.
      if (FParent->XValues()->Locate(x) >= 0) continue;
      const double y = CalculateManyByValue(sources, x);
      const auto label = labels.find(x);
      const String text = label == labels.end() ? String() : label->second;
      // Having a point at x is enough here, even a null one; whether its value counts was settled
      // in CalculateManyByValue.
      const bool inEvery = std::all_of(series.begin(), series.end(), [x](TChartSeries* source) {
        return source->NotMandatoryValueList()->Locate(x) >= 0;
      });
      if (inEvery)
        FParent->AddXY(x, y, text);
      else if (FIncludeNulls)
        FParent->AddNullXY(x, y, text);
    }
  }
}
