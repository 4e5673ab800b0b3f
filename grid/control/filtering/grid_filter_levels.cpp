// Filter levels: each application of the filter hides the rows that do not
// match as one new level of the hidden-row store; levels come back newest
// first. Rows hidden by hand or under a collapsed node are no level and stay
// hidden when the last level goes.
#include <algorithm>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/filtering/prepared_filter_conditions.h"
#include "grid/control/window/grid_update_bracket.h"
#include "grid/options/filter.h"
#include "platform/rtl/math.h"

namespace {

bool IsNodeOrSummaryKind(TCellType kind) { return kind == ctNode || kind == ctSummary; }

// Puts back what a removed filter level changed: the fixed rows, a parked
// selection and the footer.
void AfterFilterLevelRemoved(TRevUvarorEvur& Grid, TRevUvarorEvurPrivate& P) {
  // The fixed rows as they were when the filter was applied (a grid that
  // was never filtered keeps its own).
  if (P.FFilterFixedRows >= 0 && P.FFilterFixedRows < Grid.RowCount() && P.FFilterFixedRows != Grid.FixedRows())
    Grid.SetFixedRows(P.FFilterFixedRows);
  if (P.FSelHidden) Grid.UnHideSelection();
  Grid.CalcFooter(-1);
}

}  // namespace

void TRevUvarorEvur::ApplyFilter() {
  // The fixed rows are those of the first level: a level that hid every
  // normal row leaves the class library fewer fixed rows, and the header
  // rows must neither be filtered nor be forgotten by a deeper level.
  if (Priv->FFilterLevel == 0 || Priv->FFilterFixedRows < 0) Priv->FFilterFixedRows = FixedRows();
  // A blank stand-in row left by a level that took every row is no row to test.
  const int32_t first = std::max(FixedRows(), Priv->FFilterFixedRows);
  const int32_t last = Priv->FBlankRowStandIn ? first - 1 : RowCount() - Priv->FFixedFooters - 1;
  const int32_t total = last - first + 1;
  int32_t progress = 0;
  // Node and summary rows carry a cell object, so a grid that never made
  // cell properties has none.
  const bool keepNodes = Priv->FFilterNormalCellsOnly && HasCellPropsCreated();
  std::vector<int32_t> hidden;
  hidden.reserve(static_cast<size_t>(std::max(total, 0)));
  {
    // The conditions are read once for all rows.
    const TPreparedFilterConditions prepared(*Priv->FFilter, Priv->FPreparedFilter);
    for (int32_t r = first; r <= last; ++r) {
      const bool kept = keepNodes && IsNodeOrSummaryKind(GetCellType(0, r));
      if (!kept && !RowMatchesFilter(r)) hidden.push_back(r);
      if (total > 0) {
        progress = static_cast<int32_t>(Round(100.0 * (r - first + 1) / total));
        if (OnFilterProgress) OnFilterProgress(this, progress);
      }
    }
  }
  TRevUvarorEvurSteps(*this).HideListedRows(hidden, false);
  if (OnFilterProgress) OnFilterProgress(this, progress);
}

void TRevUvarorEvur::FilterRow(int32_t ARow) {
  if (!RowMatchesFilter(ARow)) HideRow(DisplToRealRow(ARow));
}

void TRevUvarorEvur::SetFilterActive(bool value) {
  if (value != Priv->FFilterActive) {
    Priv->FFilterActive = value;
    if (value) {
      if (Col() >= ColCount() || Row() >= RowCount()) {
        if (FixedCols() < ColCount() && FixedRows() < RowCount()) FocusCell(FixedCols(), FixedRows(), true);
      }
      {
        TUpdateBracket<TRevUvarorEvur> bracket(*this);
        ApplyFilter();
      }
      Priv->FSelHidden = false;
    } else {
      UnHideRowList();
      AfterFilterLevelRemoved(*this, *Priv);
    }
    if (FixedRows() < RowCount()) SetTopRow(FixedRows());
  }
  CalcFooter(-1);
}

bool TRevUvarorEvur::RemoveLastFilter() {
  if (Priv->FFilterLevel <= 0) return false;
  UnHideRowList();
  AfterFilterLevelRemoved(*this, *Priv);
  // True only while more than one level is left, so a caller looping on the
  // answer leaves the first level standing.
  return Priv->FFilterLevel > 1;
}

void TRevUvarorEvur::RemoveAllFilters() {
  if (Priv->FFilterLevel <= 0) {
    Priv->FFilter->Clear();
    return;
  }
  while (Priv->FFilterLevel > 0) RemoveLastFilter();
}
