/*
 * Scrolls a container by moving its children: a bar's position is how far the unaligned children
 * have been shifted left or up. Scroll messages, the wheel, focus changes and the position setter
 * lead to SetPosition, which limits the value and hands it to ScrollTo. Changes of range, size or
 * layout go to UpdateScrollBars, which decides which bars show and pulls back positions that no
 * longer fit. Both share FUpdating, so that the resizing and moving they cause does not start
 * another computation.
 */
#include "platform/ui/controls/containers/scroll_box.h"

#include <algorithm>

#include "platform/ui/windowing/scroll_bars.h"
#include "platform/ui/windowing/window.h"

void TControlScrollBar::SetRange(int32_t value) {
  // Cleared first, or UpdateScrollBars would replace the given range with the one taken from the
  // children.
  FControl->FAutoScroll = false;
  FRange = std::max(value, 0);
  FControl->UpdateScrollBars();
}

void TControlScrollBar::SetPosition(int32_t value) {
  if (FControl->ComponentState().Contains(csLoading)) {
    // Read with children that stand scrolled already; the bars check it
    // against the range once they are shown.
    FPosition = std::max(value, 0);
    return;
  }
  // With a range of 500 and a page of 200 the last position is 300; a range smaller than the page
  // leaves 0.
  value = std::clamp(value, 0, std::max(0, FRange - FPage));
  if (!FShown) value = 0;
  FControl->ScrollTo(this, value);
}

void TControlScrollBar::SetMargin(int32_t value) {
  FMargin = value;
  FControl->UpdateScrollBars();
}

void TControlScrollBar::SetVisible(bool value) {
  FVisible = value;
  FControl->UpdateScrollBars();
}

void TControlScrollBar::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TControlScrollBar*>(source);
  if (!other) {
    TPersistent::Assign(source);
    return;
  }
  FIncrement = other->FIncrement, FMargin = other->FMargin, FTracking = other->FTracking;
  FVisible = other->FVisible;
  // The range goes in before the position, which is limited by it. SetRange also turns AutoScroll
  // off in the receiving control.
  SetRange(other->FRange);
  SetPosition(other->FPosition);
}

// Targets may overshoot, since SetPosition limits them: SB_BOTTOM passes the whole range and ends
// one page before it.
void TControlScrollBar::ScrollMessage(WORD code) {
  int32_t pos = FPosition;
  switch (code) {
    case SB_LINEUP: pos -= FIncrement; break;
    case SB_LINEDOWN: pos += FIncrement; break;
    case SB_PAGEUP: pos -= FPage; break;
    case SB_PAGEDOWN: pos += FPage; break;
    case SB_THUMBTRACK: case SB_THUMBPOSITION: {
      // Without Tracking the children stay put during the drag and move on SB_THUMBPOSITION, when
      // the thumb is released.
      if (code == SB_THUMBTRACK && !FTracking) return;
      SCROLLINFO info;
      info.fMask = SIF_TRACKPOS;
      // Asks the bar itself, because the message carries just 16 bits of the thumb position.
      GetScrollInfo(FControl->Handle(), Bar(), &info);
      pos = info.nTrackPos;
      break;
    }
    case SB_TOP: pos = 0; break;
    case SB_BOTTOM: pos = FRange; break;
    default: return;
  }
  SetPosition(pos);
}

TScrollingWinControl::TScrollingWinControl(TComponent* AOwner)
    : TWinControl(AOwner),
      FHorzScrollBar(std::make_unique<TControlScrollBar>(this, sbHorizontal)),
      FVertScrollBar(std::make_unique<TControlScrollBar>(this, sbVertical)) {
  FControlStyle.Include(csAcceptsControls);
}

TScrollingWinControl::~TScrollingWinControl() = default;

void TScrollingWinControl::CreateWnd() {
  TWinControl::CreateWnd();
  UpdateScrollBars();
}

void TScrollingWinControl::Loaded() {
  TWinControl::Loaded();
  UpdateScrollBars();
}

void TScrollingWinControl::SetAutoScroll(bool value) {
  if (FAutoScroll == value) return;
  FAutoScroll = value;
  // Zero ranges hide both bars until SetRange gives new ones.
  if (!value) {
    FHorzScrollBar->FRange = 0;
    FVertScrollBar->FRange = 0;
  }
  UpdateScrollBars();
}

// Children stand at scrolled places, so the bar's position is added back: Top 50, Height 100 and
// position 30 reach to 180, and a margin of 10 makes the range 190. If no child counts, the range
// is 0 without the margin.
int32_t TScrollingWinControl::AutoRange(TScrollBarKind kind) {
  bool horizontal = kind == sbHorizontal;
  TControlScrollBar* bar = horizontal ? FHorzScrollBar.get() : FVertScrollBar.get();
  int32_t range = 0;
  for (int32_t i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    if (!c->Visible()) continue;
    TAlign a = c->Align();
    // Controls aligned along this bar follow the client size.
    if (a == alClient || (horizontal ? (a == alTop || a == alBottom) : (a == alLeft || a == alRight))) continue;
    int32_t extent = horizontal ? c->Left() + c->Width() : c->Top() + c->Height();
    range = std::max(range, bar->FPosition + extent);
  }
  return range > 0 ? range + bar->FMargin : 0;
}

void TScrollingWinControl::UpdateScrollBars() {
  // SetScrollInfo can change the client size and so send WM_SIZE, which leads back here.
  if (FUpdating) return;
  // The ranges follow the children also while no window shows the bars.
  if (FAutoScroll) {
    FHorzScrollBar->FRange = AutoRange(sbHorizontal);
    FVertScrollBar->FRange = AutoRange(sbVertical);
  }
  if (!HandleAllocated()) return;
  FUpdating = true;
  // The client size without any bar decides which bars are needed; one bar
  // takes room from the other side.
  TRect client;
  GetClientRect(FHandle, &client);
  int32_t width = client.Width() + (FVertScrollBar->FShown ? GetSystemMetrics(SM_CXVSCROLL) : 0);
  int32_t height = client.Height() + (FHorzScrollBar->FShown ? GetSystemMetrics(SM_CYHSCROLL) : 0);
  TControlScrollBar& h = *FHorzScrollBar;
  TControlScrollBar& v = *FVertScrollBar;
  bool showH = h.FVisible && h.FRange > width;
  bool showV = v.FVisible && v.FRange > height;
  // With a height of 200, a horizontal bar 17 pixels high and a vertical range of 190, the
  // vertical bar is needed once the horizontal one shows. One pass is enough, as both bars show
  // after either correction.
  if (showH && !showV) showV = v.FVisible && v.FRange > height - GetSystemMetrics(SM_CYHSCROLL);
  if (showV && !showH) showH = h.FVisible && h.FRange > width - GetSystemMetrics(SM_CXVSCROLL);
  h.FPage = width - (showV ? GetSystemMetrics(SM_CXVSCROLL) : 0);
  v.FPage = height - (showH ? GetSystemMetrics(SM_CYHSCROLL) : 0);
  h.FShown = showH;
  v.FShown = showV;
  for (TControlScrollBar* bar : {&h, &v}) {
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    info.nMin = 0;
    // nMax is inclusive, so the thumb can reach nMax - nPage + 1, which equals FRange - FPage, the
    // limit in SetPosition. A span of 0 to 0 hides the bar.
    info.nMax = bar->FShown ? bar->FRange - 1 : 0;
    info.nPage = bar->FShown ? static_cast<UINT>(std::max(bar->FPage, 0)) : 0;
    info.nPos = bar->FPosition;
    SetScrollInfo(FHandle, bar->Bar(), &info, TRUE);
  }
  FUpdating = false;
  // A bar that went away or shrank takes the children back with it.
  for (TControlScrollBar* bar : {&h, &v}) {
    int32_t limit = bar->FShown ? std::max(0, bar->FRange - bar->FPage) : 0;
    if (bar->FPosition > limit) ScrollTo(bar, limit);
  }
}

void TScrollingWinControl::ScrollTo(TControlScrollBar* bar, int32_t position) {
  // Going from position 0 to 30 gives -30, so the children move up or left.
  int32_t delta = bar->FPosition - position;
  if (delta == 0) return;
  bar->FPosition = position;
  bool horizontal = bar->FKind == sbHorizontal;
  DisableAlign();
  // Keeps UpdateScrollBars from measuring while some children have moved and others have not. It
  // is cleared before EnableAlign, so that a layout run from there can update the bars.
  FUpdating = true;
  for (int32_t i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    if (c->Align() != alNone) continue;
    c->SetBounds(c->Left() + (horizontal ? delta : 0), c->Top() + (horizontal ? 0 : delta), c->Width(), c->Height());
  }
  FUpdating = false;
  EnableAlign();
  if (HandleAllocated()) {
    SetScrollPos(FHandle, bar->Bar(), position, TRUE);
    Invalidate();
  }
}

void TScrollingWinControl::ScrollInView(TControl* AControl) {
  if (!AControl || !ContainsControl(AControl) || AControl == this) return;
  // The control's rectangle in this control's client coordinates.
  TPoint origin = ScreenToClient(AControl->ClientToScreen({0, 0}));
  TRect r{origin.x, origin.y, origin.x + AControl->Width(), origin.y + AControl->Height()};
  TRect client = ClientRect();
  for (TControlScrollBar* bar : {FHorzScrollBar.get(), FVertScrollBar.get()}) {
    if (!bar->FShown) continue;
    bool horizontal = bar->FKind == sbHorizontal;
    int32_t start = horizontal ? r.Left : r.Top, end = horizontal ? r.Right : r.Bottom;
    int32_t size = horizontal ? client.Width() : client.Height();
    // A control before the start is brought to the margin. One past the end scrolls by the smaller
    // of two distances: at 250 to 300 in a view of 200 with margin 10 that is 110, but at 50 to
    // 400 it is 50, so an oversized control shows its start.
    if (start < 0)
      bar->SetPosition(bar->FPosition + start - bar->FMargin);
    else if (end > size)
      bar->SetPosition(bar->FPosition + std::min(end - size + bar->FMargin, start));
  }
}

void TScrollingWinControl::AlignControls(TControl* AControl, TRect& Rect) {
  TWinControl::AlignControls(AControl, Rect);
  UpdateScrollBars();
}

bool TScrollingWinControl::DoMouseWheel(TShiftState Shift, int32_t WheelDelta, TPoint MousePos) {
  if (TWinControl::DoMouseWheel(Shift, WheelDelta, MousePos)) return true;
  if (!FVertScrollBar->FShown) return false;
  // One notch of 120 with the default increment of 8 moves 24 pixels; a positive delta scrolls up.
  FVertScrollBar->SetPosition(FVertScrollBar->FPosition - WheelDelta / WHEEL_DELTA * 3 * FVertScrollBar->FIncrement);
  return true;
}

void TScrollingWinControl::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_HSCROLL: case WM_VSCROLL:
      // A zero LParam means the window's own bars; a scroll bar control sends its handle there and
      // is left to the base class.
      if (Message.LParam == 0) {
        (Message.Msg == WM_HSCROLL ? FHorzScrollBar : FVertScrollBar)->ScrollMessage(TWMCommand(Message).ItemID());
        return;
      }
      break;
    case WM_SIZE:
      TWinControl::Dispatch(Message);
      UpdateScrollBars();
      return;
    case CM_FOCUSCHANGED:
      TWinControl::Dispatch(Message);
      ScrollInView(reinterpret_cast<TWinControl*>(Message.LParam));
      return;
    default:
      break;
  }
  TWinControl::Dispatch(Message);
}

TScrollBox::TScrollBox(TComponent* AOwner) : TScrollingWinControl(AOwner) {
  // Replaces the inherited set, so csAcceptsControls has to be named again.
  FControlStyle = TControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks, csAcceptsControls};
  FWidth = 185;
  FHeight = 41;
}

void TScrollBox::CreateParams(TCreateParams& Params) {
  TScrollingWinControl::CreateParams(Params);
  if (FBorderStyle == bsSingle) AddSingleBorder(Params);
}

void TScrollBox::Dispatch(TMessage& Message) {
  // The border style is part of the creation parameters, so the window has to be made anew to
  // change it.
  if (Message.Msg == CM_CTL3DCHANGED && FBorderStyle == bsSingle) RecreateWnd();
  TScrollingWinControl::Dispatch(Message);
}

void TScrollBox::SetBorderStyle(TBorderStyle value) {
  if (FBorderStyle == value) return;
  FBorderStyle = value;
  if (HandleAllocated()) RecreateWnd();
}
