/*
 * Implements the setters with side effects, the copying and the property table of a settings
 * object whose plain accessors sit in the header. There are two ways to fill such an object.
 * Values set through the table use the setters, so they can fire OnChange and couple one setting
 * to another. Assign writes the fields directly and bypasses both effects. The order of table
 * entries matters where one setter changes another setting.
 */
#include "grid/options/navigation.h"

#include "platform/rtl/streaming/property_table.h"

namespace {
// The position of each name equals the numeric value of its enumerator: adLeftRight is 0 and
// adTopBottom is 1. The same holds for the four arrays below, so reordering an enum means
// reordering its array too. This array serves two properties, AdvanceDirection and
// TabAdvanceDirection.
constexpr const char16_t* kAdvanceDirectionNames[] = {u"adLeftRight", u"adTopBottom"};
constexpr const char16_t* kInsertPositionNames[] = {u"pInsertBefore", u"pInsertAfter"};
constexpr const char16_t* kClipboardPasteActionNames[] = {u"paReplace", u"paInsert"};
constexpr const char16_t* kCursorAdvanceNames[] = {u"caDefault", u"caSnake", u"caLoop"};
// Three entries for values 0 to 2, so heFirstLastCell, which is 2, pairs with the last name.
constexpr const char16_t* kHomeEndActionNames[] = {u"heFirstLastColumn", u"heFirstLastRow", u"heFirstLastCell"};
}  // namespace

void TNavigation::SetAdvanceAuto(bool value) {
  // Writing the value already held does nothing. With AdvanceAuto true and AdvanceOnEnter since
  // turned off, another SetAdvanceAuto(true) returns here and leaves AdvanceOnEnter off.
  if (FAdvanceAuto == value) return;
  FAdvanceAuto = value;
  // The coupling works one way and only on a change from false to true. Turning AdvanceAuto off
  // leaves AdvanceOnEnter as it stands: from false/false, setting true gives true/true, and
  // setting false again gives false/true.
  if (value) FAdvanceOnEnter = true;
}

void TNavigation::SetAdvanceDirection(TAdvanceDirection value) {
  // Filters out writes of the current value, so listeners hear only of real changes. It also ends
  // the recursion if a handler sets the same direction again.
  if (FAdvanceDirection == value) return;
  FAdvanceDirection = value;
  // Runs after the field is stored, so a handler that reads AdvanceDirection sees the new value.
  // The test skips the call when no handler is set.
  if (OnChange) OnChange(this);
}

// Follows the same pattern as SetAdvanceDirection: compare, store, then notify. The boolean flips
// at most once per call, so one call raises at most one notification of its own.
void TNavigation::SetAdvanceInsert(bool value) {
  if (FAdvanceInsert == value) return;
  FAdvanceInsert = value;
  if (OnChange) OnChange(this);
}

void TNavigation::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TNavigation*>(Source);
  // A null Source or an object of another class makes the cast yield null, and this object then
  // stays as it was, with no error reported to the caller.
  if (!source) return;
  // Fields are copied one by one, so a new setting is not carried over until it gets a line here.
  // Copying an object onto itself leaves it unchanged.
  FAllowInsertRow = source->FAllowInsertRow;
  FAllowDeleteRow = source->FAllowDeleteRow;
  FAlwaysEdit = source->FAlwaysEdit;
  // Direct field access keeps the source's exact pair of AdvanceOnEnter and AdvanceAuto. A source
  // with AdvanceAuto true and AdvanceOnEnter false arrives that way; going through SetAdvanceAuto
  // after this line would turn AdvanceOnEnter back on.
  FAdvanceOnEnter = source->FAdvanceOnEnter;
  FAdvanceOnEnterLoop = source->FAdvanceOnEnterLoop;
  FAdvanceInsert = source->FAdvanceInsert;
  FAdvanceAutoEdit = source->FAdvanceAutoEdit;
  FAutoGotoWhenSorted = source->FAutoGotoWhenSorted;
  FAutoGotoIncremental = source->FAutoGotoIncremental;
  FAutoComboDropSize = source->FAutoComboDropSize;
  // Together with AdvanceInsert, this is a setting whose setter would notify. A caller that
  // depends on the new values has to react itself after Assign returns.
  FAdvanceDirection = source->FAdvanceDirection;
  FAllowClipboardShortCuts = source->FAllowClipboardShortCuts;
  FAllowCtrlEnter = source->FAllowCtrlEnter;
  FAllowSmartClipboard = source->FAllowSmartClipboard;
  FAllowRTFClipboard = source->FAllowRTFClipboard;
  FAllowFmtClipboard = source->FAllowFmtClipboard;
  FAllowClipboardAlways = source->FAllowClipboardAlways;
  FAllowClipboardRowGrow = source->FAllowClipboardRowGrow;
  FAllowClipboardColGrow = source->FAllowClipboardColGrow;
  FAdvanceAuto = source->FAdvanceAuto;
  FAppendOnArrowDown = source->FAppendOnArrowDown;
  FEditSelectAll = source->FEditSelectAll;
  FInsertPosition = source->FInsertPosition;
  FClipboardPasteAction = source->FClipboardPasteAction;
  FComboGetUpDown = source->FComboGetUpDown;
  FCursorAdvance = source->FCursorAdvance;
  FCursorWalkEditor = source->FCursorWalkEditor;
  FCursorWalkAlwaysEdit = source->FCursorWalkAlwaysEdit;
  FMoveRowOnSort = source->FMoveRowOnSort;
  FMoveScrollOnly = source->FMoveScrollOnly;
  FImproveMaskSel = source->FImproveMaskSel;
  FLeftRightRowSelect = source->FLeftRightRowSelect;
  FCopyHTMLTagsToClipboard = source->FCopyHTMLTagsToClipboard;
  FKeepHorizScroll = source->FKeepHorizScroll;
  FLineFeedOnEnter = source->FLineFeedOnEnter;
  FHomeEndKey = source->FHomeEndKey;
  FSkipFixedCells = source->FSkipFixedCells;
  FSkipDisabledRows = source->FSkipDisabledRows;
  FTabToNextAtEnd = source->FTabToNextAtEnd;
  FTabAdvanceDirection = source->FTabAdvanceDirection;
}

// Describes the settings by name, getter, setter and default, on top of what the base class
// publishes. The enumerations also pass their name arrays.
const TPropertyTable& TNavigation::PublishedProperties() const {
  using P = TPropertyOf<TNavigation>;
  using N = TNavigation;
  // Built on the first call and shared by all instances, so entries hold member pointers rather
  // than values of one object. Each Default repeats the matching field initializer in the header,
  // and the two must change together. For AdvanceOnEnter the lambda gives the value a fresh object
  // has once AdvanceAuto is applied: true after AdvanceAuto true, false otherwise.
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {P::Boolean(u"AllowInsertRow", &N::AllowInsertRow, &N::SetAllowInsertRow, {.Default = false}),
       P::Boolean(u"AllowDeleteRow", &N::AllowDeleteRow, &N::SetAllowDeleteRow, {.Default = false}),
       P::Boolean(u"AlwaysEdit", &N::AlwaysEdit, &N::SetAlwaysEdit, {.Default = false}),
       // AdvanceAuto turns AdvanceOnEnter on: it comes first, so that an
       // AdvanceOnEnter turned off again after it is written and read after it.
       P::Boolean(u"AdvanceAuto", &N::AdvanceAuto, &N::SetAdvanceAuto, {.Default = false}),
       P::Boolean(u"AdvanceOnEnter", &N::AdvanceOnEnter, &N::SetAdvanceOnEnter,
                  {.Default = false, .DefaultAfterEarlierEntries = [](N& n) { return n.AdvanceAuto(); }}),
       P::Boolean(u"AdvanceOnEnterLoop", &N::AdvanceOnEnterLoop, &N::SetAdvanceOnEnterLoop, {.Default = true}),
       P::Boolean(u"AdvanceInsert", &N::AdvanceInsert, &N::SetAdvanceInsert, {.Default = false}),
       P::Boolean(u"AdvanceAutoEdit", &N::AdvanceAutoEdit, &N::SetAdvanceAutoEdit, {.Default = true}),
       P::Boolean(u"AutoGotoWhenSorted", &N::AutoGotoWhenSorted, &N::SetAutoGotoWhenSorted, {.Default = false}),
       P::Boolean(u"AutoGotoIncremental", &N::AutoGotoIncremental, &N::SetAutoGotoIncremental, {.Default = false}),
       P::Boolean(u"AutoComboDropSize", &N::AutoComboDropSize, &N::SetAutoComboDropSize, {.Default = false}),
       P::Enumeration(u"AdvanceDirection", &N::AdvanceDirection, &N::SetAdvanceDirection, kAdvanceDirectionNames,
                      {.Default = adLeftRight}),
       P::Boolean(u"AllowClipboardShortCuts", &N::AllowClipboardShortCuts, &N::SetAllowClipboardShortCuts,
                  {.Default = false}),
       P::Boolean(u"AllowCtrlEnter", &N::AllowCtrlEnter, &N::SetAllowCtrlEnter, {.Default = true}),
       P::Boolean(u"AllowSmartClipboard", &N::AllowSmartClipboard, &N::SetAllowSmartClipboard, {.Default = false}),
       P::Boolean(u"AllowRTFClipboard", &N::AllowRTFClipboard, &N::SetAllowRTFClipboard, {.Default = false}),
       P::Boolean(u"AllowFmtClipboard", &N::AllowFmtClipboard, &N::SetAllowFmtClipboard, {.Default = false}),
       P::Boolean(u"AllowClipboardAlways", &N::AllowClipboardAlways, &N::SetAllowClipboardAlways, {.Default = false}),
       P::Boolean(u"AllowClipboardRowGrow", &N::AllowClipboardRowGrow, &N::SetAllowClipboardRowGrow, {.Default = true}),
       P::Boolean(u"AllowClipboardColGrow", &N::AllowClipboardColGrow, &N::SetAllowClipboardColGrow, {.Default = true}),
       P::Boolean(u"AppendOnArrowDown", &N::AppendOnArrowDown, &N::SetAppendOnArrowDown, {.Default = false}),
       P::Boolean(u"EditSelectAll", &N::EditSelectAll, &N::SetEditSelectAll, {.Default = true}),
       P::Enumeration(u"InsertPosition", &N::InsertPosition, &N::SetInsertPosition, kInsertPositionNames,
                      {.Default = pInsertBefore}),
       P::Enumeration(u"ClipboardPasteAction", &N::ClipboardPasteAction, &N::SetClipboardPasteAction,
                      kClipboardPasteActionNames, {.Default = paReplace}),
       P::Boolean(u"ComboGetUpDown", &N::ComboGetUpDown, &N::SetComboGetUpDown, {.Default = true}),
       P::Enumeration(u"CursorAdvance", &N::CursorAdvance, &N::SetCursorAdvance, kCursorAdvanceNames,
                      {.Default = caDefault}),
       P::Boolean(u"CursorWalkEditor", &N::CursorWalkEditor, &N::SetCursorWalkEditor, {.Default = false}),
       P::Boolean(u"CursorWalkAlwaysEdit", &N::CursorWalkAlwaysEdit, &N::SetCursorWalkAlwaysEdit, {.Default = true}),
       P::Boolean(u"MoveRowOnSort", &N::MoveRowOnSort, &N::SetMoveRowOnSort, {.Default = false}),
       P::Boolean(u"KeepScrollOnSort", &N::KeepScrollOnSort, &N::SetKeepScrollOnSort, {.Default = false}),
       P::Boolean(u"MoveScrollOnly", &N::MoveScrollOnly, &N::SetMoveScrollOnly, {.Default = false}),
       P::Boolean(u"ImproveMaskSel", &N::ImproveMaskSel, &N::SetImproveMaskSel, {.Default = false}),
       P::Boolean(u"LeftRightRowSelect", &N::LeftRightRowSelect, &N::SetLeftRightRowSelect, {.Default = true}),
       P::Boolean(u"CopyHTMLTagsToClipboard", &N::CopyHTMLTagsToClipboard, &N::SetCopyHTMLTagsToClipboard,
                  {.Default = true}),
       P::Boolean(u"KeepHorizScroll", &N::KeepHorizScroll, &N::SetKeepHorizScroll, {.Default = false}),
       P::Boolean(u"LineFeedOnEnter", &N::LineFeedOnEnter, &N::SetLineFeedOnEnter, {.Default = false}),
       P::Enumeration(u"HomeEndKey", &N::HomeEndKey, &N::SetHomeEndKey, kHomeEndActionNames,
                      {.Default = heFirstLastColumn}),
       P::Boolean(u"SkipFixedCells", &N::SkipFixedCells, &N::SetSkipFixedCells, {.Default = true}),
       P::Boolean(u"SkipDisabledRows", &N::SkipDisabledRows, &N::SetSkipDisabledRows, {.Default = true}),
       P::Boolean(u"TabToNextAtEnd", &N::TabToNextAtEnd, &N::SetTabToNextAtEnd, {.Default = false}),
       P::Enumeration(u"TabAdvanceDirection", &N::TabAdvanceDirection, &N::SetTabAdvanceDirection,
                      kAdvanceDirectionNames, {.Default = adLeftRight})});
  // The reference stays valid after the call because the table has static storage.
  return table;
}
