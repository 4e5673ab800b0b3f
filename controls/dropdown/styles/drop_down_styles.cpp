// The drop-down's style presets, colour tones and selection drawing.
#include "controls/dropdown/edit/daz_custom_drop_down.h"
#include "controls/dropdown/popup/drop_down_edit_button.h"
#include "controls/dropdown/styles/drop_down_style_presets.h"
#include "controls/dropdown/appearance/gradient_drawing.h"

namespace {

void ApplyStripColors(TStripAppearance* strip, const TDropDownStripColors& colors, TColor fontColor) {
  strip->SetColor(colors.Color);
  strip->SetColorTo(colors.ColorTo);
  strip->SetBorderColor(colors.BorderColor);
  strip->Font()->SetColor(fontColor);
}

// Copies the fourteen fields one by one; a field added to TDropDownButtonColors reaches the
// buttons only if it gets a line here too.
void ApplyButtonColors(TDazButtonAppearance* look, const TDropDownButtonColors& c) {
  look->SetColor(c.Color);
  look->SetColorTo(c.ColorTo);
  look->SetBorderColor(c.BorderColor);
  look->SetColorHot(c.ColorHot);
  look->SetColorHotTo(c.ColorHotTo);
  look->SetBorderColorHot(c.BorderColorHot);
  look->SetColorDown(c.ColorDown);
  look->SetColorDownTo(c.ColorDownTo);
  look->SetBorderColorDown(c.BorderColorDown);
  look->SetColorDisabled(c.ColorDisabled);
  look->SetColorDisabledTo(c.ColorDisabledTo);
  look->SetColorChecked(c.ColorChecked);
  look->SetColorCheckedTo(c.ColorCheckedTo);
  look->SetBorderColorChecked(c.BorderColorChecked);
}

}  // namespace

// The style is stored before the lookup, so tsCustom is remembered too, while the colours already
// in place stay as they are.
void TDazCustomDropDown::SetComponentStyle(TZUVStyle AStyle) {
  FZUVStyle = AStyle;
  const TDropDownPreset* preset = DropDownPresetFor(AStyle);
  if (!preset) return;
  SetDropDownColor(preset->DropDownColor);
  FDropDownColorTo = preset->DropDownColorTo;
  // A preset without a border colour inherits whatever was there: going from tsWindows7 to
  // tsOffice2003Blue leaves 0x979797, while tsOffice2003Olive replaces it with clNone.
  if (preset->DropDownBorderColor) FDropDownBorderColor = *preset->DropDownBorderColor;
  ApplyStripColors(FDropDownHeader.get(), preset->Header, preset->StripFontColor);
  ApplyStripColors(FDropDownFooter.get(), preset->Footer, preset->StripFontColor);
  ApplyButtonColors(FButtonAppearance.get(), preset->Buttons);
}

// The button can be absent, so its colours are guarded; the control's own border is set either way
// and takes the same tone as the button's.
void TDazCustomDropDown::SetColorTones(const TColorTones& ATones) {
  if (FButton) {
    FButton->SetButtonColor(ATones.Background.BrushColor);
    FButton->SetButtonColorHot(ATones.Hover.BrushColor);
    FButton->SetButtonColorDown(ATones.Selected.BrushColor);
    FButton->SetButtonBorderColor(ATones.Background.BorderColor);
  }
  SetBorderColor(ATones.Background.BorderColor);
}

// Switching to scCustom keeps the last colours: straight after scWindows7 they are 0xFCEBDC and
// 0xFCDBC1, and the flat fill then uses just the first.
void TDazCustomDropDown::SetSelectionColorStyle(TSelectionColorStyle value) {
  FSelectionColorStyle = value;
  if (const auto colors = SelectionColorsFor(value)) {
    FSelectionColor = colors->Color;
    FSelectionColorTo = colors->ColorTo;
  }
}

// The two gradient colours come from the fields, not from a fresh lookup by style; the style
// decides the mirror, inner line and border colours.
void TDazCustomDropDown::DrawSelectionBackground(TCanvas* Canvas, const TRect& Rect, TColor CornerColor, uint8_t Kind) {
  DrawSelectionFace(Canvas, FSelectionColorStyle, {FSelectionColor, FSelectionColorTo}, CornerColor, Rect, Kind);
}

// Any direction other than gdHorizontal reaches the drawing as false.
void TDazCustomDropDown::DrawGradientBox(TCanvas* Canvas, TColor FromColor, TColor ToColor, int32_t Steps,
                                         const TRect& Rect, dropdown::TGradientDirection Direction) {
  DrawBandedGradient(Canvas, FromColor, ToColor, Steps, Rect, Direction == dropdown::gdHorizontal);
}
