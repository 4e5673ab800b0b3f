#include "controls/trackbar/track_bar_slider.h"

#include "controls/trackbar/custom_track_bar.h"

TTrackBarSlider::TTrackBarSlider(TCustomTrackBar* TrackBar) : FDazTrackBar(TrackBar) {}

void TTrackBarSlider::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TTrackBarSlider*>(source);
  if (!other) {
    TTrackBarSettings::Assign(source);
    return;
  }
  FColor = other->FColor, FColorTo = other->FColorTo;
  FColorDisabled = other->FColorDisabled, FColorDisabledTo = other->FColorDisabledTo;
  FColorCompleted = other->FColorCompleted, FColorCompletedTo = other->FColorCompletedTo;
  FColorCompletedDisabled = other->FColorCompletedDisabled;
  FColorCompletedDisabledTo = other->FColorCompletedDisabledTo;
  FBorderColor = other->FBorderColor, FBorderColorDisabled = other->FBorderColorDisabled;
  FSize = other->FSize;
  FRounded = other->FRounded;
  FPictureStretched = other->FPictureStretched;
  SetBorder3D(other->FBorder3D);
  SetVisible(other->FVisible);
  SetOffset(other->FOffset);
}
