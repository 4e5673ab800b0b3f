#pragma once
// The pictures of a spreadsheet's sheet as cell pictures of a grid: each
// drawing becomes a bitmap of its size on the sheet (times the zoom) in the
// grid cell under its top-left corner, merged over the cells it covers. A
// drawing that lies outside the grid, cannot be decoded or cannot be placed
// is dropped without a message.
#include "grid/excelio/sheet_placement.h"

class TExcelFile;
class TRevUvarorEvur;

void ImportSheetPictures(TExcelFile& File, TRevUvarorEvur& Grid, const TSheetPlacement& Placement);
