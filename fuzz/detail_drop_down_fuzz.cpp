// fuzz-deps: vlm_controls vlm_rendering vlm_platform
// Typing and keys against a detail drop-down over arbitrary captions. The
// first byte picks the number of captions, case matching and whether the
// edit can be typed into; each caption is a length byte and that many
// characters; each following pair is a command and its data byte. Nothing
// raises, and ItemIndex stays -1 or an index of the items.
#include <cstdint>
#include <cstdlib>

#include "controls/dropdown/detail/daz_detail_drop_down.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/ui/components/form.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/window_messages.h"

namespace {

// Letters in both cases, so that completion and case folding meet.
constexpr char16_t kDetailChars[] = u"aApPrRbBxX 1\u00e9\u00c9\u0416\u0436";

char16_t DetailCharOf(uint8_t byte) { return kDetailChars[byte % (sizeof(kDetailChars) / sizeof(char16_t) - 1)]; }

void CheckPick(const TDazDetailDropDown* detail) {
  if (detail->ItemIndex() < -1 || detail->ItemIndex() >= detail->Items()->Count()) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 2000) return 0;
  TTestDriver driver;
  TForm* form = MakeForm<TForm>(nullptr);
  auto* detail = new TDazDetailDropDown(form);
  detail->SetParent(form);
  detail->SetMatchCase(data[0] & 0x10);
  detail->SetEditorEnabled(!(data[0] & 0x20));
  if (data[0] & 0x40) detail->SetItemHeight(0);
  size_t i = 1;
  for (int32_t captions = data[0] % 6; captions > 0 && i < size; --captions) {
    const size_t length = data[i++] % 12;
    String caption;
    for (size_t c = 0; c < length && i < size; ++c) caption += DetailCharOf(data[i++]);
    detail->Items()->Add()->SetCaption(caption);
  }
  form->Show();
  detail->SetFocus();
  driver.RunUntilIdle();
  static constexpr WORD kDetailKeys[] = {VK_BACK,   VK_DELETE, VK_LEFT,  VK_RIGHT, VK_UP,   VK_DOWN,
                                         VK_RETURN, VK_ESCAPE, VK_PRIOR, VK_NEXT,  VK_HOME, VK_END};
  for (; i + 1 < size; i += 2) {
    const uint8_t command = data[i], arg = data[i + 1];
    switch (command % 5) {
      case 0: driver.TypeText(String(1, DetailCharOf(arg))); break;
      case 1: driver.PressKey(kDetailKeys[arg % 12]); break;
      case 2: detail->SetItemIndex(static_cast<int8_t>(arg)); break;
      case 3: arg & 1 ? detail->ShowDropDown() : detail->HideDropDown(arg & 2); break;
      case 4: driver.AdvanceClock(arg * 4); break;
    }
    driver.RunUntilIdle();
    CheckPick(detail);
  }
  delete form;
  return 0;
}
