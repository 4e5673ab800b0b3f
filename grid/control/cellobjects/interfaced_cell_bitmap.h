#pragma once
// The picture of an interfaced cell, for exports that write cell pictures:
// the cell as its application object draws it.
#include <cstdint>
#include <memory>

class TBitmap;
class TCellGraphic;
class TRevUvarorEvur;

// The cell (real column RealCol, row Row) drawn by the interfaced cell's
// object onto a bitmap of the cell's size over the grid colour; nothing for
// an object that cannot draw itself or a cell without room.
std::unique_ptr<TBitmap> InterfacedCellBitmap(TRevUvarorEvur& Grid, const TCellGraphic& Graphic, int32_t RealCol,
                                              int32_t Row);
