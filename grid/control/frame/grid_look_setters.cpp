// The appearance settings that store a value and repaint, and the switch to
// spreadsheet behaviour.
#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/editors/text/grid_inplace_edit.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"

namespace {

// Stores a changed value and repaints the grid.
template <class T>
void StoreAndRepaint(TRevUvarorEvur& grid, T& field, T value) {
  if (field == value) return;
  field = value;
  grid.Invalidate();
}

}  // namespace

void TRevUvarorEvur::SetSelectionColor(TColor value) { StoreAndRepaint(*this, Priv->FSelectionColor, value); }
void TRevUvarorEvur::SetSelectionColorTo(TColor value) { StoreAndRepaint(*this, Priv->FSelectionColorTo, value); }
void TRevUvarorEvur::SetSelectionMirrorColor(TColor value) {
  StoreAndRepaint(*this, Priv->FSelectionMirrorColor, value);
}
void TRevUvarorEvur::SetSelectionMirrorColorTo(TColor value) {
  StoreAndRepaint(*this, Priv->FSelectionMirrorColorTo, value);
}
void TRevUvarorEvur::SetSelectionTextColor(TColor value) { StoreAndRepaint(*this, Priv->FSelectionTextColor, value); }
void TRevUvarorEvur::SetSelectionColorMixer(bool value) { StoreAndRepaint(*this, Priv->FSelectionColorMixer, value); }
void TRevUvarorEvur::SetSelectionRectangle(bool value) { StoreAndRepaint(*this, Priv->FSelectionRectangle, value); }
void TRevUvarorEvur::SetSelectionResizer(bool value) { StoreAndRepaint(*this, Priv->FSelectionResizer, value); }

void TRevUvarorEvur::SetShowSelection(bool value) {
  // The base grid's cell frame reads its own copy.
  SetShowSel(value);
  StoreAndRepaint(*this, Priv->FShowSelection, value);
}

void TRevUvarorEvur::SetSelectionColorMixerFactor(int32_t value) {
  StoreAndRepaint(*this, Priv->FSelectionColorMixerFactor, std::clamp(value, 0, 100));
}

void TRevUvarorEvur::SetVAlignment(TVAlignment value) {
  Priv->FVAlignment = value;
  if (UpdateCount() == 0) Invalidate();
}

void TRevUvarorEvur::SetMaxEditLength(int32_t value) {
  Priv->FMaxEditLength = value;
  if (TDazInplaceEdit* editor = NormalEdit()) editor->SetMaxLength(value);
}

void TRevUvarorEvur::SetAutoSize(bool value) {
  Priv->FGridAutoSize = value;
  if (value && !ComponentState().Contains(csLoading)) AutoSizeColumns(false, 10);
}

void TRevUvarorEvur::SetFlat(bool value) {
  Priv->FFlat = value;
  // Flat cells have no raised look: the painters read Ctl3D as its opposite.
  SetCtl3D(!value);
  if (!ComponentState().Contains(csLoading)) Invalidate();
}

void TRevUvarorEvur::SetSpreadSheet(bool value) {
  Priv->FSpreadSheet = value;
  // Switching off keeps the behaviour the grid has: only switching on changes it.
  if (!value) return;
  SetSelectionRectangle(true);
  SetSelectionResizer(true);
  Priv->FNavigation->SetAllowSmartClipboard(true);
  TGridOptions options = Options();
  options.Include(goRangeSelect);
  options.Include(goEditing);
  SetOptions(options);
  Priv->FMouseActions->SetRangeSelectAndEdit(true);
}
