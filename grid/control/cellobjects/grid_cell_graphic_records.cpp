// The cell graphic records of the grid: finding, making and removing them,
// and the kind a cell reports. The grid owns every record it made until it
// removes it or is freed; the shared row check box is only ever lent out.
#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/model/cell_graphic.h"
#include "grid/model/int_list.h"
#include "grid/options/control_look.h"
#include "grid/options/mouse_actions.h"

namespace {

bool IsSharedKind(TCellType kind) { return kind == ctVirtCheckBox || kind == ctRowCheckBox; }

}  // namespace

bool TRevUvarorEvur::RowCheckSelected(int32_t ARow) const { return Priv->FSelectedRows->HasValue(ARow); }

void TRevUvarorEvur::SetRowCheckSelected(int32_t ARow, bool Value) {
  if (ARow < 0 || Value == RowCheckSelected(ARow)) return;
  TRevUvarorEvurSteps(*this).StoreRowSelectFlag(ARow, Value);
  RepaintCell(0, RealToDisplRow(ARow));
}

bool TRevUvarorEvur::CellKindIn(int32_t ACol, int32_t ARow, std::initializer_list<TCellType> Kinds) {
  if (ACol < 0 || ARow < 0) return false;
  const TPoint base = BaseCell(ACol, ARow);
  // The kind as the grid reports it, so that a grid reporting its own kinds
  // is asked the same way everywhere.
  return std::find(Kinds.begin(), Kinds.end(), GetCellType(base.x, base.y)) != Kinds.end();
}

TCellType TRevUvarorEvur::GetCellType(int32_t ACol, int32_t ARow) {
  if (ACol < 0 || ARow < 0) return ctEmpty;
  if (ACol == 0 && Priv->FMouseActions->HotmailRowSelect()) return ctRowCheckBox;
  const TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  return graphic ? graphic->CellType() : ctEmpty;
}

TCellGraphic* TRevUvarorEvur::GetCellGraphic(int32_t ACol, int32_t ARow) {
  if (ACol < 0 || ARow < 0) return nullptr;
  if (ACol != 0 || !Priv->FMouseActions->HotmailRowSelect())
    return dynamic_cast<TCellGraphic*>(GraphicObjects(ACol, ARow));
  TCellGraphic* shared = Priv->FRowCheckGraphic.get();
  shared->SetCellType(ctRowCheckBox);
  shared->SetCellTransparent(Priv->FControlLook->ControlStyle() == gridlook::csFlat);
  if (ARow == 0) {
    const int32_t selected = Priv->FSelectedRows->Count();
    const bool all = selected >= RowCount() - FixedRows();
    shared->SetCellBoolean(all);
    shared->SetCellAngle(selected > 0 && !all ? 1 : 0);
  } else {
    shared->SetCellBoolean(RowCheckSelected(DisplToRealRow(ARow)));
    shared->SetCellAngle(0);
  }
  return shared;
}

TCellGraphic* TRevUvarorEvur::CreateCellGraphic(int32_t ACol, int32_t ARow) {
  if (TCellGraphic* old = dynamic_cast<TCellGraphic*>(GraphicObjects(ACol, ARow))) {
    SetGraphicObjects(ACol, ARow, nullptr);
    if (!IsSharedKind(old->CellType())) Priv->FCellGraphics.erase(old);
  }
  auto graphic = std::make_unique<TCellGraphic>();
  TCellGraphic* made = graphic.get();
  Priv->FCellGraphics.emplace(made, std::move(graphic));
  SetGraphicObjects(ACol, ARow, made);
  if (Priv->FNumHidden > 0) {
    const int32_t displayCol = RealToDisplCol(ACol);
    if (displayCol != ACol) RepaintCell(displayCol, ARow);
  }
  return made;
}

bool TRevUvarorEvur::RemoveCellGraphic(int32_t ACol, int32_t ARow) {
  auto* graphic = dynamic_cast<TCellGraphic*>(GraphicObjects(ACol, ARow));
  if (!graphic) return false;
  SetGraphicObjects(ACol, ARow, nullptr);
  if (!IsSharedKind(graphic->CellType())) Priv->FCellGraphics.erase(graphic);
  if (!Priv->FDestroying) RepaintCell(RealToDisplCol(ACol), ARow);
  return true;
}

bool TRevUvarorEvur::RemoveCellGraphicOfType(int32_t ACol, int32_t ARow, TCellType CellType) {
  const auto* graphic = dynamic_cast<TCellGraphic*>(GraphicObjects(ACol, ARow));
  if (!graphic || graphic->CellType() != CellType) return false;
  return RemoveCellGraphic(ACol, ARow);
}
