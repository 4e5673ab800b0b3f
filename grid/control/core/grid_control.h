#pragma once
// `TRevUvarorEvur`: the grid control. On the cell model of `TBaseGrid` it adds
// its option objects, companion panels, helper windows and cell editors (all
// owned and freed with it), its published settings and events, and the
// grid's own virtual operations in a fixed order that descendants rely on.
//
// A grid works without a window: it is built, filled, copied and read
// headless; its window, editors' windows and timer come when it gets a parent
// window. In design mode it creates no editors, helper windows or form
// subscription.
//
// Many virtual operations only get their full behaviour with the features
// that use them (editing, painting, sorting, filtering, printing, exchange);
// until then they keep the least behaviour stated beside each declaration.
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>
#include <unordered_map>

#include "grid/companions/grid_item.h"
#include "grid/control/painting/cell_paint_frame.h"
#include "grid/control/core/grid_control_types.h"
#include "grid/control/core/grid_event_handlers.h"
#include "grid/control/mouse/mouse_gesture.h"
#include "grid/control/search/grid_find_types.h"
#include "grid/control/sorting/header_release.h"
#include "grid/control/window/grid_select_listener.h"
#include "grid/model/base_grid.h"
#include "grid/model/cell_graphic.h"
#include "grid/options/options_owner.h"
#include "platform/rtl/date_time_type.h"
#include "platform/rtl/text_encoding.h"
#include "platform/ui/dragdrop/ole_drag_drop.h"
#include "rendering/styles/style_interfaces.h"

class TArrowWindow;
class TBackGround;
class TDazInplaceEdit;
class TBalloonSettings;
class TBands;
class TCellNode;
class TColumnSize;
class TControlCombo;
class TControlEdit;
class TControlList;
class TControlLook;
class TCustomImageList;
class TCustomListBox;
class TFilePicture;
class TIcon;
class TDazHintInfo;
class TDragDropSettings;
class TDragScrollOptions;
class TDropCheckList;
class TDropList;
class TFilter;
class TFilterData;
class TFilterDropDown;
class TFloatingFooter;
class TFocusHelper;
class TFooterPanel;
class TForm;
class TGridButton;
class TGridChangeNotifier;
class TGridCheckBox;
class TGridCombo;
class TGridEditBtn;
class TGridFocusWindow;
class TGridAlphaMask;
class TGridProgressAppearance;
class TGridTransCombo;
class TGridTransEdit;
class TGridUnitEditBtn;
class TGrouping;
struct THintInfo;
class THeaderDragButton;
class THTMLHintWindow;
class THTMLSettings;
class TIntList;
class TMouseActions;
class TNavigation;
class TPopupMenu;
class TPicture;
class TPreparedFilterConditions;
class TPrintSettings;
class TRevUvarorEvurCheck;
class TScrollBar;
class TScrollControl;
class TSearchFooter;
class TSearchPanel;
class TShowModified;
class TSizeWhileTyping;
class TSortIndexList;
class TSortKeys;
struct TSortCell;
class TSortSettings;
class TSyncGrid;
class TBitmap;
class TCollection;
class TTimer;
class TStream;
class TStringList;
// Editors the grid makes on first use (their classes come with editing).
class TGridSpin;
class TGridDatePicker;
class TGridDateTimePicker;
class TDazRichEdit;
class TRichEdit;
namespace gridlook {
enum TControlStyle : uint8_t;
}  // namespace gridlook
class TDazCustomDropDown;
class TGridTrackbarDropDown;
class TGridMemoDropDown;
class TGridDetailPickerDropDown;
class TGridImageDropDown;
class TGridColorDropDown;
class TGridTimepickerDropDown;
class TGridGridDropDown;
class TGridDazGridDropDown;
class TGridCalculatorDropDown;
enum TSortDirection : uint8_t;

// The identifier and period of the grid timer.
inline constexpr uintptr_t GridTimerID = 111;
inline constexpr UINT GridTimerInterval = 500;

struct TRevUvarorEvurPrivate;

class TRevUvarorEvur : public TBaseGrid,
                       public TGridEventHandlers,
                       public IZUVStyle,
                       public IZUVTones,
                       public IGridOptionsOwner {
 public:
  // The number format a new grid starts with.
  static constexpr char16_t kInitialFloatFormat[] = u"%.2f";
  explicit TRevUvarorEvur(TComponent* AOwner);
  ~TRevUvarorEvur() override;

  // Copies settings, dimensions, sizes and cells from another grid; any other
  // source is ignored.
  void Assign(TPersistent* Source) override;
  // Drops one repaint request right after cell selection switched the
  // editing option; otherwise repaints the grid and the floating footer.
  void Invalidate() override;
  // With IntegralHeight the height is rounded down to whole rows.
  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;
  const TPropertyTable& PublishedProperties() const override;

  // Style interfaces.
  void SetComponentStyle(TZUVStyle AStyle) override;
  void SetColorTones(const TColorTones& ATones) override;
  const TColorTones& ColorTones() const;

  // Outside design mode: when the office colour scheme differs from the one
  // the grid saw last, applies its style preset and remembers the scheme.
  void FollowOfficeTheme();
  // Moves the focus frame window onto the current cell: the cell rectangle
  // on the screen, 4 pixels out to the left and top, 9 pixels larger.
  void PlaceFocusWindow();

  // Option objects owner.
  TBaseGrid* OptionsGrid() override { return this; }
  void SetFixedGradientColor(TFixedGradientColor Which, TColor Value) override;
  TColor FixedGradientColor(TFixedGradientColor Which) const;
  TSortIndexList* SortIndexList() override;
  TControl* FooterPanel() override;
  IDropTarget* DropTarget() override;

  // ---- The grid's own virtual operations, in their binding order. ----
  // Footer calculation (recalculated with the footer features).
  virtual void CalcFloatingFooter(int32_t ACol);
  virtual void Reserved1() {}
  virtual void SetEditValue(int32_t ACol, int32_t ARow, const String& Value);
  virtual void Reserved2(TGridRect /*R*/) {}
  // Writes one pasted text into a cell (display column): every paste and
  // smart fill goes through here, with undo and check boxes.
  virtual void PasteCellText(int32_t ACol, int32_t ARow, const String& Value);
  virtual String GetCurrentCell();
  virtual void SetCurrentCell(const String& AValue);
  virtual String GetCurrentDisplCell();
  virtual void SetCurrentEditCell(const String& AValue);
  virtual void RestoreCellCache();
  virtual bool ClickCheckCell(int32_t ACol, int32_t ARow, bool AskCanEdit);
  virtual bool ClickRadioCell(int32_t ACol, int32_t ARow, bool AskCanEdit);
  virtual String GetFormattedCell(int32_t ACol, int32_t ARow);
  virtual TCellType GetCellType(int32_t ACol, int32_t ARow);
  virtual TCellGraphic* GetCellGraphic(int32_t ACol, int32_t ARow);
  virtual TPoint GetCellGraphicSize(int32_t ACol, int32_t ARow);
  virtual TPoint CalcCellGraphicRect(int32_t ACol, int32_t ARow, double Scale, int32_t CellWidth, int32_t CellHeight);
  virtual void DoPrintGetPageNum(int32_t PageNum, int32_t PageColNum, String& PageNumString);
  virtual void DoGetEditorProp(int32_t ACol, int32_t ARow, TEditLink* AEditLink);
  virtual void DoCheckBoxClick(int32_t ACol, int32_t ARow, bool State);
  virtual void DoFixedEdit(int32_t ACol, int32_t ARow, TGridFixedCellEditor& AEditor, TStrings* Values);
  virtual void DoSelectionChanged(int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom);
  virtual void EditCaretMoved(const String& /*Text*/, TPoint /*CaretPoint*/, int32_t /*CaretIndex*/) {}
  virtual void AutoInsertRowAt(int32_t ARow);
  virtual void AutoDeleteRowAt(int32_t ARow);
  virtual void DoFilterDone();
  virtual void DoColumnSizeChanged(int32_t ACol, int32_t& Width);
  virtual void DoUpdateColumnSize(int32_t ACol, int32_t& Width);
  virtual void BeforeShowColumnHeaders() {}
  virtual String DoEllipsClick(int32_t ACol, int32_t ARow, const String& Value);
  virtual bool RowMatchesFilter(int32_t ARow);
  virtual void BeforePaste() {}
  virtual void AfterPaste() {}
  virtual void MarkPastedRowsModified(TGridRect R);
  virtual String EvaluateCell(int32_t ACol, int32_t ARow);
  virtual void GetCellSaveText(int32_t ACol, int32_t ARow, String& Value);
  virtual void SetCellLoadText(int32_t ACol, int32_t ARow, const String& Value);
  void RecalcColumnFooter(int32_t ACol, int32_t ARow) override;
  virtual void RememberOldCell(int32_t ACol, int32_t ARow);
  virtual void DoCellCanEdit(int32_t ACol, int32_t ARow, bool& CanEdit);
  virtual void DoSearchFooterAction(const String& Value, int32_t ACol, int32_t ARow, TSearchAction SearchAction);
  virtual void DoButtonClick(int32_t ACol, int32_t ARow);
  virtual void DoExpandClick(int32_t ACol, int32_t ARow, bool Expanded);
  virtual void DoComboCloseUp(int32_t ACol, int32_t ARow);
  virtual void DoComboDropDown(int32_t ACol, int32_t ARow);
  virtual void DoGetCellCursor(int32_t ACol, int32_t ARow, int32_t X, int32_t Y);
  virtual void DoCellsChanged(TRect R);
  virtual void DoCellsModified();
  virtual void DoGridHint(int32_t ACol, int32_t ARow, String& WideHint, String& Hint);
  virtual void DoGetCellColor(int32_t ACol, int32_t ARow, TFont* AFont, TBrush* ABrush, TGridDrawState AState);
  virtual void DoGetCellPrintColor(int32_t ACol, int32_t ARow, TGridDrawState AState, TBrush* ABrush, TFont* AFont);
  virtual void DoGetCellBorder(int32_t ACol, int32_t ARow, TCellBorders& Borders, TPen* APen);
  virtual void DoGetCellPrintBorder(int32_t ACol, int32_t ARow, TPen* APen, TCellBorders& Borders);
  virtual void DoGetAlignment(int32_t ACol, int32_t ARow, TAlignment& HAlign, TVAlignment& VAlign);
  virtual void DoGetFormat(int32_t ACol, TSortStyle& AStyle, String& aPrefix, String& aSuffix);
  virtual void DoGetCellEditorType(int32_t ACol, int32_t ARow, TEditorType& AEditor);
  virtual void DoGetEditorType(int32_t ACol, int32_t ARow, TEditorType& AEditor);
  virtual bool IsNoEditorCell(int32_t ACol, int32_t ARow);
  virtual void DoIsFixedCell(int32_t ACol, int32_t ARow, bool& IsFixed);
  virtual void DoCanEditCell(int32_t ACol, int32_t ARow, bool& CanEdit);
  virtual void DoIsPasswordCell(int32_t ACol, int32_t ARow, bool& IsPassword);
  virtual void DoGetWordWrap(int32_t ACol, int32_t ARow, bool& WordWrap);
  virtual bool DoHasComboBox(int32_t ACol, int32_t ARow);
  virtual bool DoHasSpinEdit(int32_t ACol, int32_t ARow);
  virtual void DoGetCheckTrue(int32_t ACol, int32_t ARow, String& Value);
  virtual void DoGetCheckFalse(int32_t ACol, int32_t ARow, String& Value);
  virtual bool DoGetColumnFilter(int32_t Column);
  virtual TGridRect GetUsedCells();
  virtual void DropRows(int32_t ARow, int32_t Count);
  virtual void DoCanAddRow(bool& CanAdd);
  virtual void DoCanInsertRow(int32_t ARow, bool& CanInsert);
  virtual void WheelScrolled(int32_t /*Delta*/, bool& /*Handled*/) {}
  virtual void IncRowCount();
  virtual void CellSelectorClick(int32_t /*ACol*/, int32_t /*ARow*/) {}
  virtual void FormulaEditState(bool /*Active*/) {}
  virtual void SelectAllHook(TGridRect& /*R*/) {}
  virtual void MouseActionsChanged(TObject* /*Sender*/) {}
  virtual bool IsDesigning();
  virtual void MouseActionsInvalidate(TObject* Sender);
  virtual void ClearEditingOption();
  virtual void EditKeyDownHook(WORD& /*Key*/, TShiftState /*Shift*/) {}
  virtual void EditWMKeyDownHook(TMessage& /*Message*/) {}
  virtual void NavigationChanged(TObject* /*Sender*/) {}
  virtual void MoveToFirstRow();
  virtual bool AllowFMTClipboard();
  virtual void FilterListSelect(int32_t ItemIndex);
  virtual void FilterCheckListApply();
  virtual void PaintDesignHelper();
  virtual void DesignHelperClick(int32_t X, int32_t Y);
  virtual void DoCheckBoxChange(int32_t ACol, int32_t ARow, bool State);
  // Whether the rating may change; the handler may change the new rate too.
  virtual bool DoRatingChange(int32_t ACol, int32_t ARow, double& NewRate);
  virtual void DoColorSelect(TObject* Sender);
  virtual void DoImageSelect(TObject* Sender);
  virtual void DoCellChanging(int32_t NewCol, int32_t NewRow, bool& Allow);
  virtual void DoScrollCell(int32_t ACol, int32_t ARow, int32_t ScrollPosition, int32_t ScrollMin, int32_t ScrollMax);
  virtual bool DoCanShowFixedDropDown(int32_t ACol);
  virtual void DoDragBegin();
  virtual void DoDragEnd();
  virtual TCustomImageList* CellImageList();
  // Links addresses in the text with URLShowInText and appends a group
  // header's row count with Grouping.ShowGroupCount.
  void DoGetDisplText(int32_t ACol, int32_t ARow, String& Value) override;
  virtual void ExportNotification(TGridExportState /*AState*/, int32_t /*ARow*/) {}
  virtual void ImportNotification(TGridImportState /*AState*/, int32_t /*ARow*/) {}
  virtual void AssignCells(TPersistent* Source);
  virtual uint32_t GetVersionNr();
  virtual String GetVersionString();
  virtual bool ValidateCell(const String& NewValue);
  virtual bool ValidateCellWide(const String& NewValue);
  virtual void RemoveRowsEx(int32_t RowIndex, int32_t RCount);
  virtual void RemoveRows(int32_t RowIndex, int32_t RCount);
  virtual void InsertRows(int32_t RowIndex, int32_t RCount, bool UpdateCellControls = true);
  virtual void RemoveCols(int32_t ColIndex, int32_t CCount);
  virtual void InsertCols(int32_t ColIndex, int32_t CCount);
  virtual void SubGroup(int32_t Colindex);
  virtual void SubUnGroup(int32_t Colindex);
  virtual void Group(int32_t Colindex);
  virtual void UnGroup();
  // Exchanges two rows whole, as a sort moves them. Only SortLine swaps
  // through it: the sorts and QUnSort put all rows into their order in one
  // pass and never call it, so an override does not see their moves.
  virtual void SortSwapRows(int32_t ARow1, int32_t ARow2);
  virtual void ClearRect(int32_t ACol1, int32_t ARow1, int32_t ACol2, int32_t ARow2);
  virtual void TrimRect(int32_t ACol1, int32_t ARow1, int32_t ACol2, int32_t ARow2);
  virtual void SaveColPositions();
  virtual void LoadColPositions();
  // Applies a colour preset (grid/control/painting/grid_style_presets.cpp).
  virtual void SetStyle(TDazGridStyle AStyle);
  // Applies the header colours of an XP colour scheme.
  void SetTheme(TXPColorScheme Scheme);
  void QSort() override;
  void QSortIndexed() override;
  virtual void QSortGroup();
  virtual void QSortGroupIndexed();
  virtual void QUnSort();
  virtual void CalcFooter(int32_t ACol);
  // ---- end of the ordered operations ----

  // ---- Painting, printing and exchange services. ----
  // The text offsets of a cell: twice XYOffset, or once with XYOffsetTopLeftOnly.
  int32_t TotalXOffset() const;
  int32_t TotalYOffset() const;
  bool XYOffsetTopLeftOnly() const;
  void SetXYOffsetTopLeftOnly(bool value);
  // The alignment a cell is painted with: the grid's defaults, numbers to
  // the right with AutoNumAlign, then the cell's properties, then the
  // alignment event.
  void ResolveCellAlignment(int32_t ACol, int32_t ARow, TAlignment& HAlign, TVAlignment& VAlign);
  // The font, colours, gradient, word wrap and alignment a cell is drawn,
  // printed or exported with (grid/control/painting/grid_visual_properties.cpp).
  void GetVisualProperties(int32_t ACol, int32_t ARow, TGridDrawState& AState, bool Print, bool Select, bool Remap,
                           TBrush* ABrush, TColor& AColorTo, TColor& AMirrorColor, TColor& AMirrorColorTo,
                           TFont* AFont, TAlignment& HA, TVAlignment& VA, bool& WW,
                           TCellGradientDirection& GD) override;
  // The layers of one cell's painting that draw its text and its graphic;
  // both read and move the shared state of the cell being painted. The
  // graphic layer draws into Rect and leaves there the room it left over.
  void PaintCellText(CellPaintFrame& Frame);
  void PaintCellGraphic(CellPaintFrame& Frame, TRect& Rect, const TCellGraphic* Graphic, TVAlignment VA);
  // Paints everything of one cell above the background and lines the base
  // grid drew (grid/control/painting/cell_paint_content.cpp). ACol and ARow
  // are display indexes, ARect the cell's inner rectangle.
  void PaintCellContent(TCanvas* Canvas, int32_t ACol, int32_t ARow, TRect ARect, TGridDrawState AState) override;
  // The cell's graphic with the room it takes (Width x Height), its
  // alignments and whether the cell's text is shown beside it.
  TCellGraphic* GetCellGraphicLayout(int32_t ACol, int32_t ARow, int32_t& Width, int32_t& Height, bool& TextAllowed,
                                     TCellHAlign& HAlign, TCellVAlign& VAlign);
  // The borders the application gives the cell, each side with its own pen.
  void PaintCellBorders(CellPaintFrame& Frame);
  // The background (bitmap or gradient) in the client area beside and below
  // the cells; nothing under cells.
  void PaintEmptyArea();
  // The background bitmap copied into Rect: once at its own place, or tiled.
  void DrawBackgroundFixed(TRect Rect);
  void DrawBackgroundTiled(TRect Rect);
  // The fixed cell under the mouse that lights up; (-1, -1) for none.
  TPoint HoverFixedCell() const;
  void SetHoverFixedCell(TPoint value);
  // Set while the mouse is held down on a fixed cell (pressing or moving it).
  bool MouseDownMove() const;
  void SetMouseDownMove(bool value);
  // Set while the menu of a fixed cell's drop-down button is open.
  bool FixedDropDownDown() const;
  void SetFixedDropDownDown(bool value);
  // With OnDrawCell or OnCustomCellDraw assigned, the grid draws no text.
  bool NoDefaultDraw() const;
  void SetNoDefaultDraw(bool value);
  // A cell with a graphic shows the graphic alone, without its text.
  bool NoImageAndText() const;
  void SetNoImageAndText(bool value);
  // The real column numbers in the header row at design time.
  bool ShowColNrs() const;
  void SetShowColNrs(bool value);
  // The font part of the visual properties alone, for measuring.
  void GetFontProperties(int32_t ACol, int32_t RCol, int32_t ARow, TGridDrawState& AState, TFont* AFont,
                         TBrush* ABrush, bool Remap);
  // Whether the mouse button is held down on the grid (set by the mouse
  // handling; the selection colours follow it while a selection is made).
  bool MouseIsDown() const;
  void SetMouseIsDown(bool value);
  virtual TSize MeasureCellContent(int32_t ACol, int32_t DisplCol, bool VS, bool SB, int32_t ARow);
  virtual TSize GetCellTextSize(int32_t ACol, int32_t ARow, bool VS, bool SB);
  // Loads a cell into a rich edit: rich text as such, any other text plainly.
  void CellToRich(int32_t ACol, int32_t ARow, TRichEdit* Rich);
  // Draws a rich-text cell (real column) into Rect of a screen or printer
  // canvas; selected cells on screen take SelectionTextColor unless
  // SelectionRTFKeep (grid/control/painting/text/).
  void RenderRichTextCell(int32_t ACol, int32_t ARow, TCanvas* Canvas, TRect Rect);
  // The sort-direction glyph or the sort-index marker of a header (real
  // column ACol) centred about (X, Y).
  void DrawSortGlyph(TCanvas* Canvas, int32_t ACol, int32_t X, int32_t Y);
  // One check box in the given style; UseState takes State (0 unchecked,
  // 1 checked, 2 grayed) instead of Checked (grid/control/painting/graphics/).
  void DrawCheckBox(TCanvas* Canvas, TRect Rect, bool Checked, bool Enabled, bool Grayed, gridlook::TControlStyle Style,
                    bool UseState, int32_t State);
  // A column (or with Horizontal a row) of Count radio buttons with the
  // texts of Items (may be nil); CheckedIndex -1 checks the item whose text
  // is the cell's display text. YUp for canvases whose y axis points up.
  void DrawRadioItems(TCanvas* Canvas, TRect Rect, int32_t Count, int32_t CheckedIndex, bool Horizontal, bool Disabled,
                      TStrings* Items, bool Selected, int32_t ACol, int32_t ARow, gridlook::TControlStyle Style,
                      double Scale, bool YUp);
  // Whether the cell (real column) is the header of a sorted column that
  // shows a sort marker.
  bool IsSortHeader(int32_t RCol, int32_t ARow);
  virtual int32_t MaxLinesInRow(int32_t ARow);
  void DrawBorderFrame();
  // Shows the focus frame window around a cell rectangle (grid coordinates).
  void ShowFocusFrame(TRect R);
  // Forgets this grid as the focus-frame grid and hides the frame.
  void HideFocusWindow();
  virtual void StyleDropDownEditors(TZUVStyle AStyle);
  // Gives the existing drop-down editors the colour tones.
  void ToneDropDownEditors(const TColorTones& ATones);
  // Gives the edit-button, combo, spin and date editors that exist the
  // button colours of the grid's colour tones, once tones are set and
  // outside design time; the lazily made editors take them when made.
  void ToneCellEditors();
  void SaveToStream(TStream* Stream);
  void LoadFromStream(TStream* Stream);
  // The binary cell stream (grid/exchange/bin_stream_*.cpp).
  void SaveRectToBinStream(TRect Rect, TStream* Stream);
  void SaveToBinStream(TStream* Stream);
  void SaveToBinFile(const String& FileName);
  void LoadAtPointFromBinStream(TPoint Point, TStream* Stream);
  // Reads the stream from its position through as a load would, placing
  // nothing, and goes back: a damaged stream raises its read error before
  // anything of the grid changes.
  void CheckBinStream(TStream* Stream);
  void LoadFromBinStream(TStream* Stream);
  void LoadFromBinFile(const String& FileName);
  void LoadFromCSV(const String& FileName, int32_t MaxRows);
  void LoadFromXLS(const String& FileName);
  // ---- The clipboard (grid/exchange/clipboard/). ----
  // Copying and cutting the export range or the selection as text, the
  // top-left cell's rich text and the private cell format.
  void CopyToClipBoard();
  void CopySelectionToClipboard();
  void CutToClipboard();
  void CutSelectionToClipboard();
  void CopyRectToClipboard(TRect Rect, bool Disjunct);
  // The grid's HTML page as "HTML Format" and as text.
  void CopyToClipBoardAsHTML();
  // Pasting at the export range's first cell, or at the selection, which a
  // smaller block then fills with AllowSmartClipboard.
  void PasteFromClipboard();
  void PasteSelectionFromClipboard();
  // The widest line's field count and the lines less one of a text block.
  void MeasureTabText(const String& Text, int32_t& Cols, int32_t& Rows);
  // Writes a tab-separated block from a cell; answers the fields handled
  // (written or refused) and gives the lines read and the widest line.
  int32_t PasteTextAt(int32_t ACol, int32_t ARow, int32_t& Rows, int32_t& Cols, const String& Text);
  // The paste worker: the private format, rich text, else text; answers the
  // cells or fields pasted (0 for rich text and for nothing to paste).
  int32_t PasteAtCell(int32_t ACol, int32_t ARow, int32_t& Rows, int32_t& Cols);
  // After a paste: the copied rectangle's top-left (-1, -1 when it came from
  // elsewhere), the pasted area and the last clipboard operation.
  virtual void ClipboardPasteDone(TPoint TopLeft, TRect Area, TClipboardOperation LastOp);
  virtual void ClipboardPasteStart() {}
  virtual void ClipboardPasteEnd() {}
  virtual bool UseCellsClipboardFormat();
  TPoint ClipTopLeft() const;
  TClipboardOperation ClipLastOp() const;
  // ---- Painting outside the cells (grid/control/frame/). ----
  // Dotted insertion lines for moving and sizing; drawing one twice erases it.
  void DrawVertDragLine(int32_t X);
  void DrawHorzDragLine(int32_t Y);
  // Gives a window the mask's picture as a layered window, resized to it.
  void UpdateLayeredFocusWindow(TWinControl* Window, TGridAlphaMask& Mask);
  // The design panel's item under a client point: 1 "Allow edit", 2 "Column
  // numbers", 3 the look, 4 close; -1 for none.
  int32_t DesignHelperHitTest(int32_t X, int32_t Y);
  // The design panel's rectangle in client coordinates.
  TRect DesignHelperRect();
  // Switching spreadsheet behaviour on: the selection rectangle and resizer,
  // the smart clipboard, range selection with editing.
  bool SpreadSheet() const;
  void SetSpreadSheet(bool value);
  // ---- HTML pages (grid/exchange/html/). ----
  // The page; Dir is the folder ("/" separated, with a trailing "/") that
  // takes the pictures, empty for the current folder.
  String SaveToHTMLString(const String& Dir);
  void SaveToHTML(const String& FileName, bool Show, bool Unicode);
  void AppendToHTML(const String& FileName, bool Show, bool Unicode);
  // Column widths and order under ColumnSize's Key and Section, in an INI
  // file or the registry (grid/settings/persistence/); an empty Key or
  // Section reads and writes nothing.
  void SaveColSizes();
  void LoadColSizes();
  // The column count, widths, order and visibility as one text:
  // "count#widths#order#visibility".
  String ColumnStatesToString();
  void StringToColumnStates(const String& Value);
  // Colours, fonts and looks as key=value lines of a text file.
  void SaveVisualProps(const String& FileName);
  void LoadVisualProps(const String& FileName);
  // XML documents of records and fields (grid/exchange/xml/). FieldDescr
  // names the fields by column offset (nullptr: FIELD0, FIELD1, ...).
  void SaveToXML(const String& FileName, const String& ListDescr, const String& RecordDescr, TStrings* FieldDescr,
                 bool ExportEmptyCells);
  void LoadFromXML(const String& FileName, bool LevelToRow, bool LoadFieldDescr);
  // Fixed-width text (grid/exchange/fixedwidth/): SaveToFixed takes field
  // widths and adds the missing ones, LoadFromFixed 1-based start positions
  // (N positions, N - 1 fields; sorted in place). MaxRows -1 reads all lines.
  void SaveToFixed(const String& FileName, TIntList* Positions);
  void LoadFromFixed(const String& FileName, TIntList* Positions, bool DoTrim, int32_t MaxRows);
  // Column-aligned text: each column as wide as its longest text, aligned
  // as the grid shows it.
  void SaveToASCII(const String& FileName, bool Unicode);
  void AppendToASCII(const String& FileName, bool Unicode);
  // Characters of the longest line of the column's export texts (only first
  // lines without Multilinecells); 0 for an empty column.
  int32_t MaxColumnTextLength(int32_t ACol);
  // The cell's number (0 for an empty cell); EDazGridError for other text.
  double CellToReal(int32_t ACol, int32_t ARow);
  // Exchange with automation servers, every member called by name: the
  // spreadsheet application ("excel.application"), the word processor
  // ("word.application") and the database objects ("ADODB.*"). LoadFromXLS
  // above reads the active sheet the same way.
  void SaveToXLSSheet(const String& FileName, const String& SheetName);
  void SaveToXLS(const String& FileName, bool CreateNewSheet);
  void LoadFromXLSSheet(const String& FileName, const String& SheetName);
  std::unique_ptr<TStringList> GetXLSSheets(const String& FileName);
  void SaveToDOC(const String& FileName, bool CreateNewDocument);
  void AppendToDoc(const String& FileName, const String& Bookmark);
  void LoadFromMDBSQL(const String& FileName, const String& SQL);
  void LoadFromMDBTable(const String& FileName, const String& Table);

  // ---- Text exchange, balloon text and cell graphics. ----
  // CSV settings: #0 writes "," and guesses when reading. With OemConvert
  // fields are written in, and lines read from, the OEM code page 850.
  char16_t Delimiter = 0;
  bool AlwaysQuotes = false;
  bool JavaCSV = false;
  bool LoadFirstRow = true;
  bool SaveWithRTF = false;
  // CSV: a new file (UTF-8 with byte-order mark when Unicode, else ANSI), or
  // the export range appended to an existing file in that file's encoding.
  void SaveToCSV(const String& FileName, bool Unicode);
  void AppendToCSV(const String& FileName, bool Unicode);
  // Reads a CSV file into the grid at its row count (below the last row; in
  // place of a visible floating footer, which moves below the new rows).
  void InsertFromCSV(const String& FileName, int32_t MaxRows);
  void LoadFromCSVStream(TStream* AStream, int32_t MaxRows);
  // The cell text file: sizes, column widths and one line per non-empty cell.
  void SaveToFile(const String& FileName, bool Unicode);
  void LoadFromFile(const String& FileName);
  // Date changes of in-cell pickers and the balloon tooltip's text requests.
  void WMNotify(TMessage& Message);
  // The balloon text of a cell (display indexes, -1 outside the cells) as the
  // tooltip shows it, with its title and icon; fires OnCellBalloon.
  void GetBalloonContent(int32_t ACol, int32_t ARow, String& Title, String& Text, int32_t& Icon);
  const char16_t* ToolTipBuffer() const;
  static constexpr size_t ToolTipBufferLength = 2048;
  TPoint LastBalloonPos() const;
  HWND ToolTipWindow() const;
  void SetToolTipWindow(HWND value);
  // The balloon tooltip window: set up once (after loading, with a window)
  // while Balloon.Enable is on, with its delays and transparency; taken down
  // whenever it was set up.
  void BalloonInit();
  void BalloonDone();
  void CreateToolTip();
  void DestroyToolTip();
  // One tool over the grid's client area, its text asked for on demand; the
  // title beside the icon (0...3, others 0).
  void AddToolTip(int32_t Icon, const String& Title);
  // Gives a window a constant alpha through its layered style.
  static void SetLayeredTransparency(HWND Window, uint8_t Alpha);
  // Cell graphics: the cell's record (none when the cell has no properties or
  // another kind of object), made on demand; the grid owns every record.
  // Creating frees whatever graphic the cell had; removing detaches the
  // shared row check box without freeing it.
  TCellGraphic* CreateCellGraphic(int32_t ACol, int32_t ARow);
  bool RemoveCellGraphic(int32_t ACol, int32_t ARow);
  bool RemoveCellGraphicOfType(int32_t ACol, int32_t ARow, TCellType CellType);
  void AddCheckBox(int32_t ACol, int32_t ARow, bool State, bool Data);
  void AddCheckBox(int32_t ACol, int32_t ARow, TCheckBoxState State);
  void RemoveCheckBox(int32_t ACol, int32_t ARow);
  void AddCheckBoxColumn(int32_t ACol, bool DefaultState, bool DataCheckBox);
  void AddTriStateCheckBoxColumn(int32_t ACol, TCheckBoxState State);
  void RemoveCheckBoxColumn(int32_t ACol);
  bool HasCheckBox(int32_t ACol, int32_t ARow);
  bool HasDataCheckBox(int32_t ACol, int32_t ARow);
  bool IsChecked(int32_t ACol, int32_t ARow);
  // Sets the state of a check box by display row and fires the change event
  // when it changed.
  bool SetCheckState(int32_t ACol, int32_t ARow, bool State);
  void CheckAll(int32_t ACol);
  void UnCheckAll(int32_t ACol);
  bool ToggleCheckBox(int32_t ACol, int32_t ARow) { return ClickCheckCell(ACol, ARow, false); }
  // Whether the point lies on the cell's check box or radio button (anywhere
  // in the cell unless MouseActions.PreciseCheckBoxCheck is set).
  bool IsInCheckBox(int32_t ACol, int32_t ARow, int32_t XPos, int32_t YPos);
  static TCheckBoxState BoolToCheckBoxState(bool B) { return B ? cbChecked : cbUnchecked; }
  // The disjunct row selection flag a row check box shows (real row).
  bool RowCheckSelected(int32_t ARow) const;
  void SetRowCheckSelected(int32_t ARow, bool Value);
  // Radio buttons: a column's buttons form one group.
  void AddRadioButton(int32_t ACol, int32_t ARow, bool State);
  void RemoveRadioButton(int32_t ACol, int32_t ARow);
  bool HasRadioButton(int32_t ACol, int32_t ARow);
  void AddRadioButtonColumn(int32_t ACol);
  void RemoveRadioButtonColumn(int32_t ACol);
  bool IsRadioButtonChecked(int32_t ACol, int32_t ARow);
  bool SetRadioButtonState(int32_t ACol, int32_t ARow, bool State);
  void SetRadioButtonColumnIndex(int32_t ACol, int32_t Index);
  int32_t GetRadioButtonColumnIndex(int32_t ACol);
  // Radio groups: an option list shown in one cell.
  void AddRadio(int32_t ACol, int32_t ARow, int32_t DirRadio, int32_t IdxRadio, TStrings* sl);
  TStrings* CreateRadio(int32_t ACol, int32_t ARow, int32_t DirRadio, int32_t IdxRadio);
  bool IsRadio(int32_t ACol, int32_t ARow);
  bool GetRadioIdx(int32_t ACol, int32_t ARow, int32_t& IdxRadio);
  bool SetRadioIdx(int32_t ACol, int32_t ARow, int32_t IdxRadio);
  TStrings* GetRadioStrings(int32_t ACol, int32_t ARow);
  void RemoveRadio(int32_t ACol, int32_t ARow);
  // Selects the next option of a radio group; always answers False.
  bool CycleRadioCell(int32_t ACol, int32_t ARow, bool AskCanEdit);
  // Cells a click acts on (check boxes, radios, buttons) rather than edits.
  bool IsClickCell(int32_t ACol, int32_t ARow);
  bool GetCheckBoxState(int32_t ACol, int32_t ARow, bool& State);
  bool GetCheckBoxState(int32_t ACol, int32_t ARow, TCheckBoxState& State);
  bool SetCheckBoxState(int32_t ACol, int32_t ARow, bool State);
  bool SetCheckBoxState(int32_t ACol, int32_t ARow, TCheckBoxState State);
  void AddBalloon(int32_t ACol, int32_t ARow, const String& Title, const String& Text, TBalloonIcon Icon);
  bool IsBalloon(int32_t ACol, int32_t ARow, String& Title, String& Text, TBalloonIcon& Icon);
  // Detaches a balloon from a check box or radio button, or removes a
  // balloon object.
  void RemoveBalloon(int32_t ACol, int32_t ARow);
  // Rotated text: the angle brought into 0..360 by whole turns (360 stays
  // 360); a cell with another graphic changes its kind.
  void SetRotated(int32_t ACol, int32_t ARow, int32_t AAngle);
  bool IsRotated(int32_t ACol, int32_t ARow, int32_t& aAngle);
  // A comment in the control look's comment colour; the cell text stays.
  void AddComment(int32_t ACol, int32_t ARow, const String& Comment);
  bool IsComment(int32_t ACol, int32_t ARow, String& Comment);
  String GetComment(int32_t ACol, int32_t ARow);
  void SetComment(int32_t ACol, int32_t ARow, const String& Value);
  void RemoveComment(int32_t ACol, int32_t ARow);
  void RemoveAllComments();
  // Buttons: width and height kept in the low and high 16 bits of the index.
  void AddButton(int32_t ACol, int32_t ARow, int32_t bw, int32_t bh, const String& Caption, TCellHAlign HAlign,
                 TCellVAlign VAlign);
  bool HasButton(int32_t ACol, int32_t ARow);
  // Caption and pushed state by display column, of any kind of object.
  String GetButtonText(int32_t ACol, int32_t ARow);
  void SetButtonText(int32_t ACol, int32_t ARow, const String& Caption);
  void PushButton(int32_t ACol, int32_t ARow, bool Push);
  void RemoveButton(int32_t ACol, int32_t ARow);
  void RemoveAllButtons();
  // Error markers: a position and length in the cell's text.
  void AddMarker(int32_t ACol, int32_t ARow, int32_t ErrPos, int32_t ErrLen);
  void GetMarker(int32_t ACol, int32_t ARow, int32_t& ErrPos, int32_t& ErrLen);
  void RemoveMarker(int32_t ACol, int32_t ARow);
  void RemoveAllMarkers();
  // Expand cells: a row that grows to ExpandedHeight when expanded.
  void AddExpand(int32_t ACol, int32_t ARow, int32_t ExpandedHeight);
  bool HasExpand(int32_t ACol, int32_t ARow);
  bool ToggleExpand(int32_t ACol, int32_t ARow);
  bool GetExpandState(int32_t ACol, int32_t ARow);
  int32_t GetExpandHeight(int32_t ACol, int32_t ARow, bool Expanded);
  void RemoveExpand(int32_t ACol, int32_t ARow);
  TRect ExpandButtonRect(int32_t ACol, int32_t ARow);
  // Where the painter drew the object of a display cell; empty without one.
  TRect CellGraphicRect(int32_t ACol, int32_t ARow);
  // A picture owned by the cell's graphic, empty until the caller fills it.
  TPicture* CreatePicture(int32_t ACol, int32_t ARow, bool Transparent, TStretchMode StretchMode, int32_t Padding,
                          TCellHAlign HAlign, TCellVAlign VAlign);
  // The picture of a picture cell (nil for any other cell); removing leaves
  // other kinds of graphics alone.
  TPicture* GetPicture(int32_t ACol, int32_t ARow);
  void RemovePicture(int32_t ACol, int32_t ARow);

  // ---- Cell objects by kind. Each Add... replaces the cell's object; each
  // Remove... removes only an object of its own kind. ----
  // Whether the base cell of (ACol, ARow) holds an object of one of the kinds.
  bool CellKindIn(int32_t ACol, int32_t ARow, std::initializer_list<TCellType> Kinds);
  // Cells whose text carries the value shown (data boxes, data images).
  bool CellHoldsCheckValue(int32_t ACol, int32_t ARow);
  bool HasBalloon(int32_t ACol, int32_t ARow);
  // Writes s through Cells and turns the text by AAngle.
  void AddRotated(int32_t ACol, int32_t ARow, int32_t AAngle, const String& s);
  void RemoveRotated(int32_t ACol, int32_t ARow);
  void AddColorComment(int32_t ACol, int32_t ARow, const String& Comment, TColor Color);
  // Bitmaps, icons and pictures: the caller's object (never freed by the
  // grid) or, from Create..., an empty one the cell makes and frees.
  void AddBitmap(int32_t ACol, int32_t ARow, TBitmap* ABmp, bool Transparent, TCellHAlign HAlign, TCellVAlign VAlign);
  TBitmap* CreateBitmap(int32_t ACol, int32_t ARow, bool Transparent, TCellHAlign HAlign, TCellVAlign VAlign);
  TBitmap* GetBitmap(int32_t ACol, int32_t ARow);
  bool HasBitmap(int32_t ACol, int32_t ARow);
  void RemoveBitmap(int32_t ACol, int32_t ARow);
  void AddIcon(int32_t ACol, int32_t ARow, TIcon* AIcon, TCellHAlign HAlign, TCellVAlign VAlign);
  TIcon* CreateIcon(int32_t ACol, int32_t ARow, TCellHAlign HAlign, TCellVAlign VAlign);
  void RemoveIcon(int32_t ACol, int32_t ARow);
  void AddPicture(int32_t ACol, int32_t ARow, TPicture* APicture, bool Transparent, TStretchMode StretchMode,
                  int32_t Padding, TCellHAlign HAlign, TCellVAlign VAlign);
  bool HasPicture(int32_t ACol, int32_t ARow);
  void AddFilePicture(int32_t ACol, int32_t ARow, TFilePicture* APicture, bool Transparent, TStretchMode StretchMode,
                      int32_t Padding, TCellHAlign HAlign, TCellVAlign VAlign);
  TFilePicture* CreateFilePicture(int32_t ACol, int32_t ARow, bool Transparent, TStretchMode StretchMode,
                                  int32_t Padding, TCellHAlign HAlign, TCellVAlign VAlign);
  TFilePicture* GetFilePicture(int32_t ACol, int32_t ARow);
  void RemoveFilePicture(int32_t ACol, int32_t ARow);
  // Images of GridImages by index; the adders do nothing without an image list.
  void AddImageIdx(int32_t ACol, int32_t ARow, int32_t Aidx, TCellHAlign HAlign, TCellVAlign VAlign);
  bool GetImageIdx(int32_t ACol, int32_t ARow, int32_t& Idx);
  void SetImageIdx(int32_t ACol, int32_t ARow, int32_t Idx);
  void RemoveImageIdx(int32_t ACol, int32_t ARow);
  // An image whose index is the cell's value: an empty cell takes Aidx.
  void AddDataImage(int32_t ACol, int32_t ARow, int32_t Aidx, TCellHAlign HAlign, TCellVAlign VAlign);
  bool HasDataImage(int32_t ACol, int32_t ARow);
  void RemoveDataImage(int32_t ACol, int32_t ARow);
  // A row (Dir 0) or column of images whose indexes the cell's list holds;
  // changing the list repaints the cell.
  void AddMultiImage(int32_t ACol, int32_t ARow, int32_t Dir, TCellHAlign HAlign, TCellVAlign VAlign);
  TIntList* GetCellImages(int32_t ACol, int32_t ARow);
  void RemoveMultiImage(int32_t ACol, int32_t ARow);
  void MultiImageChanged(TObject* Sender, int32_t ACol, int32_t ARow);
  // What sorting by images compares: the image index, the identity of a
  // bitmap or icon, -1 for other cells.
  intptr_t CellImageKey(int32_t ACol, int32_t ARow);
  // Progress bars (0..100 unless formatted), pies and range indicators.
  void AddProgress(int32_t ACol, int32_t ARow, TColor FGColor, TColor BKColor);
  void AddProgressEx(int32_t ACol, int32_t ARow, TColor FGColor, TColor FGTextColor, TColor BKColor,
                     TColor BKTextColor);
  void AddProgressFormatted(int32_t ACol, int32_t ARow, TColor FGColor, TColor FGTextColor, TColor BKColor,
                            TColor BKTextColor, const String& Fmt, int32_t Min, int32_t Max);
  bool HasProgress(int32_t ACol, int32_t ARow);
  void RemoveProgress(int32_t ACol, int32_t ARow);
  void AddDazProgress(int32_t ACol, int32_t ARow, int32_t Min, int32_t Max);
  void RemoveDazProgress(int32_t ACol, int32_t ARow);
  void AddProgressPie(int32_t ACol, int32_t ARow, TColor Color, int32_t Value);
  void SetProgressPie(int32_t ACol, int32_t ARow, int32_t Value);
  void RemoveProgressPie(int32_t ACol, int32_t ARow);
  void AddRangeIndicator(int32_t ACol, int32_t ARow, int32_t Range, TColor NegColor, TColor PosColor, bool ShowValue);
  void RemoveRangeIndicator(int32_t ACol, int32_t ARow);
  // Shapes and star ratings.
  void AddShape(int32_t ACol, int32_t ARow, TCellShape Shape, TColor FillColor, TColor LineColor, TCellHAlign HAlign,
                TCellVAlign VAlign);
  void SetShapeColor(int32_t ACol, int32_t ARow, TColor FillColor);
  TColor GetShapeColor(int32_t ACol, int32_t ARow);
  void RemoveShape(int32_t ACol, int32_t ARow);
  void AddRating(int32_t ACol, int32_t ARow, int32_t Scale, TColor FillColor, TColor EmptyColor);
  bool HasRating(int32_t ACol, int32_t ARow);
  void RemoveRating(int32_t ACol, int32_t ARow);
  // Buttons with a glyph: the caller's, or one the cell makes and frees.
  void AddBitButton(int32_t ACol, int32_t ARow, int32_t bw, int32_t bh, const String& Caption, TBitmap* Glyph,
                    TCellHAlign HAlign, TCellVAlign VAlign);
  TBitmap* CreateBitButton(int32_t ACol, int32_t ARow, int32_t bw, int32_t bh, const String& Caption,
                           TCellHAlign HAlign, TCellVAlign VAlign);
  // Cells drawn and sized by an object of the application (IGridCellObject).
  void AddInterfacedCell(int32_t ACol, int32_t ARow, TObject* AObject);
  TObject* GetInterfacedCell(int32_t ACol, int32_t ARow);
  void RemoveInterfacedCell(int32_t ACol, int32_t ARow);
  // In-cell scroll bars (base cell); an auto-range bar fits its range to the
  // cell's text whenever the text changes. The neutral answers are -1.
  void AddScrollBar(int32_t ACol, int32_t ARow, bool AutoRange);
  bool HasScrollBar(int32_t ACol, int32_t ARow);
  bool HasAutoRangeScrollBar(int32_t ACol, int32_t ARow);
  int32_t GetScrollPosition(int32_t ACol, int32_t ARow);
  void SetScrollPosition(int32_t ACol, int32_t ARow, int32_t Pos);
  TScrollProp GetScrollProp(int32_t ACol, int32_t ARow);
  void SetScrollProp(int32_t ACol, int32_t ARow, TScrollProp Prop);
  void RemoveScrollBar(int32_t ACol, int32_t ARow);
  void CellTextChanged(int32_t ACol, int32_t ARow) override;
  // The nearest form among the control and its parents; none outside forms.
  static TCustomForm* FindOwnerForm(TControl* AControl);
  // Node rows indent by their level: column 0's node level x the node indent.
  int32_t GetRowIndent(int32_t ARow) override;

  // ---- Looks of single cells and rows (the cell's properties; each repaints). ----
  // The cell's own background colour, clNone for a cell without properties.
  TColor Colors(int32_t ACol, int32_t ARow);
  void SetColors(int32_t ACol, int32_t ARow, TColor Value);
  // Every cell of the row from the first normal column on.
  void SetRowColor(int32_t ARow, TColor Value);
  void SetRowFontColor(int32_t ARow, TColor Value);
  // The gradient end colour of every cell of the row from the first normal column on.
  void SetRowColorTo(int32_t ARow, TColor Value);
  // The cell's font colour, the grid's font colour for a cell without properties.
  TColor GetFontColors(int32_t ACol, int32_t ARow);
  void SetFontColors(int32_t ACol, int32_t ARow, TColor Value);
  // The cell's font styles, none for a cell without properties.
  TFontStyles GetFontStyles(int32_t ACol, int32_t ARow);
  void SetFontStyles(int32_t ACol, int32_t ARow, TFontStyles Value);
  void SetFontNames(int32_t ACol, int32_t ARow, const String& Value);
  void SetFontSizes(int32_t ACol, int32_t ARow, int32_t Value);
  void SetAlignments(int32_t ACol, int32_t ARow, TAlignment Value);
  // False for a cell without properties.
  bool GetReadOnly(int32_t ACol, int32_t ARow);
  void SetReadOnly(int32_t ACol, int32_t ARow, bool Value);
  // ---- More cell accessor families (real column, display row). Readers
  // answer the neutral look for a cell without properties and create none,
  // except WordWraps; writers create the properties and repaint the cell. ----
  TCellGradientDirection Gradients(int32_t ACol, int32_t ARow);
  void SetGradients(int32_t ACol, int32_t ARow, TCellGradientDirection Value);
  int32_t GetFontSizes(int32_t ACol, int32_t ARow);
  String GetFontNames(int32_t ACol, int32_t ARow);
  TAlignment GetAlignments(int32_t ACol, int32_t ARow);
  bool WordWraps(int32_t ACol, int32_t ARow);
  void SetWordWraps(int32_t ACol, int32_t ARow, bool Value);
  // The grid's Font for a cell without properties; else the work font set to
  // the cell's name, size, style and colour (valid until the next read).
  TFont* Fonts(int32_t ACol, int32_t ARow) { return GetCellFont(ACol, ARow); }
  void SetFonts(int32_t ACol, int32_t ARow, TFont* Value);
  // Cells addressed by the position their column had before columns moved.
  String OriginalCells(int32_t ACol, int32_t ARow);
  void SetOriginalCells(int32_t ACol, int32_t ARow, const String& Value);
  // The display text without mini-HTML mark-up, and its number of lines.
  String StrippedCells(int32_t ACol, int32_t ARow);
  int32_t LinesInCell(int32_t ACol, int32_t ARow);
  // The editor kind of the edit in progress.
  TEditorType CurrentEditor() const { return EditControl(); }
  // Rich text: a cell's display text into a rich edit (rich text as such,
  // any other text as plain UTF-16 text), and a rich edit's content as rich
  // text (characters beyond the code page as \u escapes) into a cell.
  String RichToString(TRichEdit* Rich);
  void RichToCell(int32_t ACol, int32_t ARow, TRichEdit* Rich);
  void RichSelectionChanged(TObject* Sender);
  // The cursor set last through the grid, put back after temporary cursors.
  void SetCursor(TCursor value);
  TCursor OldCursor() const;
  // Every hint window of the application shows mini-HTML hints while on.
  bool UseHTMLHints() const;
  void SetUseHTMLHints(bool value);
  // The style gradient colours, kept as RGB (system colours resolved).
  TColor ZUVGradientFrom() const;
  void SetZUVGradientFrom(TColor value) { SetZUVGradient(fgcFrom, value); }
  TColor ZUVGradientTo() const;
  void SetZUVGradientTo(TColor value) { SetZUVGradient(fgcTo, value); }
  TColor ZUVGradientMirrorFrom() const;
  void SetZUVGradientMirrorFrom(TColor value) { SetZUVGradient(fgcMirrorFrom, value); }
  TColor ZUVGradientMirrorTo() const;
  void SetZUVGradientMirrorTo(TColor value) { SetZUVGradient(fgcMirrorTo, value); }
  void SetZUVGradient(TFixedGradientColor Which, TColor Value);
  // The print width and offset of each column as the print engine last laid them out.
  std::array<int32_t, 512> MaxWidths{};
  std::array<int32_t, 512> Indents{};

  // ---- Bulk edits by selection, value and merge (grid/control/bulkedits/). ----
  // The gradient end colour of a cell, clNone for a cell without properties.
  TColor ColorsTo(int32_t ACol, int32_t ARow);
  void SetColorsTo(int32_t ACol, int32_t ARow, TColor Value);
  // Trimming blanks and control characters off the display texts; a cell
  // whose text has none keeps its stored text.
  void TrimColumn(int32_t ACol);
  void TrimRow(int32_t ARow);
  void TrimAll();
  // Colours every cell of the rectangle (real columns), repainting once.
  void ColorRect(int32_t ACol1, int32_t ARow1, int32_t ACol2, int32_t ARow2, TColor AColor);
  // Removing or hiding the normal rows (displayed columns) that are, or are
  // not, selected, by the disjunct selection when it is on, else by the
  // range selection. Hidden columns are left as they are.
  void RemoveSelectedRows();
  void RemoveUnSelectedRows();
  void RemoveSelectedCols();
  void RemoveUnSelectedCols();
  void HideSelectedRows();
  void HideUnSelectedRows();
  // Removes the normal rows whose check box in the column is checked
  // (unchecked); rows without a check box there stay.
  void RemoveCheckedRows(int32_t CheckBoxColumn, bool RemoveChecked);
  // Keeps the first normal row of each display text of the column (display
  // column) and removes the later ones; DoCase tells texts apart by case.
  void RemoveDuplicates(int32_t ACol, bool DoCase);
  // Merging runs of equal display texts down a column (across a row) of the
  // normal cells. Without MainMerge a run also needs the rows (columns) to
  // lie in the same merged areas of the other columns (rows).
  void MergeColumnCells(int32_t ColIndex, bool MainMerge);
  void MergeRowCells(int32_t RowIndex, bool MainMerge);
  void SplitColumnCells(int32_t ColIndex);
  void SplitRowCells(int32_t RowIndex);
  void SplitAllCells();
  void SplitAllColumnCells();
  // Merges the columns listed in MergedColumns again, the first as the main
  // merge; runs whenever that list changes.
  void RemergeColumns();
  void MergedColumnsChanged(TObject* Sender);
  // Joins the display texts of ColIndex2 onto those of ColIndex1 (with
  // Separator, trimmed) and removes ColIndex2 (real columns).
  void MergeCols(int32_t ColIndex1, int32_t ColIndex2, const String& Separator);
  // Exchanging the stored texts and objects of two cells (storage indices,
  // no display hooks, no repaint), of two displayed rows (with their
  // heights and cell controls) or of two real columns (with their widths,
  // their texts in hidden rows, the sorted column and cell controls).
  void SwapCells(TGridCoord FromCell, TGridCoord ToCell);
  void SwapRows(int32_t ARow1, int32_t ARow2);
  void SwapColumns(int32_t ACol1, int32_t ACol2);
  // The first cell, row by row, whose stored text is SubStr (whole text,
  // case-sensitive).
  bool IsCell(const String& SubStr, int32_t& ACol, int32_t& ARow);
  // Whether the cell's display text is packed wide text.
  bool IsWideCell(int32_t ACol, int32_t ARow);

  // ---- Nodes: collapsible blocks of rows headed by a node in column 0. ----
  // AddNode, ExpandNode, ContractNode, RemoveNode, InsertChildRow,
  // RemoveChildRow, InsertNormalRow, RemoveNormalRow and MarkSummaryRow take
  // a real row; the other node operations take a displayed row.
  void AddNode(int32_t ARow, int32_t Span);
  void MarkSummaryRow(int32_t ARow);
  bool IsNode(int32_t ARow);
  bool IsSummary(int32_t ARow);
  bool HasNodes() override;
  int32_t NumNodes() const;
  // The node level of a node row, -1 for any other row.
  int32_t GetNodeLevel(int32_t ARow);
  // True: collapsed. Setting it collapses or expands a node row whose state differs.
  bool GetNodeState(int32_t ARow);
  void SetNodeState(int32_t ARow, bool Value);
  bool NodeState(int32_t ARow) { return GetNodeState(ARow); }
  int32_t GetNodeSpan(int32_t ARow);
  void SetNodeSpan(int32_t ARow, int32_t Span);
  void UpdateNodeSpan(int32_t ARow, int32_t Delta);
  int32_t GetSubNodeCount(int32_t ARow);
  void UpdateSubNodeCount(int32_t ARow, int32_t Delta);
  // 0 for a node row, 2 where the tree line goes on below the row, 1 where it ends.
  int32_t GetNodeSpanType(int32_t ARow);
  // The node row whose block holds the row (a node row answers itself when
  // no enclosing node is found); -1 without nodes or parent.
  int32_t GetParentRow(int32_t ARow);
  // Whether X (client coordinates) lies on the node glyph of the row.
  bool IsOnNodeGlyph(int32_t ARow, int32_t X);
  void ExpandNode(int32_t ARow);
  void ContractNode(int32_t ARow);
  void ExpandAll();
  void ContractAll();
  void RemoveNode(int32_t ARow);
  void RemoveAllNodes();
  void InsertNormalRow(int32_t ARow);
  void RemoveNormalRow(int32_t ARow);
  void InsertChildRow(int32_t ARow, int32_t InsertAt);
  void RemoveChildRow(int32_t ARow);

  // ---- Grouping: a node header above every run of equal values of a column. ----
  // -1 ungroups, a column above 0 groups on it; other values do nothing.
  int32_t GroupColumn() const;
  void SetGroupColumn(int32_t Value);
  // Set while Group and UnGroup rebuild the rows.
  bool IsGrouping() const;
  // Writes a calculation over each expanded group's data rows into its
  // header row, or its summary row with Grouping.Summary: 1 sum, 2 average,
  // 3 minimum, 4 maximum, 5 count, 6 OnGroupCalc, 7 distinct values,
  // 8 standard deviation. Collapsed groups are passed over.
  void GroupCalc(int32_t Colindex, int32_t Method);
  // These also set the floating footer's calculation of the column while it shows.
  void GroupSum(int32_t Colindex);
  void GroupAvg(int32_t Colindex);
  void GroupMin(int32_t Colindex);
  void GroupMax(int32_t Colindex);
  void GroupCount(int32_t Colindex);
  void GroupCustomCalc(int32_t Colindex);
  void GroupDistinct(int32_t Colindex);
  void GroupStdDev(int32_t Colindex);

  // ---- Typed cell values (display row, real column). ----
  // A trimmed empty text or a lone "-" reads as 0; anything but a decimal
  // integer raises EDazGridError.
  int32_t Ints(int32_t ACol, int32_t ARow);
  void SetInts(int32_t ACol, int32_t ARow, int32_t Value);
  // Read through the number normalisation; written with FloatFormat in the
  // user's locale.
  double Floats(int32_t ACol, int32_t ARow);
  void SetFloats(int32_t ACol, int32_t ARow, double Value);
  // The same by real row (hidden rows included), through AllCells.
  int32_t AllInts(int32_t ACol, int32_t ARow);
  void SetAllInts(int32_t ACol, int32_t ARow, int32_t Value);
  double AllFloats(int32_t ACol, int32_t ARow);
  void SetAllFloats(int32_t ACol, int32_t ARow, double Value);
  // Locale short date and time texts; an unconvertible text raises the
  // runtime's conversion error.
  TDateTime Dates(int32_t ACol, int32_t ARow);
  void SetDates(int32_t ACol, int32_t ARow, TDateTime Value);
  TDateTime Times(int32_t ACol, int32_t ARow);
  void SetTimes(int32_t ACol, int32_t ARow, TDateTime Value);
  bool ShowNullDates() const;
  void SetShowNullDates(bool value);
  // The VALUE of the in-text control with that ID; a write stores only when
  // the cell has that control.
  String ControlValues(int32_t ACol, int32_t ARow, const String& ID);
  void SetControlValues(int32_t ACol, int32_t ARow, const String& ID, const String& Value);
  // MaxWidths / Indents of a column; EDazGridError outside 0..511.
  int32_t PrintColWidth(int32_t ACol) const;
  int32_t PrintColOffset(int32_t ACol) const;
  // Fills of every cell (DoFixed) or the normal cells, ending in DoCellsModified.
  void TextFill(bool DoFixed, const String& Txt);
  void FormatFill(bool DoFixed, const String& Fmt);
  void RandomFill(bool DoFixed, int32_t Rnd);
  void LinearFill(bool DoFixed);
  // Header lists into row 0 and column 0 ("\n" is a line break).
  void ShowColumnHeaders();
  void ClearColumnHeaders();
  void ShowRowHeaders();
  void ClearRowHeaders();
  // The cell checker over cells; True when no cell changed.
  bool CheckCell(int32_t Col, int32_t Row);
  bool CheckCells(int32_t FromCol, int32_t FromRow, int32_t ToCol, int32_t ToRow);
  bool CheckCol(bool DoFixed, int32_t Col);
  bool CheckRow(bool DoFixed, int32_t Row);
  bool CheckGrid(bool DoFixed);

  // ---- Calculations over a column's rows or a row's columns. ----
  // FromRow or ToRow -1 means the normal rows. Node and summary rows of a
  // grouped grid and merged members do not count; unreadable cells are skipped.
  double ColumnSum(int32_t ACol, int32_t FromRow, int32_t ToRow);
  // Over the rows that count; 0 when none does.
  double ColumnAvg(int32_t ACol, int32_t FromRow, int32_t ToRow);
  // Start from the first counted row, whose unreadable value raises.
  double ColumnMin(int32_t ACol, int32_t FromRow, int32_t ToRow);
  double ColumnMax(int32_t ACol, int32_t FromRow, int32_t ToRow);
  // Population deviation over the rows that count; an unreadable cell raises.
  double ColumnStdDev(int32_t ACol, int32_t FromRow, int32_t ToRow);
  // Distinct display texts, compared without case.
  double ColumnDistinct(int32_t ACol, int32_t FromRow, int32_t ToRow);
  double ColumnCustomCalc(int32_t ACol, int32_t FromRow, int32_t ToRow);
  double GroupRangeCustomCalc(int32_t ACol, int32_t FromRow, int32_t ToRow);
  double RowSum(int32_t ARow, int32_t FromCol, int32_t ToCol);
  // Over the base cells of the range; EZeroDivide when there is none.
  double RowAvg(int32_t ARow, int32_t FromCol, int32_t ToCol);
  double RowMin(int32_t ARow, int32_t FromCol, int32_t ToCol);
  double RowMax(int32_t ARow, int32_t FromCol, int32_t ToCol);
  // Running numbers down the normal rows (across the normal columns).
  void AutoNumberCol(int32_t ACol);
  void AutoNumberRow(int32_t ARow);
  int32_t AutoNumberStart() const;
  void SetAutoNumberStart(int32_t value);
  int32_t AutoNumberOffset() const;
  void SetAutoNumberOffset(int32_t value);
  TSortDirection AutoNumberDirection() const;
  void SetAutoNumberDirection(TSortDirection value);

  // ---- Automatic sizing from measured content. ----
  // Limits of automatic sizing: 0 or less is no limit, equal limits none.
  void SetMinColWidth(int32_t value);
  int32_t MaxColWidth() const;
  void SetMaxColWidth(int32_t value);
  void SetMinRowHeight(int32_t value);
  int32_t MaxRowHeight() const;
  void SetMaxRowHeight(int32_t value);
  bool SizeGrowOnly() const;
  void SetSizeGrowOnly(bool value);
  void AutoSizeCol(int32_t Index, int32_t Padding);
  void AutoSizeColumns(bool DoFixedCols, int32_t Padding);
  void AutoSizeRow(int32_t Index, int32_t Padding);
  void AutoSizeRows(bool DoFixedRows, int32_t Padding);
  void AutoSizeCells(bool DoFixedCells, int32_t PaddingX, int32_t PaddingY);
  // Spreads the control's width over the columns in their proportions.
  void AutoFitColumns(bool DoFixedCells);
  void SizeToCols();
  void SizeToRows();
  void SizeToCells();

  // ---- Export ranges and hit tests. ----
  int32_t SaveStartCol() const;
  int32_t SaveStartRow() const;
  int32_t SaveEndCol() const;
  int32_t SaveEndRow() const;
  int32_t SaveColCount() const;
  int32_t SaveRowCount() const;
  // The cell under a screen point; -1 outside any cell.
  void ScreenToCell(TPoint pt, int32_t& ACol, int32_t& ARow);
  // On a column sizing border of the top rows or a row sizing border of the
  // left columns (client coordinates).
  bool IsNearSizingBorder(int32_t X, int32_t Y);
  // Repaints the footer panel.
  void UpdateFooter();
  void LastRowChanged() override { UpdateFooter(); }

  // Cell text of the current cell.
  String CurrentCell() { return GetCurrentCell(); }
  TGridRect UsedCells() { return GetUsedCells(); }

  // ---- Highlighting and marking of texts in cells, finding and replacing. ----
  // Every occurrence of a text wrapped in the highlight ("hi") or mark ("e")
  // tag pair, in a text or in the base cells of a cell, column, row or the
  // grid (DoFixed: all cells, else the normal cells). Removing the tags
  // gives each rewritten cell its exact stored text back; the removing forms
  // of rows and the grid also reach hidden columns.
  String HilightText(bool DoCase, const String& S, const String& Text);
  String UnHilightText(const String& S);
  String MarkText(bool DoCase, const String& S, const String& Text);
  String UnMarkText(const String& S);
  void HilightInCell(bool DoCase, int32_t Col, int32_t Row, const String& HiText);
  void MarkInCell(bool DoCase, int32_t Col, int32_t Row, const String& HiText);
  void UnHilightInCell(int32_t Col, int32_t Row);
  void UnMarkInCell(int32_t Col, int32_t Row);
  void HilightInCol(bool DoFixed, bool DoCase, int32_t Col, const String& HiText);
  void MarkInCol(bool DoFixed, bool DoCase, int32_t Col, const String& HiText);
  void UnHilightInCol(bool DoFixed, int32_t Col);
  void UnMarkInCol(bool DoFixed, int32_t Col);
  void HilightInRow(bool DoFixed, bool DoCase, int32_t Row, const String& HiText);
  void MarkInRow(bool DoFixed, bool DoCase, int32_t Row, const String& HiText);
  void UnHilightInRow(bool DoFixed, int32_t Row);
  void UnMarkInRow(bool DoFixed, int32_t Row);
  void HilightInGrid(bool DoFixed, bool DoCase, const String& HiText);
  void MarkInGrid(bool DoFixed, bool DoCase, const String& HiText);
  void UnHilightInGrid(bool DoFixed);
  void UnMarkInGrid(bool DoFixed);
  // Storage columns, displayed rows; nothing for an empty rectangle.
  void TagTextInRect(const String& HiText, const String& Tag, int32_t FromCol, int32_t FromRow, int32_t ToCol,
                     int32_t ToRow, bool DoCase);
  void UntagTextInRect(const String& Tag, int32_t FromCol, int32_t FromRow, int32_t ToCol, int32_t ToRow);
  // The next cell after StartCell ((-1, -1): from the start) whose text
  // holds, starts with or is s, (-1, -1) when none; FindWide on wide texts.
  TPoint Find(TPoint StartCell, const String& s, TFindParams FindParams);
  TPoint FindWide(TPoint StartCell, const String& s, TFindParams FindParams);
  TPoint FindFirst(const String& s, TFindParams FindParams);
  TPoint FindNext();
  // Replaces OrigStr (case as fnMatchCase says) in every cell found; answers
  // the number of cells changed.
  int32_t Replace(const String& OrigStr, const String& NewStr, TFindParams FindParams);
  // The first row whose text in the sort column starts with the upper-cased
  // typed text s; -1 when none.
  int32_t Search(const String& s);
  bool LastRowClearOfSearchBar();
  void KeepSearchBarClear();
  // The find bar's actions.
  void SearchEditChanged(TObject* Sender);
  void SearchBarFindNext(TObject* Sender);
  void SearchBarFindPrev(TObject* Sender);
  void SearchBarHighlight(TObject* Sender);
  void SearchBarClose(TObject* Sender);
  // ---- The find bar panel and its settings. ----
  // Copies the SearchFooter settings into the find bar (its OnChange, and
  // after loading); hiding the bar with the highlight button down takes the
  // highlights away.
  void SearchFooterChanged(TObject* Sender);
  // An Alt+character that is the accelerator of a shown, enabled find-bar
  // button runs that button's action; True when one did.
  bool SearchBarDialogChar(char16_t CharCode);
  TPoint SearchCell() const;
  void SetSearchCell(TPoint value);
  const String& SearchCache() const;
  const String& SearchCacheWide() const;
  TFindParams FindParams() const;
  bool FindBusy() const;
  int32_t FindCol() const;
  void SetFindCol(int32_t value);
  int32_t FindRow() const;
  void SetFindRow(int32_t value);
  const String& SearchInc() const;
  void SetSearchInc(const String& value);

  // Option objects (sub-properties; a write copies into the owned object).
  TBalloonSettings* Balloon() const;
  void SetBalloon(TBalloonSettings* value);
  TBands* Bands() const;
  void SetBands(TBands* value);
  TBackGround* BackGround() const;
  void SetBackGround(TBackGround* value);
  TCellNode* CellNode() const;
  void SetCellNode(TCellNode* value);
  TColumnSize* ColumnSize() const;
  void SetColumnSize(TColumnSize* value);
  TControlLook* ControlLook() const;
  void SetControlLook(TControlLook* value);
  TDragDropSettings* DragDropSettings() const;
  void SetDragDropSettings(TDragDropSettings* value);
  TDragScrollOptions* DragScrollOptions() const;
  void SetDragScrollOptions(TDragScrollOptions* value);
  TFilter* Filter() const;
  void SetFilter(TFilter* value);
  TFilterDropDown* FilterDropDown() const;
  void SetFilterDropDown(TFilterDropDown* value);
  TFloatingFooter* FloatingFooter() const;
  void SetFloatingFooter(TFloatingFooter* value);
  TFocusHelper* FocusHelper() const;
  void SetFocusHelper(TFocusHelper* value);
  TGrouping* Grouping() const;
  void SetGrouping(TGrouping* value);
  THTMLSettings* HTMLSettings() const;
  void SetHTMLSettings(THTMLSettings* value);
  TMouseActions* MouseActions() const;
  void SetMouseActions(TMouseActions* value);
  TNavigation* Navigation() const;
  void SetNavigation(TNavigation* value);
  TDazHintInfo* OfficeHint() const;
  void SetOfficeHint(TDazHintInfo* value);
  TPrintSettings* PrintSettings() const;
  void SetPrintSettings(TPrintSettings* value);
  TGridProgressAppearance* ProgressAppearance() const;
  void SetProgressAppearance(TGridProgressAppearance* value);
  TSearchFooter* SearchFooter() const;
  void SetSearchFooter(TSearchFooter* value);
  TShowModified* ShowModified() const;
  void SetShowModified(TShowModified* value);
  TSizeWhileTyping* SizeWhileTyping() const;
  void SetSizeWhileTyping(TSizeWhileTyping* value);
  TSortSettings* SortSettings() const;
  void SetSortSettings(TSortSettings* value);
  TSyncGrid* SyncGrid() const;
  void SetSyncGrid(TSyncGrid* value);

  // Referenced components: forgotten when they are freed.
  TRevUvarorEvurCheck* CellChecker() const;
  void SetCellChecker(TRevUvarorEvurCheck* value);
  TPopupMenu* FixedDropDownMenu() const;
  void SetFixedDropDownMenu(TPopupMenu* value);
  TCustomImageList* GridImages() const;
  void SetGridImages(TCustomImageList* value);
  TComponent* PictureContainer() const;
  void SetPictureContainer(TComponent* value);

  // Dimensions beyond the class library's.
  int32_t FixedFooters() const;
  void SetFixedFooters(int32_t Value) override;
  int32_t FixedRightCols() const;
  void SetFixedRightCols(int32_t value);
  int32_t FixedColWidth() const { return ColWidths(0); }
  void SetFixedColWidth(int32_t value);
  int32_t FixedRowHeight() const;
  void SetFixedRowHeight(int32_t value);
  // The class library's options, with the editor shown always kept as
  // Navigation.AlwaysEdit in place of goAlwaysShowEditor.
  void SetOptions(TGridOptions value);
  bool FixedRowAlways() const;
  void SetFixedRowAlways(bool value);
  bool FixedColAlways() const;
  void SetFixedColAlways(bool value);
  // The class library's dimensions with what the grid keeps consistent: the
  // fixed rows (columns) asked for come back once there are rows (columns)
  // enough while FixedRowAlways (FixedColAlways) is set, which also makes
  // at least one fixed row (column) read; the largest counts only grow; the
  // floating footer's row stays the last row when RowCount changes.
  void SetRowCount(int32_t value);
  void SetColCount(int32_t value);
  int32_t FixedRows() const;
  void SetFixedRows(int32_t value);
  int32_t FixedCols() const;
  void SetFixedCols(int32_t value);
  void SetDefaultColWidth(int32_t value);
  void SetDefaultRowHeight(int32_t value);
  void SetCol(int32_t value);
  bool WordWrap() const;
  void SetWordWrap(bool value);
  int32_t MaxColCount() const;

  // Colours.
  TColor ActiveCellColor() const;
  void SetActiveCellColor(TColor value);
  TColor ActiveCellColorTo() const;
  void SetActiveCellColorTo(TColor value);
  TColor BorderColor() const;
  void SetBorderColor(TColor value);
  TColor DisabledFontColor() const;
  void SetDisabledFontColor(TColor value);
  // Text of disabled rows (with UseEnabledRows) and of a disabled grid is
  // drawn in DisabledFontColor.
  bool UseDisabledFont() const;
  void SetUseDisabledFont(bool value);
  // Rows flagged 1 in EnabledRows (by real row) are disabled.
  bool UseEnabledRows() const;
  void SetUseEnabledRows(bool value);
  TColor HighlightColor() const;
  void SetHighlightColor(TColor value);
  TColor HighlightTextColor() const;
  void SetHighlightTextColor(TColor value);
  TColor HintColor() const;
  void SetHintColor(TColor value);
  TColor ScrollColor() const;
  TColor SelectionColor() const;
  void SetSelectionColor(TColor value);
  TColor SelectionColorTo() const;
  void SetSelectionColorTo(TColor value);
  TColor SelectionMirrorColor() const;
  void SetSelectionMirrorColor(TColor value);
  TColor SelectionMirrorColorTo() const;
  void SetSelectionMirrorColorTo(TColor value);
  TColor SelectionTextColor() const;
  void SetSelectionTextColor(TColor value);
  TColor URLColor() const;
  void SetURLColor(TColor value);

  // Fonts and pictures.
  TFont* ActiveCellFont() const;
  void SetActiveCellFont(TFont* value);
  TFont* FixedFont() const;
  void SetFixedFont(TFont* value);
  TBitmap* RowIndicator() const;
  void SetRowIndicator(TBitmap* value);

  // Look.
  TGridLook Look() const;
  void SetLook(TGridLook value);
  // The look's identifier and caption for settings files and design tools;
  // glCustom leaves Text as it is.
  static void LookName(TGridLook Value, String& Text);
  static void LookCaption(TGridLook Value, String& Text);
  bool Flat() const;
  // Flat cells have no raised look: the grid's Ctl3D follows as its opposite.
  void SetFlat(bool value);
  bool FixedAsButtons() const;
  void SetFixedAsButtons(bool value);
  bool HideFocusRect() const;
  void SetHideFocusRect(bool value);
  bool Hovering() const;
  void SetHovering(bool value);
  THoverFixedCells HoverFixedCells() const;
  void SetHoverFixedCells(THoverFixedCells value);
  bool ActiveCellShow() const;
  void SetActiveCellShow(bool value);
  bool AutoThemeAdapt() const;
  void SetAutoThemeAdapt(bool value);
  bool SelectionColorMixer() const;
  void SetSelectionColorMixer(bool value);
  int32_t SelectionColorMixerFactor() const;
  // Kept within 0..100.
  void SetSelectionColorMixerFactor(int32_t value);
  bool SelectionRectangle() const;
  void SetSelectionRectangle(bool value);
  bool SelectionResizer() const;
  void SetSelectionResizer(bool value);
  TColor SelectionRectangleColor() const;
  void SetSelectionRectangleColor(TColor value);
  bool ShowSelection() const;
  void SetShowSelection(bool value);
  bool ShowDesignHelper() const;
  void SetShowDesignHelper(bool value);
  TVAlignment VAlignment() const;
  void SetVAlignment(TVAlignment value);
  TAlignment DefaultAlignment() const;
  void SetDefaultAlignment(TAlignment value);
  bool Multilinecells() const;
  void SetMultilinecells(bool value);
  bool EnableBlink() const;
  void SetEnableBlink(bool value);
  bool EnableHTML() const;
  void SetEnableHTML(bool value);
  bool EnhTextSize() const;
  void SetEnhTextSize(bool value);
  bool AutoNumAlign() const;
  void SetAutoNumAlign(bool value);
  // Sizes the columns to their content at the end of loading (not the
  // control's own automatic sizing).
  bool AutoSize() const;
  // Sizes the columns at once when switched on outside loading.
  void SetAutoSize(bool value) override;
  bool IntegralHeight() const;
  void SetIntegralHeight(bool value);
  bool SizeWithForm() const;
  void SetSizeWithForm(bool value);

  // Editing.
  TEditorType DefaultEditor() const;
  void SetDefaultEditor(TEditorType value);
  bool EditWithTags() const;
  void SetEditWithTags(bool value);
  int32_t MaxEditLength() const;
  // The grid's own text editor takes the limit too.
  void SetMaxEditLength(int32_t value);
  int32_t MaxComboLength() const;
  void SetMaxComboLength(int32_t value);
  const String& ValidChars() const;
  void SetValidChars(const String& value);
  // Used by edValidChars cells while ValidChars is empty.
  const TValidCharSet& ValidCharSet() const;
  void SetValidCharSet(const TValidCharSet& value);
  bool OemConvert() const;
  void SetOemConvert(bool value);
  bool ExcelStyleDecimalSeparator() const;
  void SetExcelStyleDecimalSeparator(bool value);
  // The character a typed key gives the grid and its text editor: with
  // ExcelStyleDecimalSeparator the keypad's decimal key (bit 22 of the key
  // data) types the locale's decimal separator instead of the full stop.
  char16_t TypedChar(char16_t Ch, LPARAM KeyData) const;
  bool SelectionRTFKeep() const;
  void SetSelectionRTFKeep(bool value);
  bool Lookup() const;
  void SetLookup(bool value);
  bool LookupCaseSensitive() const;
  void SetLookupCaseSensitive(bool value);
  bool LookupHistory() const;
  void SetLookupHistory(bool value);
  TStringList* LookupItems() const;
  void SetLookupItems(TStrings* value);
  const String& InvalidEntryTitle() const;
  void SetInvalidEntryTitle(const String& value);
  const String& InvalidEntryText() const;
  void SetInvalidEntryText(const String& value);
  TInvalidEntryIcon InvalidEntryIcon() const;
  void SetInvalidEntryIcon(TInvalidEntryIcon value);
  const String& FloatFormat() const;
  void SetFloatFormat(const String& value);

  // Scrolling.
  TScrollBarAlways ScrollBarAlways() const;
  void SetScrollBarAlways(TScrollBarAlways value);
  TScrollType ScrollType() const;
  int32_t ScrollWidth() const;
  bool ScrollProportional() const;
  bool ScrollSynch() const;
  void SetScrollSynch(bool value);
  TScrollHintType ScrollHints() const;
  void SetScrollHints(TScrollHintType value);
  bool EnableWheel() const;
  void SetEnableWheel(bool value);
  TIntelliPan IntelliPan() const;
  void SetIntelliPan(TIntelliPan value);
  bool IntelliZoom() const;
  void SetIntelliZoom(bool value);

  // Hints.
  bool HintShowCells() const;
  void SetHintShowCells(bool value);
  bool HintShowLargeText() const;
  void SetHintShowLargeText(bool value);
  bool HintShowSizing() const;
  void SetHintShowSizing(bool value);
  bool HTMLHint() const;
  void SetHTMLHint(bool value);
  bool AnchorHint() const;
  void SetAnchorHint(bool value);
  bool UseInternalHintClass() const;
  void SetUseInternalHintClass(bool value);

  // URLs.
  bool URLShow() const;
  void SetURLShow(bool value);
  bool URLShowInText() const;
  void SetURLShowInText(bool value);
  bool URLFull() const;
  void SetURLFull(bool value);
  bool URLEdit() const;
  void SetURLEdit(bool value);
  bool URLUnderlineOnHover() const;
  void SetURLUnderlineOnHover(bool value);

  // Filtering.
  // Switching on applies the filter as a new level; switching off shows the
  // rows of the newest level again. Either way the footer is recalculated.
  bool FilterActive() const;
  void SetFilterActive(bool value);
  bool FilterDropDownAuto() const;
  void SetFilterDropDownAuto(bool value);
  bool FilterDropDownCheck() const;
  void SetFilterDropDownCheck(bool value);
  // The entry of the filter list that clears the filter; a new grid's is
  // kInitialFilterDropDownClear, an empty one leaves the entry out.
  static constexpr char16_t kInitialFilterDropDownClear[] = u"(All)";
  const String& FilterDropDownClear() const;
  void SetFilterDropDownClear(const String& value);
  // Only a fixed row can show the filter buttons; other values are ignored.
  int32_t FilterDropDownRow() const;
  void SetFilterDropDownRow(int32_t value);
  bool FilterNormalCellsOnly() const;
  void SetFilterNormalCellsOnly(bool value);
  bool AutoFilterUpdate() const;
  void SetAutoFilterUpdate(bool value);
  // Hides every normal row that does not match the Filter conditions, as one
  // new filter level; FilterRow does the same for one displayed row.
  void ApplyFilter();
  void FilterRow(int32_t ARow);
  // Shows the rows of the newest filter level again. False without a level;
  // otherwise True only while more than one level is left.
  bool RemoveLastFilter();
  // Removes every filter level; without any level, empties Filter.
  void RemoveAllFilters();
  // Filters as the user types: one character more adds a level, one less
  // removes the newest, anything else starts over. AColumn -1 searches
  // whole rows.
  void NarrowDown(const String& ACondition, int32_t AColumn);
  // The text of the last NarrowDown and the column whose filter list is open (-1: none).
  const String& LastFilter() const;
  int32_t FilterColumn() const;
  void SetFilterColumn(int32_t value);

  // Headers: a change rewrites the fixed row (column).
  TStringList* ColumnHeaders() const;
  void SetColumnHeaders(TStrings* value);
  TStringList* RowHeaders() const;
  void SetRowHeaders(TStrings* value);

  // Other.
  bool EnhRowColMove() const;
  void SetEnhRowColMove(bool value);
  // The version number as text, without the release date of GetVersionString.
  String Version();
  void SetVersion(const String& /*value*/) {}

  // Settings that are not published.
  TPoint XYOffset() const;
  void SetXYOffset(TPoint value);
  void UpdateXYOffset(int32_t X, int32_t Y);
  char16_t PasswordChar() const;
  const String& CheckTrue() const;
  void SetCheckTrue(const String& value);
  const String& CheckFalse() const;
  void SetCheckFalse(const String& value);
  const String& XMLEncoding() const;
  void SetXMLEncoding(const String& value);
  bool FitCellsInGrid() const;
  void SetFitCellsInGrid(bool value);
  TZUVStyle ComponentStyle() const;
  TOfficeTheme LastOfficeTheme() const;
  bool ListensToThemeChanges() const;
  // The cell selection of the class library; a write repaints the fixed
  // row 0 and column 0 when ActiveCellShow is on.
  void SetSelection(const TGridRect& value);
  // The grid is set apart for the editing switch of cell selection: the next
  // repaint request is dropped.
  void SetEditChange();
  bool EditChange() const;
  // Export switches.
  bool SaveFixedCells = true;
  bool SaveFixedRows = false;
  bool SaveFixedCols = false;
  bool SaveHiddenCells = false;
  bool SaveVirtCells = true;
  bool SaveWithHTML = true;
  bool QuoteEmptyCells = true;
  int32_t PrintPageFrom = 1;
  int32_t PrintPageTo = 1;

  // ---- Printing, print preview and drawing into a rectangle (grid/printing/). ----
  // The whole grid, a rectangle, the selection, or the whole grid limited to
  // the selected rows or columns, on the program's printer.
  void Print();
  void PrintRect(TGridRect Gridrect);
  void PrintSelection();
  void PrintSelectedRows();
  void PrintSelectedCols();
  // The pages PrintPageFrom to PrintPageTo of the same ranges onto Canvas,
  // fitted to Displayrect (device units).
  void PrintPreview(TCanvas* Canvas, TRect Displayrect);
  void PrintPreviewRect(TCanvas* Canvas, TRect Displayrect, TGridRect Gridrect);
  void PrintPreviewSelection(TCanvas* Canvas, TRect Displayrect);
  void PrintPreviewSelectedRows(TCanvas* Canvas, TRect Displayrect);
  void PrintPreviewSelectedCols(TCanvas* Canvas, TRect Displayrect);
  // Page 1 of the whole grid or of the rectangle within DrawRect, as on paper.
  void PrintDraw(TCanvas* Canvas, TRect DrawRect);
  void PrintDrawRect(TCanvas* Canvas, TRect DrawRect, TGridRect Gridrect);
  // The print settings in a section of an INI file named Key.
  void SavePrintSettings(const String& Key, const String& Section);
  void LoadPrintSettings(const String& Key, const String& Section);
  // A font height in 0.1 mm for a point size, scaled by Fontscalefactor, and back.
  int32_t MapFontHeight(int32_t pointsize) const;
  static int32_t MapFontSize(int32_t Height);
  int32_t PreviewPage() const { return PrintPageFrom; }
  void SetPreviewPage(int32_t value) { PrintPageFrom = PrintPageTo = value; }
  bool IsPrintPreview() const { return FIsPrintPreview; }
  void SetIsPrintPreview(bool value) { FIsPrintPreview = value; }
  bool FastPrint() const { return FFastPrint; }
  void SetFastPrint(bool value) { FFastPrint = value; }
  bool PrinterDriverFix() const { return FPrinterDriverFix; }
  void SetPrinterDriverFix(bool value) { FPrinterDriverFix = value; }
  // The print engine: counts (printer or preview counting mode) or draws the
  // pages of FPrintRect on Canvas; answers the number of pages.
  int32_t PrintPages(TCanvas* Canvas, TGridPrintMode Mode, bool Selection, int32_t TotalPages);
  // What the last engine run laid out: the page (0.1 mm), the width of the
  // current band's columns and its first and last column.
  TRect PrintPageRect() const { return FPrintPageRect; }
  int32_t PrintPageWidth() const { return FPrintPageWidth; }
  int32_t PrintColStart() const { return FPrintColStart; }
  int32_t PrintColEnd() const { return FPrintColEnd; }
  // The print state the entry points hand the engine.
  TGridRect FPrintRect{};
  TRect PrevRect{};
  int32_t FPrintPageNum = 0;
  double Fontscalefactor = 1.0;
  TRect FPrintPageRect{};
  int32_t FPrintPageWidth = 0, FPrintColStart = 0, FPrintColEnd = 0;
  bool FIsPrintPreview = false, FFastPrint = false, FPrinterDriverFix = false;

  // What the grid read of the system when it was made.
  bool IsWinXP() const;
  bool IsWin7() const;
  bool IsComCtl6() const;
  bool IsVista() const;

  // What loading fixed.
  bool GridLoaded() const;
  int32_t MinFixedRows() const;
  int32_t MinFixedCols() const;
  int32_t MinRowHeight() const;
  int32_t MinColWidth() const;
  int32_t MaxRowCount() const;
  TCursor LoadedCursor() const;

  // Owned companions, helper windows and editors (editors, focus frame and
  // arrows exist only outside design mode; the lazily made editors come later).
  TSearchPanel* SearchPanel() const;
  TDropList* DropList() const;
  TDropCheckList* DropCheckList() const;
  THTMLHintWindow* ScrollHintWindow() const;
  TGridFocusWindow* FocusWindow() const;
  TArrowWindow* ArrowWindow(int32_t Index) const;
  TGridCombo* Combobox() const;
  TGridTransEdit* TransEdit() const;
  TGridTransCombo* TransCombo() const;
  TGridCheckBox* CheckBox() const;
  TGridEditBtn* EditBtn() const;
  TGridUnitEditBtn* UnitEditBtn() const;
  TGridButton* Button() const;
  THeaderDragButton* HeaderDragButton() const;
  TControlEdit* ControlEdit() const;
  TControlCombo* ControlCombo() const;
  TScrollBar* CellScrollBar() const;
  TScrollBar* PaintScrollBar() const;
  TControlList* ControlList() const;
  // The window control placed in a cell (display column, row), kept in the
  // cell's properties and in ControlList (real row); nil removes it. A new
  // control takes the grid as parent and the cell's bounds grown by one pixel
  // to the left and top.
  TControl* CellControls(int32_t ACol, int32_t ARow);
  void SetCellControls(int32_t ACol, int32_t ARow, TControl* AControl);
  // Keeps the cell controls and the in-cell scroll bar on their cells after
  // scrolling, sizing, moving, inserting, removing or sorting: controls of
  // cells out of view are hidden, the others placed on their cell grown by
  // one pixel; controls of fixed cells stay as they are. With RebuildList
  // the list is first made anew from the cells. Nothing without a window.
  void CellControlsUpdate(bool RebuildList);
  // Size changes lay the cell controls out again: at once, or once at the
  // end when a batch of size changes holds the layout (TCellControlsBatch).
  void CellControlsSized();
  void HoldCellControlsLayout(bool Hold);
  // The editors made on first read (by an edit of their kind, painting or
  // the application), once per grid, hidden between edits and freed with
  // the grid. RichEdit is the hidden measuring and conversion aid.
  TGridSpin* SpinEdit();
  TGridDatePicker* DateTimePicker();
  TGridDateTimePicker* DateAndTimePicker();
  TDazRichEdit* RichEdit();
  TDazRichEdit* InplaceRichEdit();
  TGridTrackbarDropDown* TrackbarDropDown();
  TGridMemoDropDown* MemoDropDown();
  TGridImageDropDown* ImagePickerDropDown();
  TGridColorDropDown* ColorPickerDropDown();
  TGridTimepickerDropDown* TimePickerDropDown();
  TGridGridDropDown* GridDropDown();
  TGridCalculatorDropDown* CalculatorDropDown();
  TGridDetailPickerDropDown* DetailPickerDropDown();
  // The editor whose popup hosts a full grid.
  TGridDazGridDropDown* DazGridDropDown();
  // The drop-down editor of a drop-down kind, made on first read for the
  // kinds whose drop-downs exist; nullptr for the others.
  TDazCustomDropDown* DropDownEditor(TEditorType Kind);
  // The value a date-and-time edit started with (Escape puts it back).
  TDateTime OriginalDateTime() const;
  TGridItems* RowItems() const;
  TCellGraphic* RowCheckGraphic() const;
  TStringList* FilterList() const;
  TIntList* SortXRef() const;
  TIntList* UnSortXRef() const;
  TIntList* MergedColumns() const;
  TIntList* SelectedCells() const;
  TIntList* SelectedRows() const;
  // The columns of the disjunct column selection.
  TIntList* SelectedCols() const;
  TIntList* ModifiedRows() const;
  TIntList* EnabledRows() const;
  TIntList* ColumnOrder() const;
  TIntList* IgnoreColumns() const;
  TIntList* ColumnSizes() const;
  TFont* WorkFont() const;
  // The font a cell is drawn with: the grid's Font, or for a cell with
  // properties the work font set to them (valid until the next call).
  TFont* GetCellFont(int32_t ACol, int32_t ARow);
  bool CellIsPassword(int32_t ACol, int32_t ARow);
  // The looks a new cell-properties record starts with: the cell's painted
  // looks, without a brush colour that comes from fixed-cell looks, bands,
  // a background gradient or the selection.
  void GetDefaultProps(int32_t ACol, int32_t ARow, TFont* AFont, TBrush* ABrush, TColor& AColorTo, TColor& AMirrorColor,
                       TColor& AMirrorColorTo, TAlignment& HA, TVAlignment& VA, bool& WW,
                       TCellGradientDirection& GD) override;
  // Whether the grid is subscribed to its form's resizing.
  bool FollowsFormResize() const;

  // The hover-hint marker all grids share.
  static int32_t& HoverHintMarker();

  // ---- Sorting (grid/control/sorting/). ----
  // Rows are sorted as whole rows by the runtime's merge sort (stable, and
  // safe under a comparison that is no strict weak order); the comparisons
  // all run before any row moves, so a comparison that raises leaves the
  // grid as it was. Columns are storage columns, hidden ones included.
  void Sort(int32_t Column, TSortDirection Direction);
  void SortByColumn(int32_t Col);
  // Range sorts that leave the cross-reference, footers and current row be.
  void QuickSort(int32_t Col, int32_t Left, int32_t Right);
  void QuickSortIndexed(int32_t Left, int32_t Right);
  // One compare-and-swap step: True when the two rows were exchanged.
  bool SortLine(int32_t Col, int32_t ARow1, int32_t ARow2);
  // -1, 0 or +1 for the ascending order of two rows' cells in a column; only
  // the placing of blanks depends on Descending.
  int32_t CompareCells(int32_t ACol, int32_t ARow1, int32_t ARow2, bool Descending);
  int32_t CompareRows(int32_t ACol, int32_t ARow1, int32_t ARow2);
  int32_t CompareRowsIndexed(int32_t Index, int32_t ARow1, int32_t ARow2);
  // The cross-reference: for every row position the row it held before the
  // first sort since it was last reset.
  void InitSortXRef();
  int32_t SortedRowIndex(int32_t ARow);
  int32_t UnSortedRowIndex(int32_t ARow);
  String UnSortedCells(int32_t ACol, int32_t ARow);
  void SetUnSortedCells(int32_t ACol, int32_t ARow, const String& Value);
  // Counters of comparisons and of rows moved by sorts, and the
  // milliseconds the last header sort took.
  int32_t Compares() const;
  int32_t Swaps() const;
  uint32_t SortTime() const;
  // The sort step of a left release on a header cell (client coordinates):
  // sorts, flips, undoes or extends the indexed sort as the sort settings
  // say; True when a sort routine ran.
  bool HeaderClickSort(const THeaderRelease& Release);
  // The filter-list step of a left release (client coordinates): on the
  // filter button of a FilterDropDownRow cell whose column has a filter list
  // (and whose list is not the open one) the list opens there and the answer
  // is True; any other release closes the lists.
  bool FilterListRelease(int32_t X, int32_t Y);
  // The (real) column whose filter list is open; -1 when none is.
  int32_t FilterListColumn() const;
  void HideFilterLists();

  // ---- Hidden columns and rows; real and displayed indices. ----
  // A hidden column keeps its cells in storage (real column); a hidden row
  // moves into the row store and the rows below move up.
  void HideColumn(int32_t ColIndex) { HideColumns(ColIndex, ColIndex); }
  void HideColumns(int32_t FromCol, int32_t ToCol);
  void UnHideColumn(int32_t ColIndex) { UnHideColumns(ColIndex, ColIndex); }
  void UnHideColumns(int32_t FromCol, int32_t ToCol);
  void UnHideColumnsAll();
  bool IsHiddenColumn(int32_t ColIndex) const;
  int32_t NumHiddenColumns() const;
  int32_t TotalColCount() const override;
  void SetColVisible(int32_t Pos, bool Value);
  bool IsColVisible(int32_t Pos) const;
  int32_t RealToDisplCol(int32_t ACol) const;
  int32_t DisplToRealCol(int32_t ACol) const;
  int32_t DisplColIndex(int32_t ACol) override { return RealToDisplCol(ACol); }
  int32_t RealColIndex(int32_t ACol) const override { return DisplToRealCol(ACol); }
  int32_t RealCol() const { return DisplToRealCol(Col()); }
  // Rows by real index.
  void HideRow(int32_t RowIndex) { HideRows(RowIndex, RowIndex); }
  void HideRows(int32_t FromRow, int32_t ToRow);
  void HideRowsEx(int32_t FromRow, int32_t ToRow);
  // Hides the displayed rows of RowList (ascending, no repeats) as a new filter level.
  void HideRowList(TIntList* RowList);
  void UnHideRow(int32_t RowIndex) { UnHideRows(RowIndex, RowIndex); }
  void UnHideRows(int32_t FromRow, int32_t ToRow);
  // UnHideRows for several ranges of real rows at once (ascending, apart);
  // a range whose first row is not hidden is passed over, as UnHideRows does.
  void UnHideRowRanges(const std::vector<std::pair<int32_t, int32_t>>& Ranges);
  void UnHideRowsAll();
  // Shows the rows of the newest filter level again and lowers FilterLevel.
  void UnHideRowList();
  bool IsHiddenRow(int32_t RowIndex) const;
  // Answers from ListHidden, a list of every hidden row's index that the call
  // builds when it is nullptr; the caller frees it after a series of questions.
  bool IsHiddenRow(int32_t RowIndex, TIntList*& ListHidden) const;
  int32_t NumHiddenRows() const;
  int32_t TotalRowCount() const { return RowCount() + NumHiddenRows(); }
  int32_t RealToDisplRow(int32_t ARow) const;
  int32_t DisplToRealRow(int32_t ARow) const;
  int32_t DisplRowIndex(int32_t ARow) const { return RealToDisplRow(ARow); }
  int32_t RealRowIndex(int32_t ARow) const { return DisplToRealRow(ARow); }
  int32_t RealRow() const { return DisplToRealRow(Row()); }
  // The number of filter levels applied with HideRowList and not yet shown.
  int32_t FilterLevel() const;
  // The hidden-row store (one item per hidden row).
  TGridItems* HiddenRows() const;
  // Selection parking outside the grid while rows come and go.
  void HideSelection();
  void UnHideSelection();
  bool SelectionHidden() const;

  // ---- Disjunct selections of rows, columns and cells. ----
  // Rows are displayed rows, or real rows under MouseActions.RowSelectPersistent.
  // The flag lists grow on demand with unselected entries. A row out of range
  // raises EDazGridError ("Invalid row 9 accessed" on reading, "Invalid row
  // accessed" on writing), a column "Invalid column accessed".
  bool RowSelect(int32_t ARow);
  // Fires OnRowDisjunctSelect before a change (a veto stops here), then
  // OnRowDisjunctSelected after every write.
  void SetRowSelect(int32_t ARow, bool Value);
  bool ColSelect(int32_t ACol);
  void SetColSelect(int32_t ACol, bool Value);
  int32_t RowSelectFlagCount() const;
  int32_t ColSelectFlagCount() const;
  void SelectRows(int32_t RowIndex, int32_t RCount);
  void UnSelectRows(int32_t RowIndex, int32_t RCount);
  void SelectCols(int32_t ColIndex, int32_t CCount);
  void UnSelectCols(int32_t ColIndex, int32_t CCount);
  void ClearRowSelect();
  void ClearColSelect();
  // Copies the range selection into the disjunct row (column) selection.
  void SyncRowSelect(bool Force);
  void SyncColSelect(bool Force);
  int32_t RowSelectCount();
  int32_t ColSelectCount();
  int32_t SelectedRowCount();
  int32_t SelectedColCount();
  // The Index-th selected row (in selection order with DisjunctRowSelect,
  // else from the range's top); -1 past the end.
  int32_t SelectedRow(int32_t Index);
  // Whether the cell is in the disjunct cell selection (or, without it, in
  // the range selection); writing adds or removes it in every mode.
  bool SelectedCells(int32_t ACol, int32_t ARow);
  void SetSelectedCells(int32_t ACol, int32_t ARow, bool Value);
  // The cell of entry Index of the disjunct cell selection (x column, y row).
  TPoint SelectedCell(int32_t Index);
  int32_t SelectedCellsCount();
  void ClearSelectedCells();
  // False for fixed cells; otherwise asks the first disjunct mode that is
  // on (cells, rows, columns), else the range selection.
  bool IsSelected(int32_t ACol, int32_t ARow);
  void SelectCells(int32_t FromCol, int32_t FromRow, int32_t ToCol, int32_t ToRow);
  void SelectRange(int32_t FromCol, int32_t ToCol, int32_t FromRow, int32_t ToRow);
  // The selected rows' display texts: cells joined by tabs, rows by CR LF.
  String SelectedText();
  // A multi-line cell copied as text goes in double quotes, its line breaks
  // as vertical tabs.
  bool ExcelClipboardFormat() const;
  void SetExcelClipboardFormat(bool value);

  // ---- Row flags beside the selection. ----
  int32_t ModifiedRowCount() const;
  void ClearModifiedRows();
  // Rows past the list are enabled. Disabling the current row first moves the
  // current row to the first other enabled row.
  bool RowEnabled(int32_t ARow) const;
  void SetRowEnabled(int32_t ARow, bool Value);

  // ---- Moving the current cell and repainting. ----
  void GotoCell(int32_t ACol, int32_t ARow);
  void EditCell(int32_t ACol, int32_t ARow);
  // The selection becomes the single cell.
  void FocusCell(int32_t ACol, int32_t ARow);
  void MoveCurrentCell(int32_t ACol, int32_t ARow) { MoveColRow(ACol, ARow, true, true); }
  // ---- Moving columns and rows, the current row and scrolling into view
  // (grid/control/moving/). Indices are display indices. ----
  // Moves a column (row) with everything that belongs to it and the cell
  // controls placed in it; a column move first records the column order.
  void MoveColumn(int32_t FromIndex, int32_t ToIndex);
  void MoveRow(int32_t FromIndex, int32_t ToIndex);
  // What follows a moved column or row: order, visibility, hidden-row texts,
  // sort column, current column, footer, the synchronised grid.
  void HandleColumnMoved(int32_t FromIndex, int32_t ToIndex);
  void HandleRowMoved(int32_t FromIndex, int32_t ToIndex);
  // The row writer reports the row change, keeps the disjunct row selection,
  // a synchronised grid and the search bar in step.
  int32_t GetRowEx() const { return Row(); }
  void SetRowEx(int32_t Value);
  void SetRow(int32_t Value) { SetRowEx(Value); }
  // The top-row writer ignores values outside FixedRows .. RowCount - 1.
  int32_t GetTopRowEx() const { return TopRow(); }
  void SetTopRowEx(int32_t Value);
  void SetTopRow(int32_t Value) { SetTopRowEx(Value); }
  void UpdateEditMode();
  bool IsIgnoredColumn(int32_t ACol) const;
  // Centres a cell that lies outside the visible cells and makes it current.
  void ScrollInView(int32_t ColIndex, int32_t RowIndex);
  // The enhanced move gesture: one step per mouse move while the class
  // library's press left the grid in column or row moving, and the end at
  // the left release, which answers True when it ended a move (the release
  // then does no header sort).
  void EnhancedMoveMouseMove(TShiftState Shift, int32_t X, int32_t Y);
  bool EnhancedMoveEnd(int32_t X, int32_t Y);
  // The last column (row) the enhanced move marked; -1 after a press.
  int32_t MoveToCol() const;
  int32_t MoveToRow() const;
  // Set when the last release ended a move (or sizing): it skips its sort.
  bool ColumnMovedFlag() const;
  // The press that may start an enhanced move (the mouse press calls it).
  void SetMovePressPoint(TPoint value);
  void SetColumnMovedFlag(bool value);
  // Starts an OLE drag of the pressed cell's selection or header (after
  // OnOleDrag allowed it); answers the effect (DROPEFFECT_NONE when cancelled).
  uint32_t OleDragStart(int32_t ACol, int32_t ARow, TPoint PressPoint);
  // An application starts dragging a hidden column out of a list box.
  void OleColumnDragStart(int32_t ACol, int32_t AIndex, TCustomListBox* AList);
  // The pending list-box column drag: column -1 when there is none.
  int32_t ListDragColumn() const;
  int32_t ListDragIndex() const;
  TCustomListBox* ListDragList() const;
  // The selection the last drag of cells started with.
  const TGridRect& DropSelection() const;
  // A drop wrote these cells: while the grid's own drag of cells runs, its
  // move keeps them rather than emptying them as cells it moved away.
  void NoteDroppedCells(const TGridRect& Cells);
  void RepaintRow(int32_t ARow) { InvalidateRow(ARow); }
  void RepaintCol(int32_t ACol) { InvalidateCol(ACol); }
  void RepaintRect(const TGridRect& R);
  void InvalidateGridRect(const TGridRect& R);

  // ---- Clearing, inserting and removing rows, columns and cells. ----
  void ClearAll();
  void Clear();
  void ClearRows(int32_t RowIndex, int32_t RCount);
  void ClearCols(int32_t ColIndex, int32_t CCount);
  void ClearNormalRows(int32_t RowIndex, int32_t RCount);
  void ClearNormalCols(int32_t ColIndex, int32_t CCount);
  void ClearNormalCells();
  void ClearSelection();
  void AddRow();
  void AddColumn() { InsertCols(ColCount(), 1); }
  // Clearing leaves the cells' properties (colours, fonts, check boxes) alone.
  bool ClearTextOnly() const;
  void SetClearTextOnly(bool Value);
  // Suppresses the change notification of ClearRect during internal moves.
  bool BlockCellChange() const;
  void SetBlockCellChange(bool Value);

  // ---- Cells by real column and real row, hidden rows included. ----
  String AllCells(int32_t ACol, int32_t ARow);
  void SetAllCells(int32_t ACol, int32_t ARow, const String& Value);
  String AllGridCells(int32_t ACol, int32_t ARow);
  void SetAllGridCells(int32_t ACol, int32_t ARow, const String& Value);
  String AllWideCells(int32_t ACol, int32_t ARow) { return AllCells(ACol, ARow); }
  void SetAllWideCells(int32_t ACol, int32_t ARow, const String& Value) { SetAllCells(ACol, ARow, Value); }
  TObject* AllObjects(int32_t ACol, int32_t ARow);
  void SetAllObjects(int32_t ACol, int32_t ARow, TObject* Value);
  int32_t AllColWidths(int32_t ACol) const;
  void SetAllColWidths(int32_t ACol, int32_t Value);
  int32_t AllColCount() const { return TotalColCount(); }
  int32_t AllRowCount() const { return TotalRowCount(); }
  // The stored texts (with their object slots) of a hidden row; nullptr for a shown row.
  TStringList* HiddenRowStrings(int32_t RealRow) const;
  TObject* GetObjectOfRealRow(int32_t ACol, int32_t ARow);

  // ---- Column order and wide cells. ----
  void SetColumnOrder();
  int32_t ColumnByHeader(const String& AValue);
  int32_t ColumnPosition(int32_t ACol);
  int32_t ColumnAtPosition(int32_t APosition);
  void ResetColumnOrder();
  String WideCells(int32_t ACol, int32_t ARow) { return GetCellEx(ACol, ARow); }
  void SetWideCells(int32_t ACol, int32_t ARow, const String& Value) { SetCellEx(ACol, ARow, Value); }

  // ---- Change notifiers: told of every changed cell range, in registration order. ----
  void RegisterNotifier(TGridChangeNotifier* ANotifier);
  void UnRegisterNotifier(TGridChangeNotifier* ANotifier);

  // Update lock: every BeginUpdate counts, also before the window exists or
  // while the grid is hidden; drawing returns when the count falls to 0.
  // The window is switched off and on only while it exists.
  void BeginUpdate() override;
  void EndUpdate() override;
  // Raise the count by one, or clear it, without touching the window.
  void StartUpdate();
  void ResetUpdate();
  bool LockUpdate() const { return UpdateCount() > 0; }
  void SetLockUpdate(bool value);
  // Routes the grid's own window messages to their handlers.
  void Dispatch(TMessage& Message) override;
  // The text typed so far for the incremental search of a sorted grid.
  const String& IncrSearchText() const;
  // Zooms every shown column and row by x pixels (steps of ZoomFactor,
  // which stays within -10...10; a step beyond does nothing).
  void Zoom(int32_t x);
  int32_t ZoomFactor() const;
  // The key-down override (also reached from editors passing keys on): the
  // class library's navigation with merged areas, wrapping at the edges and
  // the synchronised grid following; the key-press override: Escape, the
  // Enter advance and the incremental search.
  void KeyDown(WORD& Key, TShiftState Shift) override { HandleKeyDown(Key, Shift); }
  void HandleKeyDown(WORD& Key, TShiftState Shift);
  void KeyPress(char16_t& Key) override { HandleKeyPress(Key); }
  void HandleKeyPress(char16_t& Key);
  // The key-up override: keys that move on end the incremental search
  // (Home keeps it), AlwaysEdit opens the editor after a move, a selection
  // changed by the key is reported, and Space toggles the current cell in
  // the disjunct cell selection (grid/control/keys/grid_key_up.cpp).
  void KeyUp(WORD& Key, TShiftState Shift) override { HandleKeyUp(Key, Shift); }
  void HandleKeyUp(WORD& Key, TShiftState Shift);
  // Runs the selection test for the current cell.
  void Select();
  // A left click on a cell as a user would make it, 2 pixels inside its
  // top-left corner, without OnMouseDown and OnMouseUp and with the move forced.
  void SimulateCellClick(int32_t ACol, int32_t ARow);
  // A picture of the cells from corner to corner (display indexes, either
  // corner first) on a borderless, non-activating, stay-on-top form with
  // alpha 192, owned by the grid and not yet shown.
  TForm* SelectionToForm(const TRect& ARect);
  // The floating picture of the dragged cells (DragDropSettings.ShowCells)
  // during an enhanced move or an OLE drag; nil while none shows. Showing
  // makes it of the cells from corner to corner when there is none yet and
  // puts its top-left corner at the screen point (right-to-left grids: its
  // right edge at the point + column 0's width), topmost and inactive.
  TForm* DragImageForm() const;
  void ShowDragImage(const TRect& Cells, TPoint ScreenAt);
  void MoveDragImage(TPoint ScreenAt);
  void FreeDragImage();
  // The class library's per-notch wheel steps.
  bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos) override { return HandleWheelDown(Shift, MousePos); }
  bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos) override { return HandleWheelUp(Shift, MousePos); }
  bool HandleWheelDown(TShiftState Shift, TPoint MousePos);
  bool HandleWheelUp(TShiftState Shift, TPoint MousePos);
  // Middle-button panning: running, and the point it started from (client).
  bool WheelPanning() const;
  TPoint WheelPanOrigin() const;
  // The blink phase the painter shows or hides blinking text by; it turns
  // with each tick of the grid timer while EnableBlink is set.
  bool GridBlink() const;
  int32_t TimerTicks() const;
  // Whether a drag over the grid may scroll its columns now: once per tick
  // of the grid's timer (an even count), the call making the count odd.
  bool TakeColumnScrollTurn();
  // The grid timer's ticks since the incremental search text last changed;
  // the text expires after three to four ticks.
  int32_t SearchTics() const;

  // With ColumnSize.Stretch, widens or narrows one column (-1: the last) so
  // that all columns fill the client width; raises EDazGridError for an
  // index at or beyond ColCount.
  void StretchColumnToFit(int32_t Index);
  void StretchRightColumn() { StretchColumnToFit(ColCount() - 1); }
  // The colour of the arrows that mark where a moved column lands: read from
  // the up arrow, written to all four.
  TColor ArrowColor() const;
  void SetArrowColor(TColor value);
  // Whether HoverFixedCells lets the fixed cell (ACol, ARow) light up under
  // the mouse.
  bool IsHoverFixedCell(int32_t ACol, int32_t ARow) const;
  // True when OnGetCellBorder is assigned.
  bool HasCellBorders() override { return static_cast<bool>(OnGetCellBorder); }

  // With ScrollBarAlways, a bar whose content fits stays shown but disabled
  // (or is hidden when not asked for); with saNone and Force, it is hidden.
  void UpdateScrollBarVisibility(bool Force);
  // The column (row) a thumb position 0...127 stands for.
  int32_t ThumbColumn(int32_t Position);
  int32_t ThumbRow(int32_t Position);

  // ---- The running edit and the validation of its value. ----
  // Validation runs once per edit: a value that differs from the text the
  // cell had when the edit started (or any value with AlwaysValidate) goes
  // through the cell checker and OnCellValidate; a refused value re-opens
  // the edit on its cell and is reported by a balloon tip on the editor when
  // InvalidEntryTitle or InvalidEntryText is set.
  bool AlwaysValidate() const;
  void SetAlwaysValidate(bool value);
  bool Modified() const;
  void SetModified(bool value);
  bool RowModified(int32_t ARow) const;
  void SetRowModified(int32_t ARow, bool value);
  // False after a refused value until the next validation.
  bool LastValidation() const;
  bool Validating() const;
  bool Editing() const;
  bool EditMode() const;
  // The value as the last validation left it.
  const String& NewCellText() const;
  // Starts editing the current cell (scrolled into view) in the editor its
  // kind asks for; nothing on a click cell. Ends the edit, the editor's value
  // written back, and recomputes the current cell's editing switches.
  void ShowInplaceEdit();
  void HideInplaceEdit();
  // Ends an edit because its editor got a navigation key: Tab and the arrow
  // keys move on from the cell (a down arrow on the last row appends one
  // with Navigation.AppendOnArrowDown), the grid takes the focus back and
  // Enter advances to the next cell.
  void DoneInplaceEdit(WORD Key, TShiftState Shift);
  // The grid's text editor, made for the class library's hosting; nullptr
  // before the first text edit.
  virtual TInplaceEdit* CreateInplaceEditor();
  TDazInplaceEdit* NormalEdit() const;
  // The canvas of the footer panel, for painting the floating footer.
  TCanvas* FooterCanvas() const;
  // Moves the current cell on from (ACol, ARow) after an edit, in
  // Navigation.AdvanceDirection, skipping cells that may not be edited; with
  // AdvanceInsert a row (or column) is appended at the end. A path that comes
  // back to its start without an editable cell stops there.
  void AdvanceCell(int32_t ACol, int32_t ARow, bool ShowEditor, bool Recursed, bool Forward, bool AutoEdit, bool Force);
  // Moves to the next (previous) cell that takes the tab stop, in
  // Navigation.TabAdvanceDirection; at the end the grid appends a row
  // (AdvanceInsert) or hands Tab to its parent (TabToNextAtEnd).
  void TabAdvance(bool Backward);
  // The first column an advance lands in: FixedCols, or 1 in a node grid
  // without fixed columns.
  int32_t FirstAdvanceCol();
  // The right fixed columns that are not hidden.
  int32_t VisibleFixedRightCols();
  bool IsLastDataRow();
  // Appends a cleared data row below the last one when OnCanAddRow allows.
  void AppendRowOnArrowDown();
  // Starts an edit as from the keyboard (F2); hides the special editor.
  void ShowCellEdit();
  void HideCellEdit();
  // Whether an edit may start on the current cell; special editors are shown
  // here and the answer is then False (only the text editor is left to the
  // class library's hosting).
  bool CanShowEditor();
  // Shows the special editor of the running edit's kind over a cell (display
  // column); hides it and writes its value into the cell.
  void ShowEditorControl(int32_t ACol, int32_t ARow);
  void HideEditorControl(int32_t ACol, int32_t ARow);
  // Fires OnEditingDone, ends the edit mode and posts GridEditDone to the
  // grid's window with the cell (real column).
  void EditingDone(int32_t ACol, int32_t ARow);
  // Whether a cell may be edited while the grid edits at all (display column).
  bool IsEditable(int32_t ACol, int32_t ARow);
  // The application's editor of edCustom cells (grid/editors/link/): a
  // plain reference, cleared when the link is freed. The grid subclasses the
  // link's in-place control while it edits: with goTabs the control asks
  // for the arrows, Tab and all keys.
  TEditLink* EditLink() const;
  void SetEditLink(TEditLink* value);
  void EditLinkWndProc(TMessage& Message);
  void SubclassLinkControl(TWinControl* Control);
  void RestoreLinkControl();
  // The link handed a key back and ended its edit: the edit mode ends and
  // the current cell's value is validated.
  void LinkEditEnded();
  void SetLastValidation(bool value);
  void SetInvokedFocusChange(bool value) { InvokedFocusChange = value; }
  // Footer rows, right fixed columns and cells the application calls fixed.
  bool IsFixed(int32_t ACol, int32_t ARow) override;
  // The selection test of every move of the current cell (display column).
  bool CanSelectCell(int32_t ACol, int32_t ARow);
  TInplaceEdit* CreateEditor() override { return CreateInplaceEditor(); }
  // Editors keep Tab for the grid when it tabs between cells or validates.
  bool EditorWantsTab() const;
  // The kind of the running edit, the text cached for a cancel, and the cell
  // text read by the last selection test or edit start.
  TEditorType EditControl() const;
  const String& CellCache() const;
  // A left click opened the edit: the editor it opens places its caret at
  // the character under the mouse, and clears this note when it does.
  bool LButFlg() const;
  void SetLButFlg(bool value);
  // A special editor is being hidden: its focus loss is no end of an edit.
  bool HidingEditor() const { return FBlockKill; }
  // The wheel message the grid answers (WM_MOUSEWHEEL once it has a window).
  UINT WheelMessage() const;
  // The grid moves the focus itself: editors ignore losing it.
  bool InvokingFocusChange() const { return InvokedFocusChange; }
  const String& EditText() const;
  bool EditDisable() const;
  // For the text editor: the edit has just started (its first fill is no
  // edit change), and it is about to be shown.
  bool NoEditChange() const;
  void SetNoEditChange(bool value);
  bool ShowEditProcess() const;
  void SetShowEditProcess(bool value);
  // The character that started the edit, passed on to the editor shown.
  void SetStartEditChar(char16_t value);
  // The combo editor's item list, shared by every combo cell of the grid.
  void ClearComboString();
  void AddComboString(const String& S);
  void AddComboStringObject(const String& S, TObject* AObject);
  bool RemoveComboString(const String& S);
  bool SetComboSelectionString(const String& S);
  void SetComboSelection(int32_t Index);
  int32_t ComboSelection() const;
  int32_t GetComboCount();
  void SetComboIndex(int32_t ACol, int32_t ARow, int32_t Index);
  int32_t GetComboIndex(int32_t ACol, int32_t ARow);
  // A click remembers the current cell as the one an edit starts from.
  void Click() override;
  // ---- Mouse buttons (grid/control/mouse/): presses, releases, double and
  // right clicks on every cell kind and area, and the form-control, radio
  // group and fixed-cell editors a click starts. ----
  // The class library's mouse-down and mouse-up methods, both buttons.
  void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override {
    HandleMouseDown(Button, Shift, X, Y);
  }
  void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override {
    HandleMouseUp(Button, Shift, X, Y);
  }
  void HandleMouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
  void HandleMouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
  // Opens the transparent edit or combo over a fixed cell (display column).
  void ShowFixedCellEditor(int32_t ACol, int32_t ARow);
  // The change handler of both fixed-cell editors: OnEditChange with the
  // fixed cell being edited and the editor's text.
  void FixedEditChanged(TObject* Sender);
  // Chooses the option of a radio group under a click (real column; DY and
  // DX the click's offsets inside the cell); offsets past the last option
  // change nothing.
  void ClickRadioGroupAt(int32_t ACol, int32_t ARow, int32_t DY, int32_t DX);
  // The editors over the EDIT, PASSWORD, MASK and COMBO controls of a mark-up
  // cell: opened over the control's rectangle, and on leaving written back
  // as the control's VALUE.
  void StartCellControlEdit(const String& CellText, const String& CtrlType, int32_t ARow, int32_t RealCol, int32_t ACol,
                            TRect CtrlRect, const String& CtrlVal, const String& CtrlID);
  void EndCellControlEdit(TObject* Sender);
  void ControlComboSelect(TObject* Sender);
  // The form control being edited (its cell and id stay after the edit ends).
  const TCellControlEdit& CellControlEdit() const;
  // The Tab step of a form-control editor: the next editable control of the
  // cell after CtrlID opens; False when the cell has none.
  bool EditNextCellControl(int32_t ACol, int32_t ARow, const String& CtrlID);
  // What the gesture under way remembers (the mouse move and drag handling
  // read it).
  const TMouseGesture& MouseGesture() const;
  // ---- end of the mouse buttons ----

  // ---- Mouse moves (grid/control/mouse/): hovers of rows, fixed cells,
  // buttons and links, the in-cell scroll bar, header range selection, the
  // drag start, sizing feedback, the link cursor, anchor events and hints. ----
  void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override { HandleMouseMove(Shift, X, Y); }
  void HandleMouseMove(TShiftState Shift, int32_t X, int32_t Y);
  // The mouse left the grid: select modes and sizing arms end, hovers clear.
  void HandleCmMouseLeave(TMessage& Message);
  // CM_HINTSHOW: the hint of the cell under the mouse (GetCellHint); answers 0.
  void HandleHintShow(TMessage& Message);
  void GetCellHint(String& HintStr, THintInfo& HintInfo);
  const TMouseHover& MouseHover() const;
  // The cell whose button is under the mouse; its face lights up.
  TPoint HoverButton() const;
  // The cell and index of the link under the mouse (URLUnderlineOnHover).
  TPoint HoverLinkCell() const;
  int32_t HoverLinkIndex() const;
  // The cursor shown over links: the grid's cursor number 8009.
  static constexpr TCursor kLinkCursor = 8009;
  // Takes down the sizing hint the mouse move showed (the release of a sizing).
  void ReleaseSizingHint();
  // Ends a fixed cell's highlight kept after its drop-down menu closed: the
  // sizing arms clear, leaving the grid clears hovers again, and the hovered
  // fixed cell is forgotten and repainted.
  void ResetFixedCellHighlight();
  // ---- end of the mouse moves ----

  // ---- Flat and proportional scroll bars. ----
  void SetScrollType(TScrollType value);
  void SetScrollColor(TColor value);
  void SetScrollWidth(int32_t value);
  void SetScrollProportional(bool value);
  // Whether the window's scroll bars are the flat kind.
  bool FlatScrollBars() const;
  // Suspends the proportional thumbs during bulk changes.
  void SetScrollLock(bool value);
  // Thumbs sized to the visible share of the columns (rows).
  void UpdateHorzProportional();
  void UpdateVertProportional();
  // Re-applies the flat style, colour and width and shows each flat bar
  // only while its rows or columns do not all fit, or while ScrollBarAlways
  // keeps it.
  void RefreshFlatScrollBars();
  // Copies both bars' scroll information to the flat bars; a bar kept shown
  // while all fits stays.
  void CopyFlatScrollInfo();
  // The thin scroll controls of the ssMetro type: made once, as children of
  // the grid, the vertical one 6 pixels wide on the right, the horizontal one
  // 6 pixels high at the bottom.
  void CreateScrollControls();
  TScrollControl* VertScrollControl() const;
  TScrollControl* HorzScrollControl() const;

  // ---- Sizing with the window. ----
  // Records every column's width (ColumnSizes) with the grid's width, the
  // base that ColumnSize.SynchWithGrid scales from.
  void InitOrigColSizes();

  // ---- Drag scrolling (DragScrollOptions): a drag resting near an edge
  // scrolls towards it after InitialDelay, then every RepeatDelay. ----
  void DragOver(TObject* Source, int32_t X, int32_t Y, TDragState State, bool& Accept) override;
  bool DragScrolling() const;
  int32_t DragScrollDirections() const;

  // ---- Selection listener: told of every move of the current cell. ----
  void RegisterSelListener(ITRevUvarorEvurSelect* AListener);
  void UnRegisterSelListener(ITRevUvarorEvurSelect* AListener);
  ITRevUvarorEvurSelect* SelListener() const;

 protected:
  // The cells, then the editing frame, the empty area, the design-time
  // panel and OnPainted.
  void Paint() override;
  // While updates are locked a paint request paints nothing.
  void HandleWmPaint(TMessage& Message);
  // The grid timer's tick: hovering makes the normal cell under the mouse
  // current; blinking turns the blink phase and repaints the cells whose
  // display text holds a blink tag. Other timers go to the base.
  void HandleWmTimer(TMessage& Message);
  // The base's dialog code, wanting characters also for the incremental
  // search of a sorted grid and for a grid that does not edit.
  void HandleWmGetDlgCode(TMessage& Message);
  // The grid paints every pixel itself: the background is never erased.
  void HandleWmEraseBkgnd(TMessage& Message) { Message.Result = 0; }
  // Thumb dragging: the scroll hint names the row or column the thumb stands
  // for, and with ScrollSynch the grid follows the thumb at once.
  void HandleWmScroll(TMessage& Message);
  // Size hooks: re-stretching, scaling all columns or rows after the user
  // sized one, and the end-of-sizing events.
  void SizeChanged(int32_t OldColCount, int32_t OldRowCount) override;
  void ColWidthsChanged() override;
  void RowHeightsChanged() override;
  // Remembers the column or row a press starts sizing, with its size then.
  void CalcSizingState(int32_t X, int32_t Y, TGridState& State, int32_t& Index, int32_t& SizingPos, int32_t& SizingOfs,
                       const TGridDrawInfo& DrawInfo) override;
  void Resize() override;
  // Scaling with the form: the fixed-cell and active-cell fonts follow.
  void ChangeScale(int32_t M, int32_t D) override;
  void Loaded() override;
  // The grid's own completion of loading, after the class library's.
  virtual void FinishLoading();
  void CreateWindowHandle(const TCreateParams& Params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  // Focus and window messages.
  void HandleWmSetFocus(TMessage& Message);
  void HandleWmKillFocus(TMessage& Message);
  void DoEnter() override;
  void DoExit() override;
  void HandleWmSize(TMessage& Message);
  void HandleWmSetCursor(TMessage& Message);
  void HandleEnabledChanged(TMessage& Message);
  void HandleColorChanged(TMessage& Message);
  void HandleCursorChanged(TMessage& Message);
  // The class library's move with scrolling, editor and click (beside the public FocusCell).
  using TBaseGrid::FocusCell;
  // Moving the current cell passes the grid's selection test.
  bool SelectCell(int32_t ACol, int32_t ARow) override { return CanSelectCell(ACol, ARow); }
  // The class library asks the edit start before it shows its text editor.
  bool CanEditShow() override { return CanShowEditor(); }
  // The text editor edits a merged cell through its base cell, without
  // mark-up unless EditWithTags.
  String GetEditText(int32_t ACol, int32_t ARow) override;
  void SetEditText(int32_t ACol, int32_t ARow, const String& Value) override;
  // The text editor's length limit: MaxEditLength, 0 for none.
  int32_t GetEditLimit() override;
  // Whether a merged area shows among the scrollable cells in view.
  bool ShowsMergedCells();
  // The in-cell scroll bar's line, page and thumb steps; True when handled.
  bool ScrollCellScrollBar(TMessage& Message);
  // Every message passes here before the class library's processing: the
  // window's end, the edit-done report, cancel mode, proportional thumbs,
  // colour-scheme changes, child notifications, panning and the wheel.
  void WndProc(TMessage& Message) override;
  // The keyboard's WM_KEYDOWN and WM_CHAR handlers (the key-down and
  // key-press overrides they lead to are public).
  void HandleWmKeyDown(TMessage& Message);
  void HandleWmChar(TMessage& Message);
  // After scrolling: pictures fixed to the window, special editors closed,
  // flat bars, footer, cell controls and the synchronised grid follow.
  void TopLeftChanged() override;
  // The pan-origin glyph of the IntelliPan direction, and its repaint.
  void DrawPanGlyph();
  void InvalidatePanGlyph();
  // Set by the mouse handling: what a press selects, and the cell-selector mode.
  TMouseSelectMode MouseSelectMode() const;
  void SetMouseSelectMode(TMouseSelectMode value);
  void SetCellSelectorMode(bool value);
  // Focus changes the grid ignores while it moves the focus itself.
  bool FBlockKill = false;
  bool FBlockFocus = false;
  bool InvokedFocusChange = false;
  bool Invokedchange = false;

 private:
  // Row and column moves behind hiding, inserting and removing (whole rows
  // move in the cell table with their heights; vacated cells are emptied).
  void ColumnMoved(int32_t FromIndex, int32_t ToIndex) override;
  // The class library's row notification.
  void RowMoved(int32_t FromIndex, int32_t ToIndex) override;
  // ClearRect asking every cell of the range (clearing texts only, keeping
  // objects' slots, while the grid goes, or with hidden columns mapped).
  void ClearCellByCell(int32_t ACol1, int32_t ARow1, int32_t ACol2, int32_t ARow2, bool PropsExist);
  // The text editor validates and ends edits through the grid's edit state.
  friend class TDazInplaceEdit;
  // The private steps (grid_control_p.h) work on the grid's protected and
  // private state.
  friend struct TRevUvarorEvurSteps;
  // The private state (grid_control_p.h); declared last, so it is destroyed
  // first after the destructor's body, as the members it holds always were.
  std::unique_ptr<TRevUvarorEvurPrivate> Priv;
};
