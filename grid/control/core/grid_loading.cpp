// Completion of component streaming: what the grid fixes once its streamed
// settings are in.
#include "grid/control/core/grid_control.h"
#include "grid/model/int_list.h"
#include "grid/options/balloon_settings.h"
#include "grid/options/control_look.h"
#include "grid/options/navigation.h"
#include "grid/options/search_footer.h"
#include "grid/settings/column_size.h"
#include "platform/system/platform_profile.h"

void TRevUvarorEvur::Loaded() {
  TBaseGrid::Loaded();
  FinishLoading();
}

void TRevUvarorEvur::FinishLoading() {
  FLoadedCursor = Cursor();
  ColumnHeadersChanged(this);
  RowHeadersChanged(this);

  if (FColumnSize->Save()) LoadColSizes();

  FMinFixedRows = FixedRows();
  FMinFixedCols = FixedCols();
  FMinRowHeight = DefaultRowHeight();
  FMinColWidth = 10;
  FMaxRowCount = RowCount();
  FGridLoaded = true;

  TGridOptions options = Options();
  if (options.Contains(goAlwaysShowEditor)) {
    options.Exclude(goAlwaysShowEditor);
    SetOptions(options);
    FNavigation->SetAlwaysEdit(true);
  }

  const bool themed = FIsWinXP && PlatformProfile().VisualStyles;
  if (!themed && FControlLook->ControlStyle() == gridlook::csTheme && !ComponentState().Contains(csDesigning))
    FControlLook->SetControlStyle(gridlook::csClassic);

  FSearchFooter->SetAutoThemeAdapt(FAutoThemeAdapt);
  SearchFooterChanged(this);
  if (FAutoThemeAdapt && !ComponentState().Contains(csDesigning)) {
    FollowOfficeTheme();
    ListenToThemeChanges(true);
  }

  // The widths columns go back to when stretched columns are restored, and
  // the column order, each column in its own place.
  InitOrigColSizes();
  FColumnOrder->Clear();
  for (int32_t c = 0; c < ColCount(); ++c) FColumnOrder->Add(c);
  UpdateScrollBarVisibility(true);
  if (FBalloon->Enable() && HandleAllocated()) BalloonInit();
}
