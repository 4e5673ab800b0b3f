#pragma once
// What the automation exchange tests share: a folder of their own for the
// files they write, grids filled from tables of texts, and a view of the
// screen cursor each call must leave as it found it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "platform/automation/automation_object.h"
#include "platform/rtl/strings.h"
#include "platform/tests/support/test_folder.h"
#include "platform/ui/components/screen.h"

// An automation object whose members a test defines, to stand in for a
// server or record the calls made on it.
class ScriptedObject : public TAutomationObject {
 public:
  ScriptedObject() : TAutomationObject(u"Scripted server") {}
  void Method(const String& name, std::vector<String> parameters, TGetter get, TSetter put = nullptr) {
    DefineMember(name, std::move(parameters), std::move(get), std::move(put));
  }
};

inline Variant Object(const std::function<void(ScriptedObject&)>& define) {
  auto object = std::make_shared<ScriptedObject>();
  define(*object);
  return Variant::FromDispatch(object);
}

class AutomationExchangeTest : public ::testing::Test {
 protected:
  void SetUp() override { Screen()->SetCursor(crCross); }
  void TearDown() override { Screen()->SetCursor(crDefault); }

  std::string PathOf(const std::string& name) const { return (FFolder / name).string(); }
  String FileOf(const std::string& name) const { return Utf8ToString(PathOf(name)); }

  // Sizes the grid to the table (fixed row and column kept) and fills it.
  static void Fill(TRevUvarorEvur& grid, const std::vector<std::vector<String>>& rows) {
    grid.SetRowCount(static_cast<int32_t>(rows.size()));
    grid.SetColCount(static_cast<int32_t>(rows.front().size()));
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t c = 0; c < rows[r].size(); ++c)
        grid.SetCells(static_cast<int32_t>(c), static_cast<int32_t>(r), rows[r][c]);
  }

  static std::vector<std::vector<String>> CellsOf(TRevUvarorEvur& grid) {
    std::vector<std::vector<String>> rows(static_cast<size_t>(grid.RowCount()));
    for (int32_t r = 0; r < grid.RowCount(); ++r)
      for (int32_t c = 0; c < grid.ColCount(); ++c) rows[static_cast<size_t>(r)].push_back(grid.Cells(c, r));
    return rows;
  }

  // The cursor every test starts with; each call must restore it.
  static constexpr TCursor kUserCursor = crCross;

 private:
  const TestFolder FFolder{"vlm-automation"};
};
