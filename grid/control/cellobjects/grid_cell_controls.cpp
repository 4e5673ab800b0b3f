// Cell objects that act like controls inside a cell: objects of the
// application drawn by themselves (interfaced cells) and in-cell scroll
// bars; and the form such a control sits on.
#include "grid/control/cellobjects/cell_graphic_setup.h"
#include "platform/ui/components/form.h"

namespace {

// The range a new bar starts with, until SetScrollProp or, for an automatic bar, CellTextChanged
// replaces it.
constexpr int32_t kScrollRange = 100;

}  // namespace

// The record keeps the object in its bitmap field, where GetInterfacedCell and the size
// calculation look for it.
void TRevUvarorEvur::AddInterfacedCell(int32_t ACol, int32_t ARow, TObject* AObject) {
  CreateKindGraphic(*this, ACol, ARow, ctInterface)->SetCellBitmap(AObject);
  RepaintCell(RealToDisplCol(ACol), ARow);
}

TObject* TRevUvarorEvur::GetInterfacedCell(int32_t ACol, int32_t ARow) {
  const TCellGraphic* graphic = GraphicOfKind(*this, ACol, ARow, ctInterface);
  return graphic ? graphic->CellBitmap() : nullptr;
}

void TRevUvarorEvur::RemoveInterfacedCell(int32_t ACol, int32_t ARow) {
  RemoveCellGraphicOfType(ACol, ARow, ctInterface);
}

// The search starts at the control itself, so a form is its own answer. A null control, or a
// parent chain without a form, gives null.
TCustomForm* TRevUvarorEvur::FindOwnerForm(TControl* AControl) {
  for (TControl* control = AControl; control; control = control->Parent())
    if (auto* form = dynamic_cast<TCustomForm*>(control)) return form;
  return nullptr;
}

void TRevUvarorEvur::AddScrollBar(int32_t ACol, int32_t ARow, bool AutoRange) {
  TCellGraphic* graphic = CreateKindGraphic(*this, ACol, ARow, ctScrollbar);
  graphic->SetCellErrFrom(kScrollRange);
  graphic->SetCellBoolean(AutoRange);
  // CellTextChanged returns early unless the record is a scroll bar with its boolean set, so it
  // has to come after both are stored.
  if (AutoRange) CellTextChanged(ACol, ARow);
  RepaintCell(RealToDisplCol(ACol), ARow);
}

bool TRevUvarorEvur::HasScrollBar(int32_t ACol, int32_t ARow) { return CellKindIn(ACol, ARow, {ctScrollbar}); }

bool TRevUvarorEvur::HasAutoRangeScrollBar(int32_t ACol, int32_t ARow) {
  // The bar belongs to the base cell, so a cell sharing that base finds the same one.
  const TPoint base = BaseCell(ACol, ARow);
  const TCellGraphic* graphic = GraphicOfKind(*this, base.x, base.y, ctScrollbar);
  return graphic && graphic->CellBoolean();
}

int32_t TRevUvarorEvur::GetScrollPosition(int32_t ACol, int32_t ARow) {
  const TPoint base = BaseCell(ACol, ARow);
  const TCellGraphic* graphic = GraphicOfKind(*this, base.x, base.y, ctScrollbar);
  // -1 tells a cell without a bar from one scrolled to position 0.
  return graphic ? graphic->CellIndex() : -1;
}

void TRevUvarorEvur::SetScrollPosition(int32_t ACol, int32_t ARow, int32_t Pos) {
  const TPoint base = BaseCell(ACol, ARow);
  TCellGraphic* graphic = GraphicOfKind(*this, base.x, base.y, ctScrollbar);
  if (!graphic) return;
  // The position is stored as given, with no check against the range.
  graphic->SetCellIndex(Pos);
  RepaintCell(RealToDisplCol(ACol), ARow);
}

TScrollProp TRevUvarorEvur::GetScrollProp(int32_t ACol, int32_t ARow) {
  const TPoint base = BaseCell(ACol, ARow);
  const TCellGraphic* graphic = GraphicOfKind(*this, base.x, base.y, ctScrollbar);
  if (!graphic) return {-1, -1};
  // For this kind the angle holds the page size and the error start holds the range; SetScrollProp
  // and CellTextChanged write the same two fields.
  return {graphic->CellAngle(), graphic->CellErrFrom()};
}

void TRevUvarorEvur::SetScrollProp(int32_t ACol, int32_t ARow, TScrollProp Prop) {
  const TPoint base = BaseCell(ACol, ARow);
  TCellGraphic* graphic = GraphicOfKind(*this, base.x, base.y, ctScrollbar);
  if (!graphic) return;
  graphic->SetCellAngle(Prop.PageSize);
  graphic->SetCellErrFrom(Prop.Range);
}

void TRevUvarorEvur::RemoveScrollBar(int32_t ACol, int32_t ARow) { RemoveCellGraphicOfType(ACol, ARow, ctScrollbar); }

// Fits an automatic bar to its text and leaves other bars alone. Page and range set through
// SetScrollProp are overwritten here.
void TRevUvarorEvur::CellTextChanged(int32_t ACol, int32_t ARow) {
  if (ACol < 0 || ARow < 0) return;
  TCellGraphic* graphic = GraphicOfKind(*this, ACol, ARow, ctScrollbar);
  if (!graphic || !graphic->CellBoolean()) return;
  // The bar scrolls the text as the cell wraps it beside the bar: a page is
  // the row, the range all of the wrapped text.
  graphic->SetCellAngle(RowHeights(ARow));
  // With a row 40 high and wrapped text 130 high, the page is 40 and the range 130.
  graphic->SetCellErrFrom(GetCellTextSize(ACol, ARow, true, true).cy);
}
