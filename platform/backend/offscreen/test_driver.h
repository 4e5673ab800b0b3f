#pragma once
// Drives the windowing layer headless as a user would: keys with shift state,
// mouse moves, clicks, double clicks and wheel turns go through the same input
// router as real input; the clock is virtual and moves when told; the message
// loop runs until idle; window pixels can be read and saved as PNG.
//
// Input is queued, not processed: call RunUntilIdle (or AdvanceClock) to let
// the program react. A nested loop (modal form, menu, scroll-bar drag) takes
// input already queued; further steps can be scripted with WhenIdle.
#include <functional>
#include <vector>

#include "platform/backend/offscreen/offscreen_backend.h"
#include "platform/graphics/colors.h"
#include "platform/rtl/strings.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/keyboard.h"

class TTestDriver {
 public:
  // Starts from a clean desktop: no windows, empty queue, no timers, keyboard up,
  // default profile, the virtual clock at 1 March 2024 09:00.
  TTestDriver();
  ~TTestDriver();
  TTestDriver(const TTestDriver&) = delete;
  TTestDriver& operator=(const TTestDriver&) = delete;

  void KeyDown(UINT virtualKey);
  void KeyUp(UINT virtualKey);
  // The key goes up while another window has the keyboard: its release
  // reaches no window of the program, which learns of it as a backend tells
  // it when the keyboard comes back.
  void KeyReleasedElsewhere(UINT virtualKey);
  // Presses the modifiers of shift, then the key, and releases all in reverse.
  void PressKey(UINT virtualKey, TShiftState shift = {});
  // Types each character with the key (and Shift) that makes it.
  void TypeText(const String& text);

  void MouseMove(TPoint screen);
  void MouseDown(TPoint screen, MouseButton button = MouseButton::Left);
  void MouseUp(TPoint screen, MouseButton button = MouseButton::Left);
  void Click(TPoint screen, MouseButton button = MouseButton::Left);
  void DoubleClick(TPoint screen);
  // Positive notches turn away from the user (WHEEL_DELTA each).
  void Wheel(int32_t notches, TPoint screen);
  // A client point of a window in screen coordinates.
  static TPoint ScreenPoint(HWND window, TPoint client);

  // Dispatches messages until none is waiting (input, posted, paint, due timers).
  void RunUntilIdle();
  // Dispatches waiting messages until only paints (and timers) are left: what
  // the program invalidated stays in the windows' update regions for the next
  // RunUntilIdle.
  void RunUntilOnlyPaintsWait();
  // Moves the clock forward, stopping at every timer that falls due on the way
  // and running the loop there.
  void AdvanceClock(uint64_t milliseconds);
  // An action for a nested loop that waits for input.
  void WhenIdle(std::function<void()> action);
  // Message boxes shown so far, and the answer the next one gives.
  static const std::vector<TRecordedMessageBox>& MessageBoxes();
  static void AnswerNextMessageBox(int32_t answer);
  // File, folder, font and colour dialogs shown so far, and the answer the next one gives (default: cancel).
  static const std::vector<TCommonDialogRequest>& Dialogs();
  static void AnswerNextDialog(TCommonDialogAnswer answer);
  // Documents and addresses the program asked the desktop to open.
  static const std::vector<String>& OpenedDocuments();

  // Pixels as 0x00BBGGRR, in the window's own coordinates (client ones unless
  // whole is set). Out-of-range points answer CLR_NONE-like 0xFFFFFFFF.
  static COLORREF Pixel(HWND window, TPoint point, bool whole = false);
  // What the screen shows at a point: the windows composed with their regions
  // and layered attributes (colour key, constant and per-pixel alpha).
  static COLORREF ScreenPixel(TPoint screen);
  // The pixels of a window (with its frame) row by row.
  static std::vector<COLORREF> Pixels(HWND window, int32_t& width, int32_t& height);
  // Writes the window (with its frame) as PNG; false on failure.
  static bool SavePng(HWND window, const String& path);
};
