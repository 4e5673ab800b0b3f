// The grid library's components that live beside a grid on a form (the
// spreadsheet import and export, the undo list, the cell checker) keep every
// published setting through a form stream, the import switches included.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "grid/excelio/grid_excel_io.h"
#include "grid/model/undo_redo.h"
#include "grid/options/cell_checker.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/tests/streaming/published_round_trip.h"

namespace {

using namespace published_round_trip;

struct TGridComponentCase {
  std::string ClassName;
  std::function<TComponent*()> Create;
  // Properties whose writes are ignored on purpose.
  std::vector<std::string> ReadOnly;
};

template <class T>
std::function<TComponent*()> GridComponentMaker() {
  return []() -> TComponent* { return new T(nullptr); };
}

class GridComponentStreaming : public testing::TestWithParam<TGridComponentCase> {
 protected:
  TTestDriver Driver;
};

TEST_P(GridComponentStreaming, AFreshComponentHoldsEveryDeclaredDefault) {
  std::unique_ptr<TComponent> fresh(GetParam().Create());
  EXPECT_EQ(DefaultsNotHeld(*fresh), std::vector<std::string>());
}

TEST_P(GridComponentStreaming, EverySettingComesBackThroughAFormStream) {
  std::unique_ptr<TComponent> source(GetParam().Create()), target(GetParam().Create());
  EXPECT_EQ(ChangeEveryProperty(*source), GetParam().ReadOnly);
  CopyThroughStream(*source, *target);
  EXPECT_EQ(PropertyDifferences(*source, *target), std::vector<std::string>());
  EXPECT_EQ(StoredBytes(*source), StoredBytes(*target));
}

INSTANTIATE_TEST_SUITE_P(GridComponents, GridComponentStreaming,
                         testing::Values(
                             // The version is the component's own.
                             TGridComponentCase{"TDazGridExcelIO", GridComponentMaker<TDazGridExcelIO>(), {"Version"}},
                             TGridComponentCase{"TDazGridUndoRedo", GridComponentMaker<TDazGridUndoRedo>(), {}},
                             TGridComponentCase{"TRevUvarorEvurCheck", GridComponentMaker<TRevUvarorEvurCheck>(), {}}),
                         [](const auto& info) { return info.param.ClassName; });

// The import switches travel as sub-properties of Options.
TEST(GridExcelIOStreaming, TheImportAndExportSwitchesComeBack) {
  TTestDriver driver;
  TDazGridExcelIO source(nullptr), target(nullptr);
  source.Options()->SetImportFormulas(!source.Options()->ImportFormulas());
  source.Options()->SetExportImages(!source.Options()->ExportImages());
  CopyThroughStream(source, target);
  EXPECT_EQ(target.Options()->ImportFormulas(), source.Options()->ImportFormulas());
  EXPECT_EQ(target.Options()->ExportImages(), source.Options()->ExportImages());
}

}  // namespace
