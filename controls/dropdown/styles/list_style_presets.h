#pragma once
// The colours the style presets give the header, lines and selection of the
// columned drop-downs' lists.
#include <optional>

#include "controls/dropdown/styles/selection_drawing.h"
#include "platform/graphics/colors.h"
#include "rendering/styles/style_interfaces.h"

namespace dropdown {

struct TListStyle {
  TZUVStyle Style;
  TColor HeaderColor, HeaderColorTo;
  // None: the header font keeps its colour.
  std::optional<TColor> HeaderFontColor;
  TSelectionColorStyle Selection;
  // With scCustom: the selection colour and gradient end.
  std::optional<TColor> SelectionColor;
  TColor SelectionTextColor;
  TColor LineColor, FixedLineColor;
};

// The list colours of a preset; none for tsCustom.
const TListStyle* ListStyleFor(TZUVStyle style);

// The selection colour and the list's line colours a selection style sets;
// scCustom sets none.
struct TSelectionListColors {
  std::optional<TColor> SelectionColor, LineColor, FixedLineColor;
};
TSelectionListColors ListColorsOfSelection(TSelectionColorStyle style);

}  // namespace dropdown
