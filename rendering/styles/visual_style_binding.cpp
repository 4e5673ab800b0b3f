/*
 * Loads the visual-style library and fills one function pointer per entry point, all or nothing. A
 * single macro list drives the declarations, the binding and the clearing, so an entry added there
 * reaches all three. Each accessor keeps its own instance and thus its own reference to the
 * library.
 */
#include "rendering/styles/visual_style_binding.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"

void TVisualStyleBinding::Bind() {
  if (FLoaded) return;
  HMODULE module = LoadLibrary(u"UXTHEME.DLL");
  if (!module) return;
  FModule = module;
  FLoaded = true;
  bool complete = true;
// After the first failed lookup complete stays false, and the remaining expansions do nothing.
#define VLM_BIND_ENTRY_POINT(name)                                                \
  if (complete) {                                                                 \
    name = reinterpret_cast<decltype(name)>(GetProcAddress(FModule, #name));      \
    complete = name != nullptr;                                                   \
  }
  VLM_VISUAL_STYLE_ENTRY_POINTS(VLM_BIND_ENTRY_POINT)
#undef VLM_BIND_ENTRY_POINT
  if (!complete) {
    // A partly bound library must not look usable.
    Release();
    throw EAssertionFailed(Messages::SAssertionFailed);
  }
}

void TVisualStyleBinding::Release() {
  // The destructor calls this too, perhaps after an earlier Release; FLoaded keeps the library
  // from being freed twice.
  if (FLoaded) FreeLibrary(FModule);
  FModule = nullptr;
  FLoaded = false;
  Clear();
}

void TVisualStyleBinding::Clear() {
#define VLM_CLEAR_ENTRY_POINT(name) name = nullptr;
  VLM_VISUAL_STYLE_ENTRY_POINTS(VLM_CLEAR_ENTRY_POINT)
#undef VLM_CLEAR_ENTRY_POINT
}

namespace {

TVisualStyleBinding& BoundAtStart(TVisualStyleBinding& binding) {
  binding.Bind();
  return binding;
}

}  // namespace

TVisualStyleBinding& DazXPVS() {
  static TVisualStyleBinding binding;
  // This second static makes Bind run once, on the first call. If Bind throws, it stays
  // uninitialised and the next call binds again.
  static TVisualStyleBinding& bound = BoundAtStart(binding);
  return bound;
}

TVisualStyleBinding& DropDownXPVS() {
  static TVisualStyleBinding binding;
  static TVisualStyleBinding& bound = BoundAtStart(binding);
  return bound;
}
