/*
 * Prepares the expressions of a filter once and hands them out by condition index;
 * ConditionMatches falls back to reading the condition itself wherever Find answers nullptr.
 */
#include "grid/control/filtering/prepared_filter_conditions.h"

#include <exception>

#include "grid/options/filter.h"

TPreparedFilterConditions::TPreparedFilterConditions(const TFilter& filter, const TPreparedFilterConditions*& slot)
    : FSlot(slot), FFormer(slot) {
  FEntries.reserve(static_cast<size_t>(filter.Count()));
  for (int32_t i = 0; i < filter.Count(); ++i) {
    const TFilterData& condition = *filter.Items(i);
    // The entry is added before any skip, so entry i belongs to condition i even when it stays
    // empty.
    FEntries.emplace_back();
    // Row conditions are plain texts, and an empty condition matches every row.
    if (condition.Data() == fcRow || condition.Condition().empty()) continue;
    try {
      FEntries.back().emplace(TEntry{condition.Condition(), condition.CaseSensitive(),
                                     TFilterExpression(condition.Condition(), condition.CaseSensitive())});
    } catch (const std::exception&) {
      // Left unprepared: each row then reads the condition itself and meets the failure there.
    }
  }
  // Set last: an exception thrown while the entries are built leaves the slot untouched.
  FSlot = this;
}

// Passes sharing a slot must end newest first, or the slot would be left pointing at one already
// gone.
TPreparedFilterConditions::~TPreparedFilterConditions() { FSlot = FFormer; }

const TFilterExpression* TPreparedFilterConditions::Find(int32_t index, const TFilterData& condition) const {
  if (index < 0 || static_cast<size_t>(index) >= FEntries.size() || !FEntries[static_cast<size_t>(index)])
    return nullptr;
  const TEntry& entry = *FEntries[static_cast<size_t>(index)];
  if (entry.CaseSensitive != condition.CaseSensitive() || entry.Source != condition.Condition()) return nullptr;
  return &entry.Expression;
}
