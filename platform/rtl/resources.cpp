#include "platform/rtl/resources.h"

#include <map>

#include "platform/rtl/string_utils.h"

namespace {
// Function-local so that registrations from other translation units can run
// before or after this file's static objects.
std::map<String, std::span<const unsigned char>>& Resources() {
  static std::map<String, std::span<const unsigned char>> resources;
  return resources;
}
}  // namespace

ResourceRegistration::ResourceRegistration(const char16_t* name, const unsigned char* data, size_t size) {
  Resources().emplace(UpperCase(name), std::span<const unsigned char>(data, size));
}

std::span<const unsigned char> FindResourceData(const String& name) {
  const auto found = Resources().find(UpperCase(name));
  return found == Resources().end() ? std::span<const unsigned char>() : found->second;
}

bool ResourceExists(const String& name) { return Resources().count(UpperCase(name)) > 0; }
