/*
 * Keeps the tree of windows and carries out the calls on it: creation and destruction, position
 * and stacking order, styles, hit testing and sending messages. Windows() owns the records by
 * handle, while the top-level list and the Children lists hold plain pointers with the front
 * window first. Window procedures and hooks run inside SendMessage and may destroy windows, so a
 * record pointer held across a send has to be looked up again by its handle. Moving, sizing,
 * showing and hiding meet in SetWindowPos, which also tells the surface and backend functions
 * about top-level windows.
 */
#include "platform/ui/windowing/window.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/backend/backend.h"
#include "platform/system/live_resources.h"
#include "platform/ui/windowing/def_window_proc.h"
#include "platform/ui/windowing/hooks.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/nonclient.h"
#include "platform/ui/windowing/sent_messages.h"
#include "platform/ui/windowing/window_events.h"

namespace {

// Owns the records, keyed by handle number. Each sits behind a unique_ptr, so its address stays
// put while the map grows, and the Parent, Owner and list pointers to it stay good until its entry
// is erased.
std::map<uintptr_t, std::unique_ptr<WindowRecord>>& Windows() {
  // Never destroyed: windows that exit handlers destroy still reach it.
  static auto* const windows = new std::map<uintptr_t, std::unique_ptr<WindowRecord>>;
  return *windows;
}

// Top-level windows from front to back, with the topmost ones before the others; InsertInZOrder
// keeps these two bands apart.
std::vector<WindowRecord*>& TopLevels() {
  // Never destroyed: windows that exit handlers destroy still reach it.
  static auto* const windows = new std::vector<WindowRecord*>;
  return *windows;
}

// Class names compare without regard to case, but for the letters a to z only: "Edit" and "EDIT"
// share a key, while accented letters have to match exactly.
String ClassKey(const String& name) {
  String key = name;
  for (char16_t& c : key)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
  return key;
}

std::map<String, WNDCLASS>& Classes() {
  // Never destroyed: windows that exit handlers destroy still reach it.
  static auto* const classes = new std::map<String, WNDCLASS>;
  return *classes;
}

// Goes up by 4 with each window and does not go back, so the handle of a destroyed window is not
// given to a later one.
uintptr_t gNextHandle = 0x10010;

bool IsTopmost(const WindowRecord* w) { return (w->ExStyle & WS_EX_TOPMOST) != 0; }

// The list that holds w, chosen by its current Parent. Code that changes Parent has to take w out
// of the old list first, as SetParent does.
std::vector<WindowRecord*>& SiblingList(WindowRecord* w) {
  return w->Parent ? w->Parent->Children : TopLevels();
}

// Follows the whole chain of owners, so a dialog owned by a dialog counts as owned by the first
// window too. The walk ends because SetWindowLongPtr refuses an owner that would close a circle.
bool IsOwnedBy(const WindowRecord* w, const WindowRecord* owner) {
  for (const WindowRecord* o = w->Owner; o; o = o->Owner)
    if (o == owner) return true;
  return false;
}

// Owned windows of owner's band that lie below it move just above it, in the
// order they had.
void KeepOwnedAbove(WindowRecord* owner) {
  auto& list = TopLevels();
  auto ownerAt = std::find(list.begin(), list.end(), owner);
  std::vector<WindowRecord*> lifted;
  // Starts behind the owner, which must therefore be in the list already. Owned windows that are
  // in front of it keep their places.
  for (auto it = ownerAt + 1; it != list.end(); ++it)
    if (IsOwnedBy(*it, owner) && IsTopmost(*it) == IsTopmost(owner)) lifted.push_back(*it);
  if (lifted.empty()) return;
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](WindowRecord* s) { return std::find(lifted.begin(), lifted.end(), s) != lifted.end(); }),
             list.end());
  // The owner is searched for again because the erase made the earlier iterator invalid. With B
  // and C owned by O, the order A O X B C becomes A B C O X.
  list.insert(std::find(list.begin(), list.end(), owner), lifted.begin(), lifted.end());
}

// Puts w into its sibling list at the front of its band (topmost windows above the others).
void InsertInZOrder(WindowRecord* w, HWND after) {
  auto& list = SiblingList(w);
  // w leaves the list before the band limits are taken, so the iterators below are not upset by
  // its removal and w cannot be placed relative to itself.
  list.erase(std::remove(list.begin(), list.end(), w), list.end());
  auto bandBegin = list.begin();
  auto bandEnd = list.end();
  // Child windows have a single band, the whole list. For top-level windows the first one that is
  // not topmost marks the border between the two.
  if (!w->Parent) {
    auto firstNormal = std::find_if(list.begin(), list.end(), [](WindowRecord* s) { return !IsTopmost(s); });
    if (IsTopmost(w)) bandEnd = firstNormal; else bandBegin = firstNormal;
  }
  auto position = bandBegin;
  if (after == HWND_BOTTOM) {
    position = bandEnd;
  } else if (after != HWND_TOP && after != HWND_TOPMOST && after != HWND_NOTOPMOST) {
    // The search stays inside w's own band. With topmost T1 T2 and normal N1 N2, a normal w put
    // after N1 gives T1 T2 N1 w N2; put after T1 it is not found in its band and lands at the
    // band's front, just behind T2.
    auto it = std::find_if(bandBegin, bandEnd, [&](WindowRecord* s) { return s->Handle == after; });
    if (it != bandEnd) position = it + 1;
  }
  list.insert(position, w);
  // Comes after the insert, since the owned windows are placed relative to w's new position.
  if (!w->Parent) KeepOwnedAbove(w);
}

// Asks the window procedure for the client area: the first rectangle goes in as the window
// rectangle and comes back as the client rectangle. Both are in the parent's client coordinates,
// or in screen coordinates for a top-level window.
void RecalcClient(WindowRecord* w) {
  NCCALCSIZE_PARAMS params;
  params.rgrc[0] = params.rgrc[1] = w->Rect;
  params.rgrc[2] = w->ClientRect;
  SendMessage(w->Handle, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
  TRect client = params.rgrc[0];
  // The handler may answer any rectangle, so it is forced inside the window. Left is settled
  // before Right because it is Right's lower limit: for a window from 0 to 100, an answer of 120
  // to 80 becomes 100 to 100, an empty width rather than a negative one.
  client.Left = std::clamp(client.Left, w->Rect.Left, w->Rect.Right);
  client.Right = std::clamp(client.Right, client.Left, w->Rect.Right);
  client.Top = std::clamp(client.Top, w->Rect.Top, w->Rect.Bottom);
  client.Bottom = std::clamp(client.Bottom, client.Top, w->Rect.Bottom);
  w->ClientRect = client;
}

// The first of two passes of destruction. WM_DESTROY goes to a parent before its children, and
// this pass itself frees no record, so handlers can still reach their child windows.
void SendDestroy(WindowRecord* w) {
  SendMessage(w->Handle, WM_DESTROY, 0, 0);
  // Handles are copied because a handler may destroy or add children, which would upset a walk
  // over the live list.
  std::vector<HWND> children;
  if (FindWindowRecord(w->Handle))
    for (WindowRecord* c : w->Children) children.push_back(c->Handle);
  for (HWND c : children)
    if (WindowRecord* child = FindWindowRecord(c)) {
      // Makes a DestroyWindow call on this child from one of its handlers return FALSE instead of
      // starting a second destruction.
      child->Destroying = true;
      SendDestroy(child);
    }
}

// The second pass, children before parents, so that a child's Parent pointer is still good when
// the child is taken out of its sibling list. Here the records are really erased.
void SendNcDestroyAndErase(HWND handle) {
  WindowRecord* w = FindWindowRecord(handle);
  if (!w) return;
  std::vector<HWND> children;
  for (WindowRecord* c : w->Children) children.push_back(c->Handle);
  for (HWND c : children) SendNcDestroyAndErase(c);
  SendMessage(handle, WM_NCDESTROY, 0, 0);
  w = FindWindowRecord(handle);
  if (!w) return;
  // Timers, input state and drop target go by handle and have to let go of the window before its
  // record disappears.
  ForgetWindowTimers(handle);
  InputWindowDestroyed(handle);
  DropTargetWindowDestroyed(handle);
  if (!w->Parent) {
    SurfaceWindowDestroyed(handle);
    Backend().TopLevelDestroyed(handle);
  }
  auto& list = SiblingList(w);
  list.erase(std::remove(list.begin(), list.end(), w), list.end());
  // Windows that name this one as owner would otherwise keep a pointer to a freed record, which
  // IsOwnedBy and GetWindow follow.
  for (auto& [id, other] : Windows())
    if (other->Owner == w) other->Owner = nullptr;
  // This frees w; nothing may use it afterwards.
  Windows().erase(reinterpret_cast<uintptr_t>(handle));
}

// A window counts as visible when it and each of its ancestors have WS_VISIBLE; a shown child of a
// hidden parent does not.
bool VisibleChain(const WindowRecord* w) {
  for (; w; w = w->Parent)
    if (!(w->Style & WS_VISIBLE)) return false;
  return true;
}

// The point has the same origin as w's Rect, but the region starts at the window's own corner. For
// a window whose Left is 50, a point at x 60 is tested at x 10 of the region.
bool InWindowShape(const WindowRecord* w, TPoint parentPoint) {
  if (!PtInRect(w->Rect, parentPoint)) return false;
  return !w->Region || w->Region->Contains(parentPoint.x - w->Rect.Left, parentPoint.y - w->Rect.Top);
}

// Descends from w (which contains the point) to the deepest enabled child.
HWND DescendHit(WindowRecord* w, TPoint screenPoint) {
  TPoint origin = ClientOriginOnScreen(*w);
  TPoint p{screenPoint.x - origin.x, screenPoint.y - origin.y};
  TRect client{0, 0, w->ClientRect.Width(), w->ClientRect.Height()};
  // A point on the caption or border belongs to w itself; children lie in the client area and are
  // not asked.
  if (!PtInRect(client, p)) return w->Handle;
  // Works on handles because WM_NCHITTEST runs window procedures, which may destroy children
  // during the loop. The list runs front to back, so the first child that accepts the point is the
  // one on top.
  std::vector<HWND> children;
  for (WindowRecord* c : w->Children) children.push_back(c->Handle);
  for (HWND handle : children) {
    WindowRecord* c = FindWindowRecord(handle);
    if (!c || !(c->Style & WS_VISIBLE) || (c->Style & WS_DISABLED)) continue;
    if (!InWindowShape(c, p)) continue;  // child rectangles are in parent client coordinates
    // HTTRANSPARENT lets the point fall through to the next sibling behind, and to w when no
    // sibling takes it.
    if (SendMessage(handle, WM_NCHITTEST, 0, PointToLParam(screenPoint)) == HTTRANSPARENT) continue;
    return DescendHit(c, screenPoint);
  }
  return w->Handle;
}

}  // namespace

size_t LiveWindows() { return Windows().size(); }

// Null for an unknown or destroyed handle. The pointer belongs to Windows() and is good only until
// the window is erased, which any sent message may bring about.
WindowRecord* FindWindowRecord(HWND window) {
  auto it = Windows().find(reinterpret_cast<uintptr_t>(window));
  return it == Windows().end() ? nullptr : it->second.get();
}

const std::vector<WindowRecord*>& TopLevelWindows() { return TopLevels(); }

// Adds up the client corners along the chain of parents; the top-level one is already in screen
// coordinates. A child client area at (10, 20) in a form whose client area starts at (100, 80)
// begins at (110, 100).
TPoint ClientOriginOnScreen(const WindowRecord& w) {
  TPoint p{w.ClientRect.Left, w.ClientRect.Top};
  for (const WindowRecord* parent = w.Parent; parent; parent = parent->Parent) {
    p.x += parent->ClientRect.Left;
    p.y += parent->ClientRect.Top;
  }
  return p;
}

WindowRecord* RootOf(WindowRecord* w) {
  while (w && w->Parent) w = w->Parent;
  return w;
}

// A class needs a name and a window procedure, and a name that is already registered is refused
// rather than replaced.
ATOM RegisterClass(const WNDCLASS& windowClass) {
  if (windowClass.lpszClassName.empty() || !windowClass.lpfnWndProc) return 0;
  String key = ClassKey(windowClass.lpszClassName);
  if (Classes().count(key)) return 0;
  Classes()[key] = windowClass;
  return static_cast<ATOM>(0xC000 + Classes().size());
}

// Existing windows carry their own copy of the class and work on; only new ones can no longer be
// created from it.
BOOL UnregisterClass(const String& className) { return Classes().erase(ClassKey(className)) ? TRUE : FALSE; }

BOOL GetClassInfo(const String& className, WNDCLASS& windowClass) {
  auto it = Classes().find(ClassKey(className));
  if (it == Classes().end()) return FALSE;
  windowClass = it->second;
  return TRUE;
}

uint32_t GetClassLong(HWND window, int32_t index) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return 0;
  switch (index) {
    case GCL_STYLE: return w->Class.style;
    case GCLP_HCURSOR: return static_cast<uint32_t>(w->Class.hCursor);
    default: return 0;
  }
}

uint32_t SetClassLong(HWND window, int32_t index, uint32_t value) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return 0;
  uint32_t old = GetClassLong(window, index);
  // The registered class and the windows made from it hold separate copies. The change goes to all
  // of these, so existing windows see it as well as later ones.
  auto apply = [&](WNDCLASS& c) {
    if (index == GCL_STYLE) c.style = value;
    if (index == GCLP_HCURSOR) c.hCursor = static_cast<HCURSOR>(value);
  };
  auto it = Classes().find(ClassKey(w->Class.lpszClassName));
  if (it != Classes().end()) apply(it->second);
  for (auto& [id, other] : Windows())
    if (ClassKey(other->Class.lpszClassName) == ClassKey(w->Class.lpszClassName)) apply(other->Class);
  return old;
}

String GetClassName(HWND window) {
  WindowRecord* w = FindWindowRecord(window);
  return w ? w->Class.lpszClassName : String();
}

// Registers the record, then sends WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE and WM_MOVE in
// that order, and shows the window last. The handle is looked up again between the steps, and the
// answer is null when a handler refused the window or destroyed it.
HWND CreateWindowEx(DWORD exStyle, const String& className, const String& windowName, DWORD style,
                    int32_t x, int32_t y, int32_t width, int32_t height, HWND parent, HMENU menu,
                    void* param) {
  auto cls = Classes().find(ClassKey(className));
  if (cls == Classes().end()) return nullptr;
  WindowRecord* parentRecord = FindWindowRecord(parent);
  bool child = (style & WS_CHILD) != 0;
  if (child && !parentRecord) return nullptr;

  auto record = std::make_unique<WindowRecord>();
  WindowRecord* w = record.get();
  w->Handle = reinterpret_cast<HWND>(gNextHandle);
  gNextHandle += 4;
  w->Class = cls->second;
  w->Proc = cls->second.lpfnWndProc;
  // WS_VISIBLE is held back until the creation messages are through; ShowWindow at the end sets
  // it, so the usual show messages are sent.
  w->Style = style & ~WS_VISIBLE;
  w->ExStyle = exStyle;
  w->Text = windowName;
  if (child) {
    w->Parent = parentRecord;
    // For a child window the menu parameter carries the control's id.
    w->Id = menu;
  } else {
    // An owner is a top-level window: given a button as parent, the form that contains the button
    // becomes the owner.
    w->Owner = RootOf(parentRecord);
    if (!(style & WS_POPUP)) w->Style |= WS_CLIPSIBLINGS;
  }
  // A default x replaces y as well, and a default width replaces the height too, whatever the
  // caller passed for them.
  if (x == CW_USEDEFAULT) x = y = 0;
  if (width == CW_USEDEFAULT) width = 640, height = 480;
  w->Rect = Bounds(x, y, std::max(width, 0), std::max(height, 0));
  w->ClientRect = w->Rect;
  // Has to come before the first message, because SendMessage finds the window through this map.
  Windows()[reinterpret_cast<uintptr_t>(w->Handle)] = std::move(record);
  InsertInZOrder(w, HWND_TOP);
  HWND handle = w->Handle;

  CREATESTRUCT create;
  create.lpCreateParams = param;
  create.hMenu = menu;
  create.hwndParent = parent;
  create.x = x, create.y = y, create.cx = width, create.cy = height;
  create.style = style;
  create.lpszName = windowName;
  create.lpszClass = className;
  create.dwExStyle = exStyle;
  LPARAM cs = reinterpret_cast<LPARAM>(&create);
  // A zero answer to WM_NCCREATE refuses the window, whereas WM_CREATE below refuses it with -1.
  if (!SendMessage(handle, WM_NCCREATE, 0, cs)) {
    DestroyWindow(handle);
    return nullptr;
  }
  if (!FindWindowRecord(handle)) return nullptr;
  RecalcClient(w);
  if (SendMessage(handle, WM_CREATE, 0, cs) == -1) {
    DestroyWindow(handle);
    return nullptr;
  }
  if (!(w = FindWindowRecord(handle))) return nullptr;
  // Carries the client size, not the window size; WM_MOVE below likewise carries the client
  // corner.
  SendMessage(handle, WM_SIZE, SIZE_RESTORED, MAKELPARAM(w->ClientRect.Width(), w->ClientRect.Height()));
  if (!(w = FindWindowRecord(handle))) return nullptr;
  SendMessage(handle, WM_MOVE, 0, MAKELPARAM(w->ClientRect.Left, w->ClientRect.Top));
  if (!FindWindowRecord(handle)) return nullptr;
  if (!child) SurfaceWindowChanged(*FindWindowRecord(handle));
  if (style & WS_VISIBLE) ShowWindow(handle, SW_SHOW);
  return FindWindowRecord(handle) ? handle : nullptr;
}

BOOL DestroyWindow(HWND window) {
  WindowRecord* w = FindWindowRecord(window);
  // Destroying guards against a handler that destroys the window again while its destruction is
  // under way.
  if (!w || w->Destroying) return FALSE;
  w->Destroying = true;
  if (!w->Parent) {
    // Owned windows go first, with all their messages, while their owner still exists. The handles
    // are collected beforehand because each destruction erases entries from the map being walked.
    std::vector<HWND> owned;
    for (auto& [id, other] : Windows())
      if (other->Owner == w) owned.push_back(other->Handle);
    for (HWND o : owned) DestroyWindow(o);
  }
  // Hides the window while its record is complete, so that its handlers get the position messages
  // and the area it covered is invalidated.
  if ((w = FindWindowRecord(window)) && (w->Style & WS_VISIBLE))
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  if (!(w = FindWindowRecord(window))) return TRUE;
  // The focus leaves the window or its descendant before WM_DESTROY is sent.
  if (HWND focus = GetFocus(); focus == window || IsChild(window, focus)) SetFocus(nullptr);
  if (!(w = FindWindowRecord(window))) return TRUE;
  // WM_DESTROY runs through the whole tree first; only then does the second call send WM_NCDESTROY
  // and erase the records.
  SendDestroy(w);
  SendNcDestroyAndErase(window);
  return TRUE;
}

BOOL IsWindow(HWND window) { return FindWindowRecord(window) ? TRUE : FALSE; }

// A child answers its parent, a popup its owner. An owned window without WS_POPUP answers null;
// GetWindow with GW_OWNER finds its owner.
HWND GetParent(HWND window) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return nullptr;
  if (w->Parent) return w->Parent->Handle;
  return (w->Style & WS_POPUP) && w->Owner ? w->Owner->Handle : nullptr;
}

// The answer is the old parent, and null both for a refusal and for a window that was top-level
// before.
HWND SetParent(HWND window, HWND newParent) {
  WindowRecord* w = FindWindowRecord(window);
  WindowRecord* p = FindWindowRecord(newParent);
  if (!w || (newParent && !p)) return nullptr;
  // Refuses w itself or one of its descendants as the new parent, since the chain of parents would
  // then never end.
  for (WindowRecord* a = p; a; a = a->Parent)
    if (a == w) return nullptr;
  HWND old = w->Parent ? w->Parent->Handle : nullptr;
  bool visible = (w->Style & WS_VISIBLE) != 0;
  TRect oldRect = w->Rect;
  // Done while w still hangs under the old parent, because that is where the uncovered area has to
  // be painted again.
  if (visible) InvalidateUncovered(*w, oldRect);
  auto& list = SiblingList(w);
  list.erase(std::remove(list.begin(), list.end(), w), list.end());
  // A window that stops being top-level gives up its surface and its backend window; its new
  // parent's root takes over.
  if (!w->Parent) {
    SurfaceWindowDestroyed(window);
    Backend().TopLevelDestroyed(window);
  }
  w->Parent = p;
  if (p) {
    // WS_CHILD and Parent have to agree. A child has no owner, so the owner is dropped and does
    // not return if the window becomes top-level again.
    w->Style |= WS_CHILD;
    w->Owner = nullptr;
  } else {
    w->Style &= ~WS_CHILD;
  }
  InsertInZOrder(w, HWND_TOP);
  if (!p) SurfaceWindowChanged(*w);
  if (visible) InvalidateWhole(*w);
  return old;
}

HWND GetWindow(HWND window, UINT relation) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return nullptr;
  if (relation == GW_OWNER) return w->Owner ? w->Owner->Handle : nullptr;
  if (relation == GW_CHILD) return w->Children.empty() ? nullptr : w->Children.front()->Handle;
  auto& list = SiblingList(w);
  // w is a member of its own sibling list, so the search finds it, and the front and back read
  // below exist.
  auto it = std::find(list.begin(), list.end(), w);
  switch (relation) {
    case GW_HWNDFIRST: return list.front()->Handle;
    case GW_HWNDLAST: return list.back()->Handle;
    case GW_HWNDNEXT: return it + 1 == list.end() ? nullptr : (*(it + 1))->Handle;
    case GW_HWNDPREV: return it == list.begin() ? nullptr : (*(it - 1))->Handle;
    default: return nullptr;
  }
}

HWND GetAncestor(HWND window, UINT relation) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return nullptr;
  switch (relation) {
    case GA_PARENT: return w->Parent ? w->Parent->Handle : nullptr;
    case GA_ROOT: return RootOf(w)->Handle;
    // Climbs by turns to the root and to that root's owner until a root has none: from a button in
    // an owned dialog this leads to the main form.
    case GA_ROOTOWNER: {
      WindowRecord* r = RootOf(w);
      while (r->Owner) r = RootOf(r->Owner);
      return r->Handle;
    }
    default: return nullptr;
  }
}

HWND GetTopWindow(HWND window) {
  if (!window) return TopLevels().empty() ? nullptr : TopLevels().front()->Handle;
  return GetWindow(window, GW_CHILD);
}

BOOL IsChild(HWND parent, HWND window) {
  WindowRecord* w = FindWindowRecord(window);
  WindowRecord* p = FindWindowRecord(parent);
  if (!w || !p) return FALSE;
  for (WindowRecord* a = w->Parent; a; a = a->Parent)
    if (a == p) return TRUE;
  return FALSE;
}

// Visits each child before that child's own children, and stops as soon as f answers FALSE.
BOOL EnumChildWindows(HWND parent, BOOL (*f)(HWND, LPARAM), LPARAM data) {
  WindowRecord* p = FindWindowRecord(parent);
  if (!p) return FALSE;
  std::vector<HWND> children;
  for (WindowRecord* c : p->Children) children.push_back(c->Handle);
  for (HWND c : children) {
    if (!FindWindowRecord(c)) continue;
    if (!f(c, data)) return FALSE;
    // The nested call also answers FALSE when f has destroyed the child. The added checks tell
    // this from a real stop, so the walk goes on with the next sibling.
    if (!EnumChildWindows(c, f, data) && FindWindowRecord(c) && !FindWindowRecord(c)->Children.empty())
      return FALSE;
  }
  return TRUE;
}

BOOL IsWindowVisible(HWND window) {
  WindowRecord* w = FindWindowRecord(window);
  return w && VisibleChain(w) ? TRUE : FALSE;
}

BOOL IsIconic(HWND window) {
  WindowRecord* w = FindWindowRecord(window);
  return w && (w->Style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND window) {
  WindowRecord* w = FindWindowRecord(window);
  return w && !(w->Style & WS_DISABLED) ? TRUE : FALSE;
}

// Answers whether the window was disabled before the call, not whether the call succeeded.
BOOL EnableWindow(HWND window, BOOL enable) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return FALSE;
  BOOL wasDisabled = (w->Style & WS_DISABLED) ? TRUE : FALSE;
  // Already in the wanted state, so no WM_ENABLE is sent.
  if (bool(enable) == !wasDisabled) return wasDisabled;
  if (enable) {
    w->Style &= ~WS_DISABLED;
  } else {
    w->Style |= WS_DISABLED;
    // The input state is told before WM_ENABLE, once the style already says disabled.
    InputWindowDisabled(*w);
  }
  SendMessage(window, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return wasDisabled;
}

BOOL ShowWindow(HWND window, int32_t command) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return FALSE;
  BOOL wasVisible = (w->Style & WS_VISIBLE) ? TRUE : FALSE;
  if (command == SW_HIDE) {
    if (!wasVisible) return FALSE;
    SendMessage(window, WM_SHOWWINDOW, FALSE, 0);
    SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return wasVisible;
  }
  UINT flags = SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE;
  // The commands that must not activate leave the stacking order alone too, and so does showing
  // any child window. Other commands bring the window to the front even when it was visible
  // already.
  if (command == SW_SHOWNA || command == SW_SHOWNOACTIVATE || command == SW_SHOWMINNOACTIVE || w->Parent)
    flags |= SWP_NOACTIVATE | SWP_NOZORDER;
  // WM_SHOWWINDOW announces a change, so a window that is already visible does not get it again.
  if (!wasVisible) SendMessage(window, WM_SHOWWINDOW, TRUE, 0);
  if (!(w = FindWindowRecord(window))) return wasVisible;
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, flags);
  return wasVisible;
}

// Lets the window adjust the proposal, applies order, geometry and visibility to the record,
// invalidates what changed, then reports with WM_WINDOWPOSCHANGED and informs the backend.
// Coordinates are relative to the parent's client area, or to the screen for a top-level window.
BOOL SetWindowPos(HWND window, HWND insertAfter, int32_t x, int32_t y, int32_t cx, int32_t cy, UINT flags) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return FALSE;
  WINDOWPOS pos{window, insertAfter, x, y, cx, cy, flags};
  // The unused coordinates are filled with the current ones, so a WM_WINDOWPOSCHANGING handler
  // sees the real rectangle and may change it in spite of the flag.
  if (flags & SWP_NOMOVE) pos.x = w->Rect.Left, pos.y = w->Rect.Top;
  if (flags & SWP_NOSIZE) pos.cx = w->Rect.Width(), pos.cy = w->Rect.Height();
  if (!(flags & SWP_NOSENDCHANGING)) {
    SendMessage(window, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    if (!(w = FindWindowRecord(window))) return FALSE;
  }
  // From here on, position, size and place in the order come from pos, which the handler may have
  // changed, while showing, hiding, redrawing and frame changes follow the caller's flags.
  TRect oldRect = w->Rect;
  TRect oldClient = w->ClientRect;
  bool wasVisible = (w->Style & WS_VISIBLE) != 0;
  TRect newRect = Bounds(pos.x, pos.y, std::max(pos.cx, 0), std::max(pos.cy, 0));
  bool moved = newRect.Left != oldRect.Left || newRect.Top != oldRect.Top;
  bool sized = newRect.Width() != oldRect.Width() || newRect.Height() != oldRect.Height();

  if (!(pos.flags & SWP_NOZORDER)) {
    // The topmost style has to be settled before InsertInZOrder, which picks the window's band by
    // it.
    if (!w->Parent && pos.hwndInsertAfter == HWND_TOPMOST) w->ExStyle |= WS_EX_TOPMOST;
    if (!w->Parent && pos.hwndInsertAfter == HWND_NOTOPMOST) w->ExStyle &= ~WS_EX_TOPMOST;
    InsertInZOrder(w, pos.hwndInsertAfter);
  }
  if (moved || sized || (flags & SWP_FRAMECHANGED)) {
    int32_t dx = newRect.Left - oldRect.Left, dy = newRect.Top - oldRect.Top;
    w->Rect = newRect;
    // The old client area first travels with the window, because RecalcClient passes it to the
    // handler as the third rectangle. Moving a window from Left 10 to 30 takes a client Left of 14
    // to 34.
    w->ClientRect = oldClient;
    OffsetRect(w->ClientRect, dx, dy);
    RecalcClient(w);
  }
  if (flags & SWP_SHOWWINDOW) w->Style |= WS_VISIBLE;
  // Tested second, so hiding wins when a caller passes both flags.
  if (flags & SWP_HIDEWINDOW) w->Style &= ~WS_VISIBLE;
  bool visible = (w->Style & WS_VISIBLE) != 0;

  if (!w->Parent) SurfaceWindowChanged(*w);
  bool geometry = moved || sized || (flags & SWP_FRAMECHANGED);
  if (!(flags & SWP_NOREDRAW)) {
    // The old rectangle matters only if the window was on view there; it is invalidated when the
    // window hides, moves, changes size or has its frame recalculated.
    if (wasVisible && (!visible || geometry)) InvalidateUncovered(*w, oldRect);
    if (visible && (!wasVisible || geometry || !(pos.flags & SWP_NOZORDER))) InvalidateWhole(*w);
  }
  if (wasVisible && !visible) InputWindowHidden(*w);
  // Only the front one of a frame's child windows shows an active caption.
  if (w->Parent && (visible != wasVisible || !(pos.flags & SWP_NOZORDER))) RedrawSiblingCaptions(*w);

  WINDOWPOS changed = pos;
  // The report says what really changed: a call that repeats the current position arrives with
  // SWP_NOMOVE even though the caller did not pass it.
  if (!moved) changed.flags |= SWP_NOMOVE;
  if (!sized) changed.flags |= SWP_NOSIZE;
  if (w->ClientRect.Width() == oldClient.Width() && w->ClientRect.Height() == oldClient.Height())
    changed.flags |= SWP_NOCLIENTSIZE;
  SendMessage(window, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&changed));
  if (!(w = FindWindowRecord(window))) return TRUE;
  // The backend hears of the change after the handlers have run, and only if the window survived
  // them.
  if (!w->Parent) {
    if (visible && !wasVisible) Backend().TopLevelShown(window);
    if (!visible && wasVisible) Backend().TopLevelHidden(window);
    if (visible && (moved || sized)) Backend().TopLevelMoved(window);
    // A shown window the program brings forward and activates (a second Show
    // of a covered one) comes forward on the screen too. Activation puts its
    // window on top with SWP_NOACTIVATE and raises nothing: it follows the
    // window system's own choice or an activation already raised.
    if (wasVisible && visible && !(flags & (SWP_NOZORDER | SWP_NOACTIVATE)) && pos.hwndInsertAfter == HWND_TOP)
      Backend().TopLevelRaised(window);
    // Activation comes last, when the window is already shown in the backend.
    if (visible && !(flags & SWP_NOACTIVATE)) ActivateShownWindow(window);
  }
  return TRUE;
}

BOOL MoveWindow(HWND window, int32_t x, int32_t y, int32_t width, int32_t height, BOOL repaint) {
  return SetWindowPos(window, nullptr, x, y, width, height,
                      SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0u : UINT(SWP_NOREDRAW)));
}

// Without SWP_NOACTIVATE this also activates a visible top-level window, not just raises it.
BOOL BringWindowToTop(HWND window) {
  return SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

LONG_PTR GetWindowLongPtr(HWND window, int32_t index) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return 0;
  switch (index) {
    case GWL_STYLE: return static_cast<LONG_PTR>(w->Style);
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(w->ExStyle);
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(w->Proc);
    case GWLP_USERDATA: return w->UserData;
    case GWLP_ID: return static_cast<LONG_PTR>(w->Id);
    // The parent of a child window, otherwise the owner. Setting the same index changes the owner
    // only.
    case GWLP_HWNDPARENT: return reinterpret_cast<LONG_PTR>(w->Parent ? w->Parent->Handle : w->Owner ? w->Owner->Handle : nullptr);
    default: return 0;
  }
}

LONG_PTR SetWindowLongPtr(HWND window, int32_t index, LONG_PTR value) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return 0;
  LONG_PTR old = GetWindowLongPtr(window, index);
  switch (index) {
    case GWL_STYLE:
    case GWL_EXSTYLE: {
      // Passed by address so that a WM_STYLECHANGING handler can change newStyle before it is
      // stored.
      struct { DWORD oldStyle, newStyle; } change{static_cast<DWORD>(old), static_cast<DWORD>(value)};
      SendMessage(window, WM_STYLECHANGING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
      if (!(w = FindWindowRecord(window))) return old;
      DWORD& target = index == GWL_STYLE ? w->Style : w->ExStyle;
      // Visibility and child status stay as they are, since ShowWindow and SetParent keep the rest
      // of the state in step with them. Writing 0 as the style of a visible child leaves
      // WS_VISIBLE and WS_CHILD set.
      DWORD keep = index == GWL_STYLE ? (WS_VISIBLE | WS_CHILD) : 0;
      target = (target & keep) | (change.newStyle & ~keep);
      SendMessage(window, WM_STYLECHANGED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
      if ((w = FindWindowRecord(window)) && !w->Parent && (w->Style & WS_VISIBLE)) Backend().TopLevelMoved(window);
      break;
    }
    case GWLP_WNDPROC:
      // A null procedure is ignored, because SendMessage calls Proc without testing it.
      if (value) w->Proc = reinterpret_cast<WNDPROC>(value);
      break;
    case GWLP_USERDATA: w->UserData = value; break;
    case GWLP_ID: w->Id = static_cast<uintptr_t>(value); break;
    case GWLP_HWNDPARENT: {
      if (w->Parent) break;
      // Takes the root of the given window, as CreateWindowEx does; a null or unknown handle
      // leaves the window without an owner.
      WindowRecord* owner = RootOf(FindWindowRecord(reinterpret_cast<HWND>(value)));
      for (WindowRecord* o = owner; o; o = o->Owner)
        if (o == w) return 0;  // a window cannot own itself, not even through others
      w->Owner = owner;
      break;
    }
    default: return 0;
  }
  return old;
}

// The text travels as a pointer to a String, not to characters, so handlers of WM_SETTEXT and
// WM_GETTEXT must cast lParam to that.
BOOL SetWindowText(HWND window, const String& text) {
  return SendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(&text)) ? TRUE : FALSE;
}

String GetWindowText(HWND window) {
  String text;
  SendMessage(window, WM_GETTEXT, 0, reinterpret_cast<LPARAM>(&text));
  return text;
}

int32_t GetWindowTextLength(HWND window) {
  return static_cast<int32_t>(SendMessage(window, WM_GETTEXTLENGTH, 0, 0));
}

BOOL SetProp(HWND window, const String& name, HANDLE data) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return FALSE;
  w->Props[name] = data;
  return TRUE;
}

HANDLE GetProp(HWND window, const String& name) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return nullptr;
  auto it = w->Props.find(name);
  return it == w->Props.end() ? nullptr : it->second;
}

// Forgets the entry and hands the pointer back; what it points to is left for the caller to free.
HANDLE RemoveProp(HWND window, const String& name) {
  HANDLE data = GetProp(window, name);
  if (WindowRecord* w = FindWindowRecord(window)) w->Props.erase(name);
  return data;
}

BOOL GetWindowRect(HWND window, TRect* rect) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w || !rect) return FALSE;
  *rect = w->Rect;
  // A child's Rect is relative to its parent's client area and has to be shifted to the screen.
  if (w->Parent) {
    TPoint o = ClientOriginOnScreen(*w->Parent);
    OffsetRect(*rect, o.x, o.y);
  }
  return TRUE;
}

BOOL GetClientRect(HWND window, TRect* rect) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w || !rect) return FALSE;
  *rect = {0, 0, w->ClientRect.Width(), w->ClientRect.Height()};
  return TRUE;
}

BOOL ClientToScreen(HWND window, TPoint* point) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w || !point) return FALSE;
  TPoint o = ClientOriginOnScreen(*w);
  point->x += o.x, point->y += o.y;
  return TRUE;
}

BOOL ScreenToClient(HWND window, TPoint* point) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w || !point) return FALSE;
  TPoint o = ClientOriginOnScreen(*w);
  point->x -= o.x, point->y -= o.y;
  return TRUE;
}

// A null window stands for the screen. If a window is unknown the points stay untouched and the
// answer is 0, which two windows with the same origin give as well.
int32_t MapWindowPoints(HWND from, HWND to, TPoint* points, UINT count) {
  TPoint a, b;
  if (from) {
    WindowRecord* w = FindWindowRecord(from);
    if (!w) return 0;
    a = ClientOriginOnScreen(*w);
  }
  if (to) {
    WindowRecord* w = FindWindowRecord(to);
    if (!w) return 0;
    b = ClientOriginOnScreen(*w);
  }
  // With client origins at (100, 50) and (30, 20) the shift is (70, 30), so the point (5, 5)
  // becomes (75, 35). The answer packs both shifts into its low and high words.
  int32_t dx = a.x - b.x, dy = a.y - b.y;
  for (UINT i = 0; i < count; ++i) points[i].x += dx, points[i].y += dy;
  return static_cast<int32_t>(MAKELPARAM(dx, dy));
}

int32_t MapWindowPoints(HWND from, HWND to, TRect* rect) {
  TPoint corners[2] = {{rect->Left, rect->Top}, {rect->Right, rect->Bottom}};
  int32_t result = MapWindowPoints(from, to, corners, 2);
  *rect = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
  return result;
}

namespace {

// Asks the top-level windows from front to back. With passDisabled a disabled window is skipped
// and the one behind it may be found; without it the disabled window itself is the answer.
HWND TopLevelHit(TPoint screenPoint, bool passDisabled) {
  std::vector<HWND> tops;
  for (WindowRecord* w : TopLevels()) tops.push_back(w->Handle);
  for (HWND handle : tops) {
    WindowRecord* w = FindWindowRecord(handle);
    // A minimized top-level window is off the screen.
    if (!w || !(w->Style & WS_VISIBLE) || (w->Style & WS_MINIMIZE) || !InWindowShape(w, screenPoint)) continue;
    if (passDisabled && (w->Style & WS_DISABLED)) continue;
    if (SendMessage(handle, WM_NCHITTEST, 0, PointToLParam(screenPoint)) == HTTRANSPARENT) continue;
    return DescendHit(w, screenPoint);
  }
  return nullptr;
}

}  // namespace

HWND WindowFromPoint(TPoint screenPoint) { return TopLevelHit(screenPoint, true); }

// Can answer a disabled top-level window. Disabled children are skipped by DescendHit in both
// functions, so their parent is found in their place.
HWND WindowUnderMouseAt(TPoint screenPoint) { return TopLevelHit(screenPoint, false); }

// Looks at direct children only and sends no messages; hidden and disabled children count as well.
// A point outside the client area gives null, one that meets no child gives the parent.
HWND ChildWindowFromPoint(HWND parent, TPoint clientPoint) {
  WindowRecord* p = FindWindowRecord(parent);
  if (!p) return nullptr;
  TRect client{0, 0, p->ClientRect.Width(), p->ClientRect.Height()};
  if (!PtInRect(client, clientPoint)) return nullptr;
  for (WindowRecord* c : p->Children)
    if (InWindowShape(c, clientPoint)) return c->Handle;
  return parent;
}

int32_t SetWindowRgn(HWND window, HRGN region, BOOL redraw) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return 0;
  const bool redrawn = redraw && (w->Style & WS_VISIBLE);
  // What the old shape covered is the parent's to paint again.
  if (redrawn) InvalidateUncovered(*w, w->Rect);
  // The shape is copied into the record and the caller's region object is then deleted, so the
  // caller must not use the handle again. A null region gives the window back its full rectangle.
  if (region && IsGdiObject(region)) {
    w->Region = region->Region;
    DeleteObject(region);
  } else {
    w->Region.reset();
  }
  if (!w->Parent) Backend().TopLevelMoved(window);
  if (redrawn) InvalidateWhole(*w);
  return 1;
}

int32_t GetWindowRgn(HWND window, HRGN region) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w || !w->Region || !IsGdiObject(region)) return 0;
  region->Region = *w->Region;
  // Answers 1 for an empty region, 2 for a single rectangle and 3 for a more complex one; 0 above
  // means there is no region or a bad argument.
  return region->Region.IsEmpty() ? 1 : (region->Region.RectCount() == 1 ? 2 : 3);
}

BOOL SetLayeredWindowAttributes(HWND window, COLORREF key, uint8_t alpha, DWORD flags) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w || !(w->ExStyle & WS_EX_LAYERED)) return FALSE;
  w->LayeredFlags = flags;
  // Without LWA_ALPHA the given alpha is ignored and the window stays opaque, so a caller that
  // sets just a color key may pass 0.
  w->Alpha = (flags & LWA_ALPHA) ? alpha : 255;
  w->ColorKey = key;
  if (!w->Parent) Backend().TopLevelMoved(window);
  return TRUE;
}

BOOL GetLayeredWindowAttributes(HWND window, COLORREF* key, uint8_t* alpha, DWORD* flags) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w || !(w->ExStyle & WS_EX_LAYERED)) return FALSE;
  if (key) *key = w->ColorKey;
  if (alpha) *alpha = w->Alpha;
  if (flags) *flags = w->LayeredFlags;
  return TRUE;
}

// Calls the window procedure directly and returns its answer; calls from other threads are handed
// over to the GUI thread's side instead. An unknown window gives 0.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!IsGuiThread()) return SendMessageFromOtherThread(window, message, wParam, lParam);
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return 0;
  CWPSTRUCT call{lParam, wParam, message, window};
  CallHooks(WH_CALLWNDPROC, 0, reinterpret_cast<LPARAM>(&call));
  // A hook may have destroyed the window. It sees a copy of the message, so the procedure still
  // gets the original parameters.
  if (!(w = FindWindowRecord(window))) return 0;
  return w->Proc(window, message, wParam, lParam);
}

LRESULT CallWindowProc(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return proc ? proc(window, message, wParam, lParam) : 0;
}

TWinControl* GetWindowControl(HWND window) {
  WindowRecord* w = FindWindowRecord(window);
  return w ? w->Control : nullptr;
}

void SetWindowControl(HWND window, TWinControl* control) {
  if (WindowRecord* w = FindWindowRecord(window)) w->Control = control;
}

void DestroyAllWindows() {
  // Starts again from the front each time, because destroying one window takes its owned windows
  // with it and handlers may change the list.
  while (!TopLevels().empty()) {
    HWND h = TopLevels().front()->Handle;
    DestroyWindow(h);
    // DestroyWindow refuses a window whose destruction has already begun. Erasing it directly gets
    // it off the list, where it would otherwise keep the loop running.
    if (FindWindowRecord(h)) SendNcDestroyAndErase(h);
  }
}
