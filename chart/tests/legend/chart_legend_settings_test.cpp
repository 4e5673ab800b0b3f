/*
 * Checks the legend's settings and the texts it derives from the series, mostly without drawing.
 * The tests cover defaults, repaint requests, the choice of the effective style, counting of
 * items, text formatting, copying and streaming. The style that is set may be automatic;
 * CalcInternalStyle turns it into the effective one, which counting and formatting then use, so
 * tests that skip the drawing call it first. The repaint tests rely on the counter Chart.Repaints,
 * which they set to zero just before the call they measure.
 */
#include <gtest/gtest.h>

#include <functional>

#include "chart/messages/chart_exceptions.h"
#include "chart/settings/chart_pen.h"
#include "chart/settings/zad_gradient.h"
#include "chart/tests/legend/test_legend.h"
#include "chart/tests/settings/stream_record.h"
#include "chart/utils/chart_text.h"

namespace {

// A fixture class of its own puts these tests in a separate suite, while the chart and its helpers
// come from the shared base.
class LegendSettingsTest : public TLegendChartTest {};

}  // namespace

// Other tests lean on these values: the repaint and copy tests pick settings that differ from
// them, and the layout expectations use the default margins and symbol width.
TEST_F(LegendSettingsTest, ANewLegendHasItsDefaults) {
  TChartLegend* legend = Legend();
  EXPECT_EQ(legend->Alignment(), laRight);
  EXPECT_TRUE(legend->Vertical());
  EXPECT_FALSE(legend->CheckBoxes());
  EXPECT_EQ(legend->CheckBoxesStyle(), cbsCheck);
  EXPECT_EQ(legend->ColorWidth(), 20);
  EXPECT_TRUE(legend->CurrentPage());
  EXPECT_FALSE(legend->DividingLines()->Visible());
  EXPECT_EQ(legend->FirstValue(), 0);
  EXPECT_FALSE(legend->FontSeriesColor());
  EXPECT_EQ(legend->HorizMargin(), 0);
  EXPECT_FALSE(legend->Inverted());
  EXPECT_EQ(legend->LeftPercent(), 0);
  EXPECT_EQ(legend->LegendStyle(), lsAuto);
  EXPECT_EQ(legend->MaxNumRows(), 0);
  EXPECT_EQ(legend->PositionUnits(), muPixels);
  EXPECT_TRUE(legend->ResizeChart());
  EXPECT_EQ(legend->Series(), nullptr);
  EXPECT_EQ(legend->TextStyle(), ltsLeftValue);
  EXPECT_EQ(legend->TextSymbolGap(), 2);
  // Checked through HasTitle because Title() hands out a title object even to a legend that had
  // none.
  EXPECT_FALSE(legend->HasTitle());
  EXPECT_EQ(legend->TopPos(), 10);
  EXPECT_EQ(legend->TopPercent(), 0);
  EXPECT_EQ(legend->VertMargin(), 0);
  EXPECT_EQ(legend->VertSpacing(), 0);
  EXPECT_TRUE(legend->Visible());
  EXPECT_EQ(legend->Color(), clWhite);
  EXPECT_EQ(legend->LastValue(), -1);
  EXPECT_EQ(legend->ParentChart(), &Chart);
  EXPECT_EQ(legend->Gradient()->Direction(), gdRightLeft);
  EXPECT_EQ(legend->Gradient()->StartColor(), TColor(0xC0C0C0));
  EXPECT_EQ(legend->Gradient()->EndColor(), clWhite);
  EXPECT_FALSE(legend->Gradient()->Visible());
}

// Calls every setter in the table twice with the same value: the first call must ask for a
// repaint, the second must not.
TEST_F(LegendSettingsTest, SettersRepaintOnlyOnAChange) {
  struct TCase {
    const char* Name;
    std::function<void(TChartLegend*)> Set;
  };
  // The legend is not reset between cases, so a new entry needs a value that differs from the
  // default and from anything an earlier entry leaves behind.
  const TCase cases[] = {
      {"Alignment", [](TChartLegend* l) { l->SetAlignment(laTop); }},
      {"CheckBoxes", [](TChartLegend* l) { l->SetCheckBoxes(true); }},
      {"CheckBoxesStyle", [](TChartLegend* l) { l->SetCheckBoxesStyle(cbsRadio); }},
      {"ColorWidth", [](TChartLegend* l) { l->SetColorWidth(30); }},
      {"CurrentPage", [](TChartLegend* l) { l->SetCurrentPage(false); }},
      {"DividingLines", [](TChartLegend* l) { l->DividingLines()->SetVisible(true); }},
      {"FirstValue", [](TChartLegend* l) { l->SetFirstValue(2); }},
      {"FontSeriesColor", [](TChartLegend* l) { l->SetFontSeriesColor(true); }},
      {"HorizMargin", [](TChartLegend* l) { l->SetHorizMargin(4); }},
      {"Inverted", [](TChartLegend* l) { l->SetInverted(true); }},
      {"LeftPercent", [](TChartLegend* l) { l->SetLeftPercent(5); }},
      {"LegendStyle", [](TChartLegend* l) { l->SetLegendStyle(lsLastValues); }},
      {"MaxNumRows", [](TChartLegend* l) { l->SetMaxNumRows(3); }},
      {"PositionUnits", [](TChartLegend* l) { l->SetPositionUnits(muPercent); }},
      {"ResizeChart", [](TChartLegend* l) { l->SetResizeChart(false); }},
      {"TextStyle", [](TChartLegend* l) { l->SetTextStyle(ltsPercent); }},
      {"TextSymbolGap", [](TChartLegend* l) { l->SetTextSymbolGap(5); }},
      {"TopPos", [](TChartLegend* l) { l->SetTopPos(20); }},
      {"TopPercent", [](TChartLegend* l) { l->SetTopPercent(20); }},
      {"VertMargin", [](TChartLegend* l) { l->SetVertMargin(8); }},
      {"VertSpacing", [](TChartLegend* l) { l->SetVertSpacing(3); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Chart.Repaints = 0;
    c.Set(Legend());
    // At least one, since a setter may request more than one repaint for a single change.
    EXPECT_GE(Chart.Repaints, 1);
    Chart.Repaints = 0;
    c.Set(Legend());
    EXPECT_EQ(Chart.Repaints, 0) << "the same value again";
  }
}

TEST_F(LegendSettingsTest, ReplacingAnOwnedSettingRepaints) {
  AddSeries(u"Alpha", {1});
  AddSeries(u"Beta", {2});
  // The replacements differ visibly from the legend's current settings: a symbol 33 pixels wide, a
  // title with a caption and visible dividing lines.
  TLegendSymbol symbol(nullptr, [] { return 0; });
  symbol.SetWidthUnits(lcsPixels);
  symbol.SetWidth(33);
  TLegendTitle title(nullptr);
  title.SetCaption(u"Fish");
  TChartHiddenPen lines;
  lines.SetVisible(true);
  struct TCase {
    const char* Name;
    std::function<void(TChartLegend*)> Set;
  };
  // The order matters: removing the title is a change only because the case before it put one in
  // place.
  const TCase cases[] = {
      {"Symbol", [&](TChartLegend* l) { l->SetSymbol(&symbol); }},
      {"Title", [&](TChartLegend* l) { l->SetTitle(&title); }},
      {"Title removed", [](TChartLegend* l) { l->SetTitle(nullptr); }},
      {"DividingLines", [&](TChartLegend* l) { l->SetDividingLines(&lines); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Draws first so that a finished picture exists for the setter to invalidate. The counter is
    // cleared afterwards, so that only the replacement is measured.
    Chart.Drawing();
    Chart.Repaints = 0;
    c.Set(Legend());
    EXPECT_GE(Chart.Repaints, 1) << "the kept picture would show the old setting";
  }
}

TEST_F(LegendSettingsTest, FirstValueBelowZeroRaisesAndKeepsTheValue) {
  Legend()->SetFirstValue(4);
  try {
    Legend()->SetFirstValue(-1);
    // FAIL leaves the test body by returning, so the handler below deals only with what
    // SetFirstValue throws.
    FAIL() << "no exception";
  } catch (const LegendException& e) {
    EXPECT_STREQ(e.what(), "First Legend Value must be > 0");
  }
  // The check comes before the assignment, so a rejected value leaves the previous 4 in place.
  // Zero is the lowest value accepted.
  EXPECT_EQ(Legend()->FirstValue(), 4);
  Legend()->SetFirstValue(0);
  EXPECT_EQ(Legend()->FirstValue(), 0);
}

// The automatic style lists series when more than one is active or when check boxes are on, and
// otherwise the points of one series. A style chosen explicitly is never overridden.
TEST_F(LegendSettingsTest, TheStyleFollowsTheActiveSeries) {
  struct TCase {
    const char* Name;
    int32_t Series;
    int32_t Active;
    bool CheckBoxes;
    TLegendStyle Style;
    TLegendStyle Expected;
  };
  const TCase cases[] = {{"one active series", 2, 1, false, lsAuto, lsValues},
                         {"two active series", 2, 2, false, lsAuto, lsSeries},
                         {"no active series", 2, 0, false, lsAuto, lsValues},
                         {"check boxes and one active series", 2, 1, true, lsAuto, lsSeries},
                         {"a chosen style stays", 2, 2, false, lsLastValues, lsLastValues}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    OwnedSeries.clear();
    // Activates the first c.Active series and switches the rest off, so a count of 0 leaves series
    // in the chart but none active.
    for (int32_t i = 0; i < c.Series; ++i) AddSeries(u"S", {1, 2})->SetActive(i < c.Active);
    Legend()->SetCheckBoxes(c.CheckBoxes);
    Legend()->SetLegendStyle(c.Style);
    Legend()->CalcInternalStyle();
    EXPECT_EQ(Legend()->InternalLegendStyle(), c.Expected);
    // Check boxes switch series on and off, so a legend that lists points has none even if the
    // setting is on.
    EXPECT_EQ(Legend()->HasCheckBoxes(), c.CheckBoxes && c.Expected != lsValues);
  }
}

// The four series differ on purpose: A has four points, B two, Hidden is active but kept out of
// the legend, and Inactive is switched off. Each counting rule therefore gives a number that can
// be told apart.
TEST_F(LegendSettingsTest, CountingFollowsTheStyle) {
  AddSeries(u"A", {1, 2, 3, 4});
  TChartSeries* b = AddSeries(u"B", {1, 2});
  TChartSeries* hidden = AddSeries(u"Hidden", {1});
  hidden->SetShowInLegend(false);
  TChartSeries* inactive = AddSeries(u"Inactive", {1});
  inactive->SetActive(false);
  Chart.SeriesList().AddGroup(u"G1");
  struct TCase {
    const char* Name;
    std::function<void(TChartLegend*)> Setup;
    int32_t Expected;
  };
  const TCase cases[] = {
      {"series shown and active", [](TChartLegend* l) { l->SetLegendStyle(lsSeries); }, 2},
      {"with check boxes also inactive ones",
       [](TChartLegend* l) {
         l->SetLegendStyle(lsSeries);
         l->SetCheckBoxes(true);
       },
       3},
      {"last values count series", [](TChartLegend* l) { l->SetLegendStyle(lsLastValues); }, 2},
      {"values of the first series", [](TChartLegend* l) { l->SetLegendStyle(lsValues); }, 4},
      {"values from FirstValue on",
       [](TChartLegend* l) {
         l->SetLegendStyle(lsValues);
         l->SetFirstValue(3);
       },
       1},
      {"never below zero",
       [](TChartLegend* l) {
         l->SetLegendStyle(lsValues);
         l->SetFirstValue(9);
       },
       0},
      {"values of the chosen series",
       [b](TChartLegend* l) {
         l->SetLegendStyle(lsValues);
         l->SetSeries(b);
       },
       2},
      {"series groups", [](TChartLegend* l) { l->SetLegendStyle(lsSeriesGroups); }, 1},
      {"custom items",
       [](TChartLegend* l) {
         l->SetLegendStyle(lsSeries);
         l->Item(4)->SetText(u"fixed");
       },
       5},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Clears what an earlier case may have set. The style is not reset here, so every case has to
    // choose its own.
    Legend()->SetCheckBoxes(false);
    Legend()->SetFirstValue(0);
    Legend()->SetSeries(nullptr);
    Legend()->Items()->SetCustom(false);
    c.Setup(Legend());
    Legend()->CalcInternalStyle();
    EXPECT_EQ(Legend()->CountItems(), c.Expected);
  }
}

TEST_F(LegendSettingsTest, TheLegendSeriesIsTheChosenOrTheFirstActiveShownOne) {
  TChartSeries* hidden = AddSeries(u"Hidden", {1});
  hidden->SetShowInLegend(false);
  TChartSeries* shown = AddSeries(u"Shown", {1});
  EXPECT_EQ(Legend()->GetLegendSeries(), shown);
  shown->SetActive(false);
  // With no series both active and shown, the search falls back to an active one even though it is
  // kept out of the legend.
  EXPECT_EQ(Legend()->GetLegendSeries(), hidden) << "else the first active one";
  // An explicit choice wins even though this series is inactive at this point.
  Legend()->SetSeries(shown);
  EXPECT_EQ(Legend()->GetLegendSeries(), shown);
  Chart.RemoveSeries(shown);
  EXPECT_EQ(Legend()->Series(), nullptr) << "a series that left the chart counts as none";
  EXPECT_EQ(Legend()->GetLegendSeries(), hidden);
}

TEST_F(LegendSettingsTest, ItemTextsFollowTheStyle) {
  TChartSeries* a = AddSeries(u"Alpha", {1, 2});
  a->SetLegendTitle(u"First");
  TChartSeries* hidden = AddSeries(u"Hidden", {7});
  hidden->SetShowInLegend(false);
  AddSeries(u"Beta", {3, 4.5});
  Chart.SeriesList().AddGroup(u"Fish");
  struct TCase {
    TLegendStyle Style;
    int32_t Index;
    String Expected;
  };
  // Indexes count only the series shown in the legend, so with Hidden skipped index 1 is Beta and
  // index 2 lies past the end. An index past the end gives an empty text rather than an error.
  const TCase cases[] = {{lsSeries, 0, u"First"},   {lsSeries, 1, u"Beta"}, {lsSeries, 2, u""},
                         {lsLastValues, 1, u"4.5"}, {lsValues, 1, u"2"},    {lsSeriesGroups, 0, u"Fish"},
                         {lsSeriesGroups, 1, u""}};
  for (const TCase& c : cases) {
    Legend()->SetLegendStyle(c.Style);
    Legend()->CalcInternalStyle();
    EXPECT_EQ(Chart.FormattedLegend(c.Index), c.Expected) << c.Style << " " << c.Index;
  }
  // The handler receives the finished text by reference and may replace it. Without it, index 0
  // would read Fish, since the loop ends in the group style.
  Chart.OnGetLegendText = [](TCustomAxisPanel*, TLegendStyle, int32_t Index, String& Text) {
    if (Index == 0) Text = u"replaced";
  };
  EXPECT_EQ(Chart.FormattedLegend(0), u"replaced");
  // No series means no text, even while the handler is installed.
  EXPECT_EQ(Chart.FormattedValueLegend(nullptr, 0), u"");
}

TEST_F(LegendSettingsTest, ASeriesLegendShowsTheTitleTextOfEachSeries) {
  AddSeries(u"Pike", {1});
  TChartSeries* untitled = AddSeries(u"", {2});
  AddSeries(u"  ", {3});
  // The separator inside this title would normally divide an item's text into columns, so a series
  // legend has to turn it into a space.
  AddSeries(u"Eel" + String(1, ColumnSeparator) + u"Silver", {4});
  TChartSeries* named = AddSeries(u"Perch", {5});
  named->SetLegendTitle(u"Perch (juvenile)");
  Legend()->SetLegendStyle(lsSeries);
  Legend()->CalcInternalStyle();
  EXPECT_EQ(Chart.FormattedLegend(0), u"Pike");
  EXPECT_EQ(Chart.FormattedLegend(1), untitled->SeriesTitleText()) << "no title: the display name";
  // The display name is built from the series' position counted from 1, so the second series
  // becomes Series2.
  EXPECT_EQ(Chart.FormattedLegend(1), u"Series2");
  EXPECT_EQ(Chart.FormattedLegend(2), u"Series3") << "a blank title counts as none";
  EXPECT_EQ(Chart.FormattedLegend(3), u"Eel Silver") << "one column, not two";
  EXPECT_EQ(Chart.FormattedLegend(4), u"Perch (juvenile)") << "the legend title first";

  // Drawing fills the items from the formatted texts; an empty second text shows that the title
  // was not split.
  Chart.Drawing();
  EXPECT_EQ(Legend()->Item(3)->Text(), u"Eel Silver");
  EXPECT_EQ(Legend()->Item(3)->Text2(), u"");
}

TEST_F(LegendSettingsTest, ALegendStyleMarkShowsTheLegendColumnsOnOneLineOrOnTwo) {
  TChartSeries* series = AddSeries(u"Catch");
  series->AddXY(1, 25, u"pike");
  series->Marks()->SetStyle(smsLegend);
  const String column(1, ColumnSeparator);
  // The default text style puts the value left of the label, with the column separator between
  // them. The mark below then turns that separator into a space or a line break, depending on
  // MultiLine.
  EXPECT_EQ(Chart.FormattedValueLegend(series, 0), u"25" + column + u"pike");
  EXPECT_EQ(series->GetMarkText(0), u"25 pike");
  series->Marks()->SetMultiLine(true);
  EXPECT_EQ(series->GetMarkText(0), u"25" + String(1, LabelLineSeparator) + u"pike")
      << "a multi-line mark puts each column on its own line";
}

// Gives the source values that differ from the defaults, so a setting left out of the copy shows
// up as a default in the target.
TEST_F(LegendSettingsTest, AssignCopiesTheSettings) {
  TChartLegend* source = Legend();
  source->SetAlignment(laBottom);
  source->SetCheckBoxes(true);
  source->SetCurrentPage(false);
  source->DividingLines()->SetVisible(true);
  source->SetFirstValue(2);
  source->SetFontSeriesColor(true);
  source->SetHorizMargin(3);
  source->SetInverted(true);
  source->SetLeftPercent(11);
  source->SetLegendStyle(lsSeries);
  source->SetMaxNumRows(4);
  source->SetPositionUnits(muPercent);
  source->SetResizeChart(false);
  source->Symbol()->SetWidth(33);
  source->SetTextStyle(ltsPlain);
  source->Title()->SetCaption(u"Key");
  source->SetTopPos(40);
  source->SetTopPercent(12);
  source->SetVertMargin(6);
  source->SetVertSpacing(2);
  source->SetColor(clYellow);

  TStepsChart other(nullptr);
  TChartLegend* target = other.Legend();
  target->Assign(source);
  EXPECT_EQ(target->Alignment(), laBottom);
  EXPECT_TRUE(target->CheckBoxes());
  EXPECT_FALSE(target->CurrentPage());
  EXPECT_TRUE(target->DividingLines()->Visible());
  EXPECT_EQ(target->FirstValue(), 2);
  EXPECT_TRUE(target->FontSeriesColor());
  EXPECT_EQ(target->HorizMargin(), 3);
  EXPECT_TRUE(target->Inverted());
  EXPECT_EQ(target->LeftPercent(), 11);
  EXPECT_EQ(target->LegendStyle(), lsSeries);
  EXPECT_EQ(target->MaxNumRows(), 4);
  EXPECT_EQ(target->PositionUnits(), muPercent);
  EXPECT_FALSE(target->ResizeChart());
  // ColorWidth reads the width of the symbol, so this proves that the symbol set through Symbol()
  // was copied as well.
  EXPECT_EQ(target->ColorWidth(), 33);
  EXPECT_EQ(target->TextStyle(), ltsPlain);
  EXPECT_EQ(target->Title()->Caption(), u"Key");
  EXPECT_EQ(target->TopPos(), 40);
  EXPECT_EQ(target->TopPercent(), 12);
  EXPECT_EQ(target->VertMargin(), 6);
  EXPECT_EQ(target->VertSpacing(), 2);
  EXPECT_EQ(target->Color(), clYellow) << "the shape's settings too";

  source->SetTitle(nullptr);
  EXPECT_FALSE(source->HasTitle());
  // SetLegend copies into the legend the chart already has, so target stays valid. The target
  // still holds the Key title from the first copy, which the source no longer has.
  other.SetLegend(source);
  EXPECT_FALSE(target->HasTitle()) << "a source without title frees the title";
}

TEST_F(LegendSettingsTest, TheSettingsRoundTripThroughAFormStream) {
  TSettingsRecord<TChartLegend> plain(nullptr);
  // The stream of an untouched legend is the yardstick: the changed one has to be longer. The
  // search for Title covers all of its bytes, so a default property with that word in its name
  // would also make the check fail.
  const std::string defaults = StreamBytes(&plain);
  TSettingsRecord<TChartLegend> changed(nullptr);
  changed.Settings.SetAlignment(laTop);
  changed.Settings.SetCheckBoxesStyle(cbsRadio);
  changed.Settings.SetColorWidth(25);
  changed.Settings.SetLegendStyle(lsLastValues);
  changed.Settings.SetTextStyle(ltsXAndText);
  changed.Settings.SetTopPos(30);
  changed.Settings.Title()->SetCaption(u"Key");
  const std::string bytes = StreamBytes(&changed);
  EXPECT_GT(bytes.size(), defaults.size());
  EXPECT_EQ(defaults.find("Title"), std::string::npos) << "no title, none written";

  // Reads into a fresh record, so any value that matches must have come from the stream.
  TSettingsRecord<TChartLegend> read(nullptr);
  ReadStreamBytes(bytes, &read);
  EXPECT_EQ(read.Settings.Alignment(), laTop);
  EXPECT_EQ(read.Settings.CheckBoxesStyle(), cbsRadio);
  EXPECT_EQ(read.Settings.ColorWidth(), 25);
  EXPECT_EQ(read.Settings.LegendStyle(), lsLastValues);
  EXPECT_EQ(read.Settings.TextStyle(), ltsXAndText);
  EXPECT_EQ(read.Settings.TopPos(), 30);
  EXPECT_EQ(read.Settings.Title()->Caption(), u"Key");
  // This setting was not touched before writing, so reading must leave it at its default.
  EXPECT_EQ(read.Settings.TextSymbolGap(), 2);
}

TEST_F(LegendSettingsTest, SeriesSymbolsAreTheLegendSymbolInTheBrushColour) {
  // With the default pen off, the symbol uses its own green pen rather than the canvas pen. The
  // shadow is switched off to leave just the fill and the outline.
  Legend()->Symbol()->SetDefaultPen(false);
  Legend()->Symbol()->Pen()->SetColor(clGreen);
  Legend()->Symbol()->Shadow()->SetVisible(false);
  // Content runs during the drawing, when the canvas is ready. The red brush stands for a series
  // colour, and the black pen is there to show up if the symbol wrongly took the canvas pen.
  Chart.Content = [&] {
    Chart.Canvas()->Brush()->SetColor(clRed);
    Chart.Canvas()->Pen()->SetColor(clBlack);
    Chart.DrawLegendSymbol({10, 10, 20, 20});
  };
  auto bitmap = Chart.Drawing();
  // The point (15, 15) is the middle of the 10 to 20 square and shows the fill, while (10, 15)
  // lies on its left edge and shows the outline.
  EXPECT_EQ(PixelAt(bitmap, 15, 15), clRed);
  EXPECT_EQ(PixelAt(bitmap, 10, 15), clGreen) << "the legend symbol's own pen";
}
