#pragma once
// `IGridCellObject`: what an application object shown in an interfaced cell
// offers the grid. The grid asks the object for its size when it measures
// the cell and lets it draw itself when it paints the cell; the object stays
// the application's.
#include <cstdint>

#include "platform/system/geometry.h"

class TCanvas;
class TObject;

class IGridCellObject {
 public:
  virtual ~IGridCellObject() = default;
  // Draws into R of the grid's canvas; Selected tells whether the cell is.
  virtual void Draw(TCanvas* Canvas, const TRect& R, TObject* Grid, bool Selected, int32_t ACol, int32_t ARow) = 0;
  // The size the object wants; 0 in either lets it fill the cell.
  virtual int32_t GetWidth() = 0;
  virtual int32_t GetHeight() = 0;
  // Whether the cell's text is drawn over the object.
  virtual bool DrawUnderText() = 0;
};
