/*
 * Runs the tests against a private Xvfb. A global test environment starts the server, points
 * DISPLAY at it and installs the backend; if that fails, it leaves a reason with which the fixture
 * skips. Waiting goes through PumpUntil, which alternates between X events and the layer's
 * messages, so that helper programs can talk to this process while it waits for them. The window
 * and pixel helpers build on that to compare what the server shows with what the layer drew.
 */
#include "platform/backend/gtk/tests/x_server.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>

#include "platform/rtl/clock.h"
#include "platform/ui/windowing/message_queue.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/timers.h"
#include "platform/ui/windowing/window.h"

#include <gtk/gtk.h>

extern char** environ;

namespace {

// Process id of the running Xvfb, 0 when there is none.
pid_t gServer = 0;
// Borrowed: SetBackend takes the ownership, and TearDown clears this pointer when the backend
// goes.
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
    // Reached only when execvp fails. _exit skips the exit handlers copied from the parent, and
    // the closing pipe tells the parent that no server came.
    _exit(127);
  }
  int spawned = gServer > 0 ? 0 : -1;
  // The parent's copy of the write end must go before reading, or the loop would never see end of
  // file when Xvfb dies.
  close(fds[1]);
  std::string number;
  char c;
  // Xvfb writes the display number once it accepts connections; end of file
  // means it gave up.
  while (spawned == 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (spawned != 0) gServer = 0;
  // Reading "99" and a newline from the pipe gives ":99".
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
    // The environment is set before the backend is made, because GTK looks at it when it opens its
    // display.
    setenv("DISPLAY", display.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    // The file dialogs keep their settings in memory, not in the user's.
    setenv("GSETTINGS_BACKEND", "memory", 1);
    auto backend = std::make_unique<TGtkBackend>();
    gBackend = backend.get();
    SetBackend(std::move(backend));
  }
  void TearDown() override {
    // The order matters: windows go while their backend is still there, and the backend goes
    // before the server, since GDK ends the process when its X connection breaks.
    DestroyAllWindows();
    SetBackend(nullptr);
    gBackend = nullptr;
    if (gServer > 0) {
      kill(gServer, SIGTERM);
      waitpid(gServer, nullptr, 0);
    }
  }
};

// Initializing this variable registers the environment before main runs; googletest owns the
// object and deletes it.
const auto* gEnvironment = ::testing::AddGlobalTestEnvironment(new XServerEnvironment);

void RunLayerMessages() {
  MSG msg;
  while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) ProcessQueuedMessage(msg);
}

void ReadAll(int fd, std::string& output) {
  char buffer[256];
  // Stops at end of file or on an error, which for a non-blocking descriptor includes having
  // nothing to read yet.
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<size_t>(n));
}

}  // namespace

TGtkBackend* TestBackend() { return gBackend; }

void Pump() {
  // Flushed before and after the messages, so that what their handlers caused gets through as well
  // before the caller looks.
  gBackend->Flush();
  RunLayerMessages();
  gBackend->Flush();
}

bool PumpUntil(const std::function<bool()>& done) {
  // 500 rounds with a sleep of 10 ms make about 5 seconds, plus the time spent pumping. The
  // condition is tested once per round and may do work of its own, as RunProgram's does.
  for (int i = 0; i < 500; ++i) {
    Pump();
    if (done()) return true;
    g_usleep(10000);
  }
  return false;
}

bool RunProgram(std::vector<std::string> args, std::string& output, const std::string& input) {
  int out[2], in[2];
  if (pipe(out) != 0 || pipe(in) != 0) return false;
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  // The child drops the parent's pipe ends; holding the write end of its own input, it would never
  // see that input end.
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, in[1]);
  pid_t child = 0;
  int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  close(in[0]);
  if (spawned == 0 && !input.empty() && write(in[1], input.data(), input.size()) < 0) spawned = -1;
  // Closed even when there is no input, so that a program reading its standard input meets end of
  // file instead of waiting.
  close(in[1]);
  // Without this, reading from a silent child would block and X events would no longer be served,
  // perhaps the very ones the child waits for.
  fcntl(out[0], F_SETFL, O_NONBLOCK);
  int status = -1;
  bool ended = spawned == 0 && PumpUntil([&] {
                 // Drained in every round, so that a child printing more than the pipe holds can
                 // go on and finish.
                 ReadAll(out[0], output);
                 return waitpid(child, &status, WNOHANG) == child;
               });
  // Picks up what the child wrote between the last read and its exit.
  ReadAll(out[0], output);
  close(out[0]);
  if (spawned == 0 && !ended) {
    // Out of time: the child is killed and then reaped, so no zombie stays behind.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool RunProgram(std::vector<std::string> args) {
  std::string ignored;
  return RunProgram(std::move(args), ignored);
}

int StartProgram(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? child : 0;
}

bool FinishProgram(int process) {
  // Catches the 0 of a failed StartProgram; to waitpid and kill, zero and negative numbers mean
  // groups of processes, not one child.
  if (process <= 0) return false;
  int status = -1;
  bool ended = PumpUntil([&] { return waitpid(process, &status, WNOHANG) == process; });
  if (!ended) {
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
  }
  return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool Xdotool(std::vector<std::string> args) {
  args.insert(args.begin(), "xdotool");
  return RunProgram(args);
}

bool FindXWindow(const std::string& title, TXGeometry& found) {
  std::string ids;
  // The title becomes an anchored regular expression, so "Main" does not find "Main 2", and
  // special characters in it keep their regex meaning. Of several matches the first id printed is
  // taken.
  if (!RunProgram({"xdotool", "search", "--name", "^" + title + "$"}, ids)) return false;
  std::istringstream lines(ids);
  if (!(lines >> found.Id)) return false;
  // xwininfo tells where the window is on the screen also when a window
  // manager put it into a frame of its own.
  std::string info;
  if (!RunProgram({"xwininfo", "-id", found.Id}, info)) return false;
  int x = 0, y = 0, width = 0, height = 0;
  const std::pair<const char*, int*> fields[] = {
      {"Absolute upper-left X:", &x}, {"Absolute upper-left Y:", &y}, {"Width:", &width}, {"Height:", &height}};
  std::istringstream values(info);
  // In "  Width: 640" the name is found at 2, and atoi reads on from just behind the colon,
  // skipping the space. A field that is not found stays 0.
  for (std::string line; std::getline(values, line);)
    for (const auto& [name, value] : fields)
      if (size_t at = line.find(name); at != std::string::npos) *value = std::atoi(line.c_str() + at + strlen(name));
  found.Rect = Bounds(x, y, width, height);
  return true;
}

bool MovePointerTo(TPoint point) { return Xdotool({"mousemove", std::to_string(point.x), std::to_string(point.y)}); }

std::vector<uint32_t> ScreenPixels(const TRect& rect) {
  GdkPixbuf* shot =
      gdk_pixbuf_get_from_window(gdk_get_default_root_window(), rect.Left, rect.Top, rect.Width(), rect.Height());
  if (!shot) return {};
  const guchar* pixels = gdk_pixbuf_get_pixels(shot);
  int rowstride = gdk_pixbuf_get_rowstride(shot), channels = gdk_pixbuf_get_n_channels(shot);
  std::vector<uint32_t> colours;
  colours.reserve(size_t(rect.Width()) * size_t(rect.Height()));
  for (int y = 0; y < rect.Height(); ++y)
    for (int x = 0; x < rect.Width(); ++x) {
      // Rows may be padded, so each starts at a multiple of rowstride; a pixel takes 3 bytes, or 4
      // with alpha. Bytes 0x12, 0x34, 0x56 become 0x123456.
      const guchar* p = pixels + y * rowstride + x * channels;
      colours.push_back((uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2]);
    }
  g_object_unref(shot);
  return colours;
}

int CountScreenDifferences(HWND window) {
  TRect rect;
  GetWindowRect(window, &rect);
  cairo_surface_t* surface = WindowSurface(window);
  std::vector<uint32_t> shown = ScreenPixels(rect);
  // -1 means that no comparison was possible, as opposed to 0 for equal pictures.
  if (shown.empty() || !surface) return -1;
  // Cairo may still hold back drawing; it must be flushed before the pixels are read directly.
  cairo_surface_flush(surface);
  const uint8_t* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  int differences = 0;
  for (int y = 0; y < rect.Height(); ++y)
    for (int x = 0; x < rect.Width(); ++x) {
      uint32_t argb = reinterpret_cast<const uint32_t*>(data + y * stride)[x];
      // The surface's top byte is masked off because ScreenPixels leaves it 0.
      if ((argb & 0xFFFFFF) != shown[size_t(y) * size_t(rect.Width()) + size_t(x)]) ++differences;
    }
  return differences;
}

void GtkBackendTest::SetUp() {
  if (!gBackend) GTEST_SKIP() << gSkipReason;
  UseRealClock();
}

void GtkBackendTest::TearDown() {
  // Windows go first, so that messages queued while they are destroyed are cleared too; the final
  // pump lets the X side catch up before the next test.
  DestroyAllWindows();
  ClearMessageQueue();
  KillAllTimers();
  Pump();
}
