#pragma once
// The version resource of a system file (version.dll's reader). Only the
// common-controls library "comctl32.dll" has one: its file version comes from
// the platform profile (CommonControlsMajor.CommonControlsMinor, none when
// CommonControlsVersionInfo is off). Every other file has none.
#include "platform/graphics/gdi_objects.h"
#include "platform/rtl/strings.h"
#include "platform/ui/windowing/win_types.h"

inline constexpr DWORD VS_FFI_SIGNATURE = 0xFEEF04BD;

struct VS_FIXEDFILEINFO {
  DWORD dwSignature = 0;
  DWORD dwStrucVersion = 0;
  DWORD dwFileVersionMS = 0;
  DWORD dwFileVersionLS = 0;
  DWORD dwProductVersionMS = 0;
  DWORD dwProductVersionLS = 0;
  DWORD dwFileFlagsMask = 0;
  DWORD dwFileFlags = 0;
  DWORD dwFileOS = 0;
  DWORD dwFileType = 0;
  DWORD dwFileSubtype = 0;
  DWORD dwFileDateMS = 0;
  DWORD dwFileDateLS = 0;
};

// The size of the file's version information; 0 when it has none.
DWORD GetFileVersionInfoSizeW(const String& fileName, DWORD* handle);
// Copies the version information into data (len bytes); FALSE when the file
// has none or len is too small.
BOOL GetFileVersionInfoW(const String& fileName, DWORD handle, DWORD len, void* data);
// Finds a value in version information: "\\" is the root block, a
// VS_FIXEDFILEINFO. FALSE for any other sub-block.
BOOL VerQueryValueW(const void* block, const String& subBlock, void** buffer, UINT* len);
