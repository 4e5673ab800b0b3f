/*
 * Keeps the clipboard format numbers that the drop code looks up in a data object, and turns the
 * key state into a drop effect. The numbers are one set shared by all callers; TEnumFormats has
 * them registered in its constructor, before it searches for any of them.
 */
#include "grid/dragdrop/drop_formats.h"

#include "platform/ui/windowing/clipboard.h"
#include "platform/ui/windowing/window_messages.h"

namespace {
// While a number is 0, TEnumFormats::HasFormat reports its format as absent.
CLIPFORMAT richTextFormat = 0, gridColumnFormat = 0, gridCellsFormat = 0, urlFormat = 0;
}

void RegisterDropFormats() {
  if (!OpenClipboard(nullptr)) return;
  richTextFormat = static_cast<CLIPFORMAT>(RegisterClipboardFormat(kRichTextFormatName));
  gridColumnFormat = static_cast<CLIPFORMAT>(RegisterClipboardFormat(kGridColumnFormatName));
  gridCellsFormat = static_cast<CLIPFORMAT>(RegisterClipboardFormat(kGridCellsFormatName));
  urlFormat = static_cast<CLIPFORMAT>(RegisterClipboardFormat(kURLFormatName));
  CloseClipboard();
}

CLIPFORMAT RichTextClipFormat() { return richTextFormat; }
CLIPFORMAT GridColumnClipFormat() { return gridColumnFormat; }
CLIPFORMAT GridCellsClipFormat() { return gridCellsFormat; }
CLIPFORMAT URLClipFormat() { return urlFormat; }

DROPEFFECT DropEffectFromKeys(DWORD KeyState, DROPEFFECT AllowedEffects) {
  if (KeyState & MK_CONTROL) return DROPEFFECT_COPY;
  return (AllowedEffects & DROPEFFECT_MOVE) ? DROPEFFECT_MOVE : DROPEFFECT_COPY;
}
