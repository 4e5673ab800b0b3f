/*
 * Pins how a requested backend name and the presence of a display decide the backend, and how an
 * unknown name is reported.
 */
#include <gtest/gtest.h>

#include "platform/backend/backend.h"
#include "platform/rtl/exceptions.h"

TEST(BackendChoiceTest, ANamedBackendIsTakenAndNoNameFollowsTheDisplay) {
  struct Case {
    const char16_t* requested;
    bool display;
    const char16_t* chosen;
  };
  // With no name the display alone decides; a name wins over it, so gtk is returned even without a
  // display.
  for (const Case& c : {Case{u"", false, u"offscreen"}, Case{u"", true, u"gtk"}, Case{u"offscreen", true, u"offscreen"},
                        Case{u"offscreen", false, u"offscreen"}, Case{u"gtk", false, u"gtk"}, Case{u"gtk", true, u"gtk"}})
    EXPECT_EQ(ChooseBackendName(c.requested, c.display), c.chosen) << StringToUtf8(c.requested) << " " << c.display;
}

TEST(BackendChoiceTest, AnUnknownBackendIsRefusedByName) {
  try {
    ChooseBackendName(u"quartz", true);
    FAIL() << "an unknown backend was accepted";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Display backend \"quartz\" is not available");
  }
}
