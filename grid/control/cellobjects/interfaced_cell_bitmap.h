#pragma once
// The picture of an interfaced cell, for exports that write cell pictures:
// the cell as its application object draws it.
#include <cstdint>
#include <memory>

#include "platform/system/geometry.h"

class TBitmap;
class TCellGraphic;
class TRevUvarorEvur;

// The size of the cell at real column RealCol and row Row, its merged area
// included. A cell of a hidden column, which exports may write, is as wide
// as its column is when shown.
TSize StoredCellSize(TRevUvarorEvur& Grid, int32_t RealCol, int32_t Row);

// The cell (real column RealCol, row Row) drawn by the interfaced cell's
// object onto a bitmap of the cell's size over the grid colour; nothing for
// an object that cannot draw itself or a cell without room.
std::unique_ptr<TBitmap> InterfacedCellBitmap(TRevUvarorEvur& Grid, const TCellGraphic& Graphic, int32_t RealCol,
                                              int32_t Row);
