/*
 * Checks the conversion between address texts and one-based cell blocks in both directions:
 * parsing, the error for malformed or out-of-sheet text, and the absolute form written back. The
 * limits tested are those of a sheet of 65536 rows and 256 columns, the last being IV.
 */
#include "xlsAdapter/automation/cell_address.h"

#include <gtest/gtest.h>

#include "platform/rtl/exceptions.h"

namespace {

TEST(CellAddressTest, AddressesNameBlocks) {
  const struct {
    const char16_t* address;
    TCellBlock block;
  } cases[] = {
      {u"A1", {1, 1, 1, 1}},
      {u"$C$7", {7, 3, 7, 3}},
      {u"b2:d20", {2, 2, 20, 4}},
      {u"$A$1:$D$20", {1, 1, 20, 4}},
      {u"D20:A1", {1, 1, 20, 4}},
      {u"$1:$20", {1, 1, 20, 256}},
      {u"$A:$D", {1, 1, 65536, 4}},
      {u"IV65536", {65536, 256, 65536, 256}},
      {u"AA1:ZZ3", {1, 27, 3, 702}},
  };
  for (const auto& c : cases) {
    // ZZ is 26 * 26 + 26 = 702, beyond the last column, so that row of the table expects an
    // exception instead of its block.
    if (c.block.Col2 > kSheetColumns) {
      EXPECT_THROW(ParseCellAddress(c.address), Exception) << StringToUtf8(c.address);
      continue;
    }
    EXPECT_EQ(ParseCellAddress(c.address), c.block) << StringToUtf8(c.address);
  }
}

TEST(CellAddressTest, TextThatIsNoAddressIsRefused) {
  for (const char16_t* address : {u"", u"A", u"1", u"A0", u"IW1", u"A65537", u"A1:", u":B2", u"A1:B", u"1A",
                                  u"A$", u"A1B2", u"A1:B2:C3", u"$$A1"}) {
    try {
      ParseCellAddress(address);
      ADD_FAILURE() << StringToUtf8(address);
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"Invalid cell address: \"" + String(address) + u"\"");
    }
  }
}

TEST(CellAddressTest, AbsoluteAddressesInTheirThreeForms) {
  EXPECT_EQ(AbsoluteAddress({1, 1, 1, 1}), u"$A$1");
  EXPECT_EQ(AbsoluteAddress({1, 1, 20, 4}), u"$A$1:$D$20");
  EXPECT_EQ(AbsoluteAddress({1, 1, 20, 256}), u"$1:$20");
  EXPECT_EQ(AbsoluteAddress({3, 27, 9, 52}), u"$AA$3:$AZ$9");
  EXPECT_EQ(AbsoluteAddress({1, 2, 65536, 2}), u"$B:$B");
  // The columns sit around the carries, such as Z (26) and AA (27), and must survive the round
  // trip through letters.
  for (int32_t column : {1, 26, 27, 52, 53, 256}) EXPECT_EQ(ParseCellAddress(ColumnLetters(column) + u"1").Col1, column);
  EXPECT_EQ(ColumnLetters(256), u"IV");
}

}  // namespace
