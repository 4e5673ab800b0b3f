// The base grid's cell model against the platform string grid: 1,000,000 rows
// x 10 columns filled through Cells with short texts and read back, timed for
// both grids in the same run (ratio_to_string_grid is the base grid's time per
// cell over the string grid's); the memory the cell table takes per cell, and
// per cell once cells have properties; CellRect near the end of the grid
// scrolled to its end.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/grid_bench_cells.h"
#include "grid/model/base_grid.h"

namespace {
using grid_bench::kCells;
using grid_bench::kCols;
using grid_bench::kRows;

// Fills and reads back every cell; returns seconds taken.
template <typename Grid>
double FillAndRead(Grid& grid, size_t& checksum) {
  auto start = std::chrono::steady_clock::now();
  grid_bench::FillCells(grid);
  for (int32_t r = 0; r < kRows; ++r)
    for (int32_t c = 0; c < kCols; ++c) checksum += grid.Cells(c, r).size();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_BaseGridCellsAgainstStringGrid(benchmark::State& state) {
  double baseSeconds = 0, stringSeconds = 0;
  size_t checksum = 0;
  double bytesPerCell = 0, stringBytesPerCell = 0;
  for (auto _ : state) {
    {
      TStringGrid grid(nullptr);
      stringSeconds += FillAndRead(grid, checksum);
      stringBytesPerCell = double(grid.CellStore().MemoryUsed()) / kCells;
    }
    {
      TBaseGrid grid(nullptr);
      baseSeconds += FillAndRead(grid, checksum);
      bytesPerCell = double(grid.CellStore().MemoryUsed()) / kCells;
    }
  }
  benchmark::DoNotOptimize(checksum);
  double n = double(state.iterations()) * kCells;
  state.counters["base_ns_per_cell"] = baseSeconds * 1e9 / n;
  state.counters["string_grid_ns_per_cell"] = stringSeconds * 1e9 / n;
  state.counters["ratio_to_string_grid"] = baseSeconds / stringSeconds;
  state.counters["bytes_per_cell"] = bytesPerCell;
  state.counters["string_grid_bytes_per_cell"] = stringBytesPerCell;
}
BENCHMARK(BM_BaseGridCellsAgainstStringGrid)->Unit(benchmark::kMillisecond)->Iterations(2);

// Cells of the filled grid get properties, a run of whole blocks of rows in
// one column (a formatted range) and, apart, every 10th row of a column (the
// slot arrays of the touched blocks then weigh on few cells): the bytes each
// such cell costs in all (its text, its record, the heap's bookkeeping for
// the record and its share of the slot arrays).
double BytesPerCellWithProperties(int32_t rowStep) {
  TBaseGrid grid(nullptr);
  size_t checksum = 0;
  FillAndRead(grid, checksum);
  size_t before = grid.CellStore().MemoryUsed();
  int64_t withProps = 0;
  for (int32_t r = 0; r < kRows / 10; r += rowStep) {
    grid.CellProperties(0, r);
    ++withProps;
  }
  size_t after = grid.CellStore().MemoryUsed();
  constexpr size_t kHeapOverhead = 16;
  return double(after - before) / double(withProps) + double(sizeof(TCellProperties) + kHeapOverhead) +
         double(before) / kCells;
}

void BM_BaseGridCellPropertiesMemory(benchmark::State& state) {
  for (auto _ : state) {
    state.counters["record_bytes"] = double(sizeof(TCellProperties));
    state.counters["bytes_per_cell_with_properties_range"] = BytesPerCellWithProperties(1);
    state.counters["bytes_per_cell_with_properties_every_10th_row"] = BytesPerCellWithProperties(10);
  }
}
BENCHMARK(BM_BaseGridCellPropertiesMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BaseGridCellRectAtTheEnd(benchmark::State& state) {
  TBaseGrid grid(nullptr);
  grid.SetColCount(kCols);
  grid.SetRowCount(kRows);
  grid.SetFixedRows(1);
  grid.SetFixedCols(1);
  grid.SetBounds(0, 0, 800, 600);
  grid.SetTopRow(kRows - 1);  // clamped to the last scroll position
  int32_t row = kRows - 3;
  grid.MergeCells(3, row - 1, 2, 2);
  for (auto _ : state) {
    benchmark::DoNotOptimize(grid.CellRect(6, row));
    benchmark::DoNotOptimize(grid.CellRect(4, row));
  }
  state.SetItemsProcessed(state.iterations() * 2);
  state.counters["top_row"] = grid.TopRow();
}
BENCHMARK(BM_BaseGridCellRectAtTheEnd);
}  // namespace
