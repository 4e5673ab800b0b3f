#pragma once
// A calculator drop-down on a form, pressed key by key by the keys' captions.
#include <gtest/gtest.h>

#include "controls/dropdown/calculator/calculator_drop_down.h"
#include "controls/dropdown/popup/drop_down_form.h"
#include "platform/rtl/format_settings.h"
#include "platform/tests/support/locale_scope.h"
#include "platform/tests/ui/control_test_support.h"

// Opens the calculator's key handling to the tests.
class TCalculatorProbe : public TDazCalculatorDropdown {
 public:
  using TDazCalculatorDropdown::TDazCalculatorDropdown;
  // Presses the pad key with this caption, as a click on it does.
  void PressKey(const String& caption) {
    TButtonItems* keys = ButtonPanel()->Buttons();
    for (int32_t i = 0; i < keys->Count(); ++i) {
      if (keys->Items(i)->Caption() == caption) {
        CalcButtonClick(ButtonPanel(), i);
        return;
      }
    }
    ADD_FAILURE() << "no key";
  }
  void TypeInPopup(char16_t key) { DropDownFormKeyPress(key); }
  void KeyDownInPopup(WORD key) { DropDownFormKeyDown(key, {}); }
};

class CalculatorFixture : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Form->SetBounds(100, 100, 400, 300);
    Calc = Add<TCalculatorProbe>(Bounds(20, 20, 150, 21));
  }
  // The text with the full stop standing for the locale's decimal separator.
  static String Localised(const String& text) {
    String out = text;
    for (char16_t& ch : out)
      if (ch == u'.') ch = FormatSettings.DecimalSeparator;
    return out;
  }
  void Open() {
    if (!Form->Visible()) ShowForm();
    Calc->ShowDropDown();
    Driver.RunUntilIdle();
  }

  TCalculatorProbe* Calc = nullptr;
};
