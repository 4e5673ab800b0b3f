// fuzz-deps: vlm_grid
// Pasting what another program put on the clipboard into a small grid. The
// first byte chooses the form and the settings: bit 0 the private cell format
// (else text), bits 1-5 row growth, column growth, inserting, the smart fill
// and pasting into read-only cells, bit 6 a selection paste, bit 7 a visible
// floating footer holding the last row; the second byte the selection. Text
// never fails to paste; a private block ends normally or in the streaming,
// conversion or list errors, a damaged one before anything is pasted.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "grid/control/core/grid_control.h"
#include "grid/exchange/clipboard/clipboard_formats.h"
#include "grid/options/floating_footer.h"
#include "grid/options/navigation.h"
#include "platform/graphics/image_data.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/strings.h"
#include "platform/ui/components/clipboard_object.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2 || size > 8192) return 0;
  const uint8_t mode = data[0], selection = data[1];
  const bool privateBlock = mode & 1;
  TRevUvarorEvur grid(nullptr);
  grid.SetColCount(5);
  grid.SetRowCount(6);
  TGridOptions options = grid.Options();
  options.Include(goEditing);
  grid.SetOptions(options);
  TNavigation& navigation = *grid.Navigation();
  navigation.SetAllowClipboardRowGrow(mode & 2);
  navigation.SetAllowClipboardColGrow(mode & 4);
  navigation.SetClipboardPasteAction(mode & 8 ? paInsert : paReplace);
  navigation.SetAllowSmartClipboard(mode & 16);
  navigation.SetAllowClipboardAlways(mode & 32);
  navigation.SetAllowFmtClipboard(privateBlock);
  grid.FloatingFooter()->SetVisible(mode & 128);
  const int32_t left = 1 + selection % 4, top = 1 + (selection >> 2) % 5;
  grid.SetSelection(TGridRect{left, top, std::min(4, left + (selection >> 5) % 4), 5});

  Clipboard()->Clear();
  if (privateBlock)
    Clipboard()->SetBuffer(GridCellsClipboardFormat(), data + 2, size - 2);
  else
    Clipboard()->SetAsText(Utf8ToString(std::string_view(reinterpret_cast<const char*>(data + 2), size - 2)));
  try {
    if (mode & 64)
      grid.PasteSelectionFromClipboard();
    else
      grid.PasteFromClipboard();
  } catch (const EFilerError&) {
    if (!privateBlock) abort();
  } catch (const EConvertError&) {
    if (!privateBlock) abort();
  } catch (const EListError&) {
    if (!privateBlock) abort();
  } catch (const EStringListError&) {
    if (!privateBlock) abort();
  } catch (const EInvalidGraphic&) {
    if (!privateBlock) abort();
  }
  Clipboard()->Clear();
  return 0;
}
