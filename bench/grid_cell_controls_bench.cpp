// One scroll step of a 1,000,000-row grid that holds 200 window controls in
// its cells, the placing of the controls on their cells included.
#include <benchmark/benchmark.h>

#include <memory>

#include "grid/control/core/grid_control.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/ui/components/form.h"
#include "platform/ui/controls/buttons/button.h"

namespace {

constexpr int32_t kRows = 1000000;
constexpr int32_t kCellControls = 200;

void BM_GridScrollStepWithCellControls(benchmark::State& state) {
  TTestDriver driver;
  std::unique_ptr<TForm> form(MakeForm<TForm>(nullptr));
  form->SetBounds(0, 0, 800, 600);
  auto* grid = new TRevUvarorEvur(form.get());
  grid->SetParent(form.get());
  grid->SetAlign(alClient);
  grid->SetColCount(6);
  grid->SetRowCount(kRows);
  form->Show();
  driver.RunUntilIdle();
  // Controls in the first rows (in and near the view) and spread over the rest.
  for (int32_t i = 0; i < kCellControls; ++i) {
    const int32_t row = i < kCellControls / 2 ? 1 + i : 1 + i * (kRows / kCellControls);
    grid->SetCellControls(1 + i % 5, row, new TButton(form.get()));
  }
  int32_t step = 1;
  for (auto _ : state) {
    grid->SetTopRow(grid->TopRow() + step);
    step = -step;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GridScrollStepWithCellControls)->Unit(benchmark::kMillisecond);

}  // namespace
