#pragma once
// A 180 x 180 clock on a shown form, driven headless on the virtual clock.
// Its dial is the square (10, 10)-(170, 170) with the centre at (90, 90).
#include <gtest/gtest.h>

#include <vector>

#include "controls/watch/daz_watch.h"
#include "platform/rtl/date_time.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/components/timer_component.h"

class WatchFixture : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Watch = Add<TDazWatch>({20, 20, 200, 200});
    Watch->OnChange = [this](TObject*) { ++Changes; };
    ShowForm();
  }
  void SetClock(uint16_t hour, uint16_t minute) {
    Watch->SetTime(EncodeTime(hour, minute, 0, 0));
    Changes = 0;
  }
  // "hh:mm" of the time shown.
  std::string Shown() {
    uint16_t h, m, s, ms;
    DecodeTime(Watch->GetDisplayTime(), h, m, s, ms);
    char text[16];
    std::snprintf(text, sizeof text, "%02u:%02u", unsigned(h), unsigned(m));
    return text;
  }
  int Hour() { return std::stoi(Shown().substr(0, 2)); }
  int Minute() { return std::stoi(Shown().substr(3, 2)); }
  void ClickAt(TPoint client) {
    Driver.Click(Watch->ClientToScreen(client));
    Driver.RunUntilIdle();
  }
  // Runs the animation to its end, one timer tick per step, and gives the
  // values the animated hand (hour or minute) took on the way.
  std::vector<int> RunAnimation(bool hour) {
    std::vector<int> steps;
    int last = hour ? Hour() : Minute();
    for (int tick = 0; tick < 5000 && Watch->AnimationTimer()->Enabled(); ++tick) {
      Driver.AdvanceClock(1);
      const int value = hour ? Hour() : Minute();
      if (value != last) steps.push_back(value);
      last = value;
    }
    return steps;
  }

  TDazWatch* Watch = nullptr;
  int Changes = 0;
};
