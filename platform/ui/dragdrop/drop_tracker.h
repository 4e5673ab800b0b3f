#pragma once
// Follows one drag over the program's registered drop targets, whoever
// drives it: the DoDragDrop loop of a drag inside the program, or the
// display backend for a drag that another program started. For each point it
// finds the registered target of the window under it (or of that window's
// nearest registered ancestor), tells the target it left when the pointer
// moves to another one, that the drag entered or moved over it, and finally
// that the data were dropped. The effect a target answers is kept within the
// effects the drag's source allows.
#include "platform/ui/dragdrop/ole_drag_drop.h"

class TDropTracker {
 public:
  TDropTracker(IDataObject* data, DROPEFFECT okEffects) : FData(data), FOkEffects(okEffects) {}
  TDropTracker(const TDropTracker&) = delete;
  TDropTracker& operator=(const TDropTracker&) = delete;
  ~TDropTracker() { Leave(); }

  // Enters, moves over or leaves the target under the screen point; answers
  // the effect chosen there (DROPEFFECT_NONE where no target takes the data).
  DROPEFFECT Over(TPoint screen, DWORD keys);
  // Tells the target entered last that the drag left it.
  void Leave();
  // Drops on the target entered last when it chose an effect at the last
  // point (any other target is left); answers the effect it performed.
  DROPEFFECT Drop(TPoint screen, DWORD keys);

 private:
  DROPEFFECT Allowed(DROPEFFECT effect) const { return effect & (FOkEffects | DROPEFFECT_SCROLL); }

  TComPtr<IDataObject> FData;
  DROPEFFECT FOkEffects;
  TComPtr<IDropTarget> FTarget;
  DROPEFFECT FEffect = DROPEFFECT_NONE;
};

// The registered target of the window under a screen point, or of its
// nearest registered ancestor; nullptr where none is.
IDropTarget* DropTargetAt(TPoint screen);
