#pragma once
// `TFlatScrollBars`: the flat scroll bar calls on a grid's window. The calls
// are looked up by name each time; a missing call is skipped and leaves the
// grid with its normal bars. Until Initialise succeeded (and after
// Uninitialise) every call is skipped.
#include <cstdint>

#include "grid/control/core/grid_control_types.h"

class TCustomGrid;

class TFlatScrollBars {
 public:
  // The grid whose window the calls act on.
  void Attach(TCustomGrid* Grid) { FGrid = Grid; }
  // Makes the window's bars flat when the call exists and the window is
  // there; answers Active().
  bool Initialise();
  void Uninitialise();
  bool Active() const { return FInitialised; }

  void SetProp(int32_t Property, intptr_t Value);
  // Shows or hides a bar; skipped for a bar the grid's ScrollBars lacks.
  void Show(int32_t Bar, bool Show);
  // Copies a normal bar's range, page and position to its flat bar.
  void CopyInfo(int32_t Bar);
  // The bar style of a scroll type; nothing for the kinds without a flat style.
  void ApplyStyle(TScrollType Type);

 private:
  bool Usable() const;
  bool HasBar(int32_t Bar) const;

  TCustomGrid* FGrid = nullptr;
  bool FInitialised = false;
};
