#pragma once
// A quick sort over positions of the caller's data: the caller compares and
// exchanges its own items (value lists sort several lists in step with it).
#include <cstdint>
#include <functional>

// Negative when the item at position A belongs before the item at position B.
using TSortCompare = std::function<int32_t(int32_t A, int32_t B)>;
// Exchanges the items at two positions.
using TSortSwap = std::function<void(int32_t A, int32_t B)>;

// Sorts positions StartIndex to EndIndex. The pivot is followed by position
// through the exchanges, so Compare always sees the pivot item where it is.
void SortIndexRange(int32_t StartIndex, int32_t EndIndex, const TSortCompare& Compare, const TSortSwap& Swap);
