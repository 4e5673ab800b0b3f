// Place on the screen over the grid: an operation that opens a window
// outside the grid gives the same grid, the same events and the same
// pixels whether the grid's form stands at the usual place or elsewhere on
// the screen with the grid nested in panels, and every window it opens lies
// at the same place relative to the grid.
//
// The catalogue: each drop-down cell editor opened by F2 and Alt+Down, the
// balloon of an entry the validation refuses, the filter list of a header
// opened by a click on its button, and the focus frame of the cell being
// edited; a column and a row moved with the enhanced move (the picture of
// the moved cells or the header button, and the arrows) and the sizing hint
// of a column's or a row's border, taken while the button is still down; the
// hints of a cell the pointer rests on (its text with HintShowCells, a text
// that does not fit, a comment, a link's title, a header's hint the
// application gives) and a cell's balloon; and, taken while their loops run,
// the scroll hint of the thumb dragged, the menu of a header's drop-down
// button, the picture of selected cells dragged by OLE out of the grid or
// onto its cells (with the row arrow there), and a header dragged by OLE onto
// another header (its button and its arrows).
//
// The seed, the number of cases and a single case come from the relations
// harness (VLM_RELATIONS_SEED, VLM_RELATIONS_CASES, VLM_RELATIONS_CASE).
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/options/balloon_settings.h"
#include "grid/options/control_look.h"
#include "grid/options/drag_drop_settings.h"
#include "grid/options/focus_helper.h"
#include "grid/tests/relations/grid_event_log.h"
#include "platform/backend/offscreen/offscreen_backend.h"
#include "platform/rtl/number_format.h"
#include "platform/system/platform_profile.h"
#include "platform/tests/relations/place_on_screen.h"
#include "platform/tests/relations/relations.h"
#include "platform/ui/components/application.h"
#include "platform/ui/components/popup_menu.h"
#include "platform/ui/grids/inplace_edit.h"

namespace grid_place_on_screen {

using place_on_screen::TPlace;

constexpr TSize kGridSize{420, 220};
constexpr int32_t kCols = 6, kRows = 9;

// One case: the cell acted on and the column and the row it is dragged to.
struct TScene {
  int32_t Col = 1, Row = 1, ToCol = 2, ToRow = 2;
};

std::string Describe(const TScene& scene) {
  return "cell (" + std::to_string(scene.Col) + ", " + std::to_string(scene.Row) + "), dragged to column " +
         std::to_string(scene.ToCol) + ", row " + std::to_string(scene.Row) + " dragged to row " +
         std::to_string(scene.ToRow);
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

  // Rests the pointer on a point of a cell until the hint there is due.
  void Rest(int32_t col, int32_t row, TPoint offset) {
    Application()->CancelHint();
    Driver.MouseMove(At(col, row, offset));
    Driver.AdvanceClock(Application()->HintPause() + 100);
    Driver.RunUntilIdle();
  }
  // A press, a first step past the drag threshold and the way on to a point,
  // as a drag goes; the button stays down.
  void Drag(TPoint from, TPoint to) {
    Driver.AdvanceClock(600);
    Driver.MouseMove(from);
    Driver.MouseDown(from);
    Driver.RunUntilIdle();
    Driver.MouseMove({from.x + 10, from.y + 2});
    Driver.MouseMove(to);
    Driver.MouseMove(to);
  }
  // The windows of a nested loop (a menu's, an OLE drag's) are open only
  // while it runs: the view is taken there, once the loop waits for input,
  // and end then ends the loop.
  void TakeInside(std::function<void()> end) {
    Driver.WhenIdle([this, end] {
      Inside = Look();
      end();
    });
  }

  // The view while the operation's windows are open: the pointer stays where
  // the operation left it (a drag is still under way).
  TView Take() {
    Settle();
    return Look();
  }
  TView Look() {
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
  std::optional<TView> Inside;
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
  // The moves of the enhanced move by their picture: the moved cells, or the
  // header button with ShowCells off.
  for (const bool cells : {false, true}) {
    if (!cells)
      list.push_back({"enhanced column move with the header button: drag a header", [](TRoad& road, const TScene& s) {
                        road.Option(goColMoving);
                        road.Grid->SetEnhRowColMove(true);
                        road.Grid->DragDropSettings()->SetShowCells(false);
                        road.Drag(road.At(s.Col, 0, {20, 8}), road.At(s.ToCol, 2, {20, 8}));
                        road.Settle();
                      }});
    list.push_back({std::string("enhanced row move with the ") + (cells ? "row's picture" : "header button") +
                        ": drag a row's fixed cell",
                    [cells](TRoad& road, const TScene& s) {
                      road.Option(goRowMoving);
                      road.Grid->SetEnhRowColMove(true);
                      road.Grid->DragDropSettings()->SetShowCells(cells);
                      road.Drag(road.At(0, s.Row, {20, 8}), road.At(2, s.ToRow, {20, 8}));
                      road.Settle();
                    }});
  }
  // The hints of a cell the pointer rests on.
  list.push_back({"cell hint: rest on a cell with HintShowCells", [](TRoad& road, const TScene& s) {
                    road.Grid->SetShowHint(true);
                    road.Grid->SetHintShowCells(true);
                    road.Rest(s.Col, s.Row, {12, 7});
                  }});
  list.push_back({"truncated text hint: rest on a long text with HintShowLargeText", [](TRoad& road, const TScene& s) {
                    road.Grid->SetShowHint(true);
                    road.Grid->SetHintShowLargeText(true);
                    road.Grid->SetCells(s.Col, s.Row, u"a long text that never fits in a cell of 64 pixels");
                    road.Rest(s.Col, s.Row, {12, 7});
                  }});
  list.push_back({"comment hint: rest on a cell with a comment", [](TRoad& road, const TScene& s) {
                    road.Grid->SetShowHint(true);
                    road.Grid->AddComment(s.Col, s.Row, u"counted twice at the weir");
                    road.Rest(s.Col, s.Row, {12, 7});
                  }});
  list.push_back({"link title hint: rest on a link with AnchorHint", [](TRoad& road, const TScene& s) {
                    road.Grid->SetShowHint(true);
                    road.Grid->SetAnchorHint(true);
                    road.Grid->SetCells(s.Col, s.Row, u"<a href=\"weir\" title=\"Fish pass\">weir weir weir</a>");
                    road.Rest(s.Col, s.Row, {8, 8});
                  }});
  list.push_back({"title hint: rest on a header whose hint the application gives", [](TRoad& road, const TScene& s) {
                    road.Grid->SetShowHint(true);
                    road.Grid->OnGridHint = [](TObject*, int32_t row, int32_t col, String& hint) {
                      if (row == 0) hint = u"Counted at weir " + IntToStr(col);
                    };
                    road.Rest(s.Col, 0, {12, 7});
                  }});
  list.push_back({"cell balloon: rest on a cell with Balloon on", [](TRoad& road, const TScene& s) {
                    road.Grid->Balloon()->SetEnable(true);
                    road.Grid->AddBalloon(s.Col, s.Row, u"Weir", u"Counted twice", biInfo);
                    road.Rest(s.Col, s.Row, {12, 7});
                  }});
  // The sizing hint of a border dragged.
  list.push_back({"sizing hint: widen a column by its header's border", [](TRoad& road, const TScene& s) {
                    road.Option(goColSizing);
                    road.Grid->SetHintShowSizing(true);
                    const TRect cell = road.Grid->CellRect(s.Col, 0);
                    road.Drag(road.At(s.Col, 0, {cell.Width() - 1, 8}), road.At(s.Col, 0, {cell.Width() + 16, 8}));
                    road.Settle();
                  }});
  list.push_back({"sizing hint: heighten a row by its fixed cell's border", [](TRoad& road, const TScene& s) {
                    road.Option(goRowSizing);
                    road.Grid->SetHintShowSizing(true);
                    const TRect cell = road.Grid->CellRect(0, s.Row);
                    road.Drag(road.At(0, s.Row, {20, cell.Height() - 1}), road.At(0, s.Row, {20, cell.Height() + 12}));
                    road.Settle();
                  }});
  // The scroll hint of the thumb dragged, taken while the scroll bar's loop
  // runs.
  list.push_back({"scroll hint: drag the vertical thumb with ScrollHints", [](TRoad& road, const TScene& s) {
                    road.Grid->SetRowCount(40);
                    road.Grid->SetScrollHints(shVertical);
                    road.Settle();
                    const TPoint thumb =
                        road.Grid->ClientToScreen({road.Grid->ClientWidth() + GetSystemMetrics(SM_CXVSCROLL) / 2,
                                                   GetSystemMetrics(SM_CYVSCROLL) + 4});
                    const TPoint to{thumb.x, thumb.y + 12 * s.Row};
                    // The press starts the loop: the way goes into the queue with it.
                    road.TakeInside([&road, to] { road.Driver.MouseUp(to); });
                    road.Driver.AdvanceClock(600);
                    road.Driver.MouseMove(thumb);
                    road.Driver.MouseDown(thumb);
                    road.Driver.MouseMove(to);
                    road.Settle();
                  }});
  // The header button's menu, taken while the menu's loop runs.
  list.push_back({"header menu: click on a header's drop-down button", [](TRoad& road, const TScene& s) {
                    road.Grid->SetHoverFixedCells(hfAll);
                    road.Grid->ControlLook()->SetFixedDropDownButton(true);
                    auto* menu = new TPopupMenu(road.Placed.Form());
                    for (const char16_t* caption : {u"Sort", u"Hide"}) {
                      auto* item = new TMenuItem(menu);
                      item->SetCaption(caption);
                      menu->Items()->Add(item);
                    }
                    road.Grid->SetFixedDropDownMenu(menu);
                    const TRect cell = road.Grid->CellRect(s.Col, 0);
                    road.TakeInside([&road] { road.Driver.PressKey(VK_ESCAPE); });
                    road.Driver.AdvanceClock(600);
                    road.Driver.MouseMove(road.At(s.Col, 0, {cell.Width() - 8, 8}));
                    road.Driver.MouseDown(road.At(s.Col, 0, {cell.Width() - 8, 8}));
                    road.Settle();
                  }});
  // The focus frame around the cell being edited.
  list.push_back({"focus frame: F2 with FocusHelper on", [](TRoad& road, const TScene& s) {
                    road.Option(goEditing);
                    road.Grid->FocusHelper()->SetEnabled(true);
                    road.Grid->MoveCurrentCell(s.Col, s.Row);
                    road.Settle();
                    road.Key(VK_F2);
                  }});
  // OLE drags, taken while the drag's loop runs: the picture of the
  // selected cells dragged out of the grid or onto its cells, and a header
  // dragged onto another header with its button and its arrows.
  for (const bool onto : {false, true})
    list.push_back(
        {onto ? "cells dragged onto cells: the picture of the selection and the row arrow"
              : "cells dragged out: the picture of the selection",
         [onto](TRoad& road, const TScene& s) {
           TDragDropSettings& settings = *road.Grid->DragDropSettings();
           settings.SetOleDropSource(true);
           settings.SetOleDropTarget(onto);
           road.Grid->SetSelection(TGridRect{s.Col, s.Row, s.Col + 1 < kCols ? s.Col + 1 : s.Col, s.Row + 2});
           road.Settle();
           const TPoint to = onto ? road.At(s.ToCol, s.ToRow, {20, 8})
                                  : road.Grid->ClientToScreen({kGridSize.cx + place_on_screen::kRoom / 2, 40});
           road.TakeInside([&road, to] { road.Driver.MouseUp(to); });
           road.Drag(road.At(s.Col, s.Row, {20, 8}), to);
           road.Settle();
           settings.SetOleDropTarget(false);
         }});
  list.push_back({"header dragged onto a header: its button and arrows", [](TRoad& road, const TScene& s) {
                    // A header press drags the column by OLE only without the enhanced move.
                    road.Grid->SetEnhRowColMove(false);
                    TDragDropSettings& settings = *road.Grid->DragDropSettings();
                    settings.SetOleDropSource(true);
                    settings.SetOleColumnDragDrop(true);
                    settings.SetOleColumnReorder(true);
                    settings.SetShowCells(false);
                    settings.SetOleDropTarget(true);
                    road.TakeInside([&road, s] { road.Driver.MouseUp(road.At(s.ToCol, 0, {20, 8})); });
                    road.Drag(road.At(s.Col, 0, {20, 8}), road.At(s.ToCol, 0, {20, 8}));
                    road.Settle();
                    settings.SetOleDropTarget(false);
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
  // A nested loop that never ran leaves its action waiting: it must not
  // reach a later road.
  if (TOffscreenBackend* backend = OffscreenBackend()) backend->ClearIdleActions();
  TView view = road.Inside ? *road.Inside : road.Take();
  // A drag ends before its form goes.
  road.Driver.MouseUp(road.At(scene.ToCol, 2, {20, 8}));
  road.Settle();
  return view;
}

std::string Differences(const TView& home, const TView& other) {
  std::string text;
  if (home.State != other.State) text += "  state: " + home.State + "\n    != " + other.State + "\n";
  text += relations::EventDifferences(home.Events, other.Events);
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

class PlaceOnScreenRelationsTest : public ::testing::TestWithParam<size_t> {
 protected:
  TTestDriver Driver;
};

// A plain test run takes one case of every entry; VLM_RELATIONS_CASES asks
// for that many cases of each (scripts/relations.sh), VLM_RELATIONS_CASE
// for one.
TEST_P(PlaceOnScreenRelationsTest, AGridElsewhereOnTheScreenOpensItsWindowsAtTheSamePlaces) {
  const TOperation& operation = Operations()[GetParam()];
  relations::ForEachCase(1, [&](int32_t caseNumber) {
    std::mt19937_64 random = relations::CaseGenerator("grid place on screen " + operation.Name, caseNumber);
    TScene scene;
    scene.Col = 1 + static_cast<int32_t>(random() % (kCols - 1));
    scene.Row = 1 + static_cast<int32_t>(random() % 5);
    scene.ToCol = 1 + static_cast<int32_t>(random() % (kCols - 1));
    if (scene.ToCol == scene.Col) scene.ToCol = scene.Col == 1 ? 2 : scene.Col - 1;
    const TPlace place = place_on_screen::OtherPlace(random);
    scene.ToRow = 1 + static_cast<int32_t>(random() % 5);
    if (scene.ToRow == scene.Row) scene.ToRow = scene.Row == 1 ? 2 : scene.Row - 1;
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
