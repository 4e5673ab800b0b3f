// The grid drop-down's construction, settings and selection.
#include "grid/dropdown/custom_grid_drop_down.h"

#include <algorithm>

#include "controls/dropdown/columnlist/column_list_completion.h"
#include "controls/dropdown/columnlist/column_list_setup.h"
#include "controls/dropdown/columnlist/column_list_sizing.h"
#include "controls/dropdown/columnlist/column_list_styles.h"
#include "platform/graphics/color_names.h"
#include "platform/rtl/scoped_value.h"
#include "platform/rtl/streaming/property_table.h"

// Keeps the drop-down's settings and its selected index, and keeps the edit's text in step with
// that index. An index is resolved through Items, through the hosted grid's data rows, or, while
// no grid exists yet, is just stored. The image list is shared with the grid and watched through
// free notifications, so that neither keeps a pointer to a destroyed one. Form streaming goes
// through the property table, whose order decides what is already set when a later setter runs.
// The template line emits the shared base's code here, matching the header's extern declaration.
template class dropdown::TColumnListDropDown<TCustomDazGridDropDown, griddropdown::TDazColGrid,
                                             griddropdown::TDropDownColumns, griddropdown::TDropDownItems>;

namespace {

// The list's navigation: Home and End go to the first and last row, which is
// also the HomeEndKey a form leaves out.
class TListNavigation : public TNavigation {
 public:
  // Must agree with the default in RowHomeEndKey: a form that omits the property relies on the
  // constructor having set the same value.
  TListNavigation() { SetHomeEndKey(heFirstLastRow); }
  const TPropertyTable& PublishedProperties() const override {
    // Built once, at the first call, and shared by all lists; the added entry depends on no
    // instance state.
    static const TPropertyTable table(TNavigation::PublishedProperties(), {RowHomeEndKey()});
    return table;
  }

 private:
  TPropInfo RowHomeEndKey() const {
    // The qualified call is needed: an unqualified one would re-enter the override above while its
    // static table is still being built. The entry is copied, so the base table keeps its own
    // default.
    TPropInfo info = *TNavigation::PublishedProperties().Find(u"HomeEndKey");
    info.Default = heFirstLastRow;
    return info;
  }
};

}  // namespace

TCustomDazGridDropDown::TCustomDazGridDropDown(TComponent* AOwner)
    : TColumnListDropDown(AOwner),
      FBands(std::make_unique<TBands>()),
      FNavigation(std::make_unique<TListNavigation>()),
      FMouseActions(std::make_unique<TMouseActions>(this)),
      FSearchFooter(std::make_unique<TSearchFooter>(this, false)) {
  // Comes last because only in this constructor body do the option objects exist and virtual calls
  // reach this class's overrides.
  CompleteCreation();
}

// Withdraws the free notification, so an image list that outlives the drop-down does not keep a
// link to it.
TCustomDazGridDropDown::~TCustomDazGridDropDown() { SetGridImages(nullptr); }

void TCustomDazGridDropDown::SetStyle(TDropDownStyle value) {
  FStyle = value;
  // Applied even when the style is unchanged, so writing the same style again also restores the
  // editor's state.
  SetEditorEnabled(value == dsDropDown);
}

void TCustomDazGridDropDown::SetGridImages(TCustomImageList* value) {
  if (value == FGridImages) return;
  // The old list must be released before the field is overwritten, as its pointer is lost
  // afterwards.
  if (FGridImages) RemoveFreeNotification(FGridImages);
  FGridImages = value;
  if (FGridImages) FreeNotification(FGridImages);
  if (FDazColGrid) FDazColGrid->SetGridImages(value);
}

void TCustomDazGridDropDown::Notification(TComponent* AComponent, TOperation Operation) {
  TColumnListDropDown::Notification(AComponent, Operation);
  if (Operation != opRemove || AComponent != FGridImages) return;
  // Cleared directly instead of through SetGridImages, which would call RemoveFreeNotification on
  // an image list that is already going away.
  FGridImages = nullptr;
  if (FDazColGrid) FDazColGrid->SetGridImages(nullptr);
}

void TCustomDazGridDropDown::Loaded() {
  TColumnListDropDown::Loaded();
  // Runs after the base's loading, when the streamed columns and items are in place. Without a
  // grid there are no rows to fill yet.
  if (FDazColGrid) LoadItems();
}

String TCustomDazGridDropDown::RowLookupText(int32_t row) const {
  // The row is a grid row, header included: with a RowCount of 4, rows 0 to 3 pass. A missing
  // grid, or a row or lookup column out of range, gives an empty text.
  if (!FDazColGrid || row < 0 || row >= FDazColGrid->RowCount() || FLookupColumn < 0 ||
      FLookupColumn >= FDazColGrid->ColCount())
    return String();
  // LookupColumn is read where the user moved it in the open list; the rows
  // from Items are written anew, in the columns' own order, at each opening.
  return FDazColGrid->OriginalCells(FLookupColumn, row);
}

void TCustomDazGridDropDown::SetItemIndex(int32_t Value) {
  // A value written from code is no typing: nothing is completed.
  TScopedValue<bool> noCompletion(FWorkMode, false);
  // With three items, 3 or more changes nothing, while -7 is stored as -1. An unchanged index is
  // not skipped here, so writing it again puts the item's text back after the edit was changed.
  if (FUseItems) {
    if (Value >= Items()->Count()) return;
    // Every negative index means no item.
    FItemIndex = std::max(Value, -1);
    const String text = ItemLookupText(Value);
    if (text != Text()) SetText(text);
    return;
  }
  // No rows can be counted yet, so the number is kept as given, neither checked nor clamped, and
  // the text stays as it is.
  if (!FDazColGrid) {
    FItemIndex = Value;
    return;
  }
  // Counted against the data rows: the header row is no entry.
  if (Value == FItemIndex || Value >= ItemCount()) return;
  // With -1 stored, writing -5 passes the equality test above, stores -1 again and empties the
  // text; writing -1 returns before this point.
  FItemIndex = std::max(Value, -1);
  const String text = Value < 0 ? String() : EntryLookupText(Value);
  if (text != Text()) SetText(text);
}

// The columns, the items and UseItems before the index that picks one of
// them; the line colours come from the style preset and are always written.
const TPropertyTable& TCustomDazGridDropDown::PublishedProperties() const {
  using G = TCustomDazGridDropDown;
  using P = TPropertyOf<G>;
  // Names are matched to enum values by position, so these three lists must keep the order of the
  // enums in the header.
  static constexpr const char16_t* kLookupMethodNames[] = {u"lmLookup", u"lmNarrowDown", u"lmNone"};
  static constexpr const char16_t* kDropDownStyleNames[] = {u"dsDropDown", u"dsDropDownList"};
  static constexpr const char16_t* kGridSortingNames[] = {u"gsNone", u"gsSingleColumn", u"gsMultiColumn"};
  // The defaults repeat the header's field initialisers, such as true for RowSelect and -1 for
  // ItemIndex. Change both together, or a form that leaves the property out loads with a different
  // value than the table promises.
  static const TPropertyTable table(
      TDazCustomDropDown::PublishedProperties(),
      {P::Integer(u"DropDownHeight", &G::DropDownHeight, &G::SetDropDownHeight, {.Default = 200}),
       P::Object(u"Columns", &G::Columns, &G::SetColumns),
       P::Object(u"Items", &G::Items, &G::SetItems),
       P::Boolean(u"UseItems", &G::UseItems, &G::SetUseItems, {.Default = true}),
       P::Integer(u"ItemIndex", &G::ItemIndex, &G::SetItemIndex, {.Default = -1}),
       P::Integer(u"LookupColumn", &G::LookupColumn, &G::SetLookupColumn, {.Default = 0}),
       P::Enumeration(u"LookupMethod", &G::LookupMethod, &G::SetLookupMethod, kLookupMethodNames,
                      {.Default = lmLookup}),
       P::Enumeration(u"Style", &G::Style, &G::SetStyle, kDropDownStyleNames, {.Default = dsDropDown}),
       P::Enumeration(u"Sorting", &G::Sorting, &G::SetSorting, kGridSortingNames, {.Default = gsNone}),
       P::Boolean(u"RowSelect", &G::RowSelect, &G::SetRowSelect, {.Default = true}),
       P::Boolean(u"GridEditable", &G::GridEditable, &G::SetGridEditable, {.Default = false}),
       P::Boolean(u"ColumnSizing", &G::ColumnSizing, &G::SetColumnSizing, {.Default = false}),
       P::Boolean(u"ColumnMoving", &G::ColumnMoving, &G::SetColumnMoving, {.Default = false}),
       P::Boolean(u"RowSizing", &G::RowSizing, &G::SetRowSizing, {.Default = false}),
       P::Boolean(u"RowMoving", &G::RowMoving, &G::SetRowMoving, {.Default = false}),
       P::Boolean(u"AutoSizeColumns", &G::AutoSizeColumns, &G::SetAutoSizeColumns, {.Default = true}),
       P::Boolean(u"AutoShowDropDown", &G::AutoShowDropDown, &G::SetAutoShowDropDown, {.Default = false}),
       P::Boolean(u"HoverRow", &G::HoverRow, &G::SetHoverRow, {.Default = false}),
       ColorProperty<G>(u"HoverRowColor", &G::HoverRowColor, &G::SetHoverRowColor, {.Default = clInfoBk}),
       ColorProperty<G>(u"HoverRowColorTo", &G::HoverRowColorTo, &G::SetHoverRowColorTo, {.Default = clNone}),
       P::Component(u"GridImages", &G::GridImages, &G::SetGridImages),
       P::Object(u"Bands", &G::Bands, &G::SetBands),
       P::Object(u"Navigation", &G::Navigation, &G::SetNavigation),
       P::Object(u"MouseActions", &G::MouseActions, &G::SetMouseActions),
       P::Object(u"SearchFooter", &G::SearchFooter, &G::SetSearchFooter),
       P::Integer(u"HeaderHeight", &G::HeaderHeight, &G::SetHeaderHeight, {.Default = 25}),
       ColorProperty<G>(u"HeaderColor", &G::HeaderColor, &G::SetHeaderColor, {.Default = 0xFFFFFF}),
       ColorProperty<G>(u"HeaderColorTo", &G::HeaderColorTo, &G::SetHeaderColorTo, {.Default = 0x808080}),
       P::Object(u"HeaderFont", &G::HeaderFont, &G::SetHeaderFont),
       ColorProperty<G>(u"LineColor", &G::LineColor, &G::SetLineColor),
       ColorProperty<G>(u"FixedLineColor", &G::FixedLineColor, &G::SetFixedLineColor),
       ColorProperty<G>(u"SelectionTextColor", &G::SelectionTextColor, &G::SetSelectionTextColor, {.Default = 0}),
       P::Boolean(u"DropDownAutoWidth", &G::DropDownAutoWidth, &G::SetDropDownAutoWidth, {.Default = true}),
       P::Boolean(u"ColumnSizeWithDropDown", &G::ColumnSizeWithDropDown, &G::SetColumnSizeWithDropDown,
                  {.Default = true}),
       P::Integer(u"DropDownRowHeight", &G::DropDownRowHeight, &G::SetDropDownRowHeight, {.Default = 22}),
       P::Boolean(u"CaseSensitive", &G::CaseSensitive, &G::SetCaseSensitive, {.Default = false})});
  return table;
}
