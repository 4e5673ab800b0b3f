#pragma once
// The grid drop-down's key and mouse catalogue: its actions with a key road
// and a mouse road, and its keys of one road in the open list.
#include <vector>

#include "controls/tests/relations/key_and_mouse_roads.h"

namespace grid_drop_down_key_and_mouse {

const std::vector<control_key_and_mouse::TPair>& Pairs();

}  // namespace grid_drop_down_key_and_mouse
