#pragma once
// The picture of a grid cell as a picture on a sheet: PNG and JPEG images
// keep their data, any other graphic goes as a JPEG of its size. It gets the
// size the grid gives the cell's graphic and lies one pixel inside the cell,
// or at the cell's right (bottom) edge or centred as the graphic is aligned;
// it moves with the cells without being resized.
#include <cstdint>

class TExcelFile;
class TRevUvarorEvur;

// The picture of real column RealCol, row Row (a bitmap, picture or image
// list cell, or the cell an interfaced cell's object draws; other cells have
// none) placed at file cell (FileRow, FileCol).
void ExportCellPicture(TExcelFile& File, TRevUvarorEvur& Grid, int32_t RealCol, int32_t Row, int32_t FileRow,
                       int32_t FileCol);

// The offset of a picture of length Picture inside a cell of length Cell:
// 1 for a picture at the start, the free length for one at the end, half of
// it for a centred picture that is shorter than its cell. A picture larger
// than its cell at the end starts at the cell's start.
int32_t PictureOffset(int32_t Cell, int32_t Picture, bool AtEnd, bool Centred);
