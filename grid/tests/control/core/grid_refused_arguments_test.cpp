// Every operation of the grid that takes a row, column or count, called with
// values outside its domain (below zero, past the last, huge): it either
// raises the grid's error or answers without raising, and in both cases the
// grid holds what it held before the call: its counts, texts, hidden rows and
// columns, sizes, cell objects, current cell and selection, and the cells'
// properties as its cell stream gives them. The grid is not shown: painting
// every one of the several hundred cases would take a minute of the suite.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/ui/control_test_support.h"

namespace {

using TGrid = TRevUvarorEvur;

// Eight real columns and ten real rows, one of each hidden; a merged area, a
// check box, a radio button, a node, a coloured cell and a note, so that a
// call that shifts or drops anything shows.
constexpr int32_t kRealCols = 8, kRealRows = 10;

// Fills a grid with the fixed contents that each case starts from. The calls are the same each
// time, so two grids built here can be compared. The texts, widths and cell objects are set before
// the column and the row are hidden, so the numbers used for them are those of a grid with nothing
// hidden.
void Build(TGrid& grid) {
  grid.SetColCount(kRealCols);
  grid.SetRowCount(kRealRows);
  // Each text names its own place, such as "r3c5", so a moved, swapped or lost cell shows in the
  // failure message together with where it came from.
  for (int32_t r = 0; r < kRealRows; ++r)
    for (int32_t c = 0; c < kRealCols; ++c) grid.SetCells(c, r, u"r" + IntToStr(r) + u"c" + IntToStr(c));
  // The widths run 40, 43, 46 up to 61, no two alike, so a width that lands on the wrong column is
  // noticed.
  for (int32_t c = 0; c < kRealCols; ++c) grid.SetColWidths(c, 40 + 3 * c);
  grid.MergeCells(1, 1, 2, 2);
  grid.AddCheckBox(4, 2, true, false);
  grid.AddRadioButton(5, 3, false);
  grid.SetColors(2, 5, clYellow);
  grid.AddComment(4, 6, u"a note");
  grid.AddNode(7, 2);
  grid.HideColumn(3);
  grid.HideRow(4);
  // The current cell stands at column 2 and row 3, before the hidden column 3 and the hidden row
  // 4, so hiding them does not shift its numbers.
  grid.SetCol(2);
  grid.SetRow(3);
}

// What the grid holds and shows.
struct TGridState {
  // The readable half of the snapshot: counts, texts, hidden marks, sizes, cell types, current
  // cell, selection and scroll position. As text, a failed comparison prints what changed.
  std::string Text;
  // The cell stream as raw bytes, which covers cell properties that the text does not list.
  std::vector<uint8_t> Stream;
};

std::string Utf8(const String& text) { return StringToUtf8(text); }

// Takes a snapshot of the grid for comparison with another one. Texts and column widths are read
// through the calls that also reach hidden rows and columns, while row heights and cell types are
// read for the displayed ones only. A field added here is checked for each operation in the table
// that has no rule of its own.
TGridState Take(TGrid& grid) {
  TGridState state;
  std::string& t = state.Text;
  t += "cols " + std::to_string(grid.ColCount()) + " rows " + std::to_string(grid.RowCount()) + " fixed " +
       std::to_string(grid.FixedCols()) + "/" + std::to_string(grid.FixedRows()) + " all " +
       std::to_string(grid.AllColCount()) + "/" + std::to_string(grid.AllRowCount()) + "\n";
  // This loop runs over all rows, with the hidden ones marked by a dash, so a hidden row that is
  // shown, dropped or overwritten by a call makes a difference in the text.
  for (int32_t r = 0; r < grid.AllRowCount(); ++r) {
    t += grid.IsHiddenRow(r) ? "- " : "  ";
    for (int32_t c = 0; c < grid.AllColCount(); ++c) t += Utf8(grid.AllCells(c, r)) + " ";
    t += "\n";
  }
  for (int32_t c = 0; c < grid.AllColCount(); ++c)
    t += (grid.IsHiddenColumn(c) ? "h" : "") + std::to_string(grid.AllColWidths(c)) + " ";
  t += "\n";
  // RowCount and ColCount leave out what is hidden, so this loop uses display numbers, unlike the
  // two loops before it.
  for (int32_t r = 0; r < grid.RowCount(); ++r) {
    t += std::to_string(grid.RowHeights(r)) + ":";
    for (int32_t c = 0; c < grid.ColCount(); ++c) t += std::to_string(static_cast<int>(grid.GetCellType(c, r)));
    t += " ";
  }
  const TGridRect s = grid.Selection();
  // The scroll position and the editing state are included too, so a refused call may not scroll
  // the grid or open an editor either.
  t += "\ncell " + std::to_string(grid.Col()) + "," + std::to_string(grid.Row()) + " selection " +
       std::to_string(s.Left) + "," + std::to_string(s.Top) + "-" + std::to_string(s.Right) + "," +
       std::to_string(s.Bottom) + " top " + std::to_string(grid.TopRow()) + " left " + std::to_string(grid.LeftCol()) +
       (grid.EditorMode() ? " editing" : "") + "\n";
  TMemoryStream cells;
  grid.SaveToBinStream(&cells);
  // The pointer leads into the memory stream, which ends with this function, so the bytes are
  // copied into the snapshot on the next line.
  const uint8_t* bytes = static_cast<const uint8_t*>(cells.Memory());
  state.Stream.assign(bytes, bytes + cells.Size());
  // The stream names the grid it came from by its window, which differs
  // between two grids holding the same.
  const std::string id = "\x02ID";
  const auto at = std::search(state.Stream.begin(), state.Stream.end(), id.begin(), id.end());
  // The marker is three bytes long, so the blanking begins right behind it and covers five bytes.
  // Reference and later snapshots both pass through here, which lets their streams be compared
  // byte by byte.
  if (at != state.Stream.end()) std::fill(at + 3, std::min(at + 8, state.Stream.end()), 0);
  return state;
}

// Where two streams of cells part, and the stored text around it.
std::string FirstDifference(const std::vector<uint8_t>& after, const std::vector<uint8_t>& before) {
  // The position moves forward while both streams agree. If one is merely the beginning of the
  // other, it stops at the end of the shorter one.
  size_t at = 0;
  while (at < after.size() && at < before.size() && after[at] == before[at]) ++at;
  const auto around = [&](const std::vector<uint8_t>& bytes) {
    std::string text;
    // Shows up to 40 bytes before the difference and 40 from it on: for position 100 that is bytes
    // 100 - 40 = 60 to 139. The test for more than 40 is needed because the position is unsigned,
    // so 10 - 40 would wrap to a huge number instead of going below zero.
    for (size_t i = at > 40 ? at - 40 : 0; i < std::min(bytes.size(), at + 40); ++i)
      text += bytes[i] >= 32 && bytes[i] < 127 ? static_cast<char>(bytes[i]) : '.';
    return text;
  };
  return std::to_string(at) + ": \"" + around(after) + "\" was \"" + around(before) + "\"";
}

// Values outside each kind of argument's domain; the grid holds fewer than
// 1000 columns and rows.
using Outside = std::vector<int32_t>;
// Columns run from 0 to 7, so -1 and 8 are the nearest values outside. INT32_MAX is the one at
// which adding a count or even 1 overflows, and -70000 lies far below zero.
const Outside kCols = {-1, kRealCols, 1000, INT32_MAX, -70000};
const Outside kRows = {-1, kRealRows, 1000, INT32_MAX, -70000};
// Where rows and columns are inserted: before each one or after the last.
const Outside kColPlaces = {-1, kRealCols + 1, 1000, INT32_MAX, -70000};
// Row 10 is missing on purpose: inserting there means appending after the last row, which is
// allowed, so the first place outside is 11.
const Outside kRowPlaces = {-1, kRealRows + 1, 1000, INT32_MAX, -70000};
// Zero is not in the list, so the table makes no statement about a count of 0.
const Outside kCounts = {-1, -70000, INT32_MIN, INT32_MAX};
// The huge count and the negative ones also exist as lists of their own, because the span of a
// merge treats them differently: the huge one is cut at the edge by rule, while the negative ones
// must leave the grid as it was.
const Outside kHugeCounts = {INT32_MAX};
const Outside kNegativeCounts = {-1, -70000, INT32_MIN};

// One line of the table: an argument of an operation, the values to try for it and the call that
// makes the attempt.
struct Refusal {
  std::string name;
  // Held by reference, so the list has to outlive the entry. The lists above do, as they are
  // constants of the whole program run.
  const Outside& outside;
  // Puts the tried value in the place of the argument under test. A result of the operation is
  // thrown away, since only the state of the grid afterwards matters.
  std::function<void(TGrid&, int32_t)> call;
  // Where the grid's rules give the call a meaning outside the cells, the
  // rule: the call runs (and must not crash) but may change the grid.
  const char* changesByRule = nullptr;
};

// The rules that give calls outside the cells a meaning.
constexpr const char* kSelectionOutside =
    "the selection takes any rectangle, also one outside the cells (the grid parks a hidden selection there)";
// For example, SetRowCount(-1) leaves a grid of one row, which differs from the starting state
// without being an error.
constexpr const char* kCountBelowOne = "a column or row count below 1 is taken as 1; the cells stay stored";
// InsertRows(-1, 1) puts the row in at the first place and InsertRows(1000, 1) appends it. This
// covers the place only; a negative or huge number of rows to insert has no such rule.
constexpr const char* kInsertionHeld =
    "rows and columns go in at the first place when asked before it and are appended when asked past the last";
// MergeCells(5, 6, INT32_MAX, 2) starts inside the grid and so gives a block, which ends at the
// last column.
constexpr const char* kMergeCut = "a merged block reaching past the last column or row ends there";
// RemoveRows(2, INT32_MAX) takes row 2 and the rows after it up to the last one, so the grid does
// change.
constexpr const char* kCountCut = "a count reaching past the last row or column takes the ones up to it";

// Builds the table that drives the test. The arguments other than the tried one are small numbers
// within the grid, so a refusal can be put down to the tried value; where a call passes that value
// twice, as ClearRect does, the whole range lies outside. A new operation needs the list that fits
// its argument, and a rule only if the call is meant to change the grid. StretchColumnToFit is
// given -2 in place of -1, so -1 itself is not tried there.
std::vector<Refusal> Operations() {
  return {
      {"Cells col", kCols, [](TGrid& g, int32_t v) { g.Cells(v, 1); }},
      {"Cells row", kRows, [](TGrid& g, int32_t v) { g.Cells(1, v); }},
      {"AllCells row", kRows, [](TGrid& g, int32_t v) { g.AllCells(1, v); }},
      {"SetCells col", kCols, [](TGrid& g, int32_t v) { g.SetCells(v, 1, u"x"); }},
      {"SetCells row", kRows, [](TGrid& g, int32_t v) { g.SetCells(1, v, u"x"); }},
      {"SetAllCells row", kRows, [](TGrid& g, int32_t v) { g.SetAllCells(1, v, u"x"); }},
      {"SetAllGridCells row", kRows, [](TGrid& g, int32_t v) { g.SetAllGridCells(1, v, u"x"); }},
      {"InsertRows place", kRowPlaces, [](TGrid& g, int32_t v) { g.InsertRows(v, 1); }, kInsertionHeld},
      {"InsertRows count", kCounts, [](TGrid& g, int32_t v) { g.InsertRows(2, v); }},
      {"RemoveRows row", kRows, [](TGrid& g, int32_t v) { g.RemoveRows(v, 1); }},
      {"RemoveRows count", kCounts, [](TGrid& g, int32_t v) { g.RemoveRows(2, v); }, kCountCut},
      {"RemoveRowsEx row", kRows, [](TGrid& g, int32_t v) { g.RemoveRowsEx(v, 1); }},
      {"InsertCols place", kColPlaces, [](TGrid& g, int32_t v) { g.InsertCols(v, 1); }, kInsertionHeld},
      {"InsertCols count", kCounts, [](TGrid& g, int32_t v) { g.InsertCols(2, v); }},
      {"RemoveCols col", kCols, [](TGrid& g, int32_t v) { g.RemoveCols(v, 1); }},
      {"RemoveCols count", kCounts, [](TGrid& g, int32_t v) { g.RemoveCols(2, v); }, kCountCut},
      {"ClearRows row", kRows, [](TGrid& g, int32_t v) { g.ClearRows(v, 1); }},
      {"ClearRows count", kCounts, [](TGrid& g, int32_t v) { g.ClearRows(2, v); }, kCountCut},
      {"ClearCols col", kCols, [](TGrid& g, int32_t v) { g.ClearCols(v, 1); }},
      {"ClearCols count", kCounts, [](TGrid& g, int32_t v) { g.ClearCols(2, v); }, kCountCut},
      {"ClearNormalCols col", kCols, [](TGrid& g, int32_t v) { g.ClearNormalCols(v, 1); }},
      {"ClearRect left", kCols, [](TGrid& g, int32_t v) { g.ClearRect(v, 1, v, 1); }},
      {"ClearRect bottom", kRows, [](TGrid& g, int32_t v) { g.ClearRect(1, v, 1, v); }},
      {"TrimRect right", kCols, [](TGrid& g, int32_t v) { g.TrimRect(v, 1, v, 2); }},
      {"ColorRect top", kRows, [](TGrid& g, int32_t v) { g.ColorRect(1, v, 2, v, clRed); }},
      {"TrimColumn", kCols, [](TGrid& g, int32_t v) { g.TrimColumn(v); }},
      {"TrimRow", kRows, [](TGrid& g, int32_t v) { g.TrimRow(v); }},
      {"MoveRow from", kRows, [](TGrid& g, int32_t v) { g.MoveRow(v, 2); }},
      {"MoveRow to", kRows, [](TGrid& g, int32_t v) { g.MoveRow(2, v); }},
      {"MoveColumn from", kCols, [](TGrid& g, int32_t v) { g.MoveColumn(v, 2); }},
      {"MoveColumn to", kCols, [](TGrid& g, int32_t v) { g.MoveColumn(2, v); }},
      {"SwapRows", kRows, [](TGrid& g, int32_t v) { g.SwapRows(2, v); }},
      {"SwapColumns", kCols, [](TGrid& g, int32_t v) { g.SwapColumns(2, v); }},
      {"SortSwapRows", kRows, [](TGrid& g, int32_t v) { g.SortSwapRows(v, 2); }},
      {"MergeCells col", kCols, [](TGrid& g, int32_t v) { g.MergeCells(v, 6, 2, 1); }},
      {"MergeCells row", kRows, [](TGrid& g, int32_t v) { g.MergeCells(5, v, 1, 2); }},
      {"MergeCells span", kNegativeCounts, [](TGrid& g, int32_t v) { g.MergeCells(5, 6, v, 2); }},
      {"MergeCells huge span", kHugeCounts, [](TGrid& g, int32_t v) { g.MergeCells(5, 6, v, 2); }, kMergeCut},
      {"SplitCells col", kCols, [](TGrid& g, int32_t v) { g.SplitCells(v, 1); }},
      {"SplitCells row", kRows, [](TGrid& g, int32_t v) { g.SplitCells(1, v); }},
      {"MergeColumnCells", kCols, [](TGrid& g, int32_t v) { g.MergeColumnCells(v, true); }},
      {"MergeRowCells", kRows, [](TGrid& g, int32_t v) { g.MergeRowCells(v, true); }},
      {"SplitColumnCells", kCols, [](TGrid& g, int32_t v) { g.SplitColumnCells(v); }},
      {"SplitRowCells", kRows, [](TGrid& g, int32_t v) { g.SplitRowCells(v); }},
      {"MergeCols second", kCols, [](TGrid& g, int32_t v) { g.MergeCols(2, v, u"-"); }},
      {"HideColumns from", kCols, [](TGrid& g, int32_t v) { g.HideColumns(v, v); }},
      {"UnHideColumns", kCols, [](TGrid& g, int32_t v) { g.UnHideColumns(v, v); }},
      {"HideRows from", kRows, [](TGrid& g, int32_t v) { g.HideRows(v, v); }},
      {"UnHideRows", kRows, [](TGrid& g, int32_t v) { g.UnHideRows(v, v); }},
      {"SetAllColWidths", kCols, [](TGrid& g, int32_t v) { g.SetAllColWidths(v, 90); }},
      {"SetColWidths", kCols, [](TGrid& g, int32_t v) { g.SetColWidths(v, 90); }},
      {"SetRowHeights", kRows, [](TGrid& g, int32_t v) { g.SetRowHeights(v, 40); }},
      {"AutoSizeCol", kCols, [](TGrid& g, int32_t v) { g.AutoSizeCol(v, 4); }},
      {"AutoSizeRow", kRows, [](TGrid& g, int32_t v) { g.AutoSizeRow(v, 4); }},
      {"SetColCount", kCounts, [](TGrid& g, int32_t v) { g.SetColCount(v); }, kCountBelowOne},
      {"SetRowCount", kCounts, [](TGrid& g, int32_t v) { g.SetRowCount(v); }, kCountBelowOne},
      {"SetFixedCols", kCounts, [](TGrid& g, int32_t v) { g.SetFixedCols(v); }},
      {"SetFixedRows", kCounts, [](TGrid& g, int32_t v) { g.SetFixedRows(v); }},
      {"SetColors col", kCols, [](TGrid& g, int32_t v) { g.SetColors(v, 1, clRed); }},
      {"SetColors row", kRows, [](TGrid& g, int32_t v) { g.SetColors(1, v, clRed); }},
      {"SetFontColors row", kRows, [](TGrid& g, int32_t v) { g.SetFontColors(1, v, clRed); }},
      {"SetRowColor", kRows, [](TGrid& g, int32_t v) { g.SetRowColor(v, clRed); }},
      {"SetReadOnly col", kCols, [](TGrid& g, int32_t v) { g.SetReadOnly(v, 1, true); }},
      {"SetAlignments row", kRows, [](TGrid& g, int32_t v) { g.SetAlignments(1, v, taRightJustify); }},
      {"SetWordWraps col", kCols, [](TGrid& g, int32_t v) { g.SetWordWraps(v, 1, true); }},
      {"AddCheckBox col", kCols, [](TGrid& g, int32_t v) { g.AddCheckBox(v, 1, true, false); }},
      {"AddCheckBox row", kRows, [](TGrid& g, int32_t v) { g.AddCheckBox(1, v, true, false); }},
      {"RemoveCheckBox row", kRows, [](TGrid& g, int32_t v) { g.RemoveCheckBox(4, v); }},
      {"SetCheckBoxState row", kRows, [](TGrid& g, int32_t v) { g.SetCheckBoxState(4, v, false); }},
      {"ToggleCheckBox col", kCols, [](TGrid& g, int32_t v) { g.ToggleCheckBox(v, 2); }},
      {"AddCheckBoxColumn", kCols, [](TGrid& g, int32_t v) { g.AddCheckBoxColumn(v, true, false); }},
      {"CheckAll", kCols, [](TGrid& g, int32_t v) { g.CheckAll(v); }},
      {"RemoveCheckBoxColumn", kCols, [](TGrid& g, int32_t v) { g.RemoveCheckBoxColumn(v); }},
      {"AddRadioButton row", kRows, [](TGrid& g, int32_t v) { g.AddRadioButton(1, v, true); }},
      {"AddRadioButtonColumn", kCols, [](TGrid& g, int32_t v) { g.AddRadioButtonColumn(v); }},
      {"SetRadioButtonState col", kCols, [](TGrid& g, int32_t v) { g.SetRadioButtonState(v, 3, true); }},
      {"AddComment row", kRows, [](TGrid& g, int32_t v) { g.AddComment(1, v, u"x"); }},
      {"RemoveComment col", kCols, [](TGrid& g, int32_t v) { g.RemoveComment(v, 6); }},
      {"AddButton col", kCols,
       [](TGrid& g, int32_t v) { g.AddButton(v, 1, 20, 12, u"b", TCellHAlign::haLeft, TCellVAlign::vaTop); }},
      {"AddProgress row", kRows, [](TGrid& g, int32_t v) { g.AddProgress(1, v, clRed, clWhite); }},
      {"AddBitButton row", kRows,
       [](TGrid& g, int32_t v) {
         // This call takes one argument more than CreateBitButton below, the null after the
         // caption.
         g.AddBitButton(1, v, 20, 12, u"b", nullptr, TCellHAlign::haLeft, TCellVAlign::vaTop);
       }},
      {"CreateBitButton col", kCols,
       [](TGrid& g, int32_t v) { g.CreateBitButton(v, 1, 20, 12, u"b", TCellHAlign::haLeft, TCellVAlign::vaTop); }},
      {"CreateBitmap row", kRows,
       [](TGrid& g, int32_t v) { g.CreateBitmap(1, v, false, TCellHAlign::haLeft, TCellVAlign::vaTop); }},
      {"CreateIcon col", kCols,
       [](TGrid& g, int32_t v) { g.CreateIcon(v, 1, TCellHAlign::haLeft, TCellVAlign::vaTop); }},
      {"CreatePicture row", kRows,
       [](TGrid& g, int32_t v) { g.CreatePicture(1, v, false, StretchWithAspectRatio, 2, haLeft, vaTop); }},
      {"CreateFilePicture col", kCols,
       [](TGrid& g, int32_t v) { g.CreateFilePicture(v, 1, false, StretchWithAspectRatio, 2, haLeft, vaTop); }},
      {"AddRating col", kCols, [](TGrid& g, int32_t v) { g.AddRating(v, 1, 5, clRed, clWhite); }},
      {"SetRotated row", kRows, [](TGrid& g, int32_t v) { g.SetRotated(1, v, 90); }},
      {"RemoveCellGraphic col", kCols, [](TGrid& g, int32_t v) { g.RemoveCellGraphic(v, 2); }},
      {"AddNode row", kRows, [](TGrid& g, int32_t v) { g.AddNode(v, 2); }},
      {"AddNode span", kCounts, [](TGrid& g, int32_t v) { g.AddNode(2, v); }},
      {"RemoveNode", kRows, [](TGrid& g, int32_t v) { g.RemoveNode(v); }},
      {"ExpandNode", kRows, [](TGrid& g, int32_t v) { g.ExpandNode(v); }},
      {"ContractNode", kRows, [](TGrid& g, int32_t v) { g.ContractNode(v); }},
      {"SetNodeState", kRows, [](TGrid& g, int32_t v) { g.SetNodeState(v, false); }},
      {"SetNodeSpan row", kRows, [](TGrid& g, int32_t v) { g.SetNodeSpan(v, 2); }},
      {"SetNodeSpan span", kCounts, [](TGrid& g, int32_t v) { g.SetNodeSpan(7, v); }},
      {"InsertChildRow", kRows, [](TGrid& g, int32_t v) { g.InsertChildRow(v, 1); }},
      {"RemoveChildRow", kRows, [](TGrid& g, int32_t v) { g.RemoveChildRow(v); }},
      {"InsertNormalRow", kRows, [](TGrid& g, int32_t v) { g.InsertNormalRow(v); }, kInsertionHeld},
      {"RemoveNormalRow", kRows, [](TGrid& g, int32_t v) { g.RemoveNormalRow(v); }},
      {"MarkSummaryRow", kRows, [](TGrid& g, int32_t v) { g.MarkSummaryRow(v); }},
      {"Group", kCols, [](TGrid& g, int32_t v) { g.Group(v); }},
      {"SubGroup", kCols, [](TGrid& g, int32_t v) { g.SubGroup(v); }},
      {"SortByColumn", kCols, [](TGrid& g, int32_t v) { g.SortByColumn(v); }},
      {"RemoveDuplicates", kCols, [](TGrid& g, int32_t v) { g.RemoveDuplicates(v, false); }},
      {"StretchColumnToFit", kCols, [](TGrid& g, int32_t v) { g.StretchColumnToFit(v == -1 ? -2 : v); }},
      {"MaxColumnTextLength", kCols, [](TGrid& g, int32_t v) { g.MaxColumnTextLength(v); }},
      {"CellToReal row", kRows, [](TGrid& g, int32_t v) { g.CellToReal(1, v); }},
      {"GetCellType col", kCols, [](TGrid& g, int32_t v) { g.GetCellType(v, 1); }},
      {"CalcFooter", kCols, [](TGrid& g, int32_t v) { g.CalcFooter(v); }},
      {"SetRowSelect", kRows, [](TGrid& g, int32_t v) { g.SetRowSelect(v, true); }},
      {"SetColSelect", kCols, [](TGrid& g, int32_t v) { g.SetColSelect(v, true); }},
      {"SetRowCheckSelected", kRows, [](TGrid& g, int32_t v) { g.SetRowCheckSelected(v, true); }},
      {"SelectRows row", kRows, [](TGrid& g, int32_t v) { g.SelectRows(v, 1); }, kSelectionOutside},
      {"SelectRows count", kCounts, [](TGrid& g, int32_t v) { g.SelectRows(2, v); }, kCountCut},
      {"SelectCols col", kCols, [](TGrid& g, int32_t v) { g.SelectCols(v, 1); }, kSelectionOutside},
      {"SelectCells to", kCols, [](TGrid& g, int32_t v) { g.SelectCells(1, 1, v, 2); }, kSelectionOutside},
      {"SelectRange row", kRows, [](TGrid& g, int32_t v) { g.SelectRange(1, 2, 1, v); }, kSelectionOutside},
      {"GotoCell", kCols, [](TGrid& g, int32_t v) { g.GotoCell(v, 2); }},
      {"FocusCell", kRows, [](TGrid& g, int32_t v) { g.FocusCell(2, v); }, kSelectionOutside},
      {"ScrollInView", kRows, [](TGrid& g, int32_t v) { g.ScrollInView(2, v); }},
      {"SetCol", kCols, [](TGrid& g, int32_t v) { g.SetCol(v); }},
      {"SetRow", kRows, [](TGrid& g, int32_t v) { g.SetRow(v); }},
      {"PasteTextAt", kRows,
       [](TGrid& g, int32_t v) {
         // PasteTextAt hands back two numbers through these variables. They are not looked at,
         // because the snapshot alone decides whether the call changed anything.
         int32_t rows = 0, cols = 0;
         g.PasteTextAt(1, v, rows, cols, u"p\tq\r\n");
       }},
  };
}

class GridRefusedArgumentsTest : public ::testing::Test {
 protected:
  // As a member of the fixture the driver exists before the test body starts and outlives the
  // forms and grids made in it.
  TTestDriver Driver;
};

// A grid on a form of its own.
struct TPlacedGrid {
  // Builds form and grid in a fixed order with fixed sizes. The grid has its size and its parent
  // before Build fills it, so the reference and each case reach their current cell and scroll
  // position in the same way.
  TPlacedGrid() {
    Form = MakeForm<TForm>(nullptr);
    Form->SetBounds(100, 100, 480, 300);
    // The form owns the grid, so the destructor frees the form alone; deleting the grid there too
    // would free it twice.
    Grid = new TGrid(Form);
    Grid->SetBounds(0, 0, 460, 280);
    Grid->SetParent(Form);
    Build(*Grid);
  }
  ~TPlacedGrid() { delete Form; }
  // A copy would hold the same form and delete it a second time, so copying is ruled out.
  TPlacedGrid(const TPlacedGrid&) = delete;
  TPlacedGrid& operator=(const TPlacedGrid&) = delete;
  TForm* Form = nullptr;
  TGrid* Grid = nullptr;
};

// Compares each refused call with a snapshot of an untouched grid. Whether the call raises or
// returns quietly makes no difference; what counts is that the state afterwards equals the
// reference. A new operation is added to the table, not here.
TEST_F(GridRefusedArgumentsTest, AnOperationCalledOutsideItsDomainLeavesTheGridAsItWas) {
  TGridState unchanged;
  {
    // The inner block ends the life of the reference grid before the first case begins, so only
    // its snapshot is carried into the loop.
    TPlacedGrid placed;
    unchanged = Take(*placed.Grid);
  }
  for (const Refusal& operation : Operations()) {
    for (const int32_t value : operation.outside) {
      // Adds the operation and the tried value to each failure message, as in "InsertRows count
      // with -1". Without it a failure in the shared checks below would not tell which case it
      // belongs to.
      SCOPED_TRACE(operation.name + " with " + std::to_string(value));
      // Each value gets a newly built grid, so a change made by one call cannot hide or cause a
      // difference in the next.
      TPlacedGrid placed;
      // Only the library's Exception and types derived from it count as a refusal. An exception of
      // another type is not caught here and fails the test.
      try {
        operation.call(*placed.Grid, value);
      } catch (const Exception&) {
        // The grid's own error: the call was refused.
      }
      // Runs work the call has left for later, so that a delayed change is part of the snapshot.
      // The reference is taken without this step, so idle work may not alter the recorded state by
      // itself. It stands before the skip below, so the calls with a rule go through it as well.
      Driver.RunUntilIdle();
      // The rule holds for the whole table entry, not for single values: with a rule set, none of
      // the values in its list are compared, and the case only shows that the call and the idle
      // work after it get through.
      if (operation.changesByRule) continue;
      const TGridState after = Take(*placed.Grid);
      EXPECT_EQ(after.Text, unchanged.Text);
      // Compared as a plain condition, so a failure prints the short extract around the first
      // difference and not two whole byte vectors. The extract is worked out only when the check
      // fails.
      EXPECT_TRUE(after.Stream == unchanged.Stream)
          << "the stored cells differ from byte " << FirstDifference(after.Stream, unchanged.Stream);
    }
  }
}

}  // namespace
