#pragma once
// Looking system functions up by name, for code that uses a function only
// when the system offers it: a small table of libraries and the functions
// of them this platform provides. Tests can switch functions off to take
// the paths for a system without them.
#include "platform/rtl/strings.h"
#include "platform/ui/windowing/win_types.h"

using HMODULE = const struct TSystemLibrary*;
using FARPROC = void*;

// A library by file name ("gdi32.dll", with or without ".dll", any case);
// nullptr for one that is not known.
HMODULE LoadLibrary(const String& name);
HMODULE GetModuleHandle(const String& name);
BOOL FreeLibrary(HMODULE module);
// The function's address, to be cast to its type; nullptr when the library
// does not have it or it is switched off.
FARPROC GetProcAddress(HMODULE module, const char* name);

// For tests: whether GetProcAddress finds a function; all are on at start.
void SetFunctionAvailable(const String& name, bool available);
// For tests: whether LoadLibrary finds a library; all are there at start.
void SetLibraryAvailable(const String& name, bool available);
// Every function and library available again.
void ResetFunctionAvailability();
