#pragma once
// The caret: one per thread, owned by a window. It is drawn by inverting its
// pixels on the window's surface (a solid block, a gray one inverting every
// other pixel, or a bitmap whose colours are XORed on), blinks by the
// profile's caret blink time on the one clock, and is taken off the surface
// while anything paints into the window's top-level surface.
#include "platform/graphics/gdi_objects.h"
#include "platform/ui/windowing/win_types.h"

// The bitmap argument of CreateCaret that asks for a gray caret.
inline HBITMAP const CARET_GRAY = reinterpret_cast<HBITMAP>(1);
// A blink time that keeps the caret shown.
inline constexpr UINT CARET_NOBLINK = 0xFFFFFFFFu;

// Replaces the thread's caret. A null bitmap makes a solid caret, CARET_GRAY
// a gray one; width and height 0 take the window border metrics; a bitmap
// gives its own size. The new caret starts hidden.
BOOL CreateCaret(HWND window, HBITMAP bitmap, int32_t width, int32_t height);
BOOL DestroyCaret();
// In the caret window's client coordinates; a shown caret appears at once.
BOOL SetCaretPos(int32_t x, int32_t y);
BOOL GetCaretPos(TPoint* point);
// Hiding nests: the caret shows once every HideCaret is matched by a
// ShowCaret. A window other than the caret's (null means any) fails.
BOOL ShowCaret(HWND window);
BOOL HideCaret(HWND window);
UINT GetCaretBlinkTime();
BOOL SetCaretBlinkTime(UINT milliseconds);

struct CaretState {
  HWND Window = nullptr;
  TPoint Pos;
  int32_t Width = 0, Height = 0;
  int32_t HideCount = 1;
  bool Gray = false;
  HBITMAP Bitmap = nullptr;
  bool BlinkOn = true;  // the blink phase: shown or off
  bool Drawn = false;   // its pixels are inverted on the surface now
};
const CaretState& CurrentCaret();
