/*
 * Publishes the legend's settings by name for form descriptions. PublishedProperties extends the
 * table of TCustomChartLegend with entries that tie a name to a getter and a setter, and for plain
 * values to a default. Enumerated settings also take one of the name arrays defined first. Since
 * the entries use the ordinary setters, the rules kept there hold here too, such as the
 * LegendException for a FirstValue below 0.
 */
#include "chart/legend/chart_legend.h"

#include "chart/settings/chart_pen.h"
#include "platform/rtl/streaming/property_table.h"

namespace {

// A name's position stands for the enumerator's value: laLeft is 0 and laBottom is 3. The arrays
// therefore keep the order of the enum declarations, and a new enumerator needs its name at the
// matching place.
constexpr const char16_t* kLegendAlignmentNames[] = {u"laLeft", u"laRight", u"laTop", u"laBottom"};
constexpr const char16_t* kCheckBoxesStyleNames[] = {u"cbsCheck", u"cbsRadio"};
constexpr const char16_t* kLegendStyleNames[] = {u"lsAuto", u"lsSeries", u"lsValues", u"lsLastValues",
                                                 u"lsSeriesGroups"};
constexpr const char16_t* kPositionUnitsNames[] = {u"muPercent", u"muPixels"};
constexpr const char16_t* kLegendTextStyleNames[] = {
    u"ltsPlain", u"ltsLeftValue", u"ltsRightValue", u"ltsLeftPercent", u"ltsRightPercent", u"ltsXValue",
    u"ltsValue", u"ltsPercent",   u"ltsXAndValue",  u"ltsXAndPercent", u"ltsXAndText"};

}  // namespace

const TPropertyTable& TChartLegend::PublishedProperties() const {
  using P = TPropertyOf<TChartLegend>;
  using L = TChartLegend;
  // Built at the first call and shared by all legends, which works because the entries hold member
  // pointers and no instance. Each Default repeats the initial value of its field in
  // TCustomChartLegend, such as 10 for TopPos, so change both together; ColorWidth is the
  // exception, its value being kept by the symbol. Title has a Stored test instead: reading
  // Title() would create one, while HasTitle only looks at the pointer.
  static const TPropertyTable table(
      TCustomChartLegend::PublishedProperties(),
      {P::Enumeration(u"Alignment", &L::Alignment, &L::SetAlignment, kLegendAlignmentNames, {.Default = laRight}),
       P::Boolean(u"CheckBoxes", &L::CheckBoxes, &L::SetCheckBoxes, {.Default = false}),
       P::Enumeration(u"CheckBoxesStyle", &L::CheckBoxesStyle, &L::SetCheckBoxesStyle, kCheckBoxesStyleNames,
                      {.Default = cbsCheck}),
       P::Integer(u"ColorWidth", &L::ColorWidth, &L::SetColorWidth, {.Default = 20}),
       P::Boolean(u"CurrentPage", &L::CurrentPage, &L::SetCurrentPage, {.Default = true}),
       P::Object(u"DividingLines", &L::DividingLines, &L::SetDividingLines),
       P::Integer(u"FirstValue", &L::FirstValue, &L::SetFirstValue, {.Default = 0}),
       P::Boolean(u"FontSeriesColor", &L::FontSeriesColor, &L::SetFontSeriesColor, {.Default = false}),
       P::Integer(u"HorizMargin", &L::HorizMargin, &L::SetHorizMargin, {.Default = 0}),
       P::Boolean(u"Inverted", &L::Inverted, &L::SetInverted, {.Default = false}),
       P::Integer(u"LeftPercent", &L::LeftPercent, &L::SetLeftPercent, {.Default = 0}),
       P::Enumeration(u"LegendStyle", &L::LegendStyle, &L::SetLegendStyle, kLegendStyleNames, {.Default = lsAuto}),
       P::Integer(u"MaxNumRows", &L::MaxNumRows, &L::SetMaxNumRows, {.Default = 0}),
       P::Enumeration(u"PositionUnits", &L::PositionUnits, &L::SetPositionUnits, kPositionUnitsNames,
                      {.Default = muPixels}),
       P::Boolean(u"ResizeChart", &L::ResizeChart, &L::SetResizeChart, {.Default = true}),
       P::Object(u"Symbol", &L::Symbol, &L::SetSymbol),
       P::Enumeration(u"TextStyle", &L::TextStyle, &L::SetTextStyle, kLegendTextStyleNames, {.Default = ltsLeftValue}),
       P::Integer(u"TextSymbolGap", &L::TextSymbolGap, &L::SetTextSymbolGap, {.Default = 2}),
       P::Object(u"Title", &L::Title, &L::SetTitle, {.Stored = [](L& legend) { return legend.HasTitle(); }}),
       P::Integer(u"TopPercent", &L::TopPercent, &L::SetTopPercent, {.Default = 0}),
       P::Integer(u"TopPos", &L::TopPos, &L::SetTopPos, {.Default = 10}),
       P::Integer(u"VertMargin", &L::VertMargin, &L::SetVertMargin, {.Default = 0}),
       P::Integer(u"VertSpacing", &L::VertSpacing, &L::SetVertSpacing, {.Default = 0})});
  return table;
}
