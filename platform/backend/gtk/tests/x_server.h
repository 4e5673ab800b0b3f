#pragma once
// Support for the display backend's tests on a real X server: an Xvfb of the
// tests' own on a free display, the GTK backend installed on it, other
// programs (xdotool, xclip, xrandr) run while this one keeps serving X
// events, and waiting as bounded polling until a condition holds, never a
// fixed sleep.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/backend/gtk/gtk_backend.h"
#include "platform/ui/windowing/win_types.h"

// The backend on the test's X server; nullptr when no Xvfb could start.
TGtkBackend* TestBackend();

// Lets X events arrive and the layer handle its messages until done() holds,
// for at most a few seconds.
bool PumpUntil(const std::function<bool()>& done);
// Lets what is pending on both sides run.
void Pump();
// Runs another program to its end while this one keeps serving X events;
// true when it ends well. Its standard output goes to output.
bool RunProgram(std::vector<std::string> args, std::string& output, const std::string& input = {});
bool RunProgram(std::vector<std::string> args);
bool Xdotool(std::vector<std::string> args);
// Starts another program without waiting for it (its output discarded); 0 when it
// cannot start. FinishProgram waits for it while serving X events, ends it
// when it takes too long, and answers whether it ended well.
int StartProgram(std::vector<std::string> args);
bool FinishProgram(int process);
// The X window geometry xdotool reports for a window found by its title.
struct TXGeometry {
  std::string Id;
  TRect Rect;
};
bool FindXWindow(const std::string& title, TXGeometry& found);
// Moves the X pointer to a screen point.
bool MovePointerTo(TPoint point);

// The colours (0x00RRGGBB) the X server shows in a screen rectangle, row by
// row; empty when they cannot be read.
std::vector<uint32_t> ScreenPixels(const TRect& rect);
// Pixels of a top-level window on the X server that differ from its surface.
int CountScreenDifferences(HWND window);

// Skips where there is no X server; restores the real clock and cleans up the
// layer's windows, messages and timers after each test.
class GtkBackendTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};
