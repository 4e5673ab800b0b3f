#pragma once
// The grid drop-down's key and mouse catalogue: its actions with a key road
// and a mouse road, and its keys of one road in the open list; and the
// generated columns its relations give it.
#include <cstdint>
#include <random>
#include <vector>

#include "controls/tests/relations/key_and_mouse_roads.h"
#include "grid/dropdown/custom_grid_drop_down.h"
#include "platform/rtl/number_format.h"

namespace grid_drop_down_key_and_mouse {

const std::vector<control_key_and_mouse::TPair>& Pairs();

// One to three columns of generated widths, one of them the lookup column;
// gives their number.
inline int32_t AddColumns(TCustomDazGridDropDown& drop, std::mt19937_64& random) {
  const int32_t columns = 1 + static_cast<int32_t>(random() % 3);
  for (int32_t c = 0; c < columns; ++c) {
    griddropdown::TDropDownColumn* column = drop.Columns()->Add();
    column->SetHeader(u"reach " + IntToStr(c));
    column->SetWidth(50 + static_cast<int32_t>(random() % 40));
  }
  drop.SetLookupColumn(static_cast<int32_t>(random() % static_cast<uint64_t>(columns)));
  return columns;
}

}  // namespace grid_drop_down_key_and_mouse
