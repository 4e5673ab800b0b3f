/*
 * Stores, copies and publishes the mark's colour and switch; only SetColor notifies.
 */
#include "grid/options/show_modified.h"

#include "platform/graphics/color_names.h"
#include "platform/rtl/streaming/property_table.h"

void TShowModified::SetColor(TColor value) {
  FColor = value;
  if (OnChange) OnChange(this);
}

void TShowModified::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TShowModified*>(Source);
  // A null Source ends here too.
  if (!source) return;
  FColor = source->FColor;
  FEnabled = source->FEnabled;
}

const TPropertyTable& TShowModified::PublishedProperties() const {
  using P = TPropertyOf<TShowModified>;
  // Shared by all instances; both defaults repeat the initialisers in the header.
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {P::Boolean(u"Enabled", &TShowModified::Enabled, &TShowModified::SetEnabled, {.Default = false}),
       ColorProperty<TShowModified>(u"Color", &TShowModified::Color, &TShowModified::SetColor, {.Default = clYellow})});
  return table;
}
