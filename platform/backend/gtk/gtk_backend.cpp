#include "platform/backend/gtk/gtk_backend.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "platform/backend/gtk/gtk_keys.h"
#include "platform/rtl/clock.h"
#include "platform/rtl/exceptions.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/input.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/message_box.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/painting.h"
#include "platform/ui/timers.h"
#include "platform/ui/window.h"
#include "platform/ui/window_messages.h"
#include "platform/ui/window_styles.h"

// After the layer's headers: GTK pulls in names the layer would clash with.
#include <gtk/gtk.h>

namespace {

constexpr const char* kWindowKey = "velmora-window";
constexpr const char* kBackendKey = "velmora-backend";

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

const char* CursorName(HCURSOR cursor) {
  switch (cursor) {
    case IDC_IBEAM: return "text";
    case IDC_WAIT: return "wait";
    case IDC_CROSS: return "crosshair";
    case IDC_UPARROW: return "up-arrow";
    case IDC_SIZENWSE: return "nwse-resize";
    case IDC_SIZENESW: return "nesw-resize";
    case IDC_SIZEWE: return "ew-resize";
    case IDC_SIZENS: return "ns-resize";
    case IDC_SIZEALL: return "move";
    case IDC_NO: return "not-allowed";
    case IDC_HAND: return "pointer";
    case IDC_APPSTARTING: return "progress";
    case IDC_HELP: return "help";
    default: return "default";
  }
}

}  // namespace

struct TGtkBackend::Impl {
  std::map<HWND, GtkWidget*> Windows;
  // Keys down by hardware key code, so a release matches its press whatever
  // the modifiers did in between.
  std::map<uint16_t, UINT> PressedKeys;
  GtkIMContext* InputMethod = nullptr;
  bool Composing = false;
  bool Committed = false;
  double Wheel = 0;  // smooth scrolling not yet delivered, in WHEEL_DELTA units
  HCURSOR Cursor = IDC_ARROW;
  HWND Activate = nullptr;   // activation to apply once GTK's handlers are done
  bool Deactivate = false;
  // Owns the clipboard for the program while its text is offered outside;
  // GTK drops the ownership when another program takes the clipboard.
  GObject* ClipboardOwner = nullptr;
  std::string ClipboardText;

  GtkWidget* WidgetOf(HWND window) {
    auto it = Windows.find(window);
    return it == Windows.end() ? nullptr : it->second;
  }
  GtkWidget* Create(HWND window);
  void Place(HWND window, GtkWidget* widget);
  void ApplyCursor(GtkWidget* widget);
  // True when it changed the activation (messages may wait now).
  bool ApplyActivation();

  static gboolean OnDraw(GtkWidget* widget, cairo_t* cr, gpointer);
  static gboolean OnButton(GtkWidget* widget, GdkEventButton* event, gpointer);
  static gboolean OnMotion(GtkWidget* widget, GdkEventMotion* event, gpointer);
  static gboolean OnCrossing(GtkWidget* widget, GdkEventCrossing* event, gpointer);
  static gboolean OnScroll(GtkWidget* widget, GdkEventScroll* event, gpointer self);
  static gboolean OnKey(GtkWidget* widget, GdkEventKey* event, gpointer self);
  static gboolean OnFocus(GtkWidget* widget, GdkEventFocus* event, gpointer self);
  static gboolean OnDelete(GtkWidget* widget, GdkEvent*, gpointer);
  static void OnCommit(GtkIMContext*, const gchar* text, gpointer self);
  static void OnClipboardGet(GtkClipboard*, GtkSelectionData* data, guint, gpointer self);
  static void OnClipboardClear(GtkClipboard*, gpointer) {}
};

GtkWidget* TGtkBackend::Impl::Create(HWND window) {
  LONG_PTR style = GetWindowLongPtr(window, GWL_STYLE);
  LONG_PTR exStyle = GetWindowLongPtr(window, GWL_EXSTYLE);
  // Hints, drop-down lists and menus never take the focus: the window system
  // leaves them where the layer puts them.
  bool popup = (style & WS_POPUP) && !(style & WS_CAPTION) && (exStyle & (WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW | WS_EX_TOPMOST));
  GtkWidget* widget = gtk_window_new(popup ? GTK_WINDOW_POPUP : GTK_WINDOW_TOPLEVEL);
  g_object_set_data(G_OBJECT(widget), kWindowKey, window);
  GtkWindow* gtkWindow = GTK_WINDOW(widget);
  gtk_window_set_decorated(gtkWindow, FALSE);
  gtk_widget_set_app_paintable(widget, TRUE);
  if (HWND owner = GetWindow(window, GW_OWNER)) {
    if (GtkWidget* ownerWidget = WidgetOf(GetAncestor(owner, GA_ROOT)))
      gtk_window_set_transient_for(gtkWindow, GTK_WINDOW(ownerWidget));
    if (!popup) gtk_window_set_type_hint(gtkWindow, GDK_WINDOW_TYPE_HINT_DIALOG);
  }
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
  Windows[window] = widget;
  return widget;
}

void TGtkBackend::Impl::Place(HWND window, GtkWidget* widget) {
  TRect rect;
  GetWindowRect(window, &rect);
  GtkWindow* gtkWindow = GTK_WINDOW(widget);
  int32_t width = std::max(rect.Width(), 1), height = std::max(rect.Height(), 1);
  gtk_window_set_default_size(gtkWindow, width, height);
  gtk_window_resize(gtkWindow, width, height);
  gtk_window_move(gtkWindow, rect.Left, rect.Top);
  gtk_window_set_title(gtkWindow, Utf8(GetWindowText(window)).c_str());
  gtk_window_set_keep_above(gtkWindow, (GetWindowLongPtr(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0);
  gtk_widget_queue_draw(widget);
}

void TGtkBackend::Impl::ApplyCursor(GtkWidget* widget) {
  GdkWindow* gdkWindow = gtk_widget_get_window(widget);
  if (!gdkWindow) return;
  GdkCursor* cursor = gdk_cursor_new_from_name(gdk_window_get_display(gdkWindow), CursorName(Cursor));
  gdk_window_set_cursor(gdkWindow, cursor);
  if (cursor) g_object_unref(cursor);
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

gboolean TGtkBackend::Impl::OnDraw(GtkWidget* widget, cairo_t* cr, gpointer) {
  if (cairo_surface_t* surface = WindowSurface(WindowOf(widget))) {
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_paint(cr);
  }
  return TRUE;
}

gboolean TGtkBackend::Impl::OnButton(GtkWidget* widget, GdkEventButton* event, gpointer) {
  // The layer makes double clicks itself, by the profile's time and distance.
  if (event->type != GDK_BUTTON_PRESS && event->type != GDK_BUTTON_RELEASE) return TRUE;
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
  if (event->mode == GDK_CROSSING_NORMAL)
    InputMouseMove(ScreenPoint(WindowOf(widget), event->x, event->y));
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

void TGtkBackend::Impl::OnClipboardGet(GtkClipboard*, GtkSelectionData* data, guint, gpointer owner) {
  const std::string& text = static_cast<Impl*>(g_object_get_data(G_OBJECT(owner), kBackendKey))->ClipboardText;
  gtk_selection_data_set_text(data, text.c_str(), static_cast<gint>(text.size()));
}

gboolean TGtkBackend::Impl::OnFocus(GtkWidget* widget, GdkEventFocus* event, gpointer self) {
  Impl& d = *static_cast<Impl*>(self);
  if (event->in) {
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
  FImpl->ClipboardOwner = G_OBJECT(g_object_new(G_TYPE_OBJECT, nullptr));
  g_object_set_data(FImpl->ClipboardOwner, kBackendKey, FImpl.get());
  g_signal_connect(FImpl->InputMethod, "commit", G_CALLBACK(Impl::OnCommit), FImpl.get());
  GdkDisplay* display = gdk_display_get_default();
  GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
  if (!monitor) monitor = gdk_display_get_monitor(display, 0);
  if (monitor) {
    GdkRectangle geometry, workArea;
    gdk_monitor_get_geometry(monitor, &geometry);
    gdk_monitor_get_workarea(monitor, &workArea);
    TPlatformProfile& profile = PlatformProfile();
    profile.Screen = {geometry.x + geometry.width, geometry.y + geometry.height};
    profile.WorkArea = Bounds(workArea.x, workArea.y, workArea.width, workArea.height);
  }
}

TGtkBackend::~TGtkBackend() {
  for (const auto& [window, widget] : FImpl->Windows) gtk_widget_destroy(widget);
  FImpl->Windows.clear();
  if (FImpl->InputMethod) g_object_unref(FImpl->InputMethod);
  if (FImpl->ClipboardOwner) {
    GtkClipboard* clipboard = gtk_clipboard_get_for_display(gdk_display_get_default(), GDK_SELECTION_CLIPBOARD);
    if (gtk_clipboard_get_owner(clipboard) == FImpl->ClipboardOwner) gtk_clipboard_clear(clipboard);
    g_object_unref(FImpl->ClipboardOwner);
  }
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
  gtk_widget_show(widget);
  FImpl->ApplyCursor(widget);
  if (!(GetWindowLongPtr(window, GWL_EXSTYLE) & WS_EX_NOACTIVATE) && gtk_window_get_window_type(GTK_WINDOW(widget)) == GTK_WINDOW_TOPLEVEL)
    gtk_window_present(GTK_WINDOW(widget));
}

void TGtkBackend::TopLevelHidden(HWND window) {
  if (GtkWidget* widget = FImpl->WidgetOf(window)) gtk_widget_hide(widget);
}

void TGtkBackend::TopLevelMoved(HWND window) {
  if (GtkWidget* widget = FImpl->WidgetOf(window)) FImpl->Place(window, widget);
}

void TGtkBackend::TopLevelDestroyed(HWND window) {
  auto it = FImpl->Windows.find(window);
  if (it == FImpl->Windows.end()) return;
  GtkWidget* widget = it->second;
  FImpl->Windows.erase(it);
  if (FImpl->Activate == window) FImpl->Activate = nullptr;
  gtk_widget_destroy(widget);
}

void TGtkBackend::SurfaceChanged(HWND window) {
  if (GtkWidget* widget = FImpl->WidgetOf(window)) gtk_widget_queue_draw(widget);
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

void TGtkBackend::ClipboardOpened() {
  GtkClipboard* clipboard = gtk_clipboard_get_for_display(gdk_display_get_default(), GDK_SELECTION_CLIPBOARD);
  // While the program owns the clipboard, the layer holds its content already.
  if (gtk_clipboard_get_owner(clipboard) == FImpl->ClipboardOwner) return;
  if (gchar* text = gtk_clipboard_wait_for_text(clipboard)) {
    TakeOutsideClipboardText(Utf8ToString(text));
    g_free(text);
    return;
  }
  // Another program offering no text empties the clipboard; with no owner at
  // all the layer keeps what it had.
  GdkAtom* targets = nullptr;
  gint count = 0;
  if (gtk_clipboard_wait_for_targets(clipboard, &targets, &count)) {
    TakeOutsideClipboardText(String());
    g_free(targets);
  }
}

void TGtkBackend::ClipboardChanged() {
  GtkClipboard* clipboard = gtk_clipboard_get_for_display(gdk_display_get_default(), GDK_SELECTION_CLIPBOARD);
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  const auto* chars = static_cast<const char16_t*>(GlobalLock(data));
  if (!chars) {
    if (gtk_clipboard_get_owner(clipboard) == FImpl->ClipboardOwner) gtk_clipboard_clear(clipboard);
    return;
  }
  size_t length = 0;
  size_t capacity = GlobalSize(data) / sizeof(char16_t);
  while (length < capacity && chars[length]) ++length;
  FImpl->ClipboardText = Utf8(String(chars, length));
  GlobalUnlock(data);
  GtkTargetList* list = gtk_target_list_new(nullptr, 0);
  gtk_target_list_add_text_targets(list, 0);
  gint count = 0;
  GtkTargetEntry* targets = gtk_target_table_new_from_list(list, &count);
  gtk_clipboard_set_with_owner(clipboard, targets, static_cast<guint>(count), Impl::OnClipboardGet,
                               Impl::OnClipboardClear, FImpl->ClipboardOwner);
  gtk_target_table_free(targets, count);
  gtk_target_list_unref(list);
}

void TGtkBackend::WaitForEvents() {
  if (FImpl->ApplyActivation()) return;
  // The next timer wakes the loop; one already due but filtered out by the
  // caller lets it look again shortly.
  guint timeout = 0;
  uint64_t due;
  if (NextTimerDue(due)) {
    uint64_t now = GetTickCount64();
    uint64_t wait = due > now ? due - now : USER_TIMER_MINIMUM;
    timeout = g_timeout_add(static_cast<guint>(std::min<uint64_t>(wait, G_MAXUINT)),
                            [](gpointer source) -> gboolean {
                              *static_cast<guint*>(source) = 0;
                              return G_SOURCE_REMOVE;
                            },
                            &timeout);
  }
  g_main_context_iteration(nullptr, TRUE);
  Flush();
  if (timeout) g_source_remove(timeout);
  FImpl->ApplyActivation();
}

void TGtkBackend::WakeUp() { g_main_context_wakeup(nullptr); }

void TGtkBackend::Flush() {
  while (g_main_context_pending(nullptr)) g_main_context_iteration(nullptr, FALSE);
}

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
  struct Button {
    const char* Label;
    int32_t Answer;
  };
  std::vector<Button> buttons;
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: buttons = {{"OK", IDOK}, {"Cancel", IDCANCEL}}; break;
    case MB_ABORTRETRYIGNORE: buttons = {{"_Abort", IDABORT}, {"_Retry", IDRETRY}, {"_Ignore", IDIGNORE}}; break;
    case MB_YESNOCANCEL: buttons = {{"_Yes", IDYES}, {"_No", IDNO}, {"Cancel", IDCANCEL}}; break;
    case MB_YESNO: buttons = {{"_Yes", IDYES}, {"_No", IDNO}}; break;
    case MB_RETRYCANCEL: buttons = {{"_Retry", IDRETRY}, {"Cancel", IDCANCEL}}; break;
    default: buttons = {{"OK", IDOK}}; break;
  }
  bool hasCancel = false;
  for (const Button& b : buttons) {
    gtk_dialog_add_button(GTK_DIALOG(dialog), b.Label, b.Answer);
    hasCancel = hasCancel || b.Answer == IDCANCEL;
  }
  int32_t fallback = DefaultMessageBoxAnswer(type);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), fallback);
  int32_t answer = gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
  Flush();
  if (answer > 0) return answer;
  // Closed without a button: Cancel where there is one, as Escape would.
  return hasCancel ? IDCANCEL : (buttons.size() == 1 ? buttons.front().Answer : fallback);
}
