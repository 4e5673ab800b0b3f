/*
 * Copies and publishes the single switch of the focus frame; Assign leaves the owner alone, so a
 * copy stays with the owner given at construction.
 */
#include "grid/options/focus_helper.h"

#include "platform/rtl/streaming/property_table.h"

void TFocusHelper::Assign(TPersistent* Source) {
  if (auto* source = dynamic_cast<TFocusHelper*>(Source)) FEnabled = source->FEnabled;
}

const TPropertyTable& TFocusHelper::PublishedProperties() const {
  using P = TPropertyOf<TFocusHelper>;
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {P::Boolean(u"Enabled", &TFocusHelper::Enabled, &TFocusHelper::SetEnabled, {.Default = false})});
  return table;
}
