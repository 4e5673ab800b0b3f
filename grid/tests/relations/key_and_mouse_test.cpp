// Key and mouse: where the grid gives one action two roads, a key and the
// mouse, both roads leave the same grid and fire the same events with the
// same arguments. Each case builds one grid with hidden columns before and
// after the cell objects' column and rows hidden by hand or by a filter,
// runs the key road on one copy and the mouse road on another at the same
// shown cell, and compares the texts of the shown cells, every stored text
// (hidden rows included), the states of the cell objects, the current cell,
// selection, scroll position and editor, the events fired with their
// arguments and Senders, and the pixels of the grid.
//
// The events a road fires for its own input (the key's OnKeyDown, the
// mouse's cell clicks and releases) are the road's and are not compared;
// the pairs list further events where a rule of the grid makes them differ,
// each with its rule.
//
// The pairs come from the grid's own tables: Space and Enter on the cell
// objects of the key table against the clicks on them of the mouse
// handling, Enter and F2 against the double click that opens the editor, and
// the arrow keys against the mouse wheel that moves the current row or
// scrolls. A header click sorts, but no key of the grid's key table does:
// sorting has one road only.
//
// The seed, the number of cases and a single case come from the relations
// harness (VLM_RELATIONS_SEED, VLM_RELATIONS_CASES, VLM_RELATIONS_CASE).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/dragdrop/drop_formats.h"
#include "grid/options/control_look.h"
#include "grid/options/filter.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "grid/tests/relations/grid_event_log.h"
#include "platform/graphics/canvas.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/string_list.h"
#include "platform/tests/relations/relations.h"
#include "platform/ui/grids/inplace_edit.h"

namespace key_and_mouse {

constexpr int32_t kFixed = 1;
// The column the filter's condition reads; it is never hidden.
constexpr int32_t kKeyCol = 1;
const String kKept = u"pike", kDropped = u"eel";
const char16_t* const kOptions[] = {u"one", u"two", u"six"};

enum class TObjectKind { None, CheckBox, TriState, RadioButton, RadioGroup, Button };
enum class THiding { None, ByHand, ByFilter };

// One grid: real rows and columns, the hidden ones, the cell objects of one
// column and the shown cell the roads act on.
struct TScene {
  int32_t Cols = 0, Rows = 0;
  std::vector<bool> HiddenCols, HiddenRows;  // per real column and row
  THiding Hiding = THiding::None;
  std::vector<std::vector<String>> Texts;  // [real row][real col]
  std::vector<int32_t> States;             // per real row: a box's state, or a group's option (-1 none)
  int32_t ObjectCol = 0;                   // real column of the cell objects, shown
  bool GroupKeepsIndex = false;            // a radio group keeps its option as an index, not as the text
  int32_t Height = 0;                      // of the grid: short ones scroll
  int32_t Row = 0;                         // shown row of the action
  int32_t TextCol = 0;                     // real column of the text cell the editor pairs open, shown
  int32_t Setting = 0;                     // the pair's variant of its settings
};

std::string Utf8(const String& text) { return StringToUtf8(text); }

int32_t ShownRows(const TScene& scene) {
  return static_cast<int32_t>(std::count(scene.HiddenRows.begin(), scene.HiddenRows.end(), false));
}
int32_t ShownCol(const TScene& scene, int32_t real) {
  return real - static_cast<int32_t>(std::count(scene.HiddenCols.begin(), scene.HiddenCols.begin() + real, true));
}

std::string Describe(const TScene& scene) {
  std::ostringstream out;
  out << "grid " << scene.Cols << " x " << scene.Rows << ", height " << scene.Height << ", rows hidden "
      << (scene.Hiding == THiding::ByFilter ? "by a filter"
          : scene.Hiding == THiding::ByHand ? "by hand"
                                            : "none")
      << ", objects in real column " << scene.ObjectCol << (scene.GroupKeepsIndex ? " (groups keep an index)" : "")
      << ", text cell in real column " << scene.TextCol << ", shown row " << scene.Row << ", setting " << scene.Setting
      << "\n  hidden columns:";
  for (int32_t c = 0; c < scene.Cols; ++c)
    if (scene.HiddenCols[c]) out << " " << c;
  out << "\n";
  for (int32_t r = 0; r < scene.Rows; ++r) {
    out << "  " << (scene.HiddenRows[r] ? "- " : "  ");
    for (int32_t c = 0; c < scene.Cols; ++c) out << (c ? " | " : "") << Utf8(scene.Texts[r][c]);
    out << "  state " << scene.States[r] << "\n";
  }
  return out.str();
}

TScene MakeScene(std::mt19937_64& random, int32_t settings) {
  static const char16_t* const kWords[] = {u"Ab", u"Weir", u"x y", u"trout", u"", u"12"};
  TScene scene;
  scene.Cols = 4 + static_cast<int32_t>(random() % 3);
  scene.Rows = 5 + static_cast<int32_t>(random() % 8);
  scene.Hiding = static_cast<THiding>(random() % 3);
  scene.Height = random() % 2 ? 300 : 100 + static_cast<int32_t>(random() % 4) * 20;
  scene.GroupKeepsIndex = random() % 2;
  scene.Setting = static_cast<int32_t>(random() % static_cast<uint64_t>(std::max(settings, 1)));
  scene.ObjectCol = kKeyCol + 1 + static_cast<int32_t>(random() % (scene.Cols - kKeyCol - 1));
  scene.HiddenCols.assign(scene.Cols, false);
  for (int32_t c = kKeyCol + 1; c < scene.Cols; ++c) scene.HiddenCols[c] = c != scene.ObjectCol && random() % 3 == 0;
  // The text cell: the key column or a shown one after it.
  std::vector<int32_t> textCols;
  for (int32_t c = kKeyCol; c < scene.Cols; ++c)
    if (!scene.HiddenCols[c] && c != scene.ObjectCol) textCols.push_back(c);
  scene.TextCol = textCols[random() % textCols.size()];
  scene.HiddenRows.assign(scene.Rows, false);
  scene.States.assign(scene.Rows, 0);
  scene.Texts.assign(scene.Rows, std::vector<String>(scene.Cols));
  for (int32_t r = 0; r < scene.Rows; ++r) {
    const bool data = r >= kFixed;
    scene.HiddenRows[r] = data && scene.Hiding != THiding::None && random() % 3 == 0;
    scene.States[r] = static_cast<int32_t>(random() % 4) - 1;
    for (int32_t c = 0; c < scene.Cols; ++c) {
      if (!data || c < kFixed)
        scene.Texts[r][c] = !data ? u"H" + IntToStr(c) : u"R" + IntToStr(r);
      else if (c == kKeyCol)
        scene.Texts[r][c] = scene.HiddenRows[r] ? kDropped : kKept;
      else
        scene.Texts[r][c] = kWords[random() % std::size(kWords)];
    }
  }
  // At least two shown data rows.
  for (int32_t r = kFixed; r < scene.Rows && ShownRows(scene) < kFixed + 2; ++r) {
    scene.HiddenRows[r] = false;
    scene.Texts[r][kKeyCol] = kKept;
  }
  const int32_t shown = ShownRows(scene);
  scene.Row = kFixed + static_cast<int32_t>(random() % (shown - kFixed));
  // Often the first or the last shown row: where the keys and the wheel stop.
  if (random() % 3 == 0) scene.Row = random() % 2 ? kFixed : shown - 1;
  return scene;
}

// What one road leaves behind.
struct TView {
  std::vector<std::string> Shown, Stored;
  std::string Objects, State;
  // The open editor's caret and selection, and its place on the grid.
  std::string Caret;
  TRect Editor;
  std::vector<std::string> Events, WrongSenders;
  std::vector<COLORREF> Pixels;
  int32_t Width = 0, Height = 0;
};

// The events a road fires for its own input: not compared.
const std::vector<std::string> kInputEvents = {"KeyDown",        "ClickCell",       "DblClickCell",
                                               "RightClickCell", "CheckBoxMouseUp", "RadioMouseUp"};

bool IsOneOf(const std::string& event, const std::vector<std::string>& names) {
  return std::ranges::any_of(
      names, [&event](const std::string& name) { return event == name || event.starts_with(name + " "); });
}

// A grid on a form of its own built from a scene, every event of interest
// logged.
class TRoad {
 public:
  TRoad(TTestDriver& driver, const TScene& scene, TObjectKind objects) : Driver(driver), FScene(scene) {
    Form = MakeForm<TForm>(nullptr);
    Form->SetBounds(100, 100, 460, 340);
    Grid = new TRevUvarorEvur(Form);
    Grid->SetBounds(0, 0, 440, scene.Height);
    Grid->SetParent(Form);
    Build(objects);
    Log.Listen(*Grid, [](int32_t real) { return "real " + std::to_string(real); });
    ListenToObjects();
    Form->Show();
    Grid->SetFocus();
    Park();
  }
  ~TRoad() { delete Form; }
  TRoad(const TRoad&) = delete;
  TRoad& operator=(const TRoad&) = delete;

  void Settle() { relations::Settle(Driver, 1000); }
  // The pointer rests beside the grid, where it shows no hover look.
  void Park() {
    Driver.MouseMove(Form->ClientToScreen({450, 330}));
    Settle();
  }
  void Option(TGridOption option) {
    TGridOptions options = Grid->Options();
    options.Include(option);
    Grid->SetOptions(options);
  }
  // The shown cell of the action: the objects' column or the text cell's.
  TPoint ObjectCell() const { return {ShownCol(FScene, FScene.ObjectCol), FScene.Row}; }
  TPoint TextCell() const { return {ShownCol(FScene, FScene.TextCol), FScene.Row}; }
  // Makes cell current as the keys do, through the grid's selection test.
  void Focus(TPoint cell) {
    Grid->MoveCurrentCell(cell.x, cell.y);
    Settle();
  }
  void Key(UINT key, TShiftState shift = {}) {
    Driver.PressKey(key, shift);
    Settle();
  }
  TPoint At(TPoint cell, TPoint offset) const {
    const TRect r = Grid->CellRect(cell.x, cell.y);
    return Grid->ClientToScreen({r.Left + offset.x, r.Top + offset.y});
  }
  // A press and release apart from any click before.
  void Click(TPoint cell, TPoint offset) {
    Driver.AdvanceClock(600);
    Driver.Click(At(cell, offset));
    Settle();
  }
  void DoubleClick(TPoint cell, TPoint offset) {
    Driver.AdvanceClock(600);
    Driver.DoubleClick(At(cell, offset));
    Settle();
  }
  // Notches over the middle of the grid; positive ones turn away from the
  // user.
  void Wheel(int32_t notches) {
    Driver.Wheel(notches, Grid->ClientToScreen({Grid->ClientWidth() / 2, Grid->ClientHeight() / 2}));
    Settle();
  }
  // Where option of the radio group in cell lies: the options stand side by
  // side, each as wide as its caption and the button's room.
  TPoint OptionOffset(TPoint cell, int32_t option) {
    TCanvas* canvas = Grid->Canvas();
    canvas->Font()->Assign(Grid->GetCellFont(Grid->RealColIndex(cell.x), cell.y));
    const int32_t spacing =
        Grid->ControlLook()->ControlStyle() >= gridlook::csWinXP ? 16 : Grid->ControlLook()->RadioSize();
    int32_t left = 0;
    for (int32_t i = 0; i < option; ++i) left += canvas->TextWidth(kOptions[i]) + spacing;
    return {left + 4, 8};
  }

  TView Take() {
    Park();
    TView view;
    for (int32_t r = 0; r < Grid->RowCount(); ++r) view.Shown.push_back(RowText(r, false));
    for (int32_t r = 0; r < Grid->TotalRowCount(); ++r) view.Stored.push_back(RowText(r, true));
    for (int32_t r = kFixed; r < Grid->RowCount(); ++r) {
      bool checked = false;
      int32_t option = -1;
      TCheckBoxState three = cbUnchecked;
      const bool box = Grid->GetCheckBoxState(FScene.ObjectCol, Grid->RealRowIndex(r), checked);
      const bool triState = Grid->GetCheckBoxState(FScene.ObjectCol, Grid->RealRowIndex(r), three);
      const bool group = Grid->GetRadioIdx(FScene.ObjectCol, r, option);
      view.Objects += " " + (box ? std::to_string(checked) : "-") + "/" + (triState ? std::to_string(three) : "-") +
                      "/" + (group ? std::to_string(option) : "-");
    }
    view.Objects += " radio column " + std::to_string(Grid->GetRadioButtonColumnIndex(FScene.ObjectCol));
    const TGridRect s = Grid->Selection();
    view.State = "cell (" + std::to_string(Grid->Col()) + ", " + std::to_string(Grid->Row()) + ") real row " +
                 std::to_string(Grid->RealRow()) + " selection (" + std::to_string(s.Left) + ", " +
                 std::to_string(s.Top) + ")-(" + std::to_string(s.Right) + ", " + std::to_string(s.Bottom) + ") top " +
                 std::to_string(Grid->TopRow()) + " left " + std::to_string(Grid->LeftCol()) +
                 (Grid->Options().Contains(goEditing) ? " editing on" : "");
    if (TInplaceEdit* editor = Grid->InplaceEditor(); Grid->EditorMode() && editor) {
      view.State += " editor open with '" + Utf8(editor->Text()) + "'";
      view.Caret = "from " + std::to_string(editor->SelStart()) + " for " + std::to_string(editor->SelLength());
      view.Editor = editor->BoundsRect();
    } else if (Grid->EditorMode()) {
      view.State += " editor open";
    }
    view.State += " row selection";
    for (int32_t r = 0; r < Grid->RowCount(); ++r)
      if (Grid->RowSelect(r)) view.State += " " + std::to_string(r);
    for (const std::string& event : Log.Events)
      if (!IsOneOf(event, kInputEvents)) view.Events.push_back(event);
    view.WrongSenders = Log.WrongSenders;
    view.Pixels = TTestDriver::Pixels(Grid->Handle(), view.Width, view.Height);
    return view;
  }

  TTestDriver& Driver;
  TForm* Form = nullptr;
  TRevUvarorEvur* Grid = nullptr;
  grid_events::TEventLog Log;

 private:
  std::string RowText(int32_t r, bool stored) {
    std::string line;
    for (int32_t c = 0; c < (stored ? FScene.Cols : Grid->ColCount()); ++c)
      line += (c ? " | " : "") + Utf8(stored ? Grid->AllCells(c, r) : Grid->Cells(c, r));
    return line;
  }

  void Build(TObjectKind objects) {
    const TScene& scene = FScene;
    Grid->SetColCount(scene.Cols);
    Grid->SetRowCount(scene.Rows);
    Grid->SetFixedCols(kFixed);
    Grid->SetFixedRows(kFixed);
    for (int32_t c = 0; c < scene.Cols; ++c) Grid->SetColWidths(c, c == scene.ObjectCol ? 130 : 70);
    for (int32_t r = 0; r < scene.Rows; ++r) {
      for (int32_t c = 0; c < scene.Cols; ++c) Grid->SetCells(c, r, scene.Texts[r][c]);
      if (r < kFixed) continue;
      const int32_t c = scene.ObjectCol, state = scene.States[r];
      switch (objects) {
        case TObjectKind::None: break;
        case TObjectKind::CheckBox: Grid->AddCheckBox(c, r, state > 0, false); break;
        case TObjectKind::TriState: Grid->AddCheckBox(c, r, static_cast<TCheckBoxState>(std::max(state, 0))); break;
        case TObjectKind::RadioButton: Grid->AddRadioButton(c, r, state > 0); break;
        case TObjectKind::Button: Grid->AddButton(c, r, 30, 16, u"Go", haLeft, vaTop); break;
        case TObjectKind::RadioGroup: {
          TStrings* options = Grid->CreateRadio(c, r, 1, scene.GroupKeepsIndex ? std::max(state, 0) : -1);
          for (const char16_t* caption : kOptions) options->Add(caption);
          if (!scene.GroupKeepsIndex) Grid->SetCells(c, r, state >= 0 ? String(kOptions[state]) : String());
          break;
        }
      }
    }
    for (int32_t c = scene.Cols - 1; c >= 0; --c)
      if (scene.HiddenCols[c]) Grid->HideColumn(c);
    if (scene.Hiding == THiding::ByFilter) {
      TFilterData* data = Grid->Filter()->Add();
      data->SetColumn(static_cast<int16_t>(kKeyCol));
      data->SetCondition(kKept);
      Grid->SetFilterActive(true);
    } else if (scene.Hiding == THiding::ByHand) {
      for (int32_t r = scene.Rows - 1; r >= 0; --r)
        if (scene.HiddenRows[r]) Grid->HideRow(r);
    }
    Grid->FocusCell(kFixed, kFixed);
  }

  // The events of the cell objects, with their arguments as given.
  void ListenToObjects() {
    Grid->OnRadioClick = [this](TObject* sender, int32_t c, int32_t r, int32_t option) {
      Log.Sent(sender, "RadioClick");
      Log.Log("RadioClick " + std::to_string(c) + "," + std::to_string(r) + " " + std::to_string(option));
    };
    Grid->OnRadioButtonClick = [this](TObject* sender, int32_t c, int32_t r, int32_t index) {
      Log.Sent(sender, "RadioButtonClick");
      Log.Log("RadioButtonClick " + std::to_string(c) + "," + std::to_string(r) + " " + std::to_string(index));
    };
    Grid->OnButtonClick = [this](TObject* sender, int32_t c, int32_t r) {
      Log.Sent(sender, "ButtonClick");
      Log.Log("ButtonClick " + std::to_string(c) + "," + std::to_string(r));
    };
  }

  const TScene& FScene;
};

// One action's two roads: how the grid is set up for it, the key road and
// the mouse road, both started with the action's cell current.
struct TPair {
  std::string Name;
  // The rule that gives the action both roads.
  std::string Rule;
  TObjectKind Objects = TObjectKind::None;
  // The number of variants of its settings (TScene::Setting).
  int32_t Settings = 1;
  std::function<void(TRoad&, const TScene&)> Setup;
  std::function<void(TRoad&, const TScene&)> Keys, Mouse;
};

// Where a rule of the grid makes the roads of a pair differ: the events it
// leaves out of that pair's comparison, the open editor's caret and
// selection (with the editor's pixels), or the cases of one setting
// altogether.
struct TAllowed {
  std::vector<std::string> Pairs;
  std::vector<std::string> Events;
  bool Caret;
  const char* Rule;
  std::optional<int32_t> Setting = std::nullopt;
};

const std::vector<TAllowed> kAllowed = {
    {{"Space / click on a check box", "Space / click on a tri-state check box", "Space / click on a radio button",
      "Space / click on the next option of a radio group", "Enter / double click, edit on double click only",
      "F2 / double click, edit on double click only"},
     {"SelectCell"},
     false,
     "a click on a check box, a radio button, a radio group or (editing off) a text cell makes the pressed cell "
     "current, and making a cell current asks whether it may be selected even when it is current already; the key "
     "acts on the current cell and moves nothing"},
    {{"Enter / double click, editing on", "F2 / double click, editing on",
      "Enter / double click, edit on double click only", "F2 / double click, edit on double click only",
      "Enter / double click, range select and edit", "F2 / double click, range select and edit"},
     {},
     true,
     "where the caret stands in a freshly opened editor is the opening road's: Enter selects the whole text, F2 puts "
     "the caret at its end, and the second click of a double click that lands in the open editor puts the caret "
     "under the pointer"},
    {{"wheel toward the user / Down, moving the current row", "wheel away / Up, moving the current row"},
     {},
     false,
     "with the disjunct row selection an arrow key without Shift or Ctrl clears the picked rows, while the wheel "
     "clears them and then sets the current row through the Row property, which copies the range selection into "
     "the picked rows: the new current row is picked",
     1}};

bool LeftOut(const std::string& pair, int32_t setting) {
  return std::ranges::any_of(kAllowed, [&](const TAllowed& allowed) {
    return allowed.Setting == setting && std::ranges::find(allowed.Pairs, pair) != allowed.Pairs.end();
  });
}

// The switches that make a cell object answer: editing on, range select and
// edit, or the look's always-active switch (both of them, for boxes and
// radio buttons).
void ActiveBy(TRoad& road, int32_t setting) {
  if (setting == 0) road.Option(goEditing);
  if (setting == 1) road.Grid->MouseActions()->SetRangeSelectAndEdit(true);
  if (setting == 2) {
    road.Grid->ControlLook()->SetCheckAlwaysActive(true);
    road.Grid->ControlLook()->SetRadioAlwaysActive(true);
  }
}

std::vector<TPair> Catalogue() {
  std::vector<TPair> list;
  const TPoint onBox{6, 6};
  // Cell objects: Space (and Enter on buttons) against a click.
  list.push_back({"Space / click on a check box",
                  "Space on a check box toggles it as a click on the box does, while editing is on, range select and "
                  "edit is on or check boxes are always active, and both report the new state",
                  TObjectKind::CheckBox, 4, [](TRoad& road, const TScene& s) { ActiveBy(road, s.Setting); },
                  [](TRoad& road, const TScene&) { road.Key(VK_SPACE); },
                  [onBox](TRoad& road, const TScene&) { road.Click(road.ObjectCell(), onBox); }});
  list.push_back({"Space / click on a tri-state check box",
                  "Space on a tri-state check box steps it to its next state as a click on the box does, and both "
                  "report the new state",
                  TObjectKind::TriState, 4, [](TRoad& road, const TScene& s) { ActiveBy(road, s.Setting); },
                  [](TRoad& road, const TScene&) { road.Key(VK_SPACE); },
                  [onBox](TRoad& road, const TScene&) { road.Click(road.ObjectCell(), onBox); }});
  list.push_back({"Space / click on a radio button",
                  "Space on a radio button selects it as a click on the button does, and both report the button",
                  TObjectKind::RadioButton, 4, [](TRoad& road, const TScene& s) { ActiveBy(road, s.Setting); },
                  [](TRoad& road, const TScene&) { road.Key(VK_SPACE); },
                  [onBox](TRoad& road, const TScene&) { road.Click(road.ObjectCell(), onBox); }});
  list.push_back({"Space / click on the next option of a radio group",
                  "Space on a radio group chooses the option after the chosen one (the first after the last or "
                  "none), a click chooses the option under the pointer; both report the choice",
                  TObjectKind::RadioGroup, 4, [](TRoad& road, const TScene& s) { ActiveBy(road, s.Setting); },
                  [](TRoad& road, const TScene&) { road.Key(VK_SPACE); },
                  [](TRoad& road, const TScene&) {
                    const TPoint cell = road.ObjectCell();
                    const int32_t realCol = road.Grid->RealColIndex(cell.x);
                    int32_t option = -1;
                    road.Grid->GetRadioIdx(realCol, cell.y, option);
                    // A group without an index has its choice in its text.
                    if (option < 0)
                      option = road.Grid->GetRadioStrings(realCol, cell.y)->IndexOf(road.Grid->Cells(realCol, cell.y));
                    const int32_t next = (option + 1) % static_cast<int32_t>(std::size(kOptions));
                    road.Click(cell, road.OptionOffset(cell, next));
                  }});
  for (const auto& [key, name] : std::vector<std::pair<UINT, const char*>>{{VK_SPACE, "Space"}, {VK_RETURN, "Enter"}})
    list.push_back({std::string(name) + " / click on a button cell",
                    "Enter or Space on a button cell presses the button as a click on it does, while editing is on",
                    TObjectKind::Button, 1, [](TRoad& road, const TScene&) { road.Option(goEditing); },
                    [key = key](TRoad& road, const TScene&) { road.Key(key); },
                    [onBox](TRoad& road, const TScene&) { road.Click(road.ObjectCell(), onBox); }});
  // The editor: Enter or F2 against a double click.
  struct TEditing {
    const char* Name;
    std::function<void(TRoad&)> Setup;
  };
  const TEditing editings[] = {
      {"editing on", [](TRoad& road) { road.Option(goEditing); }},
      {"edit on double click only", [](TRoad& road) { road.Grid->MouseActions()->SetEditOnDblClickOnly(true); }},
      {"range select and edit", [](TRoad& road) { road.Grid->MouseActions()->SetRangeSelectAndEdit(true); }}};
  for (const TEditing& editing : editings)
    for (const auto& [key, name] : std::vector<std::pair<UINT, const char*>>{{VK_RETURN, "Enter"}, {VK_F2, "F2"}})
      list.push_back({std::string(name) + " / double click, " + editing.Name,
                      "Enter or F2 on an editable cell opens its editor as a double click on the cell does",
                      TObjectKind::None, 1, [setup = editing.Setup](TRoad& road, const TScene&) { setup(road); },
                      [key = key](TRoad& road, const TScene&) { road.Key(key); },
                      [](TRoad& road, const TScene&) {
                        road.DoubleClick(road.TextCell(), {12, 8});
                      }});
  // The wheel against the arrow keys.
  struct TWheel {
    const char* Name;
    int32_t Notches;
    UINT Key;
  };
  for (const TWheel& wheel : {TWheel{"toward the user / Down", -1, VK_DOWN}, TWheel{"away / Up", 1, VK_UP}}) {
    list.push_back({std::string("wheel ") + wheel.Name + ", moving the current row",
                    "a wheel notch that moves the selection by one row moves the current row as the arrow key does; "
                    "the setting adds the disjunct row selection or row select with the view kept across",
                    TObjectKind::None, 3,
                    [](TRoad& road, const TScene& s) {
                      road.Grid->MouseActions()->SetWheelAction(waMoveSelection);
                      road.Grid->MouseActions()->SetWheelIncrement(1);
                      if (s.Setting == 1) road.Grid->MouseActions()->SetDisjunctRowSelect(true);
                      if (s.Setting == 2) {
                        road.Option(goRowSelect);
                        road.Grid->Navigation()->SetKeepHorizScroll(true);
                      }
                    },
                    [key = wheel.Key](TRoad& road, const TScene&) { road.Key(key); },
                    [notches = wheel.Notches](TRoad& road, const TScene&) { road.Wheel(notches); }});
    list.push_back({std::string("wheel ") + wheel.Name + ", scrolling only",
                    "a wheel notch that scrolls by one row scrolls the view as the arrow key does that only scrolls; "
                    "neither moves the current cell",
                    TObjectKind::None, 1,
                    [](TRoad& road, const TScene&) {
                      road.Grid->MouseActions()->SetWheelAction(waScroll);
                      road.Grid->MouseActions()->SetWheelIncrement(1);
                      road.Grid->Navigation()->SetMoveScrollOnly(true);
                    },
                    [key = wheel.Key](TRoad& road, const TScene&) { road.Key(key); },
                    [notches = wheel.Notches](TRoad& road, const TScene&) { road.Wheel(notches); }});
  }
  return list;
}

const std::vector<TPair>& Pairs() {
  static const std::vector<TPair> list = Catalogue();
  return list;
}

// How two views differ, one line per difference; empty when they agree.
std::string Differences(const TView& keys, const TView& mouse) {
  std::string text;
  auto lines = [&](const char* what, const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (size_t r = 0; r < std::max(a.size(), b.size()); ++r) {
      const std::string x = r < a.size() ? a[r] : "(none)", y = r < b.size() ? b[r] : "(none)";
      if (x != y) text += std::string("  ") + what + " row " + std::to_string(r) + ": " + x + "  !=  " + y + "\n";
    }
  };
  lines("shown", keys.Shown, mouse.Shown);
  lines("stored", keys.Stored, mouse.Stored);
  if (keys.Objects != mouse.Objects) text += "  objects:" + keys.Objects + "  !=" + mouse.Objects + "\n";
  if (keys.State != mouse.State) text += "  state: " + keys.State + "  !=  " + mouse.State + "\n";
  if (keys.Caret != mouse.Caret) text += "  editor's caret: " + keys.Caret + "  !=  " + mouse.Caret + "\n";
  text += relations::EventDifferences(keys.Events, mouse.Events);
  for (const std::string& event : keys.WrongSenders) text += "  key road: " + event + " from another Sender\n";
  for (const std::string& event : mouse.WrongSenders) text += "  mouse road: " + event + " from another Sender\n";
  text += relations::PictureDifferences(keys.Pixels, keys.Width, keys.Height, mouse.Pixels, mouse.Width, mouse.Height);
  return text;
}

// The view without what the allow list leaves out for pair: its events, or
// the editor's caret and the pixels of the editor (blanked).
TView WithoutAllowed(TView view, const std::string& pair) {
  for (const TAllowed& allowed : kAllowed) {
    if (allowed.Setting || std::ranges::find(allowed.Pairs, pair) == allowed.Pairs.end()) continue;
    std::erase_if(view.Events, [&allowed](const std::string& event) { return IsOneOf(event, allowed.Events); });
    if (!allowed.Caret) continue;
    view.Caret.clear();
    for (int32_t y = std::max(view.Editor.Top, 0); y < std::min(view.Editor.Bottom, view.Height); ++y)
      for (int32_t x = std::max(view.Editor.Left, 0); x < std::min(view.Editor.Right, view.Width); ++x)
        view.Pixels[static_cast<size_t>(y) * static_cast<size_t>(view.Width) + static_cast<size_t>(x)] = 0;
  }
  return view;
}

class KeyMouseRelationsTest : public ::testing::TestWithParam<size_t> {
 protected:
  void SetUp() override { RegisterDropFormats(); }
  TTestDriver Driver;
};

TView RunRoad(TTestDriver& driver, const TScene& scene, const TPair& pair, bool keys) {
  TRoad road(driver, scene, pair.Objects);
  if (pair.Setup) pair.Setup(road, scene);
  road.Focus(pair.Objects == TObjectKind::None ? road.TextCell() : road.ObjectCell());
  road.Log.Events.clear();
  (keys ? pair.Keys : pair.Mouse)(road, scene);
  return road.Take();
}

// A plain test run takes one case of every entry; VLM_RELATIONS_CASES asks
// for that many cases of each (scripts/relations.sh), VLM_RELATIONS_CASE
// for one.
TEST_P(KeyMouseRelationsTest, KeyAndMouseGiveOneStateAndOneReport) {
  const TPair& pair = Pairs()[GetParam()];
  relations::ForEachCase(1, [&](int32_t caseNumber) {
    std::mt19937_64 random = relations::CaseGenerator("key and mouse " + pair.Name, caseNumber);
    const TScene scene = MakeScene(random, pair.Settings);
    if (LeftOut(pair.Name, scene.Setting)) return;
    const TView keys = WithoutAllowed(RunRoad(Driver, scene, pair, true), pair.Name);
    const TView mouse = WithoutAllowed(RunRoad(Driver, scene, pair, false), pair.Name);
    const std::string differences = Differences(keys, mouse);
    EXPECT_TRUE(differences.empty()) << relations::Reproducer("key and mouse", pair.Name, caseNumber, Describe(scene))
                                     << "  " << pair.Rule << "\n"
                                     << "  key road / mouse road:\n"
                                     << differences;
  });
}

INSTANTIATE_TEST_SUITE_P(Catalogue, KeyMouseRelationsTest, ::testing::Range(size_t{0}, Pairs().size()),
                         [](const auto& info) { return relations::TestName(Pairs()[info.param].Name); });

}  // namespace key_and_mouse
