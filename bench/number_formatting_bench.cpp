// Nanoseconds per formatted cell value: with the format read once, and with the
// format given by its text for every value as the spreadsheet import does.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/rtl/float_decimal.h"
#include "platform/rtl/format_settings.h"
#include "xlsAdapter/formatting/engine_locale.h"
#include "xlsAdapter/formatting/number_formatting.h"

namespace {

// General, fixed, thousands, percent, scientific, date and time formats.
const char16_t* const MixedFormats[] = {
    u"General", u"0.00", u"#,##0.00;[Red]-#,##0.00", u"0%", u"0.00E+00", u"dd/mm/yyyy", u"h:mm AM/PM",
};

std::vector<double> Values() {
  std::vector<double> values;
  for (int k = 0; k < 64; ++k) values.push_back((k - 20) * 1234.5678 + k / 7.0);
  return values;
}

void UseEnglishLocale() {
  GetLocaleFormatSettings(1033, FormatSettings);
  ResetEngineLocaleCaches();
}

// One format, given as Format, applied to value after value.
template <class Format>
void FormatEachValue(benchmark::State& state) {
  UseEnglishLocale();
  const Format format(MixedFormats[state.range(0)]);
  const std::vector<double> values = Values();
  int32_t colour = 0;
  size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatCellValue(Variant(values[k++ % values.size()]), format, false, colour));
  }
  state.SetLabel(StringToUtf8(MixedFormats[state.range(0)]));
}

void BM_FormatReadOnce(benchmark::State& state) { FormatEachValue<TCellFormat>(state); }
BENCHMARK(BM_FormatReadOnce)->DenseRange(0, std::size(MixedFormats) - 1);

void BM_FormatReadPerValue(benchmark::State& state) { FormatEachValue<String>(state); }
BENCHMARK(BM_FormatReadPerValue)->DenseRange(0, std::size(MixedFormats) - 1);

// The whole mix, one value per format in turn.
void BM_FormatMix(benchmark::State& state) {
  UseEnglishLocale();
  const bool readOnce = state.range(0) != 0;
  std::vector<TCellFormat> formats;
  for (const char16_t* text : MixedFormats) formats.emplace_back(text);
  const std::vector<double> values = Values();
  int32_t colour = 0;
  size_t k = 0;
  for (auto _ : state) {
    const size_t f = k % formats.size();
    const Variant value(values[k++ % values.size()]);
    if (readOnce)
      benchmark::DoNotOptimize(FormatCellValue(value, formats[f], false, colour));
    else
      benchmark::DoNotOptimize(FormatCellValue(value, String(MixedFormats[f]), false, colour));
  }
  state.SetLabel(readOnce ? "format read once" : "format read per value");
}
BENCHMARK(BM_FormatMix)->Arg(1)->Arg(0);

// The number formats alone, each read once, one value per format in turn: the
// figure to keep under 100 ns a value.
void BM_NumberFormatMix(benchmark::State& state) {
  UseEnglishLocale();
  std::vector<TCellFormat> formats;
  for (const char16_t* text : {u"General", u"0.00", u"#,##0.00", u"0%", u"0.00E+00"}) formats.emplace_back(text);
  const std::vector<double> values = Values();
  int32_t colour = 0;
  size_t k = 0;
  for (auto _ : state) {
    const Variant value(values[k % values.size()]);
    benchmark::DoNotOptimize(FormatCellValue(value, formats[k++ % formats.size()], false, colour));
  }
}
BENCHMARK(BM_NumberFormatMix);

// The exact decimal digits alone, rounded to two decimals.
void BM_FloatToDecimal(benchmark::State& state) {
  const std::vector<double> values = Values();
  size_t k = 0;
  for (auto _ : state) benchmark::DoNotOptimize(FloatToDecimal(values[k++ % values.size()], 15, 2));
}
BENCHMARK(BM_FloatToDecimal);

}  // namespace
