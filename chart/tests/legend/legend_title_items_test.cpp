/*
 * Checks the legend's title box and its individually editable items on a test chart. Expected
 * title sizes come from text measured on a separate bitmap canvas in the title's font, so they
 * hold for whatever font is installed. Placement is computed while the chart draws, and text
 * alignment is judged by the first inked column of the finished bitmap. The item tests follow the
 * item list as it creates items on demand, notes changes made by hand and gives an item a font of
 * its own.
 */
#include <gtest/gtest.h>

#include <functional>

#include "chart/legend/custom_chart_legend.h"
#include "chart/settings/zad_font.h"
#include "chart/settings/zad_shadow.h"
#include "chart/tests/control/test_chart.h"
#include "platform/rtl/exceptions.h"

namespace {

class LegendTitleTest : public testing::Test {
 protected:
  // "W" and a line measured in the title's font on a plain bitmap canvas.
  int32_t PlainWidth(const String& Text) {
    // The bitmap can be tiny because the text is only measured, never drawn.
    TBitmap bitmap(10, 10);
    bitmap.Canvas()->Font()->Assign(Title->Font());
    return bitmap.Canvas()->TextWidth(Text);
  }
  int32_t PlainHeight() {
    TBitmap bitmap(10, 10);
    bitmap.Canvas()->Font()->Assign(Title->Font());
    return bitmap.Canvas()->TextHeight(u"W");
  }
  TTestDriver Driver;
  TStepsChart Chart{nullptr};
  TLegendTitle* Title = Chart.Legend()->Title();
};

}  // namespace

TEST_F(LegendTitleTest, ANewTitleIsTransparentAndBold) {
  EXPECT_TRUE(Title->Transparent());
  EXPECT_TRUE(Title->DefaultTransparent);
  EXPECT_TRUE(Title->Font()->Style() == TFontStyles{fsBold});
  EXPECT_EQ(Title->TextAlignment(), taLeftJustify);
  EXPECT_EQ(Title->Shadow()->Color(), 0xC0C0C0);
  EXPECT_EQ(Title->Shadow()->Size(), 2);
  EXPECT_EQ(Title->Emboss()->Color(), 0xC0C0C0);
  EXPECT_EQ(Title->Emboss()->Size(), 2);
  EXPECT_EQ(Title->Caption(), u"");
  Title->SetCaption(u"Series");
  EXPECT_EQ(Title->Text()->Count(), 1);
  // An empty caption leaves no lines at all, not one empty line.
  Title->SetCaption(u"");
  EXPECT_EQ(Title->Text()->Count(), 0);
}

TEST_F(LegendTitleTest, WidthAndHeightCountTheFrameOnlyWhenTheBoxShows) {
  Title->Text()->Add(u"Age");
  Title->Text()->Add(u"classes");
  Title->Pen()->SetWidth(2);
  Title->Shadow()->SetHorizSize(4);
  // The title is as wide as its longest line plus one "W", so both lines are measured rather than
  // assuming which is wider.
  const int32_t widest = std::max(PlainWidth(u"Age"), PlainWidth(u"classes"));
  const int32_t w = PlainWidth(u"W");
  const int32_t h = PlainHeight();
  auto measured = [&] {
    std::pair<int32_t, int32_t> size;
    Chart.WhileDrawing([&] { size = {Title->TitleWidth(), Title->CalcTitleHeight()}; });
    return size;
  };
  // While the title is transparent, the pen and shadow set above add nothing.
  EXPECT_EQ(measured(), std::pair(widest + w, 2 * h));
  Title->SetTransparent(false);
  // The visible box adds 8 to the width and 6 to the height. Once pen and shadow are hidden, just
  // 2 pixels of height remain, which belong to the box itself.
  EXPECT_EQ(measured(), std::pair(widest + w + 4 + 4, 2 * h + 2 + 4));
  Title->Pen()->SetVisible(false);
  Title->Shadow()->SetVisible(false);
  EXPECT_EQ(measured(), std::pair(widest + w, 2 * h + 2));
}

TEST_F(LegendTitleTest, PlaceTitleKeepsTheBoxClearOfShadowAndEmboss) {
  Title->Text()->Add(u"Legend");
  Title->Pen()->SetVisible(false);
  const TRect legend{100, 50, 200, 150};
  struct TCase {
    const char* Name;
    bool Transparent;
    int32_t ShadowH, ShadowV;
    bool Emboss;
    int32_t EmbossH, EmbossV;
    TRect Moved;  // added to the plain box's edges
  };
  // The plain box lies 2 pixels inside the legend: left 102, top 52, right 198. A shadow of 3 to
  // the right pulls the right edge in to 195; one of -3 and -2 moves the left edge to 105 and the
  // top to 54. A transparent title ignores both effects.
  const TCase cases[] = {{"transparent", true, 3, -3, true, 2, 2, {0, 0, 0, 0}},
                         {"shadow right", false, 3, 3, false, 0, 0, {0, 0, -3, 0}},
                         {"shadow left and up", false, -3, -2, false, 0, 0, {3, 2, 0, 0}},
                         {"emboss right", false, 0, 0, true, 2, 2, {-2, 0, 0, 0}},
                         {"emboss left, shadow up", false, 0, -1, true, -2, 2, {0, 1, 2, -2}}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The cases share one title, so each sets every property that the table varies; otherwise
    // values would carry over from the case before.
    Title->SetTransparent(c.Transparent);
    Title->Shadow()->SetHorizSize(c.ShadowH);
    Title->Shadow()->SetVertSize(c.ShadowV);
    Title->Emboss()->SetVisible(c.Emboss);
    Title->Emboss()->SetHorizSize(c.EmbossH);
    Title->Emboss()->SetVertSize(c.EmbossV);
    int32_t height = 0;
    Chart.WhileDrawing([&] {
      Title->PlaceTitle(legend);
      // The height depends on the font and the case's settings, so it is read in the same drawing
      // instead of being written as a number.
      height = Title->CalcTitleHeight();
    });
    EXPECT_EQ(Title->ShapeBounds,
              (TRect{102 + c.Moved.Left, 52 + c.Moved.Top, 198 + c.Moved.Right, 52 + height + c.Moved.Bottom}));
  }
}

TEST_F(LegendTitleTest, ACentredMarkupTitleStartsHalfAWInside) {
  Title->SetCaption(u"Weirs");
  const TRect box{40, 40, 300, 70};
  // The leftmost column with ink of the title's text.
  auto firstInk = [&](TTextFormat format, TAlignment alignment) {
    Title->SetTextFormat(format);
    Title->SetTextAlignment(alignment);
    Chart.SetView3D(false);
    Chart.BackWall()->SetVisible(false);
    Chart.Content = [&] {
      // Only the text is painted here, not the box, so any pixel that differs from the background
      // is ink.
      Title->ShapeBounds = box;
      Title->PaintTitleText();
    };
    const auto drawn = Chart.Drawing();
    // Columns form the outer loop, so the first hit is the leftmost ink; -1 means nothing was
    // drawn.
    for (int32_t x = box.Left; x < box.Right; ++x)
      for (int32_t y = box.Top; y < box.Bottom; ++y)
        if (PixelAt(drawn, x, y) != kChartBackground) return x;
    return -1;
  };
  const int32_t markupCentre = firstInk(ttfHtml, taCenter);
  const int32_t plainLeft = firstInk(ttfNormal, taLeftJustify);
  const int32_t plainCentre = firstInk(ttfNormal, taCenter);
  const int32_t halfW = PlainWidth(u"W") / 2;
  EXPECT_EQ(markupCentre, plainLeft) << "mark-up text is not aligned";
  EXPECT_GE(markupCentre, box.Left + halfW);
  // Two pixels of slack allow for the blank space a glyph may have before its first ink.
  EXPECT_LE(markupCentre, box.Left + halfW + 2);
  EXPECT_GT(plainCentre, markupCentre + 50) << "plain text is centred";
}

TEST(LegendItemsTest, ReadingPastTheEndCreatesTheItems) {
  TTestDriver driver;
  TStepsChart chart(nullptr);
  TLegendItems* items = chart.Legend()->Items();
  EXPECT_EQ(items->Count(), 0);
  // Asking for index 5 of an empty list makes the count 6 but creates just that one item. Slots 0
  // to 4 stay null, and Existing reports them without creating anything.
  TLegendItem* fifth = items->Get(5);
  ASSERT_NE(fifth, nullptr);
  EXPECT_EQ(items->Count(), 6);
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(items->Existing(i), nullptr) << i;
  EXPECT_EQ(items->Existing(5), fifth);
  EXPECT_EQ(chart.Legend()->Item(5), fifth);
  EXPECT_NE(items->Get(2), nullptr);
  // Filling an empty slot does not lengthen the list.
  EXPECT_EQ(items->Count(), 6);
  EXPECT_THROW(items->Get(-1), EListError);
  items->Clear();
  EXPECT_EQ(items->Count(), 0);
}

TEST(LegendItemsTest, HandSetTextsAndPositionsMarkTheItemsCustom) {
  struct TCase {
    const char* Name;
    std::function<void(TLegendItem*)> Change;
    bool Custom, CustomPosition;
  };
  // Setting a position marks the items custom in both ways, other changes only in the first. A new
  // item's text is already empty, so setting it to empty counts as no change and does not repaint.
  const TCase cases[] = {{"text", [](TLegendItem* i) { i->SetText(u"Bream"); }, true, false},
                         {"second column", [](TLegendItem* i) { i->SetText2(u"12"); }, true, false},
                         {"alignment", [](TLegendItem* i) { i->SetAlign(2); }, true, false},
                         {"left", [](TLegendItem* i) { i->SetLeft(30); }, true, true},
                         {"top", [](TLegendItem* i) { i->SetTop(30); }, true, true},
                         {"the same text", [](TLegendItem* i) { i->SetText(u""); }, false, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTestDriver driver;
    TStepsChart chart(nullptr);
    // Read before Item(0) creates the item, so the last case also shows that creating one does not
    // repaint.
    const int before = chart.Repaints;
    c.Change(chart.Legend()->Item(0));
    EXPECT_EQ(chart.Legend()->Items()->Custom(), c.Custom);
    EXPECT_EQ(chart.Legend()->Items()->CustomPosition(), c.CustomPosition);
    EXPECT_EQ(chart.Repaints > before, c.Custom);
  }
}

TEST(LegendItemsTest, AnItemFontStartsAsACopyOfTheLegendFont) {
  TTestDriver driver;
  TStepsChart chart(nullptr);
  chart.Legend()->Font()->SetSize(14);
  TLegendItem* item = chart.Legend()->Item(0);
  EXPECT_FALSE(item->HasFont());
  // The first call of Font() makes the copy, so the legend's size must be set before it; HasFont()
  // only looks.
  EXPECT_EQ(item->Font()->Size(), 14);
  EXPECT_TRUE(item->HasFont());
  const int before = chart.Repaints;
  item->Font()->SetSize(9);
  EXPECT_GT(chart.Repaints, before) << "the item font's changes repaint";
  // The item's 9 does not reach the legend's font, so the copy is independent.
  EXPECT_EQ(chart.Legend()->Font()->Size(), 14);
  // Assigning null drops the item's own font.
  item->SetFont(nullptr);
  EXPECT_FALSE(item->HasFont());
}
