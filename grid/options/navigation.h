/*
 * Declares a settings object that holds its values and leaves acting on them to the code that
 * reads it. Most settings are an inline getter and setter over one private field with an initial
 * value. Three setters are defined out of line because they compare with the old value and then
 * notify or change a second setting. Streaming-style access goes through the table from
 * PublishedProperties, while Assign copies from a second object. A single event, OnChange, reports
 * changes to two of the settings.
 */
#pragma once
// `TNavigation`: how the keyboard moves through the grid, how editing
// advances after Enter and Tab, and what the clipboard keys may do.
#include <cstdint>

#include "platform/rtl/persistent.h"

// Used for two independent settings, AdvanceDirection and TabAdvanceDirection. The numbering from
// 0 must stay in step with the name array in the source file, as it must for the enums below.
enum TAdvanceDirection : uint8_t { adLeftRight, adTopBottom };
// pInsertBefore is 0 and is the initial value of InsertPosition.
enum TInsertPosition : uint8_t { pInsertBefore, pInsertAfter };
enum TClipboardPasteAction : uint8_t { paReplace, paInsert };
// caDefault is 0 and is the initial value of CursorAdvance. A value added here also needs a name
// at the same position in its name array.
enum TCursorAdvance : uint8_t { caDefault, caSnake, caLoop };
enum THomeEndAction : uint8_t { heFirstLastColumn, heFirstLastRow, heFirstLastCell };

// Declares no constructor, so a new object takes its state entirely from the field initializers at
// the end of the class and starts with no OnChange handler. Unlike the mouse settings class, it
// stores no owner; OnChange is its link to whoever holds it.
class TNavigation : public TPersistent {
 public:
  // From another navigation object: every setting but KeepScrollOnSort,
  // without firing OnChange. Other sources are ignored.
  void Assign(TPersistent* Source) override;
  // Returns a table shared by all instances, not a copy made for this one.
  const TPropertyTable& PublishedProperties() const override;

  // AdvanceDirection and AdvanceInsert fire OnChange when they change;
  // AdvanceAuto turned on also turns AdvanceOnEnter on. Everything else is
  // a plain value.
  bool AllowInsertRow() const { return FAllowInsertRow; }
  void SetAllowInsertRow(bool value) { FAllowInsertRow = value; }
  bool AllowDeleteRow() const { return FAllowDeleteRow; }
  void SetAllowDeleteRow(bool value) { FAllowDeleteRow = value; }
  bool AlwaysEdit() const { return FAlwaysEdit; }
  void SetAlwaysEdit(bool value) { FAlwaysEdit = value; }
  bool AdvanceOnEnter() const { return FAdvanceOnEnter; }
  // Independent of AdvanceAuto: turning this off while AdvanceAuto is on is allowed and leaves
  // AdvanceAuto on. To end up with AdvanceAuto on and this off, set AdvanceAuto first, since the
  // reverse order switches this back on.
  void SetAdvanceOnEnter(bool value) { FAdvanceOnEnter = value; }
  bool AdvanceOnEnterLoop() const { return FAdvanceOnEnterLoop; }
  void SetAdvanceOnEnterLoop(bool value) { FAdvanceOnEnterLoop = value; }
  bool AdvanceInsert() const { return FAdvanceInsert; }
  // Notifies only if value differs from the current one, after storing it.
  void SetAdvanceInsert(bool value);
  bool AdvanceAutoEdit() const { return FAdvanceAutoEdit; }
  void SetAdvanceAutoEdit(bool value) { FAdvanceAutoEdit = value; }
  bool AutoGotoWhenSorted() const { return FAutoGotoWhenSorted; }
  void SetAutoGotoWhenSorted(bool value) { FAutoGotoWhenSorted = value; }
  bool AutoGotoIncremental() const { return FAutoGotoIncremental; }
  void SetAutoGotoIncremental(bool value) { FAutoGotoIncremental = value; }
  bool AutoComboDropSize() const { return FAutoComboDropSize; }
  void SetAutoComboDropSize(bool value) { FAutoComboDropSize = value; }
  TAdvanceDirection AdvanceDirection() const { return FAdvanceDirection; }
  // Notifies on a real change, with this object as the sender. Its counterpart for Tab,
  // SetTabAdvanceDirection, only stores the value.
  void SetAdvanceDirection(TAdvanceDirection value);
  bool AllowClipboardShortCuts() const { return FAllowClipboardShortCuts; }
  void SetAllowClipboardShortCuts(bool value) { FAllowClipboardShortCuts = value; }
  bool AllowCtrlEnter() const { return FAllowCtrlEnter; }
  void SetAllowCtrlEnter(bool value) { FAllowCtrlEnter = value; }
  bool AllowSmartClipboard() const { return FAllowSmartClipboard; }
  void SetAllowSmartClipboard(bool value) { FAllowSmartClipboard = value; }
  bool AllowRTFClipboard() const { return FAllowRTFClipboard; }
  void SetAllowRTFClipboard(bool value) { FAllowRTFClipboard = value; }
  bool AllowFmtClipboard() const { return FAllowFmtClipboard; }
  void SetAllowFmtClipboard(bool value) { FAllowFmtClipboard = value; }
  bool AllowClipboardAlways() const { return FAllowClipboardAlways; }
  void SetAllowClipboardAlways(bool value) { FAllowClipboardAlways = value; }
  bool AllowClipboardRowGrow() const { return FAllowClipboardRowGrow; }
  void SetAllowClipboardRowGrow(bool value) { FAllowClipboardRowGrow = value; }
  bool AllowClipboardColGrow() const { return FAllowClipboardColGrow; }
  void SetAllowClipboardColGrow(bool value) { FAllowClipboardColGrow = value; }
  bool AdvanceAuto() const { return FAdvanceAuto; }
  // Does not fire OnChange, even when it changes AdvanceOnEnter as well. Turning it off does not
  // restore the earlier AdvanceOnEnter.
  void SetAdvanceAuto(bool value);
  bool AppendOnArrowDown() const { return FAppendOnArrowDown; }
  void SetAppendOnArrowDown(bool value) { FAppendOnArrowDown = value; }
  bool EditSelectAll() const { return FEditSelectAll; }
  void SetEditSelectAll(bool value) { FEditSelectAll = value; }
  TInsertPosition InsertPosition() const { return FInsertPosition; }
  void SetInsertPosition(TInsertPosition value) { FInsertPosition = value; }
  TClipboardPasteAction ClipboardPasteAction() const { return FClipboardPasteAction; }
  void SetClipboardPasteAction(TClipboardPasteAction value) { FClipboardPasteAction = value; }
  bool ComboGetUpDown() const { return FComboGetUpDown; }
  void SetComboGetUpDown(bool value) { FComboGetUpDown = value; }
  TCursorAdvance CursorAdvance() const { return FCursorAdvance; }
  void SetCursorAdvance(TCursorAdvance value) { FCursorAdvance = value; }
  bool CursorWalkEditor() const { return FCursorWalkEditor; }
  void SetCursorWalkEditor(bool value) { FCursorWalkEditor = value; }
  bool CursorWalkAlwaysEdit() const { return FCursorWalkAlwaysEdit; }
  void SetCursorWalkAlwaysEdit(bool value) { FCursorWalkAlwaysEdit = value; }
  bool MoveRowOnSort() const { return FMoveRowOnSort; }
  void SetMoveRowOnSort(bool value) { FMoveRowOnSort = value; }
  bool KeepScrollOnSort() const { return FKeepScrollOnSort; }
  // Since Assign does not carry this setting, the target keeps its own value: a target holding
  // true still holds true after assignment from a source holding false.
  void SetKeepScrollOnSort(bool value) { FKeepScrollOnSort = value; }
  bool MoveScrollOnly() const { return FMoveScrollOnly; }
  void SetMoveScrollOnly(bool value) { FMoveScrollOnly = value; }
  bool ImproveMaskSel() const { return FImproveMaskSel; }
  void SetImproveMaskSel(bool value) { FImproveMaskSel = value; }
  bool LeftRightRowSelect() const { return FLeftRightRowSelect; }
  void SetLeftRightRowSelect(bool value) { FLeftRightRowSelect = value; }
  bool CopyHTMLTagsToClipboard() const { return FCopyHTMLTagsToClipboard; }
  void SetCopyHTMLTagsToClipboard(bool value) { FCopyHTMLTagsToClipboard = value; }
  bool KeepHorizScroll() const { return FKeepHorizScroll; }
  void SetKeepHorizScroll(bool value) { FKeepHorizScroll = value; }
  bool LineFeedOnEnter() const { return FLineFeedOnEnter; }
  void SetLineFeedOnEnter(bool value) { FLineFeedOnEnter = value; }
  THomeEndAction HomeEndKey() const { return FHomeEndKey; }
  void SetHomeEndKey(THomeEndAction value) { FHomeEndKey = value; }
  bool SkipFixedCells() const { return FSkipFixedCells; }
  void SetSkipFixedCells(bool value) { FSkipFixedCells = value; }
  bool SkipDisabledRows() const { return FSkipDisabledRows; }
  void SetSkipDisabledRows(bool value) { FSkipDisabledRows = value; }
  bool TabToNextAtEnd() const { return FTabToNextAtEnd; }
  void SetTabToNextAtEnd(bool value) { FTabToNextAtEnd = value; }
  TAdvanceDirection TabAdvanceDirection() const { return FTabAdvanceDirection; }
  void SetTabAdvanceDirection(TAdvanceDirection value) { FTabAdvanceDirection = value; }

  // Called with this object as the sender, and may be left empty. Assign neither calls it nor
  // copies it, so the target keeps its own handler.
  TNotifyEvent OnChange;

 private:
  // These initializers are the state of a new object and match the defaults in the property table.
  // Changing one side alone would make a fresh object differ from its declared default.
  bool FAllowInsertRow = false;
  bool FAllowDeleteRow = false;
  bool FAlwaysEdit = false;
  // Starts false together with FAdvanceAuto, which is the pair the table's computed default for
  // AdvanceOnEnter starts from.
  bool FAdvanceOnEnter = false;
  bool FAdvanceOnEnterLoop = true;
  bool FAdvanceInsert = false;
  bool FAdvanceAutoEdit = true;
  bool FAutoGotoWhenSorted = false;
  bool FAutoGotoIncremental = false;
  bool FAutoComboDropSize = false;
  // Starts equal to FTabAdvanceDirection, but the two are stored separately and changing one
  // leaves the other alone.
  TAdvanceDirection FAdvanceDirection = adLeftRight;
  bool FAllowClipboardShortCuts = false;
  bool FAllowCtrlEnter = true;
  bool FAllowSmartClipboard = false;
  bool FAllowRTFClipboard = false;
  bool FAllowFmtClipboard = false;
  bool FAllowClipboardAlways = false;
  bool FAllowClipboardRowGrow = true;
  bool FAllowClipboardColGrow = true;
  // Its setter also writes FAdvanceOnEnter, so code that writes this field directly, as Assign
  // does, must set both.
  bool FAdvanceAuto = false;
  bool FAppendOnArrowDown = false;
  bool FEditSelectAll = true;
  TInsertPosition FInsertPosition = pInsertBefore;
  TClipboardPasteAction FClipboardPasteAction = paReplace;
  bool FComboGetUpDown = true;
  TCursorAdvance FCursorAdvance = caDefault;
  bool FCursorWalkEditor = false;
  bool FCursorWalkAlwaysEdit = true;
  bool FMoveRowOnSort = false;
  // Published in the property table like the other settings, though Assign leaves it out.
  bool FKeepScrollOnSort = false;
  bool FMoveScrollOnly = false;
  bool FImproveMaskSel = false;
  bool FLeftRightRowSelect = true;
  bool FCopyHTMLTagsToClipboard = true;
  bool FKeepHorizScroll = false;
  bool FLineFeedOnEnter = false;
  THomeEndAction FHomeEndKey = heFirstLastColumn;
  bool FSkipFixedCells = true;
  bool FSkipDisabledRows = true;
  bool FTabToNextAtEnd = false;
  // Read and written without notification, so a holder that needs the current value has to ask for
  // it through the getter.
  TAdvanceDirection FTabAdvanceDirection = adLeftRight;
};
