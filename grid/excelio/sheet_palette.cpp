/*
 * Maps grid colours to entries 1 to 55 of a file's colour palette. An exact match is taken first.
 * Failing that, the nearest unused entry is redefined to the wanted colour, or the nearest entry
 * is used as it is when the standard palette is kept or none is free. Each answer is cached by its
 * RGB value.
 */
#include "grid/excelio/sheet_palette.h"

#include <limits>

#include "xlsAdapter/interface/excel_file.h"

namespace {

constexpr int32_t kFirstEntry = 1;
constexpr int32_t kLastEntry = 55;
// Black, white and the first entry are never redefined.
constexpr int32_t kReservedEntries = 3;

int64_t Distance(uint32_t a, uint32_t b) {
  int64_t sum = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int64_t d = int64_t((a >> shift) & 0xFF) - int64_t((b >> shift) & 0xFF);
    sum += d * d;
  }
  return sum;
}

}  // namespace

TSheetPalette::TSheetPalette(TExcelFile& File, bool KeepStandardPalette)
    : FFile(File), FKeepStandard(KeepStandardPalette) {
  if (FKeepStandard) return;
  FUsed = FFile.GetUsedPaletteColors();
  // Match indexes FUsed up to kLastEntry, so a shorter list is padded with free entries.
  if (FUsed.size() < size_t(kLastEntry + 1)) FUsed.resize(kLastEntry + 1, false);
  for (int32_t i = 0; i < kReservedEntries; ++i) FUsed[size_t(i)] = true;
}

int32_t TSheetPalette::IndexOf(TColor Color) {
  const uint32_t rgb = static_cast<uint32_t>(ColorToRGB(Color)) & 0xFFFFFF;
  // A cached index stays right because Match does not redefine an entry it has marked as used.
  if (auto it = FCache.find(rgb); it != FCache.end()) return it->second;
  const int32_t index = Match(rgb);
  FCache.emplace(rgb, index);
  return index;
}

int32_t TSheetPalette::Match(uint32_t rgb) {
  int32_t nearest = kFirstEntry;
  int64_t nearestDistance = std::numeric_limits<int64_t>::max();
  for (int32_t i = kFirstEntry; i <= kLastEntry; ++i) {
    const int64_t d = Distance(FFile.GetColorPalette(i) & 0xFFFFFF, rgb);
    if (d == 0) {
      // An entry that now shows a grid colour is no longer free to redefine.
      if (!FKeepStandard) FUsed[size_t(i)] = true;
      return i;
    }
    if (d < nearestDistance) {
      nearestDistance = d;
      nearest = i;
    }
  }
  // Has to return here: FUsed is left empty when the standard palette is kept.
  if (FKeepStandard) return nearest;

  int32_t nearestFree = -1;
  int64_t freeDistance = std::numeric_limits<int64_t>::max();
  for (int32_t i = kFirstEntry; i <= kLastEntry; ++i) {
    if (FUsed[size_t(i)]) continue;
    const int64_t d = Distance(FFile.GetColorPalette(i) & 0xFFFFFF, rgb);
    if (d < freeDistance) {
      freeDistance = d;
      nearestFree = i;
    }
  }
  if (nearestFree < 0) return nearest;
  FFile.SetColorPalette(nearestFree, rgb);
  FUsed[size_t(nearestFree)] = true;
  return nearestFree;
}
