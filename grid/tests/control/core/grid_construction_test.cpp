// A grid built headless, in design mode and on a form: its defaults, owned
// objects and companions, and what destruction leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "grid/companions/arrow_window.h"
#include "grid/companions/drop_lists.h"
#include "grid/companions/focus_window.h"
#include "grid/companions/footer_panel.h"
#include "grid/companions/search_panel.h"
#include "grid/control/core/grid_control.h"
#include "grid/editors/buttons/grid_buttons.h"
#include "grid/editors/dropdowns/grid_combo.h"
#include "grid/editors/buttons/grid_edit_btn.h"
#include "grid/editors/buttons/grid_unit_edit_btn.h"
#include "grid/model/cell_graphic.h"
#include "grid/model/int_list.h"
#include "grid/options/navigation.h"
#include "grid/options/search_footer.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/system/platform_profile.h"
#include "platform/tests/ui/control_test_support.h"

namespace {

// Builds grids without an owner, on a form and in design mode, and checks the state the
// constructor leaves and what the destructor releases. Defaults are checked from two sides: the
// table of expected values is looked up by name in the published properties, and the defaults
// those properties declare are compared with a new grid. Other tests follow the companions and
// editors the grid creates, which depend on design mode. The destruction tests assert nothing
// themselves and rely on a sanitizer build to report leaks and stale accesses.
struct OrdinalDefault {
  const char16_t* Name;
  int64_t Value;
};

// What a new grid answers, property by property (the system's scroll bar
// width and an equal fixed row height where the declared default differs).
const OrdinalDefault kDefaults[] = {
    {u"ColCount", 5},
    {u"RowCount", 10},
    {u"FixedCols", 1},
    {u"FixedRows", 1},
    {u"FixedFooters", 0},
    {u"FixedRightCols", 0},
    {u"FixedColWidth", 64},
    {u"FixedRowHeight", 22},
    {u"DefaultRowHeight", 22},
    {u"FixedRowAlways", 0},
    {u"ActiveCellColor", 0x808080},
    {u"ActiveCellColorTo", clNone},
    {u"BorderColor", 0xB99D7F},
    {u"DisabledFontColor", 0xC0C0C0},
    {u"HighlightColor", clHighlight},
    {u"HintColor", clInfoBk},
    {u"ScrollColor", clNone},
    {u"SelectionColor", 0xEACAB6},
    {u"SelectionTextColor", 0},
    {u"URLColor", 0xFF0000},
    {u"Look", glXP},
    {u"HoverFixedCells", hfNone},
    {u"SelectionColorMixerFactor", 50},
    {u"ShowSelection", 1},
    {u"ShowDesignHelper", 1},
    {u"VAlignment", vtaTop},
    {u"WordWrap", 1},
    {u"EnableHTML", 1},
    {u"AutoSize", 0},
    {u"IntegralHeight", 0},
    {u"DefaultEditor", edNormal},
    {u"InvalidEntryIcon", ieWarning},
    {u"ScrollBars", ssBoth},
    {u"ScrollBarAlways", saNone},
    {u"ScrollType", ssNormal},
    {u"ScrollWidth", 16},
    {u"ScrollHints", shNone},
    {u"EnableWheel", 1},
    {u"IntelliPan", ipVertical},
    {u"IntelliZoom", 1},
    {u"UseInternalHintClass", 1},
    {u"FilterNormalCellsOnly", 1},
    {u"AutoFilterUpdate", 1},
    {u"EnhRowColMove", 1},
    {u"Cursor", crDefault},
};

class GridConstructionTest : public ::testing::Test {
 protected:
  // The platform profile is shared state outside the fixture. Without this reset, the Windows
  // version set by one test would carry over into grids built by later ones.
  void TearDown() override { ResetPlatformProfile(); }
};

TEST_F(GridConstructionTest, PublishedSettingsStartAtTheirDefaults) {
  TRevUvarorEvur grid(nullptr);
  const TPropertyTable& table = grid.PublishedProperties();
  for (const OrdinalDefault& expected : kDefaults) {
    // A property missing from the table stops the test at the assertion below, before the pointer
    // is used. The name is streamed into each message because the loop would otherwise not tell
    // which entry failed.
    const TPropInfo* info = table.Find(expected.Name);
    ASSERT_NE(info, nullptr) << StringToUtf8(expected.Name);
    EXPECT_EQ(info->GetOrd(grid), expected.Value) << StringToUtf8(expected.Name);
  }
}

TEST_F(GridConstructionTest, DeclaredDefaultsMatchTheNewGridSaveWhereTheConstructorDiffers) {
  TRevUvarorEvur grid(nullptr);
  // Counts the properties really compared. The loop skips entries freely, so with an empty table,
  // or one without declared defaults, it would pass without checking anything; the final
  // expectation requires at least 81 comparisons.
  int checked = 0;
  for (const TPropInfo& info : grid.PublishedProperties().Properties()) {
    // Only properties with both a declared default and an ordinal getter can be compared; the
    // optional default is dereferenced further down, so this test must come first.
    if (!info.Default || !info.GetOrd) continue;
    // Declared 21 and 17; the constructor takes the default row height and
    // the system's scroll bar width.
    if (info.Name == u"FixedRowHeight" || info.Name == u"ScrollWidth") continue;
    EXPECT_EQ(info.GetOrd(grid), *info.Default) << StringToUtf8(info.Name);
    ++checked;
  }
  EXPECT_GT(checked, 80);
}

TEST_F(GridConstructionTest, TextDefaultsAndUnpublishedDefaults) {
  TRevUvarorEvur grid(nullptr);
  EXPECT_EQ(grid.FloatFormat(), u"%.2f");
  EXPECT_EQ(grid.FilterDropDownClear(), u"(All)");
  EXPECT_EQ(grid.CheckTrue(), u"Y");
  EXPECT_EQ(grid.CheckFalse(), u"N");
  EXPECT_EQ(grid.XMLEncoding(), u"ISO-8859-1");
  EXPECT_EQ(grid.PasswordChar(), u'*');
  EXPECT_EQ(grid.XYOffset(), (TPoint{2, 2}));
  EXPECT_EQ(grid.Width(), 400);
  EXPECT_EQ(grid.Height(), 250);
  EXPECT_EQ(grid.DefaultColWidth(), 64);
  EXPECT_EQ(grid.ComponentStyle(), tsWindowsXP);
  EXPECT_EQ(grid.DrawingStyle(), gdsClassic);
  EXPECT_TRUE(grid.ControlStyle().Contains(csAcceptsControls));
  EXPECT_TRUE(grid.FitCellsInGrid());
  EXPECT_EQ(grid.FixedFont()->Name(), u"Tahoma");
  EXPECT_TRUE(grid.FixedFont()->Style().Contains(fsBold));
  EXPECT_TRUE(grid.ActiveCellFont()->Style().Contains(fsBold));
  EXPECT_EQ(grid.FixedGradientColor(fgcFrom), clWhite);
  // The end colour is stored resolved: the grid holds the RGB value of the button face, not the
  // symbolic system colour. The expected value therefore goes through the same conversion, whereas
  // the highlight colour in the table above is compared in its symbolic form.
  EXPECT_EQ(grid.FixedGradientColor(fgcTo), static_cast<TColor>(ColorToRGB(clBtnFace)));
  EXPECT_EQ(grid.Version(), u"6.0.4.2");
  EXPECT_EQ(TRevUvarorEvur::HoverHintMarker(), -21);
  EXPECT_EQ(grid.IgnoreColumns()->Col(), -1);
  EXPECT_EQ(grid.ColumnSizes()->Row(), -1);
}

TEST_F(GridConstructionTest, BeforeWindowsXPTheBorderIsGrey) {
  // The version must be in place before the grid is constructed, because the border colour is
  // chosen then. Version 5.0 gives 0x808080, where the defaults table expects 0xB99D7F.
  PlatformProfile().WindowsMajor = 5;
  PlatformProfile().WindowsMinor = 0;
  TRevUvarorEvur grid(nullptr);
  EXPECT_FALSE(grid.IsWinXP());
  EXPECT_EQ(grid.BorderColor(), TColor(0x808080));
}

TEST_F(GridConstructionTest, AHeadlessGridOwnsItsCompanionsAndEditors) {
  TRevUvarorEvur grid(nullptr);
  EXPECT_NE(grid.FooterPanel(), nullptr);
  EXPECT_EQ(grid.FooterPanel()->Align(), alBottom);
  // The panel exists from the start but takes up no room; the search panel below begins at zero
  // height in the same way.
  EXPECT_EQ(grid.FooterPanel()->Height(), 0);
  EXPECT_NE(grid.SearchPanel(), nullptr);
  EXPECT_EQ(grid.SearchPanel()->Height(), 0);
  EXPECT_NE(grid.DropList(), nullptr);
  EXPECT_FALSE(grid.DropList()->Visible());
  EXPECT_NE(grid.FocusWindow(), nullptr);
  // Asserting instead of expecting ends the test on a missing window, so the direction check on
  // index 2 cannot dereference null.
  for (int32_t i = 0; i < 4; ++i) ASSERT_NE(grid.ArrowWindow(i), nullptr);
  EXPECT_EQ(grid.ArrowWindow(2)->Direction(), arrLeft);
  ASSERT_NE(grid.Combobox(), nullptr);
  EXPECT_FALSE(grid.Combobox()->Enabled());
  EXPECT_FALSE(grid.Combobox()->Visible());
  EXPECT_EQ(grid.Combobox()->ButtonWidth(), 16);
  EXPECT_EQ(grid.Combobox()->Grid(), &grid);
  ASSERT_NE(grid.EditBtn(), nullptr);
  EXPECT_EQ(grid.EditBtn()->ButtonCaption(), u"...");
  EXPECT_TRUE(grid.EditBtn()->WorkMode);
  EXPECT_FALSE(grid.EditBtn()->StopEditAfterClick);
  ASSERT_NE(grid.UnitEditBtn(), nullptr);
  EXPECT_EQ(grid.UnitEditBtn()->ButtonCaption(), u"...");
  EXPECT_NE(grid.CheckBox(), nullptr);
  EXPECT_NE(grid.Button(), nullptr);
  EXPECT_NE(grid.HeaderDragButton(), nullptr);
  EXPECT_NE(grid.CellScrollBar(), nullptr);
  EXPECT_NE(grid.PaintScrollBar(), nullptr);
  // The combo box is a child of the grid already, although the grid has neither an owner nor a
  // window here.
  EXPECT_EQ(grid.Combobox()->Parent(), &grid);
}

TEST_F(GridConstructionTest, TheUnitEditorsUnitChangeReachesTheGridsEvent) {
  TRevUvarorEvur grid(nullptr);
  String unit;
  // Starts at -1 so that a handler that never runs is not mistaken for one reporting column 0.
  int32_t col = -1;
  grid.OnUnitChanged = [&](TObject*, int32_t ACol, int32_t, const String& NewUnit) {
    col = ACol;
    unit = NewUnit;
  };
  // Calls the editor's own event directly, as if the user had picked a unit. The editor passes
  // only itself and the unit; the grid's handler must add the current cell, which is why the
  // column is compared with the grid's current one.
  grid.UnitEditBtn()->OnUnitChanged(grid.UnitEditBtn(), u"kg");
  EXPECT_EQ(unit, u"kg");
  EXPECT_EQ(col, grid.Col());
}

TEST_F(GridConstructionTest, ADesignedGridHasNoEditorsWindowsOrFormSubscription) {
  auto form = std::unique_ptr<TForm>(MakeForm<TForm>(nullptr));
  // Design mode has to be set on the form before the grid is created, since the grid takes it from
  // its owner and decides during construction which companions to make.
  form->SetDesigning(true);
  int resizes = 0;
  form->OnResize = [&](TObject*) { ++resizes; };
  auto* grid = new TRevUvarorEvur(form.get());
  EXPECT_TRUE(grid->IsDesigning());
  EXPECT_EQ(grid->FocusWindow(), nullptr);
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(grid->ArrowWindow(i), nullptr);
  EXPECT_EQ(grid->Combobox(), nullptr);
  EXPECT_EQ(grid->EditBtn(), nullptr);
  EXPECT_EQ(grid->CellScrollBar(), nullptr);
  EXPECT_FALSE(grid->FollowsFormResize());
  EXPECT_EQ(grid->ActiveCellFont()->Name(), u"Tahoma");
  // The panels and filter lists are there in design mode too.
  EXPECT_NE(grid->FooterPanel(), nullptr);
  EXPECT_NE(grid->DropCheckList(), nullptr);
  // Deleted by hand ahead of its owner, so that the resize below shows what the form does once the
  // grid is gone.
  delete grid;
  // Creating the window may itself raise resize events, so the counter is cleared afterwards and
  // only the explicit change of bounds is counted. Exactly one call means that the form's own
  // handler survived the grid and runs once.
  form->HandleNeeded();
  resizes = 0;
  form->SetBounds(0, 0, 300, 200);
  EXPECT_EQ(resizes, 1);
}

// These classes work on the grid that owns them, so their constructors reject anything else by a
// failed cast. Both kinds of wrong owner are covered: a form, which is a component but no grid,
// and null.
TEST_F(GridConstructionTest, EditorsAndCompanionsRefuseAnOwnerThatIsNoGrid) {
  TForm form(nullptr);
  EXPECT_THROW(TGridCombo{&form}, EInvalidCast);
  EXPECT_THROW(TGridEditBtn{&form}, EInvalidCast);
  EXPECT_THROW(TGridUnitEditBtn{&form}, EInvalidCast);
  EXPECT_THROW(TGridCheckBox{&form}, EInvalidCast);
  EXPECT_THROW(TGridButton{nullptr}, EInvalidCast);
  EXPECT_THROW(TFooterPanel{&form}, EInvalidCast);
  EXPECT_THROW(TSearchPanel{nullptr}, EInvalidCast);
}

TEST_F(GridConstructionTest, DestroyingAGridWithCellPropertiesAndHiddenCountsFreesEverything) {
  // The sanitizer's leak check sees anything left behind.
  auto grid = std::make_unique<TRevUvarorEvur>(nullptr);
  grid->SetColCount(8);
  grid->SetRowCount(12);
  grid->CellProperties(3, 4)->SetBorderWidth(2);
  // Cell (7, 11) is the last one of the 8 by 12 grid. Lowering the row count to 5 leaves its
  // properties in a row the grid no longer counts, while (3, 4) stays in the last remaining row.
  // Cleanup that walked only the current rows would miss the first and free the second.
  grid->CellProperties(7, 11)->SetBorderWidth(1);
  grid->SetCells(2, 2, u"text");
  grid->SetRowCount(5);
  grid.reset();
  SUCCEED();
}

TEST_F(GridConstructionTest, DestroyingAGridFreesTheGraphicsOfRecordsPastLoweredCounts) {
  // The graphics' records outlive the counts; the sanitizer sees a graphic
  // reached after it went, or left behind.
  auto grid = std::make_unique<TRevUvarorEvur>(nullptr);
  grid->SetColCount(8);
  grid->SetRowCount(12);
  // Each graphic ends up in a different position once the counts drop to 5 columns and 6 rows: (7,
  // 3) lies past the columns, (2, 11) past the rows, and (1, 1) stays inside. The destructor has
  // to release all three, each exactly once.
  grid->CreateCellGraphic(7, 3)->SetCellType(ctProgress);
  grid->CreateCellGraphic(2, 11)->SetCellType(ctProgress);
  grid->CreateCellGraphic(1, 1)->SetCellType(ctProgress);
  grid->SetColCount(5);
  grid->SetRowCount(6);
  grid.reset();
  SUCCEED();
}

}  // namespace
