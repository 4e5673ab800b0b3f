#include <gtest/gtest.h>

#include <vector>

#include "chart/panel/series_groups.h"
#include "chart/settings/chart_pen.h"
#include "chart/tests/legend/test_legend.h"
#include "platform/graphics/device_context.h"

namespace {

class LegendEntriesTest : public TLegendChartTest {
 protected:
  // The rectangle where the text of item Index went, Width pixels wide.
  TRect ItemTextRect(int32_t Index, int32_t Width) {
    TLegendItem* item = Legend()->Item(Index);
    const int32_t left = item->Align() == int32_t(TA_RIGHT) ? item->Left() - Width : item->Left();
    return {left, item->Top(), left + Width, item->Top() + Legend()->ItemHeight()};
  }
  // The check box of row Row of a vertical legend with check boxes.
  TRect CheckBoxRect(int32_t Row) {
    const int32_t itemHeight = Legend()->ItemHeight();
    const int32_t rowTop = Legend()->RectLegend().Top + 1 + TLegendMetrics::Margin(itemHeight) + itemHeight * Row;
    const int32_t x = Legend()->RectLegend().Left + 4;
    const int32_t y = rowTop + (itemHeight - 11) / 2 - 1;
    return {x, y, x + 13, y + 13};
  }
  // The middle of row Row of the last layout, at X.
  TPoint RowPoint(int32_t Row, int32_t X) {
    return {X, Legend()->RectLegend().Top + 1 + Row * Legend()->ItemHeight() + Legend()->ItemHeight() / 2};
  }
  // Ink inside the check box's inner square (its tick or dot).
  int32_t CheckMarkInk(const std::unique_ptr<TBitmap>& Bitmap, int32_t Row) {
    TRect box = CheckBoxRect(Row);
    return CountPixels(Bitmap, {box.Left + 3, box.Top + 3, box.Right - 3, box.Bottom - 3}, IsInk);
  }
};

}  // namespace

TEST_F(LegendEntriesTest, ATextSplitsIntoTwoColumnsAtTheSeparator) {
  struct TCase {
    const char* Name;
    String Text;
    String Column0, Column1;
  };
  const String sep(1, char16_t(6));
  const TCase cases[] = {{"one column", u"abc", u"abc", u""},
                         {"two columns", u"abc" + sep + u"12", u"abc", u"12"},
                         {"a third column is dropped", u"abc" + sep + u"12" + sep + u"xyz", u"abc", u"12"},
                         {"an empty first column", sep + u"12", u"", u"12"},
                         {"a trailing separator", u"abc" + sep, u"abc", u""}};
  AddCountingSeries(1);
  TLegendMetrics metrics(Legend()->Font());
  auto expectedWidth = [&](const String& Text) { return Text.empty() ? 0 : metrics.Width(Text) + 2; };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Chart.OnGetLegendText = [&](TCustomAxisPanel*, TLegendStyle, int32_t, String& Text) { Text = c.Text; };
    Chart.Drawing();
    EXPECT_EQ(Legend()->ColumnWidth(0), expectedWidth(c.Column0));
    EXPECT_EQ(Legend()->ColumnWidth(1), expectedWidth(c.Column1));
    if (!c.Column0.empty()) {
      EXPECT_EQ(Legend()->Item(0)->Text(), c.Column0);
      EXPECT_EQ(Legend()->Item(0)->Text2(), c.Column1);
    }
  }
}

TEST_F(LegendEntriesTest, AValueLeftOfItsLabelIsRightAligned) {
  const String sep(1, char16_t(6));
  AddCountingSeries(2);
  Chart.OnGetLegendText = [&](TCustomAxisPanel*, TLegendStyle Style, int32_t Index, String& Text) {
    EXPECT_EQ(Style, lsValues);
    Text = Index == 0 ? u"abc" + sep + u"12" : u"d" + sep + u"3";
  };
  Legend()->SetTextStyle(ltsRightValue);
  Chart.Drawing();
  const int32_t leftAligned = Legend()->Item(0)->Left();
  EXPECT_EQ(Legend()->Item(0)->Align(), int32_t(TA_LEFT));

  Legend()->SetTextStyle(ltsLeftValue);
  auto bitmap = Chart.Drawing();
  TLegendItem* item = Legend()->Item(0);
  EXPECT_EQ(item->Text(), u"abc");
  EXPECT_EQ(item->Text2(), u"12");
  EXPECT_EQ(item->Align(), int32_t(TA_RIGHT));
  EXPECT_EQ(item->Left(), leftAligned + Legend()->ColumnWidth(0)) << "drawn up to the column's right edge";
  TLegendMetrics metrics(Legend()->Font());
  const int32_t textWidth = metrics.Width(u"abc");
  EXPECT_GT(
      CountPixels(bitmap, {item->Left() - textWidth, item->Top(), item->Left(), item->Top() + metrics.Height()}, IsInk),
      0);
  EXPECT_EQ(CountPixels(bitmap, {leftAligned, item->Top(), item->Left() - textWidth - 1, item->Top() + 4}, IsInk), 0)
      << "nothing at the column's left";
}

TEST_F(LegendEntriesTest, ALineBreakInAValueTextShowsAsASpace) {
  TChartSeries* series = AddSeries(u"Stock");
  series->Add(5, String(u"two") + char16_t(13) + u"lines");
  Legend()->SetTextStyle(ltsPlain);
  Chart.Drawing();
  EXPECT_EQ(Chart.FormattedLegend(0), u"two lines");
  EXPECT_EQ(Legend()->Item(0)->Text(), u"two lines");
  EXPECT_EQ(Legend()->FormattedValue(series, -1), u"");
}

TEST_F(LegendEntriesTest, ClicksFindTheRowOfAVerticalLegend) {
  AddCountingSeries(8);
  Legend()->SetFirstValue(3);
  Chart.Drawing();
  const TRect box = Legend()->RectLegend();
  const int32_t x = (box.Left + box.Right) / 2;
  struct TCase {
    const char* Name;
    TPoint Point;
    int32_t Expected;
  };
  const TCase cases[] = {{"first row", RowPoint(0, x), 3},
                         {"last row", RowPoint(4, x), 7},
                         {"below the last row", {x, box.Bottom}, -1},
                         {"left of the box", {box.Left - 1, RowPoint(0, x).y}, -1},
                         {"the box's left edge", {box.Left, RowPoint(1, x).y}, 4}};
  for (const TCase& c : cases) EXPECT_EQ(Legend()->Clicked(c.Point), c.Expected) << c.Name;

  Legend()->SetInverted(true);
  Chart.Drawing();
  EXPECT_EQ(Legend()->Clicked(RowPoint(0, x)), 7) << "inverted, the first row shows the last item";
}

TEST_F(LegendEntriesTest, ClicksFindTheColumnAndRowOfAHorizontalLegend) {
  AddCountingSeries(10);
  Legend()->SetAlignment(laBottom);
  FitColumns(HorizontalItemWidth(10, 10), 4);
  Chart.Drawing();
  ASSERT_EQ(Legend()->NumCols(), 4);
  ASSERT_EQ(Legend()->NumRows(), 3);
  const TRect box = Legend()->RectLegend();
  const int32_t columnWidth = (box.Right - box.Left) / 4;
  auto columnX = [&](int32_t h) { return box.Left + h * columnWidth + 1 + columnWidth / 2; };
  EXPECT_EQ(Legend()->Clicked(RowPoint(0, columnX(0))), 0);
  EXPECT_EQ(Legend()->Clicked(RowPoint(1, columnX(2))), 6);
  EXPECT_EQ(Legend()->Clicked(RowPoint(2, columnX(1))), 9);
  EXPECT_EQ(Legend()->Clicked(RowPoint(2, columnX(3))), -1) << "past the last item";
}

TEST_F(LegendEntriesTest, AClickOnAnItemsSymbolFindsThatItem) {
  TChartSeries* series = AddCountingSeries(10);
  series->SetColorEachPoint(true);
  struct TCase {
    const char* Name;
    TLegendAlignment Alignment;
    bool Inverted;
    int32_t FirstValue;
  } const cases[] = {
      {"right", laRight, false, 0},           {"right, inverted", laRight, true, 0},
      {"right, from 3", laRight, false, 3},   {"right, inverted from 3", laRight, true, 3},
      {"bottom", laBottom, false, 0},         {"bottom, inverted", laBottom, true, 0},
      {"bottom, from 3", laBottom, false, 3}, {"bottom, inverted from 3", laBottom, true, 3},
  };
  Legend()->SetAlignment(laBottom);
  FitColumns(HorizontalItemWidth(10, 10), 4);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Legend()->SetAlignment(c.Alignment);
    Legend()->SetInverted(c.Inverted);
    Legend()->SetFirstValue(c.FirstValue);
    Chart.Drawing();
    ASSERT_EQ(Legend()->LastValue(), 9);
    for (int32_t index = c.FirstValue; index <= 9; ++index) {
      const TRect symbol = Legend()->Item(index)->SymbolRect();
      EXPECT_EQ(Legend()->Clicked({(symbol.Left + symbol.Right) / 2, (symbol.Top + symbol.Bottom) / 2}), index)
          << "item " << index;
    }
  }
  // Seven items in rows of four: the last row's fourth place is empty.
  const TRect box = Legend()->RectLegend();
  ASSERT_EQ(Legend()->NumCols(), 4);
  const int32_t columnWidth = (box.Right - box.Left) / 4;
  const int32_t y = box.Top + 1 + Legend()->ItemHeight() + Legend()->ItemHeight() / 2;
  EXPECT_EQ(Legend()->Clicked({box.Left + 3 * columnWidth + columnWidth / 2, y}), -1) << "the empty place";
}

TEST_F(LegendEntriesTest, AClickOnAHorizontalLegendFindsTheItemDrawnThere) {
  for (const char16_t* title : {u"Alpha", u"Beta", u"Gamma", u"Delta"}) AddSeries(title, {1});
  Legend()->SetAlignment(laBottom);
  Legend()->SetCheckBoxes(true);
  Chart.SetBounds(0, 0, 1000, Chart.Height());
  struct TCase {
    const char* Name;
    String Title;
  } const cases[] = {{"no title", u""}, {"a title wider than the items", String(40, u'W')}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Legend()->Title()->SetCaption(c.Title);
    Chart.Drawing();
    ASSERT_EQ(Legend()->NumCols(), 4);
    for (int32_t index = 0; index < 4; ++index) {
      const TRect symbol = Legend()->Item(index)->SymbolRect();
      const int32_t y = (symbol.Top + symbol.Bottom) / 2;
      EXPECT_EQ(Legend()->Clicked({(symbol.Left + symbol.Right) / 2, y}), index) << "symbol of " << index;
      // The check box stands 4 pixels into the item's place, 17 left of the symbol.
      EXPECT_EQ(Legend()->Clicked({symbol.Left - 16, y}), index) << "check box of " << index;
    }
  }
}

TEST_F(LegendEntriesTest, AnInvertedHorizontalLegendThatCannotShowAllItemsKeepsTextsBesideTheirSymbols) {
  TChartSeries* series = AddCountingSeries(60);
  series->SetColorEachPoint(true);
  Legend()->SetAlignment(laBottom);
  Legend()->SetInverted(true);
  FitColumns(HorizontalItemWidth(10, 60), 4);
  auto bitmap = Chart.Drawing();
  ASSERT_EQ(Legend()->LastValue(), 39);
  for (int32_t index = 0; index <= 39; ++index) {
    SCOPED_TRACE(index);
    TLegendItem* item = Legend()->Item(index);
    EXPECT_EQ(item->Text(), Chart.FormattedLegend(index));
    const TRect symbol = item->SymbolRect();
    EXPECT_EQ(PixelAt(bitmap, (symbol.Left + symbol.Right) / 2, (symbol.Top + symbol.Bottom) / 2),
              series->ValueColor(index));
  }
  const TRect first = Legend()->Item(39)->SymbolRect();
  const TRect second = Legend()->Item(38)->SymbolRect();
  EXPECT_EQ(first.Top, second.Top) << "the last item leads the first row";
  EXPECT_LT(first.Left, second.Left);
}

TEST_F(LegendEntriesTest, MovedCustomItemsDrawTheirTextsThereAndKeepTheirSymbols) {
  for (const char16_t* title : {u"Alpha", u"Beta", u"Gamma"}) AddSeries(title, {1});
  Chart.Drawing();
  std::vector<TRect> symbols;
  for (int32_t i = 0; i < 3; ++i) symbols.push_back(Legend()->Item(i)->SymbolRect());
  TLegendItem* beta = Legend()->Item(1);
  const TPoint moved{beta->Left() - 100, beta->Top() + 60};
  beta->SetLeft(moved.x);
  beta->SetTop(moved.y);
  EXPECT_TRUE(Legend()->Items()->Custom());
  EXPECT_TRUE(Legend()->Items()->CustomPosition());

  auto bitmap = Chart.Drawing();
  EXPECT_EQ(beta->Left(), moved.x);
  EXPECT_EQ(beta->Top(), moved.y);
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(Legend()->Item(i)->SymbolRect(), symbols[static_cast<size_t>(i)]) << i;
  const int32_t width = TLegendMetrics(Legend()->Font()).Width(u"Beta");
  EXPECT_GT(CountPixels(bitmap, ItemTextRect(1, width), IsInk), 0) << "the text went to the new place";
  EXPECT_EQ(Legend()->Item(2)->Text(), u"Gamma") << "the texts stay the recorded ones";
}

TEST_F(LegendEntriesTest, HandSetTextsAreMeasuredForTheItemsShown) {
  AddCountingSeries(5);
  Chart.Drawing();
  Legend()->Item(0)->SetText(u"WWWWWWWWWWWWWWWWWWWW");
  Legend()->Item(3)->SetText(u"Perch and pike");
  Legend()->SetFirstValue(2);
  Chart.Drawing();
  ASSERT_EQ(Legend()->LastValue(), 4);
  TLegendMetrics metrics(Legend()->Font());
  EXPECT_EQ(Legend()->ColumnWidth(0), metrics.Width(u"Perch and pike") + 2)
      << "the widest text of items 2 to 4, not of items 0 to 2";
}

TEST_F(LegendEntriesTest, ACheckBoxClickHidesItsSeriesAndLeavesItListed) {
  for (const char16_t* title : {u"Alpha", u"Beta", u"Gamma"}) AddSeries(title, {1});
  Legend()->SetCheckBoxes(true);
  auto bitmap = Chart.Drawing();
  for (int32_t row = 0; row < 3; ++row) EXPECT_GT(CheckMarkInk(bitmap, row), 0) << "checked " << row;

  const int32_t index = Legend()->Clicked(RowPoint(1, Legend()->RectLegend().Left + 8));
  ASSERT_EQ(index, 1);
  EXPECT_TRUE(Legend()->ToggleItem(index));
  EXPECT_FALSE(OwnedSeries[1]->Active());
  bitmap = Chart.Drawing();
  EXPECT_EQ(Legend()->TotalLegendItems(), 3);
  EXPECT_EQ(CheckMarkInk(bitmap, 1), 0) << "unchecked";
  EXPECT_GT(CheckMarkInk(bitmap, 2), 0);
  EXPECT_EQ(Legend()->Item(1)->Text(), u"Beta");

  EXPECT_TRUE(Legend()->ToggleItem(1));
  EXPECT_TRUE(OwnedSeries[1]->Active());
  EXPECT_FALSE(Legend()->ToggleItem(-1));
  EXPECT_FALSE(Legend()->ToggleItem(3)) << "no such item";
  Legend()->SetCheckBoxes(false);
  EXPECT_FALSE(Legend()->ToggleItem(0)) << "without check boxes";
}

TEST_F(LegendEntriesTest, RadioButtonsKeepOneSeriesActive) {
  for (const char16_t* title : {u"Alpha", u"Beta", u"Gamma"}) AddSeries(title, {1});
  Legend()->SetCheckBoxes(true);
  Legend()->SetCheckBoxesStyle(cbsRadio);
  EXPECT_TRUE(OwnedSeries[0]->Active());
  EXPECT_FALSE(OwnedSeries[1]->Active());
  EXPECT_FALSE(OwnedSeries[2]->Active());
  EXPECT_TRUE(Legend()->ToggleItem(2));
  EXPECT_FALSE(OwnedSeries[0]->Active());
  EXPECT_TRUE(OwnedSeries[2]->Active());
  auto bitmap = Chart.Drawing();
  EXPECT_EQ(CheckMarkInk(bitmap, 0), 0);
  EXPECT_GT(CheckMarkInk(bitmap, 2), 0);
}

TEST_F(LegendEntriesTest, AGroupLegendWithoutActiveSeriesKeepsTheFontColour) {
  TChartSeries* a = AddSeries(u"A", {1});
  TChartSeries* b = AddSeries(u"B", {1});
  TSeriesGroup* first = Chart.SeriesList().AddGroup(u"Fish");
  first->Add(a);
  TSeriesGroup* second = Chart.SeriesList().AddGroup(u"Birds");
  second->Add(b);
  a->SetActive(false);
  b->SetActive(false);
  Legend()->SetLegendStyle(lsSeriesGroups);
  Legend()->SetCheckBoxes(true);
  Legend()->SetFontSeriesColor(true);
  Legend()->Font()->SetColor(clBlue);
  auto bitmap = Chart.Drawing();
  ASSERT_TRUE(LegendDrawn());
  EXPECT_EQ(Legend()->TotalLegendItems(), 2);
  EXPECT_EQ(Legend()->Item(0)->Text(), u"Fish");
  EXPECT_EQ(Legend()->Item(1)->Text(), u"Birds");
  EXPECT_EQ(Legend()->SymbolWidthInLayout(), 0) << "groups have no symbols";
  const int32_t width = TLegendMetrics(Legend()->Font()).Width(u"Fish");
  auto blue = [](TColor c) { return ((c >> 16) & 0xFF) > 0x80 && (c & 0xFF) < 0x60 && ((c >> 8) & 0xFF) < 0x60; };
  EXPECT_GT(CountPixels(bitmap, ItemTextRect(0, width), blue), 0);
  EXPECT_EQ(CheckMarkInk(bitmap, 0), 0);

  EXPECT_TRUE(Legend()->ToggleItem(1));
  EXPECT_TRUE(b->Active());
  EXPECT_EQ(second->Active(), gaYes);
}

TEST_F(LegendEntriesTest, FontSeriesColorWritesEachSeriesInItsColour) {
  AddSeries(u"Alpha", {1})->SetSeriesColor(clRed);
  AddSeries(u"Beta", {1})->SetSeriesColor(clGreen);
  Legend()->SetFontSeriesColor(true);
  auto bitmap = Chart.Drawing();
  const int32_t width = TLegendMetrics(Legend()->Font()).Width(u"Alpha");
  auto red = [](TColor c) { return (c & 0xFF) > 0x80 && ((c >> 8) & 0xFF) < 0x60 && ((c >> 16) & 0xFF) < 0x60; };
  EXPECT_GT(CountPixels(bitmap, ItemTextRect(0, width), red), 0);
  EXPECT_EQ(CountPixels(bitmap, ItemTextRect(1, width), red), 0);
}

TEST_F(LegendEntriesTest, ANullPointWritesItsLegendLineInTheLegendFont) {
  TChartSeries* series = AddSeries(u"Catch");
  series->AddXY(1, 10, u"pike");
  series->AddNullXY(2, 20, u"eel");
  series->AddXY(3, 30, u"perch");
  series->SetColorEachPoint(true);
  Legend()->SetFontSeriesColor(true);
  Legend()->Font()->SetColor(clBlue);
  auto bitmap = Chart.Drawing();
  ASSERT_EQ(Legend()->TotalLegendItems(), 3);
  const int32_t width = TLegendMetrics(Legend()->Font()).Width(Legend()->Item(1)->Text());
  auto blue = [](TColor c) { return ((c >> 16) & 0xFF) > 0x80 && (c & 0xFF) < 0x60 && ((c >> 8) & 0xFF) < 0x60; };
  EXPECT_GT(CountPixels(bitmap, ItemTextRect(1, width), blue), 0) << "a null point has no colour to lend";
  const int32_t firstWidth = TLegendMetrics(Legend()->Font()).Width(Legend()->Item(0)->Text());
  EXPECT_EQ(CountPixels(bitmap, ItemTextRect(0, firstWidth), blue), 0) << "the others keep their own colours";
}

TEST_F(LegendEntriesTest, ALegendThatIsNoLongerDrawnAnswersNoClick) {
  TChartSeries* a = AddSeries(u"Alpha", {1});
  TChartSeries* b = AddSeries(u"Beta", {2});
  Chart.Drawing();
  const TPoint second = RowPoint(1, (Legend()->RectLegend().Left + Legend()->RectLegend().Right) / 2);
  ASSERT_EQ(Legend()->Clicked(second), 1);
  a->SetActive(false);
  b->SetActive(false);
  Chart.Drawing();
  ASSERT_FALSE(LegendDrawn());
  EXPECT_EQ(Legend()->Clicked(second), -1);
  TChartClickedPart part;
  Chart.FindClickedPart(second, false, part);
  EXPECT_NE(part.Part, cpLegend);
}

TEST_F(LegendEntriesTest, DividingLinesSeparateTheRows) {
  for (const char16_t* title : {u"Alpha", u"Beta", u"Gamma"}) AddSeries(title, {1});
  Legend()->DividingLines()->SetVisible(true);
  Legend()->DividingLines()->SetColor(clRed);
  auto bitmap = Chart.Drawing();
  const int32_t itemHeight = TLegendMetrics(Legend()->Font()).Height() + 1;
  EXPECT_EQ(Legend()->ItemHeight(), itemHeight) << "a vertical legend's rows grow by the line";
  const TRect box = Legend()->RectLegend();
  const int32_t firstRowTop = box.Top + 1 + TLegendMetrics::Margin(itemHeight);
  for (int32_t row = 1; row < 3; ++row)
    EXPECT_EQ(PixelAt(bitmap, box.Left + 3, firstRowTop + row * itemHeight), clRed) << row;
  EXPECT_NE(PixelAt(bitmap, box.Left + 3, firstRowTop), clRed) << "none above the first row";
}

TEST_F(LegendEntriesTest, EventsMoveItemsAndDrawSymbols) {
  AddCountingSeries(3);
  Chart.Drawing();
  const int32_t left = Legend()->Item(1)->Left();
  const TRect symbol = Legend()->Item(1)->SymbolRect();
  Chart.OnGetLegendPos = [](TCustomChart*, int32_t Index, int32_t& X, int32_t& Y, int32_t& XColor) {
    if (Index != 1) return;
    X += 5;
    Y += 2;
    XColor += 7;
  };
  std::vector<int32_t> drawn;
  Legend()->Symbol()->OnDraw = [&](TObject*, TChartSeries* Series, int32_t ValueIndex, const TRect&) {
    EXPECT_EQ(Series, OwnedSeries[0].get());
    drawn.push_back(ValueIndex);
  };
  auto bitmap = Chart.Drawing();
  EXPECT_EQ(Legend()->Item(1)->Left(), left + 5);
  EXPECT_EQ(Legend()->Item(1)->SymbolRect().Left, symbol.Left + 7);
  EXPECT_EQ(Legend()->Item(1)->SymbolRect().Top, symbol.Top + 2);
  EXPECT_EQ(drawn, (std::vector<int32_t>{0, 1, 2}));
  const TRect moved = Legend()->Item(0)->SymbolRect();
  EXPECT_EQ(PixelAt(bitmap, (moved.Left + moved.Right) / 2, (moved.Top + moved.Bottom) / 2), clWhite)
      << "the event replaces the symbol";
}

TEST_F(LegendEntriesTest, SymbolsOnTheRightFollowTheText) {
  AddSeries(u"Alpha", {1});
  AddSeries(u"Beta", {1});
  Legend()->Symbol()->SetPosition(spRight);
  Chart.Drawing();
  const TRect symbol = Legend()->Item(0)->SymbolRect();
  TLegendMetrics metrics(Legend()->Font());
  const int32_t textWidth = metrics.Width(u"Alpha") + 2 + metrics.Space() - 1;
  EXPECT_EQ(symbol.Left, Legend()->Item(0)->Left() + 2 + textWidth + 2);
}

TEST_F(LegendEntriesTest, MarkUpTextsAreMeasuredWithoutTheirTags) {
  AddCountingSeries(1);
  Legend()->SetTextFormat(ttfHtml);
  Chart.OnGetLegendText = [](TCustomAxisPanel*, TLegendStyle, int32_t, String& Text) { Text = u"a<b>b</b>c"; };
  auto bitmap = Chart.Drawing();
  TLegendMetrics metrics(Legend()->Font());
  EXPECT_GT(Legend()->ColumnWidth(0), metrics.Width(u"abc"));
  EXPECT_LT(Legend()->ColumnWidth(0), metrics.Width(u"a<b>b</b>c"));
  const int32_t width = metrics.Width(u"abc");
  EXPECT_GT(CountPixels(bitmap, ItemTextRect(0, width), IsInk), 0);
}
