// How two rows compare when the grid sorts: the sort style of the column
// (given by DoGetFormat or detected from the texts at every comparison), the
// comparison of each style, the placing of blanks, ties passed on to the next
// columns or index entries, and ignored columns. During a sort the cells of
// its first column are read and converted once per row (TSortKeys).
#include <cstdint>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/sorting/sort_keys.h"
#include "grid/model/cell_graphic.h"
#include "grid/model/sort_index_list.h"
#include "grid/options/sort_settings.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/number_parse.h"
#include "platform/rtl/string_utils.h"
#include "rendering/text/date_text.h"
#include "rendering/text/number_kinds.h"

namespace {

template <typename T>
int32_t SignOf(T Value) {
  return Value < 0 ? -1 : (Value > 0 ? 1 : 0);
}

bool IsNumberKind(const String& Text) {
  const int32_t kind = DetectNumberKind(Text);
  return kind == nkInteger || kind == nkFloat || kind == nkExponent;
}

void RemoveFirst(String& Text, const String& Part) {
  if (Part.empty()) return;
  const size_t at = Text.find(Part);
  if (at != String::npos) Text.erase(at, Part.size());
}

// A numeric text of the sort's preparation: the first prefix and suffix
// removed, every thousand separator too for amounts, and the locale's
// decimal separator turned into ".".
String PrepareNumericText(String Text, const String& Prefix, const String& Suffix, bool Financial) {
  RemoveFirst(Text, Prefix);
  RemoveFirst(Text, Suffix);
  const TFormatSettings& settings = FormatSettings;
  if (Financial && settings.ThousandSeparator != 0) std::erase(Text, settings.ThousandSeparator);
  if (settings.DecimalSeparator != 0 && settings.DecimalSeparator != u'.') {
    const size_t at = Text.find(settings.DecimalSeparator);
    if (at != String::npos) Text[at] = u'.';
  }
  return Text;
}

// Reads a prepared numeric text: true when it reads as a whole. A text that
// does not still gives the number before its first unfitting character (0
// when not even that reads), the value it counts as against a number.
bool ReadSortNumber(const String& Text, double& Value) {
  long double value = 0;
  int code = 0;
  Val(Text, value, code);
  if (code == 0) {
    Value = static_cast<double>(value);
    return true;
  }
  Value = 0;
  if (code > 1) {
    Val(Text.substr(0, static_cast<size_t>(code - 1)), value, code);
    if (code == 0) Value = static_cast<double>(value);
  }
  return false;
}

double DateTimeValue(const String& Text, bool TimeOnly) {
  if (Text.empty()) return 0;
  TDateTime value = 0;
  const bool ok = TimeOnly ? TryStrToTime(Text, value) : TryStrToDateTime(Text, value);
  return ok ? static_cast<double>(value) : 0;
}

double FixedOrderDate(const String& Text, bool European) {
  try {
    return static_cast<double>(European ? ParseEuDate(Text) : ParseUsDate(Text));
  } catch (const EConvertError&) {
    return 0;
  }
}

// The separator sits after one or two leading characters, is not last, and
// has digits on both sides.
bool SeparatorAtDatePosition(const String& Text, char16_t Separator) {
  const size_t at = Text.find(Separator);
  if (at == String::npos || at < 1 || at > 2 || at + 1 >= Text.size()) return false;
  return IsNumberChar(Text[at - 1]) && IsNumberChar(Text[at + 1]);
}

bool SeparatorPositionFits(const String& Text, char16_t Separator) {
  const size_t at = Text.find(Separator);
  return at != String::npos && at >= 1 && at <= 2 && at + 1 < Text.size();
}

bool Contains(const String& Text, char16_t C) { return C != 0 && Text.find(C) != String::npos; }

}  // namespace

const String& TRevUvarorEvurSteps::SortText(TSortCell& Cell) {
  if (Cell.Text) return *Cell.Text;
  const bool display = Priv->FSortSettings->SortOnVirtualCells();
  auto read = [&] { return display ? G.GetCellEx(Cell.Col, Cell.Row) : G.GridCells(Cell.Col, Cell.Row); };
  if (TSortKeys::TCellKey* key = Priv->FSortKeys ? Priv->FSortKeys->Find(Cell.Col, Cell.Row) : nullptr) {
    String& kept = Priv->FSortKeys->Text(Cell.Row);
    if (!key->TextRead) {
      kept = read();
      key->TextRead = true;
    }
    Cell.Text = &kept;
  } else {
    Cell.Scratch = read();
    Cell.Text = &Cell.Scratch;
  }
  return *Cell.Text;
}

bool TRevUvarorEvurSteps::SortIsNumber(TSortCell& Cell) {
  TSortKeys::TCellKey* key = Priv->FSortKeys ? Priv->FSortKeys->Find(Cell.Col, Cell.Row) : nullptr;
  if (!key) return IsNumberKind(SortText(Cell));
  if (key->NumberKind < 0) key->NumberKind = static_cast<int8_t>(DetectNumberKind(SortText(Cell)));
  return key->NumberKind == nkInteger || key->NumberKind == nkFloat || key->NumberKind == nkExponent;
}

TCellType TRevUvarorEvurSteps::SortCellType(const TSortCell& Cell) {
  TSortKeys::TCellKey* key = Priv->FSortKeys ? Priv->FSortKeys->Find(Cell.Col, Cell.Row) : nullptr;
  if (!key) return G.GetCellType(Cell.Col, Cell.Row);
  if (key->CellType < 0) key->CellType = static_cast<int16_t>(G.GetCellType(Cell.Col, Cell.Row));
  return static_cast<TCellType>(key->CellType);
}

bool TRevUvarorEvurSteps::SortNumber(TSortCell& Cell, const String& Prefix, const String& Suffix, bool Financial,
                                     double& Value, bool& PreparedEmpty) {
  TSortKeys::TCellKey* key = Priv->FSortKeys ? Priv->FSortKeys->Find(Cell.Col, Cell.Row) : nullptr;
  if (key && !Priv->FSortKeys->KeepsPreparation(Prefix, Suffix, Financial)) key = nullptr;
  if (key && key->Numeric != 0) {
    Value = key->Value;
    PreparedEmpty = key->PreparedEmpty;
    return key->Numeric == 1;
  }
  const String prepared = PrepareNumericText(SortText(Cell), Prefix, Suffix, Financial);
  PreparedEmpty = prepared.empty();
  // A text that does not read counts as 0 when its cell shows nothing.
  bool ok = ReadSortNumber(prepared, Value);
  if (!ok && G.GetCellEx(Cell.Col, Cell.Row).empty()) {
    Value = 0;
    ok = true;
  }
  if (key) {
    key->Value = Value;
    key->PreparedEmpty = PreparedEmpty;
    key->Numeric = ok ? 1 : 2;
  }
  return ok;
}

TSortStyle TRevUvarorEvurSteps::DetectSortStyle(TSortCell& Cell1, TSortCell& Cell2, TSortStyle Text) {
  switch (SortCellType(Cell1)) {
    case ctCheckBox:
    case ctDataCheckBox:
    case ctVirtCheckBox:
    case ctRowCheckBox: return ssCheckBox;
    default: break;
  }
  if (SortIsNumber(Cell1)) return ssNumeric;
  const String& s1 = SortText(Cell1);
  const char16_t dateSep = FormatSettings.DateSeparator;
  const char16_t timeSep = FormatSettings.TimeSeparator;
  if (SeparatorPositionFits(s1, dateSep)) {
    if (SeparatorAtDatePosition(s1, dateSep) && Contains(SortText(Cell2), dateSep))
      return Contains(s1, timeSep) ? ssDateTime : ssDate;
    return Text;
  }
  if (SeparatorAtDatePosition(s1, timeSep) && Contains(SortText(Cell2), timeSep)) return ssTime;
  return Text;
}

int32_t TRevUvarorEvurSteps::CompareByStyle(TSortStyle Style, TSortCell& Cell1, TSortCell& Cell2, const String& Prefix,
                                            const String& Suffix, bool& Empty1, bool& Empty2) {
  if (Style == ssNumeric || Style == ssFinancial) {
    const bool financial = Style == ssFinancial;
    double v1 = 0, v2 = 0;
    const bool ok1 = SortNumber(Cell1, Prefix, Suffix, financial, v1, Empty1);
    const bool ok2 = SortNumber(Cell2, Prefix, Suffix, financial, v2, Empty2);
    // Two texts that are no numbers are equal; one of them against a number
    // counts as the number it starts with.
    if (!ok1 && !ok2) return 0;
    return SignOf(v1 - v2);
  }
  const String& s1 = SortText(Cell1);
  const String& s2 = SortText(Cell2);
  Empty1 = s1.empty();
  Empty2 = s2.empty();
  const int32_t ACol = Cell1.Col, ARow1 = Cell1.Row, ARow2 = Cell2.Row;
  switch (Style) {
    case ssDate:
    case ssDateTime: return SignOf(DateTimeValue(s1, false) - DateTimeValue(s2, false));
    case ssTime: return SignOf(DateTimeValue(s1, true) - DateTimeValue(s2, true));
    case ssShortDateEU:
    case ssShortDateUS: {
      const bool european = Style == ssShortDateEU;
      return SignOf(FixedOrderDate(s1, european) - FixedOrderDate(s2, european));
    }
    case ssAlphaNoCase: return SignOf(CompareText(s1, s2));
    case ssAnsiAlphaCase: return SignOf(AnsiCompareStr(s1, s2));
    case ssAnsiAlphaNoCase: return SignOf(AnsiCompareText(s1, s2));
    case ssHTML: {
      // Mark-up compares what the cells show, whichever texts the other
      // styles read.
      const String plain1 = G.StrippedCells(ACol, ARow1), plain2 = G.StrippedCells(ACol, ARow2);
      Empty1 = plain1.empty();
      Empty2 = plain2.empty();
      return SignOf(CompareStr(plain1, plain2));
    }
    case ssImages: return SignOf(G.CellImageKey(ACol, ARow1) - G.CellImageKey(ACol, ARow2));
    case ssCheckBox: {
      bool c1 = false, c2 = false;
      G.GetCheckBoxState(ACol, G.DisplToRealRow(ARow1), c1);
      G.GetCheckBoxState(ACol, G.DisplToRealRow(ARow2), c2);
      return static_cast<int32_t>(c1) - static_cast<int32_t>(c2);
    }
    case ssCustom: {
      int32_t res = 0;
      if (G.OnCustomCompare) G.OnCustomCompare(&G, s1, s2, res);
      return SignOf(res);
    }
    case ssRaw: {
      int32_t res = 0;
      if (G.OnRawCompare) G.OnRawCompare(&G, ACol, ARow1, ARow2, res);
      return SignOf(res);
    }
    default: return SignOf(CompareStr(s1, s2));
  }
}

int32_t TRevUvarorEvur::CompareCells(int32_t ACol, int32_t ARow1, int32_t ARow2, bool Descending) {
  ++Priv->FCompares;
  const TSortSettings& settings = *Priv->FSortSettings;
  const TSortStyle textStyle = settings.IgnoreCase() ? ssAlphaNoCase : ssAlphabetic;
  TSortStyle style = settings.AutoFormat() ? ssAutomatic : textStyle;
  String prefix, suffix;
  DoGetFormat(ACol, style, prefix, suffix);
  TSortCell cell1{ACol, ARow1, nullptr, {}}, cell2{ACol, ARow2, nullptr, {}};
  if (style == ssAutomatic) style = TRevUvarorEvurSteps(*this).DetectSortStyle(cell1, cell2, textStyle);
  if (style == ssAlphaNumeric || style == ssAlphaNumericNoCase) {
    if (TRevUvarorEvurSteps(*this).SortIsNumber(cell1) && TRevUvarorEvurSteps(*this).SortIsNumber(cell2))
      style = ssNumeric;
    else
      style = style == ssAlphaNumeric ? ssAlphabetic : ssAlphaNoCase;
  }
  bool empty1 = false, empty2 = false;
  const int32_t result = TRevUvarorEvurSteps(*this).CompareByStyle(style, cell1, cell2, prefix, suffix, empty1, empty2);
  if (!settings.IgnoreBlanks() || empty1 == empty2) return result;
  // A blank lands at BlankPos whatever the direction.
  const int32_t firstBlank = settings.BlankPos() == blLast ? 1 : -1;
  const int32_t ascending = empty1 ? firstBlank : -firstBlank;
  return Descending ? -ascending : ascending;
}

int32_t TRevUvarorEvur::CompareRows(int32_t ACol, int32_t ARow1, int32_t ARow2) {
  const bool descending = Priv->FSortSettings->Direction() == sdDescending;
  const int32_t last = Priv->FSortSettings->Full() ? TotalColCount() - 1 : ACol;
  // Ties go on to the next columns up to the last; a column at or past the
  // last is compared alone (also at the end of the integer range).
  for (int32_t c = ACol;; ++c) {
    const int32_t result = Priv->FIgnoreColumns->HasValue(c) ? 0 : CompareCells(c, ARow1, ARow2, descending);
    if (result != 0 || c >= last) return result;
  }
}

int32_t TRevUvarorEvur::CompareRowsIndexed(int32_t Index, int32_t ARow1, int32_t ARow2) {
  const TSortIndexList& indexes = *Priv->FSortIndexList;
  for (int32_t i = Index; i < indexes.Count(); ++i) {
    const int32_t entry = indexes.Items(i);
    const int32_t column = entry & 0x7FFFFFFF;
    const bool descending = entry < 0;
    const int32_t result = Priv->FIgnoreColumns->HasValue(column) ? 0 : CompareCells(column, ARow1, ARow2, descending);
    if (result != 0 || !Priv->FSortSettings->Full()) return descending ? -result : result;
  }
  return 0;
}
