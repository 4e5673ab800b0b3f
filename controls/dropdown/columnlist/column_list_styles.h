/*
 * Turns a style preset or a selection style into the list's colours. SetComponentStyle runs the
 * base's preset, then SetSelectionColorStyle, and last writes the preset's own list colours over
 * the result. Colours that are optional and not given keep their current value.
 */
#pragma once
// TColumnListDropDown: the list's colours for each style preset and
// selection style.
#include "controls/dropdown/columnlist/column_list_drop_down.h"
#include "controls/dropdown/styles/list_style_presets.h"

namespace dropdown {

template <class TDropDown, class TList, class TColumns, class TItems>
void TColumnListDropDown<TDropDown, TList, TColumns, TItems>::SetComponentStyle(TZUVStyle AStyle) {
  TDazCustomDropDown::SetComponentStyle(AStyle);
  const TListStyle* style = ListStyleFor(AStyle);
  // A style without list colours leaves the list as it was; only the base's part has changed.
  if (!style) return;
  FHeaderColor = style->HeaderColor;
  FHeaderColorTo = style->HeaderColorTo;
  if (style->HeaderFontColor && FHeaderFont) FHeaderFont->SetColor(*style->HeaderFontColor);
  // Has to stay ahead of the assignments below, since it can set the selection and line colours
  // that the preset then replaces.
  SetSelectionColorStyle(style->Selection);
  if (style->SelectionColor) {
    SetSelectionColor(*style->SelectionColor);
    SetSelectionColorTo(*style->SelectionColor);
  }
  FSelectionTextColor = style->SelectionTextColor;
  FLineColor = style->LineColor;
  FFixedLineColor = style->FixedLineColor;
}

template <class TDropDown, class TList, class TColumns, class TItems>
void TColumnListDropDown<TDropDown, TList, TColumns, TItems>::SetSelectionColorStyle(TSelectionColorStyle value) {
  const TSelectionListColors colors = ListColorsOfSelection(value);
  if (colors.LineColor) FLineColor = *colors.LineColor;
  if (colors.FixedLineColor) FFixedLineColor = *colors.FixedLineColor;
  if (colors.SelectionColor) SetSelectionColor(*colors.SelectionColor);
  TDazCustomDropDown::SetSelectionColorStyle(value);
}

}  // namespace dropdown
