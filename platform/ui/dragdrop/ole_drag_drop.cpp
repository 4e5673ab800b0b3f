/*
 * Holds the table of registered drop targets and runs the modal loop of a drag. DoDragDrop lets
 * one drag run at a time and hands it to DragLoop, which captures the mouse, reads messages itself
 * and passes each new point to a TDropTracker. The tracker looks targets up in the same table
 * through RegisteredDropTarget. Registering needs an earlier OleInitialize, and the last
 * OleUninitialize empties the table.
 */
#include "platform/ui/dragdrop/ole_drag_drop.h"

#include <map>
#include <optional>

#include "platform/backend/backend.h"
#include "platform/ui/components/utility_window.h"
#include "platform/ui/dragdrop/drop_tracker.h"
#include "platform/ui/windowing/cursors.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/message_queue.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_events.h"

namespace {

int32_t gOleInitCount = 0;
bool gDragActive = false;

std::map<HWND, TComPtr<IDropTarget>>& Registrations() {
  // Never destroyed: windows that exit handlers destroy still reach it.
  static auto* const registrations = new std::map<HWND, TComPtr<IDropTarget>>;
  return *registrations;
}

DWORD CurrentKeyState() {
  DWORD keys = 0;
  // A negative GetKeyState means that the key is down.
  if (GetKeyState(VK_LBUTTON) < 0) keys |= MK_LBUTTON;
  if (GetKeyState(VK_RBUTTON) < 0) keys |= MK_RBUTTON;
  if (GetKeyState(VK_MBUTTON) < 0) keys |= MK_MBUTTON;
  if (GetKeyState(VK_SHIFT) < 0) keys |= MK_SHIFT;
  if (GetKeyState(VK_CONTROL) < 0) keys |= MK_CONTROL;
  if (GetKeyState(VK_MENU) < 0) keys |= MK_ALT;
  return keys;
}

bool IsMouseMessage(UINT message) { return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST; }
bool IsKeyMessage(UINT message) { return message >= WM_KEYDOWN && message <= WM_SYSDEADCHAR; }

class DragLoop {
 public:
  // FData and FSource are plain pointers; DoDragDrop holds the references that keep both objects
  // alive during the loop.
  DragLoop(IDataObject* data, IDropSource* source, DROPEFFECT okEffects)
      : FData(data), FSource(source), FOkEffects(okEffects), FTracker(data, okEffects) {}

  HRESULT Run(DROPEFFECT* effect) {
    HWND tracker = AllocateHWnd(nullptr);
    SetCapture(tracker);
    FKeys = CurrentKeyState();
    FPoint = LParamToPoint(static_cast<LPARAM>(GetMessagePos()));
    Track();
    // Cancel is the starting answer, so the exits for lost capture, a quit message or a source
    // that stops need not set it.
    HRESULT result = DRAGDROP_S_CANCEL;
    MSG msg;
    for (;;) {
      // Checked on every turn, because a message dispatched below may have moved the capture
      // elsewhere; the drag then counts as cancelled.
      if (GetCapture() != tracker) {
        FTracker.Leave();
        break;
      }
      if (!WindowUnderMouseAt(FPoint)) {
        // Outside every window of the program: a backend that reaches other
        // programs carries the drag on there until it ends.
        if (std::optional<TOutsideDragResult> outside = Backend().DragToOtherPrograms(FData, FOkEffects)) {
          FTracker.Leave();
          result = outside->Dropped ? DRAGDROP_S_DROP : DRAGDROP_S_CANCEL;
          FEffect = outside->Effect & FOkEffects;
          break;
        }
      }
      if (!GetMessage(&msg, nullptr, 0, 0)) {
        // The quit message is posted again so that the message loop outside this one also sees it
        // and ends.
        PostQuitMessage(static_cast<int32_t>(msg.wParam));
        FTracker.Leave();
        break;
      }
      // Other messages, such as paints and timers, go on to their windows. Mouse and key messages
      // are used up here and do not reach any window.
      if (!IsMouseMessage(msg.message) && !IsKeyMessage(msg.message)) {
        DispatchMessage(&msg);
        continue;
      }
      bool escape = msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE;
      FKeys = CurrentKeyState();
      FPoint = msg.pt;
      HRESULT next = FSource->QueryContinueDrag(escape ? TRUE : FALSE, FKeys);
      if (next == DRAGDROP_S_DROP) {
        // The drop goes to the target of the last Track, even if this message carries a newer
        // point; no new look-up is made.
        FEffect = FTracker.Drop(FPoint, FKeys);
        result = DRAGDROP_S_DROP;
        break;
      }
      // Any answer besides S_OK and a drop ends the drag, failure codes included.
      if (next != S_OK) {
        FTracker.Leave();
        break;
      }
      Track();
    }
    *effect = result == DRAGDROP_S_DROP ? FEffect : DROPEFFECT_NONE;
    // Capture that another window has taken in the meantime is left alone.
    if (GetCapture() == tracker) ReleaseCapture();
    DeallocateHWnd(tracker);
    return result;
  }

 private:
  // Enters, moves over or leaves the target under the cursor, then gives feedback.
  void Track() {
    FEffect = FTracker.Over(FPoint, FKeys);
    // With any other answer the cursor is left as the source set it.
    if (FSource->GiveFeedback(FEffect) == DRAGDROP_S_USEDEFAULTCURSORS) SetCursor(DefaultDragCursor(FEffect));
  }

  IDataObject* FData;
  IDropSource* FSource;
  DROPEFFECT FOkEffects;
  TDropTracker FTracker;
  DROPEFFECT FEffect = DROPEFFECT_NONE;
  DWORD FKeys = 0;
  TPoint FPoint;
};

}  // namespace

HRESULT OleInitialize(void*) {
  ++gOleInitCount;
  return gOleInitCount == 1 ? S_OK : S_FALSE;
}

void OleUninitialize() {
  if (gOleInitCount == 0) return;
  // Two OleInitialize calls need two calls here: the count goes from 2 to 1 with the table kept,
  // then to 0, which clears it.
  if (--gOleInitCount == 0) Registrations().clear();
}

HRESULT RegisterDragDrop(HWND window, IDropTarget* target) {
  if (gOleInitCount == 0) return CO_E_NOTINITIALIZED;
  if (!target) return E_INVALIDARG;
  if (!IsWindow(window)) return DRAGDROP_E_INVALIDHWND;
  if (Registrations().count(window)) return DRAGDROP_E_ALREADYREGISTERED;
  Registrations()[window] = target;
  return S_OK;
}

HRESULT RevokeDragDrop(HWND window) {
  auto it = Registrations().find(window);
  if (it == Registrations().end()) return IsWindow(window) ? DRAGDROP_E_NOTREGISTERED : DRAGDROP_E_INVALIDHWND;
  // The reference moves to a local and the entry is erased first. The target may be destroyed when
  // the local goes at return, and by then the table no longer lists it.
  TComPtr<IDropTarget> target = std::move(it->second);
  Registrations().erase(it);
  return S_OK;
}

// No reference is added for the caller; the pointer is held only by the registration.
IDropTarget* RegisteredDropTarget(HWND window) {
  auto it = Registrations().find(window);
  return it == Registrations().end() ? nullptr : it->second.Get();
}

void DropTargetWindowDestroyed(HWND window) {
  auto it = Registrations().find(window);
  if (it == Registrations().end()) return;
  TComPtr<IDropTarget> target = std::move(it->second);
  Registrations().erase(it);
}

HCURSOR DefaultDragCursor(DROPEFFECT effect) {
  // The effect may combine flags, so the order of the tests decides: copy with move (3) shows the
  // move cursor. Scroll alone matches no test and gives IDC_NO.
  if (effect & DROPEFFECT_MOVE) return LoadCursor(nullptr, u"DRAGMOVE");
  if (effect & DROPEFFECT_COPY) return LoadCursor(nullptr, u"DRAGCOPY");
  if (effect & DROPEFFECT_LINK) return LoadCursor(nullptr, u"DRAGLINK");
  return LoadCursor(nullptr, IDC_NO);
}

HRESULT DoDragDrop(IDataObject* data, IDropSource* source, DROPEFFECT okEffects, DROPEFFECT* effect) {
  if (!data || !source || !effect) return E_INVALIDARG;
  *effect = DROPEFFECT_NONE;
  if (gDragActive) return E_UNEXPECTED;
  // The loop dispatches messages whose handlers may release the caller's own references, so both
  // objects are held until it returns.
  TComPtr<IDataObject> dataRef(data);
  TComPtr<IDropSource> sourceRef(source);
  gDragActive = true;
  // Clears the flag on every way out, exceptions included. The DragLoop temporary is destroyed
  // before it, so the flag is still set while the tracker's destructor runs.
  struct Reset {
    ~Reset() { gDragActive = false; }
  } reset;
  return DragLoop(data, source, okEffects).Run(effect);
}

bool DragDropActive() { return gDragActive; }
