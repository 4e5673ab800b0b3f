// Writing and reading a workbook of 100,000 cells through the spreadsheet-file
// interface (see xls_interface_workload.h). The counter "cells/s" is what
// scripts/compare_xls_speed.py sets beside the same work done by other
// libraries on this machine.
#include <benchmark/benchmark.h>

#include "bench/xls_interface_workload.h"

namespace {

using namespace xls_workload;

void BM_XlsInterfaceWrite(benchmark::State& state) {
  for (auto _ : state) {
    TMemoryStream out;
    WriteWorkbook(out);
    benchmark::DoNotOptimize(out.Size());
  }
  state.counters["cells/s"] = benchmark::Counter(double(kCells), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_XlsInterfaceWrite)->Unit(benchmark::kMillisecond);

void BM_XlsInterfaceRead(benchmark::State& state) {
  TMemoryStream data;
  WriteWorkbook(data);
  for (auto _ : state) {
    const int64_t filled = ReadWorkbook(data);
    if (filled != kCells) state.SkipWithError("cells lost between writing and reading");
    benchmark::DoNotOptimize(filled);
  }
  state.counters["cells/s"] = benchmark::Counter(double(kCells), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_XlsInterfaceRead)->Unit(benchmark::kMillisecond);

}  // namespace
