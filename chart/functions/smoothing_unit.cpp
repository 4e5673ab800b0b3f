/*
 * Adds the smoothing function to the gallery's function types, and takes out both that entry and
 * its class registration again.
 */
#include "chart/functions/smoothing_unit.h"

#include "chart/functions/smoothing_function.h"
#include "chart/gallery/series_types.h"

void RegisterSmoothingFunction() { AddFunctionTypeEntry(ClassOf<TSmoothingFunction>(), cmSmoothing, cmStandard, 1); }

void UnregisterSmoothingFunction() {
  RemoveFunctionTypes({ClassOf<TSmoothingFunction>()});
  UnRegisterClass(ClassOf<TSmoothingFunction>());
}
