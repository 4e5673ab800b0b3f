// fuzz-deps: vlm_controls vlm_rendering vlm_platform
// Typed characters, Backspace, Enter and the stepping keys against arbitrary
// lookup texts of a multi-column drop-down, in the edit and in the open list.
// The first byte picks the settings, the second the number of items; then
// each item's text is a length byte and that many characters; each following
// pair is a command and its data. Nothing raises, and ItemIndex stays in range.
#include <cstdint>
#include <cstdlib>

#include "controls/dropdown/multicolumn/multi_column_drop_down.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/ui/components/form.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/window_messages.h"

namespace {

// Letters in both cases, the characters that share codes with navigation
// keys, and a few others.
constexpr char16_t kChars[] = u"aAbBpPlLeE!\"#$&(%' 1\u00e4\u00c4\u0416";
constexpr WORD kStepKeys[] = {VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT, VK_HOME, VK_END, VK_ESCAPE, VK_DELETE};

char16_t CharOf(uint8_t byte) { return kChars[byte % (sizeof(kChars) / sizeof(char16_t) - 1)]; }

// A key as the keyboard sends it: down, the character, up.
void Stroke(TWinControl* control, WORD key, char16_t ch) {
  control->Perform(WM_KEYDOWN, key);
  if (ch) control->Perform(WM_CHAR, ch);
  control->Perform(WM_KEYUP, key);
}

void CheckRange(const TDazMultiColumnDropDown* drop) {
  if (drop->ItemIndex() < -1 || drop->ItemIndex() >= drop->Items()->Count()) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2 || size > 2000) return 0;
  TTestDriver driver;
  TForm* form = MakeForm<TForm>(nullptr);
  auto* drop = new TDazMultiColumnDropDown(form);
  drop->SetParent(form);
  drop->SetMatchCase(data[0] & 1);
  drop->SetCaseSensitive(data[0] & 2);
  drop->SetReturnIsTab(data[0] & 4);
  drop->SetLookupColumn(data[0] & 8 ? 1 : 0);
  drop->SetEditorEnabled(!(data[0] & 16));
  drop->Columns()->Add();
  drop->Columns()->Add();
  size_t at = 2;
  drop->BeginUpdate();
  for (int items = data[1] % 12; items > 0 && at < size; --items) {
    multicolumn::TDropDownItem* item = drop->Items()->Add();
    String text;
    for (size_t length = data[at++] % 9; length > 0 && at < size; --length) text += CharOf(data[at++]);
    item->Text()->Add(text);
    if (data[1] & 0x80) item->Text()->Add(text + u"!");
  }
  drop->EndUpdate();
  form->Show();
  drop->SetFocus();
  driver.RunUntilIdle();
  for (; at + 1 < size; at += 2) {
    const uint8_t command = data[at], value = data[at + 1];
    TWinControl* list = drop->DroppedDown() ? static_cast<TWinControl*>(drop->List()) : nullptr;
    switch (command % 7) {
      case 0: Stroke(drop, 'A', CharOf(value)); break;
      case 1: Stroke(drop, VK_BACK, u'\b'); break;
      case 2: Stroke(list ? list : drop, VK_RETURN, u'\r'); break;
      case 3:
        if (list)
          drop->HideDropDown(value & 1);
        else
          drop->ShowDropDown();
        break;
      case 4:
        if (list) Stroke(list, 'A', CharOf(value));
        break;
      case 5: Stroke(list ? list : drop, kStepKeys[value % 8], 0); break;
      case 6: drop->SetItemIndex(static_cast<int8_t>(value) % 16); break;
    }
    driver.RunUntilIdle();
    CheckRange(drop);
  }
  delete form;
  return 0;
}
