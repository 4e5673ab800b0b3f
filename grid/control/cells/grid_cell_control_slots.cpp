// Window controls placed on cells: the cell's properties name the control,
// the grid's control list keeps it with its cell (real row) so that it moves
// with its row; the grid becomes its parent and it covers the cell.
#include "grid/control/core/grid_control.h"
#include "grid/model/control_list.h"

TControl* TRevUvarorEvur::CellControls(int32_t ACol, int32_t ARow) {
  return HasCellProps(ACol, ARow) ? CellProperties(ACol, ARow)->Control() : nullptr;
}

void TRevUvarorEvur::SetCellControls(int32_t ACol, int32_t ARow, TControl* AControl) {
  if (ACol < 0 || ARow < 0 || ACol >= TotalColCount() || ARow >= RowCount()) return;
  const int32_t realRow = RealRowIndex(ARow);
  const int32_t entry = FControlList->ControlIndex(ACol, realRow);
  if (entry >= 0) FControlList->RemoveControl(entry);
  if (!AControl) {
    if (HasCellProps(ACol, ARow)) CellProperties(ACol, ARow)->SetControl(nullptr);
    return;
  }
  FControlList->AddControl(ACol, realRow, AControl);
  CellProperties(ACol, ARow)->SetControl(AControl);
  AControl->SetParent(this);
  const TRect cell = CellRect(RealToDisplCol(ACol), ARow);
  AControl->SetBounds(cell.Left - 1, cell.Top - 1, cell.Width() + 1, cell.Height() + 1);
}
