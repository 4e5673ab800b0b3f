#pragma once
// `TMouseActions`: what the mouse may do in the grid: selecting, sizing,
// editing on click, node clicks, the wheel, and editing fixed cells.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/rtl/persistent.h"
#include "platform/rtl/string_list.h"

enum TGridFixedCellEdit : uint8_t { fceNone, fceDblClick, fceLeftClick, fceRightClick };
enum TGridFixedCellEditor : uint8_t { fceEdit, fceComboEdit, fceComboList };
enum TWheelAction : uint8_t { waMoveSelection, waScroll };

// The handler sets IsDesigning when the owner is being designed.
using TIsDesigningEvent = std::function<void(TObject* Sender, bool& IsDesigning)>;

class TMouseActions : public TPersistent {
 public:
  explicit TMouseActions(TPersistent* AOwner);
  ~TMouseActions() override;

  TPersistent* GetOwner() override { return FOwner; }
  // From another mouse-actions object: everything but EditOnDblClickOnly,
  // FixedComboValues, HotmailRowSelect and SizeFixedRow, without events.
  // Other sources are ignored.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  // HotmailRowSelect turned on also turns DisjunctRowSelect and
  // CheckAllCheck on, and always fires OnInvalidate. EditOnDblClickOnly
  // turned on fires OnDisableEdit. A disjunct selection mode turned on
  // while the owner is being designed turns the other two off. WheelAction
  // fires OnChange when it changes. Everything else is a plain value.
  bool AllColumnSize() const { return FAllColumnSize; }
  void SetAllColumnSize(bool value) { FAllColumnSize = value; }
  bool AllRowSize() const { return FAllRowSize; }
  void SetAllRowSize(bool value) { FAllRowSize = value; }
  bool AllSelect() const { return FAllSelect; }
  void SetAllSelect(bool value) { FAllSelect = value; }
  bool AutoSizeColOnDblClick() const { return FAutoSizeColOnDblClick; }
  void SetAutoSizeColOnDblClick(bool value) { FAutoSizeColOnDblClick = value; }
  bool CaretPositioning() const { return FCaretPositioning; }
  void SetCaretPositioning(bool value) { FCaretPositioning = value; }
  bool CheckAllCheck() const { return FCheckAllCheck; }
  void SetCheckAllCheck(bool value) { FCheckAllCheck = value; }
  bool ColSelect() const { return FColSelect; }
  void SetColSelect(bool value) { FColSelect = value; }
  bool DirectComboClose() const { return FDirectComboClose; }
  void SetDirectComboClose(bool value) { FDirectComboClose = value; }
  bool DirectComboDrop() const { return FDirectComboDrop; }
  void SetDirectComboDrop(bool value) { FDirectComboDrop = value; }
  bool DirectDateClose() const { return FDirectDateClose; }
  void SetDirectDateClose(bool value) { FDirectDateClose = value; }
  bool DirectDateDrop() const { return FDirectDateDrop; }
  void SetDirectDateDrop(bool value) { FDirectDateDrop = value; }
  bool DirectEdit() const { return FDirectEdit; }
  void SetDirectEdit(bool value) { FDirectEdit = value; }
  bool DisjunctRowSelect() const { return FDisjunctRowSelect; }
  void SetDisjunctRowSelect(bool value);
  bool DisjunctRowSelectNoCtrl() const { return FDisjunctRowSelectNoCtrl; }
  void SetDisjunctRowSelectNoCtrl(bool value) { FDisjunctRowSelectNoCtrl = value; }
  bool DisjunctColSelect() const { return FDisjunctColSelect; }
  void SetDisjunctColSelect(bool value);
  bool DisjunctCellSelect() const { return FDisjunctCellSelect; }
  void SetDisjunctCellSelect(bool value);
  bool EditOnDblClickOnly() const { return FEditOnDblClickOnly; }
  void SetEditOnDblClickOnly(bool value);
  TGridFixedCellEdit FixedRowsEdit() const { return FFixedRowsEdit; }
  void SetFixedRowsEdit(TGridFixedCellEdit value) { FFixedRowsEdit = value; }
  TGridFixedCellEdit FixedColsEdit() const { return FFixedColsEdit; }
  void SetFixedColsEdit(TGridFixedCellEdit value) { FFixedColsEdit = value; }
  TGridFixedCellEditor FixedRowsEditor() const { return FFixedRowsEditor; }
  void SetFixedRowsEditor(TGridFixedCellEditor value) { FFixedRowsEditor = value; }
  TGridFixedCellEditor FixedColsEditor() const { return FFixedColsEditor; }
  void SetFixedColsEditor(TGridFixedCellEditor value) { FFixedColsEditor = value; }
  TStrings* FixedComboValues() const { return FFixedComboValues.get(); }
  // Copies value's strings into the owned list.
  void SetFixedComboValues(TStrings* value);
  bool HotmailRowSelect() const { return FHotmailRowSelect; }
  void SetHotmailRowSelect(bool value);
  bool MoveRowOnNodeClick() const { return FMoveRowOnNodeClick; }
  void SetMoveRowOnNodeClick(bool value) { FMoveRowOnNodeClick = value; }
  bool NoAutoRangeScroll() const { return FNoAutoRangeScroll; }
  void SetNoAutoRangeScroll(bool value) { FNoAutoRangeScroll = value; }
  bool NodeAllExpandContract() const { return FNodeAllExpandContract; }
  void SetNodeAllExpandContract(bool value) { FNodeAllExpandContract = value; }
  bool NoScrollOnPartialRow() const { return FNoScrollOnPartialRow; }
  void SetNoScrollOnPartialRow(bool value) { FNoScrollOnPartialRow = value; }
  bool PreciseCheckBoxCheck() const { return FPreciseCheckBoxCheck; }
  void SetPreciseCheckBoxCheck(bool value) { FPreciseCheckBoxCheck = value; }
  bool PreciseNodeClick() const { return FPreciseNodeClick; }
  void SetPreciseNodeClick(bool value) { FPreciseNodeClick = value; }
  bool RangeSelectAndEdit() const { return FRangeSelectAndEdit; }
  void SetRangeSelectAndEdit(bool value) { FRangeSelectAndEdit = value; }
  bool RowSelect() const { return FRowSelect; }
  void SetRowSelect(bool value) { FRowSelect = value; }
  bool RowSelectPersistent() const { return FRowSelectPersistent; }
  void SetRowSelectPersistent(bool value) { FRowSelectPersistent = value; }
  // Whether the disjunct row selection is kept by real row: under
  // RowSelectPersistent, and while column 0 shows row check boxes, which are
  // read and set by real row and must mark the row they stand in.
  bool RowSelectByRealRow() const { return FRowSelectPersistent || FHotmailRowSelect; }
  bool SelectOnRightClick() const { return FSelectOnRightClick; }
  void SetSelectOnRightClick(bool value) { FSelectOnRightClick = value; }
  bool SizeFixedCol() const { return FSizeFixedCol; }
  void SetSizeFixedCol(bool value) { FSizeFixedCol = value; }
  bool SizeFixedRow() const { return FSizeFixedRow; }
  void SetSizeFixedRow(bool value) { FSizeFixedRow = value; }
  int32_t WheelIncrement() const { return FWheelIncrement; }
  void SetWheelIncrement(int32_t value) { FWheelIncrement = value; }
  TWheelAction WheelAction() const { return FWheelAction; }
  void SetWheelAction(TWheelAction value);
  // DisjunctRowSelect read and written without the side effects of its setter.
  bool DisjunctRowSelectDirect() const { return FDisjunctRowSelect; }
  void SetDisjunctRowSelectDirect(bool value) { FDisjunctRowSelect = value; }

  TNotifyEvent OnChange;
  TNotifyEvent OnInvalidate;
  TIsDesigningEvent OnIsDesigning;
  TNotifyEvent OnDisableEdit;

 private:
  bool IsDesigning();
  // Stores a disjunct selection mode; when it goes on at design time the
  // other two modes go off.
  void SetDisjunctMode(bool& mode, bool value);

  TPersistent* FOwner;
  bool FAllColumnSize = false;
  bool FAllRowSize = false;
  bool FAllSelect = false;
  bool FAutoSizeColOnDblClick = true;
  bool FCaretPositioning = false;
  bool FCheckAllCheck = false;
  bool FColSelect = false;
  bool FDirectComboClose = false;
  bool FDirectComboDrop = false;
  bool FDirectDateClose = false;
  bool FDirectDateDrop = false;
  bool FDirectEdit = false;
  bool FDisjunctRowSelect = false;
  bool FDisjunctRowSelectNoCtrl = false;
  bool FDisjunctColSelect = false;
  bool FDisjunctCellSelect = false;
  bool FEditOnDblClickOnly = false;
  TGridFixedCellEdit FFixedRowsEdit = fceNone;
  TGridFixedCellEdit FFixedColsEdit = fceNone;
  TGridFixedCellEditor FFixedRowsEditor = fceEdit;
  TGridFixedCellEditor FFixedColsEditor = fceEdit;
  std::unique_ptr<TStringList> FFixedComboValues;
  bool FHotmailRowSelect = false;
  bool FMoveRowOnNodeClick = false;
  bool FNoAutoRangeScroll = false;
  bool FNodeAllExpandContract = false;
  bool FNoScrollOnPartialRow = false;
  bool FPreciseCheckBoxCheck = false;
  bool FPreciseNodeClick = true;
  bool FRangeSelectAndEdit = false;
  bool FRowSelect = false;
  bool FRowSelectPersistent = false;
  bool FSelectOnRightClick = false;
  bool FSizeFixedCol = false;
  bool FSizeFixedRow = false;
  int32_t FWheelIncrement = 0;
  TWheelAction FWheelAction = waMoveSelection;
};
