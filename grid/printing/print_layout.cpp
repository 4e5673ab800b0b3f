// The print engine's layout: the printed width of each column (measured or
// taken from the screen, fitted to the page), which rows and columns print,
// the bands of columns with their indents, the row heights and the header
// and footer reserves.
#include <algorithm>
#include <cmath>

#include "grid/options/mouse_actions.h"
#include "grid/printing/print_engine.h"

namespace {

bool AtTop(TPrintPosition position) {
  return position == ppTopLeft || position == ppTopRight || position == ppTopCenter;
}

bool AtBottom(TPrintPosition position) {
  return position == ppBottomLeft || position == ppBottomRight || position == ppBottomCenter;
}

}  // namespace

// Without the selection filter every row prints. With it, fixed rows may be forced in first, then
// individually selected rows count, and only otherwise the selection rectangle.
bool TGridPrintEngine::RowPrints(int32_t ARow) {
  if (!FSelection) return true;
  if (ARow < FGrid.FixedRows() && FSettings.FixedCellsAlways()) return true;
  const TMouseActions& actions = *FGrid.MouseActions();
  if (actions.DisjunctRowSelect())
    return FGrid.RowSelect(actions.RowSelectByRealRow() ? FGrid.RealRowIndex(ARow) : ARow);
  const TGridRect selection = FGrid.Selection();
  return ARow >= selection.Top && ARow <= selection.Bottom;
}

// The order of the tests matters: when rows are selected one by one, all columns print, so that
// the chosen rows come out whole. With a plain selection of columns 2 to 4, columns 1 and 5 are
// left out.
bool TGridPrintEngine::ColPrints(int32_t ACol) {
  if (!FSelection) return true;
  const TMouseActions& actions = *FGrid.MouseActions();
  if (actions.DisjunctRowSelect()) return true;
  if (ACol < FGrid.FixedCols() && FSettings.FixedCellsAlways()) return true;
  if (actions.DisjunctColSelect()) return FGrid.ColSelect(ACol);
  const TGridRect selection = FGrid.Selection();
  return ACol >= selection.Left && ACol <= selection.Right;
}

void TGridPrintEngine::LayoutColumnWidths() {
  // Widths start at 0, so a column that is skipped below adds no width of its own. The spare slot
  // keeps the index after the last column valid.
  FWidths.assign(std::max(FGrid.ColCount(), FRange.Right + 1) + 1, 0);
  // Repeated fixed columns need their widths on every band.
  const int32_t first = FSettings.RepeatFixedCols() ? 0 : FRange.Left;
  // When the loop starts at 0 for the repeated columns, those between the fixed ones and the range
  // are skipped. With one fixed column and a range from 5, column 0 and columns from 5 on are
  // measured, while 1 to 4 stay 0.
  const auto measured = [&](int32_t c) { return c >= FRange.Left || c < FGrid.FixedCols(); };
  if (FSettings.NoAutoSize()) {
    for (int32_t c = first; c <= FRange.Right; ++c)
      if (measured(c) && ColPrints(c)) FWidths[c] = PrintRound(FGrid.ColWidths(c) * FP);
    return;
  }
  // The direct reading is a shortcut for plain cells. PlainCellWidth answers -1 for a cell it
  // can't handle, and that cell then goes through the full measurement.
  const bool plainCellsDirectly = !FSettings.UseFixedWidth() && PlainCellsReadDirectly();
  if (plainCellsDirectly) PreparePlainCellFonts();
  const auto measureRow = [&](int32_t row) {
    for (int32_t c = first; c <= FRange.Right; ++c) {
      if (!measured(c) || !ColPrints(c)) continue;
      int32_t width = plainCellsDirectly ? PlainCellWidth(c, row) : -1;
      if (width < 0) {
        // A cell merged across columns is left out, as its text has the room of several columns
        // and would make one of them too wide.
        if (MergeExtent(c, row).x > 0) continue;
        width = FSettings.UseFixedWidth() ? FSettings.FixedWidth() : MeasureCell(c, row).cx;
      }
      FWidths[c] = std::max(FWidths[c], width);
    }
  };
  StartMeasuring();
  // Stops at the range's top, because the loop below measures the rows from there on. With two
  // fixed rows and a range from row 1, only row 0 is measured here.
  if (FSettings.RepeatFixedRows())
    for (int32_t row = 0; row < std::min(FGrid.FixedRows(), FRange.Top); ++row) measureRow(row);
  for (int32_t row = FRange.Top; row <= FRange.Bottom; ++row)
    if (RowPrints(row)) measureRow(row);
  EndMeasuring();
}

void TGridPrintEngine::FitWidthsToPage() {
  FFactor = 1.0;
  int32_t sum = 0, gaps = 0;
  // Only the columns that print take their gap on the page: counting the
  // gaps of the range's other columns, a selection would not fill the room
  // between the margins (and could scale by a negative factor).
  for (int32_t c = FRange.Left; c <= FRange.Right; ++c)
    if (ColPrints(c)) {
      sum += FWidths[c] + FG;
      gaps += FG;
    }
  // Equal sums mean that all printing columns have width 0, and the division below would be by
  // zero.
  if (FSettings.FitToPage() != fpNever && sum != gaps) {
    // Gaps keep their size, so only the widths are scaled into the room left. With FW 2000,
    // margins of 100 each, 40 of gaps and widths of 2200, the factor is 1760 / 2200 = 0.8.
    const double f = double(FW - FSettings.RightSize() - FSettings.LeftSize() - gaps) / (sum - gaps);
    switch (FSettings.FitToPage()) {
      case fpShrink: FFactor = f < 1 ? f : 1.0; break;
      case fpGrow: FFactor = f > 1 ? f : 1.0; break;
      case fpAlways: FFactor = f; break;
      // The handler may replace the computed factor or refuse fitting, which leaves the widths as
      // they were.
      case fpCustom: {
        double scale = f;
        bool allow = true;
        if (FGrid.OnFitToPage) FGrid.OnFitToPage(&FGrid, scale, allow);
        FFactor = allow ? scale : 1.0;
        break;
      }
      case fpNever: break;
    }
    // Fractions are cut off instead of rounded, so rounding up can't push the fitted columns past
    // the margin.
    if (FFactor != 1.0)
      for (int32_t c = FRange.Left; c <= FRange.Right; ++c)
        FWidths[c] = static_cast<int32_t>(std::trunc(FWidths[c] * FFactor));
  }
  // Runs after fitting, and without fitting too, so the handler has the last word on each width in
  // the range.
  if (FGrid.OnPrintSetColumnWidth)
    for (int32_t c = FRange.Left; c <= FRange.Right; ++c) FGrid.OnPrintSetColumnWidth(&FGrid, c, FWidths[c]);
}

// Fixed columns aren't repeated on a band that begins with them itself. With two fixed columns and
// a range from 0, the band at 0 doesn't repeat them but one at 6 does; with a range from 5 the
// first band does too.
bool TGridPrintEngine::RepeatsFixedCols(int32_t BandStart) const {
  const bool bandAtRangeStartInFixed = BandStart <= FRange.Left && FRange.Left < FGrid.FixedCols();
  return FGrid.FixedCols() > 0 && FSettings.RepeatFixedCols() && !bandAtRangeStartInFixed;
}

// Every column counts with its gap. A span whose last column lies before its first gives 0, and
// one past the end of the widths is cut there.
int32_t TGridPrintEngine::SpanWidth(int32_t First, int32_t Last) const {
  int32_t width = 0;
  for (int32_t c = First; c <= Last && c < static_cast<int32_t>(FWidths.size()); ++c) width += FWidths[c] + FG;
  return width;
}

int32_t TGridPrintEngine::LayoutBand(int32_t FirstCol) {
  FRepeatCols = RepeatsFixedCols(FirstCol);
  int32_t fixedWidth = 0;
  if (FRepeatCols)
    for (int32_t c = 0; c < FGrid.FixedCols(); ++c)
      if (ColPrints(c)) fixedWidth += FWidths[c] + FG;
  int32_t running = fixedWidth;
  int32_t last = FirstCol;
  const int32_t limit = FW - FSettings.RightSize();
  for (int32_t c = FirstCol; c <= FRange.Right; ++c) {
    const int32_t step = ColPrints(c) ? FWidths[c] + FG : 0;
    // The first column is taken even if it is too wide, or the band would never move on. With a
    // limit of 1000 and steps of 400, 400 and 300, the third would reach 1100, so the band ends
    // after the second.
    if (c > FirstCol && running + step > limit) break;
    running += step;
    last = c;
  }
  FBandStart = FirstCol;
  FBandEnd = last;
  FGrid.FPrintPageWidth = running;
  FGrid.FPrintColStart = FirstCol;
  FGrid.FPrintColEnd = last;

  int32_t start = FSettings.Centered() ? 0 : FSettings.LeftSize();
  // A band of 1200 on a page of 2000 starts at 400. One wider than the page starts at 0.
  if (FSettings.Centered() && running < FW) start += (FW - running) / 2;
  FIndents.assign(FWidths.size() + 1, 0);
  FFixedIndents.assign(FGrid.FixedCols() + 1, 0);
  int32_t x = start;
  for (int32_t c = 0; c < FGrid.FixedCols(); ++c) {
    FFixedIndents[c] = x;
    if (ColPrints(c)) x += FWidths[c] + FG;
  }
  FFixedIndents[FGrid.FixedCols()] = x;
  x = start + (FRepeatCols ? fixedWidth : 0);
  for (int32_t c = FirstCol; c <= last; ++c) {
    FIndents[c] = x;
    if (ColPrints(c)) x += FWidths[c] + FG;
  }
  // The entry after the last column holds the band's right edge, which the page frame, the borders
  // and the text cut-off read.
  FIndents[last + 1] = x;
  return last;
}

int32_t TGridPrintEngine::RowHeight(int32_t ARow) {
  // Only the latest row is remembered, which spares measuring all its cells again when the same
  // row is asked for repeatedly.
  if (ARow == FLastHeightRow) return FLastHeight;
  int32_t height = 0;
  if (FSettings.NoAutoSizeRow()) {
    height = PrintRound(FGrid.RowHeights(ARow) * FP) - 4;
  } else if (FSettings.UseFixedHeight()) {
    height = FSettings.FixedHeight();
  } else {
    int32_t tallest = -1, lastMeasured = 0;
    StartMeasuring();
    // All columns of the range are measured, not just the current band's, so that a row has the
    // same height on every band.
    for (int32_t c = FRange.Left; c <= FRange.Right; ++c) {
      FGrid.Fontscalefactor = FFactor;
      lastMeasured = MeasureCell(c, ARow).cy;
      // Cells merged down don't set the height of one row. If the row has no other cells, the last
      // measured height is used.
      if (MergeExtent(c, ARow).y == 0) tallest = std::max(tallest, lastMeasured);
    }
    EndMeasuring();
    FGrid.Fontscalefactor = 1.0;
    height = tallest >= 0 ? tallest : lastMeasured;
    // An eighth is added as spacing, so 40 becomes 45. The handler below sees the height with it.
    height += height / 8;
    if (FGrid.OnPrintSetRowHeight) FGrid.OnPrintSetRowHeight(&FGrid, ARow, height);
  }
  FLastHeightRow = ARow;
  FLastHeight = height;
  return height;
}

int32_t TGridPrintEngine::HeaderReserve() const {
  const TPrintSettings& s = FSettings;
  if (!AtTop(s.Time()) && !AtTop(s.Date()) && !AtTop(s.PageNr()) && !AtTop(s.Title())) return s.HeaderSize();
  int32_t reserve = FU + FTh + s.HeaderSize();
  // FTh already covers the first title line. With FU 10, FTh 40, a header size of 100 and three
  // title lines, the reserve is 150 + 80 = 230.
  if (AtTop(s.Title()) && s.TitleLines()->Count() > 0) reserve += (s.TitleLines()->Count() - 1) * FTh;
  return reserve;
}

int32_t TGridPrintEngine::FooterReserve() const {
  const TPrintSettings& s = FSettings;
  if (!AtBottom(s.Time()) && !AtBottom(s.Date()) && !AtBottom(s.PageNr()) && !AtBottom(s.Title()))
    return FU + FTf + s.FooterSize();
  // Room for one line is kept even without footer texts, and for two with them. With FU 10, FTf 30
  // and a footer size of 50, that is 90 or 130.
  int32_t reserve = 2 * (FU + FTf) + s.FooterSize();
  if (AtBottom(s.Title()) && s.TitleLines()->Count() > 0) reserve += (s.TitleLines()->Count() - 1) * FTf;
  return reserve;
}
