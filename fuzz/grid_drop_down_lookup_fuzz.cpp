// fuzz-deps: vlm_grid vlm_controls vlm_rendering vlm_xls vlm_platform
// Typing, Backspace and Enter in the edit and in the open list of a grid
// drop-down over arbitrary lookup texts. The first byte picks the number of
// rows, whether the rows come from items or from the grid's cells, the
// lookup method and the list style; each row is a length byte and that many
// characters; each following pair is a command and its data byte. Nothing
// raises, the header row stays, and ItemIndex stays -1 or an entry.
#include <cstdint>
#include <cstdlib>

#include "grid/dropdown/custom_grid_drop_down.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/ui/components/form.h"
#include "platform/ui/windowing/keyboard.h"

namespace {

// Letters in both cases, blanks and the characters sharing codes with the
// navigation keys.
constexpr char16_t kLookupChars[] = u"aApPlLeE !#$&(1\u00e9\u00c9";

char16_t LookupCharOf(uint8_t byte) { return kLookupChars[byte % (sizeof(kLookupChars) / sizeof(char16_t) - 1)]; }

void CheckList(const TCustomDazGridDropDown* drop) {
  const griddropdown::TDazColGrid* list = drop->DazColGrid();
  if (list->RowCount() < 1 || list->FixedRows() != 1) abort();
  if (drop->ItemIndex() < -1 || (drop->UseItems() && drop->ItemIndex() >= drop->Items()->Count())) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 2000) return 0;
  TTestDriver driver;
  TForm* form = MakeForm<TForm>(nullptr);
  auto* drop = new TCustomDazGridDropDown(form);
  drop->SetParent(form);
  const bool useItems = !(data[0] & 0x08);
  drop->SetUseItems(useItems);
  drop->SetLookupMethod(static_cast<TLookupMethod>((data[0] >> 4) % 3));
  drop->SetStyle(data[0] & 0x40 ? dsDropDownList : dsDropDown);
  drop->SetCaseSensitive(data[0] & 0x80);
  drop->Columns()->Add()->SetHeader(u"Name");
  griddropdown::TDazColGrid* list = drop->DazColGrid();
  const int32_t rows = data[0] % 8;
  if (!useItems) list->SetRowCount(rows + 1);
  size_t i = 1;
  drop->BeginUpdate();
  for (int32_t row = 0; row < rows && i < size; ++row) {
    const size_t length = data[i++] % 10;
    String text;
    for (size_t c = 0; c < length && i < size; ++c) text += LookupCharOf(data[i++]);
    if (useItems)
      drop->Items()->Add()->Text()->Add(text);
    else
      list->SetCells(0, row + 1, text);
  }
  drop->EndUpdate();
  form->Show();
  drop->SetFocus();
  driver.RunUntilIdle();
  static constexpr WORD kLookupKeys[] = {VK_BACK, VK_RETURN, VK_ESCAPE, VK_DOWN, VK_UP, VK_HOME, VK_END, VK_NEXT};
  for (; i + 1 < size; i += 2) {
    const uint8_t command = data[i], arg = data[i + 1];
    switch (command % 5) {
      case 0: driver.TypeText(String(1, LookupCharOf(arg))); break;
      case 1: driver.PressKey(kLookupKeys[arg % 8]); break;
      case 2: drop->SetItemIndex(static_cast<int8_t>(arg)); break;
      case 3: arg & 1 ? drop->ShowDropDown() : drop->HideDropDown(arg & 2); break;
      case 4: drop->LookupKey(arg & 1 ? u'\b' : LookupCharOf(arg)); break;
    }
    driver.RunUntilIdle();
    CheckList(drop);
  }
  delete form;
  return 0;
}
