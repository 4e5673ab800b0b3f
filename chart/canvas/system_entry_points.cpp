#include "chart/canvas/system_entry_points.h"

#include <optional>

#include "platform/rtl/resource_stream.h"
#include "platform/rtl/resources.h"

namespace {

std::optional<TAlphaBlendFunction>& AlphaBlendLookup() {
  static std::optional<TAlphaBlendFunction> lookup;
  return lookup;
}

}  // namespace

HMODULE LoadSystemLibrary(const String& Name) { return LoadLibrary(Name); }

void FreeSystemLibrary(HMODULE Handle) {
  if (Handle) FreeLibrary(Handle);
}

FARPROC SystemFunction(const String& Library, const char* Name) {
  HMODULE module = LoadSystemLibrary(Library);
  FARPROC function = GetProcAddress(module, Name);
  FreeSystemLibrary(module);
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

std::unique_ptr<TStream> FindResourceStream(const String& Name) {
  if (!ResourceExists(Name)) return nullptr;
  return std::make_unique<TResourceStream>(Name);
}
