#pragma once
// The two interfaces through which a form or a style manager sets the look of
// any component at once, and the presets and colour tones they carry.
#include <optional>

#include "platform/graphics/colors.h"

// Component style presets, in their stored order.
enum TZUVStyle {
  tsOffice2003Blue, tsOffice2003Silver, tsOffice2003Olive, tsOffice2003Classic, tsOffice2007Luna,
  tsOffice2007Obsidian, tsWindowsXP, tsWhidbey, tsCustom, tsOffice2007Silver, tsWindowsVista, tsWindows7,
  tsTerminal, tsOffice2010Blue, tsOffice2010Silver, tsOffice2010Black
};

// The colour schemes of the office suite as detected on this system.
enum TOfficeTheme {
  ot2003Blue, ot2003Silver, ot2003Olive, ot2003Classic, ot2007Blue, ot2007Silver, ot2007Black, ot2010Blue,
  ot2010Silver, ot2010Black, otUnknown
};

struct TColorTone {
  TColor BrushColor = clNone;
  TColor BorderColor = clNone;
  TColor TextColor = clNone;
  bool operator==(const TColorTone&) const = default;
};

// Fifteen colours: the five tones of a component, each with brush, border
// and text colour.
struct TColorTones {
  TColorTone Background;
  TColorTone Foreground;
  TColorTone Selected;
  TColorTone Hover;
  TColorTone Disabled;
  bool operator==(const TColorTones&) const = default;
};

// A component that takes a style preset: it applies the preset's colours to
// all its parts and repaints.
class IZUVStyle {
 public:
  virtual ~IZUVStyle() = default;
  virtual void SetComponentStyle(TZUVStyle AStyle) = 0;
};

// A component that takes its background, foreground, selected, hover and
// disabled colours from five tones.
class IZUVTones {
 public:
  virtual ~IZUVTones() = default;
  virtual void SetColorTones(const TColorTones& ATones) = 0;
};

// The preset a component following the office suite's scheme takes for a
// detected scheme; none for otUnknown, which changes nothing.
std::optional<TZUVStyle> StyleForOfficeTheme(TOfficeTheme theme);
