#pragma once
// `TTrackBarSlider`: the groove the thumb travels along: its colours (the
// part from the start to the thumb may be "completed" in colours of its own),
// border, thickness (Size), distance from the inner edge (Offset) and
// visibility.
#include <memory>

#include "controls/trackbar/track_bar_settings.h"
#include "controls/trackbar/track_bar_types.h"
#include "platform/graphics/colors.h"
#include "rendering/pictures/gdip_picture.h"

class TTrackBarSlider : public TTrackBarSettings {
 public:
  // TrackBar (may be nil) is the bar the groove belongs to.
  explicit TTrackBarSlider(TCustomTrackBar* TrackBar);
  ~TTrackBarSlider() override;
  const TPropertyTable& PublishedProperties() const override;

  TColor Color() const { return FColor; }
  void SetColor(TColor value) { Store(FColor, value); }
  TColor ColorTo() const { return FColorTo; }
  void SetColorTo(TColor value) { Store(FColorTo, value); }
  TColor ColorDisabled() const { return FColorDisabled; }
  void SetColorDisabled(TColor value) { Store(FColorDisabled, value); }
  TColor ColorDisabledTo() const { return FColorDisabledTo; }
  void SetColorDisabledTo(TColor value) { Store(FColorDisabledTo, value); }
  TColor ColorCompleted() const { return FColorCompleted; }
  void SetColorCompleted(TColor value) { Store(FColorCompleted, value); }
  TColor ColorCompletedTo() const { return FColorCompletedTo; }
  void SetColorCompletedTo(TColor value) { Store(FColorCompletedTo, value); }
  TColor ColorCompletedDisabled() const { return FColorCompletedDisabled; }
  void SetColorCompletedDisabled(TColor value) { Store(FColorCompletedDisabled, value); }
  TColor ColorCompletedDisabledTo() const { return FColorCompletedDisabledTo; }
  void SetColorCompletedDisabledTo(TColor value) { Store(FColorCompletedDisabledTo, value); }
  TColor BorderColor() const { return FBorderColor; }
  void SetBorderColor(TColor value) { Store(FBorderColor, value); }
  TColor BorderColorDisabled() const { return FBorderColorDisabled; }
  void SetBorderColorDisabled(TColor value) { Store(FBorderColorDisabled, value); }
  bool Border3D() const { return FBorder3D; }
  void SetBorder3D(bool value) { Store(FBorder3D, value); }
  bool Rounded() const { return FRounded; }
  void SetRounded(bool value) { Store(FRounded, value); }
  trackbar::TGradientDirection Direction() const { return FDirection; }
  void SetDirection(trackbar::TGradientDirection value) { Store(FDirection, value); }
  // Pictures drawn instead of the colours; Picture gives the groove its thickness.
  TGDIPPicture* Picture() const { return FPicture.get(); }
  void SetPicture(TGDIPPicture* value) { FPicture->Assign(value); }
  TGDIPPicture* PictureDisabled() const { return FPictureDisabled.get(); }
  void SetPictureDisabled(TGDIPPicture* value) { FPictureDisabled->Assign(value); }
  TGDIPPicture* PictureCompleted() const { return FPictureCompleted.get(); }
  void SetPictureCompleted(TGDIPPicture* value) { FPictureCompleted->Assign(value); }
  TGDIPPicture* PictureCompletedDisabled() const { return FPictureCompletedDisabled.get(); }
  void SetPictureCompletedDisabled(TGDIPPicture* value) { FPictureCompletedDisabled->Assign(value); }
  bool PictureStretched() const { return FPictureStretched; }
  void SetPictureStretched(bool value) { Store(FPictureStretched, value); }
  // Thickness of the groove.
  int32_t Size() const { return FSize; }
  void SetSize(int32_t value) { Store(FSize, value); }
  // Distance from the inner edge to the track.
  int32_t Offset() const { return FOffset; }
  void SetOffset(int32_t value) { Store(FOffset, value); }
  bool Visible() const { return FVisible; }
  void SetVisible(bool value) { Store(FVisible, value); }
  // Bands of the groove's gradient.
  int32_t GradientSteps() const { return FSteps; }

  // After any picture changed: with a Picture the groove is as thick as the
  // picture (its height when horizontal, its width when upright) and has no
  // border; then the change is announced.
  void PictureChanged(TObject* Sender);
  // With a Picture the groove is as thick as the picture for the bar's
  // present orientation (false: there is no picture to take it from).
  bool TakeSizeFromPicture();
  // The part of the groove from its start to the thumb has colours or a
  // picture of its own in the enabled (or the disabled) look.
  bool HasCompletedPart(bool enabled = true) const {
    return enabled ? FColorCompleted != clNone || !FPictureCompleted->Empty()
                   : FColorCompletedDisabled != clNone || !FPictureCompletedDisabled->Empty();
  }

  // From another slider: the colours, Size, Rounded and PictureStretched as
  // they are, Border3D and Visible through their setters, the four pictures,
  // then Offset through its setter (Direction stays). Other sources go to the
  // inherited Assign.
  void Assign(TPersistent* source) override;

 private:
  TCustomTrackBar* FDazTrackBar;
  std::unique_ptr<TGDIPPicture> FPicture, FPictureDisabled, FPictureCompleted, FPictureCompletedDisabled;
  TColor FColor = 0xFFFFFF, FColorTo = 0, FColorDisabled = 0, FColorDisabledTo = 0;
  TColor FColorCompleted = clNone, FColorCompletedTo = clNone;
  TColor FColorCompletedDisabled = clNone, FColorCompletedDisabledTo = clNone;
  TColor FBorderColor = 0xC29674, FBorderColorDisabled = 0;
  bool FBorder3D = true;
  bool FRounded = false;
  trackbar::TGradientDirection FDirection = trackbar::gdHorizontal;
  bool FPictureStretched = false;
  int32_t FSize = 2;
  int32_t FOffset = 10;
  bool FVisible = true;
  int32_t FSteps = 20;
};
