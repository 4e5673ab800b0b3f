// Property writers with side effects, the option-object writers, the
// referenced components and the style interfaces.
#include "grid/companions/control_editors.h"
#include "grid/companions/drop_lists.h"
#include "grid/companions/footer_panel.h"
#include "grid/companions/header_drag_button.h"
#include "grid/companions/html_hint_window.h"
#include "grid/companions/scroll_control.h"
#include "grid/companions/search_panel.h"
#include "grid/companions/trans_editors.h"
#include "grid/control/cellobjects/cell_controls_batch.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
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
#include "platform/ui/windowing/painting.h"
#include "rendering/html/draw_markup_text.h"
#include "rendering/text/line_breaks.h"

// The option-object writers down to SetSyncGrid hand the value to Assign of the object the grid
// already holds. The grid's pointer does not change, so code that keeps a reference to the option
// object goes on seeing the current settings.
void TRevUvarorEvur::SetBalloon(TBalloonSettings* value) { Priv->FBalloon->Assign(value); }
void TRevUvarorEvur::SetBands(TBands* value) { Priv->FBands->Assign(value); }
void TRevUvarorEvur::SetBackGround(TBackGround* value) {
  Priv->FBackGround->Assign(value);
  Invalidate();
}
void TRevUvarorEvur::SetCellNode(TCellNode* value) { Priv->FCellNode->Assign(value); }
void TRevUvarorEvur::SetColumnSize(TColumnSize* value) { Priv->FColumnSize->Assign(value); }
void TRevUvarorEvur::SetControlLook(TControlLook* value) { Priv->FControlLook->Assign(value); }
void TRevUvarorEvur::SetDragDropSettings(TDragDropSettings* value) { Priv->FDragDropSettings->Assign(value); }
void TRevUvarorEvur::SetDragScrollOptions(TDragScrollOptions* value) { Priv->FDragScrollOptions->Assign(value); }
void TRevUvarorEvur::SetFilter(TFilter* value) { Priv->FFilter->Assign(value); }
void TRevUvarorEvur::SetFilterDropDown(TFilterDropDown* value) { Priv->FFilterDropDown->Assign(value); }
void TRevUvarorEvur::SetFloatingFooter(TFloatingFooter* value) { Priv->FFloatingFooter->Assign(value); }
void TRevUvarorEvur::SetFocusHelper(TFocusHelper* value) { Priv->FFocusHelper->Assign(value); }
void TRevUvarorEvur::SetGrouping(TGrouping* value) { Priv->FGrouping->Assign(value); }
void TRevUvarorEvur::SetHTMLSettings(THTMLSettings* value) { Priv->FHTMLSettings->Assign(value); }
void TRevUvarorEvur::SetMouseActions(TMouseActions* value) { Priv->FMouseActions->Assign(value); }
void TRevUvarorEvur::SetNavigation(TNavigation* value) { Priv->FNavigation->Assign(value); }
// goAlwaysShowEditor is not passed on to the base grid but turned into the AlwaysEdit setting of
// Navigation. Given goEditing and goAlwaysShowEditor, the base receives goEditing alone and
// AlwaysEdit becomes true. The conversion goes one way: a set without the option leaves AlwaysEdit
// as it is, so it has to be switched off through Navigation.
void TRevUvarorEvur::SetOptions(TGridOptions value) {
  if (value.Contains(goAlwaysShowEditor)) {
    value.Exclude(goAlwaysShowEditor);
    Priv->FNavigation->SetAlwaysEdit(true);
  }
  TBaseGrid::SetOptions(value);
}
void TRevUvarorEvur::SetOfficeHint(TDazHintInfo* value) { Priv->FOfficeHint->Assign(value); }
void TRevUvarorEvur::SetPrintSettings(TPrintSettings* value) { Priv->FPrintSettings->Assign(value); }
void TRevUvarorEvur::SetProgressAppearance(TGridProgressAppearance* value) { Priv->FProgressAppearance->Assign(value); }
void TRevUvarorEvur::SetSearchFooter(TSearchFooter* value) {
  Priv->FSearchFooter->Assign(value);
  // The copy tells no one: the bar follows the copied settings here.
  SearchFooterChanged(Priv->FSearchFooter.get());
}
void TRevUvarorEvur::SetShowModified(TShowModified* value) { Priv->FShowModified->Assign(value); }
void TRevUvarorEvur::SetSizeWhileTyping(TSizeWhileTyping* value) { Priv->FSizeWhileTyping->Assign(value); }
void TRevUvarorEvur::SetSortSettings(TSortSettings* value) { Priv->FSortSettings->Assign(value); }
void TRevUvarorEvur::SetSyncGrid(TSyncGrid* value) { Priv->FSyncGrid->Assign(value); }

// Points a reference field at another component and moves the free notification along with it. The
// notification is what brings the grid to Notification when the component is destroyed, where
// ForgetReference clears the field; a field set without it would be left pointing at freed memory.
// Null is allowed on either side and simply skips its half.
void TRevUvarorEvurSteps::SetReference(TComponent*& Field, TComponent* Value) {
  if (Field == Value) return;
  if (Field) Field->RemoveFreeNotification(&G);
  Field = Value;
  if (Value) Value->FreeNotification(&G);
}

void TRevUvarorEvur::SetCellChecker(TRevUvarorEvurCheck* value) {
  // SetReference takes a TComponent pointer by reference, and a pointer of a derived type cannot
  // bind to that. A local copy stands in for the field; what SetReference stores in it is dropped,
  // so the typed field must be set separately afterwards.
  TComponent* field = Priv->FCellChecker;
  TRevUvarorEvurSteps(*this).SetReference(field, value);
  Priv->FCellChecker = value;
}

void TRevUvarorEvur::SetFixedDropDownMenu(TPopupMenu* value) {
  TComponent* field = Priv->FFixedDropDownMenu;
  TRevUvarorEvurSteps(*this).SetReference(field, value);
  Priv->FFixedDropDownMenu = value;
}

void TRevUvarorEvur::SetGridImages(TCustomImageList* value) {
  TComponent* field = Priv->FGridImages;
  TRevUvarorEvurSteps(*this).SetReference(field, value);
  Priv->FGridImages = value;
}

void TRevUvarorEvur::SetPictureContainer(TComponent* value) {
  // This field is already a plain TComponent pointer, so SetReference can write it directly and no
  // second assignment is needed.
  TRevUvarorEvurSteps(*this).SetReference(Priv->FPictureContainer, value);
}

// opRemove arrives while the component is being destroyed, whether or not the grid refers to it.
// ForgetReference compares it with the fields, and a component that matches none of them leaves
// them as they are.
void TRevUvarorEvur::Notification(TComponent* AComponent, TOperation Operation) {
  TBaseGrid::Notification(AComponent, Operation);
  if (Operation == opRemove) TRevUvarorEvurSteps(*this).ForgetReference(AComponent);
}

// Each test stands alone instead of in an else chain, because one component may fill several roles
// at once and must then vanish from all of them. The fields are compared by address, which asks
// nothing of the component being destroyed.
void TRevUvarorEvurSteps::ForgetReference(TComponent* AComponent) {
  if (AComponent == Priv->FCellChecker) Priv->FCellChecker = nullptr;
  if (AComponent == Priv->FFixedDropDownMenu) Priv->FFixedDropDownMenu = nullptr;
  if (AComponent == Priv->FGridImages) Priv->FGridImages = nullptr;
  if (AComponent == Priv->FPictureContainer) Priv->FPictureContainer = nullptr;
  if (AComponent == Priv->FEditLink) Priv->FEditLink = nullptr;
  if (AComponent == Priv->EditCtrl) Priv->EditCtrl = nullptr;
  // The control and the window procedure stored beside it are cleared together, so that the
  // procedure does not outlast the control.
  if (AComponent == Priv->FLinkControl) {
    Priv->FLinkControl = nullptr;
    Priv->FGridControlWndProc = nullptr;
  }
  ForgetNotifier(AComponent);
  ForgetCompanion(AComponent);
  ForgetCellControl(AComponent);
  // FDestroying is tested first so that the synchronisation settings are not reached while the
  // grid itself is going down. Otherwise the partner is removed through SetGrid rather than by
  // clearing a field, since the reference lives in the settings object.
  if (!Priv->FDestroying && Priv->FSyncGrid && AComponent == Priv->FSyncGrid->Grid()) Priv->FSyncGrid->SetGrid(nullptr);
  // The subscription number has a meaning only together with the form, so both are reset at once;
  // zero stands for no subscription.
  if (AComponent == Priv->FResizeForm) {
    Priv->FResizeForm = nullptr;
    Priv->FFormResizeSubscription = 0;
  }
}

// A companion control freed from outside is no longer the grid's to reach or
// to free; the grid goes on without it.
void TRevUvarorEvurSteps::ForgetCompanion(TComponent* AComponent) {
  // The parameter is a reference to a pointer of whatever companion type is passed, so one lambda
  // can clear fields of different classes. Comparing such a pointer with a TComponent needs the
  // full class definition, which is why the companion headers must be included here. A new
  // companion field needs a line of its own below.
  auto forget = [AComponent](auto*& companion) {
    if (companion == AComponent) companion = nullptr;
  };
  // The find bar and the footer strip too: the settings go on without them.
  forget(Priv->FSearchPanel);
  forget(Priv->FFooterPanel);
  forget(Priv->FScrollHintWnd);
  forget(Priv->FDropList);
  forget(Priv->FDropCheckList);
  forget(Priv->FTransEdit);
  forget(Priv->FTransCombo);
  forget(Priv->FHeaderDragButton);
  forget(Priv->FControlEdit);
  forget(Priv->FControlCombo);
  forget(Priv->FVertScrollControl);
  forget(Priv->FHorzScrollControl);
}

void TRevUvarorEvur::SetFixedColWidth(int32_t value) {
  // While loading, the width is just kept in FLoadedFixedColWidth and no column is touched.
  if (ComponentState().Contains(csLoading)) {
    Priv->FLoadedFixedColWidth = value;
    return;
  }
  if (value == DefaultColWidth()) return;
  // The batch must be a named object: it then lives until the function ends and spans all the
  // width changes. Written as an unnamed temporary it would be gone before the loop starts.
  const TCellControlsBatch cellControls(*this);
  for (int32_t c = 0; c < FixedCols(); ++c) SetColWidths(c, value);
}

void TRevUvarorEvur::SetActiveCellColor(TColor value) {
  Priv->FActiveCellColor = value;
  Invalidate();
}

void TRevUvarorEvur::SetActiveCellColorTo(TColor value) {
  Priv->FActiveCellColorTo = value;
  Invalidate();
}

void TRevUvarorEvur::SetActiveCellShow(bool value) {
  Priv->FActiveCellShow = value;
  Invalidate();
}

void TRevUvarorEvur::SetShowDesignHelper(bool value) {
  if (Priv->FShowDesignHelper == value) return;
  Priv->FShowDesignHelper = value;
  Invalidate();
}

void TRevUvarorEvur::SetBorderColor(TColor value) {
  if (Priv->FBorderColor == value) return;
  Priv->FBorderColor = value;
  // Without a colour the grid draws no border of its own: the one drawn
  // before goes with the frame painted again.
  if (value == clNone && HandleAllocated())
    RedrawWindow(Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
  else
    DrawBorderFrame();
}

void TRevUvarorEvur::SetHighlightColor(TColor value) {
  if (Priv->FHighlightColor == value) return;
  Priv->FHighlightColor = value;
  // The call takes both highlight colours, so the one that did not change is passed along.
  // SetHighlightTextColor does the same with the roles swapped.
  SetMarkupHighlightColors(Priv->FHighlightColor, Priv->FHighlightTextColor);
  Invalidate();
}

void TRevUvarorEvur::SetHighlightTextColor(TColor value) {
  if (Priv->FHighlightTextColor == value) return;
  Priv->FHighlightTextColor = value;
  SetMarkupHighlightColors(Priv->FHighlightColor, Priv->FHighlightTextColor);
  Invalidate();
}

void TRevUvarorEvur::SetActiveCellFont(TFont* value) {
  Priv->FActiveCellFont->Assign(value);
  Invalidate();
}

void TRevUvarorEvur::SetFixedFont(TFont* value) {
  Priv->FFixedFont->Assign(value);
  Invalidate();
}

void TRevUvarorEvur::SetRowIndicator(TBitmap* value) {
  Priv->FRowIndicator->Assign(value);
  // The repaint covers one cell, the one in column 0 at the current row. Without fixed columns,
  // column 0 holds ordinary cells and nothing is repainted.
  if (FixedCols() > 0) RepaintCell(0, Row());
}

void TRevUvarorEvur::SetLookupItems(TStrings* value) {
  // Null is ignored and leaves the present items in place; it does not empty the list.
  if (value) Priv->FLookupItems->Assign(value);
}

// The list is copied before the fixed row (column) is emptied: a list that
// cannot be copied leaves the headers shown as they were.
void TRevUvarorEvur::SetColumnHeaders(TStrings* value) {
  Priv->FColumnHeaders->Assign(value);
  // Emptying the row first matters when the new list is shorter. With five columns, going from
  // five headers to three, ShowColumnHeaders writes columns 0 to 2; without this step columns 3
  // and 4 would keep their old text.
  ClearColumnHeaders();
  TRevUvarorEvurSteps(*this).ColumnHeadersChanged(Priv->FColumnHeaders.get());
}

void TRevUvarorEvur::SetRowHeaders(TStrings* value) {
  Priv->FRowHeaders->Assign(value);
  // Outside the designer the method ends with the copy: it neither empties column 0 nor writes the
  // headers into it itself. SetColumnHeaders has no such test.
  if (!IsDesigning()) return;
  ClearRowHeaders();
  TRevUvarorEvurSteps(*this).RowHeadersChanged(Priv->FRowHeaders.get());
}

// The unused Sender gives the method the shape of a change notification, though SetColumnHeaders
// also calls it directly. BeforeShowColumnHeaders must come before the cells of row 0 are written.
void TRevUvarorEvurSteps::ColumnHeadersChanged(TObject* /*Sender*/) {
  G.BeforeShowColumnHeaders();
  G.ShowColumnHeaders();
}

void TRevUvarorEvurSteps::RowHeadersChanged(TObject* /*Sender*/) { G.ShowRowHeaders(); }

// Without a fixed row, row 0 belongs to the data, and writing headers there would overwrite cell
// contents; hence the early return here and in ClearColumnHeaders. The loop stops at the shorter
// of list and grid: seven headers on five columns fill columns 0 to 4, while three headers leave
// columns 3 and 4 untouched.
void TRevUvarorEvur::ShowColumnHeaders() {
  if (FixedRows() == 0) return;
  for (int32_t c = 0; c < std::min(Priv->FColumnHeaders->Count(), TotalColCount()); ++c)
    SetCells(c, 0, UnescapeNewlines(Priv->FColumnHeaders->Strings(c)));
}

void TRevUvarorEvur::ClearColumnHeaders() {
  if (FixedRows() == 0) return;
  for (int32_t c = 0; c < TotalColCount(); ++c) SetCells(c, 0, String());
}

// Works down column 0 as ShowColumnHeaders works along row 0, with the same guard for a grid
// without fixed columns and the same limit. The list index is the row number, so the first string
// lands in row 0, which is the column header row when there is one.
void TRevUvarorEvur::ShowRowHeaders() {
  if (FixedCols() == 0) return;
  for (int32_t r = 0; r < std::min(Priv->FRowHeaders->Count(), RowCount()); ++r)
    SetCells(0, r, UnescapeNewlines(Priv->FRowHeaders->Strings(r)));
}

// Empties the whole of column 0, including its cell in row 0, which ClearColumnHeaders empties as
// well.
void TRevUvarorEvur::ClearRowHeaders() {
  if (FixedCols() == 0) return;
  for (int32_t r = 0; r < RowCount(); ++r) SetCells(0, r, String());
}

void TRevUvarorEvur::SetXYOffset(TPoint value) {
  Priv->FXYOffset = value;
  Invalidate();
}

void TRevUvarorEvur::SetSelection(const TGridRect& value) {
  TBaseGrid::SetSelection(value);
  // With FActiveCellShow on, row 0 and column 0 are repainted after the base has moved the
  // selection, so that the fixed cells can follow it. Each is repainted only if it is really a
  // fixed one.
  if (!Priv->FActiveCellShow) return;
  if (FixedRows() > 0) InvalidateRow(0);
  if (FixedCols() > 0) InvalidateCol(0);
}

void TRevUvarorEvurSteps::RepaintOnChange(TObject* /*Sender*/) { G.Invalidate(); }

TControl* TRevUvarorEvur::FooterPanel() { return Priv->FFooterPanel; }

// The comparison below depends on the order of TFixedGradientColor: the four colours of the normal
// face must come first, with fgcMirrorTo as the last of them. A value inserted among them would be
// sent to SetZUVGradient too.
void TRevUvarorEvur::SetFixedGradientColor(TFixedGradientColor Which, TColor Value) {
  // The normal face's four colours are the grid's ZUVGradient properties:
  // stored resolved to RGB, and the fixed cells repaint with them.
  if (Which <= fgcMirrorTo) return SetZUVGradient(Which, Value);
  // The colours of the other states are stored exactly as given, and no repaint is asked for.
  Priv->FFixedGradientColors[Which] = Value;
}

void TRevUvarorEvur::SetComponentStyle(TZUVStyle AStyle) {
  SetStyle(static_cast<TDazGridStyle>(AStyle));
  // Stored after the preset: a look the preset changes applies (and stores)
  // its own preset on the way.
  Priv->FStyle = AStyle;
  // Skipped in the designer, just as SetLook skips it there.
  if (!ComponentState().Contains(csDesigning)) StyleDropDownEditors(AStyle);
}
