// The program started on a display of its own (Xvfb) as scripts/run.sh starts
// it, on the bundled data beside it: it saves its main window (at its first
// size and maximized), a detached chart window and the imprint dialog as PNG
// once everything is drawn and ends by itself. The pictures stay in the build folder for a person to look
// at; the test checks the tree, the panels, the river-system picture and the
// age-class bars by their pixels.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/tests/support/ProgramOnADesktop.h"
#include "app/windows/RiverSystemPicture.h"
#include "platform/graphics/colors.h"
#include "platform/tests/support/german_locale.h"
#include "platform/tests/support/needs_tool.h"

namespace {

// Pixels of one colour in a rectangle of the picture.
class TScreenshotPicture {
 public:
  explicit TScreenshotPicture(const std::string& fileName)
      : FSurface(cairo_image_surface_create_from_png(fileName.c_str())) {}
  ~TScreenshotPicture() { cairo_surface_destroy(FSurface); }
  TScreenshotPicture(const TScreenshotPicture&) = delete;
  TScreenshotPicture& operator=(const TScreenshotPicture&) = delete;

  bool Loaded() const { return cairo_surface_status(FSurface) == CAIRO_STATUS_SUCCESS; }
  int32_t Width() const { return cairo_image_surface_get_width(FSurface); }
  int32_t Height() const { return cairo_image_surface_get_height(FSurface); }
  // As 0x00BBGGRR.
  COLORREF Pixel(int32_t x, int32_t y) const {
    const auto* row = cairo_image_surface_get_data(FSurface) + y * cairo_image_surface_get_stride(FSurface);
    const uint32_t argb = reinterpret_cast<const uint32_t*>(row)[x];
    return ((argb >> 16) & 0xFF) | (argb & 0xFF00) | ((argb & 0xFF) << 16);
  }
  int32_t Count(const TRect& area, COLORREF colour) const {
    int32_t count = 0;
    for (int32_t y = area.Top; y < area.Bottom && y < Height(); ++y)
      for (int32_t x = area.Left; x < area.Right && x < Width(); ++x) count += Pixel(x, y) == colour;
    return count;
  }
  // The rows in which the area holds a run of at least `length` pixels of
  // one colour side by side, from the top down; neighbouring rows count once.
  std::vector<int32_t> RowsWithLine(const TRect& area, COLORREF colour, int32_t length) const {
    std::vector<int32_t> rows;
    bool above = false;
    for (int32_t y = area.Top; y < std::min(area.Bottom, Height()); ++y) {
      int32_t run = 0, longest = 0;
      for (int32_t x = area.Left; x < std::min(area.Right, Width()); ++x)
        longest = std::max(longest, run = Pixel(x, y) == colour ? run + 1 : 0);
      const bool line = longest >= length;
      if (line && !above) rows.push_back(y);
      above = line;
    }
    return rows;
  }
  // Whether a square of side x side pixels all of one colour lies in the area.
  bool HasPatch(const TRect& area, COLORREF colour, int32_t side) const {
    const int32_t right = std::min(area.Right, Width()), bottom = std::min(area.Bottom, Height());
    // Per column: how many pixels of the colour stand straight above, this row included.
    std::vector<int32_t> tall(static_cast<size_t>(std::max(0, right - area.Left)), 0);
    for (int32_t y = area.Top; y < bottom; ++y) {
      int32_t columns = 0;
      for (int32_t x = area.Left; x < right; ++x) {
        int32_t& above = tall[static_cast<size_t>(x - area.Left)];
        above = Pixel(x, y) == colour ? above + 1 : 0;
        columns = above >= side ? columns + 1 : 0;
        if (columns >= side) return true;
      }
    }
    return false;
  }

 private:
  cairo_surface_t* FSurface;
};

// Runs the program on a 1280 × 1024 virtual display with the switches and
// answers the picture it saved (kept in the screenshot folder under name).
// environment: further variables as NAME=VALUE, separated by spaces.
std::string TakeScreenshot(const std::string& name, const std::string& switches, const std::string& environment = "") {
  const std::string picture = std::string(VLM_SCREENSHOT_FOLDER) + "/" + name;
  std::filesystem::remove(picture);
  // The display libraries keep some allocations for the life of the process.
  const std::string command = "xvfb-run -a -s '-screen 0 1280x1024x24' env -u VELMORA_BACKEND " + environment +
                              " LSAN_OPTIONS=suppressions='" VLM_DISPLAY_SUPPRESSIONS "' '" VLM_VELMORA_PROGRAM "' " +
                              switches + " --screenshot '" + picture + "' >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return picture;
}

TEST(ProgramScreenshot, TheProgramOnADisplayShowsTreePanelsPictureAndBars) {
  VLM_NEEDS_TOOL(std::system("command -v xvfb-run >/dev/null 2>&1") == 0, "xvfb-run is not installed");
  const std::string picture = TakeScreenshot("velmora_window.png", "");

  TScreenshotPicture shot(picture);
  ASSERT_TRUE(shot.Loaded()) << picture;
  EXPECT_EQ(shot.Width(), 985);
  EXPECT_EQ(shot.Height(), 785);
  // The left column: the river-system picture above the tree, whose
  // "Sections" row is selected.
  const TRect navigation{0, 20, 230, 400};
  EXPECT_GT(shot.Count(navigation, ColorToRGB(kRiverSystemWater)), 200);
  EXPECT_GT(shot.Count(navigation, ColorToRGB(kRiverSystemWeir)), 40);
  EXPECT_GT(shot.Count(navigation, ColorToRGB(clHighlight)), 1000);
  EXPECT_GT(shot.Count({0, 250, 230, 540}, ColorToRGB(clWindow)), 20000);
  // The panels in the window's cream, the charts and lists on the right.
  EXPECT_GT(shot.Count({0, 0, 985, 785}, ColorToRGB(clCream)), 50000);
  EXPECT_GT(shot.Count({480, 20, 985, 540}, ColorToRGB(clWhite)), 5000);
  // Year 0 of the bundled river system: the larvae in red, the subadults in
  // blue and the adults in green, in total and in the five section charts.
  const TRect totalChart{480, 40, 985, 290}, sectionCharts{0, 560, 770, 700};
  EXPECT_GT(shot.Count(totalChart, ColorToRGB(clRed)), 1000);
  EXPECT_GT(shot.Count(totalChart, ColorToRGB(clBlue)), 200);
  // The adults are a tenth of the larvae: their bars are two or three pixels high.
  EXPECT_GT(shot.Count(totalChart, ColorToRGB(clGreen)), 10);
  EXPECT_GT(shot.Count(sectionCharts, ColorToRGB(clRed)), 5 * 100);
  EXPECT_GT(shot.Count(sectionCharts, ColorToRGB(clBlue)), 5 * 20);

  // Beside it a detached window with the bars of all sections, and the imprint.
  TScreenshotPicture chartWindow(std::string(VLM_SCREENSHOT_FOLDER) + "/velmora_window_chart.png");
  ASSERT_TRUE(chartWindow.Loaded());
  const TRect wholeChart{0, 0, chartWindow.Width(), chartWindow.Height()};
  EXPECT_GT(chartWindow.Count(wholeChart, ColorToRGB(clRed)), 200);
  EXPECT_GT(chartWindow.Count(wholeChart, ColorToRGB(clBlue)), 50);
  TScreenshotPicture imprint(std::string(VLM_SCREENSHOT_FOLDER) + "/velmora_window_imprint.png");
  ASSERT_TRUE(imprint.Loaded());
  EXPECT_GT(imprint.Count({0, 0, imprint.Width(), imprint.Height()}, ColorToRGB(clWindow)), 10000)
      << "the four text boxes";
}

// Maximized on the same display: the results fill the larger window, with
// no patch of the workspace colour or of black (a chart drawn at its old
// size leaves one), and the status bar is its bottom line.
TEST(ProgramScreenshot, MaximizedTheResultsFillTheWindow) {
  VLM_NEEDS_TOOL(std::system("command -v xvfb-run >/dev/null 2>&1") == 0, "xvfb-run is not installed");
  const std::string picture = TakeScreenshot("velmora_window_maximized.png", "--maximized");

  TScreenshotPicture shot(picture);
  ASSERT_TRUE(shot.Loaded()) << picture;
  EXPECT_EQ(shot.Width(), 1280);
  EXPECT_EQ(shot.Height(), 1024);
  const TRect whole{0, 0, shot.Width(), shot.Height()};
  // Chart grid lines share the workspace's grey: only a solid patch counts.
  EXPECT_FALSE(shot.HasPatch(whole, ColorToRGB(clAppWorkSpace), 16));
  EXPECT_FALSE(shot.HasPatch(whole, ColorToRGB(clBlack), 16));
  // The bars of year 0 in the total chart, right of the settings, in its upper half.
  EXPECT_GT(shot.Count({480, 40, 1280, 500}, ColorToRGB(clRed)), 1500);
  // The five section charts side by side across the window's width.
  EXPECT_GT(shot.Count({1000, 700, 1280, 960}, ColorToRGB(clRed)), 100);
  // The status bar's face along the bottom edge.
  EXPECT_GT(shot.Count({0, 1014, 1280, 1024}, ColorToRGB(clBtnFace)), 1280 * 5);
}

// A German number format, named by any of the variables that choose it, is the
// display libraries' locale too: the program starts on it and shows the
// bundled river system's bars as under any other.
TEST(ProgramScreenshot, AGermanNumberFormatStartsTheProgram) {
  VLM_NEEDS_TOOL(std::system("command -v xvfb-run >/dev/null 2>&1") == 0, "xvfb-run is not installed");
  VLM_NEEDS_TOOL(ProvideGermanLocale(), "no German locale and no localedef");
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    SCOPED_TRACE(variable);
    const std::string environment = "-u LC_ALL -u LC_NUMERIC -u LANG " + std::string(variable) + "=de_DE.UTF-8";
    TScreenshotPicture shot(TakeScreenshot("velmora_window_german.png", "", environment));
    ASSERT_TRUE(shot.Loaded());
    EXPECT_EQ(shot.Width(), 985);
    EXPECT_GT(shot.Count({480, 40, 985, 290}, ColorToRGB(clRed)), 1000);
  }
}

// At the window's smallest size and on a 1024 x 600 screen (managed by a
// window manager) both result charts show a plot area a user can read: of
// the long black lines right of the settings, the first two are the top and
// bottom edges of the age-class chart's plot frame and the last two those of
// the per-year chart's (the summary's line lies between), at least 45 pixels
// apart each.
TEST(ProgramScreenshot, OnSmallScreensBothResultChartsShowAReadablePlotArea) {
  VLM_NEEDS_TOOL(std::system("command -v Xvfb openbox wmctrl xdotool xprop >/dev/null 2>&1") == 0,
                 "Xvfb, openbox, wmctrl, xdotool or xprop is not installed");
  constexpr int32_t kReadablePlotHeight = 45, kPlotFrameLength = 200, kSettingsRight = 480;
  for (const auto& [width, height] : {std::pair{820, 560}, std::pair{1024, 600}}) {
    const std::string name = "velmora_window_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
    SCOPED_TRACE(name);
    TProgramOnADesktop desktop(width, height);
    ASSERT_TRUE(desktop.Ready()) << desktop.Trouble();
    const std::string picture = std::string(VLM_SCREENSHOT_FOLDER) + "/" + name;
    std::filesystem::remove(picture);
    ASSERT_TRUE(desktop.RunProgramToItsEnd({"--screenshot", picture}));
    TScreenshotPicture shot(picture);
    ASSERT_TRUE(shot.Loaded());
    EXPECT_EQ(shot.Width(), std::min(width, 985));
    EXPECT_EQ(shot.Height(), std::min(height, 785));
    const std::vector<int32_t> lines =
        shot.RowsWithLine({kSettingsRight, 0, shot.Width(), shot.Height()}, ColorToRGB(clBlack), kPlotFrameLength);
    std::string found;
    for (const int32_t y : lines) found += " " + std::to_string(y);
    SCOPED_TRACE("long black lines at" + found);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_GE(lines[1] - lines[0], kReadablePlotHeight) << "the age-class chart's plot";
    EXPECT_GE(lines.back() - lines[lines.size() - 2], kReadablePlotHeight) << "the per-year chart's plot";
  }
}

}  // namespace
