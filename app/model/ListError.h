#pragma once
// The class library's list-index error for positions outside a list.
#include <cstdint>

[[noreturn]] void RaiseListIndexError(int32_t index);
