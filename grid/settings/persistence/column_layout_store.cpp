// Column widths ("Col" + display column) and the column order ("Pos" + entry
// of ColumnOrder) in the store named by the grid's ColumnSize.
#include <algorithm>
#include <vector>

#include "grid/control/cellobjects/cell_controls_batch.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/model/int_list.h"
#include "grid/settings/column_size.h"
#include "grid/settings/persistence/column_store.h"
#include "grid/settings/persistence/saved_column_order.h"
#include "platform/rtl/number_format.h"

namespace {

// Saving and loading both build their value names here, so a change to the prefix makes values
// already stored unreadable. Column 3 is stored as Col3.
String ColName(int32_t n) { return u"Col" + IntToStr(n); }
String PosName(int32_t n) { return u"Pos" + IntToStr(n); }

}  // namespace

// Writes one width for each of the ColCount columns, numbered as displayed; without a store the
// call does nothing.
void TRevUvarorEvur::SaveColSizes() {
  const auto store = OpenColumnStore(*Priv->FColumnSize, ComponentState().Contains(csDesigning));
  if (!store) return;
  const String& section = Priv->FColumnSize->Section();
  for (int32_t n = 0; n < ColCount(); ++n) store->WriteInteger(section, ColName(n), ColWidths(n));
  // TMemIniFile collects writes in memory, so without this call the widths would not reach the INI
  // file.
  store->UpdateFile();
}

void TRevUvarorEvur::LoadColSizes() {
  const auto store = OpenColumnStore(*Priv->FColumnSize, ComponentState().Contains(csDesigning));
  if (!store) return;
  const String& section = Priv->FColumnSize->Section();
  const TCellControlsBatch cellControls(*this);
  for (int32_t n = 0; n < ColCount(); ++n) {
    // The current width is the default, so a column with no stored value keeps its width. A stored
    // 40000 becomes 32767 and a stored -5 becomes 0.
    const int32_t width = std::clamp(store->ReadInteger(section, ColName(n), ColWidths(n)), 0, MaxStoredColumnWidth);
    if (width != ColWidths(n)) SetColWidths(n, width);
  }
  store->UpdateFile();
}

// Writes as many entries as ColumnOrder holds; an empty order writes none.
void TRevUvarorEvur::SaveColPositions() {
  const auto store = OpenColumnStore(*Priv->FColumnSize, ComponentState().Contains(csDesigning));
  if (!store) return;
  const String& section = Priv->FColumnSize->Section();
  for (int32_t i = 0; i < Priv->FColumnOrder->Count(); ++i)
    store->WriteInteger(section, PosName(i), Priv->FColumnOrder->Items(i));
  store->UpdateFile();
}

void TRevUvarorEvur::LoadColPositions() {
  const auto store = OpenColumnStore(*Priv->FColumnSize, ComponentState().Contains(csDesigning));
  if (!store) return;
  const String& section = Priv->FColumnSize->Section();
  // Pos0 tells whether an order was stored at all. Without it the columns stay where they are.
  if (store->ReadInteger(section, PosName(0), -1) != -1) {
    std::vector<int32_t> saved;
    // Missing entries are skipped and the later ones close up, so the list can be shorter than the
    // number of columns.
    for (int32_t i = 0; i < TotalColCount(); ++i)
      if (const int32_t value = store->ReadInteger(section, PosName(i), -1); value != -1) saved.push_back(value);
    RestoreColumnOrder(*this, saved);
  }
  store->UpdateFile();
}
