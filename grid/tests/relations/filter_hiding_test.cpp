// Filter and hiding: an operation on a filtered grid gives what the same
// operation gives on the same grid whose filtered-out rows are hidden one by
// one instead, and, where it works on the shown rows only, what it gives on
// a grid that never had those rows. Each case builds the grid by the roads
// that apply, runs the same keys, clicks or export on each at the same shown
// cells and compares the texts of the shown cells, every stored text (hidden
// rows included) where both roads keep them, the current cell and
// selection, the events fired with their arguments, what was exported and
// the pixels of the grid.
//
// The operations come from the grid's own tables: every row of the grid's
// key table and of its editor key navigation, the clicks, drags and wheel
// turns of its mouse handling and the export entry points.
//
// Events name rows in the index kind the grid's rules give them: shown rows
// stay as they are, real ones are turned back into the shown row they stand
// for (a hidden one into "h" and its real index), so a real index handed on
// as a shown one, or the other way round, shows as a difference. Every
// event logged names the grid as its Sender, on every road.
//
// The seed, the number of cases and a single case come from the relations
// harness (VLM_RELATIONS_SEED, VLM_RELATIONS_CASES, VLM_RELATIONS_CASE).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "grid/dragdrop/drop_formats.h"
#include "grid/tests/relations/grid_catalogue.h"
#include "platform/tests/support/test_folder.h"

namespace filter_hiding {

using grid_catalogue::Describe;
using grid_catalogue::Differences;
using grid_catalogue::MakeScene;
using grid_catalogue::NameOf;
using grid_catalogue::Operations;
using grid_catalogue::RunRoad;
using grid_catalogue::TOperation;
using grid_catalogue::TRoadKind;
using grid_catalogue::TScene;
using grid_catalogue::TView;

TView WithoutEvents(TView view, const std::vector<std::string>& names) {
  std::erase_if(view.Events, [&names](const std::string& event) {
    return std::ranges::any_of(names, [&event](const std::string& name) { return event.starts_with(name + " "); });
  });
  return view;
}

class FilterHidingRelationsTest : public ::testing::TestWithParam<size_t> {
 protected:
  void SetUp() override { RegisterDropFormats(); }
  TTestDriver Driver;
  TestFolder Folder{"filter-hiding"};
};

// A plain test run takes one case of every entry; VLM_RELATIONS_CASES asks
// for that many cases of each (scripts/relations.sh), VLM_RELATIONS_CASE
// for one.
TEST_P(FilterHidingRelationsTest, FilteringAndHidingTheSameRowsAgree) {
  const TOperation& operation = Operations()[GetParam()];
  const auto cases = static_cast<int32_t>(relations::EnvNumber("VLM_RELATIONS_CASES", 1));
  auto body = [&](int32_t caseNumber) {
    std::mt19937_64 random = relations::CaseGenerator("filter and hiding " + operation.Name, caseNumber);
    const TScene scene = MakeScene(random);
    if (operation.LeftOut && operation.LeftOut(scene)) return;
    const TView filtered = RunRoad(Driver, scene, TRoadKind::Filtered, operation, Folder.Path());
    const TView hidden = RunRoad(Driver, scene, TRoadKind::Hidden, operation, Folder.Path());
    std::string differences = Differences(WithoutEvents(filtered, operation.FilteredEventsLeftOut),
                                          WithoutEvents(hidden, operation.FilteredEventsLeftOut));
    if (!differences.empty()) differences = "  filtered / hidden:\n" + differences;
    const TView without = RunRoad(Driver, scene, TRoadKind::Without, operation, Folder.Path());
    const std::string more = Differences(hidden, without);
    if (!more.empty()) differences += "  hidden / without the rows:\n" + more;
    const std::pair<TRoadKind, const TView*> views[] = {
        {TRoadKind::Filtered, &filtered}, {TRoadKind::Hidden, &hidden}, {TRoadKind::Without, &without}};
    for (const auto& [kind, view] : views)
      for (const std::string& event : view->WrongSenders)
        differences += std::string("  ") + NameOf(kind) + ": " + event + " came from another Sender than the grid\n";
    EXPECT_TRUE(differences.empty()) << relations::Reproducer("filter and hiding", operation.Name, caseNumber,
                                                              Describe(scene))
                                     << "  from " << NameOf(operation.Source) << ": " << operation.Description << "\n"
                                     << grid_catalogue::CoversText(operation.Covers) << differences;
  };
  if (const auto only = relations::OnlyCase()) return body(*only);
  for (int32_t caseNumber = 0; caseNumber < cases; ++caseNumber) body(caseNumber);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, FilterHidingRelationsTest, ::testing::Range(size_t{0}, Operations().size()),
                         [](const auto& info) { return relations::TestName(Operations()[info.param].Name); });

}  // namespace filter_hiding
