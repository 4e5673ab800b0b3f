/*
 * Supplies the colours of the selection styles and paints a selected item with them. The caller
 * passes in the two main gradient colours; FaceColorsOf adds the rest by style before
 * DrawMirrorGradientFace draws the face.
 */
#include "controls/dropdown/styles/selection_drawing.h"

#include "rendering/drawing/mirror_face.h"

namespace {

struct TSelectionFaceColors {
  TColor Mirror, MirrorTo, InnerTop, InnerBottom, Border, Corner;
};

TSelectionFaceColors FaceColorsOf(TSelectionColorStyle style) {
  switch (style) {
    case scWindowsVista: return {clNone, clNone, 0xFDFBF6, 0xFDF5E7, 0xFDDE99, 0xFCEDCB};
    case scWindows7: return {clNone, clNone, 0xFDF4EB, 0xFDEADB, 0xCEA27D, 0xE0C5AE};
    // Covers scOffice2007; scCustom does not get here, since DrawSelectionFace returns before
    // asking.
    default: return {0x58D4FC, 0xB3F1FC, 0xF4FEFF, 0xCAF8FF, 0x8DD7D3, 0xC3D9DF};
  }
}

}  // namespace

std::optional<TSelectionColors> SelectionColorsFor(TSelectionColorStyle style) {
  switch (style) {
    case scOffice2007: return TSelectionColors{0xD7FFFD, 0x58D4FC};
    case scWindowsVista: return TSelectionColors{0xFDF8F1, 0xFCEFD5};
    case scWindows7: return TSelectionColors{0xFCEBDC, 0xFCDBC1};
    case scCustom: break;
  }
  return std::nullopt;
}

void DrawSelectionFace(TCanvas* canvas, TSelectionColorStyle style, TSelectionColors colors, TColor cornerColor,
                       const TRect& rect, uint8_t kind) {
  if (!canvas) return;
  if (style == scCustom) {
    // The canvas may still hold another brush style from earlier drawing. This flat fill leaves
    // colors.ColorTo, cornerColor and kind unused.
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(colors.Color);
    canvas->Pen()->SetColor(colors.Color);
    canvas->FillRect(rect);
    return;
  }
  const TSelectionFaceColors face = FaceColorsOf(style);
  DrawMirrorGradientFace(canvas, colors.Color, colors.ColorTo, face.Mirror, face.MirrorTo, face.InnerTop,
                         face.InnerBottom, face.Border, face.Corner, cornerColor, rect, kind);
}
