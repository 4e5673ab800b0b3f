#pragma once
// The published properties that edit controls share, for the tables of the
// edit classes that publish them.
#include "platform/rtl/streaming/property_table.h"

namespace edit_properties {
TPropInfo AutoSelect();
TPropInfo BorderStyle();
TPropInfo MaxLength();
TPropInfo ReadOnly();
}  // namespace edit_properties
