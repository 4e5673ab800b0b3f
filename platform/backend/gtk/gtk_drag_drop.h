#pragma once
// Drag and drop between the program's windows and other programs on the
// desktop, on GTK's drag and drop. A drag another program starts over one of
// the program's top-level windows is fetched as a URI list or text (see
// drag_targets.h) and followed over the registered drop targets as the
// program's own drags are; the target's effect goes back as the drag's
// action. A drag of the program's own data that leaves its windows goes on as
// a GTK drag offering the data's files or address as a URI list and its text
// as text, until it is dropped or cancelled.
//
// Only the backend's own sources include this header.
#include <functional>
#include <memory>
#include <optional>

#include "platform/backend/backend.h"
#include "platform/ui/dragdrop/data_object.h"

#include <gtk/gtk.h>

class TDropTracker;

class TGtkDragDrop {
 public:
  // screenPoint: the layer's screen point of a point in a top-level's GTK window.
  explicit TGtkDragDrop(std::function<TPoint(GtkWidget*, double, double)> screenPoint);
  TGtkDragDrop(const TGtkDragDrop&) = delete;
  TGtkDragDrop& operator=(const TGtkDragDrop&) = delete;
  ~TGtkDragDrop();

  // Lets a top-level's GTK window take drags from other programs.
  void AcceptDrops(GtkWidget* widget);
  // The widget is going away: a drag over it ends there.
  void Forget(GtkWidget* widget);
  // Carries a drag of the program's data on from a widget, started by the
  // button press trigger (may be null), until it ends; nothing when the data
  // hold nothing other programs take or GTK cannot start the drag.
  std::optional<TOutsideDragResult> DragOut(GtkWidget* from, GdkEvent* trigger, IDataObject* data, DWORD okEffects);

 private:
  enum class TPending { None, Motion, Drop };
  static gboolean OnMotion(GtkWidget* widget, GdkDragContext* context, gint x, gint y, guint time, gpointer self);
  static gboolean OnDrop(GtkWidget* widget, GdkDragContext* context, gint x, gint y, guint time, gpointer self);
  static void OnLeave(GtkWidget* widget, GdkDragContext* context, guint time, gpointer self);
  static void OnReceived(GtkWidget* widget, GdkDragContext* context, gint x, gint y, GtkSelectionData* selection,
                         guint info, guint time, gpointer self);
  // Starts following a new drag, or goes on with the one followed.
  void Follow(GtkWidget* widget, GdkDragContext* context, gint x, gint y, guint time, TPending pending);
  // Answers what is pending once the data are there.
  void Answer();
  void Reset();

  std::function<TPoint(GtkWidget*, double, double)> FScreenPoint;
  // The drag from another program now over the program's windows.
  GdkDragContext* FContext = nullptr;
  GtkWidget* FWidget = nullptr;
  bool FRequested = false;
  TComPtr<IDataObject> FData;
  std::unique_ptr<TDropTracker> FTracker;
  TPending FPending = TPending::None;
  TPoint FPoint;
  guint FTime = 0;
  guint FLeaveSource = 0;  // the idle source that ends a drag that left
};
