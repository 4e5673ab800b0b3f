/*
 * Moves one cell's graphic through the binary stream as a graphic record, followed by a content
 * record for the kinds that hold an object. The records are shared scratch objects, so what an
 * earlier cell left in them is emptied or overwritten first. Writing fills them from the cell
 * graphic; reading makes new objects from them and hands these to the target cell. Both directions
 * must pair kinds with content records alike.
 */
#include "grid/exchange/bin_stream_cell_graphic.h"

#include <memory>

#include "grid/control/cellobjects/cell_graphic_setup.h"
#include "grid/control/core/grid_control.h"
#include "grid/exchange/bin_stream_graphic_record.h"
#include "grid/exchange/bin_stream_records.h"
#include "grid/exchange/bin_stream_transfer.h"
#include "grid/model/int_list.h"
#include "platform/rtl/exceptions.h"

namespace {

// Copies source into target, or empties target when the slot holds no
// object of the expected class.
template <class T, class Target>
void AssignSlot(TObject* slot, Target* target, const auto& clear) {
  if (auto* source = dynamic_cast<T*>(slot))
    target->Assign(source);
  else
    clear();
}

// The record's content as a new object of the target graphic.
TObject* ReadContent(TCellType kind, TStream& stream, TBinStreamRecords& records, TPoint target) {
  switch (kind) {
    case ctBitmap:
    case ctBitButton: {
      // Emptied first, since a record that leaves the bitmap out would otherwise bring back the
      // one of an earlier cell. The other kinds clear their record for the same reason.
      records.Bitmap->Bitmap()->SetSize(0, 0);
      ReadBinRecord(stream, records.Bitmap);
      auto* bitmap = new TBitmap;
      bitmap->Assign(records.Bitmap->Bitmap());
      return bitmap;
    }
    case ctIcon: {
      records.Icon->Icon()->Assign(nullptr);
      ReadBinRecord(stream, records.Icon);
      auto* made = new TIcon;
      made->Assign(records.Icon->Icon());
      return made;
    }
    case ctRadio: {
      records.Strings->Strings()->Clear();
      ReadBinRecord(stream, records.Strings);
      auto* strings = new TStringList;
      strings->Assign(records.Strings->Strings());
      return strings;
    }
    case ctImages: {
      records.Strings->Strings()->Clear();
      ReadBinRecord(stream, records.Strings);
      // The unique_ptr frees the list if SetStrValue throws. The position is the target cell, or
      // -1, -1 when the graphic is passed over.
      auto indexes = std::make_unique<TIntList>(target.x, target.y);
      indexes->SetStrValue(records.Strings->Strings()->CommaText());
      return indexes.release();
    }
    case ctPicture: {
      records.Picture->Picture()->SetGraphic(nullptr);
      ReadBinRecord(stream, records.Picture);
      auto* picture = new TPicture;
      picture->Assign(records.Picture->Picture());
      return picture;
    }
    case ctFilePicture: {
      records.FilePicture->Picture()->Filename.clear();
      ReadBinRecord(stream, records.FilePicture);
      auto picture = std::make_unique<TFilePicture>();
      const String& name = records.FilePicture->Picture()->Filename;
      // A file that is missing or no picture here leaves the file picture empty.
      try {
        if (!name.empty()) picture->SetFilename(name);
      } catch (const Exception&) {
      }
      return picture.release();
    }
    default: return nullptr;
  }
}

}  // namespace

bool CarriesBinCellGraphic(TCellType Kind, const TCellGraphic* Graphic) {
  switch (Kind) {
    case ctEmpty: return false;
    case ctBitmap:
    case ctIcon:
    case ctRadio:
    case ctImages:
    case ctPicture:
    case ctFilePicture:
    // ReadBinCellGraphic sets this flag on the graphics it gives an object, so a cell read from a
    // stream can be written again.
    case ctBitButton: return Graphic && Graphic->CellCreated();
    default: return Graphic != nullptr;
  }
}

// Graphic must not be null, and Kind must be the type its graphic record carries: the reader picks
// the content record by that type.
void WriteBinCellGraphic(TStream& Stream, TBinStreamRecords& Records, TCellGraphic* Graphic, TCellType Kind) {
  TStreamedCellGraphic* streamed = Records.Graphic->CellGraphic();
  streamed->SetCellText(String());
  CopyStreamedCellGraphic(Graphic, streamed);
  WriteBinRecord(Stream, Records.Graphic);
  switch (Kind) {
    case ctBitmap:
    case ctBitButton: {
      TBitmap* bitmap = Records.Bitmap->Bitmap();
      // A slot without a TBitmap still gets a record, an empty one, because the reader expects one
      // after this kind.
      AssignSlot<TBitmap>(Graphic->CellBitmap(), bitmap, [bitmap] { bitmap->SetSize(0, 0); });
      WriteBinRecord(Stream, Records.Bitmap);
      break;
    }
    case ctIcon: {
      TIcon* icon = Records.Icon->Icon();
      AssignSlot<TIcon>(Graphic->CellIcon(), icon, [icon] { icon->Assign(nullptr); });
      WriteBinRecord(Stream, Records.Icon);
      break;
    }
    case ctRadio: {
      TStringList* strings = Records.Strings->Strings();
      AssignSlot<TStrings>(Graphic->CellBitmap(), strings, [strings] { strings->Clear(); });
      WriteBinRecord(Stream, Records.Strings);
      break;
    }
    case ctImages: {
      const auto* indexes = dynamic_cast<TIntList*>(Graphic->CellBitmap());
      Records.Strings->Strings()->SetCommaText(indexes ? indexes->StrValue() : String());
      WriteBinRecord(Stream, Records.Strings);
      break;
    }
    case ctPicture: {
      TPicture* picture = Records.Picture->Picture();
      AssignSlot<TPicture>(Graphic->CellBitmap(), picture, [picture] { picture->SetGraphic(nullptr); });
      WriteBinRecord(Stream, Records.Picture);
      break;
    }
    case ctFilePicture: {
      const auto* picture = dynamic_cast<TFilePicture*>(Graphic->CellBitmap());
      // The name travels without the picture's data; the reader loads the file again by that name
      // and skips an empty one.
      Records.FilePicture->Picture()->Filename = picture ? picture->Filename() : String();
      WriteBinRecord(Stream, Records.FilePicture);
      break;
    }
    default: break;
  }
}

void ReadBinCellGraphic(TStream& Stream, TBinStreamRecords& Records, TRevUvarorEvur& Grid,
                        std::optional<TPoint> Target) {
  TStreamedCellGraphic* streamed = Records.Graphic->CellGraphic();
  // Text and value are left out of a record when empty and zero. Without this reset such a graphic
  // would take over those of the graphic read before it.
  streamed->SetCellText(String());
  streamed->SetCellValue(0);
  ReadGraphicRecord(Stream, *Records.Graphic);
  const TPoint at = Target.value_or(TPoint{-1, -1});
  // Read before the target is touched, so an exception here leaves the cell's old graphic in
  // place. Without a target this still moves the stream past the content, and the unique_ptr frees
  // the object.
  std::unique_ptr<TObject> content(ReadContent(streamed->CellType(), Stream, Records, at));
  if (!Target) return;
  Grid.RemoveCellGraphic(at.x, at.y);
  TCellGraphic* graphic = Grid.CreateCellGraphic(at.x, at.y);
  CopyStreamedCellGraphic(streamed, graphic);
  if (!content) return;
  if (auto* indexes = dynamic_cast<TIntList*>(content.get())) TieMultiImageList(Grid, *indexes, at.x, at.y);
  // The new object belongs to the cell graphic, which frees it.
  if (streamed->CellType() == ctIcon)
    graphic->SetCellIcon(content.release());
  else
    graphic->SetCellBitmap(content.release());
  graphic->SetCellCreated(true);
}
