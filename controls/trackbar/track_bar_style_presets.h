#pragma once
// The colours each style preset gives the track bar: the faces of the thumb
// and of the step buttons, their hot and pressed faces, and the groove's
// border, which the ticks take too.
#include "controls/trackbar/track_bar_face_states.h"
#include "rendering/styles/style_interfaces.h"

// The hot and the pressed faces; the thumb and the buttons get the same.
struct TTrackBarHotDownColors {
  TColor ColorHot, ColorHotTo, ColorMirrorHot, ColorMirrorHotTo, BorderColorHot;
  TColor ColorDown, ColorDownTo, ColorMirrorDown, ColorMirrorDownTo, BorderColorDown;
};

struct TTrackBarPreset {
  TTrackBarFaceColors Thumb;
  TTrackBarFaceColors Buttons;
  const TTrackBarHotDownColors& HotDown;
  TColor SliderBorderColor;
};

// The preset's colours; none for tsCustom, which changes no colour.
const TTrackBarPreset* TrackBarPresetFor(TZUVStyle style);
