#pragma once
// Conversions between pixel boxes and cell anchors on the active sheet of a
// spreadsheet file. A column's width in pixels is its width (hidden columns
// 0) divided by 256/7; a row's height is its height, or the default height
// for a row without a record, divided by 15. Both require the active sheet
// to be a worksheet.
#include <cstdint>

#include "xlsAdapter/interface/xls_image_types.h"

class TExcelFile;

// The anchor (1-based cells, offsets in 1/1024 of the width and 1/255 of the
// height) of a box Width x Height pixels whose top-left corner lies dx pixels
// right of and dy pixels below the top-left corner of cell (Row, Col). A box
// that runs past the last row or column is moved back inside the sheet.
void CalcImageProperties(TExcelFile* Workbook, int32_t Row, int32_t Col, int32_t dy, int32_t dx, long double Height,
                         long double Width, TImageProperties& Props);

// The size in pixels of the box of an anchor with 1-based rows and columns.
void CalcImageSizeInPixels(TExcelFile* Workbook, const TClientAnchor& Anchor, int32_t& Width, int32_t& Height);
