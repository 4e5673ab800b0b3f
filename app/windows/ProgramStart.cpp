/*
 * Reads the command line, builds the application with its three forms, runs the message loop and
 * answers an exit code. Arguments are checked before anything else, then the backend, so a bad
 * call ends before a form exists. For an interactive run the loop simply runs until it ends. In
 * screenshot mode an idle handler does the work in two rounds, and a flag it shares with the start
 * function carries a failed save into the exit code.
 */
#include "app/windows/ProgramStart.h"

#include <cairo.h>

#include <iostream>
#include <optional>
#include <utility>

#include "app/windows/ChartWindow.h"
#include "app/windows/ImprintDialog.h"
#include "app/windows/MainForm.h"
#include "chart/control/chart_control.h"
#include "platform/backend/backend.h"
#include "platform/backend/offscreen/offscreen_backend.h"
#include "platform/ui/components/application.h"
#include "platform/ui/windowing/painting.h"

namespace {

struct TProgramOptions {
  // Empty means an interactive run; a name switches on the screenshot mode.
  std::optional<std::string> ScreenshotFile;
  bool Maximized = false;
};

constexpr const char* kUsage = "usage: velmora [--maximized] [--screenshot FILE.png]";

// The options, or nullopt after telling what is wrong.
std::optional<TProgramOptions> ParseOptions(const std::vector<std::string>& arguments) {
  TProgramOptions options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    // A "--screenshot" at the very end has no file name after it, fails the bounds check and is
    // reported as an unknown argument.
    if (arguments[i] == "--screenshot" && i + 1 < arguments.size()) {
      options.ScreenshotFile = arguments[++i];
    } else if (arguments[i] == "--maximized") {
      options.Maximized = true;
    } else {
      std::cerr << "velmora: unknown argument \"" << arguments[i] << "\"\n" << kUsage << "\n";
      return std::nullopt;
    }
  }
  return options;
}

bool SaveWindowPicture(HWND window, const std::string& fileName) {
  cairo_surface_t* surface = WindowSurface(window);
  if (!surface) return false;
  // Pending drawing has to reach the surface before its pixels are written out.
  cairo_surface_flush(surface);
  return cairo_surface_write_to_png(surface, fileName.c_str()) == CAIRO_STATUS_SUCCESS;
}

// "shot.png" with a suffix: "shot_chart.png".
std::string SidePictureName(const std::string& mainPicture, const char* suffix) {
  const size_t dot = mainPicture.rfind('.');
  const size_t slash = mainPicture.rfind('/');
  // A dot before the last slash belongs to a directory, not to an extension: "out.d/shot" gives
  // "out.d/shot_chart", while "out.d/shot.png" gives "out.d/shot_chart.png".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return mainPicture + suffix;
  return mainPicture.substr(0, dot) + suffix + mainPicture.substr(dot);
}

}  // namespace

int RunVelmora(const std::vector<std::string>& arguments) {
  const std::optional<TProgramOptions> options = ParseOptions(arguments);
  if (!options) return 2;
  // The display is opened first: the window's places and a maximized size
  // come from its screens.
  const bool onDisplay = !dynamic_cast<TOffscreenBackend*>(&Backend());
  if (!options->ScreenshotFile && !onDisplay) {
    std::cerr << "Velmora needs a display to show its window: start it in a desktop session "
                 "(DISPLAY or WAYLAND_DISPLAY set).\n";
    return 1;
  }

  TApplication& application = *Application();
  application.Initialize();
  application.SetTitle(u"Velmora");
  TMainForm* mainForm = nullptr;
  application.CreateForm(mainForm);
  if (options->Maximized) mainForm->SetWindowState(wsMaximized);
  TAboutBox* aboutBox = nullptr;
  application.CreateForm(aboutBox);
  mainForm->AboutBox = aboutBox;
  // A chart window that is never shown, as the program always had.
  TfrmChart* frmChart = nullptr;
  application.CreateForm(frmChart);
  bool saved = true;
  bool sideWindowsShown = false;
  if (options->ScreenshotFile) {
    // The loop idles once everything is drawn: first the main window, then a
    // detached chart window and the imprint dialog beside it.
    const std::string& mainPicture = *options->ScreenshotFile;
    // The handler captures locals by reference, so it may only run while this function does.
    // Leaving done false asks for a further round without waiting for user input.
    application.OnIdle = [&](TObject*, bool& done) {
      done = false;
      if (!sideWindowsShown) {
        saved = SaveWindowPicture(mainForm->Handle(), mainPicture);
        if (!saved) std::cerr << "velmora: cannot write " << mainPicture << "\n";
        mainForm->Chart_AgeClassDistributionDblClick(mainForm->Chart_AgeClassDistribution);
        aboutBox->Show();
        sideWindowsShown = true;
        // The windows just shown are not drawn yet; their pictures wait for the next idle round.
        return;
      }
      for (const auto& [window, suffix] :
           {std::pair<TCustomForm*, const char*>{mainForm->AllSectionsWindow(), "_chart"},
            std::pair<TCustomForm*, const char*>{aboutBox, "_imprint"}}) {
        const std::string picture = SidePictureName(mainPicture, suffix);
        if (SaveWindowPicture(window->Handle(), picture)) continue;
        std::cerr << "velmora: cannot write " << picture << "\n";
        // From the second round on this is only ever set to false, so one failed picture of the
        // three makes the exit code 1, and the remaining one is still tried.
        saved = false;
      }
      application.Terminate();
    };
  }
  application.Run();
  // The handler uses the forms, so it goes before they are deleted.
  application.OnIdle = nullptr;
  delete mainForm;
  delete frmChart;
  delete aboutBox;
  return saved ? 0 : 1;
}
