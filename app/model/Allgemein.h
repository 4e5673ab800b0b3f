#pragma once
// Helpers shared by the application's units: the numeric-text test and the
// record of one section chart.
#include <cstdint>
#include <vector>

#include "platform/rtl/strings.h"

class TChart;
class TBarSeries;
class TfrmChart;

// Kind 1 tests the text with the integer conversion, kind 2 with the
// floating-point conversion under the user's locale settings; any other kind
// passes without a test.
bool IsNumericText(const String& aText, int32_t aKind);

// One small per-section chart of the main window; `ExtForm` stays null until
// the chart's detached window is opened.
struct TSectionChart {
  TChart* Chart = nullptr;
  TBarSeries* BarSerie = nullptr;
  TfrmChart* ExtForm = nullptr;
};

using TaSectionCharts = std::vector<TSectionChart>;
