// Grouping on a column: every run of equal values gets a header row above
// it, a node spanning the header and the run; the grouped column leaves the
// grid and its value shows in the header. With Grouping.Summary a summary
// row follows each group, outside its node. UnGroup rebuilds the flat grid.
#include <algorithm>
#include <unordered_map>
#include <utility>

#include "grid/companions/grid_item.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/grouping/group_node.h"
#include "grid/control/window/grid_update_bracket.h"
#include "grid/model/cell_graphic.h"
#include "grid/options/grouping.h"
#include "grid/options/sort_settings.h"
#include "grid/settings/cell_node.h"
#include "platform/rtl/scoped_value.h"

namespace {

// The real column that shows the group values in the headers: the one shown
// first after column 0, or the next shown one while that is the grouped one
// (it takes the grouped one's place once that is removed). Column 1, or 2,
// while no column is hidden.
int32_t HeaderTextColumn(const TRevUvarorEvur& Grid, int32_t GroupedColumn) {
  const int32_t first = Grid.DisplToRealCol(1);
  return first == GroupedColumn ? Grid.DisplToRealCol(2) : first;
}

}  // namespace

void TRevUvarorEvur::SetGroupColumn(int32_t Value) {
  if (Value == -1)
    UnGroup();
  else if (Value > 0)
    Group(Value);
}

void TRevUvarorEvurSteps::PaintGroupRow(int32_t ARow, int32_t MergedCol, bool Header) {
  const TGrouping& g = *Priv->FGrouping;
  const TColor color = Header ? g.HeaderColor() : g.SummaryColor();
  const TColor colorTo = Header ? g.HeaderColorTo() : g.SummaryColorTo();
  const TColor textColor = Header ? g.HeaderTextColor() : g.SummaryTextColor();
  if (MergedCol < 0) {
    if (color != clNone) G.SetRowColor(ARow, ColorToRGB(color));
    if (colorTo != clNone) G.SetRowColorTo(ARow, ColorToRGB(colorTo));
    if (textColor != clNone) G.SetRowFontColor(ARow, ColorToRGB(textColor));
    return;
  }
  if (color != clNone) G.SetColors(MergedCol, ARow, ColorToRGB(color));
  if (colorTo != clNone) G.SetColorsTo(MergedCol, ARow, ColorToRGB(colorTo));
  if (textColor != clNone) G.SetFontColors(MergedCol, ARow, ColorToRGB(textColor));
}

void TRevUvarorEvurSteps::ResetGroupRowColors(int32_t ARow) {
  if (Priv->FGrouping->HeaderColor() != clNone || Priv->FGrouping->SummaryColor() != clNone)
    G.SetRowColor(ARow, clNone);
  if (Priv->FGrouping->HeaderColorTo() != clNone || Priv->FGrouping->SummaryColorTo() != clNone)
    G.SetRowColorTo(ARow, clNone);
}

void TRevUvarorEvurSteps::InsertSummaryRow(int32_t ARow) {
  G.InsertRows(ARow, 1);
  G.MarkSummaryRow(G.DisplToRealRow(ARow));
  if (!Priv->FGrouping->MergeSummary()) PaintGroupRow(ARow, -1, false);
}

int32_t TRevUvarorEvurSteps::RowAfterNode(int32_t ARow, int32_t Span) {
  return G.RealToDisplRow(G.DisplToRealRow(ARow) + Span);
}

void TRevUvarorEvurSteps::KeepHiddenGroupTexts(int32_t ACol) {
  TGridItems& store = *Priv->FRowItems;
  Priv->FGroupHiddenTexts.clear();
  for (int32_t place = 0; place < store.Rows(); ++place) {
    String text = store.TextAt(place, ACol);
    if (text.empty()) continue;
    if (const uint64_t record = store.NeedRecordAt(place)) Priv->FGroupHiddenTexts.emplace(record, std::move(text));
  }
}

void TRevUvarorEvurSteps::RestoreHiddenGroupTexts(int32_t ACol) {
  std::unordered_map<uint64_t, String> kept = std::exchange(Priv->FGroupHiddenTexts, {});
  TGridItems& store = *Priv->FRowItems;
  for (int32_t place = 0; place < store.Rows() && !kept.empty(); ++place) {
    const auto held = kept.find(store.RecordAt(place));
    if (held == kept.end()) continue;
    store.EnsureColumnsAt(place, ACol + 1);
    store.SetTextAt(place, ACol, held->second);
    kept.erase(held);
  }
  // Rows shown meanwhile sit in some group whose value is not theirs. A row
  // removed meanwhile took its record along: its text goes with it.
  for (const auto& [record, text] : kept) {
    const int32_t row = G.RowOfRecord(record);
    if (row >= G.FixedRows() && row < G.RowCount() - Priv->FFixedFooters) G.SetCells(ACol, row, text);
  }
}

void TRevUvarorEvurSteps::ForgetGroupTextsOfShownRows() {
  std::erase_if(Priv->FGroupHiddenTexts, [this](const auto& kept) {
    const int32_t row = G.RowOfRecord(kept.first);
    return row >= 0 && row < G.RowCount();
  });
}

void TRevUvarorEvurSteps::MergeGroupRows() {
  const bool mergeHeader = Priv->FGrouping->MergeHeader();
  const bool mergeSummary = Priv->FGrouping->MergeSummary() && Priv->FGrouping->Summary();
  if (!mergeHeader && !mergeSummary) return;
  for (int32_t b = G.FixedRows(); b < G.RowCount(); ++b) {
    const bool header = mergeHeader && G.IsNode(b);
    if (!header && !(mergeSummary && G.IsSummary(b))) continue;
    G.MergeCells(1, b, G.ColCount() - 1, 1);
    PaintGroupRow(b, 1, header);
  }
}

void TRevUvarorEvur::Group(int32_t Colindex) {
  // Column 0 is never grouped on, fixed columns or not: UnGroup brings no
  // column 0 back, and its texts would be gone for good.
  if (Colindex < std::max(FixedCols(), 1) || Colindex >= TotalColCount()) return;
  if (Priv->FGroupColumn != -1) UnGroup();
  if (RowCount() <= FixedRows()) return;
  {
    TUpdateBracket<TRevUvarorEvur> bracket(*this);
    TScopedValue<bool> grouping(Priv->FIsGrouping, true);
    Priv->FGroupColumn = Colindex;
    Priv->FGroupWidth = ColWidths(RealToDisplCol(Colindex));
    Priv->FGroupCaption = FixedRows() > 0 ? GridCells(Colindex, 0) : String();
    Priv->FGroupFooter = Priv->FFixedFooters > 0 ? GridCells(Colindex, RowCount() - 1) : String();
    if (Priv->FSortSettings->AutoSortForGrouping()) {
      Priv->FSortSettings->SetColumn(Colindex);
      QSort();
    }
    const bool summary = Priv->FGrouping->Summary();
    const int32_t textCol = HeaderTextColumn(*this, Colindex);
    // The first data row always opens a group, whatever its text.
    String previous;
    bool first = true;
    int32_t H = -1, r = FixedRows();
    while (r <= RowCount() - Priv->FFixedFooters - 1) {
      const String v = GridCells(Colindex, r);
      if (first || v != previous) {
        first = false;
        if (H != -1) {
          if (H > FixedRows() && summary) {
            // Closes the group before H's group.
            TRevUvarorEvurSteps(*this).InsertSummaryRow(H);
            ++H;
            ++r;
          }
          AddGroupNode(*this, H, r);
        }
        InsertRows(r, 1);
        SetCells(textCol, r, v);
        if (!Priv->FGrouping->MergeHeader()) TRevUvarorEvurSteps(*this).PaintGroupRow(r, -1, true);
        H = r;
        ++r;
      }
      if (r < RowCount()) previous = GridCells(Colindex, r);
      ++r;
    }
    // The last group closes here; a grid whose rows are all footers gets no group.
    if (H != -1) {
      if (H > FixedRows() && summary) {
        TRevUvarorEvurSteps(*this).InsertSummaryRow(H);
        ++H;
        ++r;
      }
      AddGroupNode(*this, H, r);
      if (summary) TRevUvarorEvurSteps(*this).InsertSummaryRow(r);
    }
    Priv->FGroupColumnRecord = HeldColumnRecord(Colindex);
    // The hidden rows took no part in the groups, so no header can give
    // their texts back when the column returns: each is kept by its row's
    // record, which follows the row through sorts, inserts, removals and
    // showing, until UnGroup puts it back.
    TRevUvarorEvurSteps(*this).KeepHiddenGroupTexts(Colindex);
    RemoveCols(Colindex, 1);
    TRevUvarorEvurSteps(*this).MergeGroupRows();
    if (Priv->FCellNode->ExpandOne())
      for (int32_t b = FixedRows(); b < RowCount(); ++b)
        if (IsNode(b)) {
          ExpandNode(DisplToRealRow(b));
          break;
        }
    if (Col() >= ColCount() || Row() >= RowCount()) MoveCurrentCell(FixedCols(), FixedRows());
    if (RowCount() > FixedRows()) SetRow(FixedRows());
  }
}

void TRevUvarorEvur::UnGroup() {
  if (Priv->FGroupColumn <= 0) return;
  TUpdateBracket<TRevUvarorEvur> bracket(*this);
  const bool expandOne = Priv->FCellNode->ExpandOne();
  Priv->FCellNode->SetExpandOne(false);
  ExpandAll();
  InsertCols(Priv->FGroupColumn, 1);
  // The column comes back as the one grouped on: changes kept for it apply again.
  SetColumnRecord(Priv->FGroupColumn, std::exchange(Priv->FGroupColumnRecord, 0));
  SetColWidths(RealToDisplCol(Priv->FGroupColumn), Priv->FGroupWidth);
  if (FixedRows() > 0) SetCells(Priv->FGroupColumn, 0, Priv->FGroupCaption);
  if (Priv->FFixedFooters > 0) SetCells(Priv->FGroupColumn, RowCount() - 1, Priv->FGroupFooter);
  {
    TScopedValue<bool> grouping(Priv->FIsGrouping, true);
    const int32_t textCol = HeaderTextColumn(*this, Priv->FGroupColumn);
    String value;
    for (int32_t r = FixedRows(); r <= RowCount() - Priv->FFixedFooters - 1;) {
      if (!IsNode(r)) {
        if (!IsSummary(r)) SetCells(Priv->FGroupColumn, r, value);
        ++r;
        continue;
      }
      // Only a summary row where the group ends goes: rows of a grid grouped
      // without summaries stay, whatever the option says now.
      const int32_t S = TRevUvarorEvurSteps(*this).RowAfterNode(r, GetNodeSpan(r));
      if (IsSummary(S)) {
        if (Priv->FGrouping->MergeSummary())
          SplitCells(1, S);
        else
          TRevUvarorEvurSteps(*this).ResetGroupRowColors(S);
        ClearRect(0, S, ColCount() - 1, S);
        DropRows(S, 1);
      }
      value = GridCells(textCol, r);
      RemoveNode(DisplToRealRow(r));
      if (Priv->FGrouping->MergeHeader())
        SplitCells(1, r);
      else
        TRevUvarorEvurSteps(*this).ResetGroupRowColors(r);
      ClearRect(0, r, ColCount() - 1, r);
      DropRows(r, 1);
    }
    TRevUvarorEvurSteps(*this).RestoreHiddenGroupTexts(Priv->FGroupColumn);
  }
  Priv->FGroupColumn = -1;
  Priv->FCellNode->SetExpandOne(expandOne);
  Invalidate();
}
