#include "platform/rtl/class_registry.h"

#include <map>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/string_utils.h"

namespace {
std::map<String, TPersistentClass>& Registry() {
  static std::map<String, TPersistentClass> registry;
  return registry;
}
}  // namespace

void RegisterClass(TPersistentClass aClass) {
  const auto [entry, added] = Registry().emplace(UpperCase(aClass->Name), aClass);
  if (!added && entry->second != aClass) throw EFilerError(Messages::SDuplicateClass, {aClass->Name});
}

void RegisterClasses(std::initializer_list<TPersistentClass> classes) {
  for (TPersistentClass aClass : classes) RegisterClass(aClass);
}

void UnRegisterClass(TPersistentClass aClass) {
  const auto found = Registry().find(UpperCase(aClass->Name));
  if (found != Registry().end() && found->second == aClass) Registry().erase(found);
}

void UnRegisterClasses(std::initializer_list<TPersistentClass> classes) {
  for (TPersistentClass aClass : classes) UnRegisterClass(aClass);
}

TPersistentClass GetClass(const String& name) {
  const auto found = Registry().find(UpperCase(name));
  return found == Registry().end() ? nullptr : found->second;
}

TPersistentClass FindClass(const String& name) {
  TPersistentClass found = GetClass(name);
  if (!found) throw EClassNotFound(Messages::SClassNotFound, {name});
  return found;
}
