// Where a popup opens relative to its edit and the work area.
#include <gtest/gtest.h>

#include "controls/dropdown/popup/popup_placement.h"

namespace {

using namespace dropdown;

// Checks the two functions that work out a popup's top and left from numbers alone, without any
// window. The first picks below or above the edit by the room there is, and the second moves the
// popup left when it would pass the right edge.
TEST(PopupPlacement, TopByPositionAndRoom) {
  const TRect work{0, 40, 1000, 800};  // a bar above and below
  // The edit is 21 high and overlapped by one pixel, so at 600 the popup starts at 620. A height
  // of 180 ends exactly at 800 and fits; 181 would end at 801, so it goes above, to 419. If
  // neither side has room, 150 leaves more below, and 800 - 700 gives 100.
  const struct {
    const char* Name;
    TDropPosition Position;
    int32_t EditTop, PopupHeight, Expected;
  } cases[] = {
      {"bottom on the work area's edge: below", dpAuto, 600, 180, 620},
      {"one pixel more: above", dpAuto, 600, 181, 600 - 181},
      {"above when below does not fit", dpAuto, 700, 150, 550},
      {"above reaching the top edge exactly", dpAuto, 640, 600, 40},
      {"neither: more room below, bottom on the edge", dpAuto, 150, 700, 100},
      {"neither: more room above, top on the edge", dpAuto, 600, 700, 40},
      {"taller than the work area: top on the edge", dpAuto, 400, 900, 40},
      {"down regardless", dpDown, 790, 150, 810},
      {"up regardless", dpUp, 60, 150, -90},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(PopupTop(c.Position, {10, c.EditTop}, 21, c.PopupHeight, work), c.Expected);
  }
}

TEST(PopupPlacement, LeftShiftsBackOnlyFromInsideTheWorkArea) {
  // At 999 the popup moves back to 1000 - 200 = 800. An edit at 1000 is already outside, as the
  // right edge is not part of the area, and its popup stays put.
  const struct {
    TRect Work;
    int32_t EditLeft, PopupWidth, Expected;
  } cases[] = {
      {{0, 0, 1000, 800}, 100, 200, 100},
      {{0, 0, 1000, 800}, 900, 200, 800},
      {{0, 0, 1000, 800}, 999, 200, 800},
      {{0, 0, 1000, 800}, 1000, 200, 1000},
      {{1000, 0, 2000, 800}, 1900, 200, 1800},
      {{-1000, 0, 0, 800}, -100, 200, -100},  // a monitor left of the primary one
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.EditLeft);
    EXPECT_EQ(PopupLeft(c.EditLeft, c.PopupWidth, c.Work), c.Expected);
  }
}

}  // namespace
