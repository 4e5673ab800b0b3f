// The grid's accessors of its private state.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"

// Lets the rest of the program read and change the state the grid keeps behind Priv. Small values
// go out as copies, strings and larger records as references to the live member, and helper
// objects as raw pointers. A plain setter just stores its value: it does not clamp, repaint or
// notify, so a caller that needs a visible effect has to trigger it separately. Move feedback,
// validation and hover state sit in objects of their own, to which the accessors forward. Every
// accessor dereferences Priv without a test, so Priv has to be set up before the first call.
const TColorTones& TRevUvarorEvur::ColorTones() const { return Priv->FColorTones; }
// Which is used directly as the array index, so it has to be one of the enumerators that have a
// slot. The four ZUVGradient accessors read the same array, so both routes give the same colours.
TColor TRevUvarorEvur::FixedGradientColor(TFixedGradientColor Which) const { return Priv->FFixedGradientColors[Which]; }
// The list stays owned by the smart pointer in Priv. The caller gets a plain pointer for use and
// must not delete it, nor keep it beyond the life of the grid.
TSortIndexList* TRevUvarorEvur::SortIndexList() { return Priv->FSortIndexList.get(); }
// Gives the horizontal space the offset takes up in a cell. Normally the offset counts twice, once
// for each side; with FXYOffsetTopLeftOnly set it counts once. An offset of 3 gives 6 in the
// normal case and 3 with the flag on.
int32_t TRevUvarorEvur::TotalXOffset() const {
  return Priv->FXYOffsetTopLeftOnly ? Priv->FXYOffset.x : 2 * Priv->FXYOffset.x;
}
// The vertical twin of TotalXOffset, steered by the same flag, so both directions switch together.
// With y at 2 the result is 4, or 2 when the flag is on. Keep the two methods in step when the
// rule changes.
int32_t TRevUvarorEvur::TotalYOffset() const {
  return Priv->FXYOffsetTopLeftOnly ? Priv->FXYOffset.y : 2 * Priv->FXYOffset.y;
}
bool TRevUvarorEvur::XYOffsetTopLeftOnly() const { return Priv->FXYOffsetTopLeftOnly; }
// TotalXOffset and TotalYOffset read this flag on each call, so their results change from the next
// call on. Sizes worked out earlier from the old totals are not recomputed here.
void TRevUvarorEvur::SetXYOffsetTopLeftOnly(bool value) { Priv->FXYOffsetTopLeftOnly = value; }
TPoint TRevUvarorEvur::HoverFixedCell() const { return Priv->FHoverFixedCellAt; }
// Stored in FHoverFixedCellAt, apart from the FHover record behind MouseHover, so updating one
// leaves the other as it was.
void TRevUvarorEvur::SetHoverFixedCell(TPoint value) { Priv->FHoverFixedCellAt = value; }
bool TRevUvarorEvur::MouseDownMove() const { return Priv->FMouseDownMove; }
void TRevUvarorEvur::SetMouseDownMove(bool value) { Priv->FMouseDownMove = value; }
bool TRevUvarorEvur::FixedDropDownDown() const { return Priv->FFixedDropDownDown; }
void TRevUvarorEvur::SetFixedDropDownDown(bool value) { Priv->FFixedDropDownDown = value; }
bool TRevUvarorEvur::NoDefaultDraw() const { return Priv->FNoDefaultDraw; }
void TRevUvarorEvur::SetNoDefaultDraw(bool value) { Priv->FNoDefaultDraw = value; }
bool TRevUvarorEvur::NoImageAndText() const { return Priv->FNoImageAndText; }
void TRevUvarorEvur::SetNoImageAndText(bool value) { Priv->FNoImageAndText = value; }
bool TRevUvarorEvur::ShowColNrs() const { return Priv->FShowColNrs; }
void TRevUvarorEvur::SetShowColNrs(bool value) { Priv->FShowColNrs = value; }
bool TRevUvarorEvur::MouseIsDown() const { return Priv->FMouseIsDown; }
void TRevUvarorEvur::SetMouseIsDown(bool value) { Priv->FMouseIsDown = value; }
TPoint TRevUvarorEvur::ClipTopLeft() const { return Priv->FClipTopLeft; }
TClipboardOperation TRevUvarorEvur::ClipLastOp() const { return Priv->FClipLastOp; }
bool TRevUvarorEvur::SpreadSheet() const { return Priv->FSpreadSheet; }
// Points into the grid's own buffer, so the caller sees whatever text it holds at the time of
// reading. Copy the text if it has to outlast the next change, and do not free the pointer.
const char16_t* TRevUvarorEvur::ToolTipBuffer() const { return Priv->FToolTipBuffer.data(); }
TPoint TRevUvarorEvur::LastBalloonPos() const { return Priv->FLastBalloonPos; }
HWND TRevUvarorEvur::ToolTipWindow() const { return Priv->FHToolTip; }
// Replaces the stored handle and does nothing to the window behind the old one. Whoever swaps the
// handle has to deal with the earlier window first, since ToolTipWindow no longer returns it
// afterwards.
void TRevUvarorEvur::SetToolTipWindow(HWND value) { Priv->FHToolTip = value; }
TCursor TRevUvarorEvur::OldCursor() const { return Priv->FOldCursor; }
bool TRevUvarorEvur::UseHTMLHints() const { return Priv->FUseHTMLHints; }
// A named shortcut to one slot of FFixedGradientColors: the same value as
// FixedGradientColor(fgcFrom). The next three do likewise for their own slots, so no second copy
// of a colour can get out of step.
TColor TRevUvarorEvur::ZUVGradientFrom() const { return Priv->FFixedGradientColors[fgcFrom]; }
TColor TRevUvarorEvur::ZUVGradientTo() const { return Priv->FFixedGradientColors[fgcTo]; }
TColor TRevUvarorEvur::ZUVGradientMirrorFrom() const { return Priv->FFixedGradientColors[fgcMirrorFrom]; }
TColor TRevUvarorEvur::ZUVGradientMirrorTo() const { return Priv->FFixedGradientColors[fgcMirrorTo]; }
// Derived from the node count on each call and not kept as a flag, so it cannot disagree with
// NumNodes. A count of 0 gives false, 1 or more gives true.
bool TRevUvarorEvur::HasNodes() { return Priv->FNumNodes > 0; }
int32_t TRevUvarorEvur::NumNodes() const { return Priv->FNumNodes; }
int32_t TRevUvarorEvur::GroupColumn() const { return Priv->FGroupColumn; }
bool TRevUvarorEvur::IsGrouping() const { return Priv->FIsGrouping; }
bool TRevUvarorEvur::ShowNullDates() const { return Priv->FShowNullDates; }
void TRevUvarorEvur::SetShowNullDates(bool value) { Priv->FShowNullDates = value; }
int32_t TRevUvarorEvur::AutoNumberStart() const { return Priv->FAutoNumberStart; }
void TRevUvarorEvur::SetAutoNumberStart(int32_t value) { Priv->FAutoNumberStart = value; }
int32_t TRevUvarorEvur::AutoNumberOffset() const { return Priv->FAutoNumberOffset; }
void TRevUvarorEvur::SetAutoNumberOffset(int32_t value) { Priv->FAutoNumberOffset = value; }
TSortDirection TRevUvarorEvur::AutoNumberDirection() const { return Priv->FAutoNumberDirection; }
void TRevUvarorEvur::SetAutoNumberDirection(TSortDirection value) { Priv->FAutoNumberDirection = value; }
// Takes the value as it comes, without comparing it with FMaxColWidth, and leaves existing column
// widths alone. Keeping the minimum at or below the maximum is up to the caller.
void TRevUvarorEvur::SetMinColWidth(int32_t value) { Priv->FMinColWidth = value; }
int32_t TRevUvarorEvur::MaxColWidth() const { return Priv->FMaxColWidth; }
void TRevUvarorEvur::SetMaxColWidth(int32_t value) { Priv->FMaxColWidth = value; }
void TRevUvarorEvur::SetMinRowHeight(int32_t value) { Priv->FMinRowHeight = value; }
int32_t TRevUvarorEvur::MaxRowHeight() const { return Priv->FMaxRowHeight; }
// As with the column limits, neither the minimum nor the present row heights are looked at here.
// When both limits move, set them so that the pair makes sense before anything sizes a row.
void TRevUvarorEvur::SetMaxRowHeight(int32_t value) { Priv->FMaxRowHeight = value; }
bool TRevUvarorEvur::SizeGrowOnly() const { return Priv->FSizeGrowOnly; }
void TRevUvarorEvur::SetSizeGrowOnly(bool value) { Priv->FSizeGrowOnly = value; }
TPoint TRevUvarorEvur::SearchCell() const { return Priv->FSearchCell; }
void TRevUvarorEvur::SetSearchCell(TPoint value) { Priv->FSearchCell = value; }
const String& TRevUvarorEvur::SearchCache() const { return Priv->FSearchCache; }
const String& TRevUvarorEvur::SearchCacheWide() const { return Priv->FSearchCacheWide; }
TFindParams TRevUvarorEvur::FindParams() const { return Priv->FFindParams; }
bool TRevUvarorEvur::FindBusy() const { return Priv->FFindBusy; }
int32_t TRevUvarorEvur::FindCol() const { return Priv->FFindCol; }
// Column and row of the find position are two separate members. Between this call and SetFindRow
// the pair holds the new column with the old row, so set both before anything reads them.
void TRevUvarorEvur::SetFindCol(int32_t value) { Priv->FFindCol = value; }
int32_t TRevUvarorEvur::FindRow() const { return Priv->FFindRow; }
void TRevUvarorEvur::SetFindRow(int32_t value) { Priv->FFindRow = value; }
const String& TRevUvarorEvur::SearchInc() const { return Priv->FSearchInc; }
// Use this setter, and not a direct write to FSearchInc, whenever the incremental search text
// changes, because text and tick count have to change together.
void TRevUvarorEvur::SetSearchInc(const String& value) {
  Priv->FSearchInc = value;
  // Starts the tick count again for the new text. Without it, SearchTics would go on from the
  // count of the previous text. The reset also happens when the new text equals the old one or is
  // empty.
  Priv->FSearchTics = 0;
}
// The settings objects from here to SyncGrid are owned by smart pointers in Priv. The accessors
// are const, yet the object returned is not: a caller can change the grid's settings through it.
// It must not delete the object, and gets null if the member is empty.
TBalloonSettings* TRevUvarorEvur::Balloon() const { return Priv->FBalloon.get(); }
TBands* TRevUvarorEvur::Bands() const { return Priv->FBands.get(); }
TBackGround* TRevUvarorEvur::BackGround() const { return Priv->FBackGround.get(); }
TCellNode* TRevUvarorEvur::CellNode() const { return Priv->FCellNode.get(); }
TColumnSize* TRevUvarorEvur::ColumnSize() const { return Priv->FColumnSize.get(); }
TControlLook* TRevUvarorEvur::ControlLook() const { return Priv->FControlLook.get(); }
TDragDropSettings* TRevUvarorEvur::DragDropSettings() const { return Priv->FDragDropSettings.get(); }
TDragScrollOptions* TRevUvarorEvur::DragScrollOptions() const { return Priv->FDragScrollOptions.get(); }
TFilter* TRevUvarorEvur::Filter() const { return Priv->FFilter.get(); }
TFilterDropDown* TRevUvarorEvur::FilterDropDown() const { return Priv->FFilterDropDown.get(); }
TFloatingFooter* TRevUvarorEvur::FloatingFooter() const { return Priv->FFloatingFooter.get(); }
TFocusHelper* TRevUvarorEvur::FocusHelper() const { return Priv->FFocusHelper.get(); }
TGrouping* TRevUvarorEvur::Grouping() const { return Priv->FGrouping.get(); }
THTMLSettings* TRevUvarorEvur::HTMLSettings() const { return Priv->FHTMLSettings.get(); }
TMouseActions* TRevUvarorEvur::MouseActions() const { return Priv->FMouseActions.get(); }
TNavigation* TRevUvarorEvur::Navigation() const { return Priv->FNavigation.get(); }
TDazHintInfo* TRevUvarorEvur::OfficeHint() const { return Priv->FOfficeHint.get(); }
TPrintSettings* TRevUvarorEvur::PrintSettings() const { return Priv->FPrintSettings.get(); }
TGridProgressAppearance* TRevUvarorEvur::ProgressAppearance() const { return Priv->FProgressAppearance.get(); }
TSearchFooter* TRevUvarorEvur::SearchFooter() const { return Priv->FSearchFooter.get(); }
TShowModified* TRevUvarorEvur::ShowModified() const { return Priv->FShowModified.get(); }
TSizeWhileTyping* TRevUvarorEvur::SizeWhileTyping() const { return Priv->FSizeWhileTyping.get(); }
TSortSettings* TRevUvarorEvur::SortSettings() const { return Priv->FSortSettings.get(); }
TSyncGrid* TRevUvarorEvur::SyncGrid() const { return Priv->FSyncGrid.get(); }
// This and the next three return members that are plain pointers, not smart ones, so this state
// does not delete what they point to when it goes away. Each can hold null as far as the type
// goes, and none is tested here.
TRevUvarorEvurCheck* TRevUvarorEvur::CellChecker() const { return Priv->FCellChecker; }
TPopupMenu* TRevUvarorEvur::FixedDropDownMenu() const { return Priv->FFixedDropDownMenu; }
TCustomImageList* TRevUvarorEvur::GridImages() const { return Priv->FGridImages; }
TComponent* TRevUvarorEvur::PictureContainer() const { return Priv->FPictureContainer; }
// LastDataRow subtracts this number from the row count, so changing the footer count also moves
// the end of the data rows.
int32_t TRevUvarorEvur::FixedFooters() const { return Priv->FFixedFooters; }
int32_t TRevUvarorEvur::FixedRightCols() const { return Priv->FFixedRightCols; }
int32_t TRevUvarorEvur::FixedRowHeight() const { return Priv->FFixedRowHeight; }
bool TRevUvarorEvur::FixedRowAlways() const { return Priv->FFixedRowAlways; }
void TRevUvarorEvur::SetFixedRowAlways(bool value) { Priv->FFixedRowAlways = value; }
bool TRevUvarorEvur::FixedColAlways() const { return Priv->FFixedColAlways; }
void TRevUvarorEvur::SetFixedColAlways(bool value) { Priv->FFixedColAlways = value; }
// Backed by FWordWrapEx, whose name differs from the accessor's. Search for that member when
// looking for the places that change word wrapping.
bool TRevUvarorEvur::WordWrap() const { return Priv->FWordWrapEx; }
int32_t TRevUvarorEvur::MaxColCount() const { return Priv->FMaxColCount; }
TColor TRevUvarorEvur::ActiveCellColor() const { return Priv->FActiveCellColor; }
TColor TRevUvarorEvur::ActiveCellColorTo() const { return Priv->FActiveCellColorTo; }
TColor TRevUvarorEvur::BorderColor() const { return Priv->FBorderColor; }
TColor TRevUvarorEvur::DisabledFontColor() const { return Priv->FDisabledFontColor; }
void TRevUvarorEvur::SetDisabledFontColor(TColor value) { Priv->FDisabledFontColor = value; }
bool TRevUvarorEvur::UseDisabledFont() const { return Priv->FUseDisabledFont; }
void TRevUvarorEvur::SetUseDisabledFont(bool value) { Priv->FUseDisabledFont = value; }
bool TRevUvarorEvur::UseEnabledRows() const { return Priv->FUseEnabledRows; }
// Switches the flag only. The list that EnabledRows returns is kept as it is, so turning the flag
// off and on again does not lose its entries.
void TRevUvarorEvur::SetUseEnabledRows(bool value) { Priv->FUseEnabledRows = value; }
TColor TRevUvarorEvur::HighlightColor() const { return Priv->FHighlightColor; }
TColor TRevUvarorEvur::HighlightTextColor() const { return Priv->FHighlightTextColor; }
TColor TRevUvarorEvur::HintColor() const { return Priv->FHintColor; }
void TRevUvarorEvur::SetHintColor(TColor value) { Priv->FHintColor = value; }
TColor TRevUvarorEvur::ScrollColor() const { return Priv->FScrollColor; }
TColor TRevUvarorEvur::SelectionColor() const { return Priv->FSelectionColor; }
TColor TRevUvarorEvur::SelectionColorTo() const { return Priv->FSelectionColorTo; }
TColor TRevUvarorEvur::SelectionMirrorColor() const { return Priv->FSelectionMirrorColor; }
TColor TRevUvarorEvur::SelectionMirrorColorTo() const { return Priv->FSelectionMirrorColorTo; }
TColor TRevUvarorEvur::SelectionTextColor() const { return Priv->FSelectionTextColor; }
TColor TRevUvarorEvur::URLColor() const { return Priv->FURLColor; }
TFont* TRevUvarorEvur::ActiveCellFont() const { return Priv->FActiveCellFont.get(); }
TFont* TRevUvarorEvur::FixedFont() const { return Priv->FFixedFont.get(); }
TBitmap* TRevUvarorEvur::RowIndicator() const { return Priv->FRowIndicator.get(); }
TGridLook TRevUvarorEvur::Look() const { return Priv->FLook; }
bool TRevUvarorEvur::Flat() const { return Priv->FFlat; }
bool TRevUvarorEvur::FixedAsButtons() const { return Priv->FFixedAsButtons; }
void TRevUvarorEvur::SetFixedAsButtons(bool value) { Priv->FFixedAsButtons = value; }
bool TRevUvarorEvur::HideFocusRect() const { return Priv->FHideFocusRect; }
void TRevUvarorEvur::SetHideFocusRect(bool value) { Priv->FHideFocusRect = value; }
bool TRevUvarorEvur::Hovering() const { return Priv->FHovering; }
void TRevUvarorEvur::SetHovering(bool value) { Priv->FHovering = value; }
// Easy to mix up with HoverFixedCell, which differs by one letter: that one returns a point, held
// in FHoverFixedCellAt, while this one returns a THoverFixedCells value held in FHoverFixedCells.
THoverFixedCells TRevUvarorEvur::HoverFixedCells() const { return Priv->FHoverFixedCells; }
void TRevUvarorEvur::SetHoverFixedCells(THoverFixedCells value) { Priv->FHoverFixedCells = value; }
bool TRevUvarorEvur::ActiveCellShow() const { return Priv->FActiveCellShow; }
bool TRevUvarorEvur::AutoThemeAdapt() const { return Priv->FAutoThemeAdapt; }
bool TRevUvarorEvur::SelectionColorMixer() const { return Priv->FSelectionColorMixer; }
int32_t TRevUvarorEvur::SelectionColorMixerFactor() const { return Priv->FSelectionColorMixerFactor; }
bool TRevUvarorEvur::SelectionRectangle() const { return Priv->FSelectionRectangle; }
bool TRevUvarorEvur::SelectionResizer() const { return Priv->FSelectionResizer; }
TColor TRevUvarorEvur::SelectionRectangleColor() const { return Priv->FSelectionRectangleColor; }
void TRevUvarorEvur::SetSelectionRectangleColor(TColor value) { Priv->FSelectionRectangleColor = value; }
bool TRevUvarorEvur::ShowSelection() const { return Priv->FShowSelection; }
bool TRevUvarorEvur::ShowDesignHelper() const { return Priv->FShowDesignHelper; }
TVAlignment TRevUvarorEvur::VAlignment() const { return Priv->FVAlignment; }
TAlignment TRevUvarorEvur::DefaultAlignment() const { return Priv->FDefaultAlignment; }
bool TRevUvarorEvur::Multilinecells() const { return Priv->FMultilinecells; }
// MaxLinesInRow depends on this flag. While it is off, that method returns 1 for any row without
// reading a cell; once it is on, the cells' line breaks count. Rows sized before the switch keep
// their height until something sizes them again.
void TRevUvarorEvur::SetMultilinecells(bool value) { Priv->FMultilinecells = value; }
bool TRevUvarorEvur::EnableBlink() const { return Priv->FEnableBlink; }
void TRevUvarorEvur::SetEnableBlink(bool value) { Priv->FEnableBlink = value; }
bool TRevUvarorEvur::EnableHTML() const { return Priv->FEnableHTML; }
void TRevUvarorEvur::SetEnableHTML(bool value) { Priv->FEnableHTML = value; }
bool TRevUvarorEvur::EnhTextSize() const { return Priv->FEnhTextSize; }
void TRevUvarorEvur::SetEnhTextSize(bool value) { Priv->FEnhTextSize = value; }
bool TRevUvarorEvur::AutoNumAlign() const { return Priv->FAutoNumAlign; }
void TRevUvarorEvur::SetAutoNumAlign(bool value) { Priv->FAutoNumAlign = value; }
// Reads FGridAutoSize, which is a different member from FSizeWithForm and FIntegralHeight below;
// the three can be on or off independently.
bool TRevUvarorEvur::AutoSize() const { return Priv->FGridAutoSize; }
bool TRevUvarorEvur::IntegralHeight() const { return Priv->FIntegralHeight; }
bool TRevUvarorEvur::SizeWithForm() const { return Priv->FSizeWithForm; }
void TRevUvarorEvur::SetSizeWithForm(bool value) { Priv->FSizeWithForm = value; }
TEditorType TRevUvarorEvur::DefaultEditor() const { return Priv->FDefaultEditor; }
void TRevUvarorEvur::SetDefaultEditor(TEditorType value) { Priv->FDefaultEditor = value; }
bool TRevUvarorEvur::EditWithTags() const { return Priv->FEditWithTags; }
void TRevUvarorEvur::SetEditWithTags(bool value) { Priv->FEditWithTags = value; }
int32_t TRevUvarorEvur::MaxEditLength() const { return Priv->FMaxEditLength; }
int32_t TRevUvarorEvur::MaxComboLength() const { return Priv->FMaxComboLength; }
void TRevUvarorEvur::SetMaxComboLength(int32_t value) { Priv->FMaxComboLength = value; }
const String& TRevUvarorEvur::ValidChars() const { return Priv->FValidChars; }
// Stores the string form only. FValidCharSet is a separate member with its own setter, and neither
// setter converts to or updates the other, so a caller that relies on both has to set both.
void TRevUvarorEvur::SetValidChars(const String& value) { Priv->FValidChars = value; }
const TValidCharSet& TRevUvarorEvur::ValidCharSet() const { return Priv->FValidCharSet; }
void TRevUvarorEvur::SetValidCharSet(const TValidCharSet& value) { Priv->FValidCharSet = value; }
bool TRevUvarorEvur::OemConvert() const { return Priv->FOemConvert; }
void TRevUvarorEvur::SetOemConvert(bool value) { Priv->FOemConvert = value; }
bool TRevUvarorEvur::ExcelStyleDecimalSeparator() const { return Priv->FExcelStyleDecimalSeparator; }
void TRevUvarorEvur::SetExcelStyleDecimalSeparator(bool value) { Priv->FExcelStyleDecimalSeparator = value; }
bool TRevUvarorEvur::SelectionRTFKeep() const { return Priv->FSelectionRTFKeep; }
void TRevUvarorEvur::SetSelectionRTFKeep(bool value) { Priv->FSelectionRTFKeep = value; }
bool TRevUvarorEvur::Lookup() const { return Priv->FLookup; }
void TRevUvarorEvur::SetLookup(bool value) { Priv->FLookup = value; }
bool TRevUvarorEvur::LookupCaseSensitive() const { return Priv->FLookupCaseSensitive; }
void TRevUvarorEvur::SetLookupCaseSensitive(bool value) { Priv->FLookupCaseSensitive = value; }
bool TRevUvarorEvur::LookupHistory() const { return Priv->FLookupHistory; }
void TRevUvarorEvur::SetLookupHistory(bool value) { Priv->FLookupHistory = value; }
// The caller gets the grid's own list, still owned by Priv. Lines added or removed through the
// pointer take effect in the grid's state at once, with no setter in between.
TStringList* TRevUvarorEvur::LookupItems() const { return Priv->FLookupItems.get(); }
const String& TRevUvarorEvur::InvalidEntryTitle() const { return Priv->FInvalidEntryTitle; }
void TRevUvarorEvur::SetInvalidEntryTitle(const String& value) { Priv->FInvalidEntryTitle = value; }
const String& TRevUvarorEvur::InvalidEntryText() const { return Priv->FInvalidEntryText; }
void TRevUvarorEvur::SetInvalidEntryText(const String& value) { Priv->FInvalidEntryText = value; }
TInvalidEntryIcon TRevUvarorEvur::InvalidEntryIcon() const { return Priv->FInvalidEntryIcon; }
void TRevUvarorEvur::SetInvalidEntryIcon(TInvalidEntryIcon value) { Priv->FInvalidEntryIcon = value; }
// Returned by reference, so the text seen through it changes with the next SetFloatFormat. Take a
// copy to keep the old format, for instance to restore it later.
const String& TRevUvarorEvur::FloatFormat() const { return Priv->FFloatFormat; }
void TRevUvarorEvur::SetFloatFormat(const String& value) { Priv->FFloatFormat = value; }
TScrollBarAlways TRevUvarorEvur::ScrollBarAlways() const { return Priv->FScrollBarAlways; }
TScrollType TRevUvarorEvur::ScrollType() const { return Priv->FScrollType; }
int32_t TRevUvarorEvur::ScrollWidth() const { return Priv->FScrollWidth; }
bool TRevUvarorEvur::ScrollProportional() const { return Priv->FScrollProportional; }
bool TRevUvarorEvur::ScrollSynch() const { return Priv->FScrollSynch; }
void TRevUvarorEvur::SetScrollSynch(bool value) { Priv->FScrollSynch = value; }
TScrollHintType TRevUvarorEvur::ScrollHints() const { return Priv->FScrollHints; }
void TRevUvarorEvur::SetScrollHints(TScrollHintType value) { Priv->FScrollHints = value; }
bool TRevUvarorEvur::EnableWheel() const { return Priv->FEnableWheel; }
void TRevUvarorEvur::SetEnableWheel(bool value) { Priv->FEnableWheel = value; }
TIntelliPan TRevUvarorEvur::IntelliPan() const { return Priv->FIntelliPan; }
void TRevUvarorEvur::SetIntelliPan(TIntelliPan value) { Priv->FIntelliPan = value; }
bool TRevUvarorEvur::IntelliZoom() const { return Priv->FIntelliZoom; }
void TRevUvarorEvur::SetIntelliZoom(bool value) { Priv->FIntelliZoom = value; }
bool TRevUvarorEvur::HintShowCells() const { return Priv->FHintShowCells; }
void TRevUvarorEvur::SetHintShowCells(bool value) { Priv->FHintShowCells = value; }
bool TRevUvarorEvur::HintShowLargeText() const { return Priv->FHintShowLargeText; }
void TRevUvarorEvur::SetHintShowLargeText(bool value) { Priv->FHintShowLargeText = value; }
bool TRevUvarorEvur::HintShowSizing() const { return Priv->FHintShowSizing; }
void TRevUvarorEvur::SetHintShowSizing(bool value) { Priv->FHintShowSizing = value; }
bool TRevUvarorEvur::HTMLHint() const { return Priv->FHTMLHint; }
void TRevUvarorEvur::SetHTMLHint(bool value) { Priv->FHTMLHint = value; }
bool TRevUvarorEvur::AnchorHint() const { return Priv->FAnchorHint; }
void TRevUvarorEvur::SetAnchorHint(bool value) { Priv->FAnchorHint = value; }
bool TRevUvarorEvur::UseInternalHintClass() const { return Priv->FUseInternalHintClass; }
void TRevUvarorEvur::SetUseInternalHintClass(bool value) { Priv->FUseInternalHintClass = value; }
bool TRevUvarorEvur::URLShow() const { return Priv->FURLShow; }
bool TRevUvarorEvur::URLShowInText() const { return Priv->FURLShowInText; }
bool TRevUvarorEvur::URLFull() const { return Priv->FURLFull; }
bool TRevUvarorEvur::URLEdit() const { return Priv->FURLEdit; }
void TRevUvarorEvur::SetURLEdit(bool value) { Priv->FURLEdit = value; }
bool TRevUvarorEvur::URLUnderlineOnHover() const { return Priv->FURLUnderlineOnHover; }
void TRevUvarorEvur::SetURLUnderlineOnHover(bool value) { Priv->FURLUnderlineOnHover = value; }
bool TRevUvarorEvur::FilterActive() const { return Priv->FFilterActive; }
bool TRevUvarorEvur::FilterDropDownAuto() const { return Priv->FFilterDropDownAuto; }
bool TRevUvarorEvur::FilterDropDownCheck() const { return Priv->FFilterDropDownCheck; }
void TRevUvarorEvur::SetFilterDropDownCheck(bool value) { Priv->FFilterDropDownCheck = value; }
const String& TRevUvarorEvur::FilterDropDownClear() const { return Priv->FFilterDropDownClear; }
void TRevUvarorEvur::SetFilterDropDownClear(const String& value) { Priv->FFilterDropDownClear = value; }
int32_t TRevUvarorEvur::FilterDropDownRow() const { return Priv->FFilterDropDownRow; }
bool TRevUvarorEvur::FilterNormalCellsOnly() const { return Priv->FFilterNormalCellsOnly; }
void TRevUvarorEvur::SetFilterNormalCellsOnly(bool value) { Priv->FFilterNormalCellsOnly = value; }
bool TRevUvarorEvur::AutoFilterUpdate() const { return Priv->FAutoFilterUpdate; }
void TRevUvarorEvur::SetAutoFilterUpdate(bool value) { Priv->FAutoFilterUpdate = value; }
const String& TRevUvarorEvur::LastFilter() const { return Priv->FLastFilter; }
int32_t TRevUvarorEvur::FilterColumn() const { return Priv->FFilterCol; }
// Writes FFilterCol, the member that FilterListColumn reads too. A change made here therefore
// shows up under both names.
void TRevUvarorEvur::SetFilterColumn(int32_t value) { Priv->FFilterCol = value; }
TStringList* TRevUvarorEvur::ColumnHeaders() const { return Priv->FColumnHeaders.get(); }
TStringList* TRevUvarorEvur::RowHeaders() const { return Priv->FRowHeaders.get(); }
bool TRevUvarorEvur::EnhRowColMove() const { return Priv->FEnhRowColMove; }
void TRevUvarorEvur::SetEnhRowColMove(bool value) { Priv->FEnhRowColMove = value; }
TPoint TRevUvarorEvur::XYOffset() const { return Priv->FXYOffset; }
// Replaces both parts of the offset in one assignment, so no reader finds a new x beside an old y.
// TotalXOffset and TotalYOffset follow from the next call: after an update to (4, 1) they give 8
// and 2, or 4 and 1 with the top-left flag on.
void TRevUvarorEvur::UpdateXYOffset(int32_t X, int32_t Y) { Priv->FXYOffset = {X, Y}; }
char16_t TRevUvarorEvur::PasswordChar() const { return Priv->FPasswordChar; }
const String& TRevUvarorEvur::CheckTrue() const { return Priv->FCheckTrue; }
void TRevUvarorEvur::SetCheckTrue(const String& value) { Priv->FCheckTrue = value; }
const String& TRevUvarorEvur::CheckFalse() const { return Priv->FCheckFalse; }
void TRevUvarorEvur::SetCheckFalse(const String& value) { Priv->FCheckFalse = value; }
const String& TRevUvarorEvur::XMLEncoding() const { return Priv->FXMLEncoding; }
void TRevUvarorEvur::SetXMLEncoding(const String& value) { Priv->FXMLEncoding = value; }
bool TRevUvarorEvur::FitCellsInGrid() const { return Priv->FFitCellsInGrid; }
void TRevUvarorEvur::SetFitCellsInGrid(bool value) { Priv->FFitCellsInGrid = value; }
// Backed by FStyle. The look returned by Look is a separate member, FLook, and neither accessor
// derives its value from the other.
TZUVStyle TRevUvarorEvur::ComponentStyle() const { return Priv->FStyle; }
TOfficeTheme TRevUvarorEvur::LastOfficeTheme() const { return Priv->FLastOfficeTheme; }
bool TRevUvarorEvur::ListensToThemeChanges() const { return Priv->FListeningToThemes; }
// Takes no argument because it can only raise the flag. Calling it again while the flag is up
// changes nothing, and lowering it needs a direct write to FEditChange.
void TRevUvarorEvur::SetEditChange() { Priv->FEditChange = true; }
bool TRevUvarorEvur::EditChange() const { return Priv->FEditChange; }
bool TRevUvarorEvur::IsWinXP() const { return Priv->FIsWinXP; }
bool TRevUvarorEvur::IsWin7() const { return Priv->FIsWin7; }
bool TRevUvarorEvur::IsComCtl6() const { return Priv->FIsComCtl6; }
bool TRevUvarorEvur::IsVista() const { return Priv->FIsVista; }
bool TRevUvarorEvur::GridLoaded() const { return Priv->FGridLoaded; }
int32_t TRevUvarorEvur::MinFixedRows() const { return Priv->FMinFixedRows; }
int32_t TRevUvarorEvur::MinFixedCols() const { return Priv->FMinFixedCols; }
int32_t TRevUvarorEvur::MinRowHeight() const { return Priv->FMinRowHeight; }
int32_t TRevUvarorEvur::MinColWidth() const { return Priv->FMinColWidth; }
int32_t TRevUvarorEvur::MaxRowCount() const { return Priv->FMaxRowCount; }
TCursor TRevUvarorEvur::LoadedCursor() const { return Priv->FLoadedCursor; }
// From here to PaintScrollBar the controls are held as plain pointers, apart from the arrow
// window, which comes from the move feedback. Check for null before use unless the caller knows
// that the control has been created.
TSearchPanel* TRevUvarorEvur::SearchPanel() const { return Priv->FSearchPanel; }
TDropList* TRevUvarorEvur::DropList() const { return Priv->FDropList; }
TDropCheckList* TRevUvarorEvur::DropCheckList() const { return Priv->FDropCheckList; }
THTMLHintWindow* TRevUvarorEvur::ScrollHintWindow() const { return Priv->FScrollHintWnd; }
TGridFocusWindow* TRevUvarorEvur::FocusWindow() const { return Priv->FFocusWindow; }
// Index is the number of a TArrowDirection. The cast does not check it, so the caller has to pass
// a number that matches one of the enumerators.
TArrowWindow* TRevUvarorEvur::ArrowWindow(int32_t Index) const {
  // The arrow windows belong to the move feedback, which also holds the target column and row.
  // Asking it on each call avoids keeping a second pointer in the grid that could go stale.
  return Priv->FMoveFeedback.Arrow(static_cast<TArrowDirection>(Index));
}
TGridCombo* TRevUvarorEvur::Combobox() const { return Priv->FCombobox; }
TGridTransEdit* TRevUvarorEvur::TransEdit() const { return Priv->FTransEdit; }
TGridTransCombo* TRevUvarorEvur::TransCombo() const { return Priv->FTransCombo; }
TGridCheckBox* TRevUvarorEvur::CheckBox() const { return Priv->FCheckBox; }
TGridEditBtn* TRevUvarorEvur::EditBtn() const { return Priv->FEditBtn; }
TGridUnitEditBtn* TRevUvarorEvur::UnitEditBtn() const { return Priv->FUnitEditBtn; }
TGridButton* TRevUvarorEvur::Button() const { return Priv->FButton; }
THeaderDragButton* TRevUvarorEvur::HeaderDragButton() const { return Priv->FHeaderDragButton; }
TControlEdit* TRevUvarorEvur::ControlEdit() const { return Priv->FControlEdit; }
TControlCombo* TRevUvarorEvur::ControlCombo() const { return Priv->FControlCombo; }
TScrollBar* TRevUvarorEvur::CellScrollBar() const { return Priv->FCellScrollBar; }
TScrollBar* TRevUvarorEvur::PaintScrollBar() const { return Priv->FPaintScrollBar; }
TControlList* TRevUvarorEvur::ControlList() const { return Priv->FControlList.get(); }
TDateTime TRevUvarorEvur::OriginalDateTime() const { return Priv->FOriginalDateTime; }
// A caller of the collection may hold its items: every hidden row becomes one.
TGridItems* TRevUvarorEvur::RowItems() const {
  // Has to run before the pointer is handed out, or a caller walking the collection would miss
  // hidden rows that are not items yet. It also means that this const accessor can change the
  // collection, so it is more than a plain read.
  Priv->FRowItems->MakeItems();
  // Ownership stays with Priv. The caller may read the items but must not delete the collection.
  return Priv->FRowItems.get();
}
TCellGraphic* TRevUvarorEvur::RowCheckGraphic() const { return Priv->FRowCheckGraphic.get(); }
TStringList* TRevUvarorEvur::FilterList() const { return Priv->FFilterList.get(); }
// The integer lists from here to ColumnSizes are the grid's own and not snapshots. Adding,
// removing or sorting entries through the pointer changes grid state directly, so copy the list
// first if it is only to be worked on.
TIntList* TRevUvarorEvur::SortXRef() const { return Priv->FSortXRef.get(); }
TIntList* TRevUvarorEvur::UnSortXRef() const { return Priv->FUnSortXRef.get(); }
TIntList* TRevUvarorEvur::MergedColumns() const { return Priv->FMergedColumns.get(); }
TIntList* TRevUvarorEvur::SelectedCells() const { return Priv->FSelectedCells.get(); }
TIntList* TRevUvarorEvur::SelectedRows() const { return Priv->FSelectedRows.get(); }
TIntList* TRevUvarorEvur::SelectedCols() const { return Priv->FSelectedCols.get(); }
TIntList* TRevUvarorEvur::ModifiedRows() const { return Priv->FModifiedRows.get(); }
TIntList* TRevUvarorEvur::EnabledRows() const { return Priv->FEnabledRows.get(); }
TIntList* TRevUvarorEvur::ColumnOrder() const { return Priv->FColumnOrder.get(); }
TIntList* TRevUvarorEvur::IgnoreColumns() const { return Priv->FIgnoreColumns.get(); }
TIntList* TRevUvarorEvur::ColumnSizes() const { return Priv->FColumnSizes.get(); }
TFont* TRevUvarorEvur::WorkFont() const { return Priv->FWorkFont.get(); }
// The subscription number doubles as the flag: 0 means that there is no subscription, and any
// other value counts as following the form. Code that ends the subscription has to put the member
// back to 0 for this to turn false.
bool TRevUvarorEvur::FollowsFormResize() const { return Priv->FFormResizeSubscription != 0; }
int32_t TRevUvarorEvur::Compares() const { return Priv->FCompares; }
int32_t TRevUvarorEvur::Swaps() const { return Priv->FSwaps; }
uint32_t TRevUvarorEvur::SortTime() const { return Priv->FSortTime; }
int32_t TRevUvarorEvur::FilterListColumn() const { return Priv->FFilterCol; }
// The upper bound is the count of shown plus hidden columns, because ColCount alone leaves out the
// hidden ones. With 8 shown and 2 hidden the call gets 0 and 10. The sum is taken before the call
// starts, so it is not affected when unhiding changes either number.
void TRevUvarorEvur::UnHideColumnsAll() { UnHideColumns(0, ColCount() + Priv->FNumHidden); }
int32_t TRevUvarorEvur::NumHiddenColumns() const { return Priv->FNumHidden; }
// ColCount covers only the shown columns, so the hidden ones are added back. With 8 shown and 2
// hidden the total is 10; with nothing hidden it equals ColCount. Use this total for real column
// numbers and ColCount for displayed ones.
int32_t TRevUvarorEvur::TotalColCount() const { return ColCount() + Priv->FNumHidden; }
int32_t TRevUvarorEvur::FilterLevel() const { return Priv->FFilterLevel; }
// Goes through RowItems and not straight to FRowItems, so that here too every hidden row is turned
// into an item first. Both accessors return the same collection.
TGridItems* TRevUvarorEvur::HiddenRows() const { return RowItems(); }
bool TRevUvarorEvur::SelectionHidden() const { return Priv->FSelHidden; }
// This is the size of the flag container, not the number of rows whose flag is set. It is also
// separate from the list behind SelectedRows, so the two sizes need not agree. The cast brings the
// container's size type to the int32_t used for row numbers.
int32_t TRevUvarorEvur::RowSelectFlagCount() const { return static_cast<int32_t>(Priv->FRowSelect.size()); }
int32_t TRevUvarorEvur::ColSelectFlagCount() const { return static_cast<int32_t>(Priv->FColSelect.size()); }
bool TRevUvarorEvur::ExcelClipboardFormat() const { return Priv->FExcelClipboardFormat; }
void TRevUvarorEvur::SetExcelClipboardFormat(bool value) { Priv->FExcelClipboardFormat = value; }
// Target column, target row and the moved flag are all read from FMoveFeedback, so they describe
// one and the same move. The grid keeps no copies that would have to be updated alongside.
int32_t TRevUvarorEvur::MoveToCol() const { return Priv->FMoveFeedback.TargetCol(); }
int32_t TRevUvarorEvur::MoveToRow() const { return Priv->FMoveFeedback.TargetRow(); }
bool TRevUvarorEvur::ColumnMovedFlag() const { return Priv->FMoveFeedback.Moved(); }
// Hands the point to the move feedback through Press instead of storing it in the grid, so
// whatever Press does on a new point happens here as well.
void TRevUvarorEvur::SetMovePressPoint(TPoint value) { Priv->FMoveFeedback.Press(value); }
void TRevUvarorEvur::SetColumnMovedFlag(bool value) { Priv->FMoveFeedback.SetMoved(value); }
int32_t TRevUvarorEvur::ListDragColumn() const { return Priv->FListDragColumn; }
int32_t TRevUvarorEvur::ListDragIndex() const { return Priv->FListDragIndex; }
TCustomListBox* TRevUvarorEvur::ListDragList() const { return Priv->FListDragList; }
// A reference to the live rectangle, which changes as soon as FDropSelection is written. Copy it
// when the old bounds are needed after a further drop.
const TGridRect& TRevUvarorEvur::DropSelection() const { return Priv->FDropSelection; }
void TRevUvarorEvur::NoteDroppedCells(const TGridRect& Cells) {
  // FMovedCells may be empty, and then there is nothing to tell and the call does nothing. A drop
  // can therefore be reported without first asking whether cells are being moved.
  if (Priv->FMovedCells) Priv->FMovedCells->Landed(Cells);
}
bool TRevUvarorEvur::ClearTextOnly() const { return Priv->FClearTextOnly; }
void TRevUvarorEvur::SetClearTextOnly(bool Value) { Priv->FClearTextOnly = Value; }
bool TRevUvarorEvur::BlockCellChange() const { return Priv->FBlockCellChange; }
// A flag and not a counter. If two nested pieces of code both set it, the inner one's false also
// ends the outer one's block. Read BlockCellChange first and put the old value back when done.
void TRevUvarorEvur::SetBlockCellChange(bool Value) { Priv->FBlockCellChange = Value; }
// The same member as SearchInc under a second name. Text stored with SetSearchInc is visible
// through both at once.
const String& TRevUvarorEvur::IncrSearchText() const { return Priv->FSearchInc; }
int32_t TRevUvarorEvur::ZoomFactor() const { return Priv->FZoomFactor; }
TForm* TRevUvarorEvur::DragImageForm() const { return Priv->FDragImageForm; }
bool TRevUvarorEvur::WheelPanning() const { return Priv->FWheelPanning; }
TPoint TRevUvarorEvur::WheelPanOrigin() const { return Priv->FWheelPanPos; }
bool TRevUvarorEvur::GridBlink() const { return Priv->FGridBlink; }
int32_t TRevUvarorEvur::TimerTicks() const { return Priv->FTimerTicks; }
int32_t TRevUvarorEvur::SearchTics() const { return Priv->FSearchTics; }
// Forwarded to FValidation, which also holds the last result, the running state and the new text.
// Keeping them in one object means that the setters and getters here work on the same validation
// state.
bool TRevUvarorEvur::AlwaysValidate() const { return Priv->FValidation.AlwaysValidate(); }
void TRevUvarorEvur::SetAlwaysValidate(bool value) { Priv->FValidation.SetAlwaysValidate(value); }
bool TRevUvarorEvur::Modified() const { return Priv->FModified; }
void TRevUvarorEvur::SetModified(bool value) { Priv->FModified = value; }
bool TRevUvarorEvur::LastValidation() const { return Priv->FValidation.LastValidation(); }
bool TRevUvarorEvur::Validating() const { return Priv->FValidation.Validating(); }
// Editing and EditMode read two different members, FEditing and FEditMode, so one cannot stand in
// for the other in a condition.
bool TRevUvarorEvur::Editing() const { return Priv->FEditing; }
bool TRevUvarorEvur::EditMode() const { return Priv->FEditMode; }
// The text comes from the validation object and is neither the one in FEditText nor the cached one
// that CellCache returns. The reference follows later changes, so copy the text if it must survive
// the next validation.
const String& TRevUvarorEvur::NewCellText() const { return Priv->FValidation.NewText(); }
TEditLink* TRevUvarorEvur::EditLink() const { return Priv->FEditLink; }
// Overwrites the stored result from outside without running a validation. LastValidation returns
// this value until something stores another.
void TRevUvarorEvur::SetLastValidation(bool value) { Priv->FValidation.SetLastValidation(value); }
TEditorType TRevUvarorEvur::EditControl() const { return Priv->FEditControl; }
const String& TRevUvarorEvur::CellCache() const { return Priv->FCellCache.Text(); }
bool TRevUvarorEvur::LButFlg() const { return Priv->FLButFlg; }
void TRevUvarorEvur::SetLButFlg(bool value) { Priv->FLButFlg = value; }
UINT TRevUvarorEvur::WheelMessage() const { return Priv->FWheelMessage; }
const String& TRevUvarorEvur::EditText() const { return Priv->FEditText; }
bool TRevUvarorEvur::EditDisable() const { return Priv->FEditDisable; }
bool TRevUvarorEvur::NoEditChange() const { return Priv->FNoEditChange; }
void TRevUvarorEvur::SetNoEditChange(bool value) { Priv->FNoEditChange = value; }
bool TRevUvarorEvur::ShowEditProcess() const { return Priv->FShowEditProcess; }
void TRevUvarorEvur::SetShowEditProcess(bool value) { Priv->FShowEditProcess = value; }
void TRevUvarorEvur::SetStartEditChar(char16_t value) { Priv->FStartEditChar = value; }
void TRevUvarorEvur::SetComboSelection(int32_t Index) { Priv->FComboIdx = Index; }
// Returns the index last stored in FComboIdx and does not ask the combo box itself. If the
// selection changes there, this number is right only after SetComboSelection or another write to
// the member.
int32_t TRevUvarorEvur::ComboSelection() const { return Priv->FComboIdx; }
const TCellControlEdit& TRevUvarorEvur::CellControlEdit() const { return Priv->FCellControlEdit; }
const TMouseGesture& TRevUvarorEvur::MouseGesture() const { return Priv->FGesture; }
// The whole hover record by reference. HoverButton, HoverLinkCell and HoverLinkIndex copy single
// parts out of this same record, so a link's cell and index match only when both are read before
// the record changes again.
const TMouseHover& TRevUvarorEvur::MouseHover() const { return Priv->FHover; }
TPoint TRevUvarorEvur::HoverButton() const { return Priv->FHover.Button; }
TPoint TRevUvarorEvur::HoverLinkCell() const { return Priv->FHover.LinkCell; }
int32_t TRevUvarorEvur::HoverLinkIndex() const { return Priv->FHover.LinkIndex; }
bool TRevUvarorEvur::FlatScrollBars() const { return Priv->FFlatBars.Active(); }
// Like the other switches this is a single flag, so locks do not add up: after two calls with
// true, one call with false releases it.
void TRevUvarorEvur::SetScrollLock(bool value) { Priv->FScrollLock = value; }
TScrollControl* TRevUvarorEvur::VertScrollControl() const { return Priv->FVertScrollControl; }
TScrollControl* TRevUvarorEvur::HorzScrollControl() const { return Priv->FHorzScrollControl; }
int32_t TRevUvarorEvur::DragScrollDirections() const { return Priv->FDragScroller.Directions(); }
ITRevUvarorEvurSelect* TRevUvarorEvur::SelListener() const { return Priv->FSelListener.Get(); }
TMouseSelectMode TRevUvarorEvur::MouseSelectMode() const { return Priv->FMouseSelectMode; }
void TRevUvarorEvur::SetMouseSelectMode(TMouseSelectMode value) { Priv->FMouseSelectMode = value; }
void TRevUvarorEvur::SetCellSelectorMode(bool value) { Priv->FCellSelectorMode = value; }
// Index of the last row above the fixed footers. Rows count from 0, hence the extra 1: with 20
// rows and 2 footers the result is 17, and rows 18 and 19 are the footers. With no rows and no
// footers it is -1, so a loop running up to and including it does nothing, but it must not be used
// as a row number unchecked.
int32_t TRevUvarorEvurSteps::LastDataRow() const { return G.RowCount() - Priv->FFixedFooters - 1; }
