#pragma once
// `TItemAppearance`: the colours and font of an item selector's hot and
// selected items, with three built-in colour presets.
#include <memory>

#include "controls/dropdown/styles/selection_drawing.h"
#include "platform/graphics/font.h"
#include "platform/rtl/persistent.h"

// The twelve colours a colour preset sets.
struct TItemPresetColors {
  TColor ColorHot, ColorHotTo, ColorMirrorHot, ColorMirrorHotTo;
  TColor BorderColorTop, BorderColorBottom, BorderColor, EdgeColor;
  TColor ColorSelected, ColorSelectedTo, ColorMirrorSelected, ColorMirrorSelectedTo;
};

class TItemAppearance : public TPersistent {
 public:
  explicit TItemAppearance(TPersistent* AOwner);
  ~TItemAppearance() override;
  TPersistent* GetOwner() override { return FOwner; }

  // Copies the preset colours and the font, then takes the source's colour
  // style (a differing named style reloads its preset over the copied
  // colours), then the text and state border colours.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  // A change to scOffice2007, scWindowsVista or scWindows7 loads that
  // preset's colours; scCustom keeps the colours.
  TSelectionColorStyle ColorStyle() const { return FColorStyle; }
  void SetColorStyle(TSelectionColorStyle value);

  TColor BorderColor() const { return FColors.BorderColor; }
  void SetBorderColor(TColor value) { FColors.BorderColor = value; }
  TColor BorderColorTop() const { return FColors.BorderColorTop; }
  void SetBorderColorTop(TColor value) { FColors.BorderColorTop = value; }
  TColor BorderColorBottom() const { return FColors.BorderColorBottom; }
  void SetBorderColorBottom(TColor value) { FColors.BorderColorBottom = value; }
  TColor EdgeColor() const { return FColors.EdgeColor; }
  void SetEdgeColor(TColor value) { FColors.EdgeColor = value; }
  TColor ColorHot() const { return FColors.ColorHot; }
  void SetColorHot(TColor value) { FColors.ColorHot = value; }
  TColor ColorHotTo() const { return FColors.ColorHotTo; }
  void SetColorHotTo(TColor value) { FColors.ColorHotTo = value; }
  TColor ColorMirrorHot() const { return FColors.ColorMirrorHot; }
  void SetColorMirrorHot(TColor value) { FColors.ColorMirrorHot = value; }
  TColor ColorMirrorHotTo() const { return FColors.ColorMirrorHotTo; }
  void SetColorMirrorHotTo(TColor value) { FColors.ColorMirrorHotTo = value; }
  TColor ColorSelected() const { return FColors.ColorSelected; }
  void SetColorSelected(TColor value) { FColors.ColorSelected = value; }
  TColor ColorSelectedTo() const { return FColors.ColorSelectedTo; }
  void SetColorSelectedTo(TColor value) { FColors.ColorSelectedTo = value; }
  TColor ColorMirrorSelected() const { return FColors.ColorMirrorSelected; }
  void SetColorMirrorSelected(TColor value) { FColors.ColorMirrorSelected = value; }
  TColor ColorMirrorSelectedTo() const { return FColors.ColorMirrorSelectedTo; }
  void SetColorMirrorSelectedTo(TColor value) { FColors.ColorMirrorSelectedTo = value; }
  TColor ColorSelectedText() const { return FColorSelectedText; }
  void SetColorSelectedText(TColor value) { FColorSelectedText = value; }
  TColor ColorHotText() const { return FColorHotText; }
  void SetColorHotText(TColor value) { FColorHotText = value; }
  // Not clNone: hot (selected) items get a plain gradient with this border.
  TColor BorderColorHot() const { return FBorderColorHot; }
  void SetBorderColorHot(TColor value) { FBorderColorHot = value; }
  TColor BorderColorSelected() const { return FBorderColorSelected; }
  void SetBorderColorSelected(TColor value) { FBorderColorSelected = value; }
  TFont* Font() const { return FFont.get(); }
  void SetFont(TFont* value) { FFont->Assign(value); }

  TNotifyEvent OnChange;

 private:
  TPersistent* FOwner;
  TItemPresetColors FColors{};
  TColor FColorSelectedText = clBlack;
  TColor FColorHotText = clBlack;
  TSelectionColorStyle FColorStyle = scCustom;
  std::unique_ptr<TFont> FFont;
  TColor FBorderColorHot = clNone;
  TColor FBorderColorSelected = clNone;
};
