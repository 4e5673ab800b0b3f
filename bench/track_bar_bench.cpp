// Milliseconds for one full repaint of the application's year slider (532 x
// 49, years 0 to 50, step buttons, bottom label): it repaints on every drag
// step, so it has to stay well under a frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "controls/trackbar/custom_track_bar.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/ui/components/form.h"

namespace {

struct ShownYearSlider {
  ShownYearSlider() : form(MakeForm<TForm>(nullptr)) {
    form->SetBounds(0, 0, 600, 120);
    bar = new TDazTrackBar(form.get());
    bar->SetParent(form.get());
    bar->SetBounds(10, 10, 532, 49);
    bar->SetMax(50);
    bar->Slider()->SetSize(5);
    bar->Slider()->SetOffset(7);
    bar->TickMark()->SetSpacing(5);
    bar->TickMark()->SetSize(7);
    bar->Buttons()->SetVisible(true);
    bar->Buttons()->SetSize(20);
    bar->TrackLabel()->SetVisible(true);
    bar->TrackLabel()->SetPosition(trackbar::lpBottomCenter);
    form->Show();
    driver.RunUntilIdle();
  }
  TTestDriver driver;
  std::unique_ptr<TForm> form;
  TDazTrackBar* bar = nullptr;
};

void BM_YearSliderFullRepaint(benchmark::State& state) {
  ShownYearSlider shown;
  int32_t year = 0;
  for (auto _ : state) {
    year = (year + 1) % 51;
    shown.bar->SetPosition(year);
    shown.bar->Invalidate();
    shown.bar->Update();
  }
}
BENCHMARK(BM_YearSliderFullRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
