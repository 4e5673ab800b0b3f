/*
 * Answers for the screen: its size, monitors and cursors, the list of forms, and which form and
 * control are active. Sizes and monitor areas are read from the platform profile at each call, so
 * nothing here has to be refreshed when they change. Forms and controls are held as bare pointers,
 * which is why RemoveForm and ControlDestroyed must be called before one goes away.
 */
#include "platform/ui/components/screen.h"

#include <algorithm>
#include <memory>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/components/form.h"
#include "platform/ui/windowing/input.h"

namespace {
TMonitorArea MonitorArea(int32_t number) {
  std::vector<TMonitorArea> monitors = ProfileMonitors();
  // A number out of range falls back to the first monitor, so a TMonitor whose screen is gone
  // still gives a rectangle. The profile must list at least one.
  return number >= 0 && size_t(number) < monitors.size() ? monitors[size_t(number)] : monitors.front();
}

// How far a point lies outside a rectangle (0 inside), squared.
int64_t DistanceSquared(const TRect& rect, TPoint point) {
  // Right and Bottom lie just outside the rectangle, hence the + 1: with Left 0 and Right 800, x =
  // 799 gives 0, x = 800 gives 1 and x = -5 gives 5.
  int64_t dx = point.x < rect.Left ? rect.Left - point.x : (point.x >= rect.Right ? point.x - rect.Right + 1 : 0);
  int64_t dy = point.y < rect.Top ? rect.Top - point.y : (point.y >= rect.Bottom ? point.y - rect.Bottom + 1 : 0);
  return dx * dx + dy * dy;
}
}  // namespace

TRect TMonitor::BoundsRect() const { return MonitorArea(FNumber).Bounds; }
TRect TMonitor::WorkareaRect() const { return MonitorArea(FNumber).WorkArea; }

TScreen::TScreen(TComponent* AOwner) : TComponent(AOwner) {
  // Several indexes share a system cursor. crNone maps to 0, a handle that shows no pointer.
  FCursors = {{crDefault, IDC_ARROW},
              {crArrow, IDC_ARROW},
              {crCross, IDC_CROSS},
              {crIBeam, IDC_IBEAM},
              {crSizeNESW, IDC_SIZENESW},
              {crSizeNS, IDC_SIZENS},
              {crSizeNWSE, IDC_SIZENWSE},
              {crSizeWE, IDC_SIZEWE},
              {crUpArrow, IDC_UPARROW},
              {crHourGlass, IDC_WAIT},
              {crNo, IDC_NO},
              {crAppStart, IDC_APPSTARTING},
              {crHelp, IDC_HELP},
              {crHandPoint, IDC_HAND},
              {crSizeAll, IDC_SIZEALL},
              {crDrag, LoadCursor(nullptr, u"DRAGMOVE")},
              {crNoDrop, IDC_NO},
              {crHSplit, IDC_SIZEWE},
              {crVSplit, IDC_SIZENS},
              {crMultiDrag, LoadCursor(nullptr, u"MULTIDRAG")},
              {crSQLWait, IDC_WAIT},
              {crNone, 0}};
}

int32_t TScreen::Width() const { return PlatformProfile().Screen.cx; }
int32_t TScreen::Height() const { return PlatformProfile().Screen.cy; }
TRect TScreen::WorkAreaRect() const { return PlatformProfile().WorkArea; }
int32_t TScreen::PixelsPerInch() const { return PlatformProfile().ScreenDpi; }

int32_t TScreen::MonitorCount() const { return static_cast<int32_t>(ProfileMonitors().size()); }

TMonitor* TScreen::Monitors(int32_t index) {
  // Answers null for a bad index, where Forms throws.
  if (index < 0 || index >= MonitorCount()) return nullptr;
  while (FMonitors.size() <= size_t(index)) FMonitors.push_back(std::make_unique<TMonitor>(int32_t(FMonitors.size())));
  // The objects are made on demand and kept, so an index gives the same pointer at each call, even
  // after the vector has grown.
  return FMonitors[size_t(index)].get();
}

TMonitor* TScreen::MonitorFromPoint(TPoint point, TMonitorDefaultTo defaultTo) {
  std::vector<TMonitorArea> monitors = ProfileMonitors();
  size_t nearest = 0;
  for (size_t i = 0; i < monitors.size(); ++i) {
    if (PtInRect(monitors[i].Bounds, point)) return Monitors(int32_t(i));
    // The strict comparison keeps the lower number when two monitors are equally far.
    if (DistanceSquared(monitors[i].Bounds, point) < DistanceSquared(monitors[nearest].Bounds, point)) nearest = i;
  }
  if (defaultTo == mdNull) return nullptr;
  return Monitors(defaultTo == mdPrimary ? 0 : int32_t(nearest));
}

void TScreen::SetCursor(TCursor value) {
  if (FCursor == value) return;
  FCursor = value;
  if (value != crDefault) {
    ::SetCursor(Cursors(value));
    return;
  }
  // Back to the control's own cursor: ask the window under the mouse.
  TPoint p = GetCursorPosition();
  // WM_SETCURSOR carries the hit-test code in its low word, so the window is asked for that first.
  // Without this message the old cursor would stay until the mouse moved.
  if (HWND w = WindowUnderMouseAt(p))
    SendMessage(w, WM_SETCURSOR, reinterpret_cast<WPARAM>(w),
                MAKELPARAM(static_cast<int32_t>(SendMessage(w, WM_NCHITTEST, 0, PointToLParam(p))), WM_MOUSEMOVE));
}

HCURSOR TScreen::Cursors(TCursor index) const {
  auto it = FCursors.find(index);
  // An unknown index gives the arrow; crNone is found in the map, so its 0 comes through.
  return it == FCursors.end() ? IDC_ARROW : it->second;
}

void TScreen::SetCursors(TCursor index, HCURSOR cursor) {
  // A zero handle removes the entry, after which Cursors answers the arrow for that index.
  if (cursor == 0)
    FCursors.erase(index);
  else
    FCursors[index] = cursor;
}

TCustomForm* TScreen::Forms(int32_t index) const {
  if (index < 0 || index >= FormCount()) throw EListError(Messages::SListIndexError, {index});
  return FForms[static_cast<size_t>(index)];
}

void TScreen::AddForm(TCustomForm* form) { FForms.push_back(form); }

void TScreen::RemoveForm(TCustomForm* form) {
  FForms.erase(std::remove(FForms.begin(), FForms.end(), form), FForms.end());
  if (FFocusedForm == form) FFocusedForm = nullptr;
  if (FActiveForm == form) {
    // Cleared directly, without the change events that SetFocused raises.
    FActiveForm = nullptr;
    FActiveControl = nullptr;
  } else if (FActiveControl && GetParentForm(FActiveControl) == form) {
    // The active control can sit in the removed form while another form is the active one.
    FActiveControl = nullptr;
  }
}

void TScreen::SetFocused(TCustomForm* form, TWinControl* control) {
  // Both comparisons are made and both fields stored before an event runs, so a handler sees the
  // new form and control together. The control's event comes first.
  bool formChanged = FActiveForm != form;
  bool controlChanged = FActiveControl != control;
  FActiveForm = form;
  FActiveControl = control;
  if (controlChanged && OnActiveControlChange) OnActiveControlChange(this);
  if (formChanged && OnActiveFormChange) OnActiveFormChange(this);
}

TScreen* Screen() {
  // Lives as long as the process: forms still ask for it while statics go.
  static TScreen* screen = new TScreen(nullptr);
  return screen;
}

void TScreen::ControlDestroyed(TControl* control) {
  // Only the address is compared; the control is not used, as it is on its way out.
  if (FActiveControl == control) FActiveControl = nullptr;
}
