/*
 * Starts the program, runs its message loop and turns the outcome into an exit code: 2 for bad
 * arguments, 1 for a missing display or a failed picture, otherwise 0. Arguments and display are
 * checked before any form is created. With a screenshot file, the idle handler saves the main
 * window and ends the loop.
 */
#include "app/ProgramStart.h"

#include <cairo.h>

#include <iostream>
#include <optional>

#include "app/ChartWindow.h"
#include "app/ImprintDialog.h"
#include "app/MainForm.h"
#include "platform/backend/backend.h"
#include "platform/backend/offscreen/offscreen_backend.h"
#include "platform/ui/application.h"
#include "platform/ui/painting.h"

namespace {

struct TProgramOptions {
  std::optional<std::string> ScreenshotFile;
};

constexpr const char* kUsage = "usage: velmora [--screenshot FILE.png]";

// The options, or nullopt after telling what is wrong.
std::optional<TProgramOptions> ParseOptions(const std::vector<std::string>& arguments) {
  TProgramOptions options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    // A trailing --screenshot without a file name fails the second test and is reported as an
    // unknown argument.
    if (arguments[i] == "--screenshot" && i + 1 < arguments.size()) {
      options.ScreenshotFile = arguments[++i];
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
  // Pending drawing must reach the surface before its pixels are written.
  cairo_surface_flush(surface);
  return cairo_surface_write_to_png(surface, fileName.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace

int RunVelmora(const std::vector<std::string>& arguments) {
  const std::optional<TProgramOptions> options = ParseOptions(arguments);
  if (!options) return 2;
  // Without a display, only a screenshot run is useful, since the offscreen backend shows nothing.
  if (!options->ScreenshotFile && dynamic_cast<TOffscreenBackend*>(&Backend())) {
    std::cerr << "Velmora needs a display to show its window: start it in a desktop session "
                 "(DISPLAY or WAYLAND_DISPLAY set).\n";
    return 1;
  }

  TApplication& application = *Application();
  application.Initialize();
  application.SetTitle(u"Velmora");
  TMainForm* mainForm = nullptr;
  application.CreateForm(mainForm);
  TAboutBox* aboutBox = nullptr;
  application.CreateForm(aboutBox);
  mainForm->AboutBox = aboutBox;
  // A chart window that is never shown, as the program always had.
  TfrmChart* frmChart = nullptr;
  application.CreateForm(frmChart);
  // Stays true in an ordinary run, which therefore returns 0.
  bool saved = true;
  if (options->ScreenshotFile) {
    // The loop idles once everything is drawn.
    application.OnIdle = [&](TObject*, bool& done) {
      saved = SaveWindowPicture(mainForm->Handle(), *options->ScreenshotFile);
      if (!saved) std::cerr << "velmora: cannot write " << *options->ScreenshotFile << "\n";
      application.Terminate();
      done = false;
    };
  }
  application.Run();
  // The handler captures locals by reference, so it is detached before the forms go.
  application.OnIdle = nullptr;
  delete mainForm;
  delete frmChart;
  delete aboutBox;
  return saved ? 0 : 1;
}
