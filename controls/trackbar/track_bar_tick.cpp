/*
 * Makes a change inside the owned font or pictures count as a change of the tick settings, and
 * copies one tick object to another.
 */
#include "controls/trackbar/track_bar_tick.h"

TTrackBarTick::TTrackBarTick() : FFont(std::make_unique<TFont>()) {
  FFont->SetName(u"Tahoma");
  FFont->OnChange = [this](TObject*) { Changed(); };
  for (auto* picture : {&FPicture, &FPictureDisabled}) {
    *picture = std::make_unique<TGDIPPicture>();
    (*picture)->OnChange = [this](TObject*) { Changed(); };
  }
}

TTrackBarTick::~TTrackBarTick() = default;

void TTrackBarTick::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TTrackBarTick*>(source);
  if (!other) {
    TTrackBarSettings::Assign(source);
    return;
  }
  // Each setter that finds a difference announces it at once, so a listener may run several times
  // during one Assign and see later fields still holding their old values.
  SetColor(other->FColor);
  SetColorDisabled(other->FColorDisabled);
  SetSize(other->FSize);
  SetPosition(other->FPosition);
  SetStyle(other->FStyle);
  FPicture->Assign(other->FPicture.get());
  FPictureDisabled->Assign(other->FPictureDisabled.get());
  FFont->Assign(other->FFont.get());
  SetShowText(other->FShowText);
  SetLine3D(other->FLine3D);
  FShowImageAtThumbOnly = other->FShowImageAtThumbOnly;
  FShowImageAtSteps = other->FShowImageAtSteps;
  SetSpacing(other->FSpacing);
}
