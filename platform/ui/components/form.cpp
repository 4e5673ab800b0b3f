/*
 * Runs a form as a top-level window, an MDI frame or an MDI child, from construction through
 * showing, modal running and closing to release. Window messages arrive in Dispatch, which turns
 * activation, menu and system commands into calls on the form's own methods. Border and form
 * styles reach the window through CreateParams, so changing them makes the window anew. Focus has
 * two records: FActiveControl is the control that should hold it, FFocusedControl the point up to
 * which enter and exit messages have gone. MDI methods read the child list from the live window
 * order at each call.
 */
#include "platform/ui/components/form.h"

#include <algorithm>

#include "platform/graphics/gdi_objects.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/scope_exit.h"
#include "platform/ui/components/application.h"
#include "platform/ui/components/main_menu.h"
#include "platform/ui/components/screen.h"
#include "platform/ui/windowing/def_window_proc.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/menu_bar.h"
#include "platform/ui/windowing/menus.h"
#include "platform/ui/windowing/message_queue.h"
#include "platform/ui/windowing/minimized_windows.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/window.h"

namespace {

const char16_t kMDIClientClass[] = u"MDICLIENT";

// Registered on first need; a class that already exists is left as it is. The background is a
// system colour index plus one, the form in which a window class takes a colour in place of a
// brush.
void RegisterMDIClientClass() {
  WNDCLASS existing;
  if (GetClassInfo(kMDIClientClass, existing)) return;
  WNDCLASS wc;
  wc.lpszClassName = kMDIClientClass;
  wc.lpfnWndProc = DefWindowProc;
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_APPWORKSPACE + 1));
  RegisterClass(wc);
}

// The windows a modal form disables: every other visible, enabled top-level window.
std::vector<HWND> DisableTaskWindows(HWND except) {
  // The list is complete before the first window is disabled, so messages sent by EnableWindow
  // cannot disturb the walk. Windows that were already disabled stay off the list, so a nested
  // modal form does not enable what an outer one disabled.
  std::vector<HWND> disabled;
  for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT))
    if (w != except && IsWindowVisible(w) && IsWindowEnabled(w)) disabled.push_back(w);
  for (HWND w : disabled) EnableWindow(w, FALSE);
  return disabled;
}

// Windows on the list may have been destroyed while the modal form ran, hence the IsWindow test.
void EnableTaskWindows(const std::vector<HWND>& windows) {
  for (HWND w : windows)
    if (IsWindow(w)) EnableWindow(w, TRUE);
}

// Whether window is form's own window or one it owns, directly or not.
bool IsOwnWindow(HWND window, HWND form) {
  // A null form gives false, which lets PopupOwnerWindow ask before the form has a window.
  for (HWND w = window; w && form; w = GetWindow(w, GW_OWNER))
    if (w == form) return true;
  return false;
}

// CM_ACTIVATE, CM_ENTER, ... and whether the focus stayed where it was.
bool SendFocusMessage(TControl* control, UINT msg) {
  // A handler of the message may move the focus itself. False tells SetFocusedControl to stop,
  // because the focus change made by the handler has already sent its own messages.
  HWND focus = GetFocus();
  control->Perform(msg, 0, 0);
  return GetFocus() == focus;
}

// The form shares the MDI client's area with a control aligned to its whole
// client area.
bool MDIClientOverlaid(TCustomForm& form) {
  for (int32_t i = 0; i < form.ControlCount(); ++i)
    if (TControl* c = form.Controls(i); c->Align() == alClient && c->Visible()) return true;
  return false;
}

// An MDI client that shares its area with a control lies above that control
// and shows only its child windows: elsewhere the control beneath shows and
// takes the mouse. Otherwise it fills its area in the workspace colour.
void ShapeMDIClient(TCustomForm& form) {
  // The region is built from the present child windows, so it has to be made again whenever one
  // moves, shows, hides or goes away. AlignControls, WM_WINDOWPOSCHANGED of a child and the
  // destructor of a child do that.
  HWND client = form.ClientHandle();
  if (!client) return;
  if (!MDIClientOverlaid(form)) {
    // GetWindowRgn needs an existing region to fill and returns ERROR when the window has none.
    // The region is taken off only if there is one, which spares a needless redraw.
    HRGN shaped = CreateRectRgn(0, 0, 0, 0);
    if (GetWindowRgn(client, shaped) != ERROR) SetWindowRgn(client, nullptr, TRUE);
    DeleteObject(shaped);
    return;
  }
  // Windows made after the client (the control's) would lie above it.
  if (GetWindow(form.Handle(), GW_CHILD) != client)
    SetWindowPos(client, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  TRect clientRect;
  GetWindowRect(client, &clientRect);
  // Starts empty, so with no visible child the client window shows nothing and takes no mouse
  // input.
  HRGN shape = CreateRectRgn(0, 0, 0, 0);
  for (HWND child = GetWindow(client, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    TRect r;
    GetWindowRect(child, &r);
    // A window region counts from the window's own upper left corner, borders included. With the
    // client at (100, 80), a child at (110, 100) to (310, 250) becomes (10, 20) to (210, 170).
    OffsetRect(r, -clientRect.Left, -clientRect.Top);
    HRGN part = CreateRectRgnIndirect(&r);
    CombineRgn(shape, shape, part, RGN_OR);
    DeleteObject(part);
  }
  // The system owns the region once it is set, so unlike part it must not be deleted here.
  SetWindowRgn(client, shape, TRUE);
}

// The step between windows the system places itself: one caption.
int32_t CascadeStep() { return GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME); }

// The first free place of a cascade from first within area, among the shown
// windows beside the window (the top-level ones, or the children of parent),
// each a step further; from the first place again where the window would
// leave the area.
TPoint CascadePlace(HWND window, HWND parent, TSize size, const TRect& area, TPoint first) {
  // Places are relative to the parent's client area while GetWindowRect gives screen coordinates;
  // origin bridges the two and stays (0, 0) for top-level windows.
  TPoint origin{0, 0};
  if (parent) ClientToScreen(parent, &origin);
  auto taken = [&](TPoint place) {
    for (HWND w = GetTopWindow(parent); w; w = GetWindow(w, GW_HWNDNEXT)) {
      TRect r;
      if (w != window && IsWindowVisible(w) && GetWindowRect(w, &r) && r.Left == origin.x + place.x &&
          r.Top == origin.y + place.y)
        return true;
    }
    return false;
  };
  // With a step of 25 and windows standing at (25, 25) and (50, 50), a cascade from (25, 25) gives
  // (75, 75). A window larger than the area fails the first test and gets the first place, even if
  // that is taken.
  const int32_t step = CascadeStep();
  for (TPoint place = first; place.x + size.cx <= area.Right && place.y + size.cy <= area.Bottom;
       place = {place.x + step, place.y + step})
    if (!taken(place)) return place;
  return first;
}

// Where the system puts a new window it places itself: a caption below and
// right of the work area's corner, and a caption further for each shown
// window already standing there, so new windows cascade.
TPoint DefaultPlace(HWND window, TSize size) {
  const TRect area = Screen()->WorkAreaRect();
  return CascadePlace(window, nullptr, size, area, {area.Left + CascadeStep(), area.Top + CascadeStep()});
}

// Where an MDI client puts a new child it places itself: at its corner, and
// a caption further for each shown child already standing there.
TPoint DefaultMDIChildPlace(HWND window, TSize size) {
  // The client area starts at (0, 0), so the places found are already in the coordinates a child's
  // SetBounds takes.
  HWND client = GetParent(window);
  TRect area;
  GetClientRect(client, &area);
  return CascadePlace(window, client, size, area, {0, 0});
}

}  // namespace

// fsCreating stays set until AfterConstruction. The colour is the form's own, so FParentColor is
// cleared and the brush is set along with FColor.
TCustomForm::TCustomForm(TComponent* AOwner) : TWinControl(AOwner) {
  FFormState.Include(fsCreating);
  FVisible = false;
  FParentColor = false;
  FColor = clBtnFace;
  FBrush.SetColor(FColor);
  FControlStyle = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  FWidth = 320, FHeight = 240;
  Screen()->AddForm(this);
}

// OnDestroy runs here only if CM_RELEASE has not run it already. The frame is looked up while the
// form is still whole, and its MDI client is reshaped after the window is gone, so that the dead
// child no longer counts in the region.
TCustomForm::~TCustomForm() {
  if (!FDestroyed) DoDestroy();
  TCustomForm* mdiParent = FormStyle() == fsMDIChild ? Application()->MainForm() : nullptr;
  if (mdiParent) mdiParent->Invalidate();
  // Destroying the window may hand the activation back from an owned window
  // to this one; the screen forgets the form only after that.
  DestroyHandle();
  if (mdiParent) ShapeMDIClient(*mdiParent);
  Screen()->RemoveForm(this);
  Application()->FormDestroyed(this);
}

// Runs its steps once, however often it is called. OnCreate comes before an MDI child is shown, so
// the handler can still prepare the form; MDI children show by themselves because VisibleChanging
// does not let them be hidden.
void TCustomForm::AfterConstruction() {
  if (FCreated) return;
  FCreated = true;
  FFormState.Exclude(fsCreating);
  DoCreate();
  if (FFormStyle == fsMDIChild) SetVisible(true);
}

void TCustomForm::DoCreate() {
  if (OnCreate) OnCreate(this);
}

void TCustomForm::DoDestroy() {
  FDestroyed = true;
  if (OnDestroy) OnDestroy(this);
}

void TCustomForm::SetBorderStyle(TFormBorderStyle value) {
  if (FBorderStyle == value) return;
  FBorderStyle = value;
  RecreateWnd();
}

void TCustomForm::SetBorderIcons(TBorderIcons value) {
  if (FBorderIcons == value) return;
  FBorderIcons = value;
  RecreateWnd();
}

void TCustomForm::SetFormStyle(TFormStyle value) {
  // The test for an MDI frame comes before the field changes, so a refused style leaves the form
  // as it was.
  if (FFormStyle == value) return;
  if (value == fsMDIChild && !(Application()->MainForm() && Application()->MainForm()->FormStyle() == fsMDIForm))
    throw EInvalidOperation(Messages::SNoMDIForm);
  FFormStyle = value;
  RecreateWnd();
  if (value == fsMDIChild && FCreated) SetVisible(true);
}

// The base class prepares a child control's window, so the child styles are taken off first and
// WS_CHILD is put back only for an MDI child, whose parent is the frame's MDI client. Other forms
// get an owner window through the same WndParent field. An MDI child without an MDI frame as main
// form raises an exception.
void TCustomForm::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  Params.Style &= ~(WS_CHILD | WS_GROUP | WS_TABSTOP);
  Params.WndParent = nullptr;
  TCustomForm* main = Application()->MainForm();
  if (FFormStyle == fsMDIChild) {
    if (!main || main->FormStyle() != fsMDIForm) throw EInvalidOperation(Messages::SNoMDIForm);
    Params.Style |= WS_CHILD;
    // The MDI client is made together with the frame's window, so a frame without one is asked to
    // make its window first.
    Params.WndParent = main->ClientHandle() ? main->ClientHandle() : (main->HandleNeeded(), main->ClientHandle());
    Params.ExStyle |= WS_EX_MDICHILD;
  } else {
    Params.WndParent = PopupOwnerWindow();
    if (FAlphaBlend || FTransparentColor) Params.ExStyle |= WS_EX_LAYERED;
  }
  Params.WindowClass.style = CS_DBLCLKS;
  switch (FBorderStyle) {
    case bsNone:
      // WS_POPUP and WS_CHILD exclude each other, so a borderless MDI child gets neither a frame
      // nor the popup style.
      if (FFormStyle != fsMDIChild) Params.Style |= WS_POPUP;
      break;
    case bsSingle:
    case bsToolWindow:
      Params.Style |= WS_CAPTION | WS_BORDER;
      break;
    case bsSizeable:
    case bsSizeToolWin:
      Params.Style |= WS_CAPTION | WS_THICKFRAME;
      break;
    case bsDialog:
      Params.Style |= WS_POPUP | WS_CAPTION;
      Params.ExStyle |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
      break;
  }
  if (FBorderStyle != bsNone && FBorderIcons.Contains(biSystemMenu)) Params.Style |= WS_SYSMENU;
  // Only these two border styles get the minimize and maximize boxes; for dialogs and tool windows
  // those icons in FBorderIcons have no effect.
  if (FBorderStyle == bsSingle || FBorderStyle == bsSizeable) {
    if (FBorderIcons.Contains(biMinimize)) Params.Style |= WS_MINIMIZEBOX;
    if (FBorderIcons.Contains(biMaximize)) Params.Style |= WS_MAXIMIZEBOX;
  }
  if (FBorderStyle == bsToolWindow || FBorderStyle == bsSizeToolWin) Params.ExStyle |= WS_EX_TOOLWINDOW;
  if (FFormStyle == fsStayOnTop) Params.ExStyle |= WS_EX_TOPMOST;
}

// Also runs when the window is made anew, so what lives on the window and not in its creation
// parameters is applied again: layering, the menu and, for a frame, the MDI client. AlignControls
// later fits the client to the space left by the controls.
void TCustomForm::CreateWnd() {
  TWinControl::CreateWnd();
  UpdateLayeredAttributes();
  if (FMenu) FMenu->SetWindowHandle(FHandle);
  if (FFormStyle != fsMDIForm) return;
  RegisterMDIClientClass();
  TRect client = TWinControl::ClientRect();
  FClientHandle = CreateWindowEx(WS_EX_CLIENTEDGE, kMDIClientClass, String(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                                 0, 0, client.Right, client.Bottom, FHandle, 0, nullptr);
}

// Tries the explicit popup parent, then for pmAuto the active window, and last the main form. A
// candidate that is this form's window or is owned by it is passed over, since the two would then
// own each other in a ring. The active window must also belong to a form and be visible, enabled
// and not minimized. The main form itself, or one without a window, gives null.
HWND TCustomForm::PopupOwnerWindow() {
  if (FPopupMode == pmExplicit && FPopupParent) {
    HWND owner = FPopupParent->Handle();
    if (!IsOwnWindow(owner, FHandle)) return owner;
  }
  if (FPopupMode == pmAuto) {
    HWND active = GetActiveWindow();
    if (dynamic_cast<TCustomForm*>(FindControl(active)) && !IsOwnWindow(active, FHandle) && IsWindowVisible(active) &&
        IsWindowEnabled(active) && !(GetWindowLong(active, GWL_STYLE) & WS_MINIMIZE))
      return active;
  }
  TCustomForm* main = Application()->MainForm();
  return main && main != this && main->HandleAllocated() ? main->Handle() : nullptr;
}

void TCustomForm::UpdatePopupOwner() {
  // For a top-level window GWLP_HWNDPARENT changes the owner; for a child window it would change
  // the parent, so MDI children are left out.
  if (FHandle && FFormStyle != fsMDIChild)
    SetWindowLongPtr(FHandle, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(PopupOwnerWindow()));
}

void TCustomForm::SetPopupMode(TPopupMode value) {
  if (FPopupMode == value) return;
  FPopupMode = value;
  UpdatePopupOwner();
}

void TCustomForm::SetPopupParent(TCustomForm* value) {
  if (value == this) value = nullptr;
  if (FPopupParent == value) return;
  // The old parent's notification stays: removing it would also remove the
  // one it may need from this form.
  FPopupParent = value;
  // With pmNone the parent would be ignored by PopupOwnerWindow, so naming one switches the mode.
  // Setting null later leaves the mode explicit, and the main form becomes the owner again.
  if (value) {
    value->FreeNotification(this);
    if (FPopupMode == pmNone) FPopupMode = pmExplicit;
  }
  UpdatePopupOwner();
}

// Drops the pointers to a popup parent or menu that is being removed, so that later calls do not
// reach a dead object. It relies on the FreeNotification calls in SetPopupParent and SetMenu.
void TCustomForm::Notification(TComponent* AComponent, TOperation Operation) {
  TWinControl::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FPopupParent) FPopupParent = nullptr;
  if (Operation == opRemove && AComponent == FMenu) FMenu = nullptr;
}

// The old menu is taken off the window before the new one is stored. Without a window only the
// field and the notifications change, and CreateWnd attaches the menu later.
void TCustomForm::SetMenu(TMainMenu* value) {
  if (FMenu == value) return;
  if (FMenu) {
    FMenu->RemoveFreeNotification(this);
    if (FHandle) ::SetMenu(FHandle, 0);
    FMenu->SetWindowHandle(nullptr);
  }
  FMenu = value;
  if (!FMenu) return;
  FMenu->FreeNotification(this);
  if (FHandle) FMenu->SetWindowHandle(FHandle);
}

void TCustomForm::SetAlphaBlend(bool value) {
  if (FAlphaBlend == value) return;
  FAlphaBlend = value;
  UpdateLayeredAttributes();
}

void TCustomForm::SetAlphaBlendValue(uint8_t value) {
  if (FAlphaBlendValue == value) return;
  FAlphaBlendValue = value;
  UpdateLayeredAttributes();
}

void TCustomForm::SetTransparentColor(bool value) {
  if (FTransparentColor == value) return;
  FTransparentColor = value;
  UpdateLayeredAttributes();
}

void TCustomForm::SetTransparentColorValue(TColor value) {
  if (FTransparentColorValue == value) return;
  FTransparentColorValue = value;
  UpdateLayeredAttributes();
}

// Before the window exists the setters only store their values, and CreateWnd calls here again.
// MDI children are never layered.
void TCustomForm::UpdateLayeredAttributes() {
  if (!FHandle || FFormStyle == fsMDIChild) return;
  LONG_PTR exStyle = GetWindowLong(FHandle, GWL_EXSTYLE);
  if (!FAlphaBlend && !FTransparentColor) {
    // Once neither effect is wanted the style goes too, and the whole window with its children is
    // redrawn, because what was shown until now was the layered picture.
    if (exStyle & WS_EX_LAYERED) {
      SetWindowLong(FHandle, GWL_EXSTYLE, exStyle & ~LONG_PTR(WS_EX_LAYERED));
      RedrawWindow(FHandle, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
    }
    return;
  }
  // SetLayeredWindowAttributes works only on a window that already has the layered style, so the
  // style comes first. The flags choose which values count: with blending off, the alpha value is
  // passed but ignored.
  if (!(exStyle & WS_EX_LAYERED)) SetWindowLong(FHandle, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
  SetLayeredWindowAttributes(FHandle, static_cast<COLORREF>(ColorToRGB(FTransparentColorValue)), FAlphaBlendValue,
                             (FAlphaBlend ? DWORD(LWA_ALPHA) : 0) | (FTransparentColor ? DWORD(LWA_COLORKEY) : 0));
}

void TCustomForm::DestroyWnd() {
  // The MDI client is destroyed with the form's window. Clearing the handle first makes
  // AlignControls, MDIChildList and the arranging methods do nothing while that happens.
  FClientHandle = nullptr;
  if (FMenu) FMenu->SetWindowHandle(nullptr);
  TWinControl::DestroyWnd();
}

void TCustomForm::AlignControls(TControl* AControl, TRect& Rect) {
  TWinControl::AlignControls(AControl, Rect);
  // The MDI client takes the rectangle as the base call leaves it, with negative sizes raised to
  // 0. It goes on top when it shares its area with an alClient control and to the bottom
  // otherwise, and is then reshaped, since both its place and the overlay may have changed.
  if (!FClientHandle) return;
  SetWindowPos(FClientHandle, MDIClientOverlaid(*this) ? HWND_TOP : HWND_BOTTOM, Rect.Left, Rect.Top,
               std::max(Rect.Width(), 0), std::max(Rect.Height(), 0), SWP_NOACTIVATE);
  ShapeMDIClient(*this);
}

int32_t TCustomForm::SubscribeResize(TNotifyEvent Handler) {
  // Numbers start at 1 and are not handed out again after a subscription ends, so an old number
  // cannot end somebody else's. Ending an unknown one does nothing.
  FResizeSubscribers.emplace_back(++FLastResizeSubscription, std::move(Handler));
  return FLastResizeSubscription;
}

void TCustomForm::UnsubscribeResize(int32_t Subscription) {
  std::erase_if(FResizeSubscribers, [&](const auto& entry) { return entry.first == Subscription; });
}

void TCustomForm::Resize() {
  TWinControl::Resize();
  // A subscriber may end subscriptions (its own or others') while it runs.
  const auto subscribers = FResizeSubscribers;
  // The loop walks a copy, as changing the vector itself would invalidate its iterators. A handler
  // ended meanwhile is skipped by its number, and one added meanwhile is first called at the next
  // resize.
  for (const auto& [id, handler] : subscribers) {
    const bool stillSubscribed = std::any_of(FResizeSubscribers.begin(), FResizeSubscribers.end(),
                                             [id = id](const auto& entry) { return entry.first == id; });
    if (stillSubscribed && handler) handler(this);
  }
}

void TCustomForm::VisibleChanging() {
  // Raises only while the child is visible, so an MDI child can be shown but not hidden.
  if (FFormStyle == fsMDIChild && FVisible) throw EInvalidOperation(Messages::SMDIChildNotVisible);
}

void TCustomForm::UpdateShowing() {
  // fsShowing is set while CMShowingChanged runs, so an OnShow or OnHide handler that changes the
  // visibility ends up here instead of nesting a second change.
  if (FFormState.Contains(fsShowing)) throw EInvalidOperation(Messages::SVisibleChanged);
  TWinControl::UpdateShowing();
}

// A form maximized or minimized before it was first shown is placed for
// when it is restored.
void TCustomForm::ApplyPosition() {
  // Placed once only: a form hidden and shown again comes back where it was left.
  if (FPositioned) return;
  FPositioned = true;
  if (FFormStyle == fsMDIChild) {
    if (FPosition == poDefault || FPosition == poDefaultPosOnly) {
      const TPoint place = DefaultMDIChildPlace(FHandle, {FWidth, FHeight});
      SetBounds(place.x, place.y, FWidth, FHeight);
    }
    return;
  }
  const bool normal = FWindowState == wsNormal;
  // A maximized or minimized form keeps its present bounds; the work below is then done on
  // FRestoreBounds.
  TSize size = normal ? TSize{FWidth, FHeight} : TSize{FRestoreBounds.Width(), FRestoreBounds.Height()};
  // A window taller or wider than the work area is made to fit it, and the
  // place below keeps it inside: its caption and its edges stay reachable
  // on a small screen.
  const TRect work = Screen()->WorkAreaRect();
  size.cx = std::min(size.cx, work.Width());
  size.cy = std::min(size.cy, work.Height());
  TPoint place;
  TRect area;
  switch (FPosition) {
    case poDefault:
    case poDefaultPosOnly: place = DefaultPlace(FHandle, size); break;
    case poScreenCenter:
      area = {0, 0, Screen()->Width(), Screen()->Height()};
      break;
    case poDesktopCenter:
      area = Screen()->WorkAreaRect();
      break;
    case poMainFormCenter:
    case poOwnerFormCenter: {
      TCustomForm* center = Application()->MainForm();
      // An owner that is no form leaves the main form as the centre, and with no main form, or
      // when the form would be centred on itself, the screen is used.
      if (FPosition == poOwnerFormCenter)
        if (auto* owner = dynamic_cast<TCustomForm*>(Owner())) center = owner;
      if (!center || center == this) center = nullptr;
      area = center ? center->BoundsRect() : TRect{0, 0, Screen()->Width(), Screen()->Height()};
      break;
    }
    // Other positions keep the bounds the form was given, without the fit to the work area.
    default:
      return;
  }
  // In an area from (100, 100) to (900, 700), a form of 320 by 240 goes to 100 + (800 - 320) / 2 =
  // 340 and 100 + (600 - 240) / 2 = 280.
  if (FPosition != poDefault && FPosition != poDefaultPosOnly)
    place = {area.Left + (area.Width() - size.cx) / 2, area.Top + (area.Height() - size.cy) / 2};
  // The right and bottom limits apply first, then the left and top. With a work area from 0 to
  // 1024 and a width of 320, a left edge of 900 becomes 704. The size was cut to the work area
  // above, so both limits can hold at once.
  place.x = std::max(work.Left, std::min(place.x, work.Right - size.cx));
  place.y = std::max(work.Top, std::min(place.y, work.Bottom - size.cy));
  if (normal)
    SetBounds(place.x, place.y, size.cx, size.cy);
  else
    FRestoreBounds = Bounds(place.x, place.y, size.cx, size.cy);
}

// OnShow runs before the form is placed, so a size set by the handler counts in the placing. An
// exception from OnShow or OnHide is reported, and the window is still shown or hidden, which
// keeps it in step with FShowing.
void TCustomForm::CMShowingChanged(TMessage&) {
  FFormState.Include(fsShowing);
  const TScopeExit shown([this] { FFormState.Exclude(fsShowing); });
  if (FShowing) {
    try {
      DoShow();
    } catch (...) {
      Application()->HandleException(this);
    }
    ApplyPosition();
    // A state set before the form had its window takes effect now.
    if (FFormStyle != fsMDIChild && FWindowState != wsNormal &&
        !(GetWindowLong(FHandle, GWL_STYLE) & (WS_MAXIMIZE | WS_MINIMIZE))) {
      // SetWindowState returns at once for the state it already has, so the state is put back to
      // normal first. The restore bounds are applied before the call because it saves the current
      // bounds as the ones to return to.
      const TWindowState pending = FWindowState;
      FWindowState = wsNormal;
      SetBoundsRect(FRestoreBounds);
      SetWindowState(pending);
    }
    if (FFormStyle == fsMDIChild) {
      SetWindowPos(FHandle, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
      SetActiveControl(FActiveControl ? FActiveControl : FindNextControl(nullptr, true, true, false));
      SetWindowFocus();
    } else {
      // A modal form got its owner in ShowModal, before the other windows were disabled. Asked
      // again now, PopupOwnerWindow would pass over the disabled active window.
      if (!FFormState.Contains(fsModal)) UpdatePopupOwner();
      ShowWindow(FHandle, SW_SHOW);
    }
  } else {
    try {
      DoHide();
    } catch (...) {
      Application()->HandleException(this);
    }
    ShowWindow(FHandle, SW_HIDE);
  }
}

void TCustomForm::DoShow() {
  if (OnShow) OnShow(this);
}

void TCustomForm::DoHide() {
  if (OnHide) OnHide(this);
}

void TCustomForm::DoClose(TCloseAction& Action) {
  if (OnClose) OnClose(this, Action);
}

void TCustomForm::Activate() {
  if (OnActivate) OnActivate(this);
}

void TCustomForm::Deactivate() {
  if (OnDeactivate) OnDeactivate(this);
}

// FRestoreBounds is saved only on leaving the normal state, so going from maximized to minimized
// keeps the bounds from before both. FRestoresMaximized remembers such a step for SC_RESTORE.
// Without a window only these fields change, and CMShowingChanged applies the state at the first
// showing.
void TCustomForm::SetWindowState(TWindowState value) {
  if (FWindowState == value) return;
  TWindowState old = FWindowState;
  FWindowState = value;
  if (value == wsMinimized) FRestoresMaximized = old == wsMaximized;
  if (old == wsNormal) FRestoreBounds = BoundsRect();
  if (!FHandle) return;
  LONG_PTR style = GetWindowLong(FHandle, GWL_STYLE) & ~LONG_PTR(WS_MINIMIZE | WS_MAXIMIZE);
  if (value == wsMaximized) {
    SetWindowLong(FHandle, GWL_STYLE, style | WS_MAXIMIZE);
    TRect area = Screen()->WorkAreaRect();
    if (HWND parent = GetAncestor(FHandle, GA_PARENT)) GetClientRect(parent, &area);
    SetBoundsRect(area);
  } else if (value == wsMinimized) {
    bool child = GetWindowLong(FHandle, GWL_STYLE) & WS_CHILD;
    TRect icon = child ? MinimizedChildPlace(FHandle) : TRect();
    SetWindowLong(FHandle, GWL_STYLE, style | WS_MINIMIZE);
    // Only a child gets new bounds when minimized; a top-level form keeps the ones it had.
    if (child) SetBoundsRect(icon);
  } else {
    SetWindowLong(FHandle, GWL_STYLE, style);
    SetBoundsRect(FRestoreBounds);
  }
  // Changing the style bits tells nobody about the new state, so WM_SIZE is sent by hand with the
  // kind of change and the client size.
  SendMessage(FHandle, WM_SIZE, value == wsMaximized ? SIZE_MAXIMIZED : value == wsMinimized ? SIZE_MINIMIZED : SIZE_RESTORED,
              MAKELPARAM(TWinControl::ClientRect().Right, TWinControl::ClientRect().Bottom));
  if (value == wsMinimized) {
    if (FFormStyle == fsMDIChild) PassKeyboardOnFromMinimizedChild();
    PassOnFromMinimized(FHandle);
  } else if (old == wsMinimized)
    TakeBackFromMinimized(FHandle);
}

// Acts only if the focus is in this child. The list runs from front to back, so the nearest other
// child that is visible, enabled and not minimized takes over.
void TCustomForm::PassKeyboardOnFromMinimizedChild() {
  const HWND focus = GetFocus();
  TCustomForm* frame = Application()->MainForm();
  if (!focus || !(focus == FHandle || IsChild(FHandle, focus)) || !frame || frame == this) return;
  for (TCustomForm* child : frame->MDIChildList())
    if (child != this && child->Visible() && child->Enabled() && child->FWindowState != wsMinimized) {
      child->BringToFront();
      child->SetWindowFocus();
      return;
    }
  // The frame's own controls take the keyboard; its text windows' keys
  // (Ctrl+F4) go on reaching the minimized one.
  if (frame->FActive) frame->SetActive(true);
}

void TCustomForm::SetActiveControl(TWinControl* Control) {
  if (FActiveControl == Control) return;
  // Null is accepted and means no active control. Otherwise the control must lie on this form, not
  // be the form itself, and be able to take the focus; while loading, the last test is dropped, as
  // the controls may not be ready yet.
  if (Control && !(Control != this && GetParentForm(Control) == this &&
                   (ComponentState().Contains(csLoading) || Control->CanFocus())))
    throw EInvalidOperation(Messages::SCannotFocus);
  FActiveControl = Control;
  // On an inactive form the choice is only remembered; SetActive moves the focus when the form
  // becomes active.
  if (!ComponentState().Contains(csLoading) && FActive) SetWindowFocus();
}

// On an active form SetActiveControl has already moved the focus, so SetFocus is needed only for
// one that was inactive.
void TCustomForm::FocusControl(TWinControl* Control) {
  bool wasActive = FActive;
  SetActiveControl(Control);
  if (!wasActive) SetFocus();
}

void TCustomForm::SetFocus() {
  if (FActive) return;
  if (!(FVisible && FEnabled)) throw EInvalidOperation(Messages::SCannotFocus);
  SetWindowFocus();
}

void TCustomForm::SetWindowFocus() {
  HWND target = FActiveControl ? FActiveControl->Handle() : Handle();
  if (target && GetFocus() != target) ::SetFocus(target);
}

void TCustomForm::SetActive(bool value) {
  // FActiveControl is kept when the form loses activation, so the focus returns to the same
  // control. A form that has none yet takes the first one FindNextControl offers.
  FActive = value;
  if (!value) return;
  if (!FActiveControl) FActiveControl = FindNextControl(nullptr, true, true, false);
  SetWindowFocus();
}

// Brings forms and controls in step with a focus that has moved. The old form is deactivated and
// this one activated, then exits run outwards and enters inwards. From an edit in panel P to a
// button in panel Q: the edit exits, P exits, Q enters, the button enters. Each record is updated
// before its message is sent, so a handler that moves the focus starts a nested call from the
// right point; this one then returns false.
bool TCustomForm::SetFocusedControl(TWinControl* Control) {
  FActiveControl = Control != this ? Control : nullptr;
  Screen()->SetFocused(this, Control);
  // A nested call for a control whose focus change is still running stops here, which keeps
  // handlers from looping.
  if (Control->FControlState.Contains(csFocusing)) return false;
  Control->FControlState.Include(csFocusing);
  const TScopeExit focused([Control] { Control->FControlState.Exclude(csFocusing); });
  if (Screen()->FocusedForm() != this) {
    if (TCustomForm* old = Screen()->FocusedForm()) {
      Screen()->SetFocusedForm(nullptr);
      if (!SendFocusMessage(old, CM_DEACTIVATE)) return false;
    }
    Screen()->SetFocusedForm(this);
    if (!SendFocusMessage(this, CM_ACTIVATE)) return false;
  }
  // The form stands for no control: the first entering starts from the form as outermost
  // container.
  if (!FFocusedControl) FFocusedControl = this;
  if (FFocusedControl != Control) {
    while (FFocusedControl && !FFocusedControl->ContainsControl(Control)) {
      TWinControl* leaving = FFocusedControl;
      FFocusedControl = FFocusedControl->Parent();
      if (!SendFocusMessage(leaving, CM_EXIT)) return false;
    }
    // Each turn climbs from the target to the ancestor directly below FFocusedControl and enters
    // it, so containers are entered before what they contain.
    while (FFocusedControl != Control) {
      TWinControl* entering = Control;
      while (entering->Parent() != FFocusedControl) entering = entering->Parent();
      FFocusedControl = entering;
      if (!SendFocusMessage(entering, CM_ENTER)) return false;
    }
    Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(Control));
  }
  return true;
}

void TCustomForm::DefocusControl(TWinControl* Control, bool Removing) {
  // A control being removed cannot take part in later exit messages, so the focus record steps
  // back to its parent without sending CM_EXIT.
  if (Removing && Control->ContainsControl(FFocusedControl)) FFocusedControl = Control->Parent();
  if (Control->ContainsControl(FActiveControl)) SetActiveControl(nullptr);
}

// The sender travels in LParam so that the receiver can tell where the request came from. A frame
// passes the request on to its active child, which may hold the open control.
void TCustomForm::SendCancelMode(TControl* Sender) {
  if (FActive && FActiveControl && FActiveControl != Sender)
    FActiveControl->Perform(CM_CANCELMODE, 0, reinterpret_cast<LPARAM>(Sender));
  if (FFormStyle == fsMDIForm)
    if (TCustomForm* child = ActiveMDIChild()) child->SendCancelMode(Sender);
}

void TCustomForm::MouseWheelHandler(TMessage& Message) {
  // The wheel scrolls what is under the pointer, as on Linux desktops; the
  // focused control takes it when the pointer is over none of this form's
  // controls (a window holding the capture, a message sent by hand).
  TControl* target = FindDragTarget(TCMMouseWheel(Message).Pos(), false);
  if (!target || GetParentForm(target) != this) target = FFocusedControl;
  // With the form itself as target, or none, the base handler takes the message, as sending it to
  // the form again would lead back here.
  if (target && target != this)
    Message.Result = target->Perform(CM_MOUSEWHEEL, Message.WParam, Message.LParam);
  else
    TWinControl::MouseWheelHandler(Message);
}

void TCustomForm::Show() {
  SetVisible(true);
  BringToFront();
}

// Runs a message loop of its own until FModalResult is set and CloseModal lets it stand. The form
// must be hidden, enabled, not already modal and no MDI child. The scope guards undo each step on
// an exception too: the inner one enables the other windows and hides the form, then the outer one
// gives back the activation and clears fsModal.
TModalResult TCustomForm::ShowModal() {
  if (FVisible || !FEnabled || FFormState.Contains(fsModal) || FFormStyle == fsMDIChild)
    throw EInvalidOperation(Messages::SCannotShowModal);
  // A mouse capture held elsewhere would keep taking mouse input from the modal form, so it is
  // cancelled and released first.
  if (HWND capture = GetCapture()) SendMessage(capture, WM_CANCELMODE, 0, 0);
  ReleaseCapture();
  FFormState.Include(fsModal);
  HWND activeWindow = GetActiveWindow();
  {
    // Covers only the steps before the restore guard below exists; from then on that guard clears
    // fsModal.
    const TScopeExit notModal([this] { FFormState.Exclude(fsModal); }, TScopeEnd::OnFailure);
    HandleNeeded();
    UpdatePopupOwner();
  }
  std::vector<HWND> disabled = DisableTaskWindows(HandleAllocated() ? FHandle : nullptr);
  TModalResult result = mrNone;
  const TScopeExit restore([&] {
    EnableTaskWindows(disabled);
    if (activeWindow && IsWindow(activeWindow)) SetActiveWindow(activeWindow);
    FFormState.Exclude(fsModal);
  });
  {
    // The other windows come back first, so that the activation passes to
    // them and not out of the program.
    const TScopeExit hide([&] {
      EnableTaskWindows(disabled);
      Hide();
    });
    Show();
    SendMessage(Handle(), CM_ACTIVATE, 0, 0);
    // Cleared after the form is shown and activated, so a result set by an OnShow or OnActivate
    // handler does not end the loop.
    FModalResult = mrNone;
    do {
      Application()->HandleMessage();
      // When the program is ending the loop stops with mrCancel, without asking CloseQuery or
      // OnClose.
      if (Application()->Terminated())
        FModalResult = mrCancel;
      else if (FModalResult != mrNone)
        CloseModal();
    } while (FModalResult == mrNone);
    result = FModalResult;
    SendMessage(Handle(), CM_DEACTIVATE, 0, 0);
    // If another window has become active meanwhile, the restore guard must not take the
    // activation away from it.
    if (GetActiveWindow() != FHandle) activeWindow = nullptr;
  }
  return result;
}

// Decides whether the result stands. A refused query, caNone from OnClose or an exception sets it
// back to mrNone, and the loop in ShowModal goes on. For caHide nothing is done here, as ShowModal
// hides the form itself; for caFree the release is only posted, so the form outlives the end of
// ShowModal.
void TCustomForm::CloseModal() {
  try {
    TCloseAction action = caNone;
    if (CloseQuery()) {
      action = caHide;
      DoClose(action);
    }
    if (action == caNone) FModalResult = mrNone;
    if (action == caFree) Release();
  } catch (...) {
    FModalResult = mrNone;
    Application()->HandleException(this);
  }
}

bool TCustomForm::CloseQuery() {
  // A frame asks its children first, and a single refusal keeps everything open before the frame's
  // own handler is asked.
  if (FFormStyle == fsMDIForm)
    for (TCustomForm* child : MDIChildList())
      if (!child->CloseQuery()) return false;
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  return canClose;
}

// For a modal form this only sets the result; the query and OnClose then run in CloseModal.
// Otherwise OnClose receives a default action it may change: hide, or for an MDI child minimize if
// it has that icon, else none. Closing the main form ends the program for any action but caNone.
void TCustomForm::Close() {
  if (FFormState.Contains(fsModal)) {
    FModalResult = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = FFormStyle == fsMDIChild ? (FBorderIcons.Contains(biMinimize) ? caMinimize : caNone) : caHide;
  DoClose(action);
  if (action == caNone) return;
  if (Application()->MainForm() == this)
    Application()->Terminate();
  else if (action == caHide)
    Hide();
  else if (action == caMinimize)
    SetWindowState(wsMinimized);
  else
    Release();
}

// Posted rather than done at once, so that the handler calling it can finish before the form is
// deleted.
void TCustomForm::Release() { PostMessage(Handle(), CM_RELEASE, 0, 0); }

void TCustomForm::CMDialogKey(TMessage& Message) {
  TWMKey key(Message);
  // GetKeyState is negative while a key is down, so >= 0 means it is up. Keys pressed with Alt go
  // to the base class.
  if (GetKeyState(VK_MENU) >= 0) {
    switch (key.CharCode()) {
      case VK_TAB:
        if (GetKeyState(VK_CONTROL) >= 0) {
          // Tab goes forward and Shift+Tab back through the form; Ctrl+Tab is left to the base
          // class.
          SelectNext(FActiveControl, GetKeyState(VK_SHIFT) >= 0, true);
          Message.Result = 1;
          return;
        }
        break;
      case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN:
        // Arrow keys move among the children of the active control's own parent, right and down
        // being forward.
        if (FActiveControl && FActiveControl->Parent()) {
          FActiveControl->Parent()->SelectNext(FActiveControl, key.CharCode() == VK_RIGHT || key.CharCode() == VK_DOWN,
                                               false);
          Message.Result = 1;
        }
        return;
      default:
        break;
    }
  }
  TWinControl::Dispatch(Message);
}

void TCustomForm::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
  // Controls owned by somebody other than Root are left out. Components without a parent follow
  // only when the form is the root itself, since no container would report them.
  for (int32_t i = 0; i < ControlCount(); ++i)
    if (TControl* control = Controls(i); control->Owner() == Root) Proc(control);
  if (Root != this) return;
  for (int32_t i = 0; i < ComponentCount(); ++i)
    if (TComponent* component = Components(i); !component->HasParent()) Proc(component);
}

void TCustomForm::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_ACTIVATE: {
      const bool active = TWMActivate(Message).Active() != WA_INACTIVE;
      // A frame whose child window is active hands the focus on to that child.
      TCustomForm* child = FFormStyle == fsMDIForm && active ? ActiveMDIChild() : nullptr;
      // A minimized child gave the keyboard back; the frame keeps it.
      if (child && child->FWindowState != wsMinimized) {
        // SetActive would put the focus on a control of the frame, so only the flag is set here
        // and the child takes the focus.
        FActive = true;
        child->SetWindowFocus();
      } else {
        SetActive(active);
      }
      return;
    }
    case WM_CLOSE:
      Close();
      return;
    case WM_ACTIVATEAPP:
      Application()->ActivateApp(Message.WParam != 0);
      TWinControl::Dispatch(Message);
      return;
    case CM_ACTIVATE:
      FFormState.Include(fsActivated);
      Activate();
      return;
    case CM_DEACTIVATE:
      Deactivate();
      return;
    case CM_RELEASE:
      // Here the derived form is still whole. From the destructor, OnDestroy would run after the
      // derived class's own members are gone.
      if (!FDestroyed) DoDestroy();
      delete this;
      return;
    case CM_SHOWINGCHANGED:
      CMShowingChanged(Message);
      return;
    case CM_DIALOGKEY:
      CMDialogKey(Message);
      return;
    case WM_COMMAND:
      // A zero LParam marks a menu or accelerator command; a control puts its window handle there.
      if (FMenu && Message.LParam == 0 && FMenu->DispatchCommand(LOWORD(Message.WParam))) return;
      TWinControl::Dispatch(Message);
      return;
    case WM_INITMENU:
      if (FMenu && static_cast<HMENU>(Message.WParam) == FMenu->Handle()) FMenu->UpdateItems();
      return;
    case WM_EXITMENULOOP:
      if (FMenu) FMenu->MenuLoopEnded();
      return;
    case WM_MENUSELECT: {
      TMenuItem* item = nullptr;
      // A high word of 0xFFFF reports a closed menu, and with MF_POPUP the low word is a submenu's
      // position and no item number. Both cases clear the hint.
      if (FMenu && HIWORD(Message.WParam) != 0xFFFF && !(HIWORD(Message.WParam) & MF_POPUP))
        item = FMenu->FindItem(LOWORD(Message.WParam));
      Application()->SetHint(item ? item->Hint() : String());
      return;
    }
    case WM_SYSCOMMAND:
      // The system uses the low four bits itself: 0xF032, from a double click on the caption, has
      // to count as SC_MAXIMIZE, 0xF030.
      switch (Message.WParam & 0xFFF0) {
        case SC_MINIMIZE: SetWindowState(wsMinimized); return;
        case SC_MAXIMIZE: SetWindowState(wsMaximized); return;
        case SC_RESTORE:
          SetWindowState(FWindowState == wsMinimized && FRestoresMaximized ? wsMaximized : wsNormal);
          return;
        default: TWinControl::Dispatch(Message); return;
      }
    case WM_MOUSEACTIVATE:
      if (FFormStyle == fsMDIChild) SetWindowPos(FHandle, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
      TWinControl::Dispatch(Message);
      return;
    case WM_WINDOWPOSCHANGED:
      TWinControl::Dispatch(Message);
      // Comes after the base class has handled the change, so the region is built from the child's
      // new place.
      if (TCustomForm* main = Application()->MainForm(); main && FFormStyle == fsMDIChild) ShapeMDIClient(*main);
      return;
    default:
      TWinControl::Dispatch(Message);
  }
}

// The list runs from the front window to the back one and is empty for a form without an MDI
// client. It is a copy, so callers may reorder the windows while walking it.
std::vector<TCustomForm*> TCustomForm::MDIChildList() {
  std::vector<TCustomForm*> children;
  if (!FClientHandle) return children;
  for (HWND w = GetWindow(FClientHandle, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
    if (auto* form = dynamic_cast<TCustomForm*>(FindControl(w)); form && form->FFormStyle == fsMDIChild)
      children.push_back(form);
  return children;
}

int32_t TCustomForm::MDIChildCount() { return static_cast<int32_t>(MDIChildList().size()); }

TCustomForm* TCustomForm::MDIChildren(int32_t Index) {
  std::vector<TCustomForm*> children = MDIChildList();
  if (Index < 0 || Index >= static_cast<int32_t>(children.size()))
    throw EListError(Messages::SListIndexError, {Index});
  return children[static_cast<size_t>(Index)];
}

// The frontmost visible child counts as active, even a minimized one; callers that care test for
// that.
TCustomForm* TCustomForm::ActiveMDIChild() {
  for (TCustomForm* child : MDIChildList())
    if (child->Visible()) return child;
  return nullptr;
}

void TCustomForm::Cascade() {
  if (!FClientHandle) return;
  std::vector<TCustomForm*> children = MDIChildList();
  TRect area;
  GetClientRect(FClientHandle, &area);
  int32_t step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
  int32_t width = area.Width() * 3 / 4, height = area.Height() * 3 / 4;
  int32_t i = 0;
  // Goes from back to front, so each window lies over the one before it and leaves its caption in
  // view. With a step of 25, three children stand at 0, 25 and 50, the front one last.
  for (auto it = children.rbegin(); it != children.rend(); ++it, ++i) {
    (*it)->SetWindowState(wsNormal);
    (*it)->SetBounds(i * step, i * step, width, height);
  }
}

void TCustomForm::Tile() {
  if (!FClientHandle) return;
  std::vector<TCustomForm*> children = MDIChildList();
  if (children.empty()) return;
  TRect area;
  GetClientRect(FClientHandle, &area);
  int32_t count = static_cast<int32_t>(children.size());
  // Takes the fewest columns whose square holds all children. Five children give 3 columns and (5
  // + 2) / 3 = 2 rows, with the last cell empty.
  int32_t columns = 1;
  while (columns * columns < count) ++columns;
  int32_t rows = (count + columns - 1) / columns;
  for (int32_t i = 0; i < count; ++i) {
    int32_t c = i % columns, r = i / columns;
    TCustomForm* child = children[static_cast<size_t>(i)];
    child->SetWindowState(wsNormal);
    // Multiplying before dividing keeps rounding from adding up: a width of 800 in 3 columns gives
    // left edges 0, 266 and 533.
    child->SetBounds(area.Width() * c / columns, area.Height() * r / rows, area.Width() / columns, area.Height() / rows);
  }
}

void TCustomForm::ArrangeIcons() {
  if (!FClientHandle) return;
  TRect area;
  GetClientRect(FClientHandle, &area);
  TSize icon = MinimizedChildSize();
  int32_t x = 0;
  // Lines the minimized children up along the bottom edge in window order; the others are not
  // moved.
  for (TCustomForm* child : MDIChildList())
    if (child->WindowState() == wsMinimized) {
      child->SetBounds(x, area.Bottom - icon.cy, icon.cx, icon.cy);
      x += icon.cx;
    }
}

void TCustomForm::Next() {
  std::vector<TCustomForm*> children = MDIChildList();
  if (children.size() < 2) return;
  // The list was taken before the change, so children[1] is still the former second window: A, B,
  // C becomes B, C, A. Previous turns the order the other way, to C, A, B.
  children.front()->SendToBack();
  children[1]->BringToFront();
}

void TCustomForm::Previous() {
  std::vector<TCustomForm*> children = MDIChildList();
  if (children.size() < 2) return;
  children.back()->BringToFront();
}

// The form's handler is asked first, then the menu, then the action components in order; the first
// to handle the key ends the search, so OnShortCut can override a menu key.
bool TCustomForm::IsShortCut(WORD Key, TShiftState Shift) {
  bool handled = false;
  if (OnShortCut) OnShortCut(Key, Shift, handled);
  if (!handled && FMenu) handled = FMenu->IsShortCut(Key, Shift);
  for (int32_t i = 0; !handled && i < ComponentCount(); ++i)
    if (auto* actions = dynamic_cast<TFormActions*>(Components(i))) handled = actions->IsShortCut(Key, Shift);
  return handled;
}

void TCustomForm::UpdateActions() {
  // Unlike in IsShortCut there is no early end: each action component on the form is updated.
  for (int32_t i = 0; i < ComponentCount(); ++i)
    if (auto* actions = dynamic_cast<TFormActions*>(Components(i))) actions->UpdateActions();
}
