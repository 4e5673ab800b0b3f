#pragma once
// `TTrackBarTick`: the tick marks beside the groove: colour, style, which
// side(s), length (Size), gap to the groove (Spacing), tick texts and their
// font, and tick images.
#include <memory>

#include "controls/trackbar/track_bar_settings.h"
#include "controls/trackbar/track_bar_types.h"
#include "platform/graphics/colors.h"
#include "platform/graphics/font.h"
#include "rendering/pictures/gdip_picture.h"

class TTrackBarTick : public TTrackBarSettings {
 public:
  TTrackBarTick();
  ~TTrackBarTick() override;
  const TPropertyTable& PublishedProperties() const override;

  TColor Color() const { return FColor; }
  void SetColor(TColor value) { Store(FColor, value); }
  TColor ColorDisabled() const { return FColorDisabled; }
  void SetColorDisabled(TColor value) { Store(FColorDisabled, value); }
  trackbar::TTickStyle Style() const { return FStyle; }
  void SetStyle(trackbar::TTickStyle value) { Store(FStyle, value); }
  trackbar::TTickMark Position() const { return FPosition; }
  void SetPosition(trackbar::TTickMark value) { Store(FPosition, value); }
  // Length of a tick.
  int32_t Size() const { return FSize; }
  void SetSize(int32_t value) { Store(FSize, value); }
  int32_t Spacing() const { return FSpacing; }
  void SetSpacing(int32_t value) { Store(FSpacing, value); }
  bool ShowText() const { return FShowText; }
  void SetShowText(bool value) { Store(FShowText, value); }
  TFont* Font() const { return FFont.get(); }
  // Copies value into the owned font, which announces the change.
  void SetFont(TFont* value) { FFont->Assign(value); }
  bool RotateFontVert() const { return FRotateFontVert; }
  void SetRotateFontVert(bool value) { Store(FRotateFontVert, value); }
  bool Line3D() const { return FLine3D; }
  void SetLine3D(bool value) { Store(FLine3D, value); }
  TGDIPPicture* Picture() const { return FPicture.get(); }
  void SetPicture(TGDIPPicture* value) { FPicture->Assign(value); }
  TGDIPPicture* PictureDisabled() const { return FPictureDisabled.get(); }
  void SetPictureDisabled(TGDIPPicture* value) { FPictureDisabled->Assign(value); }
  bool ShowImageAtThumbOnly() const { return FShowImageAtThumbOnly; }
  void SetShowImageAtThumbOnly(bool value) { Store(FShowImageAtThumbOnly, value); }
  int32_t ShowImageAtSteps() const { return FShowImageAtSteps; }
  void SetShowImageAtSteps(int32_t value) { Store(FShowImageAtSteps, value); }

  // From another tick mark: Color, ColorDisabled, Size, Position, Style, both
  // pictures, the font, ShowText, Line3D and Spacing through their setters,
  // ShowImageAtThumbOnly and ShowImageAtSteps as they are (RotateFontVert
  // stays). Other sources go to the inherited Assign.
  void Assign(TPersistent* source) override;

 private:
  TColor FColor = 0, FColorDisabled = 0;
  trackbar::TTickStyle FStyle = trackbar::tsAuto;
  trackbar::TTickMark FPosition = trackbar::tmBottomRight;
  int32_t FSize = 4;
  int32_t FSpacing = 8;
  bool FShowText = false;
  std::unique_ptr<TFont> FFont;
  bool FRotateFontVert = true;
  std::unique_ptr<TGDIPPicture> FPicture, FPictureDisabled;
  bool FLine3D = false;
  bool FShowImageAtThumbOnly = false;
  int32_t FShowImageAtSteps = 1;
};
