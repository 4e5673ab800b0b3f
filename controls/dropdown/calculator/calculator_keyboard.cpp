// The calculator's keyboard: characters typed into the edit, and keys typed
// while the popup has the focus.
#include "controls/dropdown/calculator/calculator_drop_down.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/string_utils.h"
#include "platform/ui/windowing/keyboard.h"

namespace {

constexpr char16_t kEnter = u'\r', kEscape = 0x1B, kBackspace = 0x08;

}  // namespace

// Key is in and out: setting it to 0 consumes the character, while whatever survives to the end
// goes on to the base class. The order matters, because operators must act before the character
// filter drops them.
void TDazCalculatorDropdown::HandleKeyPress(char16_t& Key) {
  if (!PadShowing()) {
    switch (Key) {
      case kEnter:
      case u'=': DoEquals(); break;
      case u'%': DoPercent(); break;
      case u'*': DoMultiply(); break;
      case u'+': DoPlus(); break;
      case u'-': DoMinus(); break;
      case u'/': DoDivide(); break;
      case u'C':
      case u'c':
        // FNewval makes the next digit replace this 0, and -1 drops the pending operation.
        SetText(u"0");
        FNewval = true;
        FPrevop = -1;
        break;
      default: break;
    }
  }
  const char16_t separator = FormatSettings.DecimalSeparator;
  const bool number = IsNumberChar(Key);
  if (!number && Key != separator && Key != kBackspace && Key != u'-') Key = 0;
  // "Error" stands for 0: a digit starts a new number there too.
  if (number && (Text() == u"0" || ShowsError() || FNewval)) {
    // Typing 7 over "0" gives "7", not "07". Key is cleared and the base skipped, or the digit
    // would be entered twice.
    ReplaceTypedCharacter(String(1, Key));
    Key = 0;
    CaretAfterFirstChar();
    FNewval = false;
    return;
  }
  // Deleting the only character leaves "0" instead of an empty text.
  if (Text().size() == 1 && Key == kBackspace) {
    ReplaceTypedCharacter(u"0");
    Key = 0;
    CaretAfterFirstChar();
    return;
  }
  // A separator typed over the whole value, or where "Error" stands for 0,
  // leaves 0 with its decimals.
  if (Key == separator && (ShowsError() || (SelLength() > 0 && SelLength() == static_cast<int32_t>(Text().size()))))
    SetText(u"0");
  // Refuses a second separator. This runs after the reset to "0" above, so a separator typed over
  // a fully selected "1.5" is still accepted.
  if (Key == separator && Text().find(separator) != String::npos) Key = 0;
  // A digit typed in front of the sign goes behind it.
  const auto signEnd = static_cast<int32_t>(Prefix().size()) + 1;
  // With "-5" and the caret at the very start, typing 3 gives "-35" instead of "3-5".
  if (number && Text().starts_with(u'-') && SelStart() < signEnd) SetSelStart(signEnd);
  TDazCustomDropDown::HandleKeyPress(Key);
}

void TDazCalculatorDropdown::CaretAfterFirstChar() {
  // Selection positions count the prefix too: with a prefix of two characters the caret goes to 3.
  SetSelStart(static_cast<int32_t>(Prefix().size()) + 1);
  SetSelLength(0);
}

void TDazCalculatorDropdown::DropDownFormKeyPress(char16_t& Key) {
  TDazCustomDropDown::DropDownFormKeyPress(Key);
  BeforeCalcAction();
  const char16_t separator = FormatSettings.DecimalSeparator;
  if (Key == separator && Text().find(separator) == String::npos) SetText(Text() + separator);
  if (IsNumberChar(Key) && AtMaxLength()) return;
  switch (Key) {
    case kEnter:
      // The result has to be in the text before the popup closes, since closing with false keeps
      // the text as it is.
      DoEquals();
      CloseDropDownForm(false);
      break;
    case kEscape: CloseDropDownForm(true); break;
    case u'%': DoPercent(); break;
    case u'*': DoMultiply(); break;
    case u'+': DoPlus(); break;
    case u'-': DoMinus(); break;
    case u'/': DoDivide(); break;
    case u'=': DoEquals(); break;
    case u'C':
    case u'c':
      SetText(u"0");
      FPrevval = 0;
      FNewval = true;
      FPrevop = -1;
      break;
    default:
      // A digit means the number is now being typed, so it no longer counts as a finished result
      // to replace.
      if (Key >= u'0' && Key <= u'9') FNewval = false;
      break;
  }
}

void TDazCalculatorDropdown::DropDownFormKeyDown(WORD& Key, TShiftState Shift) {
  TDazCustomDropDown::DropDownFormKeyDown(Key, Shift);
  if (Key == VK_TAB || Key == VK_F4) CloseDropDownForm(false);
  if (Key == VK_BACK) {
    String text = Text();
    // "12" becomes "1", and a further Backspace gives "0".
    if (!text.empty()) text.pop_back();
    SetText(text.empty() || text == ErrorText ? u"0" : text);
  }
}
