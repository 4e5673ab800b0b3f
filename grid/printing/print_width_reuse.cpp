// When a print run may take the widths its grid's last run measured: the key
// of everything the measuring reads. Only runs whose cells are plain text
// without objects, looked up without handlers or a derived grid's hooks, are
// keyed; any other run measures.
#include <bit>
#include <typeinfo>

#include "grid/options/grouping.h"
#include "grid/options/mouse_actions.h"
#include "grid/printing/print_engine.h"
#include "platform/graphics/device_context.h"
#include "rendering/text/text_kind.h"

// Decides whether a run's column widths can be identified by a key, and builds that key. Runs
// whose texts or sizes could come from elsewhere are turned away first; then the settings, fonts
// and mapping are added, then the column order, and last the texts of the cells. One cell with an
// object or a text that is not plain ends the scan, and the result is nullopt.
std::optional<TPrintWidthKey> TGridPrintEngine::MeasuredWidthsKey(int32_t FirstCol) {
  if (typeid(FGrid) != typeid(TRevUvarorEvur) || FSelection) return std::nullopt;
  if (FGrid.OnGetDisplText || FGrid.OnGetDisplWideText || FGrid.OnGetFloatFormat || FGrid.OnGetCellPrintColor ||
      FGrid.OnCustomCellSize)
    return std::nullopt;
  if (FGrid.URLShowInText() || FGrid.Grouping()->ShowGroupCount() || FGrid.MouseActions()->HotmailRowSelect())
    return std::nullopt;

  TPrintWidthKey key;
  for (int64_t number : {FRange.Left, FRange.Top, FRange.Right, FRange.Bottom, FirstCol, FGrid.FixedRows(),
                         FGrid.FixedCols(), FGrid.ColCount(), FGrid.RowCount()})
    key.Add(number);
  for (bool flag : {FSettings.RepeatFixedRows(), FSettings.UseDisplayFont(), FSettings.PrintGraphics(),
                    FGrid.EnableHTML(), FGrid.URLShow(), FGrid.URLFull()})
    key.Add(flag);
  for (const TFont* font : {FSettings.Font(), FSettings.FixedFont(), FGrid.Font(), FGrid.FixedFont()}) key.Add(*font);
  // The exact bits are kept; conversion to an integer would make scales of 1.25 and 1.5 look
  // equal.
  key.Add(std::bit_cast<int64_t>(FP));
  key.Add(std::bit_cast<int64_t>(FGrid.Fontscalefactor));
  TSize windowExt, viewportExt;
  GetWindowExtEx(FDC, &windowExt);
  GetViewportExtEx(FDC, &viewportExt);
  for (int64_t number : {FDC->Dpi, GetMapMode(FDC), windowExt.cx, windowExt.cy, viewportExt.cx, viewportExt.cy,
                         GetTextCharacterExtra(FDC)})
    key.Add(number);

  const TGridCellStore& store = FGrid.CellStore();
  String text;
  bool plain = true;
  const auto addRow = [&](int32_t row) {
    for (int32_t c = FirstCol; c <= FRange.Right && plain; ++c) {
      // Skips columns between the fixed ones and the range: with FirstCol 0, one fixed column and
      // Left 5, columns 1 to 4 are passed over.
      if (c < FRange.Left && c >= FGrid.FixedCols()) continue;
      const int32_t rc = FGrid.DisplToRealCol(c);
      if (store.Object(c, row) || (rc != c && store.Object(rc, row))) {
        plain = false;
        break;
      }
      text.clear();
      store.AppendText(rc, row, text);
      plain = DetectTextKind(text, FGrid.EnableHTML()) == tkPlain;
      key.AddCellText(text);
    }
  };
  // Records which real column stands at each position, so moving a column changes the key even if
  // the texts are equal.
  for (int32_t c = FirstCol; c <= FRange.Right; ++c) key.Add(FGrid.DisplToRealCol(c));
  // The smaller bound keeps fixed rows inside the range from being added twice: with two fixed
  // rows and Top 1, only row 0 is added here.
  if (FSettings.RepeatFixedRows())
    for (int32_t row = 0; row < std::min(FGrid.FixedRows(), FRange.Top) && plain; ++row) addRow(row);
  for (int32_t row = FRange.Top; row <= FRange.Bottom && plain; ++row) addRow(row);
  if (!plain) return std::nullopt;
  return key;
}
