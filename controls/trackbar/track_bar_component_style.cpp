// Style presets: every preset first takes the pictures away and restores the
// plain layout; all but tsCustom then load their colours.
#include "controls/trackbar/custom_track_bar.h"
#include "controls/trackbar/track_bar_style_presets.h"

namespace {

// The thumb and the buttons share their face colours' type; the mirror
// colours that are plain fields on either stay plain here.
template <class Element>
void ApplyFaces(Element* element, const TTrackBarFaceColors& faces) {
  element->SetColor(faces.Color);
  element->SetColorTo(faces.ColorTo);
  element->SetColorMirror(faces.ColorMirror);
  element->SetColorMirrorTo(faces.ColorMirrorTo);
  element->SetBorderColor(faces.BorderColor);
  element->SetGradient(trackbar::ggVertical);
  element->SetGradientMirror(trackbar::ggVertical);
}

void ApplyHotDown(TTrackBarFaceStates* element, const TTrackBarHotDownColors& colors) {
  element->SetColorHot(colors.ColorHot);
  element->SetColorHotTo(colors.ColorHotTo);
  element->SetColorMirrorHot(colors.ColorMirrorHot);
  element->SetColorMirrorHotTo(colors.ColorMirrorHotTo);
  element->SetBorderColorHot(colors.BorderColorHot);
  element->SetColorDown(colors.ColorDown);
  element->SetColorDownTo(colors.ColorDownTo);
  element->SetColorMirrorDown(colors.ColorMirrorDown);
  element->SetColorMirrorDownTo(colors.ColorMirrorDownTo);
  element->SetBorderColorDown(colors.BorderColorDown);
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
