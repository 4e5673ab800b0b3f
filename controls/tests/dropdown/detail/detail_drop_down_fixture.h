/*
 * Puts one detail drop-down on a test form and gives the tests short actions for it. Open shows
 * and focuses the form before it drops the list, and the input helpers run the message queue until
 * idle, so an expectation after them sees the finished state. Panel reaches the list through the
 * drop-down's item selector.
 */
#pragma once
// A form holding a detail drop-down over a few captions, driven headless.
#include <gtest/gtest.h>

#include "controls/dropdown/detail/daz_detail_drop_down.h"
#include "controls/dropdown/popup/drop_down_form.h"
#include "platform/tests/ui/control_test_support.h"

class DetailDropDownFixture : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Detail = Add<TDazDetailDropDown>(Bounds(20, 20, 160, 24));
    // Counts the selections in Selects and checks the sender of each.
    Detail->OnSelect = [this](TObject* Sender) {
      EXPECT_EQ(Sender, Detail);
      ++Selects;
    };
  }
  void AddCaptions(std::initializer_list<const char16_t*> captions) {
    for (const char16_t* caption : captions) Detail->Items()->Add()->SetCaption(caption);
  }
  void ShowFocused() {
    ShowForm();
    Detail->SetFocus();
    Driver.RunUntilIdle();
  }
  void Open() {
    ShowFocused();
    Detail->ShowDropDown();
    Driver.RunUntilIdle();
  }
  void Press(UINT key) {
    Driver.PressKey(key);
    Driver.RunUntilIdle();
  }
  void Type(const String& text) {
    Driver.TypeText(text);
    Driver.RunUntilIdle();
  }
  String EditText() { return Detail->Text(); }
  int32_t SelStart() { return Detail->SelStart(); }
  int32_t SelLength() { return Detail->SelLength(); }
  TCustomItemSelector* Panel() { return Detail->ItemSelector()->ItemSelectorPanel(); }

  TDazDetailDropDown* Detail = nullptr;
  int Selects = 0;
};
