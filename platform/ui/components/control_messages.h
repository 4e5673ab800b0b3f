#pragma once
// The class library's message record `TMessage` and typed views of it. A view
// reads and writes the fields of one kind of message in place, so a handler
// that changes CharCode changes what the next handler sees.
#include "platform/graphics/device_context.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/window_messages.h"

struct TMessage {
  UINT Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;

  WORD WParamLo() const { return LOWORD(WParam); }
  WORD WParamHi() const { return HIWORD(WParam); }
  WORD LParamLo() const { return LOWORD(static_cast<uintptr_t>(LParam)); }
  WORD LParamHi() const { return HIWORD(static_cast<uintptr_t>(LParam)); }
};

class TMessageView {
 public:
  explicit TMessageView(TMessage& message) : M(message) {}
  UINT Msg() const { return M.Msg; }
  LRESULT Result() const { return M.Result; }
  void SetResult(LRESULT value) { M.Result = value; }
  TMessage& M;
};

// WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_SYS..., their CN_ reflections,
// CM_DIALOGKEY, CM_DIALOGCHAR, CM_WANTSPECIALKEY, CM_CHILDKEY.
class TWMKey : public TMessageView {
 public:
  using TMessageView::TMessageView;
  WORD CharCode() const { return LOWORD(M.WParam); }
  void SetCharCode(WORD value) { M.WParam = (M.WParam & ~WPARAM(0xFFFF)) | value; }
  int32_t KeyData() const { return static_cast<int32_t>(M.LParam); }
};
using TWMKeyDown = TWMKey;
using TWMKeyUp = TWMKey;
using TWMChar = TWMKey;
using TCMDialogKey = TWMKey;
using TCMDialogChar = TWMKey;
using TCMWantSpecialKey = TWMKey;

// Client-area mouse messages: key flags in WParam, the point in LParam.
class TWMMouse : public TMessageView {
 public:
  using TMessageView::TMessageView;
  WORD Keys() const { return LOWORD(M.WParam); }
  int16_t XPos() const { return GET_X_LPARAM(M.LParam); }
  int16_t YPos() const { return GET_Y_LPARAM(M.LParam); }
  TPoint Pos() const { return LParamToPoint(M.LParam); }
};

// WM_MOUSEWHEEL and CM_MOUSEWHEEL: keys and delta in WParam, the screen point in
// LParam. CM_MOUSEWHEEL carries the shift state in the low word instead.
class TWMMouseWheel : public TMessageView {
 public:
  using TMessageView::TMessageView;
  WORD Keys() const { return LOWORD(M.WParam); }
  int16_t WheelDelta() const { return static_cast<int16_t>(HIWORD(M.WParam)); }
  TPoint Pos() const { return LParamToPoint(M.LParam); }
};
class TCMMouseWheel : public TWMMouseWheel {
 public:
  using TWMMouseWheel::TWMMouseWheel;
  TShiftState ShiftState() const;
  static WPARAM Pack(TShiftState shift, int16_t delta);
};

// WM_SETFOCUS / WM_KILLFOCUS: the window losing or getting the focus.
class TWMFocus : public TMessageView {
 public:
  using TMessageView::TMessageView;
  HWND FocusedWnd() const { return reinterpret_cast<HWND>(M.WParam); }
};
using TWMSetFocus = TWMFocus;
using TWMKillFocus = TWMFocus;

// WM_PAINT (a DC in WParam paints into it), WM_ERASEBKGND, WM_PRINTCLIENT.
class TWMPaint : public TMessageView {
 public:
  using TMessageView::TMessageView;
  HDC DC() const { return reinterpret_cast<HDC>(M.WParam); }
  void SetDC(HDC value) { M.WParam = reinterpret_cast<WPARAM>(value); }
};
using TWMEraseBkgnd = TWMPaint;

class TWMSize : public TMessageView {
 public:
  using TMessageView::TMessageView;
  WPARAM SizeType() const { return M.WParam; }
  WORD Width() const { return M.LParamLo(); }
  WORD Height() const { return M.LParamHi(); }
};

class TWMActivate : public TMessageView {
 public:
  using TMessageView::TMessageView;
  WORD Active() const { return M.WParamLo(); }
  bool Minimized() const { return M.WParamHi() != 0; }
  HWND ActiveWindow() const { return reinterpret_cast<HWND>(M.LParam); }
};

// WM_COMMAND and CN_COMMAND.
class TWMCommand : public TMessageView {
 public:
  using TMessageView::TMessageView;
  WORD ItemID() const { return M.WParamLo(); }
  WORD NotifyCode() const { return M.WParamHi(); }
  HWND Ctl() const { return reinterpret_cast<HWND>(M.LParam); }
};

// WM_NOTIFY and CN_NOTIFY.
class TWMNotify : public TMessageView {
 public:
  using TMessageView::TMessageView;
  int32_t IDCtrl() const { return static_cast<int32_t>(M.WParam); }
  NMHDR* NMHdr() const { return reinterpret_cast<NMHDR*>(M.LParam); }
};

class TWMTimer : public TMessageView {
 public:
  using TMessageView::TMessageView;
  uintptr_t TimerID() const { return M.WParam; }
};

// WM_CONTEXTMENU: the screen point, (-1, -1) when it came from the keyboard.
class TWMContextMenu : public TMessageView {
 public:
  using TMessageView::TMessageView;
  HWND hWnd() const { return reinterpret_cast<HWND>(M.WParam); }
  TPoint Pos() const { return LParamToPoint(M.LParam); }
};

class TWMSetCursor : public TMessageView {
 public:
  using TMessageView::TMessageView;
  HWND CursorWnd() const { return reinterpret_cast<HWND>(M.WParam); }
  int16_t HitTest() const { return static_cast<int16_t>(M.LParamLo()); }
  WORD MouseMsg() const { return M.LParamHi(); }
};

// Builds a message record.
inline TMessage MakeMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) {
  return TMessage{msg, wParam, lParam, 0};
}
