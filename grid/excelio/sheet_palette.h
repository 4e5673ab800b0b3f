#pragma once
// The 56-entry colour palette of a spreadsheet file as seen from the grid's
// colours. A colour takes the entry that holds it exactly, else the nearest
// entry (squared distance over red, green and blue). Unless the file keeps
// its standard palette, the nearest entry that no format or font of the file
// uses yet is redefined to the exact colour instead; when every entry is
// used, the nearest one serves. An entry that answered a colour exactly is
// never redefined afterwards, so answers are remembered per colour.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/graphics/colors.h"

class TExcelFile;

class TSheetPalette {
 public:
  TSheetPalette(TExcelFile& File, bool KeepStandardPalette);

  // The palette index (1..55) for a colour; system colours are resolved first.
  int32_t IndexOf(TColor Color);

 private:
  int32_t Match(uint32_t rgb);

  TExcelFile& FFile;
  bool FKeepStandard;
  std::vector<bool> FUsed;
  std::unordered_map<uint32_t, int32_t> FCache;
};
