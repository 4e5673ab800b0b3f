// Fills of every cell or the normal cells with generated content, written
// cell by cell, row by row, and ending in the grid's modification notice.
#include "grid/control/cells/grid_cell_ranges.h"
#include "platform/rtl/format.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/random.h"

namespace {

template <typename CellText>
void FillCells(TRevUvarorEvur& grid, bool DoFixed, CellText text) {
  const TGridRect range = CellRange(grid, DoFixed);
  for (int32_t r = range.Top; r <= range.Bottom; ++r)
    for (int32_t c = range.Left; c <= range.Right; ++c) text(c, r);
  grid.DoCellsModified();
}

}  // namespace

void TRevUvarorEvur::TextFill(bool DoFixed, const String& Txt) {
  FillCells(*this, DoFixed, [&](int32_t c, int32_t r) { SetCellEx(c, r, Txt); });
}

void TRevUvarorEvur::FormatFill(bool DoFixed, const String& Fmt) {
  FillCells(*this, DoFixed, [&](int32_t c, int32_t r) { SetCellEx(c, r, Format(Fmt, {c, r})); });
}

void TRevUvarorEvur::RandomFill(bool DoFixed, int32_t Rnd) {
  FillCells(*this, DoFixed, [&](int32_t c, int32_t r) { SetInts(c, r, Random(Rnd)); });
}

void TRevUvarorEvur::LinearFill(bool DoFixed) {
  FillCells(*this, DoFixed, [&](int32_t c, int32_t r) { SetCellEx(c, r, IntToStr(c) + u":" + IntToStr(r)); });
}
