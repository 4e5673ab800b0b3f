/*
 * Manages the thumb's pictures and the size that depends on them. While the main picture holds an
 * image it owns Size and Width, and the setters for both do nothing; each picture change measures
 * it again and then announces.
 */
#include "controls/trackbar/track_bar_thumb.h"

#include "controls/trackbar/custom_track_bar.h"

TTrackBarThumb::TTrackBarThumb(TCustomTrackBar* TrackBar)
    : TTrackBarFaceStates(0x9D6F40, TNormalMirror::Announced), FDazTrackBar(TrackBar) {
  for (auto* picture : {&FPicture, &FPictureHot, &FPictureDown, &FPictureDisabled}) {
    *picture = std::make_unique<TGDIPPicture>();
    (*picture)->OnChange = [this](TObject* sender) { PictureChanged(sender); };
  }
}

TTrackBarThumb::~TTrackBarThumb() = default;

void TTrackBarThumb::SetSize(int32_t value) {
  if (FPicture->Empty()) Store(FSize, value);
}

void TTrackBarThumb::SetWidth(int32_t value) {
  if (FPicture->Empty()) Store(FWidth, value);
}

void TTrackBarThumb::PictureChanged(TObject*) {
  TakeSizeFromPicture();
  Changed();
}

void TTrackBarThumb::TakeSizeFromPicture() {
  // Without a bar there is no orientation to go by, so the stored sizes stay.
  if (FPicture->Empty() || !FDazTrackBar || !FPicture->GetImageSizes()) return;
  const bool upright = FDazTrackBar->Orientation() == trackbar::trVertical;
  // A 12 by 20 picture gives Size 20 and Width 12 on a horizontal bar, and the reverse on an
  // upright one.
  FSize = upright ? FPicture->Width() : FPicture->Height();
  FWidth = upright ? FPicture->Height() : FPicture->Width();
}

void TTrackBarThumb::SetThumbPointer(trackbar::TThumbPointer value) {
  if (!FDazTrackBar || !FDazTrackBar->AllowThumbPointerChange(this, value)) return;
  Store(FThumbPointer, value);
}

void TTrackBarThumb::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TTrackBarThumb*>(source);
  if (!other) return;
  FNormal = other->FNormal;
  FHot = other->FHot;
  FDown = other->FDown;
  FDisabled = other->FDisabled;
  FSteps = other->FSteps;
  FGradient = other->FGradient, FGradientMirror = other->FGradientMirror;
  // The pictures must precede SetWidth and SetSize: those take the source's numbers only if the
  // copied Picture is empty, otherwise the picture's own measurements stand.
  FPicture->Assign(other->FPicture.get());
  FPictureHot->Assign(other->FPictureHot.get());
  FPictureDown->Assign(other->FPictureDown.get());
  FPictureDisabled->Assign(other->FPictureDisabled.get());
  SetWidth(other->FWidth);
  SetShape(other->FShape);
  SetStyle(other->FStyle);
  SetSize(other->FSize);
  // The bar may refuse this, and a thumb without a bar keeps its old pointer.
  SetThumbPointer(other->FThumbPointer);
}
