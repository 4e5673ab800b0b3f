/*
 * Gives a control its place, look and mouse behaviour, with its parent supplying the window it is
 * drawn in. Messages go through WindowProc, WndProc and Dispatch and end in event methods or
 * DefaultHandler. Many setters store a value and then Perform a CM_ message, so that descendants
 * can react. Size and position change in SetBounds, which applies the limits, repaints and asks
 * the parent to align. Two file-wide pointers remember the control under the mouse and a
 * windowless control with the capture; ForgetControl must clear them before a control dies.
 */
#include "platform/ui/components/control.h"

#include <algorithm>
#include <cstdlib>

#include "platform/graphics/draw_text.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/scope_exit.h"
#include "platform/rtl/thread_locale.h"
#include "platform/ui/components/application.h"
#include "platform/ui/components/control_properties.h"
#include "platform/ui/components/form.h"
#include "platform/ui/components/popup_menu.h"
#include "platform/ui/components/win_control.h"
#include "platform/ui/dragdrop/control_drag.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/painting.h"

namespace {

// Set only for a control without a window; the system itself then knows just the parent's window.
TControl* gCaptureControl = nullptr;
TControl* gMouseControl = nullptr;

// CM_CANCELMODE to the active control of Sender's form, as a press elsewhere ends its modes.
void SendCancelMode(TControl* Sender) {
  TCustomForm* form = GetParentForm(Sender);
  if (form) form->SendCancelMode(Sender);
}

}  // namespace

void TSizeConstraints::Assign(TPersistent* source) {
  if (auto* other = dynamic_cast<TSizeConstraints*>(source)) {
    FMinWidth = other->FMinWidth, FMinHeight = other->FMinHeight;
    FMaxWidth = other->FMaxWidth, FMaxHeight = other->FMaxHeight;
    // Called once after all four limits are in place, so the owner never resizes to a half-copied
    // set.
    Change();
    return;
  }
  TPersistent::Assign(source);
}

// A limit of 0 means none. The minimum is applied last and wins a conflict: width 100 with maximum
// 50 and minimum 80 becomes 50, then 80.
void TSizeConstraints::Apply(int32_t& width, int32_t& height) const {
  if (FMaxWidth > 0 && width > FMaxWidth) width = FMaxWidth;
  if (FMinWidth > 0 && width < FMinWidth) width = FMinWidth;
  if (FMaxHeight > 0 && height > FMaxHeight) height = FMaxHeight;
  if (FMinHeight > 0 && height < FMinHeight) height = FMinHeight;
}

void TSizeConstraints::SetLimit(int32_t& limit, int32_t value) {
  if (limit == value) return;
  limit = value;
  Change();
}

void TSizeConstraints::Change() {
  if (OnChange) OnChange(this);
}

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), FFont(std::make_unique<TFont>()) {
  // Perform goes through this function object, so a replacement sees each performed message before
  // WndProc does and decides whether to pass it on.
  WindowProc = [this](TMessage& m) { WndProc(m); };
  // Changing the font in any way stops the control following its parent's font;
  // CMParentFontChanged has to set the flag again after its own change.
  FFont->OnChange = [this](TObject*) {
    FParentFont = false;
    Perform(CM_FONTCHANGED, 0, 0);
  };
  FConstraints.OnChange = [this](TObject*) { ApplyConstraints(); };
}

TControl::~TControl() {
  // Comes first, so that nothing run while leaving the parent finds this control through the
  // shared pointers.
  ForgetControl(this);
  if (FParent) SetParent(nullptr);
}

LRESULT TControl::Perform(UINT Msg, WPARAM WParam, LPARAM LParam) {
  TMessage m = MakeMessage(Msg, WParam, LParam);
  if (WindowProc) WindowProc(m);
  return m.Result;
}

void TControl::WndProc(TMessage& Message) {
  if (Message.Msg >= WM_MOUSEFIRST && Message.Msg <= WM_MOUSELAST && Message.Msg != WM_MOUSEWHEEL &&
      Message.Msg != WM_MOUSEHWHEEL) {
    // A control without csDoubleClicks gets a second press instead. In the system's numbering each
    // double click lies 2 above its press, so one subtraction serves all three buttons: 0x206
    // becomes 0x204 for the right one.
    if (!FControlStyle.Contains(csDoubleClicks) &&
        (Message.Msg == WM_LBUTTONDBLCLK || Message.Msg == WM_RBUTTONDBLCLK || Message.Msg == WM_MBUTTONDBLCLK))
      Message.Msg -= WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
    if (Message.Msg == WM_MOUSEMOVE) Application()->HintMouseMessage(this, Message);
    if (Message.Msg == WM_LBUTTONDOWN || Message.Msg == WM_LBUTTONDBLCLK) FControlState.Include(csLButtonDown);
    if (Message.Msg == WM_LBUTTONUP) FControlState.Exclude(csLButtonDown);
  }
  Dispatch(Message);
}

void TControl::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_MOUSEMOVE: case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_RBUTTONDBLCLK: case WM_MBUTTONDOWN:
    case WM_MBUTTONUP: case WM_MBUTTONDBLCLK:
      HandleMouseMessage(Message);
      return;
    case WM_CONTEXTMENU: WMContextMenu(Message); return;
    case CM_MOUSEWHEEL: CMMouseWheel(Message); return;
    case CM_ENABLEDCHANGED: case CM_COLORCHANGED: case CM_FONTCHANGED: Invalidate(); return;
    case CM_PARENTFONTCHANGED: CMParentFontChanged(Message); return;
    // Uses InvalidateControl, because Invalidate does nothing for a hidden control and the place
    // it has just left must be repainted.
    case CM_VISIBLECHANGED: InvalidateControl(); return;
    case CM_PARENTCOLORCHANGED: CMParentColorChanged(Message); return;
    case CM_PARENTSHOWHINTCHANGED: CMParentShowHintChanged(Message); return;
    case CM_BIDIMODECHANGED: Invalidate(); return;
    case CM_PARENTBIDIMODECHANGED: CMParentBiDiModeChanged(Message); return;
    case CM_MOUSEENTER: CMMouseEnterLeave(Message, true); return;
    case CM_MOUSELEAVE: CMMouseEnterLeave(Message, false); return;
    // The whole rectangle counts as part of the control unless a descendant answers otherwise.
    case CM_HITTEST: Message.Result = HTCLIENT; return;
    default: DefaultHandler(Message);
  }
}

void TControl::DefaultHandler(TMessage& Message) {
  switch (Message.Msg) {
    case WM_SETTEXT:
      // LParam points to a String here, not to a character buffer; null empties the text.
      FText = Message.LParam ? *reinterpret_cast<const String*>(Message.LParam) : String();
      Message.Result = TRUE;
      return;
    case WM_GETTEXT:
      if (Message.LParam) *reinterpret_cast<String*>(Message.LParam) = FText;
      Message.Result = static_cast<LRESULT>(FText.size());
      return;
    case WM_GETTEXTLENGTH:
      Message.Result = static_cast<LRESULT>(FText.size());
      return;
    default:
      return;
  }
}

void TControl::SetParent(TWinControl* AParent) {
  if (FParent == AParent) return;
  if (AParent == this) throw EInvalidOperation(Messages::SControlParentSetToSelf);
  if (FParent) FParent->RemoveControl(this);
  if (AParent) {
    AParent->InsertControl(this);
    // The rules recorded so far refer to the old parent's size.
    UpdateAnchorRules();
  }
}

void TControl::GetSizeLimits(TSizeConstraints& Limits) {
  int32_t minWidth = FConstraints.MinWidth(), minHeight = FConstraints.MinHeight();
  int32_t maxWidth = FConstraints.MaxWidth(), maxHeight = FConstraints.MaxHeight();
  // The handler works on copies, so it can change the limits of this one resize while FConstraints
  // stays as set.
  ConstrainedResize(minWidth, minHeight, maxWidth, maxHeight);
  Limits.SetMinWidth(minWidth), Limits.SetMinHeight(minHeight);
  Limits.SetMaxWidth(maxWidth), Limits.SetMaxHeight(maxHeight);
}

void TControl::ConstrainedResize(int32_t& MinWidth, int32_t& MinHeight, int32_t& MaxWidth, int32_t& MaxHeight) {
  if (OnConstrainedResize) OnConstrainedResize(this, MinWidth, MinHeight, MaxWidth, MaxHeight);
}

bool TControl::CanAutoSize(int32_t&, int32_t&) { return false; }

void TControl::CheckNewSize(int32_t& NewWidth, int32_t& NewHeight) {
  // The automatic size comes first and the limits after it, so constraints win over AutoSize.
  if (FAutoSize) {
    int32_t w = NewWidth, h = NewHeight;
    if (CanAutoSize(w, h)) NewWidth = w, NewHeight = h;
  }
  TSizeConstraints limits;
  GetSizeLimits(limits);
  limits.Apply(NewWidth, NewHeight);
}

void TControl::SetAutoSize(bool value) {
  if (FAutoSize == value) return;
  FAutoSize = value;
  AdjustSize();
}

void TControl::AdjustSize() {
  // Passing the present bounds makes SetBounds work out the size again; if the result is the same
  // it returns without repainting.
  if (FAutoSize && !ComponentState().Contains(csLoading)) SetBounds(FLeft, FTop, FWidth, FHeight);
}

void TControl::ApplyConstraints() {
  if (!ComponentState().Contains(csLoading)) SetBounds(FLeft, FTop, FWidth, FHeight);
}

void TControl::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  // Corrected before the comparison, so a request that the limits turn back into the present size
  // changes nothing.
  CheckNewSize(AWidth, AHeight);
  if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
  // Marks the old place for painting while the fields still hold it; the second call below marks
  // the new one.
  InvalidateControl();
  FLeft = ALeft, FTop = ATop, FWidth = AWidth, FHeight = AHeight;
  UpdateAnchorRules();
  Invalidate();
  // Everything from here on sees the new bounds. Resize is held back while loading, so OnResize
  // does not run on a half-read control.
  BoundsChanged();
  RequestAlign();
  if (!ComponentState().Contains(csLoading)) Resize();
}

void TControl::SetAlignedBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  // Keeps UpdateAnchorRules from taking a move made by the parent's layout as the new wish of the
  // user. The scope exit clears the flag even if SetBounds throws.
  FAnchorMove = true;
  const TScopeExit moved([this] { FAnchorMove = false; });
  SetBounds(ALeft, ATop, std::max(AWidth, 0), std::max(AHeight, 0));
}

TRect TControl::ClientRect() { return {0, 0, FWidth, FHeight}; }

// Adds the border, the difference between outer and client width: with 120 outside and 116 inside,
// asking for 200 sets 204.
void TControl::SetClientWidth(int32_t value) { SetWidth(FWidth - ClientWidth() + value); }
void TControl::SetClientHeight(int32_t value) { SetHeight(FHeight - ClientHeight() + value); }

TPoint TControl::ParentClientOrigin() { return FParent ? FParent->ClientOrigin() : TPoint{}; }

// Adds up positions through the chain of parents. With the parent's client area at (100, 50) and
// the control at (10, 20), the origin is (110, 70), and ClientToScreen turns (3, 4) into (113,
// 74).
TPoint TControl::ClientOrigin() {
  TPoint p = ParentClientOrigin();
  return {p.x + FLeft, p.y + FTop};
}

TPoint TControl::ClientToScreen(TPoint point) {
  TPoint o = ClientOrigin();
  return {point.x + o.x, point.y + o.y};
}

TPoint TControl::ScreenToClient(TPoint point) {
  TPoint o = ClientOrigin();
  return {point.x - o.x, point.y - o.y};
}

void TControl::SetAlign(TAlign value) {
  if (FAlign == value) return;
  TAlign old = FAlign;
  FAlign = value;
  // Each alignment brings its own anchors, so anchors set earlier are replaced.
  FAnchors = AnchorsOfAlign(value);
  // Going back to alNone asks for no layout pass; the control stays where it is.
  if (old == alNone || value != alNone) RequestAlign();
  UpdateAnchorRules();
}

void TControl::SetAnchors(TAnchors value) {
  if (FAnchors == value) return;
  FAnchors = value;
  UpdateAnchorRules();
}

// Records what the anchors need when the parent later changes size. On each axis that is the size
// if both sides are anchored, the near edge if only the far side is, and otherwise the middle.
// With neither akLeft nor akRight, left 10 and width 40 give 10 + 20 = 30.
void TControl::UpdateAnchorRules() {
  if (FAnchorMove || ComponentState().Contains(csLoading)) return;
  if (FAnchors == TAnchors{akLeft, akTop}) {
    // Left and top anchors need no adjusting, and the cleared size drops an earlier record.
    FOriginalParentSize = {};
    return;
  }
  if (FAnchors.Contains(akRight))
    FAnchorRules.x = FAnchors.Contains(akLeft) ? FWidth : FLeft;
  else
    FAnchorRules.x = FLeft + FWidth / 2;
  if (FAnchors.Contains(akBottom))
    FAnchorRules.y = FAnchors.Contains(akTop) ? FHeight : FTop;
  else
    FAnchorRules.y = FTop + FHeight / 2;
  if (!FParent) return;
  // The parent's client area is measured only if its window exists; asking for it must not be what
  // creates the window. Until then the outer size is used.
  if (FParent->HandleAllocated()) {
    TRect r = FParent->ClientRect();
    FOriginalParentSize = {r.Right, r.Bottom};
  } else {
    FOriginalParentSize = {FParent->Width(), FParent->Height()};
  }
}

void TControl::RequestAlign() {
  if (FParent) FParent->AlignControl(this);
}

void TControl::Resize() {
  if (OnResize) OnResize(this);
}

void TControl::Loaded() {
  TComponent::Loaded();
  // The size may have been read before the limits.
  ApplyConstraints();
  // Does nothing while csLoading is set, so the bounds read during loading have left no rules
  // until now.
  UpdateAnchorRules();
  RequestAlign();
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  // The menu belongs to someone else and may be freed first; the pointer must not outlive it.
  if (Operation == opRemove && AComponent == FPopupMenu) FPopupMenu = nullptr;
}

TComponent* TControl::GetParentComponent() const { return FParent; }

void TControl::SetParentComponent(TComponent* AParent) {
  if (auto* window = dynamic_cast<TWinControl*>(AParent)) SetParent(window);
}

void TControl::SetVisible(bool value) {
  if (FVisible == value) return;
  // Called while FVisible still has the old value.
  VisibleChanging();
  FVisible = value;
  Perform(CM_VISIBLECHANGED, value ? 1 : 0, 0);
  RequestAlign();
}

void TControl::SetEnabled(bool value) {
  if (FEnabled == value) return;
  FEnabled = value;
  Perform(CM_ENABLEDCHANGED, 0, 0);
}

void TControl::SetColor(TColor value) {
  // An explicit colour stops following the parent even when it equals the
  // colour already shown.
  FParentColor = false;
  if (FColor == value) return;
  FColor = value;
  Perform(CM_COLORCHANGED, 0, 0);
}

void TControl::SetParentColor(bool value) {
  if (FParentColor == value) return;
  FParentColor = value;
  // Asks the control itself to fetch the parent's colour. If following was just switched off, the
  // handler returns at once and the present colour stays.
  if (FParent) Perform(CM_PARENTCOLORCHANGED, 0, 0);
}

// A WParam other than 0 means that LParam carries the colour; otherwise it is read from the
// parent.
void TControl::CMParentColorChanged(TMessage& Message) {
  if (!FParentColor) return;
  if (Message.WParam != 0)
    SetColor(static_cast<TColor>(Message.LParam));
  else if (FParent)
    SetColor(FParent->Color());
  // SetColor takes any colour as an explicit choice and clears the flag, so it is set again here.
  FParentColor = true;
}

void TControl::SetParentFont(bool value) {
  if (FParentFont == value) return;
  FParentFont = value;
  if (FParent) Perform(CM_PARENTFONTCHANGED, 0, 0);
}

void TControl::CMParentFontChanged(TMessage& Message) {
  if (!FParentFont) return;
  if (Message.WParam != 0)
    SetFont(reinterpret_cast<TFont*>(Message.LParam));
  else if (FParent)
    SetFont(FParent->Font());
  // The font's OnChange cleared this during the copy; without setting it again the control would
  // follow its parent only once.
  FParentFont = true;
}

void TControl::SetBiDiMode(TBiDiMode value) {
  FParentBiDiMode = false;
  if (FBiDiMode == value) return;
  FBiDiMode = value;
  Perform(CM_BIDIMODECHANGED, 0, 0);
}

void TControl::SetParentBiDiMode(bool value) {
  if (FParentBiDiMode == value) return;
  FParentBiDiMode = value;
  if (FParent) Perform(CM_PARENTBIDIMODECHANGED, 0, 0);
}

void TControl::CMParentBiDiModeChanged(TMessage&) {
  if (!FParentBiDiMode || !FParent) return;
  SetBiDiMode(FParent->BiDiMode());
  // Set again because SetBiDiMode clears it, as SetColor does with its own flag.
  FParentBiDiMode = true;
}

// Only bdRightToLeft mirrors the alignment, while any mode but bdLeftToRight turns the reading
// order. Both also need a Middle East locale, so elsewhere the mode has no effect here.
bool TControl::UseRightToLeftAlignment() const { return FBiDiMode == bdRightToLeft && MiddleEastLocale(); }

bool TControl::UseRightToLeftReading() const { return FBiDiMode != bdLeftToRight && MiddleEastLocale(); }

bool TControl::UseRightToLeftScrollBar() const {
  return (FBiDiMode == bdRightToLeft || FBiDiMode == bdRightToLeftNoAlign) && MiddleEastLocale();
}

uint32_t TControl::DrawTextBiDiModeFlags(uint32_t Flags) const {
  return BiDiTextFlags(Flags, UseRightToLeftAlignment(), UseRightToLeftReading());
}

void TControl::SetCursor(TCursor value) {
  if (FCursor == value) return;
  FCursor = value;
  Perform(CM_CURSORCHANGED, 0, 0);
}

void TControl::SetShowHint(bool value) {
  // Setting the value already held returns before FParentShowHint is cleared, so the control goes
  // on following its parent. SetColor and SetBiDiMode stop following even then.
  if (FShowHint == value) return;
  FShowHint = value;
  FParentShowHint = false;
  Perform(CM_SHOWHINTCHANGED, 0, 0);
}

void TControl::SetParentShowHint(bool value) {
  if (FParentShowHint == value) return;
  FParentShowHint = value;
  if (FParent) Perform(CM_PARENTSHOWHINTCHANGED, 0, 0);
}

void TControl::CMParentShowHintChanged(TMessage&) {
  if (!FParentShowHint || !FParent) return;
  SetShowHint(FParent->ShowHint());
  FParentShowHint = true;
}

void TControl::SetPopupMenu(TPopupMenu* value) {
  if (FPopupMenu == value) return;
  FPopupMenu = value;
  // Makes the menu's end reach Notification, which clears the pointer.
  if (value) value->FreeNotification(this);
}

String TControl::Text() {
  String text;
  // Asked by message and not read from FText, so that a descendant may keep its text elsewhere.
  Perform(WM_GETTEXT, 0, reinterpret_cast<LPARAM>(&text));
  return text;
}

void TControl::SetText(const String& value) {
  // Setting the same text sends neither message, which also stops handlers that write the text
  // back from looping.
  if (Text() == value) return;
  Perform(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(&value));
  Perform(CM_TEXTCHANGED, 0, 0);
}

bool TControl::MouseCapture() { return GetCaptureControl() == this; }

void TControl::SetMouseCapture(bool value) {
  // Switching off does nothing unless this control holds the capture, so it can't take the mouse
  // from another.
  if (MouseCapture() == value) return;
  SetCaptureControl(value ? this : nullptr);
}

void TControl::InvalidateControl() {
  if (!FParent || !FParent->HandleAllocated()) return;
  // The bounds are in the parent's client coordinates, which is what the parent's window expects.
  TRect r = BoundsRect();
  InvalidateRect(FParent->Handle(), &r, TRUE);
}

void TControl::Invalidate() {
  if (FVisible) InvalidateControl();
}

void TControl::Update() {
  if (FParent) FParent->Update();
}

void TControl::Repaint() {
  if (!FVisible || !FParent || !FParent->HandleAllocated()) return;
  Invalidate();
  FParent->Update();
}

void TControl::SetZOrder(bool TopMost) {
  if (!FParent) return;
  auto& list = FParent->FControls;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  // The end of the parent's list is the top of the order, the beginning the bottom.
  if (TopMost) list.push_back(this); else list.insert(list.begin(), this);
  Invalidate();
}

void TControl::DragOver(TObject* Source, int32_t X, int32_t Y, TDragState State, bool& Accept) {
  // A handler finds Accept already true and has to clear it to refuse; without a handler nothing
  // is accepted.
  Accept = static_cast<bool>(OnDragOver);
  if (Accept) OnDragOver(this, Source, X, Y, State, Accept);
}

void TControl::DragDrop(TObject* Source, int32_t X, int32_t Y) {
  if (OnDragDrop) OnDragDrop(this, Source, X, Y);
}

void TControl::HandleMouseMessage(TMessage& Message) {
  switch (Message.Msg) {
    case WM_MOUSEMOVE: WMMouseMove(Message); return;
    case WM_LBUTTONDOWN: WMMouseButton(Message, mbLeft, true, false); return;
    case WM_LBUTTONDBLCLK: WMMouseButton(Message, mbLeft, true, true); return;
    case WM_LBUTTONUP: WMMouseButton(Message, mbLeft, false, false); return;
    case WM_RBUTTONDOWN: WMMouseButton(Message, mbRight, true, false); return;
    case WM_RBUTTONDBLCLK: WMMouseButton(Message, mbRight, true, true); return;
    case WM_RBUTTONUP: WMMouseButton(Message, mbRight, false, false); return;
    case WM_MBUTTONDOWN: WMMouseButton(Message, mbMiddle, true, false); return;
    case WM_MBUTTONDBLCLK: WMMouseButton(Message, mbMiddle, true, true); return;
    case WM_MBUTTONUP: WMMouseButton(Message, mbMiddle, false, false); return;
    default: return;
  }
}

// Turns one button message into capture, click and mouse events. A press followed by a release
// inside the control makes a Click, and MouseUp comes after it. In a double click the second press
// calls DblClick and does not set csClicked, so its release makes no second Click.
void TControl::WMMouseButton(TMessage& Message, TMouseButton Button, bool down, bool dbl) {
  TWMMouse mouse(Message);
  // An automatic drag takes over the left press: neither MouseDown nor a click follows from it.
  if (down && Button == mbLeft && FDragMode == dmAutomatic) {
    BeginDrag(false);
    return;
  }
  if (down) SendCancelMode(this);
  DefaultHandler(Message);
  bool stdEvents = !FControlStyle.Contains(csNoStdEvents);
  if (down) {
    if (Button == mbLeft) {
      // With the capture held, the release arrives here even if the pointer has left the control,
      // so csClicked can't stay behind.
      if (FControlStyle.Contains(csCaptureMouse)) SetMouseCapture(true);
      if (!dbl && FControlStyle.Contains(csClickEvents)) FControlState.Include(csClicked);
      if (dbl && FControlStyle.Contains(csClickEvents)) DblClick();
    }
    TShiftState shift = KeysToShiftState(mouse.Keys());
    if (dbl) shift.Include(ssDouble);
    if (stdEvents) MouseDown(Button, shift, mouse.XPos(), mouse.YPos());
    return;
  }
  if (Button == mbLeft) {
    // Given up before Click, whose handler may open a window that needs the mouse.
    if (FControlStyle.Contains(csCaptureMouse)) SetMouseCapture(false);
    if (FControlState.Contains(csClicked)) {
      FControlState.Exclude(csClicked);
      // The click's handler may free the control: the release ends there.
      const std::weak_ptr<const bool> life = LifeToken();
      // A release outside takes the click back. The right and bottom edges are outside: in a
      // control 75 wide, x counts from 0 to 74.
      if (PtInRect(ClientRect(), mouse.Pos())) Click();
      if (life.expired()) return;
    }
  }
  if (stdEvents) MouseUp(Button, KeysToShiftState(mouse.Keys()), mouse.XPos(), mouse.YPos());
  if (Button == mbRight && !dynamic_cast<TWinControl*>(this)) {
    // A graphic control has no window to turn the release into WM_CONTEXTMENU.
    TPoint screen = ClientToScreen(mouse.Pos());
    Perform(WM_CONTEXTMENU, 0, PointToLParam(screen));
  }
}

void TControl::WMMouseMove(TMessage& Message) {
  TWMMouse mouse(Message);
  DefaultHandler(Message);
  if (!FControlStyle.Contains(csNoStdEvents)) MouseMove(KeysToShiftState(mouse.Keys()), mouse.XPos(), mouse.YPos());
}

void TControl::WMContextMenu(TMessage& Message) {
  // Something has already answered the message, and a second menu must not open.
  if (Message.Result != 0) return;
  TPoint pt = TWMContextMenu(Message).Pos();
  // The system sends -1, -1 when the menu was asked for by key; the handler gets that pair
  // unconverted.
  bool fromKeyboard = pt.x == -1 && pt.y == -1;
  bool handled = false;
  if (OnContextPopup) OnContextPopup(this, fromKeyboard ? TPoint{-1, -1} : ScreenToClient(pt), handled);
  Message.Result = handled ? 1 : 0;
  if (handled) return;
  if (FPopupMenu && FPopupMenu->AutoPopup()) {
    SendCancelMode(nullptr);
    FPopupMenu->SetPopupComponent(this);
    // With no pointer position to use, the menu opens at the control's top left corner.
    if (fromKeyboard) pt = ClientToScreen({0, 0});
    FPopupMenu->Popup(pt.x, pt.y);
    Message.Result = 1;
    return;
  }
  DefaultHandler(Message);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int32_t X, int32_t Y) {
  if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

// Offers the raw movement to OnMouseWheel first and, if it is not taken, turns it into whole
// steps. The remainder keeps its sign: -300 with steps of 120 gives two calls of DoMouseWheelDown
// and leaves -60 for the next message.
bool TControl::DoMouseWheel(TShiftState Shift, int32_t WheelDelta, TPoint MousePos) {
  bool result = false;
  if (OnMouseWheel) OnMouseWheel(this, Shift, WheelDelta, MousePos, result);
  if (result) return true;
  FWheelAccumulator += WheelDelta;
  while (std::abs(FWheelAccumulator) >= WHEEL_DELTA) {
    bool negative = FWheelAccumulator < 0;
    FWheelAccumulator = std::abs(FWheelAccumulator) - WHEEL_DELTA;
    if (negative) {
      FWheelAccumulator = -FWheelAccumulator;
      result = DoMouseWheelDown(Shift, MousePos);
    } else {
      result = DoMouseWheelUp(Shift, MousePos);
    }
  }
  // This is the answer of the last step, or false when the movement did not fill one; CMMouseWheel
  // then passes the message on to the parent.
  return result;
}

bool TControl::DoMouseWheelDown(TShiftState Shift, TPoint MousePos) {
  bool result = false;
  if (OnMouseWheelDown) OnMouseWheelDown(this, Shift, MousePos, result);
  return result;
}

bool TControl::DoMouseWheelUp(TShiftState Shift, TPoint MousePos) {
  bool result = false;
  if (OnMouseWheelUp) OnMouseWheelUp(this, Shift, MousePos, result);
  return result;
}

void TControl::MouseWheelHandler(TMessage& Message) {
  TCustomForm* form = GetParentForm(this);
  // The form decides which control gets the wheel. The form itself, or a control without one, goes
  // straight to CM_MOUSEWHEEL, which keeps the call from returning here for ever.
  if (form && form != static_cast<TControl*>(this))
    form->MouseWheelHandler(Message);
  else
    Message.Result = Perform(CM_MOUSEWHEEL, Message.WParam, Message.LParam);
}

// Climbs from parent to parent until one handles the wheel, and hands its answer back down.
void TControl::CMMouseWheel(TMessage& Message) {
  TCMMouseWheel wheel(Message);
  Message.Result = 0;
  if (DoMouseWheel(wheel.ShiftState(), wheel.WheelDelta(), wheel.Pos()))
    Message.Result = 1;
  else if (FParent)
    Message.Result = FParent->Perform(CM_MOUSEWHEEL, Message.WParam, Message.LParam);
}

void TControl::CMMouseEnterLeave(TMessage& Message, bool enter) {
  // LParam is 0 when the mouse entered or left this control itself. Otherwise it names a child
  // further down, and only the passing on below applies, with that same child kept in LParam.
  if (Message.LParam == 0) {
    FMouseInClient = enter;
    if (enter && OnMouseEnter) OnMouseEnter(this);
    if (!enter && OnMouseLeave) OnMouseLeave(this);
  }
  // The parent hears of its children's mouse coming and going, with the child in LParam.
  if (FParent) FParent->Perform(Message.Msg, 0, Message.LParam ? Message.LParam : reinterpret_cast<LPARAM>(this));
}

// Climbs to the outermost parent, so a form placed inside another gives the outer one. The result
// is null if the top of the chain is not a form.
TCustomForm* GetParentForm(TControl* Control) {
  while (Control && Control->Parent()) Control = Control->Parent();
  return dynamic_cast<TCustomForm*>(Control);
}

TControl* GetCaptureControl() {
  TWinControl* captured = FindControl(GetCapture());
  // The remembered control counts only while its own parent's window has the capture. If the
  // system has moved the capture elsewhere, the old pointer is passed over.
  if (captured && gCaptureControl && gCaptureControl->Parent() == captured) return gCaptureControl;
  return captured;
}

void SetCaptureControl(TControl* Control) {
  // The old capture ends completely before a new one starts, so both kinds of holder are dropped.
  ReleaseCapture();
  gCaptureControl = nullptr;
  if (!Control) return;
  auto* win = dynamic_cast<TWinControl*>(Control);
  if (!win) {
    // A windowless control borrows its parent's window for the capture; without a parent there is
    // none to use.
    if (!Control->Parent()) return;
    gCaptureControl = Control;
    win = Control->Parent();
  }
  SetCapture(win->Handle());
}

TControl* MouseControl() { return gMouseControl; }

void SetMouseControl(TControl* Control) {
  if (gMouseControl == Control) return;
  TControl* old = gMouseControl;
  // Changed before the leave message goes out, so handlers that ask for MouseControl already see
  // the new one.
  gMouseControl = Control;
  if (old) old->Perform(CM_MOUSELEAVE, 0, 0);
  // The leave handler may have moved the mouse control on or destroyed the new one, in which case
  // ForgetControl has cleared the pointer. Control is touched only if it is still current.
  if (Control && gMouseControl == Control) {
    Control->Perform(CM_MOUSEENTER, 0, 0);
    auto* win = dynamic_cast<TWinControl*>(Control);
    if (!win) win = Control->Parent();
    // The system reports the mouse leaving a window only on request and once per request, so each
    // change asks again. A windowless control uses its parent's window.
    if (win && win->HandleAllocated()) {
      TRACKMOUSEEVENT track;
      track.dwFlags = TME_LEAVE;
      track.hwndTrack = win->Handle();
      TrackMouseEvent(&track);
    }
  }
}

// Drops each shared reference to a dying control: mouse, capture, drag and hint. The pointers are
// cleared without CM_MOUSELEAVE, because the control is already being destroyed.
void ForgetControl(TControl* Control) {
  if (gMouseControl == Control) gMouseControl = nullptr;
  if (gCaptureControl == Control) gCaptureControl = nullptr;
  DragControlDestroyed(Control);
  Application()->ControlDestroyed(Control);
}

TControl* FindDragTarget(TPoint Pos, bool AllowDisabled) {
  TWinControl* win = nullptr;
  // The window at the point may be an inner one that belongs to no control, so the search climbs
  // to the nearest parent window that does.
  for (HWND w = WindowFromPoint(Pos); w && !win; w = GetAncestor(w, GA_PARENT)) win = FindControl(w);
  if (!win) return nullptr;
  // A disabled window takes no mouse input, so the point falls through to its
  // parent; asked for disabled controls, the parent's own hit test finds it.
  TControl* child = win->ControlAtPos(win->ScreenToClient(Pos), AllowDisabled, AllowDisabled);
  return child ? child : win;
}
