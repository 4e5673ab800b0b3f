// fuzz-deps: vlm_controls vlm_rendering vlm_platform
// Typing, keys, pastes and text writes into a drop-down edit of each edit
// type. The first byte picks the type and the locale, the second the settings
// (prefix, suffix, signed, precision, length limit); each following triple is
// a command with two bytes of data. Nothing raises, and the window text stays
// prefix + value + suffix.
#include <cstdint>
#include <cstdlib>

#include "controls/dropdown/edit/daz_custom_drop_down.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/global_memory.h"
#include "platform/ui/components/form.h"
#include "platform/ui/windowing/clipboard.h"
#include "platform/ui/windowing/window_messages.h"

namespace {

// Characters the filters care about, and a few they refuse.
constexpr char16_t kChars[] = u"0123456789.,-;+eEabcfgxyzAF \b\t\r\x1b\x03\x16\x18\x0a\x00e9\u00e9\u0416";

// Puts the text on the clipboard as a zero-terminated block, hence the one extra character in the
// allocation.
void PutOnClipboard(const String& text) {
  OpenClipboard(nullptr);
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t));
  auto* data = static_cast<char16_t*>(GlobalLock(block));
  std::copy(text.begin(), text.end(), data);
  data[text.size()] = 0;
  GlobalUnlock(block);
  // From here the clipboard owns the block, so it is not freed here.
  SetClipboardData(CF_UNICODETEXT, block);
  CloseClipboard();
}

// Maps each byte to a table character by remainder, so byte 11 gives a comma; the minus one keeps
// the literal's terminator out of the choice.
String TextOf(const uint8_t* data, size_t count) {
  String text;
  for (size_t i = 0; i < count; ++i) text += kChars[data[i] % (sizeof(kChars) / sizeof(char16_t) - 1)];
  return text;
}

class TEditProbe : public TDazCustomDropDown {
 public:
  using TDazCustomDropDown::TDazCustomDropDown;
  // Compares the window text with its three parts, then reads the number only to see that no text
  // makes it raise.
  void Check() {
    const String window = WindowText();
    const String& prefix = EditSettings().Prefix;
    const String& suffix = EditSettings().Suffix;
    // The length test catches a prefix and suffix that overlap: "$ kg" starts with "$ " and ends
    // with " kg", yet has 4 characters where the two need 5.
    if (!window.starts_with(prefix) || !window.ends_with(suffix) || window.size() < prefix.size() + suffix.size())
      abort();
    if (prefix + Text() + suffix != window) abort();
    GetFloatValue();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2 || size > 3000) return 0;
  TTestDriver driver;
  // The settings are global to the process, so they are kept here and put back at the end;
  // otherwise one input's locale would carry over into the next.
  const TFormatSettings saved = FormatSettings;
  GetLocaleFormatSettings(data[0] & 0x80 ? 1031 : 1033, FormatSettings);
  TForm* form = MakeForm<TForm>(nullptr);
  auto* edit = new TEditProbe(form);
  edit->SetParent(form);
  // A reference, not a copy: the assignments below act on the edit itself, and the selection
  // command later reads the current prefix through it.
  TDropDownEditSettings& settings = edit->EditSettings();
  edit->SetPrefix(data[1] & 1 ? u"$ " : u"");
  edit->SetSuffix(data[1] & 2 ? u" kg" : u"");
  settings.Signed = data[1] & 4;
  settings.ValidChars = u"abc1";
  settings.LengthLimit = data[1] & 8 ? 3 : 0;
  settings.ExcelStyleDecimalSeparator = data[1] & 16;
  // The mask removes the locale bit before the remainder: 0x8D selects locale 1031 and edit type
  // 13 % 12 = 1.
  edit->SetEditType(static_cast<TDropDownEditType>((data[0] & 0x7f) % 12));
  // Bits 5 and 6 give a precision from -1 to 2; 0x60, for instance, gives 3 - 1 = 2.
  edit->SetPrecision(static_cast<int16_t>((data[1] >> 5) % 4) - 1);
  form->Show();
  edit->SetFocus();
  driver.RunUntilIdle();
  edit->Check();
  static constexpr WORD kKeys[] = {VK_LEFT, VK_RIGHT, VK_HOME, VK_END, VK_DELETE, VK_BACK, VK_RETURN, VK_ESCAPE};
  // One or two bytes left over at the end do not make a command and are ignored.
  for (size_t i = 2; i + 2 < size; i += 3) {
    const uint8_t command = data[i], a = data[i + 1], b = data[i + 2];
    switch (command % 6) {
      case 0: edit->Perform(WM_CHAR, TextOf(&a, 1)[0], b & 1 ? LPARAM(1) << 22 : 0); break;
      case 1: edit->Perform(WM_KEYDOWN, kKeys[a % 8]); break;
      case 2:
        PutOnClipboard(TextOf(data + i + 1, 2));
        edit->Perform(WM_PASTE);
        break;
      case 3: edit->SetText(TextOf(data + i + 1, 2)); break;
      case 4: {
        // Counts the caret positions in the value, one more than its characters, so it is at least
        // 1 and the remainders below never divide by zero.
        const int32_t length = static_cast<int32_t>(edit->Text().size()) + 1;
        const int32_t start = static_cast<int32_t>(settings.Prefix.size()) + a % length;
        edit->SetSelStart(start);
        // Keeps the selection inside the value. With "$ " and "123" there are 4 positions; a = 6
        // starts at 2 + 2 = 4, and the length is b % 2, at most the last digit.
        edit->SetSelLength(b % (length - a % length));
        break;
      }
      case 5: edit->Perform(a & 1 ? WM_CUT : WM_COPY); break;
    }
    driver.RunUntilIdle();
    edit->Check();
  }
  // The form was passed to the edit as its owner, so deleting it frees the edit too.
  delete form;
  FormatSettings = saved;
  return 0;
}
