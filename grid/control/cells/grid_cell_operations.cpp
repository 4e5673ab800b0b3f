// The grid's mechanical operations on cells, rows and columns: the current
// cell, used cells, and the plain row and column moves that the full
// insertion and removal build on.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/navigation.h"
#include "platform/graphics/canvas.h"
#include "platform/rtl/number_format.h"

// Small operations the grid offers on its current cell, its used range, its editing option and its
// version number. The current-cell methods share one path: the displayed column becomes a real
// one, BaseCell maps that to the base of a merged area, and the text is read or written there.
// Columns therefore come in two numberings here, displayed and real, and each call has to be given
// the one it expects.
void TRevUvarorEvur::IncRowCount() { SetRowCount(RowCount() + 1); }

bool TRevUvarorEvur::IsDesigning() { return ComponentState().Contains(csDesigning); }

void TRevUvarorEvur::MouseActionsInvalidate(TObject* /*Sender*/) { Invalidate(); }

void TRevUvarorEvur::ClearEditingOption() {
  TGridOptions options = Options();
  options.Exclude(goEditing);
  SetOptions(options);
}

void TRevUvarorEvurSteps::IncludeEditingOption() {
  TGridOptions options = G.Options();
  options.Include(goEditing);
  G.SetOptions(options);
}

void TRevUvarorEvur::MoveToFirstRow() { SetRow(FixedRows()); }

bool TRevUvarorEvur::AllowFMTClipboard() { return Priv->FNavigation->AllowFmtClipboard(); }

TCustomImageList* TRevUvarorEvur::CellImageList() { return Priv->FGridImages; }

uint32_t TRevUvarorEvur::GetVersionNr() { return 0x06000402; }

String TRevUvarorEvur::Version() {
  // One byte per part, highest first: 0x06000402 gives 6.0.4.2.
  const uint32_t nr = GetVersionNr();
  return IntToStr(nr >> 24) + u"." + IntToStr((nr >> 16) & 0xFF) + u"." + IntToStr((nr >> 8) & 0xFF) + u"." +
         IntToStr(nr & 0xFF);
}

String TRevUvarorEvur::GetVersionString() { return Version() + u" Feb, 2012"; }

void TRevUvarorEvur::SetEditValue(int32_t ACol, int32_t ARow, const String& Value) {
  // ACol is a real column: the editor's text goes by the displayed column, the stored text by ACol
  // itself.
  SetEditText(DisplColIndex(ACol), ARow, Value);
  SetGridCells(ACol, ARow, Value);
}

// The current cell (real column, row) stands for the base cell of its merge.
String TRevUvarorEvur::GetCurrentCell() {
  const TPoint base = BaseCell(RealCol(), Row());
  return GridCells(base.x, base.y);
}

void TRevUvarorEvur::SetCurrentCell(const String& AValue) {
  const TPoint base = BaseCell(RealCol(), Row());
  SetCellEx(base.x, base.y, AValue);
}

String TRevUvarorEvur::GetCurrentDisplCell() {
  const TPoint base = BaseCell(RealCol(), Row());
  return GetCellEx(base.x, base.y);
}

void TRevUvarorEvur::SetCurrentEditCell(const String& AValue) {
  const TPoint base = BaseCell(RealCol(), Row());
  // A cell that is its own base can use Col() as it is; any other base is a real column and must
  // be converted back for SetEditText.
  if (base.x == RealCol() && base.y == Row())
    SetEditText(Col(), Row(), AValue);
  else
    SetEditText(RealToDisplCol(base.x), base.y, AValue);
}

String TRevUvarorEvur::EvaluateCell(int32_t ACol, int32_t ARow) { return GetCellEx(ACol, ARow); }

TGridRect TRevUvarorEvur::GetUsedCells() {
  TGridRect used{-1, -1, -1, -1};
  for (int32_t r = 0; r < RowCount(); ++r)
    for (int32_t c = 0; c < ColCount(); ++c) {
      if (Cells(RealColIndex(c), r).empty()) continue;
      // The first filled cell sets all four bounds, since a minimum taken against -1 would stay
      // -1. Texts at columns 2 and 1 of rows 1 and 3 give {1, 1, 2, 3}, in displayed columns.
      if (used.Left < 0) used = {c, r, c, r};
      used.Left = std::min(used.Left, c);
      used.Right = std::max(used.Right, c);
      used.Top = std::min(used.Top, r);
      used.Bottom = std::max(used.Bottom, r);
    }
  // With no text at all the result equals that of a grid where only cell 0,0 is filled.
  return used.Left < 0 ? TGridRect{0, 0, 0, 0} : used;
}

// An ACol of -1 recalculates every column.
void TRevUvarorEvur::CalcFooter(int32_t ACol) { CalcFloatingFooter(ACol); }
