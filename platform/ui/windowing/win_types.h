#pragma once
// Basic types of the windowing layer: window handles, message parameters,
// window procedures and the queued message record.
#include <cstdint>

#include "platform/graphics/gdi_objects.h"
#include "platform/system/geometry.h"

// Reading order and alignment of a control's or a text's content.
enum TBiDiMode : int32_t { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };

// A window handle. Handles are numbers in pointer clothing; they are never
// dereferenced, so a stale handle is merely unknown, not dangling.
struct HWND__;
using HWND = HWND__*;

using UINT = uint32_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using LONG_PTR = intptr_t;
using ATOM = uint16_t;
using HANDLE = void*;
using HCURSOR = intptr_t;
using HMENU = uintptr_t;

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

struct MSG {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  DWORD time = 0;
  TPoint pt;
};

inline constexpr WORD LOWORD(uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
inline constexpr WORD HIWORD(uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
inline constexpr int16_t GET_X_LPARAM(LPARAM l) { return static_cast<int16_t>(LOWORD(l)); }
inline constexpr int16_t GET_Y_LPARAM(LPARAM l) { return static_cast<int16_t>(HIWORD(l)); }
inline constexpr LPARAM MAKELPARAM(int32_t lo, int32_t hi) {
  return static_cast<LPARAM>(static_cast<uint32_t>((lo & 0xFFFF) | ((hi & 0xFFFF) << 16)));
}
inline constexpr WPARAM MAKEWPARAM(int32_t lo, int32_t hi) {
  return static_cast<WPARAM>(static_cast<uint32_t>((lo & 0xFFFF) | ((hi & 0xFFFF) << 16)));
}
inline constexpr LRESULT MAKELRESULT(int32_t lo, int32_t hi) { return MAKELPARAM(lo, hi); }
inline LPARAM PointToLParam(TPoint p) { return MAKELPARAM(p.x, p.y); }
inline TPoint LParamToPoint(LPARAM l) { return {GET_X_LPARAM(l), GET_Y_LPARAM(l)}; }
