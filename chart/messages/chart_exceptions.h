#pragma once
// The chart's error classes: range checks of axis settings raise
// AxisException, those of the legend LegendException, every other chart
// check ChartException.
#include "platform/rtl/exceptions.h"

class ChartException : public Exception {
 public:
  using Exception::Exception;
};

class AxisException : public Exception {
 public:
  using Exception::Exception;
};

class LegendException : public Exception {
 public:
  using Exception::Exception;
};
