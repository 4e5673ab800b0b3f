#pragma once
// `TTrackBarThumb`: the look and size of the track bar's thumb: face colours
// per state (normal, hot, down, disabled; upper face Color..ColorTo, lower
// face ColorMirror..ColorMirrorTo), border colours, gradients, shape, its
// extent across (Size) and along (Width) the track, and where its point sits.
#include <memory>

#include "controls/trackbar/track_bar_settings.h"
#include "controls/trackbar/track_bar_types.h"
#include "platform/graphics/colors.h"
#include "rendering/pictures/gdip_picture.h"

class TTrackBarThumb : public TTrackBarSettings {
 public:
  // TrackBar (may be nil) is the bar the thumb belongs to.
  explicit TTrackBarThumb(TCustomTrackBar* TrackBar);
  ~TTrackBarThumb() override;

  TColor Color() const { return FColor; }
  void SetColor(TColor value) { Store(FColor, value); }
  TColor ColorTo() const { return FColorTo; }
  void SetColorTo(TColor value) { Store(FColorTo, value); }
  TColor ColorMirror() const { return FColorMirror; }
  void SetColorMirror(TColor value) { Store(FColorMirror, value); }
  TColor ColorMirrorTo() const { return FColorMirrorTo; }
  void SetColorMirrorTo(TColor value) { Store(FColorMirrorTo, value); }
  TColor BorderColor() const { return FBorderColor; }
  void SetBorderColor(TColor value) { Store(FBorderColor, value); }
  TColor ColorHot() const { return FColorHot; }
  void SetColorHot(TColor value) { Store(FColorHot, value); }
  TColor ColorHotTo() const { return FColorHotTo; }
  void SetColorHotTo(TColor value) { Store(FColorHotTo, value); }
  // The hot and down mirror colours are plain fields: writing them announces nothing.
  TColor ColorMirrorHot() const { return FColorMirrorHot; }
  void SetColorMirrorHot(TColor value) { FColorMirrorHot = value; }
  TColor ColorMirrorHotTo() const { return FColorMirrorHotTo; }
  void SetColorMirrorHotTo(TColor value) { FColorMirrorHotTo = value; }
  TColor BorderColorHot() const { return FBorderColorHot; }
  void SetBorderColorHot(TColor value) { Store(FBorderColorHot, value); }
  TColor ColorDown() const { return FColorDown; }
  void SetColorDown(TColor value) { Store(FColorDown, value); }
  TColor ColorDownTo() const { return FColorDownTo; }
  void SetColorDownTo(TColor value) { Store(FColorDownTo, value); }
  TColor ColorMirrorDown() const { return FColorMirrorDown; }
  void SetColorMirrorDown(TColor value) { FColorMirrorDown = value; }
  TColor ColorMirrorDownTo() const { return FColorMirrorDownTo; }
  void SetColorMirrorDownTo(TColor value) { FColorMirrorDownTo = value; }
  TColor BorderColorDown() const { return FBorderColorDown; }
  void SetBorderColorDown(TColor value) { Store(FBorderColorDown, value); }
  TColor ColorDisabled() const { return FColorDisabled; }
  void SetColorDisabled(TColor value) { Store(FColorDisabled, value); }
  TColor ColorDisabledTo() const { return FColorDisabledTo; }
  void SetColorDisabledTo(TColor value) { Store(FColorDisabledTo, value); }
  TColor ColorMirrorDisabled() const { return FColorMirrorDisabled; }
  void SetColorMirrorDisabled(TColor value) { Store(FColorMirrorDisabled, value); }
  TColor ColorMirrorDisabledTo() const { return FColorMirrorDisabledTo; }
  void SetColorMirrorDisabledTo(TColor value) { Store(FColorMirrorDisabledTo, value); }
  TColor BorderColorDisabled() const { return FBorderColorDisabled; }
  void SetBorderColorDisabled(TColor value) { Store(FBorderColorDisabled, value); }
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

  // From another thumb: every colour, the step count, both gradients, the
  // four pictures, then
  // Width, Shape, the style, Size and ThumbPointer through their setters
  // (ShowAtMinMax stays). Any other source changes nothing.
  void Assign(TPersistent* source) override;

 private:
  void SetStyle(trackbar::TThumbStyle value) { Store(FStyle, value); }

  TCustomTrackBar* FDazTrackBar;
  std::unique_ptr<TGDIPPicture> FPicture, FPictureHot, FPictureDown, FPictureDisabled;
  TColor FColor = 0xEEDBC8, FColorTo = 0xF6DDC9, FColorMirror = 0xEDD4C0, FColorMirrorTo = 0xF7E1D0;
  TColor FBorderColor = 0x9D6F40;
  TColor FColorHot = 0xEBFDFF, FColorHotTo = 0xACECFF, FColorMirrorHot = 0x59DAFF, FColorMirrorHotTo = 0xA4E9FF;
  TColor FBorderColorHot = 0x99CEDB;
  TColor FColorDown = 0x76AFF1, FColorDownTo = 0x4190F3, FColorMirrorDown = 0x0E72F1, FColorMirrorDownTo = 0x4C9FFD;
  TColor FBorderColorDown = 0x45667B;
  TColor FColorDisabled = 0, FColorDisabledTo = 0, FColorMirrorDisabled = 0, FColorMirrorDisabledTo = 0;
  TColor FBorderColorDisabled = 0;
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
