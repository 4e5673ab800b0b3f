// fuzz-deps: vlm_controls vlm_rendering vlm_platform
// Typing into a spin edit: the first byte picks the kind of value and the
// ranges, then each three-byte command types a character (with or without the
// keypad's key data), pastes a short text, moves the caret, or steps up or
// down. The editor never raises, and after every step its value reads within
// its range.
#include <cstdint>
#include <cstdlib>

#include "controls/spin/spin_edit.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/ui/components/clipboard_object.h"
#include "platform/ui/components/form.h"
#include "platform/ui/windowing/clipboard.h"
#include "platform/ui/windowing/window_messages.h"

namespace {
void CheckRange(TZezSpinEdit& edit) {
  if (edit.SpinType() == sptNormal && (edit.Value() < edit.MinValue() || edit.Value() > edit.MaxValue())) abort();
  if (edit.SpinType() == sptFloat &&
      (edit.FloatValue() < edit.MinFloatValue() || edit.FloatValue() > edit.MaxFloatValue()))
    abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 4096) return 0;
  TTestDriver driver;
  TForm* form = MakeForm<TForm>(nullptr);
  auto* edit = new TZezSpinEdit(form);
  edit->SetParent(form);
  form->Show();
  driver.RunUntilIdle();
  edit->SetMinValue(-(data[0] & 0x0F));
  edit->SetMinFloatValue(-(data[0] & 0x0F) / 2.0);
  edit->SetPrecision((data[0] >> 4) & 3);
  edit->SetExcelStyleDecimalSeparator(data[0] & 0x40);
  edit->SetSpinType(static_cast<TZezSpinType>((data[0] >> 6) & 3));
  for (size_t i = 1; i + 2 < size; i += 3) {
    const uint8_t command = data[i], a = data[i + 1], b = data[i + 2];
    switch (command % 6) {
      case 0: edit->Perform(WM_CHAR, a, LPARAM(b & 1 ? 0x53 : 0x34) << 16); break;
      case 1: {
        String text;
        for (int k = 0; k < (b & 7); ++k) text += char16_t(u' ' + (a + 7 * k) % 64);
        Clipboard()->SetAsText(text);
        edit->Perform(WM_PASTE);
        break;
      }
      case 2: edit->SetSelStart(a % 16); edit->SetSelLength(b % 4); break;
      case 3: edit->StepUp(a & 1); CheckRange(*edit); break;
      case 4: edit->StepDown(a & 1); CheckRange(*edit); break;
      case 5: edit->SetEditorEnabled(a & 1); break;
    }
  }
  delete form;
  return 0;
}
