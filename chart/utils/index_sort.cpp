#include "chart/utils/index_sort.h"

void SortIndexRange(int32_t StartIndex, int32_t EndIndex, const TSortCompare& Compare, const TSortSwap& Swap) {
  int32_t l = StartIndex, r = EndIndex;
  // The larger part is sorted in this loop, the smaller one by recursion, so
  // the depth stays logarithmic.
  while (l < r) {
    int32_t i = l, j = r, pivot = l + (r - l) / 2;
    do {
      while (Compare(i, pivot) < 0) ++i;
      while (Compare(pivot, j) < 0) --j;
      if (i < j) {
        Swap(i, j);
        if (i == pivot)
          pivot = j;
        else if (j == pivot)
          pivot = i;
      }
      if (i <= j) ++i, --j;
    } while (j > i);
    if (j - l < r - i) {
      if (l < j) SortIndexRange(l, j, Compare, Swap);
      l = i;
    } else {
      if (i < r) SortIndexRange(i, r, Compare, Swap);
      r = j;
    }
  }
}
