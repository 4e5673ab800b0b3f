// Chart pens: hiding, streaming of the presets, sparse dots and the ends and
// joins of wide lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/settings/chart_pen.h"
#include "chart/tests/canvas/test_canvas.h"
#include "chart/tests/settings/stream_record.h"

namespace {

// Checks chart pens at three levels: writers and their change events, the bytes of a form stream,
// and pixels on a bitmap canvas. The drawing tests set up a pen, hand it to the canvas with
// AssignVisiblePen or AssignVisiblePenColor, draw, and read single pixels back. The streaming
// tests wrap a pen in TSettingsRecord and look for property names in the bytes, where a missing
// name means that the value counted as default.
TEST(ChartPen, HiddenPenOnTheCanvasClearsTheStyleOnly) {
  TBitmapTestCanvas canvas(20, 20);
  canvas.Pen()->SetColor(clRed);
  canvas.Pen()->SetWidth(4);
  TChartPen pen;
  pen.SetColor(clBlue);
  pen.SetWidth(2);
  pen.Hide();
  // Blue and width 2 must not reach the canvas. Its own red and width 4 survive, so code that
  // draws next with the canvas pen still finds its settings.
  canvas.AssignVisiblePen(&pen);
  EXPECT_EQ(canvas.Pen()->Style(), psClear);
  EXPECT_EQ(canvas.Pen()->Color(), clRed);
  EXPECT_EQ(canvas.Pen()->Width(), 4);
  canvas.Line(0, 10, 19, 10);
  EXPECT_EQ(canvas.At(5, 10), clWhite);
  // Setting the style back is all it takes to draw again.
  canvas.Pen()->SetStyle(psSolid);
  canvas.Line(0, 10, 19, 10);
  EXPECT_EQ(canvas.At(5, 10), clRed);
}

TEST(ChartPen, WritersNotifyOnlyOnChange) {
  int notified = 0;
  TChartPen pen([&](TObject*) { ++notified; });
  // These three calls pass what a new pen already holds (no small dots, visible, round ends), so
  // the count stays at 0.
  pen.SetSmallDots(false);
  pen.SetVisible(true);
  pen.SetEndStyle(esRound);
  EXPECT_EQ(notified, 0);
  // Each of these calls changes one value, which makes three notifications. Hide counts like any
  // other writer.
  pen.SetSmallSpace(3);
  pen.SetEndStyle(esFlat);
  pen.Hide();
  EXPECT_EQ(notified, 3);
}

TEST(ChartPen, WritersNameThePenAsSender) {
  std::vector<TObject*> senders;
  TChartPen pen([&](TObject* sender) { senders.push_back(sender); });
  pen.SetSmallDots(true);
  pen.SetSmallSpace(2);
  pen.SetEndStyle(esSquare);
  pen.SetVisible(false);
  // The parentheses choose the count-and-value constructor: four entries, all &pen, one for each
  // writer above.
  EXPECT_EQ(senders, (std::vector<TObject*>(4, &pen)));
}

TEST(ChartPen, AssignCopiesChartSettingsAndThePen) {
  TChartPen source;
  source.SetColor(clGreen);
  source.SetWidth(3);
  // Square ends, small dots and the hidden state all differ from a new pen, so a setting that
  // Assign left out would show up in the target.
  source.SetEndStyle(esSquare);
  source.SetSmallDots(true);
  source.SetSmallSpace(4);
  source.Hide();
  TChartPen target;
  target.Assign(&source);
  EXPECT_EQ(target.Color(), clGreen);
  EXPECT_EQ(target.Width(), 3);
  EXPECT_EQ(target.EndStyle(), esSquare);
  EXPECT_TRUE(target.SmallDots());
  EXPECT_EQ(target.SmallSpace(), 4);
  EXPECT_FALSE(target.Visible());
}

TEST(ChartPen, HiddenPenStreamsVisibleOnlyOnceShown) {
  TSettingsRecord<TChartHiddenPen> hidden;
  EXPECT_FALSE(hidden.Settings.Visible());
  // For this pen type hidden is the default, so the hidden state is not written and the shown
  // state is.
  EXPECT_EQ(StreamBytes(&hidden).find("Settings.Visible"), std::string::npos);
  hidden.Settings.Show();
  const std::string bytes = StreamBytes(&hidden);
  EXPECT_NE(bytes.find("Settings.Visible"), std::string::npos);
  // The reading pen starts hidden too, so the true checked below can only come from the stream.
  TSettingsRecord<TChartHiddenPen> read;
  ReadStreamBytes(bytes, &read);
  EXPECT_TRUE(read.Settings.Visible());
}

TEST(ChartPen, PresetsStreamOnlyWhatDiffersFromTheirDefaults) {
  TSettingsRecord<TDottedGrayPen> dotted;
  EXPECT_EQ(dotted.Settings.Color(), 0x808080);
  EXPECT_EQ(dotted.Settings.Style(), psDot);
  std::string bytes = StreamBytes(&dotted);
  EXPECT_EQ(bytes.find("Settings.Color"), std::string::npos);
  EXPECT_EQ(bytes.find("Settings.Style"), std::string::npos);
  dotted.Settings.SetStyle(psSolid);
  EXPECT_NE(StreamBytes(&dotted).find("Settings.Style"), std::string::npos);

  TSettingsRecord<TWhitePen> white;
  EXPECT_EQ(white.Settings.Color(), clWhite);
  bytes = StreamBytes(&white);
  EXPECT_EQ(bytes.find("Settings.Color"), std::string::npos);
  // The untouched white pen does write Visible, unlike the plain pen below, whose shown state
  // counts as its default.
  EXPECT_NE(bytes.find("Settings.Visible"), std::string::npos);

  TSettingsRecord<TChartPen> plain;
  // One changed setting is enough to see both sides: EndStyle is written while Visible, left
  // alone, is not.
  plain.Settings.SetEndStyle(esFlat);
  bytes = StreamBytes(&plain);
  EXPECT_NE(bytes.find("Settings.EndStyle"), std::string::npos);
  EXPECT_EQ(bytes.find("Settings.Visible"), std::string::npos);
}

// The columns of row y drawn in colour, as '#' and '.'.
std::string RowMask(TBitmapTestCanvas& canvas, int32_t y, int32_t from, int32_t to, TColor colour) {
  std::string mask;
  // Both ends are included: 2 to 13 gives 12 characters, 8 to 12 gives 5.
  for (int32_t x = from; x <= to; ++x) mask += canvas.At(x, y) == colour ? '#' : '.';
  return mask;
}

TEST(ChartPen, SmallDotsSpacing) {
  struct Case {
    int32_t space;
    const char* expected;
  };
  // Space 2 leaves two blank pixels after each dot, a period of three. Spaces 0 and -1 both still
  // leave one blank, a period of two, so the dots never run together into a solid line.
  for (const Case& c : {Case{2, "#..#..#..#.."}, Case{0, "#.#.#.#.#.#."}, Case{-1, "#.#.#.#.#.#."}}) {
    TBitmapTestCanvas canvas(30, 5);
    TChartPen pen;
    pen.SetSmallDots(true);
    pen.SetSmallSpace(c.space);
    canvas.AssignVisiblePenColor(&pen, clBlack);
    // The line runs well past x = 13, the last column compared, so its end has no effect on the
    // mask.
    canvas.Line(2, 2, 28, 2);
    EXPECT_EQ(RowMask(canvas, 2, 2, 13, clBlack), c.expected) << "space " << c.space;
  }
}

TEST(ChartPen, WideFlatPenHasFlatEndsAndMitreJoins) {
  TBitmapTestCanvas canvas(40, 40);
  TChartPen pen;
  // Three pixels lie evenly about the line: y = 10 covers rows 9 to 11 and x = 30 covers columns
  // 29 to 31. The checks below sit just inside and just outside these bounds.
  pen.SetWidth(3);
  pen.SetEndStyle(esFlat);
  canvas.AssignVisiblePenColor(&pen, clBlack);
  // An L: across, then down.
  canvas.Polyline({{10, 10}, {30, 10}, {30, 30}});
  // Flat start: nothing left of x = 10; three rows thick.
  EXPECT_EQ(RowMask(canvas, 10, 8, 12, clBlack), "..###");
  EXPECT_EQ(canvas.At(15, 8), clWhite);
  EXPECT_EQ(canvas.At(15, 9), clBlack);
  EXPECT_EQ(canvas.At(15, 11), clBlack);
  EXPECT_EQ(canvas.At(15, 12), clWhite);
  // Mitre join: the outer corner (31, 9) is filled square.
  EXPECT_EQ(canvas.At(31, 9), clBlack);
  // Flat end: nothing below y = 30.
  EXPECT_EQ(canvas.At(30, 31), clWhite);
  EXPECT_EQ(canvas.At(30, 29), clBlack);

  // Round ends for comparison reach beyond the start.
  TBitmapTestCanvas round(40, 40);
  pen.SetEndStyle(esRound);
  // The pen is handed over again after its end style changed, and to an empty canvas, so nothing
  // of the flat L can be mistaken for a round end.
  round.AssignVisiblePenColor(&pen, clBlack);
  round.Polyline({{10, 10}, {30, 10}, {30, 30}});
  // The flat pen left this same pixel white: x = 9 is the second '.' of the mask above.
  EXPECT_EQ(round.At(9, 10), clBlack);
}

TEST(ChartPen, WidePenOfAnotherEndStyleSetsTheMixModeOfItsPenMode) {
  TBitmapTestCanvas canvas(10, 10);
  TChartPen pen;
  pen.SetWidth(2);
  pen.SetMode(pmXor);
  pen.SetEndStyle(esSquare);
  canvas.AssignVisiblePenColor(&pen, clBlack);
  // The mix mode is read from the device context itself, so the test needs no line and no pixel
  // colours.
  EXPECT_EQ(GetROP2(canvas.Handle()), R2_XORPEN);
}

TEST(ChartPen, MonochromeLinesAreBlack) {
  TBitmapTestCanvas canvas(10, 10);
  canvas.SetMonochrome(true);
  TChartPen pen;
  // Red is asked for explicitly, so black on the white canvas shows both that the line was drawn
  // and that its colour was replaced.
  canvas.AssignVisiblePenColor(&pen, clRed);
  canvas.Line(0, 5, 9, 5);
  EXPECT_EQ(canvas.At(4, 5), clBlack);
}

}  // namespace
