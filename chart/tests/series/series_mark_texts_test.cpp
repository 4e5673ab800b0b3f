/*
 * Checks the texts a series produces for its marks and its legend lines. GetMarkText reads the
 * style from Marks(), so a test sets the style before asking, while LegendString takes the style
 * as an argument. Percents are shares of the total of absolute values, except the relative style,
 * which measures against the first point. A text set on a mark's item replaces the style's text,
 * and the OnGetMarkText handler may change the result after that.
 */
#include "chart/tests/axes/test_axes.h"
#include "chart/utils/chart_text.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/format_settings.h"
#include "platform/tests/support/locale_scope.h"

namespace {

// Kept as Strings so that they can be joined to literals with +; a literal plus a single character
// would be pointer arithmetic.
const String kLine(1, LabelLineSeparator);
const String kColumn(1, ColumnSeparator);

class SeriesMarkTextsTest : public AxisTest {
 protected:
  // Lives as long as the fixture object, so each test runs wholly under the English locale.
  // Expected texts such as 1,334.5 depend on its separators.
  LocaleScope Locale{kEnglish};
};

TEST_F(SeriesMarkTextsTest, MarkTextsInEveryStyle) {
  TChartSeries series(nullptr);
  series.SetName(u"Catch");
  // The values add up to 100, so each percent equals its value. The middle point has no label,
  // which makes the label styles fall back to its value: label with value reads 30 30. The
  // relative style divides by the first value, so 60 over 10 gives 600 %.
  series.AddXY(1, 10, u"pike");
  series.AddXY(2, 30);
  series.AddXY(3, 60, u"eel");
  struct Case {
    TSeriesMarksStyle style;
    bool multiLine;
    int32_t index;
    String text;
  } const cases[] = {
      {smsValue, false, 1, u"30"},
      {smsPercent, false, 0, u"10 %"},
      {smsPercent, false, 1, u"30 %"},
      {smsPercent, false, 2, u"60 %"},
      {smsPercentTotal, false, 0, u"10 % of 100"},
      {smsPercentTotal, true, 0, u"10 %\rof 100"},
      {smsLabel, false, 0, u"pike"},
      {smsLabel, false, 1, u"30"},
      {smsLabelPercent, false, 2, u"eel 60 %"},
      {smsLabelPercent, true, 2, u"eel" + kLine + u"60 %"},
      {smsLabelValue, false, 1, u"30 30"},
      {smsLabelPercentTotal, false, 2, u"eel 60 % of 100"},
      {smsXValue, false, 2, u"3"},
      {smsXY, false, 1, u"2 30"},
      {smsSeriesTitle, false, 0, u"Catch"},
      {smsPointIndex, false, 2, u"2"},
      {smsPercentRelative, false, 0, u"100 %"},
      {smsPercentRelative, false, 2, u"600 %"},
      {smsLegend, false, 0, u""},
  };
  for (const Case& c : cases) {
    series.Marks()->SetStyle(c.style);
    // Set for each row because all rows share one series. Multi-line replaces the space between
    // the parts with a line separator.
    series.Marks()->SetMultiLine(c.multiLine);
    EXPECT_EQ(series.GetMarkText(c.index), c.text) << "style " << c.style << " index " << c.index;
  }
}

TEST_F(SeriesMarkTextsTest, PercentsOfAllZeroValuesAreAHundred) {
  TChartSeries series(nullptr);
  // The total is zero, so a share cannot be divided out; both marks and legend show 100 % instead.
  series.AddY(0);
  series.AddY(0);
  series.Marks()->SetStyle(smsPercent);
  EXPECT_EQ(series.GetMarkText(1), u"100 %");
  EXPECT_EQ(series.LegendString(0, ltsPercent), u"100 %");
}

TEST_F(SeriesMarkTextsTest, ARelativePercentOnAZeroBaseShowsNoText) {
  TChartSeries series(nullptr);
  series.AddY(0);
  series.AddY(5);
  series.Marks()->SetStyle(smsPercentRelative);
  // The first point is its own base and reads 100 % even at zero. For the second, 5 over 0 has no
  // result, so the text stays empty.
  EXPECT_EQ(series.GetMarkText(0), u"100 %");
  EXPECT_EQ(series.GetMarkText(1), u"");
}

TEST_F(SeriesMarkTextsTest, AnItemTextReplacesTheStyleText) {
  TChartSeries series(nullptr);
  series.AddY(4);
  series.Marks()->Item(0)->Text()->Add(u"a");
  series.Marks()->Item(0)->Text()->Add(u"b");
  EXPECT_EQ(series.GetMarkText(0), u"a\r\nb") << "no trailing line break";
  // A null text removes the replacement, and the mark shows the style's text again.
  series.Marks()->Item(0)->SetText(nullptr);
  EXPECT_EQ(series.GetMarkText(0), u"4");
}

TEST_F(SeriesMarkTextsTest, TheMarkTextEventHasTheLastWord) {
  TChartSeries& series = AddSeries({10, 20});
  series.Marks()->SetVisible(true);
  std::vector<int32_t> asked;
  // The handler receives the finished style text and can rewrite it in place; clearing it
  // suppresses the mark.
  series.OnGetMarkText = [&](TChartSeries* Sender, int32_t ValueIndex, String& Text) {
    EXPECT_EQ(Sender, &series);
    asked.push_back(ValueIndex);
    EXPECT_EQ(Text, ValueIndex == 0 ? u"10" : u"20");
    Text.clear();
  };
  EXPECT_EQ(series.GetMarkText(0), u"");
  series.PaintMarks(0, 1);
  EXPECT_EQ(series.Marks()->Positions().Count(), 0) << "empty texts draw nothing";
  // The first 0 comes from the direct GetMarkText call, then 0 and 1 from PaintMarks, whose range
  // includes both ends and which asks once for each point.
  EXPECT_EQ(asked, (std::vector<int32_t>{0, 0, 1}));
}

TEST_F(SeriesMarkTextsTest, LegendLinesInEveryStyle) {
  TChartSeries series(nullptr);
  series.AddXY(1, 25, u"pike");
  series.AddXY(2, 75);
  // For the point without a label, the styles that pair a label with a value or percent show the
  // number alone, with no column separator left over.
  struct Case {
    TLegendTextStyle style;
    int32_t index;
    String text;
  } const cases[] = {
      {ltsPlain, 0, u"pike"},
      {ltsLeftValue, 0, u"25" + kColumn + u"pike"},
      {ltsLeftValue, 1, u"75"},
      {ltsRightValue, 0, u"pike" + kColumn + u"25"},
      {ltsRightValue, 1, u"75"},
      {ltsLeftPercent, 0, u"25 %" + kColumn + u"pike"},
      {ltsRightPercent, 1, u"75 %"},
      {ltsXValue, 1, u"2"},
      {ltsValue, 0, u"25"},
      {ltsPercent, 1, u"75 %"},
      {ltsXAndValue, 0, u"1" + kColumn + u"25"},
      {ltsXAndPercent, 1, u"2" + kColumn + u"75 %"},
      {ltsXAndText, 0, u"1" + kColumn + u"pike"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(series.LegendString(c.index, c.style), c.text) << "style " << c.style << " index " << c.index;
}

TEST_F(SeriesMarkTextsTest, NegativeValuesKeepTheirSignInLegendPercentsOnly) {
  TChartSeries series(nullptr);
  series.AddXY(1, -25, u"pike");
  series.AddXY(2, 75);
  series.AddXY(3, -1234.5);
  // The total of the absolute values is 1334.5.
  struct Case {
    const char* name;
    String text, expected;
  };
  // The style is state of the series, so each mark text is taken while its style is set and stored
  // for the table below.
  series.Marks()->SetStyle(smsPercent);
  const String markPercent = series.GetMarkText(0);
  series.Marks()->SetStyle(smsValue);
  const String markValue = series.GetMarkText(2);
  series.Marks()->SetStyle(smsPercentTotal);
  const String markTotal = series.GetMarkText(0);
  // The first point gives 25 / 1334.5, or 1.873 %, shown as 1.87 %. Marks drop the minus sign from
  // the percent, the legend keeps it.
  const Case cases[] = {
      {"a mark's percent is of the absolute value", markPercent, u"1.87 %"},
      {"a mark's value keeps its sign and groups thousands", markValue, u"-1,234.5"},
      {"the total is of absolute values", markTotal, u"1.87 % of 1,334.5"},
      {"a legend percent keeps the sign", series.LegendString(0, ltsPercent), u"-1.87 %"},
      {"beside the label", series.LegendString(0, ltsLeftPercent), u"-1.87 %" + kColumn + u"pike"},
      {"a legend value keeps the sign", series.LegendString(2, ltsRightValue), u"-1,234.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected) << c.name;

  // The new value format has no thousands separator, so -1234.5 becomes -1234.50 without a comma.
  // The percent 75 / 1334.5 is 5.62 %, cut to one decimal as 5.6 %.
  series.SetValueFormat(u"0.00");
  series.SetPercentFormat(u"0.0 %");
  EXPECT_EQ(series.LegendString(2, ltsXAndValue), u"3.00" + kColumn + u"-1234.50")
      << "the series' own formats, also for X without an axis";
  EXPECT_EQ(series.LegendString(1, ltsPercent), u"5.6 %");
}

TEST_F(SeriesMarkTextsTest, APercentOnAnExactDecimalHalfRoundsAwayFromZero) {
  // 81 of 4000 is 2.025 %, 163 of 4000 is 4.075 %: halves of the format's
  // last decimal, which the format rounds away from zero.
  TChartSeries series(nullptr);
  series.AddY(81);
  series.AddY(163);
  // Brings the absolute total to 81 + 163 + 3756 = 4000. Neither 2.025 nor 4.075 is exact in
  // binary, so rounding the raw binary value could go down where the decimal half must go up.
  series.AddY(-3756);
  series.Marks()->SetStyle(smsPercent);
  EXPECT_EQ(series.GetMarkText(0), u"2.03 %");
  EXPECT_EQ(series.GetMarkText(1), u"4.08 %");
  EXPECT_EQ(series.LegendString(0, ltsPercent), u"2.03 %");
  EXPECT_EQ(series.LegendString(1, ltsPercent), u"4.08 %");
  series.Marks()->SetStyle(smsPercentRelative);
  EXPECT_EQ(series.GetMarkText(1), u"201.23 %") << "163 / 81 is 2.0123456...";
}

TEST_F(SeriesMarkTextsTest, DatesInTheLegendUseTheShortDateOrTimeFormat) {
  TChartSeries series(nullptr);
  series.YValues()->SetDateTime(true);
  series.AddXY(1, 45000);  // 15 March 2023
  series.AddXY(2, 0.75);   // 18:00
  // A date value counts days, with the time as its fraction: 45000 is a whole day and shows as a
  // date, while 0.75 is 18 hours with no day part and shows as a time. The expected text comes
  // from the same FormatSettings, and the search for 2023 makes sure that it really holds the
  // year.
  EXPECT_EQ(series.LegendString(0, ltsValue), FormatDateTime(FormatSettings.ShortDateFormat, 45000));
  EXPECT_NE(series.LegendString(0, ltsValue).find(u"2023"), String::npos);
  EXPECT_EQ(series.LegendString(1, ltsValue), FormatDateTime(FormatSettings.ShortTimeFormat, 0.75));
  EXPECT_NE(series.LegendString(1, ltsValue).find(u':'), String::npos);
  series.Marks()->SetStyle(smsValue);
  EXPECT_EQ(series.GetMarkText(0), u"45,000") << "marks keep the value format";
}

TEST_F(SeriesMarkTextsTest, AHorizontalSeriesShowsItsXInTheLegendAndItsPositionInTheMarks) {
  TChartSeries series(nullptr);
  // Makes X the mandatory list. The legend's X style still shows the real X, 75, but the mark's X
  // style shows the position along the other axis, here Y 2.
  series.MakeHorizontal();
  series.AddXY(25, 1, u"pike");
  series.AddXY(75, 2);
  EXPECT_EQ(series.LegendString(1, ltsXValue), u"75");
  EXPECT_EQ(series.LegendString(0, ltsXAndText), u"25" + kColumn + u"pike");
  series.Marks()->SetStyle(smsXValue);
  EXPECT_EQ(series.GetMarkText(1), u"2") << "the not-mandatory value";
  series.Marks()->SetStyle(smsValue);
  EXPECT_EQ(series.GetMarkText(1), u"75") << "the mandatory value";
}

TEST_F(SeriesMarkTextsTest, TheTitleTextJoinsColumnsOrFallsBackToTheName) {
  TChartSeries series(nullptr);
  series.SetName(u"Eels");
  series.SetTitle(u"a" + kColumn + u"b");
  EXPECT_EQ(series.SeriesTitleText(), u"a b");
  // A title of blanks alone counts as no title, so the name is used.
  series.SetTitle(u"  ");
  EXPECT_EQ(series.SeriesTitleText(), u"Eels");
}

}  // namespace
