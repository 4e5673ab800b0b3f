/*
 * Reads a cell's number for painting and turns the grid's EDazGridError into an empty optional, so
 * that a caller can fall back to a default or draw nothing; other exceptions pass through.
 */
#include "grid/control/painting/graphics/cell_graphic_values.h"

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_error.h"

std::optional<int32_t> GraphicCellInt(TRevUvarorEvur& Grid, int32_t ACol, int32_t ARow) {
  try {
    return Grid.Ints(ACol, ARow);
  } catch (const EDazGridError&) {
    return std::nullopt;
  }
}

std::optional<double> GraphicCellFloat(TRevUvarorEvur& Grid, int32_t ACol, int32_t ARow) {
  try {
    return Grid.Floats(ACol, ARow);
  } catch (const EDazGridError&) {
    return std::nullopt;
  }
}
