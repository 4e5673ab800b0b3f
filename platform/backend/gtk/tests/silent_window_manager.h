#pragma once
// A window manager that says it maximizes windows and then does nothing when
// asked: a window of the test's own stands on the root window as the window
// manager's (_NET_SUPPORTING_WM_CHECK), which names maximizing among what it
// supports (_NET_SUPPORTED), while nothing handles the requests. It goes when
// the object goes.
#include <memory>
#include <string>

class TSilentWindowManager {
 public:
  TSilentWindowManager();
  ~TSilentWindowManager();
  TSilentWindowManager(const TSilentWindowManager&) = delete;
  TSilentWindowManager& operator=(const TSilentWindowManager&) = delete;
  // GDK has taken it for the window manager, one that maximizes windows.
  static bool Recognized();
  // Lists maximizing among the allowed actions of the X window (its id as
  // xdotool gives it).
  static void AllowMaximizing(const std::string& windowId);

 private:
  struct TCheckWindow;
  std::unique_ptr<TCheckWindow> FCheck;
};
