#include "controls/trackbar/track_bar_buttons.h"

#include "controls/trackbar/custom_track_bar.h"

TTrackBarButtons::TTrackBarButtons(TCustomTrackBar* TrackBar) : FDazTrackBar(TrackBar) {}

void TTrackBarButtons::SetSize(int32_t value) { Store(FSize, value); }

void TTrackBarButtons::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TTrackBarButtons*>(source);
  if (!other) {
    TTrackBarSettings::Assign(source);
    return;
  }
  SetColor(other->FColor);
  SetColorTo(other->FColorTo);
  FColorMirror = other->FColorMirror, FColorMirrorTo = other->FColorMirrorTo;
  SetBorderColor(other->FBorderColor);
  SetColorHot(other->FColorHot);
  SetColorHotTo(other->FColorHotTo);
  FColorMirrorHot = other->FColorMirrorHot, FColorMirrorHotTo = other->FColorMirrorHotTo;
  SetBorderColorHot(other->FBorderColorHot);
  SetColorDown(other->FColorDown);
  SetColorDownTo(other->FColorDownTo);
  FColorMirrorDown = other->FColorMirrorDown, FColorMirrorDownTo = other->FColorMirrorDownTo;
  SetBorderColorDown(other->FBorderColorDown);
  SetVisible(other->FVisible);
  SetSize(other->FSize);
  SetShape(other->FShape);
  FRepeatClick = other->FRepeatClick;
  FRepeatPause = other->FRepeatPause;
  SetRotateText(other->FRotateText);
  FInitRepeatPause = other->FInitRepeatPause;
  SetSpacing(other->FSpacing);
  FStep = other->FStep;
}
