// The shown text of a cell: addresses as links and group header counts.
#include <gtest/gtest.h>

#include "grid/control/core/grid_control.h"
#include "grid/model/cell_graphic.h"
#include "grid/options/grouping.h"

namespace {

class DisplayTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Grid.SetColCount(3);
    Grid.SetRowCount(6);
  }
  // Writes the text into cell 2,2 and reads it back through Cells, so a case sees what the display
  // conversion makes of it; each call replaces the text before it.
  String Shown(const String& text) {
    Grid.SetCells(2, 2, text);
    return Grid.Cells(2, 2);
  }
  TRevUvarorEvur Grid{nullptr};
};

TEST_F(DisplayTextTest, AddressesBecomeLinksOnlyWithUrlShowInText) {
  EXPECT_EQ(Shown(u"see www.example.org now"), u"see www.example.org now");
  Grid.SetURLShowInText(true);
  // The first case keeps its comma outside the link, and the third escapes the angle brackets of
  // the text around its address.
  const std::pair<String, String> cases[] = {
      {u"see Www.Example.org, now", u"see <a href=\"Www.Example.org\">Www.Example.org</a>, now"},
      {u"mailto:a@b.c", u"<a href=\"mailto:a@b.c\">mailto:a@b.c</a>"},
      {u"<b> http://x.y", u"&lt;b&gt; <a href=\"http://x.y\">http://x.y</a>"},
      {u"no address", u"no address"},
      {u"", u""}};
  for (const auto& [text, shown] : cases) EXPECT_EQ(Shown(text), shown) << StringToUtf8(text);
}

TEST_F(DisplayTextTest, GroupHeadersShowTheirRowCount) {
  TCellGraphic* node = Grid.CreateCellGraphic(0, 1);
  node->SetCellType(ctNode);
  // The header is expected to count one less than the cell index: 4 gives 3 rows, and the
  // CellErrFrom of 1 set below takes one more off, giving 2.
  node->SetCellIndex(4);
  Grid.SetCells(1, 1, u"Group");
  EXPECT_EQ(Grid.Cells(1, 1), u"Group");
  Grid.Grouping()->SetShowGroupCount(true);
  EXPECT_EQ(Grid.Cells(1, 1), u"Group (3)");
  node->SetCellErrFrom(1);
  Grid.Grouping()->SetGroupCountFormat(u" [%d rows]");
  EXPECT_EQ(Grid.Cells(1, 1), u"Group [2 rows]");
  Grid.SetCells(2, 1, u"other");
  EXPECT_EQ(Grid.Cells(2, 1), u"other") << "only the column after the node";
}

}  // namespace
