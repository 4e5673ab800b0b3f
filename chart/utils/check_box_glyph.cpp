/*
 * Combines the button kind and the checked flag into frame control state bits and lets the system
 * draw the glyph with (X, Y) as its top left corner.
 */
#include "chart/utils/check_box_glyph.h"

#include "platform/graphics/canvas.h"
#include "platform/graphics/frame_controls.h"

void DrawCheckBoxGlyph(int32_t X, int32_t Y, TCanvas* Canvas, bool Checked, bool, bool IsCheckBox) {
  TRect r{X, Y, X + CheckBoxGlyphSize, Y + CheckBoxGlyphSize};
  const uint32_t state = (IsCheckBox ? DFCS_BUTTONCHECK : DFCS_BUTTONRADIO) | (Checked ? DFCS_CHECKED : 0u);
  DrawFrameControl(Canvas->Handle(), &r, DFC_BUTTON, state);
}
