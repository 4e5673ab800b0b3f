// Sorting inside groups: the rows of every expanded node of the deepest
// node level are sorted among themselves, on the sort column or on the sort
// index list; headers, summaries and the order of the groups stay.
#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/core/grid_error.h"
#include "grid/control/window/grid_update_bracket.h"
#include "grid/model/int_list.h"
#include "grid/model/sort_index_list.h"
#include "grid/options/navigation.h"
#include "grid/options/sort_settings.h"

void TRevUvarorEvur::QSortGroup() { TRevUvarorEvurSteps(*this).SortInsideGroups(false); }

void TRevUvarorEvur::QSortGroupIndexed() { TRevUvarorEvurSteps(*this).SortInsideGroups(true); }

void TRevUvarorEvurSteps::SortInsideGroups(bool Indexed) {
  if (!Indexed && Priv->FSortSettings->Column() < 0) return;
  if (Indexed && Priv->FSortIndexList->Count() == 0) throw EDazGridError(u"No indexes specified for indexed sort");
  if (Priv->FSortXRef->Count() != G.RowCount()) G.InitSortXRef();
  const int32_t topRow = G.TopRow(), startRow = G.Row();
  const int32_t first = G.FixedRows(), last = G.RowCount() - Priv->FFixedFooters - 1;
  TUpdateBracket<TRevUvarorEvur> bracket(G);
  int32_t deepest = -1;
  for (int32_t r = first; r <= last; ++r) deepest = std::max(deepest, G.GetNodeLevel(r));
  if (deepest < 0) return;
  Priv->FSortRow = startRow;
  for (int32_t r = first; r <= last; ++r) {
    if (G.GetNodeLevel(r) != deepest || G.GetNodeState(r)) continue;
    // The span counts real rows: the group ends before the shown row where
    // the real row after it shows, so rows hidden inside (by hand or a
    // filter) do not pull the next group's rows into this one.
    const int32_t from = r + 1;
    const int32_t to = std::min(G.RealToDisplRow(G.DisplToRealRow(r) + G.GetNodeSpan(r)) - 1, last);
    if (to - from + 1 < 2) continue;
    ReorderKeepingFirstColumn(
        from, Indexed ? SortedRowsIndexed(from, to) : SortedRows(Priv->FSortSettings->Column(), from, to));
  }
  if (Priv->FNavigation->MoveRowOnSort()) FollowSortRow();
  if (Priv->FNavigation->KeepScrollOnSort()) G.SetTopRow(topRow);
}
