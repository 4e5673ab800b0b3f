// Calculations per group: over the data rows of every expanded group, the
// result written into the group's header row, or its summary row when the
// grouping has summaries.
#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/nodes/node_span.h"
#include "grid/model/cell_graphic.h"
#include "grid/options/floating_footer.h"
#include "grid/options/grouping.h"

void TRevUvarorEvur::GroupCalc(int32_t Colindex, int32_t Method) {
  const bool summary = Priv->FGrouping->Summary();
  for (int32_t r = FixedRows(); r < RowCount();) {
    const TCellGraphic* node = TRevUvarorEvurSteps(*this).NodeOfRow(r);
    if (!node || node->CellBoolean()) {
      ++r;
      continue;
    }
    // The node's span counts the rows hidden inside the group (a filter's):
    // the group's shown data rows end where the row after the span shows.
    const int32_t end = std::max(TRevUvarorEvurSteps(*this).RowAfterNode(r, NodeSpanOf(*node)), r + 1);
    const int32_t target = summary ? end : r, first = r + 1, last = end - 1;
    r = end;
    if (target >= RowCount()) continue;
    double result = 0;
    switch (Method) {
      case 1: result = ColumnSum(Colindex, first, last); break;
      case 2: result = ColumnAvg(Colindex, first, last); break;
      case 3: result = ColumnMin(Colindex, first, last); break;
      case 4: result = ColumnMax(Colindex, first, last); break;
      case 5: SetInts(Colindex, target, last - first + 1); continue;
      case 6: result = GroupRangeCustomCalc(Colindex, first, last); break;
      case 7: result = ColumnDistinct(Colindex, first, last); break;
      case 8: result = ColumnStdDev(Colindex, first, last); break;
      default: return;
    }
    SetFloats(Colindex, target, result);
  }
}

namespace {

void GroupCalcWithFooter(TRevUvarorEvur& Grid, int32_t Colindex, int32_t Method, TColumnCalcType Calc) {
  Grid.GroupCalc(Colindex, Method);
  if (Grid.FloatingFooter()->Visible()) Grid.FloatingFooter()->SetColumnCalc(Colindex, Calc);
}

}  // namespace

void TRevUvarorEvur::GroupSum(int32_t Colindex) { GroupCalcWithFooter(*this, Colindex, 1, acSUM); }

void TRevUvarorEvur::GroupAvg(int32_t Colindex) { GroupCalcWithFooter(*this, Colindex, 2, acAVG); }

void TRevUvarorEvur::GroupMin(int32_t Colindex) { GroupCalcWithFooter(*this, Colindex, 3, acMIN); }

void TRevUvarorEvur::GroupMax(int32_t Colindex) { GroupCalcWithFooter(*this, Colindex, 4, acMAX); }

void TRevUvarorEvur::GroupCount(int32_t Colindex) { GroupCalcWithFooter(*this, Colindex, 5, acCOUNT); }

void TRevUvarorEvur::GroupCustomCalc(int32_t Colindex) { GroupCalc(Colindex, 6); }

void TRevUvarorEvur::GroupDistinct(int32_t Colindex) { GroupCalc(Colindex, 7); }

void TRevUvarorEvur::GroupStdDev(int32_t Colindex) { GroupCalc(Colindex, 8); }
