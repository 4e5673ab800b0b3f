/*
 * Keeps a label's font wired to its change notice and copies one label's settings into another.
 */
#include "controls/trackbar/track_bar_label.h"

TTrackBarLabel::TTrackBarLabel() : FFont(std::make_unique<TFont>()) {
  FFont->SetName(u"Tahoma");
  // Hooked up after SetName, so naming the initial font announces nothing.
  FFont->OnChange = [this](TObject*) { Changed(); };
}

TTrackBarLabel::~TTrackBarLabel() = default;

void TTrackBarLabel::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TTrackBarLabel*>(source);
  if (!other) {
    TTrackBarSettings::Assign(source);
    return;
  }
  FVisible = other->FVisible;
  FFormat = other->FFormat;
  FFont->Assign(other->FFont.get());
  SetPosition(other->FPosition);
}
