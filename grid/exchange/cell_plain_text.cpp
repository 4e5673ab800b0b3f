#include "grid/exchange/cell_plain_text.h"

#include "grid/control/grid_control.h"
#include "platform/ui/richedit/rtf_reader.h"

String RichTextToPlain(const String& text) { return ReadRichText(StringToAnsi(text)).Text(); }

int32_t StorageColumn(TRevUvarorEvur& grid, int32_t displayCol) {
  const int32_t total = grid.TotalColCount();
  int32_t col = displayCol;
  while (col + 1 < total && grid.DisplColIndex(col + 1) <= displayCol) ++col;
  return col;
}
