/*
 * Forwards late-bound reads, writes and calls to Invoke on the object a variant holds.
 */
#include "platform/automation/late_binding.h"

Variant OleGet(const Variant& object, const String& member, const std::vector<Variant>& indexes) {
  return DispatchOf(object).Invoke(member, TInvokeKind::Get, indexes, {});
}

void OlePut(const Variant& object, const String& member, const Variant& value, const std::vector<Variant>& indexes) {
  DispatchOf(object).Invoke(member, TInvokeKind::Put, indexes, {}, value);
}

// Invoked as Get, like a property read: without named arguments this is the very call OleGet
// makes.
Variant OleCall(const Variant& object, const String& member, const std::vector<Variant>& args,
                const std::vector<TNamedArg>& named) {
  return DispatchOf(object).Invoke(member, TInvokeKind::Get, args, named);
}
