// What typing, keys, the mouse, the focus and the clipboard do to the value of
// a drop-down edit: the character filter of each edit type, the caret held
// out of the prefix and suffix, reformatting on leaving, and pastes checked
// against the edit type.
#include <algorithm>

#include "controls/dropdown/edit/daz_custom_drop_down.h"
#include "controls/dropdown/edit/number_text.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/scoped_value.h"
#include "platform/rtl/string_utils.h"
#include "platform/ui/components/control_messages.h"
#include "platform/ui/controls/edits/edit_messages.h"
#include "platform/ui/windowing/caret.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/message_queue.h"
#include "rendering/text/name_case.h"

namespace {

// Turns typed characters, keys, mouse clicks, focus changes and clipboard messages into changes of
// the value. A character runs from HandleCharMessage into FilterTypedChar, which drops it,
// rewrites it, edits the value itself or hands it to the edit through PassChar. Caret positions
// count from the start of the window text, so the prefix length is subtracted before the value is
// indexed and added again before the caret is set. Three flags carry state between messages:
// FBlockChange swallows one Change notification, FBlockCopy silences the copy event during a cut,
// and FButtonDown links a mouse press to its release.
constexpr char16_t kBackspace = 8, kTab = 9, kLineFeed = 10, kReturn = 13, kEscape = 27;
constexpr char16_t kCtrlC = 3, kCtrlV = 22, kCtrlX = 24;
// Key data bit 22 is bit 6 of the scan code: the numeric keypad's decimal key.
constexpr LPARAM kKeypadScanBit = LPARAM(1) << 22;

bool IsAsciiDigit(char16_t ch) { return ch >= u'0' && ch <= u'9'; }
bool IsAsciiLetter(char16_t ch) { return (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z'); }
bool IsHexChar(char16_t ch) { return IsAsciiDigit(ch) || (ch >= u'A' && ch <= u'F') || (ch >= u'a' && ch <= u'f'); }
bool IsControlKeyDown() { return GetKeyState(VK_CONTROL) < 0; }
bool Contains(const String& text, char16_t ch) { return text.find(ch) != String::npos; }

// Backspace, Tab and Enter pass every filter that takes digits.
bool IsEditingChar(char16_t ch) { return ch == kBackspace || ch == kTab || ch == kReturn; }

// The separators are read from FormatSettings on each call, so a changed locale takes effect at
// once. With a decimal point and a comma for thousands, etFloat takes both characters; with a
// decimal comma and a space for thousands it refuses the point. etMoney takes no typed thousands
// separator, because FormatMoneyText does the grouping. The default branch covers plain text,
// password and the letter-case types.
bool IsAcceptedByType(TDropDownEditType type, char16_t ch, const String& validChars) {
  const char16_t decimal = FormatSettings.DecimalSeparator, thousands = FormatSettings.ThousandSeparator;
  switch (type) {
    case etNumeric: return IsEditingChar(ch) || IsAsciiDigit(ch) || ch == u'-' || IsControlKeyDown();
    case etFloat:
      if (ch == u',' || ch == u'.') return ch == decimal || ch == thousands;
      return IsEditingChar(ch) || IsAsciiDigit(ch) || ch == u'-';
    case etMoney: return IsEditingChar(ch) || IsAsciiDigit(ch) || ch == u'-' || ch == decimal;
    case etRange: return IsEditingChar(ch) || IsAsciiDigit(ch) || IsRangeSeparator(ch) || ch == u';';
    case etHex: return IsEditingChar(ch) || ch == u'-' || IsHexChar(ch);
    case etAlphaNumeric: return IsEditingChar(ch) || IsAsciiDigit(ch) || IsAsciiLetter(ch);
    case etValidChars: return ch == kBackspace || Contains(validChars, ch);
    default: return true;
  }
}

// The first line of a clipboard text: the edit holds a single line.
String FirstLine(const String& text) { return text.substr(0, text.find_first_of(u"\r\n")); }

}  // namespace

// Characters.

void TDazCustomDropDown::PassChar(char16_t ch, TMessage& Message) {
  // Writing the character back into the message is what lets a converted one, such as an
  // uppercased letter, reach the edit in place of the typed one.
  Message.WParam = ch;
  HandleWindowMessage(Message);
}

void TDazCustomDropDown::HandleCharMessage(TMessage& Message) {
  if (!FEditorEnabled) return;
  // This comes before the texts and the selection are read, so that replacing a selection cannot
  // remove part of the prefix or suffix.
  KeepSelectionInValue();
  const String before = WindowText();
  const String value = Text();
  const bool wholeValueSelected = SelLength() == static_cast<int32_t>(value.size()) && !value.empty();
  // Typing over the whole value should be announced once, with the new value in place, so one
  // notification is swallowed in advance.
  if (wholeValueSelected) FBlockChange = true;
  auto ch = static_cast<char16_t>(Message.WParam);
  FilterTypedChar(ch, Message.LParam, Message);
  // A Backspace over the whole value has no second step: its notification went to the swallow
  // above, so the change is announced here.
  if (ch == kBackspace && wholeValueSelected && Text().empty() && before != WindowText()) Change();
  // A refused character leaves no swallowed notification behind.
  if (before == WindowText()) FBlockChange = false;
  if (Modified()) FIsModified = true;
}

// The order of the tests matters: Enter, Escape and the clipboard characters leave first, then
// come the checks on prefix and length, and last the rules of the edit type. A plain return
// without PassChar drops the character. ch is a reference because the separator and letter-case
// steps replace it.
bool TDazCustomDropDown::FilterTypedChar(char16_t& ch, LPARAM keyData, TMessage& Message) {
  const TDropDownEditSettings& settings = FEditSettings;
  TCustomForm* form = GetParentForm(this);
  const bool keyPreview = form && form->KeyPreview();
  if (ch == kReturn && IsControlKeyDown()) {
    Message.WParam = 0;
    Message.Result = 1;
    return true;
  }
  if (ch == kReturn) {
    // The handler gets a local copy, so changing the key in OnKeyPress has no effect on what
    // follows.
    char16_t key = kReturn;
    if (OnKeyPress) OnKeyPress(this, key);
    // The parent hears of Enter from here when DefaultHandling is off. The messages are posted,
    // not sent, so the parent handles them after this character is finished.
    if (!settings.DefaultHandling && Parent()) {
      PostMessage(Parent()->Handle(), WM_KEYDOWN, VK_RETURN, 0);
      if (keyPreview)
        PassChar(0, Message);
      else
        PostMessage(Parent()->Handle(), WM_KEYUP, VK_RETURN, 0);
    }
    return true;
  }
  if (ch == kEscape && !settings.DefaultHandling && Parent()) {
    if (keyPreview) {
      PassChar(ch, Message);
      return true;
    }
    // There is no return here: after the parent has been notified, Escape goes on to the edit
    // through the branch below.
    PostMessage(Parent()->Handle(), WM_KEYDOWN, VK_ESCAPE, 0);
    PostMessage(Parent()->Handle(), WM_KEYUP, VK_ESCAPE, 0);
  }
  // Escape changes nothing in the value, so it never marks the edit modified.
  if (ch == kEscape || (IsControlKeyDown() && (ch == kCtrlC || ch == kCtrlV || ch == kCtrlX))) {
    // Ctrl+C, Ctrl+V and Ctrl+X arrive as characters 3, 22 and 24, which the digit filters further
    // down would refuse.
    PassChar(ch, Message);
    return true;
  }
  const char16_t decimal = FormatSettings.DecimalSeparator;
  // With a decimal comma, the keypad's point types a comma. This must precede the filter, which
  // could refuse the point.
  if (settings.ExcelStyleDecimalSeparator && (ch == u'.' || ch == u',') && (keyData & kKeypadScanBit)) ch = decimal;
  const String value = Text();
  const int32_t prefixLength = PrefixLength();
  // With the caret at the start of the value and nothing selected, Backspace would eat the last
  // character of the prefix.
  if (ch == kBackspace && prefixLength > 0 && SelStart() <= prefixLength && SelLength() == 0) return true;
  // IntegerPartLength returns one more than the digits present, so the comparison stops the digit
  // after the last allowed one. With a limit of 3, "12" counts as 3 and takes another digit, while
  // "123" counts as 4 and does not. Text right of the decimal separator is not limited, and a
  // selection lifts the check because typing replaces it.
  if (settings.LengthLimit > 0 && IntegerPartLength(value) > settings.LengthLimit && SelLength() == 0 &&
      SelStart() < DecimalCaretPos() && ch != kBackspace && ch != decimal && !IsSignedMinus(ch))
    return true;
  // Backspace leaves before the type rules, so deleting a digit of a money value does not regroup
  // it at once.
  if (ch == kBackspace) {
    PassChar(ch, Message);
    return true;
  }
  // A line feed would break the single line. The Signed setting governs etNumeric, etFloat and
  // etMoney; a minus in etHex is not stopped here.
  if (ch == kLineFeed || (ch == u'-' && IsNumericType() && !settings.Signed)) return true;
  const TDropDownEditType type = settings.EditType;
  if (!IsAcceptedByType(type, ch, settings.ValidChars)) return true;
  switch (type) {
    case etString:
    case etPassword: SetModifiedState(true); break;
    case etNumeric:
      if (ch == u'-') {
        // An empty value also takes this branch, since both lengths are 0: the minus then stands
        // alone, ready for digits. In other cases it flips the sign of the number already there.
        if (SelLength() == static_cast<int32_t>(value.size())) {
          ShowValue(u"-");
          SetSelStart(prefixLength + 1);
          SetSelLength(0);
        } else {
          ToggleSign();
        }
        return true;
      }
      break;
    case etFloat:
    case etMoney:
      if (ApplyDecimalRules(ch)) return true;
      break;
    case etUppercase: ch = AnsiUpperCase(String(1, ch)).front(); break;
    case etLowerCase: ch = AnsiLowerCase(String(1, ch)).front(); break;
    case etMixedCase: {
      // The whole value is recased after the edit has inserted the character. Rewriting the window
      // text loses the caret, so its place is saved first and then set one further on, behind the
      // new character.
      const int32_t caret = SelStart();
      PassChar(ch, Message);
      ShowValue(ToNameCase(Text()));
      SetSelStart(caret + 1);
      SetSelLength(0);
      return true;
    }
    case etRange: {
      SetModifiedState(true);
      if (IsRangeSeparator(ch)) {
        // The caret indexes the window text directly, prefix included. A separator is dropped at
        // the start of the value or next to another separator, so a range cannot open with one or
        // hold two in a row.
        const String window = WindowText();
        const int32_t caret = SelStart();
        const bool separatorBefore =
            caret > 0 && caret <= int32_t(window.size()) && IsRangeSeparator(window[caret - 1]);
        const bool separatorAfter = caret < int32_t(window.size()) && IsRangeSeparator(window[caret]);
        if (caret <= prefixLength || separatorBefore || separatorAfter) return true;
      }
      break;
    }
    default: SetModifiedState(true); break;
  }
  PassChar(ch, Message);
  if (type == etMoney) {
    const String typed = Text();
    // A lone minus would be turned into "-0" by the formatting, and a just typed decimal separator
    // needs no regrouping, so both are left as typed.
    if (!typed.empty() && typed != u"-" && ch != decimal) {
      FIsModified = Modified();
      FormatMoneyText();
    }
  }
  return true;
}

// The caret moves with the digit it stood beside: in "12" with the caret at 1 the result is "-12"
// with the caret at 2. When the minus goes, the lower bound keeps the caret from sliding into the
// prefix.
void TDazCustomDropDown::ToggleSign() {
  String value = Text();
  const int32_t prefixLength = PrefixLength();
  int32_t caret = SelStart();
  if (Contains(value, u'-')) {
    value.erase(0, 1);
    caret = std::max(prefixLength, caret - 1);
  } else {
    value.insert(0, 1, u'-');
    ++caret;
  }
  ShowValue(value);
  SetSelStart(caret);
  SetSelLength(0);
  SetModifiedState(true);
}

// Returns true when the character has been dealt with or refused, and false when the caller should
// pass it to the edit. The tests run on the value as it stands before the character is inserted.
bool TDazCustomDropDown::ApplyDecimalRules(char16_t ch) {
  const char16_t decimal = FormatSettings.DecimalSeparator, thousands = FormatSettings.ThousandSeparator;
  const TDropDownEditType type = FEditSettings.EditType;
  const int16_t precision = FEditSettings.Precision;
  const String value = Text();
  const String selected = SelectedValueText();
  const int32_t prefixLength = PrefixLength();
  const int32_t caretInValue = SelStart() - prefixLength;
  // No second decimal separator is inserted; with a positive precision the caret jumps behind the
  // existing one instead. In etFloat a selection that contains the separator skips this step,
  // because typing will replace it. At precision 0 the character is refused.
  if (ch == decimal && (type == etMoney || !Contains(selected, decimal))) {
    if (Contains(value, decimal) || precision == 0) {
      if (precision > 0) {
        // Typing the separator over a fully selected "12.50" at precision 2 starts a new amount:
        // the value becomes "0.00" and the caret goes to 2, where the decimals begin.
        if (type == etMoney && SelLength() == static_cast<int32_t>(value.size()))
          SetText(String(u"0") + decimal + u"0");
        SelectAfterDecimal();
      }
      return true;
    }
  }
  if (type == etFloat && ch == u',' && thousands != u',') {
    // Only the text that survives the replacement counts, so a comma inside the selection does not
    // block a new one. The range check keeps erase from throwing on a position past the end.
    String outside = value;
    if (caretInValue >= 0 && caretInValue <= int32_t(value.size())) outside.erase(caretInValue, selected.size());
    if (Contains(outside, u',')) return true;
  }
  if ((ch == thousands || ch == decimal) && Contains(value, thousands)) {
    // A separator must stand three places from its nearest neighbour. In "1,234" the place after
    // the comma is 2: with the caret at 5 the distance is 3 and the character passes, with the
    // caret at 4 it is 2 and the character is refused.
    int32_t before = caretInValue, nearest = static_cast<int32_t>(value.size());
    String rest = value;
    for (size_t at = rest.find(thousands); at != String::npos; at = rest.find(thousands)) {
      const auto position = static_cast<int32_t>(at) + 1;
      const int32_t distance = std::abs(position - before);
      nearest = std::min(nearest, distance);
      if (distance < 3) return true;
      // The text up to this separator is cut off next, so the caret is made relative to the
      // remainder as well.
      if (position < before) before -= position;
      rest.erase(0, at + 1);
    }
    if (nearest > 3) return true;
  }
  const size_t decimalAt = value.find(decimal);
  // Once the decimals are full, digits overwrite instead of insert. In "1.25" at precision 2 with
  // the caret at 2, the "2" is selected and the typed digit replaces it; with the caret at 4 there
  // is nothing left to overwrite and the digit is dropped.
  if (precision > 0 && decimalAt != String::npos && caretInValue > int32_t(decimalAt) &&
      caretInValue >= int32_t(value.size()) - precision && int32_t(value.size() - decimalAt - 1) >= precision &&
      SelLength() == 0) {
    const bool atEnd = caretInValue >= int32_t(value.size());
    if (IsAsciiDigit(ch) && !atEnd) SetSelLength(1);
    if (atEnd && (ch == decimal || IsAsciiDigit(ch))) return true;
  }
  if (value.empty() && SelStart() == 0 && ch == decimal) {
    // A separator typed into an empty edit gets a zero in front, giving "0." with the caret behind
    // it, two places into the value.
    ShowValue(String(u"0") + decimal);
    SetSelStart(prefixLength + 2);
    SetSelLength(0);
    SetModifiedState(true);
    return true;
  }
  // With a selection the minus falls through and replaces the selected text like an ordinary
  // character.
  if (ch == u'-' && SelLength() == 0) {
    TScopedValue<int16_t> unformatted(FEditSettings.Precision, 0);
    ToggleSign();
    return true;
  }
  return false;
}

// Both ends are clamped separately, so an overlap with the prefix or suffix is trimmed and the
// rest stays selected. With a prefix of 2 and a value of 5 characters, a selection from 0 to 9
// becomes 2 to 7.
void TDazCustomDropDown::KeepSelectionInValue() {
  const int32_t valueStart = PrefixLength();
  const int32_t valueEnd = valueStart + static_cast<int32_t>(Text().size());
  const int32_t start = std::clamp(SelStart(), valueStart, valueEnd);
  const int32_t end = std::clamp(SelStart() + SelLength(), start, valueEnd);
  if (start == SelStart() && end - start == SelLength()) return;
  SetSelStart(start);
  SetSelLength(end - start);
}

String TDazCustomDropDown::SelectedValueText() {
  const String value = Text();
  const int32_t start = std::clamp(SelStart() - PrefixLength(), 0, static_cast<int32_t>(value.size()));
  return value.substr(static_cast<size_t>(start), static_cast<size_t>(std::max(0, SelLength())));
}

// Keys.

bool TDazCustomDropDown::KeyDownGuards(WORD key) {
  // Returning true means the key was refused or fully carried out here; false leaves it to the
  // normal handling. Most guards apply only while a prefix or suffix is shown, since without one
  // the edit's own limits are enough.
  const TDropDownEditSettings& settings = FEditSettings;
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  if (key == VK_DELETE || key == VK_BACK) KeepSelectionInValue();
  const int32_t prefixLength = PrefixLength();
  const int32_t selEnd = SelStart() + SelLength();
  const String value = Text();
  const int32_t valueEnd = prefixLength + static_cast<int32_t>(value.size());
  const bool hasPrefix = !ShownPrefix().empty(), hasSuffix = !ShownSuffix().empty();
  if (key == VK_RIGHT && hasSuffix && selEnd >= valueEnd) return true;
  if (key == VK_DELETE && hasSuffix) {
    // Delete at the end of the value would take the first character of the suffix.
    if (selEnd >= valueEnd && SelLength() == 0) return true;
    SetModifiedState(true);
  }
  if (key == VK_LEFT && hasPrefix && selEnd <= prefixLength) return true;
  if (key == VK_END && hasSuffix) {
    // With Shift the selection keeps its start and grows to the end of the value; without it both
    // ends meet there. Either way the caret stays out of the suffix.
    const int32_t from = shift ? SelStart() : valueEnd;
    SetSelStart(from);
    SetSelLength(valueEnd - from);
    return true;
  }
  if (key == VK_HOME && hasPrefix) {
    if (shift) {
      SelectAll();
    } else {
      SetSelStart(prefixLength);
      SetSelLength(0);
    }
    return true;
  }
  if (key == VK_BACK && hasPrefix) {
    if (SelStart() <= prefixLength + 1) return true;
    SetModifiedState(true);
  }
  if (key == VK_DELETE && SelStart() >= prefixLength) {
    // The deletion is tried on a copy, because removing the decimal separator joins the decimals
    // to the integer part. With a limit of 3, deleting the point in "123.45" would leave five
    // integer digits, so it is refused. The 1 subtracted offsets the extra one in
    // IntegerPartLength.
    String after = value;
    const int32_t start = SelStart() - prefixLength;
    if (start < int32_t(after.size())) after.erase(start, SelLength() > 0 ? SelLength() : 1);
    if (settings.LengthLimit > 0 && IntegerPartLength(after) - 1 > settings.LengthLimit) return true;
    SetModifiedState(true);
  }
  return false;
}

// Mouse.

bool TDazCustomDropDown::HandleMouseDown(TMessage& Message) {
  if (!FEditorEnabled || !Focused() || SelLength() == 0) return false;
  // The low word of the result is the character index; the high word holds the line.
  const auto index = static_cast<int32_t>(LOWORD(Perform(EM_CHARFROMPOS, 0, Message.LParam)));
  if (index < SelStart() || index > SelStart() + SelLength()) return false;
  // A press inside the selection is only remembered here. HandleMouseUp puts the caret at the
  // release point and clears the flag.
  FButtonDown = true;
  return true;
}

void TDazCustomDropDown::HandleMouseUp(TMessage& Message) {
  // The edit finishes its own selection first, and the corrections below then work on the final
  // one.
  HandleWindowMessage(Message);
  if (FButtonDown) {
    FButtonDown = false;
    SetSelStart(static_cast<int32_t>(LOWORD(Perform(EM_CHARFROMPOS, 0, Message.LParam))));
    SetSelLength(0);
  }
  const int32_t prefixLength = PrefixLength();
  const int32_t valueEnd = prefixLength + static_cast<int32_t>(Text().size());
  if (!ShownPrefix().empty() && SelStart() < prefixLength) SelectAll();
  if (!ShownSuffix().empty()) {
    if (SelStart() > valueEnd) {
      SetSelStart(valueEnd);
      SetSelLength(0);
    } else if (SelStart() + SelLength() > valueEnd) {
      SetSelLength(valueEnd - SelStart());
    }
  }
  if (!FEditorEnabled || ReadOnly()) DrawReadOnlyFocus();
}

// Focus.

void TDazCustomDropDown::HandleSetFocusMessage(TMessage& Message) {
  // The edit creates its caret while handling this message, so hiding it or moving the selection
  // has to come afterwards.
  HandleWindowMessage(Message);
  if (ComponentState().Contains(csLoading)) return;
  if (FEditorEnabled) {
    const TDropDownEditType type = FEditSettings.EditType;
    if (AutoSelect())
      SelectAll();
    else if (type == etFloat || type == etMoney)
      SelectBeforeDecimal();
  } else {
    HideCaret(Handle());
    Invalidate();
  }
}

void TDazCustomDropDown::HandleKillFocus(TMessage& Message) {
  if (!ComponentState().Contains(csLoading)) {
    const TDropDownEditType type = FEditSettings.EditType;
    const bool decimalType = type == etFloat || type == etMoney;
    const bool empty = Text().empty();
    const bool allowNull = FEditSettings.AllowNumericNullValue;
    // Formatting the value again fills up its decimals, so "12.5" becomes "12.50" at precision 2.
    // SetFloatValue marks the edit modified, hence the saved flag: leaving the field is not an
    // edit by the user.
    if (FEditSettings.Precision > 0 && decimalType && (!empty || !allowNull)) {
      const bool modified = FIsModified;
      SetFloatValue(GetFloatValue());
      SetModifiedState(modified);
    }
    if (type == etNumeric && empty && !allowNull) SetText(u"0");
    if (decimalType && Text().empty() && !allowNull) SetFloatValue(0);
  }
  // The inherited handling runs last, so code that reacts to the leaving finds the formatted
  // value.
  HandleWindowMessage(Message);
  if (!FEditorEnabled) Invalidate();
}

void TDazCustomDropDown::DoEnter() {
  // When the focus comes from a mouse click, selecting everything would override the caret the
  // click is placing.
  if (AutoSelect() && !ControlState().Contains(csLButtonDown) && HandleAllocated()) SelectAll();
  TCustomMaskEdit::DoEnter();
  if (HandleAllocated()) UpdateEditRect();
}

void TDazCustomDropDown::ReplaceTypedCharacter(const String& value) {
  // The swallow set for a typed character replacing the selected value is
  // meant for the edit's own replacement, which does not happen here.
  FBlockChange = false;
  SetText(value);
}

void TDazCustomDropDown::Change() {
  // The flag covers one notification and clears itself. Code that sets it must be sure a change
  // follows, or the next real one is lost.
  if (FBlockChange) {
    FBlockChange = false;
    return;
  }
  TCustomMaskEdit::Change();
}

// Clipboard.

void TDazCustomDropDown::HandleCut(TMessage& Message) {
  if (!FEditorEnabled || ReadOnly()) return;
  KeepSelectionInValue();
  bool allow = true;
  // A copy message that arrives while the cut is carried out must not raise OnClipboardCopy as
  // well; the scope restores the flag on leaving.
  TScopedValue<bool> noCopyEvent(FBlockCopy, true);
  if (OnClipboardCut) OnClipboardCut(this, SelectedValueText(), allow);
  if (allow) HandleWindowMessage(Message);
}

void TDazCustomDropDown::HandleCopy(TMessage& Message) {
  bool allow = true;
  if (!FBlockCopy && OnClipboardCopy) OnClipboardCopy(this, SelectedValueText(), allow);
  if (allow) HandleWindowMessage(Message);
}

void TDazCustomDropDown::HandlePaste(TMessage&) {
  if (ReadOnly()) return;
  // The edit's own paste is not called. The complete new value is built and checked first, so a
  // refused paste leaves the old value untouched.
  const String pasted = FirstLine(ClipboardText());
  if (pasted.empty()) return;
  const TDropDownEditSettings& settings = FEditSettings;
  const String value = Text();
  const int32_t prefixLength = PrefixLength();
  const int32_t start = std::clamp(SelStart() - prefixLength, 0, static_cast<int32_t>(value.size()));
  const int32_t replaced = std::min(std::max(0, SelLength()), static_cast<int32_t>(value.size()) - start);
  // Pasting "9" over the "34" in "12345" gives start 2 and replaced 2, thus "12", "9" and "5" join
  // to "1295".
  const String newValue = value.substr(0, start) + pasted + value.substr(start + replaced);
  bool allow = true;
  // The handler sees the whole resulting value, and it is asked before the length and type checks,
  // so its consent does not guarantee the paste.
  if (OnClipboardPaste) OnClipboardPaste(this, newValue, allow);
  if (!allow) return;
  if (MaxLength() > 0 && int32_t(pasted.size() + value.size()) - SelLength() > MaxLength()) return;
  const char16_t decimal = FormatSettings.DecimalSeparator;
  const bool signAllowed = settings.Signed || !Contains(newValue, u'-');
  const TDropDownEditType type = settings.EditType;
  switch (type) {
    case etString:
    case etPassword: SetText(newValue); break;
    case etNumeric:
      // The joined result is tested, since a valid piece can spoil the whole: "-5" pasted into the
      // middle of "12" gives "1-52".
      if (GetNumberKind(newValue) != number_text::nkInteger || !signAllowed) return;
      SetText(newValue);
      break;
    case etFloat:
    case etMoney:
      if (GetNumberKind(newValue) > number_text::nkFloat || (settings.Precision == 0 && Contains(pasted, decimal)) ||
          !signAllowed)
        return;
      SetText(newValue);
      // The text has to be in the window before this line, because GetFloatValue reads it from
      // there; writing the number back gives it the type's format.
      SetFloatValue(GetFloatValue());
      break;
    case etUppercase: SetText(AnsiUpperCase(newValue)); break;
    case etLowerCase: SetText(AnsiLowerCase(newValue)); break;
    case etMixedCase: SetText(ToNameCase(newValue)); break;
    case etAlphaNumeric:
      if (!std::all_of(newValue.begin(), newValue.end(),
                       [](char16_t c) { return IsAsciiDigit(c) || IsAsciiLetter(c); }))
        return;
      SetText(newValue);
      break;
    case etValidChars:
      if (!std::all_of(newValue.begin(), newValue.end(), [&](char16_t c) { return Contains(settings.ValidChars, c); }))
        return;
      SetText(newValue);
      break;
    case etRange:
    case etHex: return;
  }
  // Grouping may have shifted the characters of a longer amount, so the place of the insertion is
  // no longer known and everything is selected. Otherwise a paste over a selection stays selected,
  // and a plain insertion leaves the caret behind it.
  if (type == etMoney && Text().size() > 3) {
    SelectAll();
  } else {
    const int32_t insertedAt = prefixLength + start;
    const auto length = static_cast<int32_t>(pasted.size());
    SetSelStart(replaced > 0 ? insertedAt : insertedAt + length);
    SetSelLength(replaced > 0 ? length : 0);
  }
  // SetText cleared the modified state, so this has to come last.
  SetModifiedState(true);
}
