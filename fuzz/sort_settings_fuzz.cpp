// fuzz-deps: vlm_grid
// The text form of a grid's sort state, as read back from saved settings:
// any text either loads or raises the settings error, and what loaded saves
// to a text that loads to the same state.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "grid/model/base_grid.h"
#include "grid/model/sort_index_list.h"
#include "grid/options/sort_settings.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/text_encoding.h"

namespace {
class TSortingGrid : public TBaseGrid, public IGridOptionsOwner {
 public:
  TSortingGrid() : TBaseGrid(nullptr) {}
  TBaseGrid* OptionsGrid() override { return this; }
  void SetFixedGradientColor(TFixedGradientColor, TColor) override {}
  TSortIndexList* SortIndexList() override { return &FIndexes; }
  void QSort() override {}
  void QSortIndexed() override {}
  TControl* FooterPanel() override { return nullptr; }
  void SetFixedFooters(int32_t) override {}
  void RecalcColumnFooter(int32_t, int32_t) override {}
  IDropTarget* DropTarget() override { return nullptr; }

 private:
  TSortIndexList FIndexes;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const String text = TEncoding::UTF8()->GetString(TBytes(data, data + size));
  TSortingGrid grid;
  TSortSettings settings(&grid);
  try {
    settings.LoadFromString(text);
  } catch (const Exception&) {
    if (text.size() >= 2) abort();
    return 0;
  }
  const String saved = settings.SaveToString();
  TSortingGrid otherGrid;
  TSortSettings other(&otherGrid);
  other.LoadFromString(saved);
  if (other.SaveToString() != saved) abort();
  return 0;
}
