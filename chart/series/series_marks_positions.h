#pragma once
// `TSeriesMarkPosition` and `TSeriesMarksPositions`: where the mark of each
// point of a series stands, one optional slot per point index. A custom
// position (a mark the user dragged) overrides the one the series computes.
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

  // LeftTop with Width × Height.
  TRect Bounds() const { return {LeftTop.x, LeftTop.y, LeftTop.x + Width, LeftTop.y + Height}; }
};

class TSeriesMarks;

class TSeriesMarksPositions {
 public:
  explicit TSeriesMarksPositions(TSeriesMarks* AMarks = nullptr) : Marks(AMarks) {}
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
  // The slot's position, when there is one, stops being custom.
  void Automatic(int32_t Index);
  // Every stored position stops being custom.
  void ResetCustom();
  // Empties every slot that is not custom: a computed place counts only
  // until the marks are drawn again.
  void ForgetComputed();
  // Places the mark of Position with its arrow end at (XPos, YPos), centred
  // above it; the marks' symbol moves along.
  void MoveTo(TSeriesMarkPosition& Position, int32_t XPos, int32_t YPos) const;
  // Frees and removes the slot, when the list reaches it.
  void Delete(int32_t Index);
  // Removes the slots of a run, as far as the list reaches.
  void Delete(int32_t Start, int32_t Quantity);
  void Exchange(int32_t Index1, int32_t Index2);
  void Clear() { FItems.clear(); }

  TSeriesMarks* Marks;

 private:
  void FillUpTo(int32_t Count);
  std::vector<std::unique_ptr<TSeriesMarkPosition>> FItems;
};
