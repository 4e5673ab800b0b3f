// The grid's painting, printing and exchange services as far as the grid
// control itself provides them (with hidden columns, the columns counted are
// those in storage). Cell measuring, spreadsheet files and the clipboard
// come with the painting and exchange features; until then they measure
// nothing, write nothing and read nothing. CSV, the cell text file and the
// binary cell stream are in exchange/; column persistence and visual-property
// files in settings/persistence/.
#include <algorithm>

#include "grid/companions/focus_window.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_unit.h"
#include "grid/model/cell_properties.h"
#include "platform/rtl/string_utils.h"
#include "rendering/text/line_breaks.h"

TSize TRevUvarorEvur::MeasureCellContent(int32_t, int32_t, bool, bool, int32_t) { return {0, 0}; }

TSize TRevUvarorEvur::GetCellTextSize(int32_t, int32_t, bool, bool) { return {0, 0}; }

int32_t TRevUvarorEvur::MaxLinesInRow(int32_t ARow) {
  if (ColCount() == 0 || !FMultilinecells) return 1;
  int32_t lines = 1;
  for (int32_t c = 0; c < ColCount(); ++c) lines = std::max(lines, LineCountOf(Cells(c, ARow), true));
  return lines;
}

void TRevUvarorEvur::DrawBorderFrame() {}

void TRevUvarorEvur::ShowFocusFrame(TRect R) {
  if (!FFocusWindow) return;
  const TPoint topLeft = ClientToScreen({R.Left, R.Top});
  FFocusWindow->SetBounds(topLeft.x - 4, topLeft.y - 4, R.Width() + 9, R.Height() + 9);
  FFocusWindow->SetVisible(true);
}

void TRevUvarorEvur::HideFocusWindow() {
  if (FocusFrameGrid == this) FocusFrameGrid = nullptr;
  if (FFocusWindow) FFocusWindow->SetVisible(false);
}

void TRevUvarorEvur::MeasureTabText(const String&, int32_t& Cols, int32_t& Rows) {
  Cols = 0;
  Rows = 0;
}

void TRevUvarorEvur::PasteTextAt(int32_t, int32_t, const String&) {}
void TRevUvarorEvur::CopySelectionToClipboard() {}
void TRevUvarorEvur::CutSelectionToClipboard() {}
void TRevUvarorEvur::PasteSelectionFromClipboard() {}
