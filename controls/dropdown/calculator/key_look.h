#pragma once
// `TButtonAppearance`: the look every key of a key pad shares: face colours
// per state (normal, hot, down; upper colour to lower colour), border and
// glow colours, the shine over the upper half, the font and the caption
// colours.
#include <memory>

#include "platform/graphics/colors.h"
#include "platform/graphics/font.h"
#include "platform/rtl/persistent.h"

class TButtonAppearance : public TPersistent {
 public:
  TButtonAppearance();
  ~TButtonAppearance() override;
  const TPropertyTable& PublishedProperties() const override;

  TColor Color() const { return FColor; }
  void SetColor(TColor value) { Store(FColor, value); }
  TColor ColorTo() const { return FColorTo; }
  void SetColorTo(TColor value) { Store(FColorTo, value); }
  TColor ColorHot() const { return FColorHot; }
  void SetColorHot(TColor value) { Store(FColorHot, value); }
  TColor ColorHotTo() const { return FColorHotTo; }
  void SetColorHotTo(TColor value) { Store(FColorHotTo, value); }
  TColor ColorDown() const { return FColorDown; }
  void SetColorDown(TColor value) { Store(FColorDown, value); }
  TColor ColorDownTo() const { return FColorDownTo; }
  void SetColorDownTo(TColor value) { Store(FColorDownTo, value); }
  TColor BorderColor() const { return FBorderColor; }
  void SetBorderColor(TColor value) { Store(FBorderColor, value); }
  TColor BorderColorHot() const { return FBorderColorHot; }
  void SetBorderColorHot(TColor value) { Store(FBorderColorHot, value); }
  TColor BorderColorDown() const { return FBorderColorDown; }
  void SetBorderColorDown(TColor value) { Store(FBorderColorDown, value); }
  // The glow colours are plain fields and the shine is stored only: writing
  // them announces nothing.
  TColor GlowColorHot() const { return FGlowColorHot; }
  void SetGlowColorHot(TColor value) { FGlowColorHot = value; }
  TColor GlowColorDown() const { return FGlowColorDown; }
  void SetGlowColorDown(TColor value) { FGlowColorDown = value; }
  TColor ShineColor() const { return FShineColor; }
  void SetShineColor(TColor value) { FShineColor = value; }
  TFont* Font() const { return FFont.get(); }
  void SetFont(TFont* value) { FFont->Assign(value); }
  TColor TextColor() const { return FTextColor; }
  void SetTextColor(TColor value) { Store(FTextColor, value); }
  TColor SpecialTextColor() const { return FSpecialTextColor; }
  void SetSpecialTextColor(TColor value) { Store(FSpecialTextColor, value); }

  // From another key look: every colour, the font and both text colours.
  void Assign(TPersistent* source) override;

  TNotifyEvent OnChange;

 private:
  void Store(TColor& field, TColor value);
  void Changed();

  TColor FColor = 0x9A915F, FColorTo = 0xB0A170;
  TColor FColorHot = 0x9F6F1C, FColorHotTo = 0xD5C244;
  TColor FColorDown = 0x4B2F08, FColorDownTo = 0xADB514;
  TColor FBorderColor = 0, FBorderColorHot = 0, FBorderColorDown = 0;
  TColor FGlowColorHot = 0xD5C244, FGlowColorDown = 0xD5C244;
  TColor FShineColor = clWhite;
  std::unique_ptr<TFont> FFont;
  TColor FTextColor = 0;
  TColor FSpecialTextColor = 0x000080;
};
