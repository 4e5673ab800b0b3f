#pragma once
// Names for components a chart creates (series, tools, functions).
#include "platform/rtl/strings.h"

class TComponent;

// AStartName followed by the smallest number from 1 that no component of
// AOwner carries yet (ignoring case); without an owner AStartName + "1".
String UniqueComponentName(TComponent* AOwner, const String& AStartName);
