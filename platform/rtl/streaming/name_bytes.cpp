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
    FByName.emplace_back(std::move(bytes), static_cast<int32_t>(first));
  }
  Index();
}

TNameBytes::TNameBytes(TIdentMap map) {
  for (const TIdentMapEntry& entry : map) {
    std::string bytes = ShortStringBytes(entry.Name);
    if (FindValueIdent(entry.Value, map) == entry.Name) FByValue.emplace_back(entry.Value, bytes);
    int32_t value = entry.Value;
    FindIdentValue(entry.Name, map, value);
    FByName.emplace_back(std::move(bytes), value);
  }
  Index();
}

void TNameBytes::Index() {
  std::stable_sort(FByValue.begin(), FByValue.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  size_t places = 8;
  while (places < 4 * FByName.size()) places *= 2;
  FPlaces.assign(places, -1);
  // Names are placed in table order, so that the first of equal names is found.
  for (size_t i = 0; i < FByName.size(); ++i) {
    size_t place = Start(FByName[i].first);
    while (FPlaces[place] >= 0) place = (place + 1) & (places - 1);
    FPlaces[place] = static_cast<int32_t>(i);
  }
}

size_t TNameBytes::Start(std::string_view name) const {
  size_t mix = name.size();
  if (!name.empty()) {
    const auto byte = [&name](size_t i) { return static_cast<size_t>(static_cast<uint8_t>(name[i])); };
    mix = ((mix * 31 + byte(name.size() - 1)) * 31 + byte(name.size() / 2)) * 31 + byte((name.size() - 1) / 3);
  }
  return (mix ^ (mix >> 7)) & (FPlaces.size() - 1);
}

const std::string* TNameBytes::NameOf(int64_t value) const {
  const auto it = std::lower_bound(FByValue.begin(), FByValue.end(), value,
                                   [](const auto& entry, int64_t v) { return entry.first < v; });
  return it != FByValue.end() && it->first == value ? &it->second : nullptr;
}

std::optional<int32_t> TNameBytes::ValueOf(std::string_view name) const {
  for (size_t place = Start(name);; place = (place + 1) & (FPlaces.size() - 1)) {
    const int32_t entry = FPlaces[place];
    if (entry < 0) return std::nullopt;
    if (FByName[static_cast<size_t>(entry)].first == name) return FByName[static_cast<size_t>(entry)].second;
  }
}
