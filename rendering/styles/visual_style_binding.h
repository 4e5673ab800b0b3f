#pragma once
// The binding of the visual-style library: loaded by name when the program
// starts, so that it runs without one, with one procedure variable per entry
// point. The system holds two independent instances: `DazXPVS` for the
// drawing routines, the renderer, the grid and the cell editors, and
// `DropDownXPVS` for the drop-down controls. A caller uses the variables
// only while Loaded() holds and IsThemeActive answers True.
#include "platform/ui/themes/visual_styles.h"
#include "platform/ui/windowing/system_functions.h"

// The entry points in binding order.
#define VLM_VISUAL_STYLE_ENTRY_POINTS(X)                                                                      \
  X(OpenThemeData) X(CloseThemeData) X(DrawThemeBackground) X(DrawThemeText) X(GetThemeBackgroundContentRect) \
  X(GetThemeBackgroundExtent) X(GetThemeTextExtent) X(GetThemeTextMetrics) X(GetThemeBackgroundRegion)        \
  X(HitTestThemeBackground) X(DrawThemeEdge) X(DrawThemeIcon) X(IsThemePartDefined)                           \
  X(IsThemeBackgroundPartiallyTransparent) X(GetThemeColor) X(GetThemeMetric) X(GetThemeString)               \
  X(GetThemeBool) X(GetThemeInt) X(GetThemeEnumValue) X(GetThemePosition) X(GetThemeFont) X(GetThemeRect)     \
  X(GetThemeMargins) X(GetThemeIntList) X(SetWindowTheme) X(GetThemeFilename) X(GetThemeSysColor)             \
  X(GetThemeSysColorBrush) X(GetThemeSysBool) X(GetThemeSysSize) X(GetThemeSysFont) X(GetThemeSysString)      \
  X(GetThemeSysInt) X(IsThemeActive) X(IsAppThemed) X(GetWindowTheme) X(EnableThemeDialogTexture)             \
  X(IsThemeDialogTextureEnabled) X(GetThemeAppProperties) X(SetThemeAppProperties) X(GetCurrentThemeName)     \
  X(GetThemeDocumentationProperty) X(DrawThemeParentBackground) X(EnableTheming)

class TVisualStyleBinding {
 public:
  TVisualStyleBinding() = default;
  ~TVisualStyleBinding() { Release(); }
  TVisualStyleBinding(const TVisualStyleBinding&) = delete;
  TVisualStyleBinding& operator=(const TVisualStyleBinding&) = delete;

  // Loads "UXTHEME.DLL" and looks up every entry point; nothing when already
  // loaded. Without the library the binding stays unloaded and every
  // variable nil. A library lacking an entry point raises EAssertionFailed
  // and leaves the binding unloaded.
  void Bind();
  // Frees the library; the binding is unloaded and its variables nil.
  void Release();
  bool Loaded() const { return FLoaded; }
  HMODULE Module() const { return FModule; }

#define VLM_DECLARE_ENTRY_POINT(name) decltype(&::name) name = nullptr;
  VLM_VISUAL_STYLE_ENTRY_POINTS(VLM_DECLARE_ENTRY_POINT)
#undef VLM_DECLARE_ENTRY_POINT

 private:
  void Clear();
  HMODULE FModule = nullptr;
  bool FLoaded = false;
};

// The two instances, each bound when first asked for and released at exit.
TVisualStyleBinding& DazXPVS();
TVisualStyleBinding& DropDownXPVS();
