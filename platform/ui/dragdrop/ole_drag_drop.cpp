#include "platform/ui/dragdrop/ole_drag_drop.h"

#include <map>

#include "platform/ui/cursors.h"
#include "platform/ui/input.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/utility_window.h"
#include "platform/ui/window.h"
#include "platform/ui/window_events.h"

namespace {

int32_t gOleInitCount = 0;
bool gDragActive = false;

std::map<HWND, TComPtr<IDropTarget>>& Registrations() {
  static std::map<HWND, TComPtr<IDropTarget>> registrations;
  return registrations;
}

DWORD CurrentKeyState() {
  DWORD keys = 0;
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

// The registered target of the window under a screen point, or of its
// nearest registered ancestor.
IDropTarget* TargetAt(TPoint screen) {
  for (HWND w = WindowFromPoint(screen); w; w = GetAncestor(w, GA_PARENT))
    if (IDropTarget* target = RegisteredDropTarget(w)) return target;
  return nullptr;
}

class DragLoop {
 public:
  DragLoop(IDataObject* data, IDropSource* source, DROPEFFECT okEffects)
      : FData(data), FSource(source), FOkEffects(okEffects) {}

  HRESULT Run(DROPEFFECT* effect) {
    HWND tracker = AllocateHWnd(nullptr);
    SetCapture(tracker);
    FKeys = CurrentKeyState();
    FPoint = LParamToPoint(static_cast<LPARAM>(GetMessagePos()));
    Track();
    HRESULT result = DRAGDROP_S_CANCEL;
    MSG msg;
    for (;;) {
      if (GetCapture() != tracker) {
        Leave();
        break;
      }
      if (!GetMessage(&msg, nullptr, 0, 0)) {
        PostQuitMessage(static_cast<int32_t>(msg.wParam));
        Leave();
        break;
      }
      if (!IsMouseMessage(msg.message) && !IsKeyMessage(msg.message)) {
        DispatchMessage(&msg);
        continue;
      }
      bool escape = msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE;
      FKeys = CurrentKeyState();
      FPoint = msg.pt;
      HRESULT next = FSource->QueryContinueDrag(escape ? TRUE : FALSE, FKeys);
      if (next == DRAGDROP_S_DROP) {
        result = Drop();
        break;
      }
      if (next != S_OK) {
        Leave();
        break;
      }
      Track();
    }
    *effect = result == DRAGDROP_S_DROP ? FEffect : DROPEFFECT_NONE;
    if (GetCapture() == tracker) ReleaseCapture();
    DeallocateHWnd(tracker);
    return result;
  }

 private:
  // Enters, moves over or leaves the target under the cursor, then gives feedback.
  void Track() {
    IDropTarget* target = TargetAt(FPoint);
    FEffect = DROPEFFECT_NONE;
    if (target != FTarget.Get()) {
      Leave();
      if (target) {
        DROPEFFECT effect = FOkEffects;
        if (SUCCEEDED(target->DragEnter(FData, FKeys, FPoint, &effect))) {
          FTarget = target;
          FEffect = Allowed(effect);
        }
      }
    } else if (FTarget) {
      DROPEFFECT effect = FOkEffects;
      FEffect = SUCCEEDED(FTarget->DragOver(FKeys, FPoint, &effect)) ? Allowed(effect) : DROPEFFECT_NONE;
    }
    if (FSource->GiveFeedback(FEffect) == DRAGDROP_S_USEDEFAULTCURSORS) SetCursor(DefaultDragCursor(FEffect));
  }

  void Leave() {
    if (FTarget) FTarget->DragLeave();
    FTarget.Reset();
  }

  HRESULT Drop() {
    if (!FTarget || !(FEffect & ~DROPEFFECT_SCROLL)) {
      Leave();
      FEffect = DROPEFFECT_NONE;
      return DRAGDROP_S_DROP;
    }
    TComPtr<IDropTarget> target = std::move(FTarget);
    DROPEFFECT effect = FOkEffects;
    FEffect = SUCCEEDED(target->Drop(FData, FKeys, FPoint, &effect)) ? Allowed(effect) : DROPEFFECT_NONE;
    FEffect &= ~DROPEFFECT_SCROLL;
    return DRAGDROP_S_DROP;
  }

  DROPEFFECT Allowed(DROPEFFECT effect) const { return effect & (FOkEffects | DROPEFFECT_SCROLL); }

  IDataObject* FData;
  IDropSource* FSource;
  DROPEFFECT FOkEffects;
  TComPtr<IDropTarget> FTarget;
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
  TComPtr<IDropTarget> target = std::move(it->second);
  Registrations().erase(it);
  return S_OK;
}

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
  if (effect & DROPEFFECT_MOVE) return LoadCursor(nullptr, u"DRAGMOVE");
  if (effect & DROPEFFECT_COPY) return LoadCursor(nullptr, u"DRAGCOPY");
  if (effect & DROPEFFECT_LINK) return LoadCursor(nullptr, u"DRAGLINK");
  return LoadCursor(nullptr, IDC_NO);
}

HRESULT DoDragDrop(IDataObject* data, IDropSource* source, DROPEFFECT okEffects, DROPEFFECT* effect) {
  if (!data || !source || !effect) return E_INVALIDARG;
  *effect = DROPEFFECT_NONE;
  if (gDragActive) return E_UNEXPECTED;
  TComPtr<IDataObject> dataRef(data);
  TComPtr<IDropSource> sourceRef(source);
  gDragActive = true;
  struct Reset {
    ~Reset() { gDragActive = false; }
  } reset;
  return DragLoop(data, source, okEffects).Run(effect);
}

bool DragDropActive() { return gDragActive; }
