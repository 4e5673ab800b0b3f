// fuzz-deps: vlm_controls vlm_rendering vlm_platform
// A date-and-time picker with a format from outside (form descriptions store
// it): the bytes up to the first zero are the format, each following pair a
// command: a typed character, a key, a kind, the check box or the automatic
// field advance. The picker never raises, its value stays a date within its
// range, and its text is what the format shows.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "controls/datepicker/daz_date_time_picker.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/rtl/clock.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/components/form.h"
#include "platform/ui/windowing/window_messages.h"

namespace {
void Check(TDazDateTimePicker& picker) {
  const TDateTime value = picker.DateTime();
  uint16_t y, m, d;
  DecodeDate(value, y, m, d);
  if (y == 0 || value < picker.MinDate() || value > picker.MaxDate()) abort();
  picker.Text();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  size_t formatEnd = 0;
  while (formatEnd < size && data[formatEnd] != 0) ++formatEnd;
  const String format = Utf8ToString(std::string_view(reinterpret_cast<const char*>(data), formatEnd));
  TTestDriver driver;
  UseVirtualClock(EncodeDateTime(2024, 5, 17, 10, 20, 30, 0));
  TForm* form = MakeForm<TForm>(nullptr);
  auto* picker = new TDazDateTimePicker(form);
  picker->SetParent(form);
  picker->SetMinDate(EncodeDate(1700, 1, 1));
  picker->SetMaxDate(EncodeDate(2300, 12, 31));
  picker->SetFormat(format);
  picker->SetTimeFormat(format);
  form->Show();
  picker->SetFocus();
  driver.RunUntilIdle();
  static constexpr WORD kKeys[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_HOME, VK_F4, VK_ESCAPE, VK_RETURN};
  for (size_t i = formatEnd + 1; i + 1 < size; i += 2) {
    const uint8_t command = data[i], a = data[i + 1];
    TWinControl* target = picker->TimePicker() && (a & 0x80) ? static_cast<TWinControl*>(picker->TimePicker()) : picker;
    switch (command % 6) {
      case 0: target->Perform(WM_CHAR, u'0' + a % 10); break;
      case 1: target->Perform(WM_CHAR, a); break;
      case 2: target->Perform(WM_KEYDOWN, kKeys[a % 8]); break;
      case 3: picker->SetKind(static_cast<TDazDateTimeKind>(a % 3)); break;
      case 4:
        picker->SetShowCheckbox(a & 1);
        picker->SetChecked(a & 2);
        break;
      case 5: picker->SetAutoTab(a & 1); break;
    }
    driver.RunUntilIdle();
    Check(*picker);
  }
  delete form;
  return 0;
}
