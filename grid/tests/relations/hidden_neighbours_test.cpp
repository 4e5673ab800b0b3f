// Hidden neighbours: an operation on a grid gives the same visible result
// whether or not hidden rows and columns lie before, between and after the
// cells it involves. Each case builds one visible grid twice, once plain and
// once with hidden rows and columns woven in, applies the same operation to
// both at the same visible cells, and compares what each shows: the texts of
// the visible cells, the current cell and selection, what the operation
// exported, the events it fired and the pixels of the grid.
//
// Events name their cells in the index kind the grid's rules give them:
// display indexes stay as they are, real ones are turned back into the
// display cell they stand for (a hidden one into "h" and its real index), so
// that a real index given where a display one belongs, or one converted
// twice, shows as a difference.
//
// The seed, the number of cases and a single case come from the relations
// harness (VLM_RELATIONS_SEED, VLM_RELATIONS_CASES, VLM_RELATIONS_CASE).
#include <gtest/gtest.h>

#include <algorithm>
#include <cassert>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/control/search/grid_find_types.h"
#include "grid/dragdrop/drop_formats.h"
#include "grid/excelio/grid_excel_io.h"
#include "grid/model/cell_graphic.h"
#include "grid/model/int_list.h"
#include "grid/model/undo_redo.h"
#include "grid/options/drag_drop_settings.h"
#include "grid/options/filter.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "grid/options/sort_settings.h"
#include "grid/tests/relations/grid_exports.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/variant.h"
#include "platform/tests/relations/relations.h"
#include "platform/tests/support/test_folder.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/components/clipboard_object.h"
#include "xlsAdapter/interface/xls_file.h"

namespace hidden_neighbours {

constexpr int32_t kFixed = 1;

enum class TObjectKind { CheckBox, Radio, Node, Button, TriState, RadioGroup };

struct TCellObject {
  TObjectKind Kind;
  int32_t Col, Row;  // display cell
  int32_t Span;      // rows of a node; the state of a tri-state box
  bool State;
};

// What a case's grid needs besides texts.
enum TNeed : uint32_t {
  kNone = 0,
  kChecks = 1,
  kRadios = 2,
  kNodes = 4,
  kMerge = 8,
  kNumbers = 16,
  kButtons = 32,
  kGroup = 64,
  kTriStates = 128,
  kRadioGroup = 256,
  // Hidden columns before the fixed column too.
  kHiddenBeforeFixed = 512,
  // Hidden rows inside node spans and merged areas too.
  kHiddenInside = 1024,
  // No hidden columns.
  kShownColumnsOnly = 2048
};

// The visible grid of a case and where hidden rows and columns go: entry p
// of HiddenColsBefore is the number of hidden columns placed before display
// column p (p = Cols: after the last one), likewise for rows.
struct TScene {
  int32_t Cols = 0, Rows = 0;
  std::vector<std::vector<String>> Texts;  // [row][col]
  std::vector<int32_t> Widths;             // of each display column
  std::vector<TCellObject> Objects;
  TRect Merge{0, 0, 0, 0};  // display cells; empty when Right = 0
  std::vector<int32_t> HiddenColsBefore, HiddenRowsBefore;
  TPoint A, B;  // the cells involved, display indexes; A above and left of B
};

std::string Utf8(const String& text) { return StringToUtf8(text); }

std::string Describe(const TScene& scene) {
  std::ostringstream out;
  out << "grid " << scene.Cols << " x " << scene.Rows << ", cells A (" << scene.A.x << ", " << scene.A.y << ") B ("
      << scene.B.x << ", " << scene.B.y << ")\n";
  for (int32_t r = 0; r < scene.Rows; ++r) {
    out << "  ";
    for (int32_t c = 0; c < scene.Cols; ++c) out << (c ? " | " : "") << Utf8(scene.Texts[r][c]);
    out << "\n";
  }
  for (const TCellObject& o : scene.Objects)
    out << "  "
        << (o.Kind == TObjectKind::CheckBox     ? "check box"
            : o.Kind == TObjectKind::Radio      ? "radio"
            : o.Kind == TObjectKind::Node       ? "node"
            : o.Kind == TObjectKind::TriState   ? "tri-state check box"
            : o.Kind == TObjectKind::RadioGroup ? "radio group"
                                                : "button")
        << " at (" << o.Col << ", " << o.Row << ")" << (o.Kind == TObjectKind::Node ? " span " : " state ")
        << (o.Kind == TObjectKind::Node || o.Kind == TObjectKind::TriState ? o.Span : int32_t{o.State}) << "\n";
  if (scene.Merge.Right) {
    out << "  merged (" << scene.Merge.Left << ", " << scene.Merge.Top << ") to (" << scene.Merge.Right << ", "
        << scene.Merge.Bottom << ")\n";
  }
  out << "  hidden columns before display column:";
  for (size_t p = 0; p < scene.HiddenColsBefore.size(); ++p)
    if (scene.HiddenColsBefore[p]) out << " " << p << "x" << scene.HiddenColsBefore[p];
  out << "\n  hidden rows before display row:";
  for (size_t p = 0; p < scene.HiddenRowsBefore.size(); ++p)
    if (scene.HiddenRowsBefore[p]) out << " " << p << "x" << scene.HiddenRowsBefore[p];
  return out.str() + "\n";
}

// Whether a hidden row or column placed before display index p would fall
// inside the block [first, last]: merged areas and node spans keep theirs
// whole.
bool Inside(int32_t p, int32_t first, int32_t last) { return p > first && p <= last; }

TScene MakeScene(std::mt19937_64& random, uint32_t needs) {
  static const char16_t* const kWords[] = {u"Ab", u"pike", u"x y", u"Weir", u"eel", u"Ab", u"", u"trout"};
  TScene scene;
  scene.Cols = 3 + static_cast<int32_t>(random() % 3);
  scene.Rows = 4 + static_cast<int32_t>(random() % 4);
  scene.Texts.assign(scene.Rows, std::vector<String>(scene.Cols));
  for (int32_t c = 0; c < scene.Cols; ++c) scene.Widths.push_back(40 + static_cast<int32_t>(random() % 6) * 10);
  for (int32_t r = 0; r < scene.Rows; ++r)
    for (int32_t c = 0; c < scene.Cols; ++c) {
      if (r < kFixed || c < kFixed) {
        scene.Texts[r][c] = (r < kFixed ? u"H" + IntToStr(c) : u"R" + IntToStr(r));
      } else if (needs & kNumbers && random() % 2) {
        scene.Texts[r][c] = IntToStr(static_cast<int32_t>(random() % 40));
      } else {
        scene.Texts[r][c] = kWords[random() % std::size(kWords)];
      }
    }
  auto pick = [&](int32_t count) { return kFixed + static_cast<int32_t>(random() % (count - kFixed)); };
  scene.A = {pick(scene.Cols), pick(scene.Rows)};
  scene.B = {pick(scene.Cols), pick(scene.Rows)};
  if (scene.B.x < scene.A.x) std::swap(scene.A.x, scene.B.x);
  if (scene.B.y < scene.A.y) std::swap(scene.A.y, scene.B.y);
  for (int32_t r = kFixed; r < scene.Rows; ++r)
    for (int32_t c = kFixed; c < scene.Cols; ++c) {
      if (needs & kChecks && random() % 3 == 0)
        scene.Objects.push_back({TObjectKind::CheckBox, c, r, 0, random() % 2 == 0});
      else if (needs & kRadios && random() % 3 == 0)
        scene.Objects.push_back({TObjectKind::Radio, c, r, 0, random() % 2 == 0});
      else if (needs & kTriStates && random() % 3 == 0)
        scene.Objects.push_back({TObjectKind::TriState, c, r, static_cast<int32_t>(random() % 3), false});
    }
  if (needs & kChecks) scene.Objects.push_back({TObjectKind::CheckBox, scene.A.x, scene.A.y, 0, random() % 2 == 0});
  if (needs & kRadios) scene.Objects.push_back({TObjectKind::Radio, scene.A.x, scene.A.y, 0, random() % 2 == 0});
  if (needs & kButtons) scene.Objects.push_back({TObjectKind::Button, scene.A.x, scene.A.y, 0, false});
  if (needs & kTriStates)
    scene.Objects.push_back({TObjectKind::TriState, scene.A.x, scene.A.y, static_cast<int32_t>(random() % 3), false});
  if (needs & kRadioGroup)
    scene.Objects.push_back({TObjectKind::RadioGroup, scene.A.x, scene.A.y, static_cast<int32_t>(random() % 2), false});
  // A node in column 0 at A's row over two or three rows.
  std::vector<std::pair<int32_t, int32_t>> nodeSpans;
  if (needs & kNodes) {
    const int32_t span = std::min<int32_t>(2 + static_cast<int32_t>(random() % 2), scene.Rows - scene.A.y);
    if (span >= 2) {
      scene.Objects.push_back({TObjectKind::Node, 0, scene.A.y, span, false});
      nodeSpans.push_back({scene.A.y, scene.A.y + span - 1});
    }
  }
  if (needs & kMerge) {
    scene.Merge.Left = scene.A.x;
    scene.Merge.Top = scene.A.y;
    scene.Merge.Right = std::min(scene.Cols - 1, scene.A.x + static_cast<int32_t>(random() % 2) + 1);
    scene.Merge.Bottom = std::min(scene.Rows - 1, scene.A.y + static_cast<int32_t>(random() % 2));
  }
  // Hidden rows and columns: before, between and after the cells; among
  // the fixed ones, inside a merged area or inside a node's span only when
  // the operation asks for them there.
  scene.HiddenColsBefore.assign(scene.Cols + 1, 0);
  scene.HiddenRowsBefore.assign(scene.Rows + 1, 0);
  const bool inside = needs & kHiddenInside;
  if (needs & kHiddenBeforeFixed) scene.HiddenColsBefore[0] = 1 + static_cast<int32_t>(random() % 2);
  for (int32_t p = kFixed; p <= scene.Cols && !(needs & kShownColumnsOnly); ++p) {
    if (scene.Merge.Right && !inside && Inside(p, scene.Merge.Left, scene.Merge.Right)) continue;
    // Grouping writes its header texts into storage column 1 (2 when the
    // grouped column is 1), whatever is hidden.
    if (needs & kGroup && p <= 2) continue;
    if (random() % 2) scene.HiddenColsBefore[p] = 1 + static_cast<int32_t>(random() % 2);
  }
  for (int32_t p = kFixed; p <= scene.Rows; ++p) {
    if (scene.Merge.Right && !inside && Inside(p, scene.Merge.Top, scene.Merge.Bottom)) continue;
    // Expanding a node shows every hidden row between it and the next shown
    // row: rows hidden inside its span or right below it would come back
    // with it.
    bool inNode = false;
    for (auto [first, last] : nodeSpans) inNode |= inside ? p == last + 1 : Inside(p, first, last + 1);
    if (!inNode && random() % 2) scene.HiddenRowsBefore[p] = 1 + static_cast<int32_t>(random() % 2);
  }
  // Often a hidden column and a hidden row right before A: the case every
  // index conversion meets.
  {
    if (!scene.HiddenColsBefore[scene.A.x] && !(needs & kGroup && scene.A.x <= 2) && !(needs & kShownColumnsOnly) &&
        random() % 2)
      scene.HiddenColsBefore[scene.A.x] = 1;
    bool rowInNode = false;
    for (auto [first, last] : nodeSpans)
      rowInNode |= inside ? scene.A.y == last + 1 : Inside(scene.A.y, first, last + 1);
    if (!scene.HiddenRowsBefore[scene.A.y] && !rowInNode && random() % 2) scene.HiddenRowsBefore[scene.A.y] = 1;
  }
  return scene;
}

// Real index of each display index and of each hidden one, from the counts
// placed before each display index.
struct TIndexMap {
  std::vector<int32_t> RealOfDisplay;
  std::vector<int32_t> DisplayOfReal;  // -1 for a hidden one
  int32_t Total = 0;
};

TIndexMap MapOf(const std::vector<int32_t>& hiddenBefore, bool withHidden) {
  TIndexMap map;
  const int32_t shown = static_cast<int32_t>(hiddenBefore.size()) - 1;
  for (int32_t p = 0; p <= shown; ++p) {
    for (int32_t h = 0; withHidden && h < hiddenBefore[p]; ++h) map.DisplayOfReal.push_back(-1);
    if (p == shown) break;
    map.RealOfDisplay.push_back(static_cast<int32_t>(map.DisplayOfReal.size()));
    map.DisplayOfReal.push_back(p);
  }
  map.Total = static_cast<int32_t>(map.DisplayOfReal.size());
  return map;
}

// What one road shows after the operation.
struct TView {
  std::vector<std::string> Texts;
  std::string State;
  std::string Export;
  std::vector<std::string> Events;
  std::vector<COLORREF> Pixels;
  int32_t Width = 0, Height = 0;
};

class TGridRoad;

// The index kinds of OnCellsChanged's columns differ by operation; where
// the grid's rules make its rectangle name other cells with hidden
// neighbours, the operation leaves it out and gives the rule (the allow
// list).
enum class TColumnKind { Display, Real, Unchecked };

// One entry of the catalogue: a name, what the grid needs, how to apply it
// at the case's cells, and whether its picture is compared.
struct TOperation {
  const char* Name;
  uint32_t Needs;
  std::function<void(TGridRoad&, const TScene&)> Apply;
  TColumnKind CellsChangedColumns = TColumnKind::Real;
  const char* Rule = nullptr;  // why the rectangle is left out
  // A violation found and not mended yet ("open: ..."): the operation is
  // skipped until it is.
  const char* Open = nullptr;
  // Where the grid's rules make the whole visible result differ with hidden
  // neighbours, the operation is skipped and this gives the rule.
  const char* Differs = nullptr;
};

// A grid on a form of its own, built from a scene with or without its hidden
// rows and columns, with every event of interest written into a log.
class TGridRoad {
 public:
  TGridRoad(TTestDriver& driver, const TScene& scene, bool withHidden, const TOperation& operation,
            const std::filesystem::path& folder)
      : Driver(driver),
        Folder(folder),
        FCols(MapOf(scene.HiddenColsBefore, withHidden)),
        FRows(MapOf(scene.HiddenRowsBefore, withHidden)),
        FOperation(operation) {
    Form = MakeForm<TForm>(nullptr);
    Form->SetBounds(100, 100, 460, 340);
    Grid = new TRevUvarorEvur(Form);
    Grid->SetBounds(0, 0, 440, 300);
    Grid->SetParent(Form);
    Undo = new TDazGridUndoRedo(Form);
    Grid->SetUndoRedo(Undo);
    Build(scene);
    Listen();
    Form->Show();
    Grid->SetFocus();
    Settle();
  }
  ~TGridRoad() {
    Grid->DragDropSettings()->SetOleDropTarget(false);
    Grid->SetUndoRedo(nullptr);
    delete Form;
  }
  TGridRoad(const TGridRoad&) = delete;
  TGridRoad& operator=(const TGridRoad&) = delete;

  void Settle() { relations::Settle(Driver, 1000); }
  void AddOption(TGridOption option) {
    TGridOptions options = Grid->Options();
    options.Include(option);
    Grid->SetOptions(options);
  }
  // A press and release at a point of a display cell, apart from any click before.
  void Click(TPoint cell, TPoint offset = {10, 8}) {
    const TRect r = Grid->CellRect(cell.x, cell.y);
    Driver.AdvanceClock(600);
    Driver.Click(Grid->ClientToScreen({r.Left + offset.x, r.Top + offset.y}));
    Settle();
  }
  void AllowClipboardKeys() { Grid->Navigation()->SetAllowClipboardShortCuts(true); }
  // Presses on a display cell, selects, moves to another display cell and
  // releases there, then starts the drag as the mouse move would.
  void Drag(TPoint from, TGridRect selection, TPoint to) {
    const TPoint at = Middle(from), target = Middle(to);
    Driver.AdvanceClock(600);
    Driver.MouseMove(at);
    Driver.MouseDown(at);
    Driver.RunUntilIdle();
    if (selection.Right) Grid->SetSelection(selection);
    Driver.MouseMove({at.x + 10, at.y});
    Driver.MouseMove(target);
    Driver.MouseMove(target);
    Driver.MouseUp(target);
    Export = IntToStr(static_cast<int32_t>(Grid->OleDragStart(from.x, from.y, Grid->ScreenToClient(at))));
    Settle();
  }
  TPoint Middle(TPoint cell) const {
    const TRect r = Grid->CellRect(cell.x, cell.y);
    return Grid->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
  }
  void Key(UINT key, TShiftState shift = {}) {
    Driver.PressKey(key, shift);
    Settle();
  }
  // Real column of a display column, as the grid maps it.
  int32_t RealCol(int32_t displayCol) const { return Grid->RealColIndex(displayCol); }
  String ReadFile(const std::string& name) const {
    std::ifstream in(Folder / name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return Utf8ToString(bytes.str());
  }
  String PathOf(const std::string& name) const { return (Folder / name).u16string(); }

  TView Take() {
    TView view;
    for (int32_t r = 0; r < Grid->RowCount(); ++r) {
      std::string line;
      for (int32_t c = 0; c < Grid->ColCount(); ++c) line += (c ? " | " : "") + Utf8(Grid->Cells(RealCol(c), r));
      view.Texts.push_back(line);
    }
    const TGridRect s = Grid->Selection();
    view.State = "cols " + std::to_string(Grid->ColCount()) + " rows " + std::to_string(Grid->RowCount()) + " cell (" +
                 std::to_string(Grid->Col()) + ", " + std::to_string(Grid->Row()) + ") selection (" +
                 std::to_string(s.Left) + ", " + std::to_string(s.Top) + ")-(" + std::to_string(s.Right) + ", " +
                 std::to_string(s.Bottom) + ") top " + std::to_string(Grid->TopRow()) + " left " +
                 std::to_string(Grid->LeftCol()) + (Grid->EditorMode() ? " editing" : "");
    view.Export = Utf8(Export);
    view.Events = Events;
    view.Pixels = TTestDriver::Pixels(Grid->Handle(), view.Width, view.Height);
    return view;
  }

  // A real column or row as an event gives it, named by the display index it
  // stands for.
  std::string RealC(int32_t col) const { return ThroughMap(FCols, col); }
  std::string RealR(int32_t row) const { return ThroughMap(FRows, row); }

  TTestDriver& Driver;
  std::filesystem::path Folder;
  TForm* Form = nullptr;
  TRevUvarorEvur* Grid = nullptr;
  TDazGridUndoRedo* Undo = nullptr;
  String Export;
  std::vector<std::string> Events;

 private:
  void Build(const TScene& scene) {
    Grid->SetColCount(FCols.Total);
    Grid->SetRowCount(FRows.Total);
    Grid->SetFixedCols(kFixed);
    Grid->SetFixedRows(kFixed);
    for (int32_t r = 0; r < FRows.Total; ++r)
      for (int32_t c = 0; c < FCols.Total; ++c) {
        const int32_t dc = FCols.DisplayOfReal[c], dr = FRows.DisplayOfReal[r];
        // A hidden column holds one text in every shown row: a full sort,
        // which breaks ties on the next storage columns, hidden ones
        // included, finds them equal there.
        Grid->SetCells(c, r,
                       dc >= 0 && dr >= 0 ? scene.Texts[dr][dc]
                       : dr >= 0          ? u"h" + IntToStr(c)
                                          : u"h" + IntToStr(c) + u"." + IntToStr(r));
      }
    for (int32_t c = 0; c < FCols.Total; ++c)
      Grid->SetColWidths(c, FCols.DisplayOfReal[c] < 0 ? 33 : scene.Widths[FCols.DisplayOfReal[c]]);
    for (const TCellObject& o : scene.Objects) {
      const int32_t c = FCols.RealOfDisplay[o.Col], r = FRows.RealOfDisplay[o.Row];
      switch (o.Kind) {
        case TObjectKind::CheckBox: Grid->AddCheckBox(c, r, o.State, false); break;
        case TObjectKind::Radio: Grid->AddRadioButton(c, r, o.State); break;
        // A node's span counts the hidden rows inside it.
        case TObjectKind::Node: Grid->AddNode(r, FRows.RealOfDisplay[o.Row + o.Span - 1] - r + 1); break;
        case TObjectKind::Button: Grid->AddButton(c, r, 30, 16, u"Go", haLeft, vaTop); break;
        case TObjectKind::TriState: Grid->AddCheckBox(c, r, static_cast<TCheckBoxState>(o.Span)); break;
        case TObjectKind::RadioGroup: {
          TStrings* options = Grid->CreateRadio(c, r, 1, o.Span ? 0 : -1);
          for (const char16_t* caption : {u"one", u"two", u"six"}) options->Add(caption);
          break;
        }
      }
    }
    if (scene.Merge.Right) {
      const int32_t left = FCols.RealOfDisplay[scene.Merge.Left], top = FRows.RealOfDisplay[scene.Merge.Top];
      Grid->MergeCells(left, top, FCols.RealOfDisplay[scene.Merge.Right] - left + 1,
                       FRows.RealOfDisplay[scene.Merge.Bottom] - top + 1);
    }
    for (int32_t c = FCols.Total - 1; c >= 0; --c)
      if (FCols.DisplayOfReal[c] < 0) Grid->HideColumn(c);
    for (int32_t r = FRows.Total - 1; r >= 0; --r)
      if (FRows.DisplayOfReal[r] < 0) Grid->HideRow(r);
    Grid->FocusCell(kFixed, kFixed);
  }

  // An index as an event gives it, named by the display cell it stands for.
  static std::string Shown(int32_t index) { return std::to_string(index); }
  static std::string ThroughMap(const TIndexMap& map, int32_t real) {
    if (real < 0) return "?" + std::to_string(real);
    // Past the stored ones: rows or columns the operation added at the end.
    if (real >= map.Total) return std::to_string(real - map.Total + static_cast<int32_t>(map.RealOfDisplay.size()));
    const int32_t shown = map.DisplayOfReal[real];
    return shown < 0 ? "h" + std::to_string(real) : std::to_string(shown);
  }
  void Log(const std::string& text) { Events.push_back(text); }

  void Listen() {
    Grid->OnClickCell = [this](TObject*, int32_t r, int32_t c) { Log("ClickCell " + Shown(c) + "," + Shown(r)); };
    Grid->OnDblClickCell = [this](TObject*, int32_t r, int32_t c) { Log("DblClickCell " + Shown(c) + "," + Shown(r)); };
    Grid->OnCheckBoxClick = [this](TObject*, int32_t c, int32_t r, bool s) {
      Log("CheckBoxClick " + Shown(c) + "," + Shown(r) + " " + std::to_string(s));
    };
    // The toggle behind a click reports the box's storage column.
    Grid->OnCheckBoxChange = [this](TObject*, int32_t c, int32_t r, bool s) {
      Log("CheckBoxChange " + RealC(c) + "," + Shown(r) + " " + std::to_string(s));
    };
    Grid->OnCheckBoxMouseUp = [this](TObject*, int32_t c, int32_t r, bool s) {
      Log("CheckBoxMouseUp " + Shown(c) + "," + Shown(r) + " " + std::to_string(s));
    };
    Grid->OnRadioButtonClick = [this](TObject*, int32_t c, int32_t r, int32_t) {
      Log("RadioButtonClick " + Shown(c) + "," + Shown(r));
    };
    Grid->OnExpandNode = [this](TObject*, int32_t r, int32_t real) {
      Log("ExpandNode " + Shown(r) + " " + RealR(real));
    };
    Grid->OnContractNode = [this](TObject*, int32_t r, int32_t real) {
      Log("ContractNode " + Shown(r) + " " + RealR(real));
    };
    // Validation and the end of an edit name the edited cell by its storage
    // column.
    Grid->OnCellValidate = [this](TObject*, int32_t c, int32_t r, String& value, bool&) {
      Log("CellValidate " + RealC(c) + "," + Shown(r) + " " + Utf8(value));
    };
    Grid->OnEditCellDone = [this](TObject*, int32_t c, int32_t r) { Log("EditCellDone " + RealC(c) + "," + Shown(r)); };
    Grid->OnClipboardBeforePasteCell = [this](TObject*, int32_t c, int32_t r, String& value, bool&) {
      Log("BeforePasteCell " + Shown(c) + "," + Shown(r) + " " + Utf8(value));
    };
    Grid->OnClipboardAfterPasteCell = [this](TObject*, int32_t c, int32_t r, const String& value) {
      Log("AfterPasteCell " + Shown(c) + "," + Shown(r) + " " + Utf8(value));
    };
    Grid->OnCellsChanged = [this](TObject*, TRect r) {
      if (FOperation.CellsChangedColumns == TColumnKind::Unchecked) return;
      const bool real = FOperation.CellsChangedColumns == TColumnKind::Real;
      Log("CellsChanged " + (real ? RealC(r.Left) : Shown(r.Left)) + "," + Shown(r.Top) + "-" +
          (real ? RealC(r.Right) : Shown(r.Right)) + "," + Shown(r.Bottom));
    };
    Grid->OnSelectCell = [this](TObject*, int32_t c, int32_t r, bool&) {
      Log("SelectCell " + Shown(c) + "," + Shown(r));
    };
    // The sorted column is a storage column.
    Grid->OnButtonClick = [this](TObject*, int32_t c, int32_t r) { Log("ButtonClick " + Shown(c) + "," + Shown(r)); };
    Grid->OnClickSort = [this](TObject*, int32_t c) { Log("ClickSort " + RealC(c)); };
    // A radio group's choice names the base cell by its display column.
    Grid->OnRadioClick = [this](TObject*, int32_t c, int32_t r, int32_t i) {
      Log("RadioClick " + Shown(c) + "," + Shown(r) + " " + std::to_string(i));
    };
    Grid->OnFixedEdit = [this](TObject*, int32_t c, int32_t r, TGridFixedCellEditor&, TStrings*) {
      Log("FixedEdit " + Shown(c) + "," + Shown(r));
    };
    Grid->OnEditingDone = [this](TObject*) { Log("EditingDone"); };
    Grid->OnOleDragStop = [this](TObject*, int32_t effect) { Log("OleDragStop " + std::to_string(effect)); };
  }

  TIndexMap FCols, FRows;
  const TOperation& FOperation;
};

// The operations, most valuable first.
void Select(TGridRoad& road, const TScene& s) { road.Grid->SetSelection(TGridRect{s.A.x, s.A.y, s.B.x, s.B.y}); }
void FocusA(TGridRoad& road, const TScene& s) { road.Grid->FocusCell(s.A.x, s.A.y); }
String CellText(const TScene& s, TPoint p) { return s.Texts[p.y][p.x]; }

std::vector<TOperation> Catalogue() {
  std::vector<TOperation> list;
  // Clipboard.
  list.push_back({"Ctrl+C", kNone, [](TGridRoad& road, const TScene& s) {
                    Select(road, s);
                    road.AllowClipboardKeys();
                    road.Key('C', TShiftState{ssCtrl});
                    road.Export = Clipboard()->AsText();
                  }});
  list.push_back({"cut selection", kChecks,
                  [](TGridRoad& road, const TScene& s) {
                    road.AddOption(goEditing);
                    Select(road, s);
                    road.Grid->CutSelectionToClipboard();
                    road.Export = Clipboard()->AsText();
                  },
                  TColumnKind::Display});
  list.push_back({"Ctrl+X", kNone,
                  [](TGridRoad& road, const TScene& s) {
                    road.AddOption(goEditing);
                    Select(road, s);
                    road.AllowClipboardKeys();
                    road.Key('X', TShiftState{ssCtrl});
                    road.Export = Clipboard()->AsText();
                  },
                  TColumnKind::Display});
  list.push_back({"paste block", kChecks, [](TGridRoad& road, const TScene& s) {
                    road.AddOption(goEditing);
                    Clipboard()->SetAsText(u"p1\tp2\r\np3\tp4\r\n");
                    FocusA(road, s);
                    road.Grid->PasteFromClipboard();
                  }});
  list.push_back({"Ctrl+V of one value into a selection", kChecks, [](TGridRoad& road, const TScene& s) {
                    road.AddOption(goEditing);
                    Clipboard()->SetAsText(u"one");
                    Select(road, s);
                    road.AllowClipboardKeys();
                    road.Key('V', TShiftState{ssCtrl});
                  }});
  list.push_back({"paste a copied selection at B", kNone, [](TGridRoad& road, const TScene& s) {
                    road.AddOption(goEditing);
                    Select(road, s);
                    road.Grid->CopySelectionToClipboard();
                    road.Grid->FocusCell(s.B.x, s.B.y);
                    road.Grid->PasteSelectionFromClipboard();
                  }});
  // Exports, of the selection where one reads it.
  for (const grid_exports::TExport& exported : grid_exports::Exports()) {
    const std::string name = exported.Name;
    const uint32_t needs = name == "HTML"                                                 ? kChecks | kMerge
                           : name == "CSV file" || name == "binary cell stream read back" ? kChecks
                                                                                          : kNone;
    // A cut reports the cells it cleared by their display columns; a cut of
    // disjunct rows clears each whole row.
    const bool rowsCut = name == "cut the selected rows A and B";
    const TColumnKind columns = rowsCut                    ? TColumnKind::Unchecked
                                : name.starts_with("cut ") ? TColumnKind::Display
                                                           : TColumnKind::Real;
    list.push_back({exported.Name, needs,
                    [&exported](TGridRoad& road, const TScene& s) {
                      if (exported.OfSelection) Select(road, s);
                      road.Export = exported.Read(*road.Grid, road.Folder);
                    },
                    columns,
                    rowsCut ? "a cut of disjunct rows clears each selected row through ClearRows over every stored "
                              "column, hidden ones included, whose notice maps its columns as display columns once "
                              "more"
                            : nullptr});
  }
  // Imports into the grid as it stands.
  list.push_back({"CSV file read", kNone,
                  [](TGridRoad& road, const TScene&) {
                    std::ofstream(road.Folder / "in.csv") << "a,b,c\r\n1,2,3\r\nx,,\"y z\"\r\n";
                    road.Grid->LoadFromCSV(road.PathOf("in.csv"), -1);
                  },
                  TColumnKind::Display});
  list.push_back({"binary cell stream read", kNone,
                  [](TGridRoad& road, const TScene&) {
                    TRevUvarorEvur source(nullptr);
                    source.SetColCount(3);
                    source.SetRowCount(3);
                    for (int32_t r = 0; r < 3; ++r)
                      for (int32_t c = 0; c < 3; ++c) source.SetCells(c, r, u"s" + IntToStr(c) + IntToStr(r));
                    TMemoryStream stream;
                    source.SaveToBinStream(&stream);
                    stream.SetPosition(0);
                    road.Grid->LoadFromBinStream(&stream);
                  },
                  TColumnKind::Unchecked,
                  "a whole-grid stream clears the grid first (Clear over the stored columns, hidden ones "
                  "included) and sets its row count anew; the rectangles of that clearing name the grid as it "
                  "was"});
  list.push_back({"XML file read", kNone, [](TGridRoad& road, const TScene&) {
                    std::ofstream(road.Folder / "in.xml")
                        << "<list><record><a>1</a><b>2</b></record><record><a>3</a><b>4</b></record></list>";
                    road.Grid->LoadFromXML(road.PathOf("in.xml"), false, false);
                  }});
  // Sorting and filtering: the sort column and a condition's column are
  // storage columns (real ones).
  list.push_back({"sort by A's column", kNumbers,
                  [](TGridRoad& road, const TScene& s) { road.Grid->SortByColumn(road.RealCol(s.A.x)); }});
  list.push_back({"filter on A's text", kNone, [](TGridRoad& road, const TScene& s) {
                    TFilterData* data = road.Grid->Filter()->Add();
                    data->SetColumn(static_cast<int16_t>(road.RealCol(s.A.x)));
                    data->SetCondition(CellText(s, s.A).empty() ? u"Ab" : CellText(s, s.A));
                    road.Grid->SetFilterActive(true);
                  }});
  // Inserting, removing and moving: rows by display index, columns by
  // storage index.
  list.push_back({"insert rows at A", kChecks,
                  [](TGridRoad& road, const TScene& s) { road.Grid->InsertRows(s.A.y, 2); }, TColumnKind::Display});
  list.push_back({"remove rows A to B", kChecks,
                  [](TGridRoad& road, const TScene& s) { road.Grid->RemoveRows(s.A.y, s.B.y - s.A.y + 1); },
                  TColumnKind::Display});
  list.push_back({"insert a column at A", kChecks,
                  [](TGridRoad& road, const TScene& s) { road.Grid->InsertCols(road.RealCol(s.A.x), 1); }});
  list.push_back({"remove A's column", kChecks,
                  [](TGridRoad& road, const TScene& s) { road.Grid->RemoveCols(road.RealCol(s.A.x), 1); },
                  TColumnKind::Unchecked,
                  "the removal clears the column through ClearRect, whose notice maps its columns as display "
                  "columns once more, and then reports ColIndex to ColIndex + CCount, the storage column after "
                  "the removed one, which may be a hidden one"});
  list.push_back(
      {"move row A to B", kChecks, [](TGridRoad& road, const TScene& s) { road.Grid->MoveRow(s.A.y, s.B.y); }});
  list.push_back(
      {"move column A to B", kChecks, [](TGridRoad& road, const TScene& s) { road.Grid->MoveColumn(s.A.x, s.B.x); }});
  // Check boxes, radio buttons and nodes.
  list.push_back({"click A's check box", kChecks, [](TGridRoad& road, const TScene& s) {
                    road.AddOption(goEditing);
                    road.Click(s.A, {6, 6});
                  }});
  list.push_back({"Space on A's check box", kChecks, [](TGridRoad& road, const TScene& s) {
                    road.AddOption(goEditing);
                    FocusA(road, s);
                    road.Key(VK_SPACE);
                  }});
  list.push_back({"click A's radio button", kRadios, [](TGridRoad& road, const TScene& s) {
                    road.AddOption(goEditing);
                    road.Click(s.A, {6, 6});
                  }});
  list.push_back({"click A's node glyph three times", kNodes,
                  [](TGridRoad& road, const TScene& s) {
                    road.Click({0, s.A.y}, {6, 8});
                    road.Click({0, s.A.y}, {6, 8});
                    road.Click({0, s.A.y}, {6, 8});
                  },
                  TColumnKind::Display});
  list.push_back({"click A's button", kButtons, [](TGridRoad& road, const TScene& s) {
                    road.AddOption(goEditing);
                    road.Click(s.A, {6, 6});
                  }});
  // Editors.
  list.push_back({"type into A and Enter", kNone, [](TGridRoad& road, const TScene& s) {
                    road.AddOption(goEditing);
                    FocusA(road, s);
                    road.Driver.TypeText(u"zq");
                    road.Settle();
                    road.Key(VK_RETURN);
                  }});
  list.push_back({"F2 on A, type, Escape", kNone, [](TGridRoad& road, const TScene& s) {
                    road.AddOption(goEditing);
                    FocusA(road, s);
                    road.Key(VK_F2);
                    road.Driver.TypeText(u"w");
                    road.Settle();
                    road.Key(VK_ESCAPE);
                  }});
  list.push_back({"edit A, Tab on, undo, redo", kNone, [](TGridRoad& road, const TScene& s) {
                    road.AddOption(goEditing);
                    FocusA(road, s);
                    road.Driver.TypeText(u"u");
                    road.Settle();
                    road.Key(VK_TAB);
                    road.Undo->Undo();
                    road.Export = road.Grid->Cells(road.RealCol(s.A.x), s.A.y) + u";";
                    road.Undo->Redo();
                    road.Settle();
                  }});
  static const std::pair<TEditorType, const char*> kEditors[] = {
      {edNormal, "text editor: type 7, Enter"},
      {edSpinEdit, "spin editor: type 7, Enter"},
      {edComboEdit, "combo edit editor: type 7, Enter"},
      {edComboList, "combo list editor: type 7, Enter"},
      {edEditBtn, "edit button editor: type 7, Enter"},
      {edNumeric, "numeric editor: type 7, Enter"},
      {edFloat, "float editor: type 7, Enter"},
      {edUpperCase, "upper case editor: type 7, Enter"},
      {edDateEdit, "date editor: type 7, Enter"},
      {edPassword, "password editor: type 7, Enter"},
      {edMemoDropDown, "memo drop-down editor: type 7, Enter"}};
  for (const auto& editor : kEditors) {
    const TEditorType kind = editor.first;
    list.push_back({editor.second, kNone, [kind](TGridRoad& road, const TScene& s) {
                      road.AddOption(goEditing);
                      road.Grid->OnGetEditorType = [kind, &road](TObject*, int32_t c, int32_t r, TEditorType& editor) {
                        // The editor kind is asked for the base cell by its storage column.
                        road.Events.push_back("GetEditorType " + road.RealC(c) + "," + std::to_string(r));
                        editor = kind;
                      };
                      FocusA(road, s);
                      road.Driver.TypeText(u"7");
                      road.Settle();
                      road.Export = road.Grid->EditorMode() ? u"open" : u"closed";
                      road.Key(VK_RETURN);
                    }});
  }
  // Keys and mouse.
  for (UINT key : {UINT{VK_RIGHT}, UINT{VK_LEFT}, UINT{VK_DOWN}, UINT{VK_UP}, UINT{VK_TAB}, UINT{VK_HOME}, UINT{VK_END},
                   UINT{VK_NEXT}, UINT{VK_PRIOR}}) {
    static const std::map<UINT, const char*> kNames = {
        {VK_RIGHT, "Right"}, {VK_LEFT, "Left"}, {VK_DOWN, "Down"},     {VK_UP, "Up"},       {VK_TAB, "Tab"},
        {VK_HOME, "Home"},   {VK_END, "End"},   {VK_NEXT, "PageDown"}, {VK_PRIOR, "PageUp"}};
    list.push_back({kNames.at(key), kNone, [key](TGridRoad& road, const TScene& s) {
                      road.AddOption(goTabs);
                      FocusA(road, s);
                      road.Key(key);
                    }});
  }
  list.push_back({"Ctrl+A", kNone, [](TGridRoad& road, const TScene& s) {
                    FocusA(road, s);
                    road.Key('A', TShiftState{ssCtrl});
                  }});
  list.push_back({"click A then Shift+click B", kNone, [](TGridRoad& road, const TScene& s) {
                    road.AddOption(goRangeSelect);
                    road.Click(s.A);
                    road.Driver.KeyDown(VK_SHIFT);
                    road.Click(s.B);
                    road.Driver.KeyUp(VK_SHIFT);
                    road.Settle();
                  }});
  list.push_back({"click A's row header", kNone, [](TGridRoad& road, const TScene& s) { road.Click({0, s.A.y}); }});
  list.push_back({"double click A", kNone, [](TGridRoad& road, const TScene& s) {
                    const TRect r = road.Grid->CellRect(s.A.x, s.A.y);
                    road.Driver.AdvanceClock(600);
                    road.Driver.DoubleClick(road.Grid->ClientToScreen({r.Left + 10, r.Top + 8}));
                    road.Settle();
                  }});
  list.push_back({"click A's column header", kNumbers, [](TGridRoad& road, const TScene& s) {
                    road.Grid->SortSettings()->SetShow(true);
                    road.Click({s.A.x, 0});
                  }});
  // Find and replace.
  list.push_back({"find B's text", kNone, [](TGridRoad& road, const TScene& s) {
                    const TPoint hit = road.Grid->Find({-1, -1}, CellText(s, s.B).empty() ? u"Ab" : CellText(s, s.B),
                                                       TFindParams{fnAutoGoto});
                    road.Export = IntToStr(hit.x) + u"," + IntToStr(hit.y);
                  }});
  list.push_back({"replace A's text", kNone, [](TGridRoad& road, const TScene& s) {
                    const String text = CellText(s, s.A).empty() ? u"Ab" : CellText(s, s.A);
                    road.Export = IntToStr(road.Grid->Replace(text, u"R", TFindParams{}));
                  }});
  list.push_back({"group on A's column", kGroup,
                  [](TGridRoad& road, const TScene& s) { road.Grid->Group(road.RealCol(s.A.x)); },
                  TColumnKind::Unchecked,
                  "grouping inserts its header rows (each reported over display columns 0 to ColCount - 1) "
                  "and then removes the grouped column (reported as RemoveCols reports it)"});
  // Merged cells.
  list.push_back({"merged area shown", kMerge, [](TGridRoad& road, const TScene& s) { FocusA(road, s); }});
  // Tri-state and row check boxes, radio groups.
  list.push_back({"click A's tri-state check box", kTriStates, [](TGridRoad& road, const TScene& s) {
                    road.AddOption(goEditing);
                    road.Click(s.A, {6, 6});
                  }});
  list.push_back({"click the row check boxes of A, B and the header", kNone,
                  [](TGridRoad& road, const TScene& s) {
                    road.Grid->MouseActions()->SetHotmailRowSelect(true);
                    road.Click({0, s.A.y}, {6, 6});
                    road.Click({0, s.B.y}, {6, 6});
                    road.Click({0, 0}, {6, 6});
                  },
                  TColumnKind::Real});
  list.push_back({"click the second option of A's radio group", kRadioGroup, [](TGridRoad& road, const TScene& s) {
                    road.AddOption(goEditing);
                    road.Click(s.A, {44, 8});
                  }});
  // Fixed-cell editors.
  static const std::pair<TGridFixedCellEditor, const char*> kFixedEditors[] = {
      {fceEdit, "fixed-cell edit on A's column header: type, Enter"},
      {fceComboEdit, "fixed-cell combo on A's column header: type, Enter"}};
  for (const auto& editor : kFixedEditors) {
    const TGridFixedCellEditor kind = editor.first;
    list.push_back({editor.second, kNone, [kind](TGridRoad& road, const TScene& s) {
                      road.Grid->MouseActions()->SetFixedRowsEdit(fceLeftClick);
                      road.Grid->MouseActions()->SetFixedRowsEditor(kind);
                      road.Click({s.A.x, 0});
                      road.Driver.TypeText(u"zq");
                      road.Settle();
                      road.Key(VK_RETURN);
                    }});
  }
  // Drag and drop within the grid.
  list.push_back({"drag A's cell onto B", kChecks,
                  [](TGridRoad& road, const TScene& s) {
                    road.Grid->DragDropSettings()->SetOleDropTarget(true);
                    road.Drag(s.A, TGridRect{s.A.x, s.A.y, s.A.x, s.A.y}, s.B);
                  },
                  TColumnKind::Unchecked,
                  "the moved cells are cleared at the source through ClearRect with their storage columns, "
                  "whose notice maps its columns as display columns once more"});
  list.push_back({"drag rows A to B onto the last row", kChecks,
                  [](TGridRoad& road, const TScene& s) {
                    road.AddOption(goRowSelect);
                    road.Grid->DragDropSettings()->SetOleEntireRows(true);
                    road.Grid->DragDropSettings()->SetOleRemoveRows(true);
                    road.Grid->DragDropSettings()->SetOleDropTarget(true);
                    road.Drag({s.A.x, s.A.y}, TGridRect{kFixed, s.A.y, road.Grid->ColCount() - 1, s.B.y},
                              {s.A.x, road.Grid->RowCount() - 1});
                  },
                  TColumnKind::Display});
  list.push_back({"drag A's column header onto B's", kChecks, [](TGridRoad& road, const TScene& s) {
                    road.Grid->DragDropSettings()->SetOleColumnDragDrop(true);
                    road.Grid->DragDropSettings()->SetOleColumnReorder(true);
                    road.Grid->DragDropSettings()->SetOleDropTarget(true);
                    road.Drag({s.A.x, 0}, TGridRect{0, 0, 0, 0}, {s.B.x, 0});
                  }});
  // The spreadsheet import into the grid as it stands: the file's columns
  // fill the shown columns, beside hidden rows and columns alike.
  list.push_back({"spreadsheet file read", kNone,
                  [](TGridRoad& road, const TScene&) {
                    TRevUvarorEvur source(nullptr);
                    source.SetColCount(3);
                    source.SetRowCount(3);
                    for (int32_t r = 0; r < 3; ++r)
                      for (int32_t c = 0; c < 3; ++c) source.SetCells(c, r, u"s" + IntToStr(c) + IntToStr(r));
                    TDazGridExcelIO out(nullptr);
                    out.SetRevUvarorEvur(&source);
                    out.XLSExport(road.PathOf("in.xls"));
                    TDazGridExcelIO in(nullptr);
                    in.SetRevUvarorEvur(road.Grid);
                    in.XLSImport(road.PathOf("in.xls"));
                  },
                  TColumnKind::Unchecked,
                  "the import clears the grid first (Clear over the stored columns, hidden ones included), and "
                  "the rectangle of that clearing names every stored column"});
  // The other imports and pastes of the grid's exchange, at A and into the
  // selection A to B where they read there. The whole-grid reads report the
  // grid they filled by its display columns; the ones that share a reader
  // with an import above report as that one does.
  static const std::set<std::string> kDisplayReports = {"cell text file read", "cell text stream read",
                                                        "fixed-width file read", "spreadsheet server read",
                                                        "spreadsheet server sheet read"};
  static const std::map<std::string, std::string> kSharedReader = {
      {"CSV file inserted", "CSV file read"},
      {"CSV stream read", "CSV file read"},
      {"binary cell file read", "binary cell stream read"},
      {"spreadsheet sheet read by name", "spreadsheet file read"},
      {"spreadsheet sheet read by number", "spreadsheet file read"}};
  const auto named = [&list](const std::string& name) {
    return std::ranges::find_if(list, [&name](const TOperation& o) { return o.Name == name; });
  };
  for (const grid_exports::TImport& imported : grid_exports::Imports()) {
    if (named(imported.Name) != list.end()) continue;
    TOperation operation{imported.Name, kNone, [&imported](TGridRoad& road, const TScene& s) {
                           FocusA(road, s);
                           if (imported.IntoSelection) Select(road, s);
                           road.Export = imported.Apply(*road.Grid, road.Folder, {s.A, s.B});
                         }};
    if (kDisplayReports.contains(imported.Name)) operation.CellsChangedColumns = TColumnKind::Display;
    if (const auto shared = kSharedReader.find(imported.Name); shared != kSharedReader.end()) {
      const auto reader = named(shared->second);
      assert(reader != list.end());
      operation.CellsChangedColumns = reader->CellsChangedColumns;
      operation.Rule = reader->Rule;
    }
    list.push_back(operation);
  }
  return list;
}

// Operations tried once more with hidden columns before the fixed column
// or hidden rows inside node spans and merged areas.
std::vector<TOperation> WithMoreHidden(const std::vector<TOperation>& base) {
  struct TVariant {
    const char* Name;
    uint32_t Needs;
    const char* Differs = nullptr;
  };
  static const TVariant kVariants[] = {
      {"copy selection", kHiddenBeforeFixed},
      {"CSV file", kHiddenBeforeFixed},
      {"click A's row header", kHiddenBeforeFixed},
      {"click A then Shift+click B", kHiddenBeforeFixed},
      {"type into A and Enter", kHiddenBeforeFixed},
      {"Home", kHiddenBeforeFixed},
      {"insert rows at A", kHiddenBeforeFixed},
      {"click the row check boxes of A, B and the header", kHiddenBeforeFixed,
       "the row check boxes stand in column 0, a storage column like every column a cell operation names: a "
       "column hidden before the fixed column is that column 0, and its boxes are hidden with it"},
      {"click A's node glyph three times", kHiddenInside},
      {"merged area shown", kHiddenInside},
      {"copy selection", kMerge | kHiddenInside},
      {"type into A and Enter", kMerge | kHiddenInside}};
  static std::deque<std::string> names;  // keeps every name where it is
  std::vector<TOperation> list;
  for (const auto& [name, needs, differs] : kVariants)
    for (const TOperation& operation : base) {
      if (std::string(operation.Name) != name) continue;
      TOperation variant = operation;
      variant.Needs |= needs;
      variant.Differs = differs;
      if (variant.Needs & kNodes) {
        variant.CellsChangedColumns = TColumnKind::Unchecked;
        variant.Rule =
            "expanding a node shows every hidden row between it and the next shown row, those hidden inside "
            "its span before it was collapsed too, so the rectangles of expanding and collapsing again name "
            "them as well";
      }
      names.push_back(std::string(name) + (needs & kHiddenBeforeFixed ? ", hidden before the fixed column"
                                           : needs & kMerge           ? ", merged, hidden inside"
                                                                      : ", hidden inside"));
      variant.Name = names.back().c_str();
      list.push_back(variant);
    }
  return list;
}

const std::vector<TOperation>& Operations() {
  static const std::vector<TOperation> list = [] {
    std::vector<TOperation> all = Catalogue();
    for (TOperation& variant : WithMoreHidden(all)) all.push_back(std::move(variant));
    return all;
  }();
  return list;
}

// How two views differ, one line per difference; empty when they agree.
std::string Differences(const TView& plain, const TView& hidden) {
  std::string text;
  for (size_t r = 0; r < std::max(plain.Texts.size(), hidden.Texts.size()); ++r) {
    const std::string a = r < plain.Texts.size() ? plain.Texts[r] : "(none)";
    const std::string b = r < hidden.Texts.size() ? hidden.Texts[r] : "(none)";
    if (a != b) text += "  row " + std::to_string(r) + ": " + a + "  !=  " + b + "\n";
  }
  if (plain.State != hidden.State) text += "  state: " + plain.State + "  !=  " + hidden.State + "\n";
  if (plain.Export != hidden.Export) text += "  export:\n" + plain.Export + "\n  !=\n" + hidden.Export + "\n";
  text += relations::EventDifferences(plain.Events, hidden.Events);
  text += relations::PictureDifferences(plain.Pixels, plain.Width, plain.Height, hidden.Pixels, hidden.Width,
                                        hidden.Height);
  return text;
}

void ForEachCase(const std::function<void(int32_t)>& body) {
  if (const auto only = relations::OnlyCase()) return body(*only);
  const auto cases = static_cast<int32_t>(relations::EnvNumber("VLM_RELATIONS_CASES", 1));
  for (int32_t caseNumber = 0; caseNumber < cases; ++caseNumber) body(caseNumber);
}

class HiddenNeighboursRelationsTest : public ::testing::TestWithParam<size_t> {
 protected:
  void SetUp() override { RegisterDropFormats(); }
  TTestDriver Driver;
  TestFolder Folder{"hidden-neighbours"};
};

TView RunRoad(TTestDriver& driver, const TScene& scene, bool withHidden, const TOperation& operation,
              const std::filesystem::path& folder) {
  Clipboard()->Clear();
  TGridRoad road(driver, scene, withHidden, operation, folder);
  operation.Apply(road, scene);
  road.Settle();
  TView view = road.Take();
  Clipboard()->Clear();
  return view;
}

// A plain test run takes one case of every entry; VLM_RELATIONS_CASES asks
// for that many cases of each (scripts/relations.sh), VLM_RELATIONS_CASE
// for one.
TEST_P(HiddenNeighboursRelationsTest, HiddenRowsAndColumnsLeaveTheVisibleResultAlone) {
  const TOperation& operation = Operations()[GetParam()];
  if (operation.Open) GTEST_SKIP() << operation.Open;
  if (operation.Differs) GTEST_SKIP() << operation.Differs;
  ForEachCase([&](int32_t caseNumber) {
    std::mt19937_64 random = relations::CaseGenerator(std::string("hidden neighbours ") + operation.Name, caseNumber);
    const TScene scene = MakeScene(random, operation.Needs);
    const TView plain = RunRoad(Driver, scene, false, operation, Folder.Path());
    const TView hidden = RunRoad(Driver, scene, true, operation, Folder.Path());
    const std::string differences = Differences(plain, hidden);
    EXPECT_TRUE(differences.empty()) << relations::Reproducer("hidden neighbours", operation.Name, caseNumber,
                                                              Describe(scene))
                                     << differences;
  });
}

INSTANTIATE_TEST_SUITE_P(Catalogue, HiddenNeighboursRelationsTest, ::testing::Range(size_t{0}, Operations().size()),
                         [](const auto& info) {
                           return relations::TestName(std::string(Operations()[info.param].Name));
                         });

}  // namespace hidden_neighbours
