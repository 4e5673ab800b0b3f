#pragma once
// The grid's private state: what `TRevUvarorEvur` keeps for itself. Only the
// grid's own implementation files include this header; everyone else sees
// the class's public, protected and virtual surface in grid_control.h.
#include "grid/control/core/grid_control.h"
#include "grid/control/editing/edit_cell_cache.h"
#include "grid/control/editing/edit_validation.h"
#include "grid/control/moving/move_feedback.h"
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
  bool FSizeWithForm = false;
  TEditorType FDefaultEditor = edNormal;
  bool FEditWithTags = false;
  int32_t FMaxEditLength = 0;
  int32_t FMaxComboLength = 0;
  String FValidChars;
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
  // The grouped column as it was: its width, title and footer text.
  int32_t FGroupWidth = 0;
  String FGroupCaption, FGroupFooter;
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
  // Sorting state and steps.
  int32_t FCompares = 0;
  int32_t FSwaps = 0;
  int32_t FSortDir = 1;
  int32_t FSortRow = -1;
  uint32_t FSortTime = 0;
  // The keys of the sort's first column while an order is found.
  TSortKeys* FSortKeys = nullptr;
  // The row OnRowUpdate reported last; -1 before the first report.
  int32_t FLastRowUpdate = -1;
  bool FShowColNrs = false;
  bool FSpreadSheet = false;
  // The clipboard: the last copy's top-left cell and operation.
  TPoint FClipTopLeftCell{-1, -1};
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
