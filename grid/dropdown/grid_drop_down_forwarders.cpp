// The grid's events passed on to the application: the list's events are
// bound to the forwarders at every drop-down, and each forwarder fires the
// drop-down's event of the same name with "Grid" in it.
#include "controls/dropdown/popup/drop_down_form.h"
#include "grid/dropdown/custom_grid_drop_down.h"
#include "grid/options/balloon_settings.h"

// Runs the call at once, with the popup's activation block switched on before it and off after it.
// The form is looked up a single time, so both switches reach the same object, and without a form
// the call still runs, just unguarded. The anchor, button and ellipsis click forwarders go through
// here. Because the call has finished when this returns, their lambdas may capture the event's
// parameters by reference.
template <class Call>
void TCustomDazGridDropDown::WithActivationBlocked(Call call) {
  // A dialog shown from the list must not close the popup.
  TDropDownForm* popup = DropDownForm();
  if (popup) popup->SetBlockActivate(true);
  call();
  if (popup) popup->SetBlockActivate(false);
}

// BeforeDropDown calls this after the list is reloaded and before SortListAtOpening, so the
// compare events are already bound when the opening sort runs. FDazColGrid is dereferenced
// unchecked; the caller tests it first. Each assignment replaces the handler of the previous
// drop-down, so repeated opening does not make an event fire twice, but a handler set directly on
// one of these grid events is lost at the next opening. The lambdas hold the drop-down itself, and
// the forwarders look up the application's handler when the event fires.
void TCustomDazGridDropDown::BindListEvents() {
  griddropdown::TDazColGrid& grid = *FDazColGrid;
  // These two events stay inside the control: the list opens and closes a span during which the
  // popup's activation is blocked. They set the same switch as WithActivationBlocked, and the form
  // is asked for at each event instead of being captured at binding.
  grid.FOnStartBlockFocus = [this](TObject*) { DropDownForm()->SetBlockActivate(true); };
  grid.FOnEndBlockFocus = [this](TObject*) { DropDownForm()->SetBlockActivate(false); };
  // ListSelect is no plain forwarder: it takes the list's row if the selection is confirmed,
  // closes the popup, and then fires the drop-down's own OnSelect.
  grid.OnSelect = [this](TObject*) { ListSelect(); };
  grid.OnCheckBoxClick = [this](TObject* Sender, int32_t ACol, int32_t ARow, bool State) {
    ListCheckBoxClick(Sender, ACol, ARow, State);
  };
  // Mind the argument order when adding or changing a binding: the anchor events give the row
  // first, while the button and checkbox events give the column first. Both are int32_t, so a
  // swapped pair compiles without complaint.
  grid.OnAnchorClick = [this](TObject* Sender, int32_t ARow, int32_t ACol, const String& Anchor, bool& AutoHandle) {
    DoGridAnchorClick(Sender, ARow, ACol, Anchor, AutoHandle);
  };
  grid.OnAnchorEnter = [this](TObject* Sender, int32_t ARow, int32_t ACol, const String& Anchor) {
    DoGridAnchorEnter(Sender, ARow, ACol, Anchor);
  };
  grid.OnAnchorExit = [this](TObject* Sender, int32_t ARow, int32_t ACol, const String& Anchor) {
    DoGridAnchorExit(Sender, ARow, ACol, Anchor);
  };
  grid.OnAnchorHint = [this](TObject* Sender, int32_t ARow, int32_t ACol, String& Anchor) {
    DoGridAnchorHint(Sender, ARow, ACol, Anchor);
  };
  grid.OnButtonClick = [this](TObject* Sender, int32_t ACol, int32_t ARow) { DoGridButtonClick(Sender, ACol, ARow); };
  // The compare events hand over Res by reference; the grid reads the handler's answer from it
  // after the lambda returns.
  grid.OnCustomCompare = [this](TObject* Sender, const String& Str1, const String& Str2, int32_t& Res) {
    DoGridCustomCompare(Sender, Str1, Str2, Res);
  };
  grid.OnRawCompare = [this](TObject* Sender, int32_t ACol, int32_t Row1, int32_t Row2, int32_t& Res) {
    DoGridRawCompare(Sender, ACol, Row1, Row2, Res);
  };
  grid.OnColumnSize = [this](TObject* Sender, int32_t ACol, bool& Allow) { DoGridColumnSize(Sender, ACol, Allow); };
  grid.OnColumnSizing = [this](TObject* Sender, int32_t ACol, int32_t ColumnSize) {
    DoGridColumnSizing(Sender, ACol, ColumnSize);
  };
  grid.OnEndColumnSize = [this](TObject* Sender, int32_t ACol) { DoGridEndColumnSize(Sender, ACol); };
  grid.OnRowSize = [this](TObject* Sender, int32_t ARow, bool& Allow) { DoGridRowSize(Sender, ARow, Allow); };
  grid.OnRowSizing = [this](TObject* Sender, int32_t ARow, int32_t RowSize) { DoGridRowSizing(Sender, ARow, RowSize); };
  grid.OnEndRowSize = [this](TObject* Sender, int32_t ARow) { DoGridEndRowSize(Sender, ARow); };
  grid.OnRowMove = [this](TObject* Sender, int32_t ARow, bool& Allow) { DoGridRowMove(Sender, ARow, Allow); };
  grid.OnRowMoving = [this](TObject* Sender, int32_t ARow, bool& Allow) { DoGridRowMoving(Sender, ARow, Allow); };
  grid.OnRowMoved = [this](TObject* Sender, int32_t FromIndex, int32_t ToIndex) {
    DoGridRowMoved(Sender, FromIndex, ToIndex);
  };
  grid.OnColumnMove = [this](TObject* Sender, int32_t ACol, bool& Allow) { DoGridColumnMove(Sender, ACol, Allow); };
  grid.OnColumnMoving = [this](TObject* Sender, int32_t ACol, bool& Allow) { DoGridColumnMoving(Sender, ACol, Allow); };
  grid.OnColumnMoved = [this](TObject* Sender, int32_t FromIndex, int32_t ToIndex) {
    DoGridColumnMoved(Sender, FromIndex, ToIndex);
  };
  grid.OnCellBalloon = [this](TObject* Sender, int32_t ACol, int32_t ARow, String& ATitle, String& AText,
                              int32_t& AIcon) { DoGridCellBalloon(Sender, ACol, ARow, ATitle, AText, AIcon); };
  // Bound whether or not the application listens, because DoGridGetAlignment also applies the
  // alignment set on the drop-down's columns.
  grid.OnGetAlignment = [this](TObject* Sender, int32_t ARow, int32_t ACol, TAlignment& HAlign, TVAlignment& VAlign) {
    DoGridGetAlignment(Sender, ARow, ACol, HAlign, VAlign);
  };
  // Bound even without an application handler, since DoGridGetCellColor is what brings the column
  // colours into the list.
  grid.OnGetCellColor = [this](TObject* Sender, int32_t ARow, int32_t ACol, TGridDrawState AState, TBrush* ABrush,
                               TFont* AFont) { DoGridGetCellColor(Sender, ARow, ACol, AState, ABrush, AFont); };
  grid.OnGetCellGradient = [this](TObject* Sender, int32_t ARow, int32_t ACol, TColor& ColorFrom, TColor& ColorTo,
                                  TColor& ColorMirrorFrom, TColor& ColorMirrorTo, TCellGradientDirection& Direction) {
    DoGridGetCellGradient(Sender, ARow, ACol, ColorFrom, ColorTo, ColorMirrorFrom, ColorMirrorTo, Direction);
  };
  grid.OnGetFloatFormat = [this](TObject* Sender, int32_t ACol, int32_t ARow, bool& IsFloat, String& FloatFormat) {
    DoGridGetFloatFormat(Sender, ACol, ARow, IsFloat, FloatFormat);
  };
  grid.OnGetEditorType = [this](TObject* Sender, int32_t ACol, int32_t ARow, TEditorType& AEditor) {
    DoGridGetEditorType(Sender, ACol, ARow, AEditor);
  };
  // The grid's OnGetEditorPropInt reaches the application as OnGridGetEditorProp, without the
  // "Int".
  grid.OnGetEditorPropInt = [this](TObject* Sender, int32_t ARow, int32_t ACol) {
    DoGridGetEditorProp(Sender, ARow, ACol);
  };
  grid.OnCanEditCell = [this](TObject* Sender, int32_t ARow, int32_t ACol, bool& CanEdit) {
    DoGridCanEditCell(Sender, ARow, ACol, CanEdit);
  };
  grid.OnEllipsClick = [this](TObject* Sender, int32_t ACol, int32_t ARow, String& S) {
    DoGridEllipsClick(Sender, ACol, ARow, S);
  };
  grid.OnGetDisplText = [this](TObject* Sender, int32_t ACol, int32_t ARow, String& Value) {
    DoGridGetDisplText(Sender, ACol, ARow, Value);
  };
  grid.OnGetFormat = [this](TObject* Sender, int32_t ACol, TSortStyle& AStyle, String& APrefix, String& ASuffix) {
    DoGridGetFormat(Sender, ACol, AStyle, APrefix, ASuffix);
  };
  grid.OnGridHint = [this](TObject* Sender, int32_t ARow, int32_t ACol, String& HintStr) {
    DoGridHint(Sender, ARow, ACol, HintStr);
  };
  grid.OnOfficeHint = [this](TObject* Sender, int32_t ACol, int32_t ARow, TDazHintInfo* OfficeHint) {
    DoGridOfficeHint(Sender, ACol, ARow, OfficeHint);
  };
  // This binding is needed even when nobody handles OnGridMouseMove: DoGridMouseMove uses the
  // first move to re-arm the balloon hints.
  grid.OnMouseMove = [this](TObject* Sender, TShiftState Shift, int32_t X, int32_t Y) {
    DoGridMouseMove(Sender, Shift, X, Y);
  };
  grid.OnMouseDown = [this](TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
    DoGridMouseDown(Sender, Button, Shift, X, Y);
  };
  grid.OnMouseUp = [this](TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
    DoGridMouseUp(Sender, Button, Shift, X, Y);
  };
  grid.OnRightClickCell = [this](TObject* Sender, int32_t ARow, int32_t ACol) {
    DoGridRightClickCell(Sender, ARow, ACol);
  };
  grid.OnScrollHint = [this](TObject* Sender, int32_t ARow, String& HintStr) {
    DoGridScrollHint(Sender, ARow, HintStr);
  };
  grid.OnTopLeftChanged = [this](TObject* Sender) { DoGridTopLeftChanged(Sender); };
  grid.OnSearchEditChange = [this](TObject* Sender, const String& Value, bool& DefaultSearch) {
    DoGridSearchEditChange(Sender, Value, DefaultSearch);
  };
  grid.OnSpinClick = [this](TObject* Sender, int32_t ACol, int32_t ARow, int32_t AValue, bool UpDown) {
    DoGridSpinClick(Sender, ACol, ARow, AValue, UpDown);
  };
  grid.OnAutoAddRow = [this](TObject* Sender, int32_t ARow) { DoGridAutoAddRow(Sender, ARow); };
  // The "Auto" of the grid's insert and delete events is dropped on the way out: OnAutoInsertRow
  // arrives as OnGridInsertRow. OnAutoAddRow keeps it and arrives as OnGridAutoAddRow.
  grid.OnAutoInsertRow = [this](TObject* Sender, int32_t ARow) { DoGridInsertRow(Sender, ARow); };
  grid.OnAutoInsertCol = [this](TObject* Sender, int32_t ACol) { DoGridInsertCol(Sender, ACol); };
  grid.OnAutoDeleteRow = [this](TObject* Sender, int32_t ARow) { DoGridDeleteRow(Sender, ARow); };
  grid.OnCanAddRow = [this](TObject* Sender, bool& CanAdd) { DoGridCanAddRow(Sender, CanAdd); };
  grid.OnCanInsertRow = [this](TObject* Sender, int32_t ARow, bool& CanInsert) {
    DoGridCanInsertRow(Sender, ARow, CanInsert);
  };
  grid.OnCanDeleteRow = [this](TObject* Sender, int32_t ARow, bool& CanDelete) {
    DoGridCanDeleteRow(Sender, ARow, CanDelete);
  };
  // The cell drawing events cost a call per cell: bound only when heard.
  grid.OnCustomCellDraw = nullptr;
  // The test is made at binding, after the previous drop-down's lambda has been cleared. A handler
  // assigned while the list is open is therefore not heard until the events are bound again, while
  // one removed in the meantime is caught by the forwarder's own test.
  if (OnGridCustomCellDraw)
    grid.OnCustomCellDraw = [this](TObject* Sender, TCanvas* Canvas, int32_t ACol, int32_t ARow, TGridDrawState AState,
                                   TRect ARect, bool Printing) {
      DoGridCustomCellDraw(Sender, Canvas, ACol, ARow, AState, ARect, Printing);
    };
  grid.OnCustomCellBkgDraw = nullptr;
  // Tested apart from OnGridCustomCellDraw, so an application that paints only backgrounds pays
  // for that one call per cell and not for both.
  if (OnGridCustomCellBkgDraw)
    grid.OnCustomCellBkgDraw = [this](TObject* Sender, TCanvas* Canvas, int32_t ACol, int32_t ARow,
                                      TGridDrawState AState, TRect ARect, bool Printing) {
      DoGridCustomCellBkgDraw(Sender, Canvas, ACol, ARow, AState, ARect, Printing);
    };
}

void TCustomDazGridDropDown::DoGridAnchorClick(TObject* Sender, int32_t ARow, int32_t ACol, const String& Anchor,
                                               bool& AutoHandle) {
  // Leaving early keeps the popup's activation switch untouched when nobody listens; AutoHandle
  // then goes back to the grid as it came.
  if (!OnGridAnchorClick) return;
  // AutoHandle is captured by reference, so what the handler writes lands in the grid's own
  // variable.
  WithActivationBlocked([&] { OnGridAnchorClick(Sender, ARow, ACol, Anchor, AutoHandle); });
}

void TCustomDazGridDropDown::DoGridAnchorEnter(TObject* Sender, int32_t ARow, int32_t ACol, const String& Anchor) {
  if (OnGridAnchorEnter) OnGridAnchorEnter(Sender, ARow, ACol, Anchor);
}

void TCustomDazGridDropDown::DoGridAnchorExit(TObject* Sender, int32_t ARow, int32_t ACol, const String& Anchor) {
  if (OnGridAnchorExit) OnGridAnchorExit(Sender, ARow, ACol, Anchor);
}

// Anchor is passed by reference here, unlike in the enter and exit events, so the handler can
// replace the text the grid gets back.
void TCustomDazGridDropDown::DoGridAnchorHint(TObject* Sender, int32_t ARow, int32_t ACol, String& Anchor) {
  if (OnGridAnchorHint) OnGridAnchorHint(Sender, ARow, ACol, Anchor);
}

// Guarded like the anchor click, since a button handler is a likely place to open a dialog.
void TCustomDazGridDropDown::DoGridButtonClick(TObject* Sender, int32_t ACol, int32_t ARow) {
  if (!OnGridButtonClick) return;
  WithActivationBlocked([&] { OnGridButtonClick(Sender, ACol, ARow); });
}

// Bound in ApplyListOptions, not in BindListEvents. ListCanSort runs just before it and notes the
// current selection, so the note is taken even if the handler then refuses the sort through
// DoSort.
void TCustomDazGridDropDown::DoGridCanSort(TObject* Sender, int32_t ACol, bool& DoSort) {
  if (OnGridCanSort) OnGridCanSort(Sender, ACol, DoSort);
}

// Also bound in ApplyListOptions. ListClickSort has by then moved the highlight to where the sort
// put the selected row, so the handler sees the list with its row already restored.
void TCustomDazGridDropDown::DoGridClickSort(TObject* Sender, int32_t ACol) {
  if (OnGridClickSort) OnGridClickSort(Sender, ACol);
}

// Without a handler Res keeps the value the grid passed in. The same holds for DoGridRawCompare,
// which gets two row numbers in place of two texts.
void TCustomDazGridDropDown::DoGridCustomCompare(TObject* Sender, const String& Str1, const String& Str2,
                                                 int32_t& Res) {
  if (OnGridCustomCompare) OnGridCustomCompare(Sender, Str1, Str2, Res);
}

void TCustomDazGridDropDown::DoGridRawCompare(TObject* Sender, int32_t ACol, int32_t Row1, int32_t Row2, int32_t& Res) {
  if (OnGridRawCompare) OnGridRawCompare(Sender, ACol, Row1, Row2, Res);
}

// Allow is the grid's own variable: with no handler its incoming value stands, and this code
// neither grants nor refuses the sizing. The other events with an Allow or Can parameter work the
// same way.
void TCustomDazGridDropDown::DoGridColumnSize(TObject* Sender, int32_t ACol, bool& Allow) {
  if (OnGridColumnSize) OnGridColumnSize(Sender, ACol, Allow);
}

void TCustomDazGridDropDown::DoGridColumnSizing(TObject* Sender, int32_t ACol, int32_t ColumnSize) {
  if (OnGridColumnSizing) OnGridColumnSizing(Sender, ACol, ColumnSize);
}

void TCustomDazGridDropDown::DoGridEndColumnSize(TObject* Sender, int32_t ACol) {
  if (OnGridEndColumnSize) OnGridEndColumnSize(Sender, ACol);
}

void TCustomDazGridDropDown::DoGridRowSize(TObject* Sender, int32_t ARow, bool& Allow) {
  if (OnGridRowSize) OnGridRowSize(Sender, ARow, Allow);
}

void TCustomDazGridDropDown::DoGridRowSizing(TObject* Sender, int32_t ARow, int32_t RowSize) {
  if (OnGridRowSizing) OnGridRowSizing(Sender, ARow, RowSize);
}

void TCustomDazGridDropDown::DoGridEndRowSize(TObject* Sender, int32_t ARow) {
  if (OnGridEndRowSize) OnGridEndRowSize(Sender, ARow);
}

void TCustomDazGridDropDown::DoGridRowMove(TObject* Sender, int32_t ARow, bool& Allow) {
  if (OnGridRowMove) OnGridRowMove(Sender, ARow, Allow);
}

void TCustomDazGridDropDown::DoGridRowMoving(TObject* Sender, int32_t ARow, bool& Allow) {
  if (OnGridRowMoving) OnGridRowMoving(Sender, ARow, Allow);
}

void TCustomDazGridDropDown::DoGridRowMoved(TObject* Sender, int32_t FromIndex, int32_t ToIndex) {
  if (OnGridRowMoved) OnGridRowMoved(Sender, FromIndex, ToIndex);
}

void TCustomDazGridDropDown::DoGridColumnMove(TObject* Sender, int32_t ACol, bool& Allow) {
  if (OnGridColumnMove) OnGridColumnMove(Sender, ACol, Allow);
}

void TCustomDazGridDropDown::DoGridColumnMoving(TObject* Sender, int32_t ACol, bool& Allow) {
  if (OnGridColumnMoving) OnGridColumnMoving(Sender, ACol, Allow);
}

// Only reports the move; FColumns is not reordered here. The lookup copes with moved columns by
// asking the grid for ColumnPosition(FLookupColumn) each time it needs the place.
void TCustomDazGridDropDown::DoGridColumnMoved(TObject* Sender, int32_t FromIndex, int32_t ToIndex) {
  if (OnGridColumnMoved) OnGridColumnMoved(Sender, FromIndex, ToIndex);
}

void TCustomDazGridDropDown::DoGridCustomCellDraw(TObject* Sender, TCanvas* Canvas, int32_t ACol, int32_t ARow,
                                                  TGridDrawState AState, TRect ARect, bool Printing) {
  // Still tested although binding depends on the same event, because the application may clear its
  // handler while the list is open.
  if (OnGridCustomCellDraw) OnGridCustomCellDraw(Sender, Canvas, ACol, ARow, AState, ARect, Printing);
}

void TCustomDazGridDropDown::DoGridCustomCellBkgDraw(TObject* Sender, TCanvas* Canvas, int32_t ACol, int32_t ARow,
                                                     TGridDrawState AState, TRect ARect, bool Printing) {
  if (OnGridCustomCellBkgDraw) OnGridCustomCellBkgDraw(Sender, Canvas, ACol, ARow, AState, ARect, Printing);
}

void TCustomDazGridDropDown::DoGridCellBalloon(TObject* Sender, int32_t ACol, int32_t ARow, String& ATitle,
                                               String& AText, int32_t& AIcon) {
  if (OnGridCellBalloon) OnGridCellBalloon(Sender, ACol, ARow, ATitle, AText, AIcon);
}

void TCustomDazGridDropDown::DoGridGetAlignment(TObject* Sender, int32_t ARow, int32_t ACol, TAlignment& HAlign,
                                                TVAlignment& VAlign) {
  // The column's alignment goes in first, so the handler sees it and has the last word. The bounds
  // test is needed because the list can have more columns than FColumns: with three entries, ACol
  // 0 to 2 take their column's alignment, while 3 or -1 keeps what the grid passed. ARow is not
  // looked at, so fixed rows are treated alike, and VAlign is left to the handler.
  if (ACol >= 0 && ACol < FColumns->Count()) HAlign = FColumns->Items(ACol)->Alignment();
  if (OnGridGetAlignment) OnGridGetAlignment(Sender, ARow, ACol, HAlign, VAlign);
}

void TCustomDazGridDropDown::DoGridGetCellColor(TObject* Sender, int32_t ARow, int32_t ACol, TGridDrawState AState,
                                                TBrush* ABrush, TFont* AFont) {
  // Same order as for the alignment: column colour first, then the handler, which may repaint the
  // brush for single cells. The colour is set whatever ARow and AState say; a column beyond
  // FColumns keeps the grid's brush colour. The font is left alone here.
  if (ACol >= 0 && ACol < FColumns->Count()) ABrush->SetColor(FColumns->Items(ACol)->Color());
  if (OnGridGetCellColor) OnGridGetCellColor(Sender, ARow, ACol, AState, ABrush, AFont);
}

void TCustomDazGridDropDown::DoGridGetCellGradient(TObject* Sender, int32_t ARow, int32_t ACol, TColor& ColorFrom,
                                                   TColor& ColorTo, TColor& ColorMirrorFrom, TColor& ColorMirrorTo,
                                                   TCellGradientDirection& Direction) {
  if (OnGridGetCellGradient)
    OnGridGetCellGradient(Sender, ARow, ACol, ColorFrom, ColorTo, ColorMirrorFrom, ColorMirrorTo, Direction);
}

void TCustomDazGridDropDown::DoGridGetFloatFormat(TObject* Sender, int32_t ACol, int32_t ARow, bool& IsFloat,
                                                  String& FloatFormat) {
  // Drops the format the grid passed in, so the handler starts from an empty string and, without a
  // handler, the grid gets an empty one back. IsFloat is not touched and keeps the grid's value.
  FloatFormat.clear();
  if (OnGridGetFloatFormat) OnGridGetFloatFormat(Sender, ACol, ARow, IsFloat, FloatFormat);
}

void TCustomDazGridDropDown::DoGridGetEditorType(TObject* Sender, int32_t ACol, int32_t ARow, TEditorType& AEditor) {
  if (OnGridGetEditorType) OnGridGetEditorType(Sender, ACol, ARow, AEditor);
}

void TCustomDazGridDropDown::DoGridGetEditorProp(TObject* Sender, int32_t ARow, int32_t ACol) {
  if (OnGridGetEditorProp) OnGridGetEditorProp(Sender, ARow, ACol);
}

void TCustomDazGridDropDown::DoGridCanEditCell(TObject* Sender, int32_t ARow, int32_t ACol, bool& CanEdit) {
  if (OnGridCanEditCell) OnGridCanEditCell(Sender, ARow, ACol, CanEdit);
}

void TCustomDazGridDropDown::DoGridEllipsClick(TObject* Sender, int32_t ACol, int32_t ARow, String& S) {
  if (!OnGridEllipsClick) return;
  // S is captured by reference too, so a text chosen in a dialog during the call is back in the
  // grid's variable before the block is lifted.
  WithActivationBlocked([&] { OnGridEllipsClick(Sender, ACol, ARow, S); });
}

void TCustomDazGridDropDown::DoGridGetDisplText(TObject* Sender, int32_t ACol, int32_t ARow, String& Value) {
  // The event is declared as OnGridGetDiplText; its spelling differs from that of the forwarder
  // and of the grid's OnGetDisplText.
  if (OnGridGetDiplText) OnGridGetDiplText(Sender, ACol, ARow, Value);
}

void TCustomDazGridDropDown::DoGridGetFormat(TObject* Sender, int32_t ACol, TSortStyle& AStyle, String& APrefix,
                                             String& ASuffix) {
  if (OnGridGetFormat) OnGridGetFormat(Sender, ACol, AStyle, APrefix, ASuffix);
}

void TCustomDazGridDropDown::DoGridHint(TObject* Sender, int32_t ARow, int32_t ACol, String& HintStr) {
  if (OnGridHint) OnGridHint(Sender, ARow, ACol, HintStr);
}

void TCustomDazGridDropDown::DoGridOfficeHint(TObject* Sender, int32_t ACol, int32_t ARow, TDazHintInfo* OfficeHint) {
  if (OnGridOfficeHint) OnGridOfficeHint(Sender, ACol, ARow, OfficeHint);
}

void TCustomDazGridDropDown::DoGridMouseMove(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y) {
  // BeforeDropDown clears FBalloonInit, so this block runs once per opening, at the first mouse
  // move over the list, and later moves go straight to the handler.
  if (!FBalloonInit) {
    // The first move after a drop-down re-arms the list's balloon hints.
    FBalloonInit = true;
    // Both the list and its balloon settings may be absent; the flag is already set then, so the
    // attempt is not repeated at each move.
    TBalloonSettings* balloon = FDazColGrid ? FDazColGrid->Balloon() : nullptr;
    if (balloon && balloon->Enable()) {
      // Switching off and on again leaves the setting as it was but makes the grid go through
      // enabling anew. Balloons the application has disabled fail the test above and stay
      // disabled.
      balloon->SetEnable(false);
      balloon->SetEnable(true);
    }
  }
  if (OnGridMouseMove) OnGridMouseMove(Sender, Shift, X, Y);
}

void TCustomDazGridDropDown::DoGridMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X,
                                             int32_t Y) {
  if (OnGridMouseDown) OnGridMouseDown(Sender, Button, Shift, X, Y);
}

void TCustomDazGridDropDown::DoGridMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X,
                                           int32_t Y) {
  if (OnGridMouseUp) OnGridMouseUp(Sender, Button, Shift, X, Y);
}

// Called by DropDownControlKeyDown rather than bound to the grid, with the drop-down as Sender.
// Page, End, Home, Up and Down without Alt come here directly; other keys pass through the base
// class first, so Key may already have been changed.
void TCustomDazGridDropDown::DoGridKeyDown(TObject* Sender, WORD& Key, TShiftState Shift) {
  if (OnGridKeyDown) OnGridKeyDown(Sender, Key, Shift);
}

// Comes last in DropDownControlKeyUp: for a list key without Alt the type-ahead entry has been
// cleared by now.
void TCustomDazGridDropDown::DoGridKeyUp(TObject* Sender, WORD& Key, TShiftState Shift) {
  if (OnGridKeyUp) OnGridKeyUp(Sender, Key, Shift);
}

// Fired after the type-ahead has used the character: typing "a" has already searched and moved the
// row when the handler sees it, so changing Key here does not undo the jump.
void TCustomDazGridDropDown::DoGridKeyPress(TObject* Sender, char16_t& Key) {
  if (OnGridKeyPress) OnGridKeyPress(Sender, Key);
}

void TCustomDazGridDropDown::DoGridRightClickCell(TObject* Sender, int32_t ARow, int32_t ACol) {
  if (OnGridRightClickCell) OnGridRightClickCell(Sender, ARow, ACol);
}

void TCustomDazGridDropDown::DoGridScrollHint(TObject* Sender, int32_t ARow, String& HintStr) {
  if (OnGridScrollHint) OnGridScrollHint(Sender, ARow, HintStr);
}

// Reported as the drop-down's own.
void TCustomDazGridDropDown::DoGridTopLeftChanged(TObject* /*Sender*/) {
  // A handler shared with the other grid events must not expect the same Sender type here: this
  // one passes the drop-down, while the forwarders bound beside it pass on the Sender they were
  // given.
  if (OnGridTopLeftChanged) OnGridTopLeftChanged(this);
}

void TCustomDazGridDropDown::DoGridSearchEditChange(TObject* Sender, const String& Value, bool& DefaultSearch) {
  if (OnGridSearchEditChange) OnGridSearchEditChange(Sender, Value, DefaultSearch);
}

void TCustomDazGridDropDown::DoGridSpinClick(TObject* Sender, int32_t ACol, int32_t ARow, int32_t AValue, bool UpDown) {
  if (OnGridSpinClick) OnGridSpinClick(Sender, ACol, ARow, AValue, UpDown);
}

void TCustomDazGridDropDown::DoGridAutoAddRow(TObject* Sender, int32_t ARow) {
  if (OnGridAutoAddRow) OnGridAutoAddRow(Sender, ARow);
}

void TCustomDazGridDropDown::DoGridInsertRow(TObject* Sender, int32_t ARow) {
  if (OnGridInsertRow) OnGridInsertRow(Sender, ARow);
}

void TCustomDazGridDropDown::DoGridInsertCol(TObject* Sender, int32_t ACol) {
  if (OnGridInsertCol) OnGridInsertCol(Sender, ACol);
}

void TCustomDazGridDropDown::DoGridDeleteRow(TObject* Sender, int32_t ARow) {
  if (OnGridDeleteRow) OnGridDeleteRow(Sender, ARow);
}

void TCustomDazGridDropDown::DoGridCanAddRow(TObject* Sender, bool& CanAdd) {
  if (OnGridCanAddRow) OnGridCanAddRow(Sender, CanAdd);
}

void TCustomDazGridDropDown::DoGridCanInsertRow(TObject* Sender, int32_t ARow, bool& CanInsert) {
  if (OnGridCanInsertRow) OnGridCanInsertRow(Sender, ARow, CanInsert);
}

void TCustomDazGridDropDown::DoGridCanDeleteRow(TObject* Sender, int32_t ARow, bool& CanDelete) {
  if (OnGridCanDeleteRow) OnGridCanDeleteRow(Sender, ARow, CanDelete);
}

// Only tells the application: the selection is not changed and the popup is not closed here, so
// several boxes can be ticked in one opening.
void TCustomDazGridDropDown::ListCheckBoxClick(TObject* Sender, int32_t ACol, int32_t ARow, bool State) {
  if (OnGridCheckBoxClick) OnGridCheckBoxClick(Sender, ACol, ARow, State);
}
