#include "chart/canvas/system_entry_points.h"

#include <optional>

namespace {

std::optional<TAlphaBlendFunction>& AlphaBlendLookup() {
  static std::optional<TAlphaBlendFunction> lookup;
  return lookup;
}

}  // namespace

FARPROC SystemFunction(const String& Library, const char* Name) {
  HMODULE module = LoadLibrary(Library);
  FARPROC function = GetProcAddress(module, Name);
  FreeLibrary(module);
  return function;
}

TSetDCBrushColor SetDCBrushColorEntry() {
  return reinterpret_cast<TSetDCBrushColor>(SystemFunction(u"gdi32.dll", "SetDCBrushColor"));
}

TAlphaBlendFunction AlphaBlendEntry() {
  auto& lookup = AlphaBlendLookup();
  if (!lookup) lookup = reinterpret_cast<TAlphaBlendFunction>(SystemFunction(u"msimg32.dll", "AlphaBlend"));
  return *lookup;
}

void FreeAlphaBlend() { AlphaBlendLookup().reset(); }
