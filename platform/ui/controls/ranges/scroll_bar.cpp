/*
 * Keeps a range, page size and position and mirrors them into the window's own scroll bar. Keys
 * and scroll messages both end in DoScroll, which turns a code into a wanted position, lets Scroll
 * alter it and hands it to SetPosition. From there SetParams limits and stores the values, sends
 * them out through UpdateBar and reports a moved position through Change. The fields hold the
 * state, so the setters work without a window too.
 */
#include "platform/ui/controls/ranges/scroll_bar.h"

#include <algorithm>

#include "platform/rtl/streaming/property_table.h"
#include "platform/ui/components/control_properties.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/scroll_bars.h"
#include "platform/ui/windowing/window.h"

TScrollBar::TScrollBar(TComponent* AOwner) : TCustomControl(AOwner) {
  FControlStyle = TControlStyle{csFramed, csDoubleClicks, csOpaque};
  FWidth = 121;
  FHeight = GetSystemMetrics(SM_CYHSCROLL);
  SetTabStop(true);
}

void TScrollBar::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  Params.Style |= FKind == sbVertical ? SBS_VERT : SBS_HORZ;
}

void TScrollBar::CreateWnd() {
  TCustomControl::CreateWnd();
  // Values set before the handle existed were stored but not sent, because UpdateBar returned
  // early; the new window gets them now.
  UpdateBar();
}

void TScrollBar::UpdateBar() {
  if (!HandleAllocated()) return;
  SCROLLINFO info;
  info.fMask = SIF_ALL;
  info.nMin = FMin;
  info.nMax = FMax;
  info.nPage = static_cast<UINT>(FPageSize);
  info.nPos = FPosition;
  SetScrollInfo(FHandle, SB_CTL, &info, TRUE);
}

void TScrollBar::SetKind(TScrollBarKind value) {
  if (FKind == value) return;
  FKind = value;
  // The bar's longer side goes along it, on every road: a bar read with its
  // turned size keeps it. An aligned bar keeps its size: the alignment sizes it.
  const bool lyingAcross = value == sbVertical ? FWidth > FHeight : FHeight > FWidth;
  if (FAlign == alNone && lyingAcross) SetBounds(FLeft, FTop, FHeight, FWidth);
  // The direction is a creation style chosen in CreateParams, so an existing window has to be made
  // again to turn.
  if (HandleAllocated()) RecreateWnd();
}

void TScrollBar::SetPageSize(int32_t value) {
  // Min 0 and Max 100 hold 101 positions, so a page may be 0 to 101; other values are ignored, not
  // limited.
  if (FPageSize == value || value < 0 || value > FMax - FMin + 1) return;
  FPageSize = value;
  SetParams(FPosition, FMin, FMax);
  // SetParams returns early when the position and range stay as they were, so the new page is sent
  // here.
  UpdateBar();
}

void TScrollBar::SetParams(int32_t APosition, int32_t AMin, int32_t AMax) {
  AMax = std::max(AMax, AMin);
  // With Min 0, Max 100 and a page of 10 the last position is 91, where the page covers 91 to 100;
  // asking for 95 gives 91. The maximum with AMin keeps the bounds in order, as std::clamp
  // requires.
  int32_t last = FPageSize > 0 ? std::max(AMin, AMax - FPageSize + 1) : AMax;
  APosition = std::clamp(APosition, AMin, last);
  bool changed = APosition != FPosition;
  if (AMin == FMin && AMax == FMax && !changed) return;
  FMin = AMin;
  FMax = AMax;
  FPosition = APosition;
  UpdateBar();
  if (changed) Change();
}

void TScrollBar::Change() {
  if (OnChange) OnChange(this);
}

void TScrollBar::Scroll(TScrollCode ScrollCode, int32_t& ScrollPos) {
  if (OnScroll) OnScroll(this, ScrollCode, ScrollPos);
}

void TScrollBar::DoScroll(WORD code) {
  int32_t pos = FPosition;
  TScrollCode scrollCode = scEndScroll;
  switch (code) {
    case SB_LINEUP: scrollCode = scLineUp, pos -= FSmallChange; break;
    case SB_LINEDOWN: scrollCode = scLineDown, pos += FSmallChange; break;
    case SB_PAGEUP: scrollCode = scPageUp, pos -= FLargeChange; break;
    case SB_PAGEDOWN: scrollCode = scPageDown, pos += FLargeChange; break;
    case SB_THUMBPOSITION: case SB_THUMBTRACK: {
      scrollCode = code == SB_THUMBTRACK ? scTrack : scPosition;
      SCROLLINFO info;
      info.fMask = SIF_TRACKPOS;
      // A scroll message has room for 16 bits of position, so the full thumb position is asked of
      // the bar. If that fails, pos stays at the current position.
      if (HandleAllocated() && GetScrollInfo(FHandle, SB_CTL, &info)) pos = info.nTrackPos;
      break;
    }
    case SB_TOP: scrollCode = scTop, pos = FMin; break;
    case SB_BOTTOM: scrollCode = scBottom, pos = FMax; break;
    default: break;
  }
  // The handler gets the wanted position by reference and not yet limited; what it leaves there is
  // what SetPosition limits and stores. SB_ENDSCROLL comes through here too, with the position
  // unchanged.
  Scroll(scrollCode, pos);
  SetPosition(pos);
}

void TScrollBar::KeyDown(WORD& Key, TShiftState Shift) {
  TCustomControl::KeyDown(Key, Shift);
  WORD code = SB_ENDSCROLL;
  switch (Key) {
    case VK_UP: case VK_LEFT: code = SB_LINEUP; break;
    case VK_DOWN: case VK_RIGHT: code = SB_LINEDOWN; break;
    case VK_PRIOR: code = SB_PAGEUP; break;
    case VK_NEXT: code = SB_PAGEDOWN; break;
    case VK_HOME: code = SB_TOP; break;
    case VK_END: code = SB_BOTTOM; break;
    default: return;
  }
  DoScroll(code);
  Key = 0;
}

void TScrollBar::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case CN_HSCROLL: case CN_VSCROLL: case WM_HSCROLL: case WM_VSCROLL:
      // Scroll messages carry their code in the low word of WParam, where WM_COMMAND has its item
      // id, so the command accessor reads it.
      DoScroll(TWMCommand(Message).ItemID());
      return;
    case WM_GETDLGCODE:
      Message.Result = DLGC_WANTARROWS;
      return;
    case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK:
      if (TabStop() && CanFocus()) SetFocus();
      TrackScrollBar(Handle(), SB_CTL, ClientToScreen(TWMMouse(Message).Pos()));
      return;
    case CM_ENABLEDCHANGED:
      if (HandleAllocated()) EnableScrollBar(FHandle, SB_CTL, Enabled() ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
      break;
    default:
      break;
  }
  TCustomControl::Dispatch(Message);
}

void TScrollBar::Paint() { DrawScrollBarControl(Handle(), Canvas()->Handle()); }

// The range before the position, which is kept within it.
const TPropertyTable& TScrollBar::PublishedProperties() const {
  using S = TScrollBar;
  using P = TPropertyOf<S>;
  namespace cp = control_properties;
  static constexpr const char16_t* kScrollBarKindNames[] = {u"sbHorizontal", u"sbVertical"};
  // PageSize comes after Max and Min because SetPageSize refuses a page larger than the range: 150
  // would be ignored while Max is still 100.
  static const TPropertyTable table(
      ControlProperties(*this),
      {cp::Align(),
       cp::Anchors(),
       cp::BiDiMode(),
       cp::Ctl3D(),
       cp::DragCursor(),
       cp::DragMode(),
       cp::Enabled(),
       P::Integer(u"LargeChange", &S::LargeChange, &S::SetLargeChange, {.Default = 1}),
       P::Integer(u"Max", &S::Max, &S::SetMax, {.Default = 100}),
       P::Integer(u"Min", &S::Min, &S::SetMin, {.Default = 0}),
       P::Integer(u"PageSize", &S::PageSize, &S::SetPageSize, {.Default = 0}),
       cp::ParentBiDiMode(),
       cp::ParentCtl3D(),
       cp::ParentShowHint(),
       cp::PopupMenu(),
       P::Integer(u"Position", &S::Position, &S::SetPosition, {.Default = 0}),
       cp::ShowHint(),
       P::Integer(u"SmallChange", &S::SmallChange, &S::SetSmallChange, {.Default = 1}),
       cp::TabOrder(),
       cp::TabStop(true),
       cp::Visible(),
       P::Enumeration(u"Kind", &S::Kind, &S::SetKind, kScrollBarKindNames, {.Default = sbHorizontal})});
  return table;
}
