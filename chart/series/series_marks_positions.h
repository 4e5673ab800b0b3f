#pragma once
// `TSeriesMarkPosition` and `TSeriesMarksPositions`: where the mark of each
// point of a series stands, one optional slot per point index. Built here as
// far as the series' points need them (stored positions are moved, dropped and
// streamed with their points); placing and drawing marks come with the marks.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/system/geometry.h"

struct TSeriesMarkPosition {
  TPoint ArrowFrom{};
  bool ArrowFix = false;
  TPoint ArrowTo{};
  bool Custom = false;
  int32_t Height = 0;
  TPoint LeftTop{};
  int32_t Width = 0;
  TPoint MidPoint{};
  bool HasMid = false;
};

class TSeriesMarksPositions {
 public:
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  // The slot's position, or none (also past the end).
  TSeriesMarkPosition* Position(int32_t Index) const;
  // Fills empty slots up to Index, makes the slot's position when empty,
  // copies APosition into it and marks it custom.
  void SetPosition(int32_t Index, const TSeriesMarkPosition& APosition);
  // Appends a slot holding APosition as it is.
  void Add(std::unique_ptr<TSeriesMarkPosition> APosition) { FItems.push_back(std::move(APosition)); }
  // Stores APosition in the slot at Index as it is (filling empty slots).
  void Put(int32_t Index, std::unique_ptr<TSeriesMarkPosition> APosition);
  // Whether any slot holds a custom position.
  bool ExistCustom() const;
  // Frees and removes the slot, when the list reaches it.
  void Delete(int32_t Index);
  // Removes the slots of a run, as far as the list reaches.
  void Delete(int32_t Start, int32_t Quantity);
  void Exchange(int32_t Index1, int32_t Index2);
  void Clear() { FItems.clear(); }

 private:
  void FillUpTo(int32_t Count);
  std::vector<std::unique_ptr<TSeriesMarkPosition>> FItems;
};
