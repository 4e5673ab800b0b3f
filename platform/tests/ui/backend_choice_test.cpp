/*
 * Checks how a display backend is picked by name: an empty request falls back to offscreen, while
 * an unknown name throws.
 */
#include <gtest/gtest.h>

#include "platform/backend/backend.h"
#include "platform/rtl/exceptions.h"

TEST(BackendChoiceTest, OffscreenIsChosenByNameOrWhenNothingIsAsked) {
  EXPECT_EQ(ChooseBackendName(u""), u"offscreen");
  EXPECT_EQ(ChooseBackendName(u"offscreen"), u"offscreen");
  try {
    ChooseBackendName(u"gtk");
    FAIL() << "no display backend yet";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Display backend \"gtk\" is not available");
  }
}
