/*
 * Keeps the state behind the picker's look and decides when it is drawn again, while the drawing
 * itself reads that state later. Setters repaint the whole window after a real change; focus and
 * mouse handlers redraw the frame at once and invalidate where the button may look different. For
 * paint and mouse messages, Dispatch lets the base picker act first and then adds its own part,
 * since the base painting would otherwise cover it. WndProc adds the frame once more after a
 * non-client paint.
 */
#include "controls/datepicker/metro_picker.h"

#include "platform/rtl/streaming/property_table.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/window_styles.h"
#include "rendering/styles/office_theme.h"

// The common controls version, the Windows version and the button width are read once here and
// kept for the picker's life. A scroll bar 17 pixels wide gives a button width of 19.
TMetroDateTimePicker::TMetroDateTimePicker(TComponent* AOwner, const TPickerLookRules& rules, TColor borderColor,
                                           bool ctl3D)
    : TDateTimePicker(AOwner),
      FRules(rules),
      FBorderColor(borderColor),
      FIsThemed(IsComCtlVersion6()),
      FButtonWidth(GetSystemMetrics(SM_CXVSCROLL) + 2),
      FIsWinXP(IsWindowsXPOrLater()) {
  SetDoubleBuffered(true);
  SetCtl3D(ctl3D);
}

TMetroDateTimePicker::~TMetroDateTimePicker() = default;

void TMetroDateTimePicker::SetMetroStyle(bool value) {
  // Setting the same value again costs no repaint; the two border setters below do likewise.
  if (FMetroStyle == value) return;
  FMetroStyle = value;
  RepaintWhole();
}

void TMetroDateTimePicker::SetBorderColor(TColor value) {
  if (FBorderColor == value) return;
  FBorderColor = value;
  RepaintWhole();
}

void TMetroDateTimePicker::SetBorderStyle(TBorderStyle value) {
  if (FBorderStyle == value) return;
  FBorderStyle = value;
  RepaintWhole();
}

// Before the window exists there is nothing to repaint, and the first paint will read the new
// settings. The call just marks the areas as dirty, so several setters in a row can end in one
// paint.
void TMetroDateTimePicker::RepaintWhole() {
  // The thin border lies in the non-client area, which a client repaint leaves as it was.
  if (HandleAllocated()) RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
}

void TMetroDateTimePicker::CreateParams(TCreateParams& Params) {
  // The base fills in the styles first; the changes below would be overwritten if they came before
  // it. They take effect when a window is created, which is why a Ctl3D change recreates it.
  TDateTimePicker::CreateParams(Params);
  if (!Ctl3D()) {
    Params.ExStyle &= ~DWORD(WS_EX_CLIENTEDGE);
    Params.Style |= WS_BORDER;
  }
}

// Focus and mouse.

void TMetroDateTimePicker::DoEnter() {
  TDateTimePicker::DoEnter();
  // Gaining or losing the focus can change Hot(), which the classic button area depends on. At
  // design time Hot() follows Enabled alone, so no redraw is needed.
  if (!Designing()) DrawBorders();
}

void TMetroDateTimePicker::DoExit() {
  TDateTimePicker::DoExit();
  if (!Designing()) DrawBorders();
}

void TMetroDateTimePicker::HandleMouseEnter() {
  if (Designing() && !FRules.TracksMouseAtDesignTime) return;
  // The flag makes repeated enter messages redraw the frame just once. A disabled picker never
  // becomes hot through the mouse.
  if (!FMouseInControl && Enabled()) {
    FMouseInControl = true;
    DrawBorders();
  }
  // Stands outside the condition, so the client area is repainted even when the flag did not
  // change.
  if (FIsWinXP) Invalidate();
}

void TMetroDateTimePicker::HandleMouseLeave() {
  if (Designing() && !FRules.TracksMouseAtDesignTime) return;
  if (FMouseInControl && Enabled()) {
    FMouseInControl = false;
    DrawBorders();
  }
  // No mouse move arrives once the pointer is outside, so MouseMove could not clear this and the
  // button would keep its hover colours.
  FButtonHover = false;
  if (FIsWinXP) Invalidate();
}

void TMetroDateTimePicker::MouseMove(TShiftState Shift, int32_t X, int32_t Y) {
  TDateTimePicker::MouseMove(Shift, X, Y);
  // The button is taken as the full-height right edge; Y plays no part. With a width of 200 and a
  // button width of 19, X from 182 to 199 counts as over it.
  bool over = Width() - FButtonWidth < X && X < Width();
  // Repaints just when the pointer crosses the button's edge, not on every move.
  if (over == FButtonHover) return;
  FButtonHover = over;
  Invalidate();
}

// Messages.

void TMetroDateTimePicker::FramesAfterNcPaint() {
  if (!Enabled() && ThemeActive()) DrawBorders();
  if (FBorderColor != clNone) DrawBorders();
}

void TMetroDateTimePicker::HandleNcPaintMessage(TMessage& Message) {
  // Calls the base version by name: the picker's own Dispatch sends this message here, so a
  // virtual call would recurse without end.
  TDateTimePicker::Dispatch(Message);
  if (HandleAllocated()) {
    // A window DC is needed because the thin border lies outside the client area.
    HDC dc = GetWindowDC(Handle());
    DrawThinBorder(dc);
    ReleaseDC(Handle(), dc);
  }
  FramesAfterNcPaint();
  Message.Result = 0;
}

void TMetroDateTimePicker::HandleWindowMessage(TMessage& Message) {
  // The base procedure goes first so that the frame ends up on top of whatever it paints.
  TDateTimePicker::WndProc(Message);
  if (Message.Msg == WM_NCPAINT) FramesAfterNcPaint();
}

void TMetroDateTimePicker::WndProc(TMessage& Message) { HandleWindowMessage(Message); }

void TMetroDateTimePicker::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_PAINT:
      TDateTimePicker::Dispatch(Message);
      PaintOwnParts();
      return;
    case WM_NCPAINT: HandleNcPaintMessage(Message); return;
    case CM_CTL3DCHANGED:
      // The edge is a window style.
      RecreateWnd();
      TDateTimePicker::Dispatch(Message);
      return;
    case CM_MOUSEENTER:
      TDateTimePicker::Dispatch(Message);
      HandleMouseEnter();
      return;
    case CM_MOUSELEAVE:
      TDateTimePicker::Dispatch(Message);
      HandleMouseLeave();
      return;
    default: TDateTimePicker::Dispatch(Message);
  }
}

const TPropertyTable& TMetroDateTimePicker::PublishedProperties() const {
  using P = TPropertyOf<TMetroDateTimePicker>;
  static constexpr const char16_t* kKindNames[] = {u"dtkDate", u"dtkTime"};
  // Builds the storage rule for a limit from its getter: a limit of 0 is left out of the stream,
  // any other value is written.
  auto limitStored = [](TDateTime (TDateTimePicker::*limit)() const) {
    return TPropOptions<TMetroDateTimePicker>{.Stored = [limit](TMetroDateTimePicker& p) { return (p.*limit)() != 0; }};
  };
  static const TPropOptions<TMetroDateTimePicker> kAlwaysStored{.Stored = [](TMetroDateTimePicker&) { return true; }};
  // Built on the first call and shared by all pickers of this class, so nothing in it may depend
  // on one instance.
  static const TPropertyTable table(
      TDateTimePicker::PublishedProperties(),
      {P::Enumeration(u"Kind", &TDateTimePicker::Kind, &TDateTimePicker::SetKind, kKindNames, {.Default = dtkDate}),
       P::Boolean(u"ShowCheckbox", &TDateTimePicker::ShowCheckbox, &TDateTimePicker::SetShowCheckbox,
                  {.Default = false}),
       P::Boolean(u"Checked", &TDateTimePicker::Checked, &TDateTimePicker::SetChecked, {.Default = true}),
       P::Float(u"MinDate", &TDateTimePicker::MinDate, &TDateTimePicker::SetMinDate,
                limitStored(&TDateTimePicker::MinDate)),
       P::Float(u"MaxDate", &TDateTimePicker::MaxDate, &TDateTimePicker::SetMaxDate,
                limitStored(&TDateTimePicker::MaxDate)),
       P::Text(u"Format", &TDateTimePicker::Format, &TDateTimePicker::SetFormat),
       // A new picker starts at the moment it is made, so its date and time
       // are written even at 0 (midnight is a time of its own).
       P::Float(u"Date", &TDateTimePicker::Date, &TDateTimePicker::SetDate, kAlwaysStored),
       P::Float(u"Time", &TDateTimePicker::Time, &TDateTimePicker::SetTime, kAlwaysStored)});
  return table;
}
