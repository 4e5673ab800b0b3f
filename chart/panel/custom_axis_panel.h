#pragma once
// `TCustomAxisPanel`: the chart panel with axes and series. Built so far: the
// series list with attaching and removing, the series events sent to the
// listeners and the attached editor's designer. Axes, paging, the depth
// bookkeeping, automatic ranges and the content drawing are still to come.
#include <cstdint>
#include <memory>
#include <vector>

#include "chart/panel/custom_zad_panel_extended.h"

class TChartSeries;
class TCustomChartSeries;

// An attached editor: told to refresh when series change.
class TZadCustomDesigner : public TObject {
 public:
  virtual void Refresh() {}
  virtual void Repaint() {}
};

using TSeriesNotifyEvent = std::function<void(TObject* Sender, TCustomChartSeries* Series)>;

class TCustomAxisPanel : public TCustomZadPanelExtended {
 public:
  explicit TCustomAxisPanel(TComponent* AOwner);
  ~TCustomAxisPanel() override;

  // Takes the series in (nothing when it is in already): the series' chart
  // becomes this panel, it is told AttachedToChart, appended, the listeners
  // receive seAdd, OnAddSeries is called and the chart repaints.
  void AttachSeries(TCustomChartSeries* Series);
  // Removes the series at SeriesIndex (nothing for a negative index):
  // seRemove, DetachedFromChart, removal, OnRemoveSeries, seAfterRemove,
  // repaint.
  void RemoveSeries(int32_t SeriesIndex);
  void RemoveSeries(TCustomChartSeries* ASeries) { RemoveSeries(IndexOfSeries(ASeries)); }
  // Sends a series event to the listeners unless DoNotBroadcast is set.
  void NotifySeriesEvent(TCustomChartSeries* Series, TChartSeriesEvent Event);

  int32_t SeriesCount() const { return static_cast<int32_t>(FSeriesList.size()); }
  TCustomChartSeries* Series(int32_t Index) const { return FSeriesList.at(static_cast<size_t>(Index)); }
  // The series' list position, -1 when it is not in the list.
  int32_t IndexOfSeries(const TCustomChartSeries* ASeries) const;
  const std::vector<TCustomChartSeries*>& SeriesList() const { return FSeriesList; }

  // Entry Index of ColorPalette counting round, or of the default palette
  // while ColorPalette is empty.
  TColor GetDefaultColor(int32_t Index) const;
  // No other series of the chart has AColor and, with CheckBackground, it is
  // not the panel's colour.
  virtual bool IsFreeSeriesColor(TColor AColor, bool CheckBackground, const TCustomChartSeries* Series) const;
  // The first palette colour that is free; the last entry when none is.
  TColor GetFreeSeriesColor(bool CheckBackground, const TCustomChartSeries* Series) const;
  // Whether ASeries may take its points from AComponent.
  virtual bool IsValidDataSource(TChartSeries* ASeries, TComponent* AComponent);
  // Refreshes a series' points from its source: a source series is copied in,
  // a data function without source recalculates, a series being designed
  // without source, function or stored points gets sample points. Nothing
  // while it loads.
  virtual void CheckDatasource(TChartSeries* ASeries);

  // The series colours in turn; empty: the default palette.
  std::vector<TColor> ColorPalette;
  // Series events are not sent to the listeners.
  bool DoNotBroadcast = false;
  // An attached editor, freed with the chart.
  std::unique_ptr<TZadCustomDesigner> Designer;

  TSeriesNotifyEvent OnAddSeries;
  TSeriesNotifyEvent OnRemoveSeries;

 private:
  std::vector<TCustomChartSeries*> FSeriesList;
};
