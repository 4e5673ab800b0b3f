#pragma once
// The form writer leaves out every float property of 0. A float that starts
// at another value writes its 0 through this; the published property of the
// same name reads it back.
#include "platform/rtl/streaming/filer.h"

void DefineZeroFloat(TFiler& Filer, const String& Name, double Value);
