// Automatic sizing: columns and rows sized to their measured content within
// the sizing limits, the columns spread over the control's width, and the
// control sized to its cells. Measuring itself is the grid's
// (MeasureCellContent, GetCellTextSize, GetCellGraphicSize, MaxLinesInRow);
// this file turns the measures into sizes.
#include <cmath>

#include "grid/control/cellobjects/cell_controls_batch.h"
#include "grid/control/cells/grid_cell_ranges.h"
#include "grid/control/window/grid_update_bracket.h"
#include "grid/model/int_list.h"
#include "grid/options/control_look.h"
#include "grid/options/sort_settings.h"
#include "grid/settings/column_size.h"
#include "grid/settings/size_while_typing.h"
#include "platform/graphics/canvas.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/grids/inplace_edit.h"
#include "rendering/text/small_helpers.h"
#include "grid/control/core/grid_control_p.h"

namespace {

// Both tests accept null, so the result of GetCellGraphic can be passed straight in.
bool FillsCellWidth(const TCellGraphic* graphic) { return graphic && graphic->CellHAlign() == haFull; }
bool FillsCellHeight(const TCellGraphic* graphic) { return graphic && graphic->CellVAlign() == vaFull; }

// Kinds listed here get a default row's height in AutoSizeRowHeight; row and tri-state check boxes
// are not among them and count with their measured height.
bool IsCheckOrRadio(TCellType kind) {
  return kind == ctCheckBox || kind == ctDataCheckBox || kind == ctVirtCheckBox || kind == ctRadioButton;
}

// Rounds halves to the even neighbour.
int32_t RoundToEven(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

}  // namespace

// Index is a display column; cell contents are looked up by the real column behind it. The rows
// default to the whole grid and are narrowed by the column size setting: with 10 rows, one fixed
// row and one footer, arNormal measures rows 1 to 8 and arFixed row 0.
void TRevUvarorEvurSteps::AutoSizeColumn(int32_t Index, bool GrowOnly) {
  int32_t fromRow = 0, toRow = G.RowCount() - 1;
  if (Priv->FColumnSize->Rows() == arNormal) {
    fromRow = G.FixedRows();
    toRow = G.RowCount() - Priv->FFixedFooters - 1;
  } else if (Priv->FColumnSize->Rows() == arFixed) {
    toRow = G.FixedRows() - 1;
  }
  const int32_t real = G.RealColIndex(Index);
  int32_t widest = 0;
  for (int32_t r = fromRow; r <= toRow; ++r) {
    // A cell merged across columns shares its width with its neighbours, so it does not decide the
    // width of this one.
    if (G.IsXMergedCell(real, r)) continue;
    // Needed for each row before measuring, because the font can differ from cell to cell.
    SelectMeasuringFont(Index, real, r);
    const TPoint graphic = G.GetCellGraphicSize(real, r);
    int32_t width = graphic.x + G.MeasureCellContent(real, Index, false, false, r).cx;
    if (Priv->FControlLook->DropDownAlwaysVisible() && G.DoHasComboBox(real, r)) width += 16;
    // Only the row that shows the filter button needs room for it; the
    // other rows' texts do not share their cell with the button.
    if (Priv->FFilterDropDownAuto && r == fromRow && r == Priv->FFilterDropDownRow && G.DoGetColumnFilter(real))
      width += 12;
    // The sort settings keep the sorted column by its real index.
    if (r == Priv->FSortSettings->Row() && Priv->FSortSettings->Show() && real == Priv->FSortSettings->Column())
      width += 10;
    // A picture that fills the cell sizes it alone, less the lines and offset around it.
    if (FillsCellWidth(G.GetCellGraphic(real, r))) width = graphic.x - (2 * G.GridLineWidth() + 2 + Priv->FXYOffset.x);
    widest = std::max(widest, width);
  }
  // Offset and lines are added once, after the widest row is known: 50 with an offset of 4 and
  // lines of 1 gives 50 + 4 + 2 + 2 = 58. A filling picture had them taken off beforehand, so with
  // the same values and both offsets 4, a picture of 100 goes to 92 and back to 100.
  int32_t width = widest + G.TotalXOffset() + 2 * G.GridLineWidth() + 2;
  // Compares the width before limits and leaves early, so a column that is already wide enough
  // does not reach DoUpdateColumnSize.
  if (GrowOnly && G.ColWidths(Index) >= width) return;
  G.DoUpdateColumnSize(Index, width);
  G.SetColWidths(Index, ApplySizeLimits(width, Priv->FMinColWidth, Priv->FMaxColWidth));
}

// Padding is added to the width the column has after sizing, and the sum passes through the limits
// again.
void TRevUvarorEvur::AutoSizeCol(int32_t Index, int32_t Padding) {
  TRevUvarorEvurSteps(*this).AutoSizeColumn(Index, Priv->FSizeGrowOnly);
  if (Padding != 0)
    SetColWidths(Index, ApplySizeLimits(ColWidths(Index) + Padding, Priv->FMinColWidth, Priv->FMaxColWidth));
}

void TRevUvarorEvur::AutoSizeColumns(bool DoFixedCols, int32_t Padding) {
  const TCellControlsBatch cellControls(*this);
  const TGridRect range = CellRange(*this, DoFixedCols);
  for (int32_t c = range.Left; c <= range.Right; ++c) {
    // Grow-only is off here whatever FSizeGrowOnly says, so columns may also shrink.
    TRevUvarorEvurSteps(*this).AutoSizeColumn(c, false);
    if (Padding != 0) SetColWidths(c, ApplySizeLimits(ColWidths(c) + Padding, Priv->FMinColWidth, Priv->FMaxColWidth));
  }
}

// Prepares the canvas as the cell would be drawn: the fixed or the grid font first, then
// DoGetCellColor, which can adjust it for the cell. The fixed area is told by display column, the
// cell itself by real column. The canvas is not restored, so measuring another cell needs another
// call.
void TRevUvarorEvurSteps::SelectMeasuringFont(int32_t DisplCol, int32_t RealCol, int32_t ARow) {
  TCanvas* canvas = G.Canvas();
  canvas->Font()->Assign(DisplCol < G.FixedCols() || ARow < G.FixedRows() ? Priv->FFixedFont.get() : G.Font());
  G.DoGetCellColor(RealCol, ARow, canvas->Font(), canvas->Brush(), TGridDrawState());
}

void TRevUvarorEvurSteps::AutoSizeRowHeight(int32_t ARow, bool GrowOnly) {
  // The visible row count leaves the fixed rows out: every row fits when
  // the fixed and the visible scrolling rows make up the grid.
  const auto allRowsFit = [this] { return G.VisibleRowCount() + G.FixedRows() >= G.RowCount(); };
  // Taken before the height changes; the same test at the end then shows whether this resize
  // pushed rows out of view.
  const bool typingWithAllRowsShown = G.EditorMode() && Priv->FSizeWhileTyping->Height() && allRowsFit();
  int32_t need = 0;
  for (int32_t c = 0; c < G.ColCount(); ++c) {
    const int32_t real = G.RealColIndex(c);
    if (G.IsYMergedCell(real, ARow) || G.IsIgnoredColumn(real)) continue;
    SelectMeasuringFont(c, real, ARow);
    // With word wrap the text is measured at its column's width.
    int32_t textHeight = G.GetCellTextSize(real, ARow, G.WordWrap(), false).cy;
    int32_t graphicHeight = G.GetCellGraphicSize(real, ARow).y;
    // A picture that fills the cell needs no room beside a text, else a default row.
    if (graphicHeight > 0 && FillsCellHeight(G.GetCellGraphic(real, ARow)))
      graphicHeight = textHeight != 0 ? 0 : G.DefaultRowHeight();
    const TCellType kind = G.GetCellType(real, ARow);
    // These boxes keep their state as the cell's text, so that text adds no height beside the box.
    if ((kind == ctDataCheckBox || kind == ctVirtCheckBox) && graphicHeight > 0) textHeight = 0;
    int32_t cellNeed = textHeight + graphicHeight;
    // The content of a merged area belongs to its base cell; the covered cells ask for no height.
    if (G.IsMergedNonBaseCell(real, ARow)) cellNeed = 0;
    // Comes after the other rules and replaces their result, so the order of these lines matters.
    if (IsCheckOrRadio(kind)) cellNeed = G.DefaultRowHeight();
    need = std::max(need, cellNeed);
  }
  // With a need of 20, an offset of 2 and lines of 1 the row gets 20 + 2 + 2 = 24, or 26 if the
  // offset applies to the top left only.
  const int32_t height = need + G.TotalYOffset() + 2 * G.GridLineWidth() + (Priv->FXYOffsetTopLeftOnly ? 2 : 0);
  if (GrowOnly && G.RowHeights(ARow) >= height) return;
  G.SetRowHeights(ARow, ApplySizeLimits(height, Priv->FMinRowHeight, Priv->FMaxRowHeight));
  // The row grew out of the view while the user types: the editor follows
  // with the caret at the end of the text.
  if (typingWithAllRowsShown && !allRowsFit()) {
    // The editor is shown again before the caret is set, and it may be absent, hence the null
    // test.
    G.ShowEditor();
    if (TInplaceEdit* editor = G.InplaceEditor()) editor->SetSelStart(static_cast<int32_t>(editor->Text().size()));
  }
}

void TRevUvarorEvur::AutoSizeRow(int32_t Index, int32_t Padding) {
  TRevUvarorEvurSteps(*this).AutoSizeRowHeight(Index, Priv->FSizeGrowOnly);
  if (Padding != 0)
    SetRowHeights(Index, ApplySizeLimits(RowHeights(Index) + Padding, Priv->FMinRowHeight, Priv->FMaxRowHeight));
}

// Sizes a row from a line count without measuring its texts. One font stands for the whole row,
// that of the first column after the fixed ones. Each line gets an eighth more than the text
// height: 3 lines of 16 with a padding of 4 give 4 + 3 * (16 + 2) = 58.
void TRevUvarorEvurSteps::SizeRowToLines(int32_t ARow, int32_t Lines, int32_t Padding) {
  TCanvas* canvas = G.Canvas();
  canvas->Font()->Assign(G.Font());
  G.DoGetCellColor(G.FixedCols(), ARow, canvas->Font(), canvas->Brush(), TGridDrawState());
  // The sample has a letter that rises above and one that drops below the middle of the line.
  const int32_t lineHeight = canvas->TextHeight(u"gh");
  G.SetRowHeights(
      ARow, ApplySizeLimits(Padding + Lines * (lineHeight + lineHeight / 8), Priv->FMinRowHeight, Priv->FMaxRowHeight));
}

void TRevUvarorEvur::AutoSizeRows(bool DoFixedRows, int32_t Padding) {
  // Leaves before the start notification, so start and done stay paired.
  if (RowCount() == 0) return;
  const TCellControlsBatch cellControls(*this);
  const int32_t first = DoFixedRows ? 0 : FixedRows();
  ExportNotification(esExportStart, first);
  for (int32_t r = first; r < RowCount(); ++r) {
    ExportNotification(esExportNextRow, r);
    if (WordWrap()) {
      // Passes no padding, since it is added just below; passing it here too would count it twice.
      AutoSizeRow(r, 0);
      if (Padding != 0)
        SetRowHeights(r, ApplySizeLimits(RowHeights(r) + Padding, Priv->FMinRowHeight, Priv->FMaxRowHeight));
    } else {
      TRevUvarorEvurSteps(*this).SizeRowToLines(r, MaxLinesInRow(r), Padding);
    }
  }
  // Sent after the last row; the scroll bars follow because the new heights can change whether one
  // is needed.
  ExportNotification(esExportDone, -1);
  UpdateScrollBarVisibility(false);
}

// Sizes columns and rows in one pass over the cells, measuring texts without word wrap. Rows can
// only grow, as each cell is compared with the row's present height, while columns may also shrink
// unless FSizeGrowOnly is set.
void TRevUvarorEvur::AutoSizeCells(bool DoFixedCells, int32_t PaddingX, int32_t PaddingY) {
  const int32_t firstCol = DoFixedCells ? 0 : FixedCols(), firstRow = DoFixedCells ? 0 : FixedRows();
  // Declared before the cell controls batch and so destroyed after it: the batch ends while the
  // update bracket is still open.
  TUpdateBracket<TRevUvarorEvur> bracket(*this);
  const TCellControlsBatch cellControls(*this);
  for (int32_t c = firstCol; c < ColCount(); ++c) {
    const int32_t real = RealColIndex(c);
    // Starting from 0 lets the first cell with a positive width replace the old column width. A
    // column in which no cell has one keeps its width.
    int32_t columnWidth = Priv->FSizeGrowOnly ? ColWidths(c) : 0;
    for (int32_t r = firstRow; r < RowCount(); ++r) {
      TRevUvarorEvurSteps(*this).SelectMeasuringFont(c, real, r);
      const TSize text = GetCellTextSize(real, r, false, false);
      const TPoint graphic = GetCellGraphicSize(real, r);
      const int32_t width = text.cx + graphic.x + PaddingX + Priv->FXYOffset.x;
      const int32_t height = text.cy + graphic.y + PaddingY + Priv->FXYOffset.y;
      // columnWidth holds the width after limits, so later cells are compared with what the column
      // really got.
      if (!IsXMergedCell(real, r) && width > columnWidth) {
        columnWidth = ApplySizeLimits(width, Priv->FMinColWidth, Priv->FMaxColWidth);
        SetColWidths(c, columnWidth);
      }
      if (!IsYMergedCell(real, r) && height > RowHeights(r))
        SetRowHeights(r, ApplySizeLimits(height, Priv->FMinRowHeight, Priv->FMaxRowHeight));
    }
  }
}

// Scales the columns in proportion to fill the control, then hands out the pixels lost to
// rounding. Without DoFixedCells the fixed columns on both sides keep their widths and are taken
// off the available space. The widths are set without ApplySizeLimits.
void TRevUvarorEvur::AutoFitColumns(bool DoFixedCells) {
  const TGridOptions options = Options();
  const bool verticalBar = ScrollBars() == ssVertical || ScrollBars() == ssBoth;
  const TCellControlsBatch cellControls(*this);
  // The bar's width is reserved if the bar is set to show permanently, or if a vertical bar is
  // allowed and some rows do not fit.
  const int32_t sb = Priv->FScrollBarAlways == saVert || (verticalBar && VisibleRowCount() + FixedRows() < RowCount())
                         ? GetSystemMetrics(SM_CXVSCROLL)
                         : 0;
  const int32_t bw = BorderStyle() == bsSingle ? (Ctl3D() ? 4 : 2) : 0;

  int32_t first = 0, last = ColCount() - 1, available = Width();
  if (!DoFixedCells) {
    first = FixedCols();
    last = ColCount() - Priv->FFixedRightCols - 1;
    for (int32_t c = 0; c < FixedCols(); ++c) available -= ColWidths(c);
    for (int32_t c = last + 1; c < ColCount(); ++c) available -= ColWidths(c);
  }
  int32_t lines =
      options.Contains(goVertLine) ? GridLineWidth() * (ColCount() - FixedCols() - Priv->FFixedRightCols) : 0;
  if (options.Contains(goFixedVertLine) && DoFixedCells) lines += FixedCols() + Priv->FFixedRightCols;

  // A lone column has nothing to share with and takes the space directly.
  if (ColCount() < 2) {
    SetColWidths(0, available - sb - 5);
    return;
  }
  int32_t sum = 0;
  for (int32_t c = first; c <= last; ++c) sum += ColWidths(c);
  // Columns without width have no proportions to keep.
  if (sum <= 0 || sum == available - sb - bw) return;
  // With 300 available, no bar, border or lines, and widths of 50 and 100, the factor is 2, the
  // total 300, and the columns become 100 and 200.
  const double factor = static_cast<double>(available - sb - bw - lines) / sum;
  int32_t total = 0;
  for (int32_t c = first; c <= last; ++c) total += RoundToEven(ColWidths(c) * factor);
  int32_t newTotal = 0;
  for (int32_t c = first; c <= last; ++c) {
    // sum and total stay fixed during the loop, and each old width is read before it is
    // overwritten, so earlier columns do not disturb later ones.
    SetColWidths(c, RoundToEven(static_cast<double>(ColWidths(c)) * total / sum));
    // Read back from the grid, so newTotal counts the width the column actually has.
    newTotal += ColWidths(c);
  }

  // What rounding left over goes to the columns, the rest to the widest.
  const int32_t count = last - first + 1;
  // The line widths are not taken off here, so the space held back for them in the factor is part
  // of the rest.
  int32_t rest = available - (newTotal + sb + bw);
  // A rest of 7 over 3 columns gives 2 to each and leaves 1. A rest no larger than the count, or a
  // negative one, goes to the widest column whole.
  if (count > 1 && rest > count) {
    for (int32_t c = first; c <= last; ++c) SetColWidths(c, ColWidths(c) + rest / count);
    rest %= count;
  }
  // Among equally wide columns the leftmost is chosen.
  int32_t widest = first;
  for (int32_t c = first + 1; c <= last; ++c)
    if (ColWidths(c) > ColWidths(widest)) widest = c;
  SetColWidths(widest, ColWidths(widest) + rest);
}

void TRevUvarorEvur::SizeToCols() {
  int32_t width = 0;
  for (int32_t c = 0; c < ColCount(); ++c) width += ColWidths(c);
  SetClientWidth(width);
}

void TRevUvarorEvur::SizeToRows() {
  int32_t height = 0;
  for (int32_t r = 0; r < RowCount(); ++r) height += RowHeights(r);
  SetClientHeight(height);
}

// The scroll bars are off while the client size is set, so they take no part in it; the former
// setting is put back at the end.
void TRevUvarorEvur::SizeToCells() {
  const TScrollStyle bars = ScrollBars();
  SetScrollBars(ssNone);
  SizeToCols();
  SizeToRows();
  SetScrollBars(bars);
}
