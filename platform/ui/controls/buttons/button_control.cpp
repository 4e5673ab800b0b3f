/*
 * Turns mouse, space bar, accelerator and BM_CLICK input into a single click path and keeps the
 * pushed look in step. NotifyClicked sends WM_COMMAND to the parent window, which reflects it as
 * CN_COMMAND, and Dispatch then calls ButtonClicked. A mouse press lasts as long as the window
 * holds the capture, while a space press is marked by FSpacePressed; the two are kept apart so
 * that neither ends the other. The mark and caption painting is shared code for buttons that show
 * a check or radio mark.
 */
#include "platform/ui/controls/buttons/button_control.h"

#include <algorithm>

#include "platform/graphics/frame_controls.h"
#include "platform/system/flags.h"
#include "platform/ui/components/accelerators.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/controls/standard_messages.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/window.h"

TButtonControl::TButtonControl(TComponent* AOwner) : TCustomControl(AOwner) {
  FControlStyle = TControlStyle{csSetCaption, csDoubleClicks};
  SetTabStop(true);
}

void TButtonControl::SetPushed(bool value) {
  if (FPushed == value) return;
  FPushed = value;
  Invalidate();
}

void TButtonControl::NotifyClicked() {
  HWND parent = HandleAllocated() ? GetParent(FHandle) : nullptr;
  if (parent)
    SendMessage(parent, WM_COMMAND, MAKEWPARAM(0, BN_CLICKED), reinterpret_cast<LPARAM>(FHandle));
  else
    ButtonClicked();
}

void TButtonControl::AcceleratorPressed() {
  if (CanFocus()) SetFocus();
  NotifyClicked();
}

void TButtonControl::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case CN_COMMAND:
      if (TWMCommand(Message).NotifyCode() == BN_CLICKED) ButtonClicked();
      return;
    case CM_DIALOGCHAR:
      if (IsAccel(TWMKey(Message).CharCode(), Caption()) && Enabled() && Visible() && Showing()) {
        AcceleratorPressed();
        Message.Result = 1;
        return;
      }
      break;
    case BM_CLICK:
      NotifyClicked();
      return;
    case BM_GETSTATE:
      // The check state is asked for by message, so a descendant that answers BM_GETCHECK has its
      // state merged in.
      Message.Result = FlagIf(FPushed, BST_PUSHED) | FlagIf(Focused(), BST_FOCUS) |
                       static_cast<LRESULT>(Perform(BM_GETCHECK, 0, 0));
      return;
    case BM_SETSTATE:
      SetPushed(Message.WParam != 0);
      return;
    case CM_TEXTCHANGED:
      Invalidate();
      return;
    default:
      break;
  }
  TCustomControl::Dispatch(Message);
}

void TButtonControl::DefaultHandler(TMessage& Message) {
  switch (Message.Msg) {
    case WM_GETDLGCODE:
      Message.Result = DialogCode();
      return;
    case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK:
      if (CanFocus()) SetFocus();
      if (!Focused() && CanFocus()) return;  // a handler kept the focus elsewhere
      // Capture keeps moves and the release coming when the pointer leaves the button, so dragging
      // out and back can lift and press it again.
      SetCapture(Handle());
      SetPushed(true);
      return;
    case WM_MOUSEMOVE:
      if (HandleAllocated() && GetCapture() == FHandle && !FSpacePressed)
        SetPushed(PtInRect(ClientRect(), TWMMouse(Message).Pos()));
      return;
    case WM_LBUTTONUP:
      if (HandleAllocated() && GetCapture() == FHandle) {
        // Releasing sends WM_CAPTURECHANGED at once, which already clears FPushed, so the click
        // depends on the release point instead. Notification comes last, when the press state is
        // fully reset.
        ReleaseCapture();
        bool inside = PtInRect(ClientRect(), TWMMouse(Message).Pos());
        SetPushed(false);
        if (inside) NotifyClicked();
      }
      return;
    case WM_CAPTURECHANGED:
      if (!FSpacePressed) SetPushed(false);
      return;
    case WM_KEYDOWN:
      // Space is ignored during a mouse press. Key repeat does no harm, since SetPushed returns
      // early on an unchanged value.
      if (TWMKey(Message).CharCode() == VK_SPACE && GetCapture() != FHandle) {
        FSpacePressed = true;
        SetPushed(true);
      }
      return;
    case WM_KEYUP:
      // Needs a key press seen here first, so a space released after focus arrived from elsewhere
      // does not click.
      if (TWMKey(Message).CharCode() == VK_SPACE && FSpacePressed) {
        FSpacePressed = false;
        SetPushed(false);
        NotifyClicked();
      }
      return;
    case WM_SETFOCUS:
      Invalidate();
      break;
    case WM_KILLFOCUS:
      // Leaving the button abandons a space press; the later key release then finds the flag
      // clear.
      FSpacePressed = false;
      SetPushed(false);
      Invalidate();
      break;
    default:
      break;
  }
  TCustomControl::DefaultHandler(Message);
}

void TButtonControl::PaintMarkAndCaption(uint32_t markState, TLeftRight alignment) {
  constexpr int32_t kMark = 13, kGap = 4;
  HDC dc = Canvas()->Handle();
  TRect client = ClientRect();
  int32_t top = (client.Height() - kMark) / 2;
  bool markLeft = alignment == taRightJustify;
  // In a client area 100 wide and 21 high, top is 4. A left mark spans 0 to 13 with text from 17;
  // a right mark spans 87 to 100 with text ending at 83.
  TRect mark = markLeft ? TRect{0, top, kMark, top + kMark}
                        : TRect{client.Right - kMark, top, client.Right, top + kMark};
  uint32_t state = markState | FlagIf(FPushed, DFCS_PUSHED) | FlagIf(!Enabled(), DFCS_INACTIVE);
  DrawFrameControl(dc, &mark, DFC_BUTTON, state);
  TRect text = markLeft ? TRect{kMark + kGap, 0, client.Right, client.Bottom}
                        : TRect{0, 0, client.Right - kMark - kGap, client.Bottom};
  // DT_CALCRECT overwrites its rectangle, so a copy is measured and text keeps the available
  // limits.
  TRect measured = text;
  DrawControlText(dc, Font(), Caption(), measured, DT_CALCRECT | DT_SINGLELINE, true);
  int32_t height = measured.Height();
  text.Top = (client.Height() - height) / 2;
  text.Bottom = text.Top + height;
  // With a right mark the caption sits against the gap: 40 wide and ending at 83, it starts at 43.
  // One 90 wide starts at 0 and is cut at 83.
  if (!markLeft) text.Left = std::max<int32_t>(0, text.Right - measured.Width());
  text.Right = std::min(text.Right, text.Left + measured.Width());
  DrawControlText(dc, Font(), Caption(), text, DT_SINGLELINE | DT_LEFT, Enabled());
  if (Focused() && !Caption().empty()) {
    TRect focus = text;
    InflateRect(focus, 1, 1);
    DrawFocusRect(dc, &focus);
  }
}
