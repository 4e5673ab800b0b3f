/*
 * Builds a borderline popup in two steps: the window styles are fixed when the window is created,
 * and each paint lays the grid's cell background first and the caption over it. The caption's own
 * text decides between plain drawing and mark-up. Grid may be null, which leaves out the
 * background and the mark-up's images.
 */
#include "grid/companions/header_drag_button.h"

#include "grid/control/core/grid_control.h"
#include "platform/graphics/draw_text.h"
#include "platform/ui/windowing/window_styles.h"
#include "rendering/html/draw_markup_text.h"
#include "platform/ui/components/control_properties.h"

THeaderDragButton::THeaderDragButton(TComponent* AOwner) : TCustomControl(AOwner) { SetColor(clBtnFace); }

void THeaderDragButton::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  // Assigned, not or-ed: a popup cannot keep the WS_CHILD style a base class may have set.
  Params.Style = WS_POPUP | WS_BORDER;
  Params.WindowClass.style |= CS_SAVEBITS;
}

void THeaderDragButton::Paint() {
  TCanvas& canvas = *Canvas();
  TRect client = ClientRect();
  if (Grid) Grid->PaintCellExt(&canvas, 0, 0, client, {});
  canvas.Brush()->SetStyle(bsClear);
  canvas.Font()->Assign(Font());
  // "<b>x</b>" goes to the mark-up path, while "a<b" is drawn literally.
  if (FCaption.find(u"</") == String::npos) {
    HDC dc = canvas.RealizedHandle();
    SetBkMode(dc, TRANSPARENT);
    DrawText(dc, FCaption, &client, DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    return;
  }
  TMarkupCall call;
  call.Canvas = &canvas;
  call.Rect = client;
  call.Images = Grid ? Grid->GridImages() : nullptr;
  call.URLColor = clBlue;
  TMarkupResults results;
  DrawMarkupText(call, FCaption, results);
}

// A custom control publishes nothing beyond its bounds; the grid sets the
// caption while it drags.
const TPropertyTable& THeaderDragButton::PublishedProperties() const { return ControlProperties(*this); }
