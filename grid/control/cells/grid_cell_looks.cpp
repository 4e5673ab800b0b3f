// The looks of single cells, kept in the cells' properties: reading never
// creates a cell's properties (but for WordWraps), writing creates them and
// repaints the cell where it is displayed. Writing outside the stored cells
// does nothing.
#include "grid/control/core/grid_control.h"

namespace {

// Columns are checked against the total count, hidden ones included, but rows against the
// displayed count: ACol is a real column and ARow a displayed row.
bool InStorage(const TRevUvarorEvur& Grid, int32_t ACol, int32_t ARow) {
  return ACol >= 0 && ARow >= 0 && ACol < Grid.TotalColCount() && ARow < Grid.RowCount();
}

// Stores one look of a cell and repaints it; bulk colouring inside an update
// bracket repaints once at its end.
template <typename Store>
void StoreCellLook(TRevUvarorEvur& Grid, int32_t ACol, int32_t ARow, bool OutsideUpdatesOnly, Store store) {
  // The check comes before CellProperties, which would otherwise be asked to create properties for
  // a cell that is not stored.
  if (!InStorage(Grid, ACol, ARow)) return;
  store(*Grid.CellProperties(ACol, ARow));
  // With OutsideUpdatesOnly set, a write at an UpdateCount of 1 only stores, while the other looks
  // repaint even then. RepaintCell takes a displayed column, hence the conversion of the real
  // ACol.
  if (!OutsideUpdatesOnly || Grid.UpdateCount() == 0) Grid.RepaintCell(Grid.RealToDisplCol(ACol), ARow);
}

}  // namespace

// Asking HasCellProps first is what keeps reading from creating properties. The getters below
// follow the same pattern, each with its own answer for a cell without properties; here it is
// clNone.
TColor TRevUvarorEvur::Colors(int32_t ACol, int32_t ARow) {
  return HasCellProps(ACol, ARow) ? CellProperties(ACol, ARow)->BrushColor() : clNone;
}

// Passes true for OutsideUpdatesOnly, as SetFonts does, so colouring many cells inside an update
// bracket does not repaint them one by one.
void TRevUvarorEvur::SetColors(int32_t ACol, int32_t ARow, TColor Value) {
  StoreCellLook(*this, ACol, ARow, true, [Value](TCellProperties& p) { p.SetBrushColor(Value); });
}

TColor TRevUvarorEvur::ColorsTo(int32_t ACol, int32_t ARow) {
  return HasCellProps(ACol, ARow) ? CellProperties(ACol, ARow)->BrushColorTo() : clNone;
}

void TRevUvarorEvur::SetColorsTo(int32_t ACol, int32_t ARow, TColor Value) {
  StoreCellLook(*this, ACol, ARow, false, [Value](TCellProperties& p) { p.SetBrushColorTo(Value); });
}

// GradientVertical is the answer for a cell without properties, so it does not prove that a
// direction was ever set.
TCellGradientDirection TRevUvarorEvur::Gradients(int32_t ACol, int32_t ARow) {
  return HasCellProps(ACol, ARow) ? CellProperties(ACol, ARow)->GradientDirection() : GradientVertical;
}

void TRevUvarorEvur::SetGradients(int32_t ACol, int32_t ARow, TCellGradientDirection Value) {
  StoreCellLook(*this, ACol, ARow, false, [Value](TCellProperties& p) { p.SetGradientDirection(Value); });
}

TColor TRevUvarorEvur::GetFontColors(int32_t ACol, int32_t ARow) {
  return HasCellProps(ACol, ARow) ? CellProperties(ACol, ARow)->FontColor() : clNone;
}

void TRevUvarorEvur::SetFontColors(int32_t ACol, int32_t ARow, TColor Value) {
  StoreCellLook(*this, ACol, ARow, false, [Value](TCellProperties& p) { p.SetFontColor(Value); });
}

TFontStyles TRevUvarorEvur::GetFontStyles(int32_t ACol, int32_t ARow) {
  return HasCellProps(ACol, ARow) ? CellProperties(ACol, ARow)->FontStyle() : TFontStyles();
}

void TRevUvarorEvur::SetFontStyles(int32_t ACol, int32_t ARow, TFontStyles Value) {
  StoreCellLook(*this, ACol, ARow, false, [Value](TCellProperties& p) { p.SetFontStyle(Value); });
}

// A cell without properties gives 0, which is no usable size: the caller has to fall back on
// another font size.
int32_t TRevUvarorEvur::GetFontSizes(int32_t ACol, int32_t ARow) {
  return HasCellProps(ACol, ARow) ? CellProperties(ACol, ARow)->FontSize() : 0;
}

void TRevUvarorEvur::SetFontSizes(int32_t ACol, int32_t ARow, int32_t Value) {
  StoreCellLook(*this, ACol, ARow, false, [Value](TCellProperties& p) { p.SetFontSize(Value); });
}

String TRevUvarorEvur::GetFontNames(int32_t ACol, int32_t ARow) {
  return HasCellProps(ACol, ARow) ? CellProperties(ACol, ARow)->FontName() : String();
}

// The lambda holds Value by reference, which works because StoreCellLook runs it before returning;
// a deferred store would need a copy.
void TRevUvarorEvur::SetFontNames(int32_t ACol, int32_t ARow, const String& Value) {
  StoreCellLook(*this, ACol, ARow, false, [&Value](TCellProperties& p) { p.SetFontName(Value); });
}

// Copies name, size, style and colour into the cell's properties and does not keep the font, so
// later changes to Value do not reach the cell. All four go through one store and cause at most
// one repaint; a null font changes nothing.
void TRevUvarorEvur::SetFonts(int32_t ACol, int32_t ARow, TFont* Value) {
  if (!Value) return;
  StoreCellLook(*this, ACol, ARow, true, [Value](TCellProperties& p) {
    p.SetFontName(Value->Name());
    p.SetFontSize(Value->Size());
    p.SetFontStyle(Value->Style());
    p.SetFontColor(Value->Color());
  });
}

TAlignment TRevUvarorEvur::GetAlignments(int32_t ACol, int32_t ARow) {
  return HasCellProps(ACol, ARow) ? CellProperties(ACol, ARow)->Alignment() : taLeftJustify;
}

void TRevUvarorEvur::SetAlignments(int32_t ACol, int32_t ARow, TAlignment Value) {
  StoreCellLook(*this, ACol, ARow, false, [Value](TCellProperties& p) { p.SetAlignment(Value); });
}

// The short circuit keeps CellProperties from being called for a cell without properties, which is
// thus not read-only by itself.
bool TRevUvarorEvur::GetReadOnly(int32_t ACol, int32_t ARow) {
  return HasCellProps(ACol, ARow) && CellProperties(ACol, ARow)->ReadOnly();
}

void TRevUvarorEvur::SetReadOnly(int32_t ACol, int32_t ARow, bool Value) {
  StoreCellLook(*this, ACol, ARow, false, [Value](TCellProperties& p) { p.SetReadOnly(Value); });
}

// Word wrap is read through the properties themselves, which creates them.
bool TRevUvarorEvur::WordWraps(int32_t ACol, int32_t ARow) {
  // A cell outside storage answers with the grid's own WordWrap setting, and no properties are
  // made for it.
  if (!InStorage(*this, ACol, ARow)) return WordWrap();
  return CellProperties(ACol, ARow)->WordWrap();
}

void TRevUvarorEvur::SetWordWraps(int32_t ACol, int32_t ARow, bool Value) {
  StoreCellLook(*this, ACol, ARow, false, [Value](TCellProperties& p) { p.SetWordWrap(Value); });
}
