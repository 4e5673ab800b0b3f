// The soak: one process drives the main window headless for many rounds of
// load, run, the year slider over every year, export, a chart window and a
// text window opened and closed, with other climate factors each round. Every
// so many rounds it prints the resident memory and the live drawing objects,
// device contexts, windows and timers; the counts must stay flat after the
// first sample, or the program ends with status 1.
//
//     velmora_soak [--rounds N] [--every M]      (1,000 and 50)
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/windows/ChartWindow.h"
#include "app/windows/MainForm.h"
#include "app/windows/TextChildWindow.h"
#include "chart/control/chart_control.h"
#include "controls/trackbar/custom_track_bar.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/graphics/gdi_objects.h"
#include "platform/rtl/random.h"
#include "platform/system/live_resources.h"
#include "platform/ui/components/application.h"
#include "platform/ui/controls/buttons/button.h"
#include "platform/ui/controls/ranges/up_down.h"

namespace {
namespace fs = std::filesystem;

struct TSample {
  int Round;
  long ResidentKiB;
  std::vector<size_t> Counts;  // pens, brushes, fonts, bitmaps, regions, DCs, windows, timers
};

long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

TSample Sample(int round) {
  return {round,
          ResidentKiB(),
          {LiveGdiObjects(GdiKind::Pen), LiveGdiObjects(GdiKind::Brush), LiveGdiObjects(GdiKind::Font),
           LiveGdiObjects(GdiKind::Bitmap), LiveGdiObjects(GdiKind::Region), LiveDeviceContexts(), LiveWindows(),
           LiveTimers()}};
}

void Print(const TSample& sample) {
  std::printf("%6d %12ld", sample.Round, sample.ResidentKiB);
  for (size_t count : sample.Counts) std::printf(" %8zu", count);
  std::printf("\n");
  std::fflush(stdout);
}

TMDIChild* LastTextChild() {
  for (int32_t i = Application()->ComponentCount() - 1; i >= 0; --i)
    if (auto* child = dynamic_cast<TMDIChild*>(Application()->Components(i))) return child;
  return nullptr;
}

class TSoak {
 public:
  explicit TSoak(const fs::path& programFolder) {
    FForm = MakeForm<TMainForm>(nullptr, Utf8ToString(programFolder.string()) + u"/");
    Application()->SetMainForm(FForm);
    FForm->Show();
    FDriver.RunUntilIdle();
  }
  ~TSoak() { delete FForm; }
  TSoak(const TSoak&) = delete;
  TSoak& operator=(const TSoak&) = delete;

  // One round; false when the window did not answer as it should.
  bool Round(int round) {
    Click(FForm->btnLoadData);
    // Other climate factors each round: 10 to 39, 5 to 24 and 1 to 10 per cent.
    FForm->UpDown_EnvironmentalVariabilty->SetPosition(10 + round % 30);
    FForm->UpDown_FloodProbabilityEggs->SetPosition(5 + round % 20);
    FForm->UpDown_FloodProbabilityLarva->SetPosition(1 + round % 10);
    RandSeed = round;
    Click(FForm->Button2);
    if (FForm->DazTrackBar1->Position() != 1) return Fail(round, "the run did not enable the slider");
    for (int32_t year = 0; year <= FForm->DazTrackBar1->Max(); ++year) {
      FForm->DazTrackBar1->SetPosition(year);
      FDriver.RunUntilIdle();
    }
    const size_t boxes = TTestDriver::MessageBoxes().size();
    Click(FForm->btnExport);
    if (TTestDriver::MessageBoxes().size() != boxes) return Fail(round, "the export showed an error box");

    TChart* chart = FForm->Chart_AgeClassDistribution;
    FDriver.DoubleClick(TTestDriver::ScreenPoint(chart->Handle(), {chart->Width() / 2, chart->Height() / 2}));
    FDriver.RunUntilIdle();
    if (!FForm->AllSectionsWindow()) return Fail(round, "no chart window opened");
    FForm->AllSectionsWindow()->Close();
    FDriver.RunUntilIdle();

    FForm->SetFocus();
    FDriver.PressKey('N', TShiftState{ssCtrl});
    FDriver.RunUntilIdle();
    TMDIChild* text = LastTextChild();
    if (!text) return Fail(round, "no text window opened");
    text->Close();
    FDriver.RunUntilIdle();
    return LastTextChild() == nullptr || Fail(round, "the text window stayed");
  }

 private:
  // The button's click, as its mouse click or Enter would make it (the load
  // button's panel is not always on show).
  void Click(TButton* button) {
    button->Click();
    FDriver.RunUntilIdle();
  }
  // Says what went wrong, with the last error box the window showed.
  static bool Fail(int round, const char* what) {
    const auto& boxes = TTestDriver::MessageBoxes();
    std::fprintf(stderr, "round %d: %s%s%s\n", round, what, boxes.empty() ? "" : "; last error box: ",
                 boxes.empty() ? "" : StringToUtf8(boxes.back().Text).c_str());
    return false;
  }

  TTestDriver FDriver;
  TMainForm* FForm;
};

int Number(const char* text) { return std::max(1, std::atoi(text)); }

}  // namespace

int main(int argc, char** argv) {
  int rounds = 1000, every = 50;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--rounds") == 0) rounds = Number(argv[i + 1]);
    if (std::strcmp(argv[i], "--every") == 0) every = Number(argv[i + 1]);
  }
  // The bundled river system in a folder of the soak's own, where the export writes.
  const fs::path folder = fs::temp_directory_path() / ("velmora-soak-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy(fs::path(VLM_SOURCE_DIR) / "Data", folder / "Data", fs::copy_options::recursive);

  std::printf("%6s %12s %8s %8s %8s %8s %8s %8s %8s %8s\n", "round", "resident_KiB", "pens", "brushes", "fonts",
              "bitmaps", "regions", "DCs", "windows", "timers");
  std::vector<TSample> samples;
  bool answered = true;
  {
    TSoak soak(folder);
    for (int round = 1; round <= rounds && answered; ++round) {
      answered = soak.Round(round);
      if (round % every == 0 || round == rounds) {
        samples.push_back(Sample(round));
        Print(samples.back());
      }
    }
  }
  fs::remove_all(folder);
  // Flat: every sample after the first holds as many objects as the first.
  bool flat = true;
  for (const TSample& sample : samples)
    if (sample.Counts != samples.front().Counts) flat = false;
  if (!flat) std::fprintf(stderr, "the live objects grew over the rounds\n");
  if (samples.size() > 1)
    std::printf("resident memory from the first sample to the last: %+ld KiB\n",
                samples.back().ResidentKiB - samples.front().ResidentKiB);
  return answered && flat ? 0 : 1;
}
