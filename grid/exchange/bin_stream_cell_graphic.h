#pragma once
// A cell's graphic in the binary cell stream: the graphic record and, for the
// kinds with content (bitmap, icon, radio options, image indexes, picture,
// file picture), the content record behind it. The stream's writer and
// reader use these for every cell; copying a grid uses them for each cell
// graphic, so that a copy gets what a stream would carry.
#include <optional>

#include "grid/model/cell_graphic.h"
#include "platform/system/geometry.h"

class TRevUvarorEvur;
class TStream;
struct TBinStreamRecords;

// Whether the stream carries a cell's graphic: kinds that own an object only
// when the graphic made it (an object the application owns stays behind).
bool CarriesBinCellGraphic(TCellType Kind, const TCellGraphic* Graphic);

// Writes the graphic record of Graphic (of kind Kind) and its content record.
void WriteBinCellGraphic(TStream& Stream, TBinStreamRecords& Records, TCellGraphic* Graphic, TCellType Kind);

// Reads a graphic record and its content record. With a target, the cell
// there (real column, row) gets a new graphic of them in place of its own;
// without one, both are read and passed over.
void ReadBinCellGraphic(TStream& Stream, TBinStreamRecords& Records, TRevUvarorEvur& Grid,
                        std::optional<TPoint> Target);
