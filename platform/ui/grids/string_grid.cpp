/*
 * Joins the cell table to the grid's painting and editing and to string lists. The row and column
 * lists hold no text of their own: they turn an index into a column and a row and go through the
 * grid. A text written by SetCells is stored first and then repainted through CellChanged, unless
 * an update is open, in which case the last EndUpdate repaints the whole grid.
 */
#include "platform/ui/grids/string_grid.h"

#include <algorithm>

#include "platform/graphics/text_out.h"
#include "platform/rtl/messages.h"

// --- TStringGridStrings ---

TStringGridStrings::TStringGridStrings(TStringGrid* grid, bool isRow, int32_t index)
    : FGrid(grid), FIsRow(isRow), FIndex(index) {}

int32_t TStringGridStrings::Count() const { return FIsRow ? FGrid->ColCount() : FGrid->RowCount(); }

// With FIndex 3, a row list reads its string 5 from column 5, row 3; a column list reads it from
// column 3, row 5.
String TStringGridStrings::Get(int32_t index) const { return FGrid->Cells(Col(index), Row(index)); }

void TStringGridStrings::Put(int32_t index, const String& s) { FGrid->SetCells(Col(index), Row(index), s); }

TObject* TStringGridStrings::GetObject(int32_t index) const { return FGrid->Objects(Col(index), Row(index)); }

void TStringGridStrings::PutObject(int32_t index, TObject* object) {
  FGrid->SetObjects(Col(index), Row(index), object);
}

int32_t TStringGridStrings::AddObject(const String& s, TObject* object) {
  // The text alone decides whether a cell is free, so an object left in a cell without text is
  // replaced.
  for (int32_t i = 0; i < Count(); ++i) {
    if (!Get(i).empty()) continue;
    // An empty string still takes the cell, so the next Add goes further.
    Put(i, s.empty() ? String(u" ") : s);
    PutObject(i, object);
    return i;
  }
  return -1;
}

void TStringGridStrings::Insert(int32_t, const String&) {
  throw EInvalidGridOperation(Messages::SInvalidStringGridOp);
}

void TStringGridStrings::InsertObject(int32_t, const String&, TObject*) {
  throw EInvalidGridOperation(Messages::SInvalidStringGridOp);
}

void TStringGridStrings::Delete(int32_t) { throw EInvalidGridOperation(Messages::SInvalidStringGridOp); }

void TStringGridStrings::Clear() {
  BeginUpdate();
  for (int32_t i = 0; i < Count(); ++i) {
    Put(i, String());
    PutObject(i, nullptr);
  }
  EndUpdate();
}

void TStringGridStrings::Assign(TPersistent* source) {
  auto* strings = dynamic_cast<TStrings*>(source);
  if (!strings) {
    TStrings::Assign(source);
    return;
  }
  BeginUpdate();
  // Three strings assigned to a row of five cells fill the first three; the other two keep their
  // text and objects.
  int32_t count = std::min(strings->Count(), Count());
  for (int32_t i = 0; i < count; ++i) {
    Put(i, strings->Strings(i));
    PutObject(i, strings->Objects(i));
  }
  EndUpdate();
}

void TStringGridStrings::SetUpdateState(bool updating) {
  if (updating)
    FGrid->BeginUpdate();
  else
    FGrid->EndUpdate();
}

// --- TStringGridViews ---

TStringGridStrings* TStringGridViews::View(TStringGrid* grid, bool isRow, int32_t index) {
  // The lookup goes by index alone, so one TStringGridViews must serve a single grid and a single
  // direction.
  if (auto found = FByIndex.find(index); found != FByIndex.end()) {
    // Splicing moves the node without copying it, so the iterator in FByIndex and the list already
    // handed out stay valid.
    FViews.splice(FViews.end(), FViews, found->second);
    return found->second->second.get();
  }
  if (FViews.size() >= kMaxViews) {
    // The index entry goes while the front node still exists to name it. The next line frees that
    // list, and pointers to it end there.
    FByIndex.erase(FViews.front().first);
    FViews.pop_front();
  }
  FViews.emplace_back(index, std::make_unique<TStringGridStrings>(grid, isRow, index));
  FByIndex[index] = std::prev(FViews.end());
  return FViews.back().second.get();
}

// --- TStringGrid ---

TStringGrid::TStringGrid(TComponent* AOwner) : TCustomGrid(AOwner) {}

TStringGrid::~TStringGrid() = default;

void TStringGrid::CellChanged(int32_t ACol, int32_t ARow) {
  if (FUpdateCount > 0) return;
  InvalidateCell(ACol, ARow);
  // The editor is refilled when its cell is written from elsewhere, but not by its own write-back,
  // which would reset the text under the user's typing.
  if (!FEditUpdate && FEditorMode && ACol == Col() && ARow == Row()) InvalidateEditor();
}

void TStringGrid::SetCells(int32_t ACol, int32_t ARow, std::u16string_view Value) {
  FCells.SetText(ACol, ARow, Value);
  CellChanged(ACol, ARow);
}

// No repaint follows, because DrawCell shows the text and not the object.
void TStringGrid::SetObjects(int32_t ACol, int32_t ARow, TObject* Value) { FCells.SetObject(ACol, ARow, Value); }

void TStringGrid::EndUpdate() {
  // An EndUpdate without an open update is ignored instead of taking the count below 0.
  if (FUpdateCount > 0 && --FUpdateCount == 0) InvalidateGrid();
}


void TStringGrid::ColumnMoved(int32_t FromIndex, int32_t ToIndex) {
  // The cells move first, so whatever the base class sets off already reads them in their new
  // order.
  FCells.MoveColumn(FromIndex, ToIndex);
  TCustomGrid::ColumnMoved(FromIndex, ToIndex);
}

void TStringGrid::RowMoved(int32_t FromIndex, int32_t ToIndex) {
  FCells.MoveRow(FromIndex, ToIndex);
  TCustomGrid::RowMoved(FromIndex, ToIndex);
}

void TStringGrid::DrawCell(int32_t ACol, int32_t ARow, TRect ARect, TGridDrawState AState) {
  if (DefaultDrawing())
    DrawUnmirrored(ARect, [&](const TRect& r) {
      const String& text = Cells(ACol, ARow);
      TCanvas* canvas = Canvas();
      const uint32_t flags = canvas->TextFlags();
      if (UseRightToLeftReading()) canvas->SetTextFlags(flags | ETO_RTLREADING);
      // Text aligned right to left starts at the cell's right edge.
      const int32_t x = UseRightToLeftAlignment() ? r.Right - 2 - canvas->TextWidth(text) : r.Left + 2;
      // In a cell from 10 to 90, a text 30 wide starts at 12, or at 58 when aligned right to left.
      canvas->TextRect(r, x, r.Top + 2, text);
      canvas->SetTextFlags(flags);
    });
  TCustomGrid::DrawCell(ACol, ARow, ARect, AState);
}

String TStringGrid::GetEditText(int32_t ACol, int32_t ARow) {
  String value = Cells(ACol, ARow);
  // The handler works on a copy, so it can change what the editor shows without changing the
  // stored cell.
  if (OnGetEditText) OnGetEditText(this, ACol, ARow, value);
  return value;
}

void TStringGrid::SetEditText(int32_t ACol, int32_t ARow, const String& Value) {
  FEditUpdate = true;
  if (Value != Cells(ACol, ARow)) SetCells(ACol, ARow, Value);
  FEditUpdate = false;
  TCustomGrid::SetEditText(ACol, ARow, Value);
}
