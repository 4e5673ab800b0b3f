/*
 * Hosts the item panel in a scrolling control and keeps what the panel reads: items, images,
 * layout and appearance. Changed items, and the setters below, end in UpdateSelectorPanel, which
 * makes the panel place its cells and resize itself. The selected and the hot index live in the
 * panel; the moves here are passed to it and then scroll by the index it ends up with. The panel's
 * selection event is passed on with this control as the sender.
 */
#include "controls/dropdown/itemselector/daz_custom_item_selector.h"

#include "platform/graphics/color_names.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/ui/windowing/window_messages.h"

// The items and the appearance are built as members before this body runs, because the new panel
// reads both through its owner. The two list handlers are set before the panel exists and
// therefore check for it.
TDazCustomItemSelector::TDazCustomItemSelector(TComponent* AOwner)
    : TScrollingWinControl(AOwner),
      FItems(std::make_unique<TSelectorItems>(this)),
      FItemAppearance(std::make_unique<TItemAppearance>(this)) {
  SetAutoScroll(true);
  SetAutoSize(false);
  SetParentColor(false);
  SetColor(clWindow);
  // The items follow the thumb while it is dragged.
  VertScrollBar()->SetTracking(true);
  FItems->OnChange = [this](TObject*) { UpdateSelectorPanel(); };
  FItems->OnListChanged = [this](TObject*) {
    if (FItemSelectorPanel) FItemSelectorPanel->KeepIndexesInList();
  };
  FItemAppearance->OnChange = [](TObject*) {};
  FItemSelectorPanel = new TCustomItemSelector(this);
  FItemSelectorPanel->SetParent(this);
  FItemSelectorPanel->OnItemSelect = [this](TObject*) {
    if (OnItemSelect) OnItemSelect(this);
  };
  UpdateSelectorPanel();
}

// The handlers go first, since the item list is destroyed after this body and must not call into a
// deleted panel. The panel is deleted while the items and the appearance it reads still exist.
TDazCustomItemSelector::~TDazCustomItemSelector() {
  FItems->OnChange = nullptr;
  FItems->OnListChanged = nullptr;
  delete FItemSelectorPanel;
  FItemSelectorPanel = nullptr;
}

void TDazCustomItemSelector::SetItems(TSelectorItems* value) {
  FItems->Assign(value);
  UpdateSelectorPanel();
}

void TDazCustomItemSelector::SetImages(TCustomImageList* value) {
  if (value == FImages) return;
  // The free notification is what brings opRemove to Notification when the image list is freed
  // elsewhere, so it has to move along with the pointer.
  if (FImages) RemoveFreeNotification(FImages);
  FImages = value;
  if (FImages) FreeNotification(FImages);
  UpdateSelectorPanel();
}

void TDazCustomItemSelector::SetColumns(int32_t value) {
  // ArrangeItems would put one cell in each row even for 0 columns, but GetVisibleItemCount
  // multiplies by this number and would then report no items.
  if (value < 1 || value == FColumns) return;
  FColumns = value;
  UpdateSelectorPanel();
}

void TDazCustomItemSelector::SetSelectorType(TSelectorType value) {
  if (value == FSelectorType) return;
  FSelectorType = value;
  UpdateSelectorPanel();
}

void TDazCustomItemSelector::SetColorBoxWidth(int32_t value) {
  if (value == FColorBoxWidth) return;
  FColorBoxWidth = value;
  UpdateSelectorPanel();
}

void TDazCustomItemSelector::SetColorBoxHeight(int32_t value) {
  if (value == FColorBoxHeight) return;
  FColorBoxHeight = value;
  UpdateSelectorPanel();
}

void TDazCustomItemSelector::Notification(TComponent* AComponent, TOperation Operation) {
  TScrollingWinControl::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FImages) FImages = nullptr;
}

void TDazCustomItemSelector::UpdateSelectorPanel() {
  if (FItemSelectorPanel) FItemSelectorPanel->ArrangeItems();
}

int32_t TDazCustomItemSelector::ItemIndex() const { return FItemSelectorPanel ? FItemSelectorPanel->ItemIndex() : -1; }

void TDazCustomItemSelector::SetItemIndex(int32_t value) {
  if (!FItemSelectorPanel) return;
  FItemSelectorPanel->SetItemIndex(value);
  // The index is read back because the panel may have refused the value, or an OnItemSelect
  // handler may have selected another item meanwhile.
  ScrollItemInView(FItemSelectorPanel->ItemIndex());
}

int32_t TDazCustomItemSelector::ItemHot() const { return FItemSelectorPanel ? FItemSelectorPanel->ItemHot() : -1; }

void TDazCustomItemSelector::SelectFirst() {
  if (!FItemSelectorPanel) return;
  FItemSelectorPanel->SelectFirst();
  ScrollItemInView(ItemIndex());
}

void TDazCustomItemSelector::SelectLast() {
  if (!FItemSelectorPanel) return;
  FItemSelectorPanel->SelectLast();
  ScrollItemInView(ItemIndex());
}

void TDazCustomItemSelector::SelectNext() {
  if (!FItemSelectorPanel) return;
  FItemSelectorPanel->SelectNext();
  ScrollItemInView(ItemIndex());
}

void TDazCustomItemSelector::SelectPrevious() {
  if (!FItemSelectorPanel) return;
  FItemSelectorPanel->SelectPrevious();
  ScrollItemInView(ItemIndex());
}

void TDazCustomItemSelector::HotNext() {
  if (!FItemSelectorPanel) return;
  FItemSelectorPanel->HotNext();
  ScrollItemInView(ItemHot());
}

void TDazCustomItemSelector::HotPrevious() {
  if (!FItemSelectorPanel) return;
  FItemSelectorPanel->HotPrevious();
  ScrollItemInView(ItemHot());
}

bool TDazCustomItemSelector::LookupItem(const String& s) {
  return FItemSelectorPanel && FItemSelectorPanel->LookupItem(s);
}

int32_t TDazCustomItemSelector::GetVisibleItemCount() {
  if (!FItemSelectorPanel || FItems->Count() == 0) return 0;
  // Only an OnItemSize handler can make cells 0 pixels high; they fill no row.
  const int32_t cellHeight = FItems->Items(0)->Rect().Height();
  if (cellHeight <= 0) return 0;
  const int32_t height = Height() - (HorzScrollBar()->IsScrollBarVisible() ? 20 : 0);
  // Dividing first counts whole rows only. A height of 210 with cells 22 high and 3 columns gives
  // 9 * 3 = 27, and 8 * 3 = 24 when the horizontal bar takes its 20. The result is a capacity and
  // may exceed the number of items.
  return height / cellHeight * FColumns;
}

TSize TDazCustomItemSelector::GetPanelSize() const {
  if (!FItemSelectorPanel) return {100, 50};
  return {FItemSelectorPanel->Width(), FItemSelectorPanel->Height()};
}

void TDazCustomItemSelector::ScrollItemInView(int32_t Index) {
  if (!FItemSelectorPanel || Index < 0 || Index >= FItems->Count() || !VertScrollBar()->IsScrollBarVisible()) return;
  const int32_t margin = VertScrollBar()->Margin();
  TRect cell = FItems->Items(Index)->Rect();
  cell.Top -= margin;
  cell.Bottom += margin;
  // Cells are stored in panel coordinates. Adding the panel's position, which scrolling shifts,
  // turns them into client coordinates that can be compared with 0 and the client height.
  OffsetRect(cell, FItemSelectorPanel->Left(), FItemSelectorPanel->Top());
  const int32_t clientHeight = ClientHeight();
  TControlScrollBar* bar = VertScrollBar();
  // The bar moves by just the part that is hidden. In a client area 100 high, a cell from -30 to
  // -8 moves it back by 30 and one from 150 to 172 moves it on by 72. A cell from 10 to 160 cannot
  // fit, so it moves by 10 to bring its top to the edge.
  if (cell.Top < 0)
    bar->SetPosition(bar->Position() + cell.Top);
  else if (cell.Bottom > clientHeight)
    bar->SetPosition(bar->Position() + (cell.Height() > clientHeight ? cell.Top : cell.Bottom - clientHeight));
}

void TDazCustomItemSelector::Dispatch(TMessage& Message) {
  // Answered without the base class, so that inside a dialog the arrows, Tab, Enter and Escape
  // reach this control instead of serving dialog navigation.
  if (Message.Msg == WM_GETDLGCODE) {
    Message.Result = DLGC_WANTARROWS | DLGC_WANTALLKEYS;
    return;
  }
  TScrollingWinControl::Dispatch(Message);
}

const TPropertyTable& TDazCustomItemSelector::PublishedProperties() const {
  using P = TPropertyOf<TDazCustomItemSelector>;
  using S = TDazCustomItemSelector;
  static constexpr const char16_t* kSelectorTypeNames[] = {u"stImage", u"stColor"};
  // ItemIndex stands after Items because the panel refuses an index beyond the list; whoever
  // applies the table in order then has the items first.
  static const TPropertyTable table(
      TScrollingWinControl::PublishedProperties(),
      {ColorProperty<S>(u"Color", &S::Color, &S::SetColor, {.Default = clWindow}),
       P::Integer(u"Columns", &S::Columns, &S::SetColumns, {.Default = 1}),
       P::Object(u"Items", &S::Items, &S::SetItems), P::Integer(u"ItemIndex", &S::ItemIndex, &S::SetItemIndex),
       P::Enumeration(u"SelectorType", &S::SelectorType, &S::SetSelectorType, kSelectorTypeNames, {.Default = stImage}),
       P::Enumeration(u"ItemLayout", &S::ItemLayout, &S::SetItemLayout, kItemLayoutNames, {.Default = ilCaptionRight}),
       P::Component(u"Images", &S::Images, &S::SetImages),
       P::Object(u"ItemAppearance", &S::ItemAppearance, &S::SetItemAppearance),
       P::Integer(u"ColorBoxHeight", &S::ColorBoxHeight, &S::SetColorBoxHeight),
       P::Integer(u"ColorBoxWidth", &S::ColorBoxWidth, &S::SetColorBoxWidth)});
  return table;
}
