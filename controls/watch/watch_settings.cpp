/*
 * Copies one settings object into another and hands any other source to the base class.
 */
#include "controls/watch/watch_settings.h"

void TWatchSettings::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TWatchSettings*>(source);
  if (!other) {
    TPersistent::Assign(source);
    return;
  }
  FSecond = other->FSecond;
  FTimeOffset = other->FTimeOffset;
  SetAuto(other->FAuto);
}
