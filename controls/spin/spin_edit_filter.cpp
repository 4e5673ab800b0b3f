// The spin edit's character filter: what a typed character may add to the
// text of each kind of value.
#include <algorithm>

#include "controls/spin/spin_edit.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/string_utils.h"

namespace {
constexpr char16_t kBackspace = 8, kEnter = 13, kEscape = 27;

bool Holds(const String& text, char16_t c) { return text.find(c) != String::npos; }

// A separator that doubles as a number character is still fine in numbers.
bool SharedWithNumbers(char16_t separator, const TFormatSettings& fs) {
  // With '-' as the date separator, for example, a number still needs it as its minus sign.
  return separator == fs.DecimalSeparator || separator == fs.ThousandSeparator || separator == u'-' ||
         separator == u'+';
}
}  // namespace

bool TZezSpinEdit::AcceptsChar(char16_t Key) {
  // Backspace has to be settled here: the sptNormal rule below would refuse it, and the last
  // check, which spares codes below 32, would let it through for the other kinds while the editor
  // is off.
  if (Key == kBackspace) return FEditorEnabled;
  const TFormatSettings& fs = FormatSettings;
  const bool isSeparator =
      Key == fs.DecimalSeparator || Key == fs.ThousandSeparator || Key == fs.TimeSeparator || Key == fs.DateSeparator;
  bool accepted = isSeparator || IsNumberChar(Key) || Key == u'-' || (Key < 32 && Key != kEnter);
  const bool numeric = FSpinType == sptNormal || FSpinType == sptFloat;
  if (Key == fs.TimeSeparator && FSpinType != sptTime)
    accepted = accepted && numeric && SharedWithNumbers(fs.TimeSeparator, fs);
  if (Key == fs.DateSeparator && FSpinType != sptDate)
    accepted = accepted && numeric && SharedWithNumbers(fs.DateSeparator, fs);

  const String text = Text();
  const int32_t selStart = SelStart();
  const String selected = SelText();
  if (Key == u'-' && accepted) {
    // A second minus gets in only by replacing a selection that starts at 0 and holds the first
    // one.
    if (Holds(text, u'-'))
      accepted = Holds(selected, u'-') && selStart == 0;
    else
      accepted = selStart == 0;
  }
  if (FSpinType == sptNormal) accepted = accepted && (IsNumberChar(Key) || Key == u'-');
  if (FSpinType == sptFloat && Key != kEscape && Key != kEnter) {
    if (Key == fs.ThousandSeparator) accepted = false;
    if (Key == fs.DecimalSeparator && Holds(text, fs.DecimalSeparator) && !Holds(selected, fs.DecimalSeparator))
      accepted = false;
    // Pos counts from 1 and selStart from 0, so selStart >= p puts the caret behind the separator.
    // With FPrecision 2, "1.2" has p = 2 and length 3 < 4, so one more digit fits, while "1.25" is
    // full.
    const int p = Pos(String(1, fs.DecimalSeparator), text);
    if (FPrecision > 0 && p > 0 && selStart >= p && selected.empty() && accepted)
      accepted = static_cast<int>(text.size()) < p + FPrecision;
  }
  // Two separators are enough for "12:30:45"; selected ones are counted as well.
  if (FSpinType == sptTime && Key == fs.TimeSeparator &&
      std::count(text.begin(), text.end(), fs.TimeSeparator) >= 2)
    accepted = false;
  if (accepted && !FEditorEnabled && Key >= 32) accepted = false;
  return accepted;
}
