/*
 * Drives the flat scroll bar functions on a grid's window, fetching each by name and calling it
 * only if found. Attach must set the grid first; a successful Initialise then sets the flag that
 * Usable tests, along with the window handle, before a property, visibility or info call.
 * Uninitialise clears the flag, so later calls do nothing.
 */
#include "grid/control/window/flat_scroll_bars.h"

#include <cassert>

#include "platform/ui/grids/custom_grid.h"
#include "platform/ui/windowing/scroll_bars.h"

namespace {

// Style values of the flat bars' style properties.
constexpr intptr_t kFlatStyleRegular = 0;
constexpr intptr_t kFlatStyleEncarta = 1;
constexpr intptr_t kFlatStyleFlat = 2;

// Callers pass the decltype of the declared function, which lends only its signature; the address
// comes from the lookup, and callers test it for null.
template <typename Proc>
Proc* FlatProc(const char* Name) {
  return reinterpret_cast<Proc*>(FlatScrollBarProc(Name));
}

}  // namespace

bool TFlatScrollBars::Initialise() {
  assert(FGrid);
  auto* initialise = FlatProc<decltype(InitializeFlatSB)>("InitializeFlatSB");
  FInitialised = FGrid->HandleAllocated() && initialise;
  if (FInitialised) initialise(FGrid->Handle());
  return FInitialised;
}

void TFlatScrollBars::Uninitialise() {
  assert(FGrid);
  // Cleared before the handle test, so the flag is off even when the window is already gone.
  FInitialised = false;
  if (!FGrid->HandleAllocated()) return;
  if (auto* uninitialise = FlatProc<decltype(UninitializeFlatSB)>("UninitializeFlatSB")) uninitialise(FGrid->Handle());
}

// The flag is tested first, so FGrid is not touched before Initialise has succeeded.
bool TFlatScrollBars::Usable() const { return FInitialised && FGrid->HandleAllocated(); }

bool TFlatScrollBars::HasBar(int32_t Bar) const {
  const TScrollStyle bars = FGrid->ScrollBars();
  return bars == ssBoth || bars == (Bar == SB_HORZ ? ssHorizontal : ssVertical);
}

void TFlatScrollBars::SetProp(int32_t Property, intptr_t Value) {
  if (!Usable()) return;
  if (auto* setProp = FlatProc<decltype(FlatSB_SetScrollProp)>("FlatSB_SetScrollProp"))
    setProp(FGrid->Handle(), Property, Value, TRUE);
}

void TFlatScrollBars::Show(int32_t Bar, bool Show) {
  if (!Usable() || !HasBar(Bar)) return;
  if (auto* showBar = FlatProc<decltype(FlatSB_ShowScrollBar)>("FlatSB_ShowScrollBar"))
    showBar(FGrid->Handle(), Bar, Show ? TRUE : FALSE);
}

void TFlatScrollBars::CopyInfo(int32_t Bar) {
  if (!Usable() || !HasBar(Bar)) return;
  SCROLLINFO info;
  info.fMask = SIF_ALL;
  GetScrollInfo(FGrid->Handle(), Bar, &info);
  if (auto* setInfo = FlatProc<decltype(FlatSB_SetScrollInfo)>("FlatSB_SetScrollInfo"))
    setInfo(FGrid->Handle(), Bar, &info, TRUE);
}

void TFlatScrollBars::ApplyStyle(TScrollType Type) {
  intptr_t style;
  switch (Type) {
    case ssFlat: style = kFlatStyleFlat; break;
    case ssEncarta: style = kFlatStyleEncarta; break;
    case ssNormal: style = kFlatStyleRegular; break;
    // Kinds such as ssMetro end here and leave both style properties as they were.
    default: return;
  }
  SetProp(WSB_PROP_VSTYLE, style);
  SetProp(WSB_PROP_HSTYLE, style);
}
