#pragma once
// `TCellGraphic`: what a cell shows besides its text (check box, picture and
// the other cell objects), kept as the graphic object of the cell's
// properties. The grid class owns these records and frees them itself; the
// cell-property freeing loops leave them alone.
//
// The two object slots hold what the kind needs: `CellBitmap` the bitmap, or
// for a radio group the item list, for stacked images the index list, for a
// picture the picture, for a balloon its title and text; `CellIcon` the icon.
// What the record frees with itself depends on the kind: objects it made
// (`CellCreated`), a balloon's list always, objects the caller passed never.
#include <cstdint>
#include <memory>

#include "grid/control/core/grid_control_types.h"
#include "platform/graphics/colors.h"
#include "platform/rtl/persistent.h"
#include "platform/system/geometry.h"
#include "platform/rtl/variant.h"
#include "platform/ui/controls/buttons/check_box.h"
#include "rendering/drawing/cell_shapes.h"

enum TCellVAlign : uint8_t { vaTop, vaBottom, vaCenter, vaUnderText, vaAboveText, vaFull };
enum TCellHAlign : uint8_t { haLeft, haRight, haCenter, haBeforeText, haAfterText, haFull };
// How a cell picture fills its cell.
enum TStretchMode : uint8_t { noStretch, Stretch, StretchWithAspectRatio, Shrink, ShrinkWithAspectRatio };
// Page size and range of an in-cell scroll bar.
struct TScrollProp {
  int32_t PageSize = 0;
  int32_t Range = 0;
  bool operator==(const TScrollProp&) const = default;
};

class TCellGraphic : public TPersistent {
 public:
  TCellGraphic() = default;
  ~TCellGraphic() override;
  TCellGraphic(const TCellGraphic&) = delete;
  TCellGraphic& operator=(const TCellGraphic&) = delete;

  // Frees the objects the record owns by its kind (those the destructor
  // frees) and empties their slots, so that the kind can change without
  // leaking them.
  void FreeOwnedObjects();

  // From another TCellGraphic: kind, alignments, index, transparency, value,
  // angle, Boolean, marker range, text and the created flag; the check-box
  // state and the variant stay. The object slots come out empty: objects
  // the record made are freed, objects a caller lent it are let go.
  void Assign(TPersistent* Source) override;

  // The size a picture or file picture is drawn at inside a cell of
  // CellWidth x CellHeight, after the padding and by the stretch mode;
  // (0, 0) for other kinds. HasText does not change it.
  TPoint GetPictureSize(int32_t CellWidth, int32_t CellHeight, bool HasText) const;

  TCellType CellType() const { return FCellType; }
  void SetCellType(TCellType value) { FCellType = value; }
  TObject* CellBitmap() const { return FCellBitmap; }
  void SetCellBitmap(TObject* value) { FCellBitmap = value; }
  TObject* CellIcon() const { return FCellIcon; }
  void SetCellIcon(TObject* value) { FCellIcon = value; }
  TCellVAlign CellVAlign() const { return FCellVAlign; }
  void SetCellVAlign(TCellVAlign value) { FCellVAlign = value; }
  TCellHAlign CellHAlign() const { return FCellHAlign; }
  void SetCellHAlign(TCellHAlign value) { FCellHAlign = value; }
  // The colours that progress bars, range indicators, shapes and ratings
  // keep in place of the bitmap and the icon; never objects, never freed.
  TColor CellBitmapColor() const { return FCellBitmapColor; }
  void SetCellBitmapColor(TColor value) { FCellBitmapColor = value; }
  TColor CellIconColor() const { return FCellIconColor; }
  void SetCellIconColor(TColor value) { FCellIconColor = value; }
  int32_t CellIndex() const { return FCellIndex; }
  void SetCellIndex(int32_t value) { FCellIndex = value; }
  bool CellTransparent() const { return FCellTransparent; }
  void SetCellTransparent(bool value) { FCellTransparent = value; }
  bool CellCreated() const { return FCellCreated; }
  void SetCellCreated(bool value) { FCellCreated = value; }
  bool CellBoolean() const { return FCellBoolean; }
  void SetCellBoolean(bool value) { FCellBoolean = value; }
  int32_t CellAngle() const { return FCellAngle; }
  void SetCellAngle(int32_t value) { FCellAngle = value; }
  double CellValue() const { return FCellValue; }
  void SetCellValue(double value) { FCellValue = value; }
  int32_t CellErrFrom() const { return FCellErrFrom; }
  void SetCellErrFrom(int32_t value) { FCellErrFrom = value; }
  int32_t CellErrLen() const { return FCellErrLen; }
  void SetCellErrLen(int32_t value) { FCellErrLen = value; }
  const String& CellText() const { return FCellText; }
  void SetCellText(const String& value) { FCellText = value; }
  // Unassigned until a kind stores something there.
  const Variant& CellVar() const;
  void SetCellVar(const Variant& value);
  TCheckBoxState CellCheckBoxState() const { return FCellCheckBoxState; }
  void SetCellCheckBoxState(TCheckBoxState value) { FCellCheckBoxState = value; }

 private:
  TCellType FCellType = ctNone;
  TObject* FCellBitmap = nullptr;
  TObject* FCellIcon = nullptr;
  TColor FCellBitmapColor = clNone;
  TColor FCellIconColor = clNone;
  TCellVAlign FCellVAlign = vaTop;
  TCellHAlign FCellHAlign = haLeft;
  int32_t FCellIndex = 0;
  bool FCellTransparent = false;
  bool FCellCreated = false;
  bool FCellBoolean = false;
  int32_t FCellAngle = 0;
  double FCellValue = 0;
  int32_t FCellErrFrom = 0;
  int32_t FCellErrLen = 0;
  String FCellText;
  // Only nodes, expand cells and radio groups use the variant: the others
  // (check boxes above all, a column of them at a time) do without its room.
  std::unique_ptr<Variant> FCellVar;
  TCheckBoxState FCellCheckBoxState = cbUnchecked;
};
