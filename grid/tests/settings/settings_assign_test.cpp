/*
 * Pins down what the grid's settings objects copy and when they ask for a repaint. The copy tests
 * change a source, call Assign on a target and read the target back, so fields that Assign leaves
 * out are checked as well as those it carries over. After the copy, some targets are also handed a
 * source of another class, which is either ignored or refused with an exception.
 */
#include <gtest/gtest.h>

#include "grid/model/base_grid.h"
#include "grid/settings/cell_node.h"
#include "grid/settings/column_size.h"
#include "grid/settings/html_settings.h"
#include "grid/settings/print_settings.h"
#include "platform/rtl/exceptions.h"

namespace {
// Counts repaint requests instead of passing them on to the base grid.
class CountingGrid : public TBaseGrid {
 public:
  using TBaseGrid::TBaseGrid;
  int repaints = 0;
  void Invalidate() override { ++repaints; }
};
}  // namespace

TEST(CellNode, RepaintsOnlyForChangedValues) {
  CountingGrid grid(nullptr);
  TCellNode node(&grid);
  EXPECT_EQ(node.NodeIndent(), 12);
  EXPECT_EQ(node.NodeType(), cnXP);
  // Taken after construction, so requests made while building the grid and node do not count.
  int before = grid.repaints;
  node.SetNodeIndent(12);
  node.SetShowTree(true);
  EXPECT_EQ(grid.repaints, before);
  node.SetNodeIndent(20);
  node.SetTreeColor(0x123456);
  // One request per changed value: the indent going from 12 to 20, and the tree colour.
  EXPECT_EQ(grid.repaints, before + 2);
  node.SetColor(1);  // plain store
  EXPECT_EQ(grid.repaints, before + 2);
}

TEST(CellNode, CopiesFromItsOwnKindOnly) {
  // With no grid attached, the setters must also work with nothing to repaint.
  TCellNode source(nullptr), target(nullptr);
  source.SetNodeIndent(30);
  source.SetExpandOne(true);
  source.SetNodeType(cnLeaf);
  TBitmap glyph;
  glyph.SetSize(4, 5);
  source.SetExpandGlyph(&glyph);
  target.Assign(&source);
  EXPECT_EQ(target.NodeIndent(), 30);
  EXPECT_TRUE(target.ExpandOne());
  EXPECT_EQ(target.NodeType(), cnLeaf);
  EXPECT_EQ(target.ExpandGlyph()->Width(), 4);
  TColumnSize other(nullptr);
  target.Assign(&other);  // ignored
  EXPECT_EQ(target.NodeIndent(), 30);
}

TEST(ColumnSize, CopiesItsListAndIgnoresOtherSources) {
  TColumnSize source(nullptr), target(nullptr);
  EXPECT_EQ(target.StretchColumn(), -1);
  source.SetRows(arFixed);
  source.SetKey(u"k");
  source.SetStretchColumn(3);
  source.SetLocation(clIniFile);
  target.Assign(&source);
  EXPECT_EQ(target.Rows(), arFixed);
  EXPECT_EQ(target.Key(), u"k");
  EXPECT_EQ(target.StretchColumn(), 3);
  EXPECT_EQ(target.Location(), clIniFile);
  THTMLSettings html;
  target.Assign(&html);
  EXPECT_EQ(target.Key(), u"k");
}

TEST(HTMLSettings, KeepsColumnWidthsAndExportImages) {
  THTMLSettings source, target;
  source.SetExportImages(false);
  source.ColWidths()->Add(40);
  source.SetSummary(u"s");
  source.SetWidth(80);
  source.SetNonBreakingText(true);
  target.Assign(&source);
  // The source holds false and one width of 40, so true and an empty list show that Assign skips
  // both.
  EXPECT_TRUE(target.ExportImages());
  EXPECT_EQ(target.ColWidths()->Count(), 0);
  EXPECT_EQ(target.Summary(), u"s");
  EXPECT_EQ(target.Width(), 80);
  EXPECT_TRUE(target.NonBreakingText());
}

TEST(PrintSettings, CopiesAllButFixedCellsAlwaysAndRefusesOtherSources) {
  TPrintSettings source(nullptr), target(nullptr);
  EXPECT_EQ(target.PageNumSep(), u"/");
  EXPECT_EQ(target.DateFormat(), u"dd/mm/yyyy");
  EXPECT_EQ(target.Borders(), pbSingle);
  source.SetFixedCellsAlways(true);
  source.SetBorderColor(0x0000FF);
  source.SetFitToPage(fpShrink);
  source.TitleLines()->Add(u"line");
  source.FixedFont()->SetName(u"Courier");
  source.SetJobName(u"job");
  target.Assign(&source);
  // Still false although the source was set to true: this flag must be set on each object
  // separately.
  EXPECT_FALSE(target.FixedCellsAlways());
  EXPECT_EQ(target.BorderColor(), 0x0000FF);
  EXPECT_EQ(target.FitToPage(), fpShrink);
  EXPECT_EQ(target.TitleLines()->Strings(0), u"line");
  EXPECT_EQ(target.FixedFont()->Name(), u"Courier");
  EXPECT_EQ(target.JobName(), u"job");
  THTMLSettings html;
  // Unlike the column size settings, a foreign source raises an error here, so callers must pass
  // matching settings.
  EXPECT_THROW(target.Assign(&html), EInvalidCast);
}
