#pragma once
// A drop target that takes nothing: enough to see whether a window may
// register for drops, and whose target a window holds.
#include "platform/ui/dragdrop/ole_drag_drop.h"

class TRefusingDropTarget : public TInterfacedObject<IDropTarget> {
 public:
  HRESULT DragEnter(IDataObject*, DWORD, TPoint, DROPEFFECT* effect) override { return Refuse(effect); }
  HRESULT DragOver(DWORD, TPoint, DROPEFFECT* effect) override { return Refuse(effect); }
  HRESULT DragLeave() override { return S_OK; }
  HRESULT Drop(IDataObject*, DWORD, TPoint, DROPEFFECT* effect) override { return Refuse(effect); }

 private:
  static HRESULT Refuse(DROPEFFECT* effect) {
    *effect = DROPEFFECT_NONE;
    return S_OK;
  }
};
