/*
 * Steers a running drag by its return codes: each query continues, cancels or drops, and each
 * feedback call records whether the target refuses.
 */
#include "grid/dragdrop/dsg_drop_source.h"

#include "platform/ui/windowing/window_messages.h"

HRESULT TDSGDropSource::QueryContinueDrag(BOOL escapePressed, DWORD keyState) {
  HRESULT result = S_OK;
  // Escape is tested first, so it cancels even when the button is already up.
  if (escapePressed) {
    DragDropStop();
    result = DRAGDROP_S_CANCEL;
  } else if (!(keyState & MK_LBUTTON)) {
    DragDropStop();
    result = DRAGDROP_S_DROP;
  }
  QueryDrag();
  return result;
}

HRESULT TDSGDropSource::GiveFeedback(DROPEFFECT effect) {
  FNoAccept = effect == DROPEFFECT_NONE;
  CurrentEffect(effect);
  return DRAGDROP_S_USEDEFAULTCURSORS;
}
