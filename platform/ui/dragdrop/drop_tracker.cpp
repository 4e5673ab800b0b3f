/*
 * Finds the drop target under a point and keeps it told about one drag. Over switches targets and
 * records the effect, and Drop relies on both from the last Over.
 */
#include "platform/ui/dragdrop/drop_tracker.h"

#include "platform/ui/windowing/window.h"

IDropTarget* DropTargetAt(TPoint screen) {
  for (HWND w = WindowFromPoint(screen); w; w = GetAncestor(w, GA_PARENT))
    if (IDropTarget* target = RegisteredDropTarget(w)) return target;
  return nullptr;
}

DROPEFFECT TDropTracker::Over(TPoint screen, DWORD keys) {
  IDropTarget* target = DropTargetAt(screen);
  FEffect = DROPEFFECT_NONE;
  // A target whose DragEnter failed is not kept in FTarget, so the next move over it calls
  // DragEnter again.
  if (target != FTarget.Get()) {
    Leave();
    if (target) {
      DROPEFFECT effect = FOkEffects;
      if (SUCCEEDED(target->DragEnter(FData.Get(), keys, screen, &effect))) {
        FTarget = target;
        FEffect = Allowed(effect);
      }
    }
  } else if (FTarget) {
    DROPEFFECT effect = FOkEffects;
    FEffect = SUCCEEDED(FTarget->DragOver(keys, screen, &effect)) ? Allowed(effect) : DROPEFFECT_NONE;
  }
  return FEffect;
}

void TDropTracker::Leave() {
  if (FTarget) FTarget->DragLeave();
  FTarget.Reset();
}

DROPEFFECT TDropTracker::Drop(TPoint screen, DWORD keys) {
  // Scrolling alone is no effect to drop with.
  if (!FTarget || !(FEffect & ~DROPEFFECT_SCROLL)) {
    Leave();
    FEffect = DROPEFFECT_NONE;
    return FEffect;
  }
  // Taken out of the field first, so a later Leave does not send DragLeave after the drop.
  TComPtr<IDropTarget> target = std::move(FTarget);
  DROPEFFECT effect = FOkEffects;
  FEffect = SUCCEEDED(target->Drop(FData.Get(), keys, screen, &effect)) ? Allowed(effect) : DROPEFFECT_NONE;
  FEffect &= ~DROPEFFECT_SCROLL;
  return FEffect;
}
