// fuzz-deps: vlm_grid vlm_controls vlm_rendering vlm_xls vlm_platform
// A cell's text (the input as UTF-16 code units, little-endian) through the
// grid's hidden rich edit: into the rich edit, back into a cell as rich text
// and into the rich edit again. The text the rich edit held must come back.
#include <cstdint>
#include <cstdlib>

#include "grid/control/core/grid_control.h"
#include "grid/editors/richtext/daz_rich_edit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  String text;
  for (size_t i = 0; i + 1 < size; i += 2) text.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));
  static TRevUvarorEvur* grid = [] {
    auto* made = new TRevUvarorEvur(nullptr);
    made->SetColCount(3);
    made->SetRowCount(3);
    return made;
  }();
  TDazRichEdit* rich = grid->RichEdit();
  grid->SetCells(1, 1, text);
  grid->CellToRich(1, 1, rich);
  const String held = rich->Text();
  grid->RichToCell(2, 2, rich);
  grid->CellToRich(2, 2, rich);
  if (rich->Text() != held) std::abort();
  return 0;
}
