/*
 * Answers version queries from the platform profile without reading a file: a caller asks for the
 * size, has a buffer of at least that size filled, then looks up the root block in it.
 */
#include "platform/ui/windowing/file_version.h"

#include <cstring>

#include "platform/rtl/file_names.h"
#include "platform/rtl/string_utils.h"
#include "platform/system/platform_profile.h"

namespace {

bool HasVersionInfo(const String& fileName) {
  return SameText(ExtractFileName(fileName), u"comctl32.dll") && PlatformProfile().CommonControlsVersionInfo;
}

}  // namespace

DWORD GetFileVersionInfoSizeW(const String& fileName, DWORD* handle) {
  if (handle) *handle = 0;
  return HasVersionInfo(fileName) ? sizeof(VS_FIXEDFILEINFO) : 0;
}

BOOL GetFileVersionInfoW(const String& fileName, DWORD, DWORD len, void* data) {
  if (!HasVersionInfo(fileName) || !data || len < sizeof(VS_FIXEDFILEINFO)) return FALSE;
  const TPlatformProfile& profile = PlatformProfile();
  VS_FIXEDFILEINFO info;
  info.dwSignature = VS_FFI_SIGNATURE;
  info.dwStrucVersion = 0x00010000;
  // Major goes in the high word and minor in the low word, so 6.10 becomes 0x0006000A.
  info.dwFileVersionMS = (DWORD(profile.CommonControlsMajor) << 16) | (DWORD(profile.CommonControlsMinor) & 0xFFFF);
  info.dwProductVersionMS = info.dwFileVersionMS;
  std::memcpy(data, &info, sizeof info);
  return TRUE;
}

BOOL VerQueryValueW(const void* block, const String& subBlock, void** buffer, UINT* len) {
  // The block is the bare structure, so the result points into the caller's own buffer.
  if (!block || subBlock != u"\\" || !buffer) return FALSE;
  *buffer = const_cast<void*>(block);
  if (len) *len = sizeof(VS_FIXEDFILEINFO);
  return TRUE;
}
