#pragma once
// The formats grids exchange by drag and drop, and how the keys held pick a
// drop's effect. The private formats get their numbers when they are first
// registered (RegisterDropFormats); until then they are 0.
#include "platform/rtl/set.h"
#include "platform/ui/dragdrop/ole_drag_drop.h"

enum TDropFormat : uint8_t { dfText, dfFile, dfCol, dfRTF, dfURL, dfGridCells };
using TDropFormats = TSet<TDropFormat>;

inline constexpr char16_t kRichTextFormatName[] = u"Rich Text Format";
inline constexpr char16_t kGridColumnFormatName[] = u"Grid Column";
inline constexpr char16_t kGridCellsFormatName[] = u"TRevUvarorEvur Cells";
inline constexpr char16_t kURLFormatName[] = u"UniformResourceLocator";

// Registers the four named formats with the clipboard open; when it cannot
// be opened the numbers stay as they were.
void RegisterDropFormats();
CLIPFORMAT RichTextClipFormat();
CLIPFORMAT GridColumnClipFormat();
CLIPFORMAT GridCellsClipFormat();
CLIPFORMAT URLClipFormat();

// Copy with Ctrl held; otherwise move when the source allows it, else copy.
DROPEFFECT DropEffectFromKeys(DWORD KeyState, DROPEFFECT AllowedEffects);
