// The flat tone look: the grid takes its colours from five colour tones.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/editors/buttons/grid_edit_btn.h"
#include "grid/editors/buttons/grid_spin.h"
#include "grid/editors/dropdowns/grid_combo.h"
#include "grid/editors/pickers/grid_date_pickers.h"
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
  // This bitmap is destroyed on return, so a setter passed here has to take its own copy of the
  // picture, not keep the pointer.
  TBitmap glyph;
  glyph.LoadFromResourceName(resource);
  (look.*setter)(&glyph);
}

// The button faces in the tones: normal, hot and down, and the border where
// the button has one.
template <class TButtonOwner>
void ToneButtonFaces(TButtonOwner& target, const TColorTones& tones) {
  target.SetButtonColor(tones.Background.BrushColor);
  target.SetButtonColorHot(tones.Hover.BrushColor);
  target.SetButtonColorDown(tones.Selected.BrushColor);
  // Tested at compile time, so an owner without a border setter still compiles and simply gets the
  // three face colours.
  if constexpr (requires { target.SetButtonBorderColor(clNone); })
    target.SetButtonBorderColor(tones.Background.BorderColor);
}

}  // namespace

// Works from the stored tones and the grid's current colour, so SetColorTones has to set both
// before calling it. Default tones count as none and leave the editors as they are. The spin
// editor and date picker may be absent; the edit button and combo box must exist.
void TRevUvarorEvur::ToneCellEditors() {
  const TColorTones& tones = Priv->FColorTones;
  if (tones == TColorTones{} || ComponentState().Contains(csDesigning)) return;
  ToneButtonFaces(*Priv->FEditBtn->Button(), tones);
  ToneButtonFaces(*Priv->FCombobox, tones);
  Priv->FCombobox->SetFlat(true);
  Priv->FCombobox->SetBorderColor(Color());
  if (Priv->FSpinEdit) ToneButtonFaces(*Priv->FSpinEdit->Button(), tones);
  if (TGridDatePicker* picker = Priv->FDateTimePicker) {
    ToneButtonFaces(*picker, tones);
    picker->SetBorderColor(tones.Background.BrushColor);
    picker->SetMetroStyle(true);
  }
}

void TRevUvarorEvur::SetColorTones(const TColorTones& ATones) {
  Priv->FColorTones = ATones;
  // The look is chosen before the colours are written, so the tones win over whatever colours the
  // look brings.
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
  // The header lines derive from the header fill and follow the tones, while the cell lines above
  // are the same grey for every set.
  SetGridFixedLineColor(AdjustColorPercent(ATones.Foreground.BrushColor, -20));
  SetBorderStyle(bsNone);
  // With this style DrawRadioItems draws the look's own radio glyphs, which is why the on and off
  // bitmaps are supplied right after it.
  Priv->FControlLook->SetControlStyle(gridlook::csGlyph);
  SetToneGlyph(*Priv->FControlLook, &TControlLook::SetCheckedGlyph, u"metrocheckon");
  SetToneGlyph(*Priv->FControlLook, &TControlLook::SetUnCheckedGlyph, u"metrocheckoff");
  SetToneGlyph(*Priv->FControlLook, &TControlLook::SetRadioOnGlyph, u"metroradioon");
  SetToneGlyph(*Priv->FControlLook, &TControlLook::SetRadioOffGlyph, u"metroradiooff");
  // ToneCellEditors checks for design time itself, but the drop-down editors are kept untouched
  // there only by this test.
  if (!ComponentState().Contains(csDesigning)) {
    ToneCellEditors();
    ToneDropDownEditors(ATones);
  }
  Priv->FControlLook->SetFlatButton(true);
  Priv->FFloatingFooter->SetColor(ATones.Foreground.BrushColor);
  Priv->FSearchFooter->SetColor(ATones.Foreground.BrushColor);
  Priv->FSearchFooter->SetColorTo(ATones.Foreground.BrushColor);
  Priv->FCellNode->SetNodeType(cnFlat);
}
