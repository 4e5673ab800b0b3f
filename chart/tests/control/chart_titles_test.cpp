/*
 * Checks the four text blocks around a chart: their defaults, their layout and drawing, streaming,
 * copying, hit testing and repainting. The layout tests draw first and then read the results,
 * because the title boxes and the rectangle left for the plot are set while drawing. Expected
 * sizes are built from font measurements taken on a separate bitmap, so they do not depend on the
 * installed font. The chart's Initial and AfterTitles rectangles show how much room the blocks
 * took.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "chart/settings/zad_font.h"
#include "chart/tests/control/test_chart.h"
#include "chart/tests/settings/stream_record.h"
#include "platform/rtl/exceptions.h"

namespace {

// Height of a line and widths of "W" and of Text in Font, measured on a plain
// bitmap canvas.
struct TTitleMetrics {
  // The width of "W" serves as the padding that a title box adds to the width of its text.
  int32_t LineHeight, CharWidth, TextWidth;
};

// The bitmap's size does not matter, because text is only measured on it and never drawn.
TTitleMetrics MeasureTitleText(TZadFont* Font, const String& Text) {
  TBitmap bitmap(10, 10);
  bitmap.Canvas()->Font()->Assign(Font);
  return {bitmap.Canvas()->TextHeight(u"W"), bitmap.Canvas()->TextWidth(u"W"), bitmap.Canvas()->TextWidth(Text)};
}

class ChartTitlesTest : public testing::Test {
 protected:
  TTestDriver Driver;
  TStepsChart Chart{nullptr};
};

}  // namespace

TEST_F(ChartTitlesTest, TheFourBlocksHaveTheirDefaults) {
  struct TCase {
    const char* Name;
    TChartTitle* Title;
    bool OnTop;
    TColor FontColor;
    TFontStyles FontStyle;
  };
  // The upper two blocks share one set of defaults and the lower two another; the remaining
  // expectations in the loop are the same for all four.
  const TCase cases[] = {{"Title", Chart.Title(), true, clBlue, {}},
                         {"SubTitle", Chart.SubTitle(), true, clBlue, {}},
                         {"Foot", Chart.Foot(), false, clRed, {fsItalic}},
                         {"SubFoot", Chart.SubFoot(), false, clRed, {fsItalic}}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(c.Title->OnTop(), c.OnTop);
    EXPECT_EQ(c.Title->Font()->Color(), c.FontColor);
    EXPECT_TRUE(c.Title->Font()->Style() == c.FontStyle);
    EXPECT_TRUE(c.Title->Transparent());
    EXPECT_TRUE(c.Title->DefaultTransparent);
    EXPECT_TRUE(c.Title->AdjustFrame());
    EXPECT_EQ(c.Title->Alignment(), taCenter);
    EXPECT_EQ(c.Title->VertMargin(), 5);
    EXPECT_EQ(c.Title->Color(), clWhite);
    EXPECT_TRUE(c.Title->Visible());
    EXPECT_FALSE(c.Title->CustomPosition());
    EXPECT_EQ(c.Title->Text()->Count(), 0);
    EXPECT_EQ(c.Title->ParentChart(), &Chart);
  }
  EXPECT_TRUE(dynamic_cast<TChartFootTitle*>(Chart.Foot()));
  // SubTitle stands for the upper blocks here: it must not be of the foot class.
  EXPECT_FALSE(dynamic_cast<TChartFootTitle*>(Chart.SubTitle()));
}

TEST_F(ChartTitlesTest, AnInvisibleOrEmptyTitleChangesNothing) {
  // The fixture's chart has no title lines, so its picture is the reference for the pixel
  // comparison.
  const auto plain = Chart.Drawing();
  struct TCase {
    const char* Name;
    std::function<void(TChartTitle*)> Setup;
  };
  const TCase cases[] = {{"hidden with a line",
                          [](TChartTitle* t) {
                            t->SetCaption(u"Hidden");
                            t->SetVisible(false);
                          }},
                         {"visible without lines", [](TChartTitle* t) { t->SetTransparent(false); }}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A new chart per case keeps one case's hidden or opaque titles out of the next.
    TStepsChart chart(nullptr);
    for (TChartTitle* title : {chart.Title(), chart.Foot()}) c.Setup(title);
    const auto drawn = chart.Drawing();
    // A block that is not drawn takes no room, not even its margin.
    EXPECT_EQ(chart.AfterTitles, chart.Initial);
    int differing = 0;
    for (int y = 0; y < 250; ++y)
      for (int x = 0; x < 400; ++x) differing += PixelAt(drawn, x, y) != PixelAt(plain, x, y);
    EXPECT_EQ(differing, 0);
  }
}

TEST_F(ChartTitlesTest, AOneLineTitleWithAdjustFrameSitsInItsAlignment) {
  struct TCase {
    TAlignment Alignment;
    // The box's left and right from the chart rectangle's (widened by the
    // frame) and the box width L.
    std::function<std::pair<int32_t, int32_t>(int32_t Left, int32_t Right, int32_t L)> Box;
  };
  const TCase cases[] = {{taCenter,
                          [](int32_t l, int32_t r, int32_t w) {
                            // Both halves are rounded down, so an odd width loses a pixel: around
                            // 200 a width of 101 gives 150 to 250, a box 100 wide.
                            return std::pair{(l + r) / 2 - w / 2, (l + r) / 2 + w / 2};
                          }},
                         {taLeftJustify,
                          [](int32_t l, int32_t, int32_t w) {
                            return std::pair{l, l + w};
                          }},
                         {taRightJustify, [](int32_t, int32_t r, int32_t w) {
                            return std::pair{r - w, r};
                          }}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Alignment);
    TStepsChart chart(nullptr);
    TChartTitle* title = chart.Title();
    title->SetCaption(u"River flow");
    title->SetAlignment(c.Alignment);
    title->SetTransparent(false);
    title->SetColor(clYellow);
    // A shadow of an opaque title would add to the space below it and spoil the sum for
    // AfterTitles.
    title->Shadow()->SetVisible(false);
    const auto drawn = chart.Drawing();
    const TTitleMetrics m = MeasureTitleText(title->Font(), u"River flow");
    // The default frame pen is one pixel wide, and the fill and text lie inside it.
    const int32_t frame = 1;
    const TRect& start = chart.Initial;
    const int32_t width = m.CharWidth + frame + m.TextWidth;
    // The chart rectangle is widened by the frame on both sides before aligning, so a left-aligned
    // box starts one pixel outside it.
    const auto [left, right] = c.Box(start.Left - frame, start.Right + frame, width);
    const TRect box = title->TitleRect();
    EXPECT_EQ(box, (TRect{left, start.Top, right, start.Top + frame + m.LineHeight + frame}));
    // With a top of 10 and a line height of 16, the box ends at 10 + 1 + 16 + 1 = 28, and the
    // plot's share begins at 28 + 5 + 1 = 34.
    EXPECT_EQ(chart.AfterTitles.Top, box.Bottom + title->VertMargin() + frame);
    EXPECT_EQ(chart.AfterTitles.Left, start.Left);
    EXPECT_EQ(chart.AfterTitles.Bottom, start.Bottom);
    EXPECT_EQ(chart.ChartHeight(), chart.AfterWalls.Bottom - chart.AfterWalls.Top);
    // The frame at the box's left edge, the fill inside, the background
    // outside.
    const int32_t middleY = (box.Top + box.Bottom) / 2;
    EXPECT_EQ(PixelAt(drawn, box.Left, middleY), clBlack);
    EXPECT_EQ(PixelAt(drawn, box.Left + 1, middleY), clYellow);
    EXPECT_EQ(PixelAt(drawn, box.Left - 1, middleY), kChartBackground);
    int32_t ink = 0;
    // The loops start one pixel in and stop one pixel short, so the black frame, which would pass
    // the colour test, is not counted as ink.
    for (int32_t y = box.Top + 1; y < box.Bottom - 1; ++y)
      for (int32_t x = box.Left + 1; x < box.Right - 1; ++x) {
        const TColor pixel = PixelAt(drawn, x, y);
        // Blue, or yellow mixed with blue at the glyphs' edges: less red and green.
        ink += pixel != clYellow && GetRValue(pixel) < 128 && GetGValue(pixel) < 128;
      }
    EXPECT_GT(ink, 20) << "the line is written in the title's blue";
  }
}

TEST_F(ChartTitlesTest, AFootOfTwoLinesTakesTwoLineHeightsAndItsMarginFromTheBottom) {
  Chart.Foot()->Text()->Add(u"Weir 1");
  Chart.Foot()->Text()->Add(u"Weir 2");
  Chart.Drawing();
  const TTitleMetrics m = MeasureTitleText(Chart.Foot()->Font(), u"Weir 1");
  const TRect& start = Chart.Initial;
  const int32_t frame = 1;
  // The foot's box reaches one frame width below the rectangle it was laid out in.
  EXPECT_EQ(Chart.Foot()->TitleRect().Bottom, start.Bottom + frame);
  EXPECT_EQ(Chart.Foot()->TitleRect().Top, start.Bottom - 2 * m.LineHeight - frame);
  EXPECT_EQ(Chart.AfterTitles.Bottom, start.Bottom - 5 - 2 * m.LineHeight);
  EXPECT_EQ(Chart.AfterTitles.Top, start.Top);
}

TEST_F(ChartTitlesTest, TopBlocksStackDownwardAndFootBlocksUpward) {
  Chart.Title()->SetCaption(u"Title");
  Chart.SubTitle()->SetCaption(u"Subtitle");
  Chart.Foot()->SetCaption(u"Foot");
  Chart.SubFoot()->SetCaption(u"Subfoot");
  Chart.Drawing();
  EXPECT_LT(Chart.Title()->TitleRect().Bottom, Chart.SubTitle()->TitleRect().Top);
  EXPECT_LT(Chart.SubTitle()->TitleRect().Bottom, Chart.AfterTitles.Top);
  // Foot is nearest to the bottom edge and SubFoot is placed on top of it, the reverse of the
  // reading order of the upper blocks.
  EXPECT_LT(Chart.SubFoot()->TitleRect().Bottom, Chart.Foot()->TitleRect().Top) << "SubFoot stands above Foot";
  EXPECT_LT(Chart.AfterTitles.Bottom, Chart.SubFoot()->TitleRect().Top);
  // The first ten entries are the whole "Titles" group: four blocks, each closed by "/", and a
  // last "/" that closes the group itself.
  const std::vector<std::string> titles(Chart.Groups().begin(), Chart.Groups().begin() + 10);
  EXPECT_EQ(titles,
            (std::vector<std::string>{"Titles", "Title", "/", "Subtitle", "/", "Foot", "/", "Subfoot", "/", "/"}));
}

TEST_F(ChartTitlesTest, ACustomPositionedTitleKeepsItsPlaceAndLeavesTheChartRectangleAlone) {
  TChartTitle* title = Chart.Title();
  title->SetCaption(u"Placed");
  // No separate switch is set: assigning either coordinate is enough to take the title out of the
  // layout.
  title->SetLeft(30);
  EXPECT_TRUE(title->CustomPosition()) << "setting Left fixes the position";
  title->SetTop(40);
  Chart.Drawing();
  const TTitleMetrics m = MeasureTitleText(title->Font(), u"Placed");
  const int32_t width = m.CharWidth + 1 + m.TextWidth;
  // The box is built around its centre, with halves rounded down. For a width of 81 the centre is
  // (60 + 81) / 2 = 70, and the box runs from 30 to 110.
  const int32_t centre = (30 + 30 + width) / 2;
  EXPECT_EQ(title->TitleRect(), (TRect{centre - width / 2, 40, centre + width / 2, 40 + m.LineHeight}));
  // A placed title reserves no room, so the plot may lie under it.
  EXPECT_EQ(Chart.AfterTitles, Chart.Initial);
  // Drawn after the series only, in its own groups.
  const auto& groups = Chart.Groups();
  // The "Walls" group divides the drawing in two: laid-out titles come before it, and a placed one
  // must appear only after it.
  const auto walls = std::find(groups.begin(), groups.end(), "Walls");
  EXPECT_EQ(std::count(groups.begin(), walls, "Title"), 0);
  EXPECT_EQ(std::count(walls, groups.end(), "Title"), 1);
}

TEST_F(ChartTitlesTest, LeftAndTopAreStreamedOnlyWhileThePositionIsCustom) {
  // The record wraps the title in a component, so that it can be written and read alone.
  TSettingsRecord<TChartTitle> laidOut(nullptr);
  const std::string plain = StreamBytes(&laidOut);
  EXPECT_EQ(plain.find("Left"), std::string::npos);
  EXPECT_EQ(plain.find("CustomPosition"), std::string::npos);

  TSettingsRecord<TChartTitle> placed(nullptr);
  placed.Settings.SetTop(40);
  EXPECT_TRUE(placed.Settings.CustomPosition()) << "setting Top fixes the position";
  placed.Settings.SetLeft(30);
  placed.Settings.SetCaption(u"Placed");
  const std::string bytes = StreamBytes(&placed);
  EXPECT_NE(bytes.find("Left"), std::string::npos);
  EXPECT_NE(bytes.find("Top"), std::string::npos);

  TSettingsRecord<TChartTitle> read(nullptr);
  // The flag itself must be set after reading, or the next layout would not respect the
  // coordinates.
  ReadStreamBytes(bytes, &read);
  EXPECT_TRUE(read.Settings.CustomPosition());
  EXPECT_EQ(read.Settings.Left(), 30);
  EXPECT_EQ(read.Settings.Top(), 40);
  EXPECT_EQ(read.Settings.Caption(), u"Placed");
}

TEST_F(ChartTitlesTest, CaptionClickAndAssign) {
  TChartTitle title(nullptr);
  EXPECT_EQ(title.Caption(), u"");
  title.Text()->Add(u"First");
  title.Text()->Add(u"Second");
  EXPECT_EQ(title.Caption(), u"First");
  // Setting the caption replaces all lines, not just the first one that Caption returns.
  title.SetCaption(u"Only");
  EXPECT_EQ(title.Text()->Count(), 1);
  title.Clear();
  EXPECT_EQ(title.Text()->Count(), 0) << "an empty caption leaves no line";

  // Set by hand because nothing is drawn here; Clicked tests against these bounds.
  title.ShapeBounds = {10, 20, 30, 40};
  // The point lies in the middle of the bounds, so it is the lack of lines that makes the click
  // miss. Hiding the title further down has the same effect.
  EXPECT_FALSE(title.Clicked(20, 30)) << "a title without lines is not drawn";
  title.SetCaption(u"Shown");
  EXPECT_TRUE(title.Clicked(10, 20));
  EXPECT_TRUE(title.Clicked(TPoint{30, 40})) << "edges included";
  // The right edge at 30 still counts, and one pixel beyond it does not.
  EXPECT_FALSE(title.Clicked(31, 40));
  title.SetVisible(false);
  EXPECT_FALSE(title.Clicked(20, 30));

  TChartFootTitle source(nullptr);
  source.SetCaption(u"Copied");
  source.SetAdjustFrame(false);
  source.SetAlignment(taRightJustify);
  source.SetVertMargin(9);
  source.SetLeft(7);
  source.SetTop(8);
  TChartTitle target(nullptr);
  target.Assign(&source);
  EXPECT_EQ(target.Caption(), u"Copied");
  EXPECT_FALSE(target.AdjustFrame());
  EXPECT_EQ(target.Alignment(), taRightJustify);
  EXPECT_EQ(target.VertMargin(), 9);
  EXPECT_TRUE(target.CustomPosition());
  EXPECT_EQ(target.Left(), 7);
  EXPECT_EQ(target.Top(), 8);
  // The source is a foot block, yet the target stays at the top: Assign copies settings, not the
  // kind of block.
  EXPECT_TRUE(target.OnTop()) << "the block keeps its side";
}

TEST_F(ChartTitlesTest, ChangingTheLinesRepaints) {
  const int before = Chart.Repaints;
  Chart.Title()->SetCaption(u"Changed");
  EXPECT_GT(Chart.Repaints, before);
  const int afterCaption = Chart.Repaints;
  // 5 is the default margin, so this assigns the current value and must not repaint; 8 then must.
  Chart.Title()->SetVertMargin(5);
  EXPECT_EQ(Chart.Repaints, afterCaption) << "the same margin changes nothing";
  Chart.Title()->SetVertMargin(8);
  EXPECT_GT(Chart.Repaints, afterCaption);
}

TEST_F(ChartTitlesTest, TheFrameWidthComesFromAVisibleFramePenOrTheBevel) {
  struct TCase {
    const char* Name;
    std::function<void(TChartTitle*)> Setup;
    int32_t Frame;
  };
  // A hidden pen and the automatic colour both count as no frame. With a bevel its width of 4
  // decides and the 3-pixel pen is not added.
  const TCase cases[] = {{"a one-pixel pen", [](TChartTitle*) {}, 1},
                         {"a three-pixel pen", [](TChartTitle* t) { t->Frame()->SetWidth(3); }, 3},
                         {"a hidden pen", [](TChartTitle* t) { t->Frame()->SetVisible(false); }, 0},
                         {"the automatic colour", [](TChartTitle* t) { t->Frame()->SetColor(clSeriesAuto); }, 0},
                         {"a bevel",
                          [](TChartTitle* t) {
                            t->Frame()->SetWidth(3);
                            t->SetBevel(bvRaised);
                            t->SetBevelWidth(4);
                          },
                          4}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TStepsChart chart(nullptr);
    chart.Title()->SetCaption(u"Frame");
    c.Setup(chart.Title());
    chart.Drawing();
    const int32_t lineHeight = MeasureTitleText(chart.Title()->Font(), u"Frame").LineHeight;
    EXPECT_EQ(chart.Title()->TitleRect().Top, chart.Initial.Top);
    EXPECT_EQ(chart.Title()->TitleRect().Bottom, chart.Initial.Top + 2 * c.Frame + lineHeight);
    // The frame counts twice in the box and once more below it. With a frame of 3, a top of 10 and
    // a line height of 16, the box ends at 32 and the plot's share starts at 32 + 5 + 3 = 40.
    EXPECT_EQ(chart.AfterTitles.Top, chart.Initial.Top + 3 * c.Frame + lineHeight + 5);
  }
}

TEST_F(ChartTitlesTest, AnOpaqueTitleKeepsItsShadowClearOfThePlot) {
  TChartTitle* title = Chart.Title();
  title->SetCaption(u"Shadowed");
  title->Shadow()->SetVisible(true);
  title->Shadow()->SetVertSize(4);
  Chart.Drawing();
  // Measured while the title is transparent, when the shadow takes no room even though it is
  // visible.
  const int32_t transparentTop = Chart.AfterTitles.Top;
  title->SetTransparent(false);
  Chart.Drawing();
  EXPECT_EQ(Chart.AfterTitles.Top, transparentTop + 4);
  title->Emboss()->SetVisible(true);
  title->Emboss()->SetVertSize(2);
  Chart.Drawing();
  // The emboss is added to the shadow rather than merged with it: 4 + 2 = 6.
  EXPECT_EQ(Chart.AfterTitles.Top, transparentTop + 6);
}

TEST_F(ChartTitlesTest, AMarkupTitleStartsWhereAPlainLeftAlignedOneDoes) {
  // The first column and row with ink of the title's text, from the box's
  // top-left corner.
  auto firstInk = [](TTextFormat format, TAlignment alignment) {
    // The walls and the 3D view are switched off so that a pixel in the title's box that differs
    // from the background is ink of the text.
    TStepsChart chart(nullptr);
    chart.SetView3D(false);
    chart.BackWall()->SetVisible(false);
    chart.Title()->SetCaption(u"River");
    chart.Title()->SetTextFormat(format);
    chart.Title()->SetAlignment(alignment);
    // The box must be wider than its text here, since the right-aligned case expects the ink to
    // move by more than 100 pixels inside it.
    chart.Title()->SetAdjustFrame(false);
    const auto drawn = chart.Drawing();
    const TRect box = chart.Title()->TitleRect();
    // -1 means not found yet. A break leaves only the inner loop; the outer one stops because the
    // coordinate is no longer negative.
    TPoint first{-1, -1};
    for (int32_t x = box.Left; x < box.Right && first.x < 0; ++x)
      for (int32_t y = box.Top; y < box.Bottom; ++y)
        if (PixelAt(drawn, x, y) != kChartBackground) {
          first.x = x;
          break;
        }
    // The topmost row is searched separately, since the leftmost ink and the topmost ink need not
    // be the same pixel.
    for (int32_t y = box.Top; y < box.Bottom && first.y < 0; ++y)
      for (int32_t x = box.Left; x < box.Right; ++x)
        if (PixelAt(drawn, x, y) != kChartBackground) {
          first.y = y;
          break;
        }
    // Measured from the box's corner, so that results from different charts and alignments can be
    // compared.
    return TPoint{first.x - box.Left, first.y - box.Top};
  };
  const TPoint plain = firstInk(ttfNormal, taLeftJustify);
  // Makes sure that ink was found and is set in from the edge before the other cases are compared
  // with it.
  ASSERT_GT(plain.x, 0);
  EXPECT_EQ(firstInk(ttfHtml, taLeftJustify), plain);
  EXPECT_EQ(firstInk(ttfHtml, taRightJustify).x, plain.x) << "mark-up text is not aligned";
  EXPECT_GT(firstInk(ttfNormal, taRightJustify).x, plain.x + 100) << "plain text is";
}
