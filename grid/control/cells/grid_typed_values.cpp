// Cells read and written as integers, floating-point numbers, dates, times
// and in-text control values, and the print widths the print engine left.
#include <algorithm>
#include <cstdint>

#include "grid/control/cells/cell_number_text.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/core/grid_error.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/format.h"
#include "platform/rtl/number_format.h"
#include "rendering/markup/markup_controls.h"

namespace {

// Equals the array size in PrintColumnEntry's parameter, so the two must change together; valid
// columns are 0 to 511.
constexpr int32_t kPrintColumns = 512;

// Shared by PrintColWidth and PrintColOffset: the index is checked before the array is touched, so
// column 512 or a negative one throws.
int32_t PrintColumnEntry(const std::array<int32_t, 512>& entries, int32_t ACol) {
  if (ACol < 0 || ACol >= kPrintColumns) throw EDazGridError(u"Columns is not in valid range");
  return entries[ACol];
}

// Writing through Cells repaints the column of the real column's number; with
// columns hidden the cell shows elsewhere and is repainted there.
void StoreTypedText(TRevUvarorEvur& Grid, int32_t ACol, int32_t ARow, const String& Text) {
  Grid.SetCells(ACol, ARow, Text);
  // A larger total than ColCount means columns are hidden. With real column 1 hidden, real column
  // 3 shows at index 2, and that cell is repainted.
  if (Grid.TotalColCount() > Grid.ColCount()) Grid.RepaintCell(Grid.DisplColIndex(ACol), ARow);
}

}  // namespace

int32_t TRevUvarorEvur::Ints(int32_t ACol, int32_t ARow) { return ReadCellInt(Cells(ACol, ARow)); }

void TRevUvarorEvur::SetInts(int32_t ACol, int32_t ARow, int32_t Value) {
  StoreTypedText(*this, ACol, ARow, IntToStr(Value));
}

double TRevUvarorEvur::Floats(int32_t ACol, int32_t ARow) { return ReadCellFloat(Cells(ACol, ARow)); }

void TRevUvarorEvur::SetFloats(int32_t ACol, int32_t ARow, double Value) {
  // The cell keeps only the formatted text, so Floats reads back what the format left: under
  // "%.2f", 1.239 is stored as 1.24.
  StoreTypedText(*this, ACol, ARow, Format(Priv->FFloatFormat, {Value}));
}

// Going through AllCells lets this read a hidden row too; a negative index hands ReadCellInt an
// empty string.
int32_t TRevUvarorEvur::AllInts(int32_t ACol, int32_t ARow) { return ReadCellInt(AllCells(ACol, ARow)); }

// SetAllCells ignores negative indexes and, for a hidden row, extends the row's columns to ACol +
// 1 before storing.
void TRevUvarorEvur::SetAllInts(int32_t ACol, int32_t ARow, int32_t Value) { SetAllCells(ACol, ARow, IntToStr(Value)); }

double TRevUvarorEvur::AllFloats(int32_t ACol, int32_t ARow) { return ReadCellFloat(AllCells(ACol, ARow)); }

void TRevUvarorEvur::SetAllFloats(int32_t ACol, int32_t ARow, double Value) {
  SetAllCells(ACol, ARow, Format(Priv->FFloatFormat, {Value}));
}

TDateTime TRevUvarorEvur::Dates(int32_t ACol, int32_t ARow) { return StrToDate(Cells(ACol, ARow)); }

void TRevUvarorEvur::SetDates(int32_t ACol, int32_t ARow, TDateTime Value) {
  // The whole "or" is the condition: a date of zero or below empties the cell unless
  // FShowNullDates is set, in which case it is written as a date.
  StoreTypedText(*this, ACol, ARow, Value > 0 || Priv->FShowNullDates ? DateToStr(Value) : String());
}

TDateTime TRevUvarorEvur::Times(int32_t ACol, int32_t ARow) { return StrToTime(Cells(ACol, ARow)); }

void TRevUvarorEvur::SetTimes(int32_t ACol, int32_t ARow, TDateTime Value) {
  // Unlike SetDates there is no test for zero, because zero is midnight, a valid time.
  StoreTypedText(*this, ACol, ARow, TimeToStr(Value));
}

String TRevUvarorEvur::ControlValues(int32_t ACol, int32_t ARow, const String& ID) {
  String value;
  // The call's result is not tested; value starts empty, so that is what the caller gets when
  // nothing is put into it.
  GetMarkupControlValue(Cells(ACol, ARow), ID, value);
  return value;
}

void TRevUvarorEvur::SetControlValues(int32_t ACol, int32_t ARow, const String& ID, const String& Value) {
  String text = Cells(ACol, ARow);
  // The edit is made in a local copy, and the cell is rewritten and repainted only when
  // SetMarkupControlValue returns true.
  if (SetMarkupControlValue(text, ID, Value)) StoreTypedText(*this, ACol, ARow, text);
}

int32_t TRevUvarorEvur::PrintColWidth(int32_t ACol) const { return PrintColumnEntry(MaxWidths, ACol); }

int32_t TRevUvarorEvur::PrintColOffset(int32_t ACol) const { return PrintColumnEntry(Indents, ACol); }
