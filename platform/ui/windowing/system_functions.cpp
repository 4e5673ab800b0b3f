/*
 * Answers lookups of system functions by name from a fixed table of addresses linked into the
 * program, so a lookup loads nothing at run time. A module handle is a pointer to a library's
 * entry in that table, and GetProcAddress searches the function list of the entry it is given. Two
 * sets hold the libraries and the functions switched off. They are consulted at the moment of a
 * lookup, so switching something off affects later lookups but not handles or addresses already
 * handed out.
 */
#include "platform/ui/windowing/system_functions.h"

#include <set>
#include <vector>

#include "platform/graphics/device_context.h"
#include "platform/graphics/font_faces.h"
#include "platform/graphics/gdi_blits.h"
#include "platform/rtl/file_names.h"
#include "platform/rtl/locale_info.h"
#include "platform/rtl/string_utils.h"
#include "platform/ui/themes/visual_styles.h"
#include "platform/ui/windowing/layered_window.h"

struct TSystemFunction {
  const char* Name;
  FARPROC Address;
};

struct TSystemLibrary {
  const char16_t* Name;
  std::vector<TSystemFunction> Functions;
};

namespace {

// Takes a function of any signature and drops its type, so that functions with different
// parameters fit in one table. The caller of GetProcAddress has to cast back to the exact
// signature.
template <typename F>
FARPROC Address(F* function) {
  return reinterpret_cast<FARPROC>(function);
}

// Built on the first call and constant afterwards, which keeps the entry pointers used as HMODULE
// valid. Library names are stored without ".dll" because GetModuleHandle strips it before
// comparing.
const std::vector<TSystemLibrary>& Libraries() {
  static const std::vector<TSystemLibrary> libraries = {
      {u"gdi32",
       {{"AddFontMemResourceEx", Address(&AddFontMemResourceEx)},
        {"RemoveFontMemResourceEx", Address(&RemoveFontMemResourceEx)},
        {"SetDCBrushColor", Address(&SetDCBrushColor)},
        {"SetDCPenColor", Address(&SetDCPenColor)}}},
      {u"msimg32", {{"AlphaBlend", Address(&AlphaBlend)}}},
      {u"user32",
       {{"UpdateLayeredWindow", Address(&UpdateLayeredWindow)},
        {"SetLayeredWindowAttributes", Address(&SetLayeredWindowAttributes)}}},
      {u"kernel32", {{"GetLocaleInfoEx", Address(&GetLocaleInfoEx)}}},
      {u"uxtheme",
       {{"OpenThemeData", Address(&OpenThemeData)},
        {"CloseThemeData", Address(&CloseThemeData)},
        {"DrawThemeBackground", Address(&DrawThemeBackground)},
        {"DrawThemeText", Address(&DrawThemeText)},
        {"GetThemeBackgroundContentRect", Address(&GetThemeBackgroundContentRect)},
        {"GetThemeBackgroundExtent", Address(&GetThemeBackgroundExtent)},
        {"GetThemeTextExtent", Address(&GetThemeTextExtent)},
        {"GetThemeTextMetrics", Address(&GetThemeTextMetrics)},
        {"GetThemeBackgroundRegion", Address(&GetThemeBackgroundRegion)},
        {"HitTestThemeBackground", Address(&HitTestThemeBackground)},
        {"DrawThemeEdge", Address(&DrawThemeEdge)},
        {"DrawThemeIcon", Address(&DrawThemeIcon)},
        {"GetThemePartSize", Address(&GetThemePartSize)},
        {"IsThemePartDefined", Address(&IsThemePartDefined)},
        {"IsThemeBackgroundPartiallyTransparent", Address(&IsThemeBackgroundPartiallyTransparent)},
        {"GetThemeColor", Address(&GetThemeColor)},
        {"GetThemeMetric", Address(&GetThemeMetric)},
        {"GetThemeString", Address(&GetThemeString)},
        {"GetThemeBool", Address(&GetThemeBool)},
        {"GetThemeInt", Address(&GetThemeInt)},
        {"GetThemeEnumValue", Address(&GetThemeEnumValue)},
        {"GetThemePosition", Address(&GetThemePosition)},
        {"GetThemeFont", Address(&GetThemeFont)},
        {"GetThemeRect", Address(&GetThemeRect)},
        {"GetThemeMargins", Address(&GetThemeMargins)},
        {"GetThemeIntList", Address(&GetThemeIntList)},
        {"SetWindowTheme", Address(&SetWindowTheme)},
        {"GetThemeFilename", Address(&GetThemeFilename)},
        {"GetThemeSysColor", Address(&GetThemeSysColor)},
        {"GetThemeSysColorBrush", Address(&GetThemeSysColorBrush)},
        {"GetThemeSysBool", Address(&GetThemeSysBool)},
        {"GetThemeSysSize", Address(&GetThemeSysSize)},
        {"GetThemeSysFont", Address(&GetThemeSysFont)},
        {"GetThemeSysString", Address(&GetThemeSysString)},
        {"GetThemeSysInt", Address(&GetThemeSysInt)},
        {"IsThemeActive", Address(&IsThemeActive)},
        {"IsAppThemed", Address(&IsAppThemed)},
        {"GetWindowTheme", Address(&GetWindowTheme)},
        {"EnableThemeDialogTexture", Address(&EnableThemeDialogTexture)},
        {"IsThemeDialogTextureEnabled", Address(&IsThemeDialogTextureEnabled)},
        {"GetThemeAppProperties", Address(&GetThemeAppProperties)},
        {"SetThemeAppProperties", Address(&SetThemeAppProperties)},
        {"GetCurrentThemeName", Address(&GetCurrentThemeName)},
        {"GetThemeDocumentationProperty", Address(&GetThemeDocumentationProperty)},
        {"DrawThemeParentBackground", Address(&DrawThemeParentBackground)},
        {"EnableTheming", Address(&EnableTheming)}}},
  };
  return libraries;
}

// Keys are upper case, without path or ".dll". GetModuleHandle and SetLibraryAvailable must form
// them alike, or a switched-off library would still be found.
std::set<String>& LibrariesOff() {
  static std::set<String> off;
  return off;
}

// Function names exactly as spelled, case included. A name is not tied to a library, so switching
// it off hides it in whichever entry lists it.
std::set<String>& SwitchedOff() {
  static std::set<String> off;
  return off;
}

// Cuts four characters when the extension is ".dll" in any case: "GDI32.DLL" becomes "GDI32",
// while "gdi32" stays as it is. A name with another extension keeps it and so matches no table
// entry.
String WithoutExtension(const String& name) {
  return SameText(ExtractFileExt(name), u".dll") ? name.substr(0, name.size() - 4) : name;
}

}  // namespace

HMODULE LoadLibrary(const String& name) { return GetModuleHandle(name); }

HMODULE GetModuleHandle(const String& name) {
  String bare = WithoutExtension(ExtractFileName(name));
  for (const TSystemLibrary& library : Libraries())
    if (SameText(library.Name, bare)) return LibrariesOff().count(UpperCase(bare)) ? nullptr : &library;
  return nullptr;
}

// There is no reference count: entries belong to the static table, so this just reports whether
// the handle was non-null, and the handle works on afterwards.
BOOL FreeLibrary(HMODULE module) { return module ? TRUE : FALSE; }

FARPROC GetProcAddress(HMODULE module, const char* name) {
  if (!module || !name) return nullptr;
  // The string_view makes this compare characters; two plain char pointers would compare
  // addresses. Case must match, unlike for library names.
  for (const TSystemFunction& function : module->Functions)
    if (std::string_view(function.Name) == name)
      return SwitchedOff().count(AnsiToString(name)) ? nullptr : function.Address;
  return nullptr;
}

// The name need not be in the table; an unknown one is kept without effect, and making a name
// available twice does no harm.
void SetFunctionAvailable(const String& name, bool available) {
  if (available) SwitchedOff().erase(name);
  else SwitchedOff().insert(name);
}

void SetLibraryAvailable(const String& name, bool available) {
  // Reduces the name as GetModuleHandle does, so "gdi32.dll" and "GDI32" both give the key
  // "GDI32".
  String key = UpperCase(WithoutExtension(ExtractFileName(name)));
  if (available) LibrariesOff().erase(key);
  else LibrariesOff().insert(key);
}

void ResetFunctionAvailability() {
  SwitchedOff().clear();
  LibrariesOff().clear();
}
