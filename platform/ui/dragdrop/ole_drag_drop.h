#pragma once
// Drag and drop between windows of this program. A window that takes drops
// registers an `IDropTarget` (RegisterDragDrop); a drag source starts
// DoDragDrop, whose modal loop follows the mouse until the source ends it:
// for every mouse or key event it asks the source whether to go on
// (`QueryContinueDrag` with the Escape state and the key state), tells the
// registered target of the window under the cursor (or of its nearest
// registered ancestor) that the drag entered, moved over or left it, or that
// the data were dropped (key state and screen point with each), and lets the
// source show the effect the target chose (`GiveFeedback`). The effect the
// target answers is limited to the effects the source allows.
//
// OLE must be initialised (OleInitialize) before targets can be registered;
// a registration holds a reference to its target until it is revoked or the
// window is destroyed.
#include "platform/ui/dragdrop/data_object.h"
#include "platform/ui/windowing/win_types.h"

using DROPEFFECT = DWORD;
enum : DROPEFFECT {
  DROPEFFECT_NONE = 0, DROPEFFECT_COPY = 1, DROPEFFECT_MOVE = 2, DROPEFFECT_LINK = 4,
  DROPEFFECT_SCROLL = 0x80000000u
};

inline constexpr HRESULT DRAGDROP_S_DROP = HRESULT(0x00040100);
inline constexpr HRESULT DRAGDROP_S_CANCEL = HRESULT(0x00040101);
inline constexpr HRESULT DRAGDROP_S_USEDEFAULTCURSORS = HRESULT(0x00040102);
inline constexpr HRESULT DRAGDROP_E_NOTREGISTERED = HRESULT(0x80040100u);
inline constexpr HRESULT DRAGDROP_E_ALREADYREGISTERED = HRESULT(0x80040101u);
inline constexpr HRESULT DRAGDROP_E_INVALIDHWND = HRESULT(0x80040102u);
inline constexpr HRESULT CO_E_NOTINITIALIZED = HRESULT(0x800401F0u);

// The key state of drag calls: MK_LBUTTON, MK_RBUTTON, MK_MBUTTON, MK_SHIFT,
// MK_CONTROL (window_messages.h) and Alt.
enum : DWORD { MK_ALT = 0x20 };

class IDropSource : public IUnknown {
 public:
  // S_OK goes on, DRAGDROP_S_DROP drops, DRAGDROP_S_CANCEL (or a failure) cancels.
  virtual HRESULT QueryContinueDrag(BOOL escapePressed, DWORD keyState) = 0;
  // DRAGDROP_S_USEDEFAULTCURSORS lets the loop show the cursor of the effect.
  virtual HRESULT GiveFeedback(DROPEFFECT effect) = 0;
};

class IDropTarget : public IUnknown {
 public:
  // effect comes in as the effects the source allows and goes out as the one chosen.
  virtual HRESULT DragEnter(IDataObject* data, DWORD keyState, TPoint screen, DROPEFFECT* effect) = 0;
  virtual HRESULT DragOver(DWORD keyState, TPoint screen, DROPEFFECT* effect) = 0;
  virtual HRESULT DragLeave() = 0;
  virtual HRESULT Drop(IDataObject* data, DWORD keyState, TPoint screen, DROPEFFECT* effect) = 0;
};

// Calls nest; the last OleUninitialize revokes every registration left.
HRESULT OleInitialize(void* reserved);
void OleUninitialize();

HRESULT RegisterDragDrop(HWND window, IDropTarget* target);
HRESULT RevokeDragDrop(HWND window);
// The target registered for the window itself, or nullptr.
IDropTarget* RegisteredDropTarget(HWND window);

// Answers DRAGDROP_S_DROP (effect: what the target did, DROPEFFECT_NONE when
// no target took the data) or DRAGDROP_S_CANCEL (effect: none); E_INVALIDARG
// without data, source or effect. With default cursors the loop shows
// DefaultDragCursor of the effect the target answers.
HRESULT DoDragDrop(IDataObject* data, IDropSource* source, DROPEFFECT okEffects, DROPEFFECT* effect);
// The cursor of a drag's effect when the source leaves it to the system: the
// pointer carrying a page for a move, with a plus for a copy, with a bent
// arrow for a link (move wins over copy, copy over link); IDC_NO for none.
HCURSOR DefaultDragCursor(DROPEFFECT effect);
// True while a DoDragDrop loop runs.
bool DragDropActive();
