#pragma once
// Where a drawing's byte stream is cut into BIFF records: one break point per
// record start (its id) carrying the drawing-byte size of the record before
// it, and a closing point that sizes the last record. Filled by the measuring
// pass, consumed by the writing pass.
#include <cstdint>
#include <vector>

#include "platform/rtl/object.h"
#include "xlsAdapter/records/record_ids.h"

// Drawing bytes in one BIFF record.
inline constexpr int32_t MaxDrawingRecordData = 8224;

class TBreakList : public TObject {
 public:
  explicit TBreakList(int64_t aZeroPos) : FZeroPos(aZeroPos) {}

  void Add(int32_t aId, int32_t aSize);
  void AddToZeroPos(int64_t delta) { FZeroPos += delta; }
  void IncCurrent() { ++FCurrentPos; }

  int32_t Count() const { return static_cast<int32_t>(FPoints.size()); }
  int32_t CurrentPos() const { return FCurrentPos; }
  int64_t ZeroPos() const { return FZeroPos; }
  // Id of the record that starts at the current point.
  int32_t CurrentId() const;
  // Data size of the record that starts at the current point.
  int32_t CurrentSize() const;
  // Stream position of the current point's BIFF header.
  int64_t AcumSize() const;

 private:
  struct TBreakPoint {
    int32_t Id;
    int32_t Size;
    int64_t AcumSize;
  };
  const TBreakPoint& Point(int32_t index) const;

  std::vector<TBreakPoint> FPoints;
  int32_t FCurrentPos = 0;
  int64_t FZeroPos;
};
