// How the text editor fits its cell: it takes the looks the cell is painted
// with, and with SizeWhileTyping.Height the row follows the typed lines.
#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/editors/text/grid_inplace_edit.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/draw_text.h"
#include "platform/ui/controls/edits/edit_detail.h"
#include "rendering/text/line_breaks.h"

void TDazInplaceEdit::TakeCellLooks() {
  const int32_t col = FGrid->Col(), row = FGrid->Row();
  TCanvas* canvas = FGrid->Canvas();
  TGridDrawState state;
  TColor colorTo = clNone, mirrorColor = clNone, mirrorColorTo = clNone;
  TAlignment hAlign = taLeftJustify;
  TVAlignment vAlign = vtaTop;
  bool wordWrap = false;
  TCellGradientDirection gradient{};
  FGrid->GetVisualProperties(col, row, state, false, false, true, canvas->Brush(), colorTo, mirrorColor, mirrorColorTo,
                             canvas->Font(), hAlign, vAlign, wordWrap, gradient);
  SetColor(canvas->Brush()->Color());
  Font()->Assign(canvas->Font());
  SetVAlign(hAlign == taRightJustify);
  SetCentred(hAlign == taCenter);
}

void TDazInplaceEdit::GrowRowForNewLine() {
  const int32_t row = FGrid->Row();
  // The text as it will be once the new line holds its first character; a
  // row whose other cells hold more lines keeps room for those.
  const int32_t lines = LineCountOf(Text() + u"\r\n ", true);
  TRevUvarorEvurSteps(*FGrid).SizeRowToLines(row, std::max(lines, FGrid->MaxLinesInRow(row)), 0);
  if (FGrid->OnEndRowSize) FGrid->OnEndRowSize(FGrid, row);
}

void TDazInplaceEdit::FitRowToText() {
  const int32_t col = FGrid->Col(), row = FGrid->Row();
  // The text wraps inside the editor's formatting rectangle, three pixels in
  // from the left and two off the right edge.
  TRect text{0, 0, std::max(1, FGrid->ColWidths(col) - 6), 0};
  const edit_detail::TMeasureDC dc(Font()->Handle());
  DrawText(dc.Handle(), Text(), &text, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  const int32_t needed = text.Height() + 3 + FGrid->TotalYOffset() + 2 * FGrid->GridLineWidth();
  // While typing the row grows; the other cells' content keeps what it had.
  if (needed <= FGrid->RowHeights(row)) return;
  FGrid->SetRowHeights(row, needed);
  if (FGrid->OnEndRowSize) FGrid->OnEndRowSize(FGrid, row);
}
