// Pasting into cells: the private cell format first, then rich text, then
// tab-separated text, growing the grid or inserting rows as the navigation
// settings allow.
#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/exchange/bin_stream_records.h"
#include "grid/exchange/cell_text_lines.h"
#include "grid/exchange/clipboard/clipboard_formats.h"
#include "grid/exchange/clipboard/clipboard_text.h"
#include "grid/exchange/clipboard/undo_sequence.h"
#include "grid/model/wide_text.h"
#include "grid/options/floating_footer.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "grid/options/show_modified.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/messages.h"
#include "platform/ui/components/clipboard_object.h"
#include "platform/ui/windowing/clipboard.h"
#include "platform/rtl/scope_exit.h"

namespace {

// The clipboard opened for one paste; Opened() is False when another program
// holds it.
class TPasteClipboard {
 public:
  TPasteClipboard() {
    try {
      Clipboard()->Open();
      FOpened = true;
    } catch (const Exception&) {
    }
  }
  ~TPasteClipboard() {
    if (FOpened) Clipboard()->Close();
  }
  TPasteClipboard(const TPasteClipboard&) = delete;
  TPasteClipboard& operator=(const TPasteClipboard&) = delete;
  bool Opened() const { return FOpened; }

 private:
  bool FOpened = false;
};

void CopyClipboardBlock(UINT format, TMemoryStream& stream) {
  HANDLE block = Clipboard()->GetAsHandle(format);
  if (!block) return;
  if (const void* data = GlobalLock(block)) {
    stream.WriteBuffer(data, static_cast<int64_t>(GlobalSize(block)));
    GlobalUnlock(block);
  }
  stream.SetPosition(0);
}

// The sizes record at the start of a private block, checked before the grid
// grows by it.
TGridPropIO& ReadBlockSizes(TStream& stream, TBinStreamRecords& records) {
  stream.SetPosition(0);
  ReadBinRecord(stream, records.Sizes);
  const TGridPropIO& sizes = *records.Sizes;
  if (sizes.ShownColCount() < 1 || sizes.RowCount < 1 || int64_t(sizes.ColCount) * sizes.RowCount > MaxBinStreamCells)
    throw EReadError(Messages::SInvalidPropertyValue);
  return *records.Sizes;
}

// A visible floating footer of the fixed-last-row kind shows the grid's last
// row: pasted lines stop above it, and rows added for them go in above it.
bool FooterTakesLastRow(TRevUvarorEvur& grid) {
  return grid.FloatingFooter()->Visible() && grid.FloatingFooter()->FooterStyle() == fsFixedLastRow;
}

int32_t LastPastedRow(TRevUvarorEvur& grid) { return grid.RowCount() - (FooterTakesLastRow(grid) ? 2 : 1); }

// Adds rows until Row is a row a paste may write.
void GrowRowsTo(TRevUvarorEvur& grid, int32_t Row) {
  if (!FooterTakesLastRow(grid)) return grid.SetRowCount(std::max(grid.RowCount(), Row + 1));
  for (int32_t missing = Row - LastPastedRow(grid); missing > 0; --missing) grid.AddRow();
}

class TPasteBracket {
 public:
  explicit TPasteBracket(TRevUvarorEvur& grid) : FGrid(grid) { FGrid.ClipboardPasteStart(); }
  ~TPasteBracket() { FGrid.ClipboardPasteEnd(); }
  TPasteBracket(const TPasteBracket&) = delete;
  TPasteBracket& operator=(const TPasteBracket&) = delete;

 private:
  TRevUvarorEvur& FGrid;
};

}  // namespace

bool TRevUvarorEvur::UseCellsClipboardFormat() { return Priv->FNavigation->AllowFmtClipboard(); }

void TRevUvarorEvur::ClipboardPasteDone(TPoint /*TopLeft*/, TRect Area, TClipboardOperation /*LastOp*/) {
  MarkPastedRowsModified({Area.Left, Area.Top, Area.Right, Area.Bottom});
}

void TRevUvarorEvur::MarkPastedRowsModified(TGridRect R) {
  if (!Priv->FShowModified->Enabled()) return;
  for (int32_t r = std::max(0, R.Top); r <= R.Bottom && r < RowCount(); ++r) SetRowModified(DisplToRealRow(r), true);
}

void TRevUvarorEvur::PasteCellText(int32_t ACol, int32_t ARow, const String& Value) {
  const int32_t real = RealColIndex(ACol);
  const String old = Cells(real, ARow);
  if (UndoRedo() && old != Value) UndoRedo()->RegisterChange(real, ARow, old, Value);
  if (HasCheckBox(real, ARow))
    SetCheckBoxState(real, DisplToRealRow(ARow), Value == Priv->FCheckTrue);  // takes a real row
  else
    SetCells(real, ARow, Value);
  if (real != ACol) RepaintCell(ACol, ARow);
}

void TRevUvarorEvurSteps::FirePastedCell(int32_t ACol, int32_t ARow, const String& Value) {
  bool allow = true;
  String value = Value;
  if (G.OnClipboardBeforePasteCell) G.OnClipboardBeforePasteCell(&G, ACol, ARow, value, allow);
  if (!allow) return;
  G.PasteCellText(ACol, ARow, value);
  if (G.OnClipboardAfterPasteCell) G.OnClipboardAfterPasteCell(&G, ACol, ARow, value);
}

void TRevUvarorEvurSteps::WritePastedField(int32_t ACol, int32_t ARow, const String& Field) {
  if (!IsPackedWideText(Field)) return FirePastedCell(ACol, ARow, Field);
  bool allow = true;
  String wide = UnpackWideText(Field);
  if (G.OnClipboardBeforePasteWideCell) G.OnClipboardBeforePasteWideCell(&G, ACol, ARow, wide, allow);
  if (!allow) return;
  G.PasteCellText(ACol, ARow, PackWideText(wide));
  if (G.OnClipboardAfterPasteWideCell) G.OnClipboardAfterPasteWideCell(&G, ACol, ARow, wide);
}

bool TRevUvarorEvurSteps::PasteAllowed() {
  return G.Options().Contains(goEditing) || Priv->FNavigation->AllowClipboardAlways() ||
         Priv->FMouseActions->RangeSelectAndEdit();
}

void TRevUvarorEvur::MeasureTabText(const String& Text, int32_t& Cols, int32_t& Rows) {
  MeasureClipboardText(Text, Cols, Rows);
}

int32_t TRevUvarorEvur::PasteTextAt(int32_t ACol, int32_t ARow, int32_t& Rows, int32_t& Cols, const String& Text) {
  TRect area;
  return TRevUvarorEvurSteps(*this).PasteTextBlock(ACol, ARow, Rows, Cols, Text, Priv->FSelectionPaste, area);
}

int32_t TRevUvarorEvurSteps::PasteTextBlock(int32_t ACol, int32_t ARow, int32_t& Rows, int32_t& Cols,
                                            const String& Text, bool SelectionPaste, TRect& Area) {
  Rows = 0;
  Cols = 0;
  Area = {ACol, ARow, ACol, ARow};
  if (ACol < 0 || ARow < 0 || !PasteAllowed()) return 0;
  const bool always = Priv->FNavigation->AllowClipboardAlways();
  const bool insert = Priv->FNavigation->ClipboardPasteAction() == paInsert;
  const bool rowGrow = Priv->FNavigation->AllowClipboardRowGrow();
  int32_t fields = 0;
  int32_t row = ARow;
  {
    TUndoSequence sequence(G);
    TClipboardTextReader reader(Text);
    TClipboardLine line;
    bool more = reader.Next(line);
    while (more) {
      TClipboardLine current = std::move(line);
      more = reader.Next(line);
      const bool trailingPiece = !more && current.Empty();
      ++Rows;
      Cols = std::max(Cols, static_cast<int32_t>(current.Fields.size()));
      G.ImportNotification(SelectionPaste ? isImportSelRow : isImportNewRow, row);
      if (!trailingPiece && rowGrow) {
        // A paste that starts below the rows gets rows down to its first line.
        if (row > LastPastedRow(G)) GrowRowsTo(G, row);
        // On the last row with another line to come, the row for that line is
        // added before this one is written: a growth that moves a footer row
        // down then moves the row's old text, never a pasted line. Inserting
        // makes its own rows.
        const bool lineFollows = more && !(line.Empty() && !line.Broken);
        if (!insert && lineFollows && row == LastPastedRow(G)) GrowRowsTo(G, row + 1);
      }
      if (!trailingPiece && !current.Empty() && insert) G.InsertRows(row, 1);
      const int32_t lastCol = ACol + static_cast<int32_t>(current.Fields.size()) - 1;
      if (Priv->FNavigation->AllowClipboardColGrow() && lastCol >= G.ColCount()) G.SetColCount(lastCol + 1);
      for (size_t i = 0; i < current.Fields.size(); ++i) {
        ++fields;
        const int32_t col = ACol + static_cast<int32_t>(i);
        // An empty last field of the last line (the piece after a final line
        // break among them) leaves its cell alone.
        if (!more && i + 1 == current.Fields.size() && current.Fields[i].empty()) continue;
        if (col >= G.ColCount() || row > LastPastedRow(G)) continue;
        if (!always && !G.IsEditable(col, row)) continue;
        WritePastedField(col, row, current.Fields[i]);
        Area.Right = std::max(Area.Right, col);
        Area.Bottom = std::max(Area.Bottom, row);
      }
      if (more) ++row;
    }
  }
  Priv->FLastPasteArea = Area;
  G.ClipboardPasteDone(Priv->FClipTopLeft, Area, Priv->FClipLastOp);
  G.DoCellsChanged({G.RealColIndex(Area.Left), Area.Top, G.RealColIndex(Area.Right), Area.Bottom});
  return fields;
}

int32_t TRevUvarorEvurSteps::PastePrivateBlock(int32_t ACol, int32_t ARow, int32_t& Rows, int32_t& Cols, UINT Format) {
  TPasteBracket bracket(G);
  TMemoryStream stream;
  CopyClipboardBlock(Format, stream);
  // A block of a whole grid clears the grid before its cells, and the grid
  // may grow first: a damaged block is refused before anything changes.
  G.CheckBinStream(&stream);
  TBinStreamRecords records(&G);
  const bool colGrow = Priv->FNavigation->AllowClipboardColGrow();
  const bool rowGrow = Priv->FNavigation->AllowClipboardRowGrow();
  const bool insert = Priv->FNavigation->ClipboardPasteAction() == paInsert;
  // Where the grid may grow or take new rows the counts reported are the
  // grid's, else the block's.
  const bool reportsGrid = colGrow || rowGrow || insert;
  if (reportsGrid) {
    const TGridPropIO& sizes = ReadBlockSizes(stream, records);
    if (colGrow && ACol + sizes.ShownColCount() >= G.ColCount()) G.SetColCount(ACol + sizes.ShownColCount());
    if (rowGrow && ARow + sizes.RowCount >= G.RowCount()) G.SetRowCount(ARow + sizes.RowCount);
    Cols = G.ColCount();
    Rows = G.RowCount();
    if (insert) G.InsertRows(ARow, sizes.RowCount);
  }
  stream.SetPosition(0);
  G.LoadAtPointFromBinStream({ACol, ARow}, &stream);
  const TGridPropIO& sizes = ReadBlockSizes(stream, records);
  // The block lands on shown columns: the copying grid's hidden ones stay out.
  const int32_t cols = sizes.ShownColCount();
  const TRect area{ACol, ARow, ACol + cols - 1, ARow + sizes.RowCount - 1};
  Priv->FLastPasteArea = area;
  const bool ownBlock = sizes.ID != 0 && sizes.ID == BinStreamGridID(G);
  G.ClipboardPasteDone(ownBlock ? Priv->FClipTopLeft : TPoint{-1, -1}, area, Priv->FClipLastOp);
  if (!reportsGrid) {
    Cols = cols;
    Rows = sizes.RowCount;
  }
  return cols * sizes.RowCount;
}

int32_t TRevUvarorEvur::PasteAtCell(int32_t ACol, int32_t ARow, int32_t& Rows, int32_t& Cols) {
  Rows = 0;
  Cols = 0;
  TPasteClipboard open;
  if (!open.Opened()) return 0;
  const UINT cells = GridCellsClipboardFormat();
  if (UseCellsClipboardFormat() && Clipboard()->HasFormat(cells))
    return TRevUvarorEvurSteps(*this).PastePrivateBlock(ACol, ARow, Rows, Cols, cells);
  const UINT rtf = RichTextClipboardFormat();
  if (Priv->FNavigation->AllowRTFClipboard() && Clipboard()->HasFormat(rtf)) {
    TMemoryStream block;
    CopyClipboardBlock(rtf, block);
    const String text = RichTextFromClipboardBytes(block.Memory(), static_cast<size_t>(block.Size()));
    if (IsEditable(ACol, ARow)) PasteCellText(ACol, ARow, text);
    Priv->FLastPasteArea = {ACol, ARow, ACol, ARow};
    Rows = 1;
    Cols = 1;
    return 0;
  }
  if (!Clipboard()->HasFormat(CF_UNICODETEXT) && !Clipboard()->HasFormat(CF_TEXT)) return 0;
  TRect area;
  return TRevUvarorEvurSteps(*this).PasteTextBlock(ACol, ARow, Rows, Cols, Clipboard()->AsText(), Priv->FSelectionPaste,
                                                   area);
}

void TRevUvarorEvur::PasteFromClipboard() {
  ImportNotification(isImportStart, -1);
  int32_t rows = 0, cols = 0;
  Priv->FSelectionPaste = false;
  {
    TScopeExit done([this] { ImportNotification(isImportDone, -1); });
    PasteAtCell(SaveStartCol(), SaveStartRow(), rows, cols);
  }
  DoCellsModified();
}
