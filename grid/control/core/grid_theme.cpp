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
    FollowOfficeTheme();
    Invalidate();
  }
  ListenToThemeChanges(value);
}

void TRevUvarorEvur::FollowOfficeTheme() {
  if (ComponentState().Contains(csDesigning)) return;
  const TOfficeTheme theme = DetectOfficeTheme();
  if (theme == Priv->FLastOfficeTheme) return;
  if (const auto style = StyleForOfficeTheme(theme)) SetComponentStyle(*style);
  Priv->FLastOfficeTheme = theme;
}

void TRevUvarorEvur::ListenToThemeChanges(bool Listen) {
  if (Listen == Priv->FListeningToThemes) return;
  if (Listen && (ComponentState().Contains(csDesigning) || ComponentState().Contains(csLoading) || !HandleAllocated()))
    return;
  if (!HandleAllocated()) {
    Priv->FListeningToThemes = false;
    return;
  }
  if (Listen)
    SharedThemeNotifier(this)->RegisterWindow(FHandle);
  else
    SharedThemeNotifier(this)->UnRegisterWindow(FHandle);
  Priv->FListeningToThemes = Listen;
}
