#pragma once
// How a colour picker names a colour that is not one of its listed colours.
#include "platform/graphics/colors.h"
#include "platform/rtl/strings.h"

enum TColorValueText { cvtNone, cvtHex, cvtWebName, cvtRGB, cvtHTML };

// cvtNone: empty. cvtHex: the stored value, upper-case, at least six digits
// (clBtnFace gives FF00000F). cvtWebName: the web colour name, else as
// cvtHTML. cvtRGB: "Red:255,Green:128,Blue:0". cvtHTML: "#RRGGBB". System
// colours are resolved for all but cvtHex.
String ColorValueText(TColor color, TColorValueText style);
