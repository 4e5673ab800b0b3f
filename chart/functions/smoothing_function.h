#pragma once
// `TSmoothingFunction`: fills its series with a smooth curve through (or near)
// the points of a single source series, Factor curve points per source point
// (at most TBSpline::kMaxFragments + 1 points in all).
#include "chart/functions/zad_function.h"

class TSmoothingFunction : public TZadFunction {
 public:
  // Interpolating, Factor 4, period 1 (not used), one source only.
  explicit TSmoothingFunction(TComponent* AOwner);
  const TPropertyTable& PublishedProperties() const override;
  String EditorClassName() const override;
  void AddPoints(TChartSeries* Source) override;

  // The curve passes through the source points (else it only approaches
  // the inner ones).
  bool Interpolate() const { return FInterpolate; }
  void SetInterpolate(bool Value);
  // Curve points per source point; values below 1 are stored as 1.
  int32_t Factor() const { return FFactor; }
  void SetFactor(int32_t Value);

 private:
  // Orders the parent's lists for a curve along the source's position axis.
  void PrepareParentLists(TChartSeries* Source);

  bool FInterpolate = true;
  int32_t FFactor = 4;
};
