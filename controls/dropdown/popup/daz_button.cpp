/*
 * Paints a popup button from state flags that mouse, focus and key messages maintain, and turns a
 * click into a modal result and, where asked, a closed popup. Messages enter through Dispatch,
 * which counts nesting and hands them to HandleMessage. The hot state starts in MouseEntered and
 * ends in MouseLeft or in a polling timer, while a held press is followed by the mouse methods;
 * PaintFace picks the colours from these flags. Click may run a handler that frees the button, so
 * code that goes on after it must check the life token before touching a member.
 */
#include "controls/dropdown/popup/daz_button.h"

#include "controls/dropdown/appearance/gradient_drawing.h"
#include "controls/dropdown/appearance/image_drawing.h"
#include "controls/dropdown/appearance/text_measuring.h"
#include "controls/dropdown/edit/daz_custom_drop_down.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/ui/components/accelerators.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/keyboard.h"

namespace {

// Results outside this list, mrNone among them, leave the popup open even when a drop-down is
// attached.
bool ClosesThePopup(TModalResult result) {
  switch (result) {
    case mrOk:
    case mrCancel:
    case mrAbort:
    case mrIgnore:
    case mrYes:
    case mrNo:
    case mrAll:
    case mrNoToAll:
    case mrYesToAll: return true;
    default: return false;
  }
}

// Read together with ClosesThePopup: mrYes closes the popup and passes false, mrNo closes it and
// passes true. A result added here has no effect unless it is also in that list.
bool CancelsTheChanges(TModalResult result) {
  return result == mrCancel || result == mrAbort || result == mrIgnore || result == mrNo || result == mrNoToAll;
}

}  // namespace

TDazButton::TDazButton(TComponent* AOwner) : TCustomControl(AOwner) {
  SetBounds(0, 0, 23, 22);
  // Mouse capture keeps move messages coming while a press is dragged off the face, which
  // MouseMove needs to update FDragOver. The click events make the base class call Click, so
  // MouseUp does not.
  SetControlStyle(TControlStyle{csCaptureMouse, csClickEvents, csDoubleClicks});
  SetParentFont(true);
  Font()->SetName(u"Tahoma");
  SetShowHint(false);
  SetDoubleBuffered(true);
  // The button owns the timer, so the captured pointer cannot outlive it. The timer starts
  // disabled and runs once the pointer has entered.
  FUnHotTimer = new TTimer(this);
  FUnHotTimer->SetInterval(1);
  FUnHotTimer->SetEnabled(false);
  FUnHotTimer->OnTimer = [this](TObject*) { UnHotTimerTick(); };
}

TDazButton::~TDazButton() = default;

void TDazButton::SetAppearance(TDazButtonAppearance* value) {
  // No free notification is requested here, unlike for the image list, so the appearance must
  // outlive the button or be replaced before it goes.
  FAppearance = value;
  Invalidate();
}

void TDazButton::SetImages(TCustomImageList* value) {
  if (value == FImages) return;
  if (FImages) RemoveFreeNotification(FImages);
  FImages = value;
  if (FImages) FreeNotification(FImages);
  Invalidate();
}

void TDazButton::SetImageIndex(int32_t value) {
  FImageIndex = value;
  Invalidate();
}

void TDazButton::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomControl::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FImages) FImages = nullptr;
}

void TDazButton::SizeToContent() {
  if (!FAppearance) return;
  // Measured off screen: the popup may have no size, and so no surface, yet.
  TBitmap measure(1, 1);
  measure.Canvas()->SetFont(FAppearance->Font());
  TSize size = GetTextSize(measure.Canvas(), Caption());
  if (FImages && FImageIndex >= 0) {
    // The larger of caption and image counts in each direction, not their sum: a 40 by 13 caption
    // with a 16 by 16 image gives a button of 48 by 20.
    size.cx = std::max(size.cx, FImages->Width());
    size.cy = std::max(size.cy, FImages->Height());
  }
  SetBounds(Left(), Top(), size.cx + 8, size.cy + 4);
}

void TDazButton::Paint() {
  // The strip's look shows through around the face.
  HDC dc = Canvas()->Handle();
  // The saved state confines the clip to the background painting; the face is then drawn with the
  // device context as it was before.
  const int32_t saved = SaveDC(dc);
  IntersectClipRect(dc, 0, 0, Width(), Height());
  PaintParentBackground(dc);
  RestoreDC(dc, saved);
  PaintFace();
}

void TDazButton::PaintFace() {
  if (!FAppearance) return;
  // The tests run in order of precedence: disabled beats pressed, and pressed beats hot. A press
  // dragged off the face loses the pressed look because FDragOver turns false. Pressed and hot use
  // one colour for both ends of the gradient, which gives a flat face.
  TColor color = FAppearance->Color(), colorTo = FAppearance->ColorTo(), border = FAppearance->BorderColor();
  if (!Enabled()) {
    color = FAppearance->ColorDisabled(), colorTo = FAppearance->ColorDisabledTo();
    border = FAppearance->BorderColorDisabled();
  } else if (FMouseDownInControl && FDragOver) {
    color = colorTo = FAppearance->ColorDown(), border = FAppearance->BorderColorDown();
  } else if (FMouseInControl || Focused()) {
    color = colorTo = FAppearance->ColorHot(), border = FAppearance->BorderColorHot();
  }
  TCanvas* canvas = Canvas();
  const TRect r = ClientRect();
  DrawGradientRect(canvas, r, color, colorTo, border, 1, FAppearance->Gradient() != dropdown::gdHorizontal);
  canvas->Brush()->SetStyle(bsClear);
  canvas->SetFont(FAppearance->Font());
  DrawImageAndText(canvas, r, Caption(), FImages, FImageIndex);
}

void TDazButton::Click() {
  // The form receives the result before the popup closes, and OnClick comes last. Nothing may use
  // the button after the base call, since the handler may have freed it.
  if (TCustomForm* form = GetParentForm(this)) form->SetModalResult(FModalResult);
  if (FDazDropDown && ClosesThePopup(FModalResult)) FDazDropDown->CloseDropDownForm(CancelsTheChanges(FModalResult));
  // A click by Enter or Space reports like a mouse click.
  TCustomControl::Click();
}

void TDazButton::RepaintWhenEnabled() {
  if (Enabled()) Repaint();
}

void TDazButton::MouseEntered() {
  FMouseInControl = true;
  RepaintWhenEnabled();
  FUnHotTimer->SetEnabled(true);
}

void TDazButton::MouseLeft() {
  FUnHotTimer->SetEnabled(false);
  FMouseInControl = false;
  RepaintWhenEnabled();
}

// Polls while the pointer is inside and switches itself off at the first tick that finds it
// outside, so a missed leave message cannot keep the button hot.
void TDazButton::UnHotTimerTick() {
  const TPoint p = ScreenToClient(GetCursorPosition());
  if (PtInRect(ClientRect(), p)) return;
  FUnHotTimer->SetEnabled(false);
  FMouseInControl = false;
  RepaintWhenEnabled();
}

void TDazButton::CheckUnderCursor() {
  // The lookup returns the control actually under the cursor, disabled ones included, so another
  // control covering the button makes it not hot.
  const bool under = FindDragTarget(GetCursorPosition(), true) == this;
  if (under && !FMouseInControl) MouseEntered();
  if (!under && FMouseInControl) MouseLeft();
}

bool TDazButton::PointerInside(int32_t X, int32_t Y) { return X >= 0 && X < Width() && Y >= 0 && Y <= Height(); }

void TDazButton::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  if (Button == mbLeft && Enabled()) {
    FMouseDownInControl = true;
    FDragging = true;
    FDragOver = true;
    Repaint();
  }
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TDazButton::MouseMove(TShiftState Shift, int32_t X, int32_t Y) {
  TCustomControl::MouseMove(Shift, X, Y);
  // During a press only FDragOver changes, with a repaint just when the pointer crosses the edge.
  // Without a press, a move serves as a substitute for an enter message that did not arrive.
  if (FDragging) {
    const bool over = PointerInside(X, Y);
    if (over != FDragOver) {
      FDragOver = over;
      Repaint();
    }
  } else if (!FMouseInControl) {
    CheckUnderCursor();
  }
}

void TDazButton::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TCustomControl::MouseUp(Button, Shift, X, Y);
  if (Button != mbLeft) return;
  FMouseDownInControl = false;
  Repaint();
  if (FDragging) {
    FDragging = false;
    FDragOver = false;
    // Clearing the flag makes CheckUnderCursor go through MouseEntered again if the pointer is
    // still here. If it is not, a timer still running stops itself at its next tick.
    FMouseInControl = false;
    Repaint();
  }
  CheckUnderCursor();
}

void TDazButton::Dispatch(TMessage& Message) {
  // A click's handler may free the popup and this button with it: the depth
  // is then left as it is.
  const std::weak_ptr<const bool> life = LifeToken();
  // A counter rather than a flag, because handling one message can dispatch another to the same
  // button: the depth goes from 1 to 2 and back, and HandlingMessage stays true until the outer
  // one is done.
  ++FMessageDepth;
  HandleMessage(Message);
  if (!life.expired()) --FMessageDepth;
}

void TDazButton::HandleMessage(TMessage& Message) {
  const std::weak_ptr<const bool> life = LifeToken();
  switch (Message.Msg) {
    case WM_KEYDOWN:
      if (Message.WParam == VK_RETURN || Message.WParam == VK_SPACE) {
        // The pressed look is painted at once with Repaint, because Click may run for long or
        // close the popup before a queued paint would come.
        FMouseDownInControl = FDragOver = true;
        Repaint();
        Click();
        // The button may be gone here, so neither its flags nor the base class may be touched.
        if (life.expired()) return;
        FMouseDownInControl = FDragOver = false;
        Invalidate();
      }
      TCustomControl::Dispatch(Message);
      return;
    case CM_DIALOGCHAR:
      if (Enabled() && IsAccel(static_cast<WORD>(Message.WParam), Caption())) {
        Click();
        // Only the caller's message is written after the click, never a member, so this needs no
        // life check. The result of 1 reports the accelerator as handled.
        Message.Result = 1;
        return;
      }
      TCustomControl::Dispatch(Message);
      return;
    case CM_ENABLEDCHANGED:
    case CM_FOCUSCHANGED:
      TCustomControl::Dispatch(Message);
      // Focus selects the hot colours and Enabled the disabled ones, so both changes need a new
      // paint.
      Invalidate();
      return;
    case CM_MOUSEENTER:
      TCustomControl::Dispatch(Message);
      MouseEntered();
      return;
    case CM_MOUSELEAVE:
      TCustomControl::Dispatch(Message);
      MouseLeft();
      return;
    default: TCustomControl::Dispatch(Message);
  }
}
