/*
 * Ties the groove's settings to its pictures. A change in any of the four comes back through
 * PictureChanged, where the main picture may set thickness and border before the change is
 * announced. Assign copies plain values first, then goes through setters and pictures.
 */
#include "controls/trackbar/track_bar_slider.h"

#include "controls/trackbar/custom_track_bar.h"

TTrackBarSlider::TTrackBarSlider(TCustomTrackBar* TrackBar) : FDazTrackBar(TrackBar) {
  for (auto* picture : {&FPicture, &FPictureDisabled, &FPictureCompleted, &FPictureCompletedDisabled}) {
    *picture = std::make_unique<TGDIPPicture>();
    (*picture)->OnChange = [this](TObject* sender) { PictureChanged(sender); };
  }
}

TTrackBarSlider::~TTrackBarSlider() = default;

void TTrackBarSlider::PictureChanged(TObject*) {
  // Runs for the other three pictures too, so while FPicture holds an image, a border colour set
  // by hand lasts only until the next picture change.
  if (TakeSizeFromPicture()) FBorderColor = clNone;
  Changed();
}

bool TTrackBarSlider::TakeSizeFromPicture() {
  if (FPicture->Empty() || !FPicture->GetImageSizes()) return false;
  // Without a bar the groove counts as horizontal: a 40 by 6 picture gives Size 6, but 40 on an
  // upright bar.
  const bool upright = FDazTrackBar && FDazTrackBar->Orientation() == trackbar::trVertical;
  FSize = upright ? FPicture->Width() : FPicture->Height();
  return true;
}

void TTrackBarSlider::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TTrackBarSlider*>(source);
  if (!other) {
    TTrackBarSettings::Assign(source);
    return;
  }
  // Written before the setters run, so a listener they call already sees the new colours and size.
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
  FPicture->Assign(other->FPicture.get());
  FPictureDisabled->Assign(other->FPictureDisabled.get());
  FPictureCompleted->Assign(other->FPictureCompleted.get());
  FPictureCompletedDisabled->Assign(other->FPictureCompletedDisabled.get());
  SetOffset(other->FOffset);
}
