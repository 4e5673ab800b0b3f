#pragma once
// The looks of selected items in drop-down popups: a flat fill in the
// selection colour, or a rounded face with the inner lines and border of an
// office or system look.
#include <cstdint>
#include <optional>

#include "platform/graphics/canvas.h"

enum TSelectionColorStyle { scCustom, scOffice2007, scWindowsVista, scWindows7 };

struct TSelectionColors {
  TColor Color;
  TColor ColorTo;
};

// The selection colours a style brings; none for scCustom, which keeps the
// colours it finds.
std::optional<TSelectionColors> SelectionColorsFor(TSelectionColorStyle style);

// Paints a selected item's background in rect: scCustom fills it with
// colors.Color; the other styles draw the rounded mirror face in the colours
// given, with their own mirror, inner line, border and corner colours.
// cornerColor is the background the outermost corner pixels take; kind (a
// TMirrorFaceKind) says which ends are rounded.
void DrawSelectionFace(TCanvas* canvas, TSelectionColorStyle style, TSelectionColors colors, TColor cornerColor,
                       const TRect& rect, uint8_t kind);
