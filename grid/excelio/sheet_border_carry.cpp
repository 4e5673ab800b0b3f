/*
 * Gives each exported cell thin borders from its own sides or from those its upper and left
 * neighbours carried to it, so cells must come row by row, left to right, after Reset.
 */
#include "grid/excelio/sheet_border_carry.h"

#include <algorithm>

namespace {

TRazOneBorder Thin(int32_t colorIndex) { return TRazOneBorder{fbs_Thin, colorIndex}; }

}  // namespace

void TBorderCarry::Reset(int32_t Columns) { FCarried.assign(size_t(std::max(Columns, 0) + 2), TCarried()); }

TBorderCarry::TCarried& TBorderCarry::At(int32_t Column) {
  // Growing may move the entries, so a reference from an earlier call must not be used after this
  // one.
  if (Column >= static_cast<int32_t>(FCarried.size())) FCarried.resize(size_t(Column) + 1);
  return FCarried[size_t(std::max(Column, 0))];
}

void TBorderCarry::Apply(int32_t Column, int32_t Width, const TCellSides& Sides, TRazBorders& Borders) {
  Width = std::max(Width, 1);
  const TCarried own = At(Column);
  if (Sides.Top)
    Borders.Top = Thin(Sides.TopColor);
  else if (own.Top)
    Borders.Top = Thin(own.TopColor);
  if (Sides.Left)
    Borders.Left = Thin(Sides.LeftColor);
  else if (own.Left)
    Borders.Left = Thin(own.LeftColor);

  if (Sides.Bottom) Borders.Bottom = Thin(Sides.BottomColor);
  // Written even without a bottom side, which ends an older carried border. A cell at column 2
  // with width 3 sets the tops of 2 to 4 and the left of 5.
  for (int32_t x = Column; x < Column + Width; ++x) {
    TCarried& below = At(x);
    below.Top = Sides.Bottom;
    below.TopColor = Sides.Bottom ? Sides.BottomColor : 0;
  }
  if (Sides.Right) Borders.Right = Thin(Sides.RightColor);
  TCarried& right = At(Column + Width);
  right.Left = Sides.Right;
  right.LeftColor = Sides.Right ? Sides.RightColor : 0;
}
