#pragma once
// One direction of a grid: the number of columns (or rows), how many of them
// are fixed, the default width (height) and the widths that differ from it,
// and the pixel walk over them that painting, hit tests and scrolling share.
#include <cstdint>
#include <vector>

// Where the cells of one direction lie in the client area for a given first
// scrollable cell, as painting and hit tests see them.
struct TGridAxisDrawInfo {
  int32_t EffectiveLineWidth = 0;
  int32_t FixedBoundary = 0;   // end of the fixed cells (with their lines)
  int32_t GridBoundary = 0;    // end of the last cell drawn, at most GridExtent
  int32_t GridExtent = 0;      // the client width (height)
  int32_t LastFullVisibleCell = 0;
  int32_t FullVisBoundary = 0;  // end of the last fully visible cell
  int32_t FixedCellCount = 0;
  int32_t FirstGridCell = 0;
  int32_t GridCellCount = 0;
};

class TGridAxis {
 public:
  int32_t Count() const { return FCount; }
  int32_t Fixed() const { return FFixed; }
  int32_t DefaultExtent() const { return FDefaultExtent; }
  int32_t Extent(int32_t index) const {
    return index >= 0 && index < static_cast<int32_t>(FExtents.size()) ? FExtents[index] : FDefaultExtent;
  }
  bool HasCustomExtents() const { return !FExtents.empty(); }

  // Changes the count; widths of the cells kept stay, new cells get the default.
  void SetCount(int32_t count);
  void SetFixed(int32_t fixed) { FFixed = fixed; }
  // A new default forgets every width set.
  void SetDefaultExtent(int32_t extent);
  void SetExtent(int32_t index, int32_t extent);
  // Moves the width of from to to; the cells between shift by one.
  void MoveExtent(int32_t from, int32_t to);

  // Pixel layout with first as the first scrollable cell and extent pixels of room.
  TGridAxisDrawInfo Layout(int32_t first, int32_t extent, int32_t lineWidth) const;
  // The smallest first scrollable cell that still shows cell last completely
  // (as far as room allows; never below the fixed cells).
  int32_t FirstCellShowing(int32_t last, int32_t extent, int32_t lineWidth) const;
  // Sum of all extents with their lines.
  int64_t TotalExtent(int32_t lineWidth) const;
  // Pixels the fixed cells take with their lines.
  int32_t FixedExtent(int32_t lineWidth) const;

 private:
  int32_t FCount = 0;
  int32_t FFixed = 0;
  int32_t FDefaultExtent = 0;
  std::vector<int32_t> FExtents;  // empty while every cell has the default
};
