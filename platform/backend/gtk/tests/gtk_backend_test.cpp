// The GTK backend on a real X server: an Xvfb of the test's own on a free
// display. Another program types and clicks through the X server (xdotool) and
// reads and writes the clipboard (xclip). Waiting is bounded polling for X
// events to arrive, never a fixed sleep.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/gtk/gtk_backend.h"
#include "platform/rtl/clock.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/controls/buttons/button.h"
#include "platform/ui/controls/edits/custom_edit.h"
#include "platform/ui/form.h"
#include "platform/ui/input.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/painting.h"
#include "platform/ui/timers.h"
#include "platform/ui/window.h"
#include "platform/ui/window_messages.h"

#include <gtk/gtk.h>

extern char** environ;

namespace {

pid_t gServer = 0;
TGtkBackend* gBackend = nullptr;
std::string gSkipReason;

// Starts Xvfb on the first free display; answers its name, empty on failure.
std::string StartXServer() {
  int fds[2];
  if (pipe(fds) != 0) return {};
  std::string fd = std::to_string(fds[1]);
  std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", "800x600x24", "-nolisten", "tcp"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  gServer = fork();
  if (gServer == 0) {
    // The server ends with the test, however the test ends.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    close(fds[0]);
    execvp("Xvfb", argv.data());
    _exit(127);
  }
  int spawned = gServer > 0 ? 0 : -1;
  close(fds[1]);
  std::string number;
  char c;
  // Xvfb writes the display number once it accepts connections; end of file
  // means it gave up.
  while (spawned == 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (spawned != 0) gServer = 0;
  return number.empty() ? std::string() : ":" + number;
}

class XServerEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    std::string display = StartXServer();
    if (display.empty()) {
      gSkipReason = "Xvfb could not start, so the display backend cannot be tested here";
      return;
    }
    setenv("DISPLAY", display.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    auto backend = std::make_unique<TGtkBackend>();
    gBackend = backend.get();
    SetBackend(std::move(backend));
  }
  void TearDown() override {
    DestroyAllWindows();
    SetBackend(nullptr);
    gBackend = nullptr;
    if (gServer > 0) {
      kill(gServer, SIGTERM);
      waitpid(gServer, nullptr, 0);
    }
  }
};

const auto* gEnvironment = ::testing::AddGlobalTestEnvironment(new XServerEnvironment);

void RunLayerMessages() {
  MSG msg;
  while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) ProcessQueuedMessage(msg);
}

// Lets X events arrive and the layer handle them until done() holds, for at
// most a few seconds.
bool PumpUntil(const std::function<bool()>& done) {
  for (int i = 0; i < 500; ++i) {
    gBackend->Flush();
    RunLayerMessages();
    gBackend->Flush();
    if (done()) return true;
    g_usleep(10000);
  }
  return false;
}

// Runs another program to its end while this one keeps serving X events;
// answers its standard output, or nothing when it fails.
bool RunProgram(std::vector<std::string> args, std::string& output, const std::string& input = {}) {
  int out[2], in[2];
  if (pipe(out) != 0 || pipe(in) != 0) return false;
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, in[1]);
  pid_t child = 0;
  int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  close(in[0]);
  if (spawned == 0 && !input.empty() && write(in[1], input.data(), input.size()) < 0) spawned = -1;
  close(in[1]);
  fcntl(out[0], F_SETFL, O_NONBLOCK);
  int status = -1;
  bool ended = spawned == 0 && PumpUntil([&] {
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<size_t>(n));
    return waitpid(child, &status, WNOHANG) == child;
  });
  char buffer[256];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  if (spawned == 0 && !ended) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool Xdotool(std::vector<std::string> args) {
  args.insert(args.begin(), "xdotool");
  std::string output;
  return RunProgram(args, output);
}

class GtkBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gBackend) GTEST_SKIP() << gSkipReason;
    UseRealClock();
  }
  void TearDown() override {
    DestroyAllWindows();
    ClearMessageQueue();
    KillAllTimers();
  }
};

// Differences between the window's pixels on the X server and its surface.
int CountScreenDifferences(HWND window) {
  TRect rect;
  GetWindowRect(window, &rect);
  cairo_surface_t* surface = WindowSurface(window);
  GdkPixbuf* shot = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), rect.Left, rect.Top, rect.Width(),
                                               rect.Height());
  if (!shot || !surface) return -1;
  cairo_surface_flush(surface);
  const uint8_t* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  const guchar* pixels = gdk_pixbuf_get_pixels(shot);
  int rowstride = gdk_pixbuf_get_rowstride(shot), channels = gdk_pixbuf_get_n_channels(shot);
  int differences = 0;
  for (int y = 0; y < rect.Height(); ++y)
    for (int x = 0; x < rect.Width(); ++x) {
      uint32_t argb = reinterpret_cast<const uint32_t*>(data + y * stride)[x];
      const guchar* p = pixels + y * rowstride + x * channels;
      uint32_t rgb = (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
      if ((argb & 0xFFFFFF) != rgb) ++differences;
    }
  g_object_unref(shot);
  return differences;
}

TEST_F(GtkBackendTest, AFormIsTypedIntoAndClickedAndShowsItsOwnPixelsOnTheScreen) {
  TForm* form = MakeForm<TForm>(nullptr);
  form->SetBounds(60, 40, 320, 200);
  form->SetCaption(u"River");
  auto* edit = new TEdit(form);
  edit->SetBounds(12, 12, 180, 24);
  edit->SetParent(form);
  auto* button = new TButton(form);
  button->SetBounds(12, 60, 80, 26);
  button->SetCaption(u"OK");
  button->SetParent(form);
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  form->Show();
  HWND window = form->Handle();
  ASSERT_TRUE(PumpUntil([&] { return CountScreenDifferences(window) == 0; }))
      << CountScreenDifferences(window) << " pixels differ after showing";

  TPoint editPoint = edit->ClientToScreen({20, 10});
  ASSERT_TRUE(Xdotool({"mousemove", std::to_string(editPoint.x), std::to_string(editPoint.y), "click", "1"}));
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == edit->Handle(); }));
  ASSERT_TRUE(Xdotool({"type", "--delay", "1", "Weir 7, Pool B"}));
  EXPECT_TRUE(PumpUntil([&] { return edit->Text() == u"Weir 7, Pool B"; })) << StringToUtf8(edit->Text());

  TPoint buttonPoint = button->ClientToScreen({20, 10});
  ASSERT_TRUE(Xdotool({"mousemove", std::to_string(buttonPoint.x), std::to_string(buttonPoint.y), "click", "1"}));
  EXPECT_TRUE(PumpUntil([&] { return clicks == 1; })) << clicks;

  EXPECT_TRUE(PumpUntil([&] { return CountScreenDifferences(window) == 0; }))
      << CountScreenDifferences(window) << " pixels differ after typing and clicking";
  delete form;
}

TEST_F(GtkBackendTest, CharactersOfAnotherLayoutAndDeadKeysArriveAsCharacters) {
  std::string ignored;
  ASSERT_TRUE(RunProgram({"setxkbmap", "de"}, ignored));
  TForm* form = MakeForm<TForm>(nullptr);
  form->SetBounds(60, 40, 260, 100);
  auto* edit = new TEdit(form);
  edit->SetBounds(12, 12, 180, 24);
  edit->SetParent(form);
  form->Show();
  TPoint editPoint = edit->ClientToScreen({20, 10});
  ASSERT_TRUE(Xdotool({"mousemove", std::to_string(editPoint.x), std::to_string(editPoint.y), "click", "1"}));
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == edit->Handle(); }));
  // On this layout the umlaut has a key of its own; the acute accent is a
  // dead key the input method composes with the next letter.
  ASSERT_TRUE(Xdotool({"key", "--delay", "1", "udiaeresis", "dead_acute", "e", "Z"}));
  EXPECT_TRUE(PumpUntil([&] { return edit->Text() == u"\u00FC\u00E9Z"; })) << StringToUtf8(edit->Text());
  delete form;
  EXPECT_TRUE(RunProgram({"setxkbmap", "us"}, ignored));
}

TEST_F(GtkBackendTest, ATimerFiresInTheMessageLoopWaitingOnGtk) {
  TForm* form = MakeForm<TForm>(nullptr);
  form->SetBounds(40, 40, 120, 80);
  form->Show();
  uint64_t start = GetTickCount64();
  ASSERT_NE(SetTimer(form->Handle(), 7, 30, nullptr), 0u);
  // A failing backend would wait for ever: a guard ends the loop instead.
  guint guard = g_timeout_add_seconds(5, [](gpointer) -> gboolean {
    PostQuitMessage(1);
    return G_SOURCE_REMOVE;
  }, nullptr);
  MSG msg;
  bool fired = false;
  while (!fired && GetMessage(&msg, nullptr, 0, 0)) {
    fired = msg.message == WM_TIMER && msg.hwnd == form->Handle() && msg.wParam == 7;
    if (!fired) ProcessQueuedMessage(msg);
  }
  g_source_remove(guard);
  EXPECT_TRUE(fired);
  EXPECT_GE(GetTickCount64() - start, 30u);
  delete form;
}

String LayerClipboardText() {
  String text;
  OpenClipboard(nullptr);
  if (const auto* p = static_cast<const char16_t*>(GlobalLock(GetClipboardData(CF_UNICODETEXT)))) text = p;
  CloseClipboard();
  return text;
}

TEST_F(GtkBackendTest, ClipboardTextGoesToAnotherProgramAndComesBack) {
  const String sent = u"Salmon \u2192 weir 3";
  OpenClipboard(nullptr);
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (sent.size() + 1) * sizeof(char16_t));
  auto* chars = static_cast<char16_t*>(GlobalLock(block));
  std::copy(sent.begin(), sent.end(), chars);
  chars[sent.size()] = 0;
  GlobalUnlock(block);
  SetClipboardData(CF_UNICODETEXT, block);
  CloseClipboard();

  std::string read;
  ASSERT_TRUE(RunProgram({"xclip", "-selection", "clipboard", "-o"}, read));
  EXPECT_EQ(read, StringToUtf8(sent));

  std::string ignored;
  ASSERT_TRUE(RunProgram({"xclip", "-selection", "clipboard", "-i"}, ignored, "Eel pass \xC3\xBC"));
  EXPECT_TRUE(PumpUntil([] { return LayerClipboardText() == u"Eel pass \u00FC"; }))
      << StringToUtf8(LayerClipboardText());
}

}  // namespace
