#pragma once
// The measures of row and column autofit: the height (1/20 point) and the
// width (1/256 character) one cell's formatted text needs. Rows and columns
// are 1-based here; a column of -1 asks for the row itself. The display
// factors are the size units per screen pixel.
#include <cstdint>

#include "platform/rtl/object.h"
#include "xlsAdapter/interface_types.h"

class TExcelFile;

// Row-height units per screen pixel, and column-width units per screen pixel.
inline constexpr long double RowUnitsPerPixel = 15;
inline constexpr long double ColUnitsPerPixel = 256.0L / 7;

class TRowHeightCalc : public TObject {
 public:
  // Every cell needs the standard height, 255.
  int32_t CalcCellHeight(int32_t Row, int32_t Col, const TRichString& val, int32_t XF, TExcelFile& Workbook,
                         long double RowMultDisplay, long double ColMultDisplay);
};

class TColWidthCalc : public TObject {
 public:
  // No cell asks for a width, so a column keeps its own: 0.
  int32_t CalcCellWidth(int32_t Row, int32_t Col, const TRichString& val, int32_t XF, TExcelFile& Workbook,
                        long double RowMultDisplay, long double ColMultDisplay);
};
