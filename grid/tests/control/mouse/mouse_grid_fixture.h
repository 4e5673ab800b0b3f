#pragma once
// A shown grid on a form, driven with real presses, releases and double
// clicks through the offscreen driver, with counters of the events a
// gesture fires, and single presses, moves and releases (the select mode a
// move sets may also be set directly).
#include <gtest/gtest.h>

#include "grid/control/core/grid_control.h"
#include "platform/tests/ui/control_test_support.h"

class TMouseTestGrid : public TRevUvarorEvur {
 public:
  using TRevUvarorEvur::BoxRect;
  using TRevUvarorEvur::MouseSelectMode;
  using TRevUvarorEvur::SetMouseSelectMode;
  using TRevUvarorEvur::TRevUvarorEvur;
};

class MouseGridTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Form->SetBounds(100, 100, 420, 320);
    grid = new TMouseTestGrid(Form);
    grid->SetBounds(0, 0, 400, 280);
    grid->SetParent(Form);
    grid->SetColCount(5);
    grid->SetRowCount(10);
    grid->OnClickCell = [this](TObject*, int32_t ARow, int32_t ACol) {
      ++clickCells;
      lastClick = {ACol, ARow};
    };
    ShowForm();
    grid->SetFocus();
    Driver.RunUntilIdle();
  }
  // A client point of the grid relative to a cell's top-left corner.
  TPoint InCell(int32_t col, int32_t row, int32_t dx = 10, int32_t dy = 8) {
    const TRect r = grid->CellRect(col, row);
    return {r.Left + dx, r.Top + dy};
  }
  TPoint Screen(TPoint client) { return At(grid, client); }
  // Clicks apart by more than the double-click time.
  void ClickAt(TPoint client) {
    Driver.AdvanceClock(kApart);
    Driver.Click(Screen(client));
    Driver.RunUntilIdle();
  }
  void DoubleClickAt(TPoint client) {
    Driver.AdvanceClock(kApart);
    Driver.DoubleClick(Screen(client));
    Driver.RunUntilIdle();
  }
  void ClickCell(int32_t col, int32_t row, int32_t dx = 10, int32_t dy = 8) { ClickAt(InCell(col, row, dx, dy)); }
  // Single steps of a gesture, each run to idle.
  void MoveTo(TPoint client) {
    Driver.MouseMove(Screen(client));
    Driver.RunUntilIdle();
  }
  void PressAt(TPoint client) {
    Driver.AdvanceClock(kApart);
    Driver.MouseDown(Screen(client));
    Driver.RunUntilIdle();
  }
  void ReleaseAt(TPoint client) {
    Driver.MouseUp(Screen(client));
    Driver.RunUntilIdle();
  }
  void AddOptions(std::initializer_list<TGridOption> options) {
    TGridOptions o = grid->Options();
    for (TGridOption option : options) o.Include(option);
    grid->SetOptions(o);
  }

  static constexpr uint64_t kApart = 600;
  TMouseTestGrid* grid = nullptr;
  int32_t clickCells = 0;
  TPoint lastClick{-1, -1};
};
