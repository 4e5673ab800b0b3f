#pragma once
// Creating a series of a given class in a chart, and copying a series (its
// settings and data) into a new series of the same class.
#include "platform/rtl/class_registry.h"

class TChartSeries;
class TComponent;
class TCustomAxisPanel;

// A new series of SeriesClass named "Series<n>" in Chart. Its owner is Owner,
// or the chart when Owner is nullptr or when a series of the chart already
// belongs to the chart. Given a function class, the series gets a function
// of that class, named "ZadFunction<n>" and owned by the series' owner.
// EInvalidCast for a class that makes no series or no function (nothing is
// left behind).
TChartSeries* CreateChartSeries(TComponent* Owner, TCustomAxisPanel* Chart, TPersistentClass SeriesClass,
                                TPersistentClass FunctionClass = nullptr);

// A new series of the class of Series, with its settings and data, owned by
// Owner (Series' owner in the shorter forms) in Chart (Series' chart in the
// shortest). The classes are found among those registered for form data;
// EClassNotFound for one that is not.
TChartSeries* DuplicateChartSeries(TChartSeries* Series, TComponent* Owner, TCustomAxisPanel* Chart);
TChartSeries* DuplicateChartSeries(TChartSeries* Series, TCustomAxisPanel* Chart);
TChartSeries* DuplicateChartSeries(TChartSeries* Series);
