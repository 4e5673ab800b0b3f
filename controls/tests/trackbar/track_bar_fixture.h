#pragma once
// A form with a track bar on it, driven headless, and the application's year
// slider settings.
#include <gtest/gtest.h>

#include <vector>

#include "controls/trackbar/custom_track_bar.h"
#include "platform/tests/ui/control_test_support.h"

// A track bar that counts the thumb redraws its input asks for.
class TCountingTrackBar : public TDazTrackBar {
 public:
  using TDazTrackBar::TDazTrackBar;
  int32_t ThumbDraws = 0;
  void DrawThumb() override { ++ThumbDraws; }
};

class TrackBarFixture : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Form->SetBounds(100, 100, 700, 300);
    Bar = Add<TCountingTrackBar>({10, 10, 160, 36});
    Bar->OnChange = [this](TObject*) { Changes.push_back(Bar->Position()); };
  }
  // The application's year slider: 532 x 49, years 0 to 50, step buttons of
  // 20 pixels at both ends and the label at the bottom centre.
  void MakeYearSlider() {
    Bar->SetBounds(10, 10, 532, 49);
    Bar->SetMax(50);
    Bar->Slider()->SetSize(5);
    Bar->Slider()->SetOffset(7);
    Bar->TickMark()->SetSpacing(5);
    Bar->TickMark()->SetSize(7);
    Bar->Buttons()->SetVisible(true);
    Bar->Buttons()->SetSize(20);
    Bar->TrackLabel()->SetVisible(true);
    Bar->TrackLabel()->SetPosition(trackbar::lpBottomCenter);
  }
  void ShowAndFocus() {
    ShowForm();
    Bar->SetFocus();
    Driver.RunUntilIdle();
    Changes.clear();
  }
  TPoint Screen(TPoint client) { return Bar->ClientToScreen(client); }
  static TPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }
  void Press(UINT key, TShiftState shift = {}) {
    Driver.PressKey(key, shift);
    Driver.RunUntilIdle();
  }
  void MouseDown(TPoint client) {
    Driver.MouseDown(Screen(client));
    Driver.RunUntilIdle();
  }
  void MouseMove(TPoint client) {
    Driver.MouseMove(Screen(client));
    Driver.RunUntilIdle();
  }
  void MouseUp(TPoint client) {
    Driver.MouseUp(Screen(client));
    Driver.RunUntilIdle();
  }

  TCountingTrackBar* Bar = nullptr;
  std::vector<int32_t> Changes;
};
