/*
 * Keeps the longest unit found so far that is a suffix of the text, in one pass over the list.
 */
#include "controls/editbutton/text_and_unit.h"

std::optional<TTextAndUnitSplit> SplitTextAndUnit(const String& text, const TStrings& Units) {
  String best;
  for (int32_t i = 0; i < Units.Count(); ++i) {
    String unit = Units.Strings(i);
    // The strict comparison keeps the first of equally long units, and the size check keeps the
    // subtraction below from wrapping.
    if (unit.empty() || unit.size() > text.size() || unit.size() <= best.size()) continue;
    if (text.compare(text.size() - unit.size(), unit.size(), unit) == 0) best = unit;
  }
  if (best.empty()) return std::nullopt;
  return TTextAndUnitSplit{text.substr(0, text.size() - best.size()), best};
}
