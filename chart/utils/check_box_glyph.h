#pragma once
// The legend's check boxes and radio buttons: a classic 13 x 13 frame control.
#include <cstdint>

class TCanvas;

inline constexpr int32_t CheckBoxGlyphSize = 13;

// Draws a check box (IsCheckBox) or a radio button at (X, Y), checked or not.
// Unused stands where callers pass a flag that the glyph does not show.
void DrawCheckBoxGlyph(int32_t X, int32_t Y, TCanvas* Canvas, bool Checked, bool Unused, bool IsCheckBox);
