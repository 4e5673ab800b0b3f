#pragma once
// `IGridOptionsOwner`: what the grid's option objects need of the grid they
// belong to. The grid class implements it and hands itself to the option
// objects it creates; they keep it as a plain reference and never own it.
// Option objects made without an owner (copies, tests) notify nobody.
#include <cstdint>

#include "platform/graphics/colors.h"

class TBaseGrid;
class TControl;
class TSortIndexList;
class IDropTarget;

// The fixed-cell gradient colours the grid keeps its own copy of for painting.
enum TFixedGradientColor : uint8_t {
  fgcFrom,
  fgcTo,
  fgcMirrorFrom,
  fgcMirrorTo,
  fgcHoverFrom,
  fgcHoverTo,
  fgcHoverMirrorFrom,
  fgcHoverMirrorTo,
  fgcHoverBorder,
  fgcDownFrom,
  fgcDownTo,
  fgcDownMirrorFrom,
  fgcDownMirrorTo,
  fgcDownBorder
};

class IGridOptionsOwner {
 public:
  virtual ~IGridOptionsOwner() = default;

  // The grid itself: repainting, fixed rows, cell properties, its window and
  // whether it is being designed.
  virtual TBaseGrid* OptionsGrid() = 0;
  // Stores the grid's painting copy of a fixed-cell gradient colour; the
  // four colours of the normal face resolved to RGB, with a repaint.
  virtual void SetFixedGradientColor(TFixedGradientColor Which, TColor Value) = 0;

  // Sorting.
  virtual TSortIndexList* SortIndexList() = 0;
  virtual void QSort() = 0;
  virtual void QSortIndexed() = 0;

  // The floating footer: its panel (nil until the grid has made it), the
  // number of footer rows kept out of the cell area, and the footer
  // calculation of one column.
  virtual TControl* FooterPanel() = 0;
  virtual void SetFixedFooters(int32_t Value) = 0;
  virtual void RecalcColumnFooter(int32_t ACol, int32_t ARow) = 0;

  // OLE dropping: the grid's drop target, made on first request and kept by
  // the grid.
  virtual IDropTarget* DropTarget() = 0;
};
