#pragma once
// The type and placement of a picture as they cross the engine's interface.
#include <cstdint>

#include "platform/rtl/strings.h"

enum TXlsImgTypes { xli_Emf, xli_Wmf, xli_Jpeg, xli_Png, xli_Bmp, xli_Unknown };

// How a shape follows the cells under it.
enum TRazAnchorType { at_MoveAndResize, at_MoveAndDontResize, at_DontMoveAndDontResize };

// A box from cell (Col1, Row1) to cell (Col2, Row2); dx offsets in 1/1024 of
// the column's width, dy offsets in 1/255 of the row's height. FileName is
// not used by the engine.
struct TImageProperties {
  int32_t Col1 = 0, dx1 = 0, Row1 = 0, dy1 = 0;
  int32_t Col2 = 0, dx2 = 0, Row2 = 0, dy2 = 0;
  String FileName;
};

// The stored anchor of a shape (the 18 bytes of its anchor atom). Flag bits
// 0-1: 0 moves and sizes with its cells, 2 moves and keeps its size, 3 does
// neither; 1 is taken as 2 when rows or columns move.
struct TClientAnchor {
  uint16_t Flag = 0;
  uint16_t Col1 = 0, Dx1 = 0, Row1 = 0, Dy1 = 0;
  uint16_t Col2 = 0, Dx2 = 0, Row2 = 0, Dy2 = 0;
  bool operator==(const TClientAnchor&) const = default;
};
