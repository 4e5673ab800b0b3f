// The texts a series shows for its points: mark texts in every marks style,
// percent texts and legend lines.
#include <cmath>

#include "chart/axes/chart_axis.h"
#include "chart/messages/chart_messages.h"
#include "chart/panel/custom_axis_panel.h"
#include "chart/series/chart_series.h"
#include "chart/utils/chart_text.h"
#include "chart/utils/date_steps.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/format.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/string_utils.h"

namespace {

// Puts breaks between the lines only, so the text does not end in an empty line.
String JoinedItemText(TStringList& Lines) {
  String text;
  for (int32_t i = 0; i < Lines.Count(); ++i) {
    if (i > 0) text += u"\r\n";
    text += Lines.Strings(i);
  }
  return text;
}

}  // namespace

// Relates the size of the value, without its sign, to the total of absolute values: -10 in a total
// of 100 gives 10. A total of 0 gives 100 and avoids the division.
String TChartSeries::MarkPercent(int32_t ValueIndex, bool AddTotal) {
  const double total = FMandatory->TotalABS();
  const double percent = total != 0 ? std::abs(GetMarkValue(ValueIndex)) * 100 / total : 100;
  const String text = FormatFloat(FPercentFormat, percent);
  if (!AddTotal) return text;
  const TChartMessage format = FMarks->MultiLine() ? cmPercentOfTwoLines : cmPercentOf;
  return Format(ChartMessage(format), {text, FormatFloat(FValueFormat, total)});
}

String TChartSeries::SeriesTitleText() const {
  // A column separator inside a title would split it into columns where the text is laid out, so
  // it becomes a space. A blank title falls back to the display name.
  if (!Trim(Title()).empty()) return ReplaceTextChar(Title(), ColumnSeparator, u' ');
  return SeriesDisplayName();
}

// An item's own text wins over the marks style. Otherwise the style builds the text from the
// value, the label and the not-mandatory value. OnGetMarkText runs last in both cases and can
// replace the result.
String TChartSeries::GetMarkText(int32_t ValueIndex) {
  String text;
  // Existing is used rather than Items, which would create an item for each point just by asking
  // for its text.
  TMarksItem* item = FMarks->Items().Existing(ValueIndex);
  if (item && item->TextAssigned()) {
    text = JoinedItemText(*item->Text());
  } else {
    const String sep = FMarks->MultiLine() ? String(1, LabelLineSeparator) : String(u" ");
    const double value = GetMarkValue(ValueIndex);
    const String valueText = FormatFloat(FValueFormat, value);
    const String label = XLabel(ValueIndex);
    // A point without a label shows its value in the label's place.
    const String labelOrValue = label.empty() ? valueText : label;
    const String xText = FGetHorizAxis ? FGetHorizAxis->LabelValue(FNotMandatory->GetValue(ValueIndex))
                                       : FormatFloat(FValueFormat, FNotMandatory->GetValue(ValueIndex));
    switch (FMarks->Style()) {
      case smsValue: text = valueText; break;
      case smsPercent: text = MarkPercent(ValueIndex, false); break;
      case smsLabel: text = labelOrValue; break;
      case smsLabelPercent: text = labelOrValue + sep + MarkPercent(ValueIndex, false); break;
      case smsLabelValue: text = labelOrValue + sep + valueText; break;
      case smsLegend: {
        TCustomAxisPanel* chart = ParentChart();
        text = chart ? chart->FormattedValueLegend(this, ValueIndex) : String();
        // A multi-line mark writes each legend column on a line of its own;
        // the separator itself has no glyph to draw.
        text = ReplaceTextChar(text, ColumnSeparator, FMarks->MultiLine() ? LabelLineSeparator : u' ');
        break;
      }
      case smsPercentTotal: text = MarkPercent(ValueIndex, true); break;
      case smsLabelPercentTotal: text = labelOrValue + sep + MarkPercent(ValueIndex, true); break;
      case smsXValue: text = xText; break;
      case smsXY: text = xText + sep + valueText; break;
      case smsSeriesTitle: text = SeriesTitleText(); break;
      case smsPointIndex: text = IntToStr(ValueIndex); break;
      // Percent of the first point's value: with a first value of 50, a value of 75 gives 150. The
      // first point is always 100, even when its value is 0.
      case smsPercentRelative: {
        // A first point of 0 gives no base to relate to: no text.
        const double base = GetMarkValue(0);
        if (ValueIndex == 0)
          text = FormatFloat(FPercentFormat, 100);
        else if (base != 0)
          text = FormatFloat(FPercentFormat, value * 100 / base);
        break;
      }
    }
  }
  if (OnGetMarkText) OnGetMarkText(this, ValueIndex, text);
  return text;
}

// The legend can list points in another order than the series, so the index is mapped first and
// everything below uses the mapped one. Each style then picks its columns, which are joined by
// ColumnSeparator.
String TChartSeries::LegendString(int32_t LegendIndex, TLegendTextStyle LegendTextStyle) {
  const int32_t i = LegendToValueIndex(LegendIndex);
  const String label = XLabel(i);
  const double value = GetMarkValue(i);
  auto valueText = [&] {
    // Date values are written as dates here, while GetMarkText formats the value as a number.
    if (FMandatory->DateTime()) return FormatDateTime(DefaultDateTimeFormat(value), value);
    return FormatFloat(FValueFormat, value);
  };
  auto percentText = [&] {
    const double total = FMandatory->TotalABS();
    // The sign is kept, unlike in MarkPercent: -10 in a total of 100 gives -10.
    return FormatFloat(FPercentFormat, total != 0 ? value * 100 / total : 100);
  };
  // The point's X value, also for a horizontal series, where the marks show
  // the not-mandatory (Y) value instead.
  auto xText = [&] {
    const double x = FX->GetValue(i);
    return FGetHorizAxis ? FGetHorizAxis->LabelValue(x) : FormatFloat(FValueFormat, x);
  };
  const String column(1, ColumnSeparator);
  // Without a label the value stands alone, with no separator, so the legend gets no empty column.
  auto pair = [&](const String& Left, const String& Right, const String& Alone) {
    return label.empty() ? Alone : Left + column + Right;
  };
  switch (LegendTextStyle) {
    case ltsPlain: return label;
    case ltsLeftValue: return pair(valueText(), label, valueText());
    case ltsRightValue: return pair(label, valueText(), valueText());
    case ltsLeftPercent: return pair(percentText(), label, percentText());
    case ltsRightPercent: return pair(label, percentText(), percentText());
    case ltsXValue: return xText();
    case ltsValue: return valueText();
    case ltsPercent: return percentText();
    case ltsXAndValue: return xText() + column + valueText();
    case ltsXAndPercent: return xText() + column + percentText();
    case ltsXAndText: return xText() + column + label;
  }
  // Reached only by a style value outside the list above.
  return label;
}
