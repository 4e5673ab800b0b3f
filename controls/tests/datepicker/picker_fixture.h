#pragma once
// A form (in a green that shows where the parent's colour is drawn) with
// date-time pickers on it, driven headless under a day-first locale
// (dd.mm.yyyy, hh:nn:ss), with the virtual clock on 17 May 2024.
#include <gtest/gtest.h>

#include "platform/rtl/clock.h"
#include "platform/rtl/date_time.h"
#include "platform/system/platform_profile.h"
#include "platform/tests/support/locale_scope.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/windowing/system_functions.h"

class PickerFixture : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    UseVirtualClock(EncodeDateTime(2024, 5, 17, 10, 0, 0, 0));
    FormatSettings.DateSeparator = u'.';
    FormatSettings.TimeSeparator = u':';
    FormatSettings.ShortDateFormat = u"dd.mm.yyyy";
    FormatSettings.LongTimeFormat = u"hh:nn:ss";
    Form->SetColor(clMoneyGreen);
    Other = Add<TLoggingControl>(Bounds(10, 200, 50, 20), "other");
  }
  void TearDown() override {
    ControlTest::TearDown();
    ResetPlatformProfile();
    ResetFunctionAvailability();
  }
  template <class T>
  T* AddPicker(TRect bounds = Bounds(60, 40, 200, 24)) {
    return Add<T>(bounds);
  }
  void Focus(TWinControl* control) {
    control->SetFocus();
    Driver.RunUntilIdle();
  }
  // Keys one at a time, as a person types: each is handled, with what it
  // posts, before the next.
  void Type(const String& text) {
    for (char16_t ch : text) {
      Driver.TypeText(String(1, ch));
      Driver.RunUntilIdle();
    }
  }
  void Press(UINT key, TShiftState shift = {}) {
    Driver.PressKey(key, shift);
    Driver.RunUntilIdle();
  }
  // A pixel of a control's whole window (frame included).
  COLORREF Whole(TWinControl* control, TPoint p) {
    Driver.RunUntilIdle();
    return TTestDriver::Pixel(control->Handle(), p, true);
  }
  static COLORREF Sys(int32_t index) { return GetSysColor(index); }
  static COLORREF RGBOf(TColor color) { return static_cast<COLORREF>(ColorToRGB(color)); }

  LocaleScope Locale;
  TLoggingControl* Other = nullptr;
};
