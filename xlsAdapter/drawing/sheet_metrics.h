#pragma once
// The column widths and row heights a sheet's drawing is measured against,
// and the conversions between cell positions and absolute sheet units (the
// sum of the widths or heights before a cell plus the part of the cell).
//
// The worksheet implements TSheetMetrics with its own sizes: widths in 1/256
// of a character, heights in 1/20 point.
#include <cstdint>

class TSheetMetrics {
 public:
  virtual ~TSheetMetrics() = default;
  // 0 for a hidden column or row when HiddenIsZero.
  virtual int32_t GetColWidth(int32_t aCol, bool HiddenIsZero) const = 0;
  virtual int32_t GetRowHeight(int32_t aRow, bool HiddenIsZero) const = 0;
};

inline constexpr int32_t MaxAnchorCol = 255;
inline constexpr int32_t MaxAnchorRow = 65535;
// Offsets inside a cell: 1/1024 of its width, 1/255 of its height.
inline constexpr int32_t ColOffsetUnits = 1024;
inline constexpr int32_t RowOffsetUnits = 255;

// Hidden columns and rows count as 0 throughout.
int64_t CalcAbsCol(const TSheetMetrics& Sheet, int32_t Col, int32_t dx);
int64_t CalcAbsRow(const TSheetMetrics& Sheet, int32_t Row, int32_t dy);
// The cell and offset at an absolute position: a position before the sheet
// is column 0, offset 0; one past the last column stays in it, its offset
// capped at 1024 (255 for rows).
void CalcColFromAbs(const TSheetMetrics& Sheet, int64_t x, int32_t& Col, int32_t& dx);
void CalcRowFromAbs(const TSheetMetrics& Sheet, int64_t y, int32_t& Row, int32_t& dy);
