#pragma once
// Names read from form data looked up as they stand: the names of
// properties, of enumeration and set values and of named integers, compared
// ignoring ASCII case without making strings of them.
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/rtl/streaming/ident_map.h"
#include "platform/rtl/streaming/property_table.h"

// Whether two names are the same, ignoring ASCII case.
bool SameIdent(std::u16string_view a, std::u16string_view b);
// The same for a name of a table (ended by a 0 character).
bool SameIdent(std::u16string_view a, const char16_t* b);
// The property of that name among properties, else nil.
const TPropInfo* FindProperty(std::span<const TPropInfo> properties, std::u16string_view name);
// The value of the entry named ident; false when none.
bool FindIdentValue(std::u16string_view ident, TIdentMap map, int32_t& value);
// The name of the first entry holding value, else nil.
const char16_t* FindValueIdent(int64_t value, TIdentMap map);
