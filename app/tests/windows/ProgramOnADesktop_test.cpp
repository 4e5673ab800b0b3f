// The program on a desktop as a user meets it: a virtual display managed by
// a window manager (openbox), the user's mouse and keys sent by xdotool, and
// what the window manager does with the program's windows read back from
// their X properties. A detached chart window is a window of its own; a click
// on a button of the main window acts while a text window has the keyboard;
// Enter on a focused chart opens its window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/tests/support/ProgramOnADesktop.h"
#include "platform/tests/support/needs_tool.h"

namespace {

constexpr const char* kAllSectionsTitle = "Age class distribution - all sections";

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

bool ToolsInstalled() { return std::system("command -v Xvfb openbox xdotool xprop wmctrl >/dev/null 2>&1") == 0; }

class ProgramOnADesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VLM_NEEDS_TOOL(ToolsInstalled(), "Xvfb, openbox, xdotool, xprop or wmctrl is not installed");
    ASSERT_TRUE(Desktop.Ready()) << Desktop.Trouble();
    ASSERT_TRUE(Desktop.StartProgram()) << "the main window did not show";
    Main = Desktop.Window(TProgramOnADesktop::kMainWindowTitle);
    ASSERT_TRUE(Desktop.Xdotool({"windowactivate", "--sync", Main}));
  }
  // A click (or double click) at a point of the main window, counted from its top-left corner.
  bool ClickInMainWindow(int x, int y, int clicks = 1) {
    return Desktop.Xdotool({"mousemove", "--window", Main, std::to_string(x), std::to_string(y), "click", "--repeat",
                            std::to_string(clicks), "--delay", "80", "1"});
  }
  // The main window's size as the window manager shows it.
  bool MainWindowSize(int& width, int& height) {
    std::string geometry;
    if (!Desktop.Run({"xdotool", "getwindowgeometry", "--shell", Main}, &geometry)) return false;
    const size_t w = geometry.find("WIDTH="), h = geometry.find("HEIGHT=");
    if (w == std::string::npos || h == std::string::npos) return false;
    width = std::atoi(geometry.c_str() + w + 6);
    height = std::atoi(geometry.c_str() + h + 7);
    return true;
  }
  std::string StackingText() {
    std::string text;
    for (const std::string& w : Desktop.Stacking()) text += " " + w;
    return text;
  }
  bool Above(const std::string& upper, const std::string& lower) {
    const std::vector<std::string> stack = Desktop.Stacking();
    const auto up = std::find(stack.begin(), stack.end(), upper), low = std::find(stack.begin(), stack.end(), lower);
    return up != stack.end() && low != stack.end() && up > low;
  }

  TProgramOnADesktop Desktop{1280, 1024};
  std::string Main;
};

// The all-sections window belongs to no other window: minimized, it goes
// alone among the window manager's icons, and the main window, maximized,
// comes in front of it and shows the tree it would otherwise cover.
TEST_F(ProgramOnADesktopTest, ADetachedChartWindowMinimizesAloneAndTheMainWindowComesInFrontOfIt) {
  // A double click in the total age-class chart, right of the settings.
  ASSERT_TRUE(ClickInMainWindow(730, 130, 2));
  std::string chart;
  ASSERT_TRUE(TProgramOnADesktop::WaitUntil([&] { return Desktop.Shown(chart = Desktop.Window(kAllSectionsTitle)); }));
  EXPECT_TRUE(Has(Desktop.Property(chart, "WM_TRANSIENT_FOR"), "not found"))
      << Desktop.Property(chart, "WM_TRANSIENT_FOR");

  ASSERT_TRUE(Desktop.Xdotool({"windowminimize", chart}));
  ASSERT_TRUE(TProgramOnADesktop::WaitUntil([&] { return Has(Desktop.Property(chart, "WM_STATE"), "Iconic"); }));
  EXPECT_TRUE(Desktop.Shown(Main)) << Desktop.Property(Main, "WM_STATE");

  ASSERT_TRUE(Desktop.Xdotool({"windowactivate", "--sync", chart}));
  ASSERT_TRUE(TProgramOnADesktop::WaitUntil([&] { return Desktop.Shown(chart) && Above(chart, Main); }))
      << Desktop.Property(chart, "WM_STATE") << StackingText() << " chart " << chart << " main " << Main;
  ASSERT_TRUE(Desktop.Run({"wmctrl", "-i", "-r", Main, "-b", "add,maximized_vert,maximized_horz"}));
  ASSERT_TRUE(Desktop.Xdotool({"windowactivate", "--sync", Main}));
  EXPECT_TRUE(TProgramOnADesktop::WaitUntil([&] { return Above(Main, chart); }))
      << "the chart window stays above the main window";
  EXPECT_TRUE(Desktop.Shown(chart));
}

// With the keyboard in a text window (Ctrl+N) a click on Imprint opens the
// imprint, as it does from any other control.
TEST_F(ProgramOnADesktopTest, AClickOnAButtonActsWhileATextWindowHasTheKeyboard) {
  // The text window lies inside the main window; the program takes the keys
  // and the click in the order they come.
  ASSERT_TRUE(Desktop.Xdotool({"key", "ctrl+n"}));
  ASSERT_TRUE(Desktop.Xdotool({"type", "--delay", "20", "gauge 4"}));
  int width = 0, height = 0;
  ASSERT_TRUE(MainWindowSize(width, height));
  // Imprint is the second button from the right of the run bar, over the status bar.
  ASSERT_TRUE(ClickInMainWindow(width - 155, height - 57));
  std::string imprint;
  EXPECT_TRUE(TProgramOnADesktop::WaitUntil([&] { return Desktop.Shown(imprint = Desktop.Window("Imprint")); }));
  Desktop.Xdotool({"key", "Return"});
}

// A click gives the total chart the focus; Enter opens its window.
TEST_F(ProgramOnADesktopTest, EnterOnAFocusedChartOpensItsWindow) {
  ASSERT_TRUE(ClickInMainWindow(730, 130));
  ASSERT_TRUE(Desktop.Window(kAllSectionsTitle).empty());
  ASSERT_TRUE(Desktop.Xdotool({"key", "Return"}));
  EXPECT_TRUE(TProgramOnADesktop::WaitUntil([&] { return Desktop.Shown(Desktop.Window(kAllSectionsTitle)); }));
}

}  // namespace
