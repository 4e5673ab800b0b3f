// Mirror over the grid drop-down: an action on the drop-down read right to
// left gives what the same action gives on the drop-down read left to
// right, seen in a mirror where it lays itself out mirrored. Each case runs
// one road of the drop-down's key and mouse catalogue on a drop-down read
// left to right and on the same drop-down read right to left; the
// right-to-left road sends the pointer, inside the list, to the mirror image
// of each point the other road's pointer went to. The keys of one road in
// the open list run by the keys only. Afterwards both must hold the same
// values, fire the same events with the same Sender, open their popups at
// the same place relative to the drop-down, and show the mirror image of the
// other's list.
//
// The drop-down is the class library's single-line edit with its button at
// its right edge; its list is a grid, laid out from the right edge, and
// reads right to left with its popup. Every key is pressed as it is on both
// roads: the list's keys here move its row, not its column.
//
// Where the right-to-left rules make the two pictures differ from a pure
// mirror image, the comparison follows them (control_mirror::kAllowed names
// each rule).
//
// The seed, the number of cases and a single case come from the relations
// harness (VLM_RELATIONS_SEED, VLM_RELATIONS_CASES, VLM_RELATIONS_CASE).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/dropdown/popup/drop_down_form.h"
#include "controls/tests/relations/drop_down_mirror.h"
#include "grid/control/frame/border_frame.h"
#include "grid/dropdown/custom_grid_drop_down.h"
#include "grid/tests/relations/grid_drop_down_pairs.h"
#include "platform/tests/relations/relations.h"
#include "platform/tests/support/middle_east_scope.h"

namespace grid_drop_down_mirror {

using control_mirror::TOperation;

// The right-to-left reading of the drop-down: its own and its popup's, which
// the list in it takes over.
void ReadRightToLeft(TWinControl& control) {
  control.SetBiDiMode(bdRightToLeft);
  static_cast<TCustomDazGridDropDown&>(control).DropDownForm()->SetBiDiMode(bdRightToLeft);
}

// Allowed: read right to left, the grid draws its selection face one pixel
// wider and taller; the selected cells of the list are left out.
bool ShowsSelectionFace(TCustomGrid& list, int32_t col, int32_t row) {
  auto& grid = static_cast<griddropdown::TDazColGrid&>(list);
  const TGridRect selection = grid.Selection();
  return grid.SelectionStyle() != ssDefault && col >= selection.Left && col <= selection.Right &&
         row >= selection.Top && row <= selection.Bottom;
}

// Allowed: the grid draws its themed border frame along its window's edges,
// over the outer edge of the window system's scroll bar in either reading.
bool FramesItsScrollBar(TCustomGrid& list) {
  auto& grid = static_cast<griddropdown::TDazColGrid&>(list);
  return DrawsBorderFrame(grid.Look(), grid.BorderStyle(), grid.BorderColor(), grid.Flat());
}

const control_mirror::TReading kReading = {ReadRightToLeft, ShowsSelectionFace, FramesItsScrollBar};

const std::vector<TOperation>& Operations() {
  static const std::vector<TOperation> list = [] {
    std::vector<TOperation> operations;
    for (const control_key_and_mouse::TPair& pair : grid_drop_down_key_and_mouse::Pairs())
      control_mirror::AddOperations(pair, operations);
    return operations;
  }();
  return list;
}

class GridDropDownMirrorRelationsTest : public ::testing::TestWithParam<size_t> {
 protected:
  TTestDriver Driver;
  MiddleEastScope hebrew;
};

// A plain test run takes one case of every entry; VLM_RELATIONS_CASES asks
// for that many cases of each (scripts/relations.sh), VLM_RELATIONS_CASE
// for one.
TEST_P(GridDropDownMirrorRelationsTest, RightToLeftIsTheMirrorImage) {
  const TOperation& operation = Operations()[GetParam()];
  relations::ForEachCase(
      1, [&](int32_t caseNumber) { control_mirror::CheckCase(Driver, operation, caseNumber, kReading); });
}

INSTANTIATE_TEST_SUITE_P(Catalogue, GridDropDownMirrorRelationsTest, ::testing::Range(size_t{0}, Operations().size()),
                         [](const auto& info) { return relations::TestName(Operations()[info.param].Name); });

}  // namespace grid_drop_down_mirror
