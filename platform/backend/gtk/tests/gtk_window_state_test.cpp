// Window states and sizes under a window manager that knows them (openbox):
// the program's maximizing and minimizing reach the window manager, the
// window manager's own reach the program as its system commands with their
// WM_SIZE, the window manager sizes windows only within the layer's
// tracking sizes, leaves hint windows alone, and a window restored from
// maximized goes back where it stood.
#include <gtest/gtest.h>

#include <signal.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/backend/gtk/tests/silent_window_manager.h"
#include "platform/backend/gtk/tests/test_window.h"
#include "platform/backend/gtk/tests/x_server.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/components/form.h"
#include "platform/ui/components/screen.h"
#include "platform/ui/controls/display/status_bar.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/message_box.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_messages.h"
#include "platform/ui/windowing/window_styles.h"

#include <gtk/gtk.h>

namespace {

constexpr COLORREF kBlue = RGB(30, 60, 200), kYellow = RGB(250, 250, 0);

std::string XProperty(const std::string& title, const std::string& property) {
  std::string value;
  RunProgram({"xprop", "-name", title, property}, value);
  return value;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// openbox may leave what reaches it while it starts (a window's request to be
// shown) unanswered until something else reaches it. Asking it to show the
// desktop or not, again in every round, until the root window says so, makes
// sure its event loop runs and has taken all that waited.
bool ManagerShowsDesktop(bool shows) {
  const std::string value = shows ? "= 1" : "= 0";
  std::string root;
  return PumpUntil([&] {
    root.clear();
    return RunProgram({"wmctrl", "-k", shows ? "on" : "off"}) &&
           RunProgram({"xprop", "-root", "_NET_SHOWING_DESKTOP"}, root) && Has(root, value);
  });
}

TRect WindowRectOf(HWND window) {
  TRect rect;
  GetWindowRect(window, &rect);
  return rect;
}

// Managed by the window manager (which gives it its WM_STATE; only then does
// the window manager act on requests about it) and, wherever the window
// manager's placement put it, then moved by the layer to where the test wants
// it. Under load the window manager's placement can arrive after the move and
// win; the move is then asked for again.
bool ShownAndManaged(HWND window, const std::string& title, const TRect& rect, TXGeometry& x) {
  if (!PumpUntil([&] { return Has(XProperty(title, "WM_STATE"), "Normal"); })) return false;
  return PumpUntil([&] {
    if (FindXWindow(title, x) && x.Rect == rect) return true;
    if (WindowRectOf(window) != rect)
      SetWindowPos(window, nullptr, rect.Left, rect.Top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    return false;
  });
}

// The tests run with openbox managing the windows, started for each test.
class WindowManagerTest : public GtkBackendTest {
 protected:
  void SetUp() override {
    GtkBackendTest::SetUp();
    if (IsSkipped()) return;
    FManager = StartProgram({"openbox", "--sm-disable"});
    ASSERT_NE(FManager, 0) << "openbox could not start";
    // Only a running window manager answers; the windows come after.
    ASSERT_TRUE(ManagerShowsDesktop(true)) << "openbox does not answer";
    ASSERT_TRUE(ManagerShowsDesktop(false)) << "openbox does not answer";
  }
  void TearDown() override {
    GtkBackendTest::TearDown();
    if (FManager > 0) {
      kill(FManager, SIGTERM);
      FinishProgram(FManager);
    }
  }
  // Stops openbox and puts a window manager in its place that says it
  // maximizes windows and ignores the requests; nil when GDK does not see it.
  std::unique_ptr<TSilentWindowManager> SilentManagerInstead() {
    kill(FManager, SIGTERM);
    FinishProgram(FManager);
    FManager = 0;
    auto silent = std::make_unique<TSilentWindowManager>();
    // GDK looks for a new window manager at most every 15 seconds.
    for (int round = 0; round < 4; ++round)
      if (PumpUntil(TSilentWindowManager::Recognized)) return silent;
    return nullptr;
  }
  int FManager = 0;
};

TEST_F(WindowManagerTest, TheProgramsMaximizingAndMinimizingReachTheWindowManager) {
  TForm* form = MakeForm<TForm>(nullptr);
  form->SetBounds(60, 60, 240, 160);
  form->SetCaption(u"Tailrace");
  form->Show();
  TXGeometry x;
  ASSERT_TRUE(ShownAndManaged(form->Handle(), "Tailrace", Bounds(60, 60, 240, 160), x))
      << x.Rect.Left << "," << x.Rect.Top << " " << x.Rect.Width() << "x" << x.Rect.Height();
  form->SetWindowState(wsMaximized);
  EXPECT_TRUE(PumpUntil([] { return Has(XProperty("Tailrace", "_NET_WM_STATE"), "_NET_WM_STATE_MAXIMIZED_HORZ"); }))
      << XProperty("Tailrace", "_NET_WM_STATE");
  // The window manager's maximized place is the layer's too.
  EXPECT_TRUE(PumpUntil([&] { return FindXWindow("Tailrace", x) && x.Rect == WindowRectOf(form->Handle()); }));
  EXPECT_EQ(form->WindowState(), wsMaximized);
  form->SetWindowState(wsNormal);
  EXPECT_TRUE(PumpUntil([] { return !Has(XProperty("Tailrace", "_NET_WM_STATE"), "_NET_WM_STATE_MAXIMIZED"); }))
      << XProperty("Tailrace", "_NET_WM_STATE");
  EXPECT_TRUE(PumpUntil([&] { return FindXWindow("Tailrace", x) && x.Rect == Bounds(60, 60, 240, 160); }))
      << x.Rect.Left << "," << x.Rect.Top << " " << x.Rect.Width() << "x" << x.Rect.Height();
  EXPECT_EQ(form->WindowState(), wsNormal);
  form->SetWindowState(wsMinimized);
  EXPECT_TRUE(PumpUntil([] { return Has(XProperty("Tailrace", "WM_STATE"), "Iconic"); }));
  EXPECT_EQ(form->WindowState(), wsMinimized);
  form->SetWindowState(wsNormal);
  EXPECT_TRUE(PumpUntil([] { return Has(XProperty("Tailrace", "WM_STATE"), "Normal"); }));
  EXPECT_EQ(form->WindowState(), wsNormal);
  delete form;
}

// What the window manager is told to do with a window, by another program,
// as its buttons, keys or a taskbar would; and what the layer makes of it.
struct TManagerCase {
  const char* Name;
  std::vector<std::string> Change;  // "%" stands for the window's X id
  std::vector<std::string> Undo;
  DWORD Style;      // the layer's state after the change
  WPARAM SizeKind;  // the WM_SIZE the window hears
};

class WindowManagersOwnChanges : public WindowManagerTest, public ::testing::WithParamInterface<TManagerCase> {};

bool RunWithId(std::vector<std::string> args, const std::string& id) {
  for (std::string& a : args)
    if (a == "%") a = id;
  return RunProgram(args);
}

TEST_P(WindowManagersOwnChanges, ReachTheProgramAndAreUndoneThere) {
  const TRect normal = Bounds(70, 50, 260, 180);
  HWND window = CreateTestWindow(normal, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, {kBlue, kYellow}, u"Fishway");
  TXGeometry x;
  ASSERT_TRUE(ShownAndManaged(window, "Fishway", normal, x))
      << x.Rect.Left << "," << x.Rect.Top << " " << x.Rect.Width() << "x" << x.Rect.Height();
  TestMessages().clear();
  ASSERT_TRUE(RunWithId(GetParam().Change, x.Id));
  EXPECT_TRUE(PumpUntil([&] { return (GetWindowLongPtr(window, GWL_STYLE) & GetParam().Style) != 0; }));
  std::vector<TTestMessage> sizes = TestMessagesOf(window, WM_SIZE);
  ASSERT_FALSE(sizes.empty());
  EXPECT_EQ(sizes.back().WParam, GetParam().SizeKind);
  std::vector<TTestMessage> commands = TestMessagesOf(window, WM_SYSCOMMAND);
  ASSERT_EQ(commands.size(), 1u);
  if (GetParam().Style == WS_MAXIMIZE) {
    // The window fills what the window manager gave it.
    EXPECT_TRUE(PumpUntil([&] { return FindXWindow("Fishway", x) && x.Rect == WindowRectOf(window); }));
    EXPECT_EQ(x.Rect, PlatformProfile().WorkArea);
  }
  TestMessages().clear();
  ASSERT_TRUE(RunWithId(GetParam().Undo, x.Id));
  EXPECT_TRUE(PumpUntil([&] { return (GetWindowLongPtr(window, GWL_STYLE) & (WS_MAXIMIZE | WS_MINIMIZE)) == 0; }));
  sizes = TestMessagesOf(window, WM_SIZE);
  ASSERT_FALSE(sizes.empty());
  EXPECT_EQ(sizes.back().WParam, WPARAM{SIZE_RESTORED});
  EXPECT_TRUE(PumpUntil([&] { return WindowRectOf(window) == normal; }));
  EXPECT_TRUE(PumpUntil([&] { return FindXWindow("Fishway", x) && x.Rect == normal; }));
  // Answers to the layer's own following moves are no change of the window
  // manager's: the layer asked nothing more of it.
  for (int round = 0; round < 5; ++round) Pump();
  EXPECT_EQ(TestMessagesOf(window, WM_SYSCOMMAND).size(), 1u);
}

const TManagerCase kManagerCases[] = {
    {"Maximize",
     {"wmctrl", "-i", "-r", "%", "-b", "add,maximized_vert,maximized_horz"},
     {"wmctrl", "-i", "-r", "%", "-b", "remove,maximized_vert,maximized_horz"},
     WS_MAXIMIZE,
     SIZE_MAXIMIZED},
    {"Minimize", {"xdotool", "windowminimize", "%"}, {"wmctrl", "-i", "-a", "%"}, WS_MINIMIZE, SIZE_MINIMIZED},
};

std::string ManagerCaseName(const ::testing::TestParamInfo<TManagerCase>& info) { return info.param.Name; }

INSTANTIATE_TEST_SUITE_P(Changes, WindowManagersOwnChanges, ::testing::ValuesIn(kManagerCases), ManagerCaseName);

TEST_F(WindowManagerTest, TheWindowManagerSizesWithinTheLayersTrackingSizes) {
  TForm* form = MakeForm<TForm>(nullptr);
  form->SetBounds(60, 60, 300, 200);
  form->SetCaption(u"Pool pass");
  TSizeConstraints* limits = form->Constraints();
  limits->SetMinWidth(220), limits->SetMinHeight(150), limits->SetMaxWidth(420), limits->SetMaxHeight(330);
  form->Show();
  TXGeometry x;
  ASSERT_TRUE(ShownAndManaged(form->Handle(), "Pool pass", Bounds(60, 60, 300, 200), x))
      << x.Rect.Left << "," << x.Rect.Top << " " << x.Rect.Width() << "x" << x.Rect.Height();
  std::string hints = XProperty("Pool pass", "WM_NORMAL_HINTS");
  EXPECT_TRUE(Has(hints, "minimum size: 220 by 150")) << hints;
  EXPECT_TRUE(Has(hints, "maximum size: 420 by 330")) << hints;
  // Asked for sizes beyond them, the window manager stops at them, and the
  // layer's window follows.
  ASSERT_TRUE(Xdotool({"windowsize", x.Id, "100", "90"}));
  EXPECT_TRUE(PumpUntil([&] { return WindowRectOf(form->Handle()) == Bounds(60, 60, 220, 150); }))
      << form->Width() << "x" << form->Height();
  ASSERT_TRUE(Xdotool({"windowsize", x.Id, "700", "500"}));
  EXPECT_TRUE(PumpUntil([&] { return WindowRectOf(form->Handle()) == Bounds(60, 60, 420, 330); }))
      << form->Width() << "x" << form->Height();
  delete form;
}

// A hint's window (a thin border, no caption) is no window of the window
// manager's: it stands where the layer puts it and takes no activation.
TEST_F(WindowManagerTest, AHintWindowIsNoneOfTheWindowManagersWindows) {
  const TRect place = Bounds(333, 222, 140, 20);
  HWND tip = CreateTestWindow(place, WS_POPUP | WS_BORDER | WS_VISIBLE,
                              WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, {kYellow, kBlue}, u"Weir tip");
  TXGeometry x;
  EXPECT_TRUE(PumpUntil([&] { return FindXWindow("Weir tip", x) && x.Rect == place; }))
      << x.Rect.Left << "," << x.Rect.Top << " " << x.Rect.Width() << "x" << x.Rect.Height();
  for (int round = 0; round < 5; ++round) Pump();
  EXPECT_FALSE(Has(XProperty("Weir tip", "WM_STATE"), "Normal")) << "not managed";
  EXPECT_EQ(WindowRectOf(tip), place);
  DestroyWindow(tip);
}

// Restored from maximized, the window goes back to where it stood.
TEST_F(WindowManagerTest, ARestoredWindowGoesBackWhereItStood) {
  TForm* form = MakeForm<TForm>(nullptr);
  form->SetBounds(0, 0, 300, 200);
  form->SetPosition(poScreenCenter);
  form->SetCaption(u"Fish ladder");
  form->SetWindowState(wsMaximized);
  form->Show();
  TXGeometry x;
  ASSERT_TRUE(PumpUntil([] { return Has(XProperty("Fish ladder", "_NET_WM_STATE"), "_NET_WM_STATE_MAXIMIZED_HORZ"); }))
      << XProperty("Fish ladder", "_NET_WM_STATE");
  form->SetWindowState(wsNormal);
  const TRect centred = Bounds((Screen()->Width() - 300) / 2, (Screen()->Height() - 200) / 2, 300, 200);
  EXPECT_TRUE(PumpUntil([&] { return FindXWindow("Fish ladder", x) && x.Rect == centred; }))
      << x.Rect.Left << "," << x.Rect.Top << " " << x.Rect.Width() << "x" << x.Rect.Height();
  EXPECT_EQ(WindowRectOf(form->Handle()), centred);
  delete form;
}

// A window manager that will not maximize a window (openbox, for a sizable
// window of one fixed size): a window shown maximized comes up as it refused
// it, normal; one maximized while shown the layer places itself, and restores
// to where it stood.
TEST_F(WindowManagerTest, AWindowTheWindowManagerWillNotMaximizeIsPlacedByTheLayer) {
  TForm* form = MakeForm<TForm>(nullptr);
  form->SetBounds(60, 60, 300, 200);
  form->SetCaption(u"Sluice");
  TSizeConstraints* limits = form->Constraints();
  limits->SetMinWidth(300), limits->SetMaxWidth(300), limits->SetMinHeight(200), limits->SetMaxHeight(200);
  form->SetWindowState(wsMaximized);
  form->Show();
  TXGeometry x;
  ASSERT_TRUE(PumpUntil([&] { return form->WindowState() == wsNormal; }));
  ASSERT_TRUE(ShownAndManaged(form->Handle(), "Sluice", Bounds(60, 60, 300, 200), x))
      << x.Rect.Left << "," << x.Rect.Top << " " << x.Rect.Width() << "x" << x.Rect.Height();
  ASSERT_TRUE(PumpUntil([] { return Has(XProperty("Sluice", "_NET_WM_ALLOWED_ACTIONS"), "_NET_WM_ACTION_MOVE"); }));
  EXPECT_FALSE(Has(XProperty("Sluice", "_NET_WM_ALLOWED_ACTIONS"), "MAXIMIZE"));

  form->SetWindowState(wsMaximized);
  const TRect maximized = WindowRectOf(form->Handle());
  EXPECT_NE(maximized, Bounds(60, 60, 300, 200));
  EXPECT_TRUE(PumpUntil([&] { return FindXWindow("Sluice", x) && x.Rect == maximized; }))
      << x.Rect.Left << "," << x.Rect.Top << " " << x.Rect.Width() << "x" << x.Rect.Height();
  for (int round = 0; round < 5; ++round) Pump();
  EXPECT_EQ(WindowRectOf(form->Handle()), maximized);
  EXPECT_EQ(form->WindowState(), wsMaximized);
  EXPECT_FALSE(Has(XProperty("Sluice", "_NET_WM_STATE"), "MAXIMIZED")) << "not asked of the window manager";

  form->SetWindowState(wsNormal);
  EXPECT_TRUE(PumpUntil([&] { return FindXWindow("Sluice", x) && x.Rect == Bounds(60, 60, 300, 200); }))
      << x.Rect.Left << "," << x.Rect.Top << " " << x.Rect.Width() << "x" << x.Rect.Height();
  EXPECT_EQ(WindowRectOf(form->Handle()), Bounds(60, 60, 300, 200));
  delete form;
}

// A window manager that lists maximizing among a window's allowed actions
// and ignores the request: the layer, having waited for its answer, places
// the maximized window itself, and restores it to where it stood.
TEST_F(WindowManagerTest, AWindowTheWindowManagerLeavesUnmaximizedWhenAskedIsPlacedByTheLayer) {
  const std::unique_ptr<TSilentWindowManager> silent = SilentManagerInstead();
  ASSERT_TRUE(silent) << "GDK does not see the window manager";
  TForm* form = MakeForm<TForm>(nullptr);
  form->SetBounds(60, 60, 300, 200);
  form->SetCaption(u"Fish ladder");
  form->Show();
  TXGeometry x;
  ASSERT_TRUE(PumpUntil([&] { return FindXWindow("Fish ladder", x) && x.Rect == Bounds(60, 60, 300, 200); }))
      << x.Rect.Left << "," << x.Rect.Top << " " << x.Rect.Width() << "x" << x.Rect.Height();
  TSilentWindowManager::AllowMaximizing(x.Id);
  ASSERT_TRUE(PumpUntil([] { return Has(XProperty("Fish ladder", "_NET_WM_ALLOWED_ACTIONS"), "MAXIMIZE_HORZ"); }));

  form->SetWindowState(wsMaximized);
  const TRect maximized = WindowRectOf(form->Handle());
  EXPECT_NE(maximized, Bounds(60, 60, 300, 200));
  EXPECT_TRUE(PumpUntil([&] { return FindXWindow("Fish ladder", x) && x.Rect == maximized; }))
      << x.Rect.Left << "," << x.Rect.Top << " " << x.Rect.Width() << "x" << x.Rect.Height();
  EXPECT_EQ(form->WindowState(), wsMaximized);
  EXPECT_EQ(WindowRectOf(form->Handle()), maximized);

  form->SetWindowState(wsNormal);
  EXPECT_TRUE(PumpUntil([&] { return FindXWindow("Fish ladder", x) && x.Rect == Bounds(60, 60, 300, 200); }))
      << x.Rect.Left << "," << x.Rect.Top << " " << x.Rect.Width() << "x" << x.Rect.Height();
  EXPECT_EQ(WindowRectOf(form->Handle()), Bounds(60, 60, 300, 200));
  delete form;
}

// The same window manager and a window maximized before it shows: GDK marks
// the window maximized itself, so nothing tells the ignored request from a
// maximize. The window shows where the layer placed it and restores to where
// it stood.
TEST_F(WindowManagerTest, AWindowMaximizedBeforeItShowsIsWhereTheLayerPlacedItThoughTheRequestIsIgnored) {
  const std::unique_ptr<TSilentWindowManager> silent = SilentManagerInstead();
  ASSERT_TRUE(silent) << "GDK does not see the window manager";
  TForm* form = MakeForm<TForm>(nullptr);
  form->SetBounds(60, 60, 300, 200);
  form->SetCaption(u"Fish pass");
  form->SetWindowState(wsMaximized);
  form->Show();
  const TRect maximized = WindowRectOf(form->Handle());
  EXPECT_NE(maximized, Bounds(60, 60, 300, 200));
  TXGeometry x;
  EXPECT_TRUE(PumpUntil([&] { return FindXWindow("Fish pass", x) && x.Rect == maximized; }))
      << x.Rect.Left << "," << x.Rect.Top << " " << x.Rect.Width() << "x" << x.Rect.Height();
  EXPECT_EQ(form->WindowState(), wsMaximized);
  EXPECT_EQ(WindowRectOf(form->Handle()), maximized);

  form->SetWindowState(wsNormal);
  EXPECT_TRUE(PumpUntil([&] { return FindXWindow("Fish pass", x) && x.Rect == Bounds(60, 60, 300, 200); }))
      << x.Rect.Left << "," << x.Rect.Top << " " << x.Rect.Width() << "x" << x.Rect.Height();
  EXPECT_EQ(WindowRectOf(form->Handle()), Bounds(60, 60, 300, 200));
  delete form;
}

TEST_F(WindowManagerTest, AWindowWithoutASizingBorderKeepsItsSize) {
  HWND window = CreateTestWindow(Bounds(80, 80, 200, 120), WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 0, {kBlue, kYellow},
                                 u"Fixed weir");
  TXGeometry x;
  ASSERT_TRUE(ShownAndManaged(window, "Fixed weir", Bounds(80, 80, 200, 120), x))
      << x.Rect.Left << "," << x.Rect.Top << " " << x.Rect.Width() << "x" << x.Rect.Height();
  std::string hints = XProperty("Fixed weir", "WM_NORMAL_HINTS");
  EXPECT_TRUE(Has(hints, "minimum size: 200 by 120")) << hints;
  EXPECT_TRUE(Has(hints, "maximum size: 200 by 120")) << hints;
  // The layer itself still sizes it.
  SetWindowPos(window, nullptr, 0, 0, 240, 150, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_TRUE(PumpUntil([&] { return FindXWindow("Fixed weir", x) && x.Rect == Bounds(80, 80, 240, 150); }))
      << x.Rect.Width() << "x" << x.Rect.Height();
}

}  // namespace

namespace {

// Presses at a point of a window, drags in steps to another and releases.
// The window manager takes the pointer only once it has read the layer's
// request to move or size, and follows it at its own pace: before each next
// step the window has reached where the window manager puts it for this one
// (as step(offset) says; the X window's place, which the window manager
// tells the program only at the end of a move), and the button goes up only
// after the last. Should the window manager have taken the pointer only after
// a move, the pointer moves off the point and back, which it then hears.
void DragWithTheMouse(HWND window, const std::string& title, TPoint from, TPoint to,
                      const std::function<TRect(TPoint)>& step) {
  ASSERT_TRUE(MovePointerTo(from));
  ASSERT_TRUE(Xdotool({"mousedown", "1"}));
  ASSERT_TRUE(PumpUntil([&] { return !TestMessagesOf(window, WM_NCLBUTTONDOWN).empty(); }));
  for (int part = 1; part <= 4; ++part) {
    const TPoint offset{(to.x - from.x) * part / 4, (to.y - from.y) * part / 4};
    const TPoint point{from.x + offset.x, from.y + offset.y};
    ASSERT_TRUE(MovePointerTo(point));
    TXGeometry x;
    int rounds = 0;
    ASSERT_TRUE(PumpUntil([&] {
      if (FindXWindow(title, x) && x.Rect == step(offset)) return true;
      if (++rounds % 20 == 0) MovePointerTo({point.x - 1, point.y}) && MovePointerTo(point);
      return false;
    })) << "step " << part << ": " << x.Rect.Left << "," << x.Rect.Top << " " << x.Rect.Width() << "x"
        << x.Rect.Height();
  }
  ASSERT_TRUE(Xdotool({"mouseup", "1"}));
}

// A click on the caption of an inactive window that is over before the
// program handles it activates the window and moves nothing: the window does
// not follow the pointer afterwards.
TEST_F(WindowManagerTest, AQuickClickOnTheCaptionOfAnInactiveWindowMovesNothing) {
  HWND window =
      CreateTestWindow(Bounds(60, 60, 300, 200), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, {kBlue, kYellow}, u"Fish ladder");
  HWND other =
      CreateTestWindow(Bounds(500, 60, 200, 150), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, {kYellow, kBlue}, u"Fish pass");
  TXGeometry x;
  ASSERT_TRUE(ShownAndManaged(window, "Fish ladder", Bounds(60, 60, 300, 200), x));
  ASSERT_TRUE(ShownAndManaged(other, "Fish pass", Bounds(500, 60, 200, 150), x));
  ASSERT_TRUE(FindXWindow("Fish pass", x));
  ASSERT_TRUE(Xdotool({"windowfocus", "--sync", x.Id}));
  ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == other; }));
  const int32_t caption = 60 + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
  ASSERT_TRUE(MovePointerTo({160, caption}));
  // Press and release both reach the program before it handles the press.
  ASSERT_TRUE(Xdotool({"click", "1"}));
  ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == window; }));
  for (int round = 0; round < 10; ++round) Pump();
  ASSERT_TRUE(MovePointerTo({260, caption + 90}));
  ASSERT_TRUE(MovePointerTo({280, caption + 110}));
  for (int round = 0; round < 20; ++round) Pump();
  ASSERT_TRUE(FindXWindow("Fish ladder", x));
  EXPECT_EQ(x.Rect, Bounds(60, 60, 300, 200)) << x.Rect.Left << "," << x.Rect.Top;
  EXPECT_EQ(WindowRectOf(window), Bounds(60, 60, 300, 200));
  EXPECT_GE(GetKeyState(VK_LBUTTON), 0);
}

// The status bar's grip sizes its window through the window manager.
TEST_F(WindowManagerTest, TheStatusBarGripSizesItsWindow) {
  std::unique_ptr<TForm> form(MakeForm<TForm>(nullptr));
  form->SetCaption(u"Weir gauge");
  form->SetBounds(80, 80, 400, 300);
  auto* bar = new TStatusBar(form.get());
  bar->SetParent(form.get());
  form->Show();
  TXGeometry x;
  ASSERT_TRUE(ShownAndManaged(form->Handle(), "Weir gauge", Bounds(80, 80, 400, 300), x));
  const TPoint grip = bar->ClientToScreen({bar->ClientWidth() - 4, bar->ClientHeight() - 4});
  ASSERT_TRUE(MovePointerTo(grip));
  ASSERT_TRUE(Xdotool({"mousedown", "1"}));
  for (int part = 1; part <= 4; ++part) {
    ASSERT_TRUE(MovePointerTo({grip.x + 10 * part, grip.y + 8 * part}));
    for (int round = 0; round < 5; ++round) Pump();
  }
  const TRect sized = Bounds(80, 80, 440, 332);
  EXPECT_TRUE(PumpUntil([&] { return FindXWindow("Weir gauge", x) && x.Rect == sized; }))
      << x.Rect.Width() << "x" << x.Rect.Height();
  ASSERT_TRUE(Xdotool({"mouseup", "1"}));
  EXPECT_TRUE(PumpUntil([&] { return WindowRectOf(form->Handle()) == sized; }))
      << WindowRectOf(form->Handle()).Width() << "x" << WindowRectOf(form->Handle()).Height();
}

// The icon name of the first picture inside a widget; empty when there is none.
std::string PictureIn(GtkWidget* widget) {
  if (GTK_IS_IMAGE(widget)) {
    const gchar* name = nullptr;
    gtk_image_get_icon_name(GTK_IMAGE(widget), &name, nullptr);
    if (name) return name;
  }
  if (!GTK_IS_CONTAINER(widget)) return {};
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  std::string found;
  for (GList* child = children; child && found.empty(); child = child->next) found = PictureIn(GTK_WIDGET(child->data));
  g_list_free(children);
  return found;
}

// What an error box showed, read while it is up.
struct TErrorBoxSeen {
  std::string Actions;
  std::string FrameHints;
  std::string Picture;
  int ButtonWidth = 0;
  int BoxWidth = 0;
  int Rounds = 0;
};

gboolean LookAtErrorBox(gpointer data) {
  auto& seen = *static_cast<TErrorBoxSeen*>(data);
  GtkWidget* box = nullptr;
  GList* windows = gtk_window_list_toplevels();
  for (GList* w = windows; w; w = w->next)
    if (GTK_IS_MESSAGE_DIALOG(w->data) && gtk_widget_get_mapped(GTK_WIDGET(w->data))) box = GTK_WIDGET(w->data);
  g_list_free(windows);
  if (!box) return G_SOURCE_CONTINUE;
  // openbox names the actions once it manages the box.
  gchar* actions = nullptr;
  g_spawn_command_line_sync("xprop -name 'Weir error' _NET_WM_ALLOWED_ACTIONS", &actions, nullptr, nullptr, nullptr);
  seen.Actions = actions ? actions : "";
  g_free(actions);
  if (!Has(seen.Actions, "_NET_WM_ACTION_CLOSE") && ++seen.Rounds < 50) return G_SOURCE_CONTINUE;
  gchar* hints = nullptr;
  g_spawn_command_line_sync("xprop -name 'Weir error' _MOTIF_WM_HINTS _NET_WM_WINDOW_TYPE WM_TRANSIENT_FOR", &hints,
                            nullptr, nullptr, nullptr);
  seen.FrameHints = hints ? hints : "";
  g_free(hints);
  seen.Picture = PictureIn(box);
  seen.ButtonWidth = gtk_widget_get_allocated_width(gtk_dialog_get_widget_for_response(GTK_DIALOG(box), IDOK));
  seen.BoxWidth = gtk_widget_get_allocated_width(box);
  gtk_dialog_response(GTK_DIALOG(box), IDOK);
  return G_SOURCE_REMOVE;
}

// An error box as the system shows one: a frame that asks only to move and close,
// the picture of an error beside the text, and an OK button of its own width.
TEST_F(WindowManagerTest, AnErrorBoxAsksOnlyToMoveAndCloseAndShowsAPictureAndAButtonOfItsOwnWidth) {
  HWND owner =
      CreateTestWindow(Bounds(60, 60, 300, 200), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, {kBlue, kYellow}, u"Fish ladder");
  TXGeometry x;
  ASSERT_TRUE(ShownAndManaged(owner, "Fish ladder", Bounds(60, 60, 300, 200), x));
  TErrorBoxSeen seen;
  g_timeout_add(100, LookAtErrorBox, &seen);
  const int32_t answer =
      MessageBox(owner, u"Datei /data/Result_Section1.csv kann nicht erstellt werden: Permission denied.",
                 u"Weir error", MB_OK | MB_ICONSTOP);
  EXPECT_EQ(answer, IDOK);
  EXPECT_TRUE(Has(seen.Actions, "_NET_WM_ACTION_MOVE")) << seen.Actions;
  EXPECT_FALSE(Has(seen.Actions, "_NET_WM_ACTION_MAXIMIZE")) << seen.Actions;
  // The frame asks for moving and closing only (functions 0x24); openbox
  // keeps offering to minimize whatever a window asks, but draws only the
  // buttons of the decorations asked for: a title with a close button (0x1a).
  EXPECT_TRUE(Has(seen.FrameHints, "= 0x3, 0x24, 0x1a,")) << seen.FrameHints;
  // A dialog standing by its owner.
  EXPECT_TRUE(Has(seen.FrameHints, "_NET_WM_WINDOW_TYPE_DIALOG")) << seen.FrameHints;
  EXPECT_TRUE(Has(seen.FrameHints, "WM_TRANSIENT_FOR(WINDOW): window id #")) << seen.FrameHints;
  EXPECT_TRUE(Has(seen.Picture, "dialog-error")) << seen.Picture;
  EXPECT_GT(seen.ButtonWidth, 0);
  EXPECT_LT(seen.ButtonWidth * 2, seen.BoxWidth) << seen.ButtonWidth << " of " << seen.BoxWidth;
}

TEST_F(WindowManagerTest, DraggingTheCaptionOrABorderHandsTheMoveOrSizeToTheWindowManager) {
  HWND window =
      CreateTestWindow(Bounds(60, 60, 300, 200), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, {kBlue, kYellow}, u"Fish ladder");
  TXGeometry x;
  ASSERT_TRUE(ShownAndManaged(window, "Fish ladder", Bounds(60, 60, 300, 200), x))
      << x.Rect.Left << "," << x.Rect.Top << " " << x.Rect.Width() << "x" << x.Rect.Height();
  TestMessages().clear();
  int32_t caption = 60 + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
  DragWithTheMouse(window, "Fish ladder", {160, caption}, {260, caption + 80},
                   [](TPoint offset) { return Bounds(60 + offset.x, 60 + offset.y, 300, 200); });
  EXPECT_TRUE(PumpUntil([&] { return WindowRectOf(window) == Bounds(160, 140, 300, 200); }))
      << WindowRectOf(window).Left << "," << WindowRectOf(window).Top;
  EXPECT_TRUE(TestMessagesOf(window, WM_ENTERSIZEMOVE).empty()) << "the layer ran no loop of its own";
  EXPECT_FALSE(GetKeyState(VK_LBUTTON) < 0) << "the button is up for the layer too";

  // The bottom-right corner sizes it.
  TestMessages().clear();
  DragWithTheMouse(window, "Fish ladder", {459, 339}, {499, 369},
                   [](TPoint offset) { return Bounds(160, 140, 300 + offset.x, 200 + offset.y); });
  EXPECT_TRUE(PumpUntil([&] { return WindowRectOf(window) == Bounds(160, 140, 340, 230); }))
      << WindowRectOf(window).Width() << "x" << WindowRectOf(window).Height();
  EXPECT_TRUE(PumpUntil([&] { return FindXWindow("Fish ladder", x) && x.Rect == Bounds(160, 140, 340, 230); }));
  EXPECT_TRUE(TestMessagesOf(window, WM_ENTERSIZEMOVE).empty());
}

}  // namespace
