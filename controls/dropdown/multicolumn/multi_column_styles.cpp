// The list's colours for each style preset and selection style.
#include "controls/dropdown/multicolumn/multi_column_drop_down.h"
#include "controls/dropdown/styles/list_style_presets.h"

// The order matters: SetSelectionColorStyle may write the line and selection colours, so the
// preset's own values are assigned after it and win. A style without a preset still reaches the
// base class but leaves the list's colours alone.
void TDazMultiColumnDropDown::SetComponentStyle(TZUVStyle AStyle) {
  TDazCustomDropDown::SetComponentStyle(AStyle);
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

// A colour the selection style leaves unset keeps its present value, so the result can depend on
// what was set before.
void TDazMultiColumnDropDown::SetSelectionColorStyle(TSelectionColorStyle value) {
  const dropdown::TSelectionListColors colors = dropdown::ListColorsOfSelection(value);
  if (colors.LineColor) FLineColor = *colors.LineColor;
  if (colors.FixedLineColor) FFixedLineColor = *colors.FixedLineColor;
  if (colors.SelectionColor) SetSelectionColor(*colors.SelectionColor);
  TDazCustomDropDown::SetSelectionColorStyle(value);
}
