// Cell objects that show images: bitmaps, icons, pictures and file
// pictures, and images of the grid's image list by index, by the cell's
// value or as a row or column of several.
#include "grid/control/cellobjects/cell_graphic_setup.h"
#include "grid/model/file_picture.h"
#include "grid/model/int_list.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/icon.h"
#include "platform/graphics/picture.h"

namespace {

// The picture kinds have no fields of their own for layout: the stretch mode goes into the angle
// slot and the padding into the index slot. Whatever reads a picture record must take these slots
// by the record's kind, since other kinds keep other values in them.
void SetPictureLayout(TCellGraphic& Graphic, TObject* Picture, bool Created, bool Transparent, TStretchMode StretchMode,
                      int32_t Padding) {
  Graphic.SetCellBitmap(Picture);
  Graphic.SetCellCreated(Created);
  Graphic.SetCellTransparent(Transparent);
  Graphic.SetCellAngle(StretchMode);
  Graphic.SetCellIndex(Padding);
}

// The record of each kind of image; a cell outside the storage gets one that
// no cell holds, which the grid keeps (with an image it made) until it goes.
TCellGraphic* BitmapRecord(TRevUvarorEvur& Grid, int32_t ACol, int32_t ARow, TBitmap* ABmp, bool Transparent,
                           TCellHAlign HAlign, TCellVAlign VAlign) {
  // The record that comes back is used unchecked and handed on to the caller. The Create functions
  // rely on that, as they set the ownership flag on this same record.
  TCellGraphic* graphic = CreateKindGraphic(Grid, ACol, ARow, ctBitmap, HAlign, VAlign);
  graphic->SetCellBitmap(ABmp);
  graphic->SetCellTransparent(Transparent);
  // ACol is a real column, while RepaintCell takes a displayed one, so the column is converted
  // first; the row is passed on as it came.
  Grid.RepaintCell(Grid.RealToDisplCol(ACol), ARow);
  return graphic;
}

// Works as BitmapRecord does, but an icon has its own slot in the record and no transparency
// setting. CellImageKey therefore reads CellIcon for this kind, not CellBitmap.
TCellGraphic* IconRecord(TRevUvarorEvur& Grid, int32_t ACol, int32_t ARow, TIcon* AIcon, TCellHAlign HAlign,
                         TCellVAlign VAlign) {
  TCellGraphic* graphic = CreateKindGraphic(Grid, ACol, ARow, ctIcon, HAlign, VAlign);
  graphic->SetCellIcon(AIcon);
  Grid.RepaintCell(Grid.RealToDisplCol(ACol), ARow);
  return graphic;
}

// Serves both pictures and file pictures. They share one slot typed as a plain object, so only
// Kind tells them apart, and it must match the class of APicture or the dynamic_cast in the
// getters gives null.
TCellGraphic* PictureRecord(TRevUvarorEvur& Grid, TCellType Kind, int32_t ACol, int32_t ARow, TObject* APicture,
                            bool Transparent, TStretchMode StretchMode, int32_t Padding, TCellHAlign HAlign,
                            TCellVAlign VAlign) {
  TCellGraphic* graphic = CreateKindGraphic(Grid, ACol, ARow, Kind, HAlign, VAlign);
  // The created flag starts as false, which is right for a picture the caller passed in.
  // CreatePicture and CreateFilePicture set it to true on the returned record afterwards.
  SetPictureLayout(*graphic, APicture, false, Transparent, StretchMode, Padding);
  Grid.RepaintCell(Grid.RealToDisplCol(ACol), ARow);
  return graphic;
}

}  // namespace

// The bitmap stays the caller's: the created flag is not set here, so the caller must keep it
// alive as long as the cell shows it.
void TRevUvarorEvur::AddBitmap(int32_t ACol, int32_t ARow, TBitmap* ABmp, bool Transparent, TCellHAlign HAlign,
                               TCellVAlign VAlign) {
  BitmapRecord(*this, ACol, ARow, ABmp, Transparent, HAlign, VAlign);
}

// Gives the cell a new, empty bitmap and returns it for the caller to fill. The created flag makes
// it the grid's to free, so the caller must not delete it. The repaint in BitmapRecord comes
// before the caller has drawn anything.
TBitmap* TRevUvarorEvur::CreateBitmap(int32_t ACol, int32_t ARow, bool Transparent, TCellHAlign HAlign,
                                      TCellVAlign VAlign) {
  auto* bitmap = new TBitmap;
  // The flag is set through the returned record, not by looking the cell up again: a cell outside
  // the storage holds no record to find, and its bitmap would then have no owner.
  BitmapRecord(*this, ACol, ARow, bitmap, Transparent, HAlign, VAlign)->SetCellCreated(true);
  return bitmap;
}

// Gives null both for a cell without a bitmap record and for a record whose bitmap is null. The
// slot is shared with pictures and index lists, hence the cast.
TBitmap* TRevUvarorEvur::GetBitmap(int32_t ACol, int32_t ARow) {
  const TCellGraphic* graphic = GraphicOfKind(*this, ACol, ARow, ctBitmap);
  return graphic ? dynamic_cast<TBitmap*>(graphic->CellBitmap()) : nullptr;
}

// Asks for the bitmap itself and not just the kind, so a cell given a null bitmap through
// AddBitmap counts as having none.
bool TRevUvarorEvur::HasBitmap(int32_t ACol, int32_t ARow) { return GetBitmap(ACol, ARow) != nullptr; }

void TRevUvarorEvur::RemoveBitmap(int32_t ACol, int32_t ARow) { RemoveCellGraphicOfType(ACol, ARow, ctBitmap); }

void TRevUvarorEvur::AddIcon(int32_t ACol, int32_t ARow, TIcon* AIcon, TCellHAlign HAlign, TCellVAlign VAlign) {
  IconRecord(*this, ACol, ARow, AIcon, HAlign, VAlign);
}

// Ownership is as in CreateBitmap: the grid frees the icon, and the caller only fills it.
TIcon* TRevUvarorEvur::CreateIcon(int32_t ACol, int32_t ARow, TCellHAlign HAlign, TCellVAlign VAlign) {
  auto* icon = new TIcon;
  IconRecord(*this, ACol, ARow, icon, HAlign, VAlign)->SetCellCreated(true);
  return icon;
}

void TRevUvarorEvur::RemoveIcon(int32_t ACol, int32_t ARow) { RemoveCellGraphicOfType(ACol, ARow, ctIcon); }

void TRevUvarorEvur::AddPicture(int32_t ACol, int32_t ARow, TPicture* APicture, bool Transparent,
                                TStretchMode StretchMode, int32_t Padding, TCellHAlign HAlign, TCellVAlign VAlign) {
  PictureRecord(*this, ctPicture, ACol, ARow, APicture, Transparent, StretchMode, Padding, HAlign, VAlign);
}

// The grid owns the new picture through the created flag. Stretch mode and padding are fixed in
// the record at this point, before the picture has any content.
TPicture* TRevUvarorEvur::CreatePicture(int32_t ACol, int32_t ARow, bool Transparent, TStretchMode StretchMode,
                                        int32_t Padding, TCellHAlign HAlign, TCellVAlign VAlign) {
  auto* picture = new TPicture;
  PictureRecord(*this, ctPicture, ACol, ARow, picture, Transparent, StretchMode, Padding, HAlign, VAlign)
      ->SetCellCreated(true);
  return picture;
}

// Finds only pictures added as ctPicture. A file picture sits in the same slot but under its own
// kind, and GetFilePicture returns that one.
TPicture* TRevUvarorEvur::GetPicture(int32_t ACol, int32_t ARow) {
  const TCellGraphic* graphic = GraphicOfKind(*this, ACol, ARow, ctPicture);
  return graphic ? dynamic_cast<TPicture*>(graphic->CellBitmap()) : nullptr;
}

bool TRevUvarorEvur::HasPicture(int32_t ACol, int32_t ARow) { return GetPicture(ACol, ARow) != nullptr; }

void TRevUvarorEvur::RemovePicture(int32_t ACol, int32_t ARow) { RemoveCellGraphicOfType(ACol, ARow, ctPicture); }

void TRevUvarorEvur::AddFilePicture(int32_t ACol, int32_t ARow, TFilePicture* APicture, bool Transparent,
                                    TStretchMode StretchMode, int32_t Padding, TCellHAlign HAlign, TCellVAlign VAlign) {
  PictureRecord(*this, ctFilePicture, ACol, ARow, APicture, Transparent, StretchMode, Padding, HAlign, VAlign);
}

// Differs from CreatePicture in the class made and the kind stored; both must change together, as
// GetFilePicture checks the kind first and the class after.
TFilePicture* TRevUvarorEvur::CreateFilePicture(int32_t ACol, int32_t ARow, bool Transparent, TStretchMode StretchMode,
                                                int32_t Padding, TCellHAlign HAlign, TCellVAlign VAlign) {
  auto* picture = new TFilePicture;
  PictureRecord(*this, ctFilePicture, ACol, ARow, picture, Transparent, StretchMode, Padding, HAlign, VAlign)
      ->SetCellCreated(true);
  return picture;
}

TFilePicture* TRevUvarorEvur::GetFilePicture(int32_t ACol, int32_t ARow) {
  const TCellGraphic* graphic = GraphicOfKind(*this, ACol, ARow, ctFilePicture);
  return graphic ? dynamic_cast<TFilePicture*>(graphic->CellBitmap()) : nullptr;
}

void TRevUvarorEvur::RemoveFilePicture(int32_t ACol, int32_t ARow) {
  RemoveCellGraphicOfType(ACol, ARow, ctFilePicture);
}

// Without an image list the call does nothing at all, and an object the cell already has stays as
// it is.
void TRevUvarorEvur::AddImageIdx(int32_t ACol, int32_t ARow, int32_t Aidx, TCellHAlign HAlign, TCellVAlign VAlign) {
  if (!GridImages()) return;
  CreateKindGraphic(*this, ACol, ARow, ctImageList, HAlign, VAlign)->SetCellIndex(Aidx);
  RepaintCell(RealToDisplCol(ACol), ARow);
}

// Idx is written only when the result is true, so a caller's preset value survives a false. While
// the grid has no image list the answer is false, even for a cell that still holds an index.
bool TRevUvarorEvur::GetImageIdx(int32_t ACol, int32_t ARow, int32_t& Idx) {
  const TCellGraphic* graphic = GridImages() ? GraphicOfKind(*this, ACol, ARow, ctImageList) : nullptr;
  if (!graphic) return false;
  Idx = graphic->CellIndex();
  return true;
}

// Changes an index that is already there. It creates no record, so a cell without a list image is
// left alone.
void TRevUvarorEvur::SetImageIdx(int32_t ACol, int32_t ARow, int32_t Idx) {
  if (TCellGraphic* graphic = GridImages() ? GraphicOfKind(*this, ACol, ARow, ctImageList) : nullptr)
    graphic->SetCellIndex(Idx);
}

void TRevUvarorEvur::RemoveImageIdx(int32_t ACol, int32_t ARow) { RemoveCellGraphicOfType(ACol, ARow, ctImageList); }

// The index goes into the record and, for an empty cell, into the cell's value too. With Aidx 3,
// an empty cell gets the value 3, while a cell that stores 7 keeps its 7.
void TRevUvarorEvur::AddDataImage(int32_t ACol, int32_t ARow, int32_t Aidx, TCellHAlign HAlign, TCellVAlign VAlign) {
  if (!GridImages()) return;
  CreateKindGraphic(*this, ACol, ARow, ctDataImage, HAlign, VAlign)->SetCellIndex(Aidx);
  // Only a cell that stores no text takes the image's value: a text the
  // display-text events show as empty is kept.
  const TPoint base = BaseCell(ACol, ARow);
  if (GridCells(base.x, base.y).empty()) SetInts(ACol, ARow, Aidx);
  RepaintCell(RealToDisplCol(ACol), ARow);
}

// Asks the base cell for its kind, so a cell that is part of a larger one answers for the whole.
bool TRevUvarorEvur::HasDataImage(int32_t ACol, int32_t ARow) {
  const TPoint base = BaseCell(ACol, ARow);
  return GetCellType(base.x, base.y) == ctDataImage;
}

void TRevUvarorEvur::RemoveDataImage(int32_t ACol, int32_t ARow) { RemoveCellGraphicOfType(ACol, ARow, ctDataImage); }

// Puts an empty index list into the cell. The caller fetches it with GetCellImages and fills it,
// and each change it reports repaints the cell.
void TRevUvarorEvur::AddMultiImage(int32_t ACol, int32_t ARow, int32_t Dir, TCellHAlign HAlign, TCellVAlign VAlign) {
  if (!GridImages()) return;
  // The unique_ptr owns the list until the record takes it over, so the list is freed if a step in
  // between throws.
  auto indexes = std::make_unique<TIntList>(ACol, ARow);
  TieMultiImageList(*this, *indexes, ACol, ARow);
  TCellGraphic* graphic = CreateKindGraphic(*this, ACol, ARow, ctImages, HAlign, VAlign);
  graphic->SetCellBitmap(indexes.release());
  // The grid made the list and frees it with the cell, so the cell stream carries it.
  graphic->SetCellCreated(true);
  // Only 0 is stored as true; every other Dir counts as the other direction.
  graphic->SetCellBoolean(Dir == 0);
  RepaintCell(RealToDisplCol(ACol), ARow);
}

// The handler keeps a reference to the grid, so the list must not report changes once the grid is
// gone.
void TieMultiImageList(TRevUvarorEvur& Grid, TIntList& List, int32_t ACol, int32_t ARow) {
  // The list names the cell it was made for, but rows and columns move under
  // it: the records of its row and column say where the cell is now.
  List.OnChange = [&Grid, column = Grid.ColumnRecord(ACol), row = Grid.RowRecord(ARow)](TObject* Sender, int32_t,
                                                                                        int32_t) {
    // If the list was made for row 5 and a row is then inserted above it, the record answers 6 and
    // that row is repainted. A negative answer means the row or column is no longer in the grid,
    // and the change is dropped.
    const int32_t c = Grid.ColumnOfRecord(column), r = Grid.RowOfRecord(row);
    if (c >= 0 && r >= 0) Grid.MultiImageChanged(Sender, c, r);
  };
}

// The list returned still belongs to the cell. Removing the cell's object frees it, so the pointer
// should not be kept beyond that.
TIntList* TRevUvarorEvur::GetCellImages(int32_t ACol, int32_t ARow) {
  const TCellGraphic* graphic = GraphicOfKind(*this, ACol, ARow, ctImages);
  return graphic ? dynamic_cast<TIntList*>(graphic->CellBitmap()) : nullptr;
}

void TRevUvarorEvur::RemoveMultiImage(int32_t ACol, int32_t ARow) { RemoveCellGraphicOfType(ACol, ARow, ctImages); }

void TRevUvarorEvur::MultiImageChanged(TObject* /*Sender*/, int32_t ACol, int32_t ARow) {
  RepaintCell(RealToDisplCol(ACol), ARow);
}

// Boils a cell's image down to one number: the index for a list image, the object's address for a
// bitmap or icon. Pictures, data images and multi images give -1, the same as a cell without an
// object. An address identifies the object, not its content, so two equal bitmaps have different
// keys.
intptr_t TRevUvarorEvur::CellImageKey(int32_t ACol, int32_t ARow) {
  const TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  if (!graphic) return -1;
  switch (graphic->CellType()) {
    case ctImageList: return graphic->CellIndex();
    case ctBitmap: return reinterpret_cast<intptr_t>(graphic->CellBitmap());
    case ctIcon: return reinterpret_cast<intptr_t>(graphic->CellIcon());
    default: return -1;
  }
}
