/*
 * Paints the year slider at its middle value and saves it as a PNG, checking only that saving
 * succeeds.
 */
#include <filesystem>

#include "controls/tests/trackbar/painting/painting_fixture.h"

namespace {

using YearSliderPainting = TrackBarPaintingFixture;

TEST_F(YearSliderPainting, TheYearSliderIsKeptAsAPicture) {
  MakeYearSlider();
  Bar->SetPosition(25);
  Paint();
  // An existing directory is no error, so the test can be repeated.
  std::filesystem::create_directories("track_bar_pictures");
  EXPECT_TRUE(TTestDriver::SavePng(Bar->Handle(), u"track_bar_pictures/year_slider.png"));
}

}  // namespace
