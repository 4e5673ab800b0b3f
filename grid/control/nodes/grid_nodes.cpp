// Nodes: a node object in column 0 makes its row the head of a block of
// rows (its span, the node row included, hidden rows counted). Every node
// raises the column-0 node level of each row of its block by one, so nested
// nodes have higher levels. Summary rows carry a summary object in column 0.
#include <algorithm>

#include "grid/control/cellobjects/cell_graphic_setup.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/nodes/node_span.h"
#include "grid/model/cell_graphic.h"
#include "grid/model/cell_properties.h"

namespace {

// Above any node level: a row that is no node looks for its parent among all levels.
constexpr int32_t kNoNodeLevel = 65535;

// Raises the node level of the Count real rows from displayed row FromRow on.
void ChangeNodeLevels(TRevUvarorEvur& Grid, int32_t FromRow, int32_t Count, int32_t Delta) {
  // The span counts hidden rows: the block is a run of real rows. A shown
  // row gets column-0 properties when it has none; a hidden row keeps the
  // ones it took along.
  const int32_t first = Grid.DisplToRealRow(FromRow);
  // Rows past the grid's last one have no level to change.
  const int32_t end = first + std::min(Count, Grid.TotalRowCount() - first);
  for (int32_t real = first; real < end; ++real) {
    TCellProperties* props = nullptr;
    if (Grid.IsHiddenRow(real)) {
      props = dynamic_cast<TCellProperties*>(Grid.GetObjectOfRealRow(0, real));
    } else {
      const int32_t shown = Grid.RealToDisplRow(real);
      if (shown >= Grid.RowCount()) break;
      props = Grid.CellProperties(0, shown);
    }
    if (props) props->SetNodeLevel(std::max(props->NodeLevel() + Delta, 0));
  }
}

}  // namespace

TCellGraphic* TRevUvarorEvurSteps::NodeOfRow(int32_t ARow) {
  if (ARow < 0 || ARow >= G.RowCount()) return nullptr;
  TCellGraphic* graphic = G.GetCellGraphic(0, ARow);
  return graphic && graphic->CellType() == ctNode ? graphic : nullptr;
}

void TRevUvarorEvurSteps::CountNodes() {
  int32_t nodes = 0;
  for (int32_t r = G.FixedRows(); r < G.RowCount(); ++r) nodes += G.GetCellType(0, r) == ctNode;
  Priv->FNumNodes = nodes;
  if (nodes > 0) G.InvalidateCol(0);
}

void TRevUvarorEvur::AddNode(int32_t ARow, int32_t Span) {
  const int32_t D = RealToDisplRow(ARow);
  // A node spans at least its own row and no row past the grid's last. A
  // hidden row's displayed index is the next shown row's: no node goes there.
  if (IsHiddenRow(ARow) || D < 0 || D >= RowCount() || Span < 1 || Span > TotalRowCount() - ARow) return;
  TCellGraphic* node = CreateKindGraphic(*this, 0, D, ctNode, haBeforeText, vaCenter);
  node->SetCellIndex(Span);
  node->SetCellBoolean(false);
  node->SetCellErrFrom(0);
  node->SetCellAngle(D);
  node->SetCellVar(-1);
  ChangeNodeLevels(*this, D, Span, 1);
  if (Priv->FNumNodes == 0) InvalidateCol(0);
  ++Priv->FNumNodes;
  if (Col() == 0 && ColCount() > 1) SetCol(1);
}

void TRevUvarorEvur::MarkSummaryRow(int32_t ARow) {
  const int32_t D = RealToDisplRow(ARow);
  if (IsHiddenRow(ARow) || D < 0 || D >= RowCount()) return;
  CreateKindGraphic(*this, 0, D, ctSummary);
}

bool TRevUvarorEvur::IsNode(int32_t ARow) { return ARow >= 0 && GetCellType(0, ARow) == ctNode; }

bool TRevUvarorEvur::IsSummary(int32_t ARow) { return ARow >= 0 && GetCellType(0, ARow) == ctSummary; }

int32_t TRevUvarorEvur::GetNodeLevel(int32_t ARow) {
  if (!TRevUvarorEvurSteps(*this).NodeOfRow(ARow)) return -1;
  const TCellProperties* props = PropsAt(0, ARow);
  return props ? props->NodeLevel() : 0;
}

bool TRevUvarorEvur::GetNodeState(int32_t ARow) {
  const TCellGraphic* node = TRevUvarorEvurSteps(*this).NodeOfRow(ARow);
  return node && node->CellBoolean();
}

void TRevUvarorEvur::SetNodeState(int32_t ARow, bool Value) {
  const TCellGraphic* node = TRevUvarorEvurSteps(*this).NodeOfRow(ARow);
  if (!node || node->CellBoolean() == Value) return;
  if (Value)
    ContractNode(DisplToRealRow(ARow));
  else
    ExpandNode(DisplToRealRow(ARow));
}

int32_t TRevUvarorEvur::GetNodeSpan(int32_t ARow) {
  const TCellGraphic* node = TRevUvarorEvurSteps(*this).NodeOfRow(ARow);
  return node ? NodeSpanOf(*node) : -1;
}

void TRevUvarorEvur::SetNodeSpan(int32_t ARow, int32_t Span) {
  if (TCellGraphic* node = TRevUvarorEvurSteps(*this).NodeOfRow(ARow)) node->SetCellIndex(Span);
}

void TRevUvarorEvur::UpdateNodeSpan(int32_t ARow, int32_t Delta) {
  if (TCellGraphic* node = TRevUvarorEvurSteps(*this).NodeOfRow(ARow))
    node->SetCellIndex(
        static_cast<int32_t>(std::clamp<int64_t>(int64_t{NodeSpanOf(*node)} + Delta, -kGridRowRoom, kGridRowRoom)));
}

int32_t TRevUvarorEvur::GetSubNodeCount(int32_t ARow) {
  const TCellGraphic* node = TRevUvarorEvurSteps(*this).NodeOfRow(ARow);
  return node ? node->CellErrFrom() : 0;
}

void TRevUvarorEvur::UpdateSubNodeCount(int32_t ARow, int32_t Delta) {
  if (TCellGraphic* node = TRevUvarorEvurSteps(*this).NodeOfRow(ARow))
    node->SetCellErrFrom(node->CellErrFrom() + Delta);
}

int32_t TRevUvarorEvur::GetNodeSpanType(int32_t ARow) {
  if (IsNode(ARow)) return 0;
  if (ARow >= RowCount() - Priv->FFixedFooters - 1) return 1;
  const TCellProperties* own = PropsAt(0, ARow);
  const TCellProperties* next = PropsAt(0, ARow + 1);
  const int32_t level = own ? own->NodeLevel() : 0;
  return next && next->NodeLevel() >= level ? 2 : 1;
}

int32_t TRevUvarorEvur::GetParentRow(int32_t ARow) {
  if (Priv->FNumNodes == 0 || ARow < 0 || ARow >= RowCount()) return -1;
  const bool ownNode = IsNode(ARow);
  const int32_t level = ownNode ? GetNodeLevel(ARow) : kNoNodeLevel;
  // The displayed rows under a collapsed node above lie S rows higher than
  // the node's span says.
  int64_t collapsedRows = 0;
  for (int32_t r = ARow; r >= FixedRows(); --r) {
    const TCellGraphic* node = TRevUvarorEvurSteps(*this).NodeOfRow(r);
    if (!node || GetNodeLevel(r) >= level) continue;
    if (node->CellBoolean()) collapsedRows += NodeSpanOf(*node) - 1;
    if (ARow < r + NodeSpanOf(*node) - collapsedRows) return r;
  }
  return ownNode ? ARow : -1;
}

void TRevUvarorEvur::RemoveNode(int32_t ARow) {
  // A node hidden inside collapsed nodes comes to light first; one hidden
  // by hand or by a filter keeps its node (the next shown row is not it).
  TRevUvarorEvurSteps(*this).OpenNodesHolding(ARow);
  if (IsHiddenRow(ARow)) return;
  TRevUvarorEvurSteps(*this).DoExpandNode(ARow);
  const int32_t D = RealToDisplRow(ARow);
  const TCellGraphic* node = TRevUvarorEvurSteps(*this).NodeOfRow(D);
  if (!node) return;
  ChangeNodeLevels(*this, D, NodeSpanOf(*node), -1);
  RemoveCellGraphic(0, D);  // lowers the node count
}

void TRevUvarorEvur::RemoveAllNodes() {
  for (int32_t r = 0; r < RowCount(); ++r) {
    if (!TRevUvarorEvurSteps(*this).NodeOfRow(r)) continue;
    RemoveNode(DisplToRealRow(r));
  }
  Invalidate();
}
