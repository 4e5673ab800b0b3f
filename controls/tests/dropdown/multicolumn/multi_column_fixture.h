#pragma once
// A form holding a multi-column drop-down with fruit items, driven headless.
#include <gtest/gtest.h>

#include <initializer_list>

#include "controls/dropdown/multicolumn/multi_column_drop_down.h"
#include "controls/dropdown/popup/drop_down_form.h"
#include "platform/tests/ui/control_test_support.h"

class MultiColumnFixture : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Form->SetBounds(100, 100, 500, 400);
    Drop = Add<TDazMultiColumnDropDown>(Bounds(20, 20, 200, 21));
    Drop->OnSelect = [this](TObject*) { ++Selects; };
  }
  // Adds one item per row of texts (one text per column); EndUpdate
  // makes them known to the completion.
  void AddItems(std::initializer_list<std::initializer_list<const char16_t*>> rows, bool endUpdate = true) {
    Drop->BeginUpdate();
    for (const auto& row : rows) {
      multicolumn::TDropDownItem* item = Drop->Items()->Add();
      for (const char16_t* text : row) item->Text()->Add(text);
    }
    if (endUpdate) Drop->EndUpdate();
  }
  void AddColumns(int count, int32_t width = 80) {
    for (int i = 0; i < count; ++i) Drop->Columns()->Add()->SetWidth(width);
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
  multicolumn::TDazColGrid* List() { return Drop->List(); }
  // The middle of a cell of the open list, on the screen.
  TPoint CellCentre(int32_t col, int32_t row) {
    const TRect cell = List()->CellRect(col, row);
    return At(List(), {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2});
  }
  String Selected() { return Drop->SelText(); }

  TDazMultiColumnDropDown* Drop = nullptr;
  int Selects = 0;
};
