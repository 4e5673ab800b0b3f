// What every text export writes for a cell and how every text import stores
// one, the display text with the float format, and the export range.
#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/exchange/cell_plain_text.h"
#include "grid/model/cell_graphic.h"
#include "platform/rtl/format.h"
#include "platform/rtl/number_parse.h"
#include "platform/rtl/string_utils.h"
#include "rendering/markup/markup_text.h"
#include "rendering/text/number_kinds.h"
#include "rendering/text/text_kind.h"

namespace {

// The cell text read as a number the way typed numbers are read: separators
// of the locale, signs and symbols as NormalizeNumberText takes them.
bool ReadCellNumber(const String& text, bool asInteger, long double& value) {
  const String canonical = NormalizeNumberText(text);
  if (asInteger) {
    int64_t integer = 0;
    if (!TryStrToInt64(canonical, integer)) return false;
    value = static_cast<long double>(integer);
    return true;
  }
  TFormatSettings settings;
  settings.DecimalSeparator = u'.';
  settings.ThousandSeparator = u',';
  return TryStrToFloat(canonical, value, settings);
}

}  // namespace

String TRevUvarorEvur::GetFormattedCell(int32_t ACol, int32_t ARow) {
  String text = Cells(ACol, ARow);
  if (!OnGetFloatFormat) return text;
  const int32_t kind = DetectNumberKind(text);
  if (kind != nkInteger && kind != nkFloat && kind != nkExponent) return text;
  bool isFloat = true;
  String format = Priv->FFloatFormat;
  OnGetFloatFormat(this, ACol, ARow, isFloat, format);
  if (!isFloat || format.empty()) return text;
  // A format with "d" takes the cell's integer value, any other its
  // floating-point value; a text or format that does not fit stays as it is.
  const bool integerFormat = format.find(u'd') != String::npos;
  long double value = 0;
  if (!ReadCellNumber(text, integerFormat, value)) return text;
  try {
    if (integerFormat) return Format(format, {static_cast<long long>(value)});
    return Format(format, {value});
  } catch (const Exception&) {
    return text;
  }
}

void TRevUvarorEvur::GetCellSaveText(int32_t ACol, int32_t ARow, String& Value) {
  Value = SaveVirtCells ? GetFormattedCell(ACol, ARow) : GridCells(ACol, ARow);
  if (Value.empty()) {
    // An empty check-box cell exports its state, which is kept by real row; a
    // grayed box counts as unchecked.
    const TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
    const TCellType kind = graphic ? graphic->CellType() : ctEmpty;
    const int32_t realRow = DisplToRealRow(ARow);
    bool checked = false;
    TCheckBoxState state = cbUnchecked;
    if (kind == ctCheckBox && GetCheckBoxState(ACol, realRow, checked)) {
      checked ? DoGetCheckTrue(ACol, ARow, Value) : DoGetCheckFalse(ACol, ARow, Value);
    } else if (kind == ctTriStateCheckBox && GetCheckBoxState(ACol, realRow, state)) {
      state == cbChecked ? DoGetCheckTrue(ACol, ARow, Value) : DoGetCheckFalse(ACol, ARow, Value);
    }
  }
  switch (DetectTextKind(Value, true)) {
    case tkMarkup:
      if (!SaveWithHTML) Value = MarkupToPlainText(Value);
      break;
    case tkRichText:
      if (SaveWithRTF) {
        Value.erase(std::remove_if(Value.begin(), Value.end(), [](char16_t c) { return c == 13 || c == 10; }),
                    Value.end());
      } else {
        Value = RichTextToPlain(Value);
      }
      break;
    default: break;
  }
  if (OnSaveCell) OnSaveCell(this, ACol, ARow, Value);
}

void TRevUvarorEvur::SetCellLoadText(int32_t ACol, int32_t ARow, const String& Value) {
  if (!OnLoadCell) {
    SetStoredCellText(ACol, ARow, Value);
    return;
  }
  String text = Value;
  OnLoadCell(this, ACol, ARow, text);
  SetStoredCellText(ACol, ARow, text);
}
