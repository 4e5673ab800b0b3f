/*
 * Fixes the signatures of the grid's callbacks as std::function aliases, so a lambda, a free
 * function or a bound method can serve as handler. Every alias returns void: answers come back
 * through non-const references such as bool& Allow, or through objects passed by pointer, such as
 * the brush and font of TGridColorEvent. Row and column order differs between aliases, and since
 * both are int32_t a swap compiles silently: TGridColorEvent takes ARow, ACol but TWordWrapEvent
 * takes ACol, ARow. Calling an empty std::function throws std::bad_function_call, so test an event
 * before raising it, as DoColorSelect and DoImageSelect do.
 */
#pragma once
// The event types of the grid control. Sender comes first; a `var` argument is
// a reference that the grid fills with its own answer before the handler runs.
#include <functional>

#include "grid/control/core/grid_control_types.h"
#include "grid/model/cell_types.h"
#include "grid/options/mouse_actions.h"
#include "platform/graphics/canvas.h"
#include "platform/rtl/date_time_type.h"
#include "platform/rtl/string_list.h"
#include "platform/ui/components/control.h"
#include "platform/ui/grids/grid_types.h"

// The declaration alone is enough for TGetEditorPropEvent, which only passes a TEditLink pointer;
// a handler that touches its members must include the full definition. The pointer comes by value,
// so a handler can change the object but cannot put another in its place, whereas
// TGetEditorTypeEvent takes TEditorType& and lets the handler choose a different value. Both take
// the column first, unlike TCanEditCellEvent: for the cell in column 2, row 5 they are called with
// 2, 5, while TCanEditCellEvent gets 5, 2. Check the alias before copying a parameter list from
// one editing handler to another.
class TEditLink;
// Used only as a pointer in TOfficeHintEvent, whose handler answers by changing the object, while
// TGridHintEvent answers through String& hintstr and takes the row first. Aliases with equal
// parameter types are one and the same type, whatever their parameter names say: TGridHintEvent,
// TAnchorHintEvent, TFooterCalcEvent and TCellTextEvent are all void(TObject*, int32_t, int32_t,
// String&). The compiler therefore accepts a TFooterCalcEvent handler as a TGridHintEvent, yet for
// column 3, row 7 the first passes 3, 7 and the second 7, 3. For the same reason functions cannot
// be overloaded on two such aliases.
class TDazHintInfo;
// TFixedDropDownEvent takes TPopupMenu*&, a reference to the pointer itself, so a handler can swap
// in another menu as well as change the one it is given; dropping the & would still compile in
// many handlers but lose their choice of menu. An incomplete type suffices for that reference, but
// assigning a pointer to a derived menu class needs that class's definition, as does any member
// access. The signature says nothing about who frees the menu. TCanShowFixedDropDownEvent passes a
// column but no row, so its handler cannot tell several fixed rows apart from its arguments.
class TPopupMenu;

// Cell looks.
using TGridColorEvent = std::function<void(TObject* Sender, int32_t ARow, int32_t ACol, TGridDrawState AState,
                                           TBrush* ABrush, TFont* AFont)>;
using TGridBorderEvent =
    std::function<void(TObject* Sender, int32_t ARow, int32_t ACol, TPen* APen, TCellBorders& Borders)>;
using TGridBorderPropEvent = std::function<void(TObject* Sender, int32_t ARow, int32_t ACol, TPen* LeftPen,
                                                TPen* TopPen, TPen* RightPen, TPen* BottomPen)>;
using TGridGradientEvent =
    std::function<void(TObject* Sender, int32_t ARow, int32_t ACol, TColor& ColorFrom, TColor& ColorTo,
                       TColor& ColorMirrorFrom, TColor& ColorMirrorTo, TCellGradientDirection& Direction)>;
using TGridAlignEvent =
    std::function<void(TObject* Sender, int32_t ARow, int32_t ACol, TAlignment& HAlign, TVAlignment& VAlign)>;
using TWordWrapEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, bool& WordWrap)>;
using TGridFormatEvent =
    std::function<void(TObject* Sender, int32_t ACol, TSortStyle& AStyle, String& aPrefix, String& aSuffix)>;
using TFloatFormatEvent =
    std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, bool& IsFloat, String& FloatFormat)>;
using TCellCursorEvent =
    std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, int32_t X, int32_t Y, TCursor& ACursor)>;
using TCustomCellDrawEvent = std::function<void(TObject* Sender, TCanvas* Canvas, int32_t ACol, int32_t ARow,
                                                TGridDrawState AState, TRect ARect, bool Printing)>;
using TCustomCellSizeEvent =
    std::function<void(TObject* Sender, TCanvas* Canvas, int32_t ACol, int32_t ARow, TPoint& ASize, bool Printing)>;

// Editing.
using TCanEditCellEvent = std::function<void(TObject* Sender, int32_t ARow, int32_t ACol, bool& CanEdit)>;
using TGetEditorTypeEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, TEditorType& AEditor)>;
using TGetEditorPropEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, TEditLink* AEditLink)>;
using TIsFixedCellEvent = std::function<void(TObject* Sender, int32_t ARow, int32_t ACol, bool& IsFixed)>;
using TIsPasswordCellEvent = std::function<void(TObject* Sender, int32_t ARow, int32_t ACol, bool& IsPassword)>;
using THasComboEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, bool& HasComboBox)>;
using THasSpinEditEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, bool& HasSpinEdit)>;
using TGetCheckEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, String& Value)>;
using TCellValidateEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, String& Value, bool& Valid)>;
using TCellValidateWideEvent = TCellValidateEvent;
using TEditCellDoneEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow)>;
using TEditChangeEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, const String& Value)>;
using TCustomStrToDateEvent = std::function<void(TObject* Sender, const String& Value, TDateTime& ADate)>;
using TEllipsClickEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, String& S)>;
using TButtonClickEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow)>;
using TComboChangeEvent =
    std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, int32_t AItemIndex, const String& ASelection)>;
using TComboObjectChangeEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, int32_t AItemIndex,
                                                   const String& ASelection, TObject* AObject)>;
using TComboCloseUpEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow)>;
using TSpinClickEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, int32_t AValue, bool UpDown)>;
using TFloatSpinClickEvent =
    std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, double AValue, bool UpDown)>;
using TDateTimeSpinClickEvent =
    std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, TDateTime AValue, bool UpDown)>;
using TDateTimeChangeEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, TDateTime ADateTime)>;
using TDatePickerEvent = std::function<void(TObject* Sender, int32_t ARow, int32_t ACol)>;
using TUnitChangedEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, const String& NewUnit)>;
using TColorSelectedEvent =
    std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, TColor& Color, String& Value)>;
using TColorSelectEvent =
    std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, TColor Color, const String& Value)>;
using TImageSelectedEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, int32_t& Index)>;
using TImageSelectEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, int32_t Index)>;
using TDropDownButtonClickEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, int32_t ButtonIndex)>;
using TAutoAdvanceEvent =
    std::function<void(TObject* Sender, int32_t OldRow, int32_t OldCol, int32_t& NewRow, int32_t& NewCol, bool& Allow)>;
using TFixedEditEvent =
    std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, TGridFixedCellEditor& AEditor, TStrings* Values)>;

// Cell objects.
using TCheckBoxClickEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, bool State)>;
using TRadioClickEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, int32_t AIdx)>;
using TExpandClickEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, bool Expanded)>;
using TRatingChangeEvent =
    std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, double& NewRate, bool& Allow)>;
using TNodeClickEvent = std::function<void(TObject* Sender, int32_t ARow, int32_t ARowReal)>;
using TNodeAllowEvent = std::function<void(TObject* Sender, int32_t ARow, int32_t ARowReal, bool& Allow)>;
using TControlEvent = std::function<void(TObject* Sender, int32_t ARow, int32_t ACol, const String& CtrlID,
                                         const String& CtrlType, const String& CtrlVal)>;
using TControlComboListEvent =
    std::function<void(TObject* Sender, int32_t ARow, int32_t ACol, const String& CtrlID, const String& CtrlType,
                       const String& CtrlVal, TStringList* Values, bool& Edit, int32_t& DropCount)>;
using TControlComboSelectEvent = std::function<void(TObject* Sender, int32_t ARow, int32_t ACol, int32_t ItemIndex,
                                                    const String& CtrlID, const String& CtrlValue)>;

// Navigation and selection.
using TChangingEvent = std::function<void(TObject* Sender, int32_t OldIndex, int32_t NewIndex, bool& Allow)>;
using TCellChangingEvent =
    std::function<void(TObject* Sender, int32_t OldRow, int32_t OldCol, int32_t NewRow, int32_t NewCol, bool& Allow)>;
using TRowUpdateEvent = std::function<void(TObject* Sender, int32_t OldRow, int32_t NewRow)>;
using TSelectionChangedEvent =
    std::function<void(TObject* Sender, int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom)>;
using TRowDisjunctSelectEvent = std::function<void(TObject* Sender, int32_t ARow, bool AState, bool& Allow)>;
using TRowDisjunctSelectedEvent = std::function<void(TObject* Sender, int32_t ARow)>;
using TSelectionResizeEvent = std::function<void(TObject* Sender, TGridRect DropSelection, TGridRect& Selection)>;
using TSelectionResizedEvent = std::function<void(TObject* Sender, TGridRect OrigSelection, TGridRect NewSelection)>;
using TScrollCellEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, int32_t ScrollPosition,
                                            int32_t ScrollMin, int32_t ScrollMax)>;
using TScrollHintEvent = std::function<void(TObject* Sender, int32_t ARow, String& hintstr)>;
using TDragScrollEvent =
    std::function<void(TObject* Sender, int32_t TopRow, int32_t LeftCol, int32_t& DragScrollDir, bool& CanScroll)>;

// Mouse.
using TClickCellEvent = std::function<void(TObject* Sender, int32_t ARow, int32_t ACol)>;
using TCanClickCellEvent = std::function<void(TObject* Sender, int32_t ARow, int32_t ACol, bool& Allow)>;
using TAnchorClickEvent =
    std::function<void(TObject* Sender, int32_t ARow, int32_t ACol, const String& Anchor, bool& AutoHandle)>;
using TAnchorEvent = std::function<void(TObject* Sender, int32_t ARow, int32_t ACol, const String& Anchor)>;
using TAnchorHintEvent = std::function<void(TObject* Sender, int32_t ARow, int32_t ACol, String& Anchor)>;
using TGridHintEvent = std::function<void(TObject* Sender, int32_t ARow, int32_t ACol, String& hintstr)>;
using TGridWideHintEvent = TGridHintEvent;
using TOfficeHintEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, TDazHintInfo* OfficeHint)>;
using TGridBalloonEvent =
    std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, String& ATitle, String& AText, int32_t& AIcon)>;
using TFixedDropDownEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, TPopupMenu*& AMenu,
                                               bool& KeepFixedCellHighlighted)>;
using TCanShowFixedDropDownEvent = std::function<void(TObject* Sender, int32_t ACol, bool& CanShow)>;

// Sizing and moving.
using TColumnSizeEvent = std::function<void(TObject* Sender, int32_t ACol, bool& Allow)>;
using TColumnSizingEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ColumnSize)>;
using TEndColumnSizeEvent = std::function<void(TObject* Sender, int32_t ACol)>;
using TUpdateColumnSizeEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t& AWidth)>;
using TRowSizeEvent = std::function<void(TObject* Sender, int32_t ARow, bool& Allow)>;
using TRowSizingEvent = std::function<void(TObject* Sender, int32_t ARow, int32_t RowSize)>;
using TEndRowSizeEvent = std::function<void(TObject* Sender, int32_t ARow)>;
using TMoveAllowEvent = std::function<void(TObject* Sender, int32_t AIndex, bool& Allow)>;

// Rows.
using TCanAddRowEvent = std::function<void(TObject* Sender, bool& CanAdd)>;
using TAutoRowEvent = std::function<void(TObject* Sender, int32_t ARow)>;
using TAutoColEvent = std::function<void(TObject* Sender, int32_t ACol)>;
using TCanInsertRowEvent = std::function<void(TObject* Sender, int32_t ARow, bool& CanInsert)>;
using TCanDeleteRowEvent = std::function<void(TObject* Sender, int32_t ARow, bool& CanDelete)>;

// Sorting.
using TClickSortEvent = std::function<void(TObject* Sender, int32_t ACol)>;
using TCanSortEvent = std::function<void(TObject* Sender, int32_t ACol, bool& DoSort)>;
using TCustomCompareEvent = std::function<void(TObject* Sender, const String& str1, const String& str2, int32_t& Res)>;
using TRawCompareEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t Row1, int32_t Row2, int32_t& Res)>;

// Filtering.
using TGetColumnFilterEvent = std::function<void(TObject* Sender, int32_t Column, TStrings* Filter)>;
using TFilterSelectEvent = std::function<void(TObject* Sender, int32_t Column, int32_t ItemIndex,
                                              const String& FriendlyName, String& FilterCondition)>;
using TCustomFilterEvent = std::function<void(TObject* Sender, int32_t ARow, bool& AcceptRow)>;
using TFilterProgressEvent = std::function<void(TObject* Sender, int32_t Progress)>;

// Footers and search.
using TFooterCalcEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, String& Value)>;
using TFooterPaintEvent = std::function<void(TObject* Sender, int32_t AColumn, TCanvas* Canvas, TRect ARect)>;
using TColumnCalcEvent =
    std::function<void(TObject* Sender, int32_t ACol, int32_t FromRow, int32_t ToRow, double& Res)>;
using TSearchEditChangeEvent = std::function<void(TObject* Sender, const String& Value, bool& DefaultSearch)>;
using TSearchFooterActionEvent =
    std::function<void(TObject* Sender, const String& Value, int32_t ACol, int32_t ARow, TSearchAction SearchAction)>;

// Clipboard.
using TClipboardEvent = std::function<void(TObject* Sender, bool& Allow)>;
using TClipboardCellEvent =
    std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, String& Value, bool& Allow)>;
using TClipboardAfterCellEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, const String& Value)>;
using TCellsChangedEvent = std::function<void(TObject* Sender, TRect R)>;

// OLE drag and drop.
using TOleDragEvent = std::function<void(TObject* Sender, int32_t ARow, int32_t ACol, const String& data, bool& Allow)>;
using TOleDragStartEvent = std::function<void(TObject* Sender, int32_t ARow, int32_t ACol)>;
using TOleDragStopEvent = std::function<void(TObject* Sender, int32_t OLEEffect)>;
using TOleDragOverEvent = std::function<void(TObject* Sender, int32_t ARow, int32_t ACol, bool& Allow)>;
using TOleDroppedEvent = std::function<void(TObject* Sender, TGridRect ARect)>;
using TOleDropColEvent = std::function<void(TObject* Sender, int32_t ARow, int32_t ACol, int32_t DropCol)>;

// Printing.
using TGridPrintStartEvent =
    std::function<void(TObject* Sender, int32_t NrOfPages, int32_t& FromPage, int32_t& ToPage)>;
using TGridPrintPageEvent =
    std::function<void(TObject* Sender, TCanvas* Canvas, int32_t PageNr, int32_t PageXSize, int32_t PageYSize)>;
using TGridPrintNewPageEvent = std::function<void(TObject* Sender, int32_t ARow, bool& NewPage)>;
using TGridPrintPageDoneEvent =
    std::function<void(TObject* Sender, TCanvas* Canvas, int32_t LastRow, int32_t LastRowOffset, int32_t LastPage,
                       int32_t PageXSize, int32_t PageYSize)>;
using TGridPrintCancelEvent = std::function<void(TObject* Sender, int32_t PageNr, bool& Cancel)>;
using TGridPrintPageNumEvent =
    std::function<void(TObject* Sender, int32_t PageNum, int32_t PageColNum, String& PageNumString)>;
using TGridPrintExtentEvent = std::function<void(TObject* Sender, int32_t AIndex, int32_t& Extent)>;
using TFitToPageEvent = std::function<void(TObject* Sender, double& ScaleFactor, bool& Allow)>;

// Files.
using TGridProgressEvent = std::function<void(TObject* Sender, int16_t Progress)>;
using TCellTextEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, String& Value)>;

// Not published.
using TGetEditorPropIntEvent = std::function<void(TObject* Sender, int32_t ARow, int32_t ACol)>;
