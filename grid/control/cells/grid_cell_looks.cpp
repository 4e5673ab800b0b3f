// The looks of single cells and of whole rows, kept in the cells' properties.
#include "grid/control/core/grid_control.h"

TColor TRevUvarorEvur::Colors(int32_t ACol, int32_t ARow) {
  return HasCellProps(ACol, ARow) ? CellProperties(ACol, ARow)->BrushColor() : clNone;
}

void TRevUvarorEvur::SetColors(int32_t ACol, int32_t ARow, TColor Value) {
  CellProperties(ACol, ARow)->SetBrushColor(Value);
}

void TRevUvarorEvur::SetRowColor(int32_t ARow, TColor Value) {
  for (int32_t c = FixedCols(); c < ColCount(); ++c) SetColors(c, ARow, Value);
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
