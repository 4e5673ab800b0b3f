#pragma once
// A form with a styled combo box and a second focusable control, driven headless.
#include <gtest/gtest.h>

#include "controls/combo/custom_combo.h"
#include "platform/system/platform_profile.h"
#include "platform/tests/ui/control_test_support.h"

class ComboFixture : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Combo = Add<TZezComboBox>(Bounds(60, 40, 150, 22));
    Combo->Items()->Add(u"Trout");
    Combo->Items()->Add(u"Grayling");
    Other = Add<TLoggingControl>(Bounds(60, 120, 50, 20), "other");
  }
  void TearDown() override {
    ResetPlatformProfile();
    ControlTest::TearDown();
  }
  void Focus(TWinControl* control) {
    control->SetFocus();
    Driver.RunUntilIdle();
  }
  // A pixel of the whole window (frame included).
  COLORREF Frame(TPoint p) {
    Driver.RunUntilIdle();
    return TTestDriver::Pixel(Combo->Handle(), p, true);
  }
  COLORREF Client(TPoint p) {
    Driver.RunUntilIdle();
    return TTestDriver::Pixel(Combo->Handle(), p);
  }
  static COLORREF Sys(int32_t index) { return GetSysColor(index); }

  TZezComboBox* Combo = nullptr;
  TLoggingControl* Other = nullptr;
};
