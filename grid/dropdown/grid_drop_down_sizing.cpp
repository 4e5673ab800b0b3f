// The list's column widths and row heights and the popup's width.
#include <algorithm>
#include <vector>

#include "controls/dropdown/multicolumn/column_scaling.h"
#include "controls/dropdown/popup/drop_down_form.h"
#include "grid/dropdown/custom_grid_drop_down.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/draw_text.h"
#include "platform/system/platform_profile.h"

using griddropdown::TDropDownColumn;

namespace {

constexpr int32_t kImageGap = 4;
constexpr int32_t kTextPadding = 6;
constexpr int32_t kMinWrappedRowHeight = 24;

}  // namespace

void TCustomDazGridDropDown::AutoSizeColumn(int32_t Index) {
  if (!FDazColGrid || FDazColGrid->Parent() != DropDownForm()) return;
  if (Index < 0 || Index >= FColumns->Count() || !FColumns->Items(Index)->AutoSize()) return;
  TDropDownColumn* column = FColumns->Items(Index);
  TBitmap measure(1, 1);
  TCanvas* canvas = measure.Canvas();
  canvas->SetFont(column->Font());
  TCustomImageList* images = Images();
  int32_t widest = 0;
  for (int32_t i = 0; i < Items()->Count(); ++i) {
    const griddropdown::TDropDownItem* item = Items()->Items(i);
    int32_t width = 0;
    if (column->ColumnType() == multicolumn::ctImage && item->ImageIndex() >= 0 && images)
      width += images->Width() + kImageGap;
    const String text = item->ColumnText(Index);
    if (!text.empty()) width += canvas->TextWidth(text) + kTextPadding;
    widest = std::max(widest, width);
  }
  column->SetWidth(widest);
  if (Index < FDazColGrid->Columns()->Count()) FDazColGrid->Columns()->Items(Index)->SetWidth(widest);
  if (Index < FDazColGrid->ColCount()) FDazColGrid->SetColWidths(Index, widest);
}

void TCustomDazGridDropDown::AutoSizeListColumns() {
  for (int32_t i = 0; i < FColumns->Count(); ++i) AutoSizeColumn(i);
}

void TCustomDazGridDropDown::WordWrapRowHeights() {
  if (!FDazColGrid || FDazColGrid->Parent() != DropDownForm()) return;
  std::vector<int32_t> wrapped;
  for (int32_t c = 0; c < FColumns->Count(); ++c)
    if (FColumns->Items(c)->Wordwrap()) wrapped.push_back(c);
  if (wrapped.empty()) return;
  TBitmap measure(1, 1);
  TCanvas* canvas = measure.Canvas();
  const int32_t fixed = FDazColGrid->FixedRows();
  for (int32_t row = fixed; row < FDazColGrid->RowCount(); ++row) {
    int32_t height = kMinWrappedRowHeight;
    for (int32_t c : wrapped) {
      const String text = FUseItems
                              ? (row - fixed < Items()->Count() ? Items()->Items(row - fixed)->ColumnText(c) : String())
                              : FDazColGrid->Cells(c, row);
      if (text.empty()) continue;
      canvas->SetFont(FColumns->Items(c)->Font());
      TRect bounds{0, 0, FDazColGrid->ColWidths(c), 0};
      DrawText(canvas->RealizedHandle(), text, &bounds, DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX);
      height = std::max(height, bounds.Height() + kTextPadding);
    }
    FDazColGrid->SetRowHeights(row, height);
  }
}

int32_t TCustomDazGridDropDown::TotalColumnWidth() {
  int32_t total = 2 * DropDownBorderWidth();
  if (!FDazColGrid) return total;
  for (int32_t c = 0; c < FDazColGrid->ColCount(); ++c) total += FDazColGrid->ColWidths(c);
  if (FDazColGrid->VisibleRowCount() < ItemCount()) total += GetSystemMetrics(SM_CXVSCROLL);
  return total;
}

void TCustomDazGridDropDown::SizeColumnsToDropDown() {
  if (!FColumnSizeWithDropDown || !FDazColGrid) return;
  FDazColGrid->SetScrollBars(ssVertical);
  if (FColumns->Count() == 0) return;
  std::vector<int32_t> widths;
  for (int32_t c = 0; c < FColumns->Count(); ++c) widths.push_back(FColumns->Items(c)->Width());
  int32_t available = DropDownForm()->Width();
  if (FDazColGrid->VisibleRowCount() < ItemCount()) available -= GetSystemMetrics(SM_CXVSCROLL);
  const std::vector<int32_t> scaled = multicolumn::ScaleColumnWidths(widths, available);
  for (int32_t c = 0; c < static_cast<int32_t>(scaled.size()) && c < FDazColGrid->ColCount(); ++c)
    FDazColGrid->SetColWidths(c, scaled[c]);
}

void TCustomDazGridDropDown::SizeDropDownForm() {
  TDazCustomDropDown::SizeDropDownForm();
  if (!FDazColGrid || !FDropDownAutoWidth) return;
  const int32_t width = TotalColumnWidth();
  FDazColGrid->SetWidth(width);
  TDropDownForm* popup = DropDownForm();
  popup->SetBounds(popup->Left(), popup->Top(), width + 2 * DropDownBorderWidth(), popup->Height());
  popup->Realign();
}

void TCustomDazGridDropDown::DropDownFormSizing() {
  TDazCustomDropDown::DropDownFormSizing();
  SizeColumnsToDropDown();
}
