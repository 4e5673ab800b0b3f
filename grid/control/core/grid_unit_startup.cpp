// Starts the grid unit in every program that links the grid, before the
// first window exists, and shuts it down at exit.
#include "grid/control/core/grid_unit.h"

namespace {

struct TGridUnit {
  TGridUnit() { GridUnitStartup(); }
  ~TGridUnit() { GridUnitShutdown(); }
  TGridUnit(const TGridUnit&) = delete;
  TGridUnit& operator=(const TGridUnit&) = delete;
};

const TGridUnit kGridUnit;

}  // namespace
