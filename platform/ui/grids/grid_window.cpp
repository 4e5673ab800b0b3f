// The grid's window: its styles, the messages it handles itself, and what
// happens when the window is made, resized or loses the focus.
#include "platform/ui/grids/custom_grid.h"
#include "platform/ui/grids/inplace_edit.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/scroll_bars.h"

namespace {
bool IsEditorWindow(TInplaceEdit* editor, HWND window) {
  return editor && editor->HandleAllocated() && window == editor->Handle();
}
}  // namespace

void TCustomGrid::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  Params.Style |= WS_TABSTOP;
  Params.WindowClass.style = CS_DBLCLKS;
  if (FBorderStyle == bsSingle) AddSingleBorder(Params);
}

void TCustomGrid::CreateWnd() {
  TCustomControl::CreateWnd();
  UpdateScrollRange();
}

void TCustomGrid::Resize() {
  if (HandleAllocated()) UpdateScrollRange();
  TCustomControl::Resize();
}

void TCustomGrid::DoExit() {
  TCustomControl::DoExit();
  if (!FOptions.Contains(goAlwaysShowEditor)) HideEditor();
}

void TCustomGrid::WMFocusChanged() {
  InvalidateRect(Selection());
  InvalidateCell(Col(), Row());
  if (FOptions.Contains(goRowSelect)) InvalidateRow(Row());
}

void TCustomGrid::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_GETDLGCODE: WMGetDlgCode(Message); return;
    case WM_CHAR: WMChar(Message); return;
    case WM_HSCROLL:
    case WM_VSCROLL:
      WMScroll(Message.Msg == WM_VSCROLL ? SB_VERT : SB_HORZ, LOWORD(Message.WParam),
               static_cast<int16_t>(HIWORD(Message.WParam)));
      Message.Result = 0;
      return;
    case WM_TIMER: WMTimer(Message); return;
    case WM_SETCURSOR: WMSetCursor(Message); return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      TCustomControl::Dispatch(Message);
      WMFocusChanged();
      // An editor mode switched on while the editor could not show (no window
      // yet, another control active) shows it now; focus back from the editor
      // itself changes nothing.
      if (Message.Msg == WM_SETFOCUS && !IsEditorWindow(FInplaceEdit, reinterpret_cast<HWND>(Message.WParam)))
        UpdateEdit();
      return;
    case CM_CTL3DCHANGED:
      // The fixed cells' look changes with it, and a single border is a window style.
      if (FBorderStyle == bsSingle) RecreateWnd();
      break;
    case WM_CANCELMODE:
      if (FGridState != gsNormal) {
        FSizingLineShown = FMoveLineShown = false;
        FGridState = gsNormal;
        Invalidate();
      }
      break;
    default: break;
  }
  TCustomControl::Dispatch(Message);
}
