// The drop-down's settings, selection and popup life cycle.
#include "controls/dropdown/multicolumn/multi_column_drop_down.h"

#include <algorithm>

#include "controls/dropdown/columnlist/column_list_completion.h"
#include "controls/dropdown/columnlist/column_list_setup.h"
#include "controls/dropdown/columnlist/column_list_sizing.h"
#include "controls/dropdown/columnlist/column_list_styles.h"
#include "controls/dropdown/popup/drop_down_form.h"
#include "platform/rtl/scoped_value.h"

// The header declares this instantiation extern, so the template's code is generated here.
template class dropdown::TColumnListDropDown<TDazMultiColumnDropDown, multicolumn::TDazColGrid,
                                             multicolumn::TDropDownColumns, multicolumn::TDropDownItems>;

TDazMultiColumnDropDown::TDazMultiColumnDropDown(TComponent* AOwner) : TColumnListDropDown(AOwner) {
  // Called from the body, when the base and FShowing are initialised, so virtual calls made from
  // it reach this class's overrides.
  CompleteCreation();
}

void TDazMultiColumnDropDown::Assign(TPersistent* Source) {
  TDazCustomDropDown::Assign(Source);
  auto* other = dynamic_cast<TDazMultiColumnDropDown*>(Source);
  if (!other) return;
  FCaseSensitive = other->FCaseSensitive;
  FDropDownAutoWidth = other->FDropDownAutoWidth;
  FDropDownRowHeight = other->FDropDownRowHeight;
  FLineColor = other->FLineColor;
  FFixedLineColor = other->FFixedLineColor;
  FColumnSizing = other->FColumnSizing;
  FColumnSizeWithDropDown = other->FColumnSizeWithDropDown;
  FColumns->Assign(other->FColumns.get());
  FHeaderColor = other->FHeaderColor;
  FHeaderColorTo = other->FHeaderColorTo;
  FHeaderHeight = other->FHeaderHeight;
  FHeaderFont->Assign(other->FHeaderFont.get());
  FLookupColumn = other->FLookupColumn;
  FSelectionTextColor = other->FSelectionTextColor;
  Items()->Assign(other->Items());
  // Stored directly: SetItemIndex would also replace the edit's text.
  FItemIndex = other->FItemIndex;
}

void TDazMultiColumnDropDown::SetItemIndex(int32_t Value) {
  // With 3 items, 3 is ignored, 2 selects the last item, and -5 is stored as -1 with an empty
  // text.
  if (Value >= Items()->Count()) return;
  // Every negative index means no item.
  FItemIndex = std::max(Value, -1);
  const String text = Value < 0 ? String() : ItemLookupText(Value);
  // A value written from code is no typing: nothing is completed.
  TScopedValue<bool> noCompletion(FWorkMode, false);
  if (text != Text()) SetText(text);
}

// FCaseSensitive plays no part in this exact match, unlike in FindLookupItem.
int32_t TDazMultiColumnDropDown::GetItemIndex(const String& Value) const {
  return Items()->IndexInColumn(FLookupColumn, Value);
}

// The popup.

void TDazMultiColumnDropDown::BeforeDropDown() {
  TDazCustomDropDown::BeforeDropDown();
  if (!FDazColGrid) return;
  DropDownForm()->SetCancelOnDeActivate(false);
  // Stays set until OpenDropDownForm ends, so that placing the highlight with SetRow does not
  // choose an item through ListSelectCell.
  FShowing = true;
  // Each drop-down starts a new search.
  FLookupEntry.clear();
  FDazColGrid->LoadFromDropDown();
  TGridOptions options = FDazColGrid->Options();
  options.Include(goThumbTracking);
  FDazColGrid->SetOptions(options);
  FDazColGrid->SetColor(DropDownColor());
  FDazColGrid->OnSelectCell = [this](TObject*, int32_t, int32_t ARow, bool& CanSelect) {
    ListSelectCell(ARow, CanSelect);
  };
  FDazColGrid->OnSelect = [this](TObject*) { ListSelect(); };
  // Row 0 is the header, so item 4 stands in row 5, and an index of -1 highlights row 1 without
  // choosing it. The check for more than one row keeps the clamp's upper bound from falling below
  // its lower one.
  if (FDazColGrid->RowCount() > 1) FDazColGrid->SetRow(std::clamp(FItemIndex + 1, 1, FDazColGrid->RowCount() - 1));
  // Cancelling the popup goes back to this index.
  FOldItemIndex = FItemIndex;
}

void TDazMultiColumnDropDown::OpenDropDownForm() {
  TDazCustomDropDown::OpenDropDownForm();
  if (FDazColGrid && DroppedDown()) {
    SizeColumnsToDropDown();
    if (FDazColGrid->RowCount() > 1) {
      // An index left from items since removed points past the list.
      const int32_t row = std::clamp(FItemIndex + 1, 1, FDazColGrid->RowCount() - 1);
      FDazColGrid->SetRow(row);
      const TRect cell = FDazColGrid->CellRect(0, row);
      // A cell at or before the origin in both directions is taken as out of view. The list then
      // scrolls until the row is the last visible one: row 20 with 8 visible rows gives top row
      // 13. The lower bound of 1 keeps the header out of the scrolled rows.
      if (cell.Left <= 0 && cell.Top <= 0)
        FDazColGrid->SetTopRow(std::max(row - FDazColGrid->VisibleRowCount() + 1, 1));
    }
  }
  // Cleared even when the popup did not open, as ListSelectCell ignores row changes while it is
  // set.
  FShowing = false;
}

void TDazMultiColumnDropDown::CloseDropDownForm(bool CancelChanges) {
  TDropDownForm* popup = DropDownForm();
  // With no visible popup there is no choice to take or undo, so the index stays as it is.
  if (!popup || !popup->Visible()) {
    TDazCustomDropDown::CloseDropDownForm(CancelChanges);
    return;
  }
  TDazCustomDropDown::CloseDropDownForm(CancelChanges);
  // Moving through the list may already have changed the index, so cancelling has to restore it.
  // Otherwise the highlighted row counts only if the list marked it as confirmed; a row merely
  // reached by the wheel does not.
  if (CancelChanges)
    SetItemIndex(FOldItemIndex);
  else if (FDazColGrid && FDazColGrid->ConfirmSelection())
    SetItemIndex(FDazColGrid->Row() - 1);
  FOldItemIndex = FItemIndex;
}

// CanSelect is left untouched, so this handler never refuses a move; it only decides whether the
// move also selects the item.
void TDazMultiColumnDropDown::ListSelectCell(int32_t ARow, bool&) {
  if (FDazColGrid->MouseWheelSelection() || FShowing) return;
  SetItemIndex(ARow - 1);
}

// The index is set and the popup closed before OnSelect runs, so its handler reads the new
// selection.
void TDazMultiColumnDropDown::ListSelect() {
  if (FDazColGrid->ConfirmSelection()) SetItemIndex(FDazColGrid->Row() - 1);
  CloseDropDownForm(false);
  if (OnSelect) OnSelect(this);
}
