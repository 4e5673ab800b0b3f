/*
 * Installs two fonts from program resources for this process and keeps their handles in
 * function-local statics until they are removed. The GDI functions are looked up at run time, so a
 * system lacking them skips the work. Installation must precede any use of the handles, which are
 * null before it and after removal.
 */
#include "chart/canvas/display_fonts.h"

#include <vector>

#include "platform/graphics/graphics_resources.h"
#include "platform/rtl/string_list.h"
#include "chart/canvas/system_entry_points.h"

namespace {

using TAddFontMemResourceEx = HANDLE (*)(const void*, uint32_t, void*, uint32_t*);
using TRemoveFontMemResourceEx = BOOL (*)(HANDLE);

HANDLE& LCDFont() {
  static HANDLE handle = nullptr;
  return handle;
}

HANDLE& LEDFont() {
  static HANDLE handle = nullptr;
  return handle;
}

FARPROC Gdi32Function(const char* Name) { return SystemFunction(u"gdi32.dll", Name); }

}  // namespace

HANDLE LoadFontResource(const String& Name) {
  auto* addFont = reinterpret_cast<TAddFontMemResourceEx>(Gdi32Function("AddFontMemResourceEx"));
  HRSRC resource = FindResource(nullptr, Name, u"RCDATA");
  if (!addFont || !resource) return nullptr;
  const auto bytes = LoadResource(nullptr, resource);
  // A local copy is enough: the system makes its own copy of the font data during the call.
  const std::vector<uint8_t> memory(bytes.begin(), bytes.end());
  uint32_t count = 1;
  // The call writes the number of fonts it installed to count, which is not used further.
  return addFont(memory.data(), static_cast<uint32_t>(memory.size()), nullptr, &count);
}

void InstallDisplayFonts() {
  if (!Gdi32Function("AddFontMemResourceEx")) return;
  LCDFont() = LoadFontResource(u"ZADLCDFONT");
  LEDFont() = LoadFontResource(u"ZADLEDFONT");
}

void RemoveDisplayFonts() {
  auto* removeFont = reinterpret_cast<TRemoveFontMemResourceEx>(Gdi32Function("RemoveFontMemResourceEx"));
  if (!removeFont) return;
  for (HANDLE* handle : {&LCDFont(), &LEDFont()}) {
    // A font that failed to load has a null handle and is skipped. Clearing the handles afterwards
    // makes a second removal harmless.
    if (*handle) removeFont(*handle);
    *handle = nullptr;
  }
}

HANDLE LCDFontHandle() { return LCDFont(); }
HANDLE LEDFontHandle() { return LEDFont(); }

void AddDisplayFontNames(TStrings* List) {
  List->Add(u"Zad LCD");
  List->Add(u"Zad LED");
}
