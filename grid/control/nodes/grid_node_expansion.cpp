// Collapsing and expanding nodes. Collapsing hides the block below a node
// row as one contiguous run of hidden rows: a collapsed node nested inside
// is marked expanded and its run joins the outer one, so that expanding the
// outer node later shows the whole block again at once. The rows a collapse
// hides carry a mark in the hidden-row store, and expanding shows the marked
// rows of the node's block only: rows hidden by hand or by a filter, inside
// the block or between its end and the next shown row, stay hidden.
#include <algorithm>
#include <cassert>
#include <optional>
#include <utility>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/nodes/node_span.h"
#include "grid/control/window/grid_update_bracket.h"
#include "grid/model/cell_graphic.h"
#include "grid/model/control_list.h"
#include "grid/options/mouse_actions.h"
#include "grid/settings/cell_node.h"

namespace {

// The first node row at or below ARow, or RowCount.
int32_t FirstNodeRowFrom(TRevUvarorEvur& Grid, int32_t ARow) {
  while (ARow < Grid.RowCount() && !Grid.IsNode(ARow)) ++ARow;
  return ARow;
}

// Shows the rows collapsing hid in the listed blocks with the current row, the top row
// and the selection modes kept, then recalculates the footer.
void ShowNodeRuns(TRevUvarorEvur& Grid, TRevUvarorEvurPrivate& P,
                  const std::vector<std::pair<int32_t, int32_t>>& Blocks) {
  const int32_t oldTop = Grid.TopRow(), oldRow = Grid.Row();
  const bool disjunct = P.FMouseActions->DisjunctRowSelect();
  const bool rowSelect = Grid.Options().Contains(goRowSelect);
  P.FMouseActions->SetDisjunctRowSelectDirect(false);
  if (rowSelect) Grid.SetOptions(Grid.Options() - TGridOptions{goRowSelect});
  {
    // Placed cell controls follow their rows only outside an update bracket.
    std::optional<TUpdateBracket<TRevUvarorEvur>> bracket;
    if (P.FControlList->Count() == 0) bracket.emplace(Grid);
    TRevUvarorEvurSteps(Grid).ShowRowsUnderNodes(Blocks);
  }
  if (rowSelect) {
    Grid.SetOptions(Grid.Options() + TGridOptions{goRowSelect});
    if (oldRow < Grid.RowCount()) Grid.SetRow(oldRow);
    if (oldTop < Grid.RowCount()) Grid.SetTopRow(oldTop);
  }
  P.FMouseActions->SetDisjunctRowSelectDirect(disjunct);
  Grid.CalcFooter(-1);
}

}  // namespace

void TRevUvarorEvur::ExpandNode(int32_t ARow) {
  // A hidden row has no displayed row of its own: its displayed index is
  // the next shown row's, whose node is not the one asked for.
  if (IsHiddenRow(ARow)) return;
  // The nodes whose blocks hold the node being expanded stay open: collapsing
  // them would hide it, and the expansion would then open whichever node
  // shows in its place.
  const auto encloses = [&](int32_t Real, const TCellGraphic& Node) {
    return Real < ARow && ARow < Real + NodeSpanOf(Node);
  };
  if (Priv->FCellNode->ExpandOne())
    for (int32_t r = FixedRows(); r < RowCount(); ++r)
      if (const TCellGraphic* node = TRevUvarorEvurSteps(*this).NodeOfRow(r);
          node && !node->CellBoolean() && !encloses(DisplToRealRow(r), *node))
        ContractNode(DisplToRealRow(r));
  TRevUvarorEvurSteps(*this).DoExpandNode(ARow);
}

std::pair<int32_t, int32_t> TRevUvarorEvurSteps::NodeBlock(int32_t D) {
  const TCellGraphic* node = NodeOfRow(D);
  assert(node);
  // The span counts real rows, the hidden ones too; a node without a span
  // reaches to the next node row.
  const int32_t real = G.DisplToRealRow(D), span = NodeSpanOf(*node);
  if (span > 0) return {real + 1, real + span - 1};
  return {real + 1, G.DisplToRealRow(FirstNodeRowFrom(G, D + 1)) - 1};
}

bool TRevUvarorEvurSteps::OpenNodeRun(int32_t D, std::vector<std::pair<int32_t, int32_t>>& Runs) {
  TCellGraphic* node = NodeOfRow(D);
  if (!node || !node->CellBoolean()) return false;
  node->SetCellBoolean(false);
  Runs.push_back(NodeBlock(D));
  return true;
}

int32_t TRevUvarorEvurSteps::NodeRowOfHiddenRow(int32_t ARow) {
  if (!IsHiddenUnderNode(ARow)) return -1;
  for (int32_t r = G.FixedRows(); r < G.RowCount(); ++r) {
    const TCellGraphic* node = NodeOfRow(r);
    if (!node || !node->CellBoolean()) continue;
    const auto [first, last] = NodeBlock(r);
    if (ARow >= first && ARow <= last) return first - 1;
  }
  return -1;
}

void TRevUvarorEvurSteps::OpenNodesHolding(int32_t ARow) {
  for (int32_t holder = NodeRowOfHiddenRow(ARow); holder != -1; holder = NodeRowOfHiddenRow(ARow)) G.ExpandNode(holder);
}

void TRevUvarorEvurSteps::DoExpandNode(int32_t ARow) {
  std::vector<std::pair<int32_t, int32_t>> runs;
  if (OpenNodeRun(G.RealToDisplRow(ARow), runs)) ShowNodeRuns(G, *Priv, runs);
}

void TRevUvarorEvur::ContractNode(int32_t ARow) {
  HideInplaceEdit();
  Priv->FForceSelection = true;
  const int32_t D = RealToDisplRow(ARow);
  TCellGraphic* node = IsHiddenRow(ARow) ? nullptr : TRevUvarorEvurSteps(*this).NodeOfRow(D);
  if (!node || node->CellBoolean()) {
    Priv->FForceSelection = false;
    return;
  }
  node->SetCellBoolean(true);
  // The span counts real rows: the block ends before the displayed row
  // where the real row after it shows, the rows hidden inside (those of
  // collapsed nested nodes too) left out.
  const int32_t B = D + 1, span = NodeSpanOf(*node);
  int32_t A = std::min(span > 0 ? RealToDisplRow(DisplToRealRow(D) + span) : FirstNodeRowFrom(*this, B), RowCount());
  for (int32_t r = B; r < A;) {
    TCellGraphic* inner = TRevUvarorEvurSteps(*this).NodeOfRow(r);
    if (!inner || !inner->CellBoolean()) {
      ++r;
      continue;
    }
    // The nested node's rows are hidden already; they stay hidden inside this block.
    inner->SetCellBoolean(false);
    TRevUvarorEvurSteps(*this).HideRealRows(DisplToRealRow(B), DisplToRealRow(r), true);
    A -= r - B + 1;
    r = B;
  }
  if (A > B) TRevUvarorEvurSteps(*this).HideRealRows(DisplToRealRow(B), DisplToRealRow(A - 1), true);
  Priv->FForceSelection = false;
  CalcFooter(-1);
}

void TRevUvarorEvur::ExpandAll() {
  // Every collapsed node among the shown rows opens, ExpandOne or not; the
  // rows of nodes nested in a collapsed block are in its run already. All
  // runs come back in one pass.
  std::vector<std::pair<int32_t, int32_t>> runs;
  for (int32_t r = FixedRows(); r < RowCount(); ++r) TRevUvarorEvurSteps(*this).OpenNodeRun(r, runs);
  TUpdateBracket<TRevUvarorEvur> bracket(*this);
  if (runs.empty())
    CalcFooter(-1);
  else
    ShowNodeRuns(*this, *Priv, runs);
}

void TRevUvarorEvur::ContractAll() {
  {
    TUpdateBracket<TRevUvarorEvur> bracket(*this);
    ExpandAll();
    std::vector<int32_t> rows;
    for (int32_t r = FixedRows(); r < RowCount();) {
      TCellGraphic* node = TRevUvarorEvurSteps(*this).NodeOfRow(r);
      if (!node) {
        ++r;
        continue;
      }
      node->SetCellBoolean(true);
      // The span counts real rows, the hidden ones too: the block ends
      // before the displayed row where the real row after it shows.
      const int32_t span = NodeSpanOf(*node);
      const int32_t end = span > 1 ? std::min(RealToDisplRow(DisplToRealRow(r) + span), RowCount()) : r + 1;
      for (int32_t k = r + 1; k < end; ++k) rows.push_back(k);
      r = end;
    }
    TRevUvarorEvurSteps(*this).HideListedRows(rows, true);
  }
  CalcFooter(-1);
}
