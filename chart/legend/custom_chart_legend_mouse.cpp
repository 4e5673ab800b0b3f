// The legend under the mouse: the item at a point of the last layout, and
// the check-box switch of an item.
#include <algorithm>

#include "chart/canvas/canvas3d.h"
#include "chart/control/custom_chart.h"
#include "chart/legend/custom_chart_legend.h"
#include "chart/panel/series_groups.h"

int32_t TCustomChartLegend::Clicked(TPoint P) {
  // A legend that is not shown keeps its last layout; it has no items to hit.
  if (!FChart || !ShouldDraw()) return -1;
  TRect r = ShapeBounds;
  if (FOnCalcSize) {
    int32_t strip = 0;
    FOnCalcSize(this, strip);
    r.Right -= strip;
  }
  if (P.x < r.Left || P.x > r.Right || P.y < r.Top || P.y > r.Bottom) return -1;
  FChart->Canvas()->AssignFont(Font());
  FItemHeight = CalcItemHeight();

  int32_t row = -1;
  for (int32_t a = 0; a < FNumRows; ++a) {
    const int32_t rowTop = ItemsTop() + a * FItemHeight + 1;
    if (P.y >= rowTop && P.y <= rowTop + FItemHeight) {
      row = FInverted ? FNumRows - a - 1 : a;
      break;
    }
  }
  if (Vertical()) return row < 0 ? -1 : row + FFirstValue;

  if (FNumCols <= 0) return -1;
  // The columns are as wide as the items are placed apart. The box's width
  // divided by the columns is wider: by a few pixels always, so the left of
  // a check box answered for the item before it, and by much under a title
  // wider than the items.
  const int32_t columnWidth = ColumnStep();
  int32_t result = -1;
  for (int32_t h = 0; h < FNumCols; ++h) {
    const int32_t columnLeft = r.Left + h * columnWidth + 1;
    if (P.x < columnLeft || P.x > columnLeft + columnWidth || row < 0) continue;
    int32_t index = h + row * FNumCols;
    if (FInverted) {
      const int32_t lastRowCount = (ILastValue - FFirstValue + 1) % FNumCols;
      index = row * FNumCols + (lastRowCount == 0 ? FNumCols : lastRowCount) - h - 1;
    }
    // Inverted, the empty places at the end of a last row that is not full
    // map below 0: they hold no item (nor one before FirstValue).
    result = index < 0 || index > ITotalItems - 1 ? -1 : index + FFirstValue;
  }
  return result;
}

bool TCustomChartLegend::ToggleItem(int32_t Index) {
  if (!HasCheckBoxes() || Index < 0 || !FChart) return false;
  if (FInternalStyle == lsSeriesGroups) {
    TSeriesGroups* groups = Groups();
    if (Index >= groups->Count()) return false;
    if (FCheckBoxesStyle == cbsRadio) {
      for (int32_t i = 0; i < groups->Count(); ++i) groups->Items(i)->SetActive(i == Index ? gaYes : gaNo);
    } else {
      TSeriesGroup* group = groups->Items(Index);
      group->SetActive(group->Active() == gaNo ? gaYes : gaNo);
    }
    return true;
  }
  TCustomChartSeries* clicked = FChart->SeriesLegend(Index, false);
  if (!clicked) return false;
  if (FCheckBoxesStyle == cbsRadio) {
    for (int32_t i = 0; i < FChart->SeriesCount(); ++i)
      if (TCustomChartSeries* series = FChart->SeriesLegend(i, false)) series->SetActive(i == Index);
  } else {
    clicked->SetActive(!clicked->Active());
  }
  return true;
}
