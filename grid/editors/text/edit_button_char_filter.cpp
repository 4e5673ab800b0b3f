/*
 * Judges a typed character against the text, selection and Ctrl state of an edit.
 * EditButtonTakesChar gathers that state from the live control and makes the sound, while
 * EditButtonCharVerdict picks the rule by kind and touches no control. The whole-number rule
 * refuses with a beep; the floating-point rule beeps only for a misplaced minus and drops its
 * other refusals silently.
 */
#include "grid/editors/text/edit_button_char_filter.h"

#include <algorithm>

#include "platform/rtl/format_settings.h"
#include "platform/ui/controls/edits/custom_edit.h"
#include "platform/ui/windowing/beep.h"
#include "platform/ui/windowing/keyboard.h"

namespace {

constexpr char16_t kBackspace = 0x08, kTab = 0x09, kEnter = 0x0D, kEscape = 0x1B;

bool IsControlKeyChar(char16_t Ch) { return Ch == kBackspace || Ch == kTab || Ch == kEnter || Ch == kEscape; }
// Select all, copy, paste, cut and undo reach the edit whatever the kind.
bool IsEditingShortcut(char16_t Ch) { return Ch == 0x01 || Ch == 0x03 || Ch == 0x16 || Ch == 0x18 || Ch == 0x1A; }
bool IsDigit(char16_t Ch) { return Ch >= u'0' && Ch <= u'9'; }

// A start outside the text yields an empty string, since substr throws beyond the end. A negative
// length counts as 0, and substr itself cuts a length that runs too far.
String Selected(const TEditCharContext& C) {
  if (C.SelStart < 0 || static_cast<size_t>(C.SelStart) > C.Text.size()) return String();
  return C.Text.substr(static_cast<size_t>(C.SelStart), static_cast<size_t>(std::max(C.SelLength, 0)));
}

TCharVerdict NumericVerdict(char16_t Ch, const TEditCharContext& C) {
  if (IsControlKeyChar(Ch) || IsEditingShortcut(Ch) || IsDigit(Ch)) return TCharVerdict::Pass;
  // In "12" a minus passes at position 0 and beeps at position 1.
  if (Ch == u'-' && C.Text.find(u'-') == String::npos && C.SelStart == 0) return TCharVerdict::Pass;
  return TCharVerdict::Beep;
}

TCharVerdict FloatVerdict(char16_t Ch, const TEditCharContext& C) {
  if (IsControlKeyChar(Ch) || IsEditingShortcut(Ch) || IsDigit(Ch)) return TCharVerdict::Pass;
  const String selected = Selected(C);
  if (Ch == u'-') {
    const bool refused = C.SelStart != 0 || C.Text.find(u'-') != String::npos;
    // A selected minus lifts the refusal, because typing replaces it: with "-5" selected whole, a
    // new minus passes.
    return refused && selected.find(u'-') == String::npos ? TCharVerdict::Beep : TCharVerdict::Pass;
  }
  if (Ch == u',' || Ch == u'.') {
    if (Ch == FormatSettings.DecimalSeparator) {
      // Where the point is the decimal separator, "1.5" takes another point only if the selection
      // covers the first.
      const bool second = C.Text.find(Ch) != String::npos && selected.find(Ch) == String::npos;
      return second ? TCharVerdict::Drop : TCharVerdict::Pass;
    }
    if (Ch == FormatSettings.ThousandSeparator) return TCharVerdict::Drop;
    return TCharVerdict::Pass;
  }
  return C.CtrlHeld ? TCharVerdict::Pass : TCharVerdict::Drop;
}

}  // namespace

TCharVerdict EditButtonCharVerdict(TEditorType Kind, char16_t Ch, const TEditCharContext& Context) {
  switch (Kind) {
    case edEditBtn:
    case edUnitEditBtn: return TCharVerdict::Pass;
    case edNumericEditBtn:
    case edNumericUnitEditBtn: return NumericVerdict(Ch, Context);
    case edFloatEditBtn:
    case edFloatUnitEditBtn: return FloatVerdict(Ch, Context);
    default: return TCharVerdict::Drop;
  }
}

bool EditButtonTakesChar(TCustomEdit* Editor, TEditorType Kind, char16_t Ch) {
  TEditCharContext context;
  context.Text = Editor->Text();
  context.SelStart = Editor->SelStart();
  context.SelLength = Editor->SelLength();
  // GetKeyState sets the high bit while the key is down, which makes the result negative.
  context.CtrlHeld = GetKeyState(VK_CONTROL) < 0;
  const TCharVerdict verdict = EditButtonCharVerdict(Kind, Ch, context);
  if (verdict == TCharVerdict::Beep) MessageBeep(0);
  return verdict == TCharVerdict::Pass;
}
