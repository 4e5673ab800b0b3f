#pragma once
// The panel's list of all axes (Bottom, Top, Left, Right, Depth, DepthTop,
// then custom axes, in creation order) and its collection of custom axes.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/rtl/collection.h"

class TChartAxis;
class TCustomAxisPanel;

using TAxisCalcPosLabels = std::function<int32_t(TChartAxis* Axis, int32_t Size)>;

class TChartAxes {
 public:
  explicit TChartAxes(TCustomAxisPanel* AChart) : FChart(AChart) {}

  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  TChartAxis* Items(int32_t Index) const { return FItems.at(static_cast<size_t>(Index)); }
  int32_t IndexOf(const TChartAxis* Axis) const;
  const std::vector<TChartAxis*>& List() const { return FItems; }
  // Axes join at creation and leave when freed.
  void Add(TChartAxis* Axis) { FItems.push_back(Axis); }
  void Remove(TChartAxis* Axis);

  TChartAxis* Bottom() const { return Items(0); }
  TChartAxis* Top() const { return Items(1); }
  TChartAxis* Left() const { return Items(2); }
  TChartAxis* Right() const { return Items(3); }
  TChartAxis* Depth() const { return Items(4); }
  TChartAxis* DepthTop() const { return Items(5); }
  TCustomAxisPanel* Chart() const { return FChart; }

  bool FastCalc() const { return IFastCalc; }
  // Every axis picks its value-to-pixel functions again.
  void SetFastCalc(bool Value);
  // Every axis becomes automatic.
  void Reset();
  // Every axis is hidden.
  void Hide();
  // The chart draws its axes behind the series.
  bool Behind() const;
  void SetBehind(bool Value);
  // The chart draws its axes at all.
  bool Visible() const;
  void SetVisible(bool Value);
  // Frees the custom axes and empties the list; the six standard axes
  // belong to the chart, which keeps them.
  void Clear();

  TAxisCalcPosLabels CalcPosLabels;

 private:
  TCustomAxisPanel* FChart;
  bool IFastCalc = false;
  std::vector<TChartAxis*> FItems;
};

// The custom axes of a panel; the collection owns them.
class TChartCustomAxes : public TCollection {
 public:
  explicit TChartCustomAxes(TCustomAxisPanel* AChart);
  TChartAxis* Items(int32_t Index) const;
  // Copies Value into the axis at Index.
  void SetItems(int32_t Index, TChartAxis* Value);
  // Every custom axis whose MasterAxis is Axis takes Axis' minimum and maximum.
  void ResetScales(TChartAxis* Axis);
  TPersistent* GetOwner() override;

  TCustomAxisPanel* const Chart;
};
