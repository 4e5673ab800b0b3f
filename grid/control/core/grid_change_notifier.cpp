// Change notification: a changed cell range reaches the grid's
// OnCellsChanged, then every registered change notifier in registration
// order, then the footer is recalculated.
#include "grid/control/core/grid_change_notifier.h"

#include <algorithm>

#include "grid/control/core/grid_control.h"

void TRevUvarorEvur::RegisterNotifier(TGridChangeNotifier* ANotifier) {
  if (!ANotifier || std::find(FChangeNotifiers.begin(), FChangeNotifiers.end(), ANotifier) != FChangeNotifiers.end())
    return;
  FChangeNotifiers.push_back(ANotifier);
  ANotifier->FreeNotification(this);
}

void TRevUvarorEvur::UnRegisterNotifier(TGridChangeNotifier* ANotifier) {
  auto at = std::find(FChangeNotifiers.begin(), FChangeNotifiers.end(), ANotifier);
  if (at == FChangeNotifiers.end()) return;
  FChangeNotifiers.erase(at);
  ANotifier->RemoveFreeNotification(this);
}

void TRevUvarorEvur::ForgetNotifier(TComponent* AComponent) {
  FChangeNotifiers.erase(std::remove(FChangeNotifiers.begin(), FChangeNotifiers.end(), AComponent),
                         FChangeNotifiers.end());
}

void TRevUvarorEvur::DoCellsChanged(TRect R) {
  if (OnCellsChanged) OnCellsChanged(this, R);
  // A notifier may unregister itself (or another) while it is told.
  const std::vector<TComponent*> notifiers = FChangeNotifiers;
  for (TComponent* notifier : notifiers)
    if (std::find(FChangeNotifiers.begin(), FChangeNotifiers.end(), notifier) != FChangeNotifiers.end())
      static_cast<TGridChangeNotifier*>(notifier)->CellsChanged(R);
  CalcFooter(-1);
}

void TRevUvarorEvur::DoCellsModified() { CalcFooter(-1); }

void TRevUvarorEvur::RecalcColumnFooter(int32_t ACol, int32_t /*ARow*/) { CalcFooter(ACol); }
