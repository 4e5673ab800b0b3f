#pragma once
// The version text the components publish: the four bytes of a version
// number, high byte first, joined by "." (0x01020000 reads "1.2.0.0").
#include <cstdint>

#include "platform/rtl/strings.h"

String VersionText(uint32_t versionNumber);
