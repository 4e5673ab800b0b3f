#pragma once
// Cell borders written into a sheet row by row. A spreadsheet cell shows
// the borders of its own format only, so a bottom border is carried to the
// cells below every column of the cell and a right border to the cell right
// of it: the next cell there that has no top (left) side of its own shows
// the carried border. One entry per exported column plus two; a sheet starts
// with none carried.
#include <cstdint>
#include <vector>

#include "xlsAdapter/interface_types.h"

// The sides a grid cell draws and the palette index of each side's pen.
struct TCellSides {
  bool Left = false, Top = false, Right = false, Bottom = false;
  int32_t LeftColor = 0, TopColor = 0, RightColor = 0, BottomColor = 0;
};

class TBorderCarry {
 public:
  void Reset(int32_t Columns);
  // Sets the borders of the cell in exported column Column (from 0) that
  // spans Width columns, and carries its bottom and right sides on.
  void Apply(int32_t Column, int32_t Width, const TCellSides& Sides, TRazBorders& Borders);

 private:
  struct TCarried {
    bool Top = false;
    int32_t TopColor = 0;
    bool Left = false;
    int32_t LeftColor = 0;
  };
  TCarried& At(int32_t Column);

  std::vector<TCarried> FCarried;
};
