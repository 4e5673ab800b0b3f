// Property writers with side effects, the option-object writers, the
// referenced components and the style interfaces.
#include "grid/companions/footer_panel.h"
#include "grid/control/cellobjects/cell_controls_batch.h"
#include "grid/control/core/grid_control.h"
#include "grid/editors/link/edit_link.h"
#include "grid/options/background.h"
#include "grid/options/balloon_settings.h"
#include "grid/options/bands.h"
#include "grid/options/cell_checker.h"
#include "grid/options/control_look.h"
#include "grid/options/drag_drop_settings.h"
#include "grid/options/drag_scroll_options.h"
#include "grid/options/filter.h"
#include "grid/options/filter_dropdown.h"
#include "grid/options/floating_footer.h"
#include "grid/options/focus_helper.h"
#include "grid/options/grouping.h"
#include "grid/options/hint_info.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "grid/options/progress_appearance.h"
#include "grid/options/search_footer.h"
#include "grid/options/show_modified.h"
#include "grid/options/sort_settings.h"
#include "grid/options/sync_grid.h"
#include "grid/settings/cell_node.h"
#include "grid/settings/column_size.h"
#include "grid/settings/html_settings.h"
#include "grid/settings/print_settings.h"
#include "grid/settings/size_while_typing.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/image_list.h"
#include "platform/ui/components/popup_menu.h"
#include "rendering/text/line_breaks.h"

void TRevUvarorEvur::SetBalloon(TBalloonSettings* value) { FBalloon->Assign(value); }
void TRevUvarorEvur::SetBands(TBands* value) { FBands->Assign(value); }
void TRevUvarorEvur::SetBackGround(TBackGround* value) {
  FBackGround->Assign(value);
  Invalidate();
}
void TRevUvarorEvur::SetCellNode(TCellNode* value) { FCellNode->Assign(value); }
void TRevUvarorEvur::SetColumnSize(TColumnSize* value) { FColumnSize->Assign(value); }
void TRevUvarorEvur::SetControlLook(TControlLook* value) { FControlLook->Assign(value); }
void TRevUvarorEvur::SetDragDropSettings(TDragDropSettings* value) { FDragDropSettings->Assign(value); }
void TRevUvarorEvur::SetDragScrollOptions(TDragScrollOptions* value) { FDragScrollOptions->Assign(value); }
void TRevUvarorEvur::SetFilter(TFilter* value) { FFilter->Assign(value); }
void TRevUvarorEvur::SetFilterDropDown(TFilterDropDown* value) { FFilterDropDown->Assign(value); }
void TRevUvarorEvur::SetFloatingFooter(TFloatingFooter* value) { FFloatingFooter->Assign(value); }
void TRevUvarorEvur::SetFocusHelper(TFocusHelper* value) { FFocusHelper->Assign(value); }
void TRevUvarorEvur::SetGrouping(TGrouping* value) { FGrouping->Assign(value); }
void TRevUvarorEvur::SetHTMLSettings(THTMLSettings* value) { FHTMLSettings->Assign(value); }
void TRevUvarorEvur::SetMouseActions(TMouseActions* value) { FMouseActions->Assign(value); }
void TRevUvarorEvur::SetNavigation(TNavigation* value) { FNavigation->Assign(value); }
void TRevUvarorEvur::SetOfficeHint(TDazHintInfo* value) { FOfficeHint->Assign(value); }
void TRevUvarorEvur::SetPrintSettings(TPrintSettings* value) { FPrintSettings->Assign(value); }
void TRevUvarorEvur::SetProgressAppearance(TGridProgressAppearance* value) { FProgressAppearance->Assign(value); }
void TRevUvarorEvur::SetSearchFooter(TSearchFooter* value) { FSearchFooter->Assign(value); }
void TRevUvarorEvur::SetShowModified(TShowModified* value) { FShowModified->Assign(value); }
void TRevUvarorEvur::SetSizeWhileTyping(TSizeWhileTyping* value) { FSizeWhileTyping->Assign(value); }
void TRevUvarorEvur::SetSortSettings(TSortSettings* value) { FSortSettings->Assign(value); }
void TRevUvarorEvur::SetSyncGrid(TSyncGrid* value) { FSyncGrid->Assign(value); }

void TRevUvarorEvur::SetReference(TComponent*& Field, TComponent* Value) {
  if (Field == Value) return;
  if (Field) Field->RemoveFreeNotification(this);
  Field = Value;
  if (Value) Value->FreeNotification(this);
}

void TRevUvarorEvur::SetCellChecker(TRevUvarorEvurCheck* value) {
  TComponent* field = FCellChecker;
  SetReference(field, value);
  FCellChecker = value;
}

void TRevUvarorEvur::SetFixedDropDownMenu(TPopupMenu* value) {
  TComponent* field = FFixedDropDownMenu;
  SetReference(field, value);
  FFixedDropDownMenu = value;
}

void TRevUvarorEvur::SetGridImages(TCustomImageList* value) {
  TComponent* field = FGridImages;
  SetReference(field, value);
  FGridImages = value;
}

void TRevUvarorEvur::SetPictureContainer(TComponent* value) { SetReference(FPictureContainer, value); }

void TRevUvarorEvur::Notification(TComponent* AComponent, TOperation Operation) {
  TBaseGrid::Notification(AComponent, Operation);
  if (Operation == opRemove) ForgetReference(AComponent);
}

void TRevUvarorEvur::ForgetReference(TComponent* AComponent) {
  if (AComponent == FCellChecker) FCellChecker = nullptr;
  if (AComponent == FFixedDropDownMenu) FFixedDropDownMenu = nullptr;
  if (AComponent == FGridImages) FGridImages = nullptr;
  if (AComponent == FPictureContainer) FPictureContainer = nullptr;
  if (AComponent == FEditLink) FEditLink = nullptr;
  if (AComponent == EditCtrl) EditCtrl = nullptr;
  if (AComponent == FLinkControl) {
    FLinkControl = nullptr;
    FGridControlWndProc = nullptr;
  }
  ForgetNotifier(AComponent);
  if (!FDestroying && FSyncGrid && AComponent == FSyncGrid->Grid()) FSyncGrid->SetGrid(nullptr);
  if (AComponent == FResizeForm) {
    FResizeForm = nullptr;
    FFormResizeSubscription = 0;
  }
}

void TRevUvarorEvur::SetFixedColWidth(int32_t value) {
  if (ComponentState().Contains(csLoading) || value == DefaultColWidth()) return;
  const TCellControlsBatch cellControls(*this);
  for (int32_t c = 0; c < FixedCols(); ++c) SetColWidths(c, value);
}

void TRevUvarorEvur::SetActiveCellColor(TColor value) {
  FActiveCellColor = value;
  Invalidate();
}

void TRevUvarorEvur::SetActiveCellColorTo(TColor value) {
  FActiveCellColorTo = value;
  Invalidate();
}

void TRevUvarorEvur::SetActiveCellShow(bool value) {
  FActiveCellShow = value;
  Invalidate();
}

void TRevUvarorEvur::SetShowDesignHelper(bool value) {
  if (FShowDesignHelper == value) return;
  FShowDesignHelper = value;
  Invalidate();
}

void TRevUvarorEvur::SetBorderColor(TColor value) {
  if (FBorderColor == value) return;
  FBorderColor = value;
  Invalidate();
}

void TRevUvarorEvur::SetHighlightColor(TColor value) {
  if (FHighlightColor == value) return;
  FHighlightColor = value;
  Invalidate();
}

void TRevUvarorEvur::SetHighlightTextColor(TColor value) {
  if (FHighlightTextColor == value) return;
  FHighlightTextColor = value;
  Invalidate();
}

void TRevUvarorEvur::SetActiveCellFont(TFont* value) {
  FActiveCellFont->Assign(value);
  Invalidate();
}

void TRevUvarorEvur::SetFixedFont(TFont* value) {
  FFixedFont->Assign(value);
  Invalidate();
}

void TRevUvarorEvur::SetRowIndicator(TBitmap* value) {
  FRowIndicator->Assign(value);
  if (FixedCols() > 0) RepaintCell(0, Row());
}

void TRevUvarorEvur::SetLookupItems(TStrings* value) {
  if (value) FLookupItems->Assign(value);
}

void TRevUvarorEvur::SetColumnHeaders(TStrings* value) {
  ClearColumnHeaders();
  FColumnHeaders->Assign(value);
}

void TRevUvarorEvur::SetRowHeaders(TStrings* value) {
  if (IsDesigning()) ClearRowHeaders();
  FRowHeaders->Assign(value);
}

void TRevUvarorEvur::ColumnHeadersChanged(TObject* /*Sender*/) {
  BeforeShowColumnHeaders();
  ShowColumnHeaders();
}

void TRevUvarorEvur::RowHeadersChanged(TObject* /*Sender*/) { ShowRowHeaders(); }

void TRevUvarorEvur::ShowColumnHeaders() {
  if (FixedRows() == 0) return;
  for (int32_t c = 0; c < std::min(FColumnHeaders->Count(), TotalColCount()); ++c)
    SetCells(c, 0, UnescapeNewlines(FColumnHeaders->Strings(c)));
}

void TRevUvarorEvur::ClearColumnHeaders() {
  if (FixedRows() == 0) return;
  for (int32_t c = 0; c < TotalColCount(); ++c) SetCells(c, 0, String());
}

void TRevUvarorEvur::ShowRowHeaders() {
  if (FixedCols() == 0) return;
  for (int32_t r = 0; r < std::min(FRowHeaders->Count(), RowCount()); ++r)
    SetCells(0, r, UnescapeNewlines(FRowHeaders->Strings(r)));
}

void TRevUvarorEvur::ClearRowHeaders() {
  if (FixedCols() == 0) return;
  for (int32_t r = 0; r < RowCount(); ++r) SetCells(0, r, String());
}

void TRevUvarorEvur::SetXYOffset(TPoint value) {
  FXYOffset = value;
  Invalidate();
}

void TRevUvarorEvur::SetSelection(const TGridRect& value) {
  TBaseGrid::SetSelection(value);
  if (!FActiveCellShow) return;
  if (FixedRows() > 0) InvalidateRow(0);
  if (FixedCols() > 0) InvalidateCol(0);
}

void TRevUvarorEvur::RepaintOnChange(TObject* /*Sender*/) { Invalidate(); }

TControl* TRevUvarorEvur::FooterPanel() { return FFooterPanel; }

void TRevUvarorEvur::SetFixedGradientColor(TFixedGradientColor Which, TColor Value) {
  FFixedGradientColors[Which] = Value;
}

void TRevUvarorEvur::SetComponentStyle(TZUVStyle AStyle) {
  SetStyle(static_cast<TDazGridStyle>(AStyle));
  // Stored after the preset: a look the preset changes applies (and stores)
  // its own preset on the way.
  FStyle = AStyle;
  if (!ComponentState().Contains(csDesigning)) StyleDropDownEditors(AStyle);
}
