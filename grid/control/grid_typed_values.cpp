// Cells read and written as integers, floating-point numbers, dates, times
// and in-text control values, and the print widths the print engine left.
#include "grid/control/grid_control.h"
#include "grid/control/grid_error.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/format.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/number_parse.h"
#include "platform/rtl/string_utils.h"
#include "rendering/markup/markup_controls.h"
#include "rendering/text/number_kinds.h"

namespace {

// An optional sign followed by decimal digits only ("$FF" and "1e3" are no
// cell integers).
bool IsDecimalIntegerText(const String& s) {
  // Skips one leading sign; an empty text or a sign alone then has no digits left and is refused.
  size_t i = (!s.empty() && (s[0] == u'-' || s[0] == u'+')) ? 1 : 0;
  if (i == s.size()) return false;
  for (; i < s.size(); ++i)
    if (s[i] < u'0' || s[i] > u'9') return false;
  return true;
}

constexpr int32_t kPrintColumns = 512;

int32_t PrintColumnEntry(const std::array<int32_t, 512>& entries, int32_t ACol) {
  // Checked before indexing, so only columns 0 to 511 reach the array.
  if (ACol < 0 || ACol >= kPrintColumns) throw EDazGridError(u"Columns is not in valid range");
  return entries[ACol];
}

}  // namespace

int32_t TRevUvarorEvur::Ints(int32_t ACol, int32_t ARow) {
  const String s = Trim(Cells(ACol, ARow));
  // A blank cell and a lone minus, as left by a number just begun, read as 0 rather than fail.
  if (s.empty() || s == u"-") return 0;
  int32_t value = 0;
  // Both tests are needed: the first refuses forms such as "$FF" that TryStrToInt accepts, the
  // second refuses digits that overflow, such as 3000000000.
  if (!IsDecimalIntegerText(s) || !TryStrToInt(s, value)) throw EDazGridError(u"Cell does not contain integer value");
  return value;
}

void TRevUvarorEvur::SetInts(int32_t ACol, int32_t ARow, int32_t Value) {
  SetCellEx(ACol, ARow, IntToStr(Value));
  // With hidden columns the real index ACol can differ from the displayed one, so the cell is
  // repainted at its displayed place.
  if (TotalColCount() > ColCount()) RepaintCell(DisplColIndex(ACol), ARow);
}

double TRevUvarorEvur::Floats(int32_t ACol, int32_t ARow) {
  const String s = NormalizeNumberText(Cells(ACol, ARow));
  if (s.empty() || s == u"-") return 0;
  long double value = 0;
  int code = 0;
  Val(s, value, code);
  // Val sets code to the position of the first character it cannot read, and to 0 when the whole
  // text is a number.
  if (code != 0) throw EDazGridError(u"Cell does not contain a float value");
  return static_cast<double>(value);
}

void TRevUvarorEvur::SetFloats(int32_t ACol, int32_t ARow, double Value) {
  // The cell keeps only the formatted text, so Floats reads back no more digits than FFloatFormat
  // wrote.
  SetCellEx(ACol, ARow, Format(FFloatFormat, {Value}));
}

// Unlike Ints, has no blank check: an empty cell's text goes to StrToDate as it is.
TDateTime TRevUvarorEvur::Dates(int32_t ACol, int32_t ARow) { return StrToDate(Cells(ACol, ARow)); }

void TRevUvarorEvur::SetDates(int32_t ACol, int32_t ARow, TDateTime Value) {
  // A zero or negative date is written as an empty cell unless FShowNullDates is set.
  SetCellEx(ACol, ARow, Value > 0 || FShowNullDates ? DateToStr(Value) : String());
}

TDateTime TRevUvarorEvur::Times(int32_t ACol, int32_t ARow) { return StrToTime(Cells(ACol, ARow)); }

void TRevUvarorEvur::SetTimes(int32_t ACol, int32_t ARow, TDateTime Value) { SetCellEx(ACol, ARow, TimeToStr(Value)); }

String TRevUvarorEvur::ControlValues(int32_t ACol, int32_t ARow, const String& ID) {
  String value;
  GetMarkupControlValue(Cells(ACol, ARow), ID, value);
  return value;
}

void TRevUvarorEvur::SetControlValues(int32_t ACol, int32_t ARow, const String& ID, const String& Value) {
  String text = Cells(ACol, ARow);
  // The cell is written only when the call reports success, so a failed one causes no cell change.
  if (SetMarkupControlValue(text, ID, Value)) SetCellEx(ACol, ARow, text);
}

int32_t TRevUvarorEvur::PrintColWidth(int32_t ACol) const { return PrintColumnEntry(MaxWidths, ACol); }

int32_t TRevUvarorEvur::PrintColOffset(int32_t ACol) const { return PrintColumnEntry(Indents, ACol); }
