#pragma once
// The grid's private state: what `TRevUvarorEvur` keeps for itself. Only the
// grid's own implementation files include this header; everyone else sees
// the class's public, protected and virtual surface in grid_control.h.
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "grid/control/core/grid_control.h"
#include "grid/control/editing/edit_cell_cache.h"
#include "grid/control/editing/edit_validation.h"
#include "grid/control/moving/move_feedback.h"
#include "grid/dragdrop/moved_cells.h"
#include "grid/control/window/drag_scroller.h"
#include "grid/control/window/flat_scroll_bars.h"

struct TRevUvarorEvurPrivate {
  // The enhanced move's press, target and arrows.
  TMoveFeedback FMoveFeedback;
  // The drag picture, and the held cell-control layout of a size batch.
  TForm* FDragImageForm = nullptr;
  int32_t FCellControlsHeld = 0;
  bool FCellControlsPending = false;
  bool FSyncedMove = false;
  TGridRect FDropSelection{};
  // While a drag of this grid's cells runs: what its move leaves to empty.
  std::optional<TMovedCells> FMovedCells;
  // The hidden column a list box drag carries; -1 when none.
  int32_t FListDragColumn = -1, FListDragIndex = -1;
  TCustomListBox* FListDragList = nullptr;
  TComPtr<IDropTarget> FDropTargetObject;
  TTaggedCellTexts FTaggedTexts;
  TFindParams FFindParams;
  String FSearchCache, FSearchCacheWide, FSearchInc;
  TPoint FSearchCell{-1, -1};
  int32_t FFindCol = 0, FFindRow = 0;
  bool FFindBusy = false;

  // Option objects.
  std::unique_ptr<TSearchFooter> FSearchFooter;
  std::unique_ptr<TFloatingFooter> FFloatingFooter;
  std::unique_ptr<TPrintSettings> FPrintSettings;
  std::unique_ptr<THTMLSettings> FHTMLSettings;
  std::unique_ptr<TSortSettings> FSortSettings;
  std::unique_ptr<TDragDropSettings> FDragDropSettings;
  std::unique_ptr<TDragScrollOptions> FDragScrollOptions;
  std::unique_ptr<TControlLook> FControlLook;
  std::unique_ptr<TNavigation> FNavigation;
  std::unique_ptr<TColumnSize> FColumnSize;
  std::unique_ptr<TCellNode> FCellNode;
  std::unique_ptr<TBands> FBands;
  std::unique_ptr<TSizeWhileTyping> FSizeWhileTyping;
  std::unique_ptr<TMouseActions> FMouseActions;
  std::unique_ptr<TGrouping> FGrouping;
  std::unique_ptr<TBalloonSettings> FBalloon;
  std::unique_ptr<TShowModified> FShowModified;
  std::unique_ptr<TGridProgressAppearance> FProgressAppearance;
  std::unique_ptr<TSyncGrid> FSyncGrid;
  std::unique_ptr<TBackGround> FBackGround;
  std::unique_ptr<TFilterDropDown> FFilterDropDown;
  std::unique_ptr<TFocusHelper> FFocusHelper;
  std::unique_ptr<TDazHintInfo> FOfficeHint;
  std::unique_ptr<TFilter> FFilter;
  std::unique_ptr<TGridItems> FRowItems;

  // Lists.
  std::unique_ptr<TStringList> FColumnHeaders;
  std::unique_ptr<TStringList> FRowHeaders;
  std::unique_ptr<TStringList> FLookupItems;
  std::unique_ptr<TStringList> FSortList;
  std::unique_ptr<TStringList> FFilterList;
  std::unique_ptr<TIntList> FDisjunctRows;
  std::unique_ptr<TIntList> FDisjunctCols;
  std::unique_ptr<TSortIndexList> FSortIndexList;
  std::unique_ptr<TIntList> FSortXRef;
  std::unique_ptr<TIntList> FUnSortXRef;
  std::unique_ptr<TIntList> FMergedColumns;
  std::unique_ptr<TIntList> FSelectedCells;
  std::unique_ptr<TIntList> FSelectedRows;
  std::unique_ptr<TIntList> FSelectedCols;
  std::unique_ptr<TIntList> FModifiedRows;
  std::unique_ptr<TIntList> FEnabledRows;
  // The disjunct row and column selection flags.
  std::vector<bool> FRowSelect;
  std::vector<bool> FColSelect;
  std::unique_ptr<TIntList> FColumnOrder;
  std::unique_ptr<TIntList> FIgnoreColumns;
  std::unique_ptr<TIntList> FColumnSizes;
  std::unique_ptr<TControlList> FControlList;
  std::vector<TComponent*> FChangeNotifiers;

  // Fonts, pictures, shared cell graphic.
  std::unique_ptr<TBitmap> FRowIndicator;
  std::unique_ptr<TFont> FFixedFont;
  std::unique_ptr<TFont> FActiveCellFont;
  std::unique_ptr<TFont> FWorkFont;
  std::unique_ptr<TCellGraphic> FRowCheckGraphic;

  // Owned components (freed by the grid as their owner).
  TFooterPanel* FFooterPanel = nullptr;
  TSearchPanel* FSearchPanel = nullptr;
  THTMLHintWindow* FScrollHintWnd = nullptr;
  TDropList* FDropList = nullptr;
  TDropCheckList* FDropCheckList = nullptr;
  TGridFocusWindow* FFocusWindow = nullptr;
  TGridCombo* FCombobox = nullptr;
  TGridTransEdit* FTransEdit = nullptr;
  TGridTransCombo* FTransCombo = nullptr;
  TGridCheckBox* FCheckBox = nullptr;
  TGridEditBtn* FEditBtn = nullptr;
  TGridUnitEditBtn* FUnitEditBtn = nullptr;
  TGridButton* FButton = nullptr;
  THeaderDragButton* FHeaderDragButton = nullptr;
  TControlEdit* FControlEdit = nullptr;
  TControlCombo* FControlCombo = nullptr;
  TScrollBar* FCellScrollBar = nullptr;
  TScrollBar* FPaintScrollBar = nullptr;
  // The thin scroll controls (ssMetro), made on demand.
  TScrollControl* FVertScrollControl = nullptr;
  TScrollControl* FHorzScrollControl = nullptr;
  TGridSpin* FSpinEdit = nullptr;
  TGridDatePicker* FDateTimePicker = nullptr;
  TGridDateTimePicker* FDateTimeEdit = nullptr;
  TDazRichEdit* FInplaceRichEdit = nullptr;
  TDazRichEdit* FRichEdit = nullptr;
  TDateTime FOriginalDateTime = 0;
  // The colour tones last given; the drop-down editors take them when made.
  TColorTones FColorTones;
  // The drop-down editors by kind, edTrackbarDropDown to edDazGridDropDown.
  std::array<TDazCustomDropDown*, edDazGridDropDown - edTrackbarDropDown + 1> FDropDownEditors{};

  // Referenced components.
  TRevUvarorEvurCheck* FCellChecker = nullptr;
  TPopupMenu* FFixedDropDownMenu = nullptr;
  TCustomImageList* FGridImages = nullptr;
  TComponent* FPictureContainer = nullptr;

  // Settings.
  int32_t FFixedFooters = 0;
  int32_t FFixedRightCols = 0;
  int32_t FFixedRowHeight = 21;
  // The fixed sizes a form names, given to the fixed columns and rows once
  // loading is done: the grid writes no column widths or row heights.
  std::optional<int32_t> FLoadedFixedColWidth, FLoadedFixedRowHeight;
  bool FFixedRowAlways = false;
  bool FFixedColAlways = false;
  bool FWordWrapEx = true;
  // The selection logic has disabled editing of the current cell.
  bool FEditDisable = false;
  TColor FActiveCellColor = 0x808080;
  TColor FActiveCellColorTo = clNone;
  TColor FBorderColor = 0xB99D7F;
  TColor FDisabledFontColor = 0xC0C0C0;
  bool FUseDisabledFont = true;
  bool FUseEnabledRows = false;
  bool FExcelClipboardFormat = false;
  int32_t FFilterFixedRows = -1;
  // The conditions ApplyFilter has read for its pass over the rows; nullptr outside it.
  const TPreparedFilterConditions* FPreparedFilter = nullptr;
  String FLastFilter;
  bool FMouseIsDown = false;
  TColor FHighlightColor = clHighlight;
  TColor FHighlightTextColor = clHighlightText;
  TColor FHintColor = clInfoBk;
  TColor FScrollColor = clNone;
  TColor FSelectionColor = 0xEACAB6;
  TColor FSelectionColorTo = clNone;
  TColor FSelectionMirrorColor = clNone;
  TColor FSelectionMirrorColorTo = clNone;
  TColor FSelectionTextColor = 0;
  TColor FURLColor = 0xFF0000;
  TGridLook FLook = glXP;
  bool FFlat = false;
  bool FFixedAsButtons = false;
  bool FHideFocusRect = false;
  bool FHovering = false;
  THoverFixedCells FHoverFixedCells = hfNone;
  bool FActiveCellShow = false;
  bool FAutoThemeAdapt = false;
  bool FSelectionColorMixer = false;
  int32_t FSelectionColorMixerFactor = 50;
  bool FSelectionRectangle = false;
  bool FSelectionResizer = false;
  TColor FSelectionRectangleColor = clBlack;
  bool FShowSelection = true;
  bool FShowDesignHelper = true;
  TVAlignment FVAlignment = vtaTop;
  TAlignment FDefaultAlignment = taLeftJustify;
  bool FMultilinecells = false;
  bool FEnableBlink = false;
  bool FEnableHTML = true;
  bool FEnhTextSize = false;
  bool FAutoNumAlign = false;
  bool FGridAutoSize = false;
  bool FIntegralHeight = false;
  // The height last asked for (-1 before any): with whole rows it is rounded
  // anew whenever only the place or the width changes.
  int32_t FAskedHeight = -1;
  bool FSizeWithForm = false;
  TEditorType FDefaultEditor = edNormal;
  bool FEditWithTags = false;
  int32_t FMaxEditLength = 0;
  int32_t FMaxComboLength = 0;
  String FValidChars;
  TValidCharSet FValidCharSet;
  bool FOemConvert = false;
  bool FExcelStyleDecimalSeparator = false;
  bool FSelectionRTFKeep = false;
  bool FLookup = false;
  bool FLookupCaseSensitive = false;
  bool FLookupHistory = false;
  String FInvalidEntryTitle;
  String FInvalidEntryText;
  TInvalidEntryIcon FInvalidEntryIcon = ieWarning;
  String FFloatFormat;
  // Typed values, numbering and sizing.
  bool FShowNullDates = false;
  int32_t FAutoNumberStart = 0;
  int32_t FAutoNumberOffset = 0;
  TSortDirection FAutoNumberDirection{};  // ascending
  int32_t FMaxColWidth = 0;
  int32_t FMaxRowHeight = 0;
  bool FSizeGrowOnly = false;
  TScrollBarAlways FScrollBarAlways = saNone;
  TScrollType FScrollType = ssNormal;
  int32_t FScrollWidth = 17;
  bool FScrollProportional = false;
  bool FScrollSynch = false;
  TScrollHintType FScrollHints = shNone;
  bool FEnableWheel = true;
  TIntelliPan FIntelliPan = ipVertical;
  bool FIntelliZoom = true;
  bool FHintShowCells = false;
  bool FHintShowLargeText = false;
  bool FHintShowSizing = false;
  bool FHTMLHint = false;
  bool FAnchorHint = false;
  bool FUseInternalHintClass = true;
  bool FURLShow = false;
  bool FURLShowInText = false;
  bool FURLFull = false;
  bool FURLEdit = false;
  bool FURLUnderlineOnHover = false;
  bool FFilterActive = false;
  bool FFilterDropDownAuto = false;
  bool FFilterDropDownCheck = false;
  String FFilterDropDownClear;
  int32_t FFilterDropDownRow = 0;
  bool FFilterNormalCellsOnly = true;
  bool FAutoFilterUpdate = true;
  bool FEnhRowColMove = true;

  // Unpublished state.
  TPoint FXYOffset{2, 2};
  bool FXYOffsetTopLeftOnly = false;
  char16_t FPasswordChar = u'*';
  String FCheckTrue;
  String FCheckFalse;
  String FXMLEncoding;
  bool FFitCellsInGrid = true;
  TZUVStyle FStyle = tsWindowsXP;
  std::array<TColor, fgcDownBorder + 1> FFixedGradientColors{};
  bool FEditChange = false;
  bool FIsWinXP = false;
  bool FIsWin7 = false;
  bool FIsComCtl6 = false;
  bool FIsVista = false;
  bool FGridLoaded = false;
  int32_t FMinFixedRows = 1;
  int32_t FMinFixedCols = 1;
  int32_t FMinRowHeight = 0;
  int32_t FMinColWidth = 0;
  int32_t FMaxRowCount = 0;
  int32_t FMaxColCount = 0;
  TCursor FLoadedCursor = crDefault;
  int32_t FOldLeftCol = 0;
  int32_t FOldTopRow = 0;
  int32_t FGroupColumn = -1, FFilterCol = -1;
  int32_t FNumNodes = 0;
  // The grouped column as it was: its width, title and footer text, and its
  // record, which UnGroup gives back to the column it brings in again.
  int32_t FGroupWidth = 0;
  String FGroupCaption, FGroupFooter;
  uint64_t FGroupColumnRecord = 0;
  // The grouped column's texts of the rows hidden at grouping, by row record.
  std::unordered_map<uint64_t, String> FGroupHiddenTexts;
  bool FIsGrouping = false;
  int32_t FComboIdx = -1;
  TOfficeTheme FLastOfficeTheme = otUnknown;
  bool FListeningToThemes = false;
  int32_t FLastDesignChoice = -1;
  bool FDestroying = false;
  // Set while the floating footer calculates over hidden rows too: its
  // column calculations then run over real rows whatever their range.
  bool FCalcRealRows = false;
  // The form whose resizing the grid follows, and its size when last seen.
  TCustomForm* FResizeForm = nullptr;
  int32_t FFormResizeSubscription = 0;
  int32_t FFormWidth = 0;
  int32_t FFormHeight = 0;
  bool FWheelPanning = false;
  bool FWheelScrolling = false;
  UINT FWheelMessage = 0;
  int32_t FWheelScrollLines = 3;
  bool FTimerRunning = false;

  // Hidden columns and rows, clearing.
  std::vector<bool> FVisibleCol;       // by real column; grows with the stored columns
  std::vector<int32_t> FAllColWidths;  // the width a column had when it was hidden
  int32_t FNumHidden = 0;
  int32_t FFilterLevel = 0;
  TGridRect FOldSelection{};
  bool FSelHidden = false;
  bool FMovingStorageRows = false;
  // The grid's one row is a blank stand-in: a filter level took every row
  // out of a grid without fixed rows, and the grid cannot have none.
  bool FBlankRowStandIn = false;
  bool FClearTextOnly = false;
  bool FBlockCellChange = false;
  bool FNilObjects = false;
  std::array<char16_t, TRevUvarorEvur::ToolTipBufferLength + 1> FToolTipBuffer{};
  TPoint FLastBalloonPos{-1, -1};
  HWND FHToolTip = nullptr;
  std::unordered_map<const TCellGraphic*, std::unique_ptr<TCellGraphic>> FCellGraphics;

  int32_t FTimerTicks = 0;
  int32_t FSearchTics = 0;
  bool FGridBlink = false;
  // Column stretching and user sizing.
  bool FStretching = false;
  bool FColChangeStretches = true;
  bool FScalingSizes = false;
  int32_t FColClicked = -1, FRowClicked = -1;
  int32_t FColClickedSize = 0, FRowClickedSize = 0;
  // The running edit and its validation.
  TEditValidation FValidation;
  bool FEditing = false;
  bool FEditMode = false;
  // Counts the edits started, so that the end of an edit knows whether a
  // handler it fired has started the next one.
  uint32_t FEditsStarted = 0;
  bool FModified = false;
  bool FEntered = false;
  // A special editor control is in use, and which.
  bool FSpecialEditor = false;
  TWinControl* EditCtrl = nullptr;
  // The custom editor link, its in-place control while subclassed and that
  // control's own window procedure.
  TEditLink* FEditLink = nullptr;
  TWinControl* FLinkControl = nullptr;
  TWndMethod FGridControlWndProc;
  // The editing protocol's state.
  TEditorType FEditControl = edNormal;
  bool FEditActive = false;
  bool FNoEditChange = false;
  bool FShowEditProcess = false;
  char16_t FStartEditChar = 0;
  TEditCellCache FCellCache;
  bool FLButFlg = false;
  String FEditText;
  // Set while the grid moves the selection itself: the selection test only
  // repaints the row indicators.
  bool FForceSelection = false;
  // Advances and Tab movements: the cell an advance started from, the cell a
  // Tab movement works on (-1 when none), and the switch set while an
  // advance moves the current cell.
  int32_t FAECol = -1, FAERow = -1;
  int32_t FLastTabCol = -1, FLastTabRow = -1;
  bool FDisableChange = false;
  // Set while a Tab movement moves into the next row: it has asked the row,
  // cell and column changes itself, and the selection test asks none again.
  bool FChangeAsked = false;
  // Sorting state and steps.
  int32_t FCompares = 0;
  int32_t FSwaps = 0;
  int32_t FSortDir = 1;
  int32_t FSortRow = -1;
  uint32_t FSortTime = 0;
  // The keys of the sort's first column while an order is found.
  TSortKeys* FSortKeys = nullptr;
  // The row OnRowUpdate reported last; kNoRowReported before the first
  // report. A sort that moves the current row with its data sets it to -1,
  // so that the row the sort ends on is reported.
  static constexpr int32_t kNoRowReported = INT32_MIN;
  int32_t FLastRowUpdate = kNoRowReported;
  bool FShowColNrs = false;
  bool FSpreadSheet = false;
  // The clipboard: the last copy's top-left cell and operation.
  TPoint FClipTopLeft{-1, -1};
  TClipboardOperation FClipLastOp = coCopy;
  // Set while a paste goes into the selection (its rows are reported as such).
  bool FSelectionPaste = false;
  // The cells the last paste wrote (or, from the private format, its block).
  TRect FLastPasteArea{};
  // Flat and proportional scroll bars.
  TFlatScrollBars FFlatBars;
  bool FScrollLock = false;
  int32_t FPaintCount = 0;
  // Sizing with the window.
  bool FDisableSize = false;
  int32_t FOldSize = 0;
  // Drag scrolling.
  TDragScroller FDragScroller;
  // Cursors and the selection listener.
  TMouseSelectMode FMouseSelectMode = msNormal;
  bool FCellSelectorMode = false;
  TComPtr<ITRevUvarorEvurSelect> FSelListener;
  // Keyboard handling: the selection as the last key left it, the current
  // cell when the last key-down override began.
  TGridRect FMoveSelection{};
  TPoint FLastKeyCell{-1, -1};
  // Set while the class library processes a wheel message whose rows the
  // grid's own step already moved: its per-notch steps move nothing more.
  bool FWheelStepTaken = false;
  TPoint FWheelPanPos{};
  HCURSOR FPrevCursor = 0;
  HCURSOR FPanCursor = 0;
  int32_t FZoomFactor = 0;
  // Cell accessor families: the cursor set last and the hint window switch.
  TCursor FOldCursor = crDefault;
  bool FUseHTMLHints = false;
  // The painter's view of the mouse over fixed cells and its switches.
  TPoint FHoverFixedCellAt{-1, -1};
  bool FMouseDownMove = false;
  bool FFixedDropDownDown = false;
  bool FNoDefaultDraw = false;
  bool FNoImageAndText = false;
  TMouseGesture FGesture;
  TCellControlEdit FCellControlEdit;
  TMouseHover FHover;
};

// Hidden rows on their way back: their places in the row store (ascending)
// and the displayed rows they come back at.
struct TShownRows {
  std::vector<int32_t> Places, Rows;
};

// The grid's private steps: the helpers of its public and virtual members.
// They are declared here, not in grid_control.h, so that changing one
// recompiles only the grid's own files. A steps object is made on the spot
// around a grid, `TRevUvarorEvurSteps(*this).Step(...)`, and holds nothing
// but the grid and its private state.
struct TRevUvarorEvurSteps {
  explicit TRevUvarorEvurSteps(TRevUvarorEvur& Grid) : G(Grid), Priv(Grid.Priv.get()) {}

  TRevUvarorEvur& G;
  TRevUvarorEvurPrivate* const Priv;

  // The layers of one cell's painting (grid/control/painting/), in their order.
  void PaintCellScrollBar(CellPaintFrame& Frame);
  void PaintFixedCellFace(CellPaintFrame& Frame);
  void PaintFixedCellFaceOnly(CellPaintFrame& Frame);
  // Answers how far the indicator moved the rectangle's left edge to undo.
  int32_t PaintRowIndicator(CellPaintFrame& Frame);
  void PaintListViewHeader(CellPaintFrame& Frame);
  void PaintModifiedMarker(CellPaintFrame& Frame);
  void PaintAlwaysVisibleButtons(CellPaintFrame& Frame);
  void PaintFixedCellBevel(CellPaintFrame& Frame);
  void PaintFixedRightColumnLines(CellPaintFrame& Frame);
  void PaintTreeLines(CellPaintFrame& Frame);
  void PaintFocusRectangle(CellPaintFrame& Frame);
  void PaintDesignColumnNumber(CellPaintFrame& Frame);
  // The frame round the cell being edited.
  void PaintEditingFrame();
  void SynchColumnsWithWidth();
  bool StretchOnResize();
  // Stretches ColumnSize's column after a change of sizes, unless the index
  // lies beyond the columns.
  void StretchSetColumn();
  // After the user sized a column: scaling the others and the end-of-sizing events.
  void EndColumnSizing();
  void CreateOptionObjects();
  void CreateLists();
  void CreateEditorsAndWindows();
  void FreeEditorsAndWindows();
  void ReadSystemFacts();
  // Moves the floating footer's row (texts and cell records) to the new last
  // row after RowCount changed.
  void KeepFooterRowLast(int32_t OldLastRow, int32_t NewLastRow);
  void SubscribeToFormResize();
  void ParentFormResize(TObject* Sender);
  void UnsubscribeFromFormResize();
  void ClearAllCellsOnDestroy();
  void RepaintOnChange(TObject* Sender);
  // Writes the header lists into the fixed row and column.
  void ColumnHeadersChanged(TObject* Sender);
  void RowHeadersChanged(TObject* Sender);
  void BalloonEnableChanged(TObject* Sender);
  void ForgetReference(TComponent* AComponent);
  void ForgetCompanion(TComponent* AComponent);
  // A control placed in cells that is freed from outside leaves the control
  // list and the cells that showed it.
  void ForgetCellControl(TComponent* AComponent);
  // Registers (or unregisters) the grid's window with the shared colour-scheme
  // notifier, outside design mode, with a window and not while loading.
  void ListenToThemeChanges(bool Listen);
  void SetReference(TComponent*& Field, TComponent* Value);
  // The display text of a cell by real row, its place in the hidden-row
  // store (-1 for a shown row) and its displayed row already found.
  String RealRowCell(int32_t ACol, int32_t ARow, int32_t HiddenPlace, int32_t DisplRow);
  // Automatic sizing of one column or row from its measured cells.
  void AutoSizeColumn(int32_t Index, bool GrowOnly);
  // Gives the grid's canvas the font a cell shows its content in (the fixed
  // or the normal font as the cell's colour event changes it), in which
  // sizing measures the cell's graphic.
  void SelectMeasuringFont(int32_t DisplCol, int32_t RealCol, int32_t ARow);
  void AutoSizeRowHeight(int32_t ARow, bool GrowOnly);
  void SizeRowToLines(int32_t ARow, int32_t Lines, int32_t Padding);

  void RotateStorageRows(int32_t First, int32_t Middle, int32_t Last);
  void MoveRowsOut(int32_t RowIndex, int32_t RCount);
  void MoveRowsIn(int32_t RowIndex, int32_t RCount);
  // The listed rows (ascending, each once, in the grid) move in their order
  // behind the others, which close up in theirs; heights go along. The list
  // is used up.
  void MoveRowsLast(std::vector<int32_t>& Rows);
  // The inverse for hidden rows coming back: the rows move down, heights
  // along, so that the last rows, emptied, land at Shown.Rows, which take
  // the heights of the hidden rows at Shown.Places.
  void OpenRows(const TShownRows& Shown);
  // Changes RowCount for a whole-row move that places every row itself,
  // the floating footer's row included, so the count change leaves it be.
  void SetStorageRowCount(int32_t value);
  // Hides the listed rows (ascending; others are passed over) as one new
  // filter level; UnderNode marks them as hidden by collapsing nodes, which
  // makes no filter level.
  void HideListedRows(std::vector<int32_t>& listed, bool UnderNode);
  // Hides the shown rows among the real rows FromRow .. ToRow; UnderNode
  // marks them as hidden by collapsing a node.
  void HideRealRows(int32_t FromRow, int32_t ToRow, bool UnderNode);
  // Shows the rows that collapsing nodes hid within the Blocks of real rows
  // (ascending, apart), in one pass.
  void ShowRowsUnderNodes(const std::vector<std::pair<int32_t, int32_t>>& Blocks);
  // Whether collapsing a node hid the real row.
  bool IsHiddenUnderNode(int32_t RealRow) const;
  // Parks a displayed row's cells for the hidden-row store (Idx and Level
  // are the caller's to fill in).
  THiddenRow RowToHidden(int32_t ARow);
  // Puts hidden rows back into the cell area, each at its target displayed
  // row, in one pass; they leave the store.
  void MergeRowsBack(TShownRows Shown);
  void HiddenToRow(int32_t Place, int32_t ARow);
  // Before the displayed Rows are hidden: every cell of a merged area that
  // reaches into them keeps the area's encoding over every row.
  void KeepWholeMergedAreas(const std::vector<int32_t>& Rows);
  // After rows were hidden or shown: the shown cells of every area that
  // keeps its whole encoding form the area of its shown rows, the first of
  // them leading; once all its rows are shown the area is whole again.
  void FitMergedAreasToShownRows();
  void InsertRowsInternal(int32_t RowIndex, int32_t RCount, bool UpdateCellControls);
  void RemoveRowsInternal(int32_t RowIndex, int32_t RCount, bool DropHiddenAndControls);
  void ShiftHiddenRowsForInsert(int32_t RowIndex, int32_t RCount);
  void ShiftHiddenRowsForRemoval(int32_t RowIndex, int32_t RCount);
  void ShiftSelectedRows(int32_t RowIndex, int32_t Delta);
  // Stores a row's disjunct selection flag and keeps SelectedRows in step,
  // without events or repaints; answers whether the flag changed.
  bool StoreRowSelectFlag(int32_t ARow, bool Value);
  // The disjunct row selection's index of a displayed row.
  int32_t RowSelectIndex(int32_t ARow) const;
  // Rows First .. First + size - 1 now hold the data of the displayed rows
  // Sources: the modified and enabled flags (while they are kept) and, with
  // WithSelection, the disjunct row selection go where the data went.
  void MoveRowFlagsWithRows(int32_t First, const std::vector<int32_t>& Sources, bool WithSelection);
  // Repaints the row that shows an entry of the disjunct row selection.
  void RepaintRowSelectEntry(int32_t Index);
  // Repaints the displayed row of a real row; nothing while it is hidden.
  void RepaintRealRow(int32_t RealRow);
  // The value a filter condition tests in a row, trimmed and unpacked.
  String FilterValue(const TFilterData& Condition, int32_t ARow);
  // Whether the Filter condition at Index passes in a row.
  bool ConditionMatches(const TFilterData& Condition, int32_t Index, int32_t ARow);
  void ShiftCellControls(int32_t FromRealRow, int32_t Delta);
  // The cell controls after the displayed rows RowIndex .. RowIndex + RCount - 1
  // were removed: theirs dropped, with MoveUp those below moved up.
  void ControlsFollowRemovedRows(int32_t RowIndex, int32_t RCount, bool MoveUp);
  // Nodes: the node object of a displayed row and the collapse-free
  // expansion of one node.
  TCellGraphic* NodeOfRow(int32_t ARow);
  // Counts the node rows anew after cells came in whole, with their nodes.
  void CountNodes();
  void DoExpandNode(int32_t ARow);
  // The real row of the collapsed node whose hidden run holds real row ARow, -1 for none.
  int32_t NodeRowOfHiddenRow(int32_t ARow);
  // Expands the collapsed nodes whose hidden runs hold real row ARow.
  void OpenNodesHolding(int32_t ARow);
  // The real rows after the node row D up to its block's end.
  std::pair<int32_t, int32_t> NodeBlock(int32_t D);
  // Marks the collapsed node of displayed row D expanded and lists its
  // block; false for a row without a collapsed node.
  bool OpenNodeRun(int32_t D, std::vector<std::pair<int32_t, int32_t>>& Runs);
  // Grouping: the looks of header and summary rows, and the summary row that closes a group.
  // MergedCol -1 colours the whole row, else the one merged cell.
  void PaintGroupRow(int32_t ARow, int32_t MergedCol, bool Header);
  void ResetGroupRowColors(int32_t ARow);
  void InsertSummaryRow(int32_t ARow);
  void MergeGroupRows();
  // The displayed row that follows the Span rows of the node at displayed row
  // ARow: the span counts real rows, hidden ones among them.
  int32_t RowAfterNode(int32_t ARow, int32_t Span);
  // The grouped column's texts of the hidden rows: kept when the column
  // leaves, put back into their rows (shown or hidden) when it returns, and
  // forgotten for the rows that clearing empties.
  void KeepHiddenGroupTexts(int32_t ACol);
  void RestoreHiddenGroupTexts(int32_t ACol);
  void ForgetGroupTextsOfShownRows();
  void RestoreCurrentRow(int32_t OldRow, int32_t OldTopRow);
  // Frees a cell's record with its graphic (the shared row check box graphic stays).
  void DeleteRecord(TCellProperties* Props);
  void FreeCellRecord(int32_t ACol, int32_t ARow);
  void FreeRowRecords(int32_t FromRow, int32_t ToRow);
  // The rows FromRow .. EndRow - 1, which a lower RowCount cut off, are gone:
  // their records are freed and their storage emptied in every column, so
  // that a larger RowCount later finds them empty.
  void EmptyRowsCutOff(int32_t FromRow, int32_t EndRow);
  void FreeHiddenRowRecords();
  // Clears the cells shown in columns C1 .. C2 of rows R1 .. R2, whether or
  // not ClearRect reads its columns as shown ones (SaveHiddenCells).
  void ClearShownColumns(int32_t C1, int32_t R1, int32_t C2, int32_t R2);
  void GrowColumnTables(int32_t Count);
  void EmptyStorageColumn(int32_t ACol);
  void RotateDisplayWidths(int32_t First, int32_t Middle, int32_t Last);
  void ForgetNotifier(TComponent* AComponent);
  // Adds a trimmed cell text to the filter value list (a text with a blank as
  // the pair value="value"); the column's texts in shown and in hidden rows.
  void AddFilterValue(const String& Text);
  void AddColumnFilterValues(int32_t Column);
  // Highlighting and finding.
  bool CellMatchesFind(int32_t ACol, int32_t ARow, bool Wide);
  TPoint FindCell(TPoint StartCell, const String& s, TFindParams FindParams, bool Wide);
  void GoToFoundCell(int32_t ACol, int32_t ARow);

  // Text exchange and balloons.
  void ReadCsvText(TStream& Stream, int32_t MaxRows, bool Insert);

  // One step of an advance or a Tab movement; False when it ends the movement.
  bool StepAdvance(TPoint& Cell, bool Forward);
  bool StepTab(TPoint& Cell, bool Backward, bool& LeaveGrid, bool& RowAdded);
  // The backward step both share: one cell back along the rows (LeftRight) or
  // up the columns, wrapping from the first data cell to the last.
  void StepCellBack(TPoint& Cell, bool LeftRight);
  // Appends an empty data row for a movement after an edit: in front of the
  // footer rows, which keep their text and stay last.
  void AppendDataRow();
  // The extra displayed columns and rows the merged area at a displayed cell
  // covers (0, 0 when it is not merged): the area is kept by real column.
  TPoint DisplayedSpan(TPoint Cell) const;
  // Advance and Tab steps onto click cells and into the next row.
  void EnterClickCellByAdvance(TPoint Start);
  bool AskTabRowWrap(TPoint Target);
  int32_t LastDataRow() const;
  // The reads of a comparison, from the keys where they hold the cell.
  const String& SortText(TSortCell& Cell);
  bool SortIsNumber(TSortCell& Cell);
  TCellType SortCellType(const TSortCell& Cell);
  bool SortNumber(TSortCell& Cell, const String& Prefix, const String& Suffix, bool Financial, double& Value,
                  bool& PreparedEmpty);
  TSortStyle DetectSortStyle(TSortCell& Cell1, TSortCell& Cell2, TSortStyle Text);
  // Empty1 and Empty2 tell whether the texts as the style prepares them are empty.
  int32_t CompareByStyle(TSortStyle Style, TSortCell& Cell1, TSortCell& Cell2, const String& Prefix,
                         const String& Suffix, bool& Empty1, bool& Empty2);
  // The order of rows First .. First + size - 1 as a list of source rows.
  std::vector<int32_t> SortedOrder(int32_t Left, int32_t Right, const std::function<bool(int32_t, int32_t)>& Less,
                                   int32_t KeyColumn = -1);
  std::vector<int32_t> SortedRows(int32_t Col, int32_t Left, int32_t Right);
  std::vector<int32_t> SortedRowsIndexed(int32_t Left, int32_t Right);
  // Moves rows First .. into the order of Sources as SortSwapRows moves two.
  void ApplyRowOrder(int32_t First, const std::vector<int32_t>& Sources);
  // The whole sort around an order: bracket, fixed first column, current row.
  void RunSort(bool Indexed);
  // The current row goes where its data went; the row reported last is
  // forgotten, so OnRowUpdate reports the row also when it stays.
  void FollowSortRow();
  // Sorts the rows of every expanded node of the deepest level among themselves.
  void SortInsideGroups(bool Indexed);
  void ReorderKeepingFirstColumn(int32_t First, const std::vector<int32_t>& Sources);
  // Selection-test steps.
  bool KeepRowClearOfFooters(int32_t ACol, int32_t ARow);
  bool SelectBaseOfMergedCell(int32_t ACol, int32_t ARow);
  bool RowSelectable(int32_t ACol, int32_t ARow);
  void SwitchEditingForCell(int32_t ACol, int32_t ARow);
  void RepaintAfterSelection(const TGridRect& OldSel, int32_t OldCol, int32_t OldRow, int32_t ACol, int32_t ARow);
  void RepaintRowIndicators(int32_t OldRow, int32_t NewRow);
  void RepaintActiveCellMarks(int32_t ACol, int32_t ARow);
  // The stored text of a cell's base cell (display column).
  String StoredTextOf(int32_t ACol, int32_t ARow);
  // Check boxes and radio buttons: "Invalid cell" outside the storage and
  // the common record set-up.
  void RequireStoredCell(int32_t ACol, int32_t ARow);
  TCellGraphic* CreateClickGraphic(int32_t ACol, int32_t ARow, TCellType Kind);
  static void SetUpClickGraphic(TCellGraphic& Graphic, TCellType Kind, TVAlignment GridVAlignment);
  // Puts a check box into the cell's properties in place of its graphic.
  void StoreCheckBox(int32_t ACol, int32_t ARow, const TStoredCheckBox& Box);
  // The cell graphic of a record; a stored check box becomes one here.
  TCellGraphic* GraphicOfRecord(TCellProperties* Props);
  // Puts Graphic (or none) in the cell's place, the old record going.
  void ReplaceCellGraphic(int32_t ACol, int32_t ARow, TCellGraphic* Graphic);
  // Frees one of the grid's cell graphics; a node that goes leaves the node count.
  void ForgetCellGraphic(const TCellGraphic* Graphic);
  bool ToggleClickGraphic(TCellGraphic& Graphic, int32_t ACol, int32_t ARow, String& OldText, String& NewText);
  void PropagateGroupCheck(int32_t ACol, int32_t ARow, bool State);
  // Sizes of a radio group's options and of a stack of list images.
  TPoint RadioGroupSize(const TCellGraphic& Graphic);
  TPoint ImagesSize(const TCellGraphic& Graphic);
  void ShowFocusFrameOnCurrentCell();
  // Painting outside the cells.
  void WMNCPaint(TMessage& Message);
  void HandleDesignHitTest(TMessage& Message);
  // The paste steps.
  int32_t PasteTextBlock(int32_t ACol, int32_t ARow, int32_t& Rows, int32_t& Cols, const String& Text,
                         bool SelectionPaste, TRect& Area);
  int32_t PastePrivateBlock(int32_t ACol, int32_t ARow, int32_t& Rows, int32_t& Cols, UINT Format);
  bool PasteAllowed();
  void WritePastedField(int32_t ACol, int32_t ARow, const String& Field);
  void FirePastedCell(int32_t ACol, int32_t ARow, const String& Value);
  TGridRect WidenOverMergedCorners(TGridRect R);
  void ClearCutSelection(const TGridRect& R);
  // The smart fill of a selection after a paste of Fields fields; true when
  // the paste's closing announcements are still to follow (a date, number or
  // integer series makes its own).
  bool FillSelectionAfterPaste(const TGridRect& Sel, int32_t Fields);
  void FillSelectionWithValue(const TGridRect& Sel);
  bool FillSelectionWithSeries(const TGridRect& Sel, int32_t Period);
  void RepeatPastedBlock(const TGridRect& Sel);
  void ShowComboEditor(int32_t ACol, int32_t ARow, const TRect& R, TColor Color);
  // The editors made on first use: shown over a cell (display column), and
  // hidden with their value written into the cell (real column).
  void ShowSpinEditor(int32_t ACol, int32_t ARow, const TRect& R, TColor Color);
  void ShowDateEditor(int32_t ACol, int32_t ARow, const TRect& R, TColor Color);
  void ShowDateAndTimeEditor(int32_t ACol, int32_t ARow, const TRect& R, TColor Color);
  void ShowDropDownEditor(int32_t ACol, int32_t ARow, const TRect& R, TColor Color);
  void ShowRichEditor(int32_t ACol, int32_t ARow, const TRect& R, TColor Color);
  bool HideLazyEditor(int32_t RealColumn, int32_t ARow);
  // The custom editor link's edit start and end.
  void ShowLinkEditor(int32_t ACol, int32_t ARow, const TRect& R, TColor Color);
  bool HideLinkEditor(int32_t RealColumn, int32_t ARow);
  // Space in the disjunct cell selection: the current cell toggled (Ctrl)
  // or made the only selected cell, with the rest of a range selection.
  void ToggleCurrentCellSelection(bool Ctrl);
  // Switches goEditing on (ClearEditingOption switches it off).
  void IncludeEditingOption();
  // The key-down steps that finish a key: OnKeyDown fires with it, the key
  // is cleared and the message answers Result.
  void ConsumeKey(TMessage& Message, WORD Key, TShiftState Shift, LRESULT Result);
  bool ScrollOnlyKey(TMessage& Message, WORD Key, TShiftState Shift);
  bool HomeEndKey(TMessage& Message, WORD Key, TShiftState Shift);
  bool RowSelectScrollKey(TMessage& Message, WORD Key, TShiftState Shift);
  bool SkipFixedCellsKey(TMessage& Message, WORD Key, TShiftState Shift);
  void ClickCellKey(WORD Key);
  // Space on a radio group steps to its next option; on a radio button it
  // selects that button in its column.
  void SpaceOnRadioCell();
  // The option after a radio group's chosen one (after the one its text
  // names when it keeps no index), the first after the last.
  int32_t NextRadioOption(const TCellGraphic& Graphic, const TStrings& Options, int32_t ACol, int32_t ARow);
  // Chooses Option of the radio group at its base cell (real column), as a
  // click and Space choose it: kept as the index, or as the text when the
  // group keeps none.
  void ChooseRadioOption(TCellGraphic& Graphic, const TStrings& Options, int32_t ACol, int32_t ARow, int32_t Option);
  // A page or arrow key that went through: the disjunct row (column)
  // selection is cleared, follows the range with Shift or takes the current
  // row (column) with Ctrl. Space toggles the current row (column).
  void FollowMoveInDisjunctSelection(TShiftState Shift);
  void ToggleDisjunctSelection();
  // Up or Down refused because the next row is disabled: the nearest
  // enabled row that way becomes current.
  void SkipDisabledRow(WORD Key);
  bool ClipboardKey(WORD Key, TShiftState Shift);
  bool InsertRowKey(WORD Key, TShiftState Shift);
  // Switching the filter puts the view on the first rows. After a pause of
  // the filter the view goes back to TopRow, as far as the rows left fill
  // it, as after a change of the shown rows alone; a current row other than
  // Row, as where the last row went, is scrolled into view.
  void ReturnToViewAfterFilterPause(int32_t TopRow, int32_t Row);
  bool SelectAllKey(WORD Key, TShiftState Shift);
  bool DeleteRowKey(WORD Key, TShiftState Shift);
  void WrapCursor(WORD Key);
  // Left and Right trade places while the columns are shown right to left.
  WORD ShownDirection(WORD Key) const;
  void IncrementalSearch(char16_t Key);
  bool CellHoldsFormControls(int32_t ACol, int32_t ARow);
  // Enter or F2 on the current cell: the cell is remembered, its first
  // in-cell control that takes text opens, and F2 calls its hook.
  void EnterOrF2OnCell(WORD Key);
  void SimulateLeftClick(int32_t ACol, int32_t ARow);
  // Whether the cell has a place in the client area. For a cell out of view
  // the grid's CellRect gives just its size at the client area's top-left
  // corner, so nothing that follows a cell may be placed by it then.
  bool CellOnScreen(int32_t ACol, int32_t ARow) const;
  // Window procedure steps.
  void WindowDestroyed();
  void CancelRowColMove();
  bool ChildCommand(TMessage& Message);
  void ComboChanged(int32_t ItemIndex);
  // A selection or typed change of the combo control of the EditLink.
  bool LinkComboChanged(HWND From);
  // Scrolling under a picture fixed to the window: the cells under it
  // (False when it lies outside the cells) are repainted with those that
  // were under it before.
  bool FixedPictureCells(TGridRect& Cells);
  void RepaintFixedPicture();
  void ComboClosedUp();
  // The grid's own wheel step; False when the message is done with (the
  // class library's processing must not follow).
  bool GridWheelStep(TMessage& Message);
  bool WheelBaseStep(bool Down, TShiftState Shift, TPoint MousePos);
  // Middle-button panning.
  bool PanMessage(TMessage& Message);
  void StartPanning(TPoint Origin);
  void StopPanning();
  void PanStep();
  // ---- Mouse buttons: the steps of the handlers (grid/control/mouse/). ----
  void HandleWmLButtonDown(TMessage& Message);
  void HandleWmLButtonUp(TMessage& Message);
  void HandleWmLButtonDblClk(TMessage& Message);
  void HandleWmRButtonDown(TMessage& Message);
  void HandleWmRButtonUp(TMessage& Message);
  // The class library's processing of a mouse message.
  void PassMouseToClassLibrary(TMessage& Message) { G.TBaseGrid::Dispatch(Message); }
  bool OnSelectionGrip(int32_t X, int32_t Y);
  void PressSelectionGrip(TMessage& Message, bool LibraryHandles);
  bool PressFixedSizing(int32_t X, int32_t Y);
  void PressFixedCellAsButton(int32_t ACol, int32_t ARow, int32_t X);
  void PressSpinStrip(int32_t ACol, int32_t ARow, int32_t X, int32_t Y);
  bool PressNodeGlyph(int32_t ACol, int32_t ARow, int32_t X, int32_t Y, TShiftState Shift);
  bool PressCellButton(int32_t ACol, int32_t ARow, int32_t X, int32_t Y);
  bool PressRating(int32_t ACol, int32_t ARow, int32_t X);
  bool PressDisjunctRowsAndCols(TMessage& Message, int32_t ACol, int32_t ARow, TShiftState Shift);
  // Step of anchors and form controls: True when the press hit one.
  bool PressCellAnchor(int32_t ACol, int32_t ARow, int32_t X, int32_t Y);
  void PressHeader(int32_t ACol, int32_t ARow, int32_t X, int32_t Y, TShiftState Shift);
  bool PressCheckBox(int32_t ACol, int32_t ARow, int32_t X, int32_t Y);
  void PressCellOrEdit(TMessage& Message, int32_t ACol, int32_t ARow, int32_t X, int32_t Y);
  // The anchor or form control of a cell under a client point; False for
  // none. A control ID given in Hit finds that control wherever it is.
  bool CellAnchorAt(int32_t ACol, int32_t ARow, int32_t X, int32_t Y, TCellAnchorHit& Hit);
  // An anchor clicked with AutoHandle: a "CELL://" reference moves there,
  // a web or mail address (or a document's file URL) goes to the desktop.
  void FollowAnchor(const String& Anchor);
  void ReleaseCellButton(int32_t ACol, int32_t ARow, int32_t X, int32_t Y);
  void ReleaseFixedSizing(int32_t X, int32_t Y);
  void ReleaseDisjunctSelections(int32_t ACol, int32_t ARow);
  void ReleaseHeaderSortOrFilter(int32_t ACol, int32_t ARow, int32_t X, int32_t Y, TShiftState Shift);
  void DoubleClickHeaderBorder(int32_t ACol);
  void ReportSelectionChange(const TGridRect& Reference);
  // The synchronised grid takes the current column and row as its switches say.
  void SyncGridFollowsCurrentCell();
  // ---- end of the mouse buttons ----
  // ---- Mouse moves: the steps of the handler (grid/control/mouse/). ----
  void HoverRowAndScrollBar(int32_t ACol, int32_t ARow);
  void HoverFixedCellUnder(int32_t ACol, int32_t ARow);
  void HoverListViewHotCell(int32_t ACol, int32_t ARow);
  void HoverCellButton(int32_t ACol, int32_t ARow, int32_t X, int32_t Y);
  // Extends a header press's row or column range; True when it scrolled up.
  bool ExtendHeaderRange(int32_t ACol, int32_t ARow, int32_t Y);
  void ArmFixedSizing(int32_t X, int32_t Y, bool OverCell);
  // Starts the OLE drag a selection click armed once the pointer moved far
  // enough; True when a drag ran.
  bool StartDragFromMove(int32_t ACol, int32_t ARow, int32_t X, int32_t Y);
  // The select mode for a press here; True when it shows a selection cursor.
  bool UpdateSelectMode(int32_t ACol, int32_t ARow, int32_t X, int32_t Y, bool ScrolledUp);
  // Link cursor, hover link and anchor events; True when a link is under the pointer.
  bool HoverLinks(int32_t ACol, int32_t ARow, int32_t X, int32_t Y);
  void ForgetHintsOfOtherCells(int32_t ACol, int32_t ARow);
  void ReportSizing(int32_t X, int32_t Y);
  void ShowSizingHint(int32_t X, int32_t Y);
  // ---- end of the mouse moves ----
};
