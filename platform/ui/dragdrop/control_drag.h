#pragma once
// The class library's own drag and drop between controls of this program.
// A drag starts with TControl::BeginDrag (or a left press on a control whose
// DragMode is dmAutomatic): the source's DoStartDrag (OnStartDrag) may supply
// a drag object, else a `TDragControlObject` of the source is used. While the
// mouse moves, the control under the cursor is asked through DragOver
// (OnDragOver) with dsDragEnter, dsDragMove and dsDragLeave whether it takes
// the drop; the cursor shows the source's DragCursor where it does and
// crNoDrop elsewhere, and the source's drag images follow the cursor.
// Releasing the button drops on an accepting control (DragDrop, OnDragDrop);
// Escape or a release elsewhere cancels. Either way the source's DoEndDrag
// (OnEndDrag) comes last, with the target (nil when cancelled) and the point
// in the target's client coordinates.
#include "platform/graphics/image_list.h"
#include "platform/ui/components/control.h"

// The system's distance the mouse must move before a drag starts.
inline constexpr int32_t kDragThreshold = 5;

// Images shown under the cursor during a drag; the drag image's hot spot is
// the point of it that sits under the cursor.
class TDragImageList : public TCustomImageList {
 public:
  using TCustomImageList::TCustomImageList;
  bool SetDragImage(int32_t Index, int32_t HotSpotX, int32_t HotSpotY);
  int32_t DragImageIndex() const { return FDragIndex; }
  TPoint DragHotspot() const { return FHotSpot; }

 private:
  int32_t FDragIndex = 0;
  TPoint FHotSpot;
};

class TDragObject : public TObject {
 public:
  // The control under the cursor, and the cursor's screen point.
  TControl* DragTarget() const { return FDragTarget; }
  TPoint DragPos() const { return FDragPos; }
  bool Dropped() const { return FDropped; }
  bool Cancelling() const { return FCancelling; }
  virtual TDragImageList* GetDragImages() { return nullptr; }
  virtual TCursor GetDragCursor(bool Accepted, int32_t X, int32_t Y);
  // What the target's DragOver and DragDrop receive as Source.
  virtual TObject* DragSource() { return this; }

 private:
  friend class TControlDrag;
  TControl* FDragTarget = nullptr;
  TPoint FDragPos;
  bool FDropped = false;
  bool FCancelling = false;
};

// The drag object made for a control when its OnStartDrag supplies none;
// targets see the control itself as Source.
class TDragControlObject : public TDragObject {
 public:
  explicit TDragControlObject(TControl* AControl) : FControl(AControl) {}
  TControl* Control() const { return FControl; }
  TDragImageList* GetDragImages() override;
  TCursor GetDragCursor(bool Accepted, int32_t X, int32_t Y) override;
  TObject* DragSource() override { return FControl; }

 private:
  friend class TControlDrag;
  TControl* FControl;
};

// The control being dragged now, or nil.
TControl* DragControl();
// The window showing the drag image, nullptr while none is shown.
HWND DragImageWindow();
// A control going away leaves the drag: as its source the drag is cancelled,
// as its target it is forgotten.
void DragControlDestroyed(TControl* Control);
