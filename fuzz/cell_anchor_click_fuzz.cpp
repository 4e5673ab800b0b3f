// fuzz-deps: vlm_grid vlm_controls vlm_rendering vlm_xls vlm_platform
// A click on a link in a grid cell whose address is arbitrary text (cell
// references, schemes, paths; the first byte picks a mark-up link or a plain
// address under URLShow, and whether the grid edits): nothing fails, a cell
// reference moves at most to a cell of the grid, and the desktop is only
// ever asked to open web, mail and document addresses.
#include <cstdint>
#include <cstdlib>

#include "grid/control/core/grid_control.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/rtl/string_utils.h"
#include "platform/ui/components/form.h"
#include "platform/ui/shell/safe_open.h"

namespace {

bool StartsWith(const String& text, const char16_t* prefix) {
  const String head(prefix);
  return text.size() >= head.size() && SameText(text.substr(0, head.size()), head);
}

struct FuzzGrid {
  FuzzGrid() : Form(MakeForm<TForm>(nullptr)) {
    Form->SetBounds(0, 0, 420, 300);
    Grid = new TRevUvarorEvur(Form);
    Grid->SetParent(Form);
    Grid->SetBounds(0, 0, 400, 280);
    Grid->SetColCount(4);
    Grid->SetRowCount(8);
    Grid->SetColWidths(1, 200);
    Form->Show();
    Driver.RunUntilIdle();
  }
  ~FuzzGrid() { delete Form; }
  TTestDriver Driver;
  TForm* Form;
  TRevUvarorEvur* Grid;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 4096) return 0;
  FuzzGrid fuzz;
  TRevUvarorEvur& grid = *fuzz.Grid;
  const uint8_t flags = data[0];
  const String anchor = Utf8ToString(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
  if (flags & 0x01) {
    grid.SetURLShow(true);
    grid.SetCells(1, 1, anchor);
  } else {
    grid.SetCells(1, 1, u"<A HREF=\"" + anchor + u"\">link text</A>");
  }
  if (flags & 0x02) {
    TGridOptions options = grid.Options();
    options.Include(goEditing);
    grid.SetOptions(options);
  }
  const size_t opened = TTestDriver::OpenedDocuments().size();
  const TRect cell = grid.CellRect(1, 1);
  fuzz.Driver.Click(TTestDriver::ScreenPoint(grid.Handle(), {cell.Left + 9, cell.Top + 9}));
  fuzz.Driver.RunUntilIdle();
  if (grid.Col() < 0 || grid.Col() >= grid.ColCount() || grid.Row() < 0 || grid.Row() >= grid.RowCount()) std::abort();
  const auto& documents = TTestDriver::OpenedDocuments();
  for (size_t i = opened; i < documents.size(); ++i) {
    const String& target = documents[i];
    if (!IsSafeToOpen(target)) std::abort();
    if (!StartsWith(target, u"http://") && !StartsWith(target, u"https://") && !StartsWith(target, u"mailto:") &&
        !StartsWith(target, u"file://"))
      std::abort();
  }
  return 0;
}
