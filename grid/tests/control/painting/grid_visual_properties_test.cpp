// How a cell's colours, font and alignment are resolved: own colours against
// fixed cells, bands, the selection colours and their mixer, disjunct row
// selection with the mouse held down, number alignment and the disabled look.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/control/painting/selection_colors.h"
#include "grid/model/cell_properties.h"
#include "grid/model/int_list.h"
#include "grid/model/wide_text.h"
#include "grid/options/bands.h"
#include "grid/options/mouse_actions.h"
#include "platform/graphics/font.h"
#include "platform/graphics/graphics_objects.h"

namespace {

// A grid whose cells answer the kinds a test gives them.
class VisualPropsGrid : public TRevUvarorEvur {
 public:
  VisualPropsGrid() : TRevUvarorEvur(nullptr) {
    SetColCount(5);
    SetRowCount(8);
    SetFixedCols(1);
    SetFixedRows(1);
    // A plain look: fixed cells take the fixed colour, not a header gradient.
    SetLook(glClassic);
    SetColor(0xFFFFFF);
    SetFixedColor(0x404040);
    SetSelectionColor(0xC08040);
    SetSelectionColorTo(clNone);
    SetSelectionTextColor(0x0000FF);
  }
  TCellType GetCellType(int32_t ACol, int32_t ARow) override {
    auto it = Kinds.find({ACol, ARow});
    return it == Kinds.end() ? ctEmpty : it->second;
  }
  std::map<std::pair<int32_t, int32_t>, TCellType> Kinds;
};

struct TResolvedLook {
  TColor Brush, ColorTo, FontColor;
  TGridDrawState State;
  TAlignment HA;
};

TResolvedLook ResolveLook(VisualPropsGrid& grid, int32_t col, int32_t row, TGridDrawState state = {},
                          bool print = false, bool selectAndRemap = true) {
  TBrush brush;
  TFont font;
  TColor colorTo = clNone, mirror = clNone, mirrorTo = clNone;
  TAlignment ha = taLeftJustify;
  TVAlignment va = vtaTop;
  bool ww = false;
  TCellGradientDirection gd = GradientHorizontal;
  grid.GetVisualProperties(col, row, state, print, selectAndRemap, selectAndRemap, &brush, colorTo, mirror, mirrorTo,
                           &font, ha, va, ww, gd);
  return {brush.Color(), colorTo, font.Color(), state, ha};
}

// A cell's look as printing (print) and the exports ask for it: by real
// column, neither selected nor remapped.
TResolvedLook LookByRealColumn(VisualPropsGrid& grid, int32_t realCol, int32_t row, bool print) {
  return ResolveLook(grid, realCol, row, {}, print, false);
}

TEST(GridVisualPropertiesTest, OwnColourOfATextCellWinsInAFixedRowButNotOfAGraphicCell) {
  VisualPropsGrid grid;
  grid.CellProperties(2, 0)->SetBrushColor(0x00FF00);
  grid.CellProperties(3, 0)->SetBrushColor(0x00FF00);
  grid.Kinds[{3, 0}] = ctBitmap;
  EXPECT_EQ(ResolveLook(grid, 2, 0).Brush, TColor(0x00FF00));
  const TResolvedLook bitmapCell = ResolveLook(grid, 3, 0);
  EXPECT_EQ(bitmapCell.Brush, TColor(0x404040));
  EXPECT_TRUE(bitmapCell.State.Contains(gdFixed));
  EXPECT_EQ(ResolveLook(grid, 4, 0).Brush, TColor(0x404040));
}

TEST(GridVisualPropertiesTest, BehindAHiddenColumnTheOwnColourTestReadsTheCellsOwnKind) {
  VisualPropsGrid grid;
  // Real column 3 (a text cell with its own colour) shows as column 2 while
  // column 2, a bitmap cell, is hidden.
  grid.CellProperties(3, 0)->SetBrushColor(0x00FF00);
  grid.Kinds[{2, 0}] = ctBitmap;
  grid.HideColumn(2);
  EXPECT_EQ(ResolveLook(grid, 2, 0).Brush, TColor(0x00FF00));
}

TEST(GridVisualPropertiesTest, TheHeaderGradientOfTheStyledLooksReplacesTheFixedColour) {
  VisualPropsGrid grid;
  grid.SetLook(glXP);
  grid.SetFixedGradientColor(fgcFrom, 0x112233);
  grid.SetFixedGradientColor(fgcTo, 0x445566);
  const TResolvedLook header = ResolveLook(grid, 2, 0);
  EXPECT_EQ(header.Brush, TColor(0x112233));
  EXPECT_EQ(header.ColorTo, TColor(0x445566));
}

struct MixerCase {
  bool Bands;
  bool Mixer;
  int32_t Factor;
  TColor Expected;
};

TEST(GridVisualPropertiesTest, SelectionColourOverBandsFollowsTheMixer) {
  const MixerCase cases[] = {
      {false, true, 50, 0xC08040},  // over the grid colour: never mixed
      {true, true, 50, 0x806020},   // channel-wise average of C08040 and 404000
      {true, true, 0, 0x404000},    // the band shows through
      {true, true, 100, 0xC08040},  // the selection colour
      {true, false, 50, 0xC08040},  // no mixer: the selection colour
  };
  for (const MixerCase& c : cases) {
    VisualPropsGrid grid;
    grid.Bands()->SetActive(c.Bands);
    grid.Bands()->SetPrimaryColor(0x404000);
    grid.Bands()->SetSecondaryColor(0x404000);
    grid.SetSelectionColorMixer(c.Mixer);
    grid.SetSelectionColorMixerFactor(c.Factor);
    grid.SetSelection({2, 3, 2, 3});
    const TResolvedLook look = ResolveLook(grid, 2, 3);
    EXPECT_EQ(look.Brush, c.Expected) << c.Bands << c.Mixer << c.Factor;
    EXPECT_EQ(look.FontColor, TColor(0x0000FF));
    EXPECT_TRUE(look.State.Contains(gdSelected));
  }
}

// Without a selection colour a selected cell keeps its own colour, over the
// grid's colour and over a band alike (the cell painter puts the unfocused
// ones on the highlight colour).
TEST(GridVisualPropertiesTest, WithoutASelectionColourASelectedCellKeepsItsOwnColour) {
  for (bool bands : {false, true}) {
    VisualPropsGrid grid;
    grid.Bands()->SetActive(bands);
    grid.Bands()->SetPrimaryColor(0x404000);
    grid.Bands()->SetSecondaryColor(0x404000);
    grid.SetSelectionColorMixer(true);
    grid.SetSelectionColor(clNone);
    grid.SetSelection({2, 3, 2, 3});
    const TResolvedLook look = ResolveLook(grid, 2, 3, {gdSelected, gdFocused});
    EXPECT_EQ(look.Brush, bands ? TColor(0x404000) : TColor(0xFFFFFF)) << bands;
    EXPECT_TRUE(look.State.Contains(gdSelected));
  }
}

TEST(GridVisualPropertiesTest, BandsAlternateFromTheFirstDataRowAndSkipFootersAndFixedRightColumns) {
  VisualPropsGrid grid;
  grid.SetFixedFooters(1);
  grid.SetFixedRightCols(1);
  grid.Bands()->SetActive(true);
  grid.Bands()->SetPrimaryColor(0x0000AA);
  grid.Bands()->SetSecondaryColor(0x00AA00);
  EXPECT_EQ(ResolveLook(grid, 2, 1).Brush, TColor(0x0000AA));
  EXPECT_EQ(ResolveLook(grid, 2, 2).Brush, TColor(0x00AA00));
  EXPECT_EQ(ResolveLook(grid, 2, 3).Brush, TColor(0x0000AA));
  EXPECT_EQ(ResolveLook(grid, 2, 7).Brush, TColor(0x404040));            // footer
  EXPECT_EQ(ResolveLook(grid, 4, 2).Brush, TColor(0x404040));            // fixed right column
  EXPECT_EQ(ResolveLook(grid, 2, 2, {}, true).Brush, TColor(0xFFFFFF));  // bands not printed
}

// A band without a colour leaves its rows the grid's colour: painting them
// with no colour would leave whatever was drawn there before.
TEST(GridVisualPropertiesTest, ABandWithoutAColourKeepsTheGridsColour) {
  VisualPropsGrid grid;
  grid.Bands()->SetActive(true);
  grid.Bands()->SetPrimaryColor(clNone);
  grid.Bands()->SetSecondaryColor(0x00AA00);
  EXPECT_EQ(ResolveLook(grid, 2, 1).Brush, TColor(0xFFFFFF));
  EXPECT_EQ(ResolveLook(grid, 2, 2).Brush, TColor(0x00AA00));
  grid.Bands()->SetPrimaryColor(0x0000AA);
  grid.Bands()->SetSecondaryColor(clNone);
  EXPECT_EQ(ResolveLook(grid, 2, 1).Brush, TColor(0x0000AA));
  EXPECT_EQ(ResolveLook(grid, 2, 2).Brush, TColor(0xFFFFFF));
}

struct DisjunctRowCase {
  bool RowInSelection;
  bool MouseDown;
  bool StateSelected;
  bool Shown;
};

TEST(GridVisualPropertiesTest, DisjunctRowSelectionFollowsTheMouseOnTheCurrentRow) {
  const DisjunctRowCase cases[] = {
      {true, false, false, true},
      {true, true, false, false},  // held down on the current row: shows unselected
      {false, true, true, true},   // not in the row selection but in the grid's
      {false, false, true, false},
  };
  for (const DisjunctRowCase& c : cases) {
    VisualPropsGrid grid;
    grid.MouseActions()->SetDisjunctRowSelect(true);
    // The row writer would copy the row into the row selection.
    grid.MoveCurrentCell(grid.Col(), 3);
    if (c.RowInSelection) grid.SelectedRows()->Add(3);
    grid.SetMouseIsDown(c.MouseDown);
    TGridDrawState state;
    if (c.StateSelected) state.Include(gdSelected);
    const TResolvedLook look = ResolveLook(grid, 2, 3, state);
    EXPECT_EQ(look.State.Contains(gdSelected), c.Shown) << c.RowInSelection << c.MouseDown << c.StateSelected;
    EXPECT_EQ(look.Brush == TColor(0xC08040), c.Shown);
  }
}

struct NumAlignCase {
  const char16_t* Text;
  TAlignment Expected;
};

TEST(GridVisualPropertiesTest, AutoNumAlignPutsNumbersToTheRight) {
  const NumAlignCase cases[] = {
      {u"42", taRightJustify},   {u" 3.25 ", taRightJustify}, {u"1.5E3", taRightJustify},
      {u"12abc", taLeftJustify}, {u"text", taLeftJustify},
  };
  for (const NumAlignCase& c : cases) {
    VisualPropsGrid grid;
    grid.SetAutoNumAlign(true);
    grid.SetCells(2, 3, c.Text);
    EXPECT_EQ(ResolveLook(grid, 2, 3).HA, c.Expected);
  }
}

TEST(GridVisualPropertiesTest, AFormulaAlignsByItsValueAndIgnoresTheCellsOwnAlignment) {
  VisualPropsGrid grid;
  grid.SetAutoNumAlign(true);
  grid.SetCells(2, 3, u"=A1");
  grid.CellProperties(2, 3)->SetAlignment(taCenter);
  grid.SetCells(3, 3, u"12");
  grid.CellProperties(3, 3)->SetAlignment(taCenter);
  // Without a formula engine a formula's value is its text: not a number.
  EXPECT_EQ(ResolveLook(grid, 2, 3).HA, taLeftJustify);
  EXPECT_EQ(ResolveLook(grid, 3, 3).HA, taCenter);
}

TEST(GridVisualPropertiesTest, APackedWideFormulaAlignsByItsValueAndKeepsTheCellsOwnAlignment) {
  class FormulaGrid : public VisualPropsGrid {
   public:
    String EvaluateCell(int32_t, int32_t) override { return u"42"; }
  } grid;
  grid.SetAutoNumAlign(true);
  grid.SetCells(2, 3, PackWideText(u"=6*7"));
  EXPECT_EQ(ResolveLook(grid, 2, 3).HA, taRightJustify);
  grid.CellProperties(2, 3)->SetAlignment(taCenter);
  EXPECT_EQ(ResolveLook(grid, 2, 3).HA, taCenter);
  grid.SetCells(2, 4, PackWideText(u"x=1"));
  EXPECT_EQ(ResolveLook(grid, 2, 4).HA, taLeftJustify);
}

TEST(GridVisualPropertiesTest, DisabledGridAndDisabledRowsUseTheDisabledFontColour) {
  VisualPropsGrid grid;
  grid.SetDisabledFontColor(0x999999);
  grid.SetUseEnabledRows(true);
  for (int32_t flag : {0, 0, 1}) grid.EnabledRows()->Add(flag);
  EXPECT_EQ(ResolveLook(grid, 2, 2).FontColor, TColor(0x999999));
  EXPECT_NE(ResolveLook(grid, 2, 1).FontColor, TColor(0x999999));
  grid.SetEnabled(false);
  EXPECT_EQ(ResolveLook(grid, 2, 1).FontColor, TColor(0x999999));
  grid.SetUseDisabledFont(false);
  EXPECT_NE(ResolveLook(grid, 2, 1).FontColor, TColor(0x999999));
}

struct BlendCase {
  TColor Color1, Color2;
  int32_t Percent;
  TColor Expected;
};

TEST(GridVisualPropertiesTest, BlendColorsRoundsHalvesToEven) {
  const BlendCase cases[] = {
      {0x030301, 0x000000, 50, 0x020200},  // 1.5 -> 2, 0.5 -> 0
      {0x0000FF, 0x00FF00, 100, 0x0000FF}, {0x0000FF, 0x00FF00, 0, 0x00FF00},
      {clNone, 0x00FF00, 50, 0x00FF00},    {0x0000FF, clNone, 50, 0x0000FF},
  };
  for (const BlendCase& c : cases) EXPECT_EQ(BlendColors(c.Color1, c.Color2, c.Percent), c.Expected);
  EXPECT_EQ(MixSelectionColor(0x0000FF, 0x00FF00, false, 50), TColor(0x0000FF));
}

}  // namespace

// Beside a hidden column and under a hidden row: the look events name the
// grid and the real column with the displayed row; bands count the rows as
// shown; enabled rows are looked up by real row.
TEST(GridVisualPropertiesTest, BesideHiddenColumnsAndRowsTheEventsGetTheRealColumnAndBandsCountShownRows) {
  VisualPropsGrid grid;
  grid.Bands()->SetActive(true);
  grid.Bands()->SetPrimaryColor(0x0000AA);
  grid.Bands()->SetSecondaryColor(0x00AA00);
  grid.SetUseEnabledRows(true);
  grid.SetDisabledFontColor(0x999999);
  for (int32_t flag : {0, 0, 0, 1, 0}) grid.EnabledRows()->Add(flag);
  grid.HideColumn(2);
  grid.HideRow(2);
  std::vector<std::string> seen;
  const auto note = [&](const char* name, TObject* sender, int32_t col, int32_t row) {
    seen.push_back(std::string(name) + (sender == &grid ? " grid " : " other ") + std::to_string(col) + "," +
                   std::to_string(row));
  };
  grid.OnGetCellColor = [&](TObject* s, int32_t r, int32_t c, TGridDrawState, TBrush*, TFont*) {
    note("color", s, c, r);
  };
  grid.OnGetCellGradient = [&](TObject* s, int32_t r, int32_t c, TColor&, TColor&, TColor&, TColor&,
                               TCellGradientDirection&) { note("gradient", s, c, r); };
  grid.OnGetWordWrap = [&](TObject* s, int32_t c, int32_t r, bool&) { note("wrap", s, c, r); };
  grid.OnGetAlignment = [&](TObject* s, int32_t r, int32_t c, TAlignment&, TVAlignment&) { note("align", s, c, r); };
  // Displayed column 2 is real column 3; displayed row 2 is real row 3.
  const TResolvedLook look = ResolveLook(grid, 2, 2);
  const std::vector<std::string> expected{"color grid 3,2", "gradient grid 3,2", "wrap grid 3,2", "align grid 3,2"};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(look.Brush, TColor(0x00AA00)) << "the second shown data row";
  EXPECT_EQ(look.FontColor, TColor(0x999999)) << "real row 3 is disabled";
  EXPECT_NE(ResolveLook(grid, 2, 3).FontColor, TColor(0x999999));
}

// With disjunct cell selection the cells shown selected are the ones in the
// selected-cells list: a range the keys stretched is not selected until its
// cells join the list; a held mouse still shows the range it drags.
TEST(GridVisualPropertiesTest, WithDisjunctCellSelectionTheListNotTheRangeDecidesWhatShowsSelected) {
  VisualPropsGrid grid;
  grid.MouseActions()->SetDisjunctCellSelect(true);
  // The current cell (2, 2) and the cell right of it in the range.
  grid.SetSelection(TGridRect{3, 2, 2, 2});
  ASSERT_EQ(grid.Col(), 2);
  grid.SetSelectedCells(2, 2, true);
  EXPECT_EQ(ResolveLook(grid, 2, 2).Brush, TColor(0xC08040)) << "in the list";
  const TResolvedLook outside = ResolveLook(grid, 3, 2);
  EXPECT_EQ(outside.Brush, TColor(0xFFFFFF)) << "in the range only";
  EXPECT_FALSE(outside.State.Contains(gdSelected));
  grid.SetMouseIsDown(true);
  EXPECT_EQ(ResolveLook(grid, 3, 2, {gdSelected}).Brush, TColor(0xC08040)) << "dragged over";
}

// Printing asks by real column without remapping: the fixed right column is
// the last real one, and keeps the fixed colour beside hidden columns.
TEST(GridVisualPropertiesTest, APrintedFixedRightColumnKeepsTheFixedColourBesideHiddenColumns) {
  VisualPropsGrid grid;
  grid.SetFixedRightCols(1);
  grid.Bands()->SetActive(true);
  grid.Bands()->SetPrint(true);
  grid.Bands()->SetPrimaryColor(0x0000AA);
  grid.Bands()->SetSecondaryColor(0x00AA00);
  grid.HideColumn(2);
  const int32_t lastReal = grid.ColCount();  // one column hidden
  EXPECT_EQ(LookByRealColumn(grid, lastReal, 2, true).Brush, TColor(0x404040));
  EXPECT_EQ(LookByRealColumn(grid, lastReal - 1, 2, true).Brush, TColor(0x00AA00));
}

// The list of disjunctly selected cells holds shown cells. Printing and the
// exports ask by real column: beside a hidden column they find the cell
// that shows selected, not the one whose real index equals its shown one.
TEST(GridVisualPropertiesTest, ADisjunctlySelectedCellIsFoundByItsShownColumnWhenAskedByRealColumn) {
  VisualPropsGrid grid;
  grid.MouseActions()->SetDisjunctCellSelect(true);
  grid.HideColumn(2);
  grid.SetSelectedCells(2, 2, true);  // shown column 2 is real column 3
  EXPECT_EQ(LookByRealColumn(grid, 3, 2, true).Brush, TColor(0xC08040));
  EXPECT_EQ(LookByRealColumn(grid, 4, 2, true).Brush, TColor(0xFFFFFF));
  EXPECT_EQ(ResolveLook(grid, 2, 2).Brush, TColor(0xC08040)) << "on screen, by shown column";
}

// The exports ask by real column without remapping: beside a hidden column
// the last normal column stays a normal cell and the fixed right column is
// the fixed one, with the fixed colour, font and state.
TEST(GridVisualPropertiesTest, AnExportAskingByRealColumnFindsTheFixedRightColumnBesideHiddenColumns) {
  VisualPropsGrid grid;
  grid.SetFixedRightCols(1);
  grid.FixedFont()->SetColor(0x123456);
  grid.Font()->SetColor(0x000001);
  grid.HideColumn(2);
  const int32_t lastReal = grid.ColCount();  // one column hidden
  const TResolvedLook fixedRight = LookByRealColumn(grid, lastReal, 2, false);
  EXPECT_EQ(fixedRight.Brush, TColor(0x404040));
  EXPECT_EQ(fixedRight.FontColor, TColor(0x123456));
  EXPECT_TRUE(fixedRight.State.Contains(gdFixed));
  const TResolvedLook lastNormal = LookByRealColumn(grid, lastReal - 1, 2, false);
  EXPECT_EQ(lastNormal.Brush, TColor(0xFFFFFF));
  EXPECT_EQ(lastNormal.FontColor, TColor(0x000001));
  EXPECT_FALSE(lastNormal.State.Contains(gdFixed));
}
