#pragma once
// A stable merge sort that stays within bounds even when the comparison is
// inconsistent (user comparisons of lists need not be a strict weak order).
#include <cstddef>
#include <utility>
#include <vector>

// Sorts items so that less(later, earlier) is false for neighbours.
template <typename T, typename Allocator, typename Less>
void MergeSort(std::vector<T, Allocator>& items, Less less) {
  const size_t count = items.size();
  std::vector<T, Allocator> buffer(count, items.get_allocator());
  for (size_t width = 1; width < count; width *= 2) {
    for (size_t left = 0; left < count; left += 2 * width) {
      const size_t middle = std::min(left + width, count);
      const size_t right = std::min(left + 2 * width, count);
      size_t i = left, j = middle, out = left;
      while (i < middle && j < right) buffer[out++] = less(items[j], items[i]) ? std::move(items[j++]) : std::move(items[i++]);
      while (i < middle) buffer[out++] = std::move(items[i++]);
      while (j < right) buffer[out++] = std::move(items[j++]);
    }
    items.swap(buffer);
  }
}
