// The grid's event dispatch operations: each fires its event when assigned.
// Where the handler gets a var argument, the grid's own answer is in it
// first, so a handler that does nothing keeps it. Some operations apply a
// rule of the grid before the handler: active-cell marks and cell-property
// looks, grouping lines, the row-check-box column's alignment, read-only
// cells, fixed cells, permanent drop-down and spin buttons, automatic filter
// lists. Node, summary and other cell kinds are read through GetCellType, so
// the rules follow whatever the cell-object features answer there.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/model/wide_text.h"
#include "grid/options/background.h"
#include "grid/options/bands.h"
#include "grid/options/control_look.h"
#include "grid/options/grouping.h"
#include "grid/options/hint_info.h"
#include "grid/options/mouse_actions.h"
#include "platform/graphics/font.h"
#include "platform/rtl/string_utils.h"

void TRevUvarorEvur::DoPrintGetPageNum(int32_t PageNum, int32_t PageColNum, String& PageNumString) {
  if (OnPrintGetPageNum) OnPrintGetPageNum(this, PageNum, PageColNum, PageNumString);
}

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
  // The looks that paint the selection with a gradient redraw it first. Only
  // the selection's cells on screen are invalidated: a selection scrolled
  // partly out of view does not cost a repaint of the whole grid.
  if (Priv->FLook == glVista || Priv->FLook == glWin7 || Priv->FLook == glOffice2007) InvalidateRect(Selection());
  if (OnSelectionChanged) OnSelectionChanged(this, ALeft, ATop, ARight, ABottom);
}

void TRevUvarorEvur::DoFilterDone() {
  if (OnFilterDone) OnFilterDone(this);
}

void TRevUvarorEvur::DoColumnSizeChanged(int32_t ACol, int32_t& Width) {
  if (OnUpdateColumnSize) OnUpdateColumnSize(this, ACol, Width);
}

void TRevUvarorEvur::DoUpdateColumnSize(int32_t ACol, int32_t& Width) {
  if (OnUpdateColumnSize) OnUpdateColumnSize(this, ACol, Width);
}

String TRevUvarorEvur::DoEllipsClick(int32_t ACol, int32_t ARow, const String& Value) {
  String text = Value;
  if (OnEllipsClick) OnEllipsClick(this, ACol, ARow, text);
  return text;
}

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
  // The row takes the expand cell's height for the new state.
  if (HasExpand(RealColIndex(ACol), ARow)) SetRowHeights(ARow, GetExpandHeight(RealColIndex(ACol), ARow, Expanded));
}

void TRevUvarorEvur::DoComboCloseUp(int32_t ACol, int32_t ARow) {
  if (OnComboCloseUp) OnComboCloseUp(this, ACol, ARow);
}

void TRevUvarorEvur::DoComboDropDown(int32_t ACol, int32_t ARow) {
  if (OnComboDropDown) OnComboDropDown(this, ACol, ARow);
}

void TRevUvarorEvur::DoGetCellCursor(int32_t ACol, int32_t ARow, int32_t X, int32_t Y) {
  if (!OnGetCellCursor) return;
  TCursor cursor = Cursor();
  OnGetCellCursor(this, ACol, ARow, X, Y, cursor);
  SetCursor(cursor);
}

void TRevUvarorEvur::DoGridHint(int32_t ACol, int32_t ARow, String& WideHint, String& Hint) {
  if (OnGridHint) {
    OnGridHint(this, ARow, ACol, Hint);
    Priv->FOfficeHint->Notes()->SetText(Hint);
  }
  if (OnGridWideHint) {
    OnGridWideHint(this, ARow, ACol, WideHint);
    if (!WideHint.empty()) Hint = PackWideText(WideHint);
  }
  if (OnOfficeHint) OnOfficeHint(this, ACol, ARow, Priv->FOfficeHint.get());
}

void TRevUvarorEvur::DoGetCellColor(int32_t ACol, int32_t ARow, TFont* AFont, TBrush* ABrush, TGridDrawState AState) {
  if (Priv->FActiveCellShow) {
    // The header cells of the current cell: its row's cell in the last fixed
    // column and its column's cell in the last fixed row.
    const int32_t displayCol = DisplColIndex(ACol);
    const int32_t fixedCols = FixedCols(), fixedRows = FixedRows();
    const bool rowHeader = fixedCols > 0 && displayCol + 1 == fixedCols && ARow == Row();
    const bool colHeader = fixedRows > 0 && ARow + 1 == fixedRows && displayCol == Col();
    if (rowHeader || colHeader) {
      AFont->Assign(Priv->FActiveCellFont.get());
      // Without a colour of its own the header keeps the fixed cells' one,
      // as a cell's own colour none leaves the cell's.
      if (Priv->FActiveCellColor != clNone) ABrush->SetColor(Priv->FActiveCellColor);
    }
  }
  if (TCellProperties* props = PropsAt(ACol, ARow)) {
    // A cell object that paints its own face keeps the cell's brush away.
    switch (GetCellType(ACol, ARow)) {
      case ctIcon:
      case ctNone:
      case ctImageList:
      case ctEmpty:
      case ctImages:
      case ctComment:
        if (props->BrushColor() != clNone) ABrush->SetColor(props->BrushColor());
        break;
      default: break;
    }
    if (props->FontColor() != clNone) AFont->SetColor(props->FontColor());
    if (!props->FontStyle().Empty()) AFont->SetStyle(props->FontStyle());
    if (props->FontSize() != 0) AFont->SetSize(props->FontSize());
    if (!props->FontName().empty()) AFont->SetName(props->FontName());
  }
  if (OnGetCellColor) OnGetCellColor(this, ARow, ACol, AState, ABrush, AFont);
}

void TRevUvarorEvur::DoGetCellPrintColor(int32_t ACol, int32_t ARow, TGridDrawState AState, TBrush* ABrush,
                                         TFont* AFont) {
  if (OnGetCellPrintColor) OnGetCellPrintColor(this, ARow, ACol, AState, ABrush, AFont);
}

void TRevUvarorEvur::DoGetCellBorder(int32_t ACol, int32_t ARow, TCellBorders& Borders, TPen* APen) {
  if (ACol > 0 && ARow >= 0) {
    const TCellType rowKind = GetCellType(0, ARow);
    if (Priv->FGrouping->HeaderUnderline() && rowKind == ctNode) {
      Borders = {cbBottom};
      APen->SetColor(Priv->FGrouping->HeaderLineColor());
      APen->SetWidth(Priv->FGrouping->HeaderLineWidth());
    }
    if (Priv->FGrouping->SummaryLine() && rowKind == ctSummary) {
      Borders = {cbTop};
      APen->SetColor(Priv->FGrouping->SummaryLineColor());
      APen->SetWidth(Priv->FGrouping->SummaryLineWidth());
    }
  }
  if (OnGetCellBorder) OnGetCellBorder(this, ARow, ACol, APen, Borders);
}

void TRevUvarorEvur::DoGetCellPrintBorder(int32_t ACol, int32_t ARow, TPen* APen, TCellBorders& Borders) {
  if (OnGetCellPrintBorder) OnGetCellPrintBorder(this, ARow, ACol, APen, Borders);
}

void TRevUvarorEvur::DoGetAlignment(int32_t ACol, int32_t ARow, TAlignment& HAlign, TVAlignment& VAlign) {
  // The row check boxes sit centred in their column.
  if (ACol == 0 && Priv->FMouseActions->HotmailRowSelect()) HAlign = taCenter;
  if (OnGetAlignment) OnGetAlignment(this, ARow, ACol, HAlign, VAlign);
}

void TRevUvarorEvur::DoGetFormat(int32_t ACol, TSortStyle& AStyle, String& aPrefix, String& aSuffix) {
  if (OnGetFormat) OnGetFormat(this, ACol, AStyle, aPrefix, aSuffix);
}

void TRevUvarorEvur::DoGetCellEditorType(int32_t ACol, int32_t ARow, TEditorType& AEditor) {
  if (OnGetEditorType) OnGetEditorType(this, ACol, ARow, AEditor);
}

void TRevUvarorEvur::DoGetEditorType(int32_t ACol, int32_t ARow, TEditorType& AEditor) {
  if (OnGetEditorType) OnGetEditorType(this, ACol, ARow, AEditor);
}

bool TRevUvarorEvur::IsNoEditorCell(int32_t ACol, int32_t ARow) {
  if (!OnGetEditorType) return false;
  TEditorType editor = edNormal;
  OnGetEditorType(this, ACol, ARow, editor);
  return editor == edNone;
}

void TRevUvarorEvur::DoIsFixedCell(int32_t ACol, int32_t ARow, bool& IsFixed) {
  if (!IsFixed)
    IsFixed = (Priv->FFixedRowAlways && ARow <= Priv->FMinFixedRows && RowCount() == Priv->FMinFixedRows) ||
              (Priv->FFixedColAlways && ACol < Priv->FMinFixedCols && ColCount() == Priv->FMinFixedCols) ||
              ACol < FixedCols() || ARow < FixedRows();
  if (!IsFixed && OnIsFixedCell) OnIsFixedCell(this, ARow, ACol, IsFixed);
}

void TRevUvarorEvur::DoCanEditCell(int32_t ACol, int32_t ARow, bool& CanEdit) {
  const TPoint base = BaseCell(ACol, ARow);
  if (TCellProperties* props = PropsAt(base.x, base.y); props && CanEdit) {
    CanEdit = !props->ReadOnly();
    if (!Options().Contains(goEditing) && !Priv->FEditDisable && !Priv->FMouseActions->RangeSelectAndEdit())
      CanEdit = false;
  }
  // A column beyond the stored ones (an appended column being typed into)
  // is always editable.
  if (base.x < TotalColCount())
    DoCellCanEdit(base.x, base.y, CanEdit);
  else
    CanEdit = true;
}

bool TRevUvarorEvur::CellIsPassword(int32_t ACol, int32_t ARow) {
  bool isPassword = false;
  DoIsPasswordCell(ACol, ARow, isPassword);
  return isPassword;
}

TFont* TRevUvarorEvur::GetCellFont(int32_t ACol, int32_t ARow) {
  TCellProperties* props = PropsAt(ACol, ARow);
  if (!props) return Font();
  Priv->FWorkFont->Assign(Font());
  Priv->FWorkFont->SetName(props->FontName());
  Priv->FWorkFont->SetSize(props->FontSize());
  Priv->FWorkFont->SetStyle(props->FontStyle());
  Priv->FWorkFont->SetColor(props->FontColor());
  return Priv->FWorkFont.get();
}

void TRevUvarorEvur::GetDefaultProps(int32_t ACol, int32_t ARow, TFont* AFont, TBrush* ABrush, TColor& AColorTo,
                                     TColor& AMirrorColor, TColor& AMirrorColorTo, TAlignment& HA, TVAlignment& VA,
                                     bool& WW, TCellGradientDirection& GD) {
  TBaseGrid::GetDefaultProps(ACol, ARow, AFont, ABrush, AColorTo, AMirrorColor, AMirrorColorTo, HA, VA, WW, GD);
  // The state the class library would draw the cell in.
  const int32_t displayCol = DisplColIndex(ACol);
  TGridDrawState state;
  if (displayCol < FixedCols() || ARow < FixedRows()) {
    state.Include(gdFixed);
  } else {
    if (displayCol == Col() && ARow == Row()) state.Include(gdFocused);
    if (Selection().Contains(displayCol, ARow)) state.Include(gdSelected);
  }
  // The painted looks are asked by the column where the cell shows; a cell of
  // a hidden column shows nowhere and keeps the plain defaults.
  if (DisplToRealCol(displayCol) != ACol) return;
  GetVisualProperties(displayCol, ARow, state, false, true, true, ABrush, AColorTo, AMirrorColor, AMirrorColorTo, AFont,
                      HA, VA, WW, GD);
  // Colours that come from somewhere other than the cell are not frozen into
  // its properties.
  const bool gradientBackground =
      Priv->FBackGround->Display() == bdGradientHorz || Priv->FBackGround->Display() == bdGradientVert;
  if (state.Contains(gdFixed) || Priv->FBands->Active() || gradientBackground || state.Contains(gdSelected)) {
    ABrush->SetColor(clNone);
    AColorTo = clNone;
  }
}

void TRevUvarorEvur::DoIsPasswordCell(int32_t ACol, int32_t ARow, bool& IsPassword) {
  if (OnIsPasswordCell) OnIsPasswordCell(this, ARow, ACol, IsPassword);
}

void TRevUvarorEvur::DoGetWordWrap(int32_t ACol, int32_t ARow, bool& WordWrap) {
  if (OnGetWordWrap) OnGetWordWrap(this, ACol, ARow, WordWrap);
}

bool TRevUvarorEvur::DoHasComboBox(int32_t ACol, int32_t ARow) {
  if (OnHasComboBox) {
    bool hasCombo = false;
    OnHasComboBox(this, ACol, ARow, hasCombo);
    return hasCombo;
  }
  if (!Priv->FControlLook->DropDownAlwaysVisible()) return false;
  TEditorType editor = Priv->FDefaultEditor;
  DoGetEditorType(ACol, ARow, editor);
  return editor == edComboEdit || editor == edComboList;
}

bool TRevUvarorEvur::DoHasSpinEdit(int32_t ACol, int32_t ARow) {
  if (ACol < FixedCols() || ARow < FixedRows()) return false;
  if (OnHasSpinEdit) {
    bool hasSpin = false;
    OnHasSpinEdit(this, ACol, ARow, hasSpin);
    return hasSpin;
  }
  if (!Priv->FControlLook->SpinButtonsAlwaysVisible()) return false;
  TEditorType editor = Priv->FDefaultEditor;
  DoGetCellEditorType(ACol, ARow, editor);
  return editor == edSpinEdit || editor == edFloatSpinEdit || editor == edTimeSpinEdit || editor == edDateSpinEdit;
}

void TRevUvarorEvur::DoGetCheckTrue(int32_t ACol, int32_t ARow, String& Value) {
  Value = Priv->FCheckTrue;
  if (OnGetCheckTrue) OnGetCheckTrue(this, ACol, ARow, Value);
}

void TRevUvarorEvur::DoGetCheckFalse(int32_t ACol, int32_t ARow, String& Value) {
  Value = Priv->FCheckFalse;
  if (OnGetCheckFalse) OnGetCheckFalse(this, ACol, ARow, Value);
}

bool TRevUvarorEvur::DoGetColumnFilter(int32_t Column) {
  Priv->FFilterList->Clear();
  Priv->FFilterList->SetSorted(true);
  if (Priv->FFilterDropDownAuto && Column >= FixedCols()) {
    TRevUvarorEvurSteps(*this).AddColumnFilterValues(Column);
    Priv->FFilterList->SetSorted(false);
    if (!Priv->FFilterDropDownClear.empty()) Priv->FFilterList->Insert(0, Priv->FFilterDropDownClear);
  }
  if (OnGetColumnFilter) OnGetColumnFilter(this, Column, Priv->FFilterList.get());
  return Priv->FFilterList->Count() > 0;
}

void TRevUvarorEvur::DoCanAddRow(bool& CanAdd) {
  if (OnCanAddRow) OnCanAddRow(this, CanAdd);
}

void TRevUvarorEvur::DoCanInsertRow(int32_t ARow, bool& CanInsert) {
  if (OnCanInsertRow) OnCanInsertRow(this, ARow, CanInsert);
}

void TRevUvarorEvur::DoCheckBoxChange(int32_t ACol, int32_t ARow, bool State) {
  if (OnCheckBoxChange) OnCheckBoxChange(this, ACol, ARow, State);
  RepaintCell(RealToDisplCol(ACol), ARow);
}

bool TRevUvarorEvur::DoRatingChange(int32_t ACol, int32_t ARow, double& NewRate) {
  bool allow = true;
  if (OnRatingChange) OnRatingChange(this, ACol, ARow, NewRate, allow);
  return allow;
}

void TRevUvarorEvur::DoCellChanging(int32_t NewCol, int32_t NewRow, bool& Allow) {
  if (Priv->FChangeAsked) return;
  const int32_t oldCol = Col(), oldRow = Row();
  if (NewRow != oldRow && OnRowChanging) OnRowChanging(this, oldRow, NewRow, Allow);
  if (NewCol != oldCol && OnColChanging) OnColChanging(this, oldCol, NewCol, Allow);
  // While an advance moves the current cell it has asked the cell change
  // itself; the row and column changes are still asked here.
  if ((NewRow != oldRow || NewCol != oldCol) && !Priv->FDisableChange && OnCellChanging)
    OnCellChanging(this, oldRow, oldCol, NewRow, NewCol, Allow);
}

void TRevUvarorEvur::DoScrollCell(int32_t ACol, int32_t ARow, int32_t ScrollPosition, int32_t ScrollMin,
                                  int32_t ScrollMax) {
  if (OnScrollCell) OnScrollCell(this, ACol, ARow, ScrollPosition, ScrollMin, ScrollMax);
}

bool TRevUvarorEvur::DoCanShowFixedDropDown(int32_t ACol) {
  bool canShow = true;
  if (OnCanShowFixedDropDown) OnCanShowFixedDropDown(this, ACol, canShow);
  return canShow;
}

void TRevUvarorEvur::DoDragBegin() {
  if (FOnStartBlockFocus) FOnStartBlockFocus(this);
}

void TRevUvarorEvur::DoDragEnd() {
  if (FOnEndBlockFocus) FOnEndBlockFocus(this);
}
