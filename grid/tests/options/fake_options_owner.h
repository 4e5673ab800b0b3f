/*
 * Stands in for a real grid behind IGridOptionsOwner: requests to repaint, sort or recalculate
 * just raise counters or add to lists, while the footer panel, sort indexes and drop target come
 * from public fields that a test can fill beforehand.
 */
#pragma once
// A grid that records what its option objects ask of it.
#include <map>
#include <utility>
#include <vector>

#include "grid/model/base_grid.h"
#include "grid/model/sort_index_list.h"
#include "grid/options/options_owner.h"

class TFakeOptionsOwner : public TBaseGrid, public IGridOptionsOwner {
 public:
  TFakeOptionsOwner() : TBaseGrid(nullptr) {}

  void Invalidate() override { ++Repaints; }

  TBaseGrid* OptionsGrid() override { return this; }
  // Holds the last colour sent for each kind. A missing key means none was sent, but reading with
  // [] inserts one.
  void SetFixedGradientColor(TFixedGradientColor Which, TColor Value) override { Gradients[Which] = Value; }
  TSortIndexList* SortIndexList() override { return &Indexes; }
  void QSort() override { ++Sorts; }
  void QSortIndexed() override { ++IndexedSorts; }
  TControl* FooterPanel() override { return Panel; }
  void SetFixedFooters(int32_t Value) override { FixedFooters = Value; }
  void RecalcColumnFooter(int32_t ACol, int32_t ARow) override { Recalcs.emplace_back(ACol, ARow); }
  IDropTarget* DropTarget() override { return Target; }

  int Repaints = 0;
  std::map<TFixedGradientColor, TColor> Gradients;
  TSortIndexList Indexes;
  int Sorts = 0;
  int IndexedSorts = 0;
  TControl* Panel = nullptr;
  int32_t FixedFooters = 0;
  std::vector<std::pair<int32_t, int32_t>> Recalcs;
  IDropTarget* Target = nullptr;
};
