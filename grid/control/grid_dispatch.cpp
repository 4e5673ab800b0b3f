// The grid's event dispatch operations: each fires its event when assigned.
// Where the grid applies rules of its own before the handler (active-cell
// marks, grouping lines, read-only cells, automatic filter lists), those
// rules arrive with the features they belong to; until then the handler alone
// answers.
#include "grid/control/grid_control.h"

// Turns the grid's internal notifications and questions into calls of the assigned event handlers.
// Answers come back through reference parameters or a return value, and where no handler is
// assigned the caller's value or a local default stands. Some methods add work around the handler,
// such as a default text, a fixed-cell rule, a repaint or a footer calculation. The methods take
// the column before the row, but a number of the events take the row first, so the argument order
// must be checked for each event.
void TRevUvarorEvur::DoPrintGetPageNum(int32_t PageNum, int32_t PageColNum, String& PageNumString) {
  if (OnPrintGetPageNum) OnPrintGetPageNum(this, PageNum, PageColNum, PageNumString);
}

// Both events fire when both are assigned, OnGetEditorPropInt last, so it can override on the same
// edit link what the first handler set. It also takes the row before the column.
void TRevUvarorEvur::DoGetEditorProp(int32_t ACol, int32_t ARow, TEditLink* AEditLink) {
  if (OnGetEditorProp) OnGetEditorProp(this, ACol, ARow, AEditLink);
  if (OnGetEditorPropInt) OnGetEditorPropInt(this, ARow, ACol);
}

void TRevUvarorEvur::DoCheckBoxClick(int32_t ACol, int32_t ARow, bool State) {
  if (OnCheckBoxClick) OnCheckBoxClick(this, ACol, ARow, State);
}

void TRevUvarorEvur::DoFixedEdit(int32_t ACol, int32_t ARow, TGridFixedCellEditor& AEditor, TStrings* Values) {
  if (OnFixedEdit) OnFixedEdit(this, ACol, ARow, AEditor, Values);
}

void TRevUvarorEvur::DoSelectionChanged(int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom) {
  // The looks that paint the selection with a gradient redraw it first.
  if (FLook == glVista || FLook == glWin7 || FLook == glOffice2007) InvalidateRect(Selection());
  if (OnSelectionChanged) OnSelectionChanged(this, ALeft, ATop, ARight, ABottom);
}

void TRevUvarorEvur::DoFilterDone() {
  if (OnFilterDone) OnFilterDone(this);
}

// Raises the same event as DoUpdateColumnSize, so one handler serves both calls and may rewrite
// Width in either.
void TRevUvarorEvur::DoColumnSizeChanged(int32_t ACol, int32_t& Width) {
  if (OnUpdateColumnSize) OnUpdateColumnSize(this, ACol, Width);
}

void TRevUvarorEvur::DoUpdateColumnSize(int32_t ACol, int32_t& Width) {
  if (OnUpdateColumnSize) OnUpdateColumnSize(this, ACol, Width);
}

String TRevUvarorEvur::DoEllipsClick(int32_t ACol, int32_t ARow, const String& Value) {
  // The handler edits a copy because Value is const. Without a handler the text returns unchanged.
  String text = Value;
  if (OnEllipsClick) OnEllipsClick(this, ACol, ARow, text);
  return text;
}

// Shares OnCanEditCell with DoCanEditCell. CanEdit keeps the caller's value unless the handler
// changes it.
void TRevUvarorEvur::DoCellCanEdit(int32_t ACol, int32_t ARow, bool& CanEdit) {
  if (OnCanEditCell) OnCanEditCell(this, ARow, ACol, CanEdit);
}

void TRevUvarorEvur::DoSearchFooterAction(const String& Value, int32_t ACol, int32_t ARow, TSearchAction SearchAction) {
  if (OnSearchFooterAction) OnSearchFooterAction(this, Value, ACol, ARow, SearchAction);
}

void TRevUvarorEvur::DoButtonClick(int32_t ACol, int32_t ARow) {
  if (OnButtonClick) OnButtonClick(this, ACol, ARow);
}

void TRevUvarorEvur::DoExpandClick(int32_t ACol, int32_t ARow, bool Expanded) {
  if (OnExpandClick) OnExpandClick(this, ACol, ARow, Expanded);
}

void TRevUvarorEvur::DoComboCloseUp(int32_t ACol, int32_t ARow) {
  if (OnComboCloseUp) OnComboCloseUp(this, ACol, ARow);
}

void TRevUvarorEvur::DoComboDropDown(int32_t ACol, int32_t ARow) {
  if (OnComboDropDown) OnComboDropDown(this, ACol, ARow);
}

void TRevUvarorEvur::DoGetCellCursor(int32_t ACol, int32_t ARow, int32_t X, int32_t Y) {
  if (!OnGetCellCursor) return;
  // The handler starts from the present cursor, so one that leaves the argument alone changes
  // nothing. The answer is set on the grid itself, not stored for the cell.
  TCursor cursor = Cursor();
  OnGetCellCursor(this, ACol, ARow, X, Y, cursor);
  SetCursor(cursor);
}

void TRevUvarorEvur::DoCellsChanged(TRect R) {
  if (OnCellsChanged) OnCellsChanged(this, R);
}

// Raises no event: modified cells lead straight to a footer calculation.
void TRevUvarorEvur::DoCellsModified() { CalcFooter(-1); }

// Only Hint reaches the handler; the wide hint is left as the caller passed it.
void TRevUvarorEvur::DoGridHint(int32_t ACol, int32_t ARow, String& /*WideHint*/, String& Hint) {
  if (OnGridHint) OnGridHint(this, ARow, ACol, Hint);
}

void TRevUvarorEvur::DoGetCellColor(int32_t ACol, int32_t ARow, TFont* AFont, TBrush* ABrush, TGridDrawState AState) {
  if (OnGetCellColor) OnGetCellColor(this, ARow, ACol, AState, ABrush, AFont);
}

void TRevUvarorEvur::DoGetCellPrintColor(int32_t ACol, int32_t ARow, TGridDrawState AState, TBrush* ABrush,
                                         TFont* AFont) {
  if (OnGetCellPrintColor) OnGetCellPrintColor(this, ARow, ACol, AState, ABrush, AFont);
}

// The event takes the pen before the borders, the reverse of this method's own order.
void TRevUvarorEvur::DoGetCellBorder(int32_t ACol, int32_t ARow, TCellBorders& Borders, TPen* APen) {
  if (OnGetCellBorder) OnGetCellBorder(this, ARow, ACol, APen, Borders);
}

void TRevUvarorEvur::DoGetCellPrintBorder(int32_t ACol, int32_t ARow, TPen* APen, TCellBorders& Borders) {
  if (OnGetCellPrintBorder) OnGetCellPrintBorder(this, ARow, ACol, APen, Borders);
}

void TRevUvarorEvur::DoGetAlignment(int32_t ACol, int32_t ARow, TAlignment& HAlign, TVAlignment& VAlign) {
  if (OnGetAlignment) OnGetAlignment(this, ARow, ACol, HAlign, VAlign);
}

void TRevUvarorEvur::DoGetFormat(int32_t ACol, TSortStyle& AStyle, String& aPrefix, String& aSuffix) {
  if (OnGetFormat) OnGetFormat(this, ACol, AStyle, aPrefix, aSuffix);
}

// Raises the same event as DoGetEditorType, and IsNoEditorCell asks it too, so the handler can run
// several times for one cell and should not count on a single call.
void TRevUvarorEvur::DoGetCellEditorType(int32_t ACol, int32_t ARow, TEditorType& AEditor) {
  if (OnGetEditorType) OnGetEditorType(this, ACol, ARow, AEditor);
}

void TRevUvarorEvur::DoGetEditorType(int32_t ACol, int32_t ARow, TEditorType& AEditor) {
  if (OnGetEditorType) OnGetEditorType(this, ACol, ARow, AEditor);
}

// Asks the editor type handler with edNormal as the starting answer, so a cell lacks an editor
// only when the handler says edNone. Without a handler the answer is false.
bool TRevUvarorEvur::IsNoEditorCell(int32_t ACol, int32_t ARow) {
  if (!OnGetEditorType) return false;
  TEditorType editor = edNormal;
  OnGetEditorType(this, ACol, ARow, editor);
  return editor == edNone;
}

void TRevUvarorEvur::DoIsFixedCell(int32_t ACol, int32_t ARow, bool& IsFixed) {
  // A true passed in is final and skips both the rules and the handler. Otherwise the grid's own
  // limits decide first.
  if (!IsFixed)
    IsFixed = (FFixedRowAlways && ARow <= FMinFixedRows && RowCount() == FMinFixedRows) ||
              (FFixedColAlways && ACol < FMinFixedCols && ColCount() == FMinFixedCols) || ACol < FixedCols() ||
              ARow < FixedRows();
  // The handler is asked only about cells the rules left unfixed, so it can add fixed cells but
  // cannot free one.
  if (!IsFixed && OnIsFixedCell) OnIsFixedCell(this, ARow, ACol, IsFixed);
}

void TRevUvarorEvur::DoCanEditCell(int32_t ACol, int32_t ARow, bool& CanEdit) {
  if (OnCanEditCell) OnCanEditCell(this, ARow, ACol, CanEdit);
}

void TRevUvarorEvur::DoIsPasswordCell(int32_t ACol, int32_t ARow, bool& IsPassword) {
  if (OnIsPasswordCell) OnIsPasswordCell(this, ARow, ACol, IsPassword);
}

void TRevUvarorEvur::DoGetWordWrap(int32_t ACol, int32_t ARow, bool& WordWrap) {
  if (OnGetWordWrap) OnGetWordWrap(this, ACol, ARow, WordWrap);
}

bool TRevUvarorEvur::DoHasComboBox(int32_t ACol, int32_t ARow) {
  bool hasCombo = false;
  if (OnHasComboBox) OnHasComboBox(this, ACol, ARow, hasCombo);
  return hasCombo;
}

bool TRevUvarorEvur::DoHasSpinEdit(int32_t ACol, int32_t ARow) {
  // Cells in the fixed columns and rows at the left and top never get a spin editor, and the
  // handler is not asked about them.
  if (ACol < FixedCols() || ARow < FixedRows()) return false;
  bool hasSpin = false;
  if (OnHasSpinEdit) OnHasSpinEdit(this, ACol, ARow, hasSpin);
  return hasSpin;
}

void TRevUvarorEvur::DoGetCheckTrue(int32_t ACol, int32_t ARow, String& Value) {
  // The grid-wide text replaces whatever the caller passed in, and the handler may then replace it
  // for this one cell.
  Value = FCheckTrue;
  if (OnGetCheckTrue) OnGetCheckTrue(this, ACol, ARow, Value);
}

void TRevUvarorEvur::DoGetCheckFalse(int32_t ACol, int32_t ARow, String& Value) {
  Value = FCheckFalse;
  if (OnGetCheckFalse) OnGetCheckFalse(this, ACol, ARow, Value);
}

bool TRevUvarorEvur::DoGetColumnFilter(int32_t Column) {
  // The one list serves all columns, so it is emptied first; otherwise values from an earlier
  // column would remain and make the count below positive.
  FFilterList->Clear();
  if (OnGetColumnFilter) OnGetColumnFilter(this, Column, FFilterList.get());
  // True means there is something to show: a handler that adds no entries counts the same as no
  // handler.
  return FFilterList->Count() > 0;
}

void TRevUvarorEvur::DoCanAddRow(bool& CanAdd) {
  if (OnCanAddRow) OnCanAddRow(this, CanAdd);
}

void TRevUvarorEvur::DoCanInsertRow(int32_t ARow, bool& CanInsert) {
  if (OnCanInsertRow) OnCanInsertRow(this, ARow, CanInsert);
}

void TRevUvarorEvur::DoCheckBoxChange(int32_t ACol, int32_t ARow, bool State) {
  if (OnCheckBoxChange) OnCheckBoxChange(this, ACol, ARow, State);
  // Repaints after the handler, so changes it made to the cell show at once, and also when no
  // handler is assigned.
  RepaintCell(ACol, ARow);
}

void TRevUvarorEvur::DoRatingChange(int32_t ACol, int32_t ARow, int32_t& NewRate) {
  bool allow = true;
  if (OnRatingChange) OnRatingChange(this, ACol, ARow, NewRate, allow);
}

void TRevUvarorEvur::DoCellChanging(int32_t NewCol, int32_t NewRow, bool& Allow) {
  // The old position is read once, before any handler runs, so all three events report the same
  // starting cell even if a handler moves it.
  const int32_t oldCol = Col(), oldRow = Row();
  // One Allow passes through the row, column and cell events in that order, so a later handler
  // sees the earlier answer and can overturn it. A move from column 2, row 3 to column 2, row 5
  // raises the row and cell events but not the column one.
  if (NewRow != oldRow && OnRowChanging) OnRowChanging(this, oldRow, NewRow, Allow);
  if (NewCol != oldCol && OnColChanging) OnColChanging(this, oldCol, NewCol, Allow);
  if ((NewRow != oldRow || NewCol != oldCol) && OnCellChanging)
    OnCellChanging(this, oldRow, oldCol, NewRow, NewCol, Allow);
}

void TRevUvarorEvur::DoScrollCell(int32_t ACol, int32_t ARow, int32_t ScrollPosition, int32_t ScrollMin,
                                  int32_t ScrollMax) {
  if (OnScrollCell) OnScrollCell(this, ACol, ARow, ScrollPosition, ScrollMin, ScrollMax);
}

bool TRevUvarorEvur::DoCanShowFixedDropDown(int32_t ACol) {
  // The drop-down is shown unless a handler refuses it.
  bool canShow = true;
  if (OnCanShowFixedDropDown) OnCanShowFixedDropDown(this, ACol, canShow);
  return canShow;
}

// The start of a drag is reported through the block focus event; DoDragEnd raises its counterpart.
void TRevUvarorEvur::DoDragBegin() {
  if (FOnStartBlockFocus) FOnStartBlockFocus(this);
}

void TRevUvarorEvur::DoDragEnd() {
  if (FOnEndBlockFocus) FOnEndBlockFocus(this);
}

bool TRevUvarorEvur::ValidateCell(const String& NewValue) {
  String value = NewValue;
  bool valid = true;
  // The cell reported is the current one, not one the caller names, so validation has to run
  // before the current cell moves. Without a handler every value is valid.
  if (OnCellValidate) OnCellValidate(this, Col(), Row(), value, valid);
  return valid;
}

// Works as ValidateCell does but asks only OnCellValidateWide, so a handler on the other event has
// no say here.
bool TRevUvarorEvur::ValidateCellWide(const String& NewValue) {
  String value = NewValue;
  bool valid = true;
  if (OnCellValidateWide) OnCellValidateWide(this, Col(), Row(), value, valid);
  return valid;
}
