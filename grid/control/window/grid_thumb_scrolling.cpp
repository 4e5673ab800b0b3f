// Scroll messages: the in-cell scroll bar's steps, the scroll hint and
// synchronous scrolling while the thumb is dragged, and what follows a scroll.
#include <algorithm>

#include "grid/companions/html_hint_window.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/search_footer.h"
#include "platform/rtl/math.h"
#include "platform/rtl/number_format.h"
#include "platform/ui/controls/ranges/scroll_bar.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/scroll_bars.h"
#include "platform/ui/windowing/window_messages.h"

namespace {

// The largest thumb position of the grid's scroll bars.
constexpr int32_t kThumbMax = 127;
// The widest a scroll hint grows.
constexpr int32_t kScrollHintMaxWidth = 100;
// The in-cell scroll bar's line and page steps.
constexpr int32_t kCellScrollLine = 10;
constexpr int32_t kCellScrollPage = 100;

}  // namespace

int32_t TRevUvarorEvur::ThumbColumn(int32_t Position) {
  return MulDiv(Position, ColCount() - VisibleColCount() - FixedCols(), kThumbMax) + FixedCols();
}

int32_t TRevUvarorEvur::ThumbRow(int32_t Position) {
  return MulDiv(Position, RowCount() - VisibleRowCount() - FixedRows(), kThumbMax) + FixedRows();
}

bool TRevUvarorEvur::ScrollCellScrollBar(TMessage& Message) {
  TScrollBar* bar = Priv->FCellScrollBar;
  if (!bar || !bar->HandleAllocated() || reinterpret_cast<HWND>(Message.LParam) != bar->Handle()) return false;
  const int32_t before = bar->Position();
  bar->Dispatch(Message);
  switch (LOWORD(Message.WParam)) {
    case SB_LINEUP: bar->SetPosition(std::max(bar->Min(), before - kCellScrollLine)); break;
    case SB_LINEDOWN: bar->SetPosition(std::min(bar->Max(), before + kCellScrollLine)); break;
    case SB_PAGEUP: bar->SetPosition(before - kCellScrollPage); break;
    case SB_PAGEDOWN: bar->SetPosition(before + kCellScrollPage); break;
    case SB_THUMBTRACK: bar->SetPosition(static_cast<int16_t>(HIWORD(Message.WParam))); break;
    default: break;
  }
  // The cell that scrolls is the one the bar was placed on, not the current cell.
  const TPoint cell = Priv->FHover.ScrollCell;
  if (bar->Position() != before) {
    Message.Result = 1;
    if (cell.x < 0) return true;
    SetScrollPosition(DisplToRealCol(cell.x), cell.y, bar->Position());
    RepaintCell(cell.x, cell.y);
    DoScrollCell(cell.x, cell.y, bar->Position(), bar->Min(), bar->Max());
  }
  return true;
}

bool TRevUvarorEvur::ShowsMergedCells() {
  for (int32_t r = TopRow(); r <= std::min(TopRow() + VisibleRowCount(), RowCount() - 1); ++r)
    for (int32_t c = LeftCol(); c <= std::min(LeftCol() + VisibleColCount(), ColCount() - 1); ++c)
      if (IsMergedCell(c, r)) return true;
  return false;
}

void TRevUvarorEvur::HandleWmScroll(TMessage& Message) {
  const bool vertical = Message.Msg == WM_VSCROLL;
  // A grid being designed scrolls up and down as the class library does.
  if (vertical && ComponentState().Contains(csDesigning)) {
    TBaseGrid::Dispatch(Message);
    return;
  }
  if (vertical && ScrollCellScrollBar(Message)) return;
  const int32_t code = LOWORD(Message.WParam);
  int32_t position = static_cast<int16_t>(HIWORD(Message.WParam));
  const bool hints = Priv->FScrollHintWnd &&
                     (Priv->FScrollHints == shBoth || Priv->FScrollHints == (vertical ? shVertical : shHorizontal));
  if (hints && code == SB_ENDSCROLL) Priv->FScrollHintWnd->ReleaseHandle();
  if (hints && code == SB_THUMBTRACK) {
    const int32_t index = vertical ? ThumbRow(position) : ThumbColumn(position);
    String text = String(vertical ? u"Row : " : u"Col : ") + IntToStr(index);
    if (OnScrollHint) OnScrollHint(this, index, text);
    TRect rect = Priv->FScrollHintWnd->CalcHintRect(kScrollHintMaxWidth, text, nullptr);
    Priv->FScrollHintWnd->SetColor(Priv->FHintColor);
    const TPoint cursor = GetCursorPosition();
    OffsetRect(rect, cursor.x + 10, cursor.y);
    Priv->FScrollHintWnd->ActivateHint(rect, text);
  }
  if (!vertical && code == SB_THUMBPOSITION && Priv->FFlatBars.Active() && ColCount() > 0) {
    // A flat bar's proportional thumb reaches its end before 127.
    const int32_t visibleShare = static_cast<int32_t>(Round(VisibleColCount() * 128.0L / ColCount()));
    if (visibleShare != 128) {
      position = static_cast<int32_t>(Round(position * 127.0L / (128 - visibleShare)));
      Message.WParam = MAKEWPARAM(code, static_cast<uint16_t>(position));
    }
  }
  if (Priv->FScrollSynch && code == SB_THUMBTRACK) {
    if (vertical)
      SetTopRow(ThumbRow(position));
    else
      SetLeftCol(ThumbColumn(position));
  }
  if (!vertical && FixedCols() == 0 && ThumbColumn(position) >= Col()) HideInplaceEdit();
  // Below a shown search bar the last row stays clear of it.
  const bool searchBar = vertical && Priv->FSearchFooter->Visible();
  const bool towardsEnd = code == SB_ENDSCROLL || code == SB_LINEDOWN;
  if (searchBar && towardsEnd && LastRowClearOfSearchBar()) {
    Message.Result = 1;
    return;
  }
  TBaseGrid::Dispatch(Message);
  if (!vertical && code == SB_ENDSCROLL) {
    // Merged areas read right to left are repainted whole.
    if (UseRightToLeftReading() && ShowsMergedCells()) Invalidate();
    if (ColCount() == 1) Repaint();
  }
  if (searchBar && TopRow() == RowCount() - VisibleRowCount()) {
    if (code == SB_LINEUP)
      SetTopRow(TopRow() - 1);
    else if (towardsEnd)
      KeepSearchBarClear();
  }
  CopyFlatScrollInfo();
  if (GetCellType(RealCol(), Row()) == ctCheckBox) HideEditor();
  UpdateFooter();
}
