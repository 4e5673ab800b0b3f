/*
 * Exercises two wrappers around layered-window functions, both in the normal case and with a
 * function or its library marked unavailable. Each outcome is judged by the returned bool and by
 * the popup's alpha read back from the window, so a refused call must also leave the earlier value
 * in place.
 */
#include <gtest/gtest.h>

#include "platform/tests/ui/recording_window.h"
#include "platform/ui/windowing/system_functions.h"
#include "platform/ui/windowing/window_styles.h"
#include "rendering/drawing/layered_window_calls.h"

namespace {

class LayeredWindowCallsTest : public WindowTest {
 protected:
  // Runs even after a failed assertion, so a function switched off in one test is not missing in
  // the next.
  void TearDown() override {
    ResetFunctionAvailability();
    WindowTest::TearDown();
  }
  // The popup's constant alpha as the window keeps it.
  uint8_t Alpha() {
    COLORREF key = 0;
    uint8_t alpha = 0;
    DWORD flags = 0;
    GetLayeredWindowAttributes(Popup, &key, &alpha, &flags);
    return alpha;
  }
  // Each test has to set this before it calls Alpha.
  HWND Popup = nullptr;
};

TEST_F(LayeredWindowCallsTest, AttributesReachTheWindowAndAMissingFunctionAnswersFalse) {
  Popup = TopLevel(TRect{10, 10, 60, 50}, WS_POPUP | WS_VISIBLE, WS_EX_LAYERED);
  EXPECT_TRUE(InvokeLayeredAttributes(Popup, 0, 100, LWA_ALPHA));
  EXPECT_EQ(Alpha(), 100);
  // Forwarded answers: a window that is not layered is refused.
  HWND plain = TopLevel(TRect{80, 10, 130, 50}, WS_POPUP | WS_VISIBLE);
  EXPECT_EQ(InvokeLayeredAttributes(plain, 0, 100, LWA_ALPHA),
            bool(SetLayeredWindowAttributes(plain, 0, 100, LWA_ALPHA)));

  SetFunctionAvailable(u"SetLayeredWindowAttributes", false);
  EXPECT_FALSE(InvokeLayeredAttributes(Popup, 0, 200, LWA_ALPHA));
  EXPECT_EQ(Alpha(), 100);  // nothing happened
  // The function comes back first, so that the next refusal is due to the missing library alone.
  ResetFunctionAvailability();
  SetLibraryAvailable(u"user32", false);
  EXPECT_FALSE(InvokeLayeredAttributes(Popup, 0, 200, LWA_ALPHA));
  EXPECT_EQ(Alpha(), 100);
}

TEST_F(LayeredWindowCallsTest, UpdatesReachTheWindowAndAMissingFunctionAnswersFalse) {
  Popup = TopLevel(TRect{10, 10, 60, 50}, WS_POPUP | WS_VISIBLE, WS_EX_LAYERED);
  // The third field is the constant alpha, 77 here.
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, 77, 0};
  EXPECT_TRUE(InvokeLayeredUpdate(Popup, nullptr, nullptr, nullptr, nullptr, nullptr, 0, &blend, ULW_ALPHA));
  EXPECT_EQ(Alpha(), 77);
  SetFunctionAvailable(u"UpdateLayeredWindow", false);
  // A different alpha, so that an update that went through would show.
  const BLENDFUNCTION other{AC_SRC_OVER, 0, 150, 0};
  EXPECT_FALSE(InvokeLayeredUpdate(Popup, nullptr, nullptr, nullptr, nullptr, nullptr, 0, &other, ULW_ALPHA));
  EXPECT_EQ(Alpha(), 77);
}

}  // namespace
