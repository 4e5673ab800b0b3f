// Following the office suite's colour scheme.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/search_footer.h"
#include "rendering/styles/office_theme.h"
#include "rendering/styles/theme_notifier.h"

void TRevUvarorEvur::SetAutoThemeAdapt(bool value) {
  if (Priv->FAutoThemeAdapt == value) return;
  Priv->FAutoThemeAdapt = value;
  Priv->FSearchFooter->SetAutoThemeAdapt(value);
  if (value) {
    // Runs before the listener is registered below, so the grid already matches the current theme
    // without waiting for a change.
    FollowOfficeTheme();
    Invalidate();
  }
  TRevUvarorEvurSteps(*this).ListenToThemeChanges(value);
}

void TRevUvarorEvur::FollowOfficeTheme() {
  if (ComponentState().Contains(csDesigning)) return;
  const TOfficeTheme theme = DetectOfficeTheme();
  if (theme == Priv->FLastOfficeTheme) return;
  if (const auto style = StyleForOfficeTheme(theme)) SetComponentStyle(*style);
  // Recorded even when no style matches, so a later call with the same theme returns early.
  Priv->FLastOfficeTheme = theme;
}

void TRevUvarorEvurSteps::ListenToThemeChanges(bool Listen) {
  if (Listen == Priv->FListeningToThemes) return;
  // The flag stays false here, so a later call can still register.
  if (Listen &&
      (G.ComponentState().Contains(csDesigning) || G.ComponentState().Contains(csLoading) || !G.HandleAllocated()))
    return;
  // Only a request to stop gets this far without a window, and there is no handle to unregister.
  if (!G.HandleAllocated()) {
    Priv->FListeningToThemes = false;
    return;
  }
  if (Listen)
    SharedThemeNotifier(&G)->RegisterWindow(G.FHandle);
  else
    SharedThemeNotifier(&G)->UnRegisterWindow(G.FHandle);
  Priv->FListeningToThemes = Listen;
}
