#pragma once
// `TTrackBarThumb`: the look and size of the track bar's thumb: face colours
// per state (normal, hot and down as the step buttons have them, and
// disabled; upper face Color..ColorTo, lower
// face ColorMirror..ColorMirrorTo), border colours, gradients, shape, its
// extent across (Size) and along (Width) the track, and where its point sits.
#include <memory>

#include "controls/trackbar/track_bar_face_states.h"
#include "controls/trackbar/track_bar_types.h"
#include "platform/graphics/colors.h"
#include "rendering/pictures/gdip_picture.h"

class TTrackBarThumb : public TTrackBarFaceStates {
 public:
  // TrackBar (may be nil) is the bar the thumb belongs to.
  explicit TTrackBarThumb(TCustomTrackBar* TrackBar);
  ~TTrackBarThumb() override;
  const TPropertyTable& PublishedProperties() const override;

  TColor ColorDisabled() const { return FDisabled.Color; }
  void SetColorDisabled(TColor value) { Store(FDisabled.Color, value); }
  TColor ColorDisabledTo() const { return FDisabled.ColorTo; }
  void SetColorDisabledTo(TColor value) { Store(FDisabled.ColorTo, value); }
  TColor ColorMirrorDisabled() const { return FDisabled.ColorMirror; }
  void SetColorMirrorDisabled(TColor value) { Store(FDisabled.ColorMirror, value); }
  TColor ColorMirrorDisabledTo() const { return FDisabled.ColorMirrorTo; }
  void SetColorMirrorDisabledTo(TColor value) { Store(FDisabled.ColorMirrorTo, value); }
  TColor BorderColorDisabled() const { return FDisabled.BorderColor; }
  void SetBorderColorDisabled(TColor value) { Store(FDisabled.BorderColor, value); }
  trackbar::TGDIPGradient Gradient() const { return FGradient; }
  void SetGradient(trackbar::TGDIPGradient value) { Store(FGradient, value); }
  trackbar::TGDIPGradient GradientMirror() const { return FGradientMirror; }
  void SetGradientMirror(trackbar::TGDIPGradient value) { Store(FGradientMirror, value); }
  trackbar::TThumbShape Shape() const { return FShape; }
  void SetShape(trackbar::TThumbShape value) { Store(FShape, value); }
  // A picture drawn instead of the shape (per state); Picture gives the
  // thumb its size.
  TGDIPPicture* Picture() const { return FPicture.get(); }
  void SetPicture(TGDIPPicture* value) { FPicture->Assign(value); }
  TGDIPPicture* PictureHot() const { return FPictureHot.get(); }
  void SetPictureHot(TGDIPPicture* value) { FPictureHot->Assign(value); }
  TGDIPPicture* PictureDown() const { return FPictureDown.get(); }
  void SetPictureDown(TGDIPPicture* value) { FPictureDown->Assign(value); }
  TGDIPPicture* PictureDisabled() const { return FPictureDisabled.get(); }
  void SetPictureDisabled(TGDIPPicture* value) { FPictureDisabled->Assign(value); }
  // Extent across the track; fixed by Picture while it holds one.
  int32_t Size() const { return FSize; }
  void SetSize(int32_t value);
  // Extent along the track; fixed by Picture while it holds one.
  int32_t Width() const { return FWidth; }
  void SetWidth(int32_t value);
  trackbar::TThumbPointer ThumbPointer() const { return FThumbPointer; }
  // Written only on a thumb of a track bar that allows the change.
  void SetThumbPointer(trackbar::TThumbPointer value);
  bool ShowAtMinMax() const { return FShowAtMinMax; }
  void SetShowAtMinMax(bool value) { Store(FShowAtMinMax, value); }
  // Bands of the thumb's banded fills.
  int32_t GradientSteps() const { return FSteps; }
  trackbar::TThumbStyle Style() const { return FStyle; }

  // After any picture changed: a thumb of a track bar takes its size from
  // Picture (along the track its width when horizontal, its height when
  // upright); then the change is announced.
  void PictureChanged(TObject* Sender);
  // A thumb of a track bar with a Picture takes its sizes from it for the
  // bar's present orientation.
  void TakeSizeFromPicture();

  // From another thumb: every colour, the step count, both gradients, the
  // four pictures, then
  // Width, Shape, the style, Size and ThumbPointer through their setters
  // (ShowAtMinMax stays). Any other source changes nothing.
  void Assign(TPersistent* source) override;

 private:
  void SetStyle(trackbar::TThumbStyle value) { Store(FStyle, value); }

  TCustomTrackBar* FDazTrackBar;
  std::unique_ptr<TGDIPPicture> FPicture, FPictureHot, FPictureDown, FPictureDisabled;
  TTrackBarFaceColors FDisabled{0, 0, 0, 0, 0};
  trackbar::TGDIPGradient FGradient = trackbar::ggVertical;
  trackbar::TGDIPGradient FGradientMirror = trackbar::ggRadial;
  trackbar::TThumbShape FShape = trackbar::tsPointer;
  int32_t FSize = 15;
  int32_t FWidth = 10;
  trackbar::TThumbPointer FThumbPointer = trackbar::tpCenter;
  bool FShowAtMinMax = true;
  int32_t FSteps = 64;
  trackbar::TThumbStyle FStyle = trackbar::tstOffice2007;
};
