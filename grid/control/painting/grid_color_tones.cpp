// The flat tone look: the grid takes its colours from five colour tones.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/control_look.h"
#include "grid/options/floating_footer.h"
#include "grid/options/search_footer.h"
#include "grid/settings/cell_node.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/font.h"
#include "rendering/drawing/color_arithmetic.h"
#include "rendering/styles/office_theme.h"

namespace {

// Gives the control look a glyph of the tone look (the grid's own bitmaps).
void SetToneGlyph(TControlLook& look, void (TControlLook::*setter)(TBitmap*), const char16_t* resource) {
  TBitmap glyph;
  glyph.LoadFromResourceName(resource);
  (look.*setter)(&glyph);
}

}  // namespace

void TRevUvarorEvur::SetColorTones(const TColorTones& ATones) {
  Priv->FColorTones = ATones;
  SetLook(glClassic);
  SetFlat(true);
  SetScrollType(ssMetro);
  const String fontName = DefaultUIFontName();
  SetFixedColor(ATones.Foreground.BrushColor);
  FixedFont()->SetColor(ATones.Foreground.TextColor);
  FixedFont()->SetName(fontName);
  SetColor(ATones.Background.BrushColor);
  Font()->SetName(fontName);
  Font()->SetColor(ATones.Background.TextColor);
  SetSelectionColor(ATones.Selected.BrushColor);
  SetSelectionTextColor(ATones.Selected.TextColor);
  SetSelectionColorTo(clNone);
  SetGridLineColor(0xE6E6E6);
  SetGridFixedLineColor(AdjustColorPercent(ATones.Foreground.BrushColor, -20));
  SetBorderStyle(bsNone);
  Priv->FControlLook->SetControlStyle(gridlook::csGlyph);
  SetToneGlyph(*Priv->FControlLook, &TControlLook::SetCheckedGlyph, u"metrocheckon");
  SetToneGlyph(*Priv->FControlLook, &TControlLook::SetUnCheckedGlyph, u"metrocheckoff");
  SetToneGlyph(*Priv->FControlLook, &TControlLook::SetRadioOnGlyph, u"metroradioon");
  SetToneGlyph(*Priv->FControlLook, &TControlLook::SetRadioOffGlyph, u"metroradiooff");
  if (!ComponentState().Contains(csDesigning)) ToneDropDownEditors(ATones);
  Priv->FControlLook->SetFlatButton(true);
  Priv->FFloatingFooter->SetColor(ATones.Foreground.BrushColor);
  Priv->FSearchFooter->SetColor(ATones.Foreground.BrushColor);
  Priv->FSearchFooter->SetColorTo(ATones.Foreground.BrushColor);
  Priv->FCellNode->SetNodeType(cnFlat);
}
