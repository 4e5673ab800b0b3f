// Change notification: a changed cell range reaches the grid's
// OnCellsChanged, then every registered change notifier in registration
// order, then the footer is recalculated.
#include "grid/control/core/grid_change_notifier.h"

#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"

void TRevUvarorEvur::RegisterNotifier(TGridChangeNotifier* ANotifier) {
  if (!ANotifier || std::find(Priv->FChangeNotifiers.begin(), Priv->FChangeNotifiers.end(), ANotifier) !=
                        Priv->FChangeNotifiers.end())
    return;
  Priv->FChangeNotifiers.push_back(ANotifier);
  ANotifier->FreeNotification(this);
}

void TRevUvarorEvur::UnRegisterNotifier(TGridChangeNotifier* ANotifier) {
  auto at = std::find(Priv->FChangeNotifiers.begin(), Priv->FChangeNotifiers.end(), ANotifier);
  if (at == Priv->FChangeNotifiers.end()) return;
  Priv->FChangeNotifiers.erase(at);
  ANotifier->RemoveFreeNotification(this);
}

void TRevUvarorEvurSteps::ForgetNotifier(TComponent* AComponent) {
  Priv->FChangeNotifiers.erase(std::remove(Priv->FChangeNotifiers.begin(), Priv->FChangeNotifiers.end(), AComponent),
                               Priv->FChangeNotifiers.end());
}

void TRevUvarorEvur::DoCellsChanged(TRect R) {
  if (OnCellsChanged) OnCellsChanged(this, R);
  // A notifier may unregister itself (or another) while it is told.
  const std::vector<TComponent*> notifiers = Priv->FChangeNotifiers;
  for (TComponent* notifier : notifiers)
    if (std::find(Priv->FChangeNotifiers.begin(), Priv->FChangeNotifiers.end(), notifier) !=
        Priv->FChangeNotifiers.end())
      static_cast<TGridChangeNotifier*>(notifier)->CellsChanged(R);
  CalcFooter(-1);
}

void TRevUvarorEvur::DoCellsModified() { CalcFooter(-1); }

void TRevUvarorEvur::RecalcColumnFooter(int32_t ACol, int32_t /*ARow*/) { CalcFooter(ACol); }
