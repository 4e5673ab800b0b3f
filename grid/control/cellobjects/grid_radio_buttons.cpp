// Radio buttons, of which a column's buttons form one group, and radio
// groups, a list of options shown in one cell.
#include <cassert>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/model/cell_graphic.h"
#include "grid/model/cell_properties.h"
#include "grid/options/control_look.h"
#include "platform/rtl/string_list.h"

// Adds the button with its own State and unchecks no other one in the column; keeping a single
// button checked is the work of ClickRadioCell or SetRadioButtonColumnIndex. ACol is a real
// column, so it is mapped to a display column for the repaint.
void TRevUvarorEvur::AddRadioButton(int32_t ACol, int32_t ARow, bool State) {
  TRevUvarorEvurSteps(*this).RequireStoredCell(ACol, ARow);
  TRevUvarorEvurSteps(*this).CreateClickGraphic(ACol, ARow, ctRadioButton)->SetCellBoolean(State);
  RepaintCell(RealToDisplCol(ACol), ARow);
}

void TRevUvarorEvur::RemoveRadioButton(int32_t ACol, int32_t ARow) {
  RemoveCellGraphicOfType(ACol, ARow, ctRadioButton);
}

// Asks the base cell of a merged area, so a covered cell answers for the button its base holds.
bool TRevUvarorEvur::HasRadioButton(int32_t ACol, int32_t ARow) {
  const TPoint base = BaseCell(ACol, ARow);
  return GetCellType(base.x, base.y) == ctRadioButton;
}

// Runs over display rows below the fixed ones, up to RowCount(); the buttons start unchecked.
void TRevUvarorEvur::AddRadioButtonColumn(int32_t ACol) {
  for (int32_t r = FixedRows(); r < RowCount(); ++r) AddRadioButton(ACol, r, false);
}

void TRevUvarorEvur::RemoveRadioButtonColumn(int32_t ACol) {
  for (int32_t r = FixedRows(); r < RowCount(); ++r) RemoveRadioButton(ACol, r);
}

bool TRevUvarorEvur::IsRadioButtonChecked(int32_t ACol, int32_t ARow) {
  const TPoint base = BaseCell(ACol, ARow);
  const TCellGraphic* graphic = GetCellGraphic(base.x, base.y);
  return graphic && graphic->CellType() == ctRadioButton && graphic->CellBoolean();
}

// The result tells whether the cell has a radio button, not whether its state changed: setting a
// checked button to true still answers true, without a repaint. Other buttons of the column are
// left as they are.
bool TRevUvarorEvur::SetRadioButtonState(int32_t ACol, int32_t ARow, bool State) {
  const TPoint base = BaseCell(ACol, ARow);
  TCellGraphic* graphic = GetCellGraphic(base.x, base.y);
  if (!graphic || graphic->CellType() != ctRadioButton) return false;
  if (graphic->CellBoolean() != State) {
    graphic->SetCellBoolean(State);
    RepaintCell(RealToDisplCol(ACol), ARow);
  }
  return true;
}

// Index is a display row of the grid, not a count from the first button: with one fixed row, Index
// 3 checks row 3, the third row below the header. An Index that matches no row, such as -1,
// unchecks the buttons it visits.
void TRevUvarorEvur::SetRadioButtonColumnIndex(int32_t ACol, int32_t Index) {
  for (int32_t r = FixedRows(); r < RowCount(); ++r) SetRadioButtonState(ACol, r, r == Index);
}

// Gives the topmost checked display row if several are checked, and -1 if none is.
int32_t TRevUvarorEvur::GetRadioButtonColumnIndex(int32_t ACol) {
  for (int32_t r = FixedRows(); r < RowCount(); ++r)
    if (IsRadioButtonChecked(ACol, r)) return r;
  return -1;
}

bool TRevUvarorEvur::ClickRadioCell(int32_t ACol, int32_t ARow, bool AskCanEdit) {
  TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  if (!graphic || graphic->CellType() != ctRadioButton) return false;
  if (AskCanEdit && !Priv->FControlLook->CheckAlwaysActive()) {
    bool canEdit = true;
    DoCanEditCell(ACol, ARow, canEdit);
    if (!canEdit) return false;
  }
  // A click cannot uncheck a radio button. The click still counts as handled, but the column is
  // not walked again.
  if (graphic->CellBoolean()) return true;
  graphic->SetCellBoolean(true);
  RepaintCell(RealToDisplCol(ACol), ARow);
  // The column is one group with its hidden rows too: a button checked in a
  // hidden row would show checked beside this one once shown again.
  const int32_t clicked = DisplToRealRow(ARow);
  // r is a real row here, unlike ARow, which is why the clicked row was mapped with DisplToRealRow
  // before the comparison.
  for (int32_t r = 0; r < TotalRowCount(); ++r) {
    if (r == clicked) continue;
    // The cell is reached through its real row because GetCellGraphic takes a display row, which a
    // hidden row lacks. A cell without an object or a graphic gives null in these casts and is
    // skipped below.
    const auto* props = dynamic_cast<TCellProperties*>(GetObjectOfRealRow(ACol, r));
    auto* other = props ? dynamic_cast<TCellGraphic*>(props->GraphicObject()) : nullptr;
    if (!other || other->CellType() != ctRadioButton || !other->CellBoolean()) continue;
    other->SetCellBoolean(false);
    if (!IsHiddenRow(r)) RepaintCell(RealToDisplCol(ACol), RealToDisplRow(r));
  }
  return true;
}

// A radio group reuses general fields of the graphic: the bitmap holds the option list, the angle
// the number of options at this moment, the boolean the direction and the index the chosen option.
// A null list counts as no options.
void TRevUvarorEvur::AddRadio(int32_t ACol, int32_t ARow, int32_t DirRadio, int32_t IdxRadio, TStrings* sl) {
  TCellGraphic* graphic = CreateCellGraphic(ACol, ARow);
  graphic->SetCellType(ctRadio);
  graphic->SetCellBitmap(sl);
  graphic->SetCellAngle(sl ? sl->Count() : 0);
  graphic->SetCellBoolean(DirRadio != 0);
  graphic->SetCellIndex(IdxRadio);
  RepaintCell(RealToDisplCol(ACol), ARow);
}

TStrings* TRevUvarorEvur::CreateRadio(int32_t ACol, int32_t ARow, int32_t DirRadio, int32_t IdxRadio) {
  auto* options = new TStringList;
  // This must come first, as it makes the graphic that the next line fetches and uses without a
  // null test. The list is attached afterwards, together with the created mark, and returned for
  // the caller to fill.
  AddRadio(ACol, ARow, DirRadio, IdxRadio, nullptr);
  TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  graphic->SetCellBitmap(options);
  graphic->SetCellCreated(true);
  return options;
}

bool TRevUvarorEvur::IsRadio(int32_t ACol, int32_t ARow) { return CellKindIn(ACol, ARow, {ctRadio}); }

// IdxRadio is written only on success; on false the caller's value stands.
bool TRevUvarorEvur::GetRadioIdx(int32_t ACol, int32_t ARow, int32_t& IdxRadio) {
  const TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  if (!graphic || graphic->CellType() != ctRadio) return false;
  IdxRadio = graphic->CellIndex();
  return true;
}

bool TRevUvarorEvur::SetRadioIdx(int32_t ACol, int32_t ARow, int32_t IdxRadio) {
  TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  if (!graphic || graphic->CellType() != ctRadio) return false;
  graphic->SetCellIndex(IdxRadio);
  // At -1 the current option is looked up from the cell's text (see NextRadioOption), so the text
  // is rewritten along with the index.
  if (IdxRadio == -1) SetCells(ACol, ARow, u"");
  RepaintCell(RealToDisplCol(ACol), ARow);
  return true;
}

// The IsRadio test has to stay ahead of the base cell's graphic, which is used without a null
// test. The result is also null if the group has no list.
TStrings* TRevUvarorEvur::GetRadioStrings(int32_t ACol, int32_t ARow) {
  if (!IsRadio(ACol, ARow)) return nullptr;
  const TPoint base = BaseCell(ACol, ARow);
  return dynamic_cast<TStrings*>(GetCellGraphic(base.x, base.y)->CellBitmap());
}

void TRevUvarorEvur::RemoveRadio(int32_t ACol, int32_t ARow) { RemoveCellGraphicOfType(ACol, ARow, ctRadio); }

bool TRevUvarorEvur::CycleRadioCell(int32_t ACol, int32_t ARow, bool AskCanEdit) {
  TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  if (!graphic || graphic->CellType() != ctRadio) return false;
  if (AskCanEdit && !Priv->FControlLook->RadioAlwaysActive()) {
    bool canEdit = true;
    DoCanEditCell(ACol, ARow, canEdit);
    if (!canEdit) return false;
  }
  auto* options = dynamic_cast<TStrings*>(graphic->CellBitmap());
  // With an empty list NextRadioOption would answer 0, an option that Strings could not supply.
  if (!options || options->Count() == 0) return false;
  // Worked out before anything is written, since both the index and the text feed it.
  const int32_t next = TRevUvarorEvurSteps(*this).NextRadioOption(*graphic, *options, ACol, ARow);
  // An index below -1 is left alone; CellVar and the cell's text take the new option in either
  // case.
  if (graphic->CellIndex() >= -1) graphic->SetCellIndex(next);
  graphic->SetCellVar(next);
  SetCells(ACol, ARow, options->Strings(next));
  return false;
}

// An index of 0 or more names the current option; otherwise the cell's text is looked up. With
// three options, index 2 gives 0; index -1 with the second option's text finds 1 and gives 2; a
// text not in the list finds -1 and gives 0.
int32_t TRevUvarorEvurSteps::NextRadioOption(const TCellGraphic& Graphic, const TStrings& Options, int32_t ACol,
                                             int32_t ARow) {
  const int32_t index = Graphic.CellIndex();
  const int32_t current = index >= 0 ? index : Options.IndexOf(G.Cells(ACol, ARow));
  // The last option (or an index past it) wraps round to the first.
  return current >= Options.Count() - 1 ? 0 : current + 1;
}

void TRevUvarorEvurSteps::ChooseRadioOption(TCellGraphic& Graphic, const TStrings& Options, int32_t ACol, int32_t ARow,
                                            int32_t Option) {
  // The caller must pass a valid option: the assert is gone in builds with NDEBUG, and Option then
  // reaches Strings unchecked.
  assert(Option >= 0 && Option < Options.Count());
  // The caption is the cell's text, kept by real column like every text;
  // the display column would write it into the neighbour a hidden column
  // shows in its place.
  if (Graphic.CellIndex() != -1)
    Graphic.SetCellIndex(Option);
  else
    G.SetCells(ACol, ARow, Options.Strings(Option));
  // Written back as read, so that the change notifications fire.
  G.SetCells(ACol, ARow, G.Cells(ACol, ARow));
  // The index is the cell's own: it is stored at the real column.
  G.SetRadioIdx(ACol, ARow, Option);
}
