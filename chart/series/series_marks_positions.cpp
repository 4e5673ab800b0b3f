/*
 * Keeps a sparse list of mark positions in which an empty slot means that no place is known for
 * that point. Writers lengthen the list on demand, while readers get none for an empty or missing
 * slot. The Custom flag decides what lasts: ForgetComputed drops the places without it before each
 * drawing, so only custom ones carry over.
 */
#include "chart/series/series_marks_positions.h"

#include <algorithm>

#include "chart/series/series_marks.h"

TSeriesMarkPosition* TSeriesMarksPositions::Position(int32_t Index) const {
  if (Index < 0 || Index >= Count()) return nullptr;
  return FItems[static_cast<size_t>(Index)].get();
}

// Only lengthens the list. Positions live outside the vector, so pointers to them survive the
// growth.
void TSeriesMarksPositions::FillUpTo(int32_t NewCount) {
  if (NewCount > Count()) FItems.resize(static_cast<size_t>(NewCount));
}

void TSeriesMarksPositions::SetPosition(int32_t Index, const TSeriesMarkPosition& APosition) {
  FillUpTo(Index + 1);
  auto& slot = FItems[static_cast<size_t>(Index)];
  if (!slot) slot = std::make_unique<TSeriesMarkPosition>();
  *slot = APosition;
  // Set after the copy, which brings along the flag of APosition.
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
  // The end is clamped: with 5 slots, Start 3 and Quantity 4 remove slots 3 and 4. Start must not
  // be negative.
  FItems.erase(FItems.begin() + Start, FItems.begin() + std::min(Count(), Start + Quantity));
}

void TSeriesMarksPositions::Exchange(int32_t Index1, int32_t Index2) {
  if (!Position(Index1) && !Position(Index2)) return;
  // One index may lie past the end, so the list grows before the swap.
  FillUpTo(std::max(Index1, Index2) + 1);
  std::swap(FItems[static_cast<size_t>(Index1)], FItems[static_cast<size_t>(Index2)]);
}

void TSeriesMarksPositions::Automatic(int32_t Index) {
  if (TSeriesMarkPosition* position = Position(Index)) position->Custom = false;
}

void TSeriesMarksPositions::ResetCustom() {
  for (auto& item : FItems)
    if (item) item->Custom = false;
}

void TSeriesMarksPositions::ForgetComputed() {
  for (auto& item : FItems)
    if (item && !item->Custom) item.reset();
}

void TSeriesMarksPositions::MoveTo(TSeriesMarkPosition& Position, int32_t XPos, int32_t YPos) const {
  Position.ArrowTo = {XPos, YPos};
  Position.ArrowFrom = Position.ArrowTo;
  // Width 40 and Height 17 at (100, 80) give a corner of (80, 64).
  Position.LeftTop = {XPos - Position.Width / 2, YPos - Position.Height + 1};
  if (Marks && Marks->HasSymbol()) {
    TSeriesMarksSymbol* symbol = Marks->Symbol();
    const int32_t width = symbol->ShapeBounds.Right - symbol->ShapeBounds.Left;
    const int32_t height = symbol->ShapeBounds.Bottom - symbol->ShapeBounds.Top;
    symbol->ShapeBounds = {Position.LeftTop.x + 2, Position.LeftTop.y + 2, Position.LeftTop.x + 2 + width,
                           Position.LeftTop.y + 2 + height};
  }
}
