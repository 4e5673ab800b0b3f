// The year slider written by hand in the text form of a form description
// reads into a track bar that matches the one built in code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/tests/trackbar/track_bar_fixture.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/streaming/text_form.h"
#include "platform/tests/streaming/published_round_trip.h"

namespace {

constexpr char kYearSliderDescription[] = R"(object DazTrackBar1: TDazTrackBar
  Left = 10
  Top = 10
  Width = 532
  Height = 49
  Enabled = False
  Hint = 'Choose the year shown'
  Max = 50
  Slider.Size = 5
  Slider.Offset = 7
  TickMark.Size = 7
  TickMark.Spacing = 5
  Buttons.Visible = True
  Buttons.Size = 20
  TrackLabel.Visible = True
  TrackLabel.Format = 'Year: %d'
  TrackLabel.Position = lpBottomCenter
end
)";

void ReadDescription(const char* text, TComponent* instance) {
  ReadComponentFromText(text, *instance);
}

using YearSliderDescription = TrackBarFixture;

TEST_F(YearSliderDescription, ReadsIntoTheSliderTheProgramBuilds) {
  MakeYearSlider();
  Bar->TrackLabel()->SetFormat(u"Year: %d");
  Bar->SetEnabled(false);
  Bar->SetHint(u"Choose the year shown");

  auto* described = Add<TDazTrackBar>({0, 0, 150, 26});
  ReadDescription(kYearSliderDescription, described);
  EXPECT_EQ(described->Name(), u"DazTrackBar1");
  EXPECT_EQ(described->Max(), 50);
  EXPECT_EQ(described->TrackLabel()->Position(), trackbar::lpBottomCenter);
  // Only the place in the form's tab order tells them apart.
  EXPECT_EQ(published_round_trip::PropertyDifferences(*Bar, *described), std::vector<std::string>{"TabOrder: 0 != 1"});
}

}  // namespace
