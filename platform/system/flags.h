#pragma once
// Building style and state masks from conditions.
#include <type_traits>

// `flag` when the condition holds, otherwise no flag, as a plain number so that
// masks mix flags of different constant sets without converting each one.
template <class Flag>
constexpr auto FlagIf(bool condition, Flag flag) {
  using Value = typename std::conditional_t<std::is_enum_v<Flag>, std::underlying_type<Flag>, std::type_identity<Flag>>::type;
  return condition ? static_cast<Value>(flag) : Value{0};
}
