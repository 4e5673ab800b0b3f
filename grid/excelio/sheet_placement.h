#pragma once
// Where the cells of a spreadsheet land in a grid and how large they are
// there: file row XlsStartRow and column XlsStartCol go to grid row
// GridStartRow and column GridStartCol; heights in twips and widths in 1/256
// of a character become pixels (15 twips and 256/7 width units make one
// pixel), times the zoom, rounded with halves to the even neighbour, plus the
// grid's text offset.
#include <cstdint>

#include "grid/excelio/sheet_import.h"
#include "platform/system/geometry.h"

class TRevUvarorEvur;

struct TSheetPlacement {
  explicit TSheetPlacement(const TSheetImportSettings& Settings) : Settings(Settings) {}

  // The shown grid column of file column c: sizes go there.
  int32_t GridCol(int32_t c) const { return Settings.GridStartCol + c - Settings.XlsStartCol; }
  // The stored grid column behind it: cells, their properties, merges,
  // pictures and comments go there, so that beside a hidden column the file
  // fills the shown columns, as the export writes them.
  int32_t CellCol(const TRevUvarorEvur& Grid, int32_t c) const;
  int32_t GridRow(int32_t r) const { return Settings.GridStartRow + r - Settings.XlsStartRow; }
  int32_t PixelHeight(int32_t twips) const;
  int32_t PixelWidth(int32_t widthUnits) const;

  const TSheetImportSettings& Settings;
  long double Zoom = 1;
  TPoint XYOffset{0, 0};
};

// Merges the cells of SpanX shown columns and SpanY rows from the stored
// column ACol and row ARow, cut to the grid's cells.
void MergeInsideGrid(TRevUvarorEvur& Grid, int32_t ACol, int32_t ARow, int32_t SpanX, int32_t SpanY);
