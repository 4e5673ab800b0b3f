// The window messages the grid handles itself.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/navigation.h"
#include "grid/settings/column_size.h"
#include "platform/ui/windowing/def_window_proc.h"
#include "platform/ui/windowing/window_messages.h"

// Nothing runs after the switch, so a handler that wants the inherited behaviour must call
// TBaseGrid::Dispatch itself and picks the moment: HandleWmSize does so after fitting the columns,
// and HandleWmKillFocus leaves it out while FBlockKill is set.
void TRevUvarorEvur::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_PAINT: HandleWmPaint(Message); return;
    case WM_KEYDOWN: HandleWmKeyDown(Message); return;
    case WM_CHAR: HandleWmChar(Message); return;
    case WM_TIMER: HandleWmTimer(Message); return;
    case WM_GETDLGCODE: HandleWmGetDlgCode(Message); return;
    case WM_ERASEBKGND: HandleWmEraseBkgnd(Message); return;
    case WM_NOTIFY: WMNotify(Message); return;
    case WM_HSCROLL:
    case WM_VSCROLL: HandleWmScroll(Message); return;
    case WM_SETFOCUS: HandleWmSetFocus(Message); return;
    case WM_KILLFOCUS: HandleWmKillFocus(Message); return;
    case WM_SIZE: HandleWmSize(Message); return;
    case WM_WINDOWPOSCHANGED: {
      // The inherited handling comes first because the default handling of this message is what
      // sends WM_SIZE in Windows; a real change of size has then been through HandleWmSize before
      // the stretch column is fitted here.
      TBaseGrid::Dispatch(Message);
      // A scroll bar shown or hidden keeps the window's size and changes its
      // client width: the stretch column follows it as it follows a new size.
      const bool clientResized = FrameChangeResizedClient(reinterpret_cast<const WINDOWPOS*>(Message.LParam));
      if (clientResized && Priv->FColumnSize->Stretch() && Parent()) TRevUvarorEvurSteps(*this).StretchSetColumn();
      return;
    }
    case WM_SETCURSOR: HandleWmSetCursor(Message); return;
    // This and the mouse button cases go through a short-lived TRevUvarorEvurSteps built around
    // the grid, so nothing can be kept in that object from one message to the next.
    case WM_NCPAINT: TRevUvarorEvurSteps(*this).WMNCPaint(Message); return;
    case WM_LBUTTONDOWN: TRevUvarorEvurSteps(*this).HandleWmLButtonDown(Message); return;
    case WM_LBUTTONUP: TRevUvarorEvurSteps(*this).HandleWmLButtonUp(Message); return;
    case WM_LBUTTONDBLCLK: TRevUvarorEvurSteps(*this).HandleWmLButtonDblClk(Message); return;
    case WM_RBUTTONDOWN: TRevUvarorEvurSteps(*this).HandleWmRButtonDown(Message); return;
    case WM_RBUTTONUP: TRevUvarorEvurSteps(*this).HandleWmRButtonUp(Message); return;
    case CM_DESIGNHITTEST: TRevUvarorEvurSteps(*this).HandleDesignHitTest(Message); return;
    case CM_ENABLEDCHANGED: HandleEnabledChanged(Message); return;
    case CM_COLORCHANGED: HandleColorChanged(Message); return;
    case CM_PARENTCOLORCHANGED:
      // The border frame's outer line is drawn in the parent's colour.
      TBaseGrid::Dispatch(Message);
      // The frame is drawn after the inherited handling, and not at all while updates are locked.
      if (!LockUpdate()) DrawBorderFrame();
      return;
    case CM_CURSORCHANGED: HandleCursorChanged(Message); return;
    case CM_MOUSELEAVE: HandleCmMouseLeave(Message); return;
    case CM_HINTSHOW: HandleHintShow(Message); return;
    case CM_DIALOGCHAR:
      // The find bar's accelerators.
      if (SearchBarDialogChar(static_cast<char16_t>(Message.WParam))) {
        // A result of 1 reports the accelerator as used, and the inherited handling is skipped so
        // that the same key does not act twice.
        Message.Result = 1;
        return;
      }
      TBaseGrid::Dispatch(Message);
      return;
    default: TBaseGrid::Dispatch(Message);
  }
}

void TRevUvarorEvur::HandleWmGetDlgCode(TMessage& Message) {
  TBaseGrid::Dispatch(Message);
  // The flag is added to the inherited answer, which keeps the other keys asked for:
  // DLGC_WANTARROWS, 0x01, becomes 0x81. It makes a dialog pass typed characters on to the grid,
  // where WM_CHAR reaches HandleWmChar.
  if (Priv->FNavigation->AutoGotoWhenSorted() || !Options().Contains(goEditing)) Message.Result |= DLGC_WANTCHARS;
}
