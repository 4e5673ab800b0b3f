// Characters typed into the grid: starting an edit with the typed
// character, Escape and the Enter advance, the incremental search of a
// sorted grid.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "grid/options/search_footer.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/string_utils.h"
#include "platform/ui/components/control_messages.h"
#include "platform/ui/windowing/keyboard.h"

namespace {

constexpr char16_t kBackspace = 0x08, kEnter = 0x0D, kEscape = 0x1B;
constexpr char16_t kCopy = 0x03, kPaste = 0x16, kCut = 0x18;
// Bit 22 of the key data: set by the keypad's decimal key, clear for the full stop.
constexpr LPARAM kKeypadDecimalBit = LPARAM(1) << 22;

}  // namespace

char16_t TRevUvarorEvur::TypedChar(char16_t Ch, LPARAM KeyData) const {
  if (Priv->FExcelStyleDecimalSeparator && Ch == u'.' && (KeyData & kKeypadDecimalBit))
    return FormatSettings.DecimalSeparator;
  return Ch;
}

void TRevUvarorEvur::HandleWmChar(TMessage& Message) {
  if (TRevUvarorEvurSteps(*this).CellHoldsFormControls(RealCol(), Row())) {
    Message.Result = 1;
    return;
  }
  char16_t ch = static_cast<char16_t>(TWMKey(Message).CharCode());
  const bool ctrl = KeyboardShiftState().Contains(ssCtrl);
  if (Priv->FMouseActions->EditOnDblClickOnly()) {
    bool canEdit = true;
    DoCanEditCell(RealCol(), Row(), canEdit);
    if (canEdit) TRevUvarorEvurSteps(*this).IncludeEditingOption();
  }
  // The clipboard keys already acted on their key-down.
  if (Priv->FNavigation->AllowClipboardShortCuts() && ctrl && (ch == kCopy || ch == kPaste || ch == kCut)) return;
  // Typed text starts an edit; Enter, Tab, Escape and the other control
  // characters keep their own meaning.
  if (Priv->FMouseActions->RangeSelectAndEdit() && (ch >= u' ' || ch == kBackspace) && !ctrl &&
      !IsClickCell(RealCol(), Row()) && IsEditable(Col(), Row())) {
    char16_t pressed = ch;
    if (OnKeyPress) OnKeyPress(this, pressed);
    Priv->FStartEditChar = ch;
    TRevUvarorEvurSteps(*this).IncludeEditingOption();
    if (Col() < LeftCol() || Col() >= LeftCol() + VisibleColCount() || Row() < TopRow() ||
        Row() >= TopRow() + VisibleRowCount())
      ScrollInView(Col(), Row());
    // The press on the cell opens its editor, which takes the character.
    TRevUvarorEvurSteps(*this).SimulateLeftClick(Col(), Row());
    TBaseGrid::Dispatch(Message);
    return;
  }
  ch = TypedChar(ch, TWMKey(Message).KeyData());
  TWMKey(Message).SetCharCode(ch);
  bool passed = false;
  if (ch == kEnter && IsClickCell(RealCol(), Row()) && Priv->FNavigation->AdvanceOnEnter()) {
    TBaseGrid::Dispatch(Message);
    passed = true;
  }
  // Every printable character opens the editor with it; the class library
  // would take only the first 8-bit range.
  if (Options().Contains(goEditing) && (ch == kBackspace || ch >= u' ')) {
    if (OnKeyPress) OnKeyPress(this, ch);
    Priv->FStartEditChar = ch;
    if (ch != 0 && !IsClickCell(RealCol(), Row())) ShowEditorChar(ch);
    return;
  }
  if (!passed) TBaseGrid::Dispatch(Message);
}

void TRevUvarorEvur::HandleKeyPress(char16_t& Key) {
  if (Key == kEscape) {
    if (Options().Contains(goEditing) && Priv->FEditMode) RestoreCellCache();
    if (OnKeyPress) OnKeyPress(this, Key);
    return;
  }
  if (Key == kEnter && !Priv->FNavigation->AdvanceOnEnter() && !IsEditable(Col(), Row())) {
    if (OnKeyPress) OnKeyPress(this, Key);
    Key = 0;
    return;
  }
  if (Key == kEnter && (!Focused() || IsClickCell(RealCol(), Row()))) {
    const int32_t realCol = RealCol();
    AdvanceCell(Col(), Row(), EditorMode(), false, true, false, false);
    if (!Priv->FNavigation->AdvanceAutoEdit()) {
      if (OnKeyPress) OnKeyPress(this, Key);
      Key = 0;
      return;
    }
    if (IsClickCell(realCol, Row())) {
      if (OnKeyPress) OnKeyPress(this, Key);
      if (Priv->FNavigation->AdvanceOnEnter()) ShowInplaceEdit();
      return;
    }
  }
  if (!Options().Contains(goEditing) && Priv->FNavigation->AutoGotoWhenSorted())
    TRevUvarorEvurSteps(*this).IncrementalSearch(Key);
  TBaseGrid::KeyPress(Key);
}

void TRevUvarorEvurSteps::IncrementalSearch(char16_t Key) {
  // Only typed text searches; other control characters leave it alone.
  if (Key != kBackspace && Key < u' ') return;
  if (Priv->FNavigation->AutoGotoIncremental()) {
    if (Key == kBackspace) {
      if (!Priv->FSearchInc.empty()) Priv->FSearchInc.pop_back();
    } else {
      Priv->FSearchInc += Key;
    }
    Priv->FSearchTics = 0;
  } else {
    Priv->FSearchInc = Key == kBackspace ? String() : String(1, Key);
  }
  if (Priv->FSearchInc.empty()) return;
  const int32_t found = G.Search(AnsiUpperCase(Priv->FSearchInc));
  if (found == -1)
    Priv->FSearchInc.clear();
  else
    G.FocusCell(G.Col(), found, true);
}
