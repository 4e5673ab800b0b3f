/*
 * Counts up from 1 and asks the owner for each candidate name until one is not found.
 */
#include "chart/utils/component_names.h"

#include "platform/rtl/component.h"
#include "platform/rtl/number_format.h"

String UniqueComponentName(TComponent* AOwner, const String& AStartName) {
  int32_t n = 1;
  if (AOwner)
    while (AOwner->FindComponent(AStartName + IntToStr(n))) ++n;
  return AStartName + IntToStr(n);
}
