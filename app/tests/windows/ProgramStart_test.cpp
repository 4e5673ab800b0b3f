// The program's start headless: the screenshot switch saves the started main
// window, a detached chart window and the imprint dialog and ends the
// program by itself, maximized on asking; a wrong argument ends it at once.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/windows/ProgramStart.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/ui/components/application.h"
#include "platform/ui/components/screen.h"

namespace {
namespace fs = std::filesystem;

// The driver is a member, so it exists before the test body runs and is still there when TearDown
// resets the application. The reset keeps what one run of the program leaves in the shared
// application object away from the next test, which starts the program again in the same process.
class ProgramStartTest : public ::testing::Test {
 protected:
  void TearDown() override { Application()->Reset(); }
  TTestDriver Driver;
};

// The process number in the file name keeps test runs side by side from writing over each other's
// pictures.
TEST_F(ProgramStartTest, TheScreenshotSwitchSavesTheStartedWindowAndEnds) {
  const fs::path picture = fs::temp_directory_path() / ("vlm-start-" + std::to_string(::getpid()) + ".png");
  // A picture left from an earlier run would let the test pass although nothing was saved.
  fs::remove(picture);
  EXPECT_EQ(RunVelmora({"--screenshot", picture.string()}), 0);
  const fs::path folder = picture.parent_path(), stem = picture.stem();
  // The main window has one permitted size, so its least and greatest values are equal. The other
  // two get a range, as their frames and contents may take more or less room.
  const struct {
    fs::path File;
    int32_t MinWidth, MinHeight, MaxWidth, MaxHeight;
  } pictures[] = {{picture, 985, 785, 985, 785},
                  // The detached chart window: a client of 418 x 265 in its frame.
                  {folder / (stem.string() + "_chart.png"), 418, 265, 450, 310},
                  {folder / (stem.string() + "_imprint.png"), 300, 300, 700, 700}};
  for (const auto& shot : pictures) {
    SCOPED_TRACE(shot.File.string());
    cairo_surface_t* surface = cairo_image_surface_create_from_png(shot.File.string().c_str());
    // On a missing or broken file cairo answers a surface in an error state, not a null pointer,
    // so the status has to be asked.
    ASSERT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
    EXPECT_GE(cairo_image_surface_get_width(surface), shot.MinWidth);
    EXPECT_LE(cairo_image_surface_get_width(surface), shot.MaxWidth);
    EXPECT_GE(cairo_image_surface_get_height(surface), shot.MinHeight);
    EXPECT_LE(cairo_image_surface_get_height(surface), shot.MaxHeight);
    cairo_surface_destroy(surface);
    fs::remove(shot.File);
  }
  EXPECT_EQ(Application()->MainForm(), nullptr);
}

TEST_F(ProgramStartTest, TheMaximizedSwitchOpensTheWindowOverTheWorkArea) {
  const fs::path picture = fs::temp_directory_path() / ("vlm-start-max-" + std::to_string(::getpid()) + ".png");
  EXPECT_EQ(RunVelmora({"--maximized", "--screenshot", picture.string()}), 0);
  cairo_surface_t* surface = cairo_image_surface_create_from_png(picture.string().c_str());
  ASSERT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
  // The screen is asked only after the run.
  EXPECT_EQ(cairo_image_surface_get_width(surface), Screen()->WorkAreaWidth());
  EXPECT_EQ(cairo_image_surface_get_height(surface), Screen()->WorkAreaHeight());
  cairo_surface_destroy(surface);
  const fs::path stem = picture.stem();
  for (const char* side : {"", "_chart", "_imprint"})
    fs::remove(picture.parent_path() / (stem.string() + side + ".png"));
}

// Two cases share exit code 2: an unknown switch, and the screenshot switch without the file name
// it needs.
TEST_F(ProgramStartTest, AWrongArgumentEndsTheProgramWithoutAWindow) {
  for (const auto& arguments : {std::vector<std::string>{"--bogus"}, std::vector<std::string>{"--screenshot"}})
    EXPECT_EQ(RunVelmora(arguments), 2) << arguments.front();
  EXPECT_EQ(Application()->MainForm(), nullptr);
}

TEST_F(ProgramStartTest, WithoutADisplayTheProgramSaysOneIsNeeded) {
  ::testing::internal::CaptureStderr();
  // Exit code 1 tells a missing display from a wrong argument, which gives 2.
  EXPECT_EQ(RunVelmora({}), 1);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("needs a display"), std::string::npos);
  EXPECT_EQ(Application()->MainForm(), nullptr);
}

}  // namespace
