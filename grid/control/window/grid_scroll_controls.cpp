// The thin scroll controls of the ssMetro scroll type.
#include "grid/companions/scroll_control.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"

namespace {

constexpr int32_t kScrollControlThickness = 6;

// The grid is both the owner, through the constructor, and the parent, set once direction, size
// and alignment are in place.
TScrollControl* NewScrollControl(TRevUvarorEvur* Grid, TScrollDirection Direction) {
  auto* control = new TScrollControl(Grid);
  control->SetDirection(Direction);
  control->SetDoubleBuffered(true);
  // Only the thickness is set; the alignment stretches the control along its edge.
  if (Direction == sdVertical) {
    control->SetWidth(kScrollControlThickness);
    control->SetAlign(alRight);
  } else {
    control->SetHeight(kScrollControlThickness);
    control->SetAlign(alBottom);
  }
  control->SetParent(Grid);
  control->SetVisible(true);
  return control;
}

}  // namespace

// Can be called again: existing controls are reused, and the calls at the end show those that
// SetScrollType hid when another scroll type was chosen.
void TRevUvarorEvur::CreateScrollControls() {
  if (!Priv->FVertScrollControl) Priv->FVertScrollControl = NewScrollControl(this, sdVertical);
  if (!Priv->FHorzScrollControl) Priv->FHorzScrollControl = NewScrollControl(this, sdHorizontal);
  Priv->FVertScrollControl->SetVisible(true);
  Priv->FHorzScrollControl->SetVisible(true);
}
