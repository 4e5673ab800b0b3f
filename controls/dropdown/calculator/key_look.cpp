/*
 * Keeps the colours and font that a pad's keys share and tells the owner of changes through
 * OnChange. Setters that go through Store report only a value that really differs.
 */
#include "controls/dropdown/calculator/key_look.h"

TButtonAppearance::TButtonAppearance() : FFont(std::make_unique<TFont>()) {
  FFont->SetSize(10);
  FFont->SetStyle(TFontStyles{fsBold});
}

TButtonAppearance::~TButtonAppearance() = default;

void TButtonAppearance::Store(TColor& field, TColor value) {
  if (field == value) return;
  field = value;
  Changed();
}

void TButtonAppearance::Changed() {
  if (OnChange) OnChange(this);
}

void TButtonAppearance::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TButtonAppearance*>(source);
  if (!other) {
    TPersistent::Assign(source);
    return;
  }
  // Copies the fields directly, so OnChange is raised once, after the font and all colours are in
  // place, and even when nothing differed.
  FColor = other->FColor, FColorTo = other->FColorTo;
  FColorHot = other->FColorHot, FColorHotTo = other->FColorHotTo;
  FColorDown = other->FColorDown, FColorDownTo = other->FColorDownTo;
  FBorderColor = other->FBorderColor, FBorderColorHot = other->FBorderColorHot;
  FBorderColorDown = other->FBorderColorDown;
  FGlowColorHot = other->FGlowColorHot, FGlowColorDown = other->FGlowColorDown;
  FShineColor = other->FShineColor;
  FFont->Assign(other->FFont.get());
  FTextColor = other->FTextColor;
  FSpecialTextColor = other->FSpecialTextColor;
  Changed();
}
