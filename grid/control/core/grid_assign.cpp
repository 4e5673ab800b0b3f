// Copying another grid: settings, dimensions, sizes, then the cells.
#include "grid/control/cellobjects/cell_controls_batch.h"
#include "grid/control/core/grid_control.h"
#include "grid/model/cell_properties.h"
#include "grid/options/drag_drop_settings.h"
#include "grid/options/drag_scroll_options.h"
#include "grid/options/filter.h"
#include "grid/options/filter_dropdown.h"
#include "grid/options/focus_helper.h"
#include "grid/options/grouping.h"
#include "grid/options/hint_info.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "grid/options/progress_appearance.h"
#include "grid/options/search_footer.h"
#include "grid/options/sort_settings.h"
#include "grid/options/sync_grid.h"
#include "grid/options/bands.h"
#include "grid/settings/cell_node.h"
#include "grid/settings/column_size.h"
#include "grid/settings/html_settings.h"
#include "grid/settings/print_settings.h"

void TRevUvarorEvur::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TRevUvarorEvur*>(Source);
  if (!source) return;
  Font()->Assign(source->Font());
  FActiveCellColor = source->FActiveCellColor;
  FActiveCellColorTo = source->FActiveCellColorTo;
  FActiveCellFont->Assign(source->FActiveCellFont.get());
  FActiveCellShow = source->FActiveCellShow;
  SetActiveRowShow(source->ActiveRowShow());
  SetAlign(source->Align());
  FFilterDropDown->Assign(source->FFilterDropDown.get());
  FAnchorHint = source->FAnchorHint;
  FAutoNumAlign = source->FAutoNumAlign;
  FGridAutoSize = source->FGridAutoSize;
  FAutoThemeAdapt = source->FAutoThemeAdapt;
  FAutoFilterUpdate = source->FAutoFilterUpdate;

  FMouseActions->Assign(source->FMouseActions.get());
  FNavigation->Assign(source->FNavigation.get());
  FGrouping->Assign(source->FGrouping.get());
  FSearchFooter->Assign(source->FSearchFooter.get());
  FPrintSettings->Assign(source->FPrintSettings.get());
  FFilter->Assign(source->FFilter.get());
  FHTMLSettings->Assign(source->FHTMLSettings.get());
  FBands->Assign(source->FBands.get());
  FCellNode->Assign(source->FCellNode.get());
  FSortSettings->Assign(source->FSortSettings.get());
  FDragScrollOptions->Assign(source->FDragScrollOptions.get());
  FDragDropSettings->Assign(source->FDragDropSettings.get());
  FProgressAppearance->Assign(source->FProgressAppearance.get());
  FColumnSize->Assign(source->FColumnSize.get());
  FSyncGrid->Assign(source->FSyncGrid.get());
  FFocusHelper->Assign(source->FFocusHelper.get());
  FOfficeHint->Assign(source->FOfficeHint.get());
  SetFixedRowAlways(source->FixedRowAlways());

  SetColCount(source->ColCount());
  SetRowCount(source->RowCount());
  SetFixedRows(source->FixedRows());
  SetFixedCols(source->FixedCols());
  SetDefaultColWidth(source->DefaultColWidth());
  SetDefaultRowHeight(source->DefaultRowHeight());
  SetFixedRowHeight(source->FixedRowHeight());
  SetFixedColWidth(source->FixedColWidth());
  FInvalidEntryTitle = source->FInvalidEntryTitle;
  FInvalidEntryIcon = source->FInvalidEntryIcon;
  FInvalidEntryText = source->FInvalidEntryText;
  SetOptions(source->Options());
  {
    const TCellControlsBatch cellControls(*this);
    for (int32_t c = 0; c < ColCount(); ++c) SetColWidths(c, source->ColWidths(c));
    FColumnHeaders->Assign(source->FColumnHeaders.get());
    for (int32_t r = 0; r < RowCount(); ++r) SetRowHeights(r, source->RowHeights(r));
  }

  FScrollProportional = source->FScrollProportional;
  FScrollSynch = source->FScrollSynch;
  FScrollWidth = source->FScrollWidth;
  FScrollHints = source->FScrollHints;
  FScrollBarAlways = source->FScrollBarAlways;
  SetScrollBars(source->ScrollBars());
  SetScrollColor(source->ScrollColor());
  SetScrollType(source->ScrollType());
  SetScrollWidth(source->ScrollWidth());
  AssignCells(source);
}

void TRevUvarorEvur::AssignCells(TPersistent* Source) {
  auto* source = dynamic_cast<TRevUvarorEvur*>(Source);
  if (!source) return;
  // Until the binary cell stream carries whole cells from grid to grid, the
  // texts and the cell properties of every cell are copied directly.
  for (int32_t r = 0; r < RowCount(); ++r)
    for (int32_t c = 0; c < ColCount(); ++c) {
      SetGridCells(c, r, source->GridCells(c, r));
      if (source->HasCellProps(c, r)) {
        auto* props = new TCellProperties(this, c, r);
        props->Assign(source->CellProperties(c, r));
        SetCellProperties(c, r, props);
      } else if (HasCellProps(c, r)) {
        FreeCellProps(c, r);
      }
    }
}
