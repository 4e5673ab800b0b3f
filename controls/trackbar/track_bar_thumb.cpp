#include "controls/trackbar/track_bar_thumb.h"

#include "controls/trackbar/custom_track_bar.h"

TTrackBarThumb::TTrackBarThumb(TCustomTrackBar* TrackBar) : FDazTrackBar(TrackBar) {}

void TTrackBarThumb::SetSize(int32_t value) { Store(FSize, value); }

void TTrackBarThumb::SetWidth(int32_t value) { Store(FWidth, value); }

void TTrackBarThumb::SetThumbPointer(trackbar::TThumbPointer value) {
  if (!FDazTrackBar || !FDazTrackBar->AllowThumbPointerChange(this, value)) return;
  Store(FThumbPointer, value);
}

void TTrackBarThumb::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TTrackBarThumb*>(source);
  if (!other) return;
  FColor = other->FColor, FColorTo = other->FColorTo, FColorMirror = other->FColorMirror;
  FColorMirrorTo = other->FColorMirrorTo, FBorderColor = other->FBorderColor;
  FColorHot = other->FColorHot, FColorHotTo = other->FColorHotTo, FColorMirrorHot = other->FColorMirrorHot;
  FColorMirrorHotTo = other->FColorMirrorHotTo, FBorderColorHot = other->FBorderColorHot;
  FColorDown = other->FColorDown, FColorDownTo = other->FColorDownTo, FColorMirrorDown = other->FColorMirrorDown;
  FColorMirrorDownTo = other->FColorMirrorDownTo, FBorderColorDown = other->FBorderColorDown;
  FColorDisabled = other->FColorDisabled, FColorDisabledTo = other->FColorDisabledTo;
  FColorMirrorDisabled = other->FColorMirrorDisabled, FColorMirrorDisabledTo = other->FColorMirrorDisabledTo;
  FBorderColorDisabled = other->FBorderColorDisabled;
  FSteps = other->FSteps;
  FGradient = other->FGradient, FGradientMirror = other->FGradientMirror;
  SetWidth(other->FWidth);
  SetShape(other->FShape);
  SetStyle(other->FStyle);
  SetSize(other->FSize);
  SetThumbPointer(other->FThumbPointer);
}
