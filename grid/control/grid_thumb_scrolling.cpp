// Dragging a scroll bar's thumb: the scroll hint and synchronous scrolling.
#include "grid/companions/html_hint_window.h"
#include "grid/control/grid_control.h"
#include "platform/rtl/math.h"
#include "platform/rtl/number_format.h"
#include "platform/ui/input.h"
#include "platform/ui/scroll_bars.h"
#include "platform/ui/window_messages.h"

namespace {

// The largest thumb position of the grid's scroll bars.
constexpr int32_t kThumbMax = 127;
// The widest a scroll hint grows.
constexpr int32_t kScrollHintMaxWidth = 100;

}  // namespace

int32_t TRevUvarorEvur::ThumbColumn(int32_t Position) {
  // Scales the thumb range 0 to 127 onto the columns that can scroll, with MulDiv rounding to the
  // nearest. With 120 columns, 19 visible and 1 fixed, position 0 gives column 1, 64 gives 50 + 1
  // = 51, and 127 gives 101.
  return MulDiv(Position, ColCount() - VisibleColCount() - FixedCols(), kThumbMax) + FixedCols();
}

int32_t TRevUvarorEvur::ThumbRow(int32_t Position) {
  return MulDiv(Position, RowCount() - VisibleRowCount() - FixedRows(), kThumbMax) + FixedRows();
}

void TRevUvarorEvur::HandleWmScroll(TMessage& Message) {
  const bool vertical = Message.Msg == WM_VSCROLL;
  const int32_t code = LOWORD(Message.WParam);
  // The position travels in the high 16 bits of WParam and is read as a signed number.
  const int32_t position = static_cast<int16_t>(HIWORD(Message.WParam));
  const bool hints = FScrollHints == shBoth || FScrollHints == (vertical ? shVertical : shHorizontal);
  if (hints && code == SB_ENDSCROLL) FScrollHintWnd->ReleaseHandle();
  if (hints && code == SB_THUMBTRACK) {
    const int32_t index = vertical ? ThumbRow(position) : ThumbColumn(position);
    String text = String(vertical ? u"Row : " : u"Col : ") + IntToStr(index);
    // The handler may replace the text, so it runs before the hint is measured.
    if (OnScrollHint) OnScrollHint(this, index, text);
    TRect rect = FScrollHintWnd->CalcHintRect(kScrollHintMaxWidth, text, nullptr);
    FScrollHintWnd->SetColor(FHintColor);
    const TPoint cursor = GetCursorPosition();
    OffsetRect(rect, cursor.x + 10, cursor.y);
    FScrollHintWnd->ActivateHint(rect, text);
  }
  // Independent of the hints: the grid follows the thumb while it is still held.
  if (FScrollSynch && code == SB_THUMBTRACK) {
    if (vertical)
      SetTopRow(ThumbRow(position));
    else
      SetLeftCol(ThumbColumn(position));
  }
  // The base grid gets every scroll message, after the hint and the synchronous move.
  TBaseGrid::Dispatch(Message);
}
