// Column widths and order kept in an INI file or the registry under the
// grid's ColumnSize settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "grid/control/core/grid_control.h"
#include "grid/model/int_list.h"
#include "grid/settings/column_size.h"
#include "platform/rtl/ini_file.h"
#include "platform/rtl/registry.h"
#include "platform/tests/support/test_folder.h"

namespace {

class ColumnLayoutStore : public ::testing::Test {
 protected:
  void SetUp() override { TRegistry::SetStoreFileName((FDir / "registry.ini").u16string()); }
  void TearDown() override { TRegistry::SetStoreFileName(String()); }
  String IniPath() const { return (FDir / "layout.ini").u16string(); }
  bool IniExists() const { return std::filesystem::exists(FDir / "layout.ini"); }
  bool RegistryFileExists() const { return std::filesystem::exists(FDir / "registry.ini"); }

  static void UseStore(TRevUvarorEvur& grid, TColumnSizeLocation location, const String& key) {
    grid.ColumnSize()->SetLocation(location);
    grid.ColumnSize()->SetKey(key);
    grid.ColumnSize()->SetSection(u"Grid");
  }

 private:
  const TestFolder FDir{"vlm-layout"};
};

std::vector<int32_t> LayoutWidths(TRevUvarorEvur& grid) {
  std::vector<int32_t> widths;
  for (int32_t c = 0; c < grid.ColCount(); ++c) widths.push_back(grid.ColWidths(c));
  return widths;
}

TEST_F(ColumnLayoutStore, EmptyKeyReadsAndWritesNothing) {
  for (const TColumnSizeLocation location : {clIniFile, clRegistry}) {
    TRevUvarorEvur grid(nullptr);
    UseStore(grid, location, u"");
    grid.SaveColSizes();
    grid.SaveColPositions();
    grid.LoadColSizes();
    grid.LoadColPositions();
  }
  // Checked after both passes, so a file left by either location, or written to the wrong one, is
  // caught.
  EXPECT_FALSE(IniExists());
  EXPECT_FALSE(RegistryFileExists());
}

TEST_F(ColumnLayoutStore, EmptySectionReadsAndWritesNothing) {
  TRevUvarorEvur grid(nullptr);
  UseStore(grid, clIniFile, IniPath());
  grid.ColumnSize()->SetSection(u"");
  grid.SaveColSizes();
  EXPECT_FALSE(IniExists());
}

// WithParamInterface adds just the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the one from ColumnLayoutStore.
class ColumnLayoutLocations : public ColumnLayoutStore, public ::testing::WithParamInterface<TColumnSizeLocation> {
 protected:
  String Key() { return GetParam() == clIniFile ? IniPath() : String(u"Software\\Velmora\\Layout"); }
};

TEST_P(ColumnLayoutLocations, ThreeWidthsLoadIntoTheFirstThreeOfFiveColumns) {
  TRevUvarorEvur source(nullptr);
  source.SetColCount(3);
  UseStore(source, GetParam(), Key());
  source.SetColWidths(0, 30);
  source.SetColWidths(1, 90);
  source.SetColWidths(2, 45);
  source.SaveColSizes();

  TRevUvarorEvur target(nullptr);
  target.SetColCount(5);
  UseStore(target, GetParam(), Key());
  // Column 3 has no stored width, so its 77 must survive the load; column 4, never set, keeps the
  // default.
  target.SetColWidths(3, 77);
  target.LoadColSizes();
  EXPECT_EQ(LayoutWidths(target), (std::vector<int32_t>{30, 90, 45, 77, target.DefaultColWidth()}));
}

TEST_P(ColumnLayoutLocations, ColumnOrderComesBack) {
  TRevUvarorEvur source(nullptr);
  source.SetColCount(4);
  for (int32_t c = 0; c < 4; ++c) source.SetCells(c, 0, String(1, static_cast<char16_t>(u'A' + c)));
  UseStore(source, GetParam(), Key());
  // Fills the order list with the starting order before the move; without this call the list is
  // empty, as NoPos0LeavesTheOrderAlone shows.
  source.SetColumnOrder();
  source.MoveColumn(3, 1);  // A D B C
  source.SaveColPositions();

  TRevUvarorEvur target(nullptr);
  target.SetColCount(4);
  for (int32_t c = 0; c < 4; ++c) target.SetCells(c, 0, String(1, static_cast<char16_t>(u'A' + c)));
  UseStore(target, GetParam(), Key());
  // The target does not call SetColumnOrder, so the load itself has to move the cells and fill the
  // order list; the two checks cover one each.
  target.LoadColPositions();
  EXPECT_EQ(target.Cells(0, 0) + target.Cells(1, 0) + target.Cells(2, 0) + target.Cells(3, 0), u"ADBC");
  EXPECT_EQ(target.ColumnOrder()->StrValue(), source.ColumnOrder()->StrValue());
}

// The column hidden before the order is loaded is the one hidden after it,
// wherever the order puts it.
TEST_P(ColumnLayoutLocations, AHiddenColumnStaysHiddenWhereTheOrderPutsIt) {
  const auto named = [](TRevUvarorEvur& grid) {
    grid.SetColCount(4);
    for (int32_t c = 0; c < 4; ++c) grid.SetCells(c, 0, String(1, static_cast<char16_t>(u'A' + c)));
  };
  const auto shown = [](TRevUvarorEvur& grid) {
    String headers;
    // ColCount leaves out hidden columns, so RealColIndex turns each visible position into the
    // index that Cells takes.
    for (int32_t c = 0; c < grid.ColCount(); ++c) headers += grid.Cells(grid.RealColIndex(c), 0);
    return headers;
  };
  TRevUvarorEvur source(nullptr);
  named(source);
  UseStore(source, GetParam(), Key());
  source.SetColumnOrder();
  source.MoveColumn(3, 1);  // A D B C
  source.SaveColPositions();

  for (const int32_t hidden : {1, 3}) {
    SCOPED_TRACE(hidden);
    TRevUvarorEvur target(nullptr);
    named(target);
    UseStore(target, GetParam(), Key());
    target.HideColumn(hidden);
    target.LoadColPositions();
    // From the stored order A D B C, hiding column 1 (B) leaves ADC and hiding column 3 (D) leaves
    // ABC. Taking the hidden index as a position after the load would hide D or C instead.
    EXPECT_EQ(shown(target), hidden == 1 ? u"ADC" : u"ABC");
    // Showing the hidden column again proves that it was moved to its place in the order too.
    target.UnHideColumnsAll();
    EXPECT_EQ(shown(target), u"ADBC");
  }
}

TEST_P(ColumnLayoutLocations, NoPos0LeavesTheOrderAlone) {
  TRevUvarorEvur grid(nullptr);
  grid.SetColCount(3);
  for (int32_t c = 0; c < 3; ++c) grid.SetCells(c, 0, String(1, static_cast<char16_t>(u'A' + c)));
  UseStore(grid, GetParam(), Key());
  grid.SaveColSizes();  // the section exists, without any "Pos" value
  grid.LoadColPositions();
  EXPECT_EQ(grid.Cells(0, 0) + grid.Cells(1, 0) + grid.Cells(2, 0), u"ABC");
  // An empty list, not 0, 1, 2: the load does not make up an order when the store has none.
  EXPECT_EQ(grid.ColumnOrder()->Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Stores, ColumnLayoutLocations, ::testing::Values(clIniFile, clRegistry),
                         [](const auto& info) { return std::string(info.param == clIniFile ? "Ini" : "Registry"); });

// A damaged store's widths are taken within the bounds of a column width;
// text that is no number leaves the width as it is.
TEST_F(ColumnLayoutStore, DamagedWidthsStayWithinBounds) {
  {
    // The inner block closes the stream, so the text is written out before the grid reads it.
    std::ofstream out(std::filesystem::path(std::u16string(IniPath())), std::ios::binary);
    out << "[Grid]\r\nCol0=2147483647\r\nCol1=-50\r\nCol2=2147483647\r\nCol3=wide\r\n";
  }
  TRevUvarorEvur grid(nullptr);
  grid.SetColCount(4);
  UseStore(grid, clIniFile, IniPath());
  grid.LoadColSizes();
  // 2147483647 is cut to 32767 and -50 is raised to 0. Uncut, the two large widths would add up
  // past the int32_t range.
  EXPECT_EQ(LayoutWidths(grid), (std::vector<int32_t>{32767, 0, 32767, grid.DefaultColWidth()}));
}

TEST_F(ColumnLayoutStore, IniFileHoldsColAndPosValues) {
  TRevUvarorEvur grid(nullptr);
  grid.SetColCount(2);
  UseStore(grid, clIniFile, IniPath());
  grid.SetColWidths(1, 50);
  grid.SetColumnOrder();
  grid.SaveColSizes();
  grid.SaveColPositions();
  TMemIniFile ini(IniPath());
  // The default of -1 tells a missing value from a stored 0, which is what Pos0 holds.
  EXPECT_EQ(ini.ReadInteger(u"Grid", u"Col1", -1), 50);
  EXPECT_EQ(ini.ReadInteger(u"Grid", u"Pos0", -1), 0);
  EXPECT_EQ(ini.ReadInteger(u"Grid", u"Pos1", -1), 1);
  EXPECT_FALSE(ini.ValueExists(u"Grid", u"Col2"));
}

}  // namespace
