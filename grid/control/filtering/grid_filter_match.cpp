// Whether a row passes the Filter conditions: each condition tests one text
// of the row and joins the result of those before it by its operation; a
// condition that cannot be evaluated counts as not matching.
#include <exception>
#include <utility>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/filtering/prepared_filter_conditions.h"
#include "grid/model/wide_text.h"
#include "grid/options/filter.h"
#include "platform/rtl/string_utils.h"
#include "rendering/markup/markup_text.h"
#include "rendering/text/filter_expression.h"

namespace {

// Removes blanks and control characters from both ends without a copy.
void TrimInPlace(String& value) {
  size_t end = value.size();
  while (end > 0 && value[end - 1] <= u' ') --end;
  value.erase(end);
  size_t start = 0;
  while (start < value.size() && value[start] <= u' ') ++start;
  value.erase(0, start);
}

// The prefix and suffix of a condition are not part of the tested value.
void StripAffixes(const TFilterData& Condition, String& value) {
  const String& prefix = Condition.Prefix();
  if (!prefix.empty() && value.starts_with(prefix)) value.erase(0, prefix.size());
  const String& suffix = Condition.Suffix();
  if (!suffix.empty()) {
    const size_t at = value.find(suffix);
    if (at != String::npos && at + suffix.size() == value.size()) value.erase(at);
  }
}

// A packed text is unpacked before its end is trimmed: its last character
// can be a byte that looks like a blank.
void CleanFilterValue(String& value) {
  size_t start = 0;
  while (start < value.size() && value[start] <= u' ') ++start;
  if (value.compare(start, 2, u"|\\") == 0) value = UnpackWideText(value.substr(start));
  TrimInPlace(value);
}

}  // namespace

String TRevUvarorEvurSteps::FilterValue(const TFilterData& Condition, int32_t ARow) {
  const int32_t col = Condition.Column();
  String value;
  switch (Condition.Data()) {
    case fcVirtual: value = G.GetCellEx(col, ARow); break;
    case fcNormal: value = G.GridCells(col, ARow); break;
    case fcStripHTML: value = MarkupToPlainText(G.GetCellEx(col, ARow)); break;
    case fcCalculated: value = G.EvaluateCell(col, ARow); break;
    case fcRow:
      // Every real column: a hidden column shortens ColCount, not the row.
      for (int32_t c = 0; c < G.TotalColCount(); ++c) value += G.GridCells(c, ARow) + u"\r\n";
      break;
  }
  CleanFilterValue(value);
  return value;
}

bool TRevUvarorEvurSteps::ConditionMatches(const TFilterData& Condition, int32_t Index, int32_t ARow) {
  if (Condition.Data() != fcRow && Condition.Condition().empty()) return true;
  const TPreparedFilterConditions* pass = Priv->FPreparedFilter;
  const TFilterExpression* prepared = pass ? pass->Find(Index, Condition) : nullptr;
  // A prepared condition tests the row in the pass's buffers; its plain
  // text is read straight from the cell table, as GridCells reads it, and
  // its displayed text into the same buffer.
  String unprepared;
  String& value = prepared ? pass->ValueBuffer() : unprepared;
  if (prepared && Condition.Data() == fcNormal) {
    value.clear();
    G.CellStore().AppendText(Condition.Column(), ARow, value);
    CleanFilterValue(value);
  } else if (prepared && Condition.Data() == fcVirtual) {
    G.ReadCellEx(Condition.Column(), ARow, value);
    CleanFilterValue(value);
  } else {
    value = FilterValue(Condition, ARow);
  }
  if (Condition.Data() == fcRow) return UpperCase(value).find(UpperCase(Condition.Condition())) != String::npos;
  try {
    StripAffixes(Condition, value);
    return prepared ? prepared->Matches(value, pass->CaseBuffer())
                    : MatchesFilterExpression(Condition.Condition(), value, Condition.CaseSensitive());
  } catch (const std::exception&) {
    return false;
  }
}

bool TRevUvarorEvur::RowMatchesFilter(int32_t ARow) {
  bool result = true;
  for (int32_t i = 0; i < Priv->FFilter->Count(); ++i) {
    const TFilterData& condition = *Priv->FFilter->Items(i);
    // Cells outside the grid have no text to test; an empty condition
    // holds whatever its column.
    const bool always = condition.Data() != fcRow && condition.Condition().empty();
    const bool match =
        always || ((condition.Data() == fcRow || (condition.Column() >= 0 && condition.Column() < TotalColCount())) &&
                   TRevUvarorEvurSteps(*this).ConditionMatches(condition, i, ARow));
    switch (condition.Operation()) {
      case foSHORT: result = match; break;
      case foNONE: result = match; break;
      case foAND: result = result && match; break;
      case foXOR: result = result != match; break;
      case foOR: result = result || match; break;
    }
    if (condition.Operation() == foSHORT && !match) break;
  }
  if (OnCustomFilter) OnCustomFilter(this, ARow, result);
  return result;
}
