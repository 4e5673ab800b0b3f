// Milliseconds for the 180 x 180 analogue clock to redraw its hands after a
// time change (the running clock's and the hand animation's repaint), and for
// a full repaint that draws the dial again.
#include <benchmark/benchmark.h>

#include <memory>

#include "controls/watch/daz_watch.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/components/form.h"

namespace {

struct ShownClock {
  ShownClock() : form(MakeForm<TForm>(nullptr)) {
    form->SetBounds(0, 0, 300, 300);
    clock = new TDazWatch(form.get());
    clock->SetParent(form.get());
    clock->SetStyle(wsBlackWhite);
    form->Show();
    driver.RunUntilIdle();
  }
  TTestDriver driver;
  std::unique_ptr<TForm> form;
  TDazWatch* clock = nullptr;
};

void BM_ClockHandsRepaint(benchmark::State& state) {
  ShownClock shown;
  int minute = 0;
  for (auto _ : state) {
    minute = (minute + 1) % 60;
    shown.clock->SetTime(EncodeTime(10, uint16_t(minute), 0, 0));
    shown.clock->Repaint();
  }
}
BENCHMARK(BM_ClockHandsRepaint)->Unit(benchmark::kMillisecond);

void BM_ClockFullRepaint(benchmark::State& state) {
  ShownClock shown;
  for (auto _ : state) {
    shown.clock->Appearance()->SetBorderWidth(shown.clock->Appearance()->BorderWidth() == 8 ? 7 : 8);
    shown.clock->Repaint();
  }
}
BENCHMARK(BM_ClockFullRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
