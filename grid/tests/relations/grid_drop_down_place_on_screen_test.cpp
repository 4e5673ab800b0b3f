// Place on the screen over the grid drop-down: the drop-down gives the same
// published values, the same events and the same pixels whether its form
// stands at the usual place or elsewhere on the screen with the drop-down
// nested in panels, and its popup, with the grid in it, lies at the same
// place relative to the drop-down.
//
// The catalogue: the drop-down with its rows from its own items and with
// its rows from the cells the application writes into the list, each
// opened by Alt+Down.
//
// The seed, the number of cases and a single case come from the relations
// harness (VLM_RELATIONS_SEED, VLM_RELATIONS_CASES, VLM_RELATIONS_CASE).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "controls/tests/relations/control_place_on_screen.h"
#include "grid/dropdown/custom_grid_drop_down.h"
#include "grid/tests/relations/grid_drop_down_pairs.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/relations/relations.h"

namespace grid_drop_down_place_on_screen {

using control_place_on_screen::TRoad;
using control_place_on_screen::TSubject;

// The list's texts: row r of column c.
String Cell(int32_t r, int32_t c) { return u"weir " + IntToStr(r) + u"." + IntToStr(c); }

// The grid drop-down with generated columns, its rows from its items or
// from the list's cells, and a chosen row or none.
TSubject GridDropDown(const std::string& name, bool useItems) {
  const TSubject plain = control_place_on_screen::DropDown<TCustomDazGridDropDown>(name);
  return {name, plain.Size,
          [make = plain.Make, useItems](TRoad& road, std::mt19937_64& random) -> TWinControl* {
            auto* drop = static_cast<TCustomDazGridDropDown*>(make(road, random));
            const int32_t columns = grid_drop_down_key_and_mouse::AddColumns(*drop, random);
            // Often more rows than the popup shows, so that the list scrolls.
            const int32_t count = 2 + static_cast<int32_t>(random() % 14);
            drop->SetUseItems(useItems);
            if (useItems) {
              drop->BeginUpdate();
              for (int32_t i = 0; i < count; ++i) {
                griddropdown::TDropDownItem* item = drop->Items()->Add();
                for (int32_t c = 0; c < columns; ++c) item->Text()->Add(Cell(i, c));
              }
              drop->EndUpdate();
            } else {
              griddropdown::TDazColGrid* list = drop->DazColGrid();
              list->SetColCount(columns);
              list->SetRowCount(count + 1);
              for (int32_t i = 0; i < count; ++i)
                for (int32_t c = 0; c < columns; ++c) list->SetCells(c, i + 1, Cell(i, c));
            }
            drop->SetItemIndex(static_cast<int32_t>(random() % static_cast<uint64_t>(count + 1)) - 1);
            return drop;
          },
          plain.Open};
}

const std::vector<TSubject>& Subjects() {
  static const std::vector<TSubject> list = {GridDropDown("TCustomDazGridDropDown with items", true),
                                             GridDropDown("TCustomDazGridDropDown with the list's cells", false)};
  return list;
}

class GridDropDownPlaceOnScreenRelationsTest : public ::testing::TestWithParam<size_t> {
 protected:
  TTestDriver Driver;
};

TEST_P(GridDropDownPlaceOnScreenRelationsTest, ADropDownElsewhereOnTheScreenOpensItsPopupAtTheSamePlace) {
  relations::ForEachCase(
      1, [&](int32_t caseNumber) { control_place_on_screen::CheckCase(Driver, Subjects()[GetParam()], caseNumber); });
}

INSTANTIATE_TEST_SUITE_P(Catalogue, GridDropDownPlaceOnScreenRelationsTest,
                         ::testing::Range(size_t{0}, Subjects().size()),
                         [](const auto& info) { return relations::TestName(Subjects()[info.param].Name); });

}  // namespace grid_drop_down_place_on_screen
