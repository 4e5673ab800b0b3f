#include "chart/utils/default_palette.h"

namespace {

constexpr TColor kDefaultColors[] = {
    0x0000FF,  // red
    0x008000,  // green
    0x00FFFF,  // yellow
    0xFF0000,  // blue
    0xFFFFFF,  // white
    0x808080,  // grey
    0xFF00FF,  // fuchsia
    0x808000,  // teal
    0x800000,  // navy
    0x000080,  // maroon
    0x00FF00,  // lime
    0x008080,  // olive
    0x800080,  // purple
    0xC0C0C0,  // silver
    0xFFFF00,  // aqua
    0x000000,  // black
    0xC0DCC0,  // money green
    0xF0CAA6,  // sky blue
    0xF0FBFF,  // cream
    0xA4A0A0,  // medium grey
};

}  // namespace

std::vector<TColor>& ChartDefaultPalette() {
  static std::vector<TColor> palette;
  return palette;
}

TColor DefaultPaletteColor(int32_t Index) {
  const std::vector<TColor>& palette = ChartDefaultPalette();
  if (palette.empty()) return clNone;
  const int64_t count = static_cast<int64_t>(palette.size());
  return palette[static_cast<size_t>(((Index % count) + count) % count)];
}

void SetChartDefaultPalette(std::span<const TColor> Colors) {
  if (Colors.size() <= 1) return ResetChartDefaultPalette();
  ChartDefaultPalette().assign(Colors.begin(), Colors.end());
}

void ResetChartDefaultPalette() { ChartDefaultPalette().assign(std::begin(kDefaultColors), std::end(kDefaultColors)); }
