/*
 * Restores and copies the five border colours of a selector's boxes. Both methods write the fields
 * directly, so neither fires OnChange.
 */
#include "controls/dropdown/colorselector/color_box_appearance.h"

void TColorBoxAppearance::Reset() {
  FBorderColor = kBorderColor;
  FOuterBorderColorHot = kOuterHot;
  FInnerBorderColorHot = kInner;
  FOuterBorderColorSelected = kOuterSelected;
  FInnerBorderColorSelected = kInner;
}

void TColorBoxAppearance::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TColorBoxAppearance*>(source);
  // A null source or one of another class is left to TPersistent, and no colour changes here.
  if (!other) return TPersistent::Assign(source);
  FBorderColor = other->FBorderColor;
  FOuterBorderColorHot = other->FOuterBorderColorHot;
  FInnerBorderColorHot = other->FInnerBorderColorHot;
  FOuterBorderColorSelected = other->FOuterBorderColorSelected;
  FInnerBorderColorSelected = other->FInnerBorderColorSelected;
}
