// Buttons (with or without a glyph), error markers and expand cells, and where a drawn cell object
// lies in its cell.
#include "grid/control/cellobjects/cell_graphic_setup.h"
#include "grid/control/core/cell_button_edge.h"
#include "platform/graphics/bitmap.h"
#include "platform/rtl/math.h"

namespace {

// Width and height share the index, 16 bits each.
TCellGraphic* AddButtonOfKind(TRevUvarorEvur& Grid, TCellType Kind, int32_t ACol, int32_t ARow, int32_t bw, int32_t bh,
                              const String& Caption, TCellHAlign HAlign, TCellVAlign VAlign) {
  // CreateCellGraphic, called through this helper, frees the cell's former record as it puts the
  // new one in, so a pointer kept from before is stale afterwards.
  TCellGraphic* graphic = CreateKindGraphic(Grid, ACol, ARow, Kind, HAlign, VAlign);
  // The height goes to the upper 16 bits and the width to the lower: 80 by 24 becomes 24 * 65536 +
  // 80 = 1572944. The masks keep a negative or larger width from spilling into the height, so a
  // width of 65536 is kept as 0. The shift is done unsigned because a height of 32768 or more
  // reaches the top bit.
  graphic->SetCellIndex(static_cast<int32_t>((static_cast<uint32_t>(bh & 0xFFFF) << 16) | (bw & 0xFFFF)));
  graphic->SetCellText(Caption);
  return graphic;
}

// A cell outside the storage gets a record that no cell holds, which the grid
// keeps (with a glyph it made) until it goes.
TCellGraphic* BitButtonRecord(TRevUvarorEvur& Grid, int32_t ACol, int32_t ARow, int32_t bw, int32_t bh,
                              const String& Caption, TBitmap* Glyph, TCellHAlign HAlign, TCellVAlign VAlign) {
  TCellGraphic* graphic = AddButtonOfKind(Grid, ctBitButton, ACol, ARow, bw, bh, Caption, HAlign, VAlign);
  graphic->SetCellBitmap(Glyph);
  // Records are found by real column while repainting takes the displayed one, hence the
  // conversion.
  Grid.RepaintCell(Grid.RealToDisplCol(ACol), ARow);
  return graphic;
}

// Expand state and heights live in the base cell's record, so the expand methods give the same
// answer for each cell that shares that base. Null means a negative index or no record there.
TCellGraphic* BaseCellGraphic(TRevUvarorEvur& Grid, int32_t ACol, int32_t ARow) {
  if (ACol < 0 || ARow < 0) return nullptr;
  const TPoint base = Grid.BaseCell(ACol, ARow);
  return Grid.GetCellGraphic(base.x, base.y);
}

}  // namespace

// ACol is the real column here and in AddBitButton. GetButtonText, SetButtonText and PushButton
// take the displayed column and convert it themselves.
void TRevUvarorEvur::AddButton(int32_t ACol, int32_t ARow, int32_t bw, int32_t bh, const String& Caption,
                               TCellHAlign HAlign, TCellVAlign VAlign) {
  AddButtonOfKind(*this, ctButton, ACol, ARow, bw, bh, Caption, HAlign, VAlign);
  RepaintCell(RealToDisplCol(ACol), ARow);
}

void TRevUvarorEvur::AddBitButton(int32_t ACol, int32_t ARow, int32_t bw, int32_t bh, const String& Caption,
                                  TBitmap* Glyph, TCellHAlign HAlign, TCellVAlign VAlign) {
  BitButtonRecord(*this, ACol, ARow, bw, bh, Caption, Glyph, HAlign, VAlign);
}

TBitmap* TRevUvarorEvur::CreateBitButton(int32_t ACol, int32_t ARow, int32_t bw, int32_t bh, const String& Caption,
                                         TCellHAlign HAlign, TCellVAlign VAlign) {
  // The record holds the new bitmap, and the created flag marks it as made here, which
  // AddBitButton does not do for a glyph passed in. The caller gets the pointer to draw on, not to
  // delete.
  auto* glyph = new TBitmap;
  BitButtonRecord(*this, ACol, ARow, bw, bh, Caption, glyph, HAlign, VAlign)->SetCellCreated(true);
  return glyph;
}

// Takes the real column. CellKindIn moves to the base cell first, so a cell that shares a button's
// base reports the button too.
bool TRevUvarorEvur::HasButton(int32_t ACol, int32_t ARow) { return CellKindIn(ACol, ARow, {ctButton, ctBitButton}); }

// The kind is not checked: the text of whatever record the cell has is returned, and an empty
// string when it has none.
String TRevUvarorEvur::GetButtonText(int32_t ACol, int32_t ARow) {
  const TCellGraphic* graphic = GetCellGraphic(RealColIndex(ACol), ARow);
  return graphic ? graphic->CellText() : String();
}

void TRevUvarorEvur::SetButtonText(int32_t ACol, int32_t ARow, const String& Caption) {
  TCellGraphic* graphic = GetCellGraphic(RealColIndex(ACol), ARow);
  if (!graphic) return;
  graphic->SetCellText(Caption);
  // ACol is already the displayed column here, so it is passed on unconverted.
  RepaintCell(ACol, ARow);
}

void TRevUvarorEvur::PushButton(int32_t ACol, int32_t ARow, bool Push) {
  TCellGraphic* graphic = GetCellGraphic(RealColIndex(ACol), ARow);
  // A node's boolean is left alone; a record of another kind takes the pushed flag.
  if (!graphic || graphic->CellType() == ctNode) return;
  graphic->SetCellBoolean(Push);
  RepaintCell(ACol, ARow);
}

// Each call does nothing unless the cell holds exactly that kind, so at most one of the two
// removes a record.
void TRevUvarorEvur::RemoveButton(int32_t ACol, int32_t ARow) {
  RemoveCellGraphicOfType(ACol, ARow, ctButton);
  RemoveCellGraphicOfType(ACol, ARow, ctBitButton);
}

void TRevUvarorEvur::RemoveAllButtons() {
  for (int32_t c = 0; c < ColCount(); ++c)
    for (int32_t r = 0; r < RowCount(); ++r) RemoveButton(c, r);
}

// The marker is stored in the record of whatever graphic the cell already shows. A cell without
// one gets a ctEmpty record just to carry it, and RemoveMarker relies on that kind to know the
// record may go.
void TRevUvarorEvur::AddMarker(int32_t ACol, int32_t ARow, int32_t ErrPos, int32_t ErrLen) {
  TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  if (!graphic) {
    graphic = CreateCellGraphic(ACol, ARow);
    graphic->SetCellType(ctEmpty);
  }
  graphic->SetCellErrFrom(ErrPos);
  graphic->SetCellErrLen(ErrLen);
  RepaintCell(RealToDisplCol(ACol), ARow);
}

// A cell with no record reads as 0 and 0, the same as a record whose marker was cleared.
void TRevUvarorEvur::GetMarker(int32_t ACol, int32_t ARow, int32_t& ErrPos, int32_t& ErrLen) {
  const TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  ErrPos = graphic ? graphic->CellErrFrom() : 0;
  ErrLen = graphic ? graphic->CellErrLen() : 0;
}

void TRevUvarorEvur::RemoveMarker(int32_t ACol, int32_t ARow) {
  TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  if (!graphic) return;
  // A ctEmpty record goes as a whole, and RemoveCellGraphic repaints. With another kind the
  // graphic has to stay, so just the two marker fields are zeroed.
  if (graphic->CellType() == ctEmpty) {
    RemoveCellGraphic(ACol, ARow);
    return;
  }
  graphic->SetCellErrFrom(0);
  graphic->SetCellErrLen(0);
}

void TRevUvarorEvur::RemoveAllMarkers() {
  for (int32_t c = 0; c < ColCount(); ++c)
    for (int32_t r = 0; r < RowCount(); ++r) RemoveMarker(c, r);
}

void TRevUvarorEvur::RemoveAllComments() {
  for (int32_t c = 0; c < ColCount(); ++c)
    for (int32_t r = 0; r < RowCount(); ++r) RemoveComment(c, r);
}

void TRevUvarorEvur::AddExpand(int32_t ACol, int32_t ARow, int32_t ExpandedHeight) {
  // The row's present height is taken as the collapsed one, so the row must still be collapsed
  // when this is called. With a row of 22 and ExpandedHeight 120, GetExpandHeight later answers
  // 120 for expanded and 22 for collapsed.
  const int32_t collapsedHeight = RowHeights(ARow);
  TCellGraphic* graphic = CreateCellGraphic(ACol, ARow);
  graphic->SetCellType(ctExpand);
  graphic->SetCellAngle(ExpandedHeight);
  graphic->SetCellIndex(collapsedHeight);
  graphic->SetCellVar(false);
  RepaintCell(RealToDisplCol(ACol), ARow);
}

bool TRevUvarorEvur::HasExpand(int32_t ACol, int32_t ARow) { return CellKindIn(ACol, ARow, {ctExpand}); }

// Flips the stored flag and returns the new state; the row's height is not touched here. False
// also means that no record was found.
bool TRevUvarorEvur::ToggleExpand(int32_t ACol, int32_t ARow) {
  TCellGraphic* graphic = BaseCellGraphic(*this, ACol, ARow);
  if (!graphic) return false;
  const bool expanded = !graphic->CellVar().AsBoolean();
  graphic->SetCellVar(expanded);
  return expanded;
}

bool TRevUvarorEvur::GetExpandState(int32_t ACol, int32_t ARow) {
  const TCellGraphic* graphic = BaseCellGraphic(*this, ACol, ARow);
  return graphic && graphic->CellVar().AsBoolean();
}

int32_t TRevUvarorEvur::GetExpandHeight(int32_t ACol, int32_t ARow, bool Expanded) {
  const TCellGraphic* graphic = BaseCellGraphic(*this, ACol, ARow);
  if (!graphic) return DefaultRowHeight();
  // AddExpand put the expanded height in the angle and the collapsed one in the index; both places
  // must agree on this.
  return Expanded ? graphic->CellAngle() : graphic->CellIndex();
}

void TRevUvarorEvur::RemoveExpand(int32_t ACol, int32_t ARow) { RemoveCellGraphicOfType(ACol, ARow, ctExpand); }

TRect TRevUvarorEvur::ExpandButtonRect(int32_t ACol, int32_t ARow) {
  // ACol is the real column, as for HasExpand; the button lies in the cell that shows it.
  if (!HasExpand(ACol, ARow) || IsHiddenColumn(ACol)) return TRect{};
  const TRect cell = CellRect(RealToDisplCol(ACol), ARow);
  // An 11 by 11 square, 2 pixels in from the top right corner: for a cell with Right 200 and Top
  // 40 it spans 187 to 198 across and 42 to 53 down, before mirroring.
  return MirroredInCell(cell, UseRightToLeftAlignment(),
                        TRect{cell.Right - 13, cell.Top + 2, cell.Right - 2, cell.Top + 13});
}

// ACol is the displayed column. The result is empty when the cell has no record.
TRect TRevUvarorEvur::CellGraphicRect(int32_t ACol, int32_t ARow) {
  const TCellGraphic* graphic = GetCellGraphic(RealColIndex(ACol), ARow);
  if (!graphic) return TRect{};
  const TRect cell = CellRect(ACol, ARow);
  // The stored place is a real number: rounded with halves to the even neighbour.
  const auto offsets = static_cast<uint32_t>(Round(graphic->CellValue()));
  // Offsets and sizes are both packed as AddButtonOfKind packs a size. An offset value of 196618
  // is 3 * 65536 + 10, so the object starts 10 right of and 3 below the cell's corner. Unsigned
  // values keep the shift from dragging a sign bit along.
  const auto sizes = static_cast<uint32_t>(graphic->CellIndex());
  const int32_t left = cell.Left + static_cast<int32_t>(offsets & 0xFFFF);
  const int32_t top = cell.Top + static_cast<int32_t>(offsets >> 16);
  TRect rect{left, top, left + static_cast<int32_t>(sizes & 0xFFFF), top + static_cast<int32_t>(sizes >> 16)};
  // A full alignment replaces both edges, so the stored offset and size in that direction no
  // longer count.
  if (graphic->CellHAlign() == haFull) {
    rect.Left = cell.Left;
    rect.Right = cell.Right;
  }
  if (graphic->CellVAlign() == vaFull) {
    rect.Top = cell.Top;
    rect.Bottom = cell.Bottom;
  }
  // Mirroring comes last because the offsets are measured from the cell's left edge.
  return MirroredInCell(cell, UseRightToLeftAlignment(), rect);
}
