// The undo history: recording changes and sequences, trimming it to
// MaxLevel, and playing its steps back and forward through the grid.
#include "grid/model/undo_redo.h"

#include "grid/model/base_grid.h"
#include "grid/model/cell_graphic.h"
#include "platform/rtl/streaming/property_table.h"

namespace {

// A box whose state lives in its cell graphic (or in the row selection),
// not in the cell's text: writing a text into its cell changes nothing the
// user sees but leaves a stray "Y" or "N" behind.
bool KeepsStateOutsideText(TBaseGrid& Grid, int32_t ACol, int32_t ARow) {
  if (!Grid.HasCellProps(ACol, ARow)) return false;
  const TCellProperties& props = *Grid.CellProperties(ACol, ARow);
  const auto* graphic = dynamic_cast<const TCellGraphic*>(props.GraphicObject());
  if (!graphic && !props.StoredCheckBox().Present()) return false;
  const TCellType kind = graphic ? graphic->CellType() : props.StoredCheckBox().Kind;
  return kind == ctCheckBox || kind == ctTriStateCheckBox || kind == ctRowCheckBox;
}

// Gives a change the records of the row and column it names, when the grid
// has them and the change has none yet. A row or column far outside the
// grid gets none: a record there would make the grid's storage reach out to
// it.
void TakeRecords(TBaseGrid& Grid, TUndoRedoItem& Item) {
  if (!Item.RowRecord() && Item.Row() >= 0 && Item.Row() < Grid.RowCount())
    Item.SetRowRecord(Grid.RowRecord(Item.Row()));
  if (!Item.ColumnRecord() && Item.Col() >= 0 && Item.Col() < Grid.TotalColCount())
    Item.SetColumnRecord(Grid.ColumnRecord(Item.Col()));
}

}  // namespace

TDazGridUndoRedo::TDazGridUndoRedo(TComponent* AOwner)
    : TComponent(AOwner), FItems(std::make_unique<TUndoRedoCollection>()) {}

TDazGridUndoRedo::~TDazGridUndoRedo() = default;

const TPropertyTable& TDazGridUndoRedo::PublishedProperties() const {
  using P = TPropertyOf<TDazGridUndoRedo>;
  static const TPropertyTable table(
      TComponent::PublishedProperties(),
      {P::Integer(u"MaxLevel", &TDazGridUndoRedo::MaxLevel, &TDazGridUndoRedo::SetMaxLevel)});
  return table;
}

void TDazGridUndoRedo::SetGrid(TBaseGrid* value) {
  // Records are known only to the grid they were made in: with another grid
  // the items fall back to their displayed rows and real columns.
  if (value != FGrid)
    for (int32_t i = 0; i < FItems->Count(); ++i) {
      FItems->Item(i)->SetRowRecord(0);
      FItems->Item(i)->SetColumnRecord(0);
    }
  FGrid = value;
  if (!FGrid) return;
  FGrid->FreeNotification(this);
  // From now on such an item keeps to the records of the row and column it
  // names, as a change recorded in this grid does.
  for (int32_t i = 0; i < FItems->Count(); ++i)
    if (TUndoRedoItem& item = *FItems->Item(i); !item.IsMarker()) TakeRecords(*FGrid, item);
}

void TDazGridUndoRedo::Notification(TComponent* AComponent, TOperation Operation) {
  if (Operation == opRemove && AComponent != nullptr && AComponent == FGrid) FGrid = nullptr;
  TComponent::Notification(AComponent, Operation);
}

int32_t TDazGridUndoRedo::OldestStepLength() const {
  const int32_t count = FItems->Count();
  if (count == 0) return 0;
  if (!FItems->Item(0)->SequenceStart()) return 1;
  int32_t depth = 0;
  for (int32_t i = 0; i < count; ++i) {
    const TUndoRedoItem* item = FItems->Item(i);
    if (item->SequenceStart()) ++depth;
    if (item->SequenceStop() && --depth == 0) return i + 1;
  }
  return 0;
}

TUndoRedoItem* TDazGridUndoRedo::AppendItem() {
  // What was undone cannot be redone after a new change.
  while (FItems->Count() > FLevel) FItems->Delete(FItems->Count() - 1);
  if (FMaxLevel > 0) {
    while (FItems->Count() >= FMaxLevel) {
      const int32_t length = OldestStepLength();
      if (length == 0) break;
      for (int32_t i = 0; i < length; ++i) FItems->Delete(0);
    }
  }
  TUndoRedoItem* item = FItems->AddItem();
  FLevel = FItems->Count();
  return item;
}

void TDazGridUndoRedo::RegisterChange(int32_t ACol, int32_t ARow, const String& OldValue, const String& NewValue) {
  TUndoRedoItem* item = AppendItem();
  item->SetCol(ACol);
  item->SetRow(ARow);
  item->SetValue(NewValue);
  item->SetOrigValue(OldValue);
  if (FGrid) TakeRecords(*FGrid, *item);
}

void TDazGridUndoRedo::StartSequence() {
  TUndoRedoItem* item = AppendItem();
  item->SetCol(-1);
  item->SetRow(-1);
  item->SetSequenceStart(true);
}

void TDazGridUndoRedo::StopSequence() {
  TUndoRedoItem* item = AppendItem();
  item->SetCol(-1);
  item->SetRow(-1);
  item->SetSequenceStop(true);
}

void TDazGridUndoRedo::Reset() {
  FItems->Clear();
  FLevel = 0;
}

bool TDazGridUndoRedo::Apply(TUndoRedoItem& Item, bool Backwards) {
  const int32_t col = Item.ColumnRecord() ? FGrid->ColumnOfRecord(Item.ColumnRecord()) : Item.Col();
  const int32_t row = Item.RowRecord() ? FGrid->RowOfRecord(Item.RowRecord()) : Item.Row();
  // A change of a record that is hidden or gone since, or of a column that
  // is gone, is passed over: no other cell takes its text.
  if (col < 0 || row < 0 || col >= FGrid->TotalColCount() || row >= FGrid->RowCount()) return false;
  Item.SetCol(col);
  Item.SetRow(row);
  if (KeepsStateOutsideText(*FGrid, col, row)) return false;
  const String& text = Backwards ? Item.OrigValue() : Item.Value();
  const TDazGridUndoRedoEvent& event = Backwards ? OnUndo : OnRedo;
  if (event) event(this, FGrid, col, row, FGrid->Cells(col, row), text);
  FGrid->SetCells(col, row, text);
  const int32_t displCol = FGrid->DisplColIndex(col);
  if (displCol < FGrid->ColCount()) FGrid->SetCol(displCol);
  FGrid->SetRow(row);
  return true;
}

void TDazGridUndoRedo::Undo() {
  if (!FGrid || FLevel == 0 || FLevel > FItems->Count()) return;
  TUndoRedoItem* item = FItems->Item(FLevel - 1);
  if (item->SequenceStop()) {
    --FLevel;
    while (FLevel > 0 && !FItems->Item(FLevel - 1)->SequenceStart()) {
      Apply(*FItems->Item(FLevel - 1), true);
      --FLevel;
    }
    if (FLevel > 0) --FLevel;  // the start marker
    FGrid->Invalidate();
  } else if (item->SequenceStart()) {
    --FLevel;
  } else {
    if (Apply(*item, true)) FGrid->RepaintCell(FGrid->Col(), item->Row());
    --FLevel;
  }
}

void TDazGridUndoRedo::Redo() {
  if (!FGrid || FLevel >= FItems->Count()) return;
  TUndoRedoItem* item = FItems->Item(FLevel);
  ++FLevel;
  if (item->SequenceStart()) {
    // Every change up to the stop marker, or to the end of an open sequence.
    while (FLevel < FItems->Count()) {
      TUndoRedoItem* next = FItems->Item(FLevel);
      ++FLevel;
      if (next->SequenceStop()) break;
      Apply(*next, false);
    }
    FGrid->Invalidate();
  } else if (!item->SequenceStop()) {
    if (Apply(*item, false)) FGrid->RepaintCell(FGrid->Col(), item->Row());
  }
}
