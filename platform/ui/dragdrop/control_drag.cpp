/*
 * Runs one drag at a time, held in gDrag from BeginDrag until Finish or the source's destruction.
 * A hidden window captures the mouse; its moves go through MoveTo, which asks the control under
 * the cursor and updates the cursor and image, and a release, Escape or loss of capture goes to
 * Finish. Finish takes the drag out of gDrag before it calls any control, then drops or cancels
 * and reports to the source. Controls being destroyed must be announced through
 * DragControlDestroyed, since the drag holds plain pointers to them.
 */
#include "platform/ui/dragdrop/control_drag.h"

#include <cstdlib>
#include <memory>
#include <utility>

#include "platform/graphics/canvas.h"
#include "platform/ui/components/screen.h"
#include "platform/ui/components/utility_window.h"
#include "platform/ui/windowing/def_window_proc.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/message_queue.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/window.h"

bool TDragImageList::SetDragImage(int32_t Index, int32_t HotSpotX, int32_t HotSpotY) {
  // A bad index leaves the earlier image and hot spot in force.
  if (Index < 0 || Index >= Count()) return false;
  FDragIndex = Index;
  FHotSpot = {HotSpotX, HotSpotY};
  return true;
}

TCursor TDragObject::GetDragCursor(bool Accepted, int32_t, int32_t) { return Accepted ? crDrag : crNoDrop; }

TDragImageList* TDragControlObject::GetDragImages() { return FControl ? FControl->GetDragImages() : nullptr; }

TCursor TDragControlObject::GetDragCursor(bool Accepted, int32_t, int32_t) {
  return Accepted && FControl ? FControl->DragCursor() : crNoDrop;
}

// The one drag in progress: its source, object, capture window and image window.
class TControlDrag {
 public:
  TControlDrag(TControl* source, TDragObject* object, bool ownsObject, int32_t threshold)
      : FSource(source), FObject(object), FOwnsObject(ownsObject), FThreshold(threshold) {
    // The position of the message being handled, usually the press, and not where the mouse has
    // moved since; the threshold is measured from here.
    FStart = LParamToPoint(static_cast<LPARAM>(GetMessagePos()));
    FCapture = AllocateHWnd([this](TMessage& m) { CaptureProc(m); });
    SetCapture(FCapture);
  }
  // After Finish both windows are already gone and these calls do nothing; they matter when the
  // source is destroyed in mid-drag.
  ~TControlDrag() {
    HideImage();
    ReleaseCaptureWindow();
    if (FOwnsObject) delete FObject;
  }

  TControl* Source() const { return FSource; }
  HWND ImageWindow() const { return FImage; }

  void Start() {
    FStarted = true;
    MoveTo(FStart);
  }

  // Follows the cursor: the target under it is asked whether it takes the drop.
  void MoveTo(TPoint screen) {
    FObject->FDragPos = screen;
    TControl* target = FindDragTarget(screen, false);
    if (target != FTarget) {
      // The old target hears dsDragLeave before the new one hears dsDragEnter, and DragTarget
      // still names the old one during that call.
      Ask(FTarget, dsDragLeave);
      FTarget = target;
      FObject->FDragTarget = target;
      FAccepted = Ask(target, dsDragEnter);
    } else {
      FAccepted = Ask(target, dsDragMove);
    }
    TPoint at = TargetPoint();
    SetCursor(Screen()->Cursors(FObject->GetDragCursor(FAccepted, at.x, at.y)));
    ShowImage(screen);
  }

  // Drops on an accepting target or cancels; the source hears of it last.
  // Deletes the drag.
  void Finish(bool drop);

  // The control is going away, so it gets no dsDragLeave; the next move enters whatever is then
  // under the cursor.
  void TargetDestroyed(TControl* control) {
    if (FTarget != control) return;
    FTarget = nullptr;
    FObject->FDragTarget = nullptr;
    FAccepted = false;
  }

 private:
  bool Ask(TControl* target, TDragState state) {
    // Lets callers pass the empty target of a cursor over no control; the answer is then a
    // refusal.
    if (!target) return false;
    TPoint at = target->ScreenToClient(FObject->FDragPos);
    bool accept = false;
    target->DragOver(FObject->DragSource(), at.x, at.y, state, accept);
    return accept && state != dsDragLeave;
  }

  TPoint TargetPoint() const { return FTarget ? FTarget->ScreenToClient(FObject->FDragPos) : TPoint{}; }

  void CaptureProc(TMessage& m) {
    switch (m.Msg) {
      case WM_MOUSEMOVE: {
        // Mouse coordinates arrive relative to the capture window, while the drag works in screen
        // coordinates.
        TPoint screen = LParamToPoint(m.LParam);
        ::ClientToScreen(FCapture, &screen);
        // Either axis is enough, and the distance must exceed the threshold: with 5 and a press at
        // x = 100, 105 does not start the drag and 106 does. Once started it stays so, even if the
        // mouse comes back.
        if (!FStarted && (std::abs(screen.x - FStart.x) > FThreshold || std::abs(screen.y - FStart.y) > FThreshold))
          FStarted = true;
        if (FStarted) MoveTo(screen);
        return;
      }
      case WM_LBUTTONUP: case WM_RBUTTONUP:
        // A release before the threshold was passed is a cancel, not a drop. Finish deletes this
        // object, so no member may be touched after it, here or in the cases below.
        Finish(FStarted);
        return;
      case CN_BASE + WM_KEYDOWN:
        if (m.WParam == VK_ESCAPE) Finish(false);
        m.Result = 1;
        return;
      case WM_CAPTURECHANGED:
        // A null FCapture means that the drag released the capture itself; otherwise another
        // window took it and the drag is cancelled.
        if (FCapture) Finish(false);
        return;
      default:
        m.Result = DefWindowProc(FCapture, m.Msg, m.WParam, m.LParam);
        return;
    }
  }

  void ShowImage(TPoint screen) {
    TDragImageList* images = FObject->GetDragImages();
    if (!images || images->Count() == 0) return;
    // Created on the first move that has an image to show, and merely repositioned after that.
    if (!FImage) {
      FImage = AllocateHWnd([this](TMessage& m) { ImageProc(m); });
      SetWindowLong(FImage, GWL_EXSTYLE, WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT);
    }
    TPoint hot = images->DragHotspot();
    // With the cursor at (200, 100) and a hot spot of (8, 4) the window goes to (192, 96).
    SetWindowPos(FImage, HWND_TOPMOST, screen.x - hot.x, screen.y - hot.y, images->Width(), images->Height(),
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
  }

  // Set to nullptr first, so that WM_CAPTURECHANGED finds the drag over.
  void ReleaseCaptureWindow() {
    HWND capture = std::exchange(FCapture, nullptr);
    if (!capture) return;
    if (GetCapture() == capture) ReleaseCapture();
    DeallocateHWnd(capture);
  }

  void HideImage() {
    if (HWND image = std::exchange(FImage, nullptr)) DeallocateHWnd(image);
  }

  void ImageProc(TMessage& m) {
    switch (m.Msg) {
      case WM_NCHITTEST:
        // Lets hit testing pass through the image to this thread's windows beneath it.
        m.Result = HTTRANSPARENT;
        return;
      case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(FImage, &ps);
        if (TDragImageList* images = FObject->GetDragImages()) {
          TCanvas canvas;
          canvas.SetHandle(dc);
          images->Draw(&canvas, 0, 0, images->DragImageIndex());
          // The DC belongs to BeginPaint, so the canvas lets go of it before EndPaint.
          canvas.SetHandle(nullptr);
        }
        EndPaint(FImage, &ps);
        return;
      }
      default:
        m.Result = DefWindowProc(FImage, m.Msg, m.WParam, m.LParam);
        return;
    }
  }

  TControl* FSource;
  TDragObject* FObject;
  bool FOwnsObject;
  int32_t FThreshold;
  TPoint FStart;
  HWND FCapture = nullptr;
  HWND FImage = nullptr;
  bool FStarted = false;
  TControl* FTarget = nullptr;
  bool FAccepted = false;
};

namespace {
std::unique_ptr<TControlDrag> gDrag;
}  // namespace

void TControlDrag::Finish(bool drop) {
  // Emptying gDrag first makes a nested Finish return at once and lets a drop or end-of-drag
  // handler begin a new drag; self keeps this object alive until the calls below are done.
  std::unique_ptr<TControlDrag> self = std::move(gDrag);
  if (!self) return;
  HideImage();
  ReleaseCaptureWindow();
  TControl* target = FTarget;
  // The point comes from the last MoveTo; the release message's own position is not used.
  TPoint at = TargetPoint();
  bool dropped = drop && FAccepted && target;
  // A target that refused is told that the drag leaves it, and the source then gets a null target
  // and the point (0, 0).
  if (!dropped) {
    Ask(target, dsDragLeave);
    target = nullptr;
    at = {};
  }
  FObject->FDropped = dropped;
  FObject->FCancelling = !dropped;
  SetCursor(Screen()->Cursors(crDefault));
  if (dropped) target->DragDrop(FObject->DragSource(), at.x, at.y);
  if (FSource) FSource->DoEndDrag(target, at.x, at.y);
}

void TControl::BeginDrag(bool Immediate, int32_t Threshold) {
  if (gDrag) return;
  TDragObject* object = nullptr;
  DoStartDrag(object);
  // An object supplied by OnStartDrag stays its supplier's to delete; one made here is deleted
  // with the drag.
  bool owns = object == nullptr;
  if (owns) object = new TDragControlObject(this);
  // A negative threshold means the default of 5; 0 starts at the first pixel of movement.
  gDrag = std::make_unique<TControlDrag>(this, object, owns, Threshold < 0 ? kDragThreshold : Threshold);
  if (Immediate) gDrag->Start();
}

bool TControl::Dragging() const { return gDrag && gDrag->Source() == this; }

void TControl::EndDrag(bool Drop) {
  if (Dragging()) gDrag->Finish(Drop);
}

void TControl::DoStartDrag(TDragObject*& DragObject) {
  if (OnStartDrag) OnStartDrag(this, DragObject);
}

void TControl::DoEndDrag(TObject* Target, int32_t X, int32_t Y) {
  if (OnEndDrag) OnEndDrag(this, Target, X, Y);
}

TControl* DragControl() { return gDrag ? gDrag->Source() : nullptr; }

HWND DragImageWindow() { return gDrag ? gDrag->ImageWindow() : nullptr; }

void DragControlDestroyed(TControl* Control) {
  if (!gDrag) return;
  if (gDrag->Source() == Control) {
    // Leaving this scope destroys the drag, which removes its windows and an object it owns; the
    // current target gets no dsDragLeave.
    std::unique_ptr<TControlDrag> drag = std::move(gDrag);
    return;  // the source is going: no end-of-drag call reaches it
  }
  gDrag->TargetDestroyed(Control);
}
