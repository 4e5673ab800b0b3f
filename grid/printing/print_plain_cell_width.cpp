// Measuring plain cells for the column widths straight from the cell store.
// A cell without an object (no record: no font, merge, graphic or rotation
// of its own) whose text is plain measures as its text in the print font or
// the fixed print font. That holds while the grid is no derived class and
// has no handler that changes a shown text, its format or its print look;
// the widths pass then skips looking up each cell's look, kind and graphic.
#include <typeinfo>

#include "grid/options/grouping.h"
#include "grid/options/mouse_actions.h"
#include "grid/printing/print_engine.h"
#include "rendering/text/text_kind.h"

bool TGridPrintEngine::PlainCellsReadDirectly() const {
  if (typeid(FGrid) != typeid(TRevUvarorEvur)) return false;
  if (FGrid.OnGetDisplText || FGrid.OnGetDisplWideText || FGrid.OnGetFloatFormat || FGrid.OnGetCellPrintColor ||
      FGrid.OnCustomCellSize)
    return false;
  return !FGrid.URLShowInText() && !FGrid.Grouping()->ShowGroupCount() && !FGrid.MouseActions()->HotmailRowSelect();
}

void TGridPrintEngine::PreparePlainCellFonts() {
  const bool printFonts = !FSettings.UseDisplayFont();
  FPlainFonts[0].Assign(printFonts ? FSettings.Font() : FGrid.Font());
  FPlainFonts[1].Assign(printFonts ? FSettings.FixedFont() : FGrid.FixedFont());
  // The widths pass runs in the run's one mapping: the extents are asked
  // for once.
  for (int32_t i = 0; i < 2; ++i) {
    FPlainFonts[i].SetHeight(FGrid.MapFontHeight(FPlainFonts[i].Size()));
    FPlainExtents[i] = &FMeasures.InFont(FCanvas, &FPlainFonts[i]);
  }
}

int32_t TGridPrintEngine::PlainCellWidth(int32_t ACol, int32_t ARow) {
  const TGridCellStore& store = FGrid.CellStore();
  const int32_t rc = FGrid.DisplToRealCol(ACol);
  if (store.Object(ACol, ARow) || (rc != ACol && store.Object(rc, ARow))) return -1;
  FPlainText.clear();
  store.AppendText(rc, ARow, FPlainText);
  if (DetectTextKind(FPlainText, FGrid.EnableHTML()) != tkPlain) return -1;
  if (FPlainText.empty()) FPlainText = u"gh";
  // The fixed look goes by the real column, as the look of a cell does.
  const bool fixed = rc < FGrid.FixedCols() || ARow < FGrid.FixedRows();
  int32_t lineCount = 1;
  return WidestLine(*FPlainExtents[fixed ? 1 : 0], FPlainText, lineCount);
}
