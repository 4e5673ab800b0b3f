// The drop-down's settings, selection and popup life cycle.
#include "controls/dropdown/multicolumn/multi_column_drop_down.h"

#include <algorithm>

#include "controls/dropdown/popup/drop_down_form.h"
#include "platform/rtl/scoped_value.h"

using multicolumn::TDazColGrid;

namespace {

constexpr int32_t kListHeight = 180;
constexpr int32_t kDropDownHeight = 200;

}  // namespace

TDazMultiColumnDropDown::TDazMultiColumnDropDown(TComponent* AOwner)
    : TDazCustomDropDown(AOwner),
      FHeaderFont(std::make_unique<TFont>()),
      FColumns(std::make_unique<multicolumn::TDropDownColumns>(this)),
      FItems(std::make_unique<multicolumn::TDropDownItems>(this)),
      FLookupItems(std::make_unique<TStringList>()) {
  // The base applied its start-up style before the header font existed.
  SetComponentStyle(GetComponentStyle());
  FHeaderColor = clWhite;
  FHeaderColorTo = 0x808080;
  FHeaderHeight = 25;
  SetAutoSelect(true);
  SetDropDownColor(clWhite);
  SetDropDownHeight(kDropDownHeight);
  SetSelectionColorStyle(scOffice2007);
  FSelectionTextColor = clBlack;
  // The base made the popup before this class existed.
  if (DropDownForm()) CreateList();
}

TDazMultiColumnDropDown::~TDazMultiColumnDropDown() {
  if (FDazColGrid) FDazColGrid->SetDazDropDown(nullptr);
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
  FItems->Assign(other->FItems.get());
  FItemIndex = other->FItemIndex;
}

void TDazMultiColumnDropDown::Loaded() {
  TDazCustomDropDown::Loaded();
  UpdateLookupItems();
}

String TDazMultiColumnDropDown::LookupText(int32_t index) const {
  if (index < 0 || index >= FItems->Count()) return String();
  return FItems->Items(index)->ColumnText(FLookupColumn);
}

void TDazMultiColumnDropDown::UpdateLookupItems() {
  FLookupItems->BeginUpdate();
  FLookupItems->Clear();
  for (int32_t i = 0; i < FItems->Count(); ++i) FLookupItems->Add(LookupText(i));
  FLookupItems->EndUpdate();
}

void TDazMultiColumnDropDown::SetItemIndex(int32_t Value) {
  if (Value >= FItems->Count()) return;
  // Every negative index means no item.
  FItemIndex = std::max(Value, -1);
  const String text = Value < 0 ? String() : LookupText(Value);
  // A value written from code is no typing: nothing is completed.
  TScopedValue<bool> noCompletion(FWorkMode, false);
  if (text != Text()) SetText(text);
}

int32_t TDazMultiColumnDropDown::GetItemIndex(const String& Value) const {
  return FItems->IndexInColumn(FLookupColumn, Value);
}

// The popup.

void TDazMultiColumnDropDown::CreateDropDownForm() {
  TDazCustomDropDown::CreateDropDownForm();
  CreateList();
}

void TDazMultiColumnDropDown::CreateList() {
  if (FDazColGrid) return;
  FDazColGrid = new TDazColGrid(this);
  FDazColGrid->SetParent(DropDownForm());
  FDazColGrid->SetDazDropDown(this);
  FDazColGrid->SetBounds(0, 0, FDazColGrid->Width(), kListHeight);
  FDazColGrid->SetColor(DropDownColor());
  FDazColGrid->SetDoubleBuffered(true);
  SetDropDownControl(FDazColGrid);
}

void TDazMultiColumnDropDown::PlaceDropDownControl() {
  if (FDazColGrid) SetDropDownControl(FDazColGrid);
  TDazCustomDropDown::PlaceDropDownControl();
}

void TDazMultiColumnDropDown::BeforeDropDown() {
  TDazCustomDropDown::BeforeDropDown();
  if (!FDazColGrid) return;
  DropDownForm()->SetCancelOnDeActivate(false);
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
  if (FDazColGrid->RowCount() > 1) FDazColGrid->SetRow(std::clamp(FItemIndex + 1, 1, FDazColGrid->RowCount() - 1));
  FOldItemIndex = FItemIndex;
}

void TDazMultiColumnDropDown::SizeDropDownForm() {
  TDazCustomDropDown::SizeDropDownForm();
  if (!FDazColGrid || !FDropDownAutoWidth) return;
  const int32_t width = TotalColumnWidth();
  FDazColGrid->SetWidth(width);
  TDropDownForm* popup = DropDownForm();
  popup->SetBounds(popup->Left(), popup->Top(), width + 2 * DropDownBorderWidth(), popup->Height());
  popup->Realign();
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
      if (cell.Left <= 0 && cell.Top <= 0)
        FDazColGrid->SetTopRow(std::max(row - FDazColGrid->VisibleRowCount() + 1, 1));
    }
  }
  FShowing = false;
}

void TDazMultiColumnDropDown::CloseDropDownForm(bool CancelChanges) {
  TDropDownForm* popup = DropDownForm();
  if (!popup || !popup->Visible()) {
    TDazCustomDropDown::CloseDropDownForm(CancelChanges);
    return;
  }
  TDazCustomDropDown::CloseDropDownForm(CancelChanges);
  if (CancelChanges)
    SetItemIndex(FOldItemIndex);
  else if (FDazColGrid && FDazColGrid->ConfirmSelection())
    SetItemIndex(FDazColGrid->Row() - 1);
  FOldItemIndex = FItemIndex;
}

void TDazMultiColumnDropDown::ListSelectCell(int32_t ARow, bool&) {
  if (FDazColGrid->MouseWheelSelection() || FShowing) return;
  SetItemIndex(ARow - 1);
}

void TDazMultiColumnDropDown::ListSelect() {
  if (FDazColGrid->ConfirmSelection()) SetItemIndex(FDazColGrid->Row() - 1);
  CloseDropDownForm(false);
  if (OnSelect) OnSelect(this);
}
