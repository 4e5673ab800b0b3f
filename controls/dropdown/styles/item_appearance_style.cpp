/*
 * Gives an item selector's appearance the hot and selected colours of a style.
 * ApplyItemAppearanceStyle first resets the border and text colours that belong to a state, then
 * copies one row of a static table into the appearance. Rows are found by the style's ordinal, and
 * styles that look alike repeat a shared constant.
 */
#include "controls/dropdown/styles/item_appearance_style.h"

#include <array>

namespace {

// Filled by position, so a new or moved field means changing OfficeColors, kOffice2010 and the
// table rows as well. One border colour serves both states, and there is no hot text colour.
struct TItemStyleColors {
  TColor ColorHot, ColorHotTo, ColorMirrorHot, ColorMirrorHotTo;
  TColor ColorSelected, ColorSelectedTo, ColorMirrorSelected, ColorMirrorSelectedTo;
  TColor BorderColor, BorderColorTop, BorderColorBottom, EdgeColor;
  TColor ColorSelectedText;
};

// The orange faces of the office presets, with or without the inner lines.
constexpr TItemStyleColors OfficeColors(TColor top, TColor bottom, TColor edge) {
  return {0xEBFDFF, 0xACECFF, 0x59DAFF, 0xA4E9FF, 0xAAD9FF, 0x6EBBFF, 0x42AEFE,
          0x7AE1FE, 0x42AEFE, top,      bottom,   edge,     0x000000};
}

// The three clNone values are the top, bottom and edge lines, which kOffice2007 sets on the same
// orange faces.
constexpr TItemStyleColors kOffice2003 = OfficeColors(clNone, clNone, clNone);
constexpr TItemStyleColors kOffice2007 = OfficeColors(0xF4FEFF, 0xCAF8FF, 0xC3D9DF);
// The mirror half runs the same two colours backwards: hot goes from 0xD9F9FD to 0x8AE3FD, its
// mirror from 0x8AE3FD to 0xD9F9FD.
constexpr TItemStyleColors kOffice2010{0xD9F9FD, 0x8AE3FD, 0x8AE3FD, 0xD9F9FD, 0x7BEEFF, 0x6CD0FF, 0x6CD0FF,
                                       0x7BEEFF, 0x308AC2, clNone,   clNone,   clNone,   0x000000};

// By TZUVStyle ordinal; the tsCustom row is never used.
const std::array<TItemStyleColors, 16>& ItemStyleTable() {
  static const std::array<TItemStyleColors, 16> table{
      kOffice2003,
      kOffice2003,
      kOffice2003,
      TItemStyleColors{0xD2BDB6, 0xD2BDB6, clNone, clNone, 0xB59285, 0xB59285, clNone, clNone, 0x808080, clNone, clNone,
                       clNone, 0x000000},
      kOffice2007,
      kOffice2007,
      TItemStyleColors{0xEFD3C6, 0xEFD3C6, clNone, clNone, clHighlight, clNone, clNone, clNone, clHighlight, clNone,
                       clNone, clNone, clHighlightText},
      kOffice2003,
      kOffice2003,
      kOffice2007,
      TItemStyleColors{0xFFFDF9, 0xFFFAF0, clNone, clNone, 0xFEF9F0, 0xFDF0D7, clNone, clNone, 0xFEDF9A, 0xFDFBF6,
                       0xFDF5E7, 0xFCEDCB, 0x000000},
      TItemStyleColors{0xFDFBFA, 0xFDF3EB, clNone, clNone, 0xFCEBDC, 0xFCDBC1, clNone, clNone, 0xCEA27D, 0xFDF4EB,
                       0xFDEADB, 0xE0C5AE, 0x000000},
      TItemStyleColors{0xC0C0C0, 0xC0C0C0, clNone, clNone, clHighlight, clNone, clNone, clNone, 0x808080, clNone,
                       clNone, clNone, clHighlightText},
      kOffice2010,
      kOffice2010,
      kOffice2010,
  };
  return table;
}

}  // namespace

void ApplyItemAppearanceStyle(TItemAppearance* Appearance, TZUVStyle AStyle) {
  if (!Appearance || AStyle == tsCustom) return;
  // The table has no values for these two, so a colour left from before would otherwise survive
  // the change of style.
  Appearance->SetBorderColorHot(clNone);
  Appearance->SetBorderColorSelected(clNone);
  Appearance->SetColorSelectedText(clBlack);
  // Stays black whatever the style, since no row carries a hot text colour.
  Appearance->SetColorHotText(clBlack);
  const TItemStyleColors& c = ItemStyleTable()[AStyle];
  Appearance->SetColorHot(c.ColorHot);
  Appearance->SetColorHotTo(c.ColorHotTo);
  Appearance->SetColorMirrorHot(c.ColorMirrorHot);
  Appearance->SetColorMirrorHotTo(c.ColorMirrorHotTo);
  Appearance->SetColorSelected(c.ColorSelected);
  Appearance->SetColorSelectedTo(c.ColorSelectedTo);
  Appearance->SetColorMirrorSelected(c.ColorMirrorSelected);
  Appearance->SetColorMirrorSelectedTo(c.ColorMirrorSelectedTo);
  Appearance->SetBorderColor(c.BorderColor);
  Appearance->SetBorderColorTop(c.BorderColorTop);
  Appearance->SetBorderColorBottom(c.BorderColorBottom);
  Appearance->SetEdgeColor(c.EdgeColor);
  // Replaces the black set above: tsWindowsXP and tsTerminal bring clHighlightText to go with
  // their clHighlight fill.
  Appearance->SetColorSelectedText(c.ColorSelectedText);
}
