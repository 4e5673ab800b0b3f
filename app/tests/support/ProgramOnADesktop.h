#pragma once
// The program as a user meets it on a desktop: a virtual display (Xvfb) of a
// given size managed by a window manager (openbox), the program started on
// it with the bundled data beside it, and the user's mouse and keys sent
// through xdotool. The windows are found by their titles; what the window
// manager does with them is read from their X properties. Waiting is bounded
// polling until a condition holds, never a fixed sleep.
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

class TProgramOnADesktop {
 public:
  TProgramOnADesktop(int aWidth, int aHeight);
  ~TProgramOnADesktop();
  TProgramOnADesktop(const TProgramOnADesktop&) = delete;
  TProgramOnADesktop& operator=(const TProgramOnADesktop&) = delete;

  // Whether the display and its window manager run.
  bool Ready() const { return FReady; }
  // Why not, when they do not.
  const std::string& Trouble() const { return FTrouble; }

  // Starts the program with the arguments and waits for its main window.
  bool StartProgram(const std::vector<std::string>& aArguments = {});
  // Runs the program with the arguments to its end; true when it ends well.
  bool RunProgramToItsEnd(const std::vector<std::string>& aArguments);

  // Runs a tool on the display; true when it ends well. Its output goes to aOutput.
  bool Run(const std::vector<std::string>& aArguments, std::string* aOutput = nullptr) const;
  // xdotool with the arguments.
  bool Xdotool(const std::vector<std::string>& aArguments) const { return Run(Prepend("xdotool", aArguments)); }
  // The X window of the title (the whole title), empty when there is none.
  std::string Window(const std::string& aTitle) const;
  // An X property of the window as xprop prints it.
  std::string Property(const std::string& aWindow, const std::string& aProperty) const;
  // Whether the window manager shows the window (not among its icons).
  bool Shown(const std::string& aWindow) const;
  // The managed windows from the bottom to the top, as the window manager stacks them.
  std::vector<std::string> Stacking() const;

  // Waits until the condition holds, a few seconds at most.
  static bool WaitUntil(const std::function<bool()>& aCondition);

  static constexpr const char* kMainWindowTitle = "Velmora 1.0";

 private:
  static std::vector<std::string> Prepend(const char* aFirst, std::vector<std::string> aRest);
  std::vector<std::string> Environment() const;
  pid_t Spawn(const std::vector<std::string>& aArguments, int aOutput) const;

  bool FReady = false;
  std::string FTrouble;
  std::string FDisplay;
  pid_t FServer = 0;
  pid_t FManager = 0;
  pid_t FProgram = 0;
};
