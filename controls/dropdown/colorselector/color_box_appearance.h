#pragma once
// `TColorBoxAppearance`: the border colours of a colour selector's boxes.
#include "platform/graphics/canvas.h"
#include "platform/rtl/persistent.h"

class TColorBoxAppearance : public TPersistent {
 public:
  TColor BorderColor() const { return FBorderColor; }
  void SetBorderColor(TColor value) { FBorderColor = value; }
  TColor OuterBorderColorHot() const { return FOuterBorderColorHot; }
  void SetOuterBorderColorHot(TColor value) { FOuterBorderColorHot = value; }
  TColor InnerBorderColorHot() const { return FInnerBorderColorHot; }
  void SetInnerBorderColorHot(TColor value) { FInnerBorderColorHot = value; }
  TColor OuterBorderColorSelected() const { return FOuterBorderColorSelected; }
  void SetOuterBorderColorSelected(TColor value) { FOuterBorderColorSelected = value; }
  TColor InnerBorderColorSelected() const { return FInnerBorderColorSelected; }
  void SetInnerBorderColorSelected(TColor value) { FInnerBorderColorSelected = value; }

  // Puts the five colours back to their defaults.
  void Reset();
  // From another box appearance: the five colours.
  void Assign(TPersistent* source) override;

  // Offered to the owner; the stores above do not fire it.
  TNotifyEvent OnChange;

 private:
  static constexpr TColor kBorderColor = static_cast<TColor>(0xC5C5C5);
  static constexpr TColor kOuterHot = static_cast<TColor>(0x3694F2);
  static constexpr TColor kInner = static_cast<TColor>(0x94E2FF);
  static constexpr TColor kOuterSelected = static_cast<TColor>(0x0000FF);

  TColor FBorderColor = kBorderColor;
  TColor FOuterBorderColorHot = kOuterHot;
  TColor FInnerBorderColorHot = kInner;
  TColor FOuterBorderColorSelected = kOuterSelected;
  TColor FInnerBorderColorSelected = kInner;
};
