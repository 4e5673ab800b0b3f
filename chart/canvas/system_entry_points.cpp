#include "chart/canvas/system_entry_points.h"

FARPROC SystemFunction(const String& Library, const char* Name) {
  HMODULE module = LoadLibrary(Library);
  FARPROC function = GetProcAddress(module, Name);
  FreeLibrary(module);
  return function;
}

TSetDCBrushColor SetDCBrushColorEntry() {
  return reinterpret_cast<TSetDCBrushColor>(SystemFunction(u"gdi32.dll", "SetDCBrushColor"));
}
