// Milliseconds for the multi-column drop-down's popup over 10,000 items in
// four auto-sized columns: opening it (loading, measuring the columns,
// scaling them, painting) has to stay under 100 ms, a page down in the open
// list with its repaint under 5 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/rtl/strings.h"

#include "controls/dropdown/multicolumn/multi_column_drop_down.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/ui/components/form.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/window_messages.h"

namespace {

// Both benchmarks build the same shown form with a filled drop-down and differ in what they time.
// The first opens the popup afresh in each pass and closes it off the clock; the second opens it
// once before the loop and times key presses sent straight to its list. Running the driver until
// idle lets pending window work finish inside the step that caused it.
constexpr int kItemCount = 10000;

struct ShownFishList {
  ShownFishList() : form(MakeForm<TForm>(nullptr)) {
    form->SetBounds(0, 0, 600, 400);
    drop = new TDazMultiColumnDropDown(form.get());
    drop->SetParent(form.get());
    drop->SetBounds(10, 10, 200, 21);
    for (int c = 0; c < 4; ++c) drop->Columns()->Add()->SetAutoSize(true);
    drop->BeginUpdate();
    for (int i = 0; i < kItemCount; ++i) {
      multicolumn::TDropDownItem* item = drop->Items()->Add();
      const std::string digits = std::to_string(i);
      // Decimal digits are ASCII, so widening them char by char gives the right UTF-16 text.
      const String n(digits.begin(), digits.end());
      item->Text()->Add(u"Barbel " + n);
      item->Text()->Add(u"Weir " + n + u" upstream");
      item->Text()->Add(n + u" cm");
      item->Text()->Add(u"passed");
    }
    drop->EndUpdate();
    form->Show();
    driver.RunUntilIdle();
  }
  void Open() {
    drop->ShowDropDown();
    driver.RunUntilIdle();
  }
  // Members are built in declaration order, so the driver exists before the form and outlives it.
  TTestDriver driver;
  std::unique_ptr<TForm> form;
  TDazMultiColumnDropDown* drop = nullptr;
};

void BM_MultiColumnPopupOpens(benchmark::State& state) {
  ShownFishList shown;
  for (auto _ : state) {
    shown.Open();
    state.PauseTiming();
    // Without this the next pass would call ShowDropDown on a list that is already open.
    shown.drop->HideDropDown(true);
    shown.driver.RunUntilIdle();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MultiColumnPopupOpens)->Unit(benchmark::kMillisecond);

void BM_MultiColumnListPagesDown(benchmark::State& state) {
  ShownFishList shown;
  shown.Open();
  multicolumn::TDazColGrid* list = shown.drop->List();
  for (auto _ : state) {
    // On the last row a page down has nowhere to go, so the selection returns to row 1 first.
    if (list->Row() >= list->RowCount() - 1) list->SetRow(1);
    list->Perform(WM_KEYDOWN, VK_NEXT);
    list->Update();
  }
}
BENCHMARK(BM_MultiColumnListPagesDown)->Unit(benchmark::kMillisecond);

}  // namespace
