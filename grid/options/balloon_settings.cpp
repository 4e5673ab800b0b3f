/*
 * Stores the balloon tooltip's settings and reports only the switching of Enable, through
 * OnEnableChange; the other setters just store. Copying from another object is silent, so whoever
 * assigns must bring the tooltip into line.
 */
#include "grid/options/balloon_settings.h"

#include "platform/graphics/color_names.h"
#include "platform/rtl/streaming/property_table.h"

void TBalloonSettings::SetEnable(bool value) {
  FEnable = value;
  // Called after the store, so that the handler reads the new value from Enable().
  if (OnEnableChange) OnEnableChange(this);
}

void TBalloonSettings::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TBalloonSettings*>(Source);
  if (!source) return;
  // The fields are copied one by one; ToolTipCreated and the handler stay as they are, since they
  // belong to this object and not to its look.
  FTextColor = source->FTextColor;
  FBackgroundColor = source->FBackgroundColor;
  FInitialDelay = source->FInitialDelay;
  FAutoHideDelay = source->FAutoHideDelay;
  FReshowDelay = source->FReshowDelay;
  FEnable = source->FEnable;
}

const TPropertyTable& TBalloonSettings::PublishedProperties() const {
  using P = TPropertyOf<TBalloonSettings>;
  using B = TBalloonSettings;
  // The defaults match the initialisers in the class: clNone and -1 stand for a value left to the
  // tooltip or the system.
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {ColorProperty<B>(u"BackgroundColor", &B::BackgroundColor, &B::SetBackgroundColor, {.Default = clNone}),
       ColorProperty<B>(u"TextColor", &B::TextColor, &B::SetTextColor, {.Default = clNone}),
       P::Integer(u"ReshowDelay", &B::ReshowDelay, &B::SetReshowDelay, {.Default = -1}),
       P::Integer(u"InitialDelay", &B::InitialDelay, &B::SetInitialDelay, {.Default = -1}),
       P::Integer(u"AutoHideDelay", &B::AutoHideDelay, &B::SetAutoHideDelay, {.Default = -1}),
       P::Integer(u"Transparency", &B::Transparency, &B::SetTransparency, {.Default = 0}),
       P::Boolean(u"Enable", &B::Enable, &B::SetEnable, {.Default = false})});
  return table;
}
