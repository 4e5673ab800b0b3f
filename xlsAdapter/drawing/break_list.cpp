/*
 * Keeps the cut points of a drawing's byte stream and works out the size and stream position of
 * the record at the current point.
 */
#include "xlsAdapter/drawing/break_list.h"

#include "platform/rtl/exceptions.h"
#include "xlsAdapter/xls_messages.h"

void TBreakList::Add(int32_t aId, int32_t aSize) {
  const int64_t previous = FPoints.empty() ? 0 : FPoints.back().AcumSize;
  FPoints.push_back({aId, aSize, previous + aSize});
}

const TBreakList::TBreakPoint& TBreakList::Point(int32_t index) const {
  if (index < 0 || index >= Count()) throw Exception(XlsMessages::ErrInternal);
  return FPoints[index];
}

int32_t TBreakList::CurrentId() const { return Point(FCurrentPos).Id; }

int32_t TBreakList::CurrentSize() const {
  Point(FCurrentPos);
  // A point's Size measures the record before it.
  return Point(FCurrentPos + 1).Size;
}

// Each earlier record adds a 4-byte header: at point 1, after 100 data bytes, this gives FZeroPos
// + 104.
int64_t TBreakList::AcumSize() const { return Point(FCurrentPos).AcumSize + FZeroPos + 4 * int64_t{FCurrentPos}; }
