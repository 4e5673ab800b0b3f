#pragma once
// The colours each style preset gives a drop-down: its popup, the popup's
// header and footer strips and the popup's buttons.
#include <optional>

#include "rendering/styles/style_interfaces.h"

struct TDropDownStripColors {
  TColor Color;
  TColor ColorTo;
  TColor BorderColor;
};

struct TDropDownButtonColors {
  TColor Color, ColorTo, BorderColor;
  TColor ColorHot, ColorHotTo, BorderColorHot;
  TColor ColorDown, ColorDownTo, BorderColorDown;
  TColor ColorDisabled, ColorDisabledTo;
  TColor ColorChecked, ColorCheckedTo, BorderColorChecked;
};

struct TDropDownPreset {
  TColor DropDownColor;
  TColor DropDownColorTo;
  std::optional<TColor> DropDownBorderColor;  // none: the preset keeps the current one
  TDropDownStripColors Header;
  TDropDownStripColors Footer;
  TColor StripFontColor;
  TDropDownButtonColors Buttons;
};

// The preset's colours; none for tsCustom, which changes no colour.
const TDropDownPreset* DropDownPresetFor(TZUVStyle style);
