/*
 * Turns test steps into calls to the input router, the message loop and the virtual clock, and
 * reads the results back from window surfaces and the offscreen backend's records. Input calls
 * leave their messages in the queue, and the Run methods and AdvanceClock are what dispatch them.
 * The constructor installs a fresh offscreen backend, and the static accessors look up the current
 * one on each call, so they give empty lists or do nothing when another backend runs. Pixel,
 * Pixels and SavePng share SurfaceArea to find a window inside its top-level surface.
 */
#include "platform/backend/offscreen/test_driver.h"

#include <algorithm>
#include <memory>

#include "platform/backend/offscreen/offscreen_backend.h"
#include "platform/rtl/clock.h"
#include "platform/rtl/date_time.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/components/application.h"
#include "platform/ui/windowing/layered_window.h"
#include "platform/ui/windowing/message_queue.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/timers.h"
#include "platform/ui/windowing/window.h"

namespace {

// Messages one run may dispatch before it is taken for endless, as when a handler keeps posting to
// itself.
constexpr int kLoopLimit = 100000;

// The queue is cleared after the windows are destroyed, so whatever their destruction posted goes
// too.
void ResetDesktop() {
  Application()->Reset();
  DestroyAllWindows();
  ClearMessageQueue();
  KillAllTimers();
  ResetInputState();
}

// The window's rectangle inside its top-level window's surface.
bool SurfaceArea(HWND window, cairo_surface_t*& surface, TRect& area) {
  // Child windows have no surface of their own here: with the root at (100, 50) and a child at
  // (110, 80) on the screen, the child's area starts at (10, 30) of the root's surface. The area
  // can reach outside the surface, so callers must clip.
  HWND root = GetAncestor(window, GA_ROOT);
  surface = WindowSurface(root);
  if (!surface) return false;
  TRect rootRect, rect;
  GetWindowRect(root, &rootRect);
  GetWindowRect(window, &rect);
  area = rect;
  OffsetRect(area, -rootRect.Left, -rootRect.Top);
  return true;
}

// Swaps red and blue and drops alpha: 0xFF102030 becomes 0x00302010. The top byte is therefore 0
// for a real pixel, which keeps it distinct from the 0xFFFFFFFF of a point outside.
COLORREF ToColorRef(uint32_t argb) {
  return ((argb >> 16) & 0xFF) | (argb & 0xFF00) | ((argb & 0xFF) << 16);
}

}  // namespace

TTestDriver::TTestDriver() {
  SetBackend(std::make_unique<TOffscreenBackend>());
  ResetDesktop();
  ResetPlatformProfile();
  UseVirtualClock(EncodeDateTime(2024, 3, 1, 9, 0, 0, 0), 1000000);
}

// The backend stays installed after the driver is gone, so its records and pending actions are
// emptied here.
TTestDriver::~TTestDriver() {
  ResetDesktop();
  if (TOffscreenBackend* b = OffscreenBackend()) {
    b->ClearIdleActions();
    b->ClearMessageBoxes();
    b->ClearOpenedDocuments();
    b->ClearDialogs();
  }
  ResetPlatformProfile();
  UseRealClock();
}

void TTestDriver::KeyDown(UINT virtualKey) { InputKey(virtualKey, true); }
void TTestDriver::KeyUp(UINT virtualKey) { InputKey(virtualKey, false); }
void TTestDriver::KeyReleasedElsewhere(UINT virtualKey) { InputKeyReleasedElsewhere(virtualKey); }

void TTestDriver::PressKey(UINT virtualKey, TShiftState shift) {
  if (shift.Contains(ssCtrl)) KeyDown(VK_CONTROL);
  if (shift.Contains(ssAlt)) KeyDown(VK_MENU);
  if (shift.Contains(ssShift)) KeyDown(VK_SHIFT);
  KeyDown(virtualKey);
  KeyUp(virtualKey);
  if (shift.Contains(ssShift)) KeyUp(VK_SHIFT);
  if (shift.Contains(ssAlt)) KeyUp(VK_MENU);
  if (shift.Contains(ssCtrl)) KeyUp(VK_CONTROL);
}

void TTestDriver::TypeText(const String& text) {
  for (char16_t ch : text) {
    UINT vk;
    bool shift;
    // A character that no key makes is skipped without an error.
    if (!KeyOfCharacter(ch, vk, shift)) continue;
    PressKey(vk, shift ? TShiftState{ssShift} : TShiftState{});
  }
}

void TTestDriver::MouseMove(TPoint screen) { InputMouseMove(screen); }
void TTestDriver::MouseDown(TPoint screen, MouseButton button) { InputMouseButton(button, true, screen); }
void TTestDriver::MouseUp(TPoint screen, MouseButton button) { InputMouseButton(button, false, screen); }

void TTestDriver::Click(TPoint screen, MouseButton button) {
  MouseMove(screen);
  MouseDown(screen, button);
  MouseUp(screen, button);
}

// The virtual clock stands still between the two clicks, so they carry no delay.
void TTestDriver::DoubleClick(TPoint screen) {
  Click(screen);
  Click(screen);
}

void TTestDriver::Wheel(int32_t notches, TPoint screen) {
  // The pointer goes there first, as a real wheel turns under the pointer. Two notches towards the
  // user are -2 * 120 = -240.
  InputMouseMove(screen);
  InputMouseWheel(notches * WHEEL_DELTA, screen);
}

TPoint TTestDriver::ScreenPoint(HWND window, TPoint client) {
  ClientToScreen(window, &client);
  return client;
}

void TTestDriver::RunUntilIdle() {
  MSG msg;
  for (int i = 0; PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
    if (i >= kLoopLimit) throw EOffscreenWait(u"The message loop does not become idle");
    if (msg.message == WM_QUIT) {
      // The quit message has been removed by now; posting it again with the same exit code lets an
      // enclosing loop end as well.
      PostQuitMessage(static_cast<int32_t>(msg.wParam));
      return;
    }
    ProcessQueuedMessage(msg);
  }
}

void TTestDriver::RunUntilOnlyPaintsWait() {
  MSG msg;
  // Peeks without removing, so that a paint or quit message which ends the run is still in the
  // queue afterwards.
  for (int i = 0; PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE); ++i) {
    if (i >= kLoopLimit) throw EOffscreenWait(u"The message loop does not become idle");
    // A paint is only offered once nothing else is queued.
    if (msg.message == WM_PAINT || msg.message == WM_QUIT) return;
    PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE);
    ProcessQueuedMessage(msg);
  }
}

// With the clock at 1000, an advance of 100 and a timer due every 40, the loop runs at 1040 and
// 1080, and then once more at 1100. Handlers see the time at which their timer fell due, not the
// final one.
void TTestDriver::AdvanceClock(uint64_t milliseconds) {
  RunUntilIdle();
  uint64_t target = GetTickCount64() + milliseconds;
  uint64_t due;
  while (NextTimerDue(due) && due <= target) {
    // A timer may already be overdue, and a handler may itself have moved the clock. The
    // differences are unsigned and would wrap to a huge step, hence the comparison here and after
    // the loop.
    if (due > GetTickCount64()) ::AdvanceClock(due - GetTickCount64());
    RunUntilIdle();
  }
  if (target > GetTickCount64()) ::AdvanceClock(target - GetTickCount64());
  RunUntilIdle();
}

void TTestDriver::WhenIdle(std::function<void()> action) {
  if (TOffscreenBackend* b = OffscreenBackend()) b->WhenIdle(std::move(action));
}

const std::vector<TRecordedMessageBox>& TTestDriver::MessageBoxes() {
  // The result is a reference, so the empty list needs static lifetime.
  static const std::vector<TRecordedMessageBox> none;
  TOffscreenBackend* b = OffscreenBackend();
  return b ? b->MessageBoxes() : none;
}

const std::vector<String>& TTestDriver::OpenedDocuments() {
  static const std::vector<String> none;
  TOffscreenBackend* b = OffscreenBackend();
  return b ? b->OpenedDocuments() : none;
}

const std::vector<TCommonDialogRequest>& TTestDriver::Dialogs() {
  static const std::vector<TCommonDialogRequest> none;
  TOffscreenBackend* b = OffscreenBackend();
  return b ? b->Dialogs() : none;
}

void TTestDriver::AnswerNextDialog(TCommonDialogAnswer answer) {
  if (TOffscreenBackend* b = OffscreenBackend()) b->AnswerNextDialog(std::move(answer));
}

void TTestDriver::AnswerNextMessageBox(int32_t answer) {
  if (TOffscreenBackend* b = OffscreenBackend()) b->AnswerNextMessageBox(answer);
}

// Client points are first shifted by the frame: with the window at (100, 100) and its client
// origin at (104, 130), client point (0, 0) is (4, 30) in the window. The point must then lie both
// in the window and on the surface, since a child can stick out of its top-level window.
COLORREF TTestDriver::Pixel(HWND window, TPoint point, bool whole) {
  cairo_surface_t* surface;
  TRect area;
  if (!SurfaceArea(window, surface, area)) return 0xFFFFFFFF;
  if (!whole) {
    TPoint origin{0, 0};
    ClientToScreen(window, &origin);
    TRect rect;
    GetWindowRect(window, &rect);
    point.x += origin.x - rect.Left;
    point.y += origin.y - rect.Top;
  }
  int32_t x = area.Left + point.x, y = area.Top + point.y;
  if (point.x < 0 || point.y < 0 || point.x >= area.Width() || point.y >= area.Height() ||
      x >= cairo_image_surface_get_width(surface) || y >= cairo_image_surface_get_height(surface) || x < 0 || y < 0)
    return 0xFFFFFFFF;
  cairo_surface_flush(surface);
  const uint8_t* data = cairo_image_surface_get_data(surface);
  int32_t stride = cairo_image_surface_get_stride(surface);
  // The stride counts bytes, so the row is found before the cast to 32-bit pixels.
  return ToColorRef(reinterpret_cast<const uint32_t*>(data + y * stride)[x]);
}

COLORREF TTestDriver::ScreenPixel(TPoint screen) { return ComposedScreenPixel(screen); }

std::vector<COLORREF> TTestDriver::Pixels(HWND window, int32_t& width, int32_t& height) {
  // Both sizes are 0 when the window has no rectangle; otherwise they are set even if there is no
  // surface to read.
  width = height = 0;
  TRect rect;
  if (!GetWindowRect(window, &rect)) return {};
  width = rect.Width();
  height = rect.Height();
  // Pixels outside the top-level surface read as 0xFFFFFFFF, as Pixel gives them.
  std::vector<COLORREF> pixels(static_cast<size_t>(width) * height, 0xFFFFFFFF);
  cairo_surface_t* surface;
  TRect area;
  if (!SurfaceArea(window, surface, area)) return pixels;
  cairo_surface_flush(surface);
  const uint8_t* data = cairo_image_surface_get_data(surface);
  const int32_t stride = cairo_image_surface_get_stride(surface);
  const int32_t surfaceWidth = cairo_image_surface_get_width(surface);
  const int32_t surfaceHeight = cairo_image_surface_get_height(surface);
  // Starts at the first row on the surface: with area.Top at -5, rows 0 to 4 keep the fill value
  // and row 5 reads surface row 0. Columns work alike.
  for (int32_t y = std::max(0, -area.Top); y < height && area.Top + y < surfaceHeight; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + (area.Top + y) * stride);
    for (int32_t x = std::max(0, -area.Left); x < width && area.Left + x < surfaceWidth; ++x)
      pixels[static_cast<size_t>(y) * width + x] = ToColorRef(row[area.Left + x]);
  }
  return pixels;
}

bool TTestDriver::SavePng(HWND window, const String& path) {
  cairo_surface_t* surface;
  TRect area;
  if (!SurfaceArea(window, surface, area) || IsRectEmpty(area)) return false;
  // A surface without alpha makes the picture opaque. The negative offsets below bring the
  // window's top left corner to (0, 0) of it.
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, area.Width(), area.Height());
  cairo_t* cr = cairo_create(out);
  cairo_set_source_surface(cr, surface, -area.Left, -area.Top);
  cairo_paint(cr);
  cairo_destroy(cr);
  // Cairo keeps errors in the surface, so a failed creation also ends up as a false result here.
  bool ok = cairo_surface_write_to_png(out, StringToUtf8(path).c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(out);
  return ok;
}
