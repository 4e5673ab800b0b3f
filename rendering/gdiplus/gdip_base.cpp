#include "rendering/gdiplus/gdip_base.h"

#include <new>

#include "platform/system/platform_profile.h"

namespace {

struct UnitState {
  ULONG_PTR token = 0;
  ULONG_PTR hookToken = 0;
  GdiplusStartupInput input;
  GdiplusStartupOutput output;
};

UnitState& Unit() {
  static UnitState state;
  return state;
}

// Shuts the interface down when the program ends, once it was started here.
struct ShutdownAtExit {
  ~ShutdownAtExit() { GdiplusUnitShutdown(); }
};

}  // namespace

void GdiplusUnitStartup() {
  UnitState& unit = Unit();
  if (unit.token) return;
  unit.input = GdiplusStartupInput{};
  unit.input.GdiplusVersion = 1;
  unit.input.DebugEventCallback = nullptr;
  unit.input.SuppressBackgroundThread = TRUE;
  unit.input.SuppressExternalCodecs = FALSE;
  unit.output = GdiplusStartupOutput{};
  if (GdiplusStartup(&unit.token, &unit.input, &unit.output) != Ok) {
    unit.token = 0;
    return;
  }
  // Made after the interface's own state, so that it ends before that.
  static ShutdownAtExit atExit;
  if (!IsWindowsVistaOrLater() && unit.output.NotificationHook) unit.output.NotificationHook(&unit.hookToken);
}

void GdiplusUnitShutdown() {
  UnitState& unit = Unit();
  if (!unit.token) return;
  if (unit.hookToken && unit.output.NotificationUnhook) unit.output.NotificationUnhook(unit.hookToken);
  unit.hookToken = 0;
  GdiplusShutdown(unit.token);
  unit.token = 0;
}

void* TGdiplusBase::operator new(std::size_t size) {
  void* memory = GdipAlloc(size);
  if (!memory) {
    GdiplusUnitStartup();
    memory = GdipAlloc(size);
  }
  if (!memory) throw std::bad_alloc();
  return memory;
}

void TGdiplusBase::operator delete(void* memory) { GdipFree(memory); }

Status TGdiplusBase::GetLastStatus() {
  Status last = lastResult;
  lastResult = Ok;
  return last;
}

Status TGdiplusBase::SetStatus(Status status) {
  // The first failure since the last reset stays: later ones, like later
  // successes, leave it alone.
  if (status != Ok && lastResult == Ok) lastResult = status;
  return status;
}

ARGB OpaqueArgbFromColor(TColor color) {
  uint32_t rgb = uint32_t(ColorToRGB(color));
  return ComposeOpaqueArgb(uint8_t(rgb), uint8_t(rgb >> 8), uint8_t(rgb >> 16));
}

bool IsWindowsVistaOrLater() { return PlatformProfile().WindowsMajor >= 6; }
