// The thin scroll controls of the ssMetro scroll type.
#include "grid/companions/scroll_control.h"
#include "grid/control/core/grid_control.h"

namespace {

constexpr int32_t kScrollControlThickness = 6;

TScrollControl* NewScrollControl(TRevUvarorEvur* Grid, TScrollDirection Direction) {
  auto* control = new TScrollControl(Grid);
  control->SetDirection(Direction);
  control->SetDoubleBuffered(true);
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

void TRevUvarorEvur::CreateScrollControls() {
  if (!FVertScrollControl) FVertScrollControl = NewScrollControl(this, sdVertical);
  if (!FHorzScrollControl) FHorzScrollControl = NewScrollControl(this, sdHorizontal);
  FVertScrollControl->SetVisible(true);
  FHorzScrollControl->SetVisible(true);
}
