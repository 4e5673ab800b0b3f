// Mirror over the controls: an action on a control read right to left gives
// what the same action gives on the control read left to right, seen in a
// mirror where the control lays itself out mirrored. Each case makes the
// control with generated settings on a form of its own for each road, reads
// the second one right to left (see ReadRightToLeft), and runs the
// same road of the key and mouse catalogue on both: the right-to-left road
// sends the pointer, inside what is laid out mirrored, to the mirror image
// of each point the other road's pointer went to. An operation of one road
// (a key the control's rules give no mouse road) runs by the keys only. Afterwards both must hold
// the same values, fire the same events with the same arguments and Sender,
// open their popups at the same place relative to the control, and show the
// mirror image of the other's picture where it is mirrored.
//
// The controls: those of the catalogue that read right to left. Every
// drop-down and the spin editor are the class library's single-line edit,
// which aligns its text to the right, with a button the control keeps at
// its right edge; the multi-column drop-down's list is the class library's
// string grid, laid out from the right edge with its column lines on the
// mirrored cells' edges, and reads right to left with its popup. The other
// popups' contents (the item selector, colour palette, clock, calculator
// key pad, memo, header and footer strips and a plain hosted control) and
// the catalogue's other controls (the track bar, the styled combo box, the
// date picker and the class library's buttons) draw themselves the same in
// every reading and have no place here. Every key is pressed as it is on
// both roads: the only Left and Right here step the time picker clock's
// minute hand, which is not laid out mirrored and keeps their meaning.
//
// Where the right-to-left rules make the two pictures differ from a pure
// mirror image, the comparison follows them (kAllowed in drop_down_mirror.h
// names each rule).
//
// The seed, the number of cases and a single case come from the relations
// harness (VLM_RELATIONS_SEED, VLM_RELATIONS_CASES, VLM_RELATIONS_CASE).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/dropdown/multicolumn/multi_column_drop_down.h"
#include "controls/tests/relations/drop_down_mirror.h"
#include "platform/tests/relations/relations.h"
#include "platform/tests/support/middle_east_scope.h"

namespace control_mirror {

using control_key_and_mouse::Pairs;

// The right-to-left reading of a road's control: its own, and, for a
// drop-down whose list lays itself out by its reading, its popup's, which
// the list in it takes over.
void ReadRightToLeft(TWinControl& control) {
  control.SetBiDiMode(bdRightToLeft);
  if (auto* multi = dynamic_cast<TDazMultiColumnDropDown*>(&control)) multi->DropDownForm()->SetBiDiMode(bdRightToLeft);
}

// The beginnings of the names of the catalogue's entries on controls that
// read right to left.
const std::vector<std::string> kRightToLeftControls = {
    "spin editor:", "drop-down:",        "multi-column drop-down:", "image picker:",
    "colour list:", "detail drop-down:", "colour palette:",         "time picker clock:",
    "calculator:",  "memo drop-down:",   "popup header button:",    "popup footer button:"};

std::vector<TOperation> MakeOperations() {
  std::vector<TOperation> list;
  for (const TPair& pair : Pairs())
    for (const std::string& control : kRightToLeftControls)
      if (pair.Name.starts_with(control)) AddOperations(pair, list);
  return list;
}

const std::vector<TOperation>& Operations() {
  static const std::vector<TOperation> list = MakeOperations();
  return list;
}

class ControlMirrorRelationsTest : public ::testing::TestWithParam<size_t> {
 protected:
  TTestDriver Driver;
  MiddleEastScope hebrew;
};

// A plain test run takes one case of every entry; VLM_RELATIONS_CASES asks
// for that many cases of each (scripts/relations.sh), VLM_RELATIONS_CASE
// for one.
TEST_P(ControlMirrorRelationsTest, RightToLeftIsTheMirrorImage) {
  const TOperation& operation = Operations()[GetParam()];
  relations::ForEachCase(1, [&](int32_t caseNumber) { CheckCase(Driver, operation, caseNumber, {ReadRightToLeft}); });
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ControlMirrorRelationsTest, ::testing::Range(size_t{0}, Operations().size()),
                         [](const auto& info) { return relations::TestName(Operations()[info.param].Name); });

}  // namespace control_mirror
