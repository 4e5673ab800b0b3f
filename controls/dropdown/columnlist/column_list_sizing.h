/*
 * Works out the widths of the list's columns and of the popup. SizeDropDownForm goes from the
 * columns to the popup and makes it as wide as they need; SizeColumnsToDropDown goes the other way
 * and scales the columns to the popup's width. Both allow for a vertical scroll bar when the list
 * shows fewer rows than ItemCount. AutoSizeColumn measures the items and writes the result to the
 * drop-down's column, the list's column and the grid.
 */
#pragma once
// TColumnListDropDown: the list's column widths and the popup's width.
#include <algorithm>
#include <vector>

#include "controls/dropdown/columnlist/column_list_drop_down.h"
#include "controls/dropdown/multicolumn/column_scaling.h"
#include "controls/dropdown/multicolumn/drop_down_columns.h"
#include "controls/dropdown/popup/drop_down_form.h"
#include "platform/graphics/bitmap.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/controls/edits/scroll_style.h"

namespace dropdown {

namespace columnlist {

constexpr int32_t kImageGap = 4;
constexpr int32_t kTextPadding = 6;
// The least height of a row with a word-wrapped column.
constexpr int32_t kMinWrappedRowHeight = 24;

}  // namespace columnlist

template <class TDropDown, class TList, class TColumns, class TItems>
void TColumnListDropDown<TDropDown, TList, TColumns, TItems>::AutoSizeColumn(int32_t Index) {
  if (!FDazColGrid || FDazColGrid->Parent() != DropDownForm()) return;
  if (Index < 0 || Index >= FColumns->Count() || !FColumns->Items(Index)->AutoSize()) return;
  auto* column = FColumns->Items(Index);
  // The tiny bitmap only lends a canvas for measuring text in the column's font; nothing is drawn
  // on it.
  TBitmap measure(1, 1);
  TCanvas* canvas = measure.Canvas();
  canvas->SetFont(column->Font());
  TCustomImageList* images = Images();
  int32_t widest = 0;
  for (int32_t i = 0; i < Items()->Count(); ++i) {
    const auto* item = Items()->Items(i);
    // Image and text add up: an image 16 wide and a text 50 wide give 16 + 4 + 50 + 6 = 76.
    int32_t width = 0;
    if (column->ColumnType() == multicolumn::ctImage && item->ImageIndex() >= 0 && images)
      width += images->Width() + columnlist::kImageGap;
    const String text = item->ColumnText(Index);
    if (!text.empty()) width += canvas->TextWidth(text) + columnlist::kTextPadding;
    widest = std::max(widest, width);
  }
  // Without items, or with only empty cells, the width becomes 0. The header's text is not
  // measured.
  column->SetWidth(widest);
  // The list's columns and the grid can hold fewer columns than the drop-down, so each has its own
  // range check.
  if (Index < FDazColGrid->Columns()->Count()) FDazColGrid->Columns()->Items(Index)->SetWidth(widest);
  if (Index < FDazColGrid->ColCount()) FDazColGrid->SetColWidths(Index, widest);
}

template <class TDropDown, class TList, class TColumns, class TItems>
int32_t TColumnListDropDown<TDropDown, TList, TColumns, TItems>::TotalColumnWidth() {
  int32_t total = 2 * DropDownBorderWidth();
  if (!FDazColGrid) return total;
  for (int32_t c = 0; c < FDazColGrid->ColCount(); ++c) total += FDazColGrid->ColWidths(c);
  if (FDazColGrid->VisibleRowCount() < ItemCount()) total += GetSystemMetrics(SM_CXVSCROLL);
  return total;
}

template <class TDropDown, class TList, class TColumns, class TItems>
void TColumnListDropDown<TDropDown, TList, TColumns, TItems>::SizeColumnsToDropDown() {
  if (!FColumnSizeWithDropDown || !FDazColGrid) return;
  FDazColGrid->SetScrollBars(ssVertical);
  if (FColumns->Count() == 0) return;
  std::vector<int32_t> widths;
  // Scaling starts from the drop-down's stored widths, which this method leaves alone, so repeated
  // sizing does not pile up rounding.
  for (int32_t c = 0; c < FColumns->Count(); ++c) widths.push_back(FColumns->Items(c)->Width());
  int32_t available = DropDownForm()->Width();
  // With a popup 300 wide and a scroll bar of 17, the columns share 283.
  if (FDazColGrid->VisibleRowCount() < ItemCount()) available -= GetSystemMetrics(SM_CXVSCROLL);
  const std::vector<int32_t> scaled = multicolumn::ScaleColumnWidths(widths, available);
  for (int32_t c = 0; c < static_cast<int32_t>(scaled.size()) && c < FDazColGrid->ColCount(); ++c)
    FDazColGrid->SetColWidths(c, scaled[c]);
}

template <class TDropDown, class TList, class TColumns, class TItems>
void TColumnListDropDown<TDropDown, TList, TColumns, TItems>::SizeDropDownForm() {
  TDazCustomDropDown::SizeDropDownForm();
  if (!FDazColGrid || !FDropDownAutoWidth) return;
  const int32_t width = TotalColumnWidth();
  FDazColGrid->SetWidth(width);
  TDropDownForm* popup = DropDownForm();
  // TotalColumnWidth already holds one pair of borders and the popup adds another: with a border
  // of 1 and columns of 100 and 80, the list is 182 wide and the popup 184. Position and height
  // stay as the base set them.
  popup->SetBounds(popup->Left(), popup->Top(), width + 2 * DropDownBorderWidth(), popup->Height());
  popup->Realign();
}

template <class TDropDown, class TList, class TColumns, class TItems>
void TColumnListDropDown<TDropDown, TList, TColumns, TItems>::DropDownFormSizing() {
  TDazCustomDropDown::DropDownFormSizing();
  SizeColumnsToDropDown();
}

}  // namespace dropdown
