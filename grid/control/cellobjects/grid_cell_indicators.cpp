// Cell objects that show a value or a mark: progress bars, pies and range
// indicators, shapes and star ratings. Their colours are values kept in the
// record, never objects.
#include "grid/control/cellobjects/cell_graphic_setup.h"

namespace {

// The range for progress bars whose caller gives none; AddProgressFormatted takes its own.
constexpr int32_t kProgressMin = 0;
constexpr int32_t kProgressMax = 100;

}  // namespace

// Builds the full progress record first and then turns the text colours off again. The order
// matters, as AddProgressFormatted sets that flag to true.
void TRevUvarorEvur::AddProgress(int32_t ACol, int32_t ARow, TColor FGColor, TColor BKColor) {
  AddProgressFormatted(ACol, ARow, FGColor, clNone, BKColor, clNone, String(), kProgressMin, kProgressMax);
  // A cell outside the storage keeps no record.
  if (TCellGraphic* graphic = GetCellGraphic(ACol, ARow)) graphic->SetCellBoolean(false);
}

void TRevUvarorEvur::AddProgressEx(int32_t ACol, int32_t ARow, TColor FGColor, TColor FGTextColor, TColor BKColor,
                                   TColor BKTextColor) {
  AddProgressFormatted(ACol, ARow, FGColor, FGTextColor, BKColor, BKTextColor, String(), kProgressMin, kProgressMax);
}

// The common path of all three progress calls. The bar's position is no parameter and is not
// stored here; the record holds only colours, range and format.
void TRevUvarorEvur::AddProgressFormatted(int32_t ACol, int32_t ARow, TColor FGColor, TColor FGTextColor,
                                          TColor BKColor, TColor BKTextColor, const String& Fmt, int32_t Min,
                                          int32_t Max) {
  TCellGraphic* graphic = CreateKindGraphic(*this, ACol, ARow, ctProgress);
  // The record has no slots named for progress bars, so general ones are reused: bitmap colour for
  // the bar, icon colour for the background, index and angle for the two text colours. Code that
  // reads them must first check the kind.
  graphic->SetCellBitmapColor(FGColor);
  graphic->SetCellIconColor(BKColor);
  graphic->SetCellIndex(static_cast<int32_t>(FGTextColor));
  graphic->SetCellAngle(static_cast<int32_t>(BKTextColor));
  graphic->SetCellErrFrom(Min);
  // Despite the slot's name this is the upper end, not a length: a range of 20 to 80 is stored as
  // 20 and 80, not as 20 and 60.
  graphic->SetCellErrLen(Max);
  graphic->SetCellText(Fmt);
  // The text colours are in use.
  graphic->SetCellBoolean(true);
  // This changes the alignment of the cell itself, not of the record.
  if (AutoNumAlign()) SetAlignments(ACol, ARow, taRightJustify);
  RepaintCell(RealToDisplCol(ACol), ARow);
}

bool TRevUvarorEvur::HasProgress(int32_t ACol, int32_t ARow) { return CellKindIn(ACol, ARow, {ctProgress}); }

void TRevUvarorEvur::RemoveProgress(int32_t ACol, int32_t ARow) { RemoveCellGraphicOfType(ACol, ARow, ctProgress); }

// Min and Max use the same two slots as in AddProgressFormatted, again as two ends of a range. No
// colours are set for this kind.
void TRevUvarorEvur::AddDazProgress(int32_t ACol, int32_t ARow, int32_t Min, int32_t Max) {
  TCellGraphic* graphic = CreateKindGraphic(*this, ACol, ARow, ctXPProgress);
  graphic->SetCellErrFrom(Min);
  graphic->SetCellErrLen(Max);
  RepaintCell(RealToDisplCol(ACol), ARow);
}

void TRevUvarorEvur::RemoveDazProgress(int32_t ACol, int32_t ARow) {
  RemoveCellGraphicOfType(ACol, ARow, ctXPProgress);
}

// Unlike the progress bar, the pie keeps its value in the record, in the angle slot. The value is
// stored as given, without limiting it to a range.
void TRevUvarorEvur::AddProgressPie(int32_t ACol, int32_t ARow, TColor Color, int32_t Value) {
  TCellGraphic* graphic = CreateKindGraphic(*this, ACol, ARow, ctProgressPie, haBeforeText, vaTop);
  graphic->SetCellBitmapColor(Color);
  graphic->SetCellAngle(Value);
  RepaintCell(RealToDisplCol(ACol), ARow);
}

// Moves an existing pie and keeps its colour. A cell without a pie is left alone, so
// AddProgressPie has to come first.
void TRevUvarorEvur::SetProgressPie(int32_t ACol, int32_t ARow, int32_t Value) {
  TCellGraphic* graphic = GraphicOfKind(*this, ACol, ARow, ctProgressPie);
  if (!graphic) return;
  graphic->SetCellAngle(Value);
  RepaintCell(RealToDisplCol(ACol), ARow);
}

void TRevUvarorEvur::RemoveProgressPie(int32_t ACol, int32_t ARow) {
  RemoveCellGraphicOfType(ACol, ARow, ctProgressPie);
}

// The index slot holds the range here, not a colour as it does for shapes and ratings. The
// negative colour is in the bitmap colour and the positive one in the icon colour.
void TRevUvarorEvur::AddRangeIndicator(int32_t ACol, int32_t ARow, int32_t Range, TColor NegColor, TColor PosColor,
                                       bool ShowValue) {
  TCellGraphic* graphic = CreateKindGraphic(*this, ACol, ARow, ctRangeIndicator);
  graphic->SetCellIndex(Range);
  graphic->SetCellBitmapColor(NegColor);
  graphic->SetCellIconColor(PosColor);
  graphic->SetCellBoolean(ShowValue);
  RepaintCell(RealToDisplCol(ACol), ARow);
}

void TRevUvarorEvur::RemoveRangeIndicator(int32_t ACol, int32_t ARow) {
  RemoveCellGraphicOfType(ACol, ARow, ctRangeIndicator);
}

// The shape itself is kept in the angle slot and the fill colour in the index slot, where
// SetShapeColor and GetShapeColor expect it.
void TRevUvarorEvur::AddShape(int32_t ACol, int32_t ARow, TCellShape Shape, TColor FillColor, TColor LineColor,
                              TCellHAlign HAlign, TCellVAlign VAlign) {
  TCellGraphic* graphic = CreateKindGraphic(*this, ACol, ARow, ctShape, HAlign, VAlign);
  graphic->SetCellAngle(Shape);
  graphic->SetCellIndex(static_cast<int32_t>(FillColor));
  graphic->SetCellBitmapColor(LineColor);
  RepaintCell(RealToDisplCol(ACol), ARow);
}

// Replaces the fill colour only; the line colour and the shape stay. The kind check matters, as
// the same slot is an image number or a padding in other kinds.
void TRevUvarorEvur::SetShapeColor(int32_t ACol, int32_t ARow, TColor FillColor) {
  if (TCellGraphic* graphic = GraphicOfKind(*this, ACol, ARow, ctShape))
    graphic->SetCellIndex(static_cast<int32_t>(FillColor));
}

// A result of clNone means either that the cell has no shape or that its shape was given clNone as
// fill colour.
TColor TRevUvarorEvur::GetShapeColor(int32_t ACol, int32_t ARow) {
  const TCellGraphic* graphic = GraphicOfKind(*this, ACol, ARow, ctShape);
  return graphic ? static_cast<TColor>(graphic->CellIndex()) : clNone;
}

void TRevUvarorEvur::RemoveShape(int32_t ACol, int32_t ARow) { RemoveCellGraphicOfType(ACol, ARow, ctShape); }

// Uses the same slots as a shape, with the scale in place of the shape, so only the kind keeps
// GetShapeColor from reading a rating's fill colour.
void TRevUvarorEvur::AddRating(int32_t ACol, int32_t ARow, int32_t Scale, TColor FillColor, TColor EmptyColor) {
  TCellGraphic* graphic = CreateKindGraphic(*this, ACol, ARow, ctRating, haFull, vaTop);
  graphic->SetCellAngle(Scale);
  graphic->SetCellIndex(static_cast<int32_t>(FillColor));
  graphic->SetCellBitmapColor(EmptyColor);
  RepaintCell(RealToDisplCol(ACol), ARow);
}

bool TRevUvarorEvur::HasRating(int32_t ACol, int32_t ARow) { return CellKindIn(ACol, ARow, {ctRating}); }

void TRevUvarorEvur::RemoveRating(int32_t ACol, int32_t ARow) { RemoveCellGraphicOfType(ACol, ARow, ctRating); }
