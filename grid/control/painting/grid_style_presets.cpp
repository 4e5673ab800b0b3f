// The sixteen colour presets of the grid and the XP colour schemes: they set
// the look, the header gradients (normal, hover, down), the active-cell
// header colours, the selection colours, the grid lines, the sort-header
// colours and the search footer. Painting reads them from there.
#include <optional>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/control_look.h"
#include "grid/options/search_footer.h"
#include "grid/options/sort_settings.h"

namespace {

// Usually the two ends of a gradient, though TStylePreset::Lines uses it for two unrelated line
// colours. Colour constants hold blue in the high byte and red in the low one: 0x94E6FB is red
// 0xFB, green 0xE6, blue 0x94.
struct TColorPair {
  TColor From, To;
};

struct TColorQuad {
  TColor From, To, MirrorFrom, MirrorTo;
};

// Where the control look's fixed gradient ends up.
enum class TFixedGradientRule : uint8_t {
  Cleared,      // clNone
  AsGradient,   // the grid's header gradient
  ClearedLate,  // the mirror colours, then from and to cleared at the end
  ClearedLast   // from and to cleared at the end, the mirror colours left unset
};

struct TSelectionColors {
  TColor Color, ColorTo, TextColor;
  // Unset: the selection style the look left.
  std::optional<TGridSelectionStyle> Style;
};

// A header face of the control look: from, to, mirror from, mirror to, border.
struct TFaceColors {
  // SetFace copies these five in this order onto consecutive TFixedGradientColor values, so the
  // order is part of the contract.
  TColor From, To, MirrorFrom, MirrorTo, Border;
};

// One style as data, applied by SetStyle. An empty optional means that SetStyle writes nothing for
// that group, so the value left by its resets or by SetLook stands; this differs from a group
// holding clNone, which is written. Fields are filled by position in PresetOf, so a new field
// belongs at the end with a default.
struct TStylePreset {
  std::optional<TGridLook> Look;
  TColorPair Gradient;
  // Unset: the mirror the look left.
  std::optional<TColorPair> Mirror;
  TFixedGradientRule FixedGradient;
  TColorPair Active;
  std::optional<TSelectionColors> Selection;
  // From colours the lines between cells, To those between fixed cells.
  TColorPair Lines;
  std::optional<TFaceColors> Hover{};
  std::optional<TFaceColors> Down{};
  std::optional<TColorQuad> SortHeader{};
};

// Overwrites the mirror colours with clNone, whereas an empty Mirror keeps the ones the look
// brought.
constexpr TColorPair kNoMirror{clNone, clNone};
constexpr TColorPair kClassicLines{0xC0C0C0, 0x808080};
constexpr TColorPair kOffice2003Active{0x94E6FB, 0x1595EE};
constexpr TSelectionColors kOffice2003Selection{0x94E6FB, 0x1595EE, clBlack, std::nullopt};
constexpr TColorPair kOffice2007Active{0x9DD8F9, 0x5EC1F1};
constexpr TSelectionColors kOffice2007Selection{0x5EC1F1, clNone, clBlack, std::nullopt};
constexpr TColorPair kOffice2010Active{0x5BD5FF, 0x71EFFF};
constexpr TFaceColors kOffice2010Hover{0x6BDFFF, 0xAFEFFF, 0xAFEFFF, 0xE6FCFF, 0x3ABFE8};
constexpr TFaceColors kOffice2010Down{0x5BD5FF, 0x64E0FF, 0x64E0FF, 0x71EFFF, 0x308AC2};
constexpr TColorQuad kExplorerSortHeader{0xFCF9F2, 0xFCF9F2, 0xF9F1E1, 0xF6ECD8};

constexpr TColorQuad Uniform(TColor c) { return {c, c, c, c}; }

// The blue, silver and olive styles differ only in the header gradient passed in.
TStylePreset Office2003(TColorPair gradient) {
  return {glXP,         gradient, kNoMirror, TFixedGradientRule::AsGradient, kOffice2003Active, kOffice2003Selection,
          kClassicLines};
}

// The same face colour at both ends and in the mirror makes the header a flat fill. For
// gsOffice2010Blue that is 0xF5E7DA, with fixed lines in 0xC7B0A0 and all four sort-header colours
// 0xD6CEC7.
TStylePreset Office2010(TColor face, TColor fixedLine, TColor sortHeader) {
  return {glOffice2007,           {face, face},
          TColorPair{face, face}, TFixedGradientRule::ClearedLast,
          kOffice2010Active,      TSelectionColors{0xFFDBB7, clNone, clBlack, ssDefault},
          {0xC0C0C0, fixedLine},  kOffice2010Hover,
          kOffice2010Down,        Uniform(sortHeader)};
}

// The preset of a style; none for the styles that only reset (custom,
// terminal).
std::optional<TStylePreset> PresetOf(TDazGridStyle style) {
  // A style without a case falls to the default and is treated as reset only, so a new enumerator
  // needs an entry here to have any colours.
  switch (style) {
    case gsOffice2003Blue: return Office2003({0xFCE1CB, 0xE0A57D});
    case gsOffice2003Silver: return Office2003({0xECE2E1, 0xB39698});
    case gsOffice2003Olive: return Office2003({0xCFF0EA, 0x8CC0B1});
    case gsOffice2003Classic:
      return TStylePreset{
          glXP,         {0xFFFFFF, 0xCCD4D8}, kNoMirror, TFixedGradientRule::Cleared, {0xD8D5D4, 0xD8D5D4},
          std::nullopt, kClassicLines};
    case gsOffice2007Luna:
      // Its sort-header group is all clNone but still present, so those colours are written again
      // after SetLook instead of being left to it.
      return TStylePreset{glOffice2007,
                          {0xFBF9F6, 0xE8DBD2},
                          kNoMirror,
                          TFixedGradientRule::AsGradient,
                          kOffice2007Active,
                          kOffice2007Selection,
                          {0xF1EDEB, 0xD1BBA4},
                          TFaceColors{0xE4E2DF, 0xDBD3CD, 0xDBD3CD, 0xD2C5BC, 0xB79F87},
                          TFaceColors{0xE4C19D, 0xE4C19D, 0xE4C19D, 0xE4C19D, 0xE4C19D},
                          Uniform(clNone)};
    case gsOffice2007Obsidian:
      return TStylePreset{glOffice2007,      {0xF7F7F7, 0xDEDEDE}, kNoMirror,           TFixedGradientRule::AsGradient,
                          kOffice2007Active, kOffice2007Selection, {0xE5D7D0, 0x808080}};
    case gsWindowsXP:
      return TStylePreset{
          glXP,         {clBtnFace, clBtnFace}, kNoMirror, TFixedGradientRule::Cleared, {clBtnFace, clBtnFace},
          std::nullopt, kClassicLines};
    // Names no look, so the grid keeps the one it had and the result depends on what was set
    // before.
    case gsWhidbey:
      return TStylePreset{std::nullopt,      {0xFFFFFF, clBtnFace}, kNoMirror,    TFixedGradientRule::Cleared,
                          kOffice2003Active, std::nullopt,          kClassicLines};
    // The empty Mirror keeps the look's mirror colours, and SetStyle later reads one of them back
    // for the search footer.
    case gsOffice2007Silver:
      return TStylePreset{glOffice2007,         {0xF3F3F1, 0xCAC9C8},
                          std::nullopt,         TFixedGradientRule::AsGradient,
                          {0x99CCFF, 0x699CFF}, TSelectionColors{0x95C7F5, clNone, clBlack, std::nullopt},
                          {0xE5D7D0, 0x808080}};
    case gsWindowsVista:
      return TStylePreset{glVista,
                          {0xFFFFFF, 0xFFFFFF},
                          TColorPair{0xFAF8F7, 0xF4F2F1},
                          TFixedGradientRule::ClearedLate,
                          {0xFDF8F1, 0xFCEFD5},
                          TSelectionColors{0xEACAB6, clNone, clBlack, ssVista},
                          {0xECECF0, 0xD4D2D1},
                          TFaceColors{0xFFF7E3, 0xFFF7E3, 0xFFEDBD, 0xFBE7B7, clNone},
                          TFaceColors{0xF9E4BC, 0xF9E4BC, 0xF7D68D, 0xF5D18A, 0xAE904F},
                          kExplorerSortHeader};
    case gsWindows7:
      return TStylePreset{glWin7,
                          {0xFDFCFA, 0xFAF0E6},
                          TColorPair{0xF4E6DC, 0xF7E9DD},
                          TFixedGradientRule::ClearedLate,
                          {0xFCEBDC, 0xFCDBC1},
                          TSelectionColors{0xEACAB6, clNone, clBlack, ssWin7},
                          {0xECECF0, 0xD4D2D1},
                          TFaceColors{0xFEFBF8, 0xFAF2ED, 0xF4E4D7, 0xE8D2C1, clNone},
                          TFaceColors{0xF1E8DD, 0xF1E4D8, 0xECDBCF, 0xEDDCCF, 0xD5BCAA},
                          kExplorerSortHeader};
    case gsOffice2010Blue: return Office2010(0xF5E7DA, 0xC7B0A0, 0xD6CEC7);
    case gsOffice2010Silver: return Office2010(0xE8E3DF, 0xBAB5B1, 0xAAAAAA);
    case gsOffice2010Black: return Office2010(0x6A6A6A, 0x444444, 0xBABABA);
    default: return std::nullopt;
  }
}

// The grid's own hover colours a preset sets before the control look's
// hover face is written (which overwrites all that it names).
void PresetOwnHover(TDazGridStyle style, TRevUvarorEvur& grid) {
  const auto setHover = [&grid](TColor from, TColor to, TColor mirrorFrom, TColor mirrorTo, TColor border) {
    grid.SetFixedGradientColor(fgcHoverFrom, from);
    grid.SetFixedGradientColor(fgcHoverTo, to);
    grid.SetFixedGradientColor(fgcHoverMirrorFrom, mirrorFrom);
    grid.SetFixedGradientColor(fgcHoverMirrorTo, mirrorTo);
    grid.SetFixedGradientColor(fgcHoverBorder, border);
  };
  switch (style) {
    // Only the border is needed here: the Vista hover face supplies the other four colours and has
    // clNone as its border, which SetFace skips, so 0xE3C993 remains.
    case gsWindowsVista: grid.SetFixedGradientColor(fgcHoverBorder, 0xE3C993); break;
    // The border 0xEEE8E3 is what lasts, since the hover face then replaces the other four.
    case gsWindows7: setHover(0xFDF8F3, 0xF9F3EF, clNone, clNone, 0xEEE8E3); break;
    case gsOffice2010Blue:
    case gsOffice2010Silver:
    case gsOffice2010Black: setHover(clNone, clNone, clNone, clNone, clNone); break;
    default: break;
  }
}

// Writes a face starting at first, which must be the From value of a group whose next four
// enumerators are To, MirrorFrom, MirrorTo and Border. With fgcHoverFrom, index 2 lands on the
// hover mirror's From. Only a clNone border is skipped; clNone in the other four places is
// written.
void SetFace(TControlLook& look, TFixedGradientColor first, const TFaceColors& face) {
  const TColor colors[] = {face.From, face.To, face.MirrorFrom, face.MirrorTo, face.Border};
  for (int32_t i = 0; i < 5; ++i) {
    // A border the preset leaves to the grid is not written.
    if (i == 4 && face.Border == clNone) continue;
    look.SetGradient(static_cast<TFixedGradientColor>(first + i), colors[i]);
  }
}

}  // namespace

// Applies a style in layers: resets, look, header colours, faces, then selection, lines and
// footer. Each layer may overwrite an earlier one, so the order decides the result.
void TRevUvarorEvur::SetStyle(TDazGridStyle AStyle) {
  // Clears what an earlier style left. Without this, going from gsWindows7 to gsWindowsXP, which
  // has neither selection nor sort-header colours, would carry over the old 0xFCF9F2 sort header.
  SetSelectionColor(clHighlight);
  SetSelectionColorTo(clNone);
  SetSelectionTextColor(clHighlightText);
  SetSelectionStyle(ssDefault);
  Priv->FSortSettings->SetHeaderColor(clNone);
  Priv->FSortSettings->SetHeaderColorTo(clNone);
  Priv->FSortSettings->SetHeaderMirrorColor(clNone);
  Priv->FSortSettings->SetHeaderMirrorColorTo(clNone);
  // Has to come before SetLook and the setters below, which fill the control look again.
  Priv->FControlLook->Init();

  if (AStyle == gsTerminal) SetLook(glStandard);
  const std::optional<TStylePreset> preset = PresetOf(AStyle);
  // Styles without a preset end with the resets, and for gsTerminal the standard look; no header
  // gradient, active-cell or line colours are written here.
  if (!preset) {
    Invalidate();
    return;
  }
  // Precedes every colour below, because the preset's empty groups rely on what the look sets and
  // its filled ones must override it.
  if (preset->Look) SetLook(*preset->Look);
  SetFixedGradientColor(fgcFrom, preset->Gradient.From);
  SetFixedGradientColor(fgcTo, preset->Gradient.To);
  if (preset->Mirror) {
    SetFixedGradientColor(fgcMirrorFrom, preset->Mirror->From);
    SetFixedGradientColor(fgcMirrorTo, preset->Mirror->To);
  }
  // Must run before SetFace writes the hover face, or these values would replace the preset's own.
  PresetOwnHover(AStyle, *this);
  switch (preset->FixedGradient) {
    case TFixedGradientRule::Cleared:
      Priv->FControlLook->SetFixedGradientFrom(clNone);
      Priv->FControlLook->SetFixedGradientTo(clNone);
      break;
    case TFixedGradientRule::AsGradient:
      Priv->FControlLook->SetFixedGradientFrom(preset->Gradient.From);
      Priv->FControlLook->SetFixedGradientTo(preset->Gradient.To);
      break;
    case TFixedGradientRule::ClearedLate:
      // Reads the mirror back from the grid, which the preset has just set for both styles using
      // this rule.
      Priv->FControlLook->SetFixedGradientMirrorFrom(FixedGradientColor(fgcMirrorFrom));
      Priv->FControlLook->SetFixedGradientMirrorTo(FixedGradientColor(fgcMirrorTo));
      break;
    case TFixedGradientRule::ClearedLast: break;
  }
  if (preset->Hover) SetFace(*Priv->FControlLook, fgcHoverFrom, *preset->Hover);
  if (preset->Down) SetFace(*Priv->FControlLook, fgcDownFrom, *preset->Down);
  // Both late rules clear the plain gradient here, after the faces are written; they differ only
  // in whether the mirror was copied above.
  if (preset->FixedGradient == TFixedGradientRule::ClearedLate ||
      preset->FixedGradient == TFixedGradientRule::ClearedLast) {
    Priv->FControlLook->SetFixedGradientFrom(clNone);
    Priv->FControlLook->SetFixedGradientTo(clNone);
  }
  if (preset->SortHeader) {
    Priv->FSortSettings->SetHeaderColor(preset->SortHeader->From);
    Priv->FSortSettings->SetHeaderColorTo(preset->SortHeader->To);
    Priv->FSortSettings->SetHeaderMirrorColor(preset->SortHeader->MirrorFrom);
    Priv->FSortSettings->SetHeaderMirrorColorTo(preset->SortHeader->MirrorTo);
  }
  SetActiveCellColor(preset->Active.From);
  SetActiveCellColorTo(preset->Active.To);
  if (preset->Selection) {
    SetSelectionColor(preset->Selection->Color);
    SetSelectionColorTo(preset->Selection->ColorTo);
    SetSelectionTextColor(preset->Selection->TextColor);
    // The reset to ssDefault came before SetLook, so a preset that wants ssDefault whatever the
    // look chose, as the Office 2010 ones do, has to name it.
    if (preset->Selection->Style) SetSelectionStyle(*preset->Selection->Style);
  }
  SetGridLineColor(preset->Lines.From);
  SetGridFixedLineColor(preset->Lines.To);
  // Taken from the grid and not from the preset, since Mirror may be empty. The footer ends in the
  // header's mirror colour: 0xF4F2F1 for gsWindowsVista, clNone for presets using kNoMirror.
  Priv->FSearchFooter->SetColor(FixedGradientColor(fgcFrom));
  Priv->FSearchFooter->SetColorTo(FixedGradientColor(fgcMirrorTo));
  // Comes after the selection block, whose colours for this style leave the selection style unset.
  // gsOffice2007Obsidian shares those colours but does not get this style.
  if (AStyle == gsOffice2007Luna && Priv->FLook == glOffice2007) SetSelectionStyle(ssOffice2007);
  Invalidate();
}

// Recolours the header, active cell and search footer only. It does not set the look, selection,
// sort header, hover and down faces or grid lines, so those from an earlier SetStyle stay.
void TRevUvarorEvur::SetTheme(TXPColorScheme Scheme) {
  // No scheme still means definite colours: a white to button-face header without mirror, and one
  // white to 0xFFD9B3 pair shared by the active cell and the footer.
  if (Scheme == xpNone) {
    SetActiveCellColor(0xFFFFFF);
    SetActiveCellColorTo(0xFFD9B3);
    SetFixedGradientColor(fgcFrom, 0xFFFFFF);
    SetFixedGradientColor(fgcTo, clBtnFace);
    SetFixedGradientColor(fgcMirrorFrom, clNone);
    SetFixedGradientColor(fgcMirrorTo, clNone);
    Priv->FControlLook->SetFixedGradientFrom(clNone);
    Priv->FControlLook->SetFixedGradientTo(clNone);
    Priv->FSearchFooter->SetColor(0xFFFFFF);
    Priv->FSearchFooter->SetColorTo(0xFFD9B3);
    Invalidate();
    return;
  }
  struct TSchemeColors {
    // The footer has its own pair because it need not match the header: vistaAero joins a white
    // header with the footer colours of xpGray.
    TColorPair Gradient, Mirror, Footer;
  };
  const auto colorsOf = [](TXPColorScheme scheme) -> TSchemeColors {
    switch (scheme) {
      case xpGreen: return {{0xCFF0EA, 0x8CC0B1}, kNoMirror, {0xCFF0EA, 0x8CC0B1}};
      case xpGray: return {{0xECE2E1, 0xB39698}, kNoMirror, {0xECE2E1, 0xB39698}};
      case vistaAero: return {{0xFFFFFF, 0xFFFFFF}, {0xFAF8F7, 0xF4F2F1}, {0xECE2E1, 0xB39698}};
      // Any scheme not listed gets the blue colours, the same gradient as gsOffice2003Blue.
      default: return {{0xFCE1CB, 0xE0A57D}, kNoMirror, {0xFCE1CB, 0xE0A57D}};
    }
  };
  const TSchemeColors colors = colorsOf(Scheme);
  SetFixedGradientColor(fgcFrom, colors.Gradient.From);
  SetFixedGradientColor(fgcTo, colors.Gradient.To);
  SetFixedGradientColor(fgcMirrorFrom, colors.Mirror.From);
  SetFixedGradientColor(fgcMirrorTo, colors.Mirror.To);
  Priv->FSearchFooter->SetColor(colors.Footer.From);
  Priv->FSearchFooter->SetColorTo(colors.Footer.To);
  // Every scheme other than xpNone shares this active-cell pair, equal to kOffice2003Active.
  SetActiveCellColor(0x94E6FB);
  SetActiveCellColorTo(0x1595EE);
  // The control look receives the plain gradient only; the mirror pair goes to the grid above.
  Priv->FControlLook->SetFixedGradientFrom(colors.Gradient.From);
  Priv->FControlLook->SetFixedGradientTo(colors.Gradient.To);
  Invalidate();
}
