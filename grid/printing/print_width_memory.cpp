// Keeping a grid's measured print widths from run to run.
#include "grid/printing/print_width_memory.h"

#include "grid/control/core/grid_control.h"
#include "platform/graphics/font.h"

// Builds the key that tells whether kept column widths still apply, and holds one set of widths
// per grid. Font settings are appended one by one while cell texts are folded into a single hash,
// so two keys match only when everything was added in the same order. Recall answers only for an
// equal key, and Keep replaces the previous key and widths together.
void TPrintWidthKey::Add(const TFont& Font) {
  int32_t styles = 0;
  for (TFontStyle style : {fsBold, fsItalic, fsUnderline, fsStrikeOut})
    styles = styles * 2 + (Font.Style().Contains(style) ? 1 : 0);
  for (int64_t number :
       {int64_t(Font.Height()), int64_t(Font.PixelsPerInch()), int64_t(styles), int64_t(Font.Orientation()),
        int64_t(Font.Charset()), int64_t(Font.Pitch()), int64_t(Font.Quality())})
    FNumbers.push_back(number);
  FNames.push_back(Font.Name());
}

void TPrintWidthKey::AddCellText(std::u16string_view Text) {
  // FNV-1a over the code units, the length first so that texts cannot run
  // into each other.
  constexpr uint64_t kPrime = 0x100000001b3ull;
  FCells = (FCells ^ Text.size()) * kPrime;
  for (char16_t unit : Text) FCells = (FCells ^ unit) * kPrime;
}

TPrintWidthMemory& TPrintWidthMemory::Of(TRevUvarorEvur& Grid) {
  for (int32_t i = 0; i < Grid.ComponentCount(); ++i)
    if (auto* memory = dynamic_cast<TPrintWidthMemory*>(Grid.Components(i))) return *memory;
  // The grid becomes the owner and frees the object; the next call finds it among the grid's
  // components.
  return *new TPrintWidthMemory(&Grid);
}

const std::vector<int32_t>* TPrintWidthMemory::Recall(const TPrintWidthKey& Key) const {
  // The pointer leads into this object, so its contents last only until the next Keep or Forget.
  return FHolds && FKey == Key ? &FWidths : nullptr;
}

void TPrintWidthMemory::Keep(TPrintWidthKey Key, std::vector<int32_t> Widths) {
  FKey = std::move(Key);
  FWidths = std::move(Widths);
  FHolds = true;
}

void TPrintWidthMemory::Forget() {
  FHolds = false;
  FWidths.clear();
}
