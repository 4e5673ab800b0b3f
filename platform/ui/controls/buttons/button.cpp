/*
 * Draws a push button and decides which button on a form answers Enter and Escape. FActive marks
 * the current Enter target: SetDefault and CM_FOCUSCHANGED update it, and the window style, dialog
 * code and painted frame follow it. Pressing is tracked in the base class; the painting here only
 * reads Pushed().
 */
#include "platform/ui/controls/buttons/button.h"

#include "platform/graphics/frame_controls.h"
#include "platform/graphics/gdi_shapes.h"
#include "platform/system/flags.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/controls/standard_messages.h"
#include "platform/ui/windowing/window.h"

TButton::TButton(TComponent* AOwner) : TButtonControl(AOwner) {
  FWidth = 75;
  FHeight = 25;
  SetParentColor(false);
  SetColor(clBtnFace);
}

void TButton::CreateParams(TCreateParams& Params) {
  TButtonControl::CreateParams(Params);
  Params.Style |= FActive ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

void TButton::SetDefault(bool value) {
  if (FDefault == value) return;
  FDefault = value;
  TCustomForm* form = GetParentForm(this);
  auto* focused = form ? dynamic_cast<TButton*>(form->ActiveControl()) : nullptr;
  // While a TButton has the focus, only the flag changes; the next CM_FOCUSCHANGED applies it once
  // no TButton is focused.
  if (!focused) SetActive(value);
}

void TButton::SetActive(bool value) {
  if (FActive == value) return;
  FActive = value;
  if (HandleAllocated()) {
    LONG_PTR style = GetWindowLongPtr(FHandle, GWL_STYLE);
    // BS_PUSHBUTTON is zero, so the type bits must be cleared first; OR alone could not remove the
    // default style.
    style = (style & ~LONG_PTR(BS_TYPEMASK)) | (value ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    SetWindowLongPtr(FHandle, GWL_STYLE, style);
  }
  Invalidate();
}

LRESULT TButton::DialogCode() { return DLGC_BUTTON | (FActive ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON); }

void TButton::AcceleratorPressed() { Click(); }

void TButton::Click() {
  // Set before the inherited Click, so code run from there sees this result and can still replace
  // it.
  if (FModalResult != mrNone)
    if (TCustomForm* form = GetParentForm(this)) form->SetModalResult(FModalResult);
  TButtonControl::Click();
}

void TButton::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case CM_FOCUSCHANGED: {
      auto* focused = dynamic_cast<TButton*>(reinterpret_cast<TWinControl*>(Message.LParam));
      // A null or non-TButton focus gives the face back to the default button; another focused
      // TButton takes it even from that one.
      SetActive(focused ? focused == this : FDefault);
      return;
    }
    case CM_DIALOGKEY: {
      TWMKey key(Message);
      bool matches = (key.CharCode() == VK_RETURN && FActive) || (key.CharCode() == VK_ESCAPE && FCancel);
      // With Shift, Ctrl or Alt held the key goes on to the inherited handling.
      if (matches && KeyDataToShiftState(key.KeyData()).Empty() && CanFocus()) {
        Click();
        Message.Result = 1;
        return;
      }
      break;
    }
    default:
      break;
  }
  TButtonControl::Dispatch(Message);
}

void TButton::Paint() {
  HDC dc = Canvas()->Handle();
  TRect r = ClientRect();
  if (FActive) {
    FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
    InflateRect(r, -1, -1);
  }
  if (Pushed() && FActive) {
    FrameRect(dc, &r, GetSysColorBrush(COLOR_BTNSHADOW));
    InflateRect(r, -1, -1);
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
  } else {
    DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | FlagIf(Pushed(), DFCS_PUSHED));
  }
  // Starts again from the full client area, because r may have been shrunk by the frames.
  TRect text = ClientRect();
  if (Pushed()) OffsetRect(text, 1, 1);
  DrawControlText(dc, Font(), Caption(), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE, Enabled());
  if (Focused()) {
    TRect focus = ClientRect();
    InflateRect(focus, -4, -4);
    DrawFocusRect(dc, &focus);
  }
}
