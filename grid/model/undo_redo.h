#pragma once
// `TDazGridUndoRedo`: the undo component a grid can be linked to. It keeps
// the cell text changes of its grid as a history of items and plays them
// back (undo) and forward again (redo), writing through the grid's Cells
// and making the changed cell current.
//
// Items 0 .. Level - 1 are done, the items from Level on were undone and can
// be redone. A sequence (a start marker, its changes, a stop marker) undoes
// and redoes as one step. A new change drops the undone items, so that the
// history stays one straight line; MaxLevel limits the items kept, dropping
// the oldest change or the oldest whole sequence, never a part of one.
//
// The link is kept in both directions; each side forgets the other when it
// goes.
#include <functional>
#include <memory>

#include "platform/rtl/collection.h"
#include "platform/rtl/component.h"
#include "platform/rtl/strings.h"

class TBaseGrid;

// One recorded change, or a marker that opens or closes a sequence (its
// column and row are -1 and its texts empty). Row is the grid's displayed
// row, Col the real column. RowRecord names the row's record (0 for none):
// while it is set, the change goes to the row that holds that record when it
// is played, wherever hiding, filtering, sorting, moving, inserting or
// removing rows took it, and Row follows it there. ColumnRecord does the
// same for the column through column moves, swaps, inserts and removals.
// An item recorded without a grid, or in another grid, takes the records of
// the row and column it names when the history is linked to a grid.
class TUndoRedoItem : public TCollectionItem {
 public:
  using TCollectionItem::TCollectionItem;

  int32_t Row() const { return FRow; }
  void SetRow(int32_t Value) { FRow = Value; }
  int32_t Col() const { return FCol; }
  void SetCol(int32_t Value) { FCol = Value; }
  // The text after the change.
  const String& Value() const { return FValue; }
  void SetValue(const String& Value) { FValue = Value; }
  // The text before the change.
  const String& OrigValue() const { return FOrigValue; }
  void SetOrigValue(const String& Value) { FOrigValue = Value; }
  bool SequenceStart() const { return FSequenceStart; }
  void SetSequenceStart(bool Value) { FSequenceStart = Value; }
  bool SequenceStop() const { return FSequenceStop; }
  void SetSequenceStop(bool Value) { FSequenceStop = Value; }
  bool IsMarker() const { return FSequenceStart || FSequenceStop; }
  uint64_t RowRecord() const { return FRowRecord; }
  void SetRowRecord(uint64_t Value) { FRowRecord = Value; }
  uint64_t ColumnRecord() const { return FColumnRecord; }
  void SetColumnRecord(uint64_t Value) { FColumnRecord = Value; }

 private:
  int32_t FRow = 0;
  int32_t FCol = 0;
  String FValue;
  String FOrigValue;
  bool FSequenceStart = false;
  bool FSequenceStop = false;
  uint64_t FRowRecord = 0;
  uint64_t FColumnRecord = 0;
};

class TUndoRedoCollection : public TCollection {
 public:
  TUndoRedoCollection() : TCollection(&CreateCollectionItem<TUndoRedoItem>) {}
  TUndoRedoItem* Item(int32_t Index) const { return static_cast<TUndoRedoItem*>(Items(Index)); }
  TUndoRedoItem* AddItem() { return static_cast<TUndoRedoItem*>(Add()); }
};

// OrigValue is the text the cell shows before the step, NewValue the text
// the step writes.
using TDazGridUndoRedoEvent = std::function<void(TObject* Sender, TBaseGrid* Grid, int32_t Col, int32_t Row,
                                                 const String& OrigValue, const String& NewValue)>;

class TDazGridUndoRedo : public TComponent {
 public:
  explicit TDazGridUndoRedo(TComponent* AOwner);
  ~TDazGridUndoRedo() override;
  const TPropertyTable& PublishedProperties() const override;

  TBaseGrid* Grid() const { return FGrid; }
  void SetGrid(TBaseGrid* value);
  // The number of done items.
  int32_t Level() const { return FLevel; }
  TUndoRedoCollection* Items() const { return FItems.get(); }
  // The most items kept; 0 or less keeps every item.
  int32_t MaxLevel() const { return FMaxLevel; }
  void SetMaxLevel(int32_t value) { FMaxLevel = value; }

  // A cell's text changed from OldValue to NewValue (real column, displayed
  // row); the change keeps to the row's record and to the column.
  virtual void RegisterChange(int32_t ACol, int32_t ARow, const String& OldValue, const String& NewValue);
  virtual void StartSequence();
  virtual void StopSequence();
  // Nothing happens without a linked grid or without a step to take.
  void Undo();
  void Redo();
  void Reset();
  bool CanUndo() const { return FLevel > 0; }
  bool CanRedo() const { return FLevel < FItems->Count(); }

  TDazGridUndoRedoEvent OnUndo;
  TDazGridUndoRedoEvent OnRedo;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  // Drops the undone items and, with MaxLevel, the oldest whole steps until
  // one more item fits; then appends an item, which becomes done.
  TUndoRedoItem* AppendItem();
  // The number of items the oldest step takes (a change, a marker on its
  // own, or a whole closed sequence); 0 when it is the sequence still open.
  int32_t OldestStepLength() const;
  // Writes the item's old (Backwards) or new text into its cell; False when
  // the item names no cell that takes its text: its record is hidden or gone,
  // its column is gone, or its cell lies outside the grid.
  bool Apply(TUndoRedoItem& Item, bool Backwards);

  std::unique_ptr<TUndoRedoCollection> FItems;
  TBaseGrid* FGrid = nullptr;
  int32_t FLevel = 0;
  int32_t FMaxLevel = 0;
};
