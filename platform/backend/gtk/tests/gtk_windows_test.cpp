// Top-level windows on the X server: layered and shaped windows look as the
// layer composes them, the window system's own moves and sizes reach the
// layer while the layer's own do not bounce back, modal windows carry the
// modal hint, and the screen's monitor is the display's.
#include <gtest/gtest.h>

#include <cairo.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "platform/backend/gtk/tests/test_window.h"
#include "platform/backend/gtk/tests/x_server.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/gdi_objects.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/graphics/gdi_shapes.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/components/form.h"
#include "platform/ui/components/screen.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/layered_window.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/timers.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_messages.h"
#include "platform/ui/windowing/window_styles.h"

#include <gtk/gtk.h>

namespace {

constexpr COLORREF kRed = RGB(220, 30, 30), kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(30, 60, 200), kYellow = RGB(250, 250, 0);

uint32_t RgbOf(COLORREF c) { return (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c); }

// Pixels of a screen rectangle on the X server that differ from the layer's
// own composition of its windows.
int CountCompositionDifferences(const TRect& area) {
  std::vector<uint32_t> shown = ScreenPixels(area);
  if (shown.empty()) return -1;
  int differences = 0;
  for (int32_t y = 0; y < area.Height(); ++y)
    for (int32_t x = 0; x < area.Width(); ++x)
      if (shown[size_t(y) * size_t(area.Width()) + size_t(x)] !=
          RgbOf(ComposedScreenPixel({area.Left + x, area.Top + y})))
        ++differences;
  return differences;
}

// Gives a layered window content of its own: the left half opaque blue, the
// right half half-transparent green (premultiplied).
void GiveOwnAlphaContent(HWND window) {
  TRect rect;
  GetWindowRect(window, &rect);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, rect.Width(), rect.Height());
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgba(cr, 0, 0, 1, 1);
  cairo_rectangle(cr, 0, 0, rect.Width() / 2, rect.Height());
  cairo_fill(cr);
  cairo_set_source_rgba(cr, 0, 1, 0, 0.5);
  cairo_rectangle(cr, rect.Width() / 2, 0, rect.Width() - rect.Width() / 2, rect.Height());
  cairo_fill(cr);
  cairo_destroy(cr);
  HDC source = CreateSurfaceDC(surface, {0, 0, rect.Width(), rect.Height()});
  TPoint origin{0, 0};
  BLENDFUNCTION blend;
  blend.AlphaFormat = AC_SRC_ALPHA;
  UpdateLayeredWindow(window, nullptr, nullptr, nullptr, source, &origin, 0, &blend, ULW_ALPHA);
  DeleteDC(source);
  cairo_surface_destroy(surface);
}

struct TLookCase {
  const char* Name;
  bool Layered;
  std::function<void(HWND)> Apply;
};

class LayeredAndShapedWindows : public GtkBackendTest, public ::testing::WithParamInterface<TLookCase> {};

TEST_P(LayeredAndShapedWindows, LookOnTheScreenAsTheLayerComposesThem) {
  // Below: blue with a yellow spot; above it a popup, red with a green spot,
  // that overlaps the yellow spot.
  CreateTestWindow(Bounds(100, 100, 300, 200), WS_POPUP | WS_VISIBLE, 0, {kBlue, kYellow});
  DWORD exStyle =
      WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | (GetParam().Layered ? DWORD(WS_EX_LAYERED) : DWORD(0));
  TRect popupRect = Bounds(130, 110, 120, 80);
  HWND popup = CreateTestWindow(popupRect, WS_POPUP, exStyle, {kRed, kGreen});
  if (GetParam().Layered) SetLayeredWindowAttributes(popup, 0, 255, LWA_ALPHA);
  ShowWindow(popup, SW_SHOWNOACTIVATE);
  UpdateWindow(popup);
  GetParam().Apply(popup);
  TRect area = Bounds(110, 105, 170, 100);
  EXPECT_TRUE(PumpUntil([&] { return CountCompositionDifferences(area) == 0; }))
      << CountCompositionDifferences(area) << " pixels differ from the layer's composition";
  // Something is seen through the popup in every case: its look is not just its own surface.
  EXPECT_GT(CountScreenDifferences(popup), 0);
}

const auto kLooks = ::testing::Values(
    TLookCase{"ConstantAlpha", true, [](HWND w) { SetLayeredWindowAttributes(w, 0, 128, LWA_ALPHA); }},
    TLookCase{"ColourKey", true, [](HWND w) { SetLayeredWindowAttributes(w, kGreen, 0, LWA_COLORKEY); }},
    TLookCase{"ColourKeyAndAlpha", true,
              [](HWND w) { SetLayeredWindowAttributes(w, kGreen, 96, LWA_COLORKEY | LWA_ALPHA); }},
    TLookCase{"OwnAlpha", true, GiveOwnAlphaContent},
    TLookCase{"EllipticRegion", false, [](HWND w) { SetWindowRgn(w, CreateEllipticRgn(0, 0, 120, 80), TRUE); }},
    TLookCase{"RegionOfALayeredWindow", true, [](HWND w) {
                SetLayeredWindowAttributes(w, 0, 160, LWA_ALPHA);
                SetWindowRgn(w, CreateRoundRectRgn(0, 0, 120, 80, 40, 40), TRUE);
              }});
std::string LookName(const ::testing::TestParamInfo<TLookCase>& info) { return info.param.Name; }

INSTANTIATE_TEST_SUITE_P(Looks, LayeredAndShapedWindows, kLooks, LookName);

// Pixels of a screen rectangle on the X server further than a step of
// rounding from the layer's own composition.
int CountCompositionMisses(const TRect& area) {
  std::vector<uint32_t> shown = ScreenPixels(area);
  if (shown.empty()) return -1;
  int misses = 0;
  for (int32_t y = 0; y < area.Height(); ++y)
    for (int32_t x = 0; x < area.Width(); ++x) {
      uint32_t got = shown[size_t(y) * size_t(area.Width()) + size_t(x)];
      uint32_t want = RgbOf(ComposedScreenPixel({area.Left + x, area.Top + y}));
      for (int shift : {0, 8, 16})
        if (std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > 2) {
          ++misses;
          break;
        }
    }
  return misses;
}

// With a compositor running, layered windows hand their alpha to it.
class LayeredWindowsComposited : public LayeredAndShapedWindows {
 protected:
  void SetUp() override {
    LayeredAndShapedWindows::SetUp();
    if (IsSkipped()) return;
    FCompositor = StartProgram({"xcompmgr"});
    ASSERT_NE(FCompositor, 0);
    ASSERT_TRUE(PumpUntil([] { return gdk_screen_is_composited(gdk_screen_get_default()); }));
  }
  void TearDown() override {
    LayeredAndShapedWindows::TearDown();
    if (FCompositor > 0) {
      kill(FCompositor, SIGTERM);
      FinishProgram(FCompositor);
      PumpUntil([] { return !gdk_screen_is_composited(gdk_screen_get_default()); });
    }
  }
  int FCompositor = 0;
};

TEST_P(LayeredWindowsComposited, LookOnTheScreenAsTheLayerComposesThem) {
  CreateTestWindow(Bounds(100, 100, 300, 200), WS_POPUP | WS_VISIBLE, 0, {kBlue, kYellow});
  DWORD exStyle =
      WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | (GetParam().Layered ? DWORD(WS_EX_LAYERED) : DWORD(0));
  HWND popup = CreateTestWindow(Bounds(130, 110, 120, 80), WS_POPUP, exStyle, {kRed, kGreen});
  if (GetParam().Layered) SetLayeredWindowAttributes(popup, 0, 255, LWA_ALPHA);
  ShowWindow(popup, SW_SHOWNOACTIVATE);
  UpdateWindow(popup);
  GetParam().Apply(popup);
  TRect area = Bounds(110, 105, 170, 100);
  EXPECT_TRUE(PumpUntil([&] { return CountCompositionMisses(area) == 0; }))
      << CountCompositionMisses(area) << " pixels differ from the layer's composition";
}

INSTANTIATE_TEST_SUITE_P(Looks, LayeredWindowsComposited, kLooks, LookName);

TEST_F(GtkBackendTest, ALayeredWindowFollowsChangesOfTheWindowBelowIt) {
  HWND below = CreateTestWindow(Bounds(100, 100, 300, 200), WS_POPUP | WS_VISIBLE, 0, {kBlue, kYellow});
  HWND popup = CreateTestWindow(Bounds(110, 110, 100, 80), WS_POPUP,
                                WS_EX_LAYERED | WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, {kRed, kRed});
  SetLayeredWindowAttributes(popup, 0, 100, LWA_ALPHA);
  ShowWindow(popup, SW_SHOWNOACTIVATE);
  TRect area = Bounds(110, 110, 100, 80);
  ASSERT_TRUE(PumpUntil([&] { return CountCompositionDifferences(area) == 0; }));
  std::vector<uint32_t> before = ScreenPixels(area);
  // The window below turns green: what the popup shows of it changes too.
  HDC dc = GetDC(below);
  HBRUSH green = CreateSolidBrush(kGreen);
  TRect all{0, 0, 300, 200};
  FillRect(dc, &all, green);
  DeleteObject(green);
  ReleaseDC(below, dc);
  EXPECT_TRUE(PumpUntil([&] { return CountCompositionDifferences(area) == 0 && ScreenPixels(area) != before; }))
      << CountCompositionDifferences(area) << " pixels differ after the window below changed";
}

TRect WindowRectOf(HWND window) {
  TRect rect;
  GetWindowRect(window, &rect);
  return rect;
}

TEST_F(GtkBackendTest, MovesAndSizesByTheWindowSystemReachTheLayer) {
  HWND window = CreateTestWindow(Bounds(50, 50, 200, 120), WS_POPUP | WS_VISIBLE, 0, {kBlue, kYellow}, u"Fish ladder");
  TXGeometry x;
  ASSERT_TRUE(PumpUntil([&] { return FindXWindow("Fish ladder", x) && x.Rect == Bounds(50, 50, 200, 120); }))
      << x.Rect.Left << "," << x.Rect.Top << " " << x.Rect.Width() << "x" << x.Rect.Height();
  TestMessages().clear();
  ASSERT_TRUE(Xdotool({"windowmove", x.Id, "210", "160"}));
  EXPECT_TRUE(PumpUntil([&] { return WindowRectOf(window) == Bounds(210, 160, 200, 120); }));
  EXPECT_FALSE(TestMessagesOf(window, WM_MOVE).empty());
  ASSERT_TRUE(Xdotool({"windowsize", x.Id, "260", "150"}));
  EXPECT_TRUE(PumpUntil([&] { return WindowRectOf(window) == Bounds(210, 160, 260, 150); }));
  EXPECT_FALSE(TestMessagesOf(window, WM_SIZE).empty());
  // The layer repainted at the new size, and the screen shows it.
  EXPECT_TRUE(PumpUntil([&] { return CountScreenDifferences(window) == 0; })) << CountScreenDifferences(window);
}

TEST_F(GtkBackendTest, TheLayersOwnQuickMovesEndWhereTheLastOnePutTheWindow) {
  HWND window = CreateTestWindow(Bounds(50, 50, 200, 120), WS_POPUP | WS_VISIBLE, 0, {kBlue, kYellow}, u"Weir gate");
  TXGeometry x;
  ASSERT_TRUE(PumpUntil([&] { return FindXWindow("Weir gate", x) && x.Rect == Bounds(50, 50, 200, 120); }));
  // Several moves before the X server answers any of them: its late answers
  // must not pull the window back.
  for (int step = 1; step <= 5; ++step)
    SetWindowPos(window, nullptr, 50 + step * 20, 50 + step * 10, 200 + step * 4, 120, SWP_NOZORDER | SWP_NOACTIVATE);
  const TRect last = Bounds(150, 100, 220, 120);
  EXPECT_TRUE(PumpUntil([&] { return FindXWindow("Weir gate", x) && x.Rect == last; }));
  // A few more rounds of events change nothing.
  for (int round = 0; round < 5; ++round) Pump();
  EXPECT_EQ(WindowRectOf(window), last);
}

TEST_F(GtkBackendTest, AModalFormCarriesTheModalHintAndStaysWithItsOwner) {
  TForm* owner = MakeForm<TForm>(nullptr);
  owner->SetBounds(40, 40, 300, 200);
  owner->SetCaption(u"River main");
  owner->Show();
  TForm* dialog = MakeForm<TForm>(owner);
  dialog->SetBounds(80, 80, 200, 120);
  dialog->SetCaption(u"Weir settings");
  dialog->SetPopupParent(owner);
  static std::string state, transient;
  static TForm* running = nullptr;
  state.clear();
  transient.clear();
  running = dialog;
  // Once the modal loop runs: read the window's properties, then end it.
  SetTimer(nullptr, 0, 10, [](HWND, UINT, uintptr_t id, DWORD) {
    KillTimer(nullptr, id);
    RunProgram({"xprop", "-name", "Weir settings", "_NET_WM_STATE", "WM_TRANSIENT_FOR"}, state);
    running->SetModalResult(mrOk);
  });
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  EXPECT_NE(state.find("_NET_WM_STATE_MODAL"), std::string::npos) << state;
  EXPECT_NE(state.find("WM_TRANSIENT_FOR(WINDOW): window id #"), std::string::npos) << state;
  delete dialog;
  delete owner;
}

// A covered window the program brings forward comes forward on the screen,
// not only in the layer.
TEST_F(GtkBackendTest, AWindowBroughtToTheTopComesForwardOnTheScreen) {
  HWND below = CreateTestWindow(Bounds(80, 80, 200, 150), WS_POPUP | WS_VISIBLE, 0, {kBlue, kYellow}, u"Lower pool");
  HWND above = CreateTestWindow(Bounds(120, 110, 200, 150), WS_POPUP | WS_VISIBLE, 0, {kRed, kGreen}, u"Upper pool");
  // Both windows there, neither's spot.
  const TRect overlap = Bounds(200, 180, 10, 10);
  const auto shows = [&](COLORREF colour) {
    std::vector<uint32_t> pixels = ScreenPixels(overlap);
    return !pixels.empty() && std::all_of(pixels.begin(), pixels.end(), [&](uint32_t p) { return p == RgbOf(colour); });
  };
  ASSERT_TRUE(PumpUntil([&] { return shows(kRed); }));
  BringWindowToTop(below);
  EXPECT_TRUE(PumpUntil([&] { return shows(kBlue); })) << "the lower window stays behind on the screen";
  EXPECT_EQ(GetActiveWindow(), below);
}

TEST_F(GtkBackendTest, WindowsCarryTheProgramsIcon) {
  CreateTestWindow(Bounds(50, 50, 100, 80), WS_POPUP | WS_VISIBLE, 0, {kBlue, kYellow}, u"Pool icon");
  std::string icon;
  ASSERT_TRUE(PumpUntil([&] {
    icon.clear();
    return RunProgram({"xprop", "-name", "Pool icon", "-f", "_NET_WM_ICON", "32c", "_NET_WM_ICON"}, icon) &&
           icon.find("= 16, 16,") != icon.npos;
  })) << icon;
  // The body's colour, opaque, as 0xAARRGGBB in decimal: the icon's own pixels.
  EXPECT_NE(icon.find("4279531720"), std::string::npos);
  // And the transparent ground.
  EXPECT_NE(icon.find(" 0, 0,"), std::string::npos);
}

// The X window state (ICCCM WM_STATE) of a window found by its title.
std::string XWindowState(const std::string& title) {
  std::string state;
  RunProgram({"xprop", "-name", title, "WM_STATE"}, state);
  return state;
}

TEST_F(GtkBackendTest, AMinimizedFormGoesToTheWindowManagersIconsAndComesBack) {
  // A window manager of the test's own: windows placed where they ask,
  // without title bars; its state property (WM_STATE) says whether a window
  // is shown or iconic.
  char config[] = "/tmp/velmora-twmrc-XXXXXX";
  int fd = mkstemp(config);
  ASSERT_GE(fd, 0);
  const std::string settings =
      "RandomPlacement\nNoTitle\nUsePPosition \"on\"\nTitleFont \"fixed\"\nResizeFont \"fixed\"\n"
      "MenuFont \"fixed\"\nIconFont \"fixed\"\nIconManagerFont \"fixed\"\n";
  ASSERT_EQ(write(fd, settings.data(), settings.size()), ssize_t(settings.size()));
  close(fd);
  // It takes the windows already there when it starts, so nothing waits for it.
  int manager = StartProgram({"twm", "-f", config});
  ASSERT_NE(manager, 0);

  TForm* form = MakeForm<TForm>(nullptr);
  form->SetBounds(60, 60, 240, 160);
  form->SetCaption(u"Spawning ground");
  form->Show();
  EXPECT_TRUE(PumpUntil([] { return XWindowState("Spawning ground").find("Normal") != std::string::npos; }))
      << XWindowState("Spawning ground");
  form->SetWindowState(wsMinimized);
  EXPECT_TRUE(PumpUntil([] { return XWindowState("Spawning ground").find("Iconic") != std::string::npos; }))
      << XWindowState("Spawning ground");
  form->SetWindowState(wsNormal);
  EXPECT_TRUE(PumpUntil([] { return XWindowState("Spawning ground").find("Normal") != std::string::npos; }))
      << XWindowState("Spawning ground");
  delete form;

  kill(manager, SIGTERM);
  FinishProgram(manager);
  unlink(config);
}

TEST_F(GtkBackendTest, TheScreenIsTheDisplaysMonitor) {
  EXPECT_EQ(Screen()->MonitorCount(), 1);
  EXPECT_EQ(Screen()->Monitors(0)->BoundsRect(), (TRect{0, 0, 800, 600}));
  EXPECT_EQ(Screen()->Width(), 800);
  EXPECT_EQ(Screen()->Height(), 600);
  EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 1);
  EXPECT_TRUE(PtInRect(Screen()->WorkAreaRect(), TPoint{400, 300}));
}

}  // namespace
