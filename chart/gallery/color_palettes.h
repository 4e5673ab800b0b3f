#pragma once
// The named colour palettes a chart can take (its ColorPaletteIndex): index 0
// empties the chart's own palette, so the panel's default colours apply;
// indexes 1 .. 16 have tables of their own.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/graphics/colors.h"
#include "platform/rtl/string_list.h"

class TCustomAxisPanel;
class TStrings;

// The list of palette names in index order (PaletteNames); its class
// operations work on that list and on the colour tables.
class TColorPalettes : public TStringList {
 public:
  static constexpr int32_t kCount = 17;

  // Adds "Default" first when AddDefault, then each palette name with its
  // index as the item's object (read back with PaletteIndexOf).
  static void AddTo(TStrings* Items, bool AddDefault);
  // The index attached to item Index of a list AddTo filled; -1 for the
  // "Default" line.
  static int32_t PaletteIndexOf(const TStrings* Items, int32_t Index);
  // A copy of the table of Index; empty for 0 and for any index without one.
  static std::vector<TColor> GetPalette(int32_t Index);
  // Applies the palette of Index and, on a chart, stores Index as its
  // palette index; repaints the chart.
  static void ApplyPalette(TCustomAxisPanel* Chart, int32_t Index);
  // The chart's palette becomes a copy of Colors; every series without a
  // colour of its own takes a free palette colour.
  static void ApplyPalette(TCustomAxisPanel* Chart, std::span<const TColor> Colors);
};

// Made on first use (the chart module fills it at start-up with the names of
// the message table); freed by FreePaletteNames.
TColorPalettes& PaletteNames();
// Fills the list with the 17 palette names of the message table.
void FillPaletteNames();
void FreePaletteNames();
