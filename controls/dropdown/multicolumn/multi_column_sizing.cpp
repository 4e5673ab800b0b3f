// The list's column widths and row heights: auto-sized columns, word-wrapped
// rows and columns scaled to the popup.
#include <algorithm>
#include <vector>

#include "controls/dropdown/multicolumn/column_scaling.h"
#include "controls/dropdown/multicolumn/multi_column_drop_down.h"
#include "controls/dropdown/popup/drop_down_form.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/draw_text.h"
#include "platform/system/platform_profile.h"

using multicolumn::TDropDownColumn;
using multicolumn::TDropDownItem;

namespace {

constexpr int32_t kImageGap = 4;
constexpr int32_t kTextPadding = 6;
constexpr int32_t kMinWrappedRowHeight = 24;

}  // namespace

void TDazMultiColumnDropDown::AutoSizeColumn(int32_t Index) {
  if (!FDazColGrid || FDazColGrid->Parent() != DropDownForm()) return;
  if (Index < 0 || Index >= FColumns->Count() || !FColumns->Items(Index)->AutoSize()) return;
  TDropDownColumn* column = FColumns->Items(Index);
  TBitmap measure(1, 1);
  TCanvas* canvas = measure.Canvas();
  canvas->SetFont(column->Font());
  TCustomImageList* images = Images();
  int32_t widest = 0;
  for (int32_t i = 0; i < FItems->Count(); ++i) {
    const TDropDownItem* item = FItems->Items(i);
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

void TDazMultiColumnDropDown::WordWrapRowHeights() {
  if (!FDazColGrid || FDazColGrid->Parent() != DropDownForm()) return;
  std::vector<int32_t> wrapped;
  for (int32_t c = 0; c < FColumns->Count(); ++c)
    if (FColumns->Items(c)->Wordwrap()) wrapped.push_back(c);
  if (wrapped.empty()) return;
  TBitmap measure(1, 1);
  TCanvas* canvas = measure.Canvas();
  TCustomImageList* images = Images();
  for (int32_t i = 0; i < FItems->Count() && i + 1 < FDazColGrid->RowCount(); ++i) {
    const TDropDownItem* item = FItems->Items(i);
    int32_t height = kMinWrappedRowHeight;
    for (int32_t c : wrapped) {
      const TDropDownColumn* column = FColumns->Items(c);
      if (column->ColumnType() == multicolumn::ctImage && item->ImageIndex() >= 0 && images)
        height = std::max(height, images->Height() + kTextPadding);
      canvas->SetFont(column->Font());
      TRect bounds{0, 0, FDazColGrid->ColWidths(c), 0};
      const String text = item->ColumnText(c);
      if (text.empty()) continue;
      DrawText(canvas->RealizedHandle(), text, &bounds, DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX);
      height = std::max(height, bounds.Height() + kTextPadding);
    }
    FDazColGrid->SetRowHeights(i + 1, height);
  }
}

int32_t TDazMultiColumnDropDown::TotalColumnWidth() {
  int32_t total = 2 * DropDownBorderWidth();
  if (!FDazColGrid) return total;
  for (int32_t c = 0; c < FDazColGrid->ColCount(); ++c) total += FDazColGrid->ColWidths(c);
  if (FDazColGrid->VisibleRowCount() < FItems->Count()) total += GetSystemMetrics(SM_CXVSCROLL);
  return total;
}

void TDazMultiColumnDropDown::SizeColumnsToDropDown() {
  if (!FColumnSizeWithDropDown || !FDazColGrid) return;
  FDazColGrid->SetScrollBars(ssVertical);
  if (FColumns->Count() == 0) return;
  std::vector<int32_t> widths;
  for (int32_t c = 0; c < FColumns->Count(); ++c) widths.push_back(FColumns->Items(c)->Width());
  int32_t available = DropDownForm()->Width();
  if (FDazColGrid->VisibleRowCount() < FItems->Count()) available -= GetSystemMetrics(SM_CXVSCROLL);
  const std::vector<int32_t> scaled = multicolumn::ScaleColumnWidths(widths, available);
  for (int32_t c = 0; c < static_cast<int32_t>(scaled.size()) && c < FDazColGrid->ColCount(); ++c)
    FDazColGrid->SetColWidths(c, scaled[c]);
}

void TDazMultiColumnDropDown::DropDownFormSizing() {
  TDazCustomDropDown::DropDownFormSizing();
  SizeColumnsToDropDown();
}
