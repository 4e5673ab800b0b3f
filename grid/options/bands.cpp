/*
 * Keeps the band settings and tells the listener when a change can show. Switching Active always
 * reports a real change, while colours and lengths go through ChangeWhileActive, which stays
 * silent as long as the bands are off. The total length is derived from the two lengths and
 * refreshed wherever they are written.
 */
#include "grid/options/bands.h"

#include "platform/graphics/color_names.h"
#include "platform/rtl/streaming/property_table.h"

void TBands::SetActive(bool value) {
  if (FActive == value) return;
  FActive = value;
  if (OnChange) OnChange(this);
}

// Shared by the four setters below; being defined here, the template can be used in this source
// only.
template <typename T>
void TBands::ChangeWhileActive(T& field, T value) {
  if (field == value) return;
  field = value;
  // Refreshed before OnChange so that the handler sees lengths and total agree: a primary length
  // going from 1 to 3 beside a secondary of 1 gives 4. It is done while inactive too, so that the
  // total is right when Active is switched on.
  FTotalLength = FPrimaryLength + FSecondaryLength;
  if (FActive && OnChange) OnChange(this);
}

void TBands::SetPrimaryColor(TColor value) { ChangeWhileActive(FPrimaryColor, value); }
void TBands::SetSecondaryColor(TColor value) { ChangeWhileActive(FSecondaryColor, value); }
void TBands::SetPrimaryLength(int32_t value) { ChangeWhileActive(FPrimaryLength, value); }
void TBands::SetSecondaryLength(int32_t value) { ChangeWhileActive(FSecondaryLength, value); }

void TBands::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TBands*>(Source);
  if (!source) return;
  // Written to the field, as SetActive would fire OnChange before the colours and lengths had been
  // copied.
  FActive = source->FActive;
  FPrimaryColor = source->FPrimaryColor;
  FSecondaryColor = source->FSecondaryColor;
  FPrimaryLength = source->FPrimaryLength;
  FSecondaryLength = source->FSecondaryLength;
  FTotalLength = FPrimaryLength + FSecondaryLength;
  FPrint = source->FPrint;
}

const TPropertyTable& TBands::PublishedProperties() const {
  using P = TPropertyOf<TBands>;
  // TotalLength is left out because it follows from the two lengths, whose setters restore it.
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {P::Boolean(u"Active", &TBands::Active, &TBands::SetActive, {.Default = false}),
       P::Boolean(u"Print", &TBands::Print, &TBands::SetPrint, {.Default = false}),
       ColorProperty<TBands>(u"PrimaryColor", &TBands::PrimaryColor, &TBands::SetPrimaryColor, {.Default = clInfoBk}),
       P::Integer(u"PrimaryLength", &TBands::PrimaryLength, &TBands::SetPrimaryLength, {.Default = 1}),
       ColorProperty<TBands>(u"SecondaryColor", &TBands::SecondaryColor, &TBands::SetSecondaryColor,
                             {.Default = clWindow}),
       P::Integer(u"SecondaryLength", &TBands::SecondaryLength, &TBands::SetSecondaryLength, {.Default = 1})});
  return table;
}
