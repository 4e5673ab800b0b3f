// Opening a column's filter list, the first step of the left release: a
// release on the filter button of a cell in FilterDropDownRow shows the
// column's filter entries in a drop-down list below the button (a check list
// with FilterDropDownCheck, its entries checked for the column's current
// conditions); any other release closes the lists.
#include <algorithm>

#include "grid/companions/drop_lists.h"
#include "grid/control/core/cell_button_edge.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/filter.h"
#include "grid/options/filter_dropdown.h"
#include "platform/graphics/canvas.h"
#include "platform/rtl/string_list.h"

namespace {
// The filter button: the 16 pixels at the cell's right edge, less a
// 3-pixel margin, in the cell's first 19 pixels.
constexpr int32_t kButtonWidth = 16;
constexpr int32_t kButtonMargin = 3;
constexpr int32_t kButtonHeight = 19;
// Room beside the widest entry.
constexpr int32_t kEntryPadding = 8;

// The shown part of a filter entry: up to its first "=".
String EntryCaption(const String& Entry) { return Entry.substr(0, Entry.find(u'=')); }

// A condition as the filter keeps a chosen entry: quoted when it holds a blank.
String EntryCondition(const String& Caption) {
  return Caption.find(u' ') == String::npos ? Caption : u"\"" + Caption + u"\"";
}
}  // namespace

void TRevUvarorEvur::HideFilterLists() {
  if (Priv->FDropList) Priv->FDropList->Hide();
  if (Priv->FDropCheckList) Priv->FDropCheckList->Hide();
  Priv->FFilterCol = -1;
}

bool TRevUvarorEvur::FilterListRelease(int32_t X, int32_t Y) {
  int32_t col = -1, row = -1;
  MouseToCell(X, Y, col, row);
  const TRect cell = col >= 0 && row >= 0 ? CellRect(col, row) : TRect{};
  const int32_t realCol = DisplToRealCol(col);
  const bool mirrored = UseRightToLeftAlignment();
  const int32_t inset = InsetFromButtonEdge(cell, X, mirrored);
  const bool onButton = row >= 0 && row == Priv->FFilterDropDownRow && col >= 0 && realCol != Priv->FFilterCol &&
                        inset < kButtonWidth && inset > kButtonMargin && Y < cell.Top + kButtonHeight;
  if (!onButton || !DoGetColumnFilter(realCol)) {
    HideFilterLists();
    return false;
  }
  HideFilterLists();
  TCustomListBox* list = Priv->FFilterDropDownCheck ? static_cast<TCustomListBox*>(Priv->FDropCheckList)
                                                    : static_cast<TCustomListBox*>(Priv->FDropList);
  if (!list) return false;
  list->SetColor(Priv->FFilterDropDown->Color());
  list->SetFont(Priv->FFilterDropDown->Font());
  list->Items()->Clear();
  TCanvas* canvas = Canvas();
  canvas->Font()->Assign(Priv->FFilterDropDown->Font());
  int32_t widest = 0;
  for (int32_t i = 0; i < Priv->FFilterList->Count(); ++i) {
    const String caption = EntryCaption(Priv->FFilterList->Strings(i));
    list->Items()->Add(caption);
    widest = std::max(widest, canvas->TextWidth(caption));
    if (!Priv->FFilterDropDownCheck) continue;
    const String condition = EntryCondition(caption);
    for (int32_t f = 0; f < Priv->FFilter->Count(); ++f) {
      const TFilterData* data = Priv->FFilter->Items(f);
      if (data->Column() == realCol && data->Condition() == condition) Priv->FDropCheckList->SetChecked(i, true);
    }
  }
  int32_t width = Priv->FFilterDropDown->Width();
  if (Priv->FFilterDropDown->AutoSize()) width = widest + kEntryPadding + 2 * GetSystemMetrics(SM_CXVSCROLL);
  int32_t left = LeftFromButtonEdge(cell, kButtonWidth, width, mirrored);
  if (Priv->FFilterDropDown->ColumnWidth()) {
    left = cell.Left;
    width = cell.Right - cell.Left;
  }
  left = std::max(0, std::min(left, ClientWidth() - width));
  list->SetBounds(left, cell.Top + kButtonWidth, width, Priv->FFilterDropDown->Height());
  list->Show();
  if (list->CanFocus()) list->SetFocus();
  if (!Priv->FFilterDropDownCheck && list->Count() > 0) list->SetItemIndex(0);
  Priv->FFilterCol = realCol;
  return true;
}
