// fuzz-deps: vlm_grid
// Shows the input (UTF-8) as an imported cell text with addresses turned into
// links, in a group header's count column.
#include <cstdint>

#include "grid/control/core/grid_control.h"
#include "grid/model/cell_graphic.h"
#include "grid/options/grouping.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TRevUvarorEvur* grid = [] {
    auto* made = new TRevUvarorEvur(nullptr);
    made->SetURLShowInText(true);
    made->Grouping()->SetShowGroupCount(true);
    TCellGraphic* node = made->CreateCellGraphic(0, 1);
    node->SetCellType(ctNode);
    node->SetCellIndex(3);
    return made;
  }();
  grid->SetCells(1, 1, Utf8ToString(std::string(reinterpret_cast<const char*>(data), size)));
  grid->Cells(1, 1);
  return 0;
}
