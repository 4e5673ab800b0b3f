// fuzz-deps: vlm_controls vlm_rendering vlm_platform
// Key pad presses, typed characters, pastes, popup keys and text writes into
// a calculator drop-down. The first byte picks the locale (full stop or
// comma) and the thousands separators; each following triple is a command
// with two bytes of data. Nothing raises, and the text always reads as a
// number, is empty (which counts as 0) or is "Error".
#include <cstdint>
#include <cmath>
#include <cstdlib>

#include "controls/dropdown/calculator/calculator_drop_down.h"
#include "controls/dropdown/edit/number_text.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/global_memory.h"
#include "platform/rtl/number_parse.h"
#include "platform/ui/components/form.h"
#include "platform/ui/windowing/clipboard.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/window_messages.h"

namespace {

// Digits, both separators, the operator keys and a few characters the
// calculator refuses.
constexpr char16_t kCalculatorChars[] = u"0123456789.,-+*/=%cCe \b\r\x1b\t\u0663\u00bd";

String CalculatorTextOf(const uint8_t* data, size_t count) {
  String text;
  for (size_t i = 0; i < count; ++i)
    text += kCalculatorChars[data[i] % (sizeof(kCalculatorChars) / sizeof(char16_t) - 1)];
  return text;
}

void PutTextOnClipboard(const String& text) {
  OpenClipboard(nullptr);
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t));
  auto* data = static_cast<char16_t*>(GlobalLock(block));
  std::copy(text.begin(), text.end(), data);
  data[text.size()] = 0;
  GlobalUnlock(block);
  SetClipboardData(CF_UNICODETEXT, block);
  CloseClipboard();
}

class TCalculatorFuzzProbe : public TDazCalculatorDropdown {
 public:
  using TDazCalculatorDropdown::TDazCalculatorDropdown;
  void PressPadKey(int32_t index) { CalcButtonClick(ButtonPanel(), index % 30 - 1); }
  void TypeInPopup(char16_t key) { DropDownFormKeyPress(key); }
  void KeyDownInPopup(WORD key) { DropDownFormKeyDown(key, {}); }
  void Check() {
    const String text = Text();
    long double value = 0;
    if (text.empty() || text == u"Error") return;
    if (!TryStrToFloat(StripThousandSeparators(text), value)) abort();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 3000) return 0;
  TTestDriver driver;
  const TFormatSettings saved = FormatSettings;
  GetLocaleFormatSettings(data[0] & 0x80 ? 1031 : 1033, FormatSettings);
  TForm* form = MakeForm<TForm>(nullptr);
  auto* calc = new TCalculatorFuzzProbe(form);
  calc->SetParent(form);
  calc->SetShowThousandSeparator(data[0] & 1);
  calc->SetMaxLength(data[0] & 2 ? 6 : 0);
  form->Show();
  calc->SetFocus();
  driver.RunUntilIdle();
  static constexpr WORD kKeys[] = {VK_BACK, VK_TAB, VK_F4, VK_RETURN, VK_ESCAPE, VK_HOME, VK_END, VK_LEFT};
  for (size_t i = 1; i + 2 < size; i += 3) {
    const uint8_t command = data[i], a = data[i + 1], b = data[i + 2];
    switch (command % 8) {
      case 0:
      case 1: calc->PressPadKey(a); break;
      case 2: calc->Perform(WM_CHAR, CalculatorTextOf(&a, 1)[0]); break;
      case 3:
        PutTextOnClipboard(CalculatorTextOf(data + i + 1, 2));
        calc->SelectAll();
        calc->Perform(WM_PASTE);
        break;
      case 4: calc->SetText(CalculatorTextOf(data + i + 1, 2)); break;
      case 5:
        if (calc->DroppedDown())
          calc->TypeInPopup(CalculatorTextOf(&a, 1)[0]);
        else
          calc->ShowDropDown();
        break;
      case 6:
        if (calc->DroppedDown())
          calc->KeyDownInPopup(kKeys[a % 8]);
        else
          calc->Perform(WM_KEYDOWN, kKeys[a % 8]);
        break;
      case 7: calc->SetValue((static_cast<long double>(a) - 128) * std::pow(10.0L, b % 16 - 8)); break;
    }
    driver.RunUntilIdle();
    calc->Check();
  }
  delete form;
  FormatSettings = saved;
  return 0;
}
