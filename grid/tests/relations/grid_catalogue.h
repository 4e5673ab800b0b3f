#pragma once
// The grid's operations as the grid relations run them: a scene of real rows
// (some of them filtered out), the roads that build it, and a catalogue of
// operations taken from the grid's own tables: every row of the grid's key
// table and of its editor key navigation, the clicks, drags, wheel turns and
// middle-button panning of its mouse handling (node boxes, header clicks that
// sort, row check boxes, ratings, expand buttons and the selection grip
// included) and the export entry points.
// A road runs an operation on a grid of its own and gives back what it shows
// afterwards: the cell texts, the current cell and selection, the events
// fired with their arguments, what was exported and the pixels.
//
// An entry may carry notes of the filter-and-hiding relation: the scenes it
// leaves out and the events it does not compare on a filtered grid, each with
// the rule behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cassert>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "grid/companions/search_panel.h"
#include "grid/control/core/grid_control.h"
#include "grid/options/drag_drop_settings.h"
#include "grid/options/filter.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "grid/options/search_footer.h"
#include "grid/options/sort_settings.h"
#include "grid/tests/relations/grid_event_log.h"
#include "grid/tests/relations/grid_exports.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/relations/relations.h"
#include "platform/ui/components/clipboard_object.h"

namespace grid_catalogue {

inline constexpr int32_t kFixed = 1;
// The column the filter's condition reads.
inline constexpr int32_t kKeyCol = 1;
inline const String kKept = u"pike", kDropped = u"eel";

// A grid of real rows, some of them filtered out, and the shown cells an
// operation involves.
struct TScene {
  int32_t Cols = 0, Rows = 0;
  std::vector<std::vector<String>> Texts;  // [real row][col]
  std::vector<bool> Dropped;               // per real row
  std::vector<bool> Checked;               // per real row: the check box in column 2
  // The condition either refuses an empty row ("pike") or passes it ("!eel").
  bool EmptyRowPasses = false;
  int32_t Height = 0;  // of the grid: short ones scroll
  TPoint A, B;         // shown cells; A above and left of B
  int32_t Shown() const {
    int32_t shown = 0;
    for (bool dropped : Dropped) shown += !dropped;
    return shown;
  }
};

inline std::string Utf8(const String& text) { return StringToUtf8(text); }

inline std::string Describe(const TScene& scene) {
  std::ostringstream out;
  out << "grid " << scene.Cols << " x " << scene.Rows << ", height " << scene.Height << ", condition "
      << (scene.EmptyRowPasses ? "!eel" : "pike") << ", shown cells A (" << scene.A.x << ", " << scene.A.y << ") B ("
      << scene.B.x << ", " << scene.B.y << ")\n";
  for (int32_t r = 0; r < scene.Rows; ++r) {
    out << "  " << (scene.Dropped[r] ? "- " : "  ");
    for (int32_t c = 0; c < scene.Cols; ++c) out << (c ? " | " : "") << Utf8(scene.Texts[r][c]);
    out << (scene.Checked[r] ? "  [x]" : "") << "\n";
  }
  return out.str();
}

inline TScene MakeScene(std::mt19937_64& random) {
  static const char16_t* const kWords[] = {u"Ab", u"Weir", u"x y", u"trout", u"", u"12", u"Ab"};
  TScene scene;
  scene.Cols = 3 + static_cast<int32_t>(random() % 3);
  scene.Rows = 5 + static_cast<int32_t>(random() % 7);
  scene.EmptyRowPasses = random() % 2;
  scene.Height = random() % 2 ? 300 : 110 + static_cast<int32_t>(random() % 4) * 20;
  scene.Texts.assign(scene.Rows, std::vector<String>(scene.Cols));
  scene.Dropped.assign(scene.Rows, false);
  scene.Checked.assign(scene.Rows, false);
  for (int32_t r = 0; r < scene.Rows; ++r) {
    const bool data = r >= kFixed;
    scene.Dropped[r] = data && random() % 5 < 2;
    scene.Checked[r] = random() % 2;
    for (int32_t c = 0; c < scene.Cols; ++c) {
      if (!data || c < kFixed)
        scene.Texts[r][c] = !data ? u"H" + IntToStr(c) : u"R" + IntToStr(r);
      else if (c == kKeyCol)
        scene.Texts[r][c] = scene.Dropped[r] ? kDropped : kKept;
      else
        scene.Texts[r][c] = kWords[random() % std::size(kWords)];
    }
  }
  // At least two shown data rows.
  for (int32_t r = kFixed; r < scene.Rows && scene.Shown() < kFixed + 2; ++r) {
    scene.Dropped[r] = false;
    scene.Texts[r][kKeyCol] = kKept;
  }
  const int32_t shown = scene.Shown();
  auto pick = [&](int32_t count) { return kFixed + static_cast<int32_t>(random() % (count - kFixed)); };
  scene.A = {pick(scene.Cols), pick(shown)};
  scene.B = {pick(scene.Cols), pick(shown)};
  // Often the first or the last shown row: where the keys wrap, append and
  // scroll.
  if (random() % 3 == 0) scene.A.y = random() % 2 ? kFixed : shown - 1;
  if (scene.B.x < scene.A.x) std::swap(scene.A.x, scene.B.x);
  if (scene.B.y < scene.A.y) std::swap(scene.A.y, scene.B.y);
  return scene;
}

// The three ways to the same shown grid.
enum class TRoadKind { Filtered, Hidden, Without };
inline const char* NameOf(TRoadKind kind) {
  return kind == TRoadKind::Filtered ? "filtered" : kind == TRoadKind::Hidden ? "hidden" : "without the rows";
}

// What one road shows after the operation. Stored holds every stored text,
// hidden rows included: only the filtered and the hidden road have them.
struct TView {
  std::vector<std::string> Shown, Stored;
  std::string State, StoredState;
  std::string Export;
  std::vector<std::string> Events;
  // Events whose Sender was not the grid.
  std::vector<std::string> WrongSenders;
  std::vector<COLORREF> Pixels;
  int32_t Width = 0, Height = 0;
  // Where the client area lies in the picture, and whether the vertical
  // scroll bar is shown.
  TRect Client;
  bool VerticalBar = false;
  // The client rectangles of the cells shown.
  std::vector<TRect> Cells;
  // The client rectangle of the current cell.
  TRect Current;
  // The client rectangles of the search bars shown.
  std::vector<TRect> SearchBars;
  // The points clicked, in the client area, in order.
  std::vector<TPoint> Clicks;
};

class TRoad;

// What the cells of column 2 hold on the data rows: check boxes (their
// states the scene's), or, for the entries that click them, radio buttons
// (in the same states) or buttons; nothing for the entries that drag cells
// by OLE, which a cell with a check box does not start; or check boxes and,
// for the entries that click its box, a node in A's row over it and the row
// after; or, for the entries that click them, ratings (five stars, the last
// cut by the cell) or expand buttons.
enum class TCellObjects { CheckBoxes, RadioButtons, Buttons, None, CheckBoxesAndNode, Ratings, ExpandButtons };
inline constexpr int32_t kObjectCol = 2;
// How often middle-button panning steps, in milliseconds.
inline constexpr int32_t kPanInterval = 10;

// Where an entry of the catalogue comes from.
enum class TSource { KeyTable, EditorKeys, Mouse, Exports };
inline const char* NameOf(TSource source) {
  switch (source) {
    case TSource::KeyTable: return "the grid's key table";
    case TSource::EditorKeys: return "the grid's editor key navigation";
    case TSource::Mouse: return "the grid's mouse buttons";
    case TSource::Exports: return "the grid's export entry points";
  }
  return "";
}

// One entry of the catalogue: its name, where it comes from, what it is and
// how to apply it. Every operation of the catalogue works on the shown rows,
// so each is also run on the grid without the filtered-out rows.
struct TOperation {
  std::string Name;
  TSource Source;
  std::string Description;
  std::function<void(TRoad&, const TScene&)> Apply;
  // Where a rule of the grid makes the roads differ for some scenes: the
  // scenes it leaves out, and the rule.
  std::function<bool(const TScene&)> LeftOut = nullptr;
  const char* Rule = nullptr;
  // Events a rule of the grid makes differ on the filtered grid: they are
  // left out of the comparison of the filtered and the hidden road, and
  // FilteredRule is the rule.
  std::vector<std::string> FilteredEventsLeftOut = {};
  const char* FilteredRule = nullptr;
  TCellObjects Objects = TCellObjects::CheckBoxes;
};

// A grid on a form of its own built by one road from a scene, with every
// event of interest written into a log.
//
// A road given the clicks of another is the mirror image of that one: its
// grid reads right to left, its Left and Right keys are swapped (and so are
// they in the key events it logs), and it presses, moves the pointer and
// turns the wheel at the mirror images of the other road's points within the
// client area.
class TRoad {
 public:
  TRoad(TTestDriver& driver, const TScene& scene, TRoadKind kind, const std::filesystem::path& folder,
        const std::vector<TPoint>* mirrorOf = nullptr, TCellObjects objects = TCellObjects::CheckBoxes)
      : Driver(driver), Folder(folder), Kind(kind), FMirrorOf(mirrorOf) {
    for (int32_t r = 0; r < scene.Rows; ++r) {
      const bool kept = kind != TRoadKind::Without || !scene.Dropped[r];
      FDisplayOfReal.push_back(scene.Dropped[r] ? -1 : FShown);
      if (kept) FRows.push_back(r);
      if (!scene.Dropped[r]) ++FShown;
    }
    Form = MakeForm<TForm>(nullptr);
    Form->SetBounds(100, 100, 460, 340);
    Grid = new TRevUvarorEvur(Form);
    Grid->SetBounds(0, 0, 440, scene.Height);
    Grid->SetParent(Form);
    if (FMirrorOf) Grid->SetBiDiMode(bdRightToLeft);
    Build(scene, objects);
    // Every column is shown here: the storage columns some events name are
    // the shown ones. A mirrored road logs its keys as the road it mirrors.
    Log.Listen(
        *Grid, [this](int32_t real) { return ShownOfReal(real); },
        [this](WORD key) { return static_cast<WORD>(Mirrored(key)); });
    ListenToMouse();
    Form->Show();
    Grid->SetFocus();
    Settle();
  }
  ~TRoad() { delete Form; }
  TRoad(const TRoad&) = delete;
  TRoad& operator=(const TRoad&) = delete;

  void Settle() { relations::Settle(Driver, 1000); }
  void Option(TGridOption option) {
    TGridOptions options = Grid->Options();
    options.Include(option);
    Grid->SetOptions(options);
  }
  void Key(UINT key, TShiftState shift = {}) {
    Driver.PressKey(Mirrored(key), shift);
    Settle();
  }
  void Type(const String& text) {
    Driver.TypeText(text);
    Settle();
  }
  // A press and release at offset inside a shown cell's top-left corner,
  // apart from any click before.
  void Click(TPoint cell, MouseButton button = MouseButton::Left, TPoint offset = {12, 8}) {
    const TPoint point = At(cell, offset);
    Driver.AdvanceClock(600);
    Driver.Click(Grid->ClientToScreen(point), button);
    Settle();
  }
  void DoubleClick(TPoint cell, TPoint offset = {12, 8}) {
    const TPoint point = At(cell, offset);
    Driver.AdvanceClock(600);
    Driver.DoubleClick(Grid->ClientToScreen(point));
    Settle();
  }
  // A drag apart from any click before: a press at offset inside one shown
  // cell's top-left corner, the pointer moved by way of the middle to offset
  // inside another's, and the release there.
  void Drag(TPoint fromCell, TPoint fromOffset, TPoint toCell, TPoint toOffset) {
    const TPoint from = At(fromCell, fromOffset), to = At(toCell, toOffset);
    const TPoint middle = Next({(from.x + to.x) / 2, (from.y + to.y) / 2});
    Driver.AdvanceClock(600);
    Driver.MouseMove(Grid->ClientToScreen(from));
    Driver.MouseDown(Grid->ClientToScreen(from));
    Driver.RunUntilIdle();
    for (const TPoint point : {middle, to}) {
      Driver.MouseMove(Grid->ClientToScreen(point));
      Driver.RunUntilIdle();
    }
    Driver.MouseUp(Grid->ClientToScreen(to));
    Settle();
  }
  // A drag by OLE apart from any click before: a press at offset inside one
  // shown cell's top-left corner, the pointer moved by way of the middle to
  // offset inside another's, all queued for the drag's own loop, which the
  // release there ends with the drop.
  void DragByOle(TPoint fromCell, TPoint fromOffset, TPoint toCell, TPoint toOffset) {
    const TPoint from = Grid->ClientToScreen(At(fromCell, fromOffset)), to = Grid->ClientToScreen(At(toCell, toOffset));
    const TPoint middle = Grid->ClientToScreen(Next({(FClicks[FClicks.size() - 2].x + FClicks.back().x) / 2,
                                                     (FClicks[FClicks.size() - 2].y + FClicks.back().y) / 2}));
    Driver.WhenIdle([this, to] { Driver.MouseUp(to); });
    Driver.AdvanceClock(600);
    Driver.MouseMove(from);
    Driver.MouseDown(from);
    Driver.MouseMove(middle);
    Driver.MouseMove(to);
    Settle();
  }
  // Notches over a shown cell; positive ones turn away from the user.
  void Wheel(int32_t notches, TPoint cell) {
    const TPoint point = At(cell, {12, 8});
    Driver.Wheel(notches, Grid->ClientToScreen(point));
    Settle();
  }
  // Middle-button panning apart from any click before: a middle click over
  // a shown cell starts it there, the pointer rests by offset from there
  // while the pan timer steps that many times, and a second middle click
  // ends it.
  void Pan(TPoint cell, TPoint offset, int32_t steps) {
    const TPoint origin = At(cell, {12, 8});
    const TPoint rest = Next({origin.x + offset.x, origin.y + offset.y});
    Driver.AdvanceClock(600);
    Driver.MouseMove(Grid->ClientToScreen(origin));
    Driver.Click(Grid->ClientToScreen(origin), MouseButton::Middle);
    Driver.RunUntilIdle();
    Driver.MouseMove(Grid->ClientToScreen(rest));
    Driver.RunUntilIdle();
    Driver.AdvanceClock(kPanInterval * steps + kPanInterval / 2);
    Driver.Click(Grid->ClientToScreen(rest), MouseButton::Middle);
    Settle();
  }
  // Left and Right swapped on a mirror image, other keys as they are.
  UINT Mirrored(UINT key) const {
    if (!FMirrorOf || (key != VK_LEFT && key != VK_RIGHT)) return key;
    return key == VK_LEFT ? VK_RIGHT : VK_LEFT;
  }
  void Focus(TPoint cell) {
    Grid->FocusCell(cell.x, cell.y);
    Settle();
  }

  TView Take() {
    TView view;
    for (int32_t r = 0; r < Grid->RowCount(); ++r) view.Shown.push_back(RowText(r, false));
    for (int32_t r = 0; r < Grid->TotalRowCount() && Kind != TRoadKind::Without; ++r)
      view.Stored.push_back(RowText(r, true));
    const TGridRect s = Grid->Selection();
    view.State = "rows " + std::to_string(Grid->RowCount()) + " cell (" + std::to_string(Grid->Col()) + ", " +
                 std::to_string(Grid->Row()) + ") selection (" + std::to_string(s.Left) + ", " + std::to_string(s.Top) +
                 ")-(" + std::to_string(s.Right) + ", " + std::to_string(s.Bottom) + ") top " +
                 std::to_string(Grid->TopRow()) + " left " + std::to_string(Grid->LeftCol()) +
                 (Grid->EditorMode() ? " editing" : "") + " row selection";
    // Picked rows are kept by real row where the grid's settings say so.
    const bool byRealRow = Grid->MouseActions()->RowSelectByRealRow();
    for (int32_t r = 0; r < Grid->RowCount(); ++r)
      if (Grid->RowSelect(byRealRow ? Grid->DisplToRealRow(r) : r)) view.State += " " + std::to_string(r);
    view.State += " column selection";
    for (int32_t c = 0; c < Grid->ColCount(); ++c)
      if (Grid->ColSelect(c)) view.State += " " + std::to_string(c);
    if (Kind != TRoadKind::Without)
      view.StoredState = "stored rows " + std::to_string(Grid->TotalRowCount()) + " current real row " +
                         std::to_string(Grid->RealRow());
    view.Export = Utf8(Export);
    view.Events = Log.Events;
    view.WrongSenders = Log.WrongSenders;
    view.Pixels = TTestDriver::Pixels(Grid->Handle(), view.Width, view.Height);
    TRect window;
    GetWindowRect(Grid->Handle(), &window);
    const TPoint origin = Grid->ClientToScreen({0, 0});
    view.Client = {origin.x - window.Left, origin.y - window.Top, origin.x - window.Left + Grid->ClientWidth(),
                   origin.y - window.Top + Grid->ClientHeight()};
    view.VerticalBar = (GetWindowLong(Grid->Handle(), GWL_STYLE) & WS_VSCROLL) != 0;
    // The shown cells. The grid gives a row past one that the client area
    // shows only in part a rectangle at the top: a scrolling row's cell
    // counts where it lies below the fixed rows.
    const int32_t fixedBottom = Grid->FixedRows() > 0 ? Grid->CellRect(0, Grid->FixedRows() - 1).Bottom : 0;
    for (int32_t r = 0; r < Grid->RowCount(); ++r)
      for (int32_t c = 0; c < Grid->ColCount(); ++c)
        if (const TRect cell = Grid->CellRect(c, r);
            !IsRectEmpty(cell) && (r < Grid->FixedRows() || cell.Top >= fixedBottom))
          view.Cells.push_back(cell);
    view.Current = Grid->CellRect(Grid->Col(), Grid->Row());
    for (int32_t i = 0; i < Grid->ControlCount(); ++i)
      if (auto* bar = dynamic_cast<TSearchPanel*>(Grid->Controls(i)); bar && bar->Visible())
        view.SearchBars.push_back(bar->BoundsRect());
    view.Clicks = FClicks;
    return view;
  }

  // A real row as an event gives it, named by the shown row it stands for.
  std::string ShownOfReal(int32_t real) const {
    if (Kind == TRoadKind::Without) return std::to_string(real);
    if (real < 0) return "?" + std::to_string(real);
    const int32_t total = static_cast<int32_t>(FDisplayOfReal.size());
    // Past the stored ones: rows the operation added at the end.
    if (real >= total) return std::to_string(real - total + FShown);
    const int32_t shown = FDisplayOfReal[real];
    return shown < 0 ? "h" + std::to_string(real) : std::to_string(shown);
  }

  TTestDriver& Driver;
  std::filesystem::path Folder;
  TRoadKind Kind;
  TForm* Form = nullptr;
  TRevUvarorEvur* Grid = nullptr;
  String Export;
  grid_events::TEventLog Log;

 private:
  std::string RowText(int32_t r, bool stored) {
    std::string line;
    for (int32_t c = 0; c < Grid->ColCount(); ++c)
      line += (c ? " | " : "") + Utf8(stored ? Grid->AllCells(c, r) : Grid->Cells(c, r));
    return line;
  }

  // The events of the mouse's sizing and moving and of the cell objects,
  // with their arguments as given.
  void ListenToMouse() {
    const auto n = [](int32_t index) { return std::to_string(index); };
    Grid->OnColumnSizing = [this, n](TObject* sender, int32_t c, int32_t size) {
      Log.Sent(sender, "ColumnSizing");
      Log.Log("ColumnSizing " + n(c) + " " + n(size));
    };
    Grid->OnEndColumnSize = [this, n](TObject* sender, int32_t c) {
      Log.Sent(sender, "EndColumnSize");
      Log.Log("EndColumnSize " + n(c));
    };
    Grid->OnRowSizing = [this, n](TObject* sender, int32_t r, int32_t size) {
      Log.Sent(sender, "RowSizing");
      Log.Log("RowSizing " + n(r) + " " + n(size));
    };
    Grid->OnEndRowSize = [this, n](TObject* sender, int32_t r) {
      Log.Sent(sender, "EndRowSize");
      Log.Log("EndRowSize " + n(r));
    };
    Grid->OnColumnMoved = [this, n](TObject* sender, int32_t from, int32_t to) {
      Log.Sent(sender, "ColumnMoved");
      Log.Log("ColumnMoved " + n(from) + " " + n(to));
    };
    Grid->OnRowMoved = [this, n](TObject* sender, int32_t from, int32_t to) {
      Log.Sent(sender, "RowMoved");
      Log.Log("RowMoved " + n(from) + " " + n(to));
    };
    Grid->OnFixedCellClick = [this, n](TObject* sender, int32_t c, int32_t r) {
      Log.Sent(sender, "FixedCellClick");
      Log.Log("FixedCellClick " + n(c) + "," + n(r));
    };
    Grid->OnRadioButtonClick = [this, n](TObject* sender, int32_t c, int32_t r, int32_t index) {
      Log.Sent(sender, "RadioButtonClick");
      Log.Log("RadioButtonClick " + n(c) + "," + n(r) + " " + n(index));
    };
    Grid->OnButtonClick = [this, n](TObject* sender, int32_t c, int32_t r) {
      Log.Sent(sender, "ButtonClick");
      Log.Log("ButtonClick " + n(c) + "," + n(r));
    };
    Grid->OnExpandClick = [this, n](TObject* sender, int32_t c, int32_t r, bool expanded) {
      Log.Sent(sender, "ExpandClick");
      Log.Log("ExpandClick " + n(c) + "," + n(r) + " " + n(expanded));
    };
    Grid->OnRatingChange = [this, n](TObject* sender, int32_t c, int32_t r, double& rate, bool&) {
      Log.Sent(sender, "RatingChange");
      Log.Log("RatingChange " + n(c) + "," + n(r) + " " + std::to_string(rate));
    };
    const auto range = [n](const TGridRect& r) {
      return n(r.Left) + "," + n(r.Top) + "-" + n(r.Right) + "," + n(r.Bottom);
    };
    Grid->OnSelectionResize = [this, range](TObject* sender, TGridRect drop, TGridRect& selection) {
      Log.Sent(sender, "SelectionResize");
      Log.Log("SelectionResize " + range(drop) + " to " + range(selection));
    };
    Grid->OnSelectionResized = [this, range](TObject* sender, TGridRect orig, TGridRect selection) {
      Log.Sent(sender, "SelectionResized");
      Log.Log("SelectionResized " + range(orig) + " to " + range(selection));
    };
    Grid->OnCanSort = [this, n](TObject* sender, int32_t c, bool&) {
      Log.Sent(sender, "CanSort");
      Log.Log("CanSort " + n(c));
    };
    Grid->OnClickSort = [this, n](TObject* sender, int32_t c) {
      Log.Sent(sender, "ClickSort");
      Log.Log("ClickSort " + n(c));
    };
    // The enhanced move asks on every move of the pointer.
    for (const auto& [event, name] :
         std::vector<std::pair<TMoveAllowEvent*, const char*>>{{&Grid->OnColumnMove, "ColumnMove"},
                                                               {&Grid->OnColumnMoving, "ColumnMoving"},
                                                               {&Grid->OnRowMove, "RowMove"},
                                                               {&Grid->OnRowMoving, "RowMoving"}})
      *event = [this, n, name = name](TObject* sender, int32_t index, bool&) {
        Log.Sent(sender, name);
        Log.Log(std::string(name) + " " + n(index));
      };
  }

  void Build(const TScene& scene, TCellObjects objects) {
    const int32_t rows = static_cast<int32_t>(FRows.size());
    Grid->SetColCount(scene.Cols);
    Grid->SetRowCount(rows);
    Grid->SetFixedCols(kFixed);
    Grid->SetFixedRows(kFixed);
    for (int32_t c = 0; c < scene.Cols; ++c) Grid->SetColWidths(c, 90);
    for (int32_t r = 0; r < rows; ++r) {
      for (int32_t c = 0; c < scene.Cols; ++c) Grid->SetCells(c, r, scene.Texts[FRows[r]][c]);
      if (r < kFixed) continue;
      const bool checked = scene.Checked[FRows[r]];
      switch (objects) {
        case TCellObjects::CheckBoxes:
        case TCellObjects::CheckBoxesAndNode: Grid->AddCheckBox(kObjectCol, r, checked, false); break;
        case TCellObjects::RadioButtons: Grid->AddRadioButton(kObjectCol, r, checked); break;
        case TCellObjects::Buttons: Grid->AddButton(kObjectCol, r, 30, 16, u"Go", haLeft, vaTop); break;
        case TCellObjects::Ratings: Grid->AddRating(kObjectCol, r, 5, clYellow, clSilver); break;
        case TCellObjects::ExpandButtons: Grid->AddExpand(kObjectCol, r, 40); break;
        case TCellObjects::None: break;
      }
    }
    if (objects == TCellObjects::CheckBoxesAndNode) Grid->AddNode(BuiltRowOfShown(scene.A.y), 2);
    if (Kind == TRoadKind::Filtered) {
      TFilterData* data = Grid->Filter()->Add();
      data->SetColumn(static_cast<int16_t>(kKeyCol));
      data->SetCondition(scene.EmptyRowPasses ? u"!" + kDropped : kKept);
      Grid->SetFilterActive(true);
    } else if (Kind == TRoadKind::Hidden) {
      for (int32_t r = rows - 1; r >= 0; --r)
        if (scene.Dropped[r]) Grid->HideRow(r);
    }
    Grid->FocusCell(kFixed, kFixed);
  }

  // The row built for a shown row.
  int32_t BuiltRowOfShown(int32_t shown) const {
    if (Kind == TRoadKind::Without) return shown;
    return static_cast<int32_t>(std::ranges::find(FDisplayOfReal, shown) - FDisplayOfReal.begin());
  }

  // The client point at offset inside a cell's top-left corner as the grid
  // lays it out left to right, kept as a click; on a mirror image the mirror
  // image of the other road's next click.
  TPoint At(TPoint cell, TPoint offset) {
    const TRect r = FMirrorOf ? TRect{} : Grid->CellRect(cell.x, cell.y);
    return Next({r.Left + offset.x, r.Top + offset.y});
  }
  // The client point given kept as a click; on a mirror image the mirror
  // image of the other road's next click instead.
  TPoint Next(TPoint point) {
    if (FMirrorOf) {
      assert(FClicks.size() < FMirrorOf->size());
      const TPoint other = (*FMirrorOf)[FClicks.size()];
      FClicks.push_back({Grid->ClientWidth() - 1 - other.x, other.y});
    } else {
      FClicks.push_back(point);
    }
    return FClicks.back();
  }

  const std::vector<TPoint>* FMirrorOf;
  std::vector<TPoint> FClicks;
  std::vector<int32_t> FRows;           // the scene's real row of each row built
  std::vector<int32_t> FDisplayOfReal;  // -1 for a filtered-out one
  int32_t FShown = 0;
};

inline std::vector<TOperation> Catalogue();

inline const std::vector<TOperation>& Operations() {
  static const std::vector<TOperation> list = Catalogue();
  return list;
}

inline TOperation KeyOperation(std::string name, TSource source, std::string description,
                               std::function<void(TRoad&, const TScene&)> setup, UINT key, TShiftState shift = {}) {
  return {std::move(name), source, std::move(description), [setup, key, shift](TRoad& road, const TScene& s) {
            if (setup) setup(road, s);
            road.Focus(s.A);
            road.Key(key, shift);
          }};
}

// A shown row, or the last row fully on the screen when it lies below.
inline int32_t OnScreen(TRoad& road, int32_t row) {
  return std::min(row, road.Grid->TopRow() + std::max(road.Grid->VisibleRowCount(), 1) - 1);
}

// A normal column, or the last one whose header's right border line lies in
// the client area when it lies beyond; the same column on a grid read right
// to left, where that line is the mirrored header's left edge.
inline int32_t ColBorderOnScreen(TRoad& road, int32_t col) {
  const int32_t width = road.Grid->ClientWidth();
  const auto right = [&road, width](int32_t c) {
    const TRect header = road.Grid->CellRect(c, 0);
    return road.Grid->UseRightToLeftAlignment() ? width - header.Left : header.Right;
  };
  while (col > kFixed && right(col) >= width) --col;
  return col;
}

// A shown row, or the last one whose bottom border line lies in the client
// area when it lies below.
inline int32_t RowBorderOnScreen(TRoad& road, int32_t row) {
  row = OnScreen(road, row);
  while (row > kFixed && road.Grid->CellRect(0, row).Bottom >= road.Grid->ClientHeight()) --row;
  return row;
}

// A normal column or row (fixed ones before it, count in all) other than
// index: other when it differs, else a neighbour.
inline int32_t OtherThan(int32_t index, int32_t other, int32_t count) {
  if (other != index) return other;
  return index + 1 < count ? index + 1 : index - 1;
}

inline void Select(TRoad& road, const TScene& s) {
  road.Grid->SetSelection(TGridRect{s.A.x, s.A.y, s.B.x, s.B.y});
  road.Settle();
}

// Whether the row after A's real row is a shown one: the block of the node
// in A's row (TCellObjects::CheckBoxesAndNode).
inline bool NodeBlockShown(const TScene& s) {
  int32_t shown = -1, real = 0;
  for (; real < s.Rows && shown < s.A.y; ++real) shown += !s.Dropped[real];
  return real < s.Rows && !s.Dropped[real];
}
inline constexpr const char* kNodeSpanCountsStoredRows =
    "a node's span counts stored rows: spanning a row the filter drops, a node of the filtered and the hidden grid "
    "takes in other shown rows than the same node of the grid without the dropped rows";

// The rules behind the events of the Insert and Delete keys on a filtered
// grid.
inline constexpr const char* kFilterOffMeanwhile =
    "the Insert and Delete keys switch the filter off for the change and on again after it: the rows the filter "
    "shows again are reported as changed, and the change's own rectangle names the rows as they are shown "
    "while the filter is off, that is by their real rows";
inline constexpr const char* kDeleteFilterOffMeanwhile =
    "the Delete key switches the filter off for the change and on again after it: the current row, deleted as "
    "the last shown row, is no longer the last row while the filter is off and stays where it is; switching the "
    "filter on again then lowers the row count under it, and the class library's row count keeps the current "
    "cell inside the grid without asking (no OnSelectCell); the change rectangles differ as for the Insert key";

inline std::vector<TOperation> Catalogue() {
  std::vector<TOperation> list;
  const TSource keys = TSource::KeyTable, editorKeys = TSource::EditorKeys;
  // The class library's navigation the grid's key handling passes keys on to.
  for (const auto& [key, name] : std::vector<std::pair<UINT, const char*>>{{VK_UP, "Up"},
                                                                           {VK_DOWN, "Down"},
                                                                           {VK_LEFT, "Left"},
                                                                           {VK_RIGHT, "Right"},
                                                                           {VK_PRIOR, "Page Up"},
                                                                           {VK_NEXT, "Page Down"}}) {
    list.push_back(KeyOperation(name, keys, "navigation passed on to the class library", nullptr, key));
    list.push_back(KeyOperation(
        std::string("Shift+") + name, keys, "range selection passed on to the class library",
        [](TRoad& road, const TScene&) { road.Option(goRangeSelect); }, key, TShiftState{ssShift}));
  }
  for (const auto& [key, name] :
       std::vector<std::pair<UINT, const char*>>{{VK_HOME, "Ctrl+Home"}, {VK_END, "Ctrl+End"}})
    list.push_back(
        KeyOperation(name, keys, "first or last cell, the class library's", nullptr, key, TShiftState{ssCtrl}));
  // Scroll only.
  for (const auto& [key, name] : std::vector<std::pair<UINT, const char*>>{{VK_PRIOR, "Page Up, scroll only"},
                                                                           {VK_NEXT, "Page Down, scroll only"},
                                                                           {VK_HOME, "Home, scroll only"},
                                                                           {VK_END, "End, scroll only"},
                                                                           {VK_UP, "Up, scroll only"},
                                                                           {VK_DOWN, "Down, scroll only"}})
    list.push_back(KeyOperation(
        name, keys, "scrolls the view, the current cell stays",
        [](TRoad& road, const TScene&) { road.Grid->Navigation()->SetMoveScrollOnly(true); }, key));
  // Enter and F2 while editing is off.
  list.push_back(
      KeyOperation("Enter, editing off", keys, "swallowed on a cell that is not editable", nullptr, VK_RETURN));
  list.push_back(KeyOperation(
      "F2, range select and edit", keys, "switches editing on and opens the editor",
      [](TRoad& road, const TScene&) { road.Grid->MouseActions()->SetRangeSelectAndEdit(true); }, VK_F2));
  list.push_back(KeyOperation(
      "Enter, edit on double click only", keys, "switches editing on for an editable cell",
      [](TRoad& road, const TScene&) { road.Grid->MouseActions()->SetEditOnDblClickOnly(true); }, VK_RETURN));
  list.push_back(KeyOperation(
      "F2 where editing is refused", keys, "swallowed while editing is on and the cell may not be edited",
      [](TRoad& road, const TScene&) {
        road.Option(goEditing);
        // Refused by content, so that a row handed on in the wrong kind
        // shows.
        road.Grid->OnCanEditCell = [&road](TObject*, int32_t r, int32_t c, bool& can) {
          can = road.Grid->Cells(road.Grid->RealColIndex(c), r) != u"Ab";
        };
      },
      VK_F2));
  // Space and Enter on cell objects: the check boxes stand in column 2.
  list.push_back({"Space on a check box", keys, "toggles the check box, events", [](TRoad& road, const TScene& s) {
                    road.Option(goEditing);
                    road.Focus({2, s.A.y});
                    road.Key(VK_SPACE);
                  }});
  // Home and End by each of the three settings, Shift where it selects.
  for (const auto& [setting, name] :
       std::vector<std::pair<THomeEndAction, const char*>>{{heFirstLastColumn, "first or last column"},
                                                           {heFirstLastRow, "first or last data row"},
                                                           {heFirstLastCell, "first or last cell"}}) {
    const THomeEndAction action = setting;
    auto setup = [action](TRoad& road, const TScene&) {
      road.Option(goRangeSelect);
      road.Grid->Navigation()->SetHomeEndKey(action);
    };
    for (const auto& [key, keyName] : std::vector<std::pair<UINT, const char*>>{{VK_HOME, "Home"}, {VK_END, "End"}}) {
      list.push_back(KeyOperation(std::string(keyName) + ", " + name, keys, name, setup, key));
      if (action != heFirstLastCell)
        list.push_back(KeyOperation(std::string("Shift+") + keyName + ", " + name, keys,
                                    std::string(name) + ", selecting", setup, key, TShiftState{ssShift}));
    }
  }
  // Left and Right in row select mode scroll the view by one column.
  for (const bool leftRight : {false, true})
    for (const auto& [key, name] : std::vector<std::pair<UINT, const char*>>{{VK_RIGHT, "Right"}, {VK_LEFT, "Left"}}) {
      list.push_back(KeyOperation(
          std::string(leftRight ? "Ctrl+" : "") + name + ", row select" + (leftRight ? ", left-right row select" : ""),
          keys, "scrolls the view one column in row select mode",
          [leftRight](TRoad& road, const TScene&) {
            road.Option(goRowSelect);
            road.Grid->Navigation()->SetLeftRightRowSelect(leftRight);
            for (int32_t c = 0; c < road.Grid->ColCount(); ++c) road.Grid->SetColWidths(c, 160);
            road.Grid->SetLeftCol(kFixed + 1 < road.Grid->ColCount() ? kFixed + 1 : kFixed);
          },
          key, leftRight ? TShiftState{ssCtrl} : TShiftState{}));
    }
  // Tab and Shift+Tab.
  for (const bool editing : {false, true})
    for (const bool backward : {false, true})
      list.push_back(KeyOperation(
          std::string(backward ? "Shift+Tab" : "Tab") + (editing ? ", editing" : ""), editorKeys,
          "moves over the cells that take the tab stop",
          [editing](TRoad& road, const TScene&) {
            road.Option(goTabs);
            if (editing) road.Option(goEditing);
          },
          VK_TAB, backward ? TShiftState{ssShift} : TShiftState{}));
  list.push_back({"Tab from the last cell, advance insert", editorKeys,
                  "appends a row after the last cell of the last data row", [](TRoad& road, const TScene&) {
                    road.Option(goTabs);
                    road.Grid->Navigation()->SetAdvanceInsert(true);
                    road.Focus({road.Grid->ColCount() - 1, road.Grid->RowCount() - 1});
                    road.Key(VK_TAB);
                  }});
  // Arrows over cells declared fixed.
  for (const auto& [key, name] : std::vector<std::pair<UINT, const char*>>{{VK_DOWN, "Down"}, {VK_UP, "Up"}})
    list.push_back(KeyOperation(
        std::string(name) + " over cells declared fixed", keys,
        "jumps over cells the fixed-cell question declares fixed",
        [](TRoad& road, const TScene&) {
          road.Grid->Navigation()->SetSkipFixedCells(true);
          road.Grid->OnIsFixedCell = [&road](TObject*, int32_t r, int32_t c, bool& fixed) {
            fixed = r < road.Grid->RowCount() && road.Grid->Cells(road.Grid->RealColIndex(c), r) == u"Weir";
          };
          // The cells declared fixed are painted so from now on.
          road.Grid->Invalidate();
        },
        key));
  // Down on the last data row.
  list.push_back(
      {"Down on the last row, append on arrow down", keys, "appends a row", [](TRoad& road, const TScene& s) {
         road.Grid->Navigation()->SetAppendOnArrowDown(true);
         road.Focus({s.A.x, road.Grid->RowCount() - 1});
         road.Key(VK_DOWN);
       }});
  // The last row kept clear of the search bar.
  for (const auto& [key, name] :
       std::vector<std::pair<UINT, const char*>>{{VK_DOWN, "Down"}, {VK_RIGHT, "Right"}, {VK_LEFT, "Left"}})
    list.push_back({std::string(name) + " on the last row, search bar shown", keys,
                    "keeps the last row clear of the search bar", [key = key](TRoad& road, const TScene& s) {
                      road.Grid->SearchFooter()->SetVisible(true);
                      road.Settle();
                      road.Focus({key == VK_RIGHT  ? road.Grid->ColCount() - 1
                                  : key == VK_LEFT ? kFixed
                                                   : s.A.x,
                                  road.Grid->RowCount() - 1});
                      road.Key(key);
                    }});
  // Clipboard keys over the selection A to B.
  for (const auto& [key, shift, name] :
       std::vector<std::tuple<UINT, TShiftState, const char*>>{{'C', TShiftState{ssCtrl}, "Ctrl+C"},
                                                               {VK_INSERT, TShiftState{ssCtrl}, "Ctrl+Insert"},
                                                               {'X', TShiftState{ssCtrl}, "Ctrl+X"},
                                                               {VK_DELETE, TShiftState{ssShift}, "Shift+Delete"},
                                                               {'V', TShiftState{ssCtrl}, "Ctrl+V"},
                                                               {VK_INSERT, TShiftState{ssShift}, "Shift+Insert"}}) {
    const UINT k = key;
    const TShiftState sh = shift;
    const bool paste = k == 'V' || (k == VK_INSERT && sh.Contains(ssShift));
    list.push_back({name, keys, paste ? "pastes into the selection" : "copies or cuts the selection",
                    [k, sh, paste](TRoad& road, const TScene& s) {
                      road.Option(goEditing);
                      road.Grid->Navigation()->SetAllowClipboardShortCuts(true);
                      if (paste) Clipboard()->SetAsText(u"p1\tp2\r\np3\tp4\r\n");
                      road.Focus(s.A);
                      Select(road, s);
                      road.Key(k, sh);
                      road.Export = Clipboard()->AsText();
                    }});
  }
  // Insert and Delete.
  for (const TInsertPosition position : {pInsertBefore, pInsertAfter})
    list.push_back({position == pInsertBefore ? "Insert, before" : "Insert, after",
                    keys,
                    "inserts a row at the current row, the filter off meanwhile",
                    [position](TRoad& road, const TScene& s) {
                      road.Grid->Navigation()->SetAllowInsertRow(true);
                      road.Grid->Navigation()->SetInsertPosition(position);
                      road.Focus(s.A);
                      road.Key(VK_INSERT);
                    },
                    [](const TScene& s) { return !s.EmptyRowPasses; },
                    "the filter is restored after the insertion and so applied anew: a condition an empty row "
                    "fails hides the new row on the filtered grid, while a hidden row stays as it was hidden",
                    {"CellsChanged"},
                    kFilterOffMeanwhile});
  TOperation deleteKey = KeyOperation(
      "Delete", keys, "deletes the current row, the filter off meanwhile",
      [](TRoad& road, const TScene&) { road.Grid->Navigation()->SetAllowDeleteRow(true); }, VK_DELETE);
  deleteKey.FilteredEventsLeftOut = {"CellsChanged", "SelectCell"};
  deleteKey.FilteredRule = kDeleteFilterOffMeanwhile;
  list.push_back(deleteKey);
  // Select all.
  for (const TGridOption option : {goRangeSelect, goRowSelect})
    list.push_back(KeyOperation(
        option == goRangeSelect ? "Ctrl+A, range select" : "Ctrl+A, row select", keys, "selects all data cells",
        [option](TRoad& road, const TScene&) { road.Option(option); }, 'A', TShiftState{ssCtrl}));
  // The disjunct row selection.
  for (const auto& [key, shift, name] : std::vector<std::tuple<UINT, TShiftState, const char*>>{
           {VK_DOWN, TShiftState{}, "Down, disjunct row select"},
           {VK_DOWN, TShiftState{ssShift}, "Shift+Down, disjunct row select"},
           {VK_DOWN, TShiftState{ssCtrl}, "Ctrl+Down, disjunct row select"},
           {VK_SPACE, TShiftState{}, "Space, disjunct row select"}})
    list.push_back(KeyOperation(
        name, keys, "updates the disjunct row selection",
        [](TRoad& road, const TScene&) {
          road.Option(goRangeSelect);
          road.Grid->MouseActions()->SetDisjunctRowSelect(true);
        },
        key, shift));
  // Wrapping at the edges.
  for (const TCursorAdvance advance : {caLoop, caSnake})
    for (const auto& [key, name] : std::vector<std::pair<UINT, const char*>>{{VK_LEFT, "Left at the first column"},
                                                                             {VK_RIGHT, "Right at the last column"},
                                                                             {VK_UP, "Up at the first row"},
                                                                             {VK_DOWN, "Down at the last row"}}) {
      const UINT k = key;
      list.push_back({std::string(name) + (advance == caLoop ? ", loop" : ", snake"), keys, "wraps at the edges",
                      [k, advance](TRoad& road, const TScene& s) {
                        road.Grid->Navigation()->SetCursorAdvance(advance);
                        const int32_t last = road.Grid->RowCount() - 1;
                        road.Focus({k == VK_LEFT    ? kFixed
                                    : k == VK_RIGHT ? road.Grid->ColCount() - 1
                                                    : s.A.x,
                                    k == VK_UP     ? kFixed
                                    : k == VK_DOWN ? last
                                                   : s.A.y});
                        road.Key(k);
                      }});
    }
  // Disabled rows: the row next to A's in the key's direction is disabled.
  for (const auto& [key, name] : std::vector<std::pair<UINT, const char*>>{{VK_DOWN, "Down"}, {VK_UP, "Up"}})
    list.push_back({std::string(name) + " over a disabled row", keys, "skips disabled rows",
                    [key = key](TRoad& road, const TScene& s) {
                      road.Grid->Navigation()->SetSkipDisabledRows(true);
                      const int32_t disabled = key == VK_DOWN ? s.A.y + 1 : s.A.y - 1;
                      // The enabled flags are kept by real row.
                      if (disabled >= kFixed && disabled < road.Grid->RowCount())
                        road.Grid->SetRowEnabled(road.Grid->RealRowIndex(disabled), false);
                      road.Focus(s.A);
                      road.Key(key);
                    }});
  // Typing.
  list.push_back(
      {"type with range select and edit", keys, "starts editing with the character", [](TRoad& road, const TScene& s) {
         road.Grid->MouseActions()->SetRangeSelectAndEdit(true);
         road.Focus(s.A);
         road.Type(u"zq");
         road.Key(VK_RETURN);
       }});
  list.push_back({"F2, type, Escape", keys, "restores the cell", [](TRoad& road, const TScene& s) {
                    road.Option(goEditing);
                    road.Focus(s.A);
                    road.Key(VK_F2);
                    road.Type(u"w");
                    road.Key(VK_ESCAPE);
                  }});
  list.push_back({"type, incremental search", keys, "makes the first row starting with the typed text current",
                  [](TRoad& road, const TScene& s) {
                    road.Grid->Navigation()->SetAutoGotoWhenSorted(true);
                    road.Grid->Navigation()->SetAutoGotoIncremental(true);
                    road.Focus(s.A);
                    road.Type(u"w");
                  }});
  // Enter after an edit, by the advance settings.
  struct TAdvance {
    const char* Name;
    TAdvanceDirection Direction;
    bool Loop, Insert, AtLastCell;
  };
  for (const TAdvance& advance :
       {TAdvance{"Enter after an edit, left to right", adLeftRight, false, false, false},
        TAdvance{"Enter after an edit, top to bottom", adTopBottom, false, false, false},
        TAdvance{"Enter after an edit in the last cell, loop", adLeftRight, true, false, true},
        TAdvance{"Enter after an edit in the last cell, advance insert", adLeftRight, false, true, true},
        TAdvance{"Enter after an edit in the last cell, top to bottom, loop", adTopBottom, true, false, true}})
    list.push_back(
        {advance.Name, editorKeys, "advances the current cell after the edit", [advance](TRoad& road, const TScene& s) {
           road.Option(goEditing);
           road.Grid->Navigation()->SetAdvanceOnEnter(true);
           road.Grid->Navigation()->SetAdvanceDirection(advance.Direction);
           road.Grid->Navigation()->SetAdvanceOnEnterLoop(advance.Loop);
           road.Grid->Navigation()->SetAdvanceInsert(advance.Insert);
           road.Focus(advance.AtLastCell ? TPoint{road.Grid->ColCount() - 1, road.Grid->RowCount() - 1} : s.A);
           road.Type(u"7");
           road.Key(VK_RETURN);
         }});
  // Mouse buttons.
  const TSource mouse = TSource::Mouse;
  list.push_back({"click B", mouse, "makes the cell current", [](TRoad& road, const TScene& s) { road.Click(s.B); }});
  list.push_back({"click A, Shift+click B", mouse, "selects the range", [](TRoad& road, const TScene& s) {
                    road.Option(goRangeSelect);
                    road.Click(s.A);
                    road.Driver.KeyDown(VK_SHIFT);
                    road.Click(s.B);
                    road.Driver.KeyUp(VK_SHIFT);
                    road.Settle();
                  }});
  list.push_back({"double click A", mouse, "opens the editor where editing is on", [](TRoad& road, const TScene& s) {
                    road.Option(goEditing);
                    road.DoubleClick(s.A);
                  }});
  list.push_back({"right click B", mouse, "the right click on a cell",
                  [](TRoad& road, const TScene& s) { road.Click(s.B, MouseButton::Right); }});
  list.push_back({"click A's row header", mouse, "selects the row", [](TRoad& road, const TScene& s) {
                    road.Click({0, s.A.y});
                  }});
  list.push_back({"click the top left cell", mouse, "selects all", [](TRoad& road, const TScene&) {
                    road.Option(goRangeSelect);
                    road.Click({0, 0});
                  }});
  list.push_back({"click A's check box", mouse, "toggles the check box", [](TRoad& road, const TScene& s) {
                    road.Option(goEditing);
                    road.Click({2, s.A.y}, MouseButton::Left, {6, 6});
                  }});
  list.push_back(
      {"click A's radio button", mouse, "selects the radio button and reports it", [](TRoad& road, const TScene& s) {
         road.Option(goEditing);
         road.Click({kObjectCol, s.A.y}, MouseButton::Left, {6, 6});
       }});
  list.back().Objects = TCellObjects::RadioButtons;
  list.push_back({"click A's button", mouse, "pushes the button and reports its click at the release",
                  [](TRoad& road, const TScene& s) {
                    road.Option(goEditing);
                    road.Click({kObjectCol, OnScreen(road, s.A.y)}, MouseButton::Left, {6, 6});
                  }});
  list.back().Objects = TCellObjects::Buttons;
  // The node box in column 0 of A's row: a click contracts the node, a second
  // one expands it again.
  for (const int32_t clicks : {1, 2}) {
    list.push_back({clicks == 1 ? "click A's node box" : "click A's node box twice", mouse,
                    clicks == 1 ? "contracts the node, hiding the row under it" : "contracts the node and expands it",
                    [clicks](TRoad& road, const TScene& s) {
                      road.Focus(s.A);
                      for (int32_t i = 0; i < clicks; ++i) road.Click({0, s.A.y}, MouseButton::Left, {9, 10});
                    },
                    [](const TScene& s) { return !NodeBlockShown(s); }, kNodeSpanCountsStoredRows});
    list.back().Objects = TCellObjects::CheckBoxesAndNode;
  }
  // Clicks on fixed cells, without and with the switches that make them
  // select.
  list.push_back(
      {"click B's column header", mouse, "a fixed cell click; nothing is selected", [](TRoad& road, const TScene& s) {
         road.Click({s.B.x, 0});
       }});
  list.push_back(
      {"click B's column header, column select", mouse, "selects the column", [](TRoad& road, const TScene& s) {
         road.Option(goRangeSelect);
         road.Grid->MouseActions()->SetColSelect(true);
         road.Click({s.B.x, 0});
       }});
  list.push_back({"click A's row header, row select", mouse, "selects the row", [](TRoad& road, const TScene& s) {
                    road.Option(goRowSelect);
                    road.Grid->MouseActions()->SetRowSelect(true);
                    road.Click({0, OnScreen(road, s.A.y)});
                  }});
  list.push_back(
      {"click the top left cell, all select", mouse, "selects all normal cells", [](TRoad& road, const TScene&) {
         road.Option(goRangeSelect);
         road.Grid->MouseActions()->SetAllSelect(true);
         road.Click({0, 0});
       }});
  // A range dragged with the button held.
  list.push_back({"drag from A to B, range select", mouse, "selects the range from the press to the release",
                  [](TRoad& road, const TScene& s) {
                    road.Option(goRangeSelect);
                    road.Drag({s.A.x, OnScreen(road, s.A.y)}, {12, 8}, {s.B.x, OnScreen(road, s.B.y)}, {12, 8});
                  }});
  // The grip at the selection frame's bottom-right corner: dragged from the
  // corner of A's cell to B, it spreads the selection over A to B and pastes
  // the cells it copied at the press into it. A's cell is the last one whose
  // corner lies in the client area when it lies beyond.
  list.push_back({"drag the selection grip from A's cell to B, selection resizer", mouse,
                  "resizes the selection to the release and pastes the cells copied at the press into it",
                  [](TRoad& road, const TScene& s) {
                    road.Option(goRangeSelect);
                    road.Option(goEditing);
                    road.Grid->SetSelectionRectangle(true);
                    road.Grid->SetSelectionResizer(true);
                    road.Grid->Navigation()->SetAllowSmartClipboard(true);
                    const TPoint a{ColBorderOnScreen(road, s.A.x), RowBorderOnScreen(road, s.A.y)};
                    road.Focus(a);
                    const TRect cell = road.Grid->CellRect(a.x, a.y);
                    road.Drag(a, {cell.Width() - 3, cell.Height() - 3}, {s.B.x, OnScreen(road, s.B.y)}, {12, 8});
                  }});
  list.back().Objects = TCellObjects::None;
  // Ctrl+click where the disjunct selections allow it.
  for (const auto& [name, description, setup] :
       std::vector<std::tuple<const char*, const char*, std::function<void(TMouseActions&)>>>{
           {"click A, Ctrl+click B, disjunct row select", "adds B's row to the picked rows",
            [](TMouseActions& actions) { actions.SetDisjunctRowSelect(true); }},
           {"click A, Ctrl+click B, disjunct column select", "adds B's column to the picked columns",
            [](TMouseActions& actions) { actions.SetDisjunctColSelect(true); }},
           {"click A, Ctrl+click B, disjunct cell select", "adds B to the picked cells",
            [](TMouseActions& actions) { actions.SetDisjunctCellSelect(true); }}})
    list.push_back({name, mouse, description, [setup = setup](TRoad& road, const TScene& s) {
                      road.Option(goRangeSelect);
                      setup(*road.Grid->MouseActions());
                      road.Click({s.A.x, OnScreen(road, s.A.y)});
                      road.Driver.KeyDown(VK_CONTROL);
                      road.Click({s.B.x, OnScreen(road, s.B.y)});
                      road.Driver.KeyUp(VK_CONTROL);
                      road.Settle();
                    }});
  list.push_back({"Ctrl+click A twice, disjunct row select", mouse,
                  "a Ctrl+click on a picked row takes it out of the picked rows at the release",
                  [](TRoad& road, const TScene& s) {
                    road.Option(goRangeSelect);
                    road.Grid->MouseActions()->SetDisjunctRowSelect(true);
                    const TPoint a{ColBorderOnScreen(road, s.A.x), RowBorderOnScreen(road, s.A.y)};
                    road.Driver.KeyDown(VK_CONTROL);
                    road.Click(a);
                    road.Click(a);
                    road.Driver.KeyUp(VK_CONTROL);
                    road.Settle();
                  }});
  // Sizing by the header lines: the class library's over the headers, the
  // grid's own over the fixed column's and the fixed row's border.
  list.push_back({"drag A's column border, column sizing", mouse, "sizes the column by its header's border line",
                  [](TRoad& road, const TScene& s) {
                    road.Option(goColSizing);
                    const int32_t col = ColBorderOnScreen(road, s.A.x);
                    const int32_t right = road.Grid->CellRect(col, 0).Width();
                    road.Drag({col, 0}, {right, 8}, {col, 0}, {right + 25, 8});
                  }});
  list.push_back({"drag A's row border, row sizing", mouse, "sizes the row by its header's border line",
                  [](TRoad& road, const TScene& s) {
                    road.Option(goRowSizing);
                    const int32_t row = RowBorderOnScreen(road, s.A.y);
                    const int32_t bottom = road.Grid->CellRect(0, row).Height();
                    road.Drag({0, row}, {12, bottom}, {0, row}, {12, bottom + 12});
                  }});
  list.push_back({"drag the fixed column's border, fixed column sizing", mouse,
                  "sizes the fixed column by its right border in any row", [](TRoad& road, const TScene& s) {
                    road.Grid->MouseActions()->SetSizeFixedCol(true);
                    const TPoint cell{0, OnScreen(road, s.A.y)};
                    const int32_t right = road.Grid->CellRect(0, cell.y).Width();
                    road.Drag(cell, {right - 1, 8}, cell, {right + 20, 8});
                  }});
  list.push_back({"drag the fixed row's border, fixed row sizing", mouse,
                  "sizes the fixed row by its bottom border in any column", [](TRoad& road, const TScene& s) {
                    road.Grid->MouseActions()->SetSizeFixedRow(true);
                    const int32_t bottom = road.Grid->CellRect(s.A.x, 0).Height();
                    road.Drag({s.A.x, 0}, {12, bottom - 1}, {s.A.x, 0}, {12, bottom + 10});
                  }});
  // A double click on a header's border line sizes the column to its
  // content: the border right of a header sizes its column, the one left of
  // it the column before, when that is a normal one.
  for (const bool left : {false, true})
    list.push_back({left ? "double click the border left of B's header" : "double click the border right of B's header",
                    mouse, "sizes the column by the border to its content; the release does not sort",
                    [left](TRoad& road, const TScene& s) {
                      road.Option(goColSizing);
                      const int32_t col = left ? s.B.x : ColBorderOnScreen(road, s.B.x);
                      road.DoubleClick({col, 0}, {left ? 0 : road.Grid->CellRect(col, 0).Width() - 1, 8});
                    }});
  // Columns and rows moved by their headers, by the class library and by the
  // grid's enhanced move.
  for (const bool enhanced : {false, true}) {
    list.push_back({std::string("drag B's column header onto another, column moving") + (enhanced ? ", enhanced" : ""),
                    mouse, "moves the column to where its header is released",
                    [enhanced](TRoad& road, const TScene& s) {
                      road.Option(goColMoving);
                      road.Grid->SetEnhRowColMove(enhanced);
                      road.Drag({s.B.x, 0}, {12, 8}, {OtherThan(s.B.x, s.A.x, road.Grid->ColCount()), 0}, {12, 8});
                    }});
    list.push_back({std::string("drag A's row header onto another, row moving") + (enhanced ? ", enhanced" : ""), mouse,
                    "moves the row to where its header is released", [enhanced](TRoad& road, const TScene& s) {
                      road.Option(goRowMoving);
                      road.Grid->SetEnhRowColMove(enhanced);
                      const int32_t from = OnScreen(road, s.A.y);
                      const int32_t last = OnScreen(road, road.Grid->RowCount() - 1);
                      road.Drag({0, from}, {12, 8}, {0, OtherThan(from, OnScreen(road, s.B.y), last + 1)}, {12, 8});
                    }});
  }
  // OLE drag and drop within the grid: a cell's text moved onto another cell,
  // a header dragged onto another header, which moves its column there.
  list.push_back({"drag A by OLE onto B", mouse, "moves the cell's text onto the cell where it is dropped",
                  [](TRoad& road, const TScene& s) {
                    road.Grid->DragDropSettings()->SetOleDropSource(true);
                    road.Grid->DragDropSettings()->SetOleDropTarget(true);
                    // Dropped text is written as a paste, which editing
                    // would allow too; but a press on a selected cell while
                    // editing is on opens the editor instead of the drag.
                    road.Grid->Navigation()->SetAllowClipboardAlways(true);
                    const TPoint a{ColBorderOnScreen(road, s.A.x), RowBorderOnScreen(road, s.A.y)};
                    road.Focus(a);
                    road.DragByOle(a, {20, 8}, {s.B.x, OnScreen(road, s.B.y)}, {20, 8});
                  }});
  list.back().Objects = TCellObjects::None;
  list.push_back({"drag B's header by OLE onto another header, column reorder", mouse,
                  "moves the column to the header where it is dropped", [](TRoad& road, const TScene& s) {
                    TDragDropSettings& settings = *road.Grid->DragDropSettings();
                    settings.SetOleDropSource(true);
                    settings.SetOleColumnDragDrop(true);
                    settings.SetOleColumnReorder(true);
                    settings.SetShowCells(false);
                    settings.SetOleDropTarget(true);
                    road.DragByOle({s.B.x, 0}, {20, 8}, {OtherThan(s.B.x, s.A.x, road.Grid->ColCount()), 0}, {20, 8});
                  }});
  list.back().Objects = TCellObjects::None;
  // The wheel: it moves the current row, or with the scroll action it
  // scrolls.
  for (const bool scroll : {false, true})
    for (const int32_t notches : {-1, 1})
      list.push_back({std::string(notches < 0 ? "wheel toward the user" : "wheel away") +
                          (scroll ? ", scrolling only" : ", moving the current row"),
                      mouse, scroll ? "scrolls the rows" : "moves the current row",
                      [scroll, notches](TRoad& road, const TScene& s) {
                        if (scroll) road.Grid->MouseActions()->SetWheelAction(waScroll);
                        // Scrolled to the end first where the wheel turns
                        // away to scroll.
                        road.Focus(scroll && notches > 0 ? TPoint{s.A.x, road.Grid->RowCount() - 1} : s.A);
                        road.Wheel(notches, {s.B.x, OnScreen(road, s.B.y)});
                      }});
  // The wheel by WheelIncrement rows rather than the system's lines.
  for (const bool scroll : {false, true})
    for (const int32_t notches : {-1, 1})
      list.push_back({std::string(notches < 0 ? "wheel toward the user" : "wheel away") +
                          (scroll ? ", scrolling only" : ", moving the current row") + ", wheel increment 2",
                      mouse, "moves or scrolls by the wheel increment",
                      [scroll, notches](TRoad& road, const TScene& s) {
                        road.Grid->MouseActions()->SetWheelAction(scroll ? waScroll : waMoveSelection);
                        road.Grid->MouseActions()->SetWheelIncrement(2);
                        road.Focus(scroll && notches > 0 ? TPoint{s.A.x, road.Grid->RowCount() - 1} : s.A);
                        road.Wheel(notches, {s.B.x, OnScreen(road, s.B.y)});
                      }});
  // The wheel with Ctrl held zooms the grid and sizes its cells to fit.
  for (const int32_t notches : {-1, 1})
    list.push_back({notches < 0 ? "Ctrl+wheel toward the user, zoom" : "Ctrl+wheel away, zoom", mouse,
                    "zooms by the wheel's lines and sizes the cells to fit", [notches](TRoad& road, const TScene& s) {
                      road.Focus(s.A);
                      road.Driver.KeyDown(VK_CONTROL);
                      road.Wheel(notches, {s.B.x, OnScreen(road, s.B.y)});
                      road.Driver.KeyUp(VK_CONTROL);
                    }});
  list.push_back({"click A, Ctrl+click B, wheel toward the user, disjunct row select", mouse,
                  "the wheel moving the current row clears the picked rows", [](TRoad& road, const TScene& s) {
                    road.Option(goRangeSelect);
                    road.Grid->MouseActions()->SetDisjunctRowSelect(true);
                    road.Click({s.A.x, OnScreen(road, s.A.y)});
                    road.Driver.KeyDown(VK_CONTROL);
                    road.Click({s.B.x, OnScreen(road, s.B.y)});
                    road.Driver.KeyUp(VK_CONTROL);
                    road.Wheel(-1, {s.B.x, OnScreen(road, s.B.y)});
                  }});
  // Middle-button panning: the pointer resting below the origin steps down,
  // right of it (where panning goes both ways) steps right.
  for (const bool scroll : {false, true})
    for (const bool across : {false, true})
      list.push_back({std::string(across ? "pan right" : "pan down") + " with the middle button" +
                          (scroll ? ", scrolling only" : ", moving the current cell"),
                      mouse, scroll ? "scrolls one step per pan step" : "moves the current cell one step per pan step",
                      [scroll, across](TRoad& road, const TScene& s) {
                        road.Grid->MouseActions()->SetWheelAction(scroll ? waScroll : waMoveSelection);
                        if (across) {
                          road.Grid->SetIntelliPan(ipBoth);
                          for (int32_t c = kFixed; c < road.Grid->ColCount(); ++c) road.Grid->SetColWidths(c, 160);
                        }
                        road.Focus(s.A);
                        road.Pan({s.A.x, OnScreen(road, s.A.y)}, across ? TPoint{30, 0} : TPoint{0, 30}, 2);
                      }});
  // Header clicks that sort: by the column, again to flip the direction, a
  // third time (with UndoSort) back to the order before; and with the index
  // key down into a list of sort columns.
  for (const int32_t clicks : {1, 2, 3})
    list.push_back({clicks == 1   ? "click B's column header, sort on click"
                    : clicks == 2 ? "click B's column header twice, sort on click"
                                  : "click B's column header three times, sort on click, undo sort",
                    mouse,
                    clicks == 1   ? "sorts the rows by the column"
                    : clicks == 2 ? "sorts by the column, then flips the direction"
                                  : "sorts by the column both ways, then restores the order before",
                    [clicks](TRoad& road, const TScene& s) {
                      road.Grid->SortSettings()->SetShow(true);
                      road.Grid->SortSettings()->SetUndoSort(clicks == 3);
                      road.Focus(s.A);
                      for (int32_t i = 0; i < clicks; ++i) road.Click({s.B.x, 0});
                    }});
  list.push_back({"click A's column header, Shift+click B's, indexed sort", mouse,
                  "sorts by a list of columns the index key builds", [](TRoad& road, const TScene& s) {
                    road.Grid->SortSettings()->SetShow(true);
                    road.Grid->SortSettings()->SetIndexShow(true);
                    road.Focus(s.A);
                    road.Click({s.A.x, 0});
                    road.Driver.KeyDown(VK_SHIFT);
                    road.Click({s.B.x, 0});
                    road.Driver.KeyUp(VK_SHIFT);
                    road.Settle();
                  }});
  // The right button selecting.
  list.push_back({"right click B, select on right click", mouse, "makes the cell current before the right click",
                  [](TRoad& road, const TScene& s) {
                    road.Grid->MouseActions()->SetSelectOnRightClick(true);
                    road.Click({s.B.x, OnScreen(road, s.B.y)}, MouseButton::Right);
                  }});
  list.push_back({"click A, Ctrl+click B, right click A, select on right click, disjunct row select", mouse,
                  "a right click without a popup menu picks the clicked row alone", [](TRoad& road, const TScene& s) {
                    road.Option(goRangeSelect);
                    road.Grid->MouseActions()->SetDisjunctRowSelect(true);
                    road.Grid->MouseActions()->SetSelectOnRightClick(true);
                    road.Click({s.A.x, OnScreen(road, s.A.y)});
                    road.Driver.KeyDown(VK_CONTROL);
                    road.Click({s.B.x, OnScreen(road, s.B.y)});
                    road.Driver.KeyUp(VK_CONTROL);
                    road.Click({s.A.x, OnScreen(road, s.A.y)}, MouseButton::Right);
                  }});
  // The row check boxes of column 0.
  list.push_back({"click A's and B's row check boxes, row check box select", mouse, "each row check box picks its row",
                  [](TRoad& road, const TScene& s) {
                    road.Grid->MouseActions()->SetHotmailRowSelect(true);
                    road.Click({0, OnScreen(road, s.A.y)}, MouseButton::Left, {6, 6});
                    road.Click({0, OnScreen(road, s.B.y)}, MouseButton::Left, {6, 6});
                  }});
  list.push_back({"click the header's row check box, row check box select", mouse,
                  "the header's check box picks every row", [](TRoad& road, const TScene&) {
                    road.Grid->MouseActions()->SetHotmailRowSelect(true);
                    road.Click({0, 0}, MouseButton::Left, {6, 6});
                  }});
  // Presses that edit: direct editing, editing on double click only, range
  // select and edit; each edit typed into and ended with Enter.
  struct TEditPress {
    const char* Name;
    const char* Description;
    std::function<void(TMouseActions&)> Setup;
    bool Editing;
    std::function<void(TRoad&, TPoint)> Press;
  };
  const auto click = [](TRoad& road, TPoint cell) { road.Click(cell); };
  // Allowed: a press that opens the editor of the current cell, and a double
  // click, put the caret under the pointer; read right to left the text
  // still reads left to right, so the mirror image of that point falls
  // between other characters: the typing goes to the text's end.
  const auto clickTwice = [](TRoad& road, TPoint cell) {
    road.Click(cell);
    road.Click(cell);
    road.Key(VK_END);
  };
  const auto doubleClick = [](TRoad& road, TPoint cell) {
    road.DoubleClick(cell);
    road.Key(VK_END);
  };
  for (const TEditPress& press : std::vector<TEditPress>{
           {"click B, type, Enter, direct edit", "a press opens the editor",
            [](TMouseActions& actions) { actions.SetDirectEdit(true); }, true, click},
           {"click B, type, Enter, edit on double click only", "a press does not open the editor",
            [](TMouseActions& actions) { actions.SetEditOnDblClickOnly(true); }, false, click},
           {"double click B, type, Enter, edit on double click only", "a double click opens the editor",
            [](TMouseActions& actions) { actions.SetEditOnDblClickOnly(true); }, false, doubleClick},
           {"click B twice, type, Enter, range select and edit", "a press on the current cell opens the editor",
            [](TMouseActions& actions) { actions.SetRangeSelectAndEdit(true); }, false, clickTwice},
           {"double click B, type, Enter, range select and edit", "a double click opens the editor",
            [](TMouseActions& actions) { actions.SetRangeSelectAndEdit(true); }, false, doubleClick}})
    list.push_back({press.Name, mouse, press.Description, [press](TRoad& road, const TScene& s) {
                      if (press.Editing) road.Option(goEditing);
                      press.Setup(*road.Grid->MouseActions());
                      // The check boxes the switch makes editable are
                      // painted so from now on.
                      road.Grid->Invalidate();
                      press.Press(road, {s.B.x, OnScreen(road, s.B.y)});
                      road.Type(u"zq");
                      road.Key(VK_RETURN);
                    }});
  list.push_back({"drag from A to B, range select and edit", mouse, "a drag selects the range instead of editing",
                  [](TRoad& road, const TScene& s) {
                    road.Option(goRangeSelect);
                    road.Grid->MouseActions()->SetRangeSelectAndEdit(true);
                    road.Grid->Invalidate();
                    road.Drag({s.A.x, OnScreen(road, s.A.y)}, {12, 8}, {s.B.x, OnScreen(road, s.B.y)}, {12, 8});
                  }});
  // Ratings and expand buttons in the cells of column 2.
  list.push_back(
      {"click A's rating", mouse, "sets the rate by where the rating is pressed", [](TRoad& road, const TScene& s) {
         road.Option(goEditing);
         road.Click({kObjectCol, OnScreen(road, s.A.y)}, MouseButton::Left, {27, 8});
       }});
  list.back().Objects = TCellObjects::Ratings;
  for (const int32_t clicks : {1, 2}) {
    list.push_back({clicks == 1 ? "click A's expand button" : "click A's expand button twice", mouse,
                    clicks == 1 ? "expands the row" : "expands the row and contracts it",
                    [clicks](TRoad& road, const TScene& s) {
                      road.Option(goEditing);
                      for (int32_t i = 0; i < clicks; ++i) {
                        const TPoint cell{kObjectCol, OnScreen(road, s.A.y)};
                        road.Click(cell, MouseButton::Left, {road.Grid->CellRect(cell.x, cell.y).Width() - 6, 6});
                      }
                    }});
    list.back().Objects = TCellObjects::ExpandButtons;
  }
  // Exports, of what the grid shows.
  for (const grid_exports::TExport& exported : grid_exports::Exports())
    list.push_back({exported.Name, TSource::Exports, exported.Description, [&exported](TRoad& road, const TScene& s) {
                      if (exported.OfSelection) Select(road, s);
                      road.Export = exported.Read(*road.Grid, road.Folder);
                    }});
  // Imports and pastes, into the shown rows.
  for (const grid_exports::TImport& imported : grid_exports::Imports()) {
    TOperation operation{imported.Name, TSource::Exports, imported.Description,
                         [&imported](TRoad& road, const TScene& s) {
                           road.Focus(s.A);
                           if (imported.IntoSelection) Select(road, s);
                           road.Export = imported.Apply(*road.Grid, road.Folder, {s.A, s.B});
                         }};
    if (imported.RuleWhereRowsAreLeftOut) {
      operation.LeftOut = [](const TScene& s) { return s.Shown() < s.Rows; };
      operation.Rule = imported.RuleWhereRowsAreLeftOut;
    }
    list.push_back(operation);
  }
  return list;
}

// How two views differ, one line per difference; empty when they agree.
// Stored texts are compared only where both roads keep them.
inline std::string Differences(const TView& first, const TView& second) {
  std::string text;
  auto lines = [&](const char* what, const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (size_t r = 0; r < std::max(a.size(), b.size()); ++r) {
      const std::string x = r < a.size() ? a[r] : "(none)", y = r < b.size() ? b[r] : "(none)";
      if (x != y) text += std::string("  ") + what + " row " + std::to_string(r) + ": " + x + "  !=  " + y + "\n";
    }
  };
  lines("shown", first.Shown, second.Shown);
  if (!first.Stored.empty() && !second.Stored.empty()) lines("stored", first.Stored, second.Stored);
  if (first.State != second.State) text += "  state: " + first.State + "  !=  " + second.State + "\n";
  if (!first.StoredState.empty() && !second.StoredState.empty() && first.StoredState != second.StoredState)
    text += "  " + first.StoredState + "  !=  " + second.StoredState + "\n";
  if (first.Export != second.Export) text += "  export:\n" + first.Export + "\n  !=\n" + second.Export + "\n";
  text += relations::EventDifferences(first.Events, second.Events);
  text += relations::PictureDifferences(first.Pixels, first.Width, first.Height, second.Pixels, second.Width,
                                        second.Height);
  return text;
}

// Builds the scene by one road, runs the operation on it (after prepare, when
// given) and takes the view; on a mirror image of a road that clicked at
// mirrorOf.
inline TView RunRoad(TTestDriver& driver, const TScene& scene, TRoadKind kind, const TOperation& operation,
                     const std::filesystem::path& folder, const std::vector<TPoint>* mirrorOf = nullptr,
                     const std::function<void(TRoad&)>& prepare = nullptr) {
  Clipboard()->Clear();
  TRoad road(driver, scene, kind, folder, mirrorOf, operation.Objects);
  if (prepare) prepare(road);
  operation.Apply(road, scene);
  road.Settle();
  TView view = road.Take();
  Clipboard()->Clear();
  return view;
}

}  // namespace grid_catalogue
