#pragma once
// The colour palette record and the default palette of the file format.
// Colours are 32-bit values with red in the low byte, then green and blue.
#include <cstdint>

#include "xlsAdapter/records/base_records.h"
#include "xlsAdapter/records/record_ids.h"

inline constexpr int32_t StandardPaletteCount = 56;

// Entry 0..55 of the default palette (colour indexes 8..63); another index
// raises the index-range message for "Palette index".
uint32_t StandardPalette(int32_t Index);

// Number of colours, then one 4-byte colour each.
class TPaletteRecord : public TRecordClass<TPaletteRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
  // Count 56 and the default colours.
  static std::unique_ptr<TPaletteRecord> CreateStandard();

  int32_t Count() const { return GetWord(Data, 0); }
  // Outside 0..Count - 1: the index-range message for "Palette Color Index".
  uint32_t GetColor(int32_t Index) const;
  // Outside 0..Count - 1: "Too many entries ...". The size never changes.
  void SetColor(int32_t Index, uint32_t Value);
};
