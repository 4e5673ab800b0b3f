/*
 * Turns a style into the full set of popup, header, footer and button colours that
 * SetComponentStyle writes into a drop-down. Constexpr builders fill what several styles share,
 * Presets() lays the styles out in a static table, and DropDownPresetFor checks a style before it
 * indexes that table. The initialisers are positional, so struct fields, builder values and rows
 * must change together. Literals are in TColor order, blue first: 0x42AEFE is red FE, green AE,
 * blue 42.
 */
#include "controls/dropdown/styles/drop_down_style_presets.h"

#include <array>

namespace {

// The buttons of the office presets that share the orange hot and down faces.
constexpr TDropDownButtonColors OfficeButtons(TColor color, TColor colorTo) {
  // The values follow the fields of TDropDownButtonColors in groups: normal, hot, down, disabled,
  // checked. The clNone in third place is the normal border, so these buttons have a border colour
  // only when hot, down or checked.
  return {color,    colorTo,  clNone,   0xEBFDFF, 0xACECFF, 0x99CEDB, 0xAAD9FF,
          0x6EBBFF, 0x42AEFE, 0xF2F2F2, 0xB6B6B6, 0x76AFF1, 0x4190F3, 0x45667B};
}

// Unlike in OfficeButtons, the caller gives the normal border, and the hot, down and checked
// gradient ends are clNone.
constexpr TDropDownButtonColors Office2010Buttons(TColor color, TColor colorTo, TColor border) {
  return {color,  colorTo,  border,   0x8AE3FD, clNone,   0x58CAF1, 0x6CD0FF,
          clNone, 0x308AC2, 0xF2F2F2, 0xB6B6B6, 0x45E1FE, clNone,   0x4FA0CE};
}

// Header and footer alike but for their border colours.
constexpr TDropDownPreset Preset(TColor color, TColor colorTo, std::optional<TColor> border, TColor strip,
                                 TColor stripTo, TColor font, TColor headerBorder, TColor footerBorder,
                                 TDropDownButtonColors buttons) {
  return {color, colorTo, border, {strip, stripTo, headerBorder}, {strip, stripTo, footerBorder}, font, buttons};
}

// Not the same as clNone: an empty optional leaves the drop-down's border colour alone, while
// clNone is a value and overwrites it.
constexpr std::nullopt_t kKeep = std::nullopt;

TDropDownPreset VistaPreset() {
  TDropDownPreset vista = Preset(0xFFFFFF, 0xFFFFFF, 0x979797, 0xFFFDF9, 0xFFFAF0, 0x000000, 0xFCF2DA, 0xFCF2DA,
                                 {0xFFFDF9, 0xFFFAF0, 0xFCF2DA, 0xFEF9F0, 0xFFFAF0, 0xFCF2DA, 0xFEF9F0, 0xFDF0D7,
                                  0xFEDF9A, 0xFFFFFF, 0xFFFFFF, 0xFEF9F0, 0xFDF0D7, 0xFEDF9A});
  // The footer runs the header's gradient the other way.
  vista.Footer.Color = 0xFFFAF0;
  // Preset() gave both strips 0xFFFDF9 to 0xFFFAF0, so both ends have to be written to turn the
  // footer round.
  vista.Footer.ColorTo = 0xFFFDF9;
  return vista;
}

// By TZUVStyle ordinal; the tsCustom row is never handed out.
const std::array<TDropDownPreset, 16>& Presets() {
  // Built on the first call and kept until the program ends, so pointers into it stay valid. The
  // row made of clNone holds tsCustom's place at index 8; without it the later styles would read
  // their neighbours' colours. A missing row would still compile, with the last element
  // zero-filled.
  static const std::array<TDropDownPreset, 16> presets{
      Preset(0xFFFFFF, clNone, kKeep, 0xFCE1CB, 0xE0A57D, 0x000000, 0x000000, 0x962D00,
             OfficeButtons(0xFCE1CB, 0xE0A57D)),
      Preset(0xFFFFFF, clNone, kKeep, 0xECE2E1, 0xB39698, 0x000000, 0x947C7C, 0x947C7C,
             OfficeButtons(0xECE2E1, 0xB39698)),
      Preset(0xFFFFFF, clNone, clNone, 0xCFF0EA, 0x8CC0B1, 0x000000, 0x588060, 0x588060,
             OfficeButtons(0xCFF0EA, 0x8CC0B1)),
      Preset(0xF2F2F2, 0xF2F2F2, clNone, 0x808080, 0x808080, 0xFFFFFF, 0x808080, 0x808080,
             {0xFFFFFF, 0xC9D1D5, clNone, 0xD2BDB6, 0xD2BDB6, 0x808080, 0xB59285, 0xB59285, 0x808080, 0xD8D5D4,
              0xD8D5D4, 0xD8D5D4, 0xD8D5D4, 0x808080}),
      Preset(0xF3E5DA, 0xF0DED0, clNone, 0xFFEFE3, 0xFFD2AF, 0x723708, 0xFFD2AF, 0xFFD2AF,
             OfficeButtons(0xFFEFE3, 0xFFDDC4)),
      Preset(0xFFFFFF, clNone, clNone, 0xF2F1F0, 0xC9C2BD, 0x433C37, 0x5C534C, 0x5C534C,
             OfficeButtons(0xF2F1F0, 0xC9C2BD)),
      Preset(0xFFFFFF, clNone, kKeep, 0xFFFFFF, clBtnFace, 0x000000, 0x808080, 0x808080,
             {0xFFFFFF, clBtnFace, clNone, 0xEFD3C6, 0xEFD3C6, clHighlight, clInactiveCaption, clInactiveCaption,
              clHighlight, 0xB6B6B6, 0xB6B6B6, 0xB9D8DC, 0xB9D8DC, 0x000000}),
      Preset(0xF5F9FA, 0xF5F9FA, clNone, 0xEBEEEF, 0x7E9898, 0xFFFFFF, 0x962D00, 0x962D00,
             OfficeButtons(0xFFFFFF, 0xDFEDF0)),
      Preset(clNone, clNone, kKeep, clNone, clNone, clNone, clNone, clNone, OfficeButtons(clNone, clNone)),
      Preset(0xF8F4F1, 0xF0E8E3, clNone, 0xF8F7F6, 0xE8E0DB, 0x8B4215, 0x74706F, 0x74706F,
             OfficeButtons(0xF9F8F8, 0xE4E2DF)),
      VistaPreset(),
      Preset(0xFFFFFF, 0xFFFFFF, 0x979797, 0xFDFBFA, 0xFDF3EB, 0x000000, 0xFBD6B8, 0xFBD6B8,
             {0xFDFBFA, 0xFDF3EB, 0xFBD6B8, 0xFDFBFA, 0xFDF3EB, 0xFBD6B8, 0xFCEBDC, 0xFCDBC1, 0xCEA27D, 0xFFFFFF,
              0xFFFFFF, 0xFEF9F0, 0xFCDBC1, 0xCEA27D}),
      Preset(0xFFFFFF, 0xFFFFFF, 0x808080, clBtnFace, clBtnFace, 0x000000, clNone, clNone,
             {clBtnFace, clBtnFace, clNone, 0xC0C0C0, 0xC0C0C0, 0x808080, clHighlight, clHighlight, 0x808080, clBtnFace,
              clBtnFace, clBtnFace, clBtnFace, clHighlight}),
      Preset(0xFFFFFF, 0xF1EFED, 0xEDEDEC, 0xFDF6EF, 0xF0DAC7, 0x5B391E, 0xC7B29F, 0xC7B29F,
             Office2010Buttons(0xFDF6EF, 0xF0DAC7, 0xC7B29F)),
      Preset(0xFFFFFF, 0xF1EFED, 0xEDEDEC, 0xFFFFFF, 0xEDE5E0, 0x5B391E, 0xD2CDC8, 0xD2CDC8,
             Office2010Buttons(0xFFFFFF, 0xEDE5E0, 0xD2CDC8)),
      Preset(0xFFFFFF, 0xF1EFED, 0xEDEDEC, 0xBFBFBF, 0x919191, 0xD7D7D6, 0x6D6D6D, 0x6D6D6D,
             Office2010Buttons(0xBFBFBF, 0x919191, 0xD7D7D6)),
  };
  return presets;
}

}  // namespace

const TDropDownPreset* DropDownPresetFor(TZUVStyle style) {
  // tsCustom lies inside the range, so it needs its own test; the range test keeps other values
  // from indexing outside the 16 rows.
  if (style == tsCustom || style < tsOffice2003Blue || style > tsOffice2010Black) return nullptr;
  return &Presets()[style];
}
