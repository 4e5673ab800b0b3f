// The grid's rules in its dispatch operations: what the grid answers before
// the handler, and that the handler sees that answer and may change it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/model/wide_text.h"
#include "grid/options/background.h"
#include "grid/options/bands.h"
#include "grid/options/control_look.h"
#include "grid/options/grouping.h"
#include "grid/options/hint_info.h"
#include "grid/options/mouse_actions.h"
#include "platform/graphics/font.h"
#include "platform/graphics/graphics_objects.h"

namespace {

// A grid whose cells answer the kinds a test gives them, as the cell-object
// features will answer through GetCellType.
class KindedGrid : public TRevUvarorEvur {
 public:
  KindedGrid() : TRevUvarorEvur(nullptr) {}
  TCellType GetCellType(int32_t ACol, int32_t ARow) override {
    // Kinds is keyed column first, like the arguments. Looking up with find instead of operator[]
    // keeps a query from adding entries, so a cell the test never listed answers ctEmpty.
    auto it = Kinds.find({ACol, ARow});
    return it == Kinds.end() ? ctEmpty : it->second;
  }
  std::map<std::pair<int32_t, int32_t>, TCellType> Kinds;
};

// One probe: the grid's fixed counts, the cell whose colours are asked for, and whether that cell
// should take the active-cell look while the current cell is (2, 3).
struct ActiveCellCase {
  int32_t FixedCols, FixedRows, Col, Row;
  bool Marked;
};

TEST(GridDispatchTest, ActiveCellShowMarksTheCurrentCellsHeaders) {
  // The current cell is (2, 3).
  const ActiveCellCase cases[] = {
      {1, 1, 0, 3, true},  {1, 1, 2, 0, true}, {1, 1, 0, 2, false}, {1, 1, 1, 0, false},
      {1, 1, 2, 3, false}, {2, 1, 1, 3, true}, {2, 1, 0, 3, false}, {0, 1, 2, 0, true},
      {0, 1, 0, 3, false}, {1, 2, 2, 1, true}, {1, 2, 2, 0, false},
  };
  // Only the innermost fixed column in the current row and the innermost fixed row in the current
  // column are marked. With two fixed columns (1, 3) is marked and (0, 3) is not; with two fixed
  // rows (2, 1) is marked and (2, 0) is not. With no fixed column (0, 3) is an ordinary cell and
  // stays white.
  for (const ActiveCellCase& c : cases) {
    TRevUvarorEvur grid(nullptr);
    grid.SetFixedCols(c.FixedCols);
    grid.SetFixedRows(c.FixedRows);
    grid.SetCol(2);
    grid.SetRow(3);
    grid.SetActiveCellShow(true);
    grid.SetActiveCellColor(clYellow);
    grid.ActiveCellFont()->SetColor(clMaroon);
    TFont font;
    TBrush brush;
    brush.SetColor(clWhite);
    grid.DoGetCellColor(c.Col, c.Row, &font, &brush, {});
    EXPECT_EQ(brush.Color(), c.Marked ? clYellow : clWhite)
        << c.FixedCols << " " << c.FixedRows << " (" << c.Col << ", " << c.Row << ")";
    // The font starts with its default colour, so the check only asks whether it turned maroon;
    // comparing that answer with Marked covers both outcomes.
    EXPECT_EQ(font.Color() == clMaroon, c.Marked);
  }
  TRevUvarorEvur grid(nullptr);
  grid.SetCol(2);
  grid.SetRow(3);
  TBrush brush;
  brush.SetColor(clWhite);
  TFont font;
  grid.DoGetCellColor(0, 3, &font, &brush, {});
  EXPECT_EQ(brush.Color(), clWhite) << "without ActiveCellShow nothing is marked";

  grid.SetActiveCellShow(true);
  grid.SetActiveCellColor(clNone);
  grid.ActiveCellFont()->SetColor(clMaroon);
  // The brush and font carry over from the call above, which left the brush white. White here
  // therefore means that clNone was not copied into the brush.
  grid.DoGetCellColor(0, 3, &font, &brush, {});
  EXPECT_EQ(brush.Color(), clWhite) << "an active-cell colour none leaves the header's colour";
  EXPECT_EQ(font.Color(), clMaroon) << "while the active-cell font marks it";
}

TEST(GridDispatchTest, CellPropertiesColourOnlyCellsWithoutAFaceOfTheirOwn) {
  // BrushApplies is the only expectation that depends on the kind. The font checks in the loop
  // hold for each kind, so a check box or node cell ignores the brush colour but still takes font
  // colour, style, size and name from its properties.
  struct Case {
    TCellType Kind;
    bool BrushApplies;
  };
  const Case cases[] = {{ctEmpty, true},  {ctIcon, true},    {ctNone, true},      {ctImageList, true},
                        {ctImages, true}, {ctComment, true}, {ctCheckBox, false}, {ctProgress, false},
                        {ctNode, false},  {ctRadio, false}};
  for (const Case& c : cases) {
    KindedGrid grid;
    grid.Kinds[{2, 4}] = c.Kind;
    TCellProperties* props = grid.CellProperties(2, 4);
    props->SetBrushColor(clAqua);
    props->SetFontColor(clGreen);
    props->SetFontStyle({fsItalic});
    props->SetFontSize(14);
    props->SetFontName(u"Courier New");
    TFont font;
    TBrush brush;
    brush.SetColor(clWhite);
    grid.DoGetCellColor(2, 4, &font, &brush, {});
    EXPECT_EQ(brush.Color(), c.BrushApplies ? clAqua : clWhite) << static_cast<int>(c.Kind);
    EXPECT_EQ(font.Color(), clGreen);
    EXPECT_TRUE(font.Style().Contains(fsItalic));
    EXPECT_EQ(font.Size(), 14);
    EXPECT_EQ(font.Name(), u"Courier New");
  }
}

TEST(GridDispatchTest, UnsetCellPropertiesLeaveTheLooksAndTheHandlerHasTheLastWord) {
  TRevUvarorEvur grid(nullptr);
  TCellProperties* props = grid.CellProperties(2, 4);
  // These are the values that count as unset: clNone, an empty style set, size 0 and an empty
  // name. They are written out because new cell properties can start from the cell's painted look
  // instead of unset.
  props->SetBrushColor(clNone);
  props->SetFontColor(clNone);
  props->SetFontStyle({});
  props->SetFontSize(0);
  props->SetFontName(u"");
  TFont font;
  font.SetName(u"Arial");
  font.SetSize(9);
  font.SetStyle({fsBold});
  font.SetColor(clNavy);
  TBrush brush;
  brush.SetColor(clWhite);
  // The starting font differs from the unset values in each attribute, so a property applied by
  // mistake would show: size 9 would become 0 and bold would be lost.
  grid.DoGetCellColor(2, 4, &font, &brush, {});
  EXPECT_EQ(brush.Color(), clWhite);
  EXPECT_EQ(font.Color(), clNavy);
  EXPECT_TRUE(font.Style().Contains(fsBold));
  EXPECT_EQ(font.Size(), 9);
  EXPECT_EQ(font.Name(), u"Arial");

  props->SetBrushColor(clAqua);
  TColor seen = clNone;
  // The event passes the row before the column, while DoGetCellColor takes the column first, so
  // (2, 4) arrives as ARow 4 and ACol 2. The cell's aqua is already in the brush when the handler
  // runs, and the lime it writes is what the caller gets back.
  grid.OnGetCellColor = [&](TObject*, int32_t ARow, int32_t ACol, TGridDrawState, TBrush* ABrush, TFont*) {
    EXPECT_EQ(ARow, 4);
    EXPECT_EQ(ACol, 2);
    seen = ABrush->Color();
    ABrush->SetColor(clLime);
  };
  grid.DoGetCellColor(2, 4, &font, &brush, {});
  EXPECT_EQ(seen, clAqua);
  EXPECT_EQ(brush.Color(), clLime);
}

TEST(GridDispatchTest, GroupingLinesUnderlineNodeRowsAndTopSummaryRows) {
  KindedGrid grid;
  // The kind sits in column 0 but the line goes to the other cells of its row. Cell (1, 2) gets a
  // red bottom border of width 3 and (3, 5) a green top border of width 4, while (0, 2) and (0, 5)
  // keep both borders and pen.
  grid.Kinds[{0, 2}] = ctNode;
  grid.Kinds[{0, 5}] = ctSummary;
  grid.Grouping()->SetHeaderUnderline(true);
  grid.Grouping()->SetHeaderLineColor(clRed);
  grid.Grouping()->SetHeaderLineWidth(3);
  grid.Grouping()->SetSummaryLine(true);
  grid.Grouping()->SetSummaryLineColor(clGreen);
  grid.Grouping()->SetSummaryLineWidth(4);
  struct Case {
    int32_t Col, Row;
    TCellBorders Borders;
    TColor PenColor;
    int32_t PenWidth;
  };
  // Neither line uses the left or right border, so the expected sets also show that the grid
  // replaces what the caller passed: {cbLeft, cbRight} becomes exactly {cbBottom}, not a union of
  // the two.
  const TCellBorders untouched = {cbLeft, cbRight};
  const Case cases[] = {
      {1, 2, {cbBottom}, clRed, 3},  {3, 5, {cbTop}, clGreen, 4},   {0, 2, untouched, clBlack, 1},
      {0, 5, untouched, clBlack, 1}, {1, 3, untouched, clBlack, 1},
  };
  for (const Case& c : cases) {
    TPen pen;
    pen.SetColor(clBlack);
    pen.SetWidth(1);
    TCellBorders borders = untouched;
    grid.DoGetCellBorder(c.Col, c.Row, borders, &pen);
    EXPECT_EQ(borders, c.Borders) << c.Col << ", " << c.Row;
    EXPECT_EQ(pen.Color(), c.PenColor);
    EXPECT_EQ(pen.Width(), c.PenWidth);
  }
  grid.Grouping()->SetHeaderUnderline(false);
  TPen pen;
  TCellBorders borders = untouched;
  grid.DoGetCellBorder(1, 2, borders, &pen);
  EXPECT_EQ(borders, untouched);
  // The summary line is still on, so for (1, 5) the handler receives {cbTop} in place of the left
  // and right borders passed in. Borders is a reference, which is how the added cbLeft reaches the
  // caller.
  grid.OnGetCellBorder = [](TObject*, int32_t, int32_t, TPen*, TCellBorders& Borders) {
    EXPECT_EQ(Borders, TCellBorders{cbTop});
    Borders.Include(cbLeft);
  };
  grid.DoGetCellBorder(1, 5, borders, &pen);
  EXPECT_EQ(borders, (TCellBorders{cbTop, cbLeft}));
}

TEST(GridDispatchTest, TheRowCheckBoxColumnIsCentred) {
  TRevUvarorEvur grid(nullptr);
  TAlignment h = taRightJustify;
  TVAlignment v = vtaBottom;
  grid.DoGetAlignment(0, 3, h, v);
  EXPECT_EQ(h, taRightJustify);
  // This switch is what centres column 0. Only the horizontal alignment changes; vtaBottom comes
  // back as it was given.
  grid.MouseActions()->SetHotmailRowSelect(true);
  grid.DoGetAlignment(0, 3, h, v);
  EXPECT_EQ(h, taCenter);
  EXPECT_EQ(v, vtaBottom);
  // The call above left taCenter in h. Without this reset the check for column 1 could not show
  // that its alignment passes through unchanged.
  h = taRightJustify;
  grid.DoGetAlignment(1, 3, h, v);
  EXPECT_EQ(h, taRightJustify);
}

TEST(GridDispatchTest, HintsGoToTheOfficeHintAndWideHintsArePacked) {
  TRevUvarorEvur grid(nullptr);
  String wide, hint = u"kept";
  // With no handler assigned, the caller's hint text passes through as it is.
  grid.DoGridHint(1, 2, wide, hint);
  EXPECT_EQ(hint, u"kept");

  // Row comes before column in this event. The handler answers "wrong cell" for anything but
  // column 1, row 2, so swapped arguments would show up in the hint.
  grid.OnGridHint = [](TObject*, int32_t ARow, int32_t ACol, String& Hint) {
    Hint = ACol == 1 && ARow == 2 ? u"Barbel, 3 years" : u"wrong cell";
  };
  grid.DoGridHint(1, 2, wide, hint);
  EXPECT_EQ(hint, u"Barbel, 3 years");
  // After two calls the notes hold one line, the latest hint, so earlier hint text does not pile
  // up there.
  ASSERT_EQ(grid.OfficeHint()->Notes()->Count(), 1);
  EXPECT_EQ(grid.OfficeHint()->Notes()->Strings(0), u"Barbel, 3 years");

  // An empty wide hint leaves the text hint alone; any other replaces it.
  grid.OnGridWideHint = [](TObject*, int32_t, int32_t, String&) {};
  grid.DoGridHint(1, 2, wide, hint);
  EXPECT_EQ(hint, u"Barbel, 3 years");
  // OnGridHint is still assigned and answers for the same cell, so this also fixes the precedence:
  // the wide hint wins, and the caller gets it in its PackWideText form instead of as raw text.
  grid.OnGridWideHint = [](TObject*, int32_t, int32_t, String& Hint) { Hint = u"Äsche \u0416"; };
  grid.DoGridHint(1, 2, wide, hint);
  EXPECT_EQ(hint, PackWideText(u"Äsche \u0416"));

  TDazHintInfo* received = nullptr;
  int32_t col = -1, row = -1;
  // Unlike OnGridHint, this event passes the column first. Info is the grid's own OfficeHint
  // object and not a copy, which the pointer comparison below checks, so what a handler changes in
  // it stays in the grid.
  grid.OnOfficeHint = [&](TObject*, int32_t ACol, int32_t ARow, TDazHintInfo* Info) {
    col = ACol;
    row = ARow;
    received = Info;
  };
  grid.DoGridHint(1, 2, wide, hint);
  EXPECT_EQ(received, grid.OfficeHint());
  EXPECT_EQ(col, 1);
  EXPECT_EQ(row, 2);
}

struct CanEditCase {
  const char* Name;
  // Properties says whether the cell has cell properties at all; ReadOnly has a meaning only when
  // it does.
  bool Properties, ReadOnly, GoEditing, RangeSelectAndEdit;
  bool Expected;
};

TEST(GridDispatchTest, ReadOnlyCellsAndTheEditingOptionDecideBeforeTheHandler) {
  // A cell without properties keeps the caller's True even when editing is off. Once it has
  // properties it must be writable, and either goEditing or RangeSelectAndEdit must be on. That is
  // why "plain cell, no editing option" expects True and "writable cell, no editing option"
  // expects False.
  const CanEditCase cases[] = {
      {"plain cell, no editing option", false, false, false, false, true},
      {"plain cell, editing", false, false, true, false, true},
      {"read-only cell, editing", true, true, true, false, false},
      {"writable cell, editing", true, false, true, false, true},
      {"writable cell, no editing option", true, false, false, false, false},
      {"writable cell, range select and edit", true, false, false, true, true},
      {"read-only cell, range select and edit", true, true, false, true, false},
  };
  for (const CanEditCase& c : cases) {
    TRevUvarorEvur grid(nullptr);
    // Asking for CellProperties creates them, so the plain cases must not make this call even to
    // set ReadOnly to false: it would turn them into the writable cases.
    if (c.Properties) grid.CellProperties(2, 2)->SetReadOnly(c.ReadOnly);
    TGridOptions options = grid.Options();
    // The option is only ever added here. The cases without it rely on the default options not
    // containing goEditing.
    if (c.GoEditing) options.Include(goEditing);
    grid.SetOptions(options);
    grid.MouseActions()->SetRangeSelectAndEdit(c.RangeSelectAndEdit);
    bool canEdit = true;
    grid.DoCanEditCell(2, 2, canEdit);
    EXPECT_EQ(canEdit, c.Expected) << c.Name;
  }
}

TEST(GridDispatchTest, MergedCellsAskForTheirBaseCellAndNewColumnsAreEditable) {
  TRevUvarorEvur grid(nullptr);
  TGridOptions options = grid.Options();
  options.Include(goEditing);
  grid.SetOptions(options);
  grid.MergeCells(1, 1, 2, 2);
  // Only the base cell (1, 1) is made read-only, and editing is on, so a False for (2, 2) can come
  // only from looking up the base cell's properties.
  grid.CellProperties(1, 1)->SetReadOnly(true);
  bool canEdit = true;
  grid.DoCanEditCell(2, 2, canEdit);
  EXPECT_FALSE(canEdit);

  std::vector<std::pair<int32_t, int32_t>> asked;
  // The handler is asked about the base cell, so (1, 1) is recorded although (2, 2) was queried.
  // It flips the value it is given: ending on True after the caller passed True proves that it
  // received the grid's False.
  grid.OnCanEditCell = [&](TObject*, int32_t ARow, int32_t ACol, bool& CanEdit) {
    asked.emplace_back(ACol, ARow);
    CanEdit = !CanEdit;
  };
  canEdit = true;
  grid.DoCanEditCell(2, 2, canEdit);
  EXPECT_TRUE(canEdit) << "the handler sees the grid's False and may allow";
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], std::make_pair(1, 1));

  asked.clear();
  canEdit = false;
  // ColCount() is one past the last column. The grid answers True for it by itself, overriding the
  // False passed in and leaving the handler out.
  grid.DoCanEditCell(grid.ColCount(), 3, canEdit);
  EXPECT_TRUE(canEdit);
  EXPECT_TRUE(asked.empty());
}

TEST(GridDispatchTest, TheOriginalFixedCountsStayFixedWhenOnlyTheyAreLeft) {
  TRevUvarorEvur grid(nullptr);
  grid.SetFixedRowAlways(true);
  grid.SetFixedRows(2);
  // With only two rows the grid cannot keep both of them fixed and FixedRows drops to 1, but the
  // count of two that was asked for is remembered.
  grid.SetRowCount(2);
  ASSERT_EQ(grid.FixedRows(), 1);
  int calls = 0;
  grid.OnIsFixedCell = [&](TObject*, int32_t, int32_t, bool&) { ++calls; };
  bool fixed = false;
  // Row 1 lies outside the present FixedRows of 1 but inside the remembered 2. The grid settles
  // the answer itself, so the handler's counter stays at 0.
  grid.DoIsFixedCell(3, 1, fixed);
  EXPECT_TRUE(fixed) << "row 1 of the two rows asked to be fixed";
  EXPECT_EQ(calls, 0);

  // More rows bring the second fixed row back. Row 3, used below, is then an ordinary row, so only
  // the column rule can make (1, 3) fixed.
  grid.SetRowCount(5);
  ASSERT_EQ(grid.FixedRows(), 2);
  grid.SetFixedColAlways(true);
  grid.SetFixedCols(2);
  grid.SetColCount(2);
  ASSERT_EQ(grid.FixedCols(), 1);
  fixed = false;
  grid.DoIsFixedCell(1, 3, fixed);
  EXPECT_TRUE(fixed) << "column 1 of the two columns asked to be fixed";
  EXPECT_EQ(calls, 0);

  grid.SetColCount(5);
  fixed = false;
  // With five columns and five rows the cell is outside both fixed areas. Now the handler is
  // asked, once, and since it leaves the value alone False stands.
  grid.DoIsFixedCell(3, 3, fixed);
  EXPECT_FALSE(fixed);
  EXPECT_EQ(calls, 1);
}

struct ButtonCase {
  TEditorType DefaultEditor;
  TEditorType CellEditor;  // what the editor-kind handler answers
  bool ComboExpected, SpinExpected;
};

TEST(GridDispatchTest, PermanentButtonsFollowTheEditorKindWhenAlwaysVisible) {
  // The handler's answer decides, not the default: a default of edComboList with edNormal answered
  // gives no button, and edNormal with edComboEdit answered gives one. Edit-button and date
  // editors count as neither combo nor spin.
  const ButtonCase cases[] = {
      {edNormal, edNormal, false, false},      {edComboList, edComboList, true, false},
      {edNormal, edComboEdit, true, false},    {edComboList, edNormal, false, false},
      {edNormal, edSpinEdit, false, true},     {edNormal, edFloatSpinEdit, false, true},
      {edNormal, edTimeSpinEdit, false, true}, {edNormal, edDateSpinEdit, false, true},
      {edSpinEdit, edEditBtn, false, false},   {edNormal, edDateEdit, false, false},
  };
  for (const ButtonCase& c : cases) {
    TRevUvarorEvur grid(nullptr);
    grid.SetDefaultEditor(c.DefaultEditor);
    grid.OnGetEditorType = [&](TObject*, int32_t, int32_t, TEditorType& AEditor) {
      EXPECT_EQ(AEditor, c.DefaultEditor) << "the kind starts as DefaultEditor";
      AEditor = c.CellEditor;
    };
    // Both always-visible switches are still off, so even a cell whose editor is a combo list or a
    // spin edit reports no permanent button.
    EXPECT_FALSE(grid.DoHasComboBox(2, 2));
    EXPECT_FALSE(grid.DoHasSpinEdit(2, 2));
    grid.ControlLook()->SetDropDownAlwaysVisible(true);
    grid.ControlLook()->SetSpinButtonsAlwaysVisible(true);
    EXPECT_EQ(grid.DoHasComboBox(2, 2), c.ComboExpected) << static_cast<int>(c.CellEditor);
    EXPECT_EQ(grid.DoHasSpinEdit(2, 2), c.SpinExpected) << static_cast<int>(c.CellEditor);
    // The handler gives the same editor kind for each cell, so in the spin cases only the check
    // for fixed cells can turn the answer to False here.
    EXPECT_FALSE(grid.DoHasSpinEdit(0, 2)) << "never on a fixed cell";
    EXPECT_FALSE(grid.DoHasSpinEdit(2, 0));
  }
}

TEST(GridDispatchTest, AnAssignedButtonHandlerAnswersAloneAndSpinNeverOnFixedCells) {
  TRevUvarorEvur grid(nullptr);
  grid.SetDefaultEditor(edComboList);
  grid.ControlLook()->SetDropDownAlwaysVisible(true);
  // By the grid's own rule the combo-list default with always-visible buttons would give (2, 2) a
  // button. An assigned handler replaces that rule: it starts from False and its answer alone
  // counts, so only column 3 gets one.
  grid.OnHasComboBox = [](TObject*, int32_t ACol, int32_t, bool& HasCombo) {
    EXPECT_FALSE(HasCombo);
    HasCombo = ACol == 3;
  };
  EXPECT_FALSE(grid.DoHasComboBox(2, 2));
  EXPECT_TRUE(grid.DoHasComboBox(3, 2));

  // Two fixed rows make (3, 1) a fixed cell and (3, 2) the first ordinary one. The handler says
  // True everywhere, and the always-visible switch for spin buttons is off, so its answer is what
  // gives (3, 2) a button.
  grid.SetFixedRows(2);
  grid.OnHasSpinEdit = [](TObject*, int32_t, int32_t, bool& HasSpin) { HasSpin = true; };
  const std::pair<int32_t, int32_t> fixedCells[] = {{0, 4}, {3, 0}, {3, 1}, {0, 0}};
  for (auto [col, row] : fixedCells) EXPECT_FALSE(grid.DoHasSpinEdit(col, row));
  EXPECT_TRUE(grid.DoHasSpinEdit(3, 2));
}

TEST(GridDispatchTest, TheAutomaticFilterListOffersEachValueOnceAfterTheClearEntry) {
  TRevUvarorEvur grid(nullptr);
  grid.SetRowCount(5);
  grid.SetFilterDropDownAuto(true);
  grid.SetCells(1, 1, u" a ");
  grid.SetCells(1, 2, u"b c");
  grid.SetCells(1, 3, u"a");
  grid.SetCells(1, 4, u"footer");
  // The footer row is not data: this keeps the text in row 4 out of the list. Of the three values
  // left, " a " and "a" count as one after trimming, which with the clear entry makes three lines.
  grid.SetFixedFooters(1);
  ASSERT_TRUE(grid.DoGetColumnFilter(1));
  TStringList* list = grid.FilterList();
  ASSERT_EQ(list->Count(), 3);
  EXPECT_EQ(list->Strings(0), u"(All)");
  EXPECT_EQ(list->Strings(1), u"a");
  // A value with a space in it is stored as a name=value pair with the value in quotes, while a
  // plain one such as a is stored bare. Code reading the list has to expect both forms.
  EXPECT_EQ(list->Strings(2), u"b c=\"b c\"");

  // The list is sorted again for the next column, and without a clear text
  // there is no clear entry.
  grid.SetFilterDropDownClear(u"");
  grid.SetCells(2, 1, u"perch");
  grid.SetCells(2, 2, u"chub");
  grid.SetCells(2, 3, u"eel");
  // The pointer fetched for column 1 stays valid: the same list object is refilled, and nothing
  // from the earlier column remains among the three entries.
  ASSERT_TRUE(grid.DoGetColumnFilter(2));
  ASSERT_EQ(list->Count(), 3);
  EXPECT_EQ(list->Strings(0), u"chub");
  EXPECT_EQ(list->Strings(1), u"eel");
  EXPECT_EQ(list->Strings(2), u"perch");
}

TEST(GridDispatchTest, FixedColumnsAndManualListsGetNoAutomaticEntries) {
  TRevUvarorEvur grid(nullptr);
  grid.SetCells(0, 1, u"row header");
  grid.SetFilterDropDownAuto(true);
  // Column 0 is fixed, so it gets no list although it has text and automatic lists are on. False
  // tells the caller that there is nothing to drop down.
  EXPECT_FALSE(grid.DoGetColumnFilter(0));

  grid.SetFilterDropDownAuto(false);
  grid.SetCells(1, 1, u"roach");
  EXPECT_FALSE(grid.DoGetColumnFilter(1));
  int32_t column = -1;
  grid.OnGetColumnFilter = [&](TObject*, int32_t Column, TStrings* Filter) {
    column = Column;
    Filter->Add(u"> 10");
    Filter->Add(u"< 5");
  };
  // The handler adds "> 10" before "< 5", but the list is sorted after the handler returns, and <
  // comes before > in character order.
  ASSERT_TRUE(grid.DoGetColumnFilter(1));
  EXPECT_EQ(column, 1);
  ASSERT_EQ(grid.FilterList()->Count(), 2);
  EXPECT_EQ(grid.FilterList()->Strings(0), u"< 5");
}

TEST(GridDispatchTest, PasswordCellsAndCellFonts) {
  TRevUvarorEvur grid(nullptr);
  EXPECT_FALSE(grid.CellIsPassword(1, 1));
  // Row comes first here too. IsPassword starts as False, and asking for (5, 2) as well as (2, 5)
  // would expose swapped arguments.
  grid.OnIsPasswordCell = [](TObject*, int32_t ARow, int32_t ACol, bool& IsPassword) {
    EXPECT_FALSE(IsPassword);
    IsPassword = ACol == 2 && ARow == 5;
  };
  EXPECT_TRUE(grid.CellIsPassword(2, 5));
  EXPECT_FALSE(grid.CellIsPassword(5, 2));

  // A cell without properties gets the grid's own font object, so writing to this result would
  // change the whole grid.
  EXPECT_EQ(grid.GetCellFont(1, 1), grid.Font());
  const int32_t gridFontSize = grid.Font()->Size();
  TCellProperties* props = grid.CellProperties(1, 1);
  props->SetFontName(u"Courier New");
  props->SetFontSize(15);
  props->SetFontStyle({fsUnderline});
  props->SetFontColor(clPurple);
  grid.CellProperties(2, 1)->SetFontSize(7);
  TFont* font = grid.GetCellFont(1, 1);
  EXPECT_NE(font, grid.Font());
  EXPECT_EQ(font->Name(), u"Courier New");
  EXPECT_EQ(font->Size(), 15);
  EXPECT_TRUE(font->Style().Contains(fsUnderline));
  EXPECT_EQ(font->Color(), clPurple);
  // The call for (2, 1) overwrites the object that the pointer from (1, 1) still refers to, so its
  // size goes from 15 to 7. Use or copy the returned font before asking for another cell's.
  EXPECT_EQ(grid.GetCellFont(2, 1), font) << "one work font serves every cell";
  EXPECT_EQ(font->Size(), 7);
  EXPECT_EQ(grid.Font()->Size(), gridFontSize) << "the grid's font is left alone";
}

// A grid whose painted looks are a fixed set of colours, as the painting
// features will answer through GetVisualProperties.
class PaintedGrid : public TRevUvarorEvur {
 public:
  PaintedGrid() : TRevUvarorEvur(nullptr) {}
  // Writes the same looks for any cell and notes the state it was asked with. The unnamed outputs,
  // among them the vertical alignment and the gradient direction, keep the caller's values.
  void GetVisualProperties(int32_t, int32_t, TGridDrawState& AState, bool, bool, bool, TBrush* ABrush, TColor& AColorTo,
                           TColor& AMirrorColor, TColor&, TFont* AFont, TAlignment& HA, TVAlignment&, bool&,
                           TCellGradientDirection&) override {
    LastState = AState;
    ABrush->SetColor(clCream);
    AColorTo = clSkyBlue;
    AMirrorColor = clMoneyGreen;
    AFont->SetColor(clTeal);
    HA = taRightJustify;
  }
  TGridDrawState LastState;
};

TEST(GridDispatchTest, NewCellPropertiesTakeThePaintedLooksButNoBorrowedBrush) {
  PaintedGrid grid;
  grid.SetCol(1);
  grid.SetRow(1);
  // The first request for a cell creates its properties and fills them from GetVisualProperties.
  // With the current cell at (1, 1), cell (3, 4) is neither selected nor fixed, so its brush
  // colours are taken as well, and the draw state passed is empty.
  TCellProperties* props = grid.CellProperties(3, 4);
  EXPECT_EQ(props->BrushColor(), clCream);
  EXPECT_EQ(props->BrushColorTo(), clSkyBlue);
  EXPECT_EQ(props->FontColor(), clTeal);
  EXPECT_EQ(props->Alignment(), taRightJustify);
  EXPECT_TRUE(grid.LastState.Empty());

  struct Case {
    const char* Name;
    int32_t Col, Row;
    bool Bands, Gradient;
  };
  // In each case the background belongs to something other than the cell: a fixed area, the
  // selection, a band or the grid's gradient. Copying it would pin, say, the selection colour to
  // (1, 1) after the selection had moved on. The font colour is still taken.
  const Case cases[] = {{"fixed column", 0, 4, false, false},
                        {"fixed row", 3, 0, false, false},
                        {"selected", 1, 1, false, false},
                        {"bands", 3, 5, true, false},
                        {"gradient background", 3, 6, false, true}};
  for (const Case& c : cases) {
    PaintedGrid g;
    g.SetCol(1);
    g.SetRow(1);
    g.Bands()->SetActive(c.Bands);
    if (c.Gradient) g.BackGround()->SetDisplay(bdGradientVert);
    TCellProperties* p = g.CellProperties(c.Col, c.Row);
    EXPECT_EQ(p->BrushColor(), clNone) << c.Name;
    EXPECT_EQ(p->BrushColorTo(), clNone) << c.Name;
    EXPECT_EQ(p->FontColor(), clTeal) << c.Name;
  }
}

}  // namespace

namespace {

// The plain dispatch operations hand the handler row and column in the
// event's own order, and var arguments arrive with the caller's value.
TEST(GridDispatchTest, PlainDispatchKeepsEachEventsArgumentOrder) {
  TRevUvarorEvur grid(nullptr);
  std::vector<std::string> calls;
  // Logs the two numbers in the order the event delivers them, so the expected strings spell out
  // each event's argument order.
  auto record = [&](const char* name, int32_t first, int32_t second) {
    calls.push_back(std::string(name) + " " + std::to_string(first) + "," + std::to_string(second));
  };
  grid.OnGetCellPrintColor = [&](TObject*, int32_t ARow, int32_t ACol, TGridDrawState, TBrush*, TFont*) {
    record("print colour", ARow, ACol);
  };
  grid.OnGetCellPrintBorder = [&](TObject*, int32_t ARow, int32_t ACol, TPen*, TCellBorders&) {
    record("print border", ARow, ACol);
  };
  grid.OnGetWordWrap = [&](TObject*, int32_t ACol, int32_t ARow, bool& WordWrap) {
    record("word wrap", ACol, ARow);
    WordWrap = !WordWrap;
  };
  grid.OnCanEditCell = [&](TObject*, int32_t ARow, int32_t ACol, bool&) { record("can edit", ARow, ACol); };
  grid.OnUpdateColumnSize = [&](TObject*, int32_t ACol, int32_t& Width) {
    record("column size", ACol, Width);
    Width += 1;
  };
  grid.OnPrintGetPageNum = [&](TObject*, int32_t PageNum, int32_t PageColNum, String& Text) {
    record("page number", PageNum, PageColNum);
    Text += u" of 9";
  };
  TBrush brush;
  TFont font;
  TPen pen;
  TCellBorders borders;
  // Column 2 and row 7 differ so that a swap shows: events that pass the row first log "7,2", and
  // word wrap, which passes the column first, logs "2,7".
  grid.DoGetCellPrintColor(2, 7, {}, &brush, &font);
  grid.DoGetCellPrintBorder(2, 7, &pen, borders);
  bool wrap = true;
  grid.DoGetWordWrap(2, 7, wrap);
  EXPECT_FALSE(wrap);
  bool canEdit = true;
  // This raises the same OnCanEditCell event that DoCanEditCell does, and the handler is given the
  // row first.
  grid.DoCellCanEdit(2, 7, canEdit);
  int32_t width = 64;
  grid.DoColumnSizeChanged(3, width);
  // Both size operations raise OnUpdateColumnSize with the width by reference. The first call logs
  // 64 and leaves 65, the second logs 65 and leaves 66.
  grid.DoUpdateColumnSize(3, width);
  EXPECT_EQ(width, 66);
  String page = u"Page 4";
  grid.DoPrintGetPageNum(4, 1, page);
  EXPECT_EQ(page, u"Page 4 of 9");
  const std::vector<std::string> expected = {"print colour 7,2", "print border 7,2", "word wrap 2,7",  "can edit 7,2",
                                             "column size 3,64", "column size 3,65", "page number 4,1"};
  EXPECT_EQ(calls, expected);
}

}  // namespace
