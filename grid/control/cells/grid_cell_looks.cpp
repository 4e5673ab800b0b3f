// The looks of single cells and of whole rows, kept in the cells' properties.
#include "grid/control/core/grid_control.h"

namespace {

bool InStorage(const TRevUvarorEvur& Grid, int32_t ACol, int32_t ARow) {
  return ACol >= 0 && ARow >= 0 && ACol < Grid.TotalColCount() && ARow < Grid.RowCount();
}

}  // namespace

// Reading a colour never creates the cell's properties; writing one outside
// the stored cells does nothing.
TColor TRevUvarorEvur::Colors(int32_t ACol, int32_t ARow) {
  return HasCellProps(ACol, ARow) ? CellProperties(ACol, ARow)->BrushColor() : clNone;
}

void TRevUvarorEvur::SetColors(int32_t ACol, int32_t ARow, TColor Value) {
  if (!InStorage(*this, ACol, ARow)) return;
  CellProperties(ACol, ARow)->SetBrushColor(Value);
  // Bulk colouring inside an update bracket repaints once at its end.
  if (UpdateCount() == 0) RepaintCell(RealToDisplCol(ACol), ARow);
}

TColor TRevUvarorEvur::ColorsTo(int32_t ACol, int32_t ARow) {
  return HasCellProps(ACol, ARow) ? CellProperties(ACol, ARow)->BrushColorTo() : clNone;
}

void TRevUvarorEvur::SetColorsTo(int32_t ACol, int32_t ARow, TColor Value) {
  if (!InStorage(*this, ACol, ARow)) return;
  CellProperties(ACol, ARow)->SetBrushColorTo(Value);
  RepaintCell(RealToDisplCol(ACol), ARow);
}

void TRevUvarorEvur::SetRowColor(int32_t ARow, TColor Value) {
  for (int32_t c = FixedCols(); c < ColCount(); ++c) SetColors(c, ARow, Value);
}

void TRevUvarorEvur::SetRowColorTo(int32_t ARow, TColor Value) {
  for (int32_t c = FixedCols(); c < ColCount(); ++c) SetColorsTo(c, ARow, Value);
}

void TRevUvarorEvur::SetRowFontColor(int32_t ARow, TColor Value) {
  for (int32_t c = FixedCols(); c < ColCount(); ++c) SetFontColors(c, ARow, Value);
}

TColor TRevUvarorEvur::GetFontColors(int32_t ACol, int32_t ARow) {
  return HasCellProps(ACol, ARow) ? CellProperties(ACol, ARow)->FontColor() : Font()->Color();
}

void TRevUvarorEvur::SetFontColors(int32_t ACol, int32_t ARow, TColor Value) {
  CellProperties(ACol, ARow)->SetFontColor(Value);
  RepaintCell(ACol, ARow);
}

TFontStyles TRevUvarorEvur::GetFontStyles(int32_t ACol, int32_t ARow) {
  return HasCellProps(ACol, ARow) ? CellProperties(ACol, ARow)->FontStyle() : TFontStyles();
}

void TRevUvarorEvur::SetFontStyles(int32_t ACol, int32_t ARow, TFontStyles Value) {
  CellProperties(ACol, ARow)->SetFontStyle(Value);
  RepaintCell(ACol, ARow);
}

void TRevUvarorEvur::SetFontNames(int32_t ACol, int32_t ARow, const String& Value) {
  CellProperties(ACol, ARow)->SetFontName(Value);
  RepaintCell(ACol, ARow);
}

void TRevUvarorEvur::SetFontSizes(int32_t ACol, int32_t ARow, int32_t Value) {
  CellProperties(ACol, ARow)->SetFontSize(Value);
  RepaintCell(ACol, ARow);
}

void TRevUvarorEvur::SetAlignments(int32_t ACol, int32_t ARow, TAlignment Value) {
  CellProperties(ACol, ARow)->SetAlignment(Value);
  RepaintCell(ACol, ARow);
}

bool TRevUvarorEvur::GetReadOnly(int32_t ACol, int32_t ARow) {
  return HasCellProps(ACol, ARow) && CellProperties(ACol, ARow)->ReadOnly();
}

void TRevUvarorEvur::SetReadOnly(int32_t ACol, int32_t ARow, bool Value) {
  CellProperties(ACol, ARow)->SetReadOnly(Value);
  RepaintCell(ACol, ARow);
}
