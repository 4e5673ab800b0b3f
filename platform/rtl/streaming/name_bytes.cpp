/*
 * Turns a name table into two sorted vectors, one for each direction, so that a look-up is a
 * binary search. The constructors settle duplicates as a front-to-back scan would, then call Sort,
 * whose order NameOf and ValueOf depend on.
 */
#include "platform/rtl/streaming/name_bytes.h"

#include <algorithm>

#include "platform/rtl/streaming/name_lookup.h"
#include "platform/rtl/streaming/value_bytes.h"

TNameBytes::TNameBytes(TEnumNames names) {
  for (size_t i = 0; i < names.size(); ++i) {
    std::string bytes = ShortStringBytes(names[i]);
    // The reader takes the first value whose name matches.
    size_t first = 0;
    while (!SameIdent(names[i], names[first])) ++first;
    FByValue.emplace_back(static_cast<int32_t>(i), bytes);
    // For names A, b, B the third entry gets value 1, because b matches B first when case is
    // ignored.
    FByName.emplace_back(std::move(bytes), static_cast<int32_t>(first));
  }
  Sort();
}

TNameBytes::TNameBytes(TIdentMap map) {
  for (const TIdentMapEntry& entry : map) {
    std::string bytes = ShortStringBytes(entry.Name);
    // Comparing pointers picks out the first entry with this value: of {5, A} and {5, B} only A
    // names 5, while both names read as 5.
    if (FindValueIdent(entry.Value, map) == entry.Name) FByValue.emplace_back(entry.Value, bytes);
    int32_t value = entry.Value;
    FindIdentValue(entry.Name, map, value);
    FByName.emplace_back(std::move(bytes), value);
  }
  Sort();
}

void TNameBytes::Sort() {
  const auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
  std::stable_sort(FByValue.begin(), FByValue.end(), byKey);
  std::stable_sort(FByName.begin(), FByName.end(), byKey);
}

const std::string* TNameBytes::NameOf(int64_t value) const {
  // The search compares in 64 bits, so a value outside the int32_t range is not found instead of
  // being truncated to a wrong match.
  const auto it = std::lower_bound(FByValue.begin(), FByValue.end(), value,
                                   [](const auto& entry, int64_t v) { return entry.first < v; });
  return it != FByValue.end() && it->first == value ? &it->second : nullptr;
}

std::optional<int32_t> TNameBytes::ValueOf(std::string_view name) const {
  // A place past the end skips the comparison with a remembered entry.
  size_t place = FByName.size();
  return ValueOf(name, place);
}

std::optional<int32_t> TNameBytes::ValueOf(std::string_view name, size_t& place) const {
  // Entries that hold the same bytes hold the same value.
  if (place < FByName.size() && FByName[place].first == name) return FByName[place].second;
  const auto it = std::lower_bound(FByName.begin(), FByName.end(), name,
                                   [](const auto& entry, std::string_view n) { return entry.first < n; });
  if (it == FByName.end() || it->first != name) return std::nullopt;
  // A failed look-up returns earlier and leaves place as it was.
  place = static_cast<size_t>(it - FByName.begin());
  return it->second;
}
