#include "chart/series/series_marks_positions.h"

#include <algorithm>

TSeriesMarkPosition* TSeriesMarksPositions::Position(int32_t Index) const {
  if (Index < 0 || Index >= Count()) return nullptr;
  return FItems[static_cast<size_t>(Index)].get();
}

void TSeriesMarksPositions::FillUpTo(int32_t NewCount) {
  if (NewCount > Count()) FItems.resize(static_cast<size_t>(NewCount));
}

void TSeriesMarksPositions::SetPosition(int32_t Index, const TSeriesMarkPosition& APosition) {
  FillUpTo(Index + 1);
  auto& slot = FItems[static_cast<size_t>(Index)];
  if (!slot) slot = std::make_unique<TSeriesMarkPosition>();
  *slot = APosition;
  slot->Custom = true;
}

void TSeriesMarksPositions::Put(int32_t Index, std::unique_ptr<TSeriesMarkPosition> APosition) {
  FillUpTo(Index + 1);
  FItems[static_cast<size_t>(Index)] = std::move(APosition);
}

bool TSeriesMarksPositions::ExistCustom() const {
  return std::any_of(FItems.begin(), FItems.end(), [](const auto& item) { return item && item->Custom; });
}

void TSeriesMarksPositions::Delete(int32_t Index) {
  if (Index >= 0 && Index < Count()) FItems.erase(FItems.begin() + Index);
}

void TSeriesMarksPositions::Delete(int32_t Start, int32_t Quantity) {
  if (Start >= Count()) return;
  FItems.erase(FItems.begin() + Start, FItems.begin() + std::min(Count(), Start + Quantity));
}

void TSeriesMarksPositions::Exchange(int32_t Index1, int32_t Index2) {
  if (!Position(Index1) && !Position(Index2)) return;
  FillUpTo(std::max(Index1, Index2) + 1);
  std::swap(FItems[static_cast<size_t>(Index1)], FItems[static_cast<size_t>(Index2)]);
}
