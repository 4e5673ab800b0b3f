#pragma once
// `TCellProperties`: the look, behaviour, objects and merge encoding of one
// grid cell, held in the cell's object slot of the grid, which owns it alone.
//
// Merge encoding: a cell that is not merged has both spans -1 and is a base
// cell; the top-left (base) cell of an area of w x h cells has spans w-1 and
// h-1; every other cell of the area is no base cell and holds its column and
// row distance from the base cell as spans.
#include <cassert>
#include <cstdint>

#include "grid/model/cell_types.h"
#include "grid/model/stored_check_box.h"
#include "platform/graphics/colors.h"
#include "platform/graphics/font.h"
#include "platform/graphics/graphics_objects.h"
#include "platform/rtl/persistent.h"
#include "platform/system/geometry.h"

class TBaseGrid;
class TControl;

class TCellProperties : public TPersistent {
 public:
  TCellProperties(TBaseGrid* AOwner, int32_t ACol, int32_t ARow);

  // Copies everything but the owner grid, the graphic object, BrushColorTo,
  // the paint pass, CalcType, CalcObject and GradientDirection; no repaint.
  void Assign(TPersistent* Source) override;

  // The base cell of the merged area that holds (c, r), the cell this record
  // describes; (c, r) itself when it is not a member cell.
  TPoint GetBaseCell(int32_t c, int32_t r) const;

  TBaseGrid* OwnerGrid() const { return FOwnerGrid; }
  int32_t OwnerCol() const { return FOwnerCol; }
  void SetOwnerCol(int32_t value) { FOwnerCol = value; }
  int32_t OwnerRow() const { return FOwnerRow; }
  void SetOwnerRow(int32_t value) { FOwnerRow = value; }
  uintptr_t CellObject() const { return FObject; }
  void SetCellObject(uintptr_t value) { FObject = value; }
  TObject* GraphicObject() const { return FGraphicObject; }
  // Setting the graphic object, also to none, drops a stored check box.
  void SetGraphicObject(TObject* value) {
    FGraphicObject = value;
    FStoredCheckBox = {};
  }
  // A check box kept in the record in place of a graphic object; a record
  // holds one or the other, never both. Assign copies neither.
  const TStoredCheckBox& StoredCheckBox() const { return FStoredCheckBox; }
  void SetStoredCheckBox(const TStoredCheckBox& value) {
    assert(!value.Present() || !FGraphicObject);
    FStoredCheckBox = value;
  }
  TBrushStyle BrushStyle() const { return FBrushStyle; }
  void SetBrushStyle(TBrushStyle value) { FBrushStyle = value; }
  TColor BrushColor() const { return FBrushColor; }
  void SetBrushColor(TColor value);
  TColor BrushColorTo() const { return FBrushColorTo; }
  void SetBrushColorTo(TColor value);
  int32_t FontSize() const { return FFontSize; }
  void SetFontSize(int32_t value) { FFontSize = value; }
  TColor FontColor() const { return FFontColor; }
  void SetFontColor(TColor value) { FFontColor = value; }
  TFontStyles FontStyle() const { return FFontStyle; }
  void SetFontStyle(TFontStyles value) { FFontStyle = value; }
  const String& FontName() const { return FFontName; }
  void SetFontName(const String& value) { FFontName = value; }
  int32_t CellSpanX() const { return FCellSpanX; }
  void SetCellSpanX(int32_t value) { FCellSpanX = value; }
  int32_t CellSpanY() const { return FCellSpanY; }
  void SetCellSpanY(int32_t value) { FCellSpanY = value; }
  int32_t BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int32_t value) { FBorderWidth = value; }
  TColor BorderColor() const { return FBorderColor; }
  void SetBorderColor(TColor value) { FBorderColor = value; }
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value) { FAlignment = value; }
  TVAlignment VAlignment() const { return FVAlignment; }
  void SetVAlignment(TVAlignment value);
  int32_t PaintID() const { return FPaintID; }
  void SetPaintID(int32_t value) { FPaintID = value; }
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool value);
  bool IsBaseCell() const { return FIsBaseCell; }
  void SetIsBaseCell(bool value) { FIsBaseCell = value; }
  TColumnCalcType CalcType() const { return FCalcType; }
  void SetCalcType(TColumnCalcType value) { FCalcType = value; }
  TObject* CalcObject() const { return FCalcObject; }
  void SetCalcObject(TObject* value) { FCalcObject = value; }
  int32_t NodeLevel() const { return FNodeLevel; }
  void SetNodeLevel(int32_t value) { FNodeLevel = value; }
  TEditorType Editor() const { return FEditor; }
  void SetEditor(TEditorType value) { FEditor = value; }
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool value) { FReadOnly = value; }
  TCellGradientDirection GradientDirection() const { return FGradientDirection; }
  void SetGradientDirection(TCellGradientDirection value) { FGradientDirection = value; }
  TControl* Control() const { return FControl; }
  void SetControl(TControl* value) { FControl = value; }
  // The encoding the cell had in its merged area over every row while rows
  // inside the area are hidden and its spans describe only the shown rows:
  // the distances from the base cell and the whole area's spans. Held is
  // false while no row of the area is hidden.
  struct TWholeArea {
    bool Held = false;
    int32_t Dx = 0, Dy = 0, SpanX = 0, SpanY = 0;
  };
  const TWholeArea& WholeArea() const { return FWholeArea; }
  void SetWholeArea(const TWholeArea& value) { FWholeArea = value; }

 private:
  void RepaintOwnerCell();

  TBaseGrid* FOwnerGrid;
  int32_t FOwnerCol, FOwnerRow;
  uintptr_t FObject = 0;
  TObject* FGraphicObject = nullptr;
  TObject* FCalcObject = nullptr;
  TControl* FControl = nullptr;
  String FFontName;
  TColor FBrushColor = clNone;
  TColor FBrushColorTo = clNone;
  TColor FFontColor = clNone;
  TColor FBorderColor = 0;
  int32_t FFontSize = 0;
  int32_t FCellSpanY = -1;
  int32_t FCellSpanX = -1;
  int32_t FBorderWidth = 0;
  int32_t FPaintID = 0;
  int32_t FNodeLevel = 0;
  TFontStyles FFontStyle;
  TBrushStyle FBrushStyle = bsSolid;
  TAlignment FAlignment = taLeftJustify;
  TVAlignment FVAlignment = vtaTop;
  TColumnCalcType FCalcType = acNONE;
  TEditorType FEditor = edNormal;
  TCellGradientDirection FGradientDirection = GradientVertical;
  bool FWordWrap = true;
  bool FIsBaseCell = true;
  bool FReadOnly = false;
  TStoredCheckBox FStoredCheckBox;
  TWholeArea FWholeArea;
};
