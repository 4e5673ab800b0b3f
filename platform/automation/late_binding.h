#pragma once
// Late-bound calls on variants holding automation objects: read a property
// (with indexes for indexed properties), write one, call a method with
// positional and named arguments. A variant holding no object raises
// EOleSysError.
#include <vector>

#include "platform/automation/automation_object.h"

Variant OleGet(const Variant& object, const String& member, const std::vector<Variant>& indexes = {});
void OlePut(const Variant& object, const String& member, const Variant& value,
            const std::vector<Variant>& indexes = {});
Variant OleCall(const Variant& object, const String& member, const std::vector<Variant>& args = {},
                const std::vector<TNamedArg>& named = {});
