/*
 * Clamps counts to 32 bits and stores per-class results in vectors that grow on writing, while
 * reads leave them unchanged.
 */
#include "app/Species.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "app/ListError.h"

int32_t SaturatedCount(int64_t count) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(count, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t TResults::ReadEntry(const std::vector<int32_t>& entries, int32_t index) {
  // A negative index becomes a huge size_t, so it also reads as 0.
  return static_cast<size_t>(index) < entries.size() ? entries[static_cast<size_t>(index)] : 0;
}

void TResults::WriteEntry(std::vector<int32_t>& entries, int32_t index, int32_t value) {
  // Checked before the cast: for -1, position + 1 would wrap to 0 and skip the resize.
  if (index < 0) RaiseListIndexError(index);
  const size_t position = static_cast<size_t>(index);
  if (entries.size() < position + 1) entries.resize(position + 1, 0);
  entries[position] = value;
}

TCycleresults::TCycleresults(String aCycleunit, int32_t aCyclevalue, std::unique_ptr<TResults> aResults)
    : FCycleunit(std::move(aCycleunit)), FCyclevalue(aCyclevalue), FResults(std::move(aResults)) {}
