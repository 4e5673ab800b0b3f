// Copying one grid into another, completing a load, and the overrides of
// bounds and repainting.
#include <gtest/gtest.h>

#include <memory>

#include "grid/companions/footer_panel.h"
#include "grid/companions/search_panel.h"
#include "grid/control/core/grid_control.h"
#include "grid/model/cell_graphic.h"
#include "grid/model/int_list.h"
#include "grid/options/control_look.h"
#include "grid/options/navigation.h"
#include "grid/options/search_footer.h"
#include "platform/graphics/bitmap.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/string_list.h"
#include "platform/tests/streaming/published_round_trip.h"
#include "platform/rtl/streaming/text_form.h"
#include "platform/system/platform_profile.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/ranges/scroll_bar.h"
#include "platform/ui/windowing/painting.h"
#include "rendering/html/draw_markup_text.h"
#include "rendering/styles/office_theme.h"

namespace {

class GridCopyTest : public ::testing::Test {
 protected:
  void TearDown() override { ResetPlatformProfile(); }
};

TEST_F(GridCopyTest, AssignCopiesCountsSizesSettingsAndCells) {
  TRevUvarorEvur source(nullptr), target(nullptr);
  source.SetColCount(3);
  source.SetRowCount(4);
  source.SetFixedCols(0);
  source.SetFixedRows(2);
  const int32_t widths[] = {30, 40, 50};
  for (int32_t c = 0; c < 3; ++c) source.SetColWidths(c, widths[c]);
  const int32_t heights[] = {18, 25, 30, 41};
  for (int32_t r = 0; r < 4; ++r) source.SetRowHeights(r, heights[r]);
  source.SetCells(1, 3, u"pike");
  source.SetCells(2, 0, u"head");
  source.CellProperties(1, 3)->SetBorderWidth(3);
  source.SetInvalidEntryTitle(u"Wrong");
  source.SetActiveCellColor(0x112233);
  source.Navigation()->SetAlwaysEdit(true);
  source.SetScrollHints(shBoth);
  source.SetSelectionColor(0x445566);  // not copied

  target.SetCells(0, 0, u"old");
  target.Assign(&source);

  EXPECT_EQ(target.ColCount(), 3);
  EXPECT_EQ(target.RowCount(), 4);
  EXPECT_EQ(target.FixedCols(), 0);
  EXPECT_EQ(target.FixedRows(), 2);
  for (int32_t c = 0; c < 3; ++c) EXPECT_EQ(target.ColWidths(c), widths[c]) << c;
  for (int32_t r = 0; r < 4; ++r) EXPECT_EQ(target.RowHeights(r), heights[r]) << r;
  EXPECT_EQ(target.Cells(1, 3), u"pike");
  EXPECT_EQ(target.Cells(2, 0), u"head");
  EXPECT_EQ(target.Cells(0, 0), u"");
  ASSERT_TRUE(target.HasCellProps(1, 3));
  EXPECT_EQ(target.CellProperties(1, 3)->BorderWidth(), 3);
  EXPECT_EQ(target.InvalidEntryTitle(), u"Wrong");
  EXPECT_EQ(target.ActiveCellColor(), TColor(0x112233));
  EXPECT_TRUE(target.Navigation()->AlwaysEdit());
  EXPECT_EQ(target.ScrollHints(), shBoth);
  EXPECT_EQ(target.SelectionColor(), TColor(0xEACAB6));
}

// A hidden column stays out of the copy: the copy shows the columns the
// source shows, with their widths and texts, and no column is lost.
TEST_F(GridCopyTest, AssignCopiesTheColumnsTheSourceShows) {
  TRevUvarorEvur source(nullptr), target(nullptr);
  source.SetColCount(4);
  source.SetRowCount(3);
  const int32_t widths[] = {30, 40, 50, 60};
  const char16_t* texts[] = {u"a", u"b", u"c", u"d"};
  for (int32_t c = 0; c < 4; ++c) {
    source.SetColWidths(c, widths[c]);
    source.SetCells(c, 1, texts[c]);
  }
  source.CellProperties(3, 2)->SetBorderWidth(2);
  source.HideColumn(1);
  ASSERT_EQ(source.ColCount(), 3);

  target.Assign(&source);

  ASSERT_EQ(target.ColCount(), 3);
  const int32_t shownWidths[] = {30, 50, 60};
  const char16_t* shownTexts[] = {u"a", u"c", u"d"};
  for (int32_t c = 0; c < 3; ++c) {
    EXPECT_EQ(target.ColWidths(c), shownWidths[c]) << c;
    EXPECT_EQ(target.Cells(c, 1), shownTexts[c]) << c;
  }
  ASSERT_TRUE(target.HasCellProps(2, 2));
  EXPECT_EQ(target.CellProperties(2, 2)->BorderWidth(), 2);
  EXPECT_FALSE(target.HasCellProps(1, 2));
}

// The copy's cells hold what the source's hold: their stored texts, and
// check boxes, comments, radio groups, bitmaps and nodes, each a copy of its own
// that outlives the source, on the shown column it showed on.
TEST_F(GridCopyTest, AssignCopiesTheCellObjectsAsTheirOwn) {
  auto source = std::make_unique<TRevUvarorEvur>(nullptr);
  TRevUvarorEvur target(nullptr);
  source->SetColCount(5);
  source->SetRowCount(4);
  source->AddCheckBox(1, 1, true, false);
  source->AddCheckBox(1, 2, cbGrayed);
  source->AddComment(2, 1, u"spawning ground");
  TStrings* options = source->CreateRadio(4, 1, 0, 1);
  options->Add(u"up");
  options->Add(u"down");
  source->CreateBitmap(4, 2, false, haLeft, vaTop)->SetSize(7, 5);
  source->AddNode(3, 1);
  source->SetURLShowInText(true);
  source->SetCells(2, 2, u"www.example.org");
  source->HideColumn(3);
  target.AddComment(3, 3, u"old");

  target.Assign(source.get());
  source.reset();

  EXPECT_TRUE(target.IsChecked(1, 1));
  TCheckBoxState state = cbUnchecked;
  EXPECT_TRUE(target.GetCheckBoxState(1, 2, state));
  EXPECT_EQ(state, cbGrayed);
  EXPECT_EQ(target.GetComment(2, 1), u"spawning ground");
  EXPECT_EQ(target.GridCells(2, 2), u"www.example.org") << "the stored text, not the link the source shows";
  ASSERT_EQ(target.GetCellType(3, 1), ctRadio) << "the hidden column's neighbour moves up";
  auto* radio = dynamic_cast<TStrings*>(target.GetCellGraphic(3, 1)->CellBitmap());
  ASSERT_NE(radio, nullptr);
  EXPECT_EQ(radio->CommaText(), u"up,down");
  EXPECT_EQ(target.GetCellGraphic(3, 1)->CellIndex(), 1);
  ASSERT_NE(target.GetBitmap(3, 2), nullptr);
  EXPECT_EQ(target.GetBitmap(3, 2)->Width(), 7);
  EXPECT_EQ(target.GetCellType(3, 3), ctEmpty) << "a cell the source had nothing in";
  EXPECT_TRUE(target.IsNode(3));
  EXPECT_TRUE(target.HasNodes());
  EXPECT_EQ(target.GetCellType(4, 1), ctEmpty);
}

// Copying the cells alone, or with everything else, gives the copy the
// source's size and cells: a larger source loses no row or column, and no
// row or column the copy had hidden comes back later with its old text.
TEST_F(GridCopyTest, CopiedCellsTakeTheSourcesSizeAndLeaveNothingHiddenBehind) {
  const std::pair<const char*, void (*)(TRevUvarorEvur&, TRevUvarorEvur&)> roads[] = {
      {"AssignCells", [](TRevUvarorEvur& target, TRevUvarorEvur& source) { target.AssignCells(&source); }},
      {"Assign", [](TRevUvarorEvur& target, TRevUvarorEvur& source) { target.Assign(&source); }}};
  for (const auto& [name, copy] : roads) {
    SCOPED_TRACE(name);
    TRevUvarorEvur source(nullptr), target(nullptr);
    source.SetColCount(7);
    source.SetRowCount(12);
    source.SetColWidths(6, 33);
    source.SetRowHeights(11, 40);
    source.SetCells(6, 11, u"last");
    target.SetCells(2, 3, u"stale row");
    target.SetCells(3, 1, u"stale column");
    target.HideRow(3);
    target.HideColumn(3);

    copy(target, source);

    EXPECT_EQ(target.ColCount(), 7);
    EXPECT_EQ(target.RowCount(), 12);
    EXPECT_EQ(target.ColWidths(6), 33);
    EXPECT_EQ(target.RowHeights(11), 40);
    EXPECT_EQ(target.Cells(6, 11), u"last");
    target.UnHideRowsAll();
    target.UnHideColumnsAll();
    EXPECT_EQ(target.ColCount(), 7);
    EXPECT_EQ(target.RowCount(), 12);
    for (int32_t c = 0; c < target.ColCount(); ++c)
      for (int32_t r = 0; r < target.RowCount(); ++r)
        EXPECT_EQ(target.Cells(c, r), c == 6 && r == 11 ? u"last" : u"") << c << "," << r;
  }
}

TEST_F(GridCopyTest, AGridCopiedOntoItselfKeepsItsCells) {
  TRevUvarorEvur grid(nullptr);
  grid.SetCells(1, 1, u"kept");
  grid.AddComment(2, 2, u"note");
  grid.HideRow(3);
  grid.ColumnHeaders()->Add(u"Section");
  grid.Assign(&grid);
  grid.AssignCells(&grid);
  EXPECT_EQ(grid.ColumnHeaders()->CommaText(), u"Section");
  EXPECT_EQ(grid.Cells(1, 1), u"kept");
  EXPECT_EQ(grid.GetComment(2, 2), u"note");
  EXPECT_EQ(grid.NumHiddenRows(), 1);
}

TEST_F(GridCopyTest, AssignFromSomethingElseLeavesTheGridAlone) {
  TRevUvarorEvur grid(nullptr);
  grid.SetCells(1, 1, u"kept");
  grid.SetColCount(7);
  TStringList other;
  grid.Assign(&other);
  grid.AssignCells(&other);
  EXPECT_EQ(grid.ColCount(), 7);
  EXPECT_EQ(grid.Cells(1, 1), u"kept");
}

TEST_F(GridCopyTest, FinishingALoadMovesAlwaysShowEditorToTheNavigation) {
  TRevUvarorEvur grid(nullptr);
  grid.BeginLoading();
  TGridOptions options = grid.Options();
  options.Include(goAlwaysShowEditor);
  grid.SetOptions(options);
  grid.SetFixedRows(2);
  grid.SetRowCount(14);
  grid.SetCursor(crHandPoint);
  grid.ColumnHeaders()->Add(u"Section");
  grid.ColumnHeaders()->Add(u"Weir");
  EXPECT_FALSE(grid.GridLoaded());
  grid.EndLoading();

  EXPECT_FALSE(grid.Options().Contains(goAlwaysShowEditor));
  EXPECT_TRUE(grid.Navigation()->AlwaysEdit());
  EXPECT_TRUE(grid.GridLoaded());
  EXPECT_EQ(grid.MinFixedRows(), 2);
  EXPECT_EQ(grid.MinFixedCols(), 1);
  EXPECT_EQ(grid.MinRowHeight(), 22);
  EXPECT_EQ(grid.MinColWidth(), 10);
  EXPECT_EQ(grid.MaxRowCount(), 14);
  EXPECT_EQ(grid.LoadedCursor(), crHandPoint);
  EXPECT_EQ(grid.Cells(0, 0), u"Section");
  EXPECT_EQ(grid.Cells(1, 0), u"Weir");
  // Visual styles are off: a themed control look falls back to classic.
  EXPECT_EQ(grid.ControlLook()->ControlStyle(), gridlook::csClassic);
  ASSERT_EQ(grid.ColumnSizes()->Count(), grid.ColCount());
  EXPECT_EQ(grid.ColumnSizes()->Items(0), 64);
  EXPECT_EQ(grid.ColumnOrder()->Items(4), 4);
}

// The editor shown always is the navigation's switch, however the option
// reaches the grid: set, streamed or read from a text form. Of the option and
// the switch, the one given later wins; a written form gives the switch first.
TEST_F(GridCopyTest, AlwaysShowEditorBecomesTheNavigationsSwitchOnEveryRoad) {
  TRevUvarorEvur set(nullptr);
  set.SetOptions(set.Options() + TGridOptions{goAlwaysShowEditor});
  EXPECT_FALSE(set.Options().Contains(goAlwaysShowEditor));
  EXPECT_TRUE(set.Navigation()->AlwaysEdit());

  TRevUvarorEvur streamed(nullptr);
  TMemoryStream stream;
  stream.WriteComponent(&set);
  stream.Seek(0, soBeginning);
  stream.ReadComponent(&streamed);
  EXPECT_FALSE(streamed.Options().Contains(goAlwaysShowEditor));
  EXPECT_TRUE(streamed.Navigation()->AlwaysEdit());

  const struct {
    const char* Text;
    bool AlwaysEdit;
  } forms[] = {
      {"object TRevUvarorEvur\n  Navigation.AlwaysEdit = False\n  Options = [goEditing, goAlwaysShowEditor]\nend\n",
       true},
      {"object TRevUvarorEvur\n  Options = [goEditing, goAlwaysShowEditor]\n  Navigation.AlwaysEdit = False\nend\n",
       false},
  };
  for (const auto& form : forms) {
    TRevUvarorEvur read(nullptr);
    ReadComponentFromText(form.Text, read);
    EXPECT_EQ(read.Options(), TGridOptions{goEditing}) << form.Text;
    EXPECT_EQ(read.Navigation()->AlwaysEdit(), form.AlwaysEdit) << form.Text;
  }
}

// The grid writes no column widths or row heights of its own, so the fixed
// sizes a form names reach the fixed columns and rows once loading is done.
TEST_F(GridCopyTest, TheFixedSizesComeBackThroughAFormStream) {
  TRevUvarorEvur source(nullptr);
  source.SetFixedColWidth(69);
  source.SetFixedRowHeight(33);
  TRevUvarorEvur target(nullptr);
  published_round_trip::CopyThroughStream(source, target);
  EXPECT_EQ(target.FixedColWidth(), 69);
  EXPECT_EQ(target.ColWidths(0), 69);
  EXPECT_EQ(target.FixedRowHeight(), 33);
  EXPECT_EQ(target.RowHeights(0), 33);
  EXPECT_EQ(target.RowHeights(1), target.DefaultRowHeight());

  // A form that names only the default row height leaves the fixed row at it.
  TRevUvarorEvur read(nullptr);
  ReadComponentFromText("object TRevUvarorEvur\n  DefaultRowHeight = 30\nend\n", read);
  EXPECT_EQ(read.RowHeights(0), 30);
  EXPECT_EQ(read.ColWidths(0), read.DefaultColWidth());
}

// A default size resizes every column or row, the fixed ones too: a form read
// gives the fixed cells the size its settings, in their order, give them.
TEST_F(GridCopyTest, AFormGivesTheFixedCellsTheSizesItsOrderGives) {
  const struct {
    const char* Settings;
    int32_t FirstColWidth, FirstRowHeight;
  } forms[] = {
      {"  FixedColWidth = 40\n  FixedRowHeight = 33\n  DefaultColWidth = 50\n  DefaultRowHeight = 28\n", 50, 28},
      {"  DefaultColWidth = 50\n  DefaultRowHeight = 28\n  FixedColWidth = 40\n  FixedRowHeight = 33\n", 40, 33},
      {"  FixedRowHeight = 22\n  DefaultRowHeight = 28\n", 64, 28},
  };
  for (const auto& form : forms) {
    TRevUvarorEvur read(nullptr);
    ReadComponentFromText(std::string("object TRevUvarorEvur\n") + form.Settings + "end\n", read);
    EXPECT_EQ(read.ColWidths(0), form.FirstColWidth) << form.Settings;
    EXPECT_EQ(read.RowHeights(0), form.FirstRowHeight) << form.Settings;
    EXPECT_EQ(read.RowHeights(1), read.DefaultRowHeight()) << form.Settings;
  }
}

// The clearing entry of the filter list starts as "(All)": an emptied one
// comes back empty through a form stream, and the initial one as "(All)".
TEST_F(GridCopyTest, AnEmptiedFilterClearingEntryComesBackEmptyThroughAFormStream) {
  for (const char16_t* text : {u"", u"(All)", u"Everything"}) {
    TRevUvarorEvur source(nullptr);
    source.SetFilterDropDownClear(text);
    TRevUvarorEvur target(nullptr);
    published_round_trip::CopyThroughStream(source, target);
    EXPECT_EQ(target.FilterDropDownClear(), text);
  }
}

TEST_F(GridCopyTest, AStreamedGridReadsBackItsSettingsAndFinishesLoading) {
  TRevUvarorEvur source(nullptr);
  source.SetRowCount(14);
  source.SetFixedRows(2);
  TGridOptions options = source.Options();
  options.Include(goAlwaysShowEditor);
  source.SetOptions(options);
  // The look applies its preset colours: the own selection colour comes after.
  source.SetLook(glOffice2007);
  source.SetSelectionColor(0x123456);
  source.SetFloatFormat(u"%.3f");
  source.Navigation()->SetAdvanceOnEnter(true);
  source.ColumnHeaders()->Add(u"Section");
  TMemoryStream stream;
  stream.WriteComponent(&source);

  TRevUvarorEvur target(nullptr);
  stream.Seek(0, soBeginning);
  stream.ReadComponent(&target);
  EXPECT_EQ(target.RowCount(), 14);
  EXPECT_EQ(target.FixedRows(), 2);
  EXPECT_EQ(target.SelectionColor(), TColor(0x123456));
  EXPECT_EQ(target.Look(), glOffice2007);
  EXPECT_EQ(target.FloatFormat(), u"%.3f");
  EXPECT_TRUE(target.Navigation()->AdvanceOnEnter());
  EXPECT_TRUE(target.GridLoaded());
  EXPECT_EQ(target.MinFixedRows(), 2);
  EXPECT_FALSE(target.Options().Contains(goAlwaysShowEditor));
  EXPECT_TRUE(target.Navigation()->AlwaysEdit());
  EXPECT_EQ(target.Cells(0, 0), u"Section");
}

TEST_F(GridCopyTest, FinishingALoadAppliesTheZUVLookAndSizesColumnsToTheirContent) {
  TRevUvarorEvur grid(nullptr);
  grid.BeginLoading();
  grid.SetLook(glZUV);
  grid.SetSelectionColor(0x123456);
  grid.SetActiveCellColor(0x654321);
  grid.SetAutoSize(true);
  grid.SetCells(1, 1, u"A rather long text for a narrow column");
  grid.SetCells(2, 1, u"x");
  grid.EndLoading();

  EXPECT_EQ(grid.Look(), glZUV);
  EXPECT_EQ(grid.SelectionColor(), TColor(0xEACAB6)) << "the look's own colours, set once loaded";
  EXPECT_EQ(grid.ActiveCellColor(), TColor(0xEACAB6));
  EXPECT_GT(grid.ColWidths(1), 150);
  EXPECT_LT(grid.ColWidths(2), 64);
}

TEST_F(GridCopyTest, TheHighlightColoursReachTheMarkupRenderer) {
  TRevUvarorEvur grid(nullptr);
  grid.SetHighlightColor(0x00FFFF);
  EXPECT_EQ(MarkupHighlightBackground(), TColor(0x00FFFF));
  EXPECT_EQ(MarkupHighlightText(), TColor(clHighlightText));
  grid.SetHighlightTextColor(0x0000FF);
  EXPECT_EQ(MarkupHighlightBackground(), TColor(0x00FFFF));
  EXPECT_EQ(MarkupHighlightText(), TColor(0x0000FF));
  SetMarkupHighlightColors(clHighlight, clHighlightText);
}

TEST_F(GridCopyTest, HeaderListsRewriteTheFixedRowAndColumnWhenTheyChange) {
  TRevUvarorEvur grid(nullptr);
  grid.ColumnHeaders()->Add(u"A");
  grid.RowHeaders()->Add(u"");
  grid.RowHeaders()->Add(u"one");
  EXPECT_EQ(grid.Cells(0, 0), u"");
  EXPECT_EQ(grid.Cells(0, 1), u"one");
}

struct IntegralCase {
  int32_t ColCount;
  int32_t ScrollBarHeight;
  int32_t Requested;
  int32_t Expected;
};

class IntegralHeightTest : public GridCopyTest, public ::testing::WithParamInterface<IntegralCase> {};

TEST_P(IntegralHeightTest, TheHeightIsRoundedDownToWholeRows) {
  const IntegralCase c = GetParam();
  PlatformProfile().Metrics[SM_CYHSCROLL] = c.ScrollBarHeight;
  TRevUvarorEvur grid(nullptr);
  grid.SetColCount(c.ColCount);
  grid.SetIntegralHeight(true);
  grid.SetHeight(c.Requested);
  EXPECT_EQ(grid.Height(), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Heights, IntegralHeightTest,
                         ::testing::Values(IntegralCase{5, 17, 100, 92},   // all columns fit: no bar
                                           IntegralCase{40, 17, 100, 87},  // a 17-pixel horizontal bar
                                           IntegralCase{5, 17, 250, 246}));

TEST_F(GridCopyTest, SwitchingIntegralHeightOnRoundsTheHeightAlreadySet) {
  PlatformProfile().Metrics[SM_CYHSCROLL] = 17;
  TRevUvarorEvur grid(nullptr);
  grid.SetColCount(5);
  grid.SetHeight(100);
  grid.SetIntegralHeight(true);
  EXPECT_EQ(grid.Height(), 92);
  grid.SetIntegralHeight(false);
  EXPECT_EQ(grid.Height(), 92) << "switching it off keeps the height";
}

// Whether the columns fit is judged at the width being set: a narrow grid
// widened so that every column fits rounds its height without a scroll bar.
TEST_F(GridCopyTest, WideningAndRoundingAtOnceJudgesTheColumnsAtTheNewWidth) {
  PlatformProfile().Metrics[SM_CYHSCROLL] = 17;
  TRevUvarorEvur grid(nullptr);
  grid.SetColCount(5);
  grid.SetBounds(0, 0, 160, 60);
  grid.SetIntegralHeight(true);
  grid.SetBounds(0, 0, 400, 100);
  EXPECT_EQ(grid.Height(), 92);
}

TEST_F(GridCopyTest, WithoutIntegralHeightOrWhileUpdatingTheHeightStays) {
  TRevUvarorEvur grid(nullptr);
  grid.SetHeight(100);
  EXPECT_EQ(grid.Height(), 100);
  grid.SetIntegralHeight(true);
  grid.BeginUpdate();
  grid.SetHeight(101);
  EXPECT_EQ(grid.Height(), 101);
  grid.EndUpdate();
}

class GridWindowTest : public ControlTest {};

// A narrow grid rounds its height with room for the horizontal bar; aligned
// to the bottom it becomes wide enough for every column, and its height is
// rounded again from the height asked for, at the new width. It keeps its
// bottom edge on the form's bottom, whether it was set up before it was
// placed on the form or after.
TEST_F(GridWindowTest, ABottomAlignedGridWithWholeRowsFillsUpToTheFormsBottom) {
  for (bool beforePlacing : {true, false}) {
    auto* grid = new TRevUvarorEvur(Form);
    grid->SetColCount(5);
    grid->SetBounds(10, 10, 160, 60);
    const auto setUp = [grid] {
      grid->SetAlign(alBottom);
      grid->SetIntegralHeight(true);
    };
    if (beforePlacing) setUp();
    grid->SetParent(Form);
    ShowForm();
    if (!beforePlacing) setUp();
    EXPECT_EQ(grid->Height(), 4 + 22 * 2) << beforePlacing;
    EXPECT_EQ(grid->Top() + grid->Height(), Form->ClientHeight()) << beforePlacing;
    delete grid;
  }
}

// Whole rows leave room for a horizontal scroll bar that only the window's
// vertical one makes needed, whether rounded before the window or after it.
TEST_F(GridWindowTest, WholeRowsRoundedBeforeTheWindowLeaveRoomForItsScrollBars) {
  int32_t heights[2] = {};
  for (bool beforeTheWindow : {true, false}) {
    auto* grid = new TRevUvarorEvur(Form);
    grid->SetBounds(10, 10, 160, 60);
    grid->SetColCount(2);
    grid->SetDefaultColWidth(74);
    if (beforeTheWindow) grid->SetIntegralHeight(true);
    grid->SetParent(Form);
    ShowForm();
    if (!beforeTheWindow) grid->SetIntegralHeight(true);
    ASSERT_LT(grid->VisibleColCount() + grid->FixedCols(), grid->ColCount()) << "the columns need the bar";
    heights[beforeTheWindow] = grid->Height();
    delete grid;
  }
  EXPECT_EQ(heights[true], heights[false]);
}

TEST_F(GridWindowTest, TheFirstRepaintAfterTheEditingSwitchIsDropped) {
  auto* grid = Add<TRevUvarorEvur>({10, 10, 300, 200});
  ShowForm();
  Driver.RunUntilIdle();
  TRect dirty;
  ASSERT_FALSE(GetUpdateRect(grid->Handle(), &dirty, FALSE));
  grid->SetEditChange();
  grid->Invalidate();
  EXPECT_FALSE(grid->EditChange());
  EXPECT_FALSE(GetUpdateRect(grid->Handle(), &dirty, FALSE));
  grid->Invalidate();
  EXPECT_TRUE(GetUpdateRect(grid->Handle(), &dirty, FALSE));
}

TEST_F(GridWindowTest, WindowCreationParentsThePanelsAndStartsTheTimer) {
  auto* grid = Add<TRevUvarorEvur>({10, 10, 300, 200});
  ShowForm();
  Driver.RunUntilIdle();
  EXPECT_TRUE(grid->HandleAllocated());
  EXPECT_EQ(grid->FooterPanel()->Parent(), grid);
  EXPECT_FALSE(grid->FooterPanel()->Visible());
  EXPECT_EQ(grid->SearchPanel()->Parent(), grid);
  EXPECT_EQ(grid->SearchPanel()->Height(), 0);
  EXPECT_EQ(grid->CellScrollBar()->Parent(), grid);
  EXPECT_FALSE(grid->CellScrollBar()->Visible());
  EXPECT_EQ(grid->CellScrollBar()->Kind(), sbVertical);
}

TEST_F(GridWindowTest, AVisibleSearchFooterGivesThePanelItsHeight) {
  auto* grid = new TRevUvarorEvur(Form);
  grid->SearchFooter()->SetVisible(true);
  grid->SetBounds(0, 0, 300, 200);
  grid->SetParent(Form);
  ShowForm();
  Driver.RunUntilIdle();
  EXPECT_TRUE(grid->SearchPanel()->Visible());
  EXPECT_EQ(grid->SearchPanel()->Height(), 32);
}

TEST_F(GridWindowTest, FollowingTheColourSchemeAppliesItsPresetAndListensWithAWindow) {
  auto* headless = new TRevUvarorEvur(Form);
  headless->SetAutoThemeAdapt(true);
  EXPECT_EQ(headless->LastOfficeTheme(), DetectOfficeTheme());
  EXPECT_EQ(headless->ComponentStyle(), *StyleForOfficeTheme(DetectOfficeTheme()));
  EXPECT_FALSE(headless->ListensToThemeChanges());
  headless->SetBounds(0, 0, 200, 100);
  headless->SetParent(Form);
  ShowForm();
  Driver.RunUntilIdle();
  EXPECT_TRUE(headless->ListensToThemeChanges());
  headless->SetAutoThemeAdapt(false);
  EXPECT_FALSE(headless->ListensToThemeChanges());
}

}  // namespace
