/*
 * Builds the default palette as a record body and gives bounds-checked access to the colours in a
 * palette record. One constant table feeds both StandardPalette, which reads it directly, and
 * CreateStandard, which writes it out after the count word. GetColor and SetColor work on the
 * record's own bytes, so a record with different colours or another count never consults the
 * table.
 */
#include "xlsAdapter/records/palette_record.h"

#include <array>

#include "xlsAdapter/xls_messages.h"

namespace {

// Each part must be 0..255, since nothing is masked: Rgb(255, 153, 0) gives 0x0099FF.
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }

// Position is the palette entry, so the order must stay. Some colours occur twice, such as Rgb(0,
// 0, 128) at entries 10 and 24, so a colour does not identify one entry.
constexpr std::array<uint32_t, StandardPaletteCount> StandardColors{
    Rgb(0, 0, 0),       Rgb(255, 255, 255), Rgb(255, 0, 0),     Rgb(0, 255, 0),     Rgb(0, 0, 255),
    Rgb(255, 255, 0),   Rgb(255, 0, 255),   Rgb(0, 255, 255),   Rgb(128, 0, 0),     Rgb(0, 128, 0),
    Rgb(0, 0, 128),     Rgb(128, 128, 0),   Rgb(128, 0, 128),   Rgb(0, 128, 128),   Rgb(192, 192, 192),
    Rgb(128, 128, 128), Rgb(153, 153, 255), Rgb(153, 51, 102),  Rgb(255, 255, 204), Rgb(204, 255, 255),
    Rgb(102, 0, 102),   Rgb(255, 128, 128), Rgb(0, 102, 204),   Rgb(204, 204, 255), Rgb(0, 0, 128),
    Rgb(255, 0, 255),   Rgb(255, 255, 0),   Rgb(0, 255, 255),   Rgb(128, 0, 128),   Rgb(128, 0, 0),
    Rgb(0, 128, 128),   Rgb(0, 0, 255),     Rgb(0, 204, 255),   Rgb(204, 255, 255), Rgb(204, 255, 204),
    Rgb(255, 255, 153), Rgb(153, 204, 255), Rgb(255, 153, 204), Rgb(204, 153, 255), Rgb(255, 204, 153),
    Rgb(51, 102, 255),  Rgb(51, 204, 204),  Rgb(153, 204, 0),   Rgb(255, 204, 0),   Rgb(255, 153, 0),
    Rgb(255, 102, 0),   Rgb(102, 102, 153), Rgb(150, 150, 150), Rgb(0, 51, 102),    Rgb(51, 153, 102),
    Rgb(0, 51, 0),      Rgb(51, 51, 0),     Rgb(153, 51, 0),    Rgb(153, 51, 102),  Rgb(51, 51, 153),
    Rgb(51, 51, 51)};

}  // namespace

uint32_t StandardPalette(int32_t Index) {
  if (Index < 0 || Index >= StandardPaletteCount)
    throw Exception(XlsMessages::ErrIndexOutOfRange, {Index, u"Palette index", 0, StandardPaletteCount - 1});
  return StandardColors[Index];
}

std::unique_ptr<TPaletteRecord> TPaletteRecord::CreateStandard() {
  // The body gets its full 226 bytes (2 + 4 * 56) first, because the setters check the range and
  // never grow it.
  auto record = std::make_unique<TPaletteRecord>(xlr_PALETTE, TRecordData(2 + 4 * StandardPaletteCount, 0));
  SetWord(record->Data, 0, StandardPaletteCount);
  for (int32_t i = 0; i < StandardPaletteCount; ++i) SetLongWord(record->Data, 2 + 4 * i, StandardColors[i]);
  return record;
}

uint32_t TPaletteRecord::GetColor(int32_t Index) const {
  // The limit is the count word stored in the body, not 56; with a count of 0 every index is
  // refused.
  if (Index < 0 || Index >= Count())
    throw Exception(XlsMessages::ErrIndexOutOfRange, {Index, u"Palette Color Index", 0, Count() - 1});
  return GetLongWord(Data, 2 + 4 * static_cast<size_t>(Index));
}

void TPaletteRecord::SetColor(int32_t Index, uint32_t Value) {
  if (Index < 0 || Index >= Count()) throw Exception(XlsMessages::ErrTooManyEntries, {Index, Count() - 1});
  // Entry 3 starts at byte 14, after the count word and three colours.
  SetLongWord(Data, 2 + 4 * static_cast<size_t>(Index), Value);
}
