/*
 * Checks how single cell values are packed into record bytes and read back: the 32-bit RK number
 * form, the full double, booleans and error codes. Cells are made with CreateFromData, filled
 * through SetValue, and compared both as values and as raw Data bytes. The later tests take
 * multiple-cell records apart with Split and join them again with WriteRow, which finds a run,
 * adds up its size and then saves its first, middle and last cells in that order. Refused input is
 * recognised by its message text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "xlsAdapter/records/cell_value_records.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/records/record_stream.h"
#include "xlsAdapter/tests/storage/compound_document_builder.h"
#include "platform/tests/support/message_of.h"

namespace {

TEST(RKValue, DecodesEveryForm) {
  struct Case {
    uint32_t rk;
    double value;
  };
  // The two low bits choose the form: bit 0 divides the result by 100, bit 1 marks a signed
  // integer in the upper 30 bits, and without bit 1 those bits are the top of a double. So 0x192
  // is 402, which shifted right by 2 gives 100, and 0x193 is the same integer divided by 100. The
  // last two rows are the ends of the signed 30-bit range.
  for (const Case& c : std::vector<Case>{{0x3FF00000, 1.0},
                                         {0x3FF00001, 0.01},
                                         {0x00000192, 100.0},
                                         {0x00000193, 1.0},
                                         {0xFFFFFFFE, -1.0},
                                         {0x7FFFFFFE, 536870911.0},
                                         {0x80000002, -536870912.0}})
    EXPECT_EQ(DecodeRK(c.rk), c.value) << std::hex << c.rk;
}

TEST(RKValue, EncodesFloatFormBeforeIntegerFormAndRoundTripsExactly) {
  struct Case {
    double value;
    std::optional<uint32_t> rk;
  };
  // 1.0 would fit both forms and must come out as the float one. 536870911 has 29 significant
  // bits, too many for the float form, so it becomes an integer, while 536870912 is a power of two
  // and fits the float form although it is past the integer range. 12.34 is stored as the double
  // 1234 with the divide bit, and 99999.99 as the integer 9999999 with both low bits set.
  const std::vector<Case> cases{{1.0, 0x3FF00000},     {0.01, 0x3FF00001},  {536870911.0, 0x7FFFFFFE},
                                {536870912.0, 0x41C00000}, {12.34, 0x40934801}, {99999.99, 0x026259FF},
                                {0.5, 0x3FE00000},     {-1.0, 0xBFF00000},  {0.0, 0x00000000},
                                {-536870912.5, std::nullopt}, {3.14159, std::nullopt}, {1E300, std::nullopt}};
  for (const Case& c : cases) {
    EXPECT_EQ(TryEncodeRK(c.value), c.rk) << c.value;
    EXPECT_EQ(IsRKValue(c.value), c.rk.has_value()) << c.value;
    // Presence is asked of the optional and not of the word, because 0.0 has an RK word that is
    // itself 0.
    if (c.rk) {
      EXPECT_EQ(DecodeRK(*c.rk), c.value) << c.value;
    }
  }
}

// A number one step off a value with an RK form (as sums and products give)
// lands on that form too when multiplied by 100; it has no RK form of its own,
// so the cell store keeps it in a NUMBER record instead of changing it.
TEST(RKValue, NumbersThatWouldNotReadBackUnchangedHaveNoRKForm) {
  for (double near : {1999.91, 0.29, 12.34, 99999.99, -1999.85, 199.985}) {
    for (double value : {std::nextafter(near, 0.0), std::nextafter(near, 1e9)}) {
      // Having no RK form is an accepted outcome here; a form that decodes to a neighbouring
      // double is not.
      const std::optional<uint32_t> rk = TryEncodeRK(value);
      if (rk) EXPECT_EQ(DecodeRK(*rk), value) << std::hexfloat << value;
    }
  }
  EXPECT_FALSE(IsRKValue(std::nextafter(1999.91, 0.0)));
  EXPECT_TRUE(IsRKValue(1999.91));
}

TEST(RKRecord, ValueThatHasNoRKFormIsRefusedAndTheOldValueKept) {
  auto cell = TRKRecord::CreateFromData(1, 2, 15);
  cell->SetValue(Variant(12.34));
  EXPECT_EQ(cell->RK(), 0x40934801u);
  // SetValue must fail before it changes the stored word, since the next check still expects
  // 12.34.
  EXPECT_EQ(MessageOf([&] { cell->SetValue(Variant(3.14159)); }), u"Invalid cell value: \"3.14159\"");
  EXPECT_EQ(cell->GetValue().AsDouble(), 12.34);
  EXPECT_EQ(cell->Row(), 1);
  EXPECT_EQ(cell->Column(), 2);
  EXPECT_EQ(cell->XF(), 15);
  // Row, column and XF take 2 bytes each and the RK word 4.
  EXPECT_EQ(cell->Data.size(), 10u);
}

TEST(NumberRecord, StoresTheDoubleUnchanged) {
  auto cell = TNumberRecord::CreateFromData(0, 0, 0);
  cell->SetValue(Variant(3.14159));
  EXPECT_EQ(cell->GetValue().AsDouble(), 3.14159);
  // An int32 is accepted too and comes back as a double.
  cell->SetValue(Variant(int32_t(7)));
  EXPECT_EQ(cell->GetValue().AsDouble(), 7.0);
  // 6 bytes for row, column and XF, then the 8-byte double.
  EXPECT_EQ(cell->Data.size(), 14u);
}

TEST(BoolErrRecord, BooleansErrorsAndRefusedValues) {
  auto cell = TBoolErrRecord::CreateFromData(0, 0, 0);
  // Byte 6 holds the boolean or the error code, and byte 7 tells which of the two it is: 1 for an
  // error, 0 for a boolean.
  cell->SetValue(Variant(u"#N/A"));
  EXPECT_EQ(cell->Data[6], 0x2A);
  EXPECT_EQ(cell->Data[7], 1);
  EXPECT_EQ(cell->GetValue().AsString(), u"#N/A");
  // Going from an error to a boolean must also reset byte 7, or the 1 in byte 6 would be read as
  // an error code.
  cell->SetValue(Variant(true));
  EXPECT_EQ(cell->Data[6], 1);
  EXPECT_EQ(cell->Data[7], 0);
  EXPECT_EQ(cell->GetValue().VType(), varBoolean);
  EXPECT_TRUE(cell->GetValue().AsBoolean());

  // Error texts match by exact case. A string that is no error text gets a message of its own,
  // while null and plain numbers get the general one, with null shown as empty text.
  EXPECT_EQ(MessageOf([&] { cell->SetValue(Variant(u"#n/a")); }), u"Invalid cell error code: \"#n/a\"");
  EXPECT_EQ(MessageOf([&] { cell->SetValue(Variant::Null()); }), u"Invalid cell value: \"\"");
  EXPECT_EQ(MessageOf([&] { cell->SetValue(Variant(int32_t(5))); }), u"Invalid cell value: \"5\"");
  // The three refusals above left the earlier True in place.
  EXPECT_TRUE(cell->GetValue().AsBoolean());

  // Written straight into Data to give the reader bytes that SetValue does not produce; an unknown
  // code reads as #NULL! instead of raising an error.
  cell->Data[6] = 0x99;  // unknown error code
  cell->Data[7] = 1;
  EXPECT_EQ(cell->GetValue().AsString(), u"#NULL!");
  cell->Data[6] = 0x02;  // any non-zero value is True
  cell->Data[7] = 0;
  EXPECT_TRUE(cell->GetValue().AsBoolean());
}

// Goes from code to text and back, so a text shared by two codes would fail for one of them.
TEST(ErrorCodes, EveryTextMapsToItsCodeAndBack) {
  for (uint8_t code : {0x00, 0x07, 0x0F, 0x17, 0x1D, 0x24, 0x2A})
    EXPECT_EQ(ErrorTextToCode(ErrorCodeToText(code)), code);
  EXPECT_EQ(ErrorCodeToText(0x24), u"#NUM!");
  EXPECT_FALSE(ErrorTextToCode(u"#num!").has_value());
}

// Writes a row the way the record list does: runs of joinable cells as one
// multiple-cell record, the others one by one.
std::vector<uint8_t> WriteRow(std::vector<std::unique_ptr<TCellRecord>>& cells, int32_t maxCol = 255) {
  RecordSink sink;
  for (size_t i = 0; i < cells.size();) {
    // j ends on the last cell of the run that starts at i. If j stays equal to i, the cell joins
    // nothing and keeps its own single-cell record.
    size_t j = i;
    while (j + 1 < cells.size() && cells[j]->CanJoinNext(cells[j + 1].get(), maxCol)) ++j;
    if (j == i) {
      cells[i]->SaveToStream(sink.File());
    } else {
      // The size must be known before the first cell is saved, because the record header comes
      // ahead of the cells. The end cells are asked separately since the record has row and first
      // column in front and the last column at its end.
      int64_t size = cells[i]->TotalSizeFirst() + cells[j]->TotalSizeLast();
      for (size_t k = i + 1; k < j; ++k) size += cells[k]->TotalSizeMid();
      cells[i]->SaveFirstMul(sink.File(), static_cast<uint16_t>(size));
      for (size_t k = i + 1; k < j; ++k) cells[k]->SaveMidMul(sink.File());
      cells[j]->SaveLastMul(sink.File());
    }
    i = j + 1;
  }
  return sink.Finish();
}

// Each extraction moves the record's position on, so after this loop the record is used up and
// cannot be split again.
std::vector<std::unique_ptr<TCellRecord>> Split(TMultipleValueRecord& record) {
  std::vector<std::unique_ptr<TCellRecord>> cells;
  while (!record.Eof()) cells.push_back(record.ExtractOneRecord());
  return cells;
}

TEST(MultipleCells, MulRKSplitsIntoRKCellsAndJoinsBackByteForByte) {
  const std::vector<uint8_t> body{3, 0, 2, 0,                           // row 3, first column 2
                                  15, 0, 0x00, 0x00, 0xF0, 0x3F,        // XF 15, 1.0
                                  16, 0, 0x92, 0x01, 0x00, 0x00,        // XF 16, 100
                                  17, 0, 0x01, 0x00, 0xF0, 0x3F,        // XF 17, 0.01
                                  4, 0};                                // last column
  std::unique_ptr<TBaseRecord> record = CreateRecord(xlr_MULRK, body);
  auto cells = Split(dynamic_cast<TMultipleValueRecord&>(*record));
  ASSERT_EQ(cells.size(), 3u);
  const double values[] = {1.0, 100.0, 0.01};
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(dynamic_cast<TRKRecord*>(cells[i].get()), nullptr);
    EXPECT_EQ(cells[i]->Row(), 3);
    EXPECT_EQ(cells[i]->Column(), 2 + i);
    EXPECT_EQ(cells[i]->XF(), 15 + i);
    EXPECT_EQ(cells[i]->GetValue().AsDouble(), values[i]);
  }
  // Id 0xBD and length 24: 4 bytes for row and first column, three cells of 6 bytes and 2 for the
  // last column.
  std::vector<uint8_t> expected{0xBD, 0x00, 24, 0};
  expected.insert(expected.end(), body.begin(), body.end());
  EXPECT_EQ(WriteRow(cells), expected);
}

TEST(MultipleCells, MulBlankSplitsAndRunsAreCutByOtherCellsGapsAndTheLastColumn) {
  // Row 0, first column 1, XFs 21 and 22, last column 2: a blank cell adds just its 2-byte XF.
  std::unique_ptr<TBaseRecord> record = CreateRecord(xlr_MULBLANK, {0, 0, 1, 0, 21, 0, 22, 0, 2, 0});
  auto cells = Split(dynamic_cast<TMultipleValueRecord&>(*record));
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[1]->Column(), 2);
  EXPECT_EQ(cells[1]->XF(), 22);
  EXPECT_TRUE(cells[1]->GetValue().VType() == varEmpty);

  // number, blank, number: the blank stays a BLANK record
  std::vector<std::unique_ptr<TCellRecord>> row;
  row.push_back(TNumberRecord::CreateFromData(0, 0, 0));
  row.push_back(TBlankRecord::CreateFromData(0, 1, 5));
  row.push_back(TNumberRecord::CreateFromData(0, 2, 0));
  std::vector<uint8_t> bytes = WriteRow(row);
  // Each record has a 4-byte header, then 14 bytes for a NUMBER or 6 for a BLANK, so the second
  // record starts at offset 18.
  ASSERT_EQ(bytes.size(), 18u + 10u + 18u);
  EXPECT_EQ(GetWord(bytes, 18), xlr_BLANK);

  // three blanks at columns 4, 5, 7: a MULBLANK of two and a BLANK
  std::vector<std::unique_ptr<TCellRecord>> gap;
  // The column number doubles as the XF, so the expected bytes show which cell each XF came from.
  for (uint16_t c : {4, 5, 7}) gap.push_back(TBlankRecord::CreateFromData(1, c, c));
  EXPECT_EQ(WriteRow(gap), (std::vector<uint8_t>{0xBE, 0, 10, 0, 1, 0, 4, 0, 4, 0, 5, 0, 5, 0,  //
                                                 0x01, 0x02, 6, 0, 1, 0, 7, 0, 7, 0}));
  // a run is not joined past the last column being written
  std::vector<std::unique_ptr<TCellRecord>> edge;
  for (uint16_t c : {4, 5}) edge.push_back(TRKRecord::CreateFromData(1, c, 0));
  // With 4 as the last column, column 5 cannot join column 4, and two RK records of 14 bytes are
  // written.
  EXPECT_EQ(WriteRow(edge, 4).size(), 28u);
  // One MULRK: 4 header bytes, 6 for row, first and last column, and two cells of 6 bytes.
  EXPECT_EQ(WriteRow(edge, 5).size(), 4u + 6u + 12u);
}

TEST(MultipleCells, DamagedRecordsEndCleanly) {
  // a body too short for one cell has no cell; a cut cell is not read
  std::unique_ptr<TBaseRecord> empty = CreateRecord(xlr_MULRK, {0, 0, 0, 0, 1});
  EXPECT_TRUE(dynamic_cast<TMultipleValueRecord&>(*empty).Eof());
  // Bytes 4 to 9 are a whole cell with XF 1 and value 1.0. The 3 bytes after it are fewer than the
  // 6 a cell needs, so the split ends there.
  std::unique_ptr<TBaseRecord> cut = CreateRecord(xlr_MULRK, {0, 0, 0, 0, 1, 0, 0, 0, 0xF0, 0x3F, 9, 9, 9});
  EXPECT_EQ(Split(dynamic_cast<TMultipleValueRecord&>(*cut)).size(), 1u);
  // columns past 65535 are refused instead of wrapping to 0
  std::unique_ptr<TBaseRecord> wide = CreateRecord(xlr_MULBLANK, {0, 0, 0xFF, 0xFF, 1, 0, 2, 0, 0xFF, 0xFF});
  auto& mul = dynamic_cast<TMultipleValueRecord&>(*wide);
  // The first cell sits on column 65535 and is still valid; the second would be column 65536, the
  // number shown in the message.
  EXPECT_EQ(mul.ExtractOneRecord()->Column(), 0xFFFF);
  EXPECT_EQ(MessageOf([&] { mul.ExtractOneRecord(); }),
            u"Too many entries for this kind of record (65536 out of a maximum of 65535)");
}

}  // namespace
