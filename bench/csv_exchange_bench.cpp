// The grid's CSV exchange on about 100 MB: 1,000,000 rows of ten fields with
// numbers, decimal commas, quotes, line breaks and empty cells, written from a
// filled grid and read into an empty one. scripts/compare_csv_speed.py runs
// each in a process of its own beside Python's csv module on the same file.
// The files: VLM_CSV_BENCH_FILE (default: the temporary folder), and for
// BM_CsvReadForeign VLM_CSV_FOREIGN_FILE, a file another program wrote with
// raw line breaks in quoted fields.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "grid/control/core/grid_control.h"
#include "platform/rtl/number_format.h"

namespace {

constexpr int32_t kCsvCols = 10;
constexpr int32_t kCsvRows = 1000000;

std::string EnvOr(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return value && *value ? value : fallback;
}

String BenchFile() {
  return std::filesystem::path(
             EnvOr("VLM_CSV_BENCH_FILE", (std::filesystem::temp_directory_path() / "velmora-csv-bench.csv").string()))
      .u16string();
}

// A mix of what result tables and field notes hold.
String CsvCellText(int32_t col, int32_t row) {
  switch ((row * 3 + col) % 8) {
    case 0: return IntToStr(row * 37 % 1000003);
    case 1: return IntToStr(row % 1000) + u"," + IntToStr(row % 97);
    case 2: return u"Section " + IntToStr(col + row % 50);
    case 3: return u"said \"up\" " + IntToStr(row % 89);
    case 4: return u"line one\r\nline " + IntToStr(row % 13);
    case 5: return String();
    case 6: return u"Brown trout";
    default: return u"0," + IntToStr(row % 10) + u"5";
  }
}

void MakePlain(TRevUvarorEvur& grid) {
  grid.SetFixedRows(0);
  grid.SetFixedCols(0);
  grid.SetColCount(kCsvCols);
}

void FillGrid(TRevUvarorEvur& grid) {
  MakePlain(grid);
  grid.SetRowCount(kCsvRows);
  for (int32_t r = 0; r < kCsvRows; ++r)
    for (int32_t c = 0; c < kCsvCols; ++c) grid.SetGridCells(c, r, CsvCellText(c, r));
}

// The process's own peak (VmHWM): unlike the resource usage's maximum it does
// not carry over what the parent held when the program was started.
double PeakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

void ReportFileAndMemory(benchmark::State& state, const String& file) {
  const auto bytes = static_cast<int64_t>(std::filesystem::file_size(std::filesystem::path(file)));
  state.SetBytesProcessed(state.iterations() * bytes);
  state.counters["file_MB"] = double(bytes) / 1e6;
  state.counters["peak_rss_MB"] = PeakResidentMegabytes();
}

void BM_CsvWrite(benchmark::State& state) {
  TRevUvarorEvur grid(nullptr);
  FillGrid(grid);
  const String file = BenchFile();
  for (auto _ : state) grid.SaveToCSV(file, true);
  ReportFileAndMemory(state, file);
}
BENCHMARK(BM_CsvWrite)->Unit(benchmark::kMillisecond)->Iterations(1);

void ReadInto(benchmark::State& state, const String& file) {
  for (auto _ : state) {
    auto grid = std::make_unique<TRevUvarorEvur>(nullptr);
    MakePlain(*grid);
    grid->LoadFromCSV(file, 0);
    benchmark::DoNotOptimize(grid->RowCount());
    state.PauseTiming();
    if (grid->RowCount() < kCsvRows) state.SkipWithError("the file holds fewer rows than written");
    grid.reset();
    state.ResumeTiming();
  }
  ReportFileAndMemory(state, file);
}

void BM_CsvRead(benchmark::State& state) {
  const String file = BenchFile();
  if (!std::filesystem::exists(std::filesystem::path(file))) {
    TRevUvarorEvur grid(nullptr);
    FillGrid(grid);
    grid.SaveToCSV(file, true);
  }
  ReadInto(state, file);
}
BENCHMARK(BM_CsvRead)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CsvReadForeign(benchmark::State& state) {
  const std::string foreign = EnvOr("VLM_CSV_FOREIGN_FILE", "");
  if (foreign.empty() || !std::filesystem::exists(foreign)) {
    state.SkipWithError("VLM_CSV_FOREIGN_FILE names no file");
    return;
  }
  ReadInto(state, std::filesystem::path(foreign).u16string());
}
BENCHMARK(BM_CsvReadForeign)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
