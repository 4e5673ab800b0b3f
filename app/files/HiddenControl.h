#pragma once
// A control placed on a form but never shown: the working grids and the
// workbook control that loading and export go through.
#include "platform/ui/components/win_control.h"

template <class TControlClass>
TControlClass* HiddenChild(TWinControl& parent) {
  auto* control = new TControlClass(&parent);
  control->SetVisible(false);
  control->SetParent(&parent);
  return control;
}
