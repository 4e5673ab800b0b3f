// Handlers that change their grid: for every event the grid relations log, a
// handler that changes the grid that fired it (cuts its rows, removes its
// cell objects, rewrites its texts, disables or hides it, closes or frees
// its editor) runs without a read of freed memory (the sanitizer build
// aborts on one), and afterwards the grid is still usable: its current cell
// lies inside it, it paints, a click on its first normal cell makes that cell
// current and a key moves on from there.
//
// Each entry is one event and one change. The event is fired by operations
// of the grid relations' catalogue (grid_catalogue.h): each case builds the
// catalogue's filtered grid, attaches the change to the logged handler of
// the event and runs those operations; an operation that no longer fires
// its event fails the case, and a check compares the events named here with
// those the relations' logs listen to.
//
// The seed, the number of cases and a single case come from the relations
// harness (VLM_RELATIONS_SEED, VLM_RELATIONS_CASES, VLM_RELATIONS_CASE).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "grid/dragdrop/drop_formats.h"
#include "grid/tests/relations/grid_catalogue.h"
#include "platform/tests/support/file_bytes.h"
#include "platform/tests/support/test_folder.h"
#include "platform/ui/grids/inplace_edit.h"

namespace changing_handlers {

using grid_catalogue::Describe;
using grid_catalogue::kObjectCol;
using grid_catalogue::MakeScene;
using grid_catalogue::Operations;
using grid_catalogue::TOperation;
using grid_catalogue::TRoad;
using grid_catalogue::TRoadKind;
using grid_catalogue::TScene;

// A change a handler makes to the grid that fired it.
struct TChange {
  const char* Name;
  std::function<void(TRevUvarorEvur&)> Apply;
};

const std::vector<TChange>& Changes() {
  static const std::vector<TChange> list = {
      {"rows cut, texts rewritten and cell objects removed",
       [](TRevUvarorEvur& grid) {
         grid.SetRowCount(grid.FixedRows() + 1);
         for (int32_t r = 0; r < grid.RowCount(); ++r) {
           for (int32_t c = 0; c < grid.ColCount(); ++c) grid.SetCells(c, r, u"changed");
           grid.RemoveCheckBox(kObjectCol, r);
           grid.RemoveRadioButton(kObjectCol, r);
           grid.RemoveButton(kObjectCol, r);
           grid.RemoveRating(kObjectCol, r);
           grid.RemoveExpand(kObjectCol, r);
         }
       }},
      {"editor closed and freed",
       [](TRevUvarorEvur& grid) {
         grid.SetEditorMode(false);
         delete grid.InplaceEditor();
       }},
      {"disabled and hidden",
       [](TRevUvarorEvur& grid) {
         grid.SetEnabled(false);
         grid.SetVisible(false);
       }},
  };
  return list;
}

// The events the relations' logs know, each with operations of the
// catalogue that fire it (the first that does on the case's grid is run).
struct TFiring {
  const char* Event;
  std::vector<const char*> Operations;
};

const std::vector<TFiring>& Firings() {
  static const std::vector<TFiring> list = {
      {"KeyDown", {"Down"}},
      {"SelectCell", {"Down", "Up"}},
      {"ClickCell", {"click B"}},
      {"DblClickCell", {"double click A"}},
      {"RightClickCell", {"right click B"}},
      {"SelectionChanged", {"Down", "Up"}},
      {"CellChanging", {"Down", "Up"}},
      {"AutoAdvance", {"Enter after an edit, left to right", "Enter after an edit, top to bottom"}},
      {"RowChanging", {"Down", "Up"}},
      {"ColChanging", {"Right", "Left"}},
      {"RowDisjunctSelect", {"Space, disjunct row select", "click A, Ctrl+click B, disjunct row select"}},
      {"RowDisjunctSelected", {"Space, disjunct row select", "click A, Ctrl+click B, disjunct row select"}},
      {"CanInsertRow", {"Insert, before", "Insert, after"}},
      {"AutoInsertRow", {"Insert, before", "Insert, after"}},
      {"CanDeleteRow", {"Delete"}},
      {"AutoDeleteRow", {"Delete"}},
      {"CanAddRow", {"Tab from the last cell, advance insert", "Down on the last row, append on arrow down"}},
      {"AutoAddRow", {"Tab from the last cell, advance insert", "Down on the last row, append on arrow down"}},
      {"ClipboardCopy", {"Ctrl+C"}},
      {"ClipboardCut", {"Ctrl+X"}},
      {"ClipboardPaste", {"Ctrl+V"}},
      {"CheckBoxClick", {"Space on a check box", "click A's check box"}},
      {"CheckBoxChange", {"Space on a check box", "click A's check box"}},
      {"CheckBoxMouseUp", {"click A's check box"}},
      {"CellValidate", {"Enter after an edit, left to right", "F2, type, Escape"}},
      {"EditingDone", {"Enter after an edit, left to right", "F2, type, Escape"}},
      {"EditCellDone", {"Enter after an edit, left to right", "F2, type, Escape"}},
      {"GetEditorType", {"F2, range select and edit", "Shift+Tab, editing"}},
      {"CellsChanged", {"Ctrl+X", "Shift+Delete"}},
      {"ColumnSizing", {"drag A's column border, column sizing"}},
      {"EndColumnSize", {"drag A's column border, column sizing"}},
      {"RowSizing", {"drag A's row border, row sizing"}},
      {"EndRowSize", {"drag A's row border, row sizing"}},
      {"ColumnMoved", {"drag B's column header onto another, column moving"}},
      {"RowMoved", {"drag A's row header onto another, row moving"}},
      {"FixedCellClick", {"click A's row header"}},
      {"RadioButtonClick", {"click A's radio button"}},
      {"ButtonClick", {"click A's button"}},
      {"ExpandClick", {"click A's expand button"}},
      {"RatingChange", {"click A's rating"}},
      {"SelectionResize", {"drag the selection grip from A's cell to B, selection resizer"}},
      {"SelectionResized", {"drag the selection grip from A's cell to B, selection resizer"}},
      {"CanSort", {"click B's column header, sort on click"}},
      {"ClickSort", {"click B's column header, sort on click"}},
      {"ColumnMove", {"drag B's column header onto another, column moving"}},
      {"ColumnMoving", {"drag B's column header onto another, column moving, enhanced"}},
      {"RowMove", {"drag A's row header onto another, row moving"}},
      {"RowMoving", {"drag A's row header onto another, row moving, enhanced"}},
  };
  return list;
}

// How many of a case's grids are tried for one that fires the event.
constexpr int32_t kScenesTried = 6;

std::string EventOf(const std::string& line) { return line.substr(0, line.find(' ')); }

const TOperation* OperationNamed(const std::string& name) {
  const auto found = std::ranges::find(Operations(), name, &TOperation::Name);
  return found == Operations().end() ? nullptr : &*found;
}

// The events the relations' logs listen to, as their sources name them.
std::set<std::string> EventsTheLogsKnow() {
  std::set<std::string> events;
  const std::regex named(R"(Sent\(sender, \"(\w+)\"\)|\{&Grid->On\w+, \"(\w+)\"\})");
  for (const char* file : {"/grid/tests/relations/grid_event_log.h", "/grid/tests/relations/grid_catalogue.h"}) {
    const std::string source = ReadBytes(std::string(VLM_SOURCE_DIR) + file);
    for (auto it = std::sregex_iterator(source.begin(), source.end(), named); it != std::sregex_iterator(); ++it)
      events.insert((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
  }
  return events;
}

// One entry: an event and a change.
struct TEntry {
  const TFiring* Firing;
  const TChange* Change;
  std::string Name() const { return std::string(Firing->Event) + ", " + Change->Name; }
};

const std::vector<TEntry>& Entries() {
  static const std::vector<TEntry> list = [] {
    std::vector<TEntry> entries;
    for (const TFiring& firing : Firings())
      for (const TChange& change : Changes()) entries.push_back({&firing, &change});
    return entries;
  }();
  return list;
}

// A plain grid operation after the handler's change: the grid shown and
// enabled again paints, keeps its current cell inside it, makes its first
// normal cell current on a click there and moves on by a key. What went
// wrong, one line each; empty when it is usable.
std::string Unusable(TRoad& road) {
  TRevUvarorEvur& grid = *road.Grid;
  std::string faults;
  const auto inside = [&grid, &faults](const char* when) {
    if (grid.Row() < 0 || grid.Row() >= grid.RowCount() || grid.Col() < 0 || grid.Col() >= grid.ColCount())
      faults += std::string("  ") + when + ": the current cell (" + std::to_string(grid.Col()) + ", " +
                std::to_string(grid.Row()) + ") lies outside " + std::to_string(grid.ColCount()) + " x " +
                std::to_string(grid.RowCount()) + "\n";
  };
  grid.SetVisible(true);
  grid.SetEnabled(true);
  road.Settle();
  inside("after the operation");
  int32_t width = 0, height = 0;
  TTestDriver::Pixels(grid.Handle(), width, height);
  if (width != grid.Width() || height != grid.Height()) faults += "  the grid did not paint its whole window\n";
  if (grid.RowCount() > grid.FixedRows() && grid.ColCount() > grid.FixedCols()) {
    grid.SetTopRow(grid.FixedRows());
    grid.SetLeftCol(grid.FixedCols());
    grid.SetFocus();
    road.Click({grid.FixedCols(), grid.FixedRows()});
    if (grid.Row() != grid.FixedRows())
      faults += "  a click on the first normal row left the current row at " + std::to_string(grid.Row()) + "\n";
  }
  road.Key(VK_DOWN);
  inside("after a key");
  return faults;
}

class ChangingHandlersRelationsTest : public ::testing::TestWithParam<size_t> {
 protected:
  void SetUp() override { RegisterDropFormats(); }
  TTestDriver Driver;
  TestFolder Folder{"changing-handlers"};
};

TEST(ChangingHandlersCatalogueTest, EveryEventTheLogsKnowHasOperationsThatFireIt) {
  std::set<std::string> named;
  for (const TFiring& firing : Firings()) {
    named.insert(firing.Event);
    for (const char* operation : firing.Operations)
      EXPECT_NE(OperationNamed(operation), nullptr) << firing.Event << ": no operation \"" << operation << "\"";
  }
  const std::set<std::string> known = EventsTheLogsKnow();
  EXPECT_FALSE(known.empty());
  for (const std::string& event : known)
    EXPECT_TRUE(named.contains(event)) << event << " is logged but no operation here fires it";
  for (const std::string& event : named)
    EXPECT_TRUE(known.contains(event)) << event << " is named here but the logs do not listen to it";
}

// A plain test run takes one case of every entry; VLM_RELATIONS_CASES asks
// for that many cases of each (scripts/relations.sh), VLM_RELATIONS_CASE
// for one.
TEST_P(ChangingHandlersRelationsTest, TheGridOutlivesAHandlerThatChangesIt) {
  const TEntry& entry = Entries()[GetParam()];
  relations::ForEachCase(1, [&](int32_t caseNumber) {
    std::mt19937_64 random = relations::CaseGenerator("changing handlers " + entry.Name(), caseNumber);
    // An operation may not fire its event on every grid (a scene it leaves
    // out, a row at the end): the next scene of the case is tried then.
    std::string faults = "  no operation fired the event on " + std::to_string(kScenesTried) + " grids\n";
    TScene scene;
    for (int32_t tried = 0; tried < kScenesTried && faults.starts_with("  no operation"); ++tried) {
      scene = MakeScene(random);
      for (const char* name : entry.Firing->Operations) {
        const TOperation& operation = *OperationNamed(name);
        if (operation.LeftOut && operation.LeftOut(scene)) continue;
        Clipboard()->Clear();
        TRoad road(Driver, scene, TRoadKind::Filtered, Folder.Path(), nullptr, operation.Objects);
        int32_t changes = 0;
        bool changing = false;
        road.Log.OnLogged = [&](const std::string& line) {
          if (changing || EventOf(line) != entry.Firing->Event) return;
          changing = true;
          entry.Change->Apply(*road.Grid);
          changing = false;
          ++changes;
        };
        operation.Apply(road, scene);
        road.Settle();
        road.Log.OnLogged = nullptr;
        if (changes == 0) continue;
        faults = Unusable(road);
        if (!faults.empty()) faults = "  after \"" + operation.Name + "\":\n" + faults;
        break;
      }
    }
    Clipboard()->Clear();
    EXPECT_TRUE(faults.empty()) << relations::Reproducer("changing handlers", entry.Name(), caseNumber, Describe(scene))
                                << faults;
  });
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ChangingHandlersRelationsTest, ::testing::Range(size_t{0}, Entries().size()),
                         [](const auto& info) { return relations::TestName(Entries()[info.param].Name()); });

}  // namespace changing_handlers
