#pragma once
// `TDSGDropSource`: the drop-source protocol: Escape cancels, releasing the
// left button drops; the effect the target shows is handed on. The virtual
// hooks do nothing here.
#include "platform/ui/dragdrop/ole_drag_drop.h"

class TDSGDropSource : public TInterfacedObject<IDropSource> {
 public:
  HRESULT QueryContinueDrag(BOOL escapePressed, DWORD keyState) override;
  HRESULT GiveFeedback(DROPEFFECT effect) override;
  // Whether the target under the cursor last refused the data.
  bool NoAccept() const { return FNoAccept; }

 protected:
  virtual void DragDropStop() {}
  virtual void CurrentEffect(DROPEFFECT /*dwEffect*/) {}
  virtual void QueryDrag() {}

 private:
  bool FNoAccept = false;
};
