// The preset looks of the grid and the switches of how links show.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/control_look.h"
#include "grid/options/search_footer.h"
#include "grid/options/sort_settings.h"
#include "platform/ui/windowing/painting.h"

namespace {

// One row of kLookTexts. LookName and LookCaption index that table with the numeric value of the
// look, so the rows must stand in the order of TGridLook and glCustom must come after the looks
// listed. Index 4, for instance, gives "glXP" and "Windows XP".
struct TLookTexts {
  const char16_t* Name;
  const char16_t* Caption;
};

// By TGridLook, glCustom excepted.
constexpr TLookTexts kLookTexts[] = {
    {u"glStandard", u"Standard"},     {u"glSoft", u"Soft"},
    {u"glClassic", u"Classic"},       {u"glZUV", u"ZUV"},
    {u"glXP", u"Windows XP"},         {u"glListView", u"ListView"},
    {u"glVista", u"Windows Vista"},   {u"glWin7", u"Windows 7"},
    {u"glOffice2007", u"Office2007"},
};

// The grid style, selection style and component style of the three looks
// that follow a style preset.
struct TPresetLook {
  TDazGridStyle Style;
  TGridSelectionStyle Selection;
};

// Returns false without touching preset for a look that follows no style preset. SetLook passes
// one that is not initialised, so its fields may be read after a true result alone.
bool PresetOf(TGridLook look, TPresetLook& preset) {
  switch (look) {
    case glVista: preset = {gsWindowsVista, ssVista}; return true;
    case glWin7: preset = {gsWindows7, ssWin7}; return true;
    case glOffice2007: preset = {gsOffice2007Luna, ssOffice2007}; return true;
    default: return false;
  }
}

bool IsPlainLook(TGridLook look) { return look == glStandard || look == glSoft || look == glClassic; }

}  // namespace

// For glCustom, which has no row in the table, Text stays as the caller passed it. LookCaption
// treats it the same way.
void TRevUvarorEvur::LookName(TGridLook Value, String& Text) {
  if (Value < glCustom) Text = kLookTexts[Value].Name;
}

void TRevUvarorEvur::LookCaption(TGridLook Value, String& Text) {
  if (Value < glCustom) Text = kLookTexts[Value].Caption;
}

// FLook is stored before anything else is applied, so a nested call with the same look, as a
// preset makes, ends at the first test instead of going round again. Choosing glCustom leaves the
// colours alone but still resets the scroll type and the border at the end.
void TRevUvarorEvur::SetLook(TGridLook value) {
  if (Priv->FLook == value) return;
  Priv->FLook = value;
  const bool loading = ComponentState().Contains(csLoading);
  if (value != glCustom) {
    Priv->FControlLook->SetFixedGradientMirrorFrom(clNone);
    Priv->FControlLook->SetFixedGradientMirrorTo(clNone);
    Priv->FControlLook->SetFixedGradientFrom(clNone);
    Priv->FControlLook->SetFixedGradientTo(clNone);
    // These four belong to the grid itself and are kept apart from the four of FControlLook
    // cleared above. Both sets are reset so that no gradient of the former look shows through the
    // new one.
    for (TFixedGradientColor which : {fgcFrom, fgcTo, fgcMirrorFrom, fgcMirrorTo}) SetFixedGradientColor(which, clNone);
    Priv->FSortSettings->SetHeaderColor(clNone);
  }
  TPresetLook preset;
  if (PresetOf(value, preset)) {
    // Also while loading: the look is read before every colour, so the
    // stored ones still take their place. The preset sets Look to this look
    // again, which is then unchanged.
    SetStyle(preset.Style);
    // The cast needs both style enumerations to number their styles alike; SetComponentStyle casts
    // the other way on the same ground.
    Priv->FStyle = static_cast<TZUVStyle>(preset.Style);
    SetSelectionStyle(preset.Selection);
  } else if (value != glCustom) {
    if (!ComponentState().Contains(csDesigning)) StyleDropDownEditors(tsWindowsXP);
    SetSelectionStyle(ssDefault);
    // While loading, the colours in this block are left to the stored properties.
    // LookColorProperty in grid_published.cpp relies on this when it works out what reading a look
    // leaves behind.
    if (!loading) {
      if (IsPlainLook(value)) {
        SetFixedColor(clBtnFace);
        Priv->FControlLook->SetFixedGradientFrom(clBtnFace);
        Priv->FControlLook->SetFixedGradientTo(clNone);
      } else {
        // This pair is final for glListView. glZUV and glXP pass through here too and have it
        // replaced below: glXP ends at clBtnFace again, glZUV at 0xC0C0C0.
        Priv->FControlLook->SetFixedGradientFrom(0xFFFFFF);
        Priv->FControlLook->SetFixedGradientTo(clBtnFace);
      }
      SetGridFixedLineColor(0x808080);
      Priv->FControlLook->SetFixedGradientMirrorFrom(clNone);
      Priv->FControlLook->SetFixedGradientMirrorTo(clNone);
      SetFixedGradientColor(fgcMirrorFrom, clNone);
      SetFixedGradientColor(fgcMirrorTo, clNone);
      SetGridLineColor(0xC0C0C0);
      if (value == glZUV || value == glXP) {
        SetActiveCellColor(0xEACAB6);
        SetActiveCellColorTo(clNone);
        SetSelectionColor(0xEACAB6);
        SetSelectionColorTo(clNone);
        SetSelectionTextColor(clBlack);
        Priv->FSearchFooter->SetColor(FixedGradientColor(fgcFrom));
        Priv->FSearchFooter->SetColorTo(FixedGradientColor(fgcTo));
        Priv->FControlLook->SetFixedGradientFrom(0xFFFFFF);
        Priv->FControlLook->SetFixedGradientTo(value == glXP ? clBtnFace : 0xC0C0C0);
        Priv->FControlLook->SetFixedGradientHoverFrom(0xCFD0D1);
        Priv->FControlLook->SetFixedGradientHoverTo(0xBEC6C8);
        Priv->FControlLook->SetFixedGradientHoverMirrorFrom(0xBEC6C8);
        Priv->FControlLook->SetFixedGradientHoverMirrorTo(0xABBCBF);
        Priv->FControlLook->SetFixedGradientDownFrom(0x868788);
        Priv->FControlLook->SetFixedGradientDownTo(0x737C7E);
        Priv->FControlLook->SetFixedGradientDownMirrorFrom(0x737C7E);
        Priv->FControlLook->SetFixedGradientDownMirrorTo(0x627376);
      } else {
        SetActiveCellColor(0x808080);
        SetActiveCellColorTo(clNone);
        SetSelectionColor(clHighlight);
        SetSelectionTextColor(clHighlightText);
        Priv->FSearchFooter->SetColor(clBtnFace);
        Priv->FSearchFooter->SetColorTo(clBtnFace);
      }
    }
  }
  // From here on the steps run for every look, also while loading. ssNormal, bsSingle and 0xB99D7F
  // equal the defaults declared in the property table and must stay equal: a value at its declared
  // default is not written, so reading would leave the grid with the look's value instead.
  SetScrollType(ssNormal);
  SetBorderStyle(bsSingle);
  SetBorderColor(0xB99D7F);
  Invalidate();
  // The look decides whether the grid draws its own border over the frame:
  // the frame is painted again too.
  if (HandleAllocated()) RedrawWindow(Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
  if (!loading) UpdateFooter();
}

void TRevUvarorEvur::SetURLColor(TColor value) {
  if (Priv->FURLColor == value) return;
  Priv->FURLColor = value;
  // With FURLShow off the colour is just stored; turning it on later repaints through SetURLShow.
  if (Priv->FURLShow) Invalidate();
}

void TRevUvarorEvur::SetURLShow(bool value) {
  if (Priv->FURLShow == value) return;
  Priv->FURLShow = value;
  Invalidate();
}

void TRevUvarorEvur::SetURLShowInText(bool value) {
  if (Priv->FURLShowInText == value) return;
  Priv->FURLShowInText = value;
  Invalidate();
}

void TRevUvarorEvur::SetURLFull(bool value) {
  Priv->FURLFull = value;
  if (Priv->FURLShow) Invalidate();
}
