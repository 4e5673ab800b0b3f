#pragma once
// A form with a spin edit on it, driven headless, under a day-first locale
// with a decimal comma (dd.mm.yyyy, hh:nn:ss).
#include <gtest/gtest.h>

#include "controls/spin/spin_edit.h"
#include "platform/tests/support/locale_scope.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/windowing/beep.h"

class SpinEditFixture : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    FormatSettings.DecimalSeparator = u',';
    FormatSettings.ThousandSeparator = u'.';
    FormatSettings.DateSeparator = u'.';
    FormatSettings.TimeSeparator = u':';
    FormatSettings.ShortDateFormat = u"dd.mm.yyyy";
    FormatSettings.LongTimeFormat = u"hh:nn:ss";
    Edit = Add<TZezSpinEdit>({10, 10, 120, 24});
    ShowForm();
    Edit->SetFocus();
    Driver.RunUntilIdle();
    ResetBeepCount();
  }
  // Puts text in the edit with the caret at caret and nothing selected.
  void Show(const String& text, int32_t caret = 0) {
    Edit->SetText(text);
    Edit->SetSelStart(caret);
    Edit->SetSelLength(0);
  }
  void Press(UINT key) {
    Driver.PressKey(key);
    Driver.RunUntilIdle();
  }
  void Type(const String& text) {
    Driver.TypeText(text);
    Driver.RunUntilIdle();
  }

  LocaleScope Locale;
  TZezSpinEdit* Edit = nullptr;
};
