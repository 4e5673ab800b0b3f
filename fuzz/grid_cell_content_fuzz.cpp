// fuzz-deps: vlm_grid vlm_controls vlm_rendering vlm_xls vlm_platform
// One grid cell holding an arbitrary text of each kind the grid tells apart
// (plain, mark-up, rich text, packed wide text; the first byte picks which,
// and whether word wrap, multi-line cells, links and a rotated angle are on):
// painted into an offscreen bitmap and measured for every way the grid
// measures. Nothing fails, and every measure is a size of at least nothing.
#include <cstdint>
#include <cstdlib>

#include "grid/control/core/grid_control.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/graphics/bitmap.h"
#include "platform/ui/components/form.h"

namespace {

String CellTextOf(uint8_t kind, const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  switch (kind % 4) {
    case 1: return u"<B>" + Utf8ToString(bytes);
    case 2: return u"{\\rtf1 " + String(bytes.begin(), bytes.end()) + u"}";
    case 3: return u"|\\" + String(bytes.begin(), bytes.end());
    default: return Utf8ToString(bytes);
  }
}

struct FuzzGrid {
  FuzzGrid() : Form(MakeForm<TForm>(nullptr)) {
    Form->SetBounds(0, 0, 400, 300);
    Grid = new TRevUvarorEvur(Form);
    Grid->SetParent(Form);
    Grid->SetBounds(0, 0, 380, 280);
    Grid->SetColCount(3);
    Grid->SetRowCount(3);
    Bitmap.SetSize(200, 60);
  }
  ~FuzzGrid() { delete Form; }
  TTestDriver Driver;
  TForm* Form;
  TRevUvarorEvur* Grid;
  TBitmap Bitmap;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2 || size > (1 << 14)) return 0;
  FuzzGrid fuzz;
  TRevUvarorEvur& grid = *fuzz.Grid;
  const uint8_t flags = data[0], angle = data[1];
  grid.SetWordWrap((flags & 0x04) != 0);
  grid.SetMultilinecells((flags & 0x08) != 0);
  grid.SetURLShow((flags & 0x10) != 0);
  grid.SetCells(1, 1, CellTextOf(flags, data + 2, size - 2));
  if (flags & 0x20)
    grid.AddRotated(1, 1, angle * 2, grid.Cells(1, 1));
  else
    grid.RemoveRotated(1, 1);

  fuzz.Bitmap.Canvas()->Brush()->SetColor(clWhite);
  fuzz.Bitmap.Canvas()->FillRect({0, 0, 200, 60});
  grid.PaintCellContent(fuzz.Bitmap.Canvas(), 1, 1, {0, 0, 200, 60}, {});
  for (bool vs : {false, true})
    for (bool sb : {false, true}) {
      const TSize measured = grid.GetCellTextSize(1, 1, vs, sb);
      if (measured.cx < 0 || measured.cy < 0) std::abort();
    }
  return 0;
}
