/*
 * Starts a virtual X display, a window manager on it and then the program under test, and answers
 * questions about their windows by running command line tools. The constructor fills FDisplay
 * first, because Environment hands it to the processes that Spawn starts. Run builds on Spawn by
 * collecting output and exit status within a deadline, and Window, Property and Stacking read
 * their answers from what Run collects. FServer, FManager and FProgram hold the pids to be ended,
 * 0 for none, and the destructor ends them in the reverse order of their start.
 */
#include "app/tests/support/ProgramOnADesktop.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <thread>

extern char** environ;

namespace {

// Bounds a Run and a WaitUntil separately. WaitUntil looks at the clock only between calls of its
// condition, so a condition that itself uses Run can carry the wait past this limit.
constexpr auto kPatience = std::chrono::seconds(20);
constexpr auto kPollStep = std::chrono::milliseconds(50);

// Reads until the end of the pipe or an error. On a non-blocking descriptor an empty pipe counts
// as an error too, so the call returns with what is there now.
void ReadAll(int fd, std::string& output) {
  char buffer[512];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<size_t>(n));
}

// Ends a process of ours and collects it.
void End(pid_t& process) {
  // A pid of 0 or below must not reach kill, where 0 means the test's whole process group and -1
  // every process it may signal.
  if (process <= 0) return;
  kill(process, SIGTERM);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // waitpid answers 0 while the process still runs. SIGKILL cannot be caught, so the wait after it
  // can do without a deadline.
  while (waitpid(process, nullptr, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > until) {
      kill(process, SIGKILL);
      waitpid(process, nullptr, 0);
      break;
    }
    std::this_thread::sleep_for(kPollStep);
  }
  // A second End then does nothing, instead of signalling a pid the system may have given to
  // another process.
  process = 0;
}

// Starts Xvfb on the first free display; answers its name, empty on failure.
std::string StartXServer(int width, int height, pid_t& server) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  const std::string fd = std::to_string(fds[1]);
  server = fork();
  if (server == 0) {
    // The server ends with the test, however the test ends.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    close(fds[0]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    // Reached only when execlp fails. _exit skips the exit handlers and the buffered output that
    // the fork copied from the test.
    _exit(127);
  }
  // With the parent's copy of the write end open, the read below would never see the end of the
  // pipe when Xvfb dies without writing a number.
  close(fds[1]);
  std::string number;
  char c;
  // Xvfb writes the display number once it accepts connections.
  while (server > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (server < 0) server = 0;
  // A number read as "99" becomes ":99". On an empty answer server may still hold the pid of a
  // failed child, which End collects later.
  return number.empty() ? std::string() : ":" + number;
}

}  // namespace

TProgramOnADesktop::TProgramOnADesktop(int aWidth, int aHeight) {
  FDisplay = StartXServer(aWidth, aHeight, FServer);
  if (FDisplay.empty()) {
    FTrouble = "Xvfb could not start";
    return;
  }
  const int null = open("/dev/null", O_WRONLY);
  FManager = Spawn({"openbox", "--sm-disable"}, null);
  close(null);
  // The manager's process exists before it manages the display, so wmctrl is asked again until a
  // window manager answers.
  if (FManager <= 0 || !WaitUntil([this] { return Run({"wmctrl", "-m"}); })) {
    FTrouble = "openbox could not start";
    return;
  }
  FReady = true;
}

TProgramOnADesktop::~TProgramOnADesktop() {
  End(FProgram);
  End(FManager);
  End(FServer);
}

std::vector<std::string> TProgramOnADesktop::Prepend(const char* aFirst, std::vector<std::string> aRest) {
  aRest.insert(aRest.begin(), aFirst);
  return aRest;
}

std::vector<std::string> TProgramOnADesktop::Environment() const {
  std::vector<std::string> environment;
  for (char** variable = environ; *variable; ++variable) {
    const std::string entry = *variable;
    const std::string name = entry.substr(0, entry.find('='));
    // DISPLAY and LSAN_OPTIONS are set anew below, and an inherited entry would leave two of the
    // same name. The other two are withheld from the children.
    if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "VELMORA_BACKEND" && name != "LSAN_OPTIONS")
      environment.push_back(entry);
  }
  environment.push_back("DISPLAY=" + FDisplay);
  // The display libraries keep some allocations for the life of the process.
  environment.push_back("LSAN_OPTIONS=suppressions=" VLM_DISPLAY_SUPPRESSIONS);
  // The file dialogs keep their settings in memory, not in the user's.
  environment.push_back("GSETTINGS_BACKEND=memory");
  return environment;
}

// Finds the command through PATH and answers its pid, or 0 when it cannot be started. The caller
// still owns aOutput and closes it.
pid_t TProgramOnADesktop::Spawn(const std::vector<std::string>& aArguments, int aOutput) const {
  // argv and envp point into these copies, so the strings must stay unchanged until posix_spawnp
  // returns.
  std::vector<std::string> arguments = aArguments, environment = Environment();
  std::vector<char*> argv, envp;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, aOutput, 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? child : 0;
}

bool TProgramOnADesktop::Run(const std::vector<std::string>& aArguments, std::string* aOutput) const {
  int out[2];
  if (pipe(out) != 0) return false;
  const pid_t child = Spawn(aArguments, out[1]);
  close(out[1]);
  std::string output;
  int status = -1;
  const auto until = std::chrono::steady_clock::now() + kPatience;
  // A blocking read would hold ReadAll until the child closes its output, and the deadline would
  // go unchecked.
  fcntl(out[0], F_SETFL, O_NONBLOCK);
  bool ended = false;
  // The output is drained during the wait, since a child that fills the pipe would stop in its
  // write and never end.
  while (child > 0 && !ended && std::chrono::steady_clock::now() < until) {
    ReadAll(out[0], output);
    ended = waitpid(child, &status, WNOHANG) == child;
    if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Fetches what the child wrote between the last read and its end.
  ReadAll(out[0], output);
  close(out[0]);
  if (child > 0 && !ended) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  if (aOutput) *aOutput = output;
  return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool TProgramOnADesktop::StartProgram(const std::vector<std::string>& aArguments) {
  // FProgram keeps its pid even after the program has ended by itself, so a second start on the
  // same object is refused.
  if (!FReady || FProgram > 0) return false;
  const int null = open("/dev/null", O_WRONLY);
  FProgram = Spawn(Prepend(VLM_VELMORA_PROGRAM, aArguments), null);
  close(null);
  return FProgram > 0 && WaitUntil([this] { return Shown(Window(kMainWindowTitle)); });
}

bool TProgramOnADesktop::RunProgramToItsEnd(const std::vector<std::string>& aArguments) {
  return FReady && Run(Prepend(VLM_VELMORA_PROGRAM, aArguments));
}

std::string TProgramOnADesktop::Window(const std::string& aTitle) const {
  std::string ids;
  // xdotool takes the name as a regular expression; the anchors keep out longer titles that merely
  // contain this one.
  if (!Run({"xdotool", "search", "--name", "^" + aTitle + "$"}, &ids)) return {};
  std::istringstream lines(ids);
  std::string first;
  lines >> first;
  return first;
}

std::string TProgramOnADesktop::Property(const std::string& aWindow, const std::string& aProperty) const {
  std::string value;
  if (!aWindow.empty()) Run({"xprop", "-id", aWindow, aProperty}, &value);
  return value;
}

bool TProgramOnADesktop::Shown(const std::string& aWindow) const {
  // An empty id yields an empty property and so counts as not shown, which lets StartProgram poll
  // before the window exists.
  return Property(aWindow, "WM_STATE").find("Normal") != std::string::npos;
}

std::vector<std::string> TProgramOnADesktop::Stacking() const {
  std::string root;
  Run({"xprop", "-root", "_NET_CLIENT_LIST_STACKING"}, &root);
  // "_NET_CLIENT_LIST_STACKING(WINDOW): window id # 0x400007, 0x600003";
  // xdotool names windows in decimal.
  std::vector<std::string> windows;
  // strtoul stops at the comma, so 0x400007 becomes "4194311", which can be compared with an id
  // from Window.
  for (size_t at = root.find("0x"); at != std::string::npos; at = root.find("0x", at + 2))
    windows.push_back(std::to_string(std::strtoul(root.c_str() + at, nullptr, 16)));
  return windows;
}

bool TProgramOnADesktop::WaitUntil(const std::function<bool()>& aCondition) {
  const auto until = std::chrono::steady_clock::now() + kPatience;
  while (!aCondition()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(kPollStep);
  }
  return true;
}
