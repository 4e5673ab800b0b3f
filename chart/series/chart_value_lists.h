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
  // The list's position, -1 when it is not a member.
  int32_t IndexOf(const TChartValueList* List) const {
    for (size_t i = 0; i < FItems.size(); ++i)
      if (FItems[i].get() == List) return static_cast<int32_t>(i);
    return -1;
  }
  // Takes the member out without freeing it.
  std::unique_ptr<TChartValueList> Extract(int32_t Index) {
    std::unique_ptr<TChartValueList> list = std::move(FItems.at(static_cast<size_t>(Index)));
    FItems.erase(FItems.begin() + Index);
    return list;
  }
  // Puts List at Index and hands the member it replaces back.
  std::unique_ptr<TChartValueList> Replace(int32_t Index, std::unique_ptr<TChartValueList> List) {
    std::swap(FItems.at(static_cast<size_t>(Index)), List);
    return List;
  }
  // Frees every list, then empties itself.
  void Clear() {
    for (auto& item : FItems) item.reset();
    FItems.clear();
  }

 private:
  std::vector<std::unique_ptr<TChartValueList>> FItems;
};
