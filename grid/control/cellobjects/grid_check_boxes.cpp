// Check boxes: adding and removing them, reading and setting their state.
// A box keeps its state in the record (plain and tri-state boxes), in the
// cell's text (data and virtual boxes) or in the row selection (row boxes).
// A new box is stored in the cell's properties and stays there, also while
// its state is read and set here, until something asks for its graphic.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/core/grid_error.h"
#include "grid/model/cell_graphic.h"
#include "grid/model/cell_properties.h"
#include "grid/options/mouse_actions.h"

namespace {

TCellVAlign CheckVAlignOf(TVAlignment alignment) {
  return alignment == vtaCenter ? vaCenter : alignment == vtaBottom ? vaBottom : vaTop;
}

// The first row a check box column reaches: the fixed rows too with CheckAllCheck.
int32_t FirstCheckRow(const TRevUvarorEvur& Grid, const TRevUvarorEvurPrivate& P) {
  return P.FMouseActions->CheckAllCheck() ? 0 : Grid.FixedRows();
}

// A check box as the state functions read and set it: the cell's graphic
// record, or the box stored in the cell's properties, which stays stored.
class TBoxOfCell {
 public:
  TBoxOfCell() = default;
  explicit TBoxOfCell(TCellGraphic* Graphic) : FGraphic(Graphic) {}
  explicit TBoxOfCell(TCellProperties* Stored) : FStored(Stored) {}
  // The row check box of column 0, whose state is the row's selection flag.
  static TBoxOfCell RowBox() {
    TBoxOfCell box;
    box.FRowBox = true;
    return box;
  }

  explicit operator bool() const { return FGraphic || FStored || FRowBox; }
  TCellType Kind() const { return FRowBox ? ctRowCheckBox : FStored ? Box().Kind : FGraphic->CellType(); }
  bool Checked() const { return FStored ? Box().State != 0 : FGraphic->CellBoolean(); }
  void SetChecked(bool Value) {
    if (FStored)
      SetState(Value ? 1 : 0);
    else
      FGraphic->SetCellBoolean(Value);
  }
  TCheckBoxState TriState() const {
    return FStored ? static_cast<TCheckBoxState>(Box().State) : FGraphic->CellCheckBoxState();
  }
  void SetTriState(TCheckBoxState Value) {
    if (FStored)
      SetState(static_cast<uint8_t>(Value));
    else
      FGraphic->SetCellCheckBoxState(Value);
  }

 private:
  const TStoredCheckBox& Box() const { return FStored->StoredCheckBox(); }
  void SetState(uint8_t Value) {
    TStoredCheckBox box = Box();
    box.State = Value;
    FStored->SetStoredCheckBox(box);
  }

  TCellGraphic* FGraphic = nullptr;
  TCellProperties* FStored = nullptr;
  bool FRowBox = false;
};

// The check box of a real row, hidden or shown: in column 0 the row check
// box while the grid shows those (every row has one, as GetCellType says),
// else the box the row's cell holds. A cell without properties has the box
// the grid's graphic shows where the row is displayed; a hidden row is
// displayed nowhere, and no other row's cell answers for it.
TBoxOfCell BoxOfRealRow(TRevUvarorEvur& Grid, int32_t ACol, int32_t ARow) {
  if (ACol < 0 || ARow < 0) return {};
  if (ACol == 0 && Grid.MouseActions()->HotmailRowSelect()) return TBoxOfCell::RowBox();
  if (auto* props = dynamic_cast<TCellProperties*>(Grid.GetObjectOfRealRow(ACol, ARow))) {
    if (props->StoredCheckBox().Present()) return TBoxOfCell(props);
    return TBoxOfCell(dynamic_cast<TCellGraphic*>(props->GraphicObject()));
  }
  if (Grid.IsHiddenRow(ARow)) return {};
  return TBoxOfCell(Grid.GetCellGraphic(ACol, Grid.RealToDisplRow(ARow)));
}

}  // namespace

// The row is a displayed row: rows past the displayed ones have no cells to
// hold an object, even while hidden rows make the grid longer.
void TRevUvarorEvurSteps::RequireStoredCell(int32_t ACol, int32_t ARow) {
  if (ACol < 0 || ARow < 0 || ACol >= G.TotalColCount() || ARow >= G.RowCount()) throw EDazGridError(u"Invalid cell");
}

void TRevUvarorEvurSteps::SetUpClickGraphic(TCellGraphic& Graphic, TCellType Kind, TVAlignment GridVAlignment) {
  Graphic.SetCellType(Kind);
  Graphic.SetCellTransparent(true);
  Graphic.SetCellHAlign(haBeforeText);
  Graphic.SetCellVAlign(CheckVAlignOf(GridVAlignment));
}

TCellGraphic* TRevUvarorEvurSteps::CreateClickGraphic(int32_t ACol, int32_t ARow, TCellType Kind) {
  TCellGraphic* graphic = G.CreateCellGraphic(ACol, ARow);
  SetUpClickGraphic(*graphic, Kind, Priv->FVAlignment);
  return graphic;
}

// Attaching an object writes a blank into a cell whose stored text is empty
// and the empty text back, so that the text keeps its place while the cell
// gains its properties. A cell that has them already and holds no graphic
// takes the box straight into them: the two writes would change nothing.
// Attaching stays as it is for the hidden last row, whose writes update the
// footer.
void TRevUvarorEvurSteps::StoreCheckBox(int32_t ACol, int32_t ARow, const TStoredCheckBox& Box) {
  TCellProperties* props = G.PropsAt(ACol, ARow);
  if (!props || props->GraphicObject() || (G.HideLastRow() && ARow == G.RowCount() - 1)) {
    ReplaceCellGraphic(ACol, ARow, nullptr);
    // The cell has its properties now; only a grid being freed makes none.
    props = G.PropsAt(ACol, ARow);
  }
  if (props) props->SetStoredCheckBox(Box);
}

void TRevUvarorEvur::AddCheckBox(int32_t ACol, int32_t ARow, bool State, bool Data) {
  TRevUvarorEvurSteps(*this).RequireStoredCell(ACol, ARow);
  TRevUvarorEvurSteps(*this).StoreCheckBox(
      ACol, ARow, {Data ? ctDataCheckBox : ctCheckBox, static_cast<uint8_t>(State ? 1 : 0), Priv->FVAlignment});
  if (Data) {
    const String text = Cells(ACol, ARow);
    if (text != Priv->FCheckTrue && text != Priv->FCheckFalse)
      SetCells(ACol, ARow, State ? Priv->FCheckTrue : Priv->FCheckFalse);
  }
  RepaintCell(RealToDisplCol(ACol), ARow);
}

void TRevUvarorEvur::AddCheckBox(int32_t ACol, int32_t ARow, TCheckBoxState State) {
  TRevUvarorEvurSteps(*this).RequireStoredCell(ACol, ARow);
  TRevUvarorEvurSteps(*this).StoreCheckBox(ACol, ARow,
                                           {ctTriStateCheckBox, static_cast<uint8_t>(State), Priv->FVAlignment});
  RepaintCell(RealToDisplCol(ACol), ARow);
}

void TRevUvarorEvur::RemoveCheckBox(int32_t ACol, int32_t ARow) {
  const TCellType kind = GetCellType(ACol, ARow);
  if (kind == ctCheckBox || kind == ctDataCheckBox || kind == ctTriStateCheckBox) RemoveCellGraphic(ACol, ARow);
}

void TRevUvarorEvur::AddCheckBoxColumn(int32_t ACol, bool DefaultState, bool DataCheckBox) {
  for (int32_t r = FirstCheckRow(*this, *Priv); r < RowCount(); ++r) {
    const TCellType rowKind = GetCellType(0, r);
    if (rowKind == ctSummary) continue;
    if (rowKind == ctNode)
      AddCheckBox(ACol, r, cbUnchecked);
    else
      AddCheckBox(ACol, r, DefaultState, DataCheckBox);
  }
}

void TRevUvarorEvur::AddTriStateCheckBoxColumn(int32_t ACol, TCheckBoxState State) {
  for (int32_t r = FirstCheckRow(*this, *Priv); r < RowCount(); ++r) AddCheckBox(ACol, r, State);
}

void TRevUvarorEvur::RemoveCheckBoxColumn(int32_t ACol) {
  for (int32_t r = FirstCheckRow(*this, *Priv); r < RowCount(); ++r)
    if (HasCheckBox(ACol, r)) RemoveCheckBox(ACol, r);
}

bool TRevUvarorEvur::HasCheckBox(int32_t ACol, int32_t ARow) {
  return CellKindIn(ACol, ARow, {ctCheckBox, ctDataCheckBox, ctVirtCheckBox, ctRowCheckBox, ctTriStateCheckBox});
}

bool TRevUvarorEvur::IsClickCell(int32_t ACol, int32_t ARow) {
  return CellKindIn(ACol, ARow,
                    {ctCheckBox, ctDataCheckBox, ctRadio, ctButton, ctVirtCheckBox, ctRowCheckBox, ctRadioButton,
                     ctTriStateCheckBox});
}

bool TRevUvarorEvur::HasDataCheckBox(int32_t ACol, int32_t ARow) {
  return CellKindIn(ACol, ARow, {ctDataCheckBox, ctVirtCheckBox, ctRowCheckBox});
}

bool TRevUvarorEvur::CellHoldsCheckValue(int32_t ACol, int32_t ARow) {
  return CellKindIn(ACol, ARow, {ctDataCheckBox, ctDataImage, ctVirtCheckBox, ctRowCheckBox});
}

bool TRevUvarorEvur::GetCheckBoxState(int32_t ACol, int32_t ARow, bool& State) {
  const TBoxOfCell box = BoxOfRealRow(*this, ACol, ARow);
  if (!box) return false;
  switch (box.Kind()) {
    case ctCheckBox: State = box.Checked(); return true;
    case ctDataCheckBox:
    case ctVirtCheckBox: {
      String checkTrue;
      DoGetCheckTrue(ACol, ARow, checkTrue);
      State = AllCells(ACol, ARow) == checkTrue;
      return true;
    }
    case ctRowCheckBox:
      if (ACol != 0) return false;
      State = RowCheckSelected(ARow);
      return true;
    case ctTriStateCheckBox: State = box.TriState() == cbChecked; return true;
    default: return false;
  }
}

bool TRevUvarorEvur::GetCheckBoxState(int32_t ACol, int32_t ARow, TCheckBoxState& State) {
  const TBoxOfCell box = BoxOfRealRow(*this, ACol, ARow);
  if (box && box.Kind() == ctTriStateCheckBox) {
    State = box.TriState();
    return true;
  }
  bool checked = false;
  if (!GetCheckBoxState(ACol, ARow, checked)) return false;
  State = BoolToCheckBoxState(checked);
  return true;
}

bool TRevUvarorEvur::IsChecked(int32_t ACol, int32_t ARow) {
  bool state = false;
  return GetCheckBoxState(ACol, ARow, state) && state;
}

bool TRevUvarorEvur::SetCheckBoxState(int32_t ACol, int32_t ARow, bool State) {
  TBoxOfCell box = BoxOfRealRow(*this, ACol, ARow);
  if (!box) return false;
  switch (box.Kind()) {
    case ctCheckBox:
      box.SetChecked(State);
      RepaintCell(RealToDisplCol(ACol), RealToDisplRow(ARow));
      return true;
    case ctDataCheckBox:
    case ctVirtCheckBox: {
      String text;
      State ? DoGetCheckTrue(ACol, ARow, text) : DoGetCheckFalse(ACol, ARow, text);
      SetAllCells(ACol, ARow, text);
      return true;
    }
    case ctRowCheckBox:
      if (ACol != 0) return false;
      SetRowCheckSelected(ARow, State);
      return true;
    default: return false;
  }
}

bool TRevUvarorEvur::SetCheckBoxState(int32_t ACol, int32_t ARow, TCheckBoxState State) {
  TBoxOfCell box = BoxOfRealRow(*this, ACol, ARow);
  if (!box || box.Kind() != ctTriStateCheckBox) return false;
  box.SetTriState(State);
  RepaintCell(RealToDisplCol(ACol), RealToDisplRow(ARow));
  return true;
}

bool TRevUvarorEvur::SetCheckState(int32_t ACol, int32_t ARow, bool State) {
  const int32_t realRow = DisplToRealRow(ARow);
  TBoxOfCell box = BoxOfRealRow(*this, ACol, realRow);
  if (!box) return false;
  switch (box.Kind()) {
    case ctCheckBox:
      if (box.Checked() == State) return true;
      box.SetChecked(State);
      DoCheckBoxChange(ACol, ARow, State);
      RepaintCell(RealToDisplCol(ACol), ARow);
      return true;
    case ctDataCheckBox:
    case ctVirtCheckBox: {
      String checkTrue, checkFalse;
      DoGetCheckTrue(ACol, ARow, checkTrue);
      DoGetCheckFalse(ACol, ARow, checkFalse);
      const bool was = Cells(ACol, ARow) == checkTrue;
      SetCells(ACol, ARow, State ? checkTrue : checkFalse);
      if (was != State) DoCheckBoxChange(ACol, ARow, State);
      return true;
    }
    case ctRowCheckBox:
      if (ACol != 0) return false;
      if (RowCheckSelected(realRow) == State) return true;
      SetRowCheckSelected(realRow, State);
      DoCheckBoxChange(ACol, ARow, State);
      return true;
    default: return false;
  }
}

void TRevUvarorEvur::CheckAll(int32_t ACol) {
  for (int32_t r = FixedRows(); r < RowCount(); ++r) SetCheckState(ACol, r, true);
  if (Priv->FNumHidden > 0) InvalidateCol(RealToDisplCol(ACol));
}

void TRevUvarorEvur::UnCheckAll(int32_t ACol) {
  for (int32_t r = FixedRows(); r < RowCount(); ++r) SetCheckState(ACol, r, false);
}
