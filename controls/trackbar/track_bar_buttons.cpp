/*
 * Keeps the settings of the two step buttons and ties their size to their pictures. A change to
 * the normal min or max picture runs through PictureChanged, which first takes over the size and
 * then announces the change; without either picture the size is set freely. Assign copies through
 * the setters where a change has to be announced and writes the plain fields directly.
 */
#include "controls/trackbar/track_bar_buttons.h"

#include "controls/trackbar/custom_track_bar.h"

TTrackBarButtons::TTrackBarButtons(TCustomTrackBar* TrackBar)
    : TTrackBarFaceStates(0x8D572F, TNormalMirror::Plain),
      FDazTrackBar(TrackBar),
      FMinPicture(std::make_unique<TGDIPPicture>()),
      FMinPictureHot(std::make_unique<TGDIPPicture>()),
      FMinPictureDown(std::make_unique<TGDIPPicture>()),
      FMaxPicture(std::make_unique<TGDIPPicture>()),
      FMaxPictureHot(std::make_unique<TGDIPPicture>()),
      FMaxPictureDown(std::make_unique<TGDIPPicture>()) {
  // The pictures belong to this object, so the captured pointer is valid as long as they are.
  FMinPicture->OnChange = [this](TObject* sender) { PictureChanged(sender); };
  FMaxPicture->OnChange = [this](TObject* sender) { PictureChanged(sender); };
}

TTrackBarButtons::~TTrackBarButtons() = default;

void TTrackBarButtons::SetSize(int32_t value) {
  if (FMinPicture->Empty() && FMaxPicture->Empty()) Store(FSize, value);
}

void TTrackBarButtons::PictureChanged(TObject*) {
  // The size comes first, so whoever hears of the change already finds the new one.
  TakeSizeFromPicture();
  Changed();
}

void TTrackBarButtons::TakeSizeFromPicture() {
  TGDIPPicture* sizing = !FMinPicture->Empty() ? FMinPicture.get() : FMaxPicture.get();
  // FSize is written directly because SetSize refuses while a picture is present. A 24 by 16
  // picture gives 24 on a horizontal bar and 16 on an upright one.
  if (!sizing->Empty() && FDazTrackBar && sizing->GetImageSizes())
    FSize = FDazTrackBar->Orientation() == trackbar::trVertical ? sizing->Height() : sizing->Width();
}

void TTrackBarButtons::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TTrackBarButtons*>(source);
  if (!other) {
    TTrackBarSettings::Assign(source);
    return;
  }
  SetColor(other->Color());
  SetColorTo(other->ColorTo());
  FNormal.ColorMirror = other->FNormal.ColorMirror, FNormal.ColorMirrorTo = other->FNormal.ColorMirrorTo;
  SetBorderColor(other->BorderColor());
  SetColorHot(other->ColorHot());
  SetColorHotTo(other->ColorHotTo());
  FHot.ColorMirror = other->FHot.ColorMirror, FHot.ColorMirrorTo = other->FHot.ColorMirrorTo;
  SetBorderColorHot(other->BorderColorHot());
  SetColorDown(other->ColorDown());
  SetColorDownTo(other->ColorDownTo());
  FDown.ColorMirror = other->FDown.ColorMirror, FDown.ColorMirrorTo = other->FDown.ColorMirrorTo;
  SetBorderColorDown(other->BorderColorDown());
  FMinPicture->Assign(other->FMinPicture.get());
  FMinPictureHot->Assign(other->FMinPictureHot.get());
  FMinPictureDown->Assign(other->FMinPictureDown.get());
  FMaxPicture->Assign(other->FMaxPicture.get());
  FMaxPictureHot->Assign(other->FMaxPictureHot.get());
  FMaxPictureDown->Assign(other->FMaxPictureDown.get());
  SetVisible(other->FVisible);
  // Has to follow the pictures: it takes effect only if both normal pictures are now empty,
  // otherwise the picture's size for this bar's orientation stands.
  SetSize(other->FSize);
  SetShape(other->FShape);
  FRepeatClick = other->FRepeatClick;
  FRepeatPause = other->FRepeatPause;
  SetRotateText(other->FRotateText);
  FInitRepeatPause = other->FInitRepeatPause;
  SetSpacing(other->FSpacing);
  FStep = other->FStep;
}
