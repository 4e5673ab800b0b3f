// Copying and cutting cells: tab-separated text, the top-left cell's rich
// text and the private cell format, all put on the clipboard at once.
#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/exchange/cell_plain_text.h"
#include "grid/exchange/clipboard/clipboard_formats.h"
#include "grid/exchange/clipboard/clipboard_text.h"
#include "grid/exchange/clipboard/undo_sequence.h"
#include "grid/exchange/row_text_room.h"
#include "grid/model/wide_text.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "grid/options/show_modified.h"
#include "platform/rtl/memory_stream.h"
#include "platform/ui/components/clipboard_object.h"
#include "platform/ui/windowing/clipboard.h"
#include "rendering/markup/markup_text.h"
#include "rendering/text/clipboard_html.h"
#include "rendering/text/text_kind.h"

namespace {

// Keeps the clipboard open for the formats of one copy.
class TOpenedClipboard {
 public:
  TOpenedClipboard() { Clipboard()->Open(); }
  ~TOpenedClipboard() { Clipboard()->Close(); }
  TOpenedClipboard(const TOpenedClipboard&) = delete;
  TOpenedClipboard& operator=(const TOpenedClipboard&) = delete;
};

bool HoldsMarkup(const String& text) { return HoldsTagOpening(text, u"/BI"); }

// The two characters count anywhere in the text, not just at its start.
bool HoldsRichText(const String& text) { return text.find(u"{\\") != String::npos; }

}  // namespace

// Rect holds displayed columns and rows, both ends included. All cell text is gathered before the
// clipboard is opened. Disjunct leaves out unselected rows or columns of the text, as far as the
// mouse options allow such selections.
void TRevUvarorEvur::CopyRectToClipboard(TRect Rect, bool Disjunct) {
  // Kept for a later paste, which hands it to ClipboardPasteDone as the corner the cells came
  // from.
  Priv->FClipTopLeft = {Rect.Left, Rect.Top};
  const bool disjunctRows = Disjunct && Priv->FMouseActions->DisjunctRowSelect();
  const bool disjunctCols = Disjunct && Priv->FMouseActions->DisjunctColSelect();
  // With both disjunct modes on, the column choice wins and every row is taken.
  const auto rowTaken = [&](int32_t r) {
    if (!disjunctRows || disjunctCols) return true;
    return RowSelect(Priv->FMouseActions->RowSelectByRealRow() ? RealRowIndex(r) : r);
  };
  const auto colTaken = [&](int32_t c) { return !disjunctCols || ColSelect(c); };
  // A single row gets no line break, so one cell copies as its bare text. With several rows each
  // one ends in a break, the last included: three rows give three breaks.
  const bool lineBreaks = Rect.Bottom > Rect.Top;
  // Only rows decide this. With 1 fixed row, 10 rows and no fixed footers, rows 1 to 9 are the
  // full range, while 2 to 9 or 1 to 8 are partial.
  const bool partial = Rect.Top > FixedRows() || Rect.Bottom < RowCount() - Priv->FFixedFooters - 1;

  ExportNotification(esExportStart, -1);
  // A first pass announces all taken rows before any cell is read; the loop below announces each
  // again as its text is built.
  for (int32_t r = Rect.Top; r <= Rect.Bottom; ++r)
    if (rowTaken(r)) ExportNotification(partial ? esExportSelRow : esExportNewRow, r);

  String text;
  String cell;
  bool sized = false;
  for (int32_t r = Rect.Top; r <= Rect.Bottom; ++r) {
    if (!rowTaken(r)) continue;
    ExportNotification(esExportNewRow, r);
    bool first = true;
    for (int32_t c = Rect.Left; c <= Rect.Right; ++c) {
      if (!colTaken(c)) continue;
      // The tab goes before each taken column but the first, so a skipped column leaves no empty
      // field behind.
      if (!first) text.push_back(u'\t');
      first = false;
      GetCellSaveText(RealColIndex(c), r, cell);
      // Unpacking comes first because the markup and rich text tests below must see the real text.
      if (IsPackedWideText(cell)) cell = UnpackWideText(cell);
      if (!Priv->FNavigation->CopyHTMLTagsToClipboard() && HoldsMarkup(cell))
        cell = MarkupToPlainText(cell);
      else if (HoldsRichText(cell))
        cell = RichTextToPlain(cell);
      const bool excelBreaks = Priv->FExcelClipboardFormat && Priv->FMultilinecells;
      AppendClipboardCellField(text, cell, excelBreaks);
    }
    if (lineBreaks) text += u"\r\n";
    // The first taken row serves as the size estimate for the rows after it. If it is row 2 of a
    // Rect ending at 11, room is asked for 9 more.
    if (!sized) MakeRoomForRowsLike(text, text.size(), Rect.Bottom - r);
    sized = true;
  }

  TOpenedClipboard open;
  Clipboard()->SetAsText(text);
  if (Priv->FNavigation->AllowRTFClipboard()) {
    // Read from the cell again, since the loop above has already reduced rich text to plain text.
    const String topLeft = Cells(RealColIndex(Rect.Left), Rect.Top);
    if (HoldsRichText(topLeft)) {
      const std::string rtf = RichTextClipboardBytes(topLeft);
      // The extra byte takes in the terminating zero that c_str() supplies.
      Clipboard()->SetBuffer(RichTextClipboardFormat(), rtf.c_str(), rtf.size() + 1);
    }
  }
  if (Priv->FNavigation->AllowFmtClipboard()) {
    TMemoryStream stream;
    SaveRectToBinStream(Rect, &stream);
    Clipboard()->SetBuffer(GridCellsClipboardFormat(), stream.Memory(), static_cast<size_t>(stream.Size()));
  }
  ExportNotification(esExportDone, -1);
}

void TRevUvarorEvur::CopyToClipBoard() {
  CopyRectToClipboard({SaveStartCol(), SaveStartRow(), SaveEndCol(), SaveEndRow()}, false);
  Priv->FClipLastOp = coCopy;
}

// Moves the top-left corner to the base cell of the merged area it lies in, and the bottom-right
// corner to the end of its area. A range reaching outside the grid comes back unchanged, as its
// corners have no cells to look up.
TGridRect TRevUvarorEvurSteps::WidenOverMergedCorners(TGridRect R) {
  if (R.Left < 0 || R.Top < 0 || R.Right >= G.ColCount() || R.Bottom >= G.RowCount()) return R;
  // Areas are stored by real column; the selection holds displayed ones.
  const TPoint topLeft = G.BaseCell(G.RealColIndex(R.Left), R.Top);
  R.Left = G.DisplColIndex(topLeft.x);
  R.Top = topLeft.y;
  const TPoint bottomRight = G.BaseCell(G.RealColIndex(R.Right), R.Bottom);
  // The span counts the cells beyond the base cell. Base column 3 with span 2 covers real columns
  // 3 to 5; if only column 4 is hidden, column 6 shows at 5 and Right becomes at least 4.
  const TPoint span = G.CellSpan(bottomRight.x, bottomRight.y);
  // The area's last shown column: the one before the column shown after it.
  R.Right = std::max(R.Right, G.DisplColIndex(bottomRight.x + span.x + 1) - 1);
  R.Bottom = std::max(R.Bottom, bottomRight.y + span.y);
  return R;
}

void TRevUvarorEvur::CopySelectionToClipboard() {
  const TGridRect sel = TRevUvarorEvurSteps(*this).WidenOverMergedCorners(Selection());
  const bool fmt = Priv->FNavigation->AllowFmtClipboard();
  // The private format is saved from a whole rectangle and cannot leave out rows or columns, so
  // when it is allowed the plain selection is copied instead.
  if (Priv->FMouseActions->DisjunctRowSelect() && !fmt)
    CopyRectToClipboard({FixedCols(), SaveStartRow(), ColCount() - Priv->FFixedRightCols - 1, SaveEndRow()}, true);
  else if (Priv->FMouseActions->DisjunctColSelect() && !fmt)
    CopyRectToClipboard({SaveStartCol(), SaveStartRow(), SaveEndCol(), SaveEndRow()}, true);
  else
    CopyRectToClipboard({sel.Left, sel.Top, sel.Right, sel.Bottom}, false);
  Priv->FClipLastOp = coCopy;
}

// R is in displayed columns, which IsEditable takes as they are, while cell access and undo need
// the real column.
void TRevUvarorEvurSteps::ClearCutSelection(const TGridRect& R) {
  const bool always = Priv->FNavigation->AllowClipboardAlways();
  TUndoSequence sequence(G);
  for (int32_t r = R.Top; r <= R.Bottom; ++r) {
    for (int32_t c = R.Left; c <= R.Right; ++c) {
      if (!always && !G.IsEditable(c, r)) continue;
      const int32_t real = G.RealColIndex(c);
      const String old = G.Cells(real, r);
      // Cells already empty are passed over, so they add nothing to the undo list.
      if (old.empty()) continue;
      if (G.UndoRedo()) G.UndoRedo()->RegisterChange(real, r, old, String());
      G.SetCells(real, r, String());
    }
    if (Priv->FShowModified->Enabled()) G.SetRowModified(G.DisplToRealRow(r), true);
  }
}

void TRevUvarorEvur::CutToClipboard() {
  // The copy must come first, since clearing empties the cells it reads.
  CopyToClipBoard();
  TRevUvarorEvurSteps(*this).ClearCutSelection({SaveStartCol(), SaveStartRow(), SaveEndCol(), SaveEndRow()});
  Priv->FClipLastOp = coCut;
  DoCellsChanged({SaveStartCol(), SaveStartRow(), SaveEndCol(), SaveEndRow()});
}

void TRevUvarorEvur::CutSelectionToClipboard() {
  const TGridRect sel = Selection();
  CopySelectionToClipboard();
  if (Priv->FMouseActions->DisjunctRowSelect()) {
    for (int32_t r = FixedRows(); r < RowCount(); ++r) {
      // Must pick the row index the same way as the copy does, or other rows would be cleared than
      // were copied.
      if (!RowSelect(Priv->FMouseActions->RowSelectByRealRow() ? RealRowIndex(r) : r)) continue;
      ClearRows(r, 1);
      if (Priv->FShowModified->Enabled()) SetRowModified(DisplToRealRow(r), true);
    }
  } else if (Priv->FMouseActions->DisjunctColSelect()) {
    ClearSelection();  // the selected columns, by the columns they show
  } else {
    // Widened just as the copy widens it, so that a merged area copied whole is also cleared
    // whole.
    const TGridRect widened = TRevUvarorEvurSteps(*this).WidenOverMergedCorners(sel);
    TRevUvarorEvurSteps(*this).ClearCutSelection(widened);
    if (Priv->FNavigation->AllowFmtClipboard())
      for (int32_t c = widened.Left; c <= widened.Right; ++c)
        for (int32_t r = widened.Top; r <= widened.Bottom; ++r)
          TRevUvarorEvurSteps(*this).FreeCellRecord(RealColIndex(c), r);
  }
  Priv->FClipLastOp = coCut;
  DoCellsChanged({sel.Left, sel.Top, sel.Right, sel.Bottom});
  if (Priv->FNumHidden > 0) Invalidate();
}

void TRevUvarorEvur::CopyToClipBoardAsHTML() {
  // Built before the clipboard is opened, which keeps the time it is held short.
  const AnsiString html = WrapClipboardHtmlFragment(SaveToHTMLString(String()));
  TOpenedClipboard open;
  // The text format receives the HTML source itself, so a plain text paste shows the tags.
  Clipboard()->SetAsText(Utf8ToString(html));
  Clipboard()->SetBuffer(HtmlClipboardFormat(), html.data(), html.size());
}
