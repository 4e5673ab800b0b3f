/*
 * Gives each test its own 500 by 400 form with one drop-down on it, plus helpers to fill the list
 * and drive it with simulated keys. A test can add columns and items first, then call FocusEdit or
 * Open, then send keys with Press or Type. Those last four run the message loop until it is idle,
 * so a check placed after them sees the finished effect.
 */
#pragma once
// A form holding a grid drop-down with fruit items, driven headless.
#include <gtest/gtest.h>

#include <initializer_list>

#include "controls/dropdown/popup/drop_down_form.h"
#include "grid/dropdown/custom_grid_drop_down.h"
#include "platform/tests/ui/control_test_support.h"

// Opens the drop-down's protected steps to the tests.
class TTestGridDropDown : public TCustomDazGridDropDown {
 public:
  using TCustomDazGridDropDown::DoEnter;
  using TCustomDazGridDropDown::TCustomDazGridDropDown;
  using TCustomDazGridDropDown::VersionNumber;
};

class GridDropDownFixture : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Form->SetBounds(100, 100, 500, 400);
    Drop = Add<TTestGridDropDown>(Bounds(20, 20, 200, 21));
    Drop->OnSelect = [this](TObject*) { ++Selects; };
  }
  // One item per row of texts (one text per column); EndUpdate makes them
  // known to the completion.
  void AddItems(std::initializer_list<std::initializer_list<const char16_t*>> rows) {
    Drop->BeginUpdate();
    for (const auto& row : rows) {
      griddropdown::TDropDownItem* item = Drop->Items()->Add();
      for (const char16_t* text : row) item->Text()->Add(text);
    }
    Drop->EndUpdate();
  }
  void AddColumns(std::initializer_list<const char16_t*> headers, int32_t width = 80) {
    for (const char16_t* header : headers) {
      griddropdown::TDropDownColumn* column = Drop->Columns()->Add();
      column->SetHeader(header);
      column->SetWidth(width);
    }
  }
  // Numbered fish "Fish 00" ... as single-column items.
  void AddNumberedItems(int count) {
    Drop->BeginUpdate();
    for (int i = 0; i < count; ++i) {
      String name = u"Fish ";
      // Two digits built by hand: 7 gives "Fish 07". This holds for counts up to 100; index 100
      // would put a colon in the tens place.
      name += static_cast<char16_t>(u'0' + i / 10);
      name += static_cast<char16_t>(u'0' + i % 10);
      Drop->Items()->Add()->Text()->Add(name);
    }
    Drop->EndUpdate();
  }
  void FocusEdit() {
    ShowForm();
    Drop->SetFocus();
    Driver.RunUntilIdle();
  }
  void Open() {
    ShowForm();
    Drop->ShowDropDown();
    Driver.RunUntilIdle();
  }
  void Press(UINT key, TShiftState shift = {}) {
    Driver.PressKey(key, shift);
    Driver.RunUntilIdle();
  }
  void Type(const String& text) {
    Driver.TypeText(text);
    Driver.RunUntilIdle();
  }
  // The hosted grid can be reached before the first Open, so a test can hook its events early.
  griddropdown::TDazColGrid* List() { return Drop->DazColGrid(); }
  TDropDownForm* Popup() { return Drop->DropDownForm(); }

  TTestGridDropDown* Drop = nullptr;
  int Selects = 0;
};
