#pragma once
// `TChartValueLists`: the value lists of one series, X at 0, Y at 1 and any
// further lists after them. The list owns its members.
#include <cstdint>
#include <memory>
#include <vector>

#include "chart/series/chart_value_list.h"

class TChartValueLists : public TObject {
 public:
  ~TChartValueLists() override { Clear(); }
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  TChartValueList* Get(int32_t Index) const { return FItems.at(static_cast<size_t>(Index)).get(); }
  // Takes the list into the series' lists.
  void Add(TChartValueList* List) { FItems.emplace_back(List); }
  // Frees every list, then empties itself.
  void Clear() {
    for (auto& item : FItems) item.reset();
    FItems.clear();
  }

 private:
  std::vector<std::unique_ptr<TChartValueList>> FItems;
};
