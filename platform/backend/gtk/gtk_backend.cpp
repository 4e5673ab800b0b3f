#include "platform/backend/gtk/gtk_backend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/gtk/gtk_keys.h"
#include "platform/graphics/ico_codec.h"
#include "platform/graphics/printing/printer.h"
#include "platform/rtl/clock.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/resources.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/dialogs/print_file_dialog.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/keypad_decimal.h"
#include "platform/ui/windowing/message_box.h"
#include "platform/ui/windowing/message_queue.h"
#include "platform/ui/windowing/size_move.h"
#include "platform/ui/windowing/timers.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_messages.h"
#include "platform/ui/windowing/window_styles.h"

// After the layer's headers: GTK pulls in names the layer would clash with.
#include "platform/backend/gtk/gtk_clipboard.h"
#include "platform/backend/gtk/gtk_cursors.h"
#include "platform/backend/gtk/gtk_drag_drop.h"
#include "platform/backend/gtk/gtk_file_dialogs.h"
#include "platform/backend/gtk/gtk_window_paint.h"
#include "platform/backend/gtk/window_state_requests.h"

#include <gdk/gdkx.h>

namespace {

constexpr const char* kWindowKey = "velmora-window";
constexpr const char* kShapeKey = "velmora-shape";
// How long a window manager that says it maximizes a window may take to do
// so before the layer takes its request as ignored.
constexpr guint kMaximizeAnswerMs = 2000;

// Whether the window manager maximizes windows (on X11 one that says so).
bool ManagerMaximizes() {
  GdkScreen* screen = gdk_screen_get_default();
  if (!GDK_IS_X11_SCREEN(screen)) return true;
  return gdk_x11_screen_supports_net_wm_hint(screen, gdk_atom_intern_static_string("_NET_WM_STATE_MAXIMIZED_HORZ"));
}

// Whether the window manager would maximize this window. One that manages it
// lists what it lets be done with it (on X11, _NET_WM_ALLOWED_ACTIONS) and
// leaves maximizing out where it refuses it (openbox does for a window of one
// fixed size); a window it does not manage yet may be.
bool ManagerWillMaximize(GtkWidget* widget) {
  GdkWindow* gdkWindow = gtk_widget_get_window(widget);
  if (!gdkWindow || !GDK_IS_X11_WINDOW(gdkWindow)) return true;
  GdkAtom type = GDK_NONE;
  gint format = 0, bytes = 0;
  guchar* data = nullptr;
  if (!gdk_property_get(gdkWindow, gdk_atom_intern_static_string("_NET_WM_ALLOWED_ACTIONS"),
                        gdk_atom_intern_static_string("ATOM"), 0, 1024, FALSE, &type, &format, &bytes, &data))
    return true;
  // GDK hands atoms over as its own.
  const auto* actions = reinterpret_cast<const GdkAtom*>(data);
  const GdkAtom* end = actions + bytes / gint(sizeof(GdkAtom));
  const bool allowed = std::find(actions, end, gdk_atom_intern_static_string("_NET_WM_ACTION_MAXIMIZE_HORZ")) != end;
  g_free(data);
  return allowed;
}

HWND WindowOf(GtkWidget* widget) { return static_cast<HWND>(g_object_get_data(G_OBJECT(widget), kWindowKey)); }

// A point of a GDK event on a top-level window, on the layer's screen: the
// layer's own idea of where the window is, so input and painting agree even
// where a window manager placed the window elsewhere.
TPoint ScreenPoint(HWND window, double x, double y) {
  TRect rect;
  GetWindowRect(window, &rect);
  return {rect.Left + static_cast<int32_t>(std::floor(x)), rect.Top + static_cast<int32_t>(std::floor(y))};
}

std::string Utf8(const String& text) { return StringToUtf8(text); }

void PostCharacter(char32_t ch) {
  HWND focus = GetFocus();
  if (!focus) return;
  if (ch >= 0x10000) {
    ch -= 0x10000;
    PostMessage(focus, WM_CHAR, 0xD800 + (ch >> 10), 1);
    PostMessage(focus, WM_CHAR, 0xDC00 + (ch & 0x3FF), 1);
  } else {
    PostMessage(focus, WM_CHAR, ch, 1);
  }
}

// The monitors of the display into the profile, the primary one first.
void ReadMonitors(GdkDisplay* display) {
  GdkMonitor* primary = gdk_display_get_primary_monitor(display);
  if (!primary) primary = gdk_display_get_monitor(display, 0);
  if (!primary) return;
  std::vector<TMonitorArea> monitors;
  auto add = [&](GdkMonitor* monitor) {
    GdkRectangle geometry, workArea;
    gdk_monitor_get_geometry(monitor, &geometry);
    gdk_monitor_get_workarea(monitor, &workArea);
    monitors.push_back({Bounds(geometry.x, geometry.y, geometry.width, geometry.height),
                        Bounds(workArea.x, workArea.y, workArea.width, workArea.height)});
  };
  add(primary);
  for (int i = 0, count = gdk_display_get_n_monitors(display); i < count; ++i)
    if (GdkMonitor* monitor = gdk_display_get_monitor(display, i); monitor != primary) add(monitor);
  TPlatformProfile& profile = PlatformProfile();
  const TRect& bounds = monitors.front().Bounds;
  profile.Screen = {bounds.Width(), bounds.Height()};
  profile.WorkArea = monitors.front().WorkArea;
  profile.Monitors = monitors.size() > 1 ? monitors : std::vector<TMonitorArea>{};
}

// The program's icon (the icon resource "MAINICON", when it has one) for all
// its windows, in every size the resource holds.
void SetProgramIcon() {
  std::span<const unsigned char> bytes = FindResourceData(u"MAINICON");
  if (bytes.empty()) return;
  IconFile icon;
  try {
    icon = ReadIcon(bytes);
  } catch (const EInvalidGraphic&) {
    return;
  }
  GList* pictures = nullptr;
  for (const IconImage& image : icon.Images) {
    const ImageData& data = image.Image;
    GdkPixbuf* picture = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, data.Width, data.Height);
    guchar* pixels = gdk_pixbuf_get_pixels(picture);
    int rowstride = gdk_pixbuf_get_rowstride(picture);
    for (int32_t y = 0; y < data.Height; ++y)
      for (int32_t x = 0; x < data.Width; ++x) {
        uint32_t argb = data.At(x, y);
        guchar* p = pixels + y * rowstride + x * 4;
        p[0] = guchar(argb >> 16), p[1] = guchar(argb >> 8), p[2] = guchar(argb), p[3] = guchar(argb >> 24);
      }
    pictures = g_list_append(pictures, picture);
  }
  gtk_window_set_default_icon_list(pictures);
  g_list_free_full(pictures, g_object_unref);
}

}  // namespace

struct TGtkBackend::Impl {
  std::map<HWND, GtkWidget*> Windows;
  // Keys down by hardware key code, so a release matches its press whatever
  // the modifiers did in between.
  std::map<uint16_t, UINT> PressedKeys;
  // Forgets the keys whose release went to another window while the program
  // had not the keyboard.
  void ForgetKeysReleasedElsewhere();
  GtkIMContext* InputMethod = nullptr;
  bool Composing = false;
  bool Committed = false;
  double Wheel = 0;  // smooth scrolling not yet delivered, in WHEEL_DELTA units
  HCURSOR Cursor = IDC_ARROW;
  TGtkCursors Cursors;
  // Whether the window system tells where windows are (X11 does, Wayland does not).
  bool PositionsKnown = false;
  // What the layer asked of the window system for a window: the places not
  // yet answered, oldest first, and the last one answered.
  struct TPlacement {
    std::vector<TRect> Requested;
    std::optional<TRect> Answered;
    // What the window system changed and the layer has not taken yet.
    std::optional<TPoint> Place;
    std::optional<TSize> Size;
  };
  std::map<HWND, TPlacement> Placements;
  // The states of windows the window manager shows, and the windows whose
  // states the window manager changed on its own, followed by the layer
  // before its places and sizes.
  struct TWindowStates {
    TWindowStateRequests Maximized;
    TWindowStateRequests Iconified;
    // The window manager said it would maximize the window and then left the
    // request unanswered: while the window stays maximized it is not asked
    // again, and the layer places the window itself.
    bool MaximizeIgnored = false;
    guint MaximizeDeadline = 0;  // the wait for its answer, 0 when none
  };
  struct TMaximizeWait {
    Impl* Backend;
    HWND Window;
  };
  std::map<HWND, TWindowStates> States;
  std::vector<HWND> StatesChanged;
  // Windows whose maximizing the window manager ignored, for the layer to place.
  std::vector<HWND> MaximizesIgnored;
  HWND Activate = nullptr;  // activation to apply once GTK's handlers are done
  bool Deactivate = false;
  std::unique_ptr<TGtkClipboard> Clipboard;
  std::unique_ptr<TGtkDragDrop> DragDrop;
  // The last button press on one of the windows, which a drag to another
  // program starts from.
  GdkEvent* LastPress = nullptr;
  GtkWidget* PressedWidget = nullptr;

  GtkWidget* WidgetOf(HWND window) {
    auto it = Windows.find(window);
    return it == Windows.end() ? nullptr : it->second;
  }
  GtkWidget* Create(HWND window);
  void Place(HWND window, GtkWidget* widget);
  void ApplyShape(HWND window, GtkWidget* widget);
  bool ApplyState(HWND window, GtkWindow* gtkWindow);
  void AwaitMaximize(HWND window, GtkWindow* gtkWindow, TWindowStates& states);
  void StopWaiting(TWindowStates& states);
  // True when the hints leave the window manager room to size the window.
  bool ApplySizeHints(HWND window, GtkWindow* gtkWindow);
  void ApplyCursor(GtkWidget* widget);
  void ApplyModality(HWND window, GtkWidget* widget);
  void RedrawLayeredOver(HWND window);
  bool Composited() const { return gdk_screen_is_composited(gdk_screen_get_default()); }
  // True when it changed the activation (messages may wait now).
  bool ApplyActivation();
  void ApplyPlacements();
  void ApplyStateChanges();

  static gboolean OnDraw(GtkWidget* widget, cairo_t* cr, gpointer self);
  static gboolean OnButton(GtkWidget* widget, GdkEventButton* event, gpointer self);
  static gboolean OnMotion(GtkWidget* widget, GdkEventMotion* event, gpointer);
  static gboolean OnCrossing(GtkWidget* widget, GdkEventCrossing* event, gpointer);
  static gboolean OnScroll(GtkWidget* widget, GdkEventScroll* event, gpointer self);
  static gboolean OnKey(GtkWidget* widget, GdkEventKey* event, gpointer self);
  static gboolean OnFocus(GtkWidget* widget, GdkEventFocus* event, gpointer self);
  static gboolean OnDelete(GtkWidget* widget, GdkEvent*, gpointer);
  static void OnCommit(GtkIMContext*, const gchar* text, gpointer self);
  static gboolean OnConfigure(GtkWidget* widget, GdkEventConfigure* event, gpointer self);
  static gboolean OnWindowState(GtkWidget* widget, GdkEventWindowState* event, gpointer self);
  static gboolean OnMaximizeUnanswered(gpointer data);
  static void OnMonitorsChanged(GdkScreen*, gpointer) { ReadMonitors(gdk_display_get_default()); }
};

GtkWidget* TGtkBackend::Impl::Create(HWND window) {
  LONG_PTR style = GetWindowLongPtr(window, GWL_STYLE);
  LONG_PTR exStyle = GetWindowLongPtr(window, GWL_EXSTYLE);
  // Hints, drop-down lists and menus never take the focus: the window system
  // leaves them where the layer puts them, and the window manager never sees
  // them. A thin border (WS_BORDER alone) is no caption.
  bool popup = (style & WS_POPUP) && (style & WS_CAPTION) != WS_CAPTION &&
               (exStyle & (WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW | WS_EX_TOPMOST));
  GtkWidget* widget = gtk_window_new(popup ? GTK_WINDOW_POPUP : GTK_WINDOW_TOPLEVEL);
  g_object_set_data(G_OBJECT(widget), kWindowKey, window);
  GtkWindow* gtkWindow = GTK_WINDOW(widget);
  gtk_window_set_decorated(gtkWindow, FALSE);
  gtk_widget_set_app_paintable(widget, TRUE);
  // A compositor blends layered windows with their own alpha.
  if ((exStyle & WS_EX_LAYERED) && Composited())
    if (GdkVisual* visual = gdk_screen_get_rgba_visual(gtk_widget_get_screen(widget)))
      gtk_widget_set_visual(widget, visual);
  if (GetWindow(window, GW_OWNER) && !popup) gtk_window_set_type_hint(gtkWindow, GDK_WINDOW_TYPE_HINT_DIALOG);
  if (exStyle & WS_EX_NOACTIVATE) {
    gtk_window_set_accept_focus(gtkWindow, FALSE);
    gtk_window_set_focus_on_map(gtkWindow, FALSE);
  }
  gtk_widget_add_events(widget, GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK |
                                    GDK_SCROLL_MASK | GDK_SMOOTH_SCROLL_MASK | GDK_KEY_PRESS_MASK |
                                    GDK_KEY_RELEASE_MASK | GDK_ENTER_NOTIFY_MASK | GDK_LEAVE_NOTIFY_MASK |
                                    GDK_FOCUS_CHANGE_MASK);
  g_signal_connect(widget, "draw", G_CALLBACK(OnDraw), this);
  g_signal_connect(widget, "button-press-event", G_CALLBACK(OnButton), this);
  g_signal_connect(widget, "button-release-event", G_CALLBACK(OnButton), this);
  g_signal_connect(widget, "motion-notify-event", G_CALLBACK(OnMotion), this);
  g_signal_connect(widget, "enter-notify-event", G_CALLBACK(OnCrossing), this);
  g_signal_connect(widget, "leave-notify-event", G_CALLBACK(OnCrossing), this);
  g_signal_connect(widget, "scroll-event", G_CALLBACK(OnScroll), this);
  g_signal_connect(widget, "key-press-event", G_CALLBACK(OnKey), this);
  g_signal_connect(widget, "key-release-event", G_CALLBACK(OnKey), this);
  g_signal_connect(widget, "focus-in-event", G_CALLBACK(OnFocus), this);
  g_signal_connect(widget, "focus-out-event", G_CALLBACK(OnFocus), this);
  g_signal_connect(widget, "delete-event", G_CALLBACK(OnDelete), this);
  g_signal_connect(widget, "configure-event", G_CALLBACK(OnConfigure), this);
  g_signal_connect(widget, "window-state-event", G_CALLBACK(OnWindowState), this);
  if (!popup) DragDrop->AcceptDrops(widget);
  Windows[window] = widget;
  return widget;
}

void TGtkBackend::Impl::Place(HWND window, GtkWidget* widget) {
  TRect rect;
  GetWindowRect(window, &rect);
  GtkWindow* gtkWindow = GTK_WINDOW(widget);
  int32_t width = std::max(rect.Width(), 1), height = std::max(rect.Height(), 1);
  // The state first: a window manager restoring a maximized window puts
  // back the size it had, and the layer's own size comes after.
  bool managerPlaces = ApplyState(window, gtkWindow);
  const bool sizable = ApplySizeHints(window, gtkWindow);
  // A window about to show starts where the layer has it, a maximized one
  // too: the window manager's maximize only follows. One that says it
  // maximizes and ignores the request cannot be told from one that did (GDK
  // itself marks a window maximized before showing it), and so still shows
  // the window where the layer placed it. A window of one fixed size is left
  // to the window manager, which refuses to maximize it and says so.
  if (!managerPlaces || (!gtk_widget_get_mapped(widget) && sizable)) {
    std::vector<TRect>& requested = Placements[window].Requested;
    if (requested.empty() || requested.back() != rect) {
      // A window system that never answers must not make the list grow for ever.
      if (requested.size() >= 32) requested.erase(requested.begin());
      requested.push_back(rect);
    }
    gtk_window_set_default_size(gtkWindow, width, height);
    gtk_window_resize(gtkWindow, width, height);
    gtk_window_move(gtkWindow, rect.Left, rect.Top);
  }
  gtk_window_set_title(gtkWindow, Utf8(GetWindowText(window)).c_str());
  // The owner may change while the window lives (a form's popup owner does).
  HWND owner = GetWindow(window, GW_OWNER);
  GtkWidget* ownerWidget = owner ? WidgetOf(GetAncestor(owner, GA_ROOT)) : nullptr;
  gtk_window_set_transient_for(gtkWindow, ownerWidget ? GTK_WINDOW(ownerWidget) : nullptr);
  gtk_window_set_keep_above(gtkWindow, (GetWindowLongPtr(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0);
  ApplyShape(window, widget);
  gtk_widget_queue_draw(widget);
}

// A minimized window goes to the window manager's icons and a maximized one
// is maximized there too; restored, they come back. Only what the window
// manager has not been asked for yet is asked. Answers true where the window
// manager places and sizes the window itself: a sizable window it maximizes
// (the layer's own place for it would only disturb the place the window
// manager keeps to restore it to; the layer follows where it puts it). A
// window manager that will not maximize a window, or that said it would and
// left the request unanswered, is not asked to, and the layer places that
// window itself.
bool TGtkBackend::Impl::ApplyState(HWND window, GtkWindow* gtkWindow) {
  if (gtk_window_get_window_type(gtkWindow) != GTK_WINDOW_TOPLEVEL) return false;
  LONG_PTR style = GetWindowLongPtr(window, GWL_STYLE);
  TWindowStates& states = States[window];
  bool maximized = (style & WS_MAXIMIZE) != 0, iconified = (style & WS_MINIMIZE) != 0;
  if (!maximized) states.MaximizeIgnored = false;
  // Reading what the window manager allows is a round trip to the display:
  // only a window to be maximized reads it.
  bool willMaximize = !maximized || (!states.MaximizeIgnored && ManagerWillMaximize(GTK_WIDGET(gtkWindow)));
  if (willMaximize && states.Maximized.Ask(maximized)) {
    if (maximized) {
      gtk_window_maximize(gtkWindow);
      AwaitMaximize(window, gtkWindow, states);
    } else {
      gtk_window_unmaximize(gtkWindow);
    }
  }
  if (states.Iconified.Ask(iconified)) iconified ? gtk_window_iconify(gtkWindow) : gtk_window_deiconify(gtkWindow);
  return states.Maximized.Wanted() && willMaximize && (style & WS_THICKFRAME) && ManagerMaximizes();
}

// A window manager answers a request to maximize a shown window by saying it
// is maximized; one that lets the request go unanswered ignores it.
void TGtkBackend::Impl::AwaitMaximize(HWND window, GtkWindow* gtkWindow, TWindowStates& states) {
  if (!gtk_widget_get_mapped(GTK_WIDGET(gtkWindow)) || !ManagerMaximizes()) return;
  StopWaiting(states);
  states.MaximizeDeadline =
      g_timeout_add_full(G_PRIORITY_DEFAULT, kMaximizeAnswerMs, OnMaximizeUnanswered, new TMaximizeWait{this, window},
                         [](gpointer wait) { delete static_cast<TMaximizeWait*>(wait); });
}

void TGtkBackend::Impl::StopWaiting(TWindowStates& states) {
  if (states.MaximizeDeadline) g_source_remove(states.MaximizeDeadline);
  states.MaximizeDeadline = 0;
}

// The window is still not maximized and the layer still wants it so: the
// layer places it itself, between GTK's handlers, as for a window manager
// that will not maximize it.
gboolean TGtkBackend::Impl::OnMaximizeUnanswered(gpointer data) {
  const TMaximizeWait& wait = *static_cast<TMaximizeWait*>(data);
  Impl& d = *wait.Backend;
  TWindowStates& states = d.States[wait.Window];
  states.MaximizeDeadline = 0;
  GtkWidget* widget = d.WidgetOf(wait.Window);
  GdkWindow* gdkWindow = widget ? gtk_widget_get_window(widget) : nullptr;
  if (gdkWindow && states.Maximized.Wanted() && !(gdk_window_get_state(gdkWindow) & GDK_WINDOW_STATE_MAXIMIZED)) {
    states.Maximized.Unanswered();
    states.MaximizeIgnored = true;
    d.MaximizesIgnored.push_back(wait.Window);
  }
  return G_SOURCE_REMOVE;
}

// The window manager sizes a window only within the layer's tracking sizes
// (WM_GETMINMAXINFO), and a window without a sizing border not at all. The
// size the window has now always fits, so the hints never make the window
// manager change what the layer placed.
bool TGtkBackend::Impl::ApplySizeHints(HWND window, GtkWindow* gtkWindow) {
  if (gtk_window_get_window_type(gtkWindow) != GTK_WINDOW_TOPLEVEL) return false;
  TRect rect;
  GetWindowRect(window, &rect);
  GdkGeometry hints{};
  hints.min_width = hints.max_width = std::max(rect.Width(), 1);
  hints.min_height = hints.max_height = std::max(rect.Height(), 1);
  if (GetWindowLongPtr(window, GWL_STYLE) & WS_THICKFRAME) {
    MINMAXINFO info = DefaultMinMaxInfo(window);
    SendMessage(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    hints.min_width = std::clamp(info.ptMinTrackSize.x, 1, hints.min_width);
    hints.min_height = std::clamp(info.ptMinTrackSize.y, 1, hints.min_height);
    hints.max_width = std::max(info.ptMaxTrackSize.x, hints.max_width);
    hints.max_height = std::max(info.ptMaxTrackSize.y, hints.max_height);
  }
  gtk_window_set_geometry_hints(gtkWindow, nullptr, &hints, GdkWindowHints(GDK_HINT_MIN_SIZE | GDK_HINT_MAX_SIZE));
  return hints.min_width != hints.max_width || hints.min_height != hints.max_height;
}

void TGtkBackend::Impl::ApplyShape(HWND window, GtkWidget* widget) {
  cairo_region_t* shape = TopLevelShape(window, Composited());
  auto* applied = static_cast<cairo_region_t*>(g_object_get_data(G_OBJECT(widget), kShapeKey));
  bool same = shape && applied ? cairo_region_equal(shape, applied) : shape == applied;
  if (same) {
    if (shape) cairo_region_destroy(shape);
    return;
  }
  gtk_widget_shape_combine_region(widget, shape);
  g_object_set_data_full(G_OBJECT(widget), kShapeKey, shape, reinterpret_cast<GDestroyNotify>(cairo_region_destroy));
}

void TGtkBackend::Impl::ApplyCursor(GtkWidget* widget) {
  if (GdkWindow* gdkWindow = gtk_widget_get_window(widget))
    gdk_window_set_cursor(gdkWindow, Cursors.Get(gdk_window_get_display(gdkWindow), Cursor));
}

// A modal window has the window system keep it above its owner; GTK's own
// modal grab stays inside the window's group of its own, since the layer
// itself keeps input from the windows it disabled.
void TGtkBackend::Impl::ApplyModality(HWND window, GtkWidget* widget) {
  GtkWindow* gtkWindow = GTK_WINDOW(widget);
  if (gtk_window_get_window_type(gtkWindow) != GTK_WINDOW_TOPLEVEL) return;
  bool modal = false;
  for (const auto& [other, otherWidget] : Windows)
    modal = modal || (other != window && IsWindowVisible(other) && !IsWindowEnabled(other));
  modal = modal && IsWindowEnabled(window);
  if (modal == static_cast<bool>(gtk_window_get_modal(gtkWindow))) return;
  if (modal && !gtk_window_has_group(gtkWindow)) {
    GtkWindowGroup* group = gtk_window_group_new();
    gtk_window_group_add_window(group, gtkWindow);
    g_object_unref(group);
  }
  gtk_window_set_modal(gtkWindow, modal);
}

// Without a compositor, layered windows show the layer's windows below them:
// those over a changed window draw again.
void TGtkBackend::Impl::RedrawLayeredOver(HWND window) {
  if (Composited()) return;
  TRect changed, layeredRect, overlap;
  GetWindowRect(window, &changed);
  for (const auto& [layered, widget] : Windows)
    if (layered != window && IsLayeredWindow(layered) && IsWindowVisible(layered) &&
        GetWindowRect(layered, &layeredRect) && IntersectRect(overlap, layeredRect, changed))
      gtk_widget_queue_draw(widget);
}

// Activation follows the window system's focus, applied between GTK's
// handlers so that no nested GTK loop (a clipboard request, a dialog) runs
// the layer's activation in the middle of other work.
bool TGtkBackend::Impl::ApplyActivation() {
  HWND activate = Activate;
  bool deactivate = Deactivate;
  Activate = nullptr;
  Deactivate = false;
  if (activate && IsWindow(activate) && IsWindowEnabled(activate) && GetActiveWindow() != activate) {
    SetActiveWindow(activate);
    return true;
  }
  if (!deactivate || !GetActiveWindow()) return false;
  for (const auto& [window, widget] : Windows)
    if (gtk_window_has_toplevel_focus(GTK_WINDOW(widget))) return false;
  SetActiveWindow(nullptr);
  return true;
}

gboolean TGtkBackend::Impl::OnDraw(GtkWidget* widget, cairo_t* cr, gpointer self) {
  PaintTopLevel(cr, WindowOf(widget), static_cast<Impl*>(self)->Composited());
  return TRUE;
}

// The window system placed or sized a window. Its answers to the layer's own
// requests are expected (also one at a time: a new position with the size
// answered before); what no request asked for (a window manager placing,
// moving or sizing the window) becomes the layer's position or size too.
// Positions count only where the window system tells them (X11).
gboolean TGtkBackend::Impl::OnConfigure(GtkWidget* widget, GdkEventConfigure* event, gpointer self) {
  Impl& d = *static_cast<Impl*>(self);
  HWND window = WindowOf(widget);
  TRect actual = Bounds(event->x, event->y, event->width, event->height);
  TPlacement& placement = d.Placements[window];
  std::vector<TRect>& requested = placement.Requested;
  auto whole = std::find(requested.begin(), requested.end(), actual);
  if (whole != requested.end()) {
    requested.erase(requested.begin(), whole + 1);
    placement.Answered = actual;
    return FALSE;
  }
  std::vector<TRect> known = requested;
  if (placement.Answered) known.push_back(*placement.Answered);
  bool placeAsked = std::any_of(known.begin(), known.end(), [&](const TRect& r) {
    return !d.PositionsKnown || (r.Left == actual.Left && r.Top == actual.Top);
  });
  bool sizeAsked = std::any_of(known.begin(), known.end(), [&](const TRect& r) {
    return r.Width() == actual.Width() && r.Height() == actual.Height();
  });
  if (placeAsked && sizeAsked) return FALSE;
  requested.clear();
  placement.Answered = actual;
  placement.Place = placeAsked ? std::nullopt : std::optional<TPoint>({actual.Left, actual.Top});
  placement.Size = sizeAsked ? std::nullopt : std::optional<TSize>({actual.Width(), actual.Height()});
  return FALSE;
}

// The window manager maximized, minimized or restored a window on its own:
// the layer does the same through the system command, as if the user had
// chosen it from the window's menu, and so sends its WM_SIZE.
gboolean TGtkBackend::Impl::OnWindowState(GtkWidget* widget, GdkEventWindowState* event, gpointer self) {
  Impl& d = *static_cast<Impl*>(self);
  HWND window = WindowOf(widget);
  // A window being destroyed says it is withdrawn: its handle may belong to
  // another window soon.
  if (d.WidgetOf(window) != widget) return FALSE;
  TWindowStates& states = d.States[window];
  bool iconified = (event->new_window_state & GDK_WINDOW_STATE_ICONIFIED) != 0;
  bool maximized = (event->new_window_state & GDK_WINDOW_STATE_MAXIMIZED) != 0;
  bool changed = false;
  if (event->changed_mask & GDK_WINDOW_STATE_MAXIMIZED) changed = states.Maximized.Answer(maximized) || changed;
  if (event->changed_mask & GDK_WINDOW_STATE_ICONIFIED) changed = states.Iconified.Answer(iconified) || changed;
  if (changed) d.StatesChanged.push_back(window);
  return FALSE;
}

// Only the state a window ends in counts: a window manager taking a window
// may unmap and map it again, which looks like minimizing and restoring.
void TGtkBackend::Impl::ApplyStateChanges() {
  std::vector<HWND> changed;
  changed.swap(StatesChanged);
  for (HWND window : changed) {
    GtkWidget* widget = WidgetOf(window);
    GdkWindow* gdkWindow = widget ? gtk_widget_get_window(widget) : nullptr;
    if (!gdkWindow) continue;
    GdkWindowState state = gdk_window_get_state(gdkWindow);
    LONG_PTR style = GetWindowLongPtr(window, GWL_STYLE);
    const bool minimized = style & WS_MINIMIZE;
    const bool maximized = style & WS_MAXIMIZE;
    WPARAM command = 0;
    if (state & GDK_WINDOW_STATE_ICONIFIED) {
      if (!minimized) command = SC_MINIMIZE;
    } else if (state & GDK_WINDOW_STATE_MAXIMIZED) {
      if (!maximized || minimized) command = SC_MAXIMIZE;
    } else if (maximized || minimized) {
      command = SC_RESTORE;
    }
    if (command) SendMessage(window, WM_SYSCOMMAND, command, 0);
  }
}

// Places and sizes the window system gave are applied between GTK's handlers,
// as activation is, after its changes of the windows' states: the place and
// size it gives a window it maximized are where the maximized window is.
void TGtkBackend::Impl::ApplyPlacements() {
  ApplyStateChanges();
  std::vector<HWND> ignored;
  ignored.swap(MaximizesIgnored);
  for (HWND window : ignored)
    if (GtkWidget* widget = WidgetOf(window)) Place(window, widget);
  // Moving a window may destroy windows and so change the map: each change
  // starts the search again.
  for (bool applied = true; applied;) {
    applied = false;
    for (auto& [window, placement] : Placements) {
      if (!placement.Place && !placement.Size) continue;
      TRect rect;
      GetWindowRect(window, &rect);
      TPoint place = placement.Place.value_or(TPoint{rect.Left, rect.Top});
      TSize size = placement.Size.value_or(TSize{rect.Width(), rect.Height()});
      placement.Place.reset();
      placement.Size.reset();
      SetWindowPos(window, nullptr, place.x, place.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
      applied = true;
      break;
    }
  }
}

gboolean TGtkBackend::Impl::OnButton(GtkWidget* widget, GdkEventButton* event, gpointer self) {
  // The layer makes double clicks itself, by the profile's time and distance.
  if (event->type != GDK_BUTTON_PRESS && event->type != GDK_BUTTON_RELEASE) return TRUE;
  if (event->type == GDK_BUTTON_PRESS) {
    Impl& d = *static_cast<Impl*>(self);
    if (d.LastPress) gdk_event_free(d.LastPress);
    d.LastPress = gdk_event_copy(reinterpret_cast<GdkEvent*>(event));
    d.PressedWidget = widget;
  }
  MouseButton button;
  switch (event->button) {
    case 1: button = MouseButton::Left; break;
    case 2: button = MouseButton::Middle; break;
    case 3: button = MouseButton::Right; break;
    default: return FALSE;
  }
  InputMouseButton(button, event->type == GDK_BUTTON_PRESS, ScreenPoint(WindowOf(widget), event->x, event->y));
  return TRUE;
}

gboolean TGtkBackend::Impl::OnMotion(GtkWidget* widget, GdkEventMotion* event, gpointer) {
  InputMouseMove(ScreenPoint(WindowOf(widget), event->x, event->y));
  return TRUE;
}

// Entering and leaving are moves to where the pointer is now: the layer then
// sends WM_MOUSELEAVE and WM_SETCURSOR as the pointer's window changes.
gboolean TGtkBackend::Impl::OnCrossing(GtkWidget* widget, GdkEventCrossing* event, gpointer) {
  if (event->mode == GDK_CROSSING_NORMAL) InputMouseMove(ScreenPoint(WindowOf(widget), event->x, event->y));
  return TRUE;
}

gboolean TGtkBackend::Impl::OnScroll(GtkWidget* widget, GdkEventScroll* event, gpointer self) {
  Impl& d = *static_cast<Impl*>(self);
  TPoint point = ScreenPoint(WindowOf(widget), event->x, event->y);
  switch (event->direction) {
    case GDK_SCROLL_UP: InputMouseWheel(WHEEL_DELTA, point); break;
    case GDK_SCROLL_DOWN: InputMouseWheel(-WHEEL_DELTA, point); break;
    case GDK_SCROLL_SMOOTH: {
      // A smooth step of 1.0 is one notch; partial notches go out as they add up
      // to whole wheel units.
      d.Wheel += -event->delta_y * WHEEL_DELTA;
      auto delta = static_cast<int32_t>(d.Wheel);
      if (delta) {
        d.Wheel -= delta;
        InputMouseWheel(delta, point);
      }
      break;
    }
    default: break;
  }
  return TRUE;
}

gboolean TGtkBackend::Impl::OnKey(GtkWidget* widget, GdkEventKey* event, gpointer self) {
  Impl& d = *static_cast<Impl*>(self);
  bool down = event->type == GDK_KEY_PRESS;
  if (!down) {
    auto it = d.PressedKeys.find(event->hardware_keycode);
    if (it != d.PressedKeys.end()) {
      InputKey(it->second, false);
      d.PressedKeys.erase(it);
    }
    return TRUE;
  }
  if (d.Composing || IsDeadKeyval(event->keyval)) {
    gtk_im_context_set_client_window(d.InputMethod, gtk_widget_get_window(widget));
    d.Committed = false;
    if (gtk_im_context_filter_keypress(d.InputMethod, event)) {
      d.Composing = !d.Committed;
      return TRUE;
    }
    d.Composing = false;
  }
  bool shift = (event->state & GDK_SHIFT_MASK) != 0;
  bool ctrlOrAlt = (event->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK)) != 0;
  TKeyTranslation key = TranslateKeyval(event->keyval, shift, ctrlOrAlt);
  // The keypad's decimal key types "." or "," by the layout.
  if (key.VirtualKey == VK_DECIMAL)
    SetKeypadDecimalCharacter(static_cast<char16_t>(gdk_keyval_to_unicode(event->keyval)));
  if (key.VirtualKey) {
    InputKey(key.VirtualKey, true);
    d.PressedKeys[event->hardware_keycode] = key.VirtualKey;
  }
  if (key.Character) PostCharacter(key.Character);
  return TRUE;
}

void TGtkBackend::Impl::OnCommit(GtkIMContext*, const gchar* text, gpointer self) {
  Impl& d = *static_cast<Impl*>(self);
  d.Committed = true;
  for (const gchar* p = text; p && *p; p = g_utf8_next_char(p)) PostCharacter(g_utf8_get_char(p));
}

namespace {
// The modifier state bit of a modifier key; 0 for other keys.
guint ModifierMask(UINT virtualKey) {
  switch (virtualKey) {
    case VK_SHIFT: return GDK_SHIFT_MASK;
    case VK_CONTROL: return GDK_CONTROL_MASK;
    case VK_MENU: return GDK_MOD1_MASK;
    default: return 0;
  }
}
}  // namespace

// A window that loses the keyboard (closed by Alt+F4, a window manager's
// shortcut taking the keys) does not hear the releases that follow. When the
// keyboard comes back, the modifiers the keyboard still holds stay down and
// every other key is up.
void TGtkBackend::Impl::ForgetKeysReleasedElsewhere() {
  const guint held = gdk_keymap_get_modifier_state(gdk_keymap_get_for_display(gdk_display_get_default()));
  for (auto it = PressedKeys.begin(); it != PressedKeys.end();) {
    if (ModifierMask(it->second) & held) {
      ++it;
      continue;
    }
    InputKeyReleasedElsewhere(it->second);
    it = PressedKeys.erase(it);
  }
}

gboolean TGtkBackend::Impl::OnFocus(GtkWidget* widget, GdkEventFocus* event, gpointer self) {
  Impl& d = *static_cast<Impl*>(self);
  if (event->in) {
    d.ForgetKeysReleasedElsewhere();
    d.Activate = WindowOf(widget);
    d.Deactivate = false;
    gtk_im_context_focus_in(d.InputMethod);
  } else {
    d.Deactivate = true;
    gtk_im_context_focus_out(d.InputMethod);
  }
  return FALSE;
}

gboolean TGtkBackend::Impl::OnDelete(GtkWidget* widget, GdkEvent*, gpointer) {
  // The layer decides whether the window closes.
  PostMessage(WindowOf(widget), WM_SYSCOMMAND, SC_CLOSE, 0);
  return TRUE;
}

TGtkBackend::TGtkBackend() : FImpl(std::make_unique<Impl>()) {
  gdk_set_allowed_backends("x11,wayland");
  if (!gtk_init_check(nullptr, nullptr)) throw Exception(u"Display backend \"gtk\" cannot open the display");
  FImpl->InputMethod = gtk_im_context_simple_new();
  g_signal_connect(FImpl->InputMethod, "commit", G_CALLBACK(Impl::OnCommit), FImpl.get());
  FImpl->Clipboard = std::make_unique<TGtkClipboard>();
  FImpl->DragDrop = std::make_unique<TGtkDragDrop>(
      [](GtkWidget* widget, double x, double y) { return ScreenPoint(WindowOf(widget), x, y); });
  FImpl->PositionsKnown = std::string(G_OBJECT_TYPE_NAME(gdk_display_get_default())) == "GdkX11Display";
  ReadMonitors(gdk_display_get_default());
  g_signal_connect(gdk_screen_get_default(), "monitors-changed", G_CALLBACK(Impl::OnMonitorsChanged), nullptr);
  SetProgramIcon();
  // On the desktop, printing asks where its file goes.
  Printer()->SetFileChooser(ChoosePrintFile);
}

TGtkBackend::~TGtkBackend() {
  Printer()->SetFileChooser(nullptr);
  g_signal_handlers_disconnect_by_func(gdk_screen_get_default(), reinterpret_cast<gpointer>(Impl::OnMonitorsChanged),
                                       nullptr);
  FImpl->DragDrop.reset();
  for (auto& [window, states] : FImpl->States) FImpl->StopWaiting(states);
  for (const auto& [window, widget] : FImpl->Windows) gtk_widget_destroy(widget);
  FImpl->Windows.clear();
  if (FImpl->LastPress) gdk_event_free(FImpl->LastPress);
  if (FImpl->InputMethod) g_object_unref(FImpl->InputMethod);
  FImpl->Clipboard.reset();
  Flush();
}

std::unique_ptr<TBackend> TGtkBackend::TryCreate() {
  try {
    return std::make_unique<TGtkBackend>();
  } catch (const Exception&) {
    return nullptr;
  }
}

void TGtkBackend::TopLevelShown(HWND window) {
  GtkWidget* widget = FImpl->WidgetOf(window);
  if (!widget) widget = FImpl->Create(window);
  FImpl->Place(window, widget);
  FImpl->ApplyModality(window, widget);
  gtk_widget_show(widget);
  FImpl->ApplyCursor(widget);
  if (!(GetWindowLongPtr(window, GWL_EXSTYLE) & WS_EX_NOACTIVATE) &&
      gtk_window_get_window_type(GTK_WINDOW(widget)) == GTK_WINDOW_TOPLEVEL)
    gtk_window_present(GTK_WINDOW(widget));
}

void TGtkBackend::TopLevelRaised(HWND window) {
  GtkWidget* widget = FImpl->WidgetOf(window);
  if (!widget || !gtk_widget_get_mapped(widget) ||
      gtk_window_get_window_type(GTK_WINDOW(widget)) != GTK_WINDOW_TOPLEVEL)
    return;
  gtk_window_present(GTK_WINDOW(widget));
}

void TGtkBackend::TopLevelHidden(HWND window) {
  if (GtkWidget* widget = FImpl->WidgetOf(window)) gtk_widget_hide(widget);
}

void TGtkBackend::TopLevelMoved(HWND window) {
  if (GtkWidget* widget = FImpl->WidgetOf(window)) FImpl->Place(window, widget);
  FImpl->RedrawLayeredOver(window);
}

void TGtkBackend::TopLevelDestroyed(HWND window) {
  auto it = FImpl->Windows.find(window);
  if (it == FImpl->Windows.end()) return;
  GtkWidget* widget = it->second;
  FImpl->Windows.erase(it);
  FImpl->Placements.erase(window);
  if (auto states = FImpl->States.find(window); states != FImpl->States.end()) {
    FImpl->StopWaiting(states->second);
    FImpl->States.erase(states);
  }
  if (FImpl->Activate == window) FImpl->Activate = nullptr;
  if (FImpl->PressedWidget == widget) FImpl->PressedWidget = nullptr;
  FImpl->DragDrop->Forget(widget);
  gtk_widget_destroy(widget);
}

void TGtkBackend::SurfaceChanged(HWND window) {
  if (GtkWidget* widget = FImpl->WidgetOf(window)) {
    FImpl->ApplyShape(window, widget);
    gtk_widget_queue_draw(widget);
  }
  FImpl->RedrawLayeredOver(window);
}

void TGtkBackend::CursorChanged(HCURSOR cursor) {
  FImpl->Cursor = cursor;
  for (const auto& [window, widget] : FImpl->Windows) FImpl->ApplyCursor(widget);
}

// Capture is a pointer grab on the capturing window's GTK window, so the
// layer keeps getting the mouse outside its windows.
void TGtkBackend::CaptureChanged(HWND window) {
  GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
  if (!window) {
    gdk_seat_ungrab(seat);
    return;
  }
  GtkWidget* widget = FImpl->WidgetOf(GetAncestor(window, GA_ROOT));
  GdkWindow* gdkWindow = widget ? gtk_widget_get_window(widget) : nullptr;
  if (gdkWindow && gdk_window_is_visible(gdkWindow))
    gdk_seat_grab(seat, gdkWindow, GDK_SEAT_CAPABILITY_ALL_POINTING, TRUE, nullptr, nullptr, nullptr, nullptr);
}

void TGtkBackend::ClipboardOpened() { FImpl->Clipboard->BringIn(); }

void TGtkBackend::ClipboardChanged() { FImpl->Clipboard->Offer(); }

void TGtkBackend::WaitForEvents() {
  FImpl->ApplyPlacements();
  if (FImpl->ApplyActivation()) return;
  // The next timer wakes the loop; one already due but filtered out by the
  // caller lets it look again shortly.
  guint timeout = 0;
  uint64_t due;
  if (NextTimerDue(due)) {
    uint64_t now = GetTickCount64();
    uint64_t wait = due > now ? due - now : USER_TIMER_MINIMUM;
    timeout = g_timeout_add(
        static_cast<guint>(std::min<uint64_t>(wait, G_MAXUINT)),
        [](gpointer source) -> gboolean {
          *static_cast<guint*>(source) = 0;
          return G_SOURCE_REMOVE;
        },
        &timeout);
  }
  g_main_context_iteration(nullptr, TRUE);
  if (timeout) g_source_remove(timeout);
  Flush();
}

void TGtkBackend::WakeUp() { g_main_context_wakeup(nullptr); }

void TGtkBackend::Flush() {
  while (g_main_context_pending(nullptr)) g_main_context_iteration(nullptr, FALSE);
  FImpl->ApplyPlacements();
  FImpl->ApplyActivation();
}

namespace {

// A button of a message box: its label with the underlined letter after "_".
struct TMessageBoxButton {
  const char* Label;
  int32_t Answer;
};

// A message box's buttons answer their underlined letter without Alt too,
// as the system's boxes do ("n" for No); with Alt GTK finds the letter itself.
gboolean AnswerUnderlinedLetter(GtkWidget* dialog, GdkEventKey* event, gpointer buttons) {
  if (event->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK)) return FALSE;
  const gunichar typed = g_unichar_tolower(gdk_keyval_to_unicode(event->keyval));
  if (typed == 0) return FALSE;
  for (const TMessageBoxButton& button : *static_cast<const std::vector<TMessageBoxButton>*>(buttons)) {
    const char* mark = std::strchr(button.Label, '_');
    if (mark && g_unichar_tolower(static_cast<unsigned char>(mark[1])) == typed) {
      gtk_dialog_response(GTK_DIALOG(dialog), button.Answer);
      return TRUE;
    }
  }
  return FALSE;
}

// The picture of a message box's kind from the icon theme, in its full
// colours where the theme has them; nullptr for a box without one.
GtkWidget* MessageBoxIcon(UINT type) {
  const char* name = nullptr;
  switch (type & 0xF0) {
    case MB_ICONERROR: name = "dialog-error"; break;
    case MB_ICONQUESTION: name = "dialog-question"; break;
    case MB_ICONWARNING: name = "dialog-warning"; break;
    case MB_ICONINFORMATION: name = "dialog-information"; break;
    default: return nullptr;
  }
  const std::string symbolic = std::string(name) + "-symbolic";
  if (!gtk_icon_theme_has_icon(gtk_icon_theme_get_default(), name)) name = symbolic.c_str();
  return gtk_image_new_from_icon_name(name, GTK_ICON_SIZE_DIALOG);
}

// A message box as the system shows one: the kind's picture beside the
// text, buttons of their own width in the middle below, and a frame that
// only moves and closes.
void ShapeMessageBox(GtkWidget* dialog, UINT type) {
  if (GtkWidget* icon = MessageBoxIcon(type)) {
    GtkWidget* row = gtk_widget_get_parent(gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(dialog)));
    gtk_widget_set_valign(icon, GTK_ALIGN_START);
    gtk_box_pack_start(GTK_BOX(row), icon, FALSE, FALSE, 0);
    gtk_box_reorder_child(GTK_BOX(row), icon, 0);
    gtk_widget_show(icon);
  }
  if (GtkWidget* ok = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), DefaultMessageBoxAnswer(type)))
    if (GtkWidget* buttons = gtk_widget_get_parent(ok); GTK_IS_BUTTON_BOX(buttons))
      gtk_button_box_set_layout(GTK_BUTTON_BOX(buttons), GTK_BUTTONBOX_CENTER);
  gtk_window_set_resizable(GTK_WINDOW(dialog), FALSE);
  gtk_widget_realize(dialog);
  GdkWindow* window = gtk_widget_get_window(dialog);
  gdk_window_set_functions(window, static_cast<GdkWMFunction>(GDK_FUNC_MOVE | GDK_FUNC_CLOSE));
  // Some window managers (openbox) draw the minimize and maximize buttons
  // whatever the functions say: the frame asks for a title and a close
  // button only.
  gdk_window_set_decorations(window, static_cast<GdkWMDecoration>(GDK_DECOR_BORDER | GDK_DECOR_TITLE | GDK_DECOR_MENU));
}

}  // namespace

int32_t TGtkBackend::ShowMessageBox(HWND owner, const String& text, const String& caption, UINT type) {
  GtkWidget* parent = owner ? FImpl->WidgetOf(GetAncestor(owner, GA_ROOT)) : nullptr;
  GtkMessageType kind = GTK_MESSAGE_OTHER;
  switch (type & 0xF0) {
    case MB_ICONERROR: kind = GTK_MESSAGE_ERROR; break;
    case MB_ICONQUESTION: kind = GTK_MESSAGE_QUESTION; break;
    case MB_ICONWARNING: kind = GTK_MESSAGE_WARNING; break;
    case MB_ICONINFORMATION: kind = GTK_MESSAGE_INFO; break;
    default: break;
  }
  GtkWidget* dialog = gtk_message_dialog_new(parent ? GTK_WINDOW(parent) : nullptr, GTK_DIALOG_MODAL, kind,
                                             GTK_BUTTONS_NONE, "%s", Utf8(text).c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), Utf8(caption).c_str());
  std::vector<TMessageBoxButton> buttons;
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: buttons = {{"OK", IDOK}, {"Cancel", IDCANCEL}}; break;
    case MB_ABORTRETRYIGNORE: buttons = {{"_Abort", IDABORT}, {"_Retry", IDRETRY}, {"_Ignore", IDIGNORE}}; break;
    case MB_YESNOCANCEL: buttons = {{"_Yes", IDYES}, {"_No", IDNO}, {"Cancel", IDCANCEL}}; break;
    case MB_YESNO: buttons = {{"_Yes", IDYES}, {"_No", IDNO}}; break;
    case MB_RETRYCANCEL: buttons = {{"_Retry", IDRETRY}, {"Cancel", IDCANCEL}}; break;
    default: buttons = {{"OK", IDOK}}; break;
  }
  bool hasCancel = false;
  for (const TMessageBoxButton& b : buttons) {
    gtk_dialog_add_button(GTK_DIALOG(dialog), b.Label, b.Answer);
    hasCancel = hasCancel || b.Answer == IDCANCEL;
  }
  int32_t fallback = DefaultMessageBoxAnswer(type);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), fallback);
  ShapeMessageBox(dialog, type);
  g_signal_connect(dialog, "key-press-event", G_CALLBACK(AnswerUnderlinedLetter), &buttons);
  int32_t answer = gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
  Flush();
  if (answer > 0) return answer;
  // Closed without a button: Cancel where there is one, as Escape would.
  return hasCancel ? IDCANCEL : (buttons.size() == 1 ? buttons.front().Answer : fallback);
}

std::optional<TOutsideDragResult> TGtkBackend::DragToOtherPrograms(IDataObject* data, DWORD okEffects) {
  if (!FImpl->PressedWidget) return std::nullopt;
  std::optional<TOutsideDragResult> result =
      FImpl->DragDrop->DragOut(FImpl->PressedWidget, FImpl->LastPress, data, okEffects);
  if (result) Flush();
  return result;
}

// Only a drag the last press on the window began, where the window manager
// moves and sizes windows itself (on X11 one that says so; GDK would
// otherwise move the window by its own means): the window manager keeps the
// pointer until the button is released, so the layer hears the release now.
namespace {
// Whether the window system has the primary button down right now.
bool PrimaryButtonHeld(GtkWidget* widget) {
  GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gtk_widget_get_display(widget)));
  GdkModifierType buttons{};
  gdk_window_get_device_position(gtk_widget_get_window(widget), pointer, nullptr, nullptr, &buttons);
  return (buttons & GDK_BUTTON1_MASK) != 0;
}
}  // namespace

bool TGtkBackend::HandSizeMoveToWindowManager(HWND window, WPARAM edge, TPoint point) {
  GtkWidget* widget = FImpl->WidgetOf(window);
  GdkEvent* press = FImpl->LastPress;
  if (!widget || widget != FImpl->PressedWidget || !press || GetKeyState(VK_LBUTTON) >= 0) return false;
  // A quick click is over before the press is handled (activating the window
  // takes a while): a window manager asked to move now would wait for a
  // release that already came, following the pointer until the next click.
  if (GetAsyncKeyState(VK_LBUTTON) >= 0 || !PrimaryButtonHeld(widget)) return false;
  GtkWindow* gtkWindow = GTK_WINDOW(widget);
  if (gtk_window_get_window_type(gtkWindow) != GTK_WINDOW_TOPLEVEL) return false;
  GdkScreen* screen = gtk_widget_get_screen(widget);
  if (GDK_IS_X11_SCREEN(screen) &&
      !gdk_x11_screen_supports_net_wm_hint(screen, gdk_atom_intern_static_string("_NET_WM_MOVERESIZE")))
    return false;
  double rootX = 0, rootY = 0;
  gdk_event_get_root_coords(press, &rootX, &rootY);
  guint32 time = gdk_event_get_time(press);
  int button = static_cast<int>(press->button.button);
  if (edge == 0) {
    gtk_window_begin_move_drag(gtkWindow, button, static_cast<gint>(rootX), static_cast<gint>(rootY), time);
  } else {
    static constexpr GdkWindowEdge kEdges[] = {
        GDK_WINDOW_EDGE_WEST,       GDK_WINDOW_EDGE_EAST,  GDK_WINDOW_EDGE_NORTH,      GDK_WINDOW_EDGE_NORTH_WEST,
        GDK_WINDOW_EDGE_NORTH_EAST, GDK_WINDOW_EDGE_SOUTH, GDK_WINDOW_EDGE_SOUTH_WEST, GDK_WINDOW_EDGE_SOUTH_EAST};
    if (edge < WMSZ_LEFT || edge > WMSZ_BOTTOMRIGHT) return false;
    gtk_window_begin_resize_drag(gtkWindow, kEdges[edge - WMSZ_LEFT], button, static_cast<gint>(rootX),
                                 static_cast<gint>(rootY), time);
  }
  InputMouseButton(MouseButton::Left, false, point);
  return true;
}

TCommonDialogAnswer TGtkBackend::ShowCommonDialog(const TCommonDialogRequest& request) {
  GtkWidget* parent = request.Owner ? FImpl->WidgetOf(GetAncestor(request.Owner, GA_ROOT)) : nullptr;
  TCommonDialogAnswer answer = ShowGtkFileDialog(parent ? GTK_WINDOW(parent) : nullptr, request);
  Flush();
  return answer;
}
