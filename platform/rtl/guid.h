#pragma once
// Globally unique identifiers as the system's interfaces pass them: class ids,
// format ids and parameter ids.
#include <cstdint>

struct GUID {
  uint32_t Data1 = 0;
  uint16_t Data2 = 0, Data3 = 0;
  uint8_t Data4[8] = {};
  bool operator==(const GUID&) const = default;
};
using CLSID = GUID;
using IID = GUID;
