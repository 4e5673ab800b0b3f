#pragma once
// The paging of a chart's points (`TChartPage`): at most MaxPointsPerPage
// points show at a time, on the page Current of Count.
#include <cstdint>

#include "platform/rtl/persistent.h"

class TCustomAxisPanel;

class TChartPage : public TPersistent {
 public:
  explicit TChartPage(TCustomAxisPanel* AParent) : IParent(AParent) {}
  // AutoScale, Current, MaxPointsPerPage and ScaleLastPage.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  // The axes scale to the values of the current page only.
  bool AutoScale() const { return FAutoScale; }
  void SetAutoScale(bool Value);
  // 1 without paging or series; else the page count along the first
  // series' X axes (the larger of the two).
  int32_t Count() const;
  int32_t Current() const { return FCurrent; }
  // Limited to 1 .. Count; a change repaints, tells the listeners and calls
  // OnPageChange.
  void SetCurrent(int32_t Value);
  // 0: no paging. ChartException below 0; Current comes down to Count.
  int32_t MaxPointsPerPage() const { return FPointsPerPage; }
  void SetMaxPointsPerPage(int32_t Value);
  // The last page scales as the others (else to its own values).
  bool ScaleLastPage() const { return FScaleLastPage; }
  void SetScaleLastPage(bool Value);
  void NextPage();
  void PreviousPage();
  // The index of the first point of the current page.
  int32_t FirstValueIndex() const { return (FCurrent - 1) * FPointsPerPage; }

  TCustomAxisPanel* const IParent;

 private:
  void Repaint();
  void NotifyChange();

  bool FAutoScale = false;
  int32_t FCurrent = 1;
  int32_t FPointsPerPage = 0;
  bool FScaleLastPage = true;
};
