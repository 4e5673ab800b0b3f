// The disjunct row and column selections: flag lists that grow on demand,
// the list of selected rows in the order they were selected, and the counts
// and queries that fall back to the range selection when a disjunct mode is
// off.
#include <algorithm>
#include <cstdlib>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/core/grid_error.h"
#include "grid/model/int_list.h"
#include "grid/options/mouse_actions.h"
#include "platform/graphics/bitmap.h"
#include "platform/rtl/number_format.h"

namespace {

// Grows a flag list with unselected entries so that Index is inside it.
void ReachFlag(std::vector<bool>& Flags, int32_t Index) {
  // An index already inside leaves the list alone: with 2 entries, index 5 grows it to 6 and index
  // 1 changes nothing. A negative index passes the test too, so callers check the range first.
  if (Index >= static_cast<int32_t>(Flags.size())) Flags.resize(static_cast<size_t>(Index) + 1, false);
}

// Both ends count, and the bounds may come in either order: 3 lies in 5..2 as well as in 2..5.
bool InRange(int32_t Value, int32_t A, int32_t B) { return Value >= std::min(A, B) && Value <= std::max(A, B); }

// Hidden rows are counted because a row index may be a real row. Reading is strict at both ends;
// writing lets a row past the end through while the grid has nothing but fixed rows, so the writer
// must test the upper end again.
void CheckRowIndex(const TRevUvarorEvur& Grid, int32_t ARow, bool Reading) {
  const int32_t rows = Grid.RowCount() + Grid.NumHiddenRows();
  if (Reading) {
    if (ARow < 0 || ARow >= rows) throw EDazGridError(u"Invalid row " + IntToStr(ARow) + u" accessed");
  } else if (ARow < 0 || (ARow >= rows && Grid.FixedRows() < Grid.RowCount())) {
    throw EDazGridError(u"Invalid row accessed");
  }
}

void CheckColIndex(const TRevUvarorEvur& Grid, int32_t ACol) {
  if (ACol < 0 || ACol >= Grid.ColCount()) throw EDazGridError(u"Invalid column accessed");
}

}  // namespace

// Turns a displayed row into its index in FRowSelect and FSelectedRows. Code that walks displayed
// rows must go through here, or with RowSelectByRealRow on and rows hidden it would touch another
// row's flag.
int32_t TRevUvarorEvurSteps::RowSelectIndex(int32_t ARow) const {
  return Priv->FMouseActions->RowSelectByRealRow() ? G.DisplToRealRow(ARow) : ARow;
}

// Takes an index as the flag list keeps it, which is a real row or a displayed one depending on
// the same setting that RowSelectIndex reads.
void TRevUvarorEvurSteps::RepaintRowSelectEntry(int32_t Index) {
  if (Priv->FMouseActions->RowSelectByRealRow())
    RepaintRealRow(Index);
  else
    G.RepaintRow(Index);
}

// A hidden row has no displayed place, so it is tested before its number is converted.
void TRevUvarorEvurSteps::RepaintRealRow(int32_t RealRow) {
  if (!G.IsHiddenRow(RealRow)) G.RepaintRow(G.RealToDisplRow(RealRow));
}

// Keeps FRowSelect and FSelectedRows in step and tells whether the flag changed, so the caller
// repaints only then. ARow must already be range-checked and in the flag list's own numbering.
bool TRevUvarorEvurSteps::StoreRowSelectFlag(int32_t ARow, bool Value) {
  ReachFlag(Priv->FRowSelect, ARow);
  const bool changed = Priv->FRowSelect[static_cast<size_t>(ARow)] != Value;
  Priv->FRowSelect[static_cast<size_t>(ARow)] = Value;
  // The test keeps the list free of duplicates, and a row selected again keeps its first place in
  // the order.
  if (Value && !Priv->FSelectedRows->HasValue(ARow)) Priv->FSelectedRows->Add(ARow);
  if (!Value) Priv->FSelectedRows->DeleteValue(ARow);
  return changed;
}

bool TRevUvarorEvur::RowSelect(int32_t ARow) {
  CheckRowIndex(*this, ARow, true);
  if (Priv->FMouseActions->DisjunctRowSelect()) {
    // Asking about a row can lengthen the list, so its size says nothing about how many rows are
    // selected.
    ReachFlag(Priv->FRowSelect, ARow);
    return Priv->FRowSelect[static_cast<size_t>(ARow)];
  }
  const TGridRect sel = Selection();
  return InRange(ARow, sel.Top, sel.Bottom);
}

void TRevUvarorEvur::SetRowSelect(int32_t ARow, bool Value) {
  CheckRowIndex(*this, ARow, false);
  // Raises nothing while only fixed rows show, but a row the grid does not
  // hold (hidden ones counted) has no flag to keep.
  if (ARow >= RowCount() + NumHiddenRows()) return;
  bool allow = true;
  // The list is not grown before the handler is asked, so a refusal leaves it as it was. A row
  // past its end counts as a change even when Value is false.
  const bool beyond = ARow >= static_cast<int32_t>(Priv->FRowSelect.size());
  if ((beyond || Priv->FRowSelect[static_cast<size_t>(ARow)] != Value) && OnRowDisjunctSelect)
    OnRowDisjunctSelect(this, ARow, Value, allow);
  if (!allow) return;
  if (TRevUvarorEvurSteps(*this).StoreRowSelectFlag(ARow, Value))
    TRevUvarorEvurSteps(*this).RepaintRowSelectEntry(ARow);
  // Runs after every accepted call, also when the flag already had this value; a refusal returns
  // before it.
  if (OnRowDisjunctSelected) OnRowDisjunctSelected(this, ARow);
}

// Unlike RowSelect this does not fall back to the range selection: it reads the flag in either
// mode.
bool TRevUvarorEvur::ColSelect(int32_t ACol) {
  CheckColIndex(*this, ACol);
  ReachFlag(Priv->FColSelect, ACol);
  return Priv->FColSelect[static_cast<size_t>(ACol)];
}

void TRevUvarorEvur::SetColSelect(int32_t ACol, bool Value) {
  CheckColIndex(*this, ACol);
  ReachFlag(Priv->FColSelect, ACol);
  // Leaving here when nothing changes is also what keeps a column from being added to
  // FSelectedCols twice.
  if (Priv->FColSelect[static_cast<size_t>(ACol)] == Value) return;
  Priv->FColSelect[static_cast<size_t>(ACol)] = Value;
  // The painter reads the selected columns from this list.
  if (Value)
    Priv->FSelectedCols->Add(ACol);
  else
    Priv->FSelectedCols->DeleteValue(ACol);
  RepaintCol(ACol);
}

void TRevUvarorEvur::SelectRows(int32_t RowIndex, int32_t RCount) {
  // Cuts the count at the last row: with 10 rows, RowIndex 8 and RCount 5 give 2. The 64-bit
  // subtraction cannot overflow on a very negative RowIndex.
  RCount = static_cast<int32_t>(std::min<int64_t>(RCount, int64_t{RowCount()} - RowIndex));
  if (RCount <= 0 || RowIndex + RCount <= 0) return;
  if (!Priv->FMouseActions->DisjunctRowSelect()) {
    // Rows before the first are not there to select.
    SetSelection(TGridRect{FixedCols(), std::max(RowIndex, 0), ColCount() - 1, RowIndex + RCount - 1});
  } else {
    // Adds to the rows already selected, and each row passes through SetRowSelect, so a handler
    // can refuse single rows.
    for (int32_t r = RowIndex; r < RowIndex + RCount; ++r)
      if (r >= 0 && r < RowCount()) SetRowSelect(TRevUvarorEvurSteps(*this).RowSelectIndex(r), true);
  }
  if (Priv->FRowIndicator && !Priv->FRowIndicator->Empty()) RepaintCol(0);
}

void TRevUvarorEvur::UnSelectRows(int32_t RowIndex, int32_t RCount) {
  // A range selection cannot lose rows from its middle, so without the disjunct mode nothing
  // happens.
  if (!Priv->FMouseActions->DisjunctRowSelect()) return;
  for (int32_t r = RowIndex; r < RowIndex + RCount; ++r)
    if (r >= 0 && r < RowCount()) SetRowSelect(TRevUvarorEvurSteps(*this).RowSelectIndex(r), false);
}

void TRevUvarorEvur::SelectCols(int32_t ColIndex, int32_t CCount) {
  // Columns past the last one are not there to select.
  CCount = static_cast<int32_t>(std::min<int64_t>(CCount, int64_t{ColCount()} - ColIndex));
  if (!Priv->FMouseActions->DisjunctColSelect()) {
    if (CCount <= 0 || ColIndex + CCount <= 0) return;
    SetSelection(TGridRect{std::max(ColIndex, 0), FixedRows(), ColIndex + CCount - 1, RowCount() - 1});
    return;
  }
  for (int32_t c = ColIndex; c < ColIndex + CCount; ++c)
    if (c >= 0 && c < ColCount()) SetColSelect(c, true);
}

void TRevUvarorEvur::UnSelectCols(int32_t ColIndex, int32_t CCount) {
  if (!Priv->FMouseActions->DisjunctColSelect()) return;
  for (int32_t c = ColIndex; c < ColIndex + CCount; ++c)
    if (c >= 0 && c < ColCount()) SetColSelect(c, false);
}

// Bypasses SetRowSelect, so no handler is asked or told. The flag list keeps its length.
void TRevUvarorEvur::ClearRowSelect() {
  for (size_t r = 0; r < Priv->FRowSelect.size(); ++r) {
    if (Priv->FRowSelect[r]) TRevUvarorEvurSteps(*this).RepaintRowSelectEntry(static_cast<int32_t>(r));
    Priv->FRowSelect[r] = false;
  }
  Priv->FSelectedRows->Clear();
}

void TRevUvarorEvur::ClearColSelect() {
  for (size_t c = 0; c < Priv->FColSelect.size(); ++c) {
    if (Priv->FColSelect[c]) RepaintCol(static_cast<int32_t>(c));
    Priv->FColSelect[c] = false;
  }
  Priv->FSelectedCols->Clear();
}

// Copies the range selection into the flags. With Force, rows outside the range are unselected;
// without it they keep their flags. For a range of rows 3 to 5, a selected row 7 is cleared only
// with Force.
void TRevUvarorEvur::SyncRowSelect(bool Force) {
  const TGridRect sel = Selection();
  for (int32_t r = FixedRows(); r < RowCount(); ++r) {
    const bool inSelection = InRange(r, sel.Top, sel.Bottom);
    if (Force || inSelection) SetRowSelect(TRevUvarorEvurSteps(*this).RowSelectIndex(r), inSelection);
  }
  if (NumHiddenRows() > 0) Invalidate();
}

void TRevUvarorEvur::SyncColSelect(bool Force) {
  const TGridRect sel = Selection();
  for (int32_t c = FixedCols(); c < ColCount(); ++c) {
    const bool inSelection = InRange(c, sel.Left, sel.Right);
    if (Force || inSelection) SetColSelect(c, inSelection);
  }
}

int32_t TRevUvarorEvur::RowSelectCount() {
  if (Priv->FMouseActions->DisjunctRowSelect()) {
    // The flag list may be longer than the grid: with 10 flags and 8 rows, hidden ones included,
    // only the first 8 are counted.
    const size_t reach =
        std::min(static_cast<size_t>(std::max(RowCount() + NumHiddenRows(), 0)), Priv->FRowSelect.size());
    return static_cast<int32_t>(
        std::count(Priv->FRowSelect.begin(), Priv->FRowSelect.begin() + static_cast<ptrdiff_t>(reach), true));
  }
  const TGridRect sel = Selection();
  return std::abs(sel.Bottom - sel.Top) + 1;
}

int32_t TRevUvarorEvur::ColSelectCount() {
  if (Priv->FMouseActions->DisjunctColSelect())
    return static_cast<int32_t>(std::count(Priv->FColSelect.begin(), Priv->FColSelect.end(), true));
  const TGridRect sel = Selection();
  return sel.Right - sel.Left + 1;
}

int32_t TRevUvarorEvur::SelectedColCount() {
  if (Priv->FMouseActions->DisjunctColSelect()) return ColSelectCount();
  const TGridRect sel = Selection();
  // The selection holds displayed columns; merged areas are kept by real ones.
  const int32_t left = RealColIndex(sel.Left), right = RealColIndex(sel.Right);
  // A selection inside one merged cell counts the merged cell's columns.
  const int32_t firstSpan = IsMergedCell(left, sel.Top) ? CellSpan(left, sel.Top).x : 0;
  // A span counts the columns beyond the first: Left 2, Right 3 and a span of 2 reach past the
  // selection and give 3.
  if (IsMergedCell(left, sel.Top) && sel.Left + firstSpan > sel.Right) return firstSpan + 1;
  // A merged cell at the right end adds its span: Left 1, Right 4 and a span of 2 give 3 + 2 + 1 =
  // 6.
  if (IsMergedCell(right, sel.Top)) return std::abs(sel.Left - sel.Right) + CellSpan(right, sel.Top).x + 1;
  return std::abs(sel.Left - sel.Right) + 1;
}

int32_t TRevUvarorEvur::SelectedRowCount() {
  // Takes the length of the ordered list, where RowSelectCount counts flags.
  if (Priv->FMouseActions->DisjunctRowSelect()) return Priv->FSelectedRows->Count();
  const TGridRect sel = Selection();
  const int32_t left = RealColIndex(sel.Left);
  const int32_t firstSpan = IsMergedCell(left, sel.Top) ? CellSpan(left, sel.Top).y : 0;
  // The same reckoning as for columns, looking only at the selection's left column: Top and Bottom
  // 3 with a span of 1 give 2.
  if (IsMergedCell(left, sel.Top) && sel.Top + firstSpan > sel.Bottom) return firstSpan + 1;
  if (IsMergedCell(left, sel.Bottom)) return std::abs(sel.Top - sel.Bottom) + CellSpan(left, sel.Bottom).y + 1;
  return std::abs(sel.Top - sel.Bottom) + 1;
}

// In the disjunct mode Index follows the order of selection, and the result is in the flag list's
// numbering, possibly a real row. An Index outside the selection gives -1.
int32_t TRevUvarorEvur::SelectedRow(int32_t Index) {
  if (Priv->FMouseActions->DisjunctRowSelect())
    return Index >= 0 && Index < Priv->FSelectedRows->Count() ? Priv->FSelectedRows->Items(Index) : -1;
  const TGridRect sel = Selection();
  // Counts from the upper end whichever way the range was drawn: for 5..2, Index 1 gives row 3 and
  // Index 4 gives -1. The 64-bit sum keeps a huge Index from wrapping.
  const int64_t row = int64_t{std::min(sel.Top, sel.Bottom)} + Index;
  return Index >= 0 && row <= std::max(sel.Top, sel.Bottom) ? static_cast<int32_t>(row) : -1;
}
