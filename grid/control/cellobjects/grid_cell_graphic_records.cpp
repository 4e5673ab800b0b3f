// The cell graphic records of the grid: finding, making and removing them,
// and the kind a cell reports. The grid owns every record it made until it
// removes it or is freed; the shared row check box is only ever lent out. A
// check box stored in the cell's properties becomes a record of its own the
// first time its graphic is asked for.
#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/model/cell_graphic.h"
#include "grid/model/cell_properties.h"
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
  // A stored box answers without becoming a graphic record.
  if (const TCellProperties* props = PropsAt(ACol, ARow); props && props->StoredCheckBox().Present())
    return props->StoredCheckBox().Kind;
  const TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  return graphic ? graphic->CellType() : ctEmpty;
}

TCellGraphic* TRevUvarorEvur::GetCellGraphic(int32_t ACol, int32_t ARow) {
  if (ACol < 0 || ARow < 0) return nullptr;
  if (ACol != 0 || !Priv->FMouseActions->HotmailRowSelect())
    return TRevUvarorEvurSteps(*this).GraphicOfRecord(PropsAt(ACol, ARow));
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

TCellGraphic* TRevUvarorEvurSteps::GraphicOfRecord(TCellProperties* Props) {
  if (!Props) return nullptr;
  const TStoredCheckBox box = Props->StoredCheckBox();
  if (!box.Present()) return dynamic_cast<TCellGraphic*>(Props->GraphicObject());
  auto graphic = std::make_unique<TCellGraphic>();
  TCellGraphic* made = graphic.get();
  SetUpClickGraphic(*made, box.Kind, box.VAlignment);
  if (box.Kind == ctTriStateCheckBox)
    made->SetCellCheckBoxState(static_cast<TCheckBoxState>(box.State));
  else
    made->SetCellBoolean(box.State != 0);
  Priv->FCellGraphics.emplace(made, std::move(graphic));
  Props->SetGraphicObject(made);
  return made;
}

void TRevUvarorEvurSteps::ForgetCellGraphic(const TCellGraphic* Graphic) {
  // However a node goes (removed as a node, with its row or column, or with
  // another object put in its place), the grid has one node less.
  if (Graphic->CellType() == ctNode) Priv->FNumNodes = std::max(Priv->FNumNodes - 1, 0);
  Priv->FCellGraphics.erase(Graphic);
}

void TRevUvarorEvurSteps::ReplaceCellGraphic(int32_t ACol, int32_t ARow, TCellGraphic* Graphic) {
  if (TCellGraphic* old = dynamic_cast<TCellGraphic*>(G.GraphicObjects(ACol, ARow))) {
    G.SetGraphicObjects(ACol, ARow, nullptr);
    if (!IsSharedKind(old->CellType())) ForgetCellGraphic(old);
  }
  G.SetGraphicObjects(ACol, ARow, Graphic);
  if (Priv->FNumHidden > 0) {
    const int32_t displayCol = G.RealToDisplCol(ACol);
    if (displayCol != ACol) G.RepaintCell(displayCol, ARow);
  }
}

TCellGraphic* TRevUvarorEvur::CreateCellGraphic(int32_t ACol, int32_t ARow) {
  auto graphic = std::make_unique<TCellGraphic>();
  TCellGraphic* made = graphic.get();
  Priv->FCellGraphics.emplace(made, std::move(graphic));
  TRevUvarorEvurSteps(*this).ReplaceCellGraphic(ACol, ARow, made);
  return made;
}

bool TRevUvarorEvur::RemoveCellGraphic(int32_t ACol, int32_t ARow) {
  const TCellProperties* props = PropsAt(ACol, ARow);
  auto* graphic = props ? dynamic_cast<TCellGraphic*>(props->GraphicObject()) : nullptr;
  if (!graphic && !(props && props->StoredCheckBox().Present())) return false;
  SetGraphicObjects(ACol, ARow, nullptr);
  if (graphic && !IsSharedKind(graphic->CellType())) TRevUvarorEvurSteps(*this).ForgetCellGraphic(graphic);
  if (!Priv->FDestroying) RepaintCell(RealToDisplCol(ACol), ARow);
  return true;
}

bool TRevUvarorEvur::RemoveCellGraphicOfType(int32_t ACol, int32_t ARow, TCellType CellType) {
  const TCellProperties* props = PropsAt(ACol, ARow);
  const auto* graphic = props ? dynamic_cast<const TCellGraphic*>(props->GraphicObject()) : nullptr;
  const bool stored = props && props->StoredCheckBox().Present();
  if (!graphic && !stored) return false;
  if ((stored ? props->StoredCheckBox().Kind : graphic->CellType()) != CellType) return false;
  return RemoveCellGraphic(ACol, ARow);
}
