// The list look each style preset and selection style stores; the popup's
// grid itself takes the drop-down's style at each drop-down.
#include "controls/dropdown/styles/list_style_presets.h"
#include "grid/dropdown/custom_grid_drop_down.h"

void TCustomDazGridDropDown::SetComponentStyle(TZUVStyle AStyle) {
  TDazCustomDropDown::SetComponentStyle(AStyle);
  // The 2010 presets leave the list look as it is.
  if (AStyle == tsOffice2010Blue || AStyle == tsOffice2010Silver || AStyle == tsOffice2010Black) return;
  const dropdown::TListStyle* style = dropdown::ListStyleFor(AStyle);
  if (!style) return;
  FHeaderColor = style->HeaderColor;
  FHeaderColorTo = style->HeaderColorTo;
  if (style->HeaderFontColor && FHeaderFont) FHeaderFont->SetColor(*style->HeaderFontColor);
  SetSelectionColorStyle(style->Selection);
  if (style->SelectionColor) {
    SetSelectionColor(*style->SelectionColor);
    SetSelectionColorTo(*style->SelectionColor);
  }
  FSelectionTextColor = style->SelectionTextColor;
  FLineColor = style->LineColor;
  FFixedLineColor = style->FixedLineColor;
}

void TCustomDazGridDropDown::SetSelectionColorStyle(TSelectionColorStyle value) {
  const dropdown::TSelectionListColors colors = dropdown::ListColorsOfSelection(value);
  if (colors.LineColor) FLineColor = *colors.LineColor;
  if (colors.FixedLineColor) FFixedLineColor = *colors.FixedLineColor;
  if (colors.SelectionColor) SetSelectionColor(*colors.SelectionColor);
  TDazCustomDropDown::SetSelectionColorStyle(value);
}
