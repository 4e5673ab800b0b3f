// Milliseconds for one typed character narrowing the grid drop-down's open
// list of 100,000 rows down: each character has to take under 50 ms on one
// core. The entry grows by one character (one filter level more) and shrinks
// back (one level less), as typing and Backspace do.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "grid/dropdown/custom_grid_drop_down.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/ui/components/form.h"

namespace {

constexpr int kRowCount = 100000;

struct ShownNarrowingList {
  ShownNarrowingList() : form(MakeForm<TForm>(nullptr)) {
    form->SetBounds(0, 0, 600, 400);
    drop = new TCustomDazGridDropDown(form.get());
    drop->SetParent(form.get());
    drop->SetBounds(10, 10, 200, 21);
    drop->SetLookupMethod(lmNarrowDown);
    drop->SetAutoSizeColumns(false);
    drop->Columns()->Add()->SetHeader(u"Fish");
    drop->BeginUpdate();
    for (int i = 0; i < kRowCount; ++i) {
      const std::string digits = std::to_string(i);
      drop->Items()->Add()->Text()->Add(u"Barbel " + String(digits.begin(), digits.end()));
    }
    drop->EndUpdate();
    form->Show();
    drop->ShowDropDown();
    driver.RunUntilIdle();
  }
  TTestDriver driver;
  std::unique_ptr<TForm> form;
  TCustomDazGridDropDown* drop = nullptr;
};

void BM_GridDropDownNarrowsByOneCharacter(benchmark::State& state) {
  ShownNarrowingList shown;
  // "barbel 1" keeps a ninth of the rows, "barbel 12" a ninetieth.
  for (char16_t c : String(u"barbel 1")) shown.drop->LookupKey(c);
  for (auto _ : state) {
    shown.drop->LookupKey(u'2');
    shown.drop->LookupKey(u'\b');
  }
  state.SetLabel("two characters per iteration");
}
BENCHMARK(BM_GridDropDownNarrowsByOneCharacter)->Unit(benchmark::kMillisecond);

}  // namespace
