#pragma once
// The state colours of the buttons on a drop-down popup's header and footer:
// normal, hot, down, checked and disabled, each a gradient from a colour to
// its "To" colour (clNone: solid), with a border colour per state.
#include <memory>

#include "controls/dropdown/popup/popup_strip_types.h"
#include "platform/graphics/colors.h"
#include "platform/graphics/font.h"

class TDazButtonAppearance : public TPersistent {
 public:
  // The checked colours are the hot ones with red and green at 90 per cent.
  TDazButtonAppearance();
  ~TDazButtonAppearance() override;

  TColor BorderColor() const { return FBorderColor; }
  void SetBorderColor(TColor value) { Store(FBorderColor, value); }
  TColor BorderColorHot() const { return FBorderColorHot; }
  void SetBorderColorHot(TColor value) { Store(FBorderColorHot, value); }
  TColor BorderColorDown() const { return FBorderColorDown; }
  void SetBorderColorDown(TColor value) { Store(FBorderColorDown, value); }
  TColor BorderColorDisabled() const { return FBorderColorDisabled; }
  void SetBorderColorDisabled(TColor value) { Store(FBorderColorDisabled, value); }
  TColor BorderColorChecked() const { return FBorderColorChecked; }
  void SetBorderColorChecked(TColor value) { Store(FBorderColorChecked, value); }
  TColor Color() const { return FColor; }
  void SetColor(TColor value) { Store(FColor, value); }
  TColor ColorTo() const { return FColorTo; }
  void SetColorTo(TColor value) { Store(FColorTo, value); }
  TColor ColorDown() const { return FColorDown; }
  void SetColorDown(TColor value) { Store(FColorDown, value); }
  TColor ColorDownTo() const { return FColorDownTo; }
  void SetColorDownTo(TColor value) { Store(FColorDownTo, value); }
  TColor ColorHot() const { return FColorHot; }
  void SetColorHot(TColor value) { Store(FColorHot, value); }
  TColor ColorHotTo() const { return FColorHotTo; }
  void SetColorHotTo(TColor value) { Store(FColorHotTo, value); }
  TColor ColorChecked() const { return FColorChecked; }
  void SetColorChecked(TColor value) { Store(FColorChecked, value); }
  TColor ColorCheckedTo() const { return FColorCheckedTo; }
  void SetColorCheckedTo(TColor value) { Store(FColorCheckedTo, value); }
  TColor ColorDisabled() const { return FColorDisabled; }
  void SetColorDisabled(TColor value) { Store(FColorDisabled, value); }
  TColor ColorDisabledTo() const { return FColorDisabledTo; }
  void SetColorDisabledTo(TColor value) { Store(FColorDisabledTo, value); }
  dropdown::TGradientDirection Gradient() const { return FGradient; }
  void SetGradient(dropdown::TGradientDirection value);
  TFont* Font() const { return FFont.get(); }
  // Copies value's settings into the owned font; fires nothing.
  void SetFont(TFont* value) { FFont->Assign(value); }

  // From another button appearance: every colour and the direction through
  // their properties (the font stays). Any other source raises the class
  // library's assignment error.
  void Assign(TPersistent* source) override;
  const TPropertyTable& PublishedProperties() const override;

  // Fires after every colour or direction write that changed the value.
  TNotifyEvent OnChange;

 private:
  void Store(TColor& field, TColor value);
  void Changed();

  TColor FBorderColor = clNone;
  TColor FBorderColorHot = clGray;
  TColor FBorderColorDown = clNavy;
  TColor FBorderColorDisabled = clGray;
  TColor FBorderColorChecked = clBlue;
  TColor FColor = clNone;
  TColor FColorTo = clNone;
  TColor FColorDown = 0xF5D8CA;
  TColor FColorDownTo = 0xF9BDA0;
  TColor FColorHot = 0xF5F0E1;
  TColor FColorHotTo = 0xF9D2B2;
  TColor FColorCheckedTo;
  TColor FColorDisabled = 0xF2F2F2;
  TColor FColorDisabledTo = clNone;
  TColor FColorChecked;
  dropdown::TGradientDirection FGradient = dropdown::gdVertical;
  std::unique_ptr<TFont> FFont = std::make_unique<TFont>();
};
