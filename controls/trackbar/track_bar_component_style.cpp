// Style presets: every preset first takes the pictures away and restores the
// plain layout; all but tsCustom then load their colours.
#include "controls/trackbar/custom_track_bar.h"
#include "controls/trackbar/track_bar_style_presets.h"

namespace {

// The thumb and the buttons have setters of the same names; the mirror
// colours that are plain fields on either stay plain here.
template <class Part>
void ApplyFaces(Part* part, const TTrackBarFaceColors& faces) {
  part->SetColor(faces.Color);
  part->SetColorTo(faces.ColorTo);
  part->SetColorMirror(faces.ColorMirror);
  part->SetColorMirrorTo(faces.ColorMirrorTo);
  part->SetBorderColor(faces.BorderColor);
  part->SetGradient(trackbar::ggVertical);
  part->SetGradientMirror(trackbar::ggVertical);
}

template <class Part>
void ApplyHotDown(Part* part, const TTrackBarHotDownColors& colors) {
  part->SetColorHot(colors.ColorHot);
  part->SetColorHotTo(colors.ColorHotTo);
  part->SetColorMirrorHot(colors.ColorMirrorHot);
  part->SetColorMirrorHotTo(colors.ColorMirrorHotTo);
  part->SetBorderColorHot(colors.BorderColorHot);
  part->SetColorDown(colors.ColorDown);
  part->SetColorDownTo(colors.ColorDownTo);
  part->SetColorMirrorDown(colors.ColorMirrorDown);
  part->SetColorMirrorDownTo(colors.ColorMirrorDownTo);
  part->SetBorderColorDown(colors.BorderColorDown);
}

}  // namespace

void TCustomTrackBar::SetComponentStyle(TZUVStyle AStyle) {
  FSlider->SetOffset(10);
  for (TGDIPPicture* picture :
       {FSlider->Picture(), FSlider->PictureCompleted(), FSlider->PictureDisabled(),
        FSlider->PictureCompletedDisabled(), FTickMark->Picture(), FTickMark->PictureDisabled(), FThumb->Picture(),
        FThumb->PictureDown(), FThumb->PictureHot(), FThumb->PictureDisabled()})
    picture->Assign(nullptr);
  FSlider->SetPictureStretched(false);
  FTickMark->SetPosition(trackbar::tmBottomRight);
  // The thumb keeps the size its picture gave it.
  FThumb->SetShape(trackbar::tsPointer);
  FButtons->SetSpacing(2);

  if (const TTrackBarPreset* preset = TrackBarPresetFor(AStyle)) {
    ApplyFaces(FThumb.get(), preset->Thumb);
    ApplyFaces(FButtons.get(), preset->Buttons);
    ApplyHotDown(FThumb.get(), preset->HotDown);
    ApplyHotDown(FButtons.get(), preset->HotDown);
    FSlider->SetBorderColor(preset->SliderBorderColor);
    FTickMark->SetColor(FSlider->BorderColor());
  }
  Invalidate();
}
