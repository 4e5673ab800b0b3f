#pragma once
// `TGridChangeNotifier`: the base of components that want to hear of every
// changed cell range of the grids they are registered with
// (`TRevUvarorEvur::RegisterNotifier`). A notifier that is freed leaves the
// grids it was registered with.
#include "platform/rtl/component.h"
#include "platform/system/geometry.h"

class TGridChangeNotifier : public TComponent {
 public:
  using TComponent::TComponent;
  // The changed range: Left and Right real columns, Top and Bottom rows.
  virtual void CellsChanged(TRect /*R*/) {}
};
