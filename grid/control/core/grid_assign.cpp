// Copying another grid: settings, dimensions, sizes, then the cells.
#include "grid/control/cellobjects/cell_controls_batch.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/exchange/bin_stream_cell_graphic.h"
#include "grid/exchange/bin_stream_records.h"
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
#include "platform/rtl/memory_stream.h"

void TRevUvarorEvur::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TRevUvarorEvur*>(Source);
  // A copy onto itself changes nothing (and the lists would empty themselves).
  if (!source || source == this) return;
  Font()->Assign(source->Font());
  Priv->FActiveCellColor = source->Priv->FActiveCellColor;
  Priv->FActiveCellColorTo = source->Priv->FActiveCellColorTo;
  Priv->FActiveCellFont->Assign(source->Priv->FActiveCellFont.get());
  Priv->FActiveCellShow = source->Priv->FActiveCellShow;
  SetActiveRowShow(source->ActiveRowShow());
  SetAlign(source->Align());
  Priv->FFilterDropDown->Assign(source->Priv->FFilterDropDown.get());
  Priv->FAnchorHint = source->Priv->FAnchorHint;
  Priv->FAutoNumAlign = source->Priv->FAutoNumAlign;
  Priv->FGridAutoSize = source->Priv->FGridAutoSize;
  Priv->FAutoThemeAdapt = source->Priv->FAutoThemeAdapt;
  Priv->FAutoFilterUpdate = source->Priv->FAutoFilterUpdate;

  Priv->FMouseActions->Assign(source->Priv->FMouseActions.get());
  Priv->FNavigation->Assign(source->Priv->FNavigation.get());
  Priv->FGrouping->Assign(source->Priv->FGrouping.get());
  Priv->FSearchFooter->Assign(source->Priv->FSearchFooter.get());
  SearchFooterChanged(Priv->FSearchFooter.get());  // the copy tells no one
  Priv->FPrintSettings->Assign(source->Priv->FPrintSettings.get());
  Priv->FFilter->Assign(source->Priv->FFilter.get());
  Priv->FHTMLSettings->Assign(source->Priv->FHTMLSettings.get());
  Priv->FBands->Assign(source->Priv->FBands.get());
  Priv->FCellNode->Assign(source->Priv->FCellNode.get());
  Priv->FSortSettings->Assign(source->Priv->FSortSettings.get());
  Priv->FDragScrollOptions->Assign(source->Priv->FDragScrollOptions.get());
  Priv->FDragDropSettings->Assign(source->Priv->FDragDropSettings.get());
  Priv->FProgressAppearance->Assign(source->Priv->FProgressAppearance.get());
  Priv->FColumnSize->Assign(source->Priv->FColumnSize.get());
  Priv->FSyncGrid->Assign(source->Priv->FSyncGrid.get());
  Priv->FFocusHelper->Assign(source->Priv->FFocusHelper.get());
  Priv->FOfficeHint->Assign(source->Priv->FOfficeHint.get());
  SetFixedRowAlways(source->FixedRowAlways());

  SetColCount(source->ColCount());
  SetRowCount(source->RowCount());
  SetFixedRows(source->FixedRows());
  SetFixedCols(source->FixedCols());
  SetDefaultColWidth(source->DefaultColWidth());
  SetDefaultRowHeight(source->DefaultRowHeight());
  SetFixedRowHeight(source->FixedRowHeight());
  SetFixedColWidth(source->FixedColWidth());
  Priv->FInvalidEntryTitle = source->Priv->FInvalidEntryTitle;
  Priv->FInvalidEntryIcon = source->Priv->FInvalidEntryIcon;
  Priv->FInvalidEntryText = source->Priv->FInvalidEntryText;
  SetOptions(source->Options());
  // The column widths and row heights come with the cells (AssignCells).
  Priv->FColumnHeaders->Assign(source->Priv->FColumnHeaders.get());

  Priv->FScrollProportional = source->Priv->FScrollProportional;
  Priv->FScrollSynch = source->Priv->FScrollSynch;
  Priv->FScrollWidth = source->Priv->FScrollWidth;
  Priv->FScrollHints = source->Priv->FScrollHints;
  Priv->FScrollBarAlways = source->Priv->FScrollBarAlways;
  SetScrollBars(source->ScrollBars());
  SetScrollColor(source->ScrollColor());
  SetScrollType(source->ScrollType());
  SetScrollWidth(source->ScrollWidth());
  AssignCells(source);
}

void TRevUvarorEvur::AssignCells(TPersistent* Source) {
  auto* source = dynamic_cast<TRevUvarorEvur*>(Source);
  // A grid holds its own cells already; emptying it first would lose them.
  if (!source || source == this) return;
  // The copy starts as an empty grid of the source's shown size: the rows
  // and columns it had hidden go with the rest of its cells, as they would
  // before a whole grid read from a stream.
  UnHideColumnsAll();
  UnHideRowsAll();
  Clear();
  SetColCount(source->ColCount());
  SetRowCount(source->RowCount());
  {
    const TCellControlsBatch cellControls(*this);
    for (int32_t c = 0; c < ColCount(); ++c) SetColWidths(c, source->ColWidths(c));
    for (int32_t r = 0; r < RowCount(); ++r) SetRowHeights(r, source->RowHeights(r));
  }
  // The texts and the cell properties of every cell are copied directly, the
  // cell graphics through the binary cell stream's records, so that a cell
  // gets what a stream would carry. The copy shows what the source shows:
  // displayed column for displayed column, so a hidden column of the source
  // takes no visible column's place.
  TBinStreamRecords sourceRecords(source), records(this);
  for (int32_t r = 0; r < RowCount(); ++r)
    for (int32_t c = 0; c < ColCount(); ++c) {
      const int32_t from = source->RealColIndex(c);
      SetGridCells(c, r, source->GridCells(from, r));
      if (!source->HasCellProps(from, r)) {
        if (HasCellProps(c, r)) FreeCellProps(c, r);
        continue;
      }
      auto* props = new TCellProperties(this, c, r);
      props->Assign(source->CellProperties(from, r));
      SetCellProperties(c, r, props);
      const TCellType kind = source->GetCellType(from, r);
      TCellGraphic* graphic = source->GetCellGraphic(from, r);
      if (!CarriesBinCellGraphic(kind, graphic)) continue;
      TMemoryStream stream;
      WriteBinCellGraphic(stream, sourceRecords, graphic, kind);
      stream.SetPosition(0);
      ReadBinCellGraphic(stream, records, *this, TPoint{c, r});
    }
  TRevUvarorEvurSteps(*this).CountNodes();
}
