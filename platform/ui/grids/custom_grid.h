#pragma once
// `TCustomGrid`: the class library's grid of columns and rows. It keeps the
// counts, fixed rows and columns, column widths and row heights, the current
// cell, the selection and the scroll position, and calls its virtual hooks in
// the class library's order; painting, keyboard and mouse handling, scrolling
// and the in-place editor are built on that bookkeeping. Everything except the
// interactive half works without a window: geometry then uses the control's
// bounds as its client area.
#include <functional>
#include <memory>

#include "platform/ui/components/custom_control.h"
#include "platform/ui/components/form.h"
#include "platform/ui/grids/grid_axis.h"
#include "platform/ui/grids/grid_types.h"

class TInplaceEdit;

// Both directions' layout for the current scroll position.
struct TGridDrawInfo {
  TGridAxisDrawInfo Horz, Vert;
};

class TCustomGrid : public TCustomControl {
 public:
  explicit TCustomGrid(TComponent* AOwner);
  ~TCustomGrid() override;

  // Dimensions.
  int32_t ColCount() const { return FCols.Count(); }
  void SetColCount(int32_t value);
  int32_t RowCount() const { return FRows.Count(); }
  void SetRowCount(int32_t value);
  int32_t FixedCols() const { return FCols.Fixed(); }
  void SetFixedCols(int32_t value);
  int32_t FixedRows() const { return FRows.Fixed(); }
  void SetFixedRows(int32_t value);
  int32_t DefaultColWidth() const { return FCols.DefaultExtent(); }
  void SetDefaultColWidth(int32_t value);
  int32_t DefaultRowHeight() const { return FRows.DefaultExtent(); }
  void SetDefaultRowHeight(int32_t value);
  // Widths of columns past ColCount read as the default; writing one raises.
  int32_t ColWidths(int32_t index) const { return index < ColCount() ? FCols.Extent(index) : DefaultColWidth(); }
  void SetColWidths(int32_t index, int32_t value);
  int32_t RowHeights(int32_t index) const { return index < RowCount() ? FRows.Extent(index) : DefaultRowHeight(); }
  void SetRowHeights(int32_t index, int32_t value);
  int32_t GridLineWidth() const { return FGridLineWidth; }
  void SetGridLineWidth(int32_t value);
  // Fully visible scrollable columns and rows at the current scroll position.
  int32_t VisibleColCount();
  int32_t VisibleRowCount();
  // Pixels all columns (rows) take, or the client width (height) when less.
  int32_t GridWidth();
  int32_t GridHeight();

  // Current cell, selection and scroll position.
  int32_t Col() const { return FCurrent.X; }
  void SetCol(int32_t value);
  int32_t Row() const { return FCurrent.Y; }
  void SetRow(int32_t value);
  TGridRect Selection() const;
  void SetSelection(const TGridRect& value);
  int32_t LeftCol() const { return FTopLeft.X; }
  void SetLeftCol(int32_t value);
  int32_t TopRow() const { return FTopLeft.Y; }
  void SetTopRow(int32_t value);

  TGridOptions Options() const { return FOptions; }
  void SetOptions(TGridOptions value);
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle value);
  bool DefaultDrawing() const { return FDefaultDrawing; }
  void SetDefaultDrawing(bool value) { FDefaultDrawing = value; InvalidateGrid(); }
  TGridDrawingStyle DrawingStyle() const { return FDrawingStyle; }
  void SetDrawingStyle(TGridDrawingStyle value);
  TColor FixedColor() const { return FFixedColor; }
  void SetFixedColor(TColor value);
  // With Ctl3D fixed cells are raised and the single border is a sunken edge.
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle value);

  // Pixel rectangle of a cell in view; an empty rectangle at (0, 0) otherwise.
  TRect CellRect(int32_t ACol, int32_t ARow);
  // The cell under a client point; (-1, -1) outside the cells.
  TGridCoord MouseCoord(int32_t X, int32_t Y);
  void MouseToCell(int32_t X, int32_t Y, int32_t& ACol, int32_t& ARow);

  // Column and row changes that move their widths and contents.
  void DeleteColumn(int32_t ACol);
  void DeleteRow(int32_t ARow);
  void MoveColumn(int32_t FromIndex, int32_t ToIndex);
  void MoveRow(int32_t FromIndex, int32_t ToIndex);

  // Editing.
  bool EditorMode() const { return FEditorMode; }
  void SetEditorMode(bool value);
  TInplaceEdit* InplaceEditor() const { return FInplaceEdit; }

  // Repaints.
  void InvalidateCell(int32_t ACol, int32_t ARow);
  void InvalidateCol(int32_t ACol);
  void InvalidateRow(int32_t ARow);
  void InvalidateGrid();
  void InvalidateRect(const TGridRect& ARect);

  TSelectCellEvent OnSelectCell;
  TDrawCellEvent OnDrawCell;
  TMovedEvent OnColumnMoved;
  TMovedEvent OnRowMoved;
  TFixedCellClickEvent OnFixedCellClick;
  TNotifyEvent OnTopLeftChanged;
  TGetEditEvent OnGetEditMask;
  TGetEditEvent OnGetEditText;
  TSetEditEvent OnSetEditText;

  void Dispatch(TMessage& Message) override;
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void KeyPress(char16_t& Key) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void DblClick() override;
  bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos) override;
  bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos) override;

  // Runs Draw with the layout rectangle R as it is on screen and the canvas
  // not mirrored while the grid paints mirrored, so that text and pictures
  // keep their own direction; otherwise Draw just gets R.
  void DrawUnmirrored(const TRect& R, const std::function<void(const TRect&)>& Draw);

  // The mouse state and the column or row being sized or moved.
  TGridState GridState() const { return FGridState; }
  int32_t SizingIndex() const { return FSizingIndex; }
  int32_t MoveIndex() const { return FMoveIndex; }
  int32_t MovePos() const { return FMovePos; }

 protected:
  // The columns shown whole once the grid is the given width wide.
  int32_t VisibleColCountAtWidth(int32_t AWidth);
  // A freed editor is forgotten: the grid leaves editing and makes a new
  // editor when it edits again.
  void Notification(TComponent* AComponent, TOperation Operation) override;
  // Hooks.
  virtual bool SelectCell(int32_t ACol, int32_t ARow);
  virtual void SizeChanged(int32_t /*OldColCount*/, int32_t /*OldRowCount*/) {}
  virtual void ColWidthsChanged();
  virtual void RowHeightsChanged();
  virtual void ColumnMoved(int32_t FromIndex, int32_t ToIndex);
  virtual void RowMoved(int32_t FromIndex, int32_t ToIndex);
  virtual void TopLeftChanged();
  virtual void DrawCell(int32_t ACol, int32_t ARow, TRect ARect, TGridDrawState AState);
  virtual void FixedCellClick(int32_t ACol, int32_t ARow);
  virtual String GetEditText(int32_t ACol, int32_t ARow);
  virtual void SetEditText(int32_t ACol, int32_t ARow, const String& Value);
  virtual String GetEditMask(int32_t ACol, int32_t ARow);
  virtual int32_t GetEditLimit() { return 0; }
  virtual bool CanEditShow();
  virtual bool CanEditAcceptKey(char16_t /*Key*/) { return true; }
  virtual bool CanGridAcceptKey(WORD /*Key*/, TShiftState /*Shift*/) { return true; }
  virtual bool CanEditModify() { return true; }
  virtual TInplaceEdit* CreateEditor();
  // Decides from a press at (X, Y) whether a column or row border is being sized.
  virtual void CalcSizingState(int32_t X, int32_t Y, TGridState& State, int32_t& Index, int32_t& SizingPos,
                               int32_t& SizingOfs, const TGridDrawInfo& DrawInfo);

  void Paint() override;
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void Resize() override;
  void DoExit() override;

  // Moves the current cell (through SelectCell); MoveAnchor also collapses the
  // selection; Show scrolls the cell into view.
  void MoveColRow(int32_t ACol, int32_t ARow, bool MoveAnchor, bool Show);
  // MoveColRow with scrolling, then the editor follows and OnClick fires.
  void FocusCell(int32_t ACol, int32_t ARow, bool MoveAnchor);
  // Extends the selection to a cell, keeping the current one.
  void MoveAnchor(TGridCoord NewAnchor);
  void ScrollInView(int32_t ACol, int32_t ARow);
  void MoveTopLeft(int32_t ALeft, int32_t ATop);
  void CalcDrawInfo(TGridDrawInfo& DrawInfo);
  TGridCoord CalcCoordFromPoint(int32_t X, int32_t Y, const TGridDrawInfo& DrawInfo);
  // The left/top-most scroll position that still shows the last column and row.
  TGridCoord CalcMaxTopLeft(TGridCoord Coord, const TGridDrawInfo& DrawInfo);
  // Pixel rectangle spanning a range of cells as far as it is in view.
  TRect BoxRect(int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom);
  // A right-to-left grid lays its cells out left to right and shows them
  // mirrored: it paints through a canvas whose x runs from the client area's
  // right edge, and its client rectangles (cell rectangles, hit tests) are
  // the mirror images of the layout ones. ChangeGridOrientation(true) mirrors
  // the canvas, false puts it back.
  void ChangeGridOrientation(bool RightToLeftOrientation);
  // A layout rectangle as the client area shows it: mirrored within the
  // client width in a right-to-left grid unless the canvas is mirrored itself.
  TRect LayoutToClient(const TRect& r);
  void UpdateScrollPos();
  void UpdateScrollRange();

  void ShowEditor();
  void HideEditor();
  void ShowEditorChar(char16_t Ch);
  // Writes the editor's text to the cell it was filled from.
  void UpdateText();
  // Shows, fills and places the editor as the edit mode and options allow.
  void UpdateEdit();
  // Hides the editor after writing its text back.
  void HideEdit();
  void InvalidateEditor();
  bool IsActiveControl();

  TGridAxis FCols, FRows;
  TGridCoord FCurrent, FAnchor, FTopLeft;
  TGridOptions FOptions;
  TGridState FGridState = gsNormal;
  int32_t FSizingIndex = 0, FSizingPos = 0, FSizingOfs = 0;
  int32_t FMoveIndex = 0, FMovePos = 0;
  TInplaceEdit* FInplaceEdit = nullptr;
  bool FEditorMode = false;
  int32_t FInplaceCol = -1, FInplaceRow = -1;  // the cell the editor was filled from

  friend class TInplaceEdit;

 private:
  void ChangeSize(int32_t NewColCount, int32_t NewRowCount);
  void Initialize();
  void ClampInView(TGridCoord Coord);
  void TopLeftMoved(TGridCoord OldTopLeft);
  void SelectionMoved(const TGridRect& OldSel);
  void ResetSizes(TGridAxis& axis);
  TRect ClientArea();
  // The layout x of a client x (the mirrored pixel in a right-to-left grid).
  int32_t LayoutX(int32_t X);
  TGridCoord CoordAtLayoutPoint(int32_t x, int32_t y, const TGridDrawInfo& DrawInfo);
  // BoxRect in layout coordinates.
  TRect LayoutBoxRect(int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom);
  // The first visible cell in a direction from index (inclusive), or -1.
  int32_t VisibleCol(int32_t index, int32_t step) const;
  int32_t VisibleRow(int32_t index, int32_t step) const;

  // Painting.
  void DrawLines(bool doHorz, bool doVert, int32_t col, int32_t row, const TRect& area, TColor lineColor,
                 TColor background);
  void DrawCells(int32_t col, int32_t row, const TRect& area, TColor color,
                 TGridDrawState include, bool focused);
  void DrawSizingLine(const TGridDrawInfo& info);
  void DrawMove();

  // Keyboard, mouse and scrolling.
  void WMGetDlgCode(TMessage& Message);
  void WMChar(TMessage& Message);
  void WMScroll(int32_t bar, int32_t code, int32_t pos);
  void WMTimer(TMessage& Message);
  void WMSetCursor(TMessage& Message);
  void WMFocusChanged();
  void MoveOrSizeTo(int32_t X, int32_t Y);
  void EndSizingOrMoving(int32_t X, int32_t Y);

  int32_t FGridLineWidth = 1;
  TScrollStyle FScrollBars = ssBoth;
  bool FDefaultDrawing = true;
  TGridDrawingStyle FDrawingStyle = gdsClassic;
  TColor FFixedColor = clBtnFace;
  TBorderStyle FBorderStyle = bsSingle;
  bool FSizingLineShown = false;
  bool FMoveLineShown = false;
  int32_t FMoveLinePos = 0;
  TGridCoord FFixedCellDown{-1, -1};
  bool FInScrollRangeUpdate = false;
};
