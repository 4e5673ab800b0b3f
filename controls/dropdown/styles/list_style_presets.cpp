/*
 * Holds the header, line and selection colours that styles give to lists, behind two separate
 * lookups: ListStyleFor finds the row of a style, and ListColorsOfSelection gives the colours that
 * go with a selection style. A row names its selection style, which can be passed to the second
 * lookup; only rows with scCustom carry a selection colour themselves.
 */
#include "controls/dropdown/styles/list_style_presets.h"

#include <array>

namespace dropdown {

namespace {

constexpr TColor kOffice2010Header = 0x5B391E, kOffice2010Selection = 0x6CD0FF, kOffice2010Lines = 0xEEDDCF;

// Each row carries its style as the key, so the order is free and tsCustom simply has no row. An
// empty header font colour keeps the current one; an empty selection colour goes with a selection
// style that has colours of its own.
constexpr std::array<TListStyle, 15> kListStyles{{
    {tsOffice2003Blue, 0xD68759, 0x933803, clWhite, scOffice2007, {}, clBlack, 0x962D00, 0x962D00},
    {tsOffice2003Silver, 0xBDA4A5, 0x957475, {}, scOffice2007, {}, clBlack, 0x947C7C, 0x947C7C},
    {tsOffice2003Olive, 0x82C0AF, 0x447A63, {}, scOffice2007, {}, clBlack, 0x588060, 0x588060},
    {tsOffice2003Classic, 0x808080, 0x808080, {}, scOffice2007, {}, clBlack, 0x808080, 0x808080},
    {tsOffice2007Luna, 0xFFEFE3, 0xFFD2AF, 0x723708, scOffice2007, {}, clBlack, 0xFFD2AF, 0xFFD2AF},
    {tsOffice2007Obsidian, 0xF2F1F0, 0xC9C2BD, 0x433C37, scOffice2007, {}, clBlack, 0x5C534C, 0x5C534C},
    {tsWindowsXP, clBtnFace, clBtnFace, clBlack, scCustom, clHighlight, clHighlightText, 0xC0C0C0, clBlack},
    {tsWhidbey, 0xEBEEEF, 0x7E9898, clWhite, scOffice2007, {}, clBlack, 0x962D00, 0x962D00},
    {tsOffice2007Silver, 0xF8F7F6, 0xE8E0DB, 0x8B4215, scOffice2007, {}, clBlack, 0x74706F, 0x74706F},
    {tsWindowsVista, 0xFFFDF9, 0xFFFAF0, clBlack, scWindowsVista, {}, clBlack, 0xFCF2DA, 0xFCF2DA},
    {tsWindows7, 0xFDFBFA, 0xFDF3EB, clBlack, scWindows7, {}, clBlack, 0xFBD6B8, 0xFBD6B8},
    {tsTerminal, clBtnFace, clBtnFace, clBlack, scCustom, clHighlight, clHighlightText, 0x808080, 0x808080},
    {tsOffice2010Blue, 0xEDDBCD, clNone, kOffice2010Header, scCustom, kOffice2010Selection, clBlack, kOffice2010Lines,
     kOffice2010Lines},
    {tsOffice2010Silver, 0xEDE9E5, clNone, kOffice2010Header, scCustom, kOffice2010Selection, clBlack, kOffice2010Lines,
     kOffice2010Lines},
    {tsOffice2010Black, 0x828282, clNone, 0xD7D7D6, scCustom, kOffice2010Selection, clBlack, kOffice2010Lines,
     kOffice2010Lines},
}};

}  // namespace

// The result points into the constant table, so it stays valid and must not be freed.
const TListStyle* ListStyleFor(TZUVStyle style) {
  for (const TListStyle& entry : kListStyles)
    if (entry.Style == style) return &entry;
  return nullptr;
}

TSelectionListColors ListColorsOfSelection(TSelectionColorStyle style) {
  switch (style) {
    case scOffice2007: return {0x5EC1F1, 0xF1EDEB, 0xD1BBA4};
    case scWindowsVista:
    case scWindows7: return {0xEACAB6, 0xECECF0, 0xD4D2D1};
    case scCustom: break;
  }
  // Reached for scCustom and for values outside the enum: three empty optionals, so there is
  // nothing to set.
  return {};
}

}  // namespace dropdown
