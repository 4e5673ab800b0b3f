#pragma once
// `TZadFunction`: a data function that computes the points of the series it
// belongs to (its parent) from the points of source series: one value for all
// points, one per period of points or of X range, or one per point index or X
// value across several sources. This class is the whole calculation frame; a
// concrete function supplies the formula by overriding StoreValue and
// CalculateValues (or the calculations themselves).
#include <cstdint>
#include <vector>

#include "chart/series/chart_value_list.h"
#include "platform/rtl/component.h"

class TChartSeries;
class TCustomAxisPanel;

enum TFunctionPeriodStyle { psNumPoints, psRange };
enum TFunctionPeriodAlign { paFirst, paCenter, paLast };

class TZadFunction : public TComponent {
 public:
  // IncludeNulls on, CalcByValue off, Period 0 counting points, centred.
  explicit TZadFunction(TComponent* AOwner);
  // From another function: CalcByValue, IncludeNulls, Period, PeriodStyle and
  // PeriodAlign; anything else is ignored.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  // ---- the calculation frame
  // Adds the value of the source points First .. Last at position APos.
  virtual void CalculatePeriod(TChartSeries* Source, int32_t First, int32_t Last, double APos);
  // Puts one gathered value into the value array.
  virtual void StoreValue(TChartValues& Values, int32_t Index, double Value);
  // The formula over the gathered values; 0 here.
  virtual double CalculateValues(const TChartValues& Values);
  // One value over every source point, placed at the middle of the X range
  // (a parent that allows a single point) or along the whole range.
  virtual void CalculateAllPoints(TChartSeries* Source, TChartValueList* NotMandatorySource);
  // One value per period of Period points or of Period X units.
  virtual void CalculateByPeriod(TChartSeries* Source, TChartValueList* NotMandatorySource);
  // By period when Period is not 0, else over all points.
  virtual void DoCalculation(TChartSeries* Source, TChartValueList* NotMandatorySource);
  virtual String EditorClassName() const;
  // Every series of Chart takes its gallery-preview look.
  virtual void PrepareForGallery(TCustomAxisPanel* Chart);
  // The value of the source points First .. Last (all of them for First -1).
  virtual double Calculate(TChartSeries* SourceSeries, int32_t First, int32_t Last);
  // The value over point ValueIndex of each source series of the list.
  virtual double CalculateMany(const std::vector<TComponent*>& SourceSeriesList, int32_t ValueIndex);
  // The value over the point at X value Value of each source series of the list.
  virtual double CalculateManyByValue(const std::vector<TComponent*>& SourceSeriesList, double Value);

  // Computes the parent's points from Source (the parent was just cleared):
  // nothing while updating, without parent or without source.
  virtual void AddPoints(TChartSeries* Source);
  // The parent's points were cleared; nothing to reset here.
  virtual void SeriesCleared() {}
  // Whether Series may feed the function; every series may here.
  virtual bool IsValidSource(TChartSeries* Series) const;

  // ---- update bracket
  void BeginUpdate() { IUpdating = true; }
  // Recalculates when the bracket was open.
  void EndUpdate();
  // Unless updating, the parent reads its data sources again.
  void ReCalculate();

  // ---- settings; a change recalculates
  bool CalcByValue() const { return FCalcByValue; }
  void SetCalcByValue(bool Value);
  bool IncludeNulls() const { return FIncludeNulls; }
  void SetIncludeNulls(bool Value);
  double Period() const { return FPeriod; }
  // ChartException for a value not >= 0; the period is kept.
  void SetPeriod(double Value);
  TFunctionPeriodAlign PeriodAlign() const { return FPeriodAlign; }
  void SetPeriodAlign(TFunctionPeriodAlign Value);
  TFunctionPeriodStyle PeriodStyle() const { return FPeriodStyle; }
  void SetPeriodStyle(TFunctionPeriodStyle Value);
  // The series the function fills; the old parent forgets the function and
  // the new one adopts it.
  TChartSeries* ParentSeries() const { return FParent; }
  void SetParentSeries(TChartSeries* Value);

  // What the concrete function needs: the period applies, no source is needed
  // (the function computes its points alone), a single source only, the
  // editor hides the source list.
  bool CanUsePeriod() const { return FCanUsePeriod; }
  bool NoSourceRequired() const { return FNoSourceRequired; }
  bool SingleSource() const { return FSingleSource; }
  bool HideSourceList() const { return FHideSourceList; }

  // Stored inside the parent series in a form description.
  TComponent* GetParentComponent() const override;
  bool HasParent() const override { return true; }
  void SetParentComponent(TComponent* AParent) override;

 protected:
  // Stores the period without recalculating.
  void InternalSetPeriod(double Value) { FPeriod = Value; }
  // The list of Source that feeds the function: the one the parent's
  // mandatory list names as its ValueSource, else Source's mandatory list.
  TChartValueList* ValueList(TChartSeries* Source) const;
  // Adds the computed point Value at position APos, as (APos, Value) for a
  // source with vertical values, else swapped.
  void AddFunctionXY(bool YMandatorySource, double APos, double Value);

  bool IUpdating = false;
  bool FCanUsePeriod = true;
  bool FNoSourceRequired = false;
  bool FSingleSource = false;
  bool FHideSourceList = false;

 private:
  template <typename T>
  void ChangeAndRecalculate(T& Field, T Value) {
    if (Field == Value) return;
    Field = Value;
    ReCalculate();
  }
  // Several sources, points matched by index along the longest source.
  void CalculateByIndex(TChartSeries* Source);
  // Several sources, points matched by X value.
  void CalculateByXValue();

  bool FIncludeNulls = true;
  bool FCalcByValue = false;
  double FPeriod = 0;
  TFunctionPeriodStyle FPeriodStyle = psNumPoints;
  TFunctionPeriodAlign FPeriodAlign = paCenter;
  TChartSeries* FParent = nullptr;
};
