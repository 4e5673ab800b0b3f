#pragma once
// The text of a track label: the user's format with every "%d" replaced by
// the value in decimal. Everything else, other "%" sequences included, stays
// as written, so no format text can make the program read or write memory it
// does not own.
#include "platform/rtl/strings.h"

String FormatTrackLabel(const String& format, int32_t value);
