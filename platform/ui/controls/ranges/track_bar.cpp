/*
 * Maps a position between Min and Max to a pixel on the channel and back, and uses that mapping
 * both to paint and to follow the mouse. ChannelRect is the base on which the thumb, the ticks and
 * both conversions are built. Keys, dragging and paging go through UserMove, which sets the
 * position and then tells the parent; a position set by the program fires OnChange alone. A left
 * press starts either a drag or paging, and the flag it sets steers MouseMove, the timer and
 * MouseUp until the release.
 */
#include "platform/ui/controls/ranges/track_bar.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/frame_controls.h"
#include "platform/ui/themes/window_theme.h"
#include "platform/ui/windowing/timers.h"
#include "platform/ui/windowing/window.h"

namespace {
constexpr int32_t kThumbWidth = 11;  // along the channel
constexpr int32_t kMargin = 8;
constexpr int32_t kChannelThickness = 6;
constexpr int32_t kTickLength = 4;
constexpr uintptr_t kPageTimer = 1;
constexpr UINT kFirstPageDelay = 400;
constexpr UINT kPageInterval = 100;
}  // namespace

TTrackBar::TTrackBar(TComponent* AOwner) : TCustomControl(AOwner) {
  SetTabStop(true);
  SetBounds(0, 0, 150, 45);
}

void TTrackBar::SetOrientation(TTrackBarOrientation value) {
  if (FOrientation == value) return;
  FOrientation = value;
  SetBounds(Left(), Top(), Height(), Width());
  if (HandleAllocated()) RecreateWnd();
}

void TTrackBar::SetMin(int32_t value) {
  if (FMin == value) return;
  FMin = value;
  // Max follows Min up, so that the range is valid before SetPosition passes it to std::clamp.
  // With Max 10, SetMin(20) gives 20..20 and moves the position to 20.
  if (FMax < FMin) FMax = FMin;
  SetPosition(FPosition);
  // Needed even if the position stays: the same value now lies at another pixel, and SetPosition
  // repaints on a change alone.
  Invalidate();
}

void TTrackBar::SetMax(int32_t value) {
  if (FMax == value) return;
  FMax = value;
  if (FMin > FMax) FMin = FMax;
  SetPosition(FPosition);
  Invalidate();
}

void TTrackBar::SetPosition(int32_t value) {
  value = std::clamp(value, FMin, FMax);
  if (FPosition == value) return;
  FPosition = value;
  Invalidate();
  Changed();
}

void TTrackBar::SetFrequency(int32_t value) {
  if (FFrequency == value) return;
  FFrequency = value;
  Invalidate();
}

void TTrackBar::SetTickMarks(TTickMark value) {
  FTickMarks = value;
  Invalidate();
}

void TTrackBar::SetTickStyle(TTickStyle value) {
  FTickStyle = value;
  Invalidate();
}

void TTrackBar::SetTick(int32_t value) {
  // The ends have ticks anyway. Duplicates are accepted here and dropped in Ticks, which also
  // tests the range again because Min and Max may have changed since.
  if (value <= FMin || value >= FMax) return;
  FManualTicks.push_back(value);
  Invalidate();
}

std::vector<int32_t> TTrackBar::Ticks() const {
  std::vector<int32_t> ticks;
  if (FTickStyle == tsNone) return ticks;
  ticks.push_back(FMin);
  if (FTickStyle == tsAuto && FFrequency > 0) {
    // Counted in 64 bits, since stepping past a Max near the 32-bit limit would overflow. A range
    // of 0..10 with frequency 3 adds 3, 6 and 9 between the ends.
    for (int64_t t = static_cast<int64_t>(FMin) + FFrequency; t < FMax; t += FFrequency) ticks.push_back(static_cast<int32_t>(t));
  } else if (FTickStyle == tsManual) {
    for (int32_t t : FManualTicks) {
      if (t > FMin && t < FMax) ticks.push_back(t);
    }
    std::sort(ticks.begin(), ticks.end());
    ticks.erase(std::unique(ticks.begin(), ticks.end()), ticks.end());
  }
  if (FMax != FMin) ticks.push_back(FMax);
  return ticks;
}

void TTrackBar::SetSelStart(int32_t value) {
  FSelStart = value;
  Invalidate();
}

void TTrackBar::SetSelEnd(int32_t value) {
  FSelEnd = value;
  Invalidate();
}

void TTrackBar::SetThumbLength(int32_t value) {
  FThumbLength = value;
  Invalidate();
}

void TTrackBar::SetSliderVisible(bool value) {
  FSliderVisible = value;
  Invalidate();
}

TRect TTrackBar::ChannelRect() {
  TRect client = ClientRect();
  int32_t length = Vertical() ? client.Height() : client.Width();
  // Leaves room for the margin, for ticks on the near side and for the part of the thumb that
  // stands out over the channel. The default thumb length of 20 gives 8 + 0 + 7 = 15; with ticks
  // on both sides it is 8 + 6 + 7 = 21.
  int32_t across = kMargin + (FTickMarks == tmBoth || FTickMarks == tmTopLeft ? kTickLength + 2 : 0) +
                   (FThumbLength - kChannelThickness) / 2;
  int32_t start = kMargin, end = std::max(start, length - kMargin);
  return Vertical() ? TRect{across, start, across + kChannelThickness, end}
                    : TRect{start, across, end, across + kChannelThickness};
}

int32_t TTrackBar::PositionToPixel(int32_t position) {
  TRect channel = ChannelRect();
  // Half a thumb is kept free at each end so that the thumb stays inside the channel. With a
  // client width of 150 the channel runs from 8 to 142, start is 13 and end 136; position 5 of
  // 0..10 lies at 13 + 5 * 123 / 10 = 74.
  int32_t start = (Vertical() ? channel.Top : channel.Left) + kThumbWidth / 2;
  int32_t end = (Vertical() ? channel.Bottom : channel.Right) - kThumbWidth / 2 - 1;
  if (FMax == FMin) return start;
  return start + static_cast<int32_t>((static_cast<int64_t>(position) - FMin) * (end - start) / (static_cast<int64_t>(FMax) - FMin));
}

int32_t TTrackBar::PixelToPosition(int32_t pixel) {
  TRect channel = ChannelRect();
  int32_t start = (Vertical() ? channel.Top : channel.Left) + kThumbWidth / 2;
  int32_t end = (Vertical() ? channel.Bottom : channel.Right) - kThumbWidth / 2 - 1;
  if (end <= start) return FMin;
  // The nearest position wins: in a channel from 13 to 136, pixel 74 gives 61 / 123 of 10, about
  // 4.96, which rounds to 5. A pointer beyond the channel is limited to Min or Max.
  double fraction = static_cast<double>(pixel - start) / (end - start);
  return std::clamp(static_cast<int32_t>(std::lround(FMin + fraction * (static_cast<double>(FMax) - FMin))), FMin, FMax);
}

TRect TTrackBar::ThumbRect() {
  TRect channel = ChannelRect();
  int32_t at = PositionToPixel(FPosition);
  int32_t middle = Vertical() ? (channel.Left + channel.Right) / 2 : (channel.Top + channel.Bottom) / 2;
  int32_t from = middle - FThumbLength / 2;
  return Vertical() ? TRect{from, at - kThumbWidth / 2, from + FThumbLength, at - kThumbWidth / 2 + kThumbWidth}
                    : TRect{at - kThumbWidth / 2, from, at - kThumbWidth / 2 + kThumbWidth, from + FThumbLength};
}

void TTrackBar::Changed() {
  if (OnChange) OnChange(this);
}

void TTrackBar::NotifyParent(WORD code) {
  if (!HandleAllocated()) return;
  if (HWND parent = GetParent(Handle())) {
    SendMessage(parent, Vertical() ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, static_cast<WORD>(FPosition)),
                reinterpret_cast<LPARAM>(Handle()));
  }
}

void TTrackBar::UserMove(int32_t position, WORD code) {
  // Set first, so that the parent is told the limited position and OnChange comes before the
  // message. A key pressed at the end of the range still sends its code, though OnChange stays
  // silent.
  SetPosition(position);
  NotifyParent(code);
}

void TTrackBar::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_GETDLGCODE: Message.Result = DLGC_WANTARROWS; return;
    case CN_HSCROLL: case CN_VSCROLL: Message.Result = 0; return;
    // The focus shows in the focus rectangle and the style's thumb.
    case WM_SETFOCUS:
    case WM_KILLFOCUS: Invalidate(); break;
    case CM_MOUSELEAVE:
      if (Message.LParam == 0) SetThumbHot(false);
      break;
    case WM_TIMER:
      if (Message.WParam == kPageTimer) {
        if (FPaging) {
          // Setting a timer under the same id replaces the running one, which turns the long first
          // delay into the shorter repeat.
          SetTimer(Handle(), kPageTimer, kPageInterval, nullptr);
          PageTowardPointer();
        } else {
          // A tick queued before the release can still arrive; it stops the timer and moves
          // nothing.
          KillTimer(Handle(), kPageTimer);
        }
        return;
      }
      break;
    default: break;
  }
  TCustomControl::Dispatch(Message);
}

void TTrackBar::KeyDown(WORD& Key, TShiftState Shift) {
  TCustomControl::KeyDown(Key, Shift);
  switch (Key) {
    case VK_LEFT: case VK_UP: UserMove(FPosition - FLineSize, TB_LINEUP); break;
    case VK_RIGHT: case VK_DOWN: UserMove(FPosition + FLineSize, TB_LINEDOWN); break;
    case VK_PRIOR: UserMove(FPosition - FPageSize, TB_PAGEUP); break;
    case VK_NEXT: UserMove(FPosition + FPageSize, TB_PAGEDOWN); break;
    case VK_HOME: UserMove(FMin, TB_TOP); break;
    case VK_END: UserMove(FMax, TB_BOTTOM); break;
    default: return;
  }
  NotifyParent(TB_ENDTRACK);
  Key = 0;
}

void TTrackBar::PageTowardPointer() {
  int32_t target = PixelToPosition(Along(FPagePoint.x, FPagePoint.y));
  if (target > FPosition) {
    // Stops at the pointer instead of passing it: from 0 with page size 2 and target 5 the steps
    // are 2, 4, 5. Later ticks move nothing until the pointer does, and a pointer now behind the
    // thumb pages it back.
    UserMove(std::min(target, FPosition + FPageSize), TB_PAGEDOWN);
  } else if (target < FPosition) {
    UserMove(std::max(target, FPosition - FPageSize), TB_PAGEUP);
  }
}

void TTrackBar::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  if (Button == mbLeft && CanFocus() && !Focused()) SetFocus();
  TCustomControl::MouseDown(Button, Shift, X, Y);
  if (Button != mbLeft) return;
  TRect thumb = ThumbRect();
  if (FSliderVisible && PtInRect(thumb, {X, Y})) {
    FDragging = true;
    // Remembers where the thumb was grabbed, so that it does not jump to centre on the pointer.
    // Grabbed at 77 with the thumb at 74, the offset is 3, and a pointer at 87 then stands for
    // pixel 84.
    FDragOffset = Along(X, Y) - PositionToPixel(FPosition);
    Invalidate();
    return;
  }
  FPaging = true;
  FPagePoint = {X, Y};
  PageTowardPointer();
  if (HandleAllocated()) SetTimer(Handle(), kPageTimer, kFirstPageDelay, nullptr);
}

void TTrackBar::MouseMove(TShiftState Shift, int32_t X, int32_t Y) {
  TCustomControl::MouseMove(Shift, X, Y);
  SetThumbHot(FSliderVisible && PtInRect(ThumbRect(), {X, Y}));
  if (FDragging) {
    UserMove(PixelToPosition(Along(X, Y) - FDragOffset), TB_THUMBTRACK);
  } else if (FPaging) {
    FPagePoint = {X, Y};
  }
}

void TTrackBar::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TCustomControl::MouseUp(Button, Shift, X, Y);
  if (FDragging) {
    // Cleared before the parent hears of the end, so that a repaint during its handler no longer
    // shows the thumb pressed.
    FDragging = false;
    Invalidate();
    NotifyParent(TB_THUMBPOSITION);
    NotifyParent(TB_ENDTRACK);
  }
  if (FPaging) {
    FPaging = false;
    if (HandleAllocated()) KillTimer(Handle(), kPageTimer);
    NotifyParent(TB_ENDTRACK);
  }
}

void TTrackBar::SetThumbHot(bool hot) {
  if (FThumbHot == hot) return;
  FThumbHot = hot;
  Invalidate();
}

std::vector<TRect> TTrackBar::TickRects() {
  std::vector<TRect> rects;
  TRect thumb = ThumbRect();
  for (int32_t tick : Ticks()) {
    int32_t at = PositionToPixel(tick);
    int32_t length = tick == FMin || tick == FMax ? kTickLength + 1 : kTickLength;
    // A tick runs away from the thumb: from base over length pixels.
    auto add = [&](int32_t base, int32_t direction) {
      int32_t from = direction > 0 ? base : base - length + 1;
      rects.push_back(Vertical() ? TRect{from, at, from + length, at + 1} : TRect{at, from, at + 1, from + length});
    };
    if (FTickMarks != tmTopLeft) add((Vertical() ? thumb.Right : thumb.Bottom) + 2, 1);
    // The base is the tick's last pixel on this side, so - 3 leaves the same gap of 2 pixels that
    // + 2 leaves beyond the exclusive right or bottom edge.
    if (FTickMarks != tmBottomRight) add((Vertical() ? thumb.Left : thumb.Top) - 3, -1);
  }
  return rects;
}

int32_t TTrackBar::ThumbPart() const {
  if (FTickMarks == tmBoth) return Vertical() ? TKP_THUMBVERT : TKP_THUMB;
  if (FTickMarks == tmBottomRight) return Vertical() ? TKP_THUMBRIGHT : TKP_THUMBBOTTOM;
  return Vertical() ? TKP_THUMBLEFT : TKP_THUMBTOP;
}

int32_t TTrackBar::ThumbState() {
  if (!Enabled()) return TUS_DISABLED;
  if (FDragging) return TUS_PRESSED;
  if (FThumbHot) return TUS_HOT;
  return Focused() ? TUS_FOCUSED : TUS_NORMAL;
}

void TTrackBar::Paint() {
  TCanvas* c = Canvas();
  HDC dc = c->Handle();
  TWindowTheme theme(Handle(), u"trackbar");
  c->Brush()->SetColor(Color());
  c->FillRect(ClientRect());
  // The channel, sunken (or the style's), with the selection inside it.
  TRect channel = ChannelRect();
  if (theme) {
    theme.Draw(dc, Vertical() ? TKP_TRACKVERT : TKP_TRACK, TRS_NORMAL, channel);
    // From here on channel is the inside of the groove: BF_ADJUST shrinks it in the other branch,
    // and this does so for the style.
    InflateRect(channel, -1, -1);
  } else {
    DrawEdge(dc, &channel, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    c->Brush()->SetColor(clWindow);
    c->FillRect(channel);
  }
  if (FSelEnd > FSelStart) {
    // The selection is stored as given and cut to the range here. With a client width of 150, 2..5
    // of 0..10 fills pixels 37 to 74; the + 1 below takes in the last one, as the rectangle's end
    // is exclusive.
    int32_t from = PositionToPixel(std::max(FSelStart, FMin)), to = PositionToPixel(std::min(FSelEnd, FMax));
    TRect sel = Vertical() ? TRect{channel.Left, from, channel.Right, to + 1} : TRect{from, channel.Top, to + 1, channel.Bottom};
    c->Brush()->SetColor(clHighlight);
    c->FillRect(sel);
  }
  c->Brush()->SetColor(clWindowText);
  for (const TRect& tick : TickRects()) {
    if (theme) {
      theme.Draw(dc, Vertical() ? TKP_TICSVERT : TKP_TICS, TSS_NORMAL, tick);
    } else {
      c->FillRect(tick);
    }
  }
  if (FSliderVisible) {
    TRect thumb = ThumbRect();
    if (theme) {
      theme.Draw(dc, ThumbPart(), ThumbState(), thumb);
    } else {
      DrawEdge(dc, &thumb, EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST);
    }
  }
  if (Focused()) c->DrawFocusRect(ClientRect());
}
