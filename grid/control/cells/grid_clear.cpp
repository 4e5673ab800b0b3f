// Clearing cells, rows, columns and the whole grid. Clearing empties texts
// and frees the cells' properties with their graphics (unless ClearTextOnly
// keeps the look); clearing the whole grid also empties the texts kept for
// hidden rows, which stay hidden.
#include <algorithm>

#include "grid/control/cells/grid_cell_ranges.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/window/grid_update_bracket.h"
#include "grid/model/int_list.h"
#include "grid/options/mouse_actions.h"

void TRevUvarorEvur::ClearRect(int32_t ACol1, int32_t ARow1, int32_t ACol2, int32_t ARow2) {
  // Only cells that exist or hold something can be cleared: a rectangle
  // reaching past them ends at the last one (under SaveHiddenCells its
  // columns are displayed ones, never more than the stored columns).
  const TGridCellStore& cells = CellStore();
  ACol1 = std::max(ACol1, 0);
  ARow1 = std::max(ARow1, 0);
  ACol2 = std::min(ACol2, std::max(TotalColCount(), cells.ColumnExtent()) - 1);
  ARow2 = std::min(ARow2, std::max(RowCount(), cells.RowExtent()) - 1);
  {
    TUpdateBracket<TRevUvarorEvur> bracket(*this);
    const bool propsExist = HasCellPropsCreated();
    // The usual clear, records freed with their cells and texts emptied,
    // where the columns shown are the columns stored: the cell table walks
    // the cells that hold something, in the order of the loop below. The
    // walk repaints nothing, so it needs the bracket's count to be up (a
    // class that overrides BeginUpdate may leave it alone).
    if (!Priv->FClearTextOnly && !Priv->FNilObjects && !Priv->FDestroying && UpdateCount() > 0 &&
        (!SaveHiddenCells || Priv->FNumHidden == 0)) {
      EmptyCells(
          ACol1, ARow1, ACol2, ARow2,
          [&](int32_t c, int32_t r, TObject* object) { return propsExist && InsideStorage(c, r) && RecordIn(object); },
          [this](TObject* record) { TRevUvarorEvurSteps(*this).DeleteRecord(static_cast<TCellProperties*>(record)); });
    } else {
      ClearCellByCell(ACol1, ARow1, ACol2, ARow2, propsExist);
    }
  }
  // Only a clear that reached every stored column, hidden ones included, leaves
  // no record behind: the grid then forgets that there are any.
  if (ACol1 == 0 && ARow1 == 0 && ACol2 >= ColCount() + Priv->FNumHidden - 1 && ARow2 >= RowCount() - 1 &&
      !Priv->FClearTextOnly)
    SetHasCellPropsCreated(false);
  if (!Priv->FDestroying && !Priv->FBlockCellChange)
    DoCellsChanged(TRect{DisplToRealCol(ACol1), ARow1, DisplToRealCol(ACol2), ARow2});
}

void TRevUvarorEvur::ClearCellByCell(int32_t ACol1, int32_t ARow1, int32_t ACol2, int32_t ARow2, bool PropsExist) {
  for (int32_t r = ARow1; r <= ARow2; ++r)
    for (int32_t i = ACol1; i <= ACol2; ++i) {
      const int32_t a = SaveHiddenCells ? DisplToRealCol(i) : i;
      TCellProperties* props = PropsExist ? PropsAt(a, r) : nullptr;
      if (props && !Priv->FClearTextOnly) {
        if (Priv->FNilObjects) {
          SetGridCells(a, r, String());
          SetGridObjects(a, r, nullptr);
        } else {
          SetGridObjects(a, r, nullptr);
          TRevUvarorEvurSteps(*this).DeleteRecord(props);
        }
        props = nullptr;  // the slot is empty now
      }
      if (Priv->FDestroying) continue;
      // A cell with properties may be part of a merged area: its text is the base cell's.
      if (props) {
        if (!GetCellEx(a, r).empty()) SetCellEx(a, r, String());
      } else if (!CellStore().TextEmpty(a, r)) {
        SetGridCells(a, r, String());
      }
    }
}

void TRevUvarorEvur::Clear() {
  // Nodes first: a collapsed node's rows come back to be cleared with the rest.
  if (!Priv->FDestroying && HasNodes()) RemoveAllNodes();
  if (RowCount() > 0 && ColCount() > 0) ClearRect(0, 0, ColCount() + Priv->FNumHidden - 1, RowCount() - 1);
  // The shown rows keep their records: a text kept for one while grouped
  // would come back into whatever the row holds next.
  TRevUvarorEvurSteps(*this).ForgetGroupTextsOfShownRows();
  Priv->FSearchInc.clear();
  if (Priv->FNumHidden > 0) Invalidate();
}

void TRevUvarorEvur::ClearAll() {
  Clear();
  // Hidden rows stay hidden, with empty texts and without properties.
  Priv->FGroupHiddenTexts.clear();
  TGridItems& store = *Priv->FRowItems;
  for (int32_t place = 0; place < store.Rows(); ++place) {
    for (int32_t c = 0; c < store.ColumnsAt(place); ++c) {
      if (auto* props = dynamic_cast<TCellProperties*>(store.ObjectAt(place, c))) {
        if (Priv->FClearTextOnly) {
          store.SetTextAt(place, c, std::u16string_view());
          continue;
        }
        TRevUvarorEvurSteps(*this).DeleteRecord(props);
      }
      store.SetObjectAt(place, c, nullptr);
      store.SetTextAt(place, c, std::u16string_view());
    }
  }
}

void TRevUvarorEvur::ClearRows(int32_t RowIndex, int32_t RCount) {
  if (RowCount() <= 0 || ColCount() <= 0 || RCount <= 0) return;
  ClearRect(0, RowIndex, ColCount() + Priv->FNumHidden - 1, LastOfLines(RowIndex, RCount));
}

void TRevUvarorEvur::ClearCols(int32_t ColIndex, int32_t CCount) {
  if (RowCount() <= 0 || ColCount() <= 0 || CCount <= 0) return;
  ClearRect(ColIndex, 0, LastOfLines(ColIndex, CCount), RowCount() - 1);
}

void TRevUvarorEvur::ClearNormalRows(int32_t RowIndex, int32_t RCount) {
  if (RowCount() <= 0 || ColCount() <= 0 || RCount <= 0) return;
  ClearRect(FixedCols(), RowIndex, ColCount() + Priv->FNumHidden - Priv->FFixedRightCols - 1,
            LastOfLines(RowIndex, RCount));
}

void TRevUvarorEvur::ClearNormalCols(int32_t ColIndex, int32_t CCount) {
  if (RowCount() <= 0 || ColCount() <= 0 || CCount <= 0) return;
  ClearRect(ColIndex, FixedRows(), LastOfLines(ColIndex, CCount), RowCount() - Priv->FFixedFooters - 1);
}

void TRevUvarorEvur::ClearNormalCells() {
  // Without fixed columns the node glyphs lie in normal cells: the nodes go with them.
  if (FixedCols() == 0 && HasNodes()) RemoveAllNodes();
  if (RowCount() <= 0 || ColCount() <= 0) return;
  ClearRect(FixedCols(), FixedRows(), ColCount() + Priv->FNumHidden - Priv->FFixedRightCols - 1,
            RowCount() - Priv->FFixedFooters - 1);
}

// ClearRect reads its columns as displayed ones only under SaveHiddenCells;
// otherwise each column goes by its real column.
void TRevUvarorEvurSteps::ClearShownColumns(int32_t C1, int32_t R1, int32_t C2, int32_t R2) {
  if (G.SaveHiddenCells || G.NumHiddenColumns() == 0) {
    G.ClearRect(C1, R1, C2, R2);
    return;
  }
  for (int32_t c = C1; c <= C2; ++c) G.ClearRect(G.RealColIndex(c), R1, G.RealColIndex(c), R2);
}

void TRevUvarorEvur::ClearSelection() {
  if (Priv->FMouseActions->DisjunctRowSelect()) {
    // The selected rows' list holds real rows under RowSelectPersistent.
    for (int32_t r = FixedRows(); r < RowCount(); ++r)
      if (Priv->FSelectedRows->HasValue(TRevUvarorEvurSteps(*this).RowSelectIndex(r))) ClearRows(r, 1);
    return;
  }
  if (Priv->FMouseActions->DisjunctColSelect()) {
    // The column selection holds displayed columns.
    for (int32_t c = FixedCols(); c < ColCount(); ++c)
      if (ColSelect(c)) TRevUvarorEvurSteps(*this).ClearShownColumns(c, 0, c, RowCount() - 1);
    return;
  }
  const TGridRect sel = Selection();
  TRevUvarorEvurSteps(*this).ClearShownColumns(sel.Left, sel.Top, sel.Right, sel.Bottom);
}

void TRevUvarorEvurSteps::FreeHiddenRowRecords() {
  TGridItems& store = *Priv->FRowItems;
  for (int32_t place = 0; place < store.Rows(); ++place)
    for (int32_t c = 0; c < store.ColumnsAt(place); ++c)
      if (auto* props = dynamic_cast<TCellProperties*>(store.ObjectAt(place, c))) {
        store.SetObjectAt(place, c, nullptr);
        DeleteRecord(props);
      }
}
