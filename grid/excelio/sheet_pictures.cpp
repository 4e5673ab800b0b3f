/*
 * Copies the file's drawings into grid cells one at a time. Each anchor is turned into a grid cell
 * and a span, the grid is grown first when the settings allow it, then a cell picture is created,
 * its cells merged and a scaled bitmap drawn into it. An error after the grid cell was chosen
 * undoes that one drawing and the loop goes on, while an error in reading the drawing passes to
 * the caller.
 */
#include "grid/excelio/sheet_pictures.h"

#include <memory>

#include "grid/control/core/grid_control.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/picture.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/math.h"
#include "platform/rtl/memory_stream.h"
#include "xlsAdapter/drawing/picture_loading.h"
#include "xlsAdapter/interface/excel_file.h"
#include "xlsAdapter/interface/image_placement.h"

namespace {

// An anchor that starts past the middle of its first column (1024 units) or
// row (255 units) is shown from the next cell.
constexpr int32_t kHalfColumnOffset = 512;
constexpr int32_t kHalfRowOffset = 127;
// A larger bitmap marks a damaged anchor rather than a picture to show.
constexpr int64_t kMaxPicturePixels = int64_t(1) << 26;

class TPictureImport {
 public:
  TPictureImport(TExcelFile& File, TRevUvarorEvur& Grid, const TSheetPlacement& Placement)
      : FFile(File), FGrid(Grid), FPlacement(Placement), FSettings(Placement.Settings) {}

  void Run() {
    const int32_t count = FFile.GetPicturesCount(-1);
    for (int32_t i = 0; i < count; ++i) ImportDrawing(i);
  }

 private:
  void ImportDrawing(int32_t index) {
    TMemoryStream data;
    TXlsImgTypes type = xli_Unknown;
    TClientAnchor anchor;
    FFile.GetPicture(-1, index, data, type, anchor);
    // Dx1 of 512 stays in Col1, 513 moves the start to Col1 + 1; rows turn over between 127 and
    // 128.
    const int32_t startCol = anchor.Col1 + (anchor.Dx1 > kHalfColumnOffset ? 1 : 0);
    const int32_t startRow = anchor.Row1 + (anchor.Dy1 > kHalfRowOffset ? 1 : 0);
    const int32_t lastGridCol = anchor.Col2 + FSettings.GridStartCol - FSettings.XlsStartCol;
    const int32_t lastGridRow = anchor.Row2 + FSettings.GridStartRow - FSettings.XlsStartRow;
    // The grid only grows here. With both start columns 1, a drawing ending in file column 5 asks
    // for 7 columns, 0 to 6, one more than it covers. The fixed count must stay below the new
    // total.
    if (FSettings.AutoResizeGrid) {
      if (FGrid.ColCount() < lastGridCol + 2 && FGrid.FixedCols() < lastGridCol + 2) FGrid.SetColCount(lastGridCol + 2);
      if (FGrid.RowCount() < lastGridRow + 2 && FGrid.FixedRows() < lastGridRow + 2) FGrid.SetRowCount(lastGridRow + 2);
    }
    // Tests the anchor's own corner, not the rounded one: a drawing that begins before the first
    // imported cell is dropped even if rounding would move it inside.
    if (anchor.Row1 < FSettings.XlsStartRow || anchor.Col1 < FSettings.XlsStartCol || FGrid.ColCount() < lastGridCol ||
        FGrid.RowCount() < lastGridRow)
      return;

    const int32_t gr = FPlacement.GridRow(startRow);
    // Rounding can push the start past the last cell. The shown column is checked before CellCol
    // maps it, so only an existing column is looked up.
    if (FPlacement.GridCol(startCol) >= FGrid.ColCount() || gr >= FGrid.RowCount()) return;
    const int32_t gc = FPlacement.CellCol(FGrid, startCol);
    // Read before anything changes, so that the undo below does not split a merge that was there
    // earlier.
    const bool wasMerged = FGrid.IsMergedCell(gc, gr);
    try {
      TPicture* picture = FGrid.CreatePicture(gc, gr, false, noStretch, 0, haLeft, vaTop);
      // The span runs from the rounded start through the last covered cell: start 3 and Col2 5
      // give 3 columns.
      MergeInsideGrid(FGrid, gc, gr, anchor.Col2 - startCol + 1, anchor.Row2 - startRow + 1);
      DrawInto(*picture, data, type, anchor);
    } catch (const std::exception&) {
      FGrid.RemovePicture(gc, gr);
      // The cells the picture was to cover are freed again.
      if (!wasMerged && FGrid.IsMergedCell(gc, gr)) FGrid.SplitCells(gc, gr);
    }
  }

  void DrawInto(TPicture& target, TMemoryStream& data, TXlsImgTypes type, const TClientAnchor& anchor) {
    int32_t width = 0, height = 0;
    CalcImageSizeInPixels(&FFile, anchor, width, height);
    const int64_t bitmapWidth = Round(width * FPlacement.Zoom);
    const int64_t bitmapHeight = Round(height * FPlacement.Zoom);
    // Checked before the bitmap is allocated. The 64-bit product matters: 100000 by 100000 would
    // overflow 32 bits and could slip under the limit.
    if (bitmapWidth < 0 || bitmapHeight < 0 || bitmapWidth * bitmapHeight > kMaxPicturePixels)
      throw Exception(u"Not handled");
    TPicture decoded;
    bool handled = false;
    // Decoding must begin at the first byte, wherever filling the stream left its position.
    data.SetPosition(0);
    LoadPictureFromStream(data, type, decoded, handled);
    if (!handled) throw Exception(u"Not handled");
    auto bitmap = std::make_unique<TBitmap>(static_cast<int32_t>(bitmapWidth), static_cast<int32_t>(bitmapHeight));
    if (!bitmap->Empty())
      bitmap->Canvas()->StretchDraw(Rect(0, 0, bitmap->Width(), bitmap->Height()), decoded.Graphic());
    target.SetGraphic(bitmap.get());
  }

  TExcelFile& FFile;
  TRevUvarorEvur& FGrid;
  const TSheetPlacement& FPlacement;
  const TSheetImportSettings& FSettings;
};

}  // namespace

void ImportSheetPictures(TExcelFile& File, TRevUvarorEvur& Grid, const TSheetPlacement& Placement) {
  TPictureImport(File, Grid, Placement).Run();
}
