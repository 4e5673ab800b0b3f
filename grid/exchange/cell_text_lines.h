#pragma once
// The line syntax the cell text file shares between its file and stream
// forms: "cols,rows", "cw col,width" and "col,row,text".
#include <cstdint>

#include "platform/rtl/strings.h"

// The largest column and row counts a header may announce; a larger one
// marks a damaged file rather than a grid to build.
inline constexpr int32_t MaxCellTextColumns = 16384;
inline constexpr int32_t MaxCellTextRows = 1048576;

String CellTextHeaderLine(int32_t cols, int32_t rows);
String ColumnWidthLine(int32_t col, int32_t width);
String CellTextLine(int32_t col, int32_t row, const String& text);

bool IsColumnWidthLine(const String& line);

// A cell line split into column, row and the rest; false when the line has
// fewer than two commas or its coordinates are no integers.
bool SplitCellTextLine(const String& line, int32_t& col, int32_t& row, String& text);
// A cell line of the file form, read leniently: column and row are cut off
// at their commas and read as far as they are numbers; a field whose comma
// is missing is empty and reads as 0, and what remains is the text.
void CutCellTextLine(const String& line, int32_t& col, int32_t& row, String& text);
