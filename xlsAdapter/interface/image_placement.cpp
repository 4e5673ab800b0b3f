/*
 * Walks columns and rows from a starting cell, adding up pixel sizes, to turn a pixel box into a
 * cell anchor and an anchor back into a size. Both functions first build a TPixelMetrics, which
 * raises for a null workbook or a non-worksheet before an output is touched. Sums stay in long
 * double, so fractions of a pixel carry from cell to cell.
 */
#include "xlsAdapter/interface/image_placement.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/math.h"
#include "platform/rtl/messages.h"
#include "xlsAdapter/interface/excel_file.h"
#include "xlsAdapter/xls_messages.h"

namespace {

constexpr long double ColumnUnitsPerPixel = 256.0L / 7.0L;
constexpr long double TwipsPerPixel = 15.0L;
constexpr int32_t LastRow = 65536;
constexpr int32_t LastCol = 256;
// Steps past the sheet's end are allowed (the box is moved back afterwards)
// but bounded, so zero-sized hidden rows or columns cannot loop for ever.
constexpr int32_t RowWalkLimit = 2 * LastRow;
constexpr int32_t ColWalkLimit = 2 * LastCol;

class TPixelMetrics {
 public:
  explicit TPixelMetrics(TExcelFile* Workbook) : FWorkbook(CheckedWorkbook(Workbook)) {}

  long double ColWidth(int32_t Col) const { return FWorkbook.GetColumnWidthHiddenIsZero(Col) / ColumnUnitsPerPixel; }
  long double RowHeight(int32_t Row) const {
    const int32_t height = FWorkbook.IsEmptyRow(Row) ? FWorkbook.DefaultRowHeight() : FWorkbook.GetRowHeight(Row);
    return height / TwipsPerPixel;
  }

 private:
  static TExcelFile& CheckedWorkbook(TExcelFile* Workbook) {
    // Runs from the initializer list, so a null pointer is refused before the reference is bound.
    if (!Workbook) throw Exception(XlsMessages::ErrNoOpenFile);
    if (!Workbook->IsWorksheet(Workbook->ActiveSheet())) throw EInvalidCast(Messages::SInvalidCast);
    return *Workbook;
  }
  TExcelFile& FWorkbook;
};

int32_t RoundToInt(long double Value) { return static_cast<int32_t>(Round(Value)); }

}  // namespace

void CalcImageProperties(TExcelFile* Workbook, int32_t Row, int32_t Col, int32_t dy, int32_t dx, long double Height,
                         long double Width, TImageProperties& Props) {
  const TPixelMetrics metrics(Workbook);
  Props = TImageProperties();
  int32_t r = Row, c = Col;
  long double y = dy, x = dx;
  // The test is strict, so an offset equal to the width stays in this column. With 70-pixel
  // columns, dx = 100 moves one column on and leaves x = 30, stored as 30 * 1024 / 70 = 439.
  while (x > metrics.ColWidth(c) && c < ColWalkLimit) {
    x -= metrics.ColWidth(c);
    ++c;
  }
  while (y > metrics.RowHeight(r) && r < RowWalkLimit) {
    y -= metrics.RowHeight(r);
    ++r;
  }
  if (r < 1) {
    r = 1;
    y = 0;
  }
  if (c < 1) {
    c = 1;
    x = 0;
  }
  Props.Row1 = r;
  Props.Col1 = c;
  Props.dx1 = metrics.ColWidth(c) > 0 ? RoundToInt(x * 1024 / metrics.ColWidth(c)) : 0;
  Props.dy1 = metrics.RowHeight(r) > 0 ? RoundToInt(y * 255 / metrics.RowHeight(r)) : 0;

  int32_t r2 = r;
  long double a = metrics.RowHeight(r) - y;
  while (Height > Round(a) && r2 < RowWalkLimit) a += metrics.RowHeight(++r2);
  Props.Row2 = r2;
  const long double h2 = metrics.RowHeight(r2);
  // a reaches from the box's top to the bottom edge of row r2. With 20-pixel rows, y = 5 and
  // Height = 30, it grows from 15 to 35, and dy2 is 15 / 20 * 255 = 191.
  Props.dy2 = h2 > 0 ? RoundToInt((h2 - (a - Height)) / h2 * 255) : 0;

  int32_t c2 = c;
  a = metrics.ColWidth(c) - x;
  while (Width > Round(a) && c2 < ColWalkLimit) a += metrics.ColWidth(++c2);
  Props.Col2 = c2;
  const long double w2 = metrics.ColWidth(c2);
  Props.dx2 = w2 > 0 ? RoundToInt((w2 - (a - Width)) / w2 * 1024) : 0;

  if (Props.Row2 > LastRow) {
    // Needs the old Row2 for the span, so it comes first: 65530..65540 becomes 65526..65536.
    Props.Row1 = LastRow - (Props.Row2 - Props.Row1);
    Props.Row2 = LastRow;
  }
  if (Props.Col2 > LastCol) {
    Props.Col1 = LastCol - (Props.Col2 - Props.Col1);
    Props.Col2 = LastCol;
  }
  if (Props.Col1 < 1) Props.Col1 = 1;
  if (Props.Row1 < 1) Props.Row1 = 1;
}

void CalcImageSizeInPixels(TExcelFile* Workbook, const TClientAnchor& Anchor, int32_t& Width, int32_t& Height) {
  const TPixelMetrics metrics(Workbook);
  long double width = 0;
  for (int32_t c = Anchor.Col1; c < Anchor.Col2; ++c) width += metrics.ColWidth(c);
  // The loop counted column Col1 whole and left Col2 out; this corrects both ends. When the two
  // are the same column, only the difference of the offsets remains.
  width += metrics.ColWidth(Anchor.Col2) * Anchor.Dx2 / 1024 - metrics.ColWidth(Anchor.Col1) * Anchor.Dx1 / 1024;
  long double height = 0;
  for (int32_t r = Anchor.Row1; r < Anchor.Row2; ++r) height += metrics.RowHeight(r);
  height += metrics.RowHeight(Anchor.Row2) * Anchor.Dy2 / 255 - metrics.RowHeight(Anchor.Row1) * Anchor.Dy1 / 255;
  Width = RoundToInt(width);
  Height = RoundToInt(height);
}
