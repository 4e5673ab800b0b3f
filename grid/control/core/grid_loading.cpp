// Completion of component streaming: what the grid fixes once its streamed
// settings are in.
#include <utility>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/model/int_list.h"
#include "grid/options/balloon_settings.h"
#include "grid/options/control_look.h"
#include "grid/options/search_footer.h"
#include "grid/settings/column_size.h"
#include "platform/system/platform_profile.h"

void TRevUvarorEvur::Loaded() {
  TBaseGrid::Loaded();
  FinishLoading();
}

void TRevUvarorEvur::FinishLoading() {
  Priv->FLoadedCursor = Cursor();
  TRevUvarorEvurSteps(*this).ColumnHeadersChanged(this);
  TRevUvarorEvurSteps(*this).RowHeadersChanged(this);

  // While loading the look left the stored colours alone; this look sets its
  // own once everything is read.
  if (Priv->FLook == glZUV) {
    Priv->FLook = glCustom;
    SetLook(glZUV);
  }
  if (const auto width = std::exchange(Priv->FLoadedFixedColWidth, std::nullopt)) SetFixedColWidth(*width);
  if (const auto height = std::exchange(Priv->FLoadedFixedRowHeight, std::nullopt)) SetFixedRowHeight(*height);
  if (Priv->FGridAutoSize) AutoSizeColumns(false, 4);
  if (Priv->FColumnSize->Save()) LoadColSizes();

  if (Priv->FFilterDropDownRow >= FixedRows()) Priv->FFilterDropDownRow = 0;
  Priv->FMinFixedRows = FixedRows();
  Priv->FMinFixedCols = FixedCols();
  Priv->FMinRowHeight = DefaultRowHeight();
  Priv->FMinColWidth = 10;
  Priv->FMaxRowCount = RowCount();
  Priv->FGridLoaded = true;

  const bool themed = Priv->FIsWinXP && PlatformProfile().VisualStyles;
  if (!themed && Priv->FControlLook->ControlStyle() == gridlook::csTheme && !ComponentState().Contains(csDesigning))
    Priv->FControlLook->SetControlStyle(gridlook::csClassic);

  Priv->FSearchFooter->SetAutoThemeAdapt(Priv->FAutoThemeAdapt);
  SearchFooterChanged(this);
  if (Priv->FAutoThemeAdapt && !ComponentState().Contains(csDesigning)) {
    FollowOfficeTheme();
    TRevUvarorEvurSteps(*this).ListenToThemeChanges(true);
  }

  // The widths columns go back to when stretched columns are restored, and
  // the column order, each column in its own place.
  InitOrigColSizes();
  Priv->FColumnOrder->Clear();
  for (int32_t c = 0; c < ColCount(); ++c) Priv->FColumnOrder->Add(c);
  UpdateScrollBarVisibility(true);
  if (Priv->FBalloon->Enable()) BalloonInit();
  // Stretching does nothing while loading; a grid that already has a parent
  // stretches now, as a grid sized by its new window does.
  if (Parent() && Priv->FColumnSize->Stretch()) TRevUvarorEvurSteps(*this).StretchSetColumn();
}
