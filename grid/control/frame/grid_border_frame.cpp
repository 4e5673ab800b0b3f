// The grid's control border in its window frame.
#include "grid/control/core/grid_control.h"
#include "grid/control/frame/border_frame.h"
#include "platform/ui/windowing/painting.h"

void TRevUvarorEvur::DrawBorderFrame() {
  if (!HandleAllocated() || !DrawsBorderFrame(FLook, BorderStyle(), FBorderColor, FFlat)) return;
  TBorderFrameLook look;
  look.Border = FBorderColor;
  look.FitCellsInGrid = FFitCellsInGrid;
  look.HasParent = Parent() != nullptr;
  if (Parent()) look.ParentColor = Parent()->Brush()->Color();
  look.Themed = FIsComCtl6;
  HDC dc = GetWindowDC(Handle());
  if (!dc) return;
  TCanvas canvas;
  canvas.SetHandle(dc);
  PaintBorderFrame(canvas, Width(), Height(), look);
  canvas.SetHandle(nullptr);
  ReleaseDC(Handle(), dc);
}

void TRevUvarorEvur::WMNCPaint(TMessage& Message) {
  TBaseGrid::Dispatch(Message);
  if (!LockUpdate()) DrawBorderFrame();
  Message.Result = 0;
}
