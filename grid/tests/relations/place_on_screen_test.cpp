// Place on the screen over the grid: an operation that opens a window
// outside the grid gives the same grid, the same events and the same
// pixels whether the grid's form stands at the usual place or elsewhere on
// the screen with the grid nested in panels, and every window it opens lies
// at the same place relative to the grid.
//
// The catalogue: each drop-down cell editor opened by F2 and Alt+Down, the
// balloon of an entry the validation refuses, the filter list of a header
// opened by a click on its button, and a column dragged with the enhanced
// move (its header picture and its arrows), taken while the button is still
// down.
//
// The seed, the number of cases and a single case come from the relations
// harness (VLM_RELATIONS_SEED, VLM_RELATIONS_CASES, VLM_RELATIONS_CASE).
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/tests/relations/grid_event_log.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/relations/place_on_screen.h"
#include "platform/tests/relations/relations.h"
#include "platform/ui/grids/inplace_edit.h"

namespace grid_place_on_screen {

using place_on_screen::TPlace;

constexpr TSize kGridSize{420, 220};
constexpr int32_t kCols = 6, kRows = 9;

// One case: the cell acted on and the column it is dragged to.
struct TScene {
  int32_t Col = 1, Row = 1, ToCol = 2;
};

std::string Describe(const TScene& scene) {
  return "cell (" + std::to_string(scene.Col) + ", " + std::to_string(scene.Row) + "), dragged to column " +
         std::to_string(scene.ToCol);
}

// What one road leaves behind.
struct TView {
  std::string State;
  std::vector<std::string> Events, WrongSenders;
  std::vector<COLORREF> Pixels;
  int32_t Width = 0, Height = 0;
  std::multiset<std::string> Windows;
};

// A grid placed as a road's place says, every event of interest logged.
class TRoad {
 public:
  TRoad(TTestDriver& driver, const TPlace& place) : Driver(driver), Placed(place, kGridSize) {
    Grid = new TRevUvarorEvur(Placed.Form());
    Grid->SetBounds(place.Control.x, place.Control.y, kGridSize.cx, kGridSize.cy);
    Grid->SetParent(Placed.Host());
    Grid->SetColCount(kCols);
    Grid->SetRowCount(kRows);
    for (int32_t r = 0; r < kRows; ++r)
      for (int32_t c = 0; c < kCols; ++c)
        Grid->SetCells(c, r, r == 0 ? u"H" + IntToStr(c) : c == 0 ? u"R" + IntToStr(r) : u"c" + IntToStr(c * r));
    Log.Listen(*Grid, [](int32_t real) { return "real " + std::to_string(real); });
    Placed.Form()->Show();
    Grid->SetFocus();
    Park();
  }

  void Settle() { relations::Settle(Driver, 1000); }
  // The pointer rests beside the grid, where it shows no hover look.
  void Park() {
    Driver.MouseMove(Grid->ClientToScreen({kGridSize.cx + place_on_screen::kRoom / 2, kGridSize.cy + 5}));
    Settle();
  }
  void Option(TGridOption option) {
    TGridOptions options = Grid->Options();
    options.Include(option);
    Grid->SetOptions(options);
  }
  void Key(UINT key, TShiftState shift = {}) {
    Driver.PressKey(key, shift);
    Settle();
  }
  TPoint At(int32_t col, int32_t row, TPoint offset) const {
    const TRect r = Grid->CellRect(col, row);
    return Grid->ClientToScreen({r.Left + offset.x, r.Top + offset.y});
  }
  void Click(int32_t col, int32_t row, TPoint offset) {
    Driver.AdvanceClock(600);
    Driver.Click(At(col, row, offset));
    Settle();
  }

  // The view while the operation's windows are open: the pointer stays where
  // the operation left it (a drag is still under way).
  TView Take() {
    Settle();
    TView view;
    const TGridRect s = Grid->Selection();
    view.State = "cell (" + std::to_string(Grid->Col()) + ", " + std::to_string(Grid->Row()) + ") selection (" +
                 std::to_string(s.Left) + ", " + std::to_string(s.Top) + ")-(" + std::to_string(s.Right) + ", " +
                 std::to_string(s.Bottom) + ") top " + std::to_string(Grid->TopRow()) + " left " +
                 std::to_string(Grid->LeftCol()) + " state " + std::to_string(Grid->GridState());
    if (Grid->EditorMode()) view.State += " editor open";
    for (int32_t c = 0; c < kCols; ++c) view.State += " | " + StringToUtf8(Grid->Cells(c, 1));
    view.Events = Log.Events;
    view.WrongSenders = Log.WrongSenders;
    view.Pixels = TTestDriver::Pixels(Grid->Handle(), view.Width, view.Height);
    view.Windows = place_on_screen::OpenedWindows(Placed.Form()->Handle(), Grid->Handle());
    return view;
  }

  TTestDriver& Driver;
  // Before the form: an editor closed as the form goes still logs its event.
  grid_events::TEventLog Log;
  place_on_screen::TPlacedForm Placed;
  TRevUvarorEvur* Grid = nullptr;
};

struct TOperation {
  std::string Name;
  std::function<void(TRoad&, const TScene&)> Run;
};

std::vector<TOperation> MakeOperations() {
  std::vector<TOperation> list;
  static const std::pair<TEditorType, const char*> kEditors[] = {
      {edComboEdit, "combo edit editor"},
      {edComboList, "combo list editor"},
      {edDateEdit, "date editor"},
      {edTrackbarDropDown, "track bar drop-down editor"},
      {edMemoDropDown, "memo drop-down editor"},
      {edCalculatorDropDown, "calculator drop-down editor"},
      {edTimePickerDropDown, "time picker drop-down editor"},
      {edColorPickerDropDown, "colour picker drop-down editor"},
      {edImagePickerDropDown, "image picker drop-down editor"},
      {edGridDropDown, "grid drop-down editor"},
      {edDazGridDropDown, "styled grid drop-down editor"},
      {edDetailDropDown, "detail drop-down editor"}};
  for (const auto& editor : kEditors) {
    const TEditorType kind = editor.first;
    list.push_back({std::string(editor.second) + ": F2, Alt+Down", [kind](TRoad& road, const TScene& s) {
                      road.Option(goEditing);
                      road.Grid->ClearComboString();
                      for (const char16_t* entry : {u"pike", u"trout", u"eel"}) road.Grid->AddComboString(entry);
                      road.Grid->OnGetEditorType = [kind](TObject*, int32_t, int32_t, TEditorType& editor) {
                        editor = kind;
                      };
                      road.Grid->MoveCurrentCell(s.Col, s.Row);
                      road.Settle();
                      road.Key(VK_F2);
                      road.Key(VK_DOWN, TShiftState{ssAlt});
                    }});
  }
  list.push_back({"invalid entry balloon: type, Enter refused", [](TRoad& road, const TScene& s) {
                    road.Option(goEditing);
                    road.Grid->SetInvalidEntryTitle(u"Invalid entry");
                    road.Grid->SetInvalidEntryText(u"Only numbers are allowed");
                    road.Grid->OnCellValidate = [](TObject*, int32_t, int32_t, String&, bool& valid) { valid = false; };
                    road.Grid->MoveCurrentCell(s.Col, s.Row);
                    road.Settle();
                    road.Driver.TypeText(u"abc");
                    road.Settle();
                    road.Key(VK_RETURN);
                  }});
  list.push_back({"filter list: click on a header's button", [](TRoad& road, const TScene& s) {
                    road.Grid->SetFilterDropDownAuto(true);
                    const TRect cell = road.Grid->CellRect(s.Col, 0);
                    road.Click(s.Col, 0, {cell.Width() - 10, 5});
                  }});
  list.push_back({"enhanced column move: drag a header", [](TRoad& road, const TScene& s) {
                    road.Option(goColMoving);
                    road.Grid->SetEnhRowColMove(true);
                    road.Driver.AdvanceClock(600);
                    road.Driver.MouseDown(road.At(s.Col, 0, {20, 8}));
                    road.Settle();
                    road.Driver.MouseMove(road.At(s.Col, 0, {30, 10}));
                    road.Driver.MouseMove(road.At(s.ToCol, 2, {20, 8}));
                    road.Settle();
                  }});
  return list;
}

const std::vector<TOperation>& Operations() {
  static const std::vector<TOperation> list = MakeOperations();
  return list;
}

TView RunRoad(TTestDriver& driver, const TPlace& place, const TScene& scene, const TOperation& operation) {
  TRoad road(driver, place);
  road.Log.Events.clear();
  operation.Run(road, scene);
  TView view = road.Take();
  // A drag ends before its form goes.
  road.Driver.MouseUp(road.At(scene.ToCol, 2, {20, 8}));
  road.Settle();
  return view;
}

std::string Differences(const TView& home, const TView& other) {
  std::string text;
  if (home.State != other.State) text += "  state: " + home.State + "\n    != " + other.State + "\n";
  if (home.Events != other.Events) {
    text += "  events:";
    for (const std::string& e : home.Events) text += " [" + e + "]";
    text += "\n    !=";
    for (const std::string& e : other.Events) text += " [" + e + "]";
    text += "\n";
  }
  if (!other.WrongSenders.empty()) text += "  an event's Sender was not the grid\n";
  if (home.Width != other.Width || home.Height != other.Height || home.Pixels != other.Pixels) {
    size_t differing = 0;
    for (size_t i = 0; i < std::min(home.Pixels.size(), other.Pixels.size()); ++i)
      differing += home.Pixels[i] != other.Pixels[i];
    text += "  " + std::to_string(differing) + " pixels of the grid differ\n";
  }
  text += place_on_screen::Unmatched(home.Windows, other.Windows, "only at home");
  text += place_on_screen::Unmatched(other.Windows, home.Windows, "only elsewhere");
  return text;
}

// The operations a plain run takes, one case each, so that it stays a few
// seconds.
const std::set<std::string> kPlainRunSample = {"combo list editor: F2, Alt+Down",
                                               "filter list: click on a header's button",
                                               "enhanced column move: drag a header"};

class PlaceOnScreenRelationsTest : public ::testing::TestWithParam<size_t> {
 protected:
  TTestDriver Driver;
};

TEST_P(PlaceOnScreenRelationsTest, AGridElsewhereOnTheScreenOpensItsWindowsAtTheSamePlaces) {
  const TOperation& operation = Operations()[GetParam()];
  if (relations::PlainRun() && !kPlainRunSample.contains(operation.Name))
    GTEST_SKIP() << "outside the plain run's sample";
  relations::ForEachCase(1, [&](int32_t caseNumber) {
    std::mt19937_64 random = relations::CaseGenerator("grid place on screen " + operation.Name, caseNumber);
    TScene scene;
    scene.Col = 1 + static_cast<int32_t>(random() % (kCols - 1));
    scene.Row = 1 + static_cast<int32_t>(random() % 5);
    scene.ToCol = 1 + static_cast<int32_t>(random() % (kCols - 1));
    if (scene.ToCol == scene.Col) scene.ToCol = scene.Col == 1 ? 2 : scene.Col - 1;
    const TPlace place = place_on_screen::OtherPlace(random);
    const TView home = RunRoad(Driver, place_on_screen::HomePlace(), scene, operation);
    const TView other = RunRoad(Driver, place, scene, operation);
    const std::string recipe = "  " + operation.Name + "; " + Describe(scene) + "; " + place_on_screen::Describe(place);
    EXPECT_FALSE(home.Windows.empty()) << "the operation opened no window\n"
                                       << relations::Reproducer("place on the screen", "grid", caseNumber, recipe);
    const std::string differences = Differences(home, other);
    EXPECT_TRUE(differences.empty()) << relations::Reproducer("place on the screen", "grid", caseNumber, recipe) << "\n"
                                     << differences;
  });
}

INSTANTIATE_TEST_SUITE_P(Catalogue, PlaceOnScreenRelationsTest, ::testing::Range(size_t{0}, Operations().size()),
                         [](const auto& info) { return relations::TestName(Operations()[info.param].Name); });

}  // namespace grid_place_on_screen
