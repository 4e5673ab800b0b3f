/*
 * Ties controls to their windows and runs the traffic between them. A window message enters at
 * ControlWndProc, is filtered by WndProc, sorted by Dispatch and, if nothing consumes it, ends in
 * DefaultHandler, which calls the procedure kept from the class parameters. Windows are made on
 * demand, parents first; children without a window are painted and given their mouse input by the
 * parent that holds them. Showing, alignment and property changes run down the same tree, property
 * changes as CM_ messages. Once a window exists, the bounds fields follow what the window reports.
 */
#include "platform/ui/components/win_control.h"

#include <algorithm>
#include <cassert>

#include "platform/graphics/gdi_blits.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/graphics/gdi_shapes.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/scope_exit.h"
#include "platform/rtl/thread_locale.h"
#include "platform/ui/components/application.h"
#include "platform/ui/components/form.h"
#include "platform/ui/components/popup_menu.h"
#include "platform/ui/components/screen.h"
#include "platform/ui/windowing/def_window_proc.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/painting.h"

namespace {

// Controls whose window is being created; the first message binds the window.
std::vector<TWinControl*>& CreationStack() {
  // Never destroyed: windows that exit handlers destroy still reach it.
  static auto* const stack = new std::vector<TWinControl*>;
  // A stack and not a single slot: a message handled during one creation can create another
  // control's window before the first call returns.
  return *stack;
}

// Shifts the drawing origin relative to where it is now, so nested calls add up. The window origin
// moves the opposite way: from 0, a dx of 10 sets it to -10, and what is drawn at 0 lands at 10.
void MoveWindowOrg(HDC dc, int32_t dx, int32_t dy) {
  TPoint origin;
  GetWindowOrgEx(dc, &origin);
  SetWindowOrgEx(dc, origin.x - dx, origin.y - dy, nullptr);
}

// The wheel messages lie in the mouse range but carry screen coordinates, so they must not be
// handed to a child by position as the others are.
bool IsMouseMessage(UINT msg) {
  return msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST && msg != WM_MOUSEWHEEL && msg != WM_MOUSEHWHEEL;
}

constexpr UINT kKeyFirst = WM_KEYDOWN, kKeyLast = 0x0109;

}  // namespace

TWinControl* FindControl(HWND window) { return window ? GetWindowControl(window) : nullptr; }

// Finds the control of the window, runs its WindowProc and returns the result left in the message.
// Exceptions end here, because they must not travel through the window system that called; the
// result is then what the message held when the handler threw.
LRESULT ControlWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  TWinControl* control = FindControl(window);
  // An unknown window is taken for the one CreateWindowEx is making for the control on top of the
  // stack. Binding it on its first message lets the control handle the rest of the creation
  // messages. The test of FHandle keeps another window created meanwhile from replacing one
  // already bound.
  if (!control && !CreationStack().empty() && !CreationStack().back()->FHandle) {
    control = CreationStack().back();
    control->FHandle = window;
    SetWindowControl(window, control);
  }
  if (!control) return DefWindowProc(window, message, wParam, lParam);
  TMessage m = MakeMessage(message, wParam, lParam);
  try {
    control->WindowProc(m);
  } catch (...) {
    Application()->HandleException(control);
  }
  // The lookup is repeated because the handlers may have changed the binding; the control's fields
  // are touched just when the window still points to it.
  if (message == WM_NCDESTROY && FindControl(window) == control) {
    SetWindowControl(window, nullptr);
    control->FHandle = nullptr;
    control->FShowing = false;
  }
  return m.Result;
}

// Offers a key message to a control ahead of the ordinary dispatch; true means it was used up. The
// window with the capture is asked, otherwise the nearest one up the parent chain that belongs to
// a control, so keys in a foreign inner window still reach the control around it. Adding CN_BASE
// makes WM_KEYDOWN arrive as CN_KEYDOWN.
bool IsKeyMsg(MSG& msg) {
  if (msg.message < kKeyFirst || msg.message > kKeyLast) return false;
  HWND target = GetCapture();
  if (!target) {
    for (HWND w = msg.hwnd; w; w = GetAncestor(w, GA_PARENT))
      if (FindControl(w)) {
        target = w;
        break;
      }
  }
  if (!target) return false;
  return SendMessage(target, CN_BASE + msg.message, msg.wParam, msg.lParam) != 0;
}

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {
  FBrush.SetColor(FColor);
}

// The order matters: the focus leaves while the form can still be found through FParent, then the
// windows go, then the parent lets go of the control, and the children come last.
TWinControl::~TWinControl() {
  Destroying();
  if (FParent) RemoveFocus(true);
  DestroyHandle();
  if (FParent) SetParent(nullptr);
  // Children still inside are deleted with their parent. RemoveControl shortens the list before
  // each delete, so the loop ends and a dying child no longer has a parent to call.
  while (ControlCount() > 0) {
    TControl* child = Controls(ControlCount() - 1);
    RemoveControl(child);
    delete child;
  }
}

HWND TWinControl::Handle() {
  HandleNeeded();
  return FHandle;
}

// The parent's window has to exist first, as a child window is created inside it. CreateHandle
// tests FHandle once more, so a window that came into being along with the parent's is not made
// twice.
void TWinControl::HandleNeeded() {
  if (FHandle) return;
  if (FParent) FParent->HandleNeeded();
  CreateHandle();
}

// Translates the control's properties into window styles and class data. The lpfnWndProc given
// here is the procedure for default handling: CreateWnd keeps it in FDefWndProc and registers
// ControlWndProc in its place.
void TWinControl::CreateParams(TCreateParams& Params) {
  Params = TCreateParams{};
  Params.Caption = FText;
  Params.Style = WS_CHILD | WS_CLIPSIBLINGS;
  // Keeps the parent's own painting out of the areas its child windows cover.
  if (FControlStyle.Contains(csAcceptsControls)) Params.Style |= WS_CLIPCHILDREN;
  if (!FEnabled) Params.Style |= WS_DISABLED;
  if (FTabStop) Params.Style |= WS_TABSTOP;
  if (UseRightToLeftReading()) Params.ExStyle |= WS_EX_RTLREADING;
  if (UseRightToLeftScrollBar()) Params.ExStyle |= WS_EX_LEFTSCROLLBAR;
  if (UseRightToLeftAlignment()) Params.ExStyle |= WS_EX_RIGHT;
  Params.X = FLeft, Params.Y = FTop, Params.Width = FWidth, Params.Height = FHeight;
  if (FParent) Params.WndParent = FParent->Handle();
  Params.WindowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
  Params.WindowClass.lpfnWndProc = DefWindowProc;
  Params.WindowClass.hCursor = IDC_ARROW;
  Params.WinClassName = ClassName();
}

// The two borders exclude each other: the 3D edge clears WS_BORDER, otherwise the window would
// show both frames.
void TWinControl::AddSingleBorder(TCreateParams& Params) const {
  if (FCtl3D) {
    Params.Style &= ~DWORD(WS_BORDER);
    Params.ExStyle |= WS_EX_CLIENTEDGE;
  } else {
    Params.Style |= WS_BORDER;
  }
}

// The control stays on the stack just while CreateWindowEx runs, and the guard takes it off even
// when an exception passes. FHandle is set by ControlWndProc, not from the return value.
void TWinControl::CreateWindowHandle(const TCreateParams& Params) {
  HWND window = nullptr;
  {
    CreationStack().push_back(this);
    const TScopeExit created([] { CreationStack().pop_back(); });
    window = CreateWindowEx(Params.ExStyle, Params.WinClassName, Params.Caption, Params.Style, Params.X, Params.Y,
                            Params.Width, Params.Height, Params.WndParent, 0, Params.Param);
  }
  // A creation refused halfway may already have bound a handle; clearing it lets CreateWnd notice
  // the failure.
  if (!window) FHandle = nullptr;
}

void TWinControl::CreateWnd() {
  TCreateParams params;
  CreateParams(params);
  // A child window cannot exist without a parent window, so this is reported with the control's
  // name before the creation is tried.
  if ((params.Style & WS_CHILD) && !params.WndParent) throw EInvalidOperation(Messages::SParentRequired, {Name()});
  WNDCLASS existing;
  // One registration serves every control with the same class name, so the first of them settles
  // the class style and cursor for those that follow.
  if (!GetClassInfo(params.WinClassName, existing)) {
    WNDCLASS wc = params.WindowClass;
    wc.lpszClassName = params.WinClassName;
    wc.lpfnWndProc = ControlWndProc;
    RegisterClass(wc);
  }
  // Must be set before the window is created, since its first messages already reach
  // DefaultHandler.
  FDefWndProc = params.WindowClass.lpfnWndProc ? params.WindowClass.lpfnWndProc : DefWindowProc;
  FWindowClassName = params.WinClassName;
  InstallControlMessageProcessing();
  CreateWindowHandle(params);
  if (!FHandle) throw EInvalidOperation(Messages::SWindowCreate);
  // The window may have got other bounds than the ones asked for; the fields take the real ones.
  UpdateBounds();
}

// While csCreating is set, WMSize and WMWindowPosChanged leave out their realignment, so the
// children are aligned once, at the end, when the window and its place among the siblings are
// settled.
void TWinControl::CreateHandle() {
  if (FHandle) return;
  {
    FControlState.Include(csCreating);
    const TScopeExit created([this] { FControlState.Exclude(csCreating); });
    CreateWnd();
  }
  // Puts the window right below its next higher sibling, so the order on screen follows
  // FWinControls and not the order in which the windows happened to be created.
  if (FParent) SetWindowPos(FHandle, FParent->WindowAbove(this), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  for (int32_t i = 0; i < ControlCount(); ++i) Controls(i)->UpdateAnchorRules();
  Realign();
}

// FWinControls runs from bottom to top, and siblings without a window are passed over. With A, B,
// C, D and no window for C, B goes below D; D itself gets HWND_TOP. Child must be in the list.
HWND TWinControl::WindowAbove(TWinControl* Child) const {
  auto later = std::find(FWinControls.begin(), FWinControls.end(), Child);
  assert(later != FWinControls.end());
  for (++later; later != FWinControls.end(); ++later)
    if ((*later)->FHandle) return (*later)->FHandle;
  return HWND_TOP;
}

void TWinControl::DestroyWnd() { DestroyWindowHandle(); }

// While csDestroyingHandle is set, WMWindowPosChanged does not read bounds from the dying window,
// so the control keeps its position for the next one. Resetting FShowing makes a later
// UpdateShowing announce the new window again.
void TWinControl::DestroyWindowHandle() {
  FControlState.Include(csDestroyingHandle);
  HWND window = FHandle;
  DestroyWindow(window);
  // ControlWndProc normally unbinds at WM_NCDESTROY; this covers a window that is still bound
  // afterwards.
  if (FindControl(window) == this) SetWindowControl(window, nullptr);
  FHandle = nullptr;
  FShowing = false;
  FControlState.Exclude(csDestroyingHandle);
}

// The children's windows go before the parent's, each through its own DestroyHandle, instead of
// vanishing along with the parent window. A copy is walked because handlers can change
// FWinControls meanwhile.
void TWinControl::DestroyHandle() {
  if (!FHandle) return;
  for (TWinControl* child : std::vector<TWinControl*>(FWinControls)) child->DestroyHandle();
  DestroyWnd();
}

// Replaces the window so that settings fixed at creation take effect. Without a window there is
// nothing to do, as the next creation reads the current properties anyway.
void TWinControl::RecreateWnd() {
  if (!FHandle) return;
  // A control whose focus is in a window of its own (a combo box's edit) counts as focused.
  bool wasFocused = Focused();
  FControlState.Include(csRecreating);
  DestroyHandle();
  FControlState.Exclude(csRecreating);
  // Brings a new window at once just when the control is visible and its parents are showing;
  // otherwise it waits until something needs the handle.
  UpdateControlState();
  // The new window takes the focus the old one had.
  if (wasFocused && FHandle) ::SetFocus(FHandle);
}

// One index runs over both lists, the windowless controls first. With 2 of those and 3 windowed
// ones, index 3 is FWinControls[1]. An index out of range raises EListError.
TControl* TWinControl::Controls(int32_t Index) const {
  if (Index < 0 || Index >= ControlCount())
    throw EListError(Messages::SListIndexError, {Index});
  size_t i = static_cast<size_t>(Index);
  return i < FControls.size() ? FControls[i] : FWinControls[i - FControls.size()];
}

// A control counts as containing itself; a null pointer gives false.
bool TWinControl::ContainsControl(TControl* Control) const {
  for (; Control; Control = Control->Parent())
    if (Control == this) return true;
  return false;
}

// Searches from the end of each list, since later children lie on top, and takes the windowed ones
// first, as their windows cover the windowless. A child counts if it is visible, enabled or
// allowed to be disabled, and answers CM_HITTEST with non-zero for the point in its own
// coordinates.
TControl* TWinControl::ControlAtPos(TPoint Pos, bool AllowDisabled, bool AllowWinControls) {
  auto hit = [&](TControl* c) {
    TPoint p{Pos.x - c->Left(), Pos.y - c->Top()};
    return PtInRect(c->ClientRect(), p) && c->Visible() && (c->Enabled() || AllowDisabled) &&
           c->Perform(CM_HITTEST, 0, PointToLParam(p)) != 0;
  };
  if (AllowWinControls)
    for (auto it = FWinControls.rbegin(); it != FWinControls.rend(); ++it)
      if (hit(*it)) return *it;
  for (auto it = FControls.rbegin(); it != FControls.rend(); ++it)
    if (hit(*it)) return *it;
  return nullptr;
}

// Stops at the first child that leaves a non-zero result. The children are copied first because
// handlers may add or remove some; one that has moved elsewhere by its turn is skipped.
void TWinControl::Broadcast(TMessage& Message) {
  std::vector<TControl*> children;
  for (int32_t i = 0; i < ControlCount(); ++i) children.push_back(Controls(i));
  for (TControl* child : children) {
    if (!ContainsControl(child)) continue;
    if (child->WindowProc) child->WindowProc(Message);
    if (Message.Result != 0) return;
  }
}

void TWinControl::NotifyControls(UINT Msg) {
  TMessage m = MakeMessage(Msg);
  Broadcast(m);
}

void TWinControl::InsertControl(TControl* AControl) {
  auto* win = dynamic_cast<TWinControl*>(AControl);
  if (win) {
    FWinControls.push_back(win);
    FTabList.push_back(win);
  } else {
    FControls.push_back(AControl);
  }
  // The parent has to be set before the tab order and the messages below, which read it.
  AControl->FParent = this;
  // A tab order chosen before there was a parent has waited in FTabOrder. It becomes a position in
  // the parent's list here, and -1 marks it as used up.
  if (win && win->FTabOrder >= 0) {
    win->SetTabOrder(win->FTabOrder);
    win->FTabOrder = -1;
  }
  // Lets a child that follows its parent's settings take over the current ones;
  // CMParentCtl3DChanged shows how a child with its own setting ignores this.
  AControl->Perform(CM_PARENTCOLORCHANGED, 0, 0);
  AControl->Perform(CM_PARENTFONTCHANGED, 0, 0);
  AControl->Perform(CM_PARENTSHOWHINTCHANGED, 0, 0);
  AControl->Perform(CM_PARENTBIDIMODECHANGED, 0, 0);
  AControl->Perform(CM_PARENTCTL3DCHANGED, 0, 0);
  if (win) win->UpdateControlState();
  // Without a window nothing can be aligned yet; CreateHandle aligns the children when it makes
  // one.
  if (HandleAllocated()) {
    AlignControl(AControl);
    AControl->Invalidate();
  }
}

void TWinControl::RemoveControl(TControl* AControl) {
  auto win = std::find(FWinControls.begin(), FWinControls.end(), AControl);
  if (win != FWinControls.end()) {
    TWinControl* child = *win;
    // The focus and the window go while the child still has its parent, because the form is found
    // through it.
    child->RemoveFocus(true);
    child->DestroyHandle();
    // Searched anew, as the two steps above run handlers that may have changed the list and left
    // the first iterator invalid.
    FWinControls.erase(std::find(FWinControls.begin(), FWinControls.end(), AControl));
    FTabList.erase(std::remove(FTabList.begin(), FTabList.end(), child), FTabList.end());
  } else {
    // A windowless child is drawn on the parent's surface, so its area has to be invalidated while
    // it still belongs there.
    if (HandleAllocated()) AControl->InvalidateControl();
    FControls.erase(std::remove(FControls.begin(), FControls.end(), AControl), FControls.end());
  }
  AControl->FParent = nullptr;
  Realign();
}

void TWinControl::SetParent(TWinControl* AParent) {
  if (FParent == AParent) return;
  TControl::SetParent(AParent);
}

void TWinControl::RemoveFocus(bool Removing) {
  if (TCustomForm* form = GetParentForm(this)) form->DefocusControl(this, Removing);
}

// If a parent is not showing, nothing happens now: when that parent appears, its UpdateShowing
// comes down to this control. A tree whose top is not a form gets no windows from here.
void TWinControl::UpdateControlState() {
  TWinControl* top = this;
  while (top->FParent) {
    top = top->FParent;
    if (!top->FShowing) return;
  }
  if (dynamic_cast<TCustomForm*>(top)) UpdateShowing();
}

// Brings FShowing in line with FVisible. When showing, the window and the whole branch below are
// prepared first, so the window appears with its children in place. When hiding, the children keep
// their state, as they disappear with the parent's window.
void TWinControl::UpdateShowing() {
  bool show = FVisible;
  if (show) {
    if (!FHandle) CreateHandle();
    for (TWinControl* child : std::vector<TWinControl*>(FWinControls))
      if (ContainsControl(child)) child->UpdateShowing();
  }
  if (FHandle && FShowing != show) {
    FShowing = show;
    // If a handler throws, FShowing goes back to its old value, so the next call tries again
    // instead of taking the change as done.
    const TScopeExit undo([this, show] { FShowing = !show; }, TScopeEnd::OnFailure);
    Perform(CM_SHOWINGCHANGED, 0, 0);
  }
}

void TWinControl::SetWindowShowing(bool show) {
  SetWindowPos(FHandle, nullptr, 0, 0, 0, 0,
               SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void TWinControl::CMShowingChanged(TMessage&) { SetWindowShowing(FShowing); }

// The focus leaves before the window is hidden; afterwards the keyboard would belong to a window
// nobody sees.
void TWinControl::CMVisibleChanged(TMessage&) {
  if (!FVisible && FParent) RemoveFocus(false);
  UpdateControlState();
}

// The focus moves on before EnableWindow, so that a disabled window does not hold the keyboard.
void TWinControl::CMEnabledChanged(TMessage&) {
  if (!FEnabled && FParent) RemoveFocus(false);
  if (FHandle) EnableWindow(FHandle, FEnabled);
  Invalidate();
}

void TWinControl::CMColorChanged(TMessage&) {
  Invalidate();
  // WMEraseBkgnd fills with FBrush, so it has to follow FColor. The children are told afterwards
  // and find the new colour in place.
  FBrush.SetColor(FColor);
  NotifyControls(CM_PARENTCOLORCHANGED);
}

void TWinControl::SetCtl3D(bool value) {
  // An explicit setting stops following the parent even when it equals the one shown.
  FParentCtl3D = false;
  if (FCtl3D == value) return;
  FCtl3D = value;
  Perform(CM_CTL3DCHANGED, 0, 0);
}

// Turned on, the message fetches the parent's value at once; turned off, its handler returns early
// and the present look stays.
void TWinControl::SetParentCtl3D(bool value) {
  if (FParentCtl3D == value) return;
  FParentCtl3D = value;
  if (FParent) Perform(CM_PARENTCTL3DCHANGED, 0, 0);
}

// The sender can supply the value in LParam, marked by a non-zero WParam; otherwise the parent is
// asked. SetCtl3D treats every call as an explicit setting and clears FParentCtl3D, so the flag is
// set again at the end.
void TWinControl::CMParentCtl3DChanged(TMessage& Message) {
  if (!FParentCtl3D) return;
  if (Message.WParam != 0)
    SetCtl3D(Message.LParam != 0);
  else if (FParent)
    SetCtl3D(FParent->Ctl3D());
  FParentCtl3D = true;
}

// A living window gets its style changed in place; without one, CreateParams adds it later.
void TWinControl::SetTabStop(bool value) {
  if (FTabStop == value) return;
  FTabStop = value;
  if (FHandle) {
    LONG_PTR style = GetWindowLong(FHandle, GWL_STYLE);
    SetWindowLong(FHandle, GWL_STYLE, value ? (style | WS_TABSTOP) : (style & ~LONG_PTR(WS_TABSTOP)));
  }
  Perform(CM_TABSTOPCHANGED, 0, 0);
}

// Under a parent the order is the position in that parent's FTabList; FTabOrder counts just while
// there is none.
int32_t TWinControl::TabOrder() const {
  if (!FParent) return FTabOrder;
  auto& list = FParent->FTabList;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int32_t>(it - list.begin());
}

// Without a parent the value is kept for InsertControl. Under one, a value out of range, negative
// ones included, means the last place. Moving A from 0 to 2 in A, B, C, D gives B, C, A, D.
void TWinControl::SetTabOrder(int32_t value) {
  if (!FParent) {
    FTabOrder = std::max(value, -1);
    return;
  }
  auto& list = FParent->FTabList;
  int32_t current = TabOrder();
  if (current < 0) return;
  int32_t count = static_cast<int32_t>(list.size());
  if (value < 0 || value >= count) value = count - 1;
  if (value == current) return;
  list.erase(list.begin() + current);
  list.insert(list.begin() + value, this);
}

// Depth first: each control is followed by everything inside it before its next sibling, which is
// the order Tab walks through nested panels.
void TWinControl::GetTabOrderList(std::vector<TWinControl*>& List) {
  for (TWinControl* c : FTabList) {
    List.push_back(c);
    c->GetTabOrderList(List);
  }
}

// Tests the control and its parents up to the form, but not the form itself, whose state does not
// count here. A control outside a form cannot take the focus.
bool TWinControl::CanFocus() {
  TCustomForm* form = GetParentForm(this);
  if (!form) return false;
  for (TControl* c = this; c && c != form; c = c->Parent())
    if (!(c->Visible() && c->Enabled())) return false;
  return true;
}

bool TWinControl::Focused() { return FHandle && GetFocus() == FHandle; }

// Inside a form the form carries out the change, so that it can keep track of its active control.
// The window is focused directly just for a control that has a parent but no form.
void TWinControl::SetFocus() {
  if (TCustomForm* form = GetParentForm(this)) {
    form->FocusControl(this);
    return;
  }
  if (!FParent) throw EInvalidOperation(Messages::SParentRequired, {Name()});
  ::SetFocus(Handle());
}

// Walks the flattened tab order in a ring. With 4 entries, forward from 3 gives (3 + 1) % 4 = 0
// and backward from 0 gives (0 + 3) % 4 = 3. CurControl itself is tested last and can be the
// answer if nothing else fits; null means nothing does.
TWinControl* TWinControl::FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop,
                                          bool CheckParent) {
  std::vector<TWinControl*> list;
  GetTabOrderList(list);
  if (list.empty()) return nullptr;
  int32_t count = static_cast<int32_t>(list.size());
  auto found = std::find(list.begin(), list.end(), CurControl);
  // When CurControl is not in the list, the start is chosen so that the first step lands on the
  // first entry going forward or on the last one going backward.
  int32_t start = found == list.end() ? (GoForward ? count - 1 : 0) : static_cast<int32_t>(found - list.begin());
  int32_t i = start;
  do {
    i = GoForward ? (i + 1) % count : (i + count - 1) % count;
    TWinControl* c = list[static_cast<size_t>(i)];
    if (c->CanFocus() && (!CheckTabStop || c->TabStop()) && (!CheckParent || c->Parent() == this)) return c;
  } while (i != start);
  return nullptr;
}

// CheckTabStop also settles the range: with it, controls at any depth count; without it, just the
// direct children.
void TWinControl::SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop) {
  if (TWinControl* next = FindNextControl(CurControl, GoForward, CheckTabStop, !CheckTabStop)) next->SetFocus();
}

void TWinControl::SetParentBackground(bool value) {
  if (value == ParentBackground()) return;
  if (value) FControlStyle.Include(csParentBackground); else FControlStyle.Exclude(csParentBackground);
  Invalidate();
}

void TWinControl::SetBorderWidth(int32_t value) {
  if (FBorderWidth == value) return;
  FBorderWidth = value;
  Realign();
  Invalidate();
}

// Goes through Handle(), so merely asking for the size creates the window and those of its
// parents. CanAutoSize therefore tests HandleAllocated first.
TRect TWinControl::ClientRect() {
  TRect r;
  GetClientRect(Handle(), &r);
  return r;
}

TPoint TWinControl::ClientOrigin() {
  TPoint p{0, 0};
  ::ClientToScreen(Handle(), &p);
  return p;
}

void TWinControl::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  // May change the width and height, so it runs before the comparison with the present bounds.
  CheckNewSize(AWidth, AHeight);
  if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
  // With a window the fields are not written here: SetWindowPos brings WM_WINDOWPOSCHANGED, and
  // UpdateBounds stores what the window really got.
  if (FHandle) {
    SetWindowPos(FHandle, nullptr, ALeft, ATop, AWidth, AHeight, SWP_NOZORDER | SWP_NOACTIVATE);
  } else {
    FLeft = ALeft, FTop = ATop, FWidth = AWidth, FHeight = AHeight;
  }
  UpdateAnchorRules();
  BoundsChanged();
  RequestAlign();
}

void TWinControl::UpdateBounds() {
  TRect r;
  if (!GetWindowRect(FHandle, &r)) return;
  // GetWindowRect answers in screen coordinates, while a child's position counts from its parent's
  // client area: 110, 220 on the screen inside a parent whose client area starts at 100, 200
  // becomes 10, 20.
  if (GetWindowLong(FHandle, GWL_STYLE) & WS_CHILD) MapWindowPoints(nullptr, GetAncestor(FHandle, GA_PARENT), &r);
  if (r.Left == FLeft && r.Top == FTop && r.Width() == FWidth && r.Height() == FHeight) return;
  FLeft = r.Left, FTop = r.Top, FWidth = r.Width(), FHeight = r.Height();
  UpdateAnchorRules();
}

void TWinControl::Invalidate() {
  if (FHandle) InvalidateRect(FHandle, nullptr, FControlStyle.Contains(csOpaque) ? FALSE : TRUE);
}

// The list and the windows must move together: ControlAtPos, PaintTo and WindowAbove go by
// FWinControls, whose end is the top, while the screen goes by the windows.
void TWinControl::SetZOrder(bool TopMost) {
  if (FParent) {
    auto& list = FParent->FWinControls;
    if (auto it = std::find(list.begin(), list.end(), this); it != list.end()) {
      list.erase(it);
      if (TopMost) list.push_back(this); else list.insert(list.begin(), this);
    }
  }
  if (FHandle) SetWindowPos(FHandle, TopMost ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void TWinControl::Update() {
  if (FHandle) UpdateWindow(FHandle);
}

void TWinControl::Repaint() {
  Invalidate();
  Update();
}

// Undoes one DisableAlign. When the last one is gone, the requests that AlignControl noted
// meanwhile are made good by a single Realign.
void TWinControl::EnableAlign() {
  if (FAlignLevel > 0) --FAlignLevel;
  if (FAlignLevel == 0 && FControlState.Contains(csAlignmentNeeded)) Realign();
}

void TWinControl::Realign() { AlignControl(nullptr); }

void TWinControl::AdjustClientRect(TRect& Rect) { InflateRect(Rect, -FBorderWidth, -FBorderWidth); }

// AControl is the child that caused the request, or null for a general one. While alignment is
// disabled the request is just noted in csAlignmentNeeded.
void TWinControl::AlignControl(TControl* AControl) {
  if (!FHandle || ComponentState().Contains(csDestroying)) return;
  if (FAlignLevel != 0) {
    FControlState.Include(csAlignmentNeeded);
    return;
  }
  // Held during the run because moving the children can ask for alignment again. The flag is
  // cleared before EnableAlign, which would otherwise see those requests and start over.
  DisableAlign();
  const TScopeExit aligned([this] {
    FControlState.Exclude(csAlignmentNeeded);
    EnableAlign();
  });
  TRect rect = ClientRect();
  AdjustClientRect(rect);
  AlignControls(AControl, rect);
}

// Gives out Rect in passes: top, bottom, left, right, client, and at last the unaligned children
// by their anchors. In an area of 200 by 100, a top child 20 high gets 200 by 20, a left child 50
// wide then gets 50 by 80, and a client child the remaining 150 by 80 at 50, 20.
void TWinControl::AlignControls(TControl* AControl, TRect& Rect) {
  TRect whole = ClientRect();
  TPoint parentSize{whole.Right, whole.Bottom};
  // Within a pass the children are ordered from the edge inwards by where they are now, so moving
  // one past its neighbour swaps them.
  auto insertBefore = [](TControl* c1, TControl* c2, TAlign align) {
    switch (align) {
      case alTop: return c1->Top() < c2->Top();
      case alBottom: return c1->Top() + c1->Height() > c2->Top() + c2->Height();
      case alLeft: return c1->Left() < c2->Left();
      case alRight: return c1->Left() + c1->Width() > c2->Left() + c2->Width();
      default: return false;
    }
  };
  auto doAlign = [&](TAlign align) {
    std::vector<TControl*> list;
    // The child that caused the alignment enters the list first. As insertBefore is strict, a
    // sibling at the same position is put after it, and the changed child gets the place nearer
    // the edge.
    if (AControl && AControl->Parent() == this && AControl->Align() == align && (align == alNone || AControl->Visible()))
      list.push_back(AControl);
    for (int32_t i = 0; i < ControlCount(); ++i) {
      TControl* c = Controls(i);
      if (c == AControl || c->Align() != align || !(c->Visible() || align == alNone)) continue;
      size_t j = 0;
      while (j < list.size() && !insertBefore(c, list[j], align)) ++j;
      list.insert(list.begin() + static_cast<ptrdiff_t>(j), c);
    }
    for (TControl* c : list) {
      if (align == alNone) {
        ApplyAnchors(c, parentSize);
        continue;
      }
      int32_t w = c->Width(), h = c->Height();
      switch (align) {
        case alTop:
          c->SetAlignedBounds(Rect.Left, Rect.Top, Rect.Width(), h);
          // The height is read again instead of using h, because the child may have taken another
          // size than the one asked for.
          Rect.Top += c->Height();
          break;
        case alBottom:
          c->SetAlignedBounds(Rect.Left, Rect.Bottom - h, Rect.Width(), h);
          Rect.Bottom -= c->Height();
          break;
        case alLeft:
          c->SetAlignedBounds(Rect.Left, Rect.Top, w, Rect.Height());
          Rect.Left += c->Width();
          break;
        case alRight:
          c->SetAlignedBounds(Rect.Right - w, Rect.Top, w, Rect.Height());
          Rect.Right -= c->Width();
          break;
        case alClient:
          c->SetAlignedBounds(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
          break;
        default:
          break;
      }
    }
  };
  for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient, alNone}) doAlign(align);
  AdjustSize();
}

// Finds the size that just holds the visible children. Those aligned right, bottom or client are
// left out, as their place depends on the result; a top one counts for the height alone and a left
// one for the width alone. With no child that counts, the answer is false and the sizes stay as
// they were.
bool TWinControl::CanAutoSize(int32_t& NewWidth, int32_t& NewHeight) {
  int32_t right = -1, bottom = -1;
  for (int32_t i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    if (!c->Visible()) continue;
    TAlign align = c->Align();
    if (align == alNone || align == alLeft || align == alCustom) right = std::max(right, c->Left() + c->Width());
    if (align == alNone || align == alTop || align == alCustom) bottom = std::max(bottom, c->Top() + c->Height());
  }
  TRect client = HandleAllocated() ? ClientRect() : Bounds(0, 0, FWidth, FHeight);
  // The frame around the client area is added back: a child reaching to 120, a border of 2 and a
  // frame taking 4 give 126.
  if (right >= 0) NewWidth = right + FBorderWidth + (FWidth - client.Width());
  if (bottom >= 0) NewHeight = bottom + FBorderWidth + (FHeight - client.Height());
  return right >= 0 || bottom >= 0;
}

void TWinControl::ApplyAnchors(TControl* c, TPoint parentSize) {
  TAnchors anchors = c->Anchors();
  // Left and top anchors alone mean a fixed position, so a resized parent changes nothing.
  if (anchors == TAnchors{akLeft, akTop}) return;
  TPoint original = c->FOriginalParentSize;
  TPoint rules = c->FAnchorRules;
  int32_t left = c->Left(), top = c->Top(), width = c->Width(), height = c->Height();
  // A zero reference size means there is nothing to compare with, and it would be a divisor below.
  // With a right anchor the control follows the parent's growth: original 300, now 360 and a rule
  // of 100 give 360 - (300 - 100) = 160, used as the width if the left side is anchored too, else
  // as the left edge.
  if (original.x != 0) {
    if (anchors.Contains(akRight)) {
      if (anchors.Contains(akLeft))
        width = parentSize.x - (original.x - rules.x);
      else
        left = parentSize.x - (original.x - rules.x);
    } else if (!anchors.Contains(akLeft)) {
      // Anchored to neither side, the centre keeps its share of the parent: 150 of 300 becomes 180
      // of 360, less half the width. The 64-bit product keeps large coordinates from overflowing.
      left = static_cast<int32_t>(int64_t(rules.x) * parentSize.x / original.x) - width / 2;
    }
  }
  if (original.y != 0) {
    if (anchors.Contains(akBottom)) {
      if (anchors.Contains(akTop))
        height = parentSize.y - (original.y - rules.y);
      else
        top = parentSize.y - (original.y - rules.y);
    } else if (!anchors.Contains(akTop)) {
      top = static_cast<int32_t>(int64_t(rules.y) * parentSize.y / original.y) - height / 2;
    }
  }
  c->SetAlignedBounds(left, top, width, height);
}

void TWinControl::Loaded() {
  TControl::Loaded();
  Realign();
}

// A control written on its own keeps the controls it owns to itself (its
// inner parts); a form writes its own children (TCustomForm::GetChildren).
void TWinControl::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
  if (Root == this) return;
  for (int32_t i = 0; i < ControlCount(); ++i)
    if (TControl* control = Controls(i); control->Owner() == Root) Proc(control);
}

// Last stop for messages, at the procedure stored by CreateWnd. The text from WM_SETTEXT is kept
// in FText as well, so it outlives the window and CreateParams can give it to the next one; LParam
// points to a String here.
void TWinControl::DefaultHandler(TMessage& Message) {
  if (!FHandle) {
    TControl::DefaultHandler(Message);
    return;
  }
  if (Message.Msg == WM_SETTEXT)
    FText = Message.LParam ? *reinterpret_cast<const String*>(Message.LParam) : String();
  Message.Result = CallWindowProc(FDefWndProc ? FDefWndProc : DefWindowProc, FHandle, Message.Msg, Message.WParam,
                                  Message.LParam);
}

void TWinControl::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case WM_SETFOCUS:
      // The form can refuse the focus, and then the control's own handling of it is left out.
      if (TCustomForm* form = GetParentForm(this); form && !form->SetFocusedControl(this)) return;
      break;
    case WM_KILLFOCUS:
      if (FControlState.Contains(csFocusing)) return;
      break;
    case WM_MOUSEMOVE:
      SetMouseControl(FindDragTarget(TControl::ClientToScreen(TWMMouse(Message).Pos()), false));
      break;
    case WM_MOUSELEAVE:
      SetMouseControl(FindDragTarget(GetCursorPosition(), false));
      break;
    default:
      break;
  }
  // A message meant for a windowless child ends here. If the child leaves the result 0, the
  // default procedure still sees it with the original coordinates; FHandle is tested because the
  // child's handler may have destroyed the window.
  if (IsMouseMessage(Message.Msg) && IsControlMouseMsg(Message)) {
    if (Message.Result == 0 && FHandle) DefWindowProc(FHandle, Message.Msg, Message.WParam, Message.LParam);
    return;
  }
  TControl::WndProc(Message);
}

// While this window has the capture, the message goes to the capturing child wherever the pointer
// is, or to the control itself if no child of its own captured. The child gets its own
// coordinates: 50, 40 over a child at 30, 10 arrives as 20, 30. False leaves the message to the
// control.
bool TWinControl::IsControlMouseMsg(TMessage& Message) {
  TControl* control = nullptr;
  TWMMouse mouse(Message);
  if (FHandle && GetCapture() == FHandle) {
    TControl* captured = GetCaptureControl();
    if (captured && captured->Parent() == this) control = captured;
  } else {
    control = ControlAtPos(mouse.Pos(), false);
  }
  if (!control) return false;
  TPoint p{mouse.XPos() - control->Left(), mouse.YPos() - control->Top()};
  Message.Result = control->Perform(Message.Msg, Message.WParam, PointToLParam(p));
  return true;
}

void TWinControl::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_PAINT: WMPaint(Message); return;
    case WM_ERASEBKGND: WMEraseBkgnd(Message); return;
    case WM_SIZE: WMSize(Message); return;
    case WM_WINDOWPOSCHANGED: WMWindowPosChanged(Message); return;
    case WM_WINDOWPOSCHANGING: WMWindowPosChanging(Message); return;
    case WM_GETMINMAXINFO: WMGetMinMaxInfo(Message); return;
    case WM_SETFOCUS: WMSetFocus(Message); return;
    case WM_KILLFOCUS: WMKillFocus(Message); return;
    case WM_KEYDOWN: case WM_SYSKEYDOWN: WMKeyDown(Message); return;
    case WM_KEYUP: case WM_SYSKEYUP: WMKeyUp(Message); return;
    case WM_CHAR: WMChar(Message); return;
    case WM_MOUSEWHEEL: WMMouseWheel(Message); return;
    case WM_SETCURSOR: WMSetCursor(Message); return;
    case WM_COMMAND: case WM_NOTIFY: case WM_HSCROLL: case WM_VSCROLL: WMCommandOrNotify(Message); return;
    // A position of -1, -1 means the menu was asked for from the keyboard, so no child is looked
    // up. Otherwise the windowless child under the point answers first, and the control itself
    // just if the result is still 0.
    case WM_CONTEXTMENU: {
      if (Message.Result != 0) return;
      TPoint pt = TWMContextMenu(Message).Pos();
      if (!(pt.x == -1 && pt.y == -1))
        if (TControl* child = ControlAtPos(TControl::ScreenToClient(pt), false)) {
          Message.Result = child->Perform(WM_CONTEXTMENU, Message.WParam, Message.LParam);
          if (Message.Result != 0) return;
        }
      TControl::Dispatch(Message);
      return;
    }
    case CN_KEYDOWN: case CN_SYSKEYDOWN: CNKeyDown(Message); return;
    case CN_CHAR: CNChar(Message); return;
    case CN_SYSCHAR: CNSysChar(Message); return;
    case CM_DIALOGKEY: case CM_DIALOGCHAR: CMDialogKeyOrChar(Message); return;
    // Every control hears where the focus went (buttons change their default look).
    case CM_FOCUSCHANGED: Broadcast(Message); return;
    case CM_CHILDKEY: CMChildKey(Message); return;
    case CM_ENABLEDCHANGED: CMEnabledChanged(Message); return;
    case CM_VISIBLECHANGED: CMVisibleChanged(Message); return;
    case CM_COLORCHANGED: CMColorChanged(Message); return;
    case CM_FONTCHANGED:
      Invalidate();
      NotifyControls(CM_PARENTFONTCHANGED);
      return;
    case CM_SHOWINGCHANGED: CMShowingChanged(Message); return;
    case CM_SHOWHINTCHANGED: NotifyControls(CM_PARENTSHOWHINTCHANGED); return;
    case CM_CTL3DCHANGED:
      Invalidate();
      NotifyControls(CM_PARENTCTL3DCHANGED);
      return;
    case CM_PARENTCTL3DCHANGED: CMParentCtl3DChanged(Message); return;
    case CM_BIDIMODECHANGED:
      // The window's right-to-left styles follow the new mode.
      if (MiddleEastLocale()) RecreateWnd();
      Invalidate();
      NotifyControls(CM_PARENTBIDIMODECHANGED);
      return;
    case CM_ENTER: DoEnter(); return;
    case CM_EXIT: DoExit(); return;
    default: TControl::Dispatch(Message);
  }
}

// Paints directly when the message brings a DC or buffering is off: the default procedure does it
// if there are neither windowless children nor csCustomPaint, else PaintHandler. Otherwise the
// whole picture is built in a bitmap and copied in one step, which avoids flicker.
void TWinControl::WMPaint(TMessage& Message) {
  TWMPaint paint(Message);
  if (!FDoubleBuffered || paint.DC()) {
    if (!FControlState.Contains(csCustomPaint) && FControls.empty())
      DefaultHandler(Message);
    else
      PaintHandler(Message);
    return;
  }
  TRect client = ClientRect();
  HDC screen = GetDC(nullptr);
  // At least 1 by 1, so that an empty client area still gets a usable bitmap.
  HBITMAP bitmap = CreateCompatibleBitmap(screen, std::max(client.Right, 1), std::max(client.Bottom, 1));
  ReleaseDC(nullptr, screen);
  HDC memory = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(memory, bitmap);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(FHandle, &ps);
  // The same DC in both parameters is the sign by which WMEraseBkgnd knows the buffer is meant.
  Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(memory), reinterpret_cast<LPARAM>(memory));
  // With a DC in the message the nested call takes the direct path above instead of buffering
  // again. It is taken out afterwards, as the bitmap behind it is about to go.
  paint.SetDC(memory);
  WMPaint(Message);
  paint.SetDC(nullptr);
  BitBlt(dc, 0, 0, client.Right, client.Bottom, memory, 0, 0, SRCCOPY);
  EndPaint(FHandle, &ps);
  // The bitmap has to leave the DC before it can be deleted.
  SelectObject(memory, old);
  DeleteDC(memory);
  DeleteObject(bitmap);
}

// Paints the control's own surface first and the windowless children over it.
void TWinControl::PaintHandler(TMessage& Message) {
  TWMPaint paint(Message);
  HDC dc = paint.DC();
  PAINTSTRUCT ps;
  if (!dc) dc = BeginPaint(FHandle, &ps);
  if (FControls.empty()) {
    PaintWindow(dc);
  } else {
    // Opaque children are cut out of the clipping area, so their places are not painted twice; if
    // nothing remains, PaintWindow is left out. RestoreDC has to undo the cuts before
    // PaintControls, or those children could not draw.
    int32_t saved = SaveDC(dc);
    int32_t clip = SIMPLEREGION;
    for (TControl* c : FControls)
      if (c->Visible() && c->ControlStyle().Contains(csOpaque)) {
        clip = ExcludeClipRect(dc, c->Left(), c->Top(), c->Left() + c->Width(), c->Top() + c->Height());
        if (clip == NULLREGION) break;
      }
    if (clip != NULLREGION) PaintWindow(dc);
    RestoreDC(dc, saved);
  }
  PaintControls(dc, nullptr);
  // Ends just the painting begun here; a DC that came with the message belongs to the sender.
  if (!paint.DC()) EndPaint(FHandle, &ps);
}

// Hands WM_PAINT straight to DefaultHandler. Sent through Perform it would come back to WMPaint
// and from there to this method.
void TWinControl::PaintWindow(HDC DC) {
  TMessage m = MakeMessage(WM_PAINT, reinterpret_cast<WPARAM>(DC), 0);
  DefaultHandler(m);
}

// First, when found among the windowless children, skips those below it; otherwise the whole list
// is painted.
void TWinControl::PaintControls(HDC DC, TControl* First) {
  auto start = FControls.begin();
  if (First) {
    auto it = std::find(FControls.begin(), FControls.end(), First);
    if (it != FControls.end()) start = it;
  }
  for (auto it = start; it != FControls.end(); ++it) {
    TControl* c = *it;
    TRect bounds = c->BoundsRect();
    if (!c->Visible() || !RectVisible(DC, &bounds)) continue;
    // Each child draws in its own coordinates and within its bounds; saving and restoring the DC
    // keeps its origin, clip and selected objects from reaching the next one.
    int32_t saved = SaveDC(DC);
    MoveWindowOrg(DC, c->Left(), c->Top());
    IntersectClipRect(DC, 0, 0, c->Width(), c->Height());
    c->Perform(WM_PAINT, reinterpret_cast<WPARAM>(DC), 0);
    RestoreDC(DC, saved);
  }
}

// Has the parent draw itself in this control's place. Moving the origin back by the position makes
// the parent's point FLeft, FTop land at 0, 0 of this control, so a pattern continues across the
// edge.
void TWinControl::PaintParentBackground(HDC DC) {
  if (!FParent) return;
  int32_t saved = SaveDC(DC);
  MoveWindowOrg(DC, -FLeft, -FTop);
  FParent->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(DC), reinterpret_cast<LPARAM>(DC));
  FParent->Perform(WM_PAINT, reinterpret_cast<WPARAM>(DC), 0);
  RestoreDC(DC, saved);
}

// Draws the control into a foreign DC, with X and Y counted from its current origin. Windowless
// children come along with WM_PAINT; windowed ones would not, so each is drawn by its own PaintTo,
// from the bottom up.
void TWinControl::PaintTo(HDC DC, int32_t X, int32_t Y) {
  int32_t saved = SaveDC(DC);
  MoveWindowOrg(DC, X, Y);
  IntersectClipRect(DC, 0, 0, FWidth, FHeight);
  Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(DC), reinterpret_cast<LPARAM>(DC));
  Perform(WM_PAINT, reinterpret_cast<WPARAM>(DC), 0);
  for (TWinControl* child : FWinControls)
    if (child->Visible()) child->PaintTo(DC, child->Left(), child->Top());
  RestoreDC(DC, saved);
}

// A double-buffered control fills just its buffer, known by equal parameters; an erase of the
// window itself is skipped, since the finished picture covers it. The result 1 says the background
// is done, which keeps the window system from filling it again.
void TWinControl::WMEraseBkgnd(TMessage& Message) {
  TWMEraseBkgnd erase(Message);
  // A control without a colour of its own (clNone) shows its parent through.
  if (FParent && (ParentBackground() || FBrush.Color() == clNone)) {
    PaintParentBackground(erase.DC());
  } else if (!FDoubleBuffered || Message.WParam == static_cast<WPARAM>(Message.LParam)) {
    TRect r = ClientRect();
    FillRect(erase.DC(), &r, FBrush.Handle());
  }
  Message.Result = 1;
}

// The bounds are read first because the steps after it work with them. Resize waits until loading
// is over.
void TWinControl::WMSize(TMessage& Message) {
  UpdateBounds();
  DefaultHandler(Message);
  if (!FControlState.Contains(csCreating)) Realign();
  if (!ComponentState().Contains(csLoading)) Resize();
}

void TWinControl::WMWindowPosChanged(TMessage& Message) {
  if (!FControlState.Contains(csDestroyingHandle)) UpdateBounds();
  DefaultHandler(Message);
  // A scroll bar shown or hidden leaves the window's size and changes its
  // client area: the aligned children follow.
  if (FrameChangeResizedClient(reinterpret_cast<const WINDOWPOS*>(Message.LParam)) &&
      !FControlState.Contains(csCreating))
    Realign();
}

// Limits a new size before it takes effect, whoever asked for it: CheckNewSize changes cx and cy
// in place. With SWP_NOSIZE they mean nothing and are left alone.
void TWinControl::WMWindowPosChanging(TMessage& Message) {
  auto* pos = reinterpret_cast<WINDOWPOS*>(Message.LParam);
  if (pos && !(pos->flags & SWP_NOSIZE) && !ComponentState().Contains(csDestroying)) CheckNewSize(pos->cx, pos->cy);
  DefaultHandler(Message);
}

// The defaults are filled in first and then replaced where a limit is set; a limit of 0 means
// none.
void TWinControl::WMGetMinMaxInfo(TMessage& Message) {
  DefaultHandler(Message);
  auto* info = reinterpret_cast<MINMAXINFO*>(Message.LParam);
  if (!info) return;
  TSizeConstraints limits;
  GetSizeLimits(limits);
  if (limits.MinWidth() > 0) info->ptMinTrackSize.x = limits.MinWidth();
  if (limits.MinHeight() > 0) info->ptMinTrackSize.y = limits.MinHeight();
  if (limits.MaxWidth() > 0) info->ptMaxTrackSize.x = limits.MaxWidth();
  if (limits.MaxHeight() > 0) info->ptMaxTrackSize.y = limits.MaxHeight();
}

void TWinControl::WMSetFocus(TMessage& Message) { DefaultHandler(Message); }
void TWinControl::WMKillFocus(TMessage& Message) { DefaultHandler(Message); }

// A form with KeyPreview sees the key before the control, and the test against this keeps the form
// from asking itself. The handler may change the key, which is written back for the default
// handling, or set it to 0, which consumes it and gives true.
bool TWinControl::DoKeyDown(TMessage& Message) {
  TCustomForm* form = GetParentForm(this);
  if (form && form != static_cast<TWinControl*>(this) && form->KeyPreview() && form->DoKeyDown(Message)) return true;
  TWMKey key(Message);
  if (!FControlStyle.Contains(csNoStdEvents)) {
    WORD code = key.CharCode();
    KeyDown(code, KeyDataToShiftState(key.KeyData()));
    key.SetCharCode(code);
    if (code == 0) return true;
  }
  return false;
}

bool TWinControl::DoKeyUp(TMessage& Message) {
  TCustomForm* form = GetParentForm(this);
  if (form && form != static_cast<TWinControl*>(this) && form->KeyPreview() && form->DoKeyUp(Message)) return true;
  TWMKey key(Message);
  if (!FControlStyle.Contains(csNoStdEvents)) {
    WORD code = key.CharCode();
    KeyUp(code, KeyDataToShiftState(key.KeyData()));
    key.SetCharCode(code);
    if (code == 0) return true;
  }
  return false;
}

// Works as DoKeyDown does, but on the character: a handler can turn "a" into "A" and the default
// handling then inserts the "A".
bool TWinControl::DoKeyPress(TMessage& Message) {
  TCustomForm* form = GetParentForm(this);
  if (form && form != static_cast<TWinControl*>(this) && form->KeyPreview() && form->DoKeyPress(Message)) return true;
  TWMKey key(Message);
  if (!FControlStyle.Contains(csNoStdEvents)) {
    char16_t ch = static_cast<char16_t>(key.CharCode());
    KeyPress(ch);
    key.SetCharCode(ch);
    if (ch == 0) return true;
  }
  return false;
}

// A key handler may free the control: the default handling is then left out.
void TWinControl::WMKeyDown(TMessage& Message) {
  // Taken before the handlers run, since afterwards the control may no longer be there to ask.
  const std::weak_ptr<const bool> life = LifeToken();
  if (!DoKeyDown(Message) && !life.expired()) DefaultHandler(Message);
}

void TWinControl::WMKeyUp(TMessage& Message) {
  const std::weak_ptr<const bool> life = LifeToken();
  if (!DoKeyUp(Message) && !life.expired()) DefaultHandler(Message);
}

void TWinControl::WMChar(TMessage& Message) {
  const std::weak_ptr<const bool> life = LifeToken();
  if (!DoKeyPress(Message) && !life.expired()) DefaultHandler(Message);
}

void TWinControl::KeyDown(WORD& Key, TShiftState Shift) {
  if (OnKeyDown) OnKeyDown(this, Key, Shift);
}

void TWinControl::KeyUp(WORD& Key, TShiftState Shift) {
  if (OnKeyUp) OnKeyUp(this, Key, Shift);
}

void TWinControl::KeyPress(char16_t& Key) {
  if (OnKeyPress) OnKeyPress(this, Key);
}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}

// Decides before the ordinary dispatch whether a key is a command. The result starts at 1, so each
// early return means used; just the end sets 0 and lets the key go on as WM_KEYDOWN. The popup
// menu comes first, then the form's shortcuts, the parents by CM_CHILDKEY and at last the dialog
// keys.
void TWinControl::CNKeyDown(TMessage& Message) {
  TWMKey key(Message);
  Message.Result = 1;
  TShiftState shift = KeyDataToShiftState(key.KeyData()) + KeyboardShiftState();
  if (FPopupMenu && FPopupMenu->IsShortCut(key.CharCode(), shift)) return;
  // The form's shortcuts; an MDI child's keys reach its parent's as well.
  if (TCustomForm* form = GetParentForm(this)) {
    if (form->IsShortCut(key.CharCode(), shift)) return;
    TCustomForm* main = Application()->MainForm();
    if (form->FormStyle() == fsMDIChild && main && main != form && main->IsShortCut(key.CharCode(), shift)) return;
  }
  if (Perform(CM_CHILDKEY, key.CharCode(), reinterpret_cast<LPARAM>(this)) != 0) return;
  LRESULT mask = 0;
  switch (key.CharCode()) {
    case VK_TAB: mask = DLGC_WANTTAB; break;
    case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN: mask = DLGC_WANTARROWS; break;
    case VK_RETURN: case VK_EXECUTE: case VK_ESCAPE: case VK_CANCEL: mask = DLGC_WANTALLKEYS; break;
    default: break;
  }
  // Tab, arrows, Enter and Escape go to the form unless the control claims them. An editor that
  // answers WM_GETDLGCODE with DLGC_WANTTAB keeps its Tab; for other keys the mask is 0 and this
  // step is skipped.
  if (mask != 0 && Perform(CM_WANTSPECIALKEY, key.CharCode(), Message.LParam) == 0 &&
      (Perform(WM_GETDLGCODE, 0, 0) & mask) == 0) {
    if (TCustomForm* form = GetParentForm(this);
        form && form->Perform(CM_DIALOGKEY, key.CharCode(), Message.LParam) != 0)
      return;
  }
  Message.Result = 0;
}

// A character is tried as an accelerator on the form just when the control does not ask for
// characters, so typing in an edit does not press buttons.
void TWinControl::CNChar(TMessage& Message) {
  Message.Result = 1;
  if ((Perform(WM_GETDLGCODE, 0, 0) & DLGC_WANTCHARS) == 0) {
    if (TCustomForm* form = GetParentForm(this);
        form && form->Perform(CM_DIALOGCHAR, Message.WParam, Message.LParam) != 0)
      return;
  }
  Message.Result = 0;
}

// Alt with space is left to the default handling, which opens the system menu. For other keys the
// form's answer becomes the result.
void TWinControl::CNSysChar(TMessage& Message) {
  // Alt with a letter looks for an accelerator even in controls that take characters.
  if (TWMKey(Message).CharCode() == VK_SPACE) return;
  if (TCustomForm* form = GetParentForm(this))
    Message.Result = form->Perform(CM_DIALOGCHAR, Message.WParam, Message.LParam);
}

// Runs downwards: each windowed child passes it on to its own children in turn, until one of them
// answers with non-zero.
void TWinControl::CMDialogKeyOrChar(TMessage& Message) { Broadcast(Message); }

// Runs upwards: each parent can take the key by answering non-zero, and the topmost one leaves the
// result as it is.
void TWinControl::CMChildKey(TMessage& Message) {
  if (FParent) Message.Result = FParent->Perform(CM_CHILDKEY, Message.WParam, Message.LParam);
}

// Repacks the message with a shift state for MouseWheelHandler. If nobody handles it, the default
// procedure passes the wheel on to the parent window.
void TWinControl::WMMouseWheel(TMessage& Message) {
  TWMMouseWheel wheel(Message);
  TMessage cm = MakeMessage(CM_MOUSEWHEEL, TCMMouseWheel::Pack(KeysToShiftState(wheel.Keys()), wheel.WheelDelta()),
                            Message.LParam);
  MouseWheelHandler(cm);
  Message.Result = cm.Result;
  if (Message.Result == 0) DefaultHandler(Message);
}

// Handles just the client area of this very window; frames and inner windows get the default. The
// screen's cursor wins, then that of the windowless child under the pointer, then the control's
// own. crDefault means no choice at each step, and if it remains, the default handling picks the
// cursor.
void TWinControl::WMSetCursor(TMessage& Message) {
  TWMSetCursor set(Message);
  if (set.CursorWnd() == FHandle && set.HitTest() == HTCLIENT) {
    TCursor cursor = Screen()->Cursor();
    if (cursor == crDefault) {
      TControl* child = ControlAtPos(TControl::ScreenToClient(GetCursorPosition()), false);
      if (child) cursor = child->Cursor();
      if (cursor == crDefault) cursor = FCursor;
    }
    if (cursor != crDefault) {
      ::SetCursor(Screen()->Cursors(cursor));
      Message.Result = 1;
      return;
    }
  }
  DefaultHandler(Message);
}

// Common controls report to their parent window. The report is sent back to the control that
// caused it, as CN_BASE plus the message, so it can react to its own events. A menu command has no
// window in LParam, finds no control and goes to the default handling.
void TWinControl::WMCommandOrNotify(TMessage& Message) {
  HWND from = nullptr;
  if (Message.Msg == WM_NOTIFY) {
    if (NMHDR* header = TWMNotify(Message).NMHdr()) from = header->hwndFrom;
  } else {
    from = reinterpret_cast<HWND>(Message.LParam);
  }
  if (TWinControl* control = FindControl(from); control && control != this) {
    Message.Result = control->Perform(CN_BASE + Message.Msg, Message.WParam, Message.LParam);
    return;
  }
  DefaultHandler(Message);
}
