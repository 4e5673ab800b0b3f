/*
 * Checks the 56 default colours and the palette record that stores them as a two-byte count
 * followed by four bytes per colour. Colours are read and changed by zero-based index directly in
 * the body, and indexes are checked against the record's own count, which may be below 56.
 */
#include <gtest/gtest.h>

#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/records/palette_record.h"
#include "xlsAdapter/records/record_stream.h"
#include "platform/tests/support/message_of.h"

namespace {

TEST(Palette, DefaultColours) {
  EXPECT_EQ(StandardPalette(0), 0x000000u);
  EXPECT_EQ(StandardPalette(1), 0xFFFFFFu);
  EXPECT_EQ(StandardPalette(2), 0x0000FFu);  // red in the low byte
  EXPECT_EQ(StandardPalette(55), 0x333333u);
  EXPECT_EQ(MessageOf([] { StandardPalette(56); }),
            u"The index \"56\" of the property \"Palette index\" is not in the range 0-55");
  EXPECT_EQ(MessageOf([] { StandardPalette(-1); }),
            u"The index \"-1\" of the property \"Palette index\" is not in the range 0-55");
}

TEST(Palette, StandardRecordHoldsTheDefaultsAndChangesInPlace) {
  auto palette = TPaletteRecord::CreateStandard();
  EXPECT_EQ(palette->Id, 0x0092);
  // Two count bytes plus 56 * 4 colour bytes; replacing a colour must not change this.
  EXPECT_EQ(palette->DataSize(), 226);
  EXPECT_EQ(palette->Count(), 56);
  palette->SetColor(3, 0x00123456);
  for (int32_t i = 0; i < 56; ++i) EXPECT_EQ(palette->GetColor(i), i == 3 ? 0x00123456u : StandardPalette(i)) << i;
  EXPECT_EQ(palette->DataSize(), 226);
  // Entry 3 starts at 2 + 3 * 4 = 14, and its lowest byte, the red part, comes first.
  EXPECT_EQ(palette->Data[2 + 12], 0x56);
}

TEST(Palette, ShortRecordRejectsEntriesBeyondItsCount) {
  std::unique_ptr<TBaseRecord> record = CreateRecord(0x0092, {2, 0, 1, 2, 3, 0, 4, 5, 6, 0});
  auto& palette = dynamic_cast<TPaletteRecord&>(*record);
  EXPECT_EQ(palette.GetColor(1), 0x060504u);
  // Reading and writing beyond the count both fail, but with different messages; both name 1 as
  // the highest index.
  EXPECT_EQ(MessageOf([&] { palette.GetColor(2); }),
            u"The index \"2\" of the property \"Palette Color Index\" is not in the range 0-1");
  EXPECT_EQ(MessageOf([&] { palette.SetColor(2, 0); }),
            u"Too many entries for this kind of record (2 out of a maximum of 1)");
  // a count beyond the body is read as far as the body goes
  std::unique_ptr<TBaseRecord> cut = CreateRecord(0x0092, {9, 0, 1, 2, 3, 0});
  // Index 1 passes the check against the count of 9, but the body ends after entry 0, so the
  // failure is a read error and not an index error.
  EXPECT_EQ(MessageOf([&] { dynamic_cast<TPaletteRecord&>(*cut).GetColor(1); }), u"Error reading record");
}

}  // namespace
