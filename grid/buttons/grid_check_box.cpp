// The grid's check box: its settings, mouse, keys and painting.
#include "grid/buttons/grid_check_box.h"

#include "controls/xp_style_parts.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/draw_text.h"
#include "platform/graphics/frame_controls.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/ui/components/accelerators.h"
#include "platform/ui/components/control_messages.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/message_queue.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_messages.h"
#include "rendering/styles/office_theme.h"

namespace {

constexpr WPARAM kPrintClient = 4;
// Both strips must cover the box, which starts at most 15 pixels from the control's edge (see
// BoxRect): 20 pixels are repainted when the state changes, 16 when only the hover or pressed look
// does.
constexpr int32_t kStateStripWidth = 20;
constexpr int32_t kBoxAreaWidth = 16;

// The themed check box part's state: 1 to 4 unchecked (normal, hot, down,
// disabled), 5 to 8 checked, 9 to 12 grayed.
int32_t ThemedBoxState(TCheckBoxState State, bool Enabled, bool Down, bool Hot) {
  // Each state owns four consecutive numbers, and the tests below rank disabled over pressed over
  // hot. A checked, enabled box that is both pressed and hot gives 5 + 2 = 7.
  const int32_t base = State == cbChecked ? 5 : State == cbGrayed ? 9 : 1;
  if (!Enabled) return base + 3;
  if (Down) return base + 2;
  if (Hot) return base + 1;
  return base;
}

}  // namespace

TDazCheckBox::TDazCheckBox(TComponent* AOwner) : TCustomControl(AOwner), FCaption(ClassName()) {
  FWidth = 98;
  FHeight = 20;
  // The control raises its clicks itself.
  FControlStyle.Exclude(csClickEvents);
  SetTabStop(true);
  FIsWinXP = IsWindowsXPOrLater();
}

TDazCheckBox::~TDazCheckBox() = default;

// The caption lives twice, in FCaption and in the window's text. Before a handle exists only the
// field is set, and Paint brings the window text into line later.
void TDazCheckBox::SetCaption(const String& value) {
  if (HandleAllocated()) SetWindowText(Handle(), value);
  FCaption = value;
  Invalidate();
}

// Repaints the whole control even when SetState finds nothing to change. It cannot produce
// cbGrayed; that state is reached through SetState alone.
void TDazCheckBox::SetChecked(bool value) {
  SetState(value ? cbChecked : cbUnchecked);
  Invalidate();
}

// Raises no click: the input handlers call Click themselves after toggling, so a change made by
// code stays silent.
void TDazCheckBox::SetState(TCheckBoxState value) {
  if (FState == value) return;
  FState = value;
  InvalidateBox(kStateStripWidth, true);
}

void TDazCheckBox::InvalidateBox(int32_t Width, bool Erase) {
  if (!HandleAllocated()) return;
  // The strip runs the full height on the box's side, so it holds the box at any vertical
  // alignment. With a client width of 98, right alignment and Width 20 it spans x 78 to 98.
  const TRect strip = FAlignment == taRightJustify ? TRect{ClientWidth() - Width, 0, ClientWidth(), ClientHeight()}
                                                   : TRect{0, 0, Width, ClientHeight()};
  InvalidateRect(Handle(), &strip, Erase ? TRUE : FALSE);
}

// A grayed box counts as not checked, so it turns checked. ReadOnly stops only the change of
// state: the callers still go on to Click.
void TDazCheckBox::Toggle() {
  if (!FReadOnly) SetChecked(!Checked());
}

void TDazCheckBox::SetAlignment(TLeftRight value) {
  if (FAlignment == value) return;
  FAlignment = value;
  Invalidate();
}

void TDazCheckBox::SetButtonVertAlign(TTextLayout value) {
  if (FButtonVertAlign == value) return;
  FButtonVertAlign = value;
  Invalidate();
}

void TDazCheckBox::SetEllipsis(bool value) {
  if (FEllipsis == value) return;
  FEllipsis = value;
  Invalidate();
}

void TDazCheckBox::SetTransparent(bool value) {
  if (FTransparent != value) {
    FTransparent = value;
    // Only the flag is cleared; the old bitmap stays allocated until Paint replaces it.
    FBackgroundValid = false;
  }
  Invalidate();
}

void TDazCheckBox::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  if (!FTransparent) return;
  // The kept background is a picture of the parent at one position and size, so a move makes it as
  // stale as a resize does.
  FBackgroundValid = false;
  Invalidate();
}

// ---- mouse and keys -----------------------------------------------------------

void TDazCheckBox::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TCustomControl::MouseDown(Button, Shift, X, Y);
  if (Button != mbLeft) return;
  FMouseDown = true;
  // Focus has to be taken on the press, because MouseUp toggles only a focused control.
  if (!Focused() && CanFocus()) SetFocus();
  // Capture brings moves and the release here even when the pointer has left the control, which
  // lets the user drag off to cancel.
  SetMouseCapture(true);
  FDown = true;
  if (FIsWinXP) InvalidateBox(kBoxAreaWidth, false);
}

void TDazCheckBox::MouseMove(TShiftState Shift, int32_t X, int32_t Y) {
  TCustomControl::MouseMove(Shift, X, Y);
  // While captured, FDown follows the pointer in and out. The far edges count as inside, here and
  // in MouseUp: in a control 98 wide, X = 98 still does.
  if (MouseCapture()) FDown = X >= 0 && X <= Width() && Y >= 0 && Y <= Height();
}

void TDazCheckBox::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TCustomControl::MouseUp(Button, Shift, X, Y);
  if (Button != mbLeft) return;
  // Capture and FDown are dropped before Click, so a click handler already finds the control
  // released.
  SetMouseCapture(false);
  FDown = false;
  const bool inside = X >= 0 && X <= Width() && Y >= 0 && Y <= Height();
  // FMouseDown makes sure the press began here; a button released over the control after a press
  // elsewhere toggles nothing.
  if (inside && Focused() && FMouseDown) {
    FClicksDisabled = true;
    Toggle();
    FClicksDisabled = false;
    // A click handler may destroy this control. The token is taken before Click, and once it has
    // expired no member may be touched, hence the early return.
    const std::weak_ptr<const bool> life = LifeToken();
    Click();
    if (life.expired()) return;
  }
  FMouseDown = false;
  if (FIsWinXP) InvalidateBox(kBoxAreaWidth, true);
}

void TDazCheckBox::KeyDown(WORD& Key, TShiftState Shift) {
  if (Key == VK_RETURN && FReturnIsTab && HandleAllocated()) {
    // Key is rewritten before the inherited handler runs, so that one sees Tab, not Return. The
    // posted Tab press arrives as a message of its own after this one is done.
    Key = VK_TAB;
    PostMessage(Handle(), WM_KEYDOWN, VK_TAB, 0);
  }
  // Space only presses here; the toggle waits for KeyUp, so auto-repeat while the key is held does
  // not flip the box again and again.
  if (Key == VK_SPACE) FDown = true;
  TCustomControl::KeyDown(Key, Shift);
}

void TDazCheckBox::KeyUp(WORD& Key, TShiftState Shift) {
  TCustomControl::KeyUp(Key, Shift);
  // Key is tested after the inherited call, so whatever that call leaves in it decides. Click
  // comes last because its handler may destroy the control.
  if (Key != VK_SPACE) return;
  FDown = false;
  Toggle();
  Click();
}

void TDazCheckBox::DoEnter() {
  TCustomControl::DoEnter();
  // Paint draws the focus rectangle from this flag, which DoExit clears again.
  FFocused = true;
  Invalidate();
}

void TDazCheckBox::DoExit() {
  TCustomControl::DoExit();
  FFocused = false;
  Invalidate();
}

void TDazCheckBox::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case CM_DIALOGCHAR:
      // A control that cannot take the focus leaves the character to the inherited dispatch, with
      // Result untouched.
      if (IsAccel(TWMKey(Message).CharCode(), FCaption) && CanFocus()) {
        Toggle();
        if (TabStop()) SetFocus();
        // The accelerator clicks as the mouse and Space do, so that a click
        // handler hears of every change the user makes.
        Click();
        Message.Result = 1;
        return;
      }
      break;
    case CM_MOUSEENTER:
      TCustomControl::Dispatch(Message);
      FHot = true;
      InvalidateBox(kBoxAreaWidth, false);
      return;
    case CM_MOUSELEAVE:
      TCustomControl::Dispatch(Message);
      FHot = false;
      InvalidateBox(kBoxAreaWidth, false);
      return;
    case CM_ENABLEDCHANGED:
      TCustomControl::Dispatch(Message);
      Invalidate();
      return;
    case WM_ERASEBKGND:
      if (FTransparent) {
        // Paint lays down the parent's background itself, so erasing first would only flicker. The
        // result 1 tells Windows that the erasing is done.
        Message.Result = 1;
        return;
      }
      break;
    default: break;
  }
  TCustomControl::Dispatch(Message);
}

// ---- painting -------------------------------------------------------------------

void TDazCheckBox::PaintParentBackground(HDC dc) {
  if (!FParent || !FParent->HandleAllocated()) return;
  const int32_t saved = SaveDC(dc);
  // The parent's client area, in this control's coordinates.
  const TRect parentArea = FParent->ClientRect();
  // The clip is set before the origin moves, so it is given in this control's coordinates: at Left
  // 10 in a parent 200 wide it runs from -10 to 190.
  IntersectClipRect(dc, parentArea.Left - Left(), parentArea.Top - Top(), parentArea.Right - Left(),
                    parentArea.Bottom - Top());
  // Shifts the origin so that the parent, drawing in its own coordinates, puts the part behind
  // this control at 0, 0.
  OffsetViewportOrgEx(dc, -Left(), -Top(), nullptr);
  SendMessage(FParent->Handle(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  SendMessage(FParent->Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), kPrintClient);
  // Undoes both the clip and the shift; Paint goes on to draw the box and text on the same device
  // context.
  RestoreDC(dc, saved);
}

// At client height 20 a centred box starts at y = 20 / 2 - 6 = 4, a bottom one at 6 when themed
// and 3 when classic. Right-aligned at width 98, the themed box spans x 83 to 97, the classic one
// 85 to 98.
TRect TDazCheckBox::BoxRect(bool Themed) {
  const int32_t size = Themed ? 14 : 13;
  const int32_t x = FAlignment == taRightJustify ? ClientWidth() - (Themed ? 15 : 13) : 0;
  int32_t y = 4;
  if (FButtonVertAlign == tlCenter) y = ClientHeight() / 2 - 6;
  if (FButtonVertAlign == tlBottom) y = ClientHeight() - (Themed ? 14 : 17);
  return {x, y, x + size, y + size};
}

void TDazCheckBox::Paint() {
  TCanvas* canvas = Canvas();
  HDC dc = canvas->Handle();
  if (FTransparent) {
    if (!FTransparentChaching) {
      PaintParentBackground(dc);
    } else {
      // The parent is painted into the bitmap only on the first paint or after SetTransparent or
      // SetBounds has cleared the flag; other paints reuse the picture.
      if (!FBackgroundValid || !FBackground) {
        FBackground = std::make_unique<TBitmap>();
        FBackground->SetSize(Width(), Height());
        PaintParentBackground(FBackground->Canvas()->Handle());
        FBackgroundValid = true;
      }
      canvas->Draw(0, 0, FBackground.get());
    }
  } else {
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(ClientRect());
  }
  if (HandleAllocated() && Text() != FCaption) SetWindowText(Handle(), FCaption);

  const bool themed = FIsWinXP && XPStyleActive() && IsComCtlVersion6();
  TRect box = BoxRect(themed);
  if (themed) {
    DrawXPStylePart(Handle(), dc, u"button", 3, ThemedBoxState(FState, Enabled(), FDown, FHot), box);
  } else {
    uint32_t state = DFCS_BUTTONCHECK;
    // The classic frame shows disabled and grayed alike as inactive, and it ignores FDown and
    // FHot.
    if (FState == cbGrayed || !Enabled()) state |= DFCS_INACTIVE;
    if (FState == cbChecked) state |= DFCS_CHECKED;
    DrawFrameControl(dc, &box, DFC_BUTTON, state);
  }

  TRect text = ClientRect();
  if (FAlignment == taRightJustify) {
    text.Left = 0;
    text.Right -= 9;
  } else {
    // Together with the 6 added below, left-aligned text starts at x = 15, just clear of a box 13
    // or 14 pixels wide.
    text.Left += 9;
  }
  text.Top += 4;
  text.Left += 6;
  canvas->SetFont(Font());
  canvas->Brush()->SetStyle(bsClear);
  // Prefix handling stays on, so an ampersand in the caption underlines the accelerator letter
  // that Dispatch answers to.
  const uint32_t format = DT_LEFT | DT_TOP | DT_SINGLELINE | (FEllipsis ? static_cast<uint32_t>(DT_END_ELLIPSIS) : 0u);
  if (!Enabled()) {
    // Disabled text looks engraved: a white copy one pixel down and right, then the gray text over
    // it. The white must be drawn first.
    TRect light = text;
    OffsetRect(light, 1, 1);
    canvas->Font()->SetColor(clWhite);
    DrawText(dc, FCaption, &light, format);
    canvas->Font()->SetColor(clGray);
  }
  DrawText(dc, FCaption, &text, format);

  if (FFocused) {
    const TSize extent = canvas->TextExtent(FCaption);
    canvas->Brush()->SetStyle(bsSolid);
    canvas->DrawFocusRect({text.Left - 2, text.Top, text.Left + extent.cx + 1, text.Top + extent.cy + 1});
  }
}
