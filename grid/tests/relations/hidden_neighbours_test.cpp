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
#include "grid/control/core/grid_error.h"
#include "grid/control/search/grid_find_types.h"
#include "grid/dragdrop/drop_formats.h"
#include "grid/editors/richtext/daz_rich_edit.h"
#include "grid/excelio/grid_excel_io.h"
#include "grid/model/cell_graphic.h"
#include "grid/model/file_picture.h"
#include "grid/model/grid_cell_object.h"
#include "grid/model/int_list.h"
#include "grid/model/undo_redo.h"
#include "grid/options/drag_drop_settings.h"
#include "grid/options/cell_checker.h"
#include "grid/options/filter.h"
#include "grid/options/floating_footer.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "grid/options/sort_settings.h"
#include "grid/tests/relations/grid_exports.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/icon.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/picture.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/string_utils.h"
#include "platform/rtl/variant.h"
#include "platform/tests/relations/relations.h"
#include "platform/tests/support/test_folder.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/components/clipboard_object.h"
#include "platform/ui/controls/edits/custom_edit.h"
#include "xlsAdapter/interface/xls_file.h"

namespace hidden_neighbours {

// Serves as the number of fixed rows and of fixed columns alike. Display index 0 is therefore the
// header row or header column and normal cells start at 1. MakeScene draws A and B from 1 upwards,
// so neither is a fixed cell. Expressions such as count - kFixed need a count above 1, which the
// smallest scene of 3 columns by 4 rows gives them.
constexpr int32_t kFixed = 1;

// Build's switch has a case for each kind, while Describe tests for five of them and calls
// whatever is left a button. A new kind needs a branch in both places, or it is not put into the
// grid or is reported under the wrong name.
enum class TObjectKind { CheckBox, Radio, Node, Button, TriState, RadioGroup };

// An object to be put into the grid while nothing is hidden yet. Its place is kept as a display
// cell so that one scene serves both roads; Build turns it into a storage cell with the maps of
// the road it is building.
struct TCellObject {
  TObjectKind Kind;
  int32_t Col, Row;  // display cell
  // A radio group uses this field too: 0 builds it with the choice index -1, any other value with
  // the choice index 0. Plain check boxes, radio buttons and buttons carry 0 here and Build does
  // not read it for them.
  int32_t Span;      // rows of a node; the state of a tri-state box
  bool State;
};

// What a case's grid needs besides texts.
enum TNeed : uint32_t {
  // The values are separate bits, so an operation can ask for several at once, for example kGroup
  // | kNumbers, and WithMoreHidden can add further ones to an entry it copied. A new need has to
  // take the next unused power of two.
  kNone = 0,
  kChecks = 1,
  kRadios = 2,
  kNodes = 4,
  kMerge = 8,
  kNumbers = 16,
  kButtons = 32,
  kGroup = 64,
  // Checks, radios and tri-state boxes are strewn over the normal cells as well as put at A, so
  // neighbours of A carry objects too. Buttons and radio groups are put at A alone.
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
  // MakeScene draws 3 to 5 columns and 4 to 7 rows, the fixed ones included. These count what is
  // visible only; the number of stored columns or rows comes from MapOf, which adds the hidden
  // ones.
  int32_t Cols = 0, Rows = 0;
  std::vector<std::vector<String>> Texts;  // [row][col]
  std::vector<int32_t> Widths;             // of each display column
  // Build adds these in list order. MakeScene appends the objects an operation needs at A after
  // the strewn ones, so if a strewn object also fell on A, the needed one is the last added there.
  std::vector<TCellObject> Objects;
  TRect Merge{0, 0, 0, 0};  // display cells; empty when Right = 0
  // Each has one entry more than there are display columns or rows, the last one standing for the
  // place after the last shown one. MapOf relies on this: it takes the number of shown ones to be
  // the size minus one.
  std::vector<int32_t> HiddenColsBefore, HiddenRowsBefore;
  // A.x <= B.x and A.y <= B.y hold, so both can be passed on as the corners of a rectangle and B.y
  // - A.y + 1 is a count of at least 1. A and B may share a column, a row or the whole cell, and
  // operations that need two different columns have to test for that.
  TPoint A, B;  // the cells involved, display indexes; A above and left of B
};

std::string Utf8(const String& text) { return StringToUtf8(text); }

// Writes out everything MakeScene drew at random, in display indexes, so that a failing case can
// be understood from its report without running it. The test hands the text to the reproducer
// message.
std::string Describe(const TScene& scene) {
  std::ostringstream out;
  out << "grid " << scene.Cols << " x " << scene.Rows << ", cells A (" << scene.A.x << ", " << scene.A.y << ") B ("
      << scene.B.x << ", " << scene.B.y << ")\n";
  // The texts are printed from the scene, not from a grid, so they show the cells as they were
  // before the operation ran.
  for (int32_t r = 0; r < scene.Rows; ++r) {
    out << "  ";
    for (int32_t c = 0; c < scene.Cols; ++c) out << (c ? " | " : "") << Utf8(scene.Texts[r][c]);
    out << "\n";
  }
  // The number after the kind differs: a node prints the rows it spans, a tri-state box its state
  // from 0 to 2, and the others their State flag as 0 or 1.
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
  // A Right of 0 means there is no merged area. That value cannot belong to a real one, because
  // the area starts at A, whose column is at least 1, and Right is never left of it.
  if (scene.Merge.Right) {
    out << "  merged (" << scene.Merge.Left << ", " << scene.Merge.Top << ") to (" << scene.Merge.Right << ", "
        << scene.Merge.Bottom << ")\n";
  }
  // The entries read as place x count. "2x1" says that one hidden column stands before display
  // column 2, and with four shown columns "4x2" says that two stand after the last one. Places
  // without hidden columns are left out.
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

// Builds the scene in steps that depend on one another: size, texts, A and B, the objects, the
// node and the merged area at A, and last the hidden rows and columns, which must know the merged
// area and the node span to keep out of them. Every step draws from the one generator, and several
// draws happen only under a certain need, so adding, removing or reordering a draw changes all
// that follows it for the same case number.
TScene MakeScene(std::mt19937_64& random, uint32_t needs) {
  // "Ab" stands here twice and one entry is empty, so repeated and blank texts turn up often:
  // sorting meets ties, removing duplicates meets repeats, and finding meets several hits. "Ab" is
  // also the text that operations search for when the cell they would take it from is empty.
  static const char16_t* const kWords[] = {u"Ab", u"pike", u"x y", u"Weir", u"eel", u"Ab", u"", u"trout"};
  TScene scene;
  // The remainder is 0 to 2, so this gives 3 to 5 columns, and the next line gives 4 to 7 rows.
  // That leaves at least two normal columns and three normal rows, six normal cells in the
  // smallest case and 24 in the largest.
  scene.Cols = 3 + static_cast<int32_t>(random() % 3);
  scene.Rows = 4 + static_cast<int32_t>(random() % 4);
  scene.Texts.assign(scene.Rows, std::vector<String>(scene.Cols));
  // Gives 40 to 90 pixels in steps of ten. The widths go with the display columns, so both roads
  // show a column equally wide wherever it is stored.
  for (int32_t c = 0; c < scene.Cols; ++c) scene.Widths.push_back(40 + static_cast<int32_t>(random() % 6) * 10);
  for (int32_t r = 0; r < scene.Rows; ++r)
    for (int32_t c = 0; c < scene.Cols; ++c) {
      // Fixed cells take no draw. The row is tested first, so the corner cell reads "H0"; the rest
      // of the header row reads "H1", "H2" and so on, and the fixed column below it "R1", "R2".
      // These texts are unique, so a header or a row can be told apart after a move or a sort.
      if (r < kFixed || c < kFixed) {
        scene.Texts[r][c] = (r < kFixed ? u"H" + IntToStr(c) : u"R" + IntToStr(r));
      } else if (needs & kNumbers && random() % 2) {
        // About half of the normal cells get a number from 0 to 39 and the others a word, so a
        // column of a kNumbers scene usually mixes the two. Operations that need numbers
        // throughout write their own before they calculate.
        scene.Texts[r][c] = IntToStr(static_cast<int32_t>(random() % 40));
      } else {
        scene.Texts[r][c] = kWords[random() % std::size(kWords)];
      }
    }
  // Gives an index from kFixed to count - 1. With three columns the remainder is 0 or 1 and the
  // result 1 or 2, never the fixed column 0.
  auto pick = [&](int32_t count) { return kFixed + static_cast<int32_t>(random() % (count - kFixed)); };
  // The braces fix the order of evaluation from left to right, so the column is drawn before the
  // row. With a plain function call the order would be up to the compiler, and one seed could give
  // different cells on different builds.
  scene.A = {pick(scene.Cols), pick(scene.Rows)};
  scene.B = {pick(scene.Cols), pick(scene.Rows)};
  // Columns and rows are swapped apart from each other, so A and B become the top left and bottom
  // right corners of the rectangle the two drawn cells span. Drawn as (3, 1) and (1, 4) they end
  // as A (1, 1) and B (3, 4), neither of which was drawn.
  if (scene.B.x < scene.A.x) std::swap(scene.A.x, scene.B.x);
  if (scene.B.y < scene.A.y) std::swap(scene.A.y, scene.B.y);
  for (int32_t r = kFixed; r < scene.Rows; ++r)
    for (int32_t c = kFixed; c < scene.Cols; ++c) {
      // The else-if chain puts at most one strewn object into a cell, and a kind takes a draw only
      // when the operation needs it. About a third of the normal cells get a check box when
      // kChecks is set.
      if (needs & kChecks && random() % 3 == 0)
        scene.Objects.push_back({TObjectKind::CheckBox, c, r, 0, random() % 2 == 0});
      else if (needs & kRadios && random() % 3 == 0)
        scene.Objects.push_back({TObjectKind::Radio, c, r, 0, random() % 2 == 0});
      else if (needs & kTriStates && random() % 3 == 0)
        scene.Objects.push_back({TObjectKind::TriState, c, r, static_cast<int32_t>(random() % 3), false});
    }
  // The strewn objects may have missed A, and the operations click, toggle or clear the object at
  // A. These lines make sure it is there, whatever the loop drew.
  if (needs & kChecks) scene.Objects.push_back({TObjectKind::CheckBox, scene.A.x, scene.A.y, 0, random() % 2 == 0});
  if (needs & kRadios) scene.Objects.push_back({TObjectKind::Radio, scene.A.x, scene.A.y, 0, random() % 2 == 0});
  if (needs & kButtons) scene.Objects.push_back({TObjectKind::Button, scene.A.x, scene.A.y, 0, false});
  if (needs & kTriStates)
    scene.Objects.push_back({TObjectKind::TriState, scene.A.x, scene.A.y, static_cast<int32_t>(random() % 3), false});
  // The remainder 0 or 1 goes into Span and decides whether the group starts without a choice or
  // with its first option chosen.
  if (needs & kRadioGroup)
    scene.Objects.push_back({TObjectKind::RadioGroup, scene.A.x, scene.A.y, static_cast<int32_t>(random() % 2), false});
  // A node in column 0 at A's row over two or three rows.
  std::vector<std::pair<int32_t, int32_t>> nodeSpans;
  if (needs & kNodes) {
    // The span is two or three rows counted from A's own row, cut to the rows left. With 6 rows
    // and A in row 4 it is 2 at most; with A in the last row it is 1, and then no node is built.
    // Operations that ask for a node therefore also run on grids that have none.
    const int32_t span = std::min<int32_t>(2 + static_cast<int32_t>(random() % 2), scene.Rows - scene.A.y);
    if (span >= 2) {
      scene.Objects.push_back({TObjectKind::Node, 0, scene.A.y, span, false});
      // Kept as the first and last display row, both inside the span: a node at row 2 over three
      // rows is stored as 2 and 4.
      nodeSpans.push_back({scene.A.y, scene.A.y + span - 1});
    }
  }
  if (needs & kMerge) {
    // The area starts at A and reaches one or two columns to the right and none or one row down,
    // cut at the edge of the grid. With four columns and A.x 3, Right is the smaller of 3 and 4 or
    // 5, so 3, and the area may shrink to the single cell A.
    scene.Merge.Left = scene.A.x;
    scene.Merge.Top = scene.A.y;
    scene.Merge.Right = std::min(scene.Cols - 1, scene.A.x + static_cast<int32_t>(random() % 2) + 1);
    scene.Merge.Bottom = std::min(scene.Rows - 1, scene.A.y + static_cast<int32_t>(random() % 2));
  }
  // Hidden rows and columns: before, between and after the cells; among
  // the fixed ones, inside a merged area or inside a node's span only when
  // the operation asks for them there.
  scene.HiddenColsBefore.assign(scene.Cols + 1, 0);
  // The assignment to zero also matters where a place is skipped below: a skipped place keeps 0
  // and so gets no hidden rows.
  scene.HiddenRowsBefore.assign(scene.Rows + 1, 0);
  const bool inside = needs & kHiddenInside;
  // Hides one or two columns in front of the header column, which then is storage column 1 or 2
  // instead of 0. Rows have no counterpart to this: nothing is hidden before display row 0.
  if (needs & kHiddenBeforeFixed) scene.HiddenColsBefore[0] = 1 + static_cast<int32_t>(random() % 2);
  // The first place, kFixed, lies between the header column and the first normal one, and the
  // last, scene.Cols, after the last column. The needs flag is part of the loop condition, so with
  // kShownColumnsOnly not a single round runs.
  for (int32_t p = kFixed; p <= scene.Cols && !(needs & kShownColumnsOnly); ++p) {
    // For an area over display columns 1 to 3 this skips the places 2 and 3. Place 1 stays open,
    // as a column hidden there stands left of the area and not inside it.
    if (scene.Merge.Right && !inside && Inside(p, scene.Merge.Left, scene.Merge.Right)) continue;
    // Grouping writes its header texts into storage column 1 (2 when the
    // grouped column is 1), whatever is hidden.
    if (needs & kGroup && p <= 2) continue;
    // Half of the open places get hidden columns, one or two of them, so single hidden columns,
    // pairs and unbroken stretches of shown ones all occur.
    if (random() % 2) scene.HiddenColsBefore[p] = 1 + static_cast<int32_t>(random() % 2);
  }
  for (int32_t p = kFixed; p <= scene.Rows; ++p) {
    // The same test as for the columns, on the rows of the merged area. An area of one row has Top
    // equal to Bottom and rules out no place.
    if (scene.Merge.Right && !inside && Inside(p, scene.Merge.Top, scene.Merge.Bottom)) continue;
    // Expanding a node shows every hidden row between it and the next shown
    // row: rows hidden inside its span or right below it would come back
    // with it.
    bool inNode = false;
    // The place right below the span is refused in both cases, hence last + 1. For a node over
    // rows 2 to 4, places 3, 4 and 5 are refused by default, and only 5 when hidden rows are
    // wanted inside.
    for (auto [first, last] : nodeSpans) inNode |= inside ? p == last + 1 : Inside(p, first, last + 1);
    if (!inNode && random() % 2) scene.HiddenRowsBefore[p] = 1 + static_cast<int32_t>(random() % 2);
  }
  // Often a hidden column and a hidden row right before A: the case every
  // index conversion meets.
  {
    // Gives A a second chance: the loop hides something before it half of the time, and this does
    // so in half of what is left, about three cases in four together. The grouping and
    // shown-columns rules are repeated because this place is filled outside the loop. No test for
    // the merged area is needed, since the area starts at A and the place before A lies outside
    // it.
    if (!scene.HiddenColsBefore[scene.A.x] && !(needs & kGroup && scene.A.x <= 2) && !(needs & kShownColumnsOnly) &&
        random() % 2)
      scene.HiddenColsBefore[scene.A.x] = 1;
    // Repeats the node rule for the place before A's row. The node MakeScene builds starts at that
    // very row, so the place lies before its span and stays open.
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
  // One entry for each display index, rising, which is what keeps shown columns and rows in the
  // same order in both roads.
  std::vector<int32_t> RealOfDisplay;
  std::vector<int32_t> DisplayOfReal;  // -1 for a hidden one
  // The stored count, hidden ones included. Build sizes the grid with it, and ThroughMap uses it
  // to recognise indexes past the end.
  int32_t Total = 0;
};

// Walks the places from left to right, appending the hidden ones of a place and then the shown one
// that follows it. For {0, 2, 0, 1} with hidden ones, the display indexes 0, 1, 2 become real 0,
// 3, 4, real 1, 2 and 5 are hidden, and the total is 6. Without hidden ones the counts are ignored
// and both lists are 0, 1, 2, so the same code serves the plain road.
TIndexMap MapOf(const std::vector<int32_t>& hiddenBefore, bool withHidden) {
  TIndexMap map;
  const int32_t shown = static_cast<int32_t>(hiddenBefore.size()) - 1;
  for (int32_t p = 0; p <= shown; ++p) {
    for (int32_t h = 0; withHidden && h < hiddenBefore[p]; ++h) map.DisplayOfReal.push_back(-1);
    // The last place has hidden ones but no shown one after it, so the walk ends between the two.
    if (p == shown) break;
    map.RealOfDisplay.push_back(static_cast<int32_t>(map.DisplayOfReal.size()));
    map.DisplayOfReal.push_back(p);
  }
  map.Total = static_cast<int32_t>(map.DisplayOfReal.size());
  return map;
}

// What one road shows after the operation.
struct TView {
  // One line for each shown row, its cells read in display order. Hidden cells are left out on
  // purpose, since the two roads differ there by design.
  std::vector<std::string> Texts;
  std::string State;
  // Holds what the operation wrote out as well as what the readers it called answered, as one
  // text.
  std::string Export;
  std::vector<std::string> Events;
  // The picture of the grid in row order, with Width and Height beside it so that the comparison
  // can tell a difference in size from one in content.
  std::vector<COLORREF> Pixels;
  int32_t Width = 0, Height = 0;
};

// Declared ahead because the two types refer to each other: an operation's Apply takes a road, and
// a road keeps a reference to the operation it runs.
class TGridRoad;

// The index kinds of OnCellsChanged's columns differ by operation; where
// the grid's rules make its rectangle name other cells with hidden
// neighbours, the operation leaves it out and gives the rule (the allow
// list).
enum class TColumnKind { Display, Real, Unchecked };

// One entry of the catalogue: a name, what the grid needs, how to apply it
// at the case's cells, and whether its picture is compared.
struct TOperation {
  // The name does more than label the entry. The test mixes it into the text its random cases come
  // from and makes the test's own name out of it, and kVariants and kSharedReader look entries up
  // by it, so renaming one has to be done there too. The pointer is kept, not the text, so it has
  // to point to something that lives as long as the catalogue.
  const char* Name;
  // A combination of TNeed bits. MakeScene is the only reader, and a need that is missing here
  // leaves the operation with a grid that lacks what it acts on.
  uint32_t Needs;
  // Runs once on each road with the same scene. It must derive storage indexes from the road it is
  // given and keep nothing from one call to the next, or the two roads would no longer do the same
  // thing.
  std::function<void(TGridRoad&, const TScene&)> Apply;
  // Real is the default, so an entry whose rectangle names display columns has to say so. With the
  // wrong kind the hidden road names shifted columns while the plain road, where the two kinds are
  // equal, does not, and the case fails.
  TColumnKind CellsChangedColumns = TColumnKind::Real;
  const char* Rule = nullptr;  // why the rectangle is left out
  // A violation found and not mended yet ("open: ..."): the operation is
  // skipped until it is.
  const char* Open = nullptr;
  // Where the grid's rules make the whole visible result differ with hidden
  // neighbours, the operation is skipped and this gives the rule.
  const char* Differs = nullptr;
  // The public methods the operation calls ("Class::Method"), which the
  // catalogue check (scripts/check_grid_catalogue.py) counts as reached.
  grid_exports::TCovers Covers = {};
};

// An application object shown in an interfaced cell: it keeps the cells the
// grid drew it for, by the storage column and display row the grid hands it.
class TDrawnCellObject : public TObject, public IGridCellObject {
 public:
  void Draw(TCanvas*, const TRect&, TObject*, bool, int32_t ACol, int32_t ARow) override { Cells.insert({ACol, ARow}); }
  // The fixed size of 12 by 10 and the empty Draw keep the object itself out of the picture
  // comparison; what counts is where it was asked to draw.
  int32_t GetWidth() override { return 12; }
  int32_t GetHeight() override { return 10; }
  bool DrawUnderText() override { return false; }
  // A set, so that being painted more than once leaves a single entry. It is ordered by storage
  // column and then row, and hiding does not change the order of the shown columns, so both roads
  // list the same cells in the same order.
  std::set<std::pair<int32_t, int32_t>> Cells;
};

// A cell checker that corrects to upper case and keeps the cells it was
// asked for, by the storage column and display row the grid hands it.
class TUpperCaseChecker : public TRevUvarorEvurCheck {
 public:
  // Stands on its own without an owner. The entries that use it create it as a local variable and
  // therefore have to take it off the grid again before they return.
  TUpperCaseChecker() : TRevUvarorEvurCheck(nullptr) {}
  String Correct(int32_t ACol, int32_t ARow, const String& text) override {
    // Logged before the text is corrected, so a cell whose text is in capitals already, or empty,
    // counts as asked for too.
    Asked.push_back({ACol, ARow});
    return AnsiUpperCase(text);
  }
  // A list and not a set: the order of the questions and repeated ones are part of what is
  // compared.
  std::vector<std::pair<int32_t, int32_t>> Asked;
};

// A grid on a form of its own, built from a scene with or without its hidden
// rows and columns, with every event of interest written into a log.
class TGridRoad {
 public:
  // The order of the steps matters. The maps come first, as Build depends on them. The events are
  // connected after Build, so that filling and hiding, which differ between the roads, log
  // nothing. Showing the form and giving the grid the focus come after that, so whatever these
  // fire is logged on both roads alike. The operation is kept by reference and must outlive the
  // road.
  TGridRoad(TTestDriver& driver, const TScene& scene, bool withHidden, const TOperation& operation,
            const std::filesystem::path& folder)
      : Driver(driver),
        Folder(folder),
        FCols(MapOf(scene.HiddenColsBefore, withHidden)),
        FRows(MapOf(scene.HiddenRowsBefore, withHidden)),
        FOperation(operation) {
    Form = MakeForm<TForm>(nullptr);
    // The grid inside is 440 pixels wide while five columns of 90 pixels take 450, so some scenes
    // do not fit. The scroll position is then part of the result, which is why Take records the
    // top row and the left column.
    Form->SetBounds(100, 100, 460, 340);
    Grid = new TRevUvarorEvur(Form);
    Grid->SetBounds(0, 0, 440, 300);
    Grid->SetParent(Form);
    // Owned by the form like the grid. The undo entry of the catalogue calls it directly, and the
    // destructor takes it off the grid again.
    Undo = new TDazGridUndoRedo(Form);
    Grid->SetUndoRedo(Undo);
    Build(scene);
    Listen();
    Form->Show();
    Grid->SetFocus();
    Settle();
  }
  // Takes the grid off its drop target and off the undo object first, so that the grid holds no
  // pointer to Undo while the form frees both. The images, the bitmap and the other members the
  // cells refer to are destroyed only after this body, when the grid is gone.
  ~TGridRoad() {
    Grid->DragDropSettings()->SetOleDropTarget(false);
    Grid->SetUndoRedo(nullptr);
    delete Form;
  }
  // A copy would delete the same form a second time, so copying and assigning are ruled out.
  TGridRoad(const TGridRoad&) = delete;
  TGridRoad& operator=(const TGridRoad&) = delete;

  void Settle() { relations::Settle(Driver, 1000); }
  // Adds to the options the grid has instead of replacing them, so an operation can switch on
  // several one after another and keeps the defaults.
  void AddOption(TGridOption option) {
    TGridOptions options = Grid->Options();
    options.Include(option);
    Grid->SetOptions(options);
  }
  // A press and release at a point of a display cell, apart from any click before.
  void Click(TPoint cell, TPoint offset = {10, 8}) {
    // The cell's rectangle is in the grid's own coordinates and the driver clicks in screen
    // coordinates, hence the conversion. It is read anew for every click, as the click before may
    // have scrolled the grid or collapsed rows.
    const TRect r = Grid->CellRect(cell.x, cell.y);
    Driver.AdvanceClock(600);
    Driver.Click(Grid->ClientToScreen({r.Left + offset.x, r.Top + offset.y}));
    Settle();
  }
  void AllowClipboardKeys() { Grid->Navigation()->SetAllowClipboardShortCuts(true); }
  // Presses on a display cell, selects, moves to another display cell and
  // releases there, then starts the drag as the mouse move would.
  void Drag(TPoint from, TGridRect selection, TPoint to) {
    // Both points are worked out before the press. Selecting and moving may scroll the grid, and a
    // rectangle read later could give another point than the one pressed on.
    const TPoint at = Middle(from), target = Middle(to);
    Driver.AdvanceClock(600);
    Driver.MouseMove(at);
    Driver.MouseDown(at);
    Driver.RunUntilIdle();
    // A rectangle with Right 0 means that the selection the press made is kept; the column header
    // drag passes that. Otherwise the selection is set after the press, because the press itself
    // moves the current cell and would undo one made before.
    if (selection.Right) Grid->SetSelection(selection);
    // A short move of ten pixels comes first and then the moves onto the target, so the pointer
    // passes through an ordinary drag path before it is released there.
    Driver.MouseMove({at.x + 10, at.y});
    Driver.MouseMove(target);
    Driver.MouseMove(target);
    Driver.MouseUp(target);
    // Started with the source cell and the point pressed on, now back in the grid's own
    // coordinates, while the pointer rests over the target. The returned number becomes the
    // exported text, so a drag that ends with another effect shows as a difference.
    Export = IntToStr(static_cast<int32_t>(Grid->OleDragStart(from.x, from.y, Grid->ScreenToClient(at))));
    Settle();
  }
  // Answers in screen coordinates, which the driver takes. A caller that needs a point inside the
  // grid has to convert it back, as Drag does.
  TPoint Middle(TPoint cell) const {
    const TRect r = Grid->CellRect(cell.x, cell.y);
    return Grid->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
  }
  // Settles after the key, so the events and repaints of one key are done before the operation
  // goes on to the next.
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
  // Gives the path of a file in the case's folder as the grid's methods take it. Both roads share
  // that folder, so a file written on the plain road is overwritten on the hidden one; an
  // operation has to read its file back before it returns.
  String PathOf(const std::string& name) const { return (Folder / name).u16string(); }
  // Real row of a display row, as the grid maps it.
  int32_t RealRow(int32_t displayRow) const { return Grid->DisplToRealRow(displayRow); }
  // A line of what an operation read back, kept with what it exported.
  void Note(const std::string& line) { Export += Utf8ToString(line) + u"\n"; }

  // Reads everything in the form that has to agree between the roads: counts, current cell,
  // selection and scroll position by display index, and texts for the shown cells. The caller
  // settles the road first, so that pending events and repaints are in.
  TView Take() {
    TView view;
    // The row and column counts cover the shown ones. Cells takes a storage column but a display
    // row, so only the column goes through RealCol.
    for (int32_t r = 0; r < Grid->RowCount(); ++r) {
      std::string line;
      for (int32_t c = 0; c < Grid->ColCount(); ++c) line += (c ? " | " : "") + Utf8(Grid->Cells(RealCol(c), r));
      view.Texts.push_back(line);
    }
    const TGridRect s = Grid->Selection();
    // A single line holds all numbers, so one comparison covers them. An open editor adds "
    // editing", which tells apart two roads that show the same texts while one is still in edit
    // mode.
    view.State = "cols " + std::to_string(Grid->ColCount()) + " rows " + std::to_string(Grid->RowCount()) + " cell (" +
                 std::to_string(Grid->Col()) + ", " + std::to_string(Grid->Row()) + ") selection (" +
                 std::to_string(s.Left) + ", " + std::to_string(s.Top) + ")-(" + std::to_string(s.Right) + ", " +
                 std::to_string(s.Bottom) + ") top " + std::to_string(Grid->TopRow()) + " left " +
                 std::to_string(Grid->LeftCol()) + (Grid->EditorMode() ? " editing" : "");
    view.Export = Utf8(Export);
    view.Events = Events;
    // Width and height are passed by reference and filled in along with the pixels.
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
  // An operation either assigns this or appends to it. An assignment drops whatever was noted
  // before, so entries that do both assign first and note afterwards, or append with +=.
  String Export;
  // In the order they were fired, each one as a line of text. Entries may add lines of their own,
  // as the editor entries do when the grid asks them for the editor's kind.
  std::vector<std::string> Events;

 private:
  // Fills the grid while nothing is hidden. As long as that holds, a row's display index equals
  // its storage index, so storage indexes can be handed to every method here, whichever kind it
  // takes. Once a row or column is hidden the two differ, so texts, widths, objects and the merged
  // area all have to be in place before the hiding at the end.
  void Build(const TScene& scene) {
    // Sizes the grid for the hidden columns and rows as well; hiding them afterwards brings the
    // shown counts back to those of the plain road.
    Grid->SetColCount(FCols.Total);
    Grid->SetRowCount(FRows.Total);
    Grid->SetFixedCols(kFixed);
    Grid->SetFixedRows(kFixed);
    for (int32_t r = 0; r < FRows.Total; ++r)
      for (int32_t c = 0; c < FCols.Total; ++c) {
        // Minus one for a hidden column or row. In a shown row, hidden storage column 3 gets the
        // text "h3"; in hidden row 5 the same column gets "h3.5". Neither occurs in a scene, so a
        // hidden cell that leaks into a text or an export can be spotted, with its place.
        const int32_t dc = FCols.DisplayOfReal[c], dr = FRows.DisplayOfReal[r];
        // A hidden column holds one text in every shown row: a full sort,
        // which breaks ties on the next storage columns, hidden ones
        // included, finds them equal there.
        Grid->SetCells(c, r,
                       dc >= 0 && dr >= 0 ? scene.Texts[dr][dc]
                       : dr >= 0          ? u"h" + IntToStr(c)
                                          : u"h" + IntToStr(c) + u"." + IntToStr(r));
      }
    // Hidden columns get 33 pixels, a width that no shown column has, as those run from 40 to 90.
    // A width taken from the wrong column then changes the picture.
    for (int32_t c = 0; c < FCols.Total; ++c)
      Grid->SetColWidths(c, FCols.DisplayOfReal[c] < 0 ? 33 : scene.Widths[FCols.DisplayOfReal[c]]);
    for (const TCellObject& o : scene.Objects) {
      // Turns the display cell into the storage cell of this road. On the plain road the two are
      // the same.
      const int32_t c = FCols.RealOfDisplay[o.Col], r = FRows.RealOfDisplay[o.Row];
      switch (o.Kind) {
        case TObjectKind::CheckBox: Grid->AddCheckBox(c, r, o.State, false); break;
        case TObjectKind::Radio: Grid->AddRadioButton(c, r, o.State); break;
        // A node's span counts the hidden rows inside it.
        case TObjectKind::Node: Grid->AddNode(r, FRows.RealOfDisplay[o.Row + o.Span - 1] - r + 1); break;
        case TObjectKind::Button: Grid->AddButton(c, r, 30, 16, u"Go", haLeft, vaTop); break;
        case TObjectKind::TriState: Grid->AddCheckBox(c, r, static_cast<TCheckBoxState>(o.Span)); break;
        case TObjectKind::RadioGroup: {
          // Returns the list of captions, empty so far, and the loop below fills in three. The
          // choice index was given before any caption exists, either 0 or -1 for none.
          TStrings* options = Grid->CreateRadio(c, r, 1, o.Span ? 0 : -1);
          for (const char16_t* caption : {u"one", u"two", u"six"}) options->Add(caption);
          break;
        }
      }
    }
    if (scene.Merge.Right) {
      // The spans are counted in storage columns and rows. For display columns 1 to 3 with one
      // hidden column before 2, the real columns are 1, 3 and 4, and the area is 4 - 1 + 1 = 4
      // columns wide, of which three are shown.
      const int32_t left = FCols.RealOfDisplay[scene.Merge.Left], top = FRows.RealOfDisplay[scene.Merge.Top];
      Grid->MergeCells(left, top, FCols.RealOfDisplay[scene.Merge.Right] - left + 1,
                       FRows.RealOfDisplay[scene.Merge.Bottom] - top + 1);
    }
    // From the last to the first, so that hiding one leaves the indexes of those still to be
    // hidden as they are.
    for (int32_t c = FCols.Total - 1; c >= 0; --c)
      if (FCols.DisplayOfReal[c] < 0) Grid->HideColumn(c);
    for (int32_t r = FRows.Total - 1; r >= 0; --r)
      if (FRows.DisplayOfReal[r] < 0) Grid->HideRow(r);
    // Both roads start from the same display cell, whatever the hiding did to the current cell.
    // The hidden columns before the first normal one make its storage index differ.
    Grid->FocusCell(kFixed, kFixed);
  }

  // An index as an event gives it, named by the display cell it stands for.
  static std::string Shown(int32_t index) { return std::to_string(index); }
  // Works from the layout the grid was built with; the maps are not updated when an operation
  // inserts, removes or moves something. Both roads name an index by that first layout, which
  // keeps the names comparable.
  static std::string ThroughMap(const TIndexMap& map, int32_t real) {
    // Readers answer -1 for none. That is named "?-1" instead of being looked up, which would read
    // outside the list.
    if (real < 0) return "?" + std::to_string(real);
    // Past the stored ones: rows or columns the operation added at the end.
    if (real >= map.Total) return std::to_string(real - map.Total + static_cast<int32_t>(map.RealOfDisplay.size()));
    // The "h" names cannot come up on the plain road, which has no hidden ones, so an event that
    // names a hidden column or row is a difference by itself.
    const int32_t shown = map.DisplayOfReal[real];
    return shown < 0 ? "h" + std::to_string(real) : std::to_string(shown);
  }
  void Log(const std::string& text) { Events.push_back(text); }

  // Each handler states the index kind its event uses: Shown prints the number as it is, RealC and
  // RealR turn a storage index into the display one. On the plain road both give the same text, so
  // a handler that uses the wrong one shows only through the hidden road.
  void Listen() {
    // This event and the double click below hand over the row before the column, while the
    // handlers for check boxes, buttons and selection get the column first. The log line puts the
    // column first for all of them.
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
    // The event gives the row twice, by display index and by real index, and both are logged, so
    // the two can be checked against each other.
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
    // The flag passed by reference is left alone, here and in the validation and selection
    // handlers, so the handlers watch and do not change what the grid decides.
    Grid->OnClipboardBeforePasteCell = [this](TObject*, int32_t c, int32_t r, String& value, bool&) {
      Log("BeforePasteCell " + Shown(c) + "," + Shown(r) + " " + Utf8(value));
    };
    Grid->OnClipboardAfterPasteCell = [this](TObject*, int32_t c, int32_t r, const String& value) {
      Log("AfterPasteCell " + Shown(c) + "," + Shown(r) + " " + Utf8(value));
    };
    Grid->OnCellsChanged = [this](TObject*, TRect r) {
      // Leaves out the event altogether and not only its columns, so an Unchecked operation
      // compares neither the rectangles nor how many times the event was fired.
      if (FOperation.CellsChangedColumns == TColumnKind::Unchecked) return;
      const bool real = FOperation.CellsChangedColumns == TColumnKind::Real;
      // Only the columns depend on the operation's kind. Top and bottom are logged as display rows
      // in each case.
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
  // Read while the operation runs, to tell which index kind the changed rectangle uses. It refers
  // to an entry of the static catalogue.
  const TOperation& FOperation;

 public:
  // What the cell objects of an operation show: the caller's, kept until the
  // grid is gone.
  TCustomImageList Images{16, 12};
  TBitmap Bitmap;
  TIcon Icon;
  TPicture Picture;
  TFilePicture FilePicture;
  // The grid calls its Draw while painting, and the list it gathers is read after a settle, when
  // that painting has been done.
  TDrawnCellObject Drawn;
};

// The operations, most valuable first.
void Select(TGridRoad& road, const TScene& s) { road.Grid->SetSelection(TGridRect{s.A.x, s.A.y, s.B.x, s.B.y}); }
// Takes A's display indexes as they are. Operations use it to start from A where no selection is
// wanted.
void FocusA(TGridRoad& road, const TScene& s) { road.Grid->FocusCell(s.A.x, s.A.y); }
// The text comes from the scene, so it is what the cell held before the operation, and both roads
// get the same one. The lists are held by row, hence y before x.
String CellText(const TScene& s, TPoint p) { return s.Texts[p.y][p.x]; }

// ---- The grid's entry points by family: each entry calls the methods of
// one family at the case's cells, each by the index kind it takes (a storage
// column or a display one, a display row or a real one), and notes what the
// readers answer, every index an answer holds named by the display cell it
// stands for. ----

// The case's normal display cells, A first and then on row by row, wrapping
// round: a family entry calls its methods at them one after the other.
std::vector<TPoint> CellsFromA(const TScene& s) {
  // Numbers the normal cells row by row from 0 and starts at A's number. With 4 columns, 5 rows
  // and A at (2, 3) there are 12 cells, A is number 2 * 3 + 1 = 7, and 7 turns back into column 1
  // + 7 % 3 = 2 and row 1 + 7 / 3 = 3. The last one is number 6, the cell left of A.
  std::vector<TPoint> cells;
  const int32_t width = s.Cols - kFixed, count = width * (s.Rows - kFixed);
  const int32_t start = (s.A.y - kFixed) * width + (s.A.x - kFixed);
  for (int32_t i = 0; i < count; ++i) {
    const int32_t k = (start + i) % count;
    cells.push_back({kFixed + k % width, kFixed + k / width});
  }
  return cells;
}
std::string At(TPoint cell) { return "(" + std::to_string(cell.x) + "," + std::to_string(cell.y) + ")"; }
std::string Bool(bool value) { return value ? "yes" : "no"; }

// Appends entries in pairs of steps: push_back adds the operation, and list.back() then sets its
// Covers and, for some, its Differs. Nothing may be pushed between the two, or the fields end up
// on another entry.
void AddEntryPointFamilies(std::vector<TOperation>& list) {
  // Cell looks: written at the case's cells, rows and a rectangle, read back.
  list.push_back({"cell looks set at the case's cells and read back", kMerge, [](TGridRoad& road, const TScene& s) {
                    TRevUvarorEvur& g = *road.Grid;
                    const std::vector<TPoint> cells = CellsFromA(s);
                    // Takes any number and wraps round the list. The smallest case has six cells,
                    // so cell(6) is cell(0) again and a later write may land on an earlier one.
                    // The cells are chosen by display index, so the overlap is the same on both
                    // roads.
                    const auto cell = [&cells](size_t i) { return cells[i % cells.size()]; };
                    const auto real = [&road](TPoint p) { return road.RealCol(p.x); };
                    // Storage columns and display rows. On the hidden road the range from A's to
                    // B's storage column also takes in the hidden columns between them, which the
                    // comparison does not look at.
                    g.ColorRect(real(s.A), s.A.y, real(s.B), s.B.y, clCream);
                    g.SetRowColor(s.B.y, clMoneyGreen);
                    g.SetRowFontColor(s.A.y, clMaroon);
                    g.SetRowColorTo(s.B.y, clSkyBlue);
                    g.SetColors(real(cell(0)), cell(0).y, clYellow);
                    g.SetColorsTo(real(cell(1)), cell(1).y, clAqua);
                    g.SetGradients(real(cell(1)), cell(1).y, GradientHorizontal);
                    g.SetFontColors(real(cell(2)), cell(2).y, clRed);
                    g.SetFontStyles(real(cell(3)), cell(3).y, TFontStyles{fsBold});
                    // Writes the name the grid's font has already, so the cell gets a font record
                    // of its own while the face stays the same.
                    g.SetFontNames(real(cell(4)), cell(4).y, g.Font()->Name());
                    g.SetFontSizes(real(cell(5)), cell(5).y, 12);
                    g.SetAlignments(real(cell(6)), cell(6).y, taRightJustify);
                    g.SetWordWraps(real(cell(7)), cell(7).y, false);
                    g.SetReadOnly(real(cell(8)), cell(8).y, true);
                    TFont font;
                    font.Assign(g.Font());
                    font.SetColor(clBlue);
                    g.SetFonts(real(cell(9)), cell(9).y, &font);
                    road.Settle();
                    // Reads back every normal cell and not only the ones written. A look that
                    // landed in a neighbouring column is then missing in one line and extra in
                    // another.
                    for (const TPoint p : cells) {
                      const int32_t c = real(p), r = p.y;
                      road.Note(
                          At(p) + " props " + Bool(g.HasCellProps(c, r)) + " colour " + std::to_string(g.Colors(c, r)) +
                          " to " + std::to_string(g.ColorsTo(c, r)) + " gradient " + std::to_string(g.Gradients(c, r)) +
                          " font " + std::to_string(g.GetFontColors(c, r)) + " " +
                          std::to_string(g.GetFontStyles(c, r).Contains(fsBold)) + " " + Utf8(g.GetFontNames(c, r)) +
                          " " + std::to_string(g.GetFontSizes(c, r)) + " " + std::to_string(g.Fonts(c, r)->Color()) +
                          " " + std::to_string(g.GetCellFont(c, r)->Size()) + " align " +
                          std::to_string(g.GetAlignments(c, r)) + " wrap " + Bool(g.WordWraps(c, r)) + " read-only " +
                          Bool(g.GetReadOnly(c, r)) + " record " + Bool(g.CellProperties(c, r) != nullptr));
                    }
                  }});
  list.back().Covers = {"TRevUvarorEvur::ColorRect",
                        "TRevUvarorEvur::SetRowColor",
                        "TRevUvarorEvur::SetRowFontColor",
                        "TRevUvarorEvur::SetRowColorTo",
                        "TRevUvarorEvur::SetColors",
                        "TRevUvarorEvur::Colors",
                        "TRevUvarorEvur::SetColorsTo",
                        "TRevUvarorEvur::ColorsTo",
                        "TRevUvarorEvur::SetGradients",
                        "TRevUvarorEvur::Gradients",
                        "TRevUvarorEvur::SetFontColors",
                        "TRevUvarorEvur::GetFontColors",
                        "TRevUvarorEvur::SetFontStyles",
                        "TRevUvarorEvur::GetFontStyles",
                        "TRevUvarorEvur::SetFontNames",
                        "TRevUvarorEvur::GetFontNames",
                        "TRevUvarorEvur::SetFontSizes",
                        "TRevUvarorEvur::GetFontSizes",
                        "TRevUvarorEvur::SetAlignments",
                        "TRevUvarorEvur::GetAlignments",
                        "TRevUvarorEvur::SetWordWraps",
                        "TRevUvarorEvur::WordWraps",
                        "TRevUvarorEvur::SetReadOnly",
                        "TRevUvarorEvur::GetReadOnly",
                        "TRevUvarorEvur::SetFonts",
                        "TRevUvarorEvur::Fonts",
                        "TRevUvarorEvur::GetCellFont",
                        "TBaseGrid::HasCellProps",
                        "TBaseGrid::CellProperties",
                        "TRevUvarorEvur::GetDefaultProps",
                        "TBaseGrid::GetDefaultProps",
                        "TRevUvarorEvur::DoGetCellColor",
                        "TRevUvarorEvur::GetVisualProperties",
                        "TBaseGrid::GetVisualProperties",
                        "TRevUvarorEvur::ResolveCellAlignment"};
  list.push_back({"cell properties records moved and freed at A and B", kMerge, [](TGridRoad& road, const TScene& s) {
                    TRevUvarorEvur& g = *road.Grid;
                    const auto real = [&road](TPoint p) { return road.RealCol(p.x); };
                    g.SetColors(real(s.A), s.A.y, clYellow);
                    // Given a colour of its own, so that the note afterwards tells whether B shows
                    // the record taken from A or the one it had.
                    g.SetColors(real(s.B), s.B.y, clAqua);
                    g.SetCellProperties(real(s.B), s.B.y, g.CellProperties(real(s.A), s.A.y));
                    road.Settle();
                    road.Note("record moved from A: colour there " + std::to_string(g.Colors(real(s.A), s.A.y)) +
                              ", at B " + std::to_string(g.Colors(real(s.B), s.B.y)));
                    g.FreeCellProps(real(s.B), s.B.y);
                    // A's column in B's row is a corner of the rectangle from A to B, so freeing
                    // that rectangle has to reach it. Its colour is read again below to show that
                    // the record is gone.
                    g.SetColors(real(s.A), s.B.y, clLime);
                    g.FreeCellPropsRect(real(s.A), s.A.y, real(s.B), s.B.y);
                    road.Settle();
                    road.Note("after freeing A to B: " + std::to_string(g.Colors(real(s.A), s.B.y)));
                  }});
  list.back().Covers = {"TBaseGrid::SetCellProperties", "TCellProperties::OwnerCol",    "TCellProperties::OwnerRow",
                        "TCellProperties::SetOwnerCol", "TCellProperties::SetOwnerRow", "TBaseGrid::FreeCellProps",
                        "TBaseGrid::FreeCellPropsRect"};

  // Typed values and the other views of a cell's text: by display row and
  // storage column, or by real row where the method says All.
  list.push_back(
      {"typed values and cell texts written at the case's cells and read back", kNone,
       [](TGridRoad& road, const TScene& s) {
         TRevUvarorEvur& g = *road.Grid;
         // Six to 24 cells, while the numbers used below run up to 13, so in small cases the
         // writers share cells.
         const std::vector<TPoint> cells = CellsFromA(s);
         const auto cell = [&cells](size_t i) { return cells[i % cells.size()]; };
         const auto real = [&road](TPoint p) { return road.RealCol(p.x); };
         // Each typed value is read back right after its write: a later write
         // may fall on the same cell of a small case.
         const auto typed = [&road](TPoint p, const std::string& value) { road.Note(At(p) + " typed " + value); };
         g.SetInts(real(cell(0)), cell(0).y, 7);
         typed(cell(0), std::to_string(g.Ints(real(cell(0)), cell(0).y)));
         g.SetFloats(real(cell(1)), cell(1).y, 2.5);
         typed(cell(1), std::to_string(g.Floats(real(cell(1)), cell(1).y)));
         g.SetDates(real(cell(2)), cell(2).y, EncodeDate(2026, 12, 17));
         typed(cell(2), std::to_string(g.Dates(real(cell(2)), cell(2).y)));
         g.SetTimes(real(cell(3)), cell(3).y, EncodeTime(14, 30, 0, 0));
         typed(cell(3), std::to_string(g.Times(real(cell(3)), cell(3).y)));
         // The methods with All in their name take a real row besides the storage column, so the
         // row goes through RealRow too. The calls above pass the display row as it is.
         g.SetAllInts(real(cell(4)), road.RealRow(cell(4).y), 9);
         typed(cell(4), std::to_string(g.AllInts(real(cell(4)), road.RealRow(cell(4).y))));
         g.SetAllFloats(real(cell(5)), road.RealRow(cell(5).y), 1.25);
         typed(cell(5), std::to_string(g.AllFloats(real(cell(5)), road.RealRow(cell(5).y))) + " " +
                            std::to_string(g.CellToReal(real(cell(5)), cell(5).y)));
         // From here on each writer leaves a text of its own, so the readers below show which
         // writer reached which cell, and a text at a wrong place gives itself away.
         g.SetAllCells(real(cell(6)), road.RealRow(cell(6).y), u"all");
         g.SetAllGridCells(real(cell(7)), road.RealRow(cell(7).y), u"grid");
         g.SetAllWideCells(real(cell(8)), road.RealRow(cell(8).y), u"wide");
         g.SetWideCells(real(cell(9)), cell(9).y, u"w2");
         g.SetOriginalCells(real(cell(10)), cell(10).y, u"orig");
         g.SetStoredCellText(real(cell(11)), cell(11).y, u"stored");
         // Puts an edit control with the ID e1 into the cell's text, so that the next call has a
         // control to set by that ID. The value goes from old to new and is read back through the
         // same ID after the settle.
         g.SetCells(real(cell(13)), cell(13).y, u"<CONTROL TYPE=\"EDIT\" ID=\"e1\" VALUE=\"old\" WIDTH=\"30\">");
         g.SetControlValues(real(cell(13)), cell(13).y, u"e1", u"new");
         road.Settle();
         road.Note(At(cell(13)) + " control value " + Utf8(g.ControlValues(real(cell(13)), cell(13).y, u"e1")));
         // Reads the same text through each of the views, some by display row and some by real
         // row. The two rows are both prepared here, so that each reader gets its own kind.
         for (const TPoint p : cells) {
           const int32_t c = real(p), r = p.y, rr = road.RealRow(p.y);
           road.Note(At(p) + " " + Utf8(g.Cells(c, r)) + " | " + Utf8(g.AllCells(c, rr)) + " | " +
                     Utf8(g.AllGridCells(c, rr)) + " | " + Utf8(g.AllWideCells(c, rr)) + " | " +
                     Utf8(g.WideCells(c, r)) + " | " + Utf8(g.GridCells(c, r)) + " | " + Utf8(g.OriginalCells(c, r)) +
                     " | " + Utf8(g.StrippedCells(c, r)) + " lines " + std::to_string(g.LinesInCell(c, r)) + " wide " +
                     Bool(g.IsWideCell(c, r)) + " formatted " + Utf8(g.GetFormattedCell(c, r)));
         }
         // Filled in by IsCell; the -1 stays if nothing is found and is then printed as "?-1".
         // With six cells, numbers 6 and 12 are the same cell, and 12 is not written above, so
         // "all" is still in the grid to be searched for.
         int32_t c = -1, r = -1;
         const bool found = g.IsCell(u"all", c, r);
         road.Note("IsCell " + Bool(found) + " " + road.RealC(c) + "," + std::to_string(r));
       }});
  list.back().Covers = {"TRevUvarorEvur::SetInts",
                        "TRevUvarorEvur::Ints",
                        "TRevUvarorEvur::SetFloats",
                        "TRevUvarorEvur::Floats",
                        "TRevUvarorEvur::SetDates",
                        "TRevUvarorEvur::Dates",
                        "TRevUvarorEvur::SetTimes",
                        "TRevUvarorEvur::Times",
                        "TRevUvarorEvur::SetAllInts",
                        "TRevUvarorEvur::AllInts",
                        "TRevUvarorEvur::SetAllFloats",
                        "TRevUvarorEvur::AllFloats",
                        "TRevUvarorEvur::SetAllCells",
                        "TRevUvarorEvur::AllCells",
                        "TRevUvarorEvur::SetAllGridCells",
                        "TRevUvarorEvur::AllGridCells",
                        "TRevUvarorEvur::SetAllWideCells",
                        "TRevUvarorEvur::AllWideCells",
                        "TRevUvarorEvur::SetWideCells",
                        "TRevUvarorEvur::WideCells",
                        "TRevUvarorEvur::SetOriginalCells",
                        "TRevUvarorEvur::OriginalCells",
                        "TBaseGrid::SetStoredCellText",
                        "TBaseGrid::GridCells",
                        "TBaseGrid::SetCells",
                        "TBaseGrid::Cells",
                        "TRevUvarorEvur::SetControlValues",
                        "TRevUvarorEvur::ControlValues",
                        "TRevUvarorEvur::CellToReal",
                        "TRevUvarorEvur::StrippedCells",
                        "TRevUvarorEvur::LinesInCell",
                        "TRevUvarorEvur::IsWideCell",
                        "TRevUvarorEvur::GetFormattedCell",
                        "TRevUvarorEvur::IsCell",
                        "TRevUvarorEvur::DoGetDisplText",
                        "TBaseGrid::DoGetDisplText",
                        "TRevUvarorEvur::CellTextChanged"};

  // The raw text of a cell, written through the string grid.
  list.push_back({"a raw cell text written at B", kNone, [](TGridRoad& road, const TScene& s) {
                    // Storage column and display row, like the other text writers that do not have
                    // All in their name.
                    road.Grid->SetGridCells(road.RealCol(s.B.x), s.B.y, u"<b>bold</b>");
                    road.Settle();
                  }});
  list.back().Differs =
      "GridCells writes the stored text through the string grid with no hooks or notifications, and the string grid "
      "repaints the cell at the storage column's index, which past hidden columns is another cell";
  list.back().Covers = {"TBaseGrid::SetGridCells"};
  // Objects kept with cells: the application's, the graphic slot's.
  list.push_back(
      {"cell objects of the application kept at the case's cells", kNone, [](TGridRoad& road, const TScene& s) {
         TRevUvarorEvur& g = *road.Grid;
         const std::vector<TPoint> cells = CellsFromA(s);
         const auto cell = [&cells](size_t i) { return cells[i % cells.size()]; };
         const auto real = [&road](TPoint p) { return road.RealCol(p.x); };
         // Members of the road and not local objects, because the grid keeps the pointers after
         // the operation returns and the road's members outlive the grid.
         TObject* const mine[] = {&road.Bitmap, &road.Icon, &road.Picture};
         g.SetObjects(real(cell(0)), cell(0).y, mine[0]);
         g.SetAllObjects(real(cell(1)), road.RealRow(cell(1).y), mine[1]);
         // Names an object by its place in the list. Printing the pointer would make the two roads
         // differ, since each has objects of its own at other addresses.
         const auto which = [&mine](TObject* o) {
           for (size_t i = 0; i < std::size(mine); ++i)
             if (o == mine[i]) return std::to_string(i);
           return std::string(o ? "other" : "none");
         };
         for (const TPoint p : cells)
           road.Note(At(p) + " " + which(g.Objects(real(p), p.y)) + " " +
                     which(g.AllObjects(real(p), road.RealRow(p.y))) + " " +
                     which(g.GetObjectOfRealRow(real(p), road.RealRow(p.y))) + " " +
                     which(g.GraphicObjects(real(p), p.y)));
       }});
  list.back().Covers = {"TBaseGrid::SetObjects",
                        "TBaseGrid::Objects",
                        "TRevUvarorEvur::SetAllObjects",
                        "TRevUvarorEvur::AllObjects",
                        "TRevUvarorEvur::GetObjectOfRealRow",
                        "TBaseGrid::GraphicObjects"};
  list.push_back(
      {"a graphic object put into B's cell and taken out again", kNone, [](TGridRoad& road, const TScene& s) {
         TRevUvarorEvur& g = *road.Grid;
         g.SetGraphicObjects(road.RealCol(s.B.x), s.B.y, &road.Picture);
         road.Note("kept " + Bool(g.GraphicObjects(road.RealCol(s.B.x), s.B.y) == &road.Picture));
         // Emptied again before the grid is settled, so the picture is not left in a slot that
         // painting takes for cell graphics.
         g.SetGraphicObjects(road.RealCol(s.B.x), s.B.y, nullptr);
         road.Settle();
       }});
  list.back().Covers = {"TBaseGrid::SetGraphicObjects"};

  // Cell objects: each kind added at one of the case's cells (storage column,
  // display row), what the readers answer at every cell, then each removed.
  list.push_back({"check boxes, radios, buttons and balloons added at the case's cells, read back and removed", kNone,
                  [](TGridRoad& road, const TScene& s) {
                    TRevUvarorEvur& g = *road.Grid;
                    const std::vector<TPoint> cells = CellsFromA(s);
                    // The ten kinds go to cells 0 to 9. In a case of six cells the last four are
                    // added on top of the first four, so adding to a cell that already holds an
                    // object is tried as well.
                    const auto cell = [&cells](size_t i) { return cells[i % cells.size()]; };
                    const auto real = [&road](TPoint p) { return road.RealCol(p.x); };
                    g.AddCheckBox(real(cell(0)), cell(0).y, true, false);
                    g.AddCheckBox(real(cell(1)), cell(1).y, cbGrayed);
                    g.AddRadioButton(real(cell(2)), cell(2).y, true);
                    // Returns the group's own list of options, which is filled afterwards, whereas
                    // AddRadio below is handed a list that is complete. Both ways are covered.
                    TStrings* options = g.CreateRadio(real(cell(3)), cell(3).y, 1, 1);
                    for (const char16_t* caption : {u"one", u"two"}) options->Add(caption);
                    TStringList more;
                    more.Add(u"six");
                    more.Add(u"ten");
                    g.AddRadio(real(cell(4)), cell(4).y, 0, 0, &more);
                    g.AddButton(real(cell(5)), cell(5).y, 30, 16, u"Go", haLeft, vaTop);
                    g.AddBitButton(real(cell(6)), cell(6).y, 30, 16, u"Bit", &road.Bitmap, haLeft, vaTop);
                    g.CreateBitButton(real(cell(7)), cell(7).y, 30, 16, u"New", haLeft, vaTop);
                    g.AddExpand(real(cell(8)), cell(8).y, 40);
                    g.AddBalloon(real(cell(9)), cell(9).y, u"Title", u"Text", biWarning);
                    // These two calls take the display column, unlike the calls around them that
                    // take the storage column. The same goes for GetButtonText, GetBalloonContent
                    // and CellGraphicRect below.
                    g.SetButtonText(cell(5).x, cell(5).y, u"Went");
                    g.PushButton(cell(6).x, cell(6).y, true);
                    // Check box states go by real row, radio states below by display row. Giving a
                    // display row here would reach another row as soon as a hidden row lies above.
                    g.SetCheckBoxState(real(cell(0)), road.RealRow(cell(0).y), false);
                    g.SetCheckBoxState(real(cell(1)), road.RealRow(cell(1).y), cbChecked);
                    g.SetRadioButtonState(real(cell(2)), cell(2).y, false);
                    g.SetRadioIdx(real(cell(3)), cell(3).y, 0);
                    g.CycleRadioCell(real(cell(4)), cell(4).y, false);
                    g.ToggleExpand(real(cell(8)), cell(8).y);
                    road.Settle();
                    for (const TPoint p : cells) {
                      const int32_t c = real(p), r = p.y;
                      // Set before each round, because a reader that finds no such object may
                      // leave its output as it was. Without this a line could carry over the state
                      // of the cell before.
                      bool state = false;
                      TCheckBoxState tri = cbUnchecked;
                      // The two calls pick different overloads by the type of the last argument,
                      // the plain state or the one with three values, and both answers are noted.
                      const bool box = g.GetCheckBoxState(c, road.RealRow(r), state);
                      const bool triBox = g.GetCheckBoxState(c, road.RealRow(r), tri);
                      int32_t index = -1;
                      const bool radio = g.GetRadioIdx(c, r, index);
                      String title, text;
                      TBalloonIcon icon = biNone;
                      const bool balloon = g.IsBalloon(c, r, title, text, icon);
                      String tipTitle, tipText;
                      int32_t tipIcon = 0;
                      g.GetBalloonContent(p.x, r, tipTitle, tipText, tipIcon);
                      const TRect graphic = g.CellGraphicRect(p.x, r);
                      road.Note(At(p) + " type " + std::to_string(g.GetCellType(c, r)) + " box " + Bool(box) +
                                Bool(state) + Bool(triBox) + std::to_string(tri) + " has " + Bool(g.HasCheckBox(c, r)) +
                                Bool(g.HasDataCheckBox(c, r)) + Bool(g.IsChecked(c, road.RealRow(r))) + " radio " +
                                Bool(g.HasRadioButton(c, r)) + Bool(g.IsRadioButtonChecked(c, r)) +
                                Bool(g.IsRadio(c, r)) + Bool(radio) + std::to_string(index) + " " +
                                std::to_string(g.GetRadioStrings(c, r) ? g.GetRadioStrings(c, r)->Count() : -1) +
                                " click " + Bool(g.IsClickCell(c, r)) + " value " + Bool(g.CellHoldsCheckValue(c, r)) +
                                " button " + Bool(g.HasButton(c, r)) + Utf8(g.GetButtonText(p.x, r)) + " expand " +
                                Bool(g.HasExpand(c, r)) + Bool(g.GetExpandState(c, r)) +
                                std::to_string(g.GetExpandHeight(c, r, true)) + " " +
                                std::to_string(g.ExpandButtonRect(c, r).Width()) + " balloon " + Bool(balloon) +
                                Bool(g.HasBalloon(c, r)) + Utf8(title) + Utf8(text) + std::to_string(icon) + " tip " +
                                Utf8(tipTitle) + "/" + Utf8(tipText) + std::to_string(tipIcon) + " graphic " +
                                std::to_string(graphic.Width()) + "x" + std::to_string(graphic.Height()) + " kind " +
                                Bool(g.CellKindIn(c, r, {ctCheckBox, ctRadio})) + " size " +
                                std::to_string(g.GetCellGraphicSize(c, r).x));
                    }
                    // Each kind has a remover of its own, and the last two calls take away a
                    // graphic by its kind and whatever the cell holds. In small cases some of the
                    // cells hold another object by now, and what a remover does then has to agree
                    // between the roads too.
                    g.RemoveCheckBox(real(cell(0)), cell(0).y);
                    g.RemoveRadioButton(real(cell(2)), cell(2).y);
                    g.RemoveRadio(real(cell(3)), cell(3).y);
                    g.RemoveButton(real(cell(5)), cell(5).y);
                    g.RemoveExpand(real(cell(8)), cell(8).y);
                    g.RemoveBalloon(real(cell(9)), cell(9).y);
                    g.RemoveCellGraphicOfType(real(cell(4)), cell(4).y, ctRadio);
                    g.RemoveCellGraphic(real(cell(7)), cell(7).y);
                    road.Settle();
                    // The types after removal show both that the objects are gone and that none
                    // was taken from a cell it was not asked for.
                    for (const TPoint p : cells)
                      road.Note(At(p) + " after removal " + std::to_string(g.GetCellType(real(p), p.y)));
                  }});
  list.back().Covers = {"TRevUvarorEvur::AddCheckBox",
                        "TRevUvarorEvur::AddRadioButton",
                        "TRevUvarorEvur::CreateRadio",
                        "TRevUvarorEvur::AddRadio",
                        "TRevUvarorEvur::AddButton",
                        "TRevUvarorEvur::AddBitButton",
                        "TRevUvarorEvur::CreateBitButton",
                        "TRevUvarorEvur::AddExpand",
                        "TRevUvarorEvur::AddBalloon",
                        "TRevUvarorEvur::SetButtonText",
                        "TRevUvarorEvur::GetButtonText",
                        "TRevUvarorEvur::PushButton",
                        "TRevUvarorEvur::SetCheckBoxState",
                        "TRevUvarorEvur::GetCheckBoxState",
                        "TRevUvarorEvur::SetRadioButtonState",
                        "TRevUvarorEvur::SetRadioIdx",
                        "TRevUvarorEvur::GetRadioIdx",
                        "TRevUvarorEvur::CycleRadioCell",
                        "TRevUvarorEvur::ToggleExpand",
                        "TRevUvarorEvur::IsBalloon",
                        "TRevUvarorEvur::GetBalloonContent",
                        "TRevUvarorEvur::CellGraphicRect",
                        "TRevUvarorEvur::GetCellType",
                        "TRevUvarorEvur::HasCheckBox",
                        "TRevUvarorEvur::HasDataCheckBox",
                        "TRevUvarorEvur::IsChecked",
                        "TRevUvarorEvur::HasRadioButton",
                        "TRevUvarorEvur::IsRadioButtonChecked",
                        "TRevUvarorEvur::IsRadio",
                        "TRevUvarorEvur::GetRadioStrings",
                        "TRevUvarorEvur::IsClickCell",
                        "TRevUvarorEvur::CellHoldsCheckValue",
                        "TRevUvarorEvur::HasButton",
                        "TRevUvarorEvur::HasExpand",
                        "TRevUvarorEvur::GetExpandState",
                        "TRevUvarorEvur::GetExpandHeight",
                        "TRevUvarorEvur::ExpandButtonRect",
                        "TRevUvarorEvur::HasBalloon",
                        "TRevUvarorEvur::CellKindIn",
                        "TRevUvarorEvur::GetCellGraphicSize",
                        "TRevUvarorEvur::RemoveCheckBox",
                        "TRevUvarorEvur::RemoveRadioButton",
                        "TRevUvarorEvur::RemoveRadio",
                        "TRevUvarorEvur::RemoveButton",
                        "TRevUvarorEvur::RemoveExpand",
                        "TRevUvarorEvur::RemoveBalloon",
                        "TRevUvarorEvur::RemoveCellGraphicOfType",
                        "TRevUvarorEvur::RemoveCellGraphic",
                        "TRevUvarorEvur::GetCellGraphic"};

  list.push_back(
      {"pictures, images, indicators and shapes added at the case's cells, read back and removed", kNone,
       [](TGridRoad& road, const TScene& s) {
         TRevUvarorEvur& g = *road.Grid;
         // Set before the image cells are added, as those name pictures by their number in this
         // list. It is taken off again at the end of the entry.
         g.SetGridImages(&road.Images);
         road.Bitmap.SetSize(12, 8);
         const std::vector<TPoint> cells = CellsFromA(s);
         const auto cell = [&cells](size_t i) { return cells[i % cells.size()]; };
         const auto real = [&road](TPoint p) { return road.RealCol(p.x); };
         g.AddBitmap(real(cell(0)), cell(0).y, &road.Bitmap, false, haLeft, vaTop);
         // Creates a bitmap that the cell holds from the start and sizes it afterwards, in
         // contrast to the line above, which passes one that belongs to the road.
         g.CreateBitmap(real(cell(1)), cell(1).y, false, haRight, vaTop)->SetSize(6, 6);
         g.AddIcon(real(cell(2)), cell(2).y, &road.Icon, haLeft, vaTop);
         g.CreateIcon(real(cell(3)), cell(3).y, haLeft, vaTop);
         g.AddPicture(real(cell(4)), cell(4).y, &road.Picture, false, noStretch, 2, haLeft, vaTop);
         g.CreatePicture(real(cell(5)), cell(5).y, false, noStretch, 2, haLeft, vaTop);
         g.AddFilePicture(real(cell(6)), cell(6).y, &road.FilePicture, false, noStretch, 2, haLeft, vaTop);
         g.CreateFilePicture(real(cell(7)), cell(7).y, false, noStretch, 2, haLeft, vaTop);
         g.AddImageIdx(real(cell(8)), cell(8).y, 1, haLeft, vaTop);
         g.AddDataImage(real(cell(9)), cell(9).y, 2, haLeft, vaTop);
         g.AddMultiImage(real(cell(10)), cell(10).y, 0, haLeft, vaTop);
         // The list may be missing, hence the test. The number 3 is added to the 0 the cell
         // started with, so the cell has two images.
         if (TIntList* images = g.GetCellImages(real(cell(10)), cell(10).y)) images->Add(3);
         g.AddProgress(real(cell(11)), cell(11).y, clBlue, clWhite);
         g.AddProgressEx(real(cell(12)), cell(12).y, clBlue, clWhite, clWhite, clBlack);
         g.AddProgressFormatted(real(cell(13)), cell(13).y, clBlue, clWhite, clWhite, clBlack, u"%d", 0, 50);
         g.AddDazProgress(real(cell(14)), cell(14).y, 0, 100);
         g.AddProgressPie(real(cell(15)), cell(15).y, clGreen, 30);
         g.SetProgressPie(real(cell(15)), cell(15).y, 60);
         g.AddRangeIndicator(real(cell(16)), cell(16).y, 10, clRed, clGreen, true);
         g.AddShape(real(cell(17)), cell(17).y, csCircle, clYellow, clBlack, haLeft, vaTop);
         g.SetShapeColor(real(cell(17)), cell(17).y, clOlive);
         g.AddRating(real(cell(18)), cell(18).y, 5, clYellow, clSilver);
         g.AddInterfacedCell(real(cell(19)), cell(19).y, &road.Drawn);
         g.AddScrollBar(real(cell(20)), cell(20).y, false);
         // The range is set before the position, so that the position 3 is meant within 2 to 10.
         g.SetScrollProp(real(cell(20)), cell(20).y, TScrollProp{2, 10});
         g.SetScrollPosition(real(cell(20)), cell(20).y, 3);
         g.AddRotated(real(cell(21)), cell(21).y, 90, u"turned");
         // Sets an angle on a cell that has not been made a rotated one here, while the cell
         // before it was, so both starting points are tried.
         g.SetRotated(real(cell(22)), cell(22).y, 45);
         // Comes after all the additions. With six cells, number 8 is also 14 and 20, which has
         // since been given a scroll bar, so the image number is then set on a cell of another
         // kind.
         g.SetImageIdx(real(cell(8)), cell(8).y, 2);
         road.Settle();
         for (const TPoint p : cells) {
           const int32_t c = real(p), r = p.y;
           // Start at -1, so that a cell without an image or an angle prints the same on both
           // roads.
           int32_t index = -1, angle = -1;
           const bool image = g.GetImageIdx(c, r, index);
           const bool rotated = g.IsRotated(c, r, angle);
           // Pointers and the image key are noted only as yes or no or as zero or one, since the
           // values themselves may differ between two grids that look the same.
           road.Note(At(p) + " type " + std::to_string(g.GetCellType(c, r)) + " bitmap " + Bool(g.HasBitmap(c, r)) +
                     Bool(g.GetBitmap(c, r) == &road.Bitmap) + " picture " + Bool(g.HasPicture(c, r)) +
                     Bool(g.GetPicture(c, r) != nullptr) + Bool(g.GetFilePicture(c, r) != nullptr) + " image " +
                     Bool(image) + std::to_string(index) + Bool(g.HasDataImage(c, r)) + " key " +
                     std::to_string(g.CellImageKey(c, r) >= 0) + " progress " + Bool(g.HasProgress(c, r)) + " shape " +
                     std::to_string(g.GetShapeColor(c, r)) + " rating " + Bool(g.HasRating(c, r)) + " interfaced " +
                     Bool(g.GetInterfacedCell(c, r) != nullptr) + " scroll " + Bool(g.HasScrollBar(c, r)) +
                     Bool(g.HasAutoRangeScrollBar(c, r)) + std::to_string(g.GetScrollPosition(c, r)) + " " +
                     std::to_string(g.GetScrollProp(c, r).Range) + " rotated " + Bool(rotated) + std::to_string(angle) +
                     " text " + Utf8(g.Cells(c, r)) + " on paper " +
                     std::to_string(g.CalcCellGraphicRect(c, r, 2.0, 80, 40).x));
         }
         std::string drawn = "drawn at";
         // The rows come as display rows and are printed as they are; the columns are storage ones
         // and are turned back into display names.
         for (const auto& [c, r] : road.Drawn.Cells) drawn += " " + road.RealC(c) + "," + std::to_string(r);
         road.Note(drawn);
         // Taken off in the order they were added. Where several additions shared a cell, an
         // earlier remover meets a cell that holds a later object.
         g.RemoveBitmap(real(cell(0)), cell(0).y);
         g.RemoveIcon(real(cell(2)), cell(2).y);
         g.RemovePicture(real(cell(4)), cell(4).y);
         g.RemoveFilePicture(real(cell(6)), cell(6).y);
         g.RemoveImageIdx(real(cell(8)), cell(8).y);
         g.RemoveDataImage(real(cell(9)), cell(9).y);
         g.RemoveMultiImage(real(cell(10)), cell(10).y);
         g.RemoveProgress(real(cell(11)), cell(11).y);
         g.RemoveDazProgress(real(cell(14)), cell(14).y);
         g.RemoveProgressPie(real(cell(15)), cell(15).y);
         g.RemoveRangeIndicator(real(cell(16)), cell(16).y);
         g.RemoveShape(real(cell(17)), cell(17).y);
         g.RemoveRating(real(cell(18)), cell(18).y);
         g.RemoveInterfacedCell(real(cell(19)), cell(19).y);
         g.RemoveScrollBar(real(cell(20)), cell(20).y);
         g.RemoveRotated(real(cell(21)), cell(21).y);
         road.Settle();
         for (const TPoint p : cells)
           road.Note(At(p) + " after removal " + std::to_string(g.GetCellType(real(p), p.y)));
         // Taken off while the list still exists, so that the grid is left without a pointer to
         // it.
         g.SetGridImages(nullptr);
       }});
  list.back().Covers = {"TRevUvarorEvur::AddBitmap",
                        "TRevUvarorEvur::CreateBitmap",
                        "TRevUvarorEvur::AddIcon",
                        "TRevUvarorEvur::CreateIcon",
                        "TRevUvarorEvur::AddPicture",
                        "TRevUvarorEvur::CreatePicture",
                        "TRevUvarorEvur::AddFilePicture",
                        "TRevUvarorEvur::CreateFilePicture",
                        "TRevUvarorEvur::AddImageIdx",
                        "TRevUvarorEvur::AddDataImage",
                        "TRevUvarorEvur::AddMultiImage",
                        "TRevUvarorEvur::GetCellImages",
                        "TRevUvarorEvur::AddProgress",
                        "TRevUvarorEvur::AddProgressEx",
                        "TRevUvarorEvur::AddProgressFormatted",
                        "TRevUvarorEvur::AddDazProgress",
                        "TRevUvarorEvur::AddProgressPie",
                        "TRevUvarorEvur::SetProgressPie",
                        "TRevUvarorEvur::AddRangeIndicator",
                        "TRevUvarorEvur::AddShape",
                        "TRevUvarorEvur::SetShapeColor",
                        "TRevUvarorEvur::AddRating",
                        "TRevUvarorEvur::AddInterfacedCell",
                        "TRevUvarorEvur::AddScrollBar",
                        "TRevUvarorEvur::SetScrollProp",
                        "TRevUvarorEvur::SetScrollPosition",
                        "TRevUvarorEvur::AddRotated",
                        "TRevUvarorEvur::SetRotated",
                        "TRevUvarorEvur::SetImageIdx",
                        "TRevUvarorEvur::GetImageIdx",
                        "TRevUvarorEvur::IsRotated",
                        "TRevUvarorEvur::HasBitmap",
                        "TRevUvarorEvur::GetBitmap",
                        "TRevUvarorEvur::HasPicture",
                        "TRevUvarorEvur::GetPicture",
                        "TRevUvarorEvur::GetFilePicture",
                        "TRevUvarorEvur::HasDataImage",
                        "TRevUvarorEvur::CellImageKey",
                        "TRevUvarorEvur::HasProgress",
                        "TRevUvarorEvur::GetShapeColor",
                        "TRevUvarorEvur::HasRating",
                        "TRevUvarorEvur::GetInterfacedCell",
                        "TRevUvarorEvur::HasScrollBar",
                        "TRevUvarorEvur::HasAutoRangeScrollBar",
                        "TRevUvarorEvur::GetScrollPosition",
                        "TRevUvarorEvur::GetScrollProp",
                        "TRevUvarorEvur::RemoveBitmap",
                        "TRevUvarorEvur::RemoveIcon",
                        "TRevUvarorEvur::RemovePicture",
                        "TRevUvarorEvur::RemoveFilePicture",
                        "TRevUvarorEvur::RemoveImageIdx",
                        "TRevUvarorEvur::RemoveDataImage",
                        "TRevUvarorEvur::RemoveMultiImage",
                        "TRevUvarorEvur::RemoveProgress",
                        "TRevUvarorEvur::RemoveDazProgress",
                        "TRevUvarorEvur::RemoveProgressPie",
                        "TRevUvarorEvur::RemoveRangeIndicator",
                        "TRevUvarorEvur::RemoveShape",
                        "TRevUvarorEvur::RemoveRating",
                        "TRevUvarorEvur::RemoveInterfacedCell",
                        "TRevUvarorEvur::RemoveScrollBar",
                        "TRevUvarorEvur::RemoveRotated",
                        "TRevUvarorEvur::CreateCellGraphic",
                        "TRevUvarorEvur::CalcCellGraphicRect",
                        "TRevUvarorEvur::MultiImageChanged",
                        "IGridCellObject::Draw"};

  list.push_back({"comments and markers added at the case's cells, read back and removed", kNone,
                  [](TGridRoad& road, const TScene& s) {
                    TRevUvarorEvur& g = *road.Grid;
                    const std::vector<TPoint> cells = CellsFromA(s);
                    const auto cell = [&cells](size_t i) { return cells[i % cells.size()]; };
                    const auto real = [&road](TPoint p) { return road.RealCol(p.x); };
                    g.AddComment(real(cell(0)), cell(0).y, u"note");
                    g.AddColorComment(real(cell(1)), cell(1).y, u"red note", clRed);
                    g.SetComment(real(cell(2)), cell(2).y, u"set note");
                    g.AddMarker(real(cell(3)), cell(3).y, 1, 2);
                    road.Settle();
                    for (const TPoint p : cells) {
                      const int32_t c = real(p), r = p.y;
                      String comment;
                      // Both start at -1, so a cell without a marker is told apart from one with a
                      // marker at position 0.
                      int32_t position = -1, length = -1;
                      // The comment is read in two ways, through the output of IsComment and
                      // through GetComment, and both texts are noted side by side.
                      const bool is = g.IsComment(c, r, comment);
                      g.GetMarker(c, r, position, length);
                      road.Note(At(p) + " comment " + Bool(is) + Utf8(comment) + "/" + Utf8(g.GetComment(c, r)) +
                                " marker " + std::to_string(position) + "," + std::to_string(length));
                    }
                    // The coloured comment and the one made by SetComment stay in place, so the
                    // final picture still shows comment marks to compare.
                    g.RemoveComment(real(cell(0)), cell(0).y);
                    g.RemoveMarker(real(cell(3)), cell(3).y);
                    road.Settle();
                    for (const TPoint p : cells)
                      road.Note(At(p) + " after removal " + std::to_string(g.GetCellType(real(p), p.y)));
                  }});
  list.back().Covers = {
      "TRevUvarorEvur::AddComment", "TRevUvarorEvur::AddColorComment", "TRevUvarorEvur::SetComment",
      "TRevUvarorEvur::IsComment",  "TRevUvarorEvur::GetComment",      "TRevUvarorEvur::RemoveComment",
      "TRevUvarorEvur::AddMarker",  "TRevUvarorEvur::GetMarker",       "TRevUvarorEvur::RemoveMarker"};

  // Check box and radio button columns: whole columns by storage column.
  list.push_back(
      {"check box and radio button columns at A's and B's columns", kNone, [](TGridRoad& road, const TScene& s) {
         TRevUvarorEvur& g = *road.Grid;
         road.AddOption(goEditing);
         // Both are storage columns and are worked out once, which is enough here because nothing
         // in the entry adds, removes or hides a column.
         const int32_t a = road.RealCol(s.A.x), b = road.RealCol(s.B.x);
         g.AddCheckBoxColumn(a, false, false);
         g.CheckAll(a);
         g.SetCheckState(a, s.B.y, false);
         g.ToggleCheckBox(a, s.A.y);
         // A and B may stand in the same column. The radio buttons would then go into the cells
         // that hold the check boxes, so that half is left out, here and wherever b is used below.
         if (a != b) {
           g.AddRadioButtonColumn(b);
           g.SetRadioButtonColumnIndex(b, s.B.y);
           g.ClickRadioCell(b, s.A.y, false);
         }
         road.Settle();
         std::string line = "radio column index " + (a != b ? std::to_string(g.GetRadioButtonColumnIndex(b)) : "-");
         // IsChecked takes a real row and IsRadioButtonChecked a display row, hence the different
         // second arguments on one line.
         for (int32_t r = kFixed; r < g.RowCount(); ++r)
           line += " " + Bool(g.IsChecked(a, road.RealRow(r))) + (a != b ? Bool(g.IsRadioButtonChecked(b, r)) : "");
         road.Note(line);
         g.UnCheckAll(a);
         g.ClickCheckCell(a, s.B.y, false);
         road.Settle();
         line = "unchecked";
         for (int32_t r = kFixed; r < g.RowCount(); ++r) line += " " + Bool(g.IsChecked(a, road.RealRow(r)));
         road.Note(line);
         g.RemoveCheckBoxColumn(a);
         if (a != b) g.RemoveRadioButtonColumn(b);
         // The check boxes were removed just before, and this column with three states stays to
         // the end, so it is part of the final picture.
         g.AddTriStateCheckBoxColumn(a, cbGrayed);
       }});
  list.back().Covers = {"TRevUvarorEvur::AddCheckBoxColumn",
                        "TRevUvarorEvur::CheckAll",
                        "TRevUvarorEvur::SetCheckState",
                        "TRevUvarorEvur::ToggleCheckBox",
                        "TRevUvarorEvur::AddRadioButtonColumn",
                        "TRevUvarorEvur::SetRadioButtonColumnIndex",
                        "TRevUvarorEvur::GetRadioButtonColumnIndex",
                        "TRevUvarorEvur::ClickRadioCell",
                        "TRevUvarorEvur::UnCheckAll",
                        "TRevUvarorEvur::ClickCheckCell",
                        "TRevUvarorEvur::RemoveCheckBoxColumn",
                        "TRevUvarorEvur::RemoveRadioButtonColumn",
                        "TRevUvarorEvur::AddTriStateCheckBoxColumn"};

  // Merges: an area made from A to B (storage columns, display rows), read at
  // every cell, and the runs of equal texts merged and split.
  // A merged area spans storage columns: a hidden column inside it belongs to
  // it and counts in its spans, so the case hides rows only.
  list.push_back(
      {"A to B merged, read at every cell and split", kShownColumnsOnly, [](TGridRoad& road, const TScene& s) {
         TRevUvarorEvur& g = *road.Grid;
         const int32_t left = road.RealCol(s.A.x), right = road.RealCol(s.B.x);
         // The spans include both ends: from A (1, 2) to B (3, 3) the area is 3 columns by 2 rows.
         // The column count is taken from storage columns and the row count from display rows.
         g.MergeCells(left, s.A.y, right - left + 1, s.B.y - s.A.y + 1);
         road.Settle();
         // Goes over cells inside and outside the area, so the readers are asked about the base
         // cell, about covered cells and about plain ones.
         for (const TPoint p : CellsFromA(s)) {
           const int32_t c = road.RealCol(p.x), r = p.y;
           const TPoint base = g.BaseCell(c, r), span = g.CellSpan(c, r), ext = g.CellExt(c, r);
           int32_t baseCol = -1, baseRow = -1;
           const bool resolved = g.ResolveBaseCell(c, r, baseCol, baseRow);
           const TGridRect full = g.FullCell(c, r);
           // The base cell and the full area come back as storage columns and are named through
           // the map; spans and extents are counts and are printed as they are.
           road.Note(At(p) + " base " + road.RealC(base.x) + "," + std::to_string(base.y) + " " +
                     Bool(g.IsBaseCell(c, r)) + Bool(resolved) + road.RealC(baseCol) + "," + std::to_string(baseRow) +
                     " merged " + Bool(g.IsMergedCell(c, r)) + Bool(g.IsMergedNonBaseCell(c, r)) +
                     Bool(g.IsXMergedCell(c, r)) + Bool(g.IsYMergedCell(c, r)) + " span " + std::to_string(span.x) +
                     "," + std::to_string(span.y) + " ext " + std::to_string(ext.x) + "," + std::to_string(ext.y) +
                     " full " + road.RealC(full.Left) + "," + std::to_string(full.Top) + "-" + road.RealC(full.Right) +
                     "," + std::to_string(full.Bottom) + " row spans " + std::to_string(g.MinRowSpan(r)) + "," +
                     std::to_string(g.MaxRowSpan(r)) + " " + Bool(g.RowSpanIdentical(r, s.A.y)) +
                     Bool(g.ColSpanIdentical(c, left)));
         }
         // Split at its top left cell, which is the base cell. The final comparison then sees a
         // grid without the area.
         g.SplitCells(left, s.A.y);
         road.Settle();
       }});
  list.back().Covers = {"TBaseGrid::MergeCells",    "TBaseGrid::BaseCell",         "TBaseGrid::CellSpan",
                        "TBaseGrid::CellExt",       "TBaseGrid::ResolveBaseCell",  "TBaseGrid::FullCell",
                        "TBaseGrid::IsBaseCell",    "TBaseGrid::IsMergedCell",     "TBaseGrid::IsMergedNonBaseCell",
                        "TBaseGrid::IsXMergedCell", "TBaseGrid::IsYMergedCell",    "TBaseGrid::MinRowSpan",
                        "TBaseGrid::MaxRowSpan",    "TBaseGrid::RowSpanIdentical", "TBaseGrid::ColSpanIdentical",
                        "TBaseGrid::SplitCells"};
  list.push_back({"runs of equal texts merged down A's column and across A's row, then split", kNone,
                  [](TGridRoad& road, const TScene& s) {
                    TRevUvarorEvur& g = *road.Grid;
                    for (int32_t r = kFixed; r < g.RowCount(); ++r) g.SetCells(road.RealCol(s.A.x), r, u"same");
                    // Runs after the column was filled and overwrites the cell where the two
                    // cross. With five normal rows and B in row 3, A's column reads same, same,
                    // row, same, same, so it has a run above and a run below the crossing.
                    for (int32_t c = kFixed; c < g.ColCount(); ++c) g.SetCells(road.RealCol(c), s.B.y, u"row");
                    g.MergeColumnCells(road.RealCol(s.A.x), true);
                    g.MergeRowCells(s.B.y, true);
                    road.Settle();
                    // Assigned while the runs are merged and before the note, which is appended to
                    // it. The splitting below would otherwise leave no trace of the merged state
                    // in the result.
                    road.Export = grid_exports::CellsText(*road.Grid);
                    road.Note("merged " + Bool(g.IsMergedCell(road.RealCol(s.A.x), s.A.y)));
                    g.SplitColumnCells(road.RealCol(s.A.x));
                    g.SplitRowCells(s.B.y);
                    road.Settle();
                  }});
  list.back().Covers = {"TRevUvarorEvur::MergeColumnCells", "TRevUvarorEvur::MergeRowCells",
                        "TRevUvarorEvur::SplitColumnCells", "TRevUvarorEvur::SplitRowCells"};

  // Column order: the order recorded, columns and rows swapped, read back.
  list.push_back(
      {"column order recorded, A's and B's columns swapped and read back", kNone, [](TGridRoad& road, const TScene& s) {
         TRevUvarorEvur& g = *road.Grid;
         // Records the order before the swap, so that the positions read below are measured
         // against it. Called after the swap, it would take the swapped order for the starting
         // one.
         g.SetColumnOrder();
         g.SwapColumns(road.RealCol(s.A.x), road.RealCol(s.B.x));
         g.SwapRows(s.A.y, s.B.y);
         // Takes the two other corners of the rectangle from A to B, after columns and rows were
         // swapped, so the three swaps act on one another's results.
         g.SwapCells(TGridCoord{road.RealCol(s.A.x), s.B.y}, TGridCoord{road.RealCol(s.B.x), s.A.y});
         road.Settle();
         std::string line = "positions";
         for (int32_t c = 0; c < g.ColCount(); ++c)
           line += " " + road.RealC(g.ColumnPosition(road.RealCol(c))) + "@" +
                   road.RealC(g.ColumnAtPosition(road.RealCol(c)));
         // The header text is taken from the scene, where each column has its own, so the search
         // has one column to find.
         road.Note(line + " header " + road.RealC(g.ColumnByHeader(CellText(s, {s.B.x, 0}))));
       }});
  list.back().Covers = {"TRevUvarorEvur::SwapColumns",      "TRevUvarorEvur::SwapRows",
                        "TRevUvarorEvur::SwapCells",        "TRevUvarorEvur::ColumnPosition",
                        "TRevUvarorEvur::ColumnAtPosition", "TRevUvarorEvur::ColumnByHeader"};

  // Disjunct selections by display row and column, and cell selections.
  list.push_back({"rows, columns and cells selected by program at A and B, read back", kNone,
                  [](TGridRoad& road, const TScene& s) {
                    TRevUvarorEvur& g = *road.Grid;
                    // Ranges and the disjunct modes are switched on first, as the selection calls
                    // below depend on them.
                    road.AddOption(goRangeSelect);
                    g.MouseActions()->SetDisjunctRowSelect(true);
                    g.MouseActions()->SetDisjunctColSelect(true);
                    g.SelectRows(s.A.y, s.B.y - s.A.y + 1);
                    // Takes B's row out of the selection and the next line puts it back through
                    // the other setter. The columns below do the same with A's column, so adding,
                    // removing and setting are each used.
                    g.UnSelectRows(s.B.y, 1);
                    g.SetRowSelect(s.B.y, true);
                    g.SelectCols(s.A.x, s.B.x - s.A.x + 1);
                    g.UnSelectCols(s.A.x, 1);
                    g.SetColSelect(s.A.x, true);
                    g.SelectRange(s.A.x, s.B.x, s.A.y, s.B.y);
                    road.Settle();
                    std::string line = "rows";
                    for (int32_t r = 0; r < g.RowCount(); ++r) line += Bool(g.RowSelect(r));
                    line += " columns";
                    for (int32_t c = 0; c < g.ColCount(); ++c) line += Bool(g.ColSelect(c));
                    line += " selected rows";
                    for (int32_t i = 0; i < g.SelectedRowCount(); ++i) line += " " + std::to_string(g.SelectedRow(i));
                    road.Note(line);
                    // Row and column mode go off before cell mode comes on, so that the second
                    // half works with selected cells alone.
                    g.MouseActions()->SetDisjunctRowSelect(false);
                    g.MouseActions()->SetDisjunctColSelect(false);
                    g.MouseActions()->SetDisjunctCellSelect(true);
                    g.SetSelectedCells(s.A.x, s.A.y, true);
                    g.SetSelectedCells(s.B.x, s.B.y, true);
                    g.SelectCells(s.A.x, s.A.y, s.B.x, s.B.y);
                    road.Settle();
                    line = "cells";
                    // The list of selected cells is noted in the order the grid keeps it, and then
                    // each normal cell is asked in two ways whether it is selected.
                    for (int32_t i = 0; i < g.SelectedCellsCount(); ++i) line += " " + At(g.SelectedCell(i));
                    for (const TPoint p : CellsFromA(s))
                      line += " " + Bool(g.SelectedCells(p.x, p.y)) + Bool(g.IsSelected(p.x, p.y));
                    road.Note(line);
                  }});
  list.back().Covers = {
      "TRevUvarorEvur::SelectRows",   "TRevUvarorEvur::UnSelectRows",     "TRevUvarorEvur::SetRowSelect",
      "TRevUvarorEvur::SelectCols",   "TRevUvarorEvur::UnSelectCols",     "TRevUvarorEvur::SetColSelect",
      "TRevUvarorEvur::SelectRange",  "TRevUvarorEvur::RowSelect",        "TRevUvarorEvur::ColSelect",
      "TRevUvarorEvur::SelectedRow",  "TRevUvarorEvur::SetSelectedCells", "TRevUvarorEvur::SelectCells",
      "TRevUvarorEvur::SelectedCell", "TRevUvarorEvur::SelectedCells",    "TRevUvarorEvur::IsSelected"};

  // Rows removed by the values of a column.
  list.push_back({"rows with A's column checked removed", kChecks,
                  [](TGridRoad& road, const TScene& s) { road.Grid->RemoveCheckedRows(road.RealCol(s.A.x), true); },
                  TColumnKind::Display});
  list.back().Covers = {"TRevUvarorEvur::RemoveCheckedRows"};
  // Takes A's column by its display index, unlike the removal of checked rows above, which takes
  // the storage column.
  list.push_back({"rows repeating a text of A's column removed", kNone,
                  [](TGridRoad& road, const TScene& s) { road.Grid->RemoveDuplicates(s.A.x, false); },
                  TColumnKind::Display});
  list.back().Covers = {"TRevUvarorEvur::RemoveDuplicates", "TRevUvarorEvur::DropRows"};

  // Sizing by content and the sizes read back.
  list.push_back(
      {"A's column and row sized to their content, sizes read back", kNone, [](TGridRoad& road, const TScene& s) {
         TRevUvarorEvur& g = *road.Grid;
         // Longer than any text of a scene, so sizing the column to its content has to change its
         // width.
         g.SetCells(road.RealCol(s.A.x), s.A.y, u"a much longer text than the others");
         g.AutoSizeCol(s.A.x, 4);
         g.AutoSizeRow(s.B.y, 2);
         // The widths with All in their name go by storage column, while sizing and stretching go
         // by display column. If A and B share a column, this overrides the width that was just
         // measured.
         g.SetAllColWidths(road.RealCol(s.B.x), 77);
         g.StretchColumnToFit(s.B.x);
         road.Settle();
         std::string line = "widths";
         for (int32_t c = 0; c < g.ColCount(); ++c)
           line += " " + std::to_string(g.AllColWidths(road.RealCol(c))) + "/" +
                   std::to_string(g.MaxColumnTextLength(road.RealCol(c)));
         // Sizes and rectangles are asked for by display column and row. They are noted as
         // numbers, so a wrong cell shows even where the picture happens to agree.
         const TSize size = g.CellSize(s.A.x, s.A.y);
         const TRect rect = g.CellRect(s.B.x, s.B.y), absolute = g.CellRectAbs(s.B.x, s.B.y);
         road.Note(line + " A's size " + std::to_string(size.cx) + "x" + std::to_string(size.cy) + " B's rectangle " +
                   std::to_string(rect.Left) + "," + std::to_string(rect.Top) + " " + std::to_string(absolute.Left) +
                   "," + std::to_string(absolute.Top));
       }});
  list.back().Covers = {"TRevUvarorEvur::MeasureCellContent",
                        "TRevUvarorEvur::GetCellTextSize",
                        "TRevUvarorEvur::MaxLinesInRow",
                        "TRevUvarorEvur::DoUpdateColumnSize",
                        "TRevUvarorEvur::AutoSizeCol",
                        "TRevUvarorEvur::AutoSizeRow",
                        "TRevUvarorEvur::SetAllColWidths",
                        "TRevUvarorEvur::AllColWidths",
                        "TRevUvarorEvur::MaxColumnTextLength",
                        "TBaseGrid::CellSize",
                        "TBaseGrid::CellRect",
                        "TBaseGrid::CellRectAbs",
                        "TRevUvarorEvur::StretchColumnToFit",
                        "TRevUvarorEvur::DoColumnSizeChanged"};

  // Calculations over A's column and B's row.
  list.push_back(
      {"calculations over A's column and B's row, running numbers", kNumbers, [](TGridRoad& road, const TScene& s) {
         TRevUvarorEvur& g = *road.Grid;
         const int32_t c = road.RealCol(s.A.x);
         // Replaces the mixed texts of the scene, as words would get in the way of the
         // calculations. Rows 1 to 6 get 3, 6, 2, 5, 1, 4, so the values differ and their order is
         // not the order of the rows.
         for (int32_t r = kFixed; r < g.RowCount(); ++r) g.SetInts(c, r, r * 3 % 7);
         // Columns 1 to 4 of B's row get 1, 2, 3, 0. This comes second, so in A's column the value
         // of B's row is the one written here.
         for (int32_t x = kFixed; x < g.ColCount(); ++x) g.SetInts(road.RealCol(x), s.B.y, x * 5 % 4);
         const auto n = [](double value) { return std::to_string(value); };
         // The calls with -1, -1 name no range of rows, while those after "part" go from A's row
         // to B's. Both are noted, so a range taken by the wrong rows differs.
         road.Note("column " + n(g.ColumnSum(c, -1, -1)) + " " + n(g.ColumnAvg(c, -1, -1)) + " " +
                   n(g.ColumnMin(c, -1, -1)) + " " + n(g.ColumnMax(c, -1, -1)) + " " + n(g.ColumnStdDev(c, -1, -1)) +
                   " " + n(g.ColumnDistinct(c, -1, -1)) + " part " + n(g.ColumnSum(c, s.A.y, s.B.y)) + " " +
                   n(g.ColumnCustomCalc(c, s.A.y, s.B.y)));
         road.Note("row " + n(g.RowSum(s.B.y, -1, -1)) + " " + n(g.RowAvg(s.B.y, -1, -1)) + " " +
                   n(g.RowMin(s.B.y, -1, -1)) + " " + n(g.RowMax(s.B.y, -1, -1)));
         // Numbers the column and the row only after the calculations, since it replaces the
         // values they work on.
         g.AutoNumberCol(c);
         g.AutoNumberRow(s.A.y);
       }});
  list.back().Covers = {
      "TRevUvarorEvur::ColumnSum",        "TRevUvarorEvur::ColumnAvg",    "TRevUvarorEvur::ColumnMin",
      "TRevUvarorEvur::ColumnMax",        "TRevUvarorEvur::ColumnStdDev", "TRevUvarorEvur::ColumnDistinct",
      "TRevUvarorEvur::ColumnCustomCalc", "TRevUvarorEvur::RowSum",       "TRevUvarorEvur::RowAvg",
      "TRevUvarorEvur::RowMin",           "TRevUvarorEvur::RowMax",       "TRevUvarorEvur::AutoNumberCol",
      "TRevUvarorEvur::AutoNumberRow"};

  // Highlights and marks in A's cell, column and row, trimming.
  list.push_back({"texts highlighted and marked in A's cell, column and row, then trimmed", kNone,
                  [](TGridRoad& road, const TScene& s) {
                    TRevUvarorEvur& g = *road.Grid;
                    const int32_t c = road.RealCol(s.A.x);
                    // Blanks at both ends here and a tab at the end of the next text give the
                    // trimming at the end of the entry something to take away.
                    g.SetCells(c, s.A.y, u" Ab pike ");
                    g.SetCells(road.RealCol(s.B.x), s.B.y, u"pike Ab\t");
                    g.HilightInCell(false, c, s.A.y, u"b");
                    g.MarkInCell(false, c, s.A.y, u"pi");
                    g.HilightInCol(false, false, c, u"e");
                    g.MarkInCol(false, false, c, u"a");
                    road.Settle();
                    // Noted while the tags are in the texts. They are removed again below, so this
                    // is where highlights and marks in a wrong column would show.
                    road.Note(Utf8(grid_exports::CellsText(g)));
                    g.UnHilightInCell(c, s.A.y);
                    g.UnMarkInCell(c, s.A.y);
                    g.UnHilightInCol(false, c);
                    g.UnMarkInCol(false, c);
                    // Tags every hit in the rectangle with the name hi, and the untagging below
                    // uses the same name. The texts in between are noted for the same reason as
                    // above.
                    g.TagTextInRect(u"e", u"hi", c, s.A.y, road.RealCol(s.B.x), s.B.y, false);
                    road.Note(Utf8(grid_exports::CellsText(g)));
                    g.UntagTextInRect(u"hi", c, s.A.y, road.RealCol(s.B.x), s.B.y);
                    g.TrimColumn(c);
                    g.TrimRow(s.B.y);
                  }});
  list.back().Covers = {
      "TRevUvarorEvur::HilightInCell",   "TRevUvarorEvur::MarkInCell",      "TRevUvarorEvur::HilightInCol",
      "TRevUvarorEvur::MarkInCol",       "TRevUvarorEvur::UnHilightInCell", "TRevUvarorEvur::UnMarkInCell",
      "TRevUvarorEvur::UnHilightInCol",  "TRevUvarorEvur::UnMarkInCol",     "TRevUvarorEvur::TagTextInRect",
      "TRevUvarorEvur::UntagTextInRect", "TRevUvarorEvur::TrimColumn",      "TRevUvarorEvur::TrimRow"};
  list.push_back(
      {"texts highlighted and marked in B's row, then the tags removed", kNone, [](TGridRoad& road, const TScene& s) {
         TRevUvarorEvur& g = *road.Grid;
         g.HilightInRow(false, false, s.B.y, u"k");
         g.MarkInRow(false, false, s.B.y, u"A");
         road.Note(Utf8(grid_exports::CellsText(g)));
         g.UnHilightInRow(false, s.B.y);
         g.UnMarkInRow(false, s.B.y);
       }});
  list.back().Differs =
      "HilightInRow and MarkInRow tag the row's storage columns FixedCols to ColCount - FixedRightCols - 1, a count "
      "of shown columns taken as storage indexes: with hidden columns among them they tag hidden cells and miss the "
      "last shown ones";
  list.back().Covers = {"TRevUvarorEvur::HilightInRow", "TRevUvarorEvur::MarkInRow", "TRevUvarorEvur::UnHilightInRow",
                        "TRevUvarorEvur::UnMarkInRow"};

  // Clearing rows, columns and cells.
  list.push_back({"rows, columns and cells cleared at A and B", kChecks,
                  [](TGridRoad& road, const TScene& s) {
                    TRevUvarorEvur& g = *road.Grid;
                    g.ClearRows(s.A.y, 1);
                    g.ClearNormalCols(road.RealCol(s.B.x), 1);
                    g.ClearRect(road.RealCol(s.A.x), s.B.y, road.RealCol(s.A.x), s.B.y);
                    // From the first normal cell to B. Its left column goes through RealCol like
                    // the right one, because hidden columns may stand before the first normal
                    // column.
                    g.TrimRect(road.RealCol(kFixed), kFixed, road.RealCol(s.B.x), s.B.y);
                    g.ClearCellAndObject(road.RealCol(s.B.x), s.A.y);
                  },
                  TColumnKind::Unchecked,
                  "ClearRect reports its rectangle's columns as display columns, ClearRows every stored column"});
  list.back().Covers = {"TRevUvarorEvur::ClearRows", "TRevUvarorEvur::ClearNormalCols", "TRevUvarorEvur::ClearRect",
                        "TRevUvarorEvur::TrimRect", "TBaseGrid::ClearCellAndObject"};

  // Row flags.
  list.push_back(
      {"rows A and B disabled, marked modified and checked by program", kNone, [](TGridRoad& road, const TScene& s) {
         TRevUvarorEvur& g = *road.Grid;
         // Switched on before a row is disabled, as the flag alone says nothing while the grid
         // does not use it.
         g.SetUseEnabledRows(true);
         g.SetRowEnabled(road.RealRow(s.B.y), false);
         // The modified mark goes by display row, while the enabled and checked flags around it go
         // by real row. The readers below follow the same split.
         g.SetRowModified(s.A.y, true);
         g.MouseActions()->SetHotmailRowSelect(true);
         g.SetRowCheckSelected(road.RealRow(s.A.y), true);
         road.Settle();
         std::string line = "flags";
         for (int32_t r = kFixed; r < g.RowCount(); ++r)
           line += " " + Bool(g.RowEnabled(road.RealRow(r))) + Bool(g.RowModified(r)) +
                   Bool(g.RowCheckSelected(road.RealRow(r)));
         road.Note(line);
       }});
  list.back().Covers = {"TRevUvarorEvur::SetRowEnabled",       "TRevUvarorEvur::RowEnabled",
                        "TRevUvarorEvur::SetRowModified",      "TRevUvarorEvur::RowModified",
                        "TRevUvarorEvur::SetRowCheckSelected", "TRevUvarorEvur::RowCheckSelected"};

  // The current cell moved and cells shown by program.
  list.push_back({"current cell moved to A and B by program", kNone, [](TGridRoad& road, const TScene& s) {
                    TRevUvarorEvur& g = *road.Grid;
                    road.AddOption(goEditing);
                    // The calls follow one another without a settle, and the cell each one picks
                    // shows in the logged selection events. The last of them that moves the cell,
                    // EditCell, leaves the grid at A, and repainting does not move it.
                    g.GotoCell(s.B.x, s.B.y);
                    g.MoveCurrentCell(s.A.x, s.B.y);
                    g.ScrollInView(s.B.x, s.A.y);
                    g.SetRow(s.B.y);
                    g.SetCol(s.A.x);
                    g.SetTopRow(s.A.y);
                    g.SimulateCellClick(s.B.x, s.B.y);
                    g.EditCell(s.A.x, s.A.y);
                    // Four ways to repaint and one to invalidate, none of which changes a text.
                    // The picture compared at the end would show a region painted with another
                    // column's content.
                    g.RepaintRow(s.A.y);
                    g.RepaintCol(s.B.x);
                    g.RepaintRect(TGridRect{s.A.x, s.A.y, s.B.x, s.B.y});
                    g.InvalidateGridRect(TGridRect{s.A.x, s.A.y, s.B.x, s.B.y});
                    g.RepaintCell(s.B.x, s.B.y);
                    road.Settle();
                    // Reads the current cell in both index kinds; the real ones are turned back
                    // into display names, so the two roads have to print the same.
                    road.Note("row " + std::to_string(g.GetRowEx()) + " top " + std::to_string(g.GetTopRowEx()) +
                              " real " + road.RealC(g.RealCol()) + "," + road.RealR(g.RealRow()));
                  }});
  list.back().Covers = {"TRevUvarorEvur::GotoCell",
                        "TRevUvarorEvur::MoveCurrentCell",
                        "TRevUvarorEvur::ScrollInView",
                        "TRevUvarorEvur::SetRow",
                        "TRevUvarorEvur::SetCol",
                        "TRevUvarorEvur::SetTopRow",
                        "TRevUvarorEvur::SimulateCellClick",
                        "TRevUvarorEvur::EditCell",
                        "TRevUvarorEvur::GetRowEx",
                        "TRevUvarorEvur::GetTopRowEx",
                        "TRevUvarorEvur::RealCol",
                        "TRevUvarorEvur::RealRow",
                        "TRevUvarorEvur::SetRowEx",
                        "TRevUvarorEvur::SetTopRowEx",
                        "TRevUvarorEvur::RepaintRow",
                        "TRevUvarorEvur::RepaintCol",
                        "TRevUvarorEvur::RepaintRect",
                        "TRevUvarorEvur::InvalidateGridRect",
                        "TBaseGrid::RepaintCell"};
  // Nodes: made by real row, asked and switched by display row.
  list.push_back({"a node at A's row asked, switched and removed by program", kNodes,
                  [](TGridRoad& road, const TScene& s) {
                    TRevUvarorEvur& g = *road.Grid;
                    // Writes one line for each state the node passes through, over the rows shown
                    // at that moment. The number of entries in a line therefore changes when rows
                    // collapse.
                    const auto note = [&road, &g](const std::string& when) {
                      std::string line = when;
                      for (int32_t r = kFixed; r < g.RowCount(); ++r)
                        line += " " + Bool(g.IsNode(r)) + Bool(g.IsSummary(r)) + std::to_string(g.GetNodeLevel(r)) +
                                Bool(g.GetNodeState(r)) + Bool(g.NodeState(r)) + std::to_string(g.GetNodeSpan(r)) +
                                "/" + std::to_string(g.GetSubNodeCount(r)) + "/" +
                                std::to_string(g.GetNodeSpanType(r)) + "/" +
                                road.RealR(g.GetParentRow(r) < 0 ? -1 : road.RealRow(g.GetParentRow(r))) + "/" +
                                std::to_string(g.GetRowIndent(r));
                      road.Note(line);
                    };
                    note("built");
                    // Collapses by display row, while ContractNode and ExpandNode below go by real
                    // row, so both ways of switching are used. After them the node is open again.
                    g.SetNodeState(s.A.y, true);
                    note("collapsed");
                    g.SetNodeState(s.A.y, false);
                    g.ContractNode(road.RealRow(s.A.y));
                    g.ExpandNode(road.RealRow(s.A.y));
                    // Writes back the span the node has, and the two updates that follow add zero,
                    // so the third line of notes has to match the first.
                    g.SetNodeSpan(s.A.y, g.GetNodeSpan(s.A.y));
                    g.UpdateNodeSpan(s.A.y, 0);
                    g.UpdateSubNodeCount(s.A.y, 0);
                    note("again");
                    // A point six pixels into the fixed cell of A's row, the same distance at
                    // which the glyph entry clicks.
                    road.Note("glyph " + Bool(g.IsOnNodeGlyph(s.A.y, g.CellRect(0, s.A.y).Left + 6)));
                    // The node is taken away by real row before a new one is made at B's, so the
                    // two cannot overlap.
                    g.RemoveNode(road.RealRow(s.A.y));
                    note("removed");
                    g.AddNode(road.RealRow(s.B.y), 1);
                    g.MarkSummaryRow(road.RealRow(s.A.y));
                    note("added");
                  },
                  TColumnKind::Display});
  list.back().Covers = {"TRevUvarorEvur::IsNode",          "TRevUvarorEvur::IsSummary",
                        "TRevUvarorEvur::GetNodeLevel",    "TRevUvarorEvur::GetNodeState",
                        "TRevUvarorEvur::NodeState",       "TRevUvarorEvur::GetNodeSpan",
                        "TRevUvarorEvur::GetSubNodeCount", "TRevUvarorEvur::GetNodeSpanType",
                        "TRevUvarorEvur::GetParentRow",    "TRevUvarorEvur::GetRowIndent",
                        "TRevUvarorEvur::SetNodeState",    "TRevUvarorEvur::ContractNode",
                        "TRevUvarorEvur::ExpandNode",      "TRevUvarorEvur::SetNodeSpan",
                        "TRevUvarorEvur::UpdateNodeSpan",  "TRevUvarorEvur::UpdateSubNodeCount",
                        "TRevUvarorEvur::IsOnNodeGlyph",   "TRevUvarorEvur::RemoveNode",
                        "TRevUvarorEvur::AddNode",         "TRevUvarorEvur::MarkSummaryRow"};
  list.push_back({"rows inserted and removed under a node at A's row", kNodes,
                  [](TGridRoad& road, const TScene& s) {
                    TRevUvarorEvur& g = *road.Grid;
                    g.InsertChildRow(road.RealRow(s.A.y), 1);
                    // The real row of B is asked for again at each call. The insertion before it
                    // has shifted the rows, and an index worked out at the start would point to
                    // another one.
                    g.InsertNormalRow(road.RealRow(s.B.y));
                    g.RemoveChildRow(road.RealRow(s.A.y + 1));
                    g.RemoveNormalRow(road.RealRow(s.B.y));
                  },
                  TColumnKind::Display});
  list.back().Covers = {"TRevUvarorEvur::InsertChildRow", "TRevUvarorEvur::InsertNormalRow",
                        "TRevUvarorEvur::RemoveChildRow", "TRevUvarorEvur::RemoveNormalRow"};

  // Grouping by a storage column, with the calculations of each group.
  list.push_back({"grouped on A's column, sub-grouped and calculated", kGroup | kNumbers,
                  [](TGridRoad& road, const TScene& s) {
                    TRevUvarorEvur& g = *road.Grid;
                    g.SetGroupColumn(road.RealCol(s.A.x));
                    road.Note("group column " + road.RealC(g.GroupColumn()));
                    // The last shown column, worked out after grouping, because grouping removes
                    // the grouped column and with it changes the counts and the storage indexes.
                    const int32_t sum = road.RealCol(g.ColCount() - 1);
                    // A calculation over a text that is no number raises, on every road alike.
                    const auto calc = [&road](const std::string& name, const std::function<void()>& run) {
                      try {
                        // Runs the calculation and turns the grid's own error into a note, so the
                        // following calculations still run. Any other kind of exception is not
                        // caught and fails the test.
                        run();
                      } catch (const EDazGridError& error) {
                        road.Note(name + " raised " + Utf8(error.Message()));
                      }
                    };
                    calc("sum", [&] { g.GroupSum(sum); });
                    calc("average", [&] { g.GroupAvg(sum); });
                    calc("minimum", [&] { g.GroupMin(sum); });
                    calc("maximum", [&] { g.GroupMax(sum); });
                    calc("count", [&] { g.GroupCount(sum); });
                    calc("custom", [&] { g.GroupCustomCalc(sum); });
                    calc("distinct", [&] { g.GroupDistinct(sum); });
                    calc("deviation", [&] { g.GroupStdDev(sum); });
                    calc("by method", [&] { g.GroupCalc(sum, 1); });
                    calc("range", [&] { road.Note("range " + std::to_string(g.GroupRangeCustomCalc(sum, -1, -1))); });
                    // Appended and not assigned, to keep the notes above. It is taken before the
                    // sub-grouping, so the headers and results of the first grouping are part of
                    // the comparison.
                    road.Export += grid_exports::CellsText(g);
                    g.SubGroup(road.RealCol(kFixed));
                    g.SubUnGroup(road.RealCol(kFixed));
                  },
                  TColumnKind::Unchecked,
                  "grouping inserts its header rows (each reported over display columns 0 to ColCount - 1) "
                  "and then removes the grouped column (reported as RemoveCols reports it)"});
  list.back().Covers = {
      "TRevUvarorEvur::SetGroupColumn", "TRevUvarorEvur::GroupColumn",     "TRevUvarorEvur::GroupSum",
      "TRevUvarorEvur::GroupAvg",       "TRevUvarorEvur::GroupMin",        "TRevUvarorEvur::GroupMax",
      "TRevUvarorEvur::GroupCount",     "TRevUvarorEvur::GroupCustomCalc", "TRevUvarorEvur::GroupDistinct",
      "TRevUvarorEvur::GroupStdDev",    "TRevUvarorEvur::GroupCalc",       "TRevUvarorEvur::GroupRangeCustomCalc",
      "TRevUvarorEvur::SubGroup",       "TRevUvarorEvur::SubUnGroup"};

  // Sorting by a storage column, range sorts and the cross-reference.
  list.push_back({"sorted on A's column, a range of rows sorted, read through the cross-reference", kNumbers,
                  [](TGridRoad& road, const TScene& s) {
                    TRevUvarorEvur& g = *road.Grid;
                    const int32_t c = road.RealCol(s.A.x);
                    // Compared before the sort, while the rows still hold the scene's texts. The
                    // signs and sizes are noted as numbers.
                    road.Note("compare " + std::to_string(g.CompareCells(c, s.A.y, s.B.y, false)) + " " +
                              std::to_string(g.CompareRows(c, s.A.y, s.B.y)) + " " +
                              std::to_string(g.CompareRowsIndexed(0, s.A.y, s.B.y)));
                    g.Sort(c, sdDescending);
                    std::string line = "cross-reference";
                    // Reads the cross-reference right after the sort. The changes below write into
                    // it or sort again, so it would no longer describe the first sort.
                    for (int32_t r = kFixed; r < g.RowCount(); ++r)
                      line += " " + road.RealR(g.SortedRowIndex(r)) + "/" + std::to_string(g.UnSortedRowIndex(r)) +
                              "/" + Utf8(g.UnSortedCells(c, r));
                    road.Note(line);
                    g.SetUnSortedCells(c, s.A.y, u"unsorted");
                    // Sorts only the rows from A's to B's, by B's column. With both in one row
                    // there is a single row to sort.
                    g.QuickSort(road.RealCol(s.B.x), s.A.y, s.B.y);
                    road.Note("swapped " + Bool(g.SortLine(c, s.A.y, s.B.y)));
                    g.SortSwapRows(s.A.y, s.B.y);
                  },
                  TColumnKind::Display});
  list.back().Covers = {
      "TRevUvarorEvur::CompareCells",  "TRevUvarorEvur::CompareRows",      "TRevUvarorEvur::CompareRowsIndexed",
      "TRevUvarorEvur::Sort",          "TRevUvarorEvur::SortedRowIndex",   "TRevUvarorEvur::UnSortedRowIndex",
      "TRevUvarorEvur::UnSortedCells", "TRevUvarorEvur::SetUnSortedCells", "TRevUvarorEvur::QuickSort",
      "TRevUvarorEvur::SortLine",      "TRevUvarorEvur::SortSwapRows"};

  // Finding on, and filtering by program.
  list.push_back(
      {"B's text found first and next, wide, and by the find cell", kNone, [](TGridRoad& road, const TScene& s) {
         TRevUvarorEvur& g = *road.Grid;
         // A cell's text may be empty, and an empty search text is avoided by falling back to
         // "Ab". That word may be missing from the grid as well, and then both roads have to
         // report the same failure.
         const String text = CellText(s, s.B).empty() ? u"Ab" : CellText(s, s.B);
         const TPoint first = g.FindFirst(text, TFindParams{});
         // Carries on from where FindFirst stopped, so the order of the two calls matters.
         // FindWide below starts over with a position of its own.
         const TPoint next = g.FindNext();
         const TPoint wide = g.FindWide({-1, -1}, text, TFindParams{});
         road.Note("found " + std::to_string(first.x) + "," + std::to_string(first.y) + " " + std::to_string(next.x) +
                   "," + std::to_string(next.y) + " " + std::to_string(wide.x) + "," + std::to_string(wide.y) +
                   " search cell " + At(g.SearchCell()) + " find " + std::to_string(g.FindCol()) + "," +
                   std::to_string(g.FindRow()));
         // Moves the place the search goes on from to A by its display indexes, so the last
         // FindNext shows whether that place is understood the same way on both roads.
         g.SetFindCol(s.A.x);
         g.SetFindRow(s.A.y);
         g.SetSearchCell(s.A);
         const TPoint after = g.FindNext();
         road.Note("from A " + std::to_string(after.x) + "," + std::to_string(after.y));
       }});
  list.back().Covers = {"TRevUvarorEvur::FindFirst",  "TRevUvarorEvur::FindNext",   "TRevUvarorEvur::FindWide",
                        "TRevUvarorEvur::SearchCell", "TRevUvarorEvur::FindCol",    "TRevUvarorEvur::FindRow",
                        "TRevUvarorEvur::SetFindCol", "TRevUvarorEvur::SetFindRow", "TRevUvarorEvur::SetSearchCell"};
  list.push_back({"A's row filtered by program, then narrowed down on A's column", kNone,
                  [](TGridRoad& road, const TScene& s) {
                    TRevUvarorEvur& g = *road.Grid;
                    TFilterData* data = g.Filter()->Add();
                    // The condition's column is a storage column and is narrowed to the 16 bits
                    // the filter data holds. The columns of a case are far below that limit.
                    data->SetColumn(static_cast<int16_t>(road.RealCol(s.A.x)));
                    data->SetCondition(u"!" + (CellText(s, s.A).empty() ? String(u"Ab") : CellText(s, s.A)));
                    road.Note("matches " + Bool(g.RowMatchesFilter(s.A.y)) + Bool(g.RowMatchesFilter(s.B.y)));
                    // Applies the condition to A's row alone, after it was asked for both rows.
                    // The settle comes before narrowing down, so the two steps do not run into
                    // each other.
                    g.FilterRow(s.A.y);
                    road.Settle();
                    g.NarrowDown(u"e", road.RealCol(s.B.x));
                    g.SetFilterDropDownRow(0);
                    g.SetFilterColumn(road.RealCol(s.A.x));
                    // Called before the loop that prints the filter list, as the call is what
                    // fills that list for A's column.
                    std::string values = "filter list of A's column " + Bool(g.DoGetColumnFilter(road.RealCol(s.A.x)));
                    for (int32_t i = 0; i < g.FilterList()->Count(); ++i)
                      values += " " + Utf8(g.FilterList()->Strings(i));
                    road.Note(values + " row " + std::to_string(g.FilterDropDownRow()) + " column " +
                              road.RealC(g.FilterColumn()) + " open " + road.RealC(g.FilterListColumn()) +
                              " evaluated " + Utf8(g.EvaluateCell(road.RealCol(s.B.x), s.B.y)));
                  },
                  TColumnKind::Display});
  list.back().Covers = {
      "TRevUvarorEvur::RowMatchesFilter",     "TRevUvarorEvur::FilterRow",         "TRevUvarorEvur::NarrowDown",
      "TRevUvarorEvur::SetFilterDropDownRow", "TRevUvarorEvur::FilterDropDownRow", "TRevUvarorEvur::SetFilterColumn",
      "TRevUvarorEvur::FilterColumn",         "TRevUvarorEvur::FilterListColumn",  "TRevUvarorEvur::EvaluateCell"};

  // The spreadsheet exchange at a start cell of the grid.
  list.push_back({"spreadsheet file read and written from A", kNone,
                  [](TGridRoad& road, const TScene& s) {
                    TDazGridExcelIO io(nullptr);
                    io.SetRevUvarorEvur(road.Grid);
                    // The start column goes in as a display column, without RealCol. The import
                    // below starts at the same cell, since these two settings are not changed in
                    // between.
                    io.SetGridStartCol(s.A.x);
                    io.SetGridStartRow(s.A.y);
                    io.SetXlsStartCol(2);
                    io.SetXlsStartRow(2);
                    road.Note("start " + std::to_string(io.GridStartCol()) + "," + std::to_string(io.GridStartRow()) +
                              " " + std::to_string(io.XlsStartCol()) + "," + std::to_string(io.XlsStartRow()));
                    io.XLSExport(road.PathOf("from-a.xls"));
                    // Read back at once, because the other road writes a file of the same name
                    // into the same folder.
                    road.Export += grid_exports::SheetText(road.Folder / "from-a.xls");
                    grid_exports::WriteSheet(road.Folder / "in.xls");
                    // Sets the sheet's start back to its first cell for the import; 2 and 2 were
                    // meant for the export only.
                    io.SetXlsStartCol(1);
                    io.SetXlsStartRow(1);
                    io.XLSImport(road.PathOf("in.xls"));
                  },
                  TColumnKind::Unchecked,
                  "the import clears the grid first (Clear over the stored columns, hidden ones included), and "
                  "the rectangle of that clearing names every stored column"});
  list.back().Covers = {"TDazGridExcelIO::SetGridStartCol", "TDazGridExcelIO::SetGridStartRow",
                        "TDazGridExcelIO::SetXlsStartCol",  "TDazGridExcelIO::SetXlsStartRow",
                        "TDazGridExcelIO::GridStartCol",    "TDazGridExcelIO::GridStartRow",
                        "TDazGridExcelIO::XlsStartCol",     "TDazGridExcelIO::XlsStartRow"};

  // More clearing, by row and column.
  list.push_back({"A's column and B's row cleared whole and normal cells only", kChecks,
                  [](TGridRoad& road, const TScene& s) {
                    TRevUvarorEvur& g = *road.Grid;
                    // Clears by storage column, the next line by display row.
                    g.ClearCols(road.RealCol(s.A.x), 1);
                    g.ClearNormalRows(s.B.y, 1);
                  },
                  TColumnKind::Unchecked,
                  "ClearCols reports its columns as display columns, ClearRows every stored column"});
  list.back().Covers = {"TRevUvarorEvur::ClearCols", "TRevUvarorEvur::ClearNormalRows"};
  // The storage helpers empty the object slots without freeing what they
  // hold (their callers moved it first): the cases have no cell objects.
  list.push_back({"B's column's storage cleared without freeing", kNone,
                  [](TGridRoad& road, const TScene& s) { road.Grid->ClearColCells(road.RealCol(s.B.x)); },
                  TColumnKind::Unchecked});
  list.back().Covers = {"TBaseGrid::ClearColCells"};
  list.push_back({"A's row's storage cleared without freeing", kNone,
                  [](TGridRoad& road, const TScene& s) { road.Grid->ClearRowCells(s.A.y); }, TColumnKind::Unchecked});
  list.back().Differs =
      "ClearRowCells empties the row's cells across ColCount, storage columns 0 to ColCount - 1 for the row and "
      "column removal and insertion that call it: with hidden columns among them it empties hidden cells and leaves "
      "the last shown ones";
  list.back().Covers = {"TBaseGrid::ClearRowCells"};

  // Cell controls, combo indexes, rich text and password cells.
  list.push_back({"a control placed in A's cell, combo index, rich text and password read at B", kNone,
                  [](TGridRoad& road, const TScene& s) {
                    TRevUvarorEvur& g = *road.Grid;
                    // Owned by the form, so it is freed with it. The cell only refers to it, and
                    // the reference is taken back at the end of the entry.
                    auto* control = new TEdit(road.Form);
                    g.SetCellControls(road.RealCol(s.A.x), s.A.y, control);
                    // Two entries are added first, so that the index 1 set below names an existing
                    // one, the second.
                    g.AddComboString(u"one");
                    g.AddComboString(u"two");
                    g.SetComboIndex(road.RealCol(s.B.x), s.B.y, 1);
                    road.Settle();
                    // Notes where the control ended up inside the grid. It was placed during the
                    // settle, and a control aimed at the wrong column would stand at another left
                    // edge.
                    road.Note("control " + Bool(g.CellControls(road.RealCol(s.A.x), s.A.y) == control) + " at " +
                              std::to_string(control->Left()) + "," + std::to_string(control->Top()) + " combo " +
                              std::to_string(g.GetComboIndex(road.RealCol(s.B.x), s.B.y)) + " password " +
                              Bool(g.CellIsPassword(road.RealCol(s.B.x), s.B.y)));
                    g.RichToCell(road.RealCol(s.B.x), s.B.y, g.RichEdit());
                    g.CellToRich(road.RealCol(s.A.x), s.A.y, g.RichEdit());
                    g.SetCellControls(road.RealCol(s.A.x), s.A.y, nullptr);
                  }});
  list.back().Covers = {"TRevUvarorEvur::SetCellControls", "TRevUvarorEvur::CellControls",
                        "TRevUvarorEvur::SetComboIndex",   "TRevUvarorEvur::GetComboIndex",
                        "TRevUvarorEvur::CellIsPassword",  "TRevUvarorEvur::RichToCell",
                        "TRevUvarorEvur::CellToRich",      "TRevUvarorEvur::RenderRichTextCell"};

  // Ranges and hit tests the grid answers.
  list.push_back(
      {"the used cells, the export range and the cell under B's middle", kNone, [](TGridRoad& road, const TScene& s) {
         TRevUvarorEvur& g = *road.Grid;
         const TGridRect used = g.UsedCells();
         int32_t c = -1, r = -1;
         // Asks the way back from a screen point to a cell. The middle of B has to give B's
         // display column and row on both roads.
         g.ScreenToCell(road.Middle(s.B), c, r);
         road.Note("used " + std::to_string(used.Left) + "," + std::to_string(used.Top) + "-" +
                   std::to_string(used.Right) + "," + std::to_string(used.Bottom) + " save " +
                   std::to_string(g.SaveStartCol()) + "," + std::to_string(g.SaveStartRow()) + "-" +
                   std::to_string(g.SaveEndCol()) + "," + std::to_string(g.SaveEndRow()) + " under " +
                   std::to_string(c) + "," + std::to_string(r) + " fixed " + Bool(g.IsFixed(s.B.x, s.B.y)) +
                   " selectable " + Bool(g.CanSelectCell(s.B.x, s.B.y)) + " editable " +
                   Bool(g.IsEditable(s.B.x, s.B.y)) + " check box " + Bool(g.IsInCheckBox(s.B.x, s.B.y, 3, 3)));
         TPen pen;
         TCellBorders borders;
         g.DoGetCellBorder(road.RealCol(s.B.x), s.B.y, borders, &pen);
         TAlignment horizontal = taLeftJustify;
         TVAlignment vertical = vtaTop;
         g.DoGetAlignment(road.RealCol(s.B.x), s.B.y, horizontal, vertical);
         TFont font;
         TBrush brush;
         TGridDrawState state;
         // Takes the column in both kinds, the display one first and the storage one after it. The
         // font and brush are local objects that the call fills in.
         g.GetFontProperties(s.B.x, road.RealCol(s.B.x), s.B.y, state, &font, &brush, true);
         road.Note("border " + Bool(borders.Empty()) + " align " + std::to_string(horizontal) + " font " +
                   std::to_string(font.Size()) + " spin " + Bool(g.DoHasSpinEdit(road.RealCol(s.B.x), s.B.y)));
         // The image's form exists from here until FreeDragImage two lines on, so its width has to
         // be noted in between.
         g.ShowDragImage(TRect{s.A.x, s.A.y, s.B.x, s.B.y}, g.ClientToScreen({0, 0}));
         road.Note("drag image " + std::to_string(g.DragImageForm()->Width()));
         g.FreeDragImage();
         g.SetHoverFixedCell({s.B.x, 0});
         TForm* picture = g.SelectionToForm(TRect{s.A.x, s.A.y, s.B.x, s.B.y});
         road.Note("hover " + At(g.HoverFixedCell()) + " " + Bool(g.IsHoverFixedCell(s.B.x, 0)) + " button " +
                   At(g.HoverButton()) + " link " + At(g.HoverLinkCell()) + " thumbs " +
                   std::to_string(g.ThumbColumn(64)) + "," + std::to_string(g.ThumbRow(64)) + " picture " +
                   std::to_string(picture->Width()) + "x" + std::to_string(picture->Height()));
         // The form with the picture of the selection was handed over by the call above, so it is
         // freed here, after its size was noted.
         delete picture;
       }});
  list.back().Covers = {
      "TRevUvarorEvur::UsedCells",         "TRevUvarorEvur::GetUsedCells",      "TRevUvarorEvur::ScreenToCell",
      "TRevUvarorEvur::SaveStartCol",      "TRevUvarorEvur::SaveStartRow",      "TRevUvarorEvur::SaveEndCol",
      "TRevUvarorEvur::SaveEndRow",        "TRevUvarorEvur::IsFixed",           "TRevUvarorEvur::CanSelectCell",
      "TRevUvarorEvur::IsEditable",        "TRevUvarorEvur::IsInCheckBox",      "TRevUvarorEvur::DoIsFixedCell",
      "TRevUvarorEvur::SetHoverFixedCell", "TRevUvarorEvur::HoverFixedCell",    "TRevUvarorEvur::IsHoverFixedCell",
      "TRevUvarorEvur::HoverButton",       "TRevUvarorEvur::HoverLinkCell",     "TRevUvarorEvur::ThumbColumn",
      "TRevUvarorEvur::ThumbRow",          "TRevUvarorEvur::SelectionToForm",   "TRevUvarorEvur::DoGetCellBorder",
      "TRevUvarorEvur::DoGetAlignment",    "TRevUvarorEvur::GetFontProperties", "TRevUvarorEvur::DoHasSpinEdit",
      "TRevUvarorEvur::ShowDragImage"};
  // Columns joined.
  list.push_back({"B's column joined onto A's", kNone,
                  [](TGridRoad& road, const TScene& s) {
                    // With A and B in one column there is nothing to join, and the second column
                    // would be the one that is removed. The entry then does nothing on either
                    // road.
                    if (s.A.x != s.B.x) road.Grid->MergeCols(road.RealCol(s.A.x), road.RealCol(s.B.x), u"+");
                  },
                  TColumnKind::Unchecked,
                  "the join removes the second column as RemoveCols does, whose rectangle names the storage column "
                  "after it"});
  list.back().Covers = {"TRevUvarorEvur::MergeCols"};

  // The floating footer's sums of A's column, recalculated by program.
  list.push_back({"the floating footer sums A's column and is recalculated", kNumbers,
                  [](TGridRoad& road, const TScene& s) {
                    TRevUvarorEvur& g = *road.Grid;
                    const int32_t c = road.RealCol(s.A.x);
                    g.FloatingFooter()->SetVisible(true);
                    // By default the footer counts hidden rows too; here it
                    // sums the shown ones.
                    g.FloatingFooter()->SetCalculateHiddenRows(false);
                    g.FloatingFooter()->SetColumnCalc(c, acSUM);
                    road.Settle();
                    // Changes a value after the first sum, so that the recalculations below have
                    // something new to add up.
                    g.SetInts(c, s.B.y, 5);
                    g.CalcFooter(c);
                    g.RecalcColumnFooter(c, s.B.y);
                    g.CalcFloatingFooter(c);
                    road.Settle();
                    // The footer is the last shown row, and the sum is read there as text, in A's
                    // column.
                    road.Note("footer " + Utf8(g.Cells(c, g.RowCount() - 1)) + " calculation " +
                              std::to_string(g.FloatingFooter()->ColumnCalc(c)));
                  },
                  TColumnKind::Display});
  list.back().Covers = {"TRevUvarorEvur::CalcFooter", "TRevUvarorEvur::RecalcColumnFooter",
                        "TRevUvarorEvur::CalcFloatingFooter"};
  // The count includes both rows, so at least one is removed.
  list.push_back({"rows A to B removed as whole records", kChecks,
                  [](TGridRoad& road, const TScene& s) { road.Grid->RemoveRowsEx(s.A.y, s.B.y - s.A.y + 1); },
                  TColumnKind::Display});
  list.back().Covers = {"TRevUvarorEvur::RemoveRowsEx"};

  // The cell checker over A's cell, the range A to B, A's column and B's row.
  list.push_back({"the cell checker run over A, A to B, A's column and B's row", kNone,
                  [](TGridRoad& road, const TScene& s) {
                    TRevUvarorEvur& g = *road.Grid;
                    TUpperCaseChecker checker;
                    // Without this the checker would not be asked to correct, and the list of
                    // questions would stay empty.
                    checker.SetUseCorrect(true);
                    g.SetCellChecker(&checker);
                    // Storage columns, which CheckCells and the checker use. The range from a to b
                    // takes in hidden columns between them, so the log can hold "h" names the
                    // plain road lacks unless the grid leaves them out.
                    const int32_t a = road.RealCol(s.A.x), b = road.RealCol(s.B.x);
                    road.Note("unchanged " + Bool(g.CheckCell(a, s.A.y)) + Bool(g.CheckCells(a, s.A.y, b, s.B.y)) +
                              Bool(g.CheckCol(false, a)));
                    std::string asked = "asked";
                    for (const auto& [c, r] : checker.Asked) asked += " " + road.RealC(c) + "," + std::to_string(r);
                    road.Note(asked);
                    // The checker is a local variable and the grid lives on after the operation,
                    // so it is taken off before the function ends.
                    g.SetCellChecker(nullptr);
                  },
                  TColumnKind::Display});
  list.back().Covers = {"TRevUvarorEvur::CheckCell", "TRevUvarorEvur::CheckCells", "TRevUvarorEvur::CheckCol"};
  list.push_back({"the cell checker run over B's row", kNone,
                  [](TGridRoad& road, const TScene& s) {
                    TUpperCaseChecker checker;
                    checker.SetUseCorrect(true);
                    road.Grid->SetCellChecker(&checker);
                    road.Note("unchanged " + Bool(road.Grid->CheckRow(false, s.B.y)));
                    road.Grid->SetCellChecker(nullptr);
                  },
                  TColumnKind::Display});
  list.back().Differs =
      "CheckRow checks the row's columns 0 to ColCount - 1 (the normal ones without DoFixed) through CheckCells, whose "
      "columns are storage columns: with hidden columns among them it checks hidden cells and misses the last shown "
      "ones";
  list.back().Covers = {"TRevUvarorEvur::CheckRow"};

  // The print layout of A to B drawn as on paper, its column widths read.
  list.push_back(
      {"A to B laid out as on paper, the layout's columns read", kNone, [](TGridRoad& road, const TScene& s) {
         TRevUvarorEvur& g = *road.Grid;
         // The drawing runs inside the callback on the canvas and page it is given. The layout's
         // columns are read afterwards, as they describe the last print.
         road.Export = grid_exports::DrawnPage([&g, &s](TCanvas* canvas, TRect page) {
           g.PrintDrawRect(canvas, page, TGridRect{s.A.x, s.A.y, s.B.x, s.B.y});
         });
         std::string line = "layout";
         // The layout counts its columns from 0 at A. With A in column 1 and B in column 3 it has
         // the columns 0, 1 and 2.
         for (int32_t c = 0; c <= s.B.x - s.A.x; ++c)
           line += " " + std::to_string(g.PrintColWidth(c)) + "@" + std::to_string(g.PrintColOffset(c));
         road.Note(line);
       }});
  list.back().Covers = {"TRevUvarorEvur::PrintColWidth", "TRevUvarorEvur::PrintColOffset"};

  // A cell's form controls: the one after the first edited by program.
  list.push_back({"the second form control of A's cell edited by program", kNone, [](TGridRoad& road, const TScene& s) {
                    TRevUvarorEvur& g = *road.Grid;
                    road.AddOption(goEditing);
                    // Wide enough for the two controls of 30 pixels each. The width is set by
                    // display column, whereas the text below goes in by storage column.
                    g.SetColWidths(s.A.x, 120);
                    g.SetCells(road.RealCol(s.A.x), s.A.y,
                               u"<CONTROL TYPE=\"EDIT\" ID=\"e1\" VALUE=\"a\" WIDTH=\"30\"> "
                               u"<CONTROL TYPE=\"EDIT\" ID=\"e2\" VALUE=\"b\" WIDTH=\"30\">");
                    road.Settle();
                    // Starts from the control named e1, so the editor has to open on e2.
                    road.Note("next " + Bool(g.EditNextCellControl(s.A.x, s.A.y, u"e1")));
                    road.Settle();
                  }});
  list.back().Covers = {"TRevUvarorEvur::EditNextCellControl", "TRevUvarorEvur::StartCellControlEdit"};
}

// Builds the whole list, and the order of its parts matters in one place: the imports from the
// shared table come after the hand-written ones, since some of them copy the settings of an entry
// that has to be there already. Names have to be unique, because the test names are made from them
// and gtest does not accept the same name twice in a suite.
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
                    // Two columns by two rows, separated by a tab and a line break. At A near the
                    // right or lower edge the block does not fit, and what happens to the rest has
                    // to agree between the roads.
                    Clipboard()->SetAsText(u"p1\tp2\r\np3\tp4\r\n");
                    FocusA(road, s);
                    road.Grid->PasteFromClipboard();
                  }});
  list.back().Covers = {"TRevUvarorEvur::PasteCellText", "TRevUvarorEvur::ClipboardPasteDone",
                        "TRevUvarorEvur::MarkPastedRowsModified"};
  list.push_back({"Ctrl+V of one value into a selection", kChecks, [](TGridRoad& road, const TScene& s) {
                    road.AddOption(goEditing);
                    // One value without a tab or a line break, pasted while the range from A to B
                    // is selected.
                    Clipboard()->SetAsText(u"one");
                    Select(road, s);
                    road.AllowClipboardKeys();
                    road.Key('V', TShiftState{ssCtrl});
                  }});
  list.push_back({"paste a copied selection at B", kNone, [](TGridRoad& road, const TScene& s) {
                    road.AddOption(goEditing);
                    Select(road, s);
                    // Copies A to B and pastes the block with its corner at B, inside the copied
                    // range. For A (1, 1) and B (3, 3) on a grid of four columns the block of
                    // three reaches past the right edge.
                    road.Grid->CopySelectionToClipboard();
                    road.Grid->FocusCell(s.B.x, s.B.y);
                    road.Grid->PasteSelectionFromClipboard();
                  }});
  list.back().Covers = {"TRevUvarorEvur::SetSelection", "TRevUvarorEvur::FocusCell"};
  // Exports, of the selection where one reads it.
  for (const grid_exports::TExport& exported : grid_exports::Exports()) {
    // Held as a string for the comparisons only. The entry itself keeps the pointer from the
    // table, since this string ends with the loop round.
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
    // The function keeps a reference to the table's element, so the table has to live as long as
    // the catalogue and may not be a temporary list.
    list.push_back({exported.Name, needs,
                    [&exported](TGridRoad& road, const TScene& s) {
                      // The selection is made before the export reads it. Exports of the whole
                      // grid leave the current cell where Build put it.
                      if (exported.OfSelection) Select(road, s);
                      road.Export = exported.Read(*road.Grid, road.Folder);
                    },
                    columns,
                    rowsCut ? "a cut of disjunct rows clears each selected row through ClearRows over every stored "
                              "column, hidden ones included, whose notice maps its columns as display columns once "
                              "more"
                            : nullptr});
    list.back().Covers = exported.Covers;
  }
  // Imports into the grid as it stands.
  list.push_back({"CSV file read", kNone,
                  [](TGridRoad& road, const TScene&) {
                    // The stream is a temporary, so it is closed at the end of this statement and
                    // the file is complete when the next line reads it. The last line of the data
                    // has an empty field and a quoted one with a space.
                    std::ofstream(road.Folder / "in.csv") << "a,b,c\r\n1,2,3\r\nx,,\"y z\"\r\n";
                    road.Grid->LoadFromCSV(road.PathOf("in.csv"), -1);
                  },
                  TColumnKind::Display});
  list.push_back({"binary cell stream read", kNone,
                  [](TGridRoad& road, const TScene&) {
                    TRevUvarorEvur source(nullptr);
                    source.SetColCount(3);
                    source.SetRowCount(3);
                    // The texts carry their own place: "s21" is column 2, row 1. A shifted column
                    // or row can be read straight from the report.
                    for (int32_t r = 0; r < 3; ++r)
                      for (int32_t c = 0; c < 3; ++c) source.SetCells(c, r, u"s" + IntToStr(c) + IntToStr(r));
                    TMemoryStream stream;
                    source.SaveToBinStream(&stream);
                    // Back to the start, as writing left the position at the end and the load
                    // would find nothing there.
                    stream.SetPosition(0);
                    road.Grid->LoadFromBinStream(&stream);
                  },
                  TColumnKind::Unchecked,
                  "a whole-grid stream clears the grid first (Clear over the stored columns, hidden ones "
                  "included) and sets its row count anew; the rectangles of that clearing name the grid as it "
                  "was"});
  list.push_back({"XML file read", kNone, [](TGridRoad& road, const TScene&) {
                    // Written by a temporary stream that closes with the statement, as for the CSV
                    // file.
                    std::ofstream(road.Folder / "in.xml")
                        << "<list><record><a>1</a><b>2</b></record><record><a>3</a><b>4</b></record></list>";
                    road.Grid->LoadFromXML(road.PathOf("in.xml"), false, false);
                  }});
  // Sorting and filtering: the sort column and a condition's column are
  // storage columns (real ones).
  list.push_back({"sort by A's column", kNumbers,
                  [](TGridRoad& road, const TScene& s) { road.Grid->SortByColumn(road.RealCol(s.A.x)); }});
  list.back().Covers = {"TRevUvarorEvur::SortByColumn"};
  list.push_back({"filter on A's text", kNone, [](TGridRoad& road, const TScene& s) {
                    TFilterData* data = road.Grid->Filter()->Add();
                    data->SetColumn(static_cast<int16_t>(road.RealCol(s.A.x)));
                    // An empty text would make an empty condition, so the word "Ab" stands in for
                    // it.
                    data->SetCondition(CellText(s, s.A).empty() ? u"Ab" : CellText(s, s.A));
                    // The condition is complete at this point. Switching the filter on is what
                    // hides the rows that do not match, next to those hidden before.
                    road.Grid->SetFilterActive(true);
                  }});
  // Inserting, removing and moving: rows by display index, columns by
  // storage index.
  list.push_back({"insert rows at A", kChecks,
                  [](TGridRoad& road, const TScene& s) { road.Grid->InsertRows(s.A.y, 2); }, TColumnKind::Display});
  list.back().Covers = {"TRevUvarorEvur::InsertRows"};
  list.push_back({"remove rows A to B", kChecks,
                  [](TGridRoad& road, const TScene& s) { road.Grid->RemoveRows(s.A.y, s.B.y - s.A.y + 1); },
                  TColumnKind::Display});
  list.back().Covers = {"TRevUvarorEvur::RemoveRows"};
  list.push_back({"insert a column at A", kChecks,
                  [](TGridRoad& road, const TScene& s) { road.Grid->InsertCols(road.RealCol(s.A.x), 1); }});
  list.back().Covers = {"TRevUvarorEvur::InsertCols"};
  list.push_back({"remove A's column", kChecks,
                  [](TGridRoad& road, const TScene& s) { road.Grid->RemoveCols(road.RealCol(s.A.x), 1); },
                  TColumnKind::Unchecked,
                  "the removal clears the column through ClearRect, whose notice maps its columns as display "
                  "columns once more, and then reports ColIndex to ColIndex + CCount, the storage column after "
                  "the removed one, which may be a hidden one"});
  list.back().Covers = {"TRevUvarorEvur::RemoveCols"};
  list.push_back(
      {"move row A to B", kChecks, [](TGridRoad& road, const TScene& s) { road.Grid->MoveRow(s.A.y, s.B.y); }});
  list.back().Covers = {"TRevUvarorEvur::MoveRow", "TRevUvarorEvur::HandleRowMoved"};
  list.push_back(
      {"move column A to B", kChecks, [](TGridRoad& road, const TScene& s) { road.Grid->MoveColumn(s.A.x, s.B.x); }});
  list.back().Covers = {"TRevUvarorEvur::MoveColumn", "TRevUvarorEvur::HandleColumnMoved",
                        "TBaseGrid::SplitAreasTornByMove"};
  // Check boxes, radio buttons and nodes.
  list.push_back({"click A's check box", kChecks, [](TGridRoad& road, const TScene& s) {
                    road.AddOption(goEditing);
                    // Six pixels from the left and top edge of the cell, where the box stands.
                    road.Click(s.A, {6, 6});
                  }});
  list.back().Covers = {"TRevUvarorEvur::ClickCheckCell", "TRevUvarorEvur::DoCheckBoxClick",
                        "TRevUvarorEvur::DoCheckBoxChange"};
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
                    // Three clicks, so the node changes its state, changes back and changes again,
                    // and the case ends in the other state than it began in. Click keeps the
                    // presses apart, so they do not count as double clicks.
                    road.Click({0, s.A.y}, {6, 8});
                    road.Click({0, s.A.y}, {6, 8});
                    road.Click({0, s.A.y}, {6, 8});
                  },
                  TColumnKind::Display});
  list.push_back({"click A's button", kButtons, [](TGridRoad& road, const TScene& s) {
                    road.AddOption(goEditing);
                    // The button was built at the cell's top left corner, 30 pixels wide and 16
                    // high, so a point six pixels in from both edges lies on it.
                    road.Click(s.A, {6, 6});
                  }});
  list.back().Covers = {"TRevUvarorEvur::DoButtonClick"};
  // Editors.
  list.push_back({"type into A and Enter", kNone, [](TGridRoad& road, const TScene& s) {
                    road.AddOption(goEditing);
                    FocusA(road, s);
                    // Typing on the focused cell goes into its editor, and Enter closes it. The
                    // settle between them lets the typed characters arrive first.
                    road.Driver.TypeText(u"zq");
                    road.Settle();
                    road.Key(VK_RETURN);
                  }});
  list.back().Covers = {"TRevUvarorEvur::EditingDone", "TRevUvarorEvur::RememberOldCell",
                        "TRevUvarorEvur::DoCanEditCell", "TRevUvarorEvur::IsNoEditorCell",
                        "TRevUvarorEvur::DoHasComboBox"};
  list.push_back({"F2 on A, type, Escape", kNone, [](TGridRoad& road, const TScene& s) {
                    road.AddOption(goEditing);
                    FocusA(road, s);
                    road.Key(VK_F2);
                    road.Driver.TypeText(u"w");
                    road.Settle();
                    // Leaves the editor by Escape, so the typed text is given up and the cell's
                    // old text is what the comparison sees.
                    road.Key(VK_ESCAPE);
                  }});
  list.push_back({"edit A, Tab on, undo, redo", kNone, [](TGridRoad& road, const TScene& s) {
                    road.AddOption(goEditing);
                    FocusA(road, s);
                    road.Driver.TypeText(u"u");
                    road.Settle();
                    road.Key(VK_TAB);
                    road.Undo->Undo();
                    // Takes A's text between undo and redo. The final state shows only the result
                    // of the redo, so without this line a wrong undo would pass unnoticed.
                    road.Export = road.Grid->Cells(road.RealCol(s.A.x), s.A.y) + u";";
                    road.Undo->Redo();
                    road.Settle();
                  }});
  list.back().Covers = {"TDazGridUndoRedo::RegisterChange", "TUndoRedoItem::SetCol", "TUndoRedoItem::SetRow",
                        "TUndoRedoItem::Col", "TUndoRedoItem::Row"};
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
    // Copied out of the table, because the function outlives the loop round and captures the kind
    // by value.
    const TEditorType kind = editor.first;
    list.push_back({editor.second, kNone, [kind](TGridRoad& road, const TScene& s) {
                      road.AddOption(goEditing);
                      // Installed before the cell is focused and typed into, since the grid asks
                      // for the kind when it opens the editor. The handler refers to the road,
                      // which outlives the grid it is attached to.
                      road.Grid->OnGetEditorType = [kind, &road](TObject*, int32_t c, int32_t r, TEditorType& editor) {
                        // The editor kind is asked for the base cell by its storage column.
                        road.Events.push_back("GetEditorType " + road.RealC(c) + "," + std::to_string(r));
                        editor = kind;
                      };
                      FocusA(road, s);
                      road.Driver.TypeText(u"7");
                      road.Settle();
                      // Records whether the editor opened at all before Enter closes it. Without
                      // it two roads that both ignore the typing would look the same as two that
                      // edit properly.
                      road.Export = road.Grid->EditorMode() ? u"open" : u"closed";
                      road.Key(VK_RETURN);
                    }});
    // The date and memo editors write their value back through SetEditValue.
    list.back().Covers =
        kind == edDateEdit || kind == edMemoDropDown
            ? grid_exports::TCovers{"TRevUvarorEvur::DoGetEditorType", "TRevUvarorEvur::ShowEditorControl",
                                    "TRevUvarorEvur::HideEditorControl", "TRevUvarorEvur::SetEditValue"}
            : grid_exports::TCovers{"TRevUvarorEvur::DoGetEditorType", "TRevUvarorEvur::ShowEditorControl",
                                    "TRevUvarorEvur::HideEditorControl"};
  }
  // Keys and mouse.
  for (UINT key : {UINT{VK_RIGHT}, UINT{VK_LEFT}, UINT{VK_DOWN}, UINT{VK_UP}, UINT{VK_TAB}, UINT{VK_HOME}, UINT{VK_END},
                   UINT{VK_NEXT}, UINT{VK_PRIOR}}) {
    // Built once, on the first round. A key added to the loop needs a name here as well, as at()
    // throws when it finds none.
    static const std::map<UINT, const char*> kNames = {
        {VK_RIGHT, "Right"}, {VK_LEFT, "Left"}, {VK_DOWN, "Down"},     {VK_UP, "Up"},       {VK_TAB, "Tab"},
        {VK_HOME, "Home"},   {VK_END, "End"},   {VK_NEXT, "PageDown"}, {VK_PRIOR, "PageUp"}};
    list.push_back({kNames.at(key), kNone, [key](TGridRoad& road, const TScene& s) {
                      // Set for all the keys, though it is the Tab key that needs it to move
                      // between cells.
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
                    // Shift is held down over the whole click, including its settle, and is let go
                    // only afterwards, so the grid sees it pressed at both the press and the
                    // release.
                    road.Driver.KeyDown(VK_SHIFT);
                    road.Click(s.B);
                    road.Driver.KeyUp(VK_SHIFT);
                    road.Settle();
                  }});
  list.push_back({"click A's row header", kNone, [](TGridRoad& road, const TScene& s) { road.Click({0, s.A.y}); }});
  list.push_back({"double click A", kNone, [](TGridRoad& road, const TScene& s) {
                    const TRect r = road.Grid->CellRect(s.A.x, s.A.y);
                    // Moves the clock on first, as Click does, so that the double click is not
                    // joined with an earlier press.
                    road.Driver.AdvanceClock(600);
                    road.Driver.DoubleClick(road.Grid->ClientToScreen({r.Left + 10, r.Top + 8}));
                    road.Settle();
                  }});
  list.push_back({"click A's column header", kNumbers, [](TGridRoad& road, const TScene& s) {
                    // Switched on first, so that the click on the header is taken as a request to
                    // sort.
                    road.Grid->SortSettings()->SetShow(true);
                    road.Click({s.A.x, 0});
                  }});
  list.back().Covers = {"TRevUvarorEvur::DrawSortGlyph", "TRevUvarorEvur::IsSortHeader"};
  // Find and replace.
  list.push_back({"find B's text", kNone, [](TGridRoad& road, const TScene& s) {
                    // Starts at (-1, -1), before the first cell. With fnAutoGoto the hit also
                    // becomes the current cell, so it is compared twice, as the exported position
                    // and as part of the state.
                    const TPoint hit = road.Grid->Find({-1, -1}, CellText(s, s.B).empty() ? u"Ab" : CellText(s, s.B),
                                                       TFindParams{fnAutoGoto});
                    road.Export = IntToStr(hit.x) + u"," + IntToStr(hit.y);
                  }});
  list.back().Covers = {"TRevUvarorEvur::Find"};
  list.push_back({"replace A's text", kNone, [](TGridRoad& road, const TScene& s) {
                    const String text = CellText(s, s.A).empty() ? u"Ab" : CellText(s, s.A);
                    // The number of replacements is exported, and the changed texts are compared
                    // with the other cells. If the text is found in hidden cells too, the two
                    // numbers differ.
                    road.Export = IntToStr(road.Grid->Replace(text, u"R", TFindParams{}));
                  }});
  list.push_back({"group on A's column", kGroup,
                  [](TGridRoad& road, const TScene& s) { road.Grid->Group(road.RealCol(s.A.x)); },
                  TColumnKind::Unchecked,
                  "grouping inserts its header rows (each reported over display columns 0 to ColCount - 1) "
                  "and then removes the grouped column (reported as RemoveCols reports it)"});
  list.back().Covers = {"TRevUvarorEvur::Group"};
  // Merged cells.
  list.push_back({"merged area shown", kMerge, [](TGridRoad& road, const TScene& s) { FocusA(road, s); }});
  list.back().Covers = {"TRevUvarorEvur::FocusCell",
                        "TBaseGrid::MergeCells",
                        "TBaseGrid::DrawGridCell",
                        "TBaseGrid::PaintCell",
                        "TBaseGrid::PaintCellContent",
                        "TRevUvarorEvur::PaintCellContent",
                        "TRevUvarorEvur::GetCellGraphicLayout",
                        "TRevUvarorEvur::DoGetColumnFilter"};
  // Tri-state and row check boxes, radio groups.
  list.push_back({"click A's tri-state check box", kTriStates, [](TGridRoad& road, const TScene& s) {
                    road.AddOption(goEditing);
                    road.Click(s.A, {6, 6});
                  }});
  list.push_back({"click the row check boxes of A, B and the header", kNone,
                  [](TGridRoad& road, const TScene& s) {
                    // Has to be on before the clicks, as it is what gives the rows their check
                    // boxes.
                    road.Grid->MouseActions()->SetHotmailRowSelect(true);
                    road.Click({0, s.A.y}, {6, 6});
                    road.Click({0, s.B.y}, {6, 6});
                    // The header's box is clicked last, after the boxes of A and B, so it meets a
                    // state that is partly set. If A and B are in one row, that row's box was
                    // clicked twice.
                    road.Click({0, 0}, {6, 6});
                  },
                  TColumnKind::Real});
  list.push_back({"click the second option of A's radio group", kRadioGroup, [](TGridRoad& road, const TScene& s) {
                    road.AddOption(goEditing);
                    road.Click(s.A, {44, 8});
                  }});
  list.back().Covers = {"TRevUvarorEvur::ClickRadioGroupAt", "TRevUvarorEvur::DrawRadioItems"};
  // Fixed-cell editors.
  static const std::pair<TGridFixedCellEditor, const char*> kFixedEditors[] = {
      {fceEdit, "fixed-cell edit on A's column header: type, Enter"},
      {fceComboEdit, "fixed-cell combo on A's column header: type, Enter"}};
  for (const auto& editor : kFixedEditors) {
    const TGridFixedCellEditor kind = editor.first;
    list.push_back({editor.second, kNone, [kind](TGridRoad& road, const TScene& s) {
                      // Allows the fixed row to be edited by a left click and picks the editor
                      // before the click that opens it.
                      road.Grid->MouseActions()->SetFixedRowsEdit(fceLeftClick);
                      road.Grid->MouseActions()->SetFixedRowsEditor(kind);
                      // The click falls on the header cell of A's column, in display row 0.
                      road.Click({s.A.x, 0});
                      road.Driver.TypeText(u"zq");
                      road.Settle();
                      road.Key(VK_RETURN);
                    }});
    list.back().Covers = {"TRevUvarorEvur::ShowFixedCellEditor", "TRevUvarorEvur::DoFixedEdit"};
  }
  // Drag and drop within the grid.
  list.push_back({"drag A's cell onto B", kChecks,
                  [](TGridRoad& road, const TScene& s) {
                    road.Grid->DragDropSettings()->SetOleDropTarget(true);
                    // The selection is A alone, so a single cell is moved. A and B may be the same
                    // cell, and the drag then ends where it began.
                    road.Drag(s.A, TGridRect{s.A.x, s.A.y, s.A.x, s.A.y}, s.B);
                  },
                  TColumnKind::Unchecked,
                  "the moved cells are cleared at the source through ClearRect with their storage columns, "
                  "whose notice maps its columns as display columns once more"});
  list.back().Covers = {"TRevUvarorEvur::OleDragStart", "TRevUvarorEvur::MeasureTabText",
                        "TRevUvarorEvur::NoteDroppedCells"};
  list.push_back({"drag rows A to B onto the last row", kChecks,
                  [](TGridRoad& road, const TScene& s) {
                    // Row selection is switched on first, and the selection passed on covers whole
                    // rows from the first normal column to the last shown one.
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
                    // An empty rectangle, so Drag leaves the selection alone; what is dragged is
                    // the header of A's column.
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
                    // The file is written from a small grid without hidden columns, so its content
                    // is the same on both roads and only the reading is under test.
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
  // Searches the list as it stands at the time of the call, entries added in the loop below
  // included. The names are compared by their text, since the table and the list hold different
  // pointers.
  const auto named = [&list](const std::string& name) {
    return std::ranges::find_if(list, [&name](const TOperation& o) { return o.Name == name; });
  };
  for (const grid_exports::TImport& imported : grid_exports::Imports()) {
    // An import that already has an entry written by hand keeps that one, with its own settings,
    // and is not added a second time.
    if (named(imported.Name) != list.end()) continue;
    // Keeps a reference to the table's element, as the exports do. The cell is focused before the
    // import reads its target, and the selection made only for those that read one.
    TOperation operation{imported.Name, kNone, [&imported](TGridRoad& road, const TScene& s) {
                           FocusA(road, s);
                           if (imported.IntoSelection) Select(road, s);
                           road.Export = imported.Apply(*road.Grid, road.Folder, {s.A, s.B});
                         }};
    if (kDisplayReports.contains(imported.Name)) operation.CellsChangedColumns = TColumnKind::Display;
    if (const auto shared = kSharedReader.find(imported.Name); shared != kSharedReader.end()) {
      const auto reader = named(shared->second);
      // A name in the table of shared readers that matches no entry stops here instead of reading
      // past the end of the list.
      assert(reader != list.end());
      // Copied before the new entry is pushed, because growing the list may move its elements and
      // leave the iterator pointing to nothing.
      operation.CellsChangedColumns = reader->CellsChangedColumns;
      operation.Rule = reader->Rule;
    }
    operation.Covers = imported.Covers;
    list.push_back(operation);
  }
  AddEntryPointFamilies(list);
  return list;
}

// Operations tried once more with hidden columns before the fixed column
// or hidden rows inside node spans and merged areas.
std::vector<TOperation> WithMoreHidden(const std::vector<TOperation>& base) {
  // Needs holds the bits to add to those of the copied entry. Differs, when given, makes the test
  // skip the variant and carries the reason.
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
  // Goes through the table and, for each row, through the whole catalogue. A name that matches no
  // entry adds nothing and raises nothing, so renaming an entry without its row here silently
  // drops the variant.
  for (const auto& [name, needs, differs] : kVariants)
    for (const TOperation& operation : base) {
      if (std::string(operation.Name) != name) continue;
      // A full copy, so the variant runs the same steps, and the entry it came from stays as it
      // is.
      TOperation variant = operation;
      variant.Needs |= needs;
      variant.Differs = differs;
      // Tests the needs after the new bits were added. Among the rows above this is the node glyph
      // entry, which asks for nodes itself.
      if (variant.Needs & kNodes) {
        variant.CellsChangedColumns = TColumnKind::Unchecked;
        variant.Rule =
            "expanding a node shows every hidden row between it and the next shown row, those hidden inside "
            "its span before it was collapsed too, so the rectangles of expanding and collapsing again name "
            "them as well";
      }
      // The endings keep the variants apart from their models and from each other. "copy
      // selection" is in the table twice and becomes "copy selection, hidden before the fixed
      // column" and "copy selection, merged, hidden inside".
      names.push_back(std::string(name) + (needs & kHiddenBeforeFixed ? ", hidden before the fixed column"
                                           : needs & kMerge           ? ", merged, hidden inside"
                                                                      : ", hidden inside"));
      // Points into the list of names, which has to keep its strings in place. Appending to a
      // deque moves no element, whereas a vector could move the short strings and leave this
      // pointer dangling.
      variant.Name = names.back().c_str();
      list.push_back(variant);
    }
  return list;
}

// Built on the first call and kept for the whole run. gtest asks for its size when the tests are
// registered, the tests later find their entry by index, and the roads keep references into it, so
// the list must not change after it is built.
const std::vector<TOperation>& Operations() {
  static const std::vector<TOperation> list = [] {
    std::vector<TOperation> all = Catalogue();
    // The variants are made from the complete catalogue before the loop begins, so appending to
    // the list here does not disturb the reading of it.
    for (TOperation& variant : WithMoreHidden(all)) all.push_back(std::move(variant));
    return all;
  }();
  return list;
}

// How two views differ, one line per difference; empty when they agree.
std::string Differences(const TView& plain, const TView& hidden) {
  std::string text;
  // Goes up to the longer of the two lists. A row that one road lacks is reported as "(none)", so
  // a wrong number of rows shows row by row as well as in the state.
  for (size_t r = 0; r < std::max(plain.Texts.size(), hidden.Texts.size()); ++r) {
    const std::string a = r < plain.Texts.size() ? plain.Texts[r] : "(none)";
    const std::string b = r < hidden.Texts.size() ? hidden.Texts[r] : "(none)";
    if (a != b) text += "  row " + std::to_string(r) + ": " + a + "  !=  " + b + "\n";
  }
  if (plain.State != hidden.State) text += "  state: " + plain.State + "  !=  " + hidden.State + "\n";
  if (plain.Export != hidden.Export) text += "  export:\n" + plain.Export + "\n  !=\n" + hidden.Export + "\n";
  // Both helpers add nothing when the two sides agree, so an empty text as a whole means that the
  // case passed.
  text += relations::EventDifferences(plain.Events, hidden.Events);
  text += relations::PictureDifferences(plain.Pixels, plain.Width, plain.Height, hidden.Pixels, hidden.Width,
                                        hidden.Height);
  return text;
}

// The methods an operation reaches, for a failing case's report.
std::string CoversText(const grid_exports::TCovers& covers) {
  // Writes "  reaches " before the first name and a comma before the others. An entry without
  // listed methods gives an empty text, and the report then has no such line.
  std::string text;
  for (const char* name : covers) text += std::string(text.empty() ? "  reaches " : ", ") + name;
  return text.empty() ? text : text + "\n";
}

void ForEachCase(const std::function<void(int32_t)>& body) {
  // A single case asked for by number replaces the whole series, whatever the number of cases
  // says.
  if (const auto only = relations::OnlyCase()) return body(*only);
  const auto cases = static_cast<int32_t>(relations::EnvNumber("VLM_RELATIONS_CASES", 1));
  for (int32_t caseNumber = 0; caseNumber < cases; ++caseNumber) body(caseNumber);
}

class HiddenNeighboursRelationsTest : public ::testing::TestWithParam<size_t> {
 protected:
  // Runs before each test, as the drag entries and the exchange through the clipboard and drop
  // target rely on the formats being known.
  void SetUp() override { RegisterDropFormats(); }
  TTestDriver Driver;
  // One folder for a test, shared by its cases and by both roads.
  TestFolder Folder{"hidden-neighbours"};
};

// Runs the operation on a fresh grid and returns plain values, so nothing of the view refers to
// the grid, which is destroyed on return. Only one road exists at a time, and both get the same
// scene.
TView RunRoad(TTestDriver& driver, const TScene& scene, bool withHidden, const TOperation& operation,
              const std::filesystem::path& folder) {
  // The clipboard belongs to the whole system and would carry over from one road to the next. It
  // is emptied before the grid is built and again after the view is taken, so an operation that
  // fails to copy cannot show the other road's text.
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
  // A reference into the static list; the road keeps it further while it runs.
  const TOperation& operation = Operations()[GetParam()];
  // Skipped entries stay in the list and are reported with their reason, so they keep their index
  // and can be seen in the output.
  if (operation.Open) GTEST_SKIP() << operation.Open;
  if (operation.Differs) GTEST_SKIP() << operation.Differs;
  ForEachCase([&](int32_t caseNumber) {
    // Seeded from the entry's name and the case number, so a case does not depend on which others
    // ran before it and can be repeated alone.
    std::mt19937_64 random = relations::CaseGenerator(std::string("hidden neighbours ") + operation.Name, caseNumber);
    // Drawn once and used for both roads. The generator is not touched again, so the hidden rows
    // and columns are the only thing in which the roads differ.
    const TScene scene = MakeScene(random, operation.Needs);
    const TView plain = RunRoad(Driver, scene, false, operation, Folder.Path());
    const TView hidden = RunRoad(Driver, scene, true, operation, Folder.Path());
    const std::string differences = Differences(plain, hidden);
    // An expectation that does not end the test, so the remaining cases of the entry still run
    // after one has failed. The message holds the scene, the methods the entry reaches and the
    // differences.
    EXPECT_TRUE(differences.empty()) << relations::Reproducer("hidden neighbours", operation.Name, caseNumber,
                                                              Describe(scene))
                                     << CoversText(operation.Covers) << differences;
  });
}

// The parameters are the indexes into the list, from 0 up to but not including its size. The size
// is asked for when the tests are registered, which builds the whole catalogue, even if a filter
// lets only one test run.
INSTANTIATE_TEST_SUITE_P(Catalogue, HiddenNeighboursRelationsTest, ::testing::Range(size_t{0}, Operations().size()),
                         [](const auto& info) {
                           return relations::TestName(std::string(Operations()[info.param].Name));
                         });

}  // namespace hidden_neighbours
