// The selection as text: the display texts of each selected row's columns
// joined by tabs, the rows joined by CR LF.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/editors/richtext/daz_rich_edit.h"
#include "grid/exchange/cell_plain_text.h"
#include "grid/options/drag_drop_settings.h"
#include "grid/options/mouse_actions.h"
#include "rendering/text/line_breaks.h"

namespace {

// The plain text the grid's rich edit shows of a cell's rich text (read
// directly while the grid has no window for the rich edit).
String SelectedRichCellText(TRevUvarorEvur& Grid, int32_t ACol, int32_t ARow, const String& Text) {
  if (!Grid.HandleAllocated()) return RichTextToPlain(Text);
  TDazRichEdit* rich = Grid.RichEdit();
  rich->Clear();
  Grid.CellToRich(ACol, ARow, rich);
  return rich->Text();
}

}  // namespace

String TRevUvarorEvur::SelectedText() {
  TGridRect rect = Selection();
  if (Options().Contains(goRowSelect) && Priv->FDragDropSettings->OleEntireRows()) {
    rect.Left = 0;
    rect.Right = ColCount() - 1;
  }
  std::vector<int32_t> rows;
  if (Priv->FMouseActions->DisjunctRowSelect()) {
    for (int32_t r = FixedRows(); r < RowCount(); ++r) {
      const auto index = static_cast<size_t>(TRevUvarorEvurSteps(*this).RowSelectIndex(r));
      if (index < Priv->FRowSelect.size() && Priv->FRowSelect[index]) rows.push_back(r);
    }
  } else {
    for (int32_t r = rect.Top; r <= rect.Bottom; ++r) rows.push_back(r);
  }
  String text;
  for (size_t i = 0; i < rows.size(); ++i) {
    // The selection's columns are displayed ones; the cells are read by real column.
    for (int32_t c = rect.Left; c <= rect.Right; ++c) {
      const int32_t realCol = DisplToRealCol(c);
      String cell = Cells(realCol, rows[i]);
      if (cell.find(u"{\\") != String::npos) cell = SelectedRichCellText(*this, realCol, rows[i], cell);
      if (Priv->FExcelClipboardFormat && LineCountOf(cell, Priv->FMultilinecells) > 1) QuoteMultilineField(cell);
      if (c > rect.Left) text += u'\t';
      text += cell;
    }
    // Rows are separated, not ended: the last listed row gets no line break
    // (a disjunct row below the range's bottom row still starts a line).
    if (i + 1 < rows.size()) text += u"\r\n";
  }
  return text;
}
