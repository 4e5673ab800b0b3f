#pragma once
// The object layer over the anti-aliased drawing interface: every wrapper
// owns one native handle, never raises, answers the status of each call and
// keeps a failure until it is asked for. The interface is started on
// demand by the first wrapper and shut down at exit.
#include <cstddef>

#include "platform/graphics/colors.h"
#include "platform/graphics/gdiplus/gdiplus.h"
#include "platform/rtl/object.h"
#include "platform/rtl/strings.h"

using TGPPointF = GpPointF;
using TGPPoint = GpPoint;
using TGPRectF = GpRectF;
using TGPRect = GpRect;

// Starts the interface once for the process (version 1, no background
// thread); before Windows Vista the notification hook is taken as well.
void GdiplusUnitStartup();
// Ends what GdiplusUnitStartup began; nothing when it is not running.
void GdiplusUnitShutdown();

class TGdiplusBase : public TObject {
 public:
  // A wrapper made anywhere (on the stack too) finds the interface running.
  TGdiplusBase() { GdiplusUnitStartup(); }

  // Instances live in the interface's own memory; a wrapper made before the
  // interface runs starts it.
  static void* operator new(std::size_t size);
  static void operator delete(void* memory);

  // The failure kept since the last call (Ok when none), and back to Ok.
  Status GetLastStatus();
  Status LastResult() const { return lastResult; }

 protected:
  // The first failure since the last reset is stored in lastResult; Ok and
  // later failures leave the field alone. Answers status.
  Status SetStatus(Status status);
  Status lastResult = Ok;
};

// A length of text to pass on: as given (-1: up to the end), but never past
// the text's own end, which the interface would read beyond.
inline INT LengthWithin(const String& text, INT length) {
  return length > INT(text.size()) ? INT(text.size()) : length;
}

// Colour helpers: ARGB values are alpha, red, green, blue from the top byte down.
ARGB OpaqueArgbFromColor(TColor color);
constexpr ARGB ComposeArgb(uint8_t a, uint8_t r, uint8_t g, uint8_t b) { return MakeARGB(a, r, g, b); }
constexpr ARGB ComposeOpaqueArgb(uint8_t r, uint8_t g, uint8_t b) { return ComposeArgb(255, r, g, b); }
constexpr uint8_t ArgbRed(ARGB argb) { return uint8_t(argb >> 16); }
constexpr uint8_t ArgbGreen(ARGB argb) { return uint8_t(argb >> 8); }
constexpr uint8_t ArgbBlue(ARGB argb) { return uint8_t(argb); }
constexpr TGPPoint GPPointOf(int32_t X, int32_t Y) { return {X, Y}; }
constexpr TGPRectF GPRectFOf(float X, float Y, float Width, float Height) { return {X, Y, Width, Height}; }

// The system's major version is 6 or more.
bool IsWindowsVistaOrLater();
