/*
 * Runs drags in both directions. For a drag coming in, the motion and drop handlers call Follow,
 * which asks for the data once per drag and notes what still awaits an answer; OnReceived then
 * builds the tracker, and Answer passes the pending motion or drop to it and reports the result to
 * GTK. Later motions find the tracker in place and are answered at once. For a drag going out,
 * DragOut starts a GTK drag and runs the main loop until it ends.
 */
#include <string>

#include "platform/backend/gtk/drag_targets.h"
#include "platform/ui/dragdrop/drop_tracker.h"
#include "platform/ui/windowing/window_messages.h"

// After the layer's headers: GTK pulls in names the layer would clash with.
#include "platform/backend/gtk/gtk_drag_drop.h"

namespace {

// GTK hands these numbers back as info, which is how OnReceived and the drag-data-get handler tell
// a URI list from text.
enum : guint { kUriTarget = 1, kTextTarget = 2 };

DROPEFFECT EffectsOfActions(GdkDragAction actions) {
  DROPEFFECT effects = DROPEFFECT_NONE;
  if (actions & GDK_ACTION_COPY) effects |= DROPEFFECT_COPY;
  if (actions & GDK_ACTION_MOVE) effects |= DROPEFFECT_MOVE;
  if (actions & GDK_ACTION_LINK) effects |= DROPEFFECT_LINK;
  return effects;
}

GdkDragAction ActionsOfEffects(DROPEFFECT effects) {
  int actions = 0;
  if (effects & DROPEFFECT_COPY) actions |= GDK_ACTION_COPY;
  if (effects & DROPEFFECT_MOVE) actions |= GDK_ACTION_MOVE;
  if (effects & DROPEFFECT_LINK) actions |= GDK_ACTION_LINK;
  return GdkDragAction(actions);
}

// The one action of a target's effect: the source's suggestion where the
// effect includes it, else move before copy before link.
GdkDragAction ActionOf(DROPEFFECT effect, GdkDragAction suggested) {
  GdkDragAction actions = ActionsOfEffects(effect);
  // If the effect is copy and move but the source suggests link, nothing matches here and the loop
  // picks move.
  if (actions & suggested) return suggested;
  for (GdkDragAction action : {GDK_ACTION_MOVE, GDK_ACTION_COPY, GDK_ACTION_LINK})
    if (actions & action) return action;
  return GdkDragAction(0);
}

// The key state of a drag call from the pointer's modifiers.
DWORD KeyStateOf(GtkWidget* widget, GdkDragContext* context) {
  // Stays empty when the widget has no window or the drag no device; the drag is then followed as
  // if no key or button were down.
  GdkModifierType mask = GdkModifierType(0);
  GdkDevice* device = gdk_drag_context_get_device(context);
  if (GdkWindow* window = gtk_widget_get_window(widget); window && device)
    gdk_window_get_device_position(window, device, nullptr, nullptr, &mask);
  DWORD keys = 0;
  if (mask & GDK_BUTTON1_MASK) keys |= MK_LBUTTON;
  if (mask & GDK_BUTTON2_MASK) keys |= MK_MBUTTON;
  if (mask & GDK_BUTTON3_MASK) keys |= MK_RBUTTON;
  if (mask & GDK_SHIFT_MASK) keys |= MK_SHIFT;
  if (mask & GDK_CONTROL_MASK) keys |= MK_CONTROL;
  if (mask & GDK_MOD1_MASK) keys |= MK_ALT;
  return keys;
}

// URIs before text: a file list dragged in arrives as files, not as their names.
GtkTargetList* DropTargets() {
  GtkTargetList* targets = gtk_target_list_new(nullptr, 0);
  gtk_target_list_add_uri_targets(targets, kUriTarget);
  gtk_target_list_add_text_targets(targets, kTextTarget);
  return targets;
}

}  // namespace

TGtkDragDrop::TGtkDragDrop(std::function<TPoint(GtkWidget*, double, double)> screenPoint)
    : FScreenPoint(std::move(screenPoint)) {}

TGtkDragDrop::~TGtkDragDrop() { Reset(); }

void TGtkDragDrop::AcceptDrops(GtkWidget* widget) {
  // No defaults: whether a drop is taken, and with which action, is for the
  // registered target under the pointer to say.
  gtk_drag_dest_set(widget, GtkDestDefaults(0), nullptr, 0,
                    GdkDragAction(GDK_ACTION_COPY | GDK_ACTION_MOVE | GDK_ACTION_LINK));
  GtkTargetList* targets = DropTargets();
  gtk_drag_dest_set_target_list(widget, targets);
  // The widget keeps its own reference to the list.
  gtk_target_list_unref(targets);
  // The handlers get this object as their data, so it has to outlive the widget or the widget's
  // signals.
  g_signal_connect(widget, "drag-motion", G_CALLBACK(OnMotion), this);
  g_signal_connect(widget, "drag-drop", G_CALLBACK(OnDrop), this);
  g_signal_connect(widget, "drag-leave", G_CALLBACK(OnLeave), this);
  g_signal_connect(widget, "drag-data-received", G_CALLBACK(OnReceived), this);
}

// FWidget is held without a reference, so this must be called before the widget is destroyed;
// Answer would otherwise use a dead pointer. A drag over another widget goes on.
void TGtkDragDrop::Forget(GtkWidget* widget) {
  if (widget == FWidget) Reset();
}

// Also works when no drag is followed. The idle source goes first, since it would call back into
// this object, and the tracker goes before FData because it was built on that data object's plain
// pointer.
void TGtkDragDrop::Reset() {
  if (FLeaveSource) g_source_remove(FLeaveSource);
  FLeaveSource = 0;
  FTracker.reset();
  FData.Reset();
  if (FContext) g_object_unref(FContext);
  FContext = nullptr;
  FWidget = nullptr;
  FRequested = false;
  FPending = TPending::None;
}

// Each motion or drop replaces the pending one. With the tracker there it is answered at once;
// with the data still on their way it waits for OnReceived; otherwise the data are asked for.
void TGtkDragDrop::Follow(GtkWidget* widget, GdkDragContext* context, gint x, gint y, guint time, TPending pending) {
  if (context != FContext) {
    Reset();
    // The reference keeps the context alive, so its address cannot be reused by another drag and
    // the comparison above stays valid.
    FContext = GDK_DRAG_CONTEXT(g_object_ref(context));
  }
  // GTK says a drag left a window also just before it drops there, and a
  // drag moving between two of the program's windows leaves one first.
  if (FLeaveSource) g_source_remove(FLeaveSource);
  FLeaveSource = 0;
  FWidget = widget;
  FPoint = FScreenPoint(widget, x, y);
  FTime = time;
  FPending = pending;
  if (FTracker) {
    Answer();
    return;
  }
  // The point, time and pending kind were updated above, so a drop that arrives before the data
  // takes the place of the motion before it.
  if (FRequested) return;
  GdkAtom target = gtk_drag_dest_find_target(widget, context, nullptr);
  if (target == GDK_NONE) {
    // Nothing in the drag can be used. A motion is only refused, and the drag may move on; a drop
    // has to be finished as failed, or the source would go on waiting.
    if (pending == TPending::Motion) {
      gdk_drag_status(context, GdkDragAction(0), time);
      return;
    }
    Reset();
    gtk_drag_finish(context, FALSE, FALSE, time);
    return;
  }
  FRequested = true;
  gtk_drag_get_data(widget, context, target, time);
}

// Needs the tracker, so it is called only once the data have arrived.
void TGtkDragDrop::Answer() {
  GdkDragContext* context = FContext;
  DWORD keys = KeyStateOf(FWidget, context);
  if (FPending == TPending::Motion) {
    DROPEFFECT effect = FTracker->Over(FPoint, keys);
    gdk_drag_status(context, ActionOf(effect, gdk_drag_context_get_suggested_action(context)), FTime);
  } else if (FPending == TPending::Drop) {
    DROPEFFECT effect = FTracker->Drop(FPoint, keys);
    guint time = FTime;
    // Reset gives up the reference held in FContext, while gtk_drag_finish still needs the
    // context. Resetting first leaves no state of this drag behind when GTK is told.
    g_object_ref(context);
    Reset();
    // An effect of none reports failure. A move also asks the source to delete its data.
    gtk_drag_finish(context, effect != DROPEFFECT_NONE, (effect & DROPEFFECT_MOVE) != 0, time);
    g_object_unref(context);
    return;
  }
  FPending = TPending::None;
}

gboolean TGtkDragDrop::OnMotion(GtkWidget* widget, GdkDragContext* context, gint x, gint y, guint time, gpointer self) {
  static_cast<TGtkDragDrop*>(self)->Follow(widget, context, x, y, time, TPending::Motion);
  // TRUE tells GTK that the widget handles the drag here, even when the status only follows after
  // the data arrive.
  return TRUE;
}

gboolean TGtkDragDrop::OnDrop(GtkWidget* widget, GdkDragContext* context, gint x, gint y, guint time, gpointer self) {
  static_cast<TGtkDragDrop*>(self)->Follow(widget, context, x, y, time, TPending::Drop);
  // TRUE promises GTK a gtk_drag_finish, which comes from Follow when no target fits and from
  // Answer otherwise.
  return TRUE;
}

void TGtkDragDrop::OnLeave(GtkWidget*, GdkDragContext* context, guint, gpointer self) {
  auto& d = *static_cast<TGtkDragDrop*>(self);
  // Ignores a drag that is no longer followed, and a second leave while the first still waits.
  // Ending is put off to an idle call, which Follow removes if the same drag turns up again.
  if (context != d.FContext || d.FLeaveSource) return;
  d.FLeaveSource = g_idle_add(
      [](gpointer self) -> gboolean {
        auto& d = *static_cast<TGtkDragDrop*>(self);
        // Cleared before Reset, which would otherwise remove the source that is running now.
        d.FLeaveSource = 0;
        d.Reset();  // the tracker tells the target the drag left
        return G_SOURCE_REMOVE;
      },
      self);
}

void TGtkDragDrop::OnReceived(GtkWidget*, GdkDragContext* context, gint, gint, GtkSelectionData* selection, guint info,
                              guint, gpointer self) {
  auto& d = *static_cast<TGtkDragDrop*>(self);
  // A reply can come after its drag has ended or another has begun, and one tracker per drag is
  // enough.
  if (context != d.FContext || d.FTracker) return;
  TComPtr<TGlobalDataObject> data;
  const guchar* bytes = gtk_selection_data_get_data(selection);
  gint length = gtk_selection_data_get_length(selection);
  if (bytes && length > 0) {
    std::string_view received(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
    if (info == kUriTarget) {
      data = DataOfUriList(received);
    } else if (gchar* text = reinterpret_cast<gchar*>(gtk_selection_data_get_text(selection))) {
      data = DataOfText(text);
      g_free(text);
    }
  }
  // Data that came empty or unreadable are offered as nothing: the targets decline them.
  d.FData = data ? TComPtr<IDataObject>(data.Get()) : TComPtr<IDataObject>(new TGlobalDataObject);
  // The actions the source allows become the effects the tracker starts from.
  d.FTracker = std::make_unique<TDropTracker>(d.FData.Get(), EffectsOfActions(gdk_drag_context_get_actions(context)));
  if (d.FPending != TPending::None) d.Answer();
}

std::optional<TOutsideDragResult> TGtkDragDrop::DragOut(GtkWidget* from, GdkEvent* trigger, IDataObject* data,
                                                        DWORD okEffects) {
  // Shared with the signal handlers by address. It lives on this stack frame, so the handlers have
  // to be disconnected before the function returns.
  struct TOutgoing {
    std::string Uris;
    std::optional<std::string> Text;
    bool Ended = false;
    bool Failed = false;
  } out{UriListOfData(data), TextOfData(data)};
  GdkDragAction actions = ActionsOfEffects(okEffects);
  // Text that is present but empty still counts as something to offer; only missing text together
  // with no URIs, or no allowed action, stops the drag here.
  if ((out.Uris.empty() && !out.Text) || !actions) return std::nullopt;
  GtkTargetList* targets = gtk_target_list_new(nullptr, 0);
  if (!out.Uris.empty()) gtk_target_list_add_uri_targets(targets, kUriTarget);
  if (out.Text) gtk_target_list_add_text_targets(targets, kTextTarget);
  // The layer's capture is a pointer grab; the drag takes its own.
  gdk_seat_ungrab(gdk_display_get_default_seat(gtk_widget_get_display(from)));
  // The coordinates -1, -1 make GTK take the start from the trigger event, or from the pointer
  // when there is none.
  GdkDragContext* context = gtk_drag_begin_with_coordinates(from, targets, actions, 1, trigger, -1, -1);
  gtk_target_list_unref(targets);
  if (!context) return std::nullopt;
  // The plus turns the lambda into a plain function pointer, which G_CALLBACK can cast.
  auto onGet = +[](GtkWidget*, GdkDragContext*, GtkSelectionData* selection, guint info, guint, gpointer state) {
    auto& out = *static_cast<TOutgoing*>(state);
    if (info == kUriTarget)
      gtk_selection_data_set(selection, gtk_selection_data_get_target(selection), 8,
                             reinterpret_cast<const guchar*>(out.Uris.data()), static_cast<gint>(out.Uris.size()));
    else if (out.Text)
      gtk_selection_data_set_text(selection, out.Text->c_str(), static_cast<gint>(out.Text->size()));
  };
  auto onFailed = +[](GtkWidget*, GdkDragContext*, GtkDragResult, gpointer state) -> gboolean {
    // The drag-end signal follows a failed drag as well, so the failure has to be remembered
    // separately.
    static_cast<TOutgoing*>(state)->Failed = true;
    return TRUE;  // no animation of the drag flying back
  };
  auto onEnd = +[](GtkWidget*, GdkDragContext*, gpointer state) { static_cast<TOutgoing*>(state)->Ended = true; };
  g_signal_connect(from, "drag-data-get", G_CALLBACK(onGet), &out);
  g_signal_connect(from, "drag-failed", G_CALLBACK(onFailed), &out);
  g_signal_connect(from, "drag-end", G_CALLBACK(onEnd), &out);
  // If the widget is destroyed during the drag, this ends the wait below.
  g_signal_connect(from, "destroy", G_CALLBACK(onEnd), &out);
  // Other handlers run inside the loop and may drop these objects; the context is read and the
  // widget disconnected afterwards.
  g_object_ref(context);
  g_object_ref(from);
  while (!out.Ended) g_main_context_iteration(nullptr, TRUE);
  g_signal_handlers_disconnect_by_data(from, &out);
  g_object_unref(from);
  TOutsideDragResult result;
  GdkDragAction action = gdk_drag_context_get_selected_action(context);
  // Both conditions are needed: a cancelled drag can still carry the action last selected, and a
  // drag that did not fail may have none.
  result.Dropped = !out.Failed && action != 0;
  result.Effect = result.Dropped ? EffectsOfActions(action) : DROPEFFECT_NONE;
  g_object_unref(context);
  return result;
}
