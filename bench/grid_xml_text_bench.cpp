// The grid's XML document and column-aligned text on 100,000 rows of ten
// fields: writing the document, reading it into an empty grid, and writing
// the aligned text. The files go to the temporary folder.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "grid/control/core/grid_control.h"
#include "platform/rtl/number_format.h"

namespace {

constexpr int32_t kXmlCols = 10;
constexpr int32_t kXmlRows = 100000;

String XmlBenchFile(const char* name) { return (std::filesystem::temp_directory_path() / name).u16string(); }

// Numbers, names with markup characters, an umlaut and empty cells.
String XmlBenchText(int32_t col, int32_t row) {
  switch ((row + col) % 5) {
    case 0: return IntToStr(row * 31 % 100003);
    case 1: return u"Brown trout <" + IntToStr(col) + u">";
    case 2: return u"Äsche & Co";
    case 3: return String();
    default: return u"0." + IntToStr(row % 997);
  }
}

void FillXmlBenchGrid(TRevUvarorEvur& grid) {
  grid.SetFixedRows(0);
  grid.SetFixedCols(0);
  grid.SetColCount(kXmlCols);
  grid.SetRowCount(kXmlRows);
  for (int32_t r = 0; r < kXmlRows; ++r)
    for (int32_t c = 0; c < kXmlCols; ++c) grid.SetGridCells(c, r, XmlBenchText(c, r));
}

void BM_SaveToXML(benchmark::State& state) {
  TRevUvarorEvur grid(nullptr);
  FillXmlBenchGrid(grid);
  for (auto _ : state) grid.SaveToXML(XmlBenchFile("velmora-bench.xml"), u"LIST", u"REC", nullptr, true);
  state.SetItemsProcessed(state.iterations() * kXmlCols * kXmlRows);
}
BENCHMARK(BM_SaveToXML)->Unit(benchmark::kMillisecond);

void BM_LoadFromXML(benchmark::State& state) {
  {
    TRevUvarorEvur source(nullptr);
    FillXmlBenchGrid(source);
    source.SaveToXML(XmlBenchFile("velmora-bench.xml"), u"LIST", u"REC", nullptr, true);
  }
  for (auto _ : state) {
    TRevUvarorEvur grid(nullptr);
    grid.SetFixedRows(0);
    grid.SetFixedCols(0);
    grid.LoadFromXML(XmlBenchFile("velmora-bench.xml"), false, false);
    benchmark::DoNotOptimize(grid.RowCount());
  }
  state.SetItemsProcessed(state.iterations() * kXmlCols * kXmlRows);
}
BENCHMARK(BM_LoadFromXML)->Unit(benchmark::kMillisecond);

void BM_SaveToASCII(benchmark::State& state) {
  TRevUvarorEvur grid(nullptr);
  FillXmlBenchGrid(grid);
  for (auto _ : state) grid.SaveToASCII(XmlBenchFile("velmora-bench.txt"), false);
  state.SetItemsProcessed(state.iterations() * kXmlCols * kXmlRows);
}
BENCHMARK(BM_SaveToASCII)->Unit(benchmark::kMillisecond);

}  // namespace
