/*
 * Holds the grid's mouse and wheel settings and tells the outside about a few of them through
 * events. Most settings are plain values; the setters defined here are those that also change
 * other settings, fire an event or copy into an owned object. The three disjunct selection modes
 * share one helper, which makes them exclude each other at design time only. The object does not
 * know the design state itself but asks for it through OnIsDesigning. Assign goes round the
 * setters and writes the fields directly.
 */
#include "grid/options/mouse_actions.h"

#include "platform/rtl/streaming/property_table.h"

namespace {
// Serves both FixedRowsEdit and FixedColsEdit, so a changed name affects how both are published.
constexpr const char16_t* kFixedCellEditNames[] = {u"fceNone", u"fceDblClick", u"fceLeftClick", u"fceRightClick"};
constexpr const char16_t* kFixedCellEditorNames[] = {u"fceEdit", u"fceComboEdit", u"fceComboList"};
constexpr const char16_t* kWheelActionNames[] = {u"waMoveSelection", u"waScroll"};
}  // namespace

// The list of combo values is created here, so SetFixedComboValues can use it without a test.
TMouseActions::TMouseActions(TPersistent* AOwner)
    : FOwner(AOwner), FFixedComboValues(std::make_unique<TStringList>()) {}

TMouseActions::~TMouseActions() = default;

// Fills the owned list and does not keep the given pointer; a pointer obtained earlier from the
// property stays valid.
void TMouseActions::SetFixedComboValues(TStrings* value) { FFixedComboValues->Assign(value); }

void TMouseActions::SetHotmailRowSelect(bool value) {
  FHotmailRowSelect = value;
  // Switching on brings two other settings with it; switching off leaves them as they are, so both
  // stay true after on and off. The field is written directly and not through
  // SetDisjunctRowSelect, so the column and cell modes are not cleared, even at design time.
  if (value) {
    FDisjunctRowSelect = true;
    FCheckAllCheck = true;
  }
  // Fires on every call, also when the value is the same as before.
  if (OnInvalidate) OnInvalidate(this);
}

void TMouseActions::SetEditOnDblClickOnly(bool value) {
  FEditOnDblClickOnly = value;
  // Only switching on fires the event; switching off does not bring editing back from here.
  if (value && OnDisableEdit) OnDisableEdit(this);
}

bool TMouseActions::IsDesigning() {
  // The handler answers through the reference. Without a handler the answer stays false, and the
  // object behaves as at run time.
  bool designing = false;
  if (OnIsDesigning) OnIsDesigning(this, designing);
  return designing;
}

// Sets one disjunct mode and, at design time, clears the other two. mode has to refer to one of
// the three fields in the loop: a reference to anything else would match none of them, and all
// three would be cleared.
void TMouseActions::SetDisjunctMode(bool& mode, bool value) {
  mode = value;
  // Switching off never touches the other modes, and the design state is asked for only when
  // switching on. At run time the modes can be combined, for example rows and columns together.
  if (!value || !IsDesigning()) return;
  for (bool* other : {&FDisjunctRowSelect, &FDisjunctColSelect, &FDisjunctCellSelect})
    if (other != &mode) *other = false;
}

void TMouseActions::SetDisjunctRowSelect(bool value) { SetDisjunctMode(FDisjunctRowSelect, value); }
void TMouseActions::SetDisjunctColSelect(bool value) { SetDisjunctMode(FDisjunctColSelect, value); }
void TMouseActions::SetDisjunctCellSelect(bool value) { SetDisjunctMode(FDisjunctCellSelect, value); }

void TMouseActions::SetWheelAction(TWheelAction value) {
  // An unchanged value returns early, so OnChange reports real changes only; the field is set
  // before the event, and a handler reads the new action.
  if (FWheelAction == value) return;
  FWheelAction = value;
  if (OnChange) OnChange(this);
}

// Writes fields instead of calling setters, so no event fires, not even OnChange for a new wheel
// action. The direct way also keeps combined selection modes: with rows and columns both on in the
// source, the setters would clear rows again at design time.
void TMouseActions::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TMouseActions*>(Source);
  if (!source) return;
  FAllColumnSize = source->FAllColumnSize;
  FAllRowSize = source->FAllRowSize;
  FAllSelect = source->FAllSelect;
  FAutoSizeColOnDblClick = source->FAutoSizeColOnDblClick;
  FCaretPositioning = source->FCaretPositioning;
  FCheckAllCheck = source->FCheckAllCheck;
  FColSelect = source->FColSelect;
  FDirectComboClose = source->FDirectComboClose;
  FDirectComboDrop = source->FDirectComboDrop;
  FDirectDateClose = source->FDirectDateClose;
  FDirectDateDrop = source->FDirectDateDrop;
  FDirectEdit = source->FDirectEdit;
  FDisjunctRowSelect = source->FDisjunctRowSelect;
  FDisjunctRowSelectNoCtrl = source->FDisjunctRowSelectNoCtrl;
  FDisjunctColSelect = source->FDisjunctColSelect;
  FDisjunctCellSelect = source->FDisjunctCellSelect;
  FFixedRowsEdit = source->FFixedRowsEdit;
  FFixedColsEdit = source->FFixedColsEdit;
  FFixedRowsEditor = source->FFixedRowsEditor;
  FFixedColsEditor = source->FFixedColsEditor;
  FMoveRowOnNodeClick = source->FMoveRowOnNodeClick;
  FNoAutoRangeScroll = source->FNoAutoRangeScroll;
  FNodeAllExpandContract = source->FNodeAllExpandContract;
  FNoScrollOnPartialRow = source->FNoScrollOnPartialRow;
  FPreciseCheckBoxCheck = source->FPreciseCheckBoxCheck;
  FPreciseNodeClick = source->FPreciseNodeClick;
  FRangeSelectAndEdit = source->FRangeSelectAndEdit;
  FRowSelect = source->FRowSelect;
  FRowSelectPersistent = source->FRowSelectPersistent;
  FSelectOnRightClick = source->FSelectOnRightClick;
  FSizeFixedCol = source->FSizeFixedCol;
  FWheelIncrement = source->FWheelIncrement;
  FWheelAction = source->FWheelAction;
}

const TPropertyTable& TMouseActions::PublishedProperties() const {
  using P = TPropertyOf<TMouseActions>;
  using M = TMouseActions;
  // When values are set in this order, HotmailRowSelect follows DisjunctRowSelect and
  // CheckAllCheck, so a true value has the last word over both. At design time the last disjunct
  // mode set to true is likewise the one that remains. A default given here should match the value
  // a new object starts with.
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {P::Boolean(u"AllColumnSize", &M::AllColumnSize, &M::SetAllColumnSize, {.Default = false}),
       P::Boolean(u"AllRowSize", &M::AllRowSize, &M::SetAllRowSize, {.Default = false}),
       P::Boolean(u"AllSelect", &M::AllSelect, &M::SetAllSelect, {.Default = false}),
       P::Boolean(u"AutoSizeColOnDblClick", &M::AutoSizeColOnDblClick, &M::SetAutoSizeColOnDblClick, {.Default = true}),
       P::Boolean(u"CaretPositioning", &M::CaretPositioning, &M::SetCaretPositioning, {.Default = false}),
       P::Boolean(u"CheckAllCheck", &M::CheckAllCheck, &M::SetCheckAllCheck, {.Default = false}),
       P::Boolean(u"ColSelect", &M::ColSelect, &M::SetColSelect, {.Default = false}),
       P::Boolean(u"DirectComboClose", &M::DirectComboClose, &M::SetDirectComboClose, {.Default = false}),
       P::Boolean(u"DirectComboDrop", &M::DirectComboDrop, &M::SetDirectComboDrop, {.Default = false}),
       P::Boolean(u"DirectDateClose", &M::DirectDateClose, &M::SetDirectDateClose, {.Default = false}),
       P::Boolean(u"DirectDateDrop", &M::DirectDateDrop, &M::SetDirectDateDrop, {.Default = false}),
       P::Boolean(u"DirectEdit", &M::DirectEdit, &M::SetDirectEdit, {.Default = false}),
       P::Boolean(u"DisjunctRowSelect", &M::DisjunctRowSelect, &M::SetDisjunctRowSelect, {.Default = false}),
       P::Boolean(u"DisjunctRowSelectNoCtrl", &M::DisjunctRowSelectNoCtrl, &M::SetDisjunctRowSelectNoCtrl,
                  {.Default = false}),
       P::Boolean(u"DisjunctColSelect", &M::DisjunctColSelect, &M::SetDisjunctColSelect, {.Default = false}),
       P::Boolean(u"DisjunctCellSelect", &M::DisjunctCellSelect, &M::SetDisjunctCellSelect, {.Default = false}),
       P::Boolean(u"EditOnDblClickOnly", &M::EditOnDblClickOnly, &M::SetEditOnDblClickOnly, {.Default = false}),
       P::Enumeration(u"FixedRowsEdit", &M::FixedRowsEdit, &M::SetFixedRowsEdit, kFixedCellEditNames,
                      {.Default = fceNone}),
       P::Enumeration(u"FixedColsEdit", &M::FixedColsEdit, &M::SetFixedColsEdit, kFixedCellEditNames,
                      {.Default = fceNone}),
       P::Enumeration(u"FixedRowsEditor", &M::FixedRowsEditor, &M::SetFixedRowsEditor, kFixedCellEditorNames,
                      {.Default = fceEdit}),
       P::Enumeration(u"FixedColsEditor", &M::FixedColsEditor, &M::SetFixedColsEditor, kFixedCellEditorNames,
                      {.Default = fceEdit}),
       P::Object(u"FixedComboValues", &M::FixedComboValues, &M::SetFixedComboValues),
       P::Boolean(u"HotmailRowSelect", &M::HotmailRowSelect, &M::SetHotmailRowSelect, {.Default = false}),
       P::Boolean(u"MoveRowOnNodeClick", &M::MoveRowOnNodeClick, &M::SetMoveRowOnNodeClick, {.Default = false}),
       P::Boolean(u"NoAutoRangeScroll", &M::NoAutoRangeScroll, &M::SetNoAutoRangeScroll, {.Default = false}),
       P::Boolean(u"NodeAllExpandContract", &M::NodeAllExpandContract, &M::SetNodeAllExpandContract,
                  {.Default = false}),
       P::Boolean(u"NoScrollOnPartialRow", &M::NoScrollOnPartialRow, &M::SetNoScrollOnPartialRow, {.Default = false}),
       P::Boolean(u"PreciseCheckBoxCheck", &M::PreciseCheckBoxCheck, &M::SetPreciseCheckBoxCheck, {.Default = false}),
       P::Boolean(u"PreciseNodeClick", &M::PreciseNodeClick, &M::SetPreciseNodeClick, {.Default = true}),
       P::Boolean(u"RangeSelectAndEdit", &M::RangeSelectAndEdit, &M::SetRangeSelectAndEdit, {.Default = false}),
       P::Boolean(u"RowSelect", &M::RowSelect, &M::SetRowSelect, {.Default = false}),
       P::Boolean(u"RowSelectPersistent", &M::RowSelectPersistent, &M::SetRowSelectPersistent, {.Default = false}),
       P::Boolean(u"SelectOnRightClick", &M::SelectOnRightClick, &M::SetSelectOnRightClick, {.Default = false}),
       P::Boolean(u"SizeFixedCol", &M::SizeFixedCol, &M::SetSizeFixedCol, {.Default = false}),
       P::Boolean(u"SizeFixedRow", &M::SizeFixedRow, &M::SetSizeFixedRow, {.Default = false}),
       P::Integer(u"WheelIncrement", &M::WheelIncrement, &M::SetWheelIncrement, {.Default = 0}),
       P::Enumeration(u"WheelAction", &M::WheelAction, &M::SetWheelAction, kWheelActionNames,
                      {.Default = waMoveSelection})});
  return table;
}
