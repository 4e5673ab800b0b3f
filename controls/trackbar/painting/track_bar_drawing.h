#pragma once
// The track bar's drawing routines on the canvas: banded gradients in four
// directions, the sunken or raised frame, the dotted rectangle, solid fills,
// text measuring in a given font and a clip that is given back.
#include <cstdint>

#include "controls/trackbar/track_bar_types.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/gdi_regions.h"
#include "rendering/pictures/gdip_picture.h"

namespace trackbar {

// Bands of Steps colours from From to To over R (each band is the banded
// gradient of the drop-downs): gdHorizontal left to right, gdVertical top to
// bottom; the in-out directions split R at its middle and run From to To on
// the first half and back from To to From on the second, the second half
// starting one pixel before the middle so that no seam shows.
void DrawGradient(TCanvas* Canvas, TColor From, TColor To, int32_t Steps, const TRect& R,
                  TGradientDirection Direction);

// Fills R with Color in a solid brush.
void FillSolid(TCanvas* Canvas, const TRect& R, TColor Color);

// A two-pixel frame inside R. Sunken: Dark on the outer top and left and on
// the inner right and bottom, Light on the others; raised the other way round.
// The outer left edge is left out when R is no more than 2 pixels high.
void Draw3DFrame(TCanvas* Canvas, const TRect& R, bool Sunken, TColor Dark, TColor Light);

// The outline through R's four corners (Right and Bottom included) with a
// one-pixel pen that sets every other pixel; the canvas's pen is given back.
void DrawDottedRect(TCanvas* Canvas, const TRect& R, TColor Color);

// Fills R with both colours as a gradient of Steps bands when both are set,
// else solid with the one that is set; nothing when neither is.
void FillColors(TCanvas* Canvas, TColor C1, TColor C2, int32_t Steps, const TRect& R, TGradientDirection Direction);

// Picture marked transparent and drawn at its own size with its top-left
// corner at (X, Y).
void DrawPictureAt(TCanvas* Canvas, TGDIPPicture* Picture, int32_t X, int32_t Y);
// Picture drawn at its own size into a transparent bitmap that is then
// stretched over R.
void StretchPicture(TCanvas* Canvas, TGDIPPicture* Picture, const TRect& R);

// The size of Text in Font, measured on the canvas; its font is given back.
void GetTextExtent(TCanvas* Canvas, TFont* Font, const String& Text, int32_t& Width, int32_t& Height);

// While it lives, the canvas draws only inside a region (logical
// coordinates, taken over) and inside the clip it had before; the earlier clip
// comes back at the end.
class TScopedCanvasClip {
 public:
  TScopedCanvasClip(TCanvas* Canvas, HRGN Region);
  ~TScopedCanvasClip();
  TScopedCanvasClip(const TScopedCanvasClip&) = delete;
  TScopedCanvasClip& operator=(const TScopedCanvasClip&) = delete;

 private:
  HDC FDC;
  HRGN FSaved;
  bool FHadClip;
};

}  // namespace trackbar
