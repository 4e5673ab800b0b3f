// Flat scroll bars: the scroll bar kinds of ScrollType through the flat
// scroll bar calls, looked up by name each time; a missing call is skipped
// and leaves the grid with its normal bars.
#include "grid/companions/scroll_control.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "platform/ui/windowing/scroll_bars.h"

namespace {

// Style values of the flat bars' style properties.
constexpr intptr_t kFlatStyleRegular = 0;
constexpr intptr_t kFlatStyleEncarta = 1;
constexpr intptr_t kFlatStyleFlat = 2;

template <typename Proc>
Proc* FlatProc(const char* Name) {
  return reinterpret_cast<Proc*>(FlatScrollBarProc(Name));
}

bool HasBar(TScrollStyle Bars, int32_t Bar) {
  return Bars == ssBoth || Bars == (Bar == SB_HORZ ? ssHorizontal : ssVertical);
}

}  // namespace

void TRevUvarorEvur::SetFlatScrollProp(int32_t Property, intptr_t Value) {
  if (!Priv->FFlatInitialised || !HandleAllocated()) return;
  if (auto* setProp = FlatProc<decltype(FlatSB_SetScrollProp)>("FlatSB_SetScrollProp"))
    setProp(Handle(), Property, Value, TRUE);
}

void TRevUvarorEvur::ShowFlatScrollBar(int32_t Bar, bool Show) {
  if (!Priv->FFlatInitialised || !HandleAllocated() || !HasBar(ScrollBars(), Bar)) return;
  if (auto* showBar = FlatProc<decltype(FlatSB_ShowScrollBar)>("FlatSB_ShowScrollBar"))
    showBar(Handle(), Bar, Show ? TRUE : FALSE);
}

void TRevUvarorEvur::CopyScrollInfoToFlat(int32_t Bar) {
  if (!Priv->FFlatInitialised || !HandleAllocated() || !HasBar(ScrollBars(), Bar)) return;
  SCROLLINFO info;
  info.fMask = SIF_ALL;
  GetScrollInfo(Handle(), Bar, &info);
  if (auto* setInfo = FlatProc<decltype(FlatSB_SetScrollInfo)>("FlatSB_SetScrollInfo"))
    setInfo(Handle(), Bar, &info, TRUE);
}

void TRevUvarorEvur::InitialiseFlatScrollBars() {
  auto* initialise = FlatProc<decltype(InitializeFlatSB)>("InitializeFlatSB");
  Priv->FFlatInitialised = HandleAllocated() && initialise;
  if (!Priv->FFlatInitialised) return;
  initialise(Handle());
  RefreshFlatScrollBars();
}

void TRevUvarorEvur::UninitialiseFlatScrollBars() {
  Priv->FFlatInitialised = false;
  if (!HandleAllocated()) return;
  if (auto* uninitialise = FlatProc<decltype(UninitializeFlatSB)>("UninitializeFlatSB")) uninitialise(Handle());
}

void TRevUvarorEvur::ApplyFlatStyle() {
  intptr_t style;
  switch (Priv->FScrollType) {
    case ssFlat: style = kFlatStyleFlat; break;
    case ssEncarta: style = kFlatStyleEncarta; break;
    case ssNormal: style = kFlatStyleRegular; break;
    default: return;
  }
  SetFlatScrollProp(WSB_PROP_VSTYLE, style);
  SetFlatScrollProp(WSB_PROP_HSTYLE, style);
}

void TRevUvarorEvur::RefreshFlatScrollBars() {
  ApplyFlatStyle();
  SetScrollColor(Priv->FScrollColor);
  SetScrollWidth(Priv->FScrollWidth);
  const bool rowsFit = VisibleRowCount() + FixedRows() >= RowCount();
  const bool colsFit = VisibleColCount() + FixedCols() >= ColCount();
  ShowFlatScrollBar(SB_VERT, !rowsFit);
  if (!rowsFit) CopyScrollInfoToFlat(SB_VERT);
  ShowFlatScrollBar(SB_HORZ, !colsFit);
  if (!colsFit) CopyScrollInfoToFlat(SB_HORZ);
}

void TRevUvarorEvur::SetScrollType(TScrollType value) {
  if (value != Priv->FScrollType) {
    Priv->FScrollType = value;
    if (value == ssFlat || value == ssEncarta)
      InitialiseFlatScrollBars();
    else
      UninitialiseFlatScrollBars();
    if (value == ssMetro && HandleAllocated()) {
      // The system bars go first, so that the thin controls align to the
      // whole client area.
      SetScrollBars(ssNone);
      CreateScrollControls();
    }
    for (TScrollControl* control : {Priv->FVertScrollControl, Priv->FHorzScrollControl})
      if (control) control->SetVisible(value == ssMetro);
  }
  ApplyFlatStyle();
}

void TRevUvarorEvur::SetScrollColor(TColor value) {
  Priv->FScrollColor = value;
  if (value == clNone) return;
  SetFlatScrollProp(WSB_PROP_VBKGCOLOR, value);
  SetFlatScrollProp(WSB_PROP_HBKGCOLOR, value);
}

void TRevUvarorEvur::SetScrollWidth(int32_t value) {
  Priv->FScrollWidth = value;
  SetFlatScrollProp(WSB_PROP_CXVSCROLL, value);
  SetFlatScrollProp(WSB_PROP_CYHSCROLL, value);
}
