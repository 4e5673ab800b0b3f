#pragma once
// `TZadFunction`: a data function that computes a series' points from its
// sources. Built so far as what a series needs of it: its parent series, the
// clearing operation, the computing entry point and the source rules; the
// calculations themselves come with the functions.
#include "platform/rtl/component.h"

class TChartSeries;

class TZadFunction : public TComponent {
 public:
  explicit TZadFunction(TComponent* AOwner) : TComponent(AOwner) {}

  TChartSeries* ParentSeries() const { return FParent; }
  void SetParentSeries(TChartSeries* Value) { FParent = Value; }
  // Computes the parent's points from Source; nothing yet.
  virtual void AddPoints(TChartSeries* Source) { (void)Source; }
  // The parent's points were cleared; nothing to reset yet.
  virtual void Clear() {}
  // Whether Source may feed the function; every series may.
  virtual bool IsValidSource(TChartSeries* Source) const { return Source != nullptr; }
  // The function computes points without a source.
  virtual bool NoSourceRequired() const { return false; }

 private:
  TChartSeries* FParent = nullptr;
};
