#pragma once
// `TMovedCells`: what a move of cells out of a grid leaves for the grid to
// empty once the drop is done. It starts as the dragged rectangle; rows
// inserted while the drag runs move the part of it at or below them, and
// the cells a drop into the same grid writes are the moved data and stay.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/ui/grids/grid_types.h"

class TMovedCells {
 public:
  explicit TMovedCells(const TGridRect& Dragged);

  // Count rows were inserted at Row.
  void RowsInserted(int32_t Row, int32_t Count);
  // A drop into the grid wrote these cells.
  void Landed(const TGridRect& Cells);

  // The dragged cells that no drop wrote, as rectangles.
  std::vector<TGridRect> CellsLeft() const;
  // The dragged rows that no drop wrote, as (first row, count) runs from
  // the last run up, so that removing them one run after the other keeps
  // the places of the runs still to come.
  std::vector<std::pair<int32_t, int32_t>> RowsLeft() const;
  // The rows drops wrote, each once.
  std::vector<int32_t> LandedRows() const;

 private:
  std::vector<TGridRect> FDragged;
  std::vector<TGridRect> FLanded;
};
