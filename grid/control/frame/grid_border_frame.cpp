// The grid's control border in its window frame.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/frame/border_frame.h"
#include "platform/ui/windowing/painting.h"

void TRevUvarorEvur::DrawBorderFrame() {
  if (!HandleAllocated() || !DrawsBorderFrame(Priv->FLook, BorderStyle(), Priv->FBorderColor, Priv->FFlat)) return;
  TBorderFrameLook look;
  look.Border = Priv->FBorderColor;
  look.FitCellsInGrid = Priv->FFitCellsInGrid;
  look.HasParent = Parent() != nullptr;
  if (Parent()) look.ParentColor = Parent()->Brush()->Color();
  look.Themed = Priv->FIsComCtl6;
  // A window DC has its origin at the window's corner and reaches the non-client area, where a
  // client DC would be clipped.
  HDC dc = GetWindowDC(Handle());
  if (!dc) return;
  TCanvas canvas;
  canvas.SetHandle(dc);
  PaintBorderFrame(canvas, Width(), Height(), look);
  // The canvas lets go of the DC before it is released, so it never holds a handle that is no
  // longer valid.
  canvas.SetHandle(nullptr);
  ReleaseDC(Handle(), dc);
}

void TRevUvarorEvurSteps::WMNCPaint(TMessage& Message) {
  // The inherited handling goes first, so that the border is drawn over its result.
  G.TBaseGrid::Dispatch(Message);
  if (!G.LockUpdate()) G.DrawBorderFrame();
  Message.Result = 0;
}
