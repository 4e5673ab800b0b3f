// fuzz-deps: vlm_controls vlm_rendering vlm_platform
// The time picker drop-down fed arbitrary texts and keys: the first byte
// picks the separator (':' or '.'), seconds and the editor; each following
// pair is a command: a typed digit, a typed character, a key, a caret
// position, a written text of the next bytes, or switching the seconds.
// Nothing raises and the time stays within one day.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "controls/dropdown/timepicker/daz_time_picker_drop_down.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/rtl/format_settings.h"
#include "platform/ui/components/form.h"
#include "platform/ui/windowing/window_messages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 4096) return 0;
  TTestDriver driver;
  GetLocaleFormatSettings(1033, FormatSettings);
  FormatSettings.TimeSeparator = data[0] & 1 ? u'.' : u':';
  TForm* form = MakeForm<TForm>(nullptr);
  auto* picker = new TDazTimePickerDropDown(form);
  picker->SetParent(form);
  picker->SetShowSeconds(data[0] & 2);
  picker->SetEditorEnabled(data[0] & 4);
  form->Show();
  picker->SetFocus();
  driver.RunUntilIdle();
  static constexpr WORD kKeys[] = {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_HOME, VK_END, VK_BACK, VK_DELETE};
  size_t i = 1;
  while (i + 1 < size) {
    const uint8_t command = data[i], a = data[i + 1];
    i += 2;
    switch (command % 6) {
      case 0: picker->Perform(WM_CHAR, u'0' + a % 10); break;
      case 1: picker->Perform(WM_CHAR, a); break;
      case 2: picker->Perform(WM_KEYDOWN, kKeys[a % 8]); break;
      case 3: picker->SetSelStart(a % 10); break;
      case 4: {
        const size_t length = std::min<size_t>(a % 12, size - i);
        const String text = Utf8ToString(std::string_view(reinterpret_cast<const char*>(data + i), length));
        static_cast<TCustomMaskEdit*>(picker)->SetText(text);
        i += length;
        break;
      }
      case 5: picker->SetShowSeconds(a & 1); break;
    }
    driver.RunUntilIdle();
    if (!(picker->Time() >= 0 && picker->Time() < 1)) abort();
  }
  delete form;
  return 0;
}
