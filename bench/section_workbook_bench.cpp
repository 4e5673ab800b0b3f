// The whole headless road with the bundled example river system (Data/,
// copied into a folder of its own): importing Sections.xls and the five
// Parameter.txt, a 50-year run and the export into Result.xls and five CSV
// files. One iteration should stay well under half a second on one core.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/model/Section.h"
#include "app/files/SectionControls.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/random.h"

namespace {
namespace fs = std::filesystem;

// A copy of the bundled data, removed with the object.
class DataCopy {
 public:
  DataCopy() : FFolder(fs::temp_directory_path() / ("velmora-bench-data-" + std::to_string(::getpid()))) {
    fs::remove_all(FFolder);
    fs::copy(fs::path(VLM_SOURCE_DIR) / "Data", FFolder, fs::copy_options::recursive);
  }
  ~DataCopy() { fs::remove_all(FFolder); }
  String Path() const { return Utf8ToString(FFolder.string() + "/"); }

 private:
  fs::path FFolder;
};

void PrepareList(TSectionlist& list, const TSectionControls& controls, const DataCopy& data) {
  GetLocaleFormatSettings(1033, FormatSettings);
  controls.HandTo(list);
  list.SetSections_Path(data.Path());
  list.SetSections_File(data.Path() + u"Sections.xls");
  list.SetYearsOfSimulation(50);
}

void BM_LoadRunAndExportTheBundledRiverSystem(benchmark::State& state) {
  const DataCopy data;
  TSectionControls controls;
  TSectionlist list;
  PrepareList(list, controls, data);
  for (auto _ : state) {
    list.Load_Sections();
    list.Load_Species();
    RandSeed = 1;
    list.RunSimulation();
    list.ExportSections();
  }
}
BENCHMARK(BM_LoadRunAndExportTheBundledRiverSystem)->Unit(benchmark::kMillisecond);

// The steps on their own, to see where the time goes.
void BM_LoadTheBundledRiverSystem(benchmark::State& state) {
  const DataCopy data;
  TSectionControls controls;
  TSectionlist list;
  PrepareList(list, controls, data);
  for (auto _ : state) {
    list.Load_Sections();
    list.Load_Species();
  }
}
BENCHMARK(BM_LoadTheBundledRiverSystem)->Unit(benchmark::kMillisecond);

void BM_ExportTheBundledRiverSystem(benchmark::State& state) {
  const DataCopy data;
  TSectionControls controls;
  TSectionlist list;
  PrepareList(list, controls, data);
  list.Load_Sections();
  list.Load_Species();
  RandSeed = 1;
  list.RunSimulation();
  for (auto _ : state) list.ExportSections();
}
BENCHMARK(BM_ExportTheBundledRiverSystem)->Unit(benchmark::kMillisecond);

}  // namespace
