#include "platform/rtl/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>

String TObject::ClassName() const { return TypeClassName(typeid(*this)); }

namespace {

String DemangledClassName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                        &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  const size_t template_start = name.find('<');
  const size_t scope = name.rfind("::", template_start);
  if (scope != std::string::npos) name.erase(0, scope + 2);
  return Utf8ToString(name);
}

}  // namespace

String TypeClassName(const std::type_info& type) {
  // Streaming asks for the same few names again and again (a record per
  // cell): each thread keeps the names it has worked out.
  thread_local std::unordered_map<const std::type_info*, String> names;
  const auto [it, added] = names.try_emplace(&type);
  if (added) it->second = DemangledClassName(type);
  return it->second;
}
