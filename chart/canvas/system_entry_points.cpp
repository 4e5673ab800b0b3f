/*
 * Finds optional system functions by name at run time, so a caller gets a null pointer to test
 * where the system lacks one. Two function-local statics keep the results beside the library each
 * came from: an explicit load fills the DC colour pair, while the first request fills the
 * AlphaBlend entry. Freeing drops pointer and library together, since a pointer into an unloaded
 * library must not be called.
 */
#include "chart/canvas/system_entry_points.h"

#include <optional>

#include "platform/rtl/resource_stream.h"
#include "platform/rtl/resources.h"
#include "platform/system/platform_profile.h"

namespace {

// A library kept loaded while functions of it are in use.
struct TLoadedLibrary {
  HMODULE Handle = nullptr;
  void Free() {
    FreeSystemLibrary(Handle);
    Handle = nullptr;
  }
};

struct TDCColorFunctions {
  TLoadedLibrary Gdi32;
  TSetDCBrushColor SetBrushColor = nullptr;
  TSetDCPenColor SetPenColor = nullptr;
};

TDCColorFunctions& DCColorFunctions() {
  static TDCColorFunctions functions;
  return functions;
}

struct TAlphaBlendLookup {
  TLoadedLibrary Msimg32;
  // No value means not looked up yet; a null value means looked up and not available.
  std::optional<TAlphaBlendFunction> Function;
};

TAlphaBlendLookup& AlphaBlendLookup() {
  static TAlphaBlendLookup lookup;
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

void LoadDCColorFunctions() {
  // Gives back the library reference of an earlier load, so repeated calls do not pile references
  // up, and leaves both pointers null if the load below fails.
  FreeDCColorFunctions();
  TDCColorFunctions& functions = DCColorFunctions();
  functions.Gdi32.Handle = LoadSystemLibrary(u"gdi32.dll");
  if (!functions.Gdi32.Handle) return;
  functions.SetBrushColor = reinterpret_cast<TSetDCBrushColor>(GetProcAddress(functions.Gdi32.Handle, "SetDCBrushColor"));
  functions.SetPenColor = reinterpret_cast<TSetDCPenColor>(GetProcAddress(functions.Gdi32.Handle, "SetDCPenColor"));
}

void FreeDCColorFunctions() {
  TDCColorFunctions& functions = DCColorFunctions();
  functions.SetBrushColor = nullptr;
  functions.SetPenColor = nullptr;
  functions.Gdi32.Free();
}

TSetDCBrushColor SetDCBrushColorEntry() { return DCColorFunctions().SetBrushColor; }

TSetDCPenColor SetDCPenColorEntry() { return DCColorFunctions().SetPenColor; }

bool IsNTFamily() { return PlatformProfile().WindowsMajor >= 5; }

TAlphaBlendFunction AlphaBlendEntry() {
  TAlphaBlendLookup& lookup = AlphaBlendLookup();
  if (!lookup.Function) {
    // Stores a null value, not an empty optional, so a negative answer is remembered too.
    lookup.Function = nullptr;
    if (IsNTFamily()) {
      lookup.Msimg32.Handle = LoadSystemLibrary(u"msimg32.dll");
      lookup.Function = reinterpret_cast<TAlphaBlendFunction>(GetProcAddress(lookup.Msimg32.Handle, "AlphaBlend"));
    }
  }
  return *lookup.Function;
}

void FreeAlphaBlend() {
  TAlphaBlendLookup& lookup = AlphaBlendLookup();
  // Emptied, not set to null, so that the next AlphaBlendEntry searches again.
  lookup.Function.reset();
  lookup.Msimg32.Free();
}

std::unique_ptr<TStream> FindResourceStream(const String& Name) {
  if (!ResourceExists(Name)) return nullptr;
  return std::make_unique<TResourceStream>(Name);
}
