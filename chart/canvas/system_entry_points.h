#pragma once
// Optional system functions the chart canvases use when the system offers
// them, looked up by name (tests switch them off to take the fallbacks).
#include <memory>

#include "platform/graphics/device_context.h"
#include "platform/graphics/gdi_blits.h"
#include "platform/rtl/stream.h"
#include "platform/ui/windowing/system_functions.h"

using TSetDCBrushColor = COLORREF (*)(HDC, COLORREF);
using TSetDCPenColor = COLORREF (*)(HDC, COLORREF);
using TAlphaBlendFunction = BOOL (*)(HDC, int32_t, int32_t, int32_t, int32_t, HDC, int32_t, int32_t, int32_t, int32_t,
                                     BLENDFUNCTION);

// A system library (no message for a missing file), or nullptr.
HMODULE LoadSystemLibrary(const String& Name);
void FreeSystemLibrary(HMODULE Handle);
// The function Name of the system library Library, or nullptr.
FARPROC SystemFunction(const String& Library, const char* Name);
// Looks SetDCBrushColor and SetDCPenColor up in gdi32, keeping the library
// (the module's start-up; tests look again after switching them off).
void LoadDCColorFunctions();
// Forgets them and frees gdi32 (the module's end).
void FreeDCColorFunctions();
// SetDCBrushColor / SetDCPenColor as looked up, or nullptr.
TSetDCBrushColor SetDCBrushColorEntry();
TSetDCPenColor SetDCPenColorEntry();
// Whether the system is of the NT family (geometric pens, alpha blending).
bool IsNTFamily();
// AlphaBlend of msimg32, looked up once on the first call; nullptr when the
// system is not of the NT family or lacks it.
TAlphaBlendFunction AlphaBlendEntry();
// Forgets the AlphaBlend look-up and frees msimg32 (the module's end; tests
// look again).
void FreeAlphaBlend();

// A new stream over the raw-data resource Name, or nullptr; the caller owns it.
std::unique_ptr<TStream> FindResourceStream(const String& Name);
