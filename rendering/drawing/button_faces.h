#pragma once
// Button faces the grid draws inside cells: the combo box's drop-down arrow
// button, a plain push button and the up-down (spin) button pair, each in
// one of four kinds and one of four states.
#include <cstdint>

#include "platform/graphics/canvas.h"
#include "platform/ui/windowing/win_types.h"
#include "rendering/styles/style_interfaces.h"

// How a face is drawn.
enum TButtonFaceKind : uint8_t {
  bfkVisualStyle = 0,  // the visual style's part (only while styles are active)
  bfkClassic = 1,      // the classic frame control
  bfkFlat = 2,         // the frame control with the flat flag
  bfkTones = 3         // the colours of a TColorTones set
};
// The state a face shows; with bfkTones it picks the tone.
enum TButtonFaceState : uint8_t { bfsNormal = 0, bfsHot = 1, bfsDown = 2, bfsDisabled = 3 };

// One part of a visual-style class in a state over rect, the style's data
// opened for window and closed again; nothing while the binding is not loaded.
void DrawThemePart(TCanvas* canvas, HWND window, const char16_t* themeClass, int32_t part, int32_t partState,
                   const TRect& rect);
// The 17 pixels at the right of rect, one pixel in from top and bottom and
// moved 2 pixels left. With tones the face starts 3 pixels further right and
// carries a separating line and a down-pointing triangle.
void DrawComboArrowButton(TCanvas* canvas, HWND window, const TRect& rect, uint8_t kind, uint8_t state,
                          const TColorTones& tones);
// A push button over the whole of rect.
void DrawPlainButtonFace(TCanvas* canvas, HWND window, const TRect& rect, uint8_t kind, uint8_t state,
                         const TColorTones& tones);
// The 15 pixels at the right of rect, moved one pixel left and up: an up
// button over the upper half and a down button below it.
void DrawUpDownButtons(TCanvas* canvas, HWND window, const TRect& rect, uint8_t kind, uint8_t state,
                       const TColorTones& tones);
